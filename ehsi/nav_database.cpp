/*
 * Checks a navigation database image held in memory and then hands out typed pointers straight
 * into it, without copying records. NavDbAttachView runs the whole check first and stores the base
 * and size in viewBase and viewSize only on success. The record getters then turn a file offset
 * into a pointer through RecordAt, which gives null when no view is attached or the record would
 * cross its end. The pointers stay usable only while the caller keeps that memory mapped.
 */
#include "nav_database.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

char NavDbLastError[256];
int32_t NavDbLastErrorSet;

static const uint8_t* viewBase;
static size_t viewSize;

void NavDbSetError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(NavDbLastError, sizeof NavDbLastError, format, args);
  va_end(args);
  NavDbLastErrorSet = 1;
}

// Subtracting after the first test avoids the overflow that offset + length could have. With size
// 120, offset 100 and length 50, the test is 50 <= 20, so it fails.
static bool Inside(uint64_t offset, uint64_t length, size_t size) {
  return offset <= size && length <= size - offset;
}

// A zero marks a table of variable-length records, which CheckChain walks instead.
static const size_t kFixedRecordSize[kNavDbTableCount] = {
    0, sizeof(NavDbPoint), sizeof(NavDbPoint), sizeof(NavDbShortPoint), 0, sizeof(NavDbShortPoint)};

// Airports and areas: variable-length records, each at least its fixed part plus its items.
static bool CheckChain(const uint8_t* base, size_t size, const NavDbTable& t, const char* what,
                       size_t fixedSize, size_t itemSize, size_t countOffset, size_t countBytes) {
  uint64_t at = t.offset;
  for (uint32_t i = 0; i < t.count; ++i) {
    if (!Inside(at, fixedSize, size)) {
      NavDbSetError("%s record %u outside the file", what, i);
      return false;
    }
    int32_t length;
    memcpy(&length, base + at, sizeof length);
    // Zeroed first because memcpy fills just the low one or two bytes of the count.
    uint32_t items = 0;
    memcpy(&items, base + at + countOffset, countBytes);
    // The sign is tested before the cast, which would turn a negative length into a huge one. An
    // airport with 2 runways needs at least 64 + 2 * 36 = 136 bytes; a longer record is accepted.
    if (length < 0 || uint64_t(length) < fixedSize + uint64_t(items) * itemSize ||
        !Inside(at, uint64_t(length), size)) {
      NavDbSetError("%s record %u has a bad length", what, i);
      return false;
    }
    // The accepted length is at least fixedSize, so the walk moves forward at each step.
    at += uint64_t(length);
  }
  return true;
}

bool NavDbCheckImage(const uint8_t* base, size_t size) {
  if (!base || size < sizeof(NavDbHeader)) {
    NavDbSetError("DataBase too short");
    return false;
  }
  if (size > kNavDbMaxSize) {
    NavDbSetError("DataBase too large");
    return false;
  }
  NavDbHeader h;
  memcpy(&h, base, sizeof h);
  if (h.magic[0] != kNavDbMagic0 || h.magic[1] != kNavDbMagic1) {
    NavDbSetError("DataBase has a wrong signature");
    return false;
  }
  for (int t = 0; t < kNavDbTableCount; ++t) {
    // The sixth table is never read, so its extent does not matter.
    if (kFixedRecordSize[t] == 0 || t == kNavDbSixth) continue;
    // The product is taken in 64 bits, since a large count times the record size could wrap in 32.
    if (!Inside(h.table[t].offset, uint64_t(h.table[t].count) * kFixedRecordSize[t], size)) {
      NavDbSetError("DataBase table %d outside the file", t);
      return false;
    }
  }
  return CheckChain(base, size, h.table[kNavDbAirports], "Airport", sizeof(NavDbAirport),
                    sizeof(NavDbRunway), offsetof(NavDbAirport, runwayCount), 1) &&
         CheckChain(base, size, h.table[kNavDbAreas], "Airspace", sizeof(NavDbArea),
                    sizeof(NavDbOutlineItem), offsetof(NavDbArea, itemCount), 2);
}

bool NavDbAttachView(const uint8_t* base, size_t size) {
  // Detaching first means a failed check leaves no earlier view in use.
  NavDbDetachView();
  if (!NavDbCheckImage(base, size)) return false;
  viewBase = base;
  viewSize = size;
  return true;
}

void NavDbDetachView() {
  viewBase = nullptr;
  viewSize = 0;
}

const uint8_t* NavDbView() { return viewBase; }
size_t NavDbViewSize() { return viewSize; }

static const uint8_t* RecordAt(uint32_t offset, size_t length) {
  return viewBase && Inside(offset, length, viewSize) ? viewBase + offset : nullptr;
}

const NavDbAirport* NavDbAirportAt(uint32_t offset) {
  return reinterpret_cast<const NavDbAirport*>(RecordAt(offset, sizeof(NavDbAirport)));
}

// The airport must lie in the attached view, because its offset is measured from viewBase. Runway
// 1 starts 64 + 36 = 100 bytes after the airport.
const NavDbRunway* NavDbRunwayOf(const NavDbAirport* airport, int index) {
  if (!airport || index < 0 || index >= airport->runwayCount) return nullptr;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(airport);
  if (!viewBase || p < viewBase) return nullptr;
  return reinterpret_cast<const NavDbRunway*>(
      RecordAt(uint32_t(p - viewBase + sizeof(NavDbAirport) + index * sizeof(NavDbRunway)),
               sizeof(NavDbRunway)));
}

const NavDbPoint* NavDbPointAt(uint32_t offset) {
  return reinterpret_cast<const NavDbPoint*>(RecordAt(offset, sizeof(NavDbPoint)));
}

const NavDbShortPoint* NavDbShortPointAt(uint32_t offset) {
  return reinterpret_cast<const NavDbShortPoint*>(RecordAt(offset, sizeof(NavDbShortPoint)));
}

const NavDbOutlineItem* NavDbOutlineAt(uint32_t offset) {
  return reinterpret_cast<const NavDbOutlineItem*>(RecordAt(offset, sizeof(NavDbOutlineItem)));
}

void NavDbCopyText(char* dst, size_t size, const char* field, size_t fieldSize) {
  if (size == 0) return;
  size_t n = 0;
  // One byte is kept back for the zero, so a destination of 4 takes at most 3 characters.
  while (n + 1 < size && n < fieldSize && field[n]) {
    dst[n] = field[n];
    ++n;
  }
  dst[n] = '\0';
}
