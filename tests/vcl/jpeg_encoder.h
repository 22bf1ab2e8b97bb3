/*
 * Builds an RGB buffer by asking the caller for each pixel, then has libjpeg compress it into
 * memory, so a test gets a whole JPEG file as bytes. The format is lossy: decoded colours come
 * near those given and need not equal them.
 */
#pragma once

// Makes JPEG fixtures with libjpeg's compression side, which the program itself never uses.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

struct Rgb {
  std::uint8_t r, g, b;
};

// colourAt(x, y) gives each pixel's colour.
template <typename ColourAt>
std::vector<unsigned char> EncodeJpeg(int width, int height, int quality, ColourAt colourAt) {
  std::vector<unsigned char> rgb(std::size_t(width) * std::size_t(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb colour = colourAt(x, y);
      unsigned char* pixel = rgb.data() + (std::size_t(y) * std::size_t(width) + x) * 3;
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
    }
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // With a null buffer and zero size, jpeg_mem_dest allocates the output itself; both variables
  // hold the final result once jpeg_finish_compress has run.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rgb.data() + std::size_t(info.next_scanline) * std::size_t(width) * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<unsigned char> bytes(buffer, buffer + size);
  // The buffer came from malloc and jpeg_destroy_compress leaves it to the caller, so it is freed
  // here, after the copy.
  std::free(buffer);
  return bytes;
}
