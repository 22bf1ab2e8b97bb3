#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The pictures of an icon file as the program's own tools write them: 8-bit pictures with a
// palette of 256 colours and a 1-bit mask of transparent pixels, one for each size. Read in
// place, with no image library: the icon is read at every window's creation.
struct IcoPicture {
  int width = 0;
  int height = 0;
  std::size_t offset = 0;  // of the picture's header in the file
  std::size_t size = 0;
};

// The directory at the file's start; empty for a file that is not an icon file or whose
// directory does not fit in it.
std::vector<IcoPicture> ReadIcoDirectory(std::span<const unsigned char> bytes);
// One picture into pixels, width x height of them, top row first, as 0xAARRGGBB premultiplied;
// false, and pixels as they were, for one in another format or that does not fit in the file.
bool ReadIcoPicture(std::span<const unsigned char> bytes, const IcoPicture& picture,
                    std::span<std::uint32_t> pixels);
