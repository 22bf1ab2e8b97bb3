#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top row first
};

// A 24- or 32-bit uncompressed BMP file, bottom-up or top-down. Every size in it is checked
// against the data; a bad file throws std::runtime_error naming the picture.
BmpImage ReadBmp(const std::string& name, std::span<const unsigned char> bytes);
