// Our stand-in for the host module ACONTAIN.DLL: its "Linkage" export holds at offset 0x44 a
// function that returns the current-aircraft record; the record's word at 8 points to a block
// whose text at 12 is the aircraft folder relative to the simulator folder.
// AcontainTestSetAircraftPath (cdecl) sets that text; null leaves the record without a block.
#include <cstddef>
#include <cstring>

namespace {

struct AircraftBlock {
  unsigned char head[12];
  char folder[260];
};
struct AircraftRecord {
  unsigned char head[8];
  AircraftBlock* block;
};

AircraftBlock g_block;
AircraftRecord g_record;

AircraftRecord* __stdcall CurrentAircraft() { return &g_record; }

struct LinkageLayout {
  unsigned char head[0x44];
  AircraftRecord*(__stdcall* currentAircraft)();
  unsigned char tail[60];
};
static_assert(offsetof(LinkageLayout, currentAircraft) == 0x44, "ACONTAIN Linkage layout");

}  // namespace

extern "C" {

__declspec(dllexport) LinkageLayout Linkage = {{}, CurrentAircraft, {}};

__declspec(dllexport) void AcontainTestSetAircraftPath(const char* folder) {
  g_record.block = folder ? &g_block : nullptr;
  std::strncpy(g_block.folder, folder ? folder : "", sizeof g_block.folder - 1);
}

// Clears the function slot (0) or puts it back (1), for the "missing step" cases.
__declspec(dllexport) void AcontainTestSetFunctionPresent(int present) {
  Linkage.currentAircraft = present ? CurrentAircraft : nullptr;
}

}  // extern "C"
