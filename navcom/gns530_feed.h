// What the GNS530 hands the GPS engine, worked out from the host's values: the UTC date block,
// the radio blocks (BCD frequencies in kHz), the tracks, the positions, the init block and the
// annunciator and idle words. Win32-free (native tests).
#pragma once

#include <cstdint>

#include "gps_engine.h"

struct Gns530Settings;

extern const double kDegToRad;         // pi / 180 = 0.017453292519943295
extern const double kRadToDeg;         // 57.29577951308232
extern const double kGallonsToLitres;  // 3.7853

// Gregorian: divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);
// Year (token 9), day of the year (token 8, 1 = 1 January), hour (6), minute (7), second (5),
// each truncated. A day beyond the year's end stays in December; a day below 1 is 1 January.
UtcDateBlock BuildUtcDate(double year, double dayOfYear, double hour, double minute, double second);

// A host frequency token (four BCD digits in its low 16 bits) in kHz: 100000 + digits x 10,
// plus 5 on the 25 kHz channels (last digit 2 or 7).
int32_t RadioBcdToKhz(uint32_t bcd);
// kHz / 10, its four lowest decimal digits as BCD (123450 -> 0x2345, 118025 -> 0x1802).
uint32_t RadioKhzToBcd(int32_t khz);
// The four frequencies equal (the valid word is not compared).
bool RadioFrequenciesEqual(const RadioBlock& a, const RadioBlock& b);
// One radio set from its four host tokens' values (COM active, COM standby, NAV active, NAV
// standby), each taken as a 32-bit integer.
RadioBlock RadioBlockFromTokens(double comActive, double comStandby, double navActive,
                                double navStandby);

struct Gns530Tracks {
  double magnetic;   // rad
  double trueTrack;  // rad, [0, 2 pi)
};
// Above 2.57 m/s the track is the host's (token 834, magnetic, rad) turned true by the
// difference of the true and magnetic headings (degrees); standing, the headings themselves.
Gns530Tracks ComputeTracks(double groundSpeed, double token834, double trueHeadingDeg,
                           double magHeadingDeg);

// Host longitude (token 72: 2^48 units are 360 degrees) and the shared block's latitude (40007000
// units are 360 degrees), in radians.
double LongitudeRadians(double token72);
double BlockLatitudeRadians(double blockLatitude);

// The host rate value sent as 0x10065: GLOBAL.DLL's counter / 128 when present, else token 61;
// token 61 again when that is more than 5 times token 61 (*substituted set).
double HostRateValue(const uint32_t* counter, double token61, bool* substituted);

// Word 0 of the init block from the settings.
uint32_t InitBlockOptionFlags(const Gns530Settings& s);
// The init block as the Part lays it out; `date`, `radios` and the fuel totals come from the
// caller, as do the text pointers (which must outlive the engine's init call).
void FillInitBlock(GpsEngineInitBlock* block, const Gns530Settings& s, const UtcDateBlock& date,
                   const RadioBlock& radios, double fuelAll, double fuelFirst, const void* ident20,
                   void* mainWindow);

// Annunciator inputs, each as the engine gave it.
struct GpsAnnunciatorInputs {
  int32_t unitOn;  // 0x47
  int32_t mode;    // 0x48
  int32_t v49, v4A, v2E, v2F, v4B, v4C, v4D;
};
uint32_t GpsAnnunciatorWord(const GpsAnnunciatorInputs& in);

// The idle condition: (srvQuery 1500 << 2) | ((1 - unit on) << 1) | (below one knot).
uint32_t Gns530IdleBits(int32_t query1500, int32_t unitOn, double groundSpeed);
