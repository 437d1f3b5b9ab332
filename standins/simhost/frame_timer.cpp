// Frame timing: each instance's update and draw, its own code apart from the host's work for it
// and from the stand-in platform modules' work on its calls.
// The time-stamp counter is read at every switch between gauge code and host code (a few
// cycles, where the system's clock would cost far more at thousands of switches a frame) and
// turned into milliseconds against the system's clock over the whole run.
#include <windows.h>
#include <x86intrin.h>

#include <algorithm>
#include <map>

#include "host_impl.h"

namespace simhost {

void Host::Impl::ChargeTime() {
  const uint64_t now = __rdtsc(), platform = PlatformTicks();
  const uint64_t spent = now - timed_mark;
  const uint64_t in_platform = std::min(platform - platform_mark, spent);
  if (timed && !timed_stack.empty()) {
    timed->ticks[timed_stack.back() ? timed_phase : kTimedHost] += spent - in_platform;
    timed->ticks[kTimedPlatform] += in_platform;
  }
  timed_mark = now;
  platform_mark = platform;
}

FrameTimes Host::TimeFrames(int n) {
  Impl& I = *impl_;
  FrameTimes out;
  if (n <= 0) return out;
  for (auto& inst : I.instances) std::fill(std::begin(inst->ticks), std::end(inst->ticks), 0);
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  I.keep_call_log = false;
  QueryPerformanceCounter(&start);
  const uint64_t first = __rdtsc();
  I.timing = true;
  I.timed_mark = first;
  I.platform_mark = I.PlatformTicks();
  Frames(n);
  I.timing = false;
  const uint64_t last = __rdtsc();
  QueryPerformanceCounter(&end);
  I.timed = nullptr;
  I.timed_stack.clear();
  I.keep_call_log = true;

  const double wall_ms =
      double(end.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
  const double tick_ms_per_frame = (last > first ? wall_ms / double(last - first) : 0.0) / n;
  out.frames = n;
  out.frame_ms = wall_ms / n;
  std::map<std::pair<Module*, std::string>, int> seen;  // later instances of a gauge: "#n"
  for (auto& inst : I.instances) {
    if (!inst->connected || inst->killed) continue;
    const int nth = ++seen[{inst->module, inst->name}];
    GaugeTime g;
    g.library = inst->module->name;
    g.gauge = inst->name + (nth > 1 ? "#" + std::to_string(nth) : "");
    g.update_ms = double(inst->ticks[kTimedUpdate]) * tick_ms_per_frame;
    g.draw_ms = double(inst->ticks[kTimedDraw]) * tick_ms_per_frame;
    g.host_ms = double(inst->ticks[kTimedHost]) * tick_ms_per_frame;
    g.platform_ms = double(inst->ticks[kTimedPlatform]) * tick_ms_per_frame;
    out.gauges.push_back(g);
  }
  return out;
}

}  // namespace simhost
