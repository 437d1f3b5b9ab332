/*
 * Turns the host's DME readings into the distances, speeds and texts of two indicators. Clicks
 * change only the power, mode or source; the next step call picks the channel and stores its
 * readings, and the text functions format what was stored. A step must therefore run before a new
 * selection shows the right numbers. A value of -1 means no reading and passes through to the
 * formatters, which print dashes.
 */
#include "radios/dme_model.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "radios/radio_text.h"

Kn62State g_kn62 = kKn62Start;
Kdi572State g_kdi572 = kKdi572Start;

namespace {

constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kNoTime = 99.0;  // minutes shown with no speed and at most

DmeChannel Measure(const DmeChannel& c, double altitudeMetres) {
  return {DmeSlantRange(c.distance, altitudeMetres), c.speed};
}

}  // namespace

// The ground distance and the height are the two legs of a right triangle: 3 nm at 7408 m (4 nm
// up) gives 5 nm. The negated test also turns NaN into -1.
double DmeSlantRange(double distanceNm, double altitudeMetres) {
  if (!(distanceNm >= 0.0)) return -1.0;
  const double height = altitudeMetres / kMetresPerNauticalMile;
  return std::sqrt(distanceNm * distanceNm + height * height);
}

void Kn62Step(Kn62State* s, const Kn62Inputs& in) {
  if (s->dmeSource == 1) {
    s->dmeSpeed = in.dme1.speed;
    s->dmeDistance = DmeSlantRange(in.dme1.distance, in.altitudeMetres);
  } else {
    s->dmeSpeed = in.dme2.speed;
    s->dmeDistance = in.dme2.distance;
  }
  // This comes after the channel is copied, so a radio without power overrides whatever the host
  // still reports.
  if (!in.radioPowered[s->dmeSource == 1 ? 0 : 1]) s->dmeDistance = s->dmeSpeed = -1.0;
  // GPS mode replaces the distance last, so it shows even when the selected radio is off; 18520 m
  // becomes 10 nm. The speed stays the radio's.
  if (s->dmeMode == static_cast<double>(DmeMode::kGps))
    s->dmeDistance = in.gpsDistanceMetres / kMetresPerNauticalMile;
}

void Kn62PowerClick(Kn62State* s) { s->dmePower = !s->dmePower; }

void Kn62ModeClick(Kn62State* s) {
  s->dmeMode += 1.0;
  if (s->dmeMode > 2.0) s->dmeMode = 0.0;
}

void DmeSourceClick(Kn62State* s) { s->dmeSource = s->dmeSource == 1 ? 2 : 1; }

void Kdi572Step(Kdi572State* s, const Kn62Inputs& in) {
  const bool first = s->kdiSelector == 1;
  const DmeChannel c = Measure(first ? in.dme1 : in.dme2, in.altitudeMetres);
  s->kdiDistance = c.distance;
  s->kdiSpeed = c.speed;
  if (!in.radioPowered[first ? 0 : 1]) s->kdiDistance = s->kdiSpeed = -1.0;
}

// The selector stops at its ends instead of wrapping, and a blocked turn returns 0 so no click
// plays.
int Kdi572Left(Kdi572State* s) {
  if (s->kdiSelector <= 0) return 0;
  --s->kdiSelector;
  return 1;
}

int Kdi572Right(Kdi572State* s) {
  if (s->kdiSelector >= 2) return 0;
  ++s->kdiSelector;
  return 1;
}

void FormatDmeDistance(double nm, char* text, unsigned size) {
  if (!(nm >= 0.0)) {
    std::snprintf(text, size, "----");
    return;
  }
  // Choose the form by the value as it will be shown, so 9.96 (10.0) or 99.96 (100) keep to
  // four characters; the display ends at 999.
  const double tenths = std::round(nm * 10.0) / 10.0;
  // The limit lies midway between 99.9 and 100.0, so a tiny rounding error in the tenths cannot
  // pick the wrong form.
  if (tenths >= 99.95)
    std::snprintf(text, size, "%3.0f", std::fmin(nm, 999.0));
  else if (tenths >= 10.0)
    std::snprintf(text, size, "%2.1f", tenths);
  else
    std::snprintf(text, size, "0%1.1f", tenths);
}

void FormatDmeSpeedTime(double nm, double knots, char* text, unsigned size) {
  if (!(knots >= 0.0) || !(nm >= 0.0)) {
    std::snprintf(text, size, "---  --");
    return;
  }
  // Zero speed would divide by zero, so it takes the maximum instead. 30 nm at 120 knots gives 15
  // minutes.
  double minutes = knots != 0.0 ? nm / knots * 60.0 : kNoTime;
  if (minutes > kNoTime) minutes = kNoTime;
  // The padding follows the rounded speed: 9.6 prints as 10, so it needs one leading zero (010),
  // not two.
  const double kt = std::round(knots);
  if (kt < 10.0)
    std::snprintf(text, size, "00%1.0f  %2.0f", knots, minutes);
  else if (kt < 100.0)
    std::snprintf(text, size, "0%2.0f  %2.0f", knots, minutes);
  else if (knots > 999.0)
    std::snprintf(text, size, "999  %2.0f", minutes);
  else
    std::snprintf(text, size, "%3.0f  %2.0f", std::fmin(knots, 999.0), minutes);
}

void Kn62Text(const Kn62State& s, unsigned navBcd, int radioPowered, const char* gpsIdent,
              Kn62Texts* t) {
  // Clearing everything first leaves the labels of the other modes, and all texts while off,
  // empty.
  std::memset(t, 0, sizeof *t);
  if (!s.dmePower) return;
  FormatDmeDistance(s.dmeDistance, t->distance, sizeof t->distance);
  std::strcpy(t->nm, "NM ");
  const DmeMode mode = static_cast<DmeMode>(static_cast<int>(s.dmeMode));
  switch (mode) {
    case DmeMode::kRemote:
      if (radioPowered)
        FormatRadioFrequency(navBcd, t->main, sizeof t->main);
      else
        std::strcpy(t->main, "------");
      std::strcpy(t->rmt, "RMT");
      std::strcpy(t->mhz, "MHZ");
      break;
    case DmeMode::kGps:
      std::snprintf(t->main, sizeof t->main, "%s", gpsIdent ? gpsIdent : "");
      std::strcpy(t->mhz, "GPS");
      break;
    case DmeMode::kGroundSpeedTime:
      FormatDmeSpeedTime(s.dmeDistance, s.dmeSpeed, t->main, sizeof t->main);
      std::strcpy(t->kt, "KT ");
      std::strcpy(t->min, "MIN");
      break;
  }
}
