/*
 * Turns circles into closed chord polylines and dash patterns into on/off lengths for the painters
 * to stroke.
 */
#include "peer_geometry.h"

#include <cmath>

std::vector<GfxPoint> ChordCircle(GfxPoint c, float radius, float startAngle) {
  const double kPi = 3.14159265358979323846;
  double step = 2 * kPi / radius;
  // Keeps the step between 10 and 36 degrees: radius 100 asks for 3.6 and gets 10, radius 18 keeps
  // 20, radius 5 asks for 72 and gets 36. The negated test also catches a NaN or negative step,
  // which could otherwise keep the loop from ending.
  if (!(step >= kPi / 18)) step = kPi / 18;
  if (step > kPi / 5) step = kPi / 5;
  std::vector<GfxPoint> pts;
  const double end = startAngle + 2 * kPi;
  for (double t = startAngle; t < end; t += step)
    pts.push_back({float(c.x + radius * std::sin(t)), float(c.y - radius * std::cos(t))});
  pts.push_back(pts.front());
  return pts;
}

// Reads from bit 0 up; the lengths add up to 16 and their count is even, so ink and gap keep their
// places when the list repeats. 0x00FF gives 8, 8; 0xFF00 gives 0, 8, 8, 0; 0xFFFF gives 16, 0, a
// solid line.
std::vector<double> DashRuns(uint16_t pattern) {
  std::vector<double> runs;
  if (!(pattern & 1)) runs.push_back(0);
  int bit = 0;
  while (bit < 16) {
    const int value = (pattern >> bit) & 1;
    int run = 0;
    while (bit < 16 && ((pattern >> bit) & 1) == value) {
      ++run;
      ++bit;
    }
    runs.push_back(run);
  }
  if (runs.size() % 2) runs.push_back(0);
  return runs;
}
