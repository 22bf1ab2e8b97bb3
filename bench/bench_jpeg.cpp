// Decoding the main window's background: a 493 x 370 colour JPEG at quality 90, made here
// so the benchmark does not depend on the drawn picture.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "vcl/jpeg.h"
#include "vcl/jpeg_encoder.h"

namespace {

// Smooth gradients, a few soft shapes and a little grain, like a painted background.
Rgb BackgroundPixel(int x, int y) {
  const double fx = x / 493.0;
  const double fy = y / 370.0;
  const double swirl = std::sin(fx * 9.0 + std::cos(fy * 7.0) * 2.0);
  const double disc = std::hypot(fx - 0.6, fy - 0.4) < 0.2 ? 60.0 : 0.0;
  const std::uint32_t hash = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u;
  const double grain = double(hash >> 27) - 15.5;
  auto clamp = [](double v) { return std::uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return Rgb{clamp(40 + 150 * fy + 30 * swirl + disc + grain),
             clamp(70 + 90 * fx + 25 * swirl + grain),
             clamp(160 - 80 * fy + 40 * swirl + disc / 2 + grain)};
}

void BM_DecodeBackgroundJpeg(benchmark::State& state) {
  const std::vector<unsigned char> bytes = EncodeJpeg(493, 370, 90, BackgroundPixel);
  for (auto _ : state) {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes("background.jpg", bytes);
    const TBitmap* pixels = jpeg.Decoded();
    if (pixels == nullptr) {
      state.SkipWithError("decoding failed");
      break;
    }
    benchmark::DoNotOptimize(pixels->ScanLine(369)[492]);
  }
  state.counters["jpeg_bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeBackgroundJpeg)->Unit(benchmark::kMicrosecond);

}  // namespace
