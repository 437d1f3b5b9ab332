#include "frame_timing.h"

#include <algorithm>
#include <cstdio>

namespace simhost {
namespace {

std::string Ms(double ms) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", ms);
  return buf;
}

std::string Split(double update_ms, double draw_ms) {
  return Ms(update_ms + draw_ms) + " ms/frame (update " + Ms(update_ms) + " + draw " + Ms(draw_ms) +
         ")";
}

struct LibraryTime {
  std::string name;
  double update_ms = 0, draw_ms = 0, platform_ms = 0;
  int gauges = 0;
};

}  // namespace

double FrameTimes::gauge_ms() const {
  double sum = 0;
  for (const GaugeTime& g : gauges) sum += g.gauge_ms();
  return sum;
}

double FrameTimes::platform_ms() const {
  double sum = 0;
  for (const GaugeTime& g : gauges) sum += g.platform_ms;
  return sum;
}

std::vector<std::string> FormatFrameTimes(const FrameTimes& times, int top_gauges) {
  std::vector<std::string> lines;
  double update = 0, draw = 0;
  std::vector<LibraryTime> libraries;
  for (const GaugeTime& g : times.gauges) {
    update += g.update_ms, draw += g.draw_ms;
    auto lib = std::find_if(libraries.begin(), libraries.end(),
                            [&](const LibraryTime& l) { return l.name == g.library; });
    // A new library goes at the end, so ties later keep first-seen order; lib takes the iterator
    // insert returns, since growth may invalidate the old one.
    if (lib == libraries.end()) lib = libraries.insert(libraries.end(), LibraryTime{g.library});
    lib->update_ms += g.update_ms, lib->draw_ms += g.draw_ms, ++lib->gauges;
    lib->platform_ms += g.platform_ms;
  }
  lines.push_back("time: " + std::to_string(times.frames) + " frames, " +
                  std::to_string(times.gauges.size()) + " gauges: gauge " + Split(update, draw) +
                  ", stand-in modules " + Ms(times.platform_ms()) + " ms/frame, host " +
                  Ms(times.host_ms()) + " ms/frame, frame " + Ms(times.frame_ms) + " ms");
  // Costliest first; equal costs keep their loading or placing order.
  std::stable_sort(libraries.begin(), libraries.end(),
                   [](const LibraryTime& a, const LibraryTime& b) {
                     return a.update_ms + a.draw_ms > b.update_ms + b.draw_ms;
                   });
  for (const LibraryTime& l : libraries)
    lines.push_back("time library " + l.name + ": " + Split(l.update_ms, l.draw_ms) +
                    ", stand-in modules " + Ms(l.platform_ms) + " ms, " + std::to_string(l.gauges) +
                    (l.gauges == 1 ? " gauge" : " gauges"));
  // Sorting pointers leaves the caller's list in placing order; they stay valid because
  // times.gauges does not change here.
  std::vector<const GaugeTime*> gauges;
  for (const GaugeTime& g : times.gauges) gauges.push_back(&g);
  std::stable_sort(gauges.begin(), gauges.end(), [](const GaugeTime* a, const GaugeTime* b) {
    return a->gauge_ms() > b->gauge_ms();
  });
  // Only gauge lines are cut, as the totals above already include every gauge. The sign test comes
  // first because the cast would turn a negative limit into a huge one.
  if (top_gauges >= 0 && size_t(top_gauges) < gauges.size()) gauges.resize(size_t(top_gauges));
  for (const GaugeTime* g : gauges)
    lines.push_back("time gauge " + g->library + "!" + g->gauge + ": " +
                    Split(g->update_ms, g->draw_ms) + ", stand-in modules " + Ms(g->platform_ms) +
                    " ms, host " + Ms(g->host_ms) + " ms");
  return lines;
}

}  // namespace simhost
