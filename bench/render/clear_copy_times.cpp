// Clear plus copy of a 430 x 430 frame as a gauge does it (cleared in the shared frame buffer at
// its 2048-byte pitch, copied out into the element's image), against the C library setting and
// copying the same bytes in one block and row by row at that pitch; with the stores chosen at
// start-up and with the SSE2 baseline. Built natively and as a Windows program, so the same
// figures come from Wine:
//   build-bench/bin/clear_copy_times [rounds]
//   tools/wine-run build/bin/clear_copy_times.exe [rounds]
// The four are timed in turns, round by round, so they meet the same load; each prints the
// median of its rounds in microseconds and its ratio to the two C library forms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "aligned_block.h"
#include "raster_state.h"

namespace {

constexpr uint32_t kSide = 430;
constexpr int kPerRound = 200;

// Keeps the compiler from dropping or merging the stores of one pass into the next.
void Touch(void* p) { asm volatile("" : : "r"(p) : "memory"); }

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
  Gfx() = RasterState{};
  GfxInitTables();
  static const FrameBufferSource source{&AllocAlignedBlock, &FreeAlignedBlock};
  GfxSetFrameBufferSource(&source);
  GfxAcquireFrameBuffer();
  GfxSetClearColor(0x102030, 0);
  const bool cpuWide = GfxCpuHasAvx();

  std::vector<uint16_t> element(kSide * kSide), block(kSide * kSide);
  uint8_t* const frame = static_cast<uint8_t*>(Gfx().frameBuffer);
  uint8_t* const out = reinterpret_cast<uint8_t*>(element.data());
  auto clearAndCopy = [&](bool wide) {
    GfxUseWideStores(wide);
    GfxSetDesignSizeClip(430, 430);
    GfxBeginFrame(kSide, kSide);
    GfxSetTarget(element.data(), kSide * 2, 0);
    GfxCopyToSurface(element.data(), kSide * 2);
    GfxEndFrame();
    Touch(out);
  };
  const std::function<void()> runs[] = {
      [&] { clearAndCopy(true); },
      [&] { clearAndCopy(false); },
      [&] {
        std::memset(block.data(), 0x21, block.size() * 2);
        Touch(block.data());
        std::memcpy(out, block.data(), block.size() * 2);
        Touch(out);
      },
      [&] {
        for (uint32_t r = 0; r < kSide; ++r)
          std::memset(frame + r * kFrameBufferPitch, 0x21, kSide * 2);
        Touch(frame);
        for (uint32_t r = 0; r < kSide; ++r)
          std::memcpy(out + r * kSide * 2, frame + r * kFrameBufferPitch, kSide * 2);
        Touch(out);
      },
  };
  const char* const names[] = {cpuWide ? "clear+copy, AVX stores" : "clear+copy (no AVX here)",
                               "clear+copy, SSE2 stores", "memset+memcpy, one block",
                               "memset+memcpy, rows at 2048"};
  constexpr int kRuns = 4;
  std::vector<double> us[kRuns];
  for (auto& run : runs)
    for (int i = 0; i < 50; ++i) run();  // caches and the frame buffer warm
  for (int round = 0; round < rounds; ++round)
    for (int k = 0; k < kRuns; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < kPerRound; ++i) runs[k]();
      us[k].push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
          kPerRound);
    }
  double median[kRuns];
  for (int k = 0; k < kRuns; ++k) {
    std::sort(us[k].begin(), us[k].end());
    median[k] = us[k][us[k].size() / 2];
  }
  std::printf(
      "430 x 430 frame, median of %d rounds of %d (us; ratio to one block, to rows; goal "
      "<= 1.2x one block)\n",
      rounds, kPerRound);
  for (int k = 0; k < kRuns; ++k)
    std::printf("%-28s %7.2f   %5.2fx  %5.2fx\n", names[k], median[k], median[k] / median[2],
                median[k] / median[3]);
  GfxUseWideStores(cpuWide);
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
  return 0;
}
