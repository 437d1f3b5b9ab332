// The DME indicators: the KN62 (remote, GPS and ground-speed/time modes), its source switch
// DMESW and the KDI572 with its own NAV1/NAV2 selector. The host gives each NAV radio's DME
// distance and speed; the indicators add the slant range and the time to station.
#pragma once

enum class DmeMode { kRemote = 0, kGps = 1, kGroundSpeedTime = 2 };

struct Kn62State {
  int dmePower;                              // 0/1, starts 1
  double dmeMode;                            // DmeMode as the knob's value, starts 0 (RMT)
  int dmeSource;                             // 1 NAV1, 2 NAV2 (DMESW), starts 2
  double dmeDistance, dmeSpeed, dmeMinutes;  // nautical miles, knots; -1 = none
};
constexpr Kn62State kKn62Start = {1, 0.0, 2, -1.0, -1.0, 0.0};
extern Kn62State g_kn62;

struct Kdi572State {
  int kdiSelector;  // 0 off, 1 NAV1, 2 NAV2; starts 1
  double kdiDistance, kdiSpeed, kdiMinutes;
};
constexpr Kdi572State kKdi572Start = {1, -1.0, -1.0, 0.0};
extern Kdi572State g_kdi572;

// Slant range of a DME distance (nm) at the aircraft's altitude (metres): the host's distance
// is taken as the ground leg. A negative distance (no station) stays -1.
double DmeSlantRange(double distanceNm, double altitudeMetres);

// One DME channel as the host gives it.
struct DmeChannel {
  double distance, speed;  // tokens 31/32 or 35/36
};
struct Kn62Inputs {
  DmeChannel dme1, dme2;
  double altitudeMetres;     // token 73
  double gpsDistanceMetres;  // token 835
  int radioPowered[2];       // KX155 power not 0
};
void Kn62Step(Kn62State* s, const Kn62Inputs& in);
void Kn62PowerClick(Kn62State* s);
void Kn62ModeClick(Kn62State* s);
void DmeSourceClick(Kn62State* s);

// KDI572: selector 1 takes DME1, any other value DME2, both with the slant range.
void Kdi572Step(Kdi572State* s, const Kn62Inputs& in);
int Kdi572Right(Kdi572State* s);
int Kdi572Left(Kdi572State* s);  // 1 when it turned (a click plays)

// The four-character distance window: "123", "12.3", "04.2", "----".
void FormatDmeDistance(double nm, char* text, unsigned size);
// The seven-character ground-speed and minutes window ("120  15", "---  --").
void FormatDmeSpeedTime(double nm, double knots, char* text, unsigned size);

// The KN62 texts (all empty while off). `navBcd` is the selected radio's active frequency,
// `gpsIdent` the GPS's active waypoint (token 839).
struct Kn62Texts {
  char distance[8], main[16], nm[4], rmt[4], mhz[4], kt[4], min[4];
};
void Kn62Text(const Kn62State& s, unsigned navBcd, int radioPowered, const char* gpsIdent,
              Kn62Texts* t);
