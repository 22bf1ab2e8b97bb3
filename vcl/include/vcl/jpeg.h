#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vcl/graphics.h"

// A JPEG picture: its size is read when it is loaded, its pixels are decoded when they are
// first asked for and kept until they are dropped.
class TJPEGImage : public TGraphic {
 public:
  TJPEGImage() = default;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const TBitmap* AsBitmap(int rows) override { return Decoded(rows); }
  void DropDecodedPixels() override { decoded_.reset(); }

  // Reads the header; a bad one throws std::runtime_error naming the picture, and the
  // image keeps what it held.
  void LoadFromBytes(std::string name, std::vector<unsigned char> bytes);
  // The same, keeping no copy: the bytes must outlive the image.
  void LoadInPlace(std::string name, std::span<const unsigned char> bytes);

  // The decoded pixels, decoded on the first call. A picture that cannot be decoded gives
  // nullptr: its error goes to ReportError once and stays in LastError(); it is not retried.
  const TBitmap* Decoded() { return Decoded(height_); }
  // Only the top rows (at least that many) when the rest is not shown; more rows asked for
  // later decode the picture again.
  const TBitmap* Decoded(int rows);
  const std::string& LastError() const { return lastError_; }

 private:
  void Load(std::string name, std::span<const unsigned char> bytes,
            std::vector<unsigned char> owned);
  void Fail(const std::string& problem);

  std::string name_;
  std::vector<unsigned char> owned_;
  std::span<const unsigned char> bytes_;  // owned_ or bytes that outlive the image
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<TBitmap> decoded_;
  bool failed_ = false;
  std::string lastError_;
};
