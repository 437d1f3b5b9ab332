// The SN3308's navigation database QVXSN3308.BIN: record layouts, and the records read in place
// from a view of the file that the Windows side maps (nav_database_file.cpp). This part is
// portable; the file is outside input, so a view is taken only after every table and record in
// it has been checked to lie inside it.
#pragma once

#include <cstddef>
#include <cstdint>

// All numbers little-endian. Angles: int32, 2^31 units = 180 degrees; latitude positive north,
// longitude positive WEST (the host's sign is the opposite).
constexpr double kNavDbUnitsPerRadian = 683565275.5764316;
constexpr double kNavDbRadiansPerUnit = 1.4629180792671596e-9;

#pragma pack(push, 1)
struct NavDbTable {
  uint32_t offset;  // from the start of the file
  uint32_t count;
};

enum NavDbTableIndex {
  kNavDbAirports,
  kNavDbVors,
  kNavDbNdbs,
  kNavDbIntersections,
  kNavDbAreas,
  kNavDbSixth,
  kNavDbTableCount
};

struct NavDbHeader {
  uint32_t unused0;
  uint32_t magic[2];  // "BV20VPRO"
  uint8_t unused12[56];
  NavDbTable table[kNavDbTableCount];
  uint8_t unused116[16];
};

struct NavDbAirport {  // followed by runwayCount NavDbRunway records
  int32_t length;      // of the whole record; the next one starts here + length
  int32_t latitude;
  int32_t longitude;
  uint8_t unused12[4];
  char ident[6];
  char secondText[17];
  char thirdText[22];
  uint8_t runwayCount;
  uint8_t unused62[2];
};

struct NavDbRunway {
  int32_t latitude;  // runway centre
  int32_t longitude;
  uint8_t unused8[4];
  uint8_t number;      // 1..36 (0 = 36); 37..40 the pairs N/S, E/W, SE/NW, NE/SW
  uint8_t designator;  // low 2 bits the letters; 4 = not drawn
  uint8_t unused14;
  uint8_t surface;  // bit number in the surface masks
  uint16_t lengthFt;
  uint8_t unused18[4];
  uint16_t heading;  // 65536 = 360 degrees
  uint8_t unused24[12];
};

struct NavDbPoint {  // VORs, NDBs and markers
  int32_t latitude;
  int32_t longitude;
  char ident[6];
  char secondText[17];
  uint8_t classByte;  // bits 4-5: VOR class 1 terminal, 2 low, 3 high altitude
  uint8_t byte32;
  uint8_t unused33[3];
};

struct NavDbShortPoint {  // intersections and the sixth table
  int32_t latitude;
  int32_t longitude;
  uint8_t byte8;
  uint8_t unused9;
  char ident[6];
  int32_t classWord;  // low 3 bits: 1, 2, 5 en-route; 6, 7 terminal; 0, 3, 4 never shown
};

struct NavDbArea {  // followed by itemCount NavDbOutlineItem records
  int32_t length;
  uint16_t type;
  uint8_t unused6[2];
  int32_t latMin;
  int32_t lonMin;
  int32_t latMax;
  int32_t lonMax;
  uint8_t unused24[20];
  uint16_t itemCount;
  uint8_t unused46[2];
};

struct NavDbOutlineItem {
  uint16_t command;  // 1 move to, 2 line to, 3 circle
  uint8_t unused2[2];
  int32_t latitude;
  int32_t longitude;
  uint32_t radius;  // low 14 bits: circle radius in 0.01953125 nm
};
#pragma pack(pop)

static_assert(sizeof(NavDbHeader) == 132 && offsetof(NavDbHeader, magic) == 4 &&
                  offsetof(NavDbHeader, table) == 0x44 && sizeof(NavDbTable) == 8,
              "header layout");
static_assert(sizeof(NavDbAirport) == 64 && offsetof(NavDbAirport, ident) == 16 &&
                  offsetof(NavDbAirport, secondText) == 22 &&
                  offsetof(NavDbAirport, thirdText) == 39 &&
                  offsetof(NavDbAirport, runwayCount) == 61,
              "airport layout");
static_assert(sizeof(NavDbRunway) == 36 && offsetof(NavDbRunway, number) == 12 &&
                  offsetof(NavDbRunway, designator) == 13 && offsetof(NavDbRunway, surface) == 15 &&
                  offsetof(NavDbRunway, lengthFt) == 16 && offsetof(NavDbRunway, heading) == 22,
              "runway layout");
static_assert(sizeof(NavDbPoint) == 36 && offsetof(NavDbPoint, ident) == 8 &&
                  offsetof(NavDbPoint, secondText) == 14 && offsetof(NavDbPoint, classByte) == 31 &&
                  offsetof(NavDbPoint, byte32) == 32,
              "point layout");
static_assert(sizeof(NavDbShortPoint) == 20 && offsetof(NavDbShortPoint, byte8) == 8 &&
                  offsetof(NavDbShortPoint, ident) == 10 &&
                  offsetof(NavDbShortPoint, classWord) == 16,
              "short point layout");
static_assert(sizeof(NavDbArea) == 48 && offsetof(NavDbArea, type) == 4 &&
                  offsetof(NavDbArea, latMin) == 8 && offsetof(NavDbArea, lonMax) == 20 &&
                  offsetof(NavDbArea, itemCount) == 44,
              "area layout");
static_assert(sizeof(NavDbOutlineItem) == 16 && offsetof(NavDbOutlineItem, latitude) == 4 &&
                  offsetof(NavDbOutlineItem, radius) == 12,
              "outline item layout");

constexpr uint32_t kNavDbMagic0 = 0x30325642;  // "BV20"
constexpr uint32_t kNavDbMagic1 = 0x4F525056;  // "VPRO"
// List references carry a file offset in their low 28 bits, so a larger file cannot be used.
constexpr size_t kNavDbMaxSize = size_t(1) << 28;

// Last failure message; the flag is set whenever it is written (kept for diagnosis).
extern char NavDbLastError[256];
extern int32_t NavDbLastErrorSet;
void NavDbSetError(const char* format, ...);

// Checks a whole file image: size, magic, every table and every variable-length record inside it.
// false leaves its reason in NavDbLastError.
bool NavDbCheckImage(const uint8_t* base, size_t size);
// The records that the map lists and the drawing read: the checked image (NavDbCheckImage) or
// null. A failed check keeps no view (the database is then missing).
bool NavDbAttachView(const uint8_t* base, size_t size);
void NavDbDetachView();
const uint8_t* NavDbView();
size_t NavDbViewSize();

// The record at a file offset of the attached view (null when none or outside it).
const NavDbAirport* NavDbAirportAt(uint32_t offset);
const NavDbRunway* NavDbRunwayOf(const NavDbAirport* airport, int index);
const NavDbPoint* NavDbPointAt(uint32_t offset);
const NavDbShortPoint* NavDbShortPointAt(uint32_t offset);
const NavDbOutlineItem* NavDbOutlineAt(uint32_t offset);

// A record text copied zero-terminated into dst (size >= 1): a file field may lack its zero.
void NavDbCopyText(char* dst, size_t size, const char* field, size_t fieldSize);

// Windows only (nav_database_file.cpp): QVXSN3308.BIN under the simulator folder.
int32_t NavDbFind();
int32_t NavDbOpen();
int32_t NavDbClose();
// The connect's sequence: find, open, then the magic and record checks; a failure closes the
// file again and leaves the database missing. 1 when the database is usable.
int32_t NavDbStart();
