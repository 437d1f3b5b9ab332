// A full SN3308 frame (430 x 430) with our renderer, with cairo and with AGG both matched to our
// smoothing (fills without anti-aliasing, strokes anti-aliased, circles as our chords; cairo on
// RGB16_565, AGG on RGB555) and with cairo's default full anti-aliasing; their ratios; and clear
// + copy of a frame against memset + memcpy of the same bytes (in one block, and row by row at the
// frame buffer's pitch). Ratios are printed for wall time and for CPU time, each benchmark's best
// of five repetitions (the machine is shared: CPU time is the steadier of the two); then the three
// matched renderers once more in turns, round by round, for ratios that meet the same load.
// QVX_RENDER_PNG_DIR=<dir> keeps each renderer's last frame as sn3308_<name>.png.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <time.h>

#include "bench_summary.h"
#include "peer_painters.h"
#include "raster_state.h"

namespace {

void DrawFrames(benchmark::State& state, const char* name) {
  std::unique_ptr<PeerFrame> peer = MakePeerFrame(name);
  float heading = 0;
  for (auto _ : state) {
    peer->Draw(heading);
    heading += 1.5f;
    benchmark::ClobberMemory();
  }
  if (const char* dir = std::getenv("QVX_RENDER_PNG_DIR"))
    peer->WritePng(std::string(dir) + "/sn3308_" + name + ".png");
}

void BM_OurRendererFrame(benchmark::State& state) { DrawFrames(state, "ours"); }
void BM_CairoMatchedFrame(benchmark::State& state) { DrawFrames(state, "cairo"); }
void BM_AggMatchedFrame(benchmark::State& state) { DrawFrames(state, "agg"); }
void BM_CairoFullAaFrame(benchmark::State& state) { DrawFrames(state, "cairo-aa"); }
BENCHMARK(BM_OurRendererFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CairoMatchedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AggMatchedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CairoFullAaFrame)->Unit(benchmark::kMicrosecond);

void* AllocBlock(uint32_t size, uint32_t alignment) { return std::aligned_alloc(alignment, size); }
void FreeBlock(void* p) { std::free(p); }

// Clear and copy with the stores the processor is given at start-up (32 bytes where it has AVX),
// and, as BM_ClearAndCopySse2, with the SSE2 baseline every build has.
void ClearAndCopy(benchmark::State& state, bool wide) {
  const bool wasWide = GfxUseWideStores(wide);
  Gfx() = RasterState{};
  GfxInitTables();
  const FrameBufferSource src{&AllocBlock, &FreeBlock};
  GfxSetFrameBufferSource(&src);
  GfxAcquireFrameBuffer();
  GfxSetClearColor(0x102030, 0);
  std::vector<uint16_t> element(kPeerSide * kPeerSide);
  for (auto _ : state) {
    GfxSetDesignSizeClip(430, 430);
    GfxBeginFrame(kPeerSide, kPeerSide);
    GfxSetTarget(element.data(), kPeerSide * 2, 0);
    GfxCopyToSurface(element.data(), kPeerSide * 2);
    GfxEndFrame();
    benchmark::DoNotOptimize(element.data());
  }
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
  GfxUseWideStores(wasWide);
}
void BM_ClearAndCopy(benchmark::State& state) { ClearAndCopy(state, true); }
void BM_ClearAndCopySse2(benchmark::State& state) { ClearAndCopy(state, false); }
BENCHMARK(BM_ClearAndCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearAndCopySse2)->Unit(benchmark::kMicrosecond);

void BM_MemsetAndMemcpy(benchmark::State& state) {
  std::vector<uint16_t> frame(kPeerSide * kPeerSide), element(kPeerSide * kPeerSide);
  for (auto _ : state) {
    std::memset(frame.data(), 0x21, frame.size() * 2);
    benchmark::ClobberMemory();
    std::memcpy(element.data(), frame.data(), frame.size() * 2);
    benchmark::DoNotOptimize(element.data());
  }
}
BENCHMARK(BM_MemsetAndMemcpy)->Unit(benchmark::kMicrosecond);

// What the C library does with the same rows where the renderer keeps them: 430 rows of 860
// bytes at the frame buffer's 2048-byte pitch set, then copied into the element's image.
void BM_RowMemsetAndMemcpy(benchmark::State& state) {
  void* block = std::aligned_alloc(kFrameBufferAlignment, kFrameBufferBytes);
  uint8_t* const frame = static_cast<uint8_t*>(block);
  std::vector<uint16_t> element(kPeerSide * kPeerSide);
  uint8_t* const out = reinterpret_cast<uint8_t*>(element.data());
  for (auto _ : state) {
    for (uint32_t r = 0; r < kPeerSide; ++r)
      std::memset(frame + r * kFrameBufferPitch, 0x21, kPeerSide * 2);
    benchmark::ClobberMemory();
    for (uint32_t r = 0; r < kPeerSide; ++r)
      std::memcpy(out + r * kPeerSide * 2, frame + r * kFrameBufferPitch, kPeerSide * 2);
    benchmark::DoNotOptimize(element.data());
  }
  std::free(block);
}
BENCHMARK(BM_RowMemsetAndMemcpy)->Unit(benchmark::kMicrosecond);

void PrintRatios(const char* what, std::map<std::string, double>& t) {
  const double ours = t["BM_OurRendererFrame"];
  if (ours > 0)
    std::printf(
        "%s: SN3308 frame 430x430 ours %.1f us; cairo matched %.2fx slower, AGG matched "
        "%.2fx slower, cairo full anti-aliasing %.2fx slower\n",
        what, ours * 1e6, t["BM_CairoMatchedFrame"] / ours, t["BM_AggMatchedFrame"] / ours,
        t["BM_CairoFullAaFrame"] / ours);
  const double clear = t["BM_ClearAndCopy"], mem = t["BM_MemsetAndMemcpy"];
  const double rows = t["BM_RowMemsetAndMemcpy"], sse2 = t["BM_ClearAndCopySse2"];
  if (clear > 0 && mem > 0)
    std::printf(
        "%s: clear+copy 430x430 %.2f us (%s stores; SSE2 stores %.2f us), memset+memcpy %.2f us, "
        "ratio %.2fx (SSE2 %.2fx); memset+memcpy row by row at the frame buffer's pitch %.2f us, "
        "ratio %.2fx (SSE2 %.2fx)\n",
        what, clear * 1e6, GfxCpuHasAvx() ? "AVX" : "SSE2", sse2 * 1e6, mem * 1e6, clear / mem,
        sse2 / mem, rows * 1e6, rows > 0 ? clear / rows : 0.0, rows > 0 ? sse2 / rows : 0.0);
}

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The three renderers in turns: each round draws the same frames with each, so all of them meet
// the same load on a shared machine (the benchmarks above run one after another, minutes apart);
// every round gives its ratios, and the median of the rounds is printed.
void PrintInterleaved() {
  const char* names[3] = {"ours", "cairo", "agg"};
  const int frames[3] = {20, 2, 4};  // about the same time for each
  std::unique_ptr<PeerFrame> peers[3];
  for (int k = 0; k < 3; ++k) peers[k] = MakePeerFrame(names[k]);
  std::vector<double> ours, cairo, agg;
  float heading = 0;
  for (int round = 0; round < 60; ++round, heading += 7.5f) {
    double t[3];
    for (int k = 0; k < 3; ++k) {
      const double t0 = ThreadSeconds();
      for (int i = 0; i < frames[k]; ++i) peers[k]->Draw(heading + 1.5f * float(i % 2));
      t[k] = (ThreadSeconds() - t0) / frames[k];
    }
    ours.push_back(t[0]);
    cairo.push_back(t[1] / t[0]);
    agg.push_back(t[2] / t[0]);
  }
  std::printf(
      "interleaved (cpu, median of 60 rounds): SN3308 frame ours %.1f us; cairo matched %.2fx "
      "slower, AGG matched %.2fx slower\n",
      Median(ours) * 1e6, Median(cairo), Median(agg));
}

}  // namespace

int main(int argc, char** argv) {
  // Five repetitions unless asked otherwise; the ratios take each benchmark's best.
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=5";
  bool given = false;
  for (int i = 1; i < argc; ++i) given |= std::strncmp(argv[i], repetitions, 24) == 0;
  if (!given) args.push_back(repetitions);
  int count = static_cast<int>(args.size());
  std::map<std::string, double> cpu;
  auto wall = RunBenchmarksTimed(&count, args.data(), &cpu);
  std::printf("\n");
  PrintRatios("wall", wall);
  PrintRatios("cpu ", cpu);
  PrintInterleaved();
  benchmark::Shutdown();
  return 0;
}
