// What the host's frame timing measured (Host::TimeFrames), and its report as text lines. No
// Win32.
//
// Gauge time is time spent inside gauge code during frames: the callbacks of the update phase
// (pre-update, post-update and the element callbacks) and of the draw phase (pre-draw,
// post-draw). Apart from it: the stand-in platform modules' own work on a gauge's calls (the
// service module's picture copies and turns, the GPS engine's screen: standins/
// platform_busy.h), which the real closed modules' would replace; and host time, everything
// else in a frame: the host's own work on each gauge's elements, the panel services a gauge
// calls (their work is the host's, whoever asks for it), and the frame's own bookkeeping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

struct GaugeTime {
  std::string library;     // the library's file name, as loaded ("cvt64sys.gau")
  std::string gauge;       // the gauge's name; a later instance of the same gauge gets "#n"
  double update_ms = 0;    // gauge code in the update phase, per frame
  double draw_ms = 0;      // gauge code in the draw phase, per frame
  double host_ms = 0;      // the host's work for this gauge (elements, services), per frame
  double platform_ms = 0;  // the stand-in platform modules' work on its calls, per frame
  double gauge_ms() const { return update_ms + draw_ms; }
};

struct FrameTimes {
  int frames = 0;
  double frame_ms = 0;            // wall time of a whole frame, per frame
  std::vector<GaugeTime> gauges;  // in the order they were placed
  double gauge_ms() const;
  double platform_ms() const;
  double host_ms() const { return frame_ms - gauge_ms() - platform_ms(); }
};

// One line for the whole panel, one per library, then one per gauge (at most `top_gauges` of
// them; negative: all), costliest first:
//   time: 3000 frames, 143 gauges: gauge 0.2834 ms/frame (update 0.0512 + draw 0.2322),
//         stand-in modules 0.1000 ms/frame, host 0.4100 ms/frame, frame 0.7934 ms
//   time library cvt64sys.gau: 0.1234 ms/frame (update 0.0400 + draw 0.0834), stand-in
//         modules 0.0000 ms, 136 gauges
//   time gauge qvx_flightinst.gau!KI256: 0.0800 ms/frame (update 0.0010 + draw 0.0790),
//         stand-in modules 0.0500 ms, host 0.0020 ms
// (each entry one line).
std::vector<std::string> FormatFrameTimes(const FrameTimes& times, int top_gauges);

}  // namespace simhost
