/*
 * Converts host readings into the units and packed words the GPS engine takes. The functions keep
 * no state between calls and work from their arguments. BuildUtcDate and RadioBlockFromTokens
 * produce the kinds of block that FillInitBlock copies into the engine's start block, together
 * with the settings and the flags from InitBlockOptionFlags. The remaining functions yield single
 * values: tracks, position, rate and status bits.
 */
#include "gns530_feed.h"

#include <cmath>
#include <cstring>

#include "navcom_settings.h"

const double kDegToRad = 0.017453292519943295;
const double kRadToDeg = 57.29577951308232;
const double kGallonsToLitres = 3.7853;

namespace {

const double kTwoPi = 6.283185307179586;
const double kLongitudeUnitsToDeg = 1.2789769e-12;
const double kLatitudeUnitsToDeg = 8.998425275576774e-06;
const double kOneKnotMs = 0.514444575;
const double kTrackSpeedMs = 2.57;

int32_t Truncate(double v) {
  // Host values outside the int32 range (or not numbers) must not be undefined behaviour.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// dayOfYear counts from 1. Day 60 less January's 31 leaves 29, which is 29 February in a leap year
// and otherwise, less 28, 1 March. Days below 1 become 1 January, and days past the year's end
// become 31 December.
UtcDateBlock BuildUtcDate(double year, double dayOfYear, double hour, double minute,
                          double second) {
  UtcDateBlock d{};
  d.year = Truncate(year);
  const int monthDays[12] = {31, IsLeapYear(d.year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30,
                             31};
  int day = Truncate(dayOfYear);
  if (day < 1) day = 1;
  int month = 0;
  while (month < 11 && day > monthDays[month]) day -= monthDays[month++];
  if (day > monthDays[month]) day = monthDays[month];
  d.month = month + 1;
  d.day = day;
  d.hour = Truncate(hour);
  d.minute = Truncate(minute);
  d.second = Truncate(second);
  d.end = 0x7FFFFFFF;
  return d;
}

// The four digits leave out the leading 1 of the MHz. The last digit stands for tens of kHz, and 2
// or 7 there implies a further 5: 0x2127 gives 121270 + 5 = 121275.
int32_t RadioBcdToKhz(uint32_t bcd) {
  const int32_t d3 = (bcd >> 12) & 0xF, d2 = (bcd >> 8) & 0xF, d1 = (bcd >> 4) & 0xF,
                d0 = bcd & 0xF;
  int32_t khz = 100000 + d3 * 10000 + d2 * 1000 + d1 * 100 + d0 * 10;
  if (d0 == 2 || d0 == 7) khz += 5;
  return khz;
}

// Reverses RadioBcdToKhz: 121275 / 10 is 12127, and four rounds from the right give 0x2127, so
// both the final 5 and the leading 1 drop out.
uint32_t RadioKhzToBcd(int32_t khz) {
  int32_t f = khz / 10;
  if (f < 0) f = -f;
  uint32_t bcd = 0;
  for (int shift = 0; shift < 16; shift += 4, f /= 10)
    bcd |= static_cast<uint32_t>(f % 10) << shift;
  return bcd;
}

// The valid field is left out of the comparison.
bool RadioFrequenciesEqual(const RadioBlock& a, const RadioBlock& b) {
  return a.comActive == b.comActive && a.comStandby == b.comStandby && a.navActive == b.navActive &&
         a.navStandby == b.navStandby;
}

RadioBlock RadioBlockFromTokens(double comActive, double comStandby, double navActive,
                                double navStandby) {
  auto khz = [](double v) { return RadioBcdToKhz(static_cast<uint32_t>(Truncate(v))); };
  return RadioBlock{khz(comActive), khz(comStandby), khz(navActive), khz(navStandby), 1};
}

Gns530Tracks ComputeTracks(double groundSpeed, double token834, double trueHeadingDeg,
                           double magHeadingDeg) {
  Gns530Tracks t;
  // At low speed the direction of movement says little, so the headings stand in for the tracks.
  if (groundSpeed > kTrackSpeedMs) {
    t.magnetic = token834;
    // The heading difference supplies the variation. With headings 5 true and 355 magnetic it is
    // -350 degrees; a magnetic track of 3 then gives -347, and adding a full turn makes 13.
    double tr = token834 + (trueHeadingDeg - magHeadingDeg) * kDegToRad;
    if (tr < 0.0) tr += kTwoPi;
    t.trueTrack = std::fmod(tr, kTwoPi);
  } else {
    t.magnetic = magHeadingDeg * kDegToRad;
    t.trueTrack = trueHeadingDeg * kDegToRad;
  }
  return t;
}

double LongitudeRadians(double token72) { return token72 * kLongitudeUnitsToDeg * kDegToRad; }

double BlockLatitudeRadians(double blockLatitude) {
  return blockLatitude * kLatitudeUnitsToDeg * kDegToRad;
}

double HostRateValue(const uint32_t* counter, double token61, bool* substituted) {
  double v = counter ? *counter * 0.0078125 : token61;
  *substituted = false;
  // A counter rate over five times token61 is rejected: 25600 / 128 = 200 against 30 returns 30.
  // Without a counter the ratio is 1 and nothing is replaced.
  if (v / token61 > 5.0) {
    v = token61;
    *substituted = true;
  }
  return v;
}

// The Odometer, MemorySize and Trainer tests must match those in FillInitBlock, so that a flag is
// set exactly when its field is filled. Zero counts as given for the two numbers.
uint32_t InitBlockOptionFlags(const Gns530Settings& s) {
  uint32_t f = kInitFlagsBase;
  if (s.Efis) f |= kInitFlagEfis;
  if (s.Boost) f |= kInitFlagBoost;
  if (s.Obi) f |= kInitFlagObi;
  if (s.Odometer >= 0.0) f |= kInitFlagOdometer;
  if (s.MemorySize >= 0) f |= kInitFlagMemorySize;
  if (s.Trainer[0]) f |= kInitFlagTrainer;
  return f;
}

void FillInitBlock(GpsEngineInitBlock* b, const Gns530Settings& s, const UtcDateBlock& date,
                   const RadioBlock& radios, double fuelAll, double fuelFirst, const void* ident20,
                   void* mainWindow) {
  // Clearing first leaves the optional fields zero when their setting is absent.
  std::memset(b, 0, sizeof *b);
  b->optionFlags = InitBlockOptionFlags(s);
  b->date = date;
  b->radios = radios;
  b->radios.valid = 1;
  b->fuelAll = fuelAll;
  b->fuelFirst = fuelFirst;
  b->word48 = s.engineInitWord48;
  for (int i = 0; i < 6; ++i) b->words50[i] = s.engineInitWords50[i];
  if (s.Odometer >= 0.0) b->odometerMetres = s.Odometer;
  if (s.Trainer[0]) b->trainer = s.Trainer;
  b->gnsBase = s.GnsBase;
  if (s.MemorySize >= 0) b->memorySize = s.MemorySize;
  // Stored as a pointer, so the data behind it must outlive the engine's use of the block.
  b->ident = ident20;
  b->mainWindow = mainWindow;
}

uint32_t GpsAnnunciatorWord(const GpsAnnunciatorInputs& in) {
  if (!in.unitOn) return 0xC0000000u;
  auto bit = [](int32_t v, int n) { return (v ? 1u : 0u) << n; };
  // bit() reduces any non-zero value to one bit, so it cannot spill into its neighbours. Mode -1
  // maps to 0 and mode 2 to 3; mode 1 with v2E set gives 0x80000012.
  return 0x80000000u | (static_cast<uint32_t>(in.mode + 1) & 3u) | bit(in.v49, 2) | bit(in.v4A, 3) |
         bit(in.v2E, 4) | bit(in.v2F, 5) | bit(in.v4B, 6) | bit(in.v4C, 7) | bit(in.v4D, 8);
}

uint32_t Gns530IdleBits(int32_t query1500, int32_t unitOn, double groundSpeed) {
  // query1500 is not masked and fills bit 2 upwards. A value of 1 with the unit off at standstill
  // gives 4 + 2 + 1 = 7.
  return (static_cast<uint32_t>(query1500) << 2) | ((unitOn ? 0u : 1u) << 1) |
         (groundSpeed < kOneKnotMs ? 1u : 0u);
}
