#include "vcl/jpeg.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "vcl/errors.h"

#ifndef JCS_ALPHA_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed"
#endif

namespace {

// 64 megapixels, 256 MB of pixels: far beyond any window's picture.
constexpr unsigned long long kMaxJpegPixels = 1ULL << 26;

// libjpeg ends a fatal error by calling error_exit, which must not return into it; the only
// safe way back through its C frames is longjmp. The session is plain C data owned by the
// caller of Run, so the jump skips no destructor and leaves nothing indeterminate.
struct JpegSession {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Abandon(JpegSession& session, const char* problem) {
  std::snprintf(session.message, sizeof session.message, "%s", problem);
  std::longjmp(session.jump, 1);
}

void FailJpeg(j_common_ptr info) {
  auto& session = *static_cast<JpegSession*>(info->client_data);
  if (info->err->msg_code == JWRN_JPEG_EOF) Abandon(session, "JPEG data is truncated");
  info->err->format_message(info, session.message);
  std::longjmp(session.jump, 1);
}

// A warning means damaged data that libjpeg would patch over (premature end pads with grey):
// it fails the picture like an error. Trace messages are dropped.
void EmitJpegMessage(j_common_ptr info, int level) {
  if (level < 0) FailJpeg(info);
}

void DropJpegOutput(j_common_ptr) {}

// Pixels as 0xFFRRGGBB words in memory order.
constexpr J_COLOR_SPACE kPixelColorSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Fills the target's rows, the top ones of the picture.
void DecodePixels(JpegSession& session, TBitmap& target) {
  jpeg_decompress_struct& info = session.info;
  info.out_color_space = kPixelColorSpace;
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height) {
    Abandon(session, "JPEG size differs from its header");
  }
  const auto rows = JDIMENSION(target.Height());
  while (info.output_scanline < rows) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(target.ScanLine(int(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (rows == info.output_height) jpeg_finish_decompress(&info);
}

// Reads the header into info and, given a target of the picture's width, decodes into it.
// False when libjpeg failed, with the reason in session.message.
bool Run(JpegSession& session, std::span<const unsigned char> bytes, TBitmap* target) {
  session.info.err = jpeg_std_error(&session.errors);
  session.errors.error_exit = FailJpeg;
  session.errors.emit_message = EmitJpegMessage;
  session.errors.output_message = DropJpegOutput;
  session.info.client_data = &session;
  if (setjmp(session.jump) != 0) {
    jpeg_destroy_decompress(&session.info);
    return false;
  }
  jpeg_create_decompress(&session.info);
  jpeg_mem_src(&session.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&session.info, TRUE);
  if (target != nullptr) DecodePixels(session, *target);
  jpeg_destroy_decompress(&session.info);
  return true;
}

}  // namespace

void TJPEGImage::LoadFromBytes(std::string name, std::vector<unsigned char> bytes) {
  // A vector keeps its buffer when it is moved, so the view stays on it.
  const std::span<const unsigned char> view(bytes);
  Load(std::move(name), view, std::move(bytes));
}

void TJPEGImage::LoadInPlace(std::string name, std::span<const unsigned char> bytes) {
  Load(std::move(name), bytes, {});
}

void TJPEGImage::Load(std::string name, std::span<const unsigned char> bytes,
                      std::vector<unsigned char> owned) {
  JpegSession session{};
  if (!Run(session, bytes, nullptr)) throw std::runtime_error(name + ": " + session.message);
  // A damaged header may promise 65535 x 65535 pixels over a few bytes of data; the pixels
  // are allocated before libjpeg reads the data, so such a size is refused here.
  const unsigned long long pixels =
      static_cast<unsigned long long>(session.info.image_width) * session.info.image_height;
  if (pixels > kMaxJpegPixels) {
    throw std::runtime_error(name + ": JPEG picture of " +
                             std::to_string(session.info.image_width) + " x " +
                             std::to_string(session.info.image_height) + " pixels is too large");
  }
  name_ = std::move(name);
  owned_ = std::move(owned);
  bytes_ = bytes;
  width_ = int(session.info.image_width);
  height_ = int(session.info.image_height);
  decoded_.reset();
  failed_ = false;
  lastError_.clear();
  Changed();
}

const TBitmap* TJPEGImage::Decoded(int rows) {
  if (bytes_.empty()) return nullptr;
  rows = std::clamp(rows, 1, height_);
  if (decoded_ && decoded_->Height() >= rows) return decoded_.get();
  if (failed_) return nullptr;
  auto bitmap = std::make_unique<TBitmap>();
  try {
    bitmap->SetSize(width_, rows);
  } catch (const std::bad_alloc&) {
    Fail("not enough memory for its pixels");
    return nullptr;
  }
  JpegSession session{};
  if (!Run(session, bytes_, bitmap.get())) {
    Fail(session.message);
    return nullptr;
  }
  decoded_ = std::move(bitmap);
  return decoded_.get();
}

void TJPEGImage::Fail(const std::string& problem) {
  failed_ = true;
  lastError_ = name_ + ": " + problem;
  ReportError(lastError_);
}
