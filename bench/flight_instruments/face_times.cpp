// Time per instance of the KI256 face and the KI525 card as their gauges draw them at pre-draw:
// the frame set up on the library's frame buffer, the face drawn with our renderer and copied
// into the element's image. The service module's pictures (the sphere, the background and the
// pointer disc, which the module copies and turns) are left out: they are not our code. Built
// natively and as a Windows program, so the same figure comes from Wine:
//   build-bench/bin/face_times [draws]
//   tools/wine-run build/bin/face_times.exe [draws]
// Prints the best of several batches (the machine is shared) and the median, in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ki256_draw.h"
#include "ki525_draw.h"
#include "aligned_block.h"
#include "raster_state.h"

namespace {

struct Face {
  const char* name;
  float designW, designH;
  unsigned w, h;
  std::function<void(int frame)> draw;
};

struct Timing {
  double best, median;
};

Timing TimeFace(const Face& face, int draws) {
  std::vector<uint16_t> image(face.w * face.h);
  auto frame = [&](int k) {
    GfxResetClearColor(0, 0);
    GfxSetDesignSizeClip(face.designW, face.designH);
    GfxBeginFrame(face.w, face.h);
    GfxSetTargetNoClear(image.data(), static_cast<int>(face.w * 2));
    face.draw(k);
    GfxCopyToSurface(image.data(), static_cast<int>(face.w * 2));
    GfxEndFrame();
  };
  for (int k = 0; k < 50; ++k) frame(k);  // tables, caches and the frame buffer warm
  std::vector<double> perDraw;
  const int batch = 100;
  for (int done = 0, k = 0; done < draws; done += batch) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) frame(k++);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    perDraw.push_back(us / batch);
  }
  std::sort(perDraw.begin(), perDraw.end());
  return {perDraw.front(), perDraw[perDraw.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
  const int draws = argc > 1 ? std::max(100, std::atoi(argv[1])) : 3000;
  Gfx() = RasterState{};
  GfxInitTables();
  GfxSetClearColor(0, 0);
  static const FrameBufferSource source{&AllocAlignedBlock, &FreeAlignedBlock};
  GfxSetFrameBufferSource(&source);
  GfxAcquireFrameBuffer();
  Ki525BuildImages();

  const Face faces[] = {
      {"KI256 face", 400, 400, 400, 400,
       [](int k) {
         const double bank = 0.7 * (k % 200) - 70.0;
         Ki256DrawArgs a{bank, 7.5, 0.0, bank - 10.0, 4.0, 1};
         Ki256Draw(a, nullptr, nullptr);
       }},
      {"KI525 card", 432, 390, 432, 390,
       [](int k) {
         Ki525DrawArgs a{0.7 * k, 140.0, 110.0, -0.4, 0.3, 1.0, -1.0};
         Ki525DrawCard(a, nullptr, nullptr, nullptr);
       }},
  };
  std::printf("%-12s %10s %10s   (us per instance, %d draws, goal <= 150)\n", "", "best", "median",
              draws);
  for (const Face& f : faces) {
    const Timing t = TimeFace(f, draws);
    std::printf("%-12s %10.1f %10.1f   %s\n", f.name, t.best, t.median,
                t.median <= 150.0 ? "met" : "NOT met");
  }
  GfxReleaseFrameBuffer();
  GfxSetFrameBufferSource(nullptr);
  return 0;
}
