// The stormscope's strikes: a one-minute ring buffer filled from the weather module's cells
// every five seconds. The buffer and the cell-to-strike rule are portable; walking the module's
// cell list and binding it are the Windows part (weather_source.cpp).
#pragma once

#include <cstdint>

// Angles: 2^32 units = 360 degrees; latitude positive north, longitude positive west.
constexpr double kStrikeUnitsPerDegree = 11930464.711111112;

struct Strike {
  int32_t rawLat;
  int32_t rawLon;
  int32_t shownLat;
  int32_t shownLon;
  uint32_t timeMs;  // timeGetTime of the strike (up to 5 s ahead of the poll)
};
static_assert(sizeof(Strike) == 20, "strike record");

enum { kStrikeSlots = 1024, kStrikeLifetimeMs = 60000, kWeatherPollMs = 5000 };

struct StrikeBuffer {
  int32_t rate;  // cell activity of the last poll
  int32_t tail;  // oldest strike
  int32_t head;  // next free slot; full when tail is one slot ahead
  Strike strikes[kStrikeSlots];
};

extern StrikeBuffer g_strikeBuffer;
extern int32_t g_strikeCountShown;  // strikes drawn in the last frame (stormscope page)

void StrikeBufferReset();
int32_t StrikeCount();
int32_t StrikePush(const Strike& strike);  // 0 when full
int32_t StrikePeekOldest(Strike* out);     // 0 when empty
void StrikesClear();                       // CLEAR and mode OFF
// Drops the strikes older than a minute, oldest first (times compared across the clock's wrap;
// strikes timed ahead of now are young).
void StrikesAge(uint32_t nowMs);

// One cell of the weather module, as read from its list.
struct WeatherCell {
  int32_t kind;        // 9 and 10 give strikes
  int32_t level;       // low 4 bits used (kind 9)
  uint8_t sizeSelect;  // kind 10: non-zero takes sizeA
  float sizeA;         // f32 at cell data 0x0C
  float sizeB;         // f32 at cell data 0x14
  int64_t lat;
  int64_t lon;
};

// A poll's running figures.
struct StrikePollState {
  int32_t refLat, refLon;
  int32_t flicker;  // 0..7
  int32_t activity;
};

// ((r << 6) & 0x1FFFFF) - 0x100000: about +-0.088 degrees.
int32_t StrikeJitter(int r);
void StrikeReference(double longitudeDeg, double latitudeDeg, StrikePollState* st);
// 1 and *out filled when the cell gives a strike at timeMs with the two jitters; counts the
// cell's activity either way.
int32_t CellStrike(const WeatherCell& cell, StrikePollState* st, int32_t jitterLat,
                   int32_t jitterLon, uint32_t timeMs, Strike* out);
// Ends a poll: advances flicker and sets the buffer's rate from the activity.
void StrikePollFinish(StrikePollState* st);
