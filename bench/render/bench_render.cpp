// Frames per second of a full SN3308 frame (430 x 430) with our renderer and with cairo, their
// ratio, and clear + copy of a frame against memset + memcpy of the same bytes.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "cairo_painter.h"
#include "raster_state.h"
#include "sn3308_scene.h"

namespace {

constexpr unsigned kSide = 430;

void* AllocBlock(uint32_t size, uint32_t alignment) { return std::aligned_alloc(alignment, size); }
void FreeBlock(void* p) { std::free(p); }

// As in the gauges: drawn in the shared frame buffer, copied into the element's image.
void BM_OurRendererFrame(benchmark::State& state) {
  RasterState& s = Gfx();
  s = RasterState{};
  GfxInitTables();
  const FrameBufferSource src{&AllocBlock, &FreeBlock};
  GfxSetFrameBufferSource(&src);
  GfxAcquireFrameBuffer();
  std::vector<uint16_t> element(kSide * kSide);
  float heading = 0;
  for (auto _ : state) {
    RenderSn3308Frame(element.data(), kSide * 2, kSide, kSide, heading);
    heading += 1.5f;
    benchmark::DoNotOptimize(element.data());
  }
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
}
BENCHMARK(BM_OurRendererFrame)->Unit(benchmark::kMicrosecond);

void BM_CairoFrame(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  CairoPainter painter(cr);
  float heading = 0;
  for (auto _ : state) {
    DrawSn3308Scene(painter, heading);
    cairo_surface_flush(surface);
    heading += 1.5f;
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  // QVX_RENDER_PNG_DIR=<dir> keeps cairo's last frame for a side-by-side look with ours.
  if (const char* dir = std::getenv("QVX_RENDER_PNG_DIR"))
    cairo_surface_write_to_png(surface, (std::string(dir) + "/sn3308_cairo.png").c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_CairoFrame)->Unit(benchmark::kMicrosecond);

void BM_ClearAndCopy(benchmark::State& state) {
  Gfx() = RasterState{};
  GfxInitTables();
  const FrameBufferSource src{&AllocBlock, &FreeBlock};
  GfxSetFrameBufferSource(&src);
  GfxAcquireFrameBuffer();
  GfxSetClearColor(0x102030, 0);
  std::vector<uint16_t> element(kSide * kSide);
  for (auto _ : state) {
    GfxSetDesignSizeClip(430, 430);
    GfxBeginFrame(kSide, kSide);
    GfxSetTarget(element.data(), kSide * 2, 0);
    GfxCopyToSurface(element.data(), kSide * 2);
    GfxEndFrame();
    benchmark::DoNotOptimize(element.data());
  }
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
}
BENCHMARK(BM_ClearAndCopy)->Unit(benchmark::kMicrosecond);

void BM_MemsetAndMemcpy(benchmark::State& state) {
  std::vector<uint16_t> frame(kSide * kSide), element(kSide * kSide);
  for (auto _ : state) {
    std::memset(frame.data(), 0x21, frame.size() * 2);
    benchmark::ClobberMemory();
    std::memcpy(element.data(), frame.data(), frame.size() * 2);
    benchmark::DoNotOptimize(element.data());
  }
}
BENCHMARK(BM_MemsetAndMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  auto t = RunBenchmarksTimed(&argc, argv);
  const double ours = t["BM_OurRendererFrame"], cairo = t["BM_CairoFrame"];
  if (ours > 0 && cairo > 0)
    std::printf("\nSN3308 frame 430x430: ours %.0f fps, cairo %.0f fps, ours/cairo %.2fx\n",
                1 / ours, 1 / cairo, cairo / ours);
  const double clear = t["BM_ClearAndCopy"], mem = t["BM_MemsetAndMemcpy"];
  if (clear > 0 && mem > 0)
    std::printf("clear+copy 430x430: %.2f us, memset+memcpy %.2f us, ratio %.2fx\n", clear * 1e6,
                mem * 1e6, clear / mem);
  benchmark::Shutdown();
  return 0;
}
