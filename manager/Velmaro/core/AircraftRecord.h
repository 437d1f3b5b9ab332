// The manager's in-memory model of its aircraft types and their variations, and the byte
// layouts of the structs stored in an aircraft-type file. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "afxstr.h"

// Fixed limits of the model; files holding more are read up to the limit.
enum {
  kMaxAircraftTypes = 20,
  kMaxTextures = 90,
  kMaxPanelTypes = 30,
  kMaxVariations = 50,
  kTemplateStringCount = 10,
};

// Value "Template" of section "Aircraft" of a type file: ten NUL-terminated texts.
struct AircraftTemplateStruct {
  char typeName[100];    // names the panel file and the model archive
  char folderName[100];  // the aircraft's folder under the simulator's Aircraft folder
  char reserved1[100];
  char reserved2[100];
  char reserved3[100];
  char reserved4[100];
  char reserved5[100];
  char reserved6[1000];
  char reserved7[300];
  char reserved8[300];
};
static_assert(sizeof(AircraftTemplateStruct) == 2300, "Template is 2300 bytes in the file");
static_assert(offsetof(AircraftTemplateStruct, folderName) == 100, "");
static_assert(offsetof(AircraftTemplateStruct, reserved6) == 700, "");
static_assert(offsetof(AircraftTemplateStruct, reserved7) == 1700, "");
static_assert(offsetof(AircraftTemplateStruct, reserved8) == 2000, "");

// Values "Texture00", "Texture01", ...: one texture and where it comes from.
struct TextureRegionStruct {
  char file[100];
  int32_t mode;
  int32_t reserved1;
  int32_t reserved2;
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  int32_t fromAircraft;
};
static_assert(sizeof(TextureRegionStruct) == 132, "Texture%02d is 132 bytes in the file");
static_assert(offsetof(TextureRegionStruct, mode) == 100, "");
static_assert(offsetof(TextureRegionStruct, left) == 112, "");
static_assert(offsetof(TextureRegionStruct, bottom) == 124, "");
static_assert(offsetof(TextureRegionStruct, fromAircraft) == 128, "");

// Value "InitPos": the preview camera a creation starts with.
struct InitPosStruct {
  float yaw;    // degrees
  float pitch;  // degrees
  float roll;   // degrees
  float distance;
  float verticalOffset;
  float horizontalOffset;
};
static_assert(sizeof(InitPosStruct) == 24, "InitPos is 24 bytes in the file");
static_assert(offsetof(InitPosStruct, horizontalOffset) == 20, "");

struct TextureSlot {
  CString file;      // file name, no folder
  int32_t mode = 0;  // 1: converted when taken from the aircraft's folder, else copied
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;
  int32_t left = 0;  // inclusive rectangle in the paint template
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t fromAircraft = 0;  // non-zero: from the aircraft's own texture folder
};

// One variation: one "fltsim.<k>" section of aircraft.cfg, one string per key.
struct FltsimEntry {
  CString Title, sim, model, panel, sound, texture, kb_checklists, kb_reference, atc_id,
      ui_manufacturer, ui_type, ui_variation, atc_parking_types, atc_heavy, atc_airline,
      atc_flight_number, atc_id_color, visual_damage, description;
};

// The aircraft.cfg keys in the order they are written, with the entry field of each.
struct FltsimKey {
  const char* name;
  CString FltsimEntry::*field;
};
enum { kFltsimKeyCount = 19 };
extern const FltsimKey kFltsimKeys[kFltsimKeyCount];

struct AircraftRecord {
  TextureSlot textures[kMaxTextures];
  CString templateStrings[kTemplateStringCount];  // [0] type name, [1] aircraft folder name
  int32_t textureCount = 0;
  int32_t panelCount = 0;
  CString PanelDirName[kMaxPanelTypes];
  CString ModelDirName[kMaxPanelTypes];
  CString VLName[kMaxPanelTypes];
  FltsimEntry variations[kMaxVariations];
  uint16_t fltsimCount = 0;
};
