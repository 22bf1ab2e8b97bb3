/*
 * Chooses a decoder by the data's first two bytes and swaps the finished graphic in. Loaders fill
 * a new graphic before passing it to Hold, so an exception leaves the old one in place. Hold then
 * fires a single change, since the new graphic had no listener while loading.
 */
#include <memory>
#include <stdexcept>
#include <utility>

#include "vcl/graphics.h"
#include "vcl/jpeg.h"

namespace {

bool StartsWith(std::span<const unsigned char> bytes, unsigned char first, unsigned char second) {
  return bytes.size() >= 2 && bytes[0] == first && bytes[1] == second;
}

}  // namespace

void TPicture::Clear() {
  // Clearing an empty picture notifies nobody.
  if (!graphic_) return;
  graphic_.reset();
  Changed();
}

TBitmap* TPicture::Bitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(graphic_.get())) return bitmap;
  auto bitmap = std::make_unique<TBitmap>();
  // Taken before the move, which leaves the local pointer null.
  TBitmap* result = bitmap.get();
  Hold(std::move(bitmap));
  return result;
}

void TPicture::LoadFromBytes(std::string name, std::vector<unsigned char> bytes) {
  if (!StartsWith(bytes, 0xFF, 0xD8)) return LoadBitmap(name, bytes);
  auto jpeg = std::make_unique<TJPEGImage>();
  jpeg->LoadFromBytes(std::move(name), std::move(bytes));
  Hold(std::move(jpeg));
}

void TPicture::LoadInPlace(std::string name, std::span<const unsigned char> bytes) {
  if (!StartsWith(bytes, 0xFF, 0xD8)) return LoadBitmap(name, bytes);
  auto jpeg = std::make_unique<TJPEGImage>();
  jpeg->LoadInPlace(std::move(name), bytes);
  Hold(std::move(jpeg));
}

void TPicture::LoadBitmap(const std::string& name, std::span<const unsigned char> bytes) {
  if (!StartsWith(bytes, 'B', 'M'))
    throw std::runtime_error(name + ": neither a JPEG nor a BMP picture");
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromBytes(name, bytes);
  Hold(std::move(bitmap));
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  // Forwards later changes of the graphic; capturing this is sound because a TPicture can be
  // neither copied nor moved.
  graphic_->OnChange = [this] { Changed(); };
  Changed();
}

void TPicture::Changed() const {
  if (OnChange) OnChange();
}
