/*
 * Looks up a weather module already loaded in this process and, on polls at least five seconds
 * apart, walks its linked cell list and turns cells of kinds 9 and 10 into strikes in the shared
 * ring buffer. WeatherSourceBind has to find the data object first; without it WeatherPoll returns
 * at once. g_weatherSource carries the pointer, the last poll time and the flicker from call to
 * call.
 */
#include "weather_source.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "clock.h"

WeatherSource g_weatherSource;

namespace {

// The names are not kept as plain text in the library: each byte is stored XOR kNameKey.
constexpr uint8_t kNameKey = 0x5A;

template <size_t N>
struct ScrambledName {
  uint8_t bytes[N];
  constexpr explicit ScrambledName(const char (&text)[N]) : bytes{} {
    for (size_t i = 0; i < N; ++i) bytes[i] = static_cast<uint8_t>(text[i] ^ kNameKey);
  }
};

constexpr ScrambledName<sizeof("WxCells.dll")> kModuleName("WxCells.dll");
constexpr ScrambledName<sizeof("WxCellData")> kEntryName("WxCellData");

template <size_t N>
void Unscramble(const ScrambledName<N>& s, char out[64]) {
  // N counts the terminating zero, which is stored like the other bytes, so out ends up
  // terminated.
  static_assert(N <= 64, "name buffer");
  for (size_t i = 0; i < N; ++i) out[i] = static_cast<char>(s.bytes[i] ^ kNameKey);
}

// The module's list is walked without a lock (same thread); a broken, circular list must still
// end the walk.
constexpr int kMaxCellsWalked = 4096;

template <typename T>
T ReadAt(const uint8_t* base, uint32_t offset) {
  T v;
  // Copied rather than cast, since a raw byte offset promises neither alignment nor type.
  std::memcpy(&v, base + offset, sizeof v);
  return v;
}

const uint8_t* PointerAt(const uint8_t* base, uint32_t offset) {
  return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(ReadAt<uint32_t>(base, offset)));
}

}  // namespace

void WeatherModuleNames(char module[64], char entry[64]) {
  Unscramble(kModuleName, module);
  Unscramble(kEntryName, entry);
}

int32_t WeatherSourceBind() {
  WeatherSource& w = g_weatherSource;
  w.data = nullptr;
  char module[64], entry[64];
  WeatherModuleNames(module, entry);
  if (HMODULE h = GetModuleHandleA(module))
    w.data = reinterpret_cast<const uint8_t*>(GetProcAddress(h, entry));
  // The interval starts here, so the first poll that does any work comes five seconds after
  // binding.
  w.lastPollMs = NowMs();
  w.poll = StrikePollState{};
  StrikeBufferReset();
  return w.data ? 1 : 0;
}

void WeatherPoll(double longitudeDeg, double latitudeDeg) {
  WeatherSource& w = g_weatherSource;
  if (!w.data) return;
  uint32_t now = NowMs();
  // Unsigned subtraction holds across the clock's wrap: last 0xFFFFFF00 and now 0x1000 give 4352
  // ms, still too early.
  if (now - w.lastPollMs < static_cast<uint32_t>(kWeatherPollMs)) return;
  w.lastPollMs = now;

  // Aging comes before the walk so that expired strikes free their slots for this poll's pushes.
  StrikesAge(now);
  StrikeReference(longitudeDeg, latitudeDeg, &w.poll);
  const uint8_t* header = PointerAt(w.data, kWxCellListOffset);
  if (!header) return;
  int32_t count = ReadAt<int32_t>(header, kWxHeaderCountOffset);
  // An empty or nonsensical count spreads nothing (and must not divide by zero).
  uint32_t step = count > 0 ? static_cast<uint32_t>(kWeatherPollMs / count) : 0;
  // Strike times are spread ahead of now: with 4 cells the step is 1250 ms, giving now, +1250,
  // +2500 and +3750. Each walked cell advances t, whether or not it gave a strike.
  uint32_t t = now;
  w.poll.activity = 0;
  const uint8_t* node = PointerAt(header, kWxHeaderFirstOffset);
  for (int walked = 0; node && walked < kMaxCellsWalked; ++walked) {
    const uint8_t* cellData = PointerAt(node, kWxNodeDataOffset);
    if (!cellData) break;
    WeatherCell cell;
    cell.kind = ReadAt<int32_t>(node, kWxNodeKindOffset);
    cell.level = ReadAt<int32_t>(node, kWxNodeLevelOffset);
    cell.sizeSelect = ReadAt<uint8_t>(node, kWxNodeSizeSelectOffset);
    cell.sizeA = ReadAt<float>(cellData, kWxDataSizeAOffset);
    cell.sizeB = ReadAt<float>(cellData, kWxDataSizeBOffset);
    cell.lat = ReadAt<int64_t>(cellData, kWxDataLatOffset);
    cell.lon = ReadAt<int64_t>(cellData, kWxDataLonOffset);
    if (cell.kind == 9 || cell.kind == 10) {
      int32_t jLat = StrikeJitter(std::rand());
      int32_t jLon = StrikeJitter(std::rand());
      Strike s;
      if (CellStrike(cell, &w.poll, jLat, jLon, t, &s)) StrikePush(s);  // full: dropped
    }
    t += step;
    node = PointerAt(node, kWxNodeNextOffset);
  }
  StrikePollFinish(&w.poll);
}
