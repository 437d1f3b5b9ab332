// Per-draw cost of the two software-rendered flight instruments at their element sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ki256_draw.h"
#include "ki525_draw.h"
#include "raster_state.h"

namespace {

// Times one face and one card, each as a full frame drawn into a plain vector. Setup resets the
// renderer and builds its tables; each loop turn then sets size, frame and target, draws and ends
// the frame. No frame buffer is acquired here, so the pixels go straight into the image and no
// copy is timed.
void Setup() {
  Gfx() = RasterState{};
  GfxInitTables();
  GfxSetClearColor(0, 0);
}

void BM_Ki256Face(benchmark::State& state) {
  Setup();
  std::vector<uint16_t> image(400 * 400);
  double bank = 0.0;
  for (auto _ : state) {
    GfxResetClearColor(0, 0);
    GfxSetDesignSizeClip(400, 400);
    GfxBeginFrame(400, 400);
    GfxSetTarget(image.data(), 800, 0);
    Ki256DrawArgs a{bank, 7.5, 0.0, bank - 10.0, 4.0, 1};
    Ki256Draw(a, nullptr, nullptr);
    GfxEndFrame();
    // A new angle for each draw, so the time does not rest on one position.
    bank += 0.7;
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_Ki256Face)->Unit(benchmark::kMicrosecond);

void BM_Ki525Card(benchmark::State& state) {
  Setup();
  // Done once before the loop, so its cost is not in the timing.
  Ki525BuildImages();
  std::vector<uint16_t> image(432 * 390);
  double heading = 0.0;
  for (auto _ : state) {
    GfxResetClearColor(0, 0);
    GfxSetDesignSizeClip(432, 390);
    GfxBeginFrame(432, 390);
    GfxSetTarget(image.data(), 864, 0);
    Ki525DrawArgs a{heading, 140.0, 110.0, -0.4, 0.3, 1.0, -1.0};
    Ki525DrawCard(a, nullptr, nullptr, nullptr);
    GfxEndFrame();
    heading += 0.7;
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_Ki525Card)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
