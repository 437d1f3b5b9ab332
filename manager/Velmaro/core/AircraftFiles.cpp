/*
 * Moves data between the text of the aircraft files and the fixed-size arrays of an
 * AircraftRecord. Each reader counts up from index 0 and stops at the first missing entry or at
 * the array's limit, so numbering must have no gaps. Stored structs are decoded from the
 * "Aircraft" section, while panels and variations are plain keys. Edits change only the
 * IniDocument in memory; saving it is left to the caller.
 */
#include "AircraftFiles.h"

#include <cstdio>
#include <cstring>

#include "ProfileStruct.h"

// Both ReadVariations and WriteVariations run through this table, so a key added here is read and
// written alike. The rows must match kFltsimKeyCount, since a missing one would leave a null name.
const FltsimKey kFltsimKeys[kFltsimKeyCount] = {
    {"Title", &FltsimEntry::Title},
    {"sim", &FltsimEntry::sim},
    {"model", &FltsimEntry::model},
    {"panel", &FltsimEntry::panel},
    {"sound", &FltsimEntry::sound},
    {"texture", &FltsimEntry::texture},
    {"kb_checklists", &FltsimEntry::kb_checklists},
    {"kb_reference", &FltsimEntry::kb_reference},
    {"atc_id", &FltsimEntry::atc_id},
    {"ui_manufacturer", &FltsimEntry::ui_manufacturer},
    {"ui_type", &FltsimEntry::ui_type},
    {"ui_variation", &FltsimEntry::ui_variation},
    {"atc_parking_types", &FltsimEntry::atc_parking_types},
    {"atc_heavy", &FltsimEntry::atc_heavy},
    {"atc_airline", &FltsimEntry::atc_airline},
    {"atc_flight_number", &FltsimEntry::atc_flight_number},
    {"atc_id_color", &FltsimEntry::atc_id_color},
    {"visual_damage", &FltsimEntry::visual_damage},
    {"description", &FltsimEntry::description},
};

namespace {

const char kAircraftSection[] = "Aircraft";

// T must have exactly the stored layout, because its size is what the decoder is given to fill.
template <typename T>
bool ReadStruct(const IniDocument& file, const char* key, T* out) {
  std::string text;
  return file.Find(kAircraftSection, key, &text) && DecodeProfileStruct(text, out, sizeof(T));
}

// Pads to two digits: index 7 gives "Texture07" or "Panel.07". Section names from FltsimSection
// are not padded, as in "fltsim.7".
std::string IndexedName(const char* prefix, int index) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, index);
  return buf;
}

// A fixed text field up to its NUL, never past the field's end.
CString FieldText(const char* field, size_t size) {
  // A 100-byte field without a NUL yields all 100 characters.
  size_t n = 0;
  while (n < size && field[n]) ++n;
  return CString(field, static_cast<int>(n));
}

}  // namespace

std::string FltsimSection(int index) { return "fltsim." + std::to_string(index); }

bool ReadTemplateStruct(const IniDocument& typeFile, AircraftTemplateStruct* out) {
  return ReadStruct(typeFile, "Template", out);
}

bool ReadInitPosStruct(const IniDocument& typeFile, InitPosStruct* out) {
  return ReadStruct(typeFile, "InitPos", out);
}

// The caller's array needs room for kMaxTextures slots. With Texture00, Texture01 and Texture03
// present the result is 2, and slots from index 2 on keep what they held.
int ReadTextureSlots(const IniDocument& typeFile, TextureSlot* slots) {
  int n = 0;
  TextureRegionStruct r;
  while (n < kMaxTextures && ReadStruct(typeFile, IndexedName("Texture", n).c_str(), &r)) {
    TextureSlot& s = slots[n++];
    s.file = FieldText(r.file, sizeof r.file);
    s.mode = r.mode;
    s.reserved1 = r.reserved1;
    s.reserved2 = r.reserved2;
    s.left = r.left;
    s.top = r.top;
    s.right = r.right;
    s.bottom = r.bottom;
    s.fromAircraft = r.fromAircraft;
  }
  return n;
}

// The position in this table is the index in templateStrings, so the order must stay. Each size is
// taken from its own field because the lengths differ: 100, 1000 or 300 bytes.
void CopyTemplateStrings(const AircraftTemplateStruct& t, AircraftRecord* record) {
  const struct {
    const char* text;
    size_t size;
  } fields[kTemplateStringCount] = {
      {t.typeName, sizeof t.typeName},   {t.folderName, sizeof t.folderName},
      {t.reserved1, sizeof t.reserved1}, {t.reserved2, sizeof t.reserved2},
      {t.reserved3, sizeof t.reserved3}, {t.reserved4, sizeof t.reserved4},
      {t.reserved5, sizeof t.reserved5}, {t.reserved6, sizeof t.reserved6},
      {t.reserved7, sizeof t.reserved7}, {t.reserved8, sizeof t.reserved8},
  };
  for (int i = 0; i < kTemplateStringCount; ++i)
    record->templateStrings[i] = FieldText(fields[i].text, fields[i].size);
}

int ReadPanelTypes(const IniDocument& panelFile, AircraftRecord* record) {
  int n = 0;
  while (n < kMaxPanelTypes) {
    std::string section = IndexedName("Panel.", n);
    std::string name = panelFile.Get(section, "VLName");
    if (name.empty()) break;
    record->VLName[n] = name;
    record->PanelDirName[n] = panelFile.Get(section, "PanelDirName");
    record->ModelDirName[n] = panelFile.Get(section, "ModelDirName");
    ++n;
  }
  // Names beyond this count may be left over from an earlier read, so users of the arrays must
  // stop at panelCount.
  record->panelCount = n;
  return n;
}

int ReadVariations(const IniDocument& cfg, AircraftRecord* record) {
  int k = 0;
  for (; k < kMaxVariations; ++k) {
    std::string section = FltsimSection(k);
    std::string title = cfg.Get(section, "Title");
    if (title.empty()) break;
    FltsimEntry& e = record->variations[k];
    for (const FltsimKey& key : kFltsimKeys) e.*key.field = cfg.Get(section, key.name);
  }
  // Clears the unused entries, so a record that is filled again with fewer variations shows none
  // of the old ones.
  for (int rest = k; rest < kMaxVariations; ++rest) record->variations[rest] = FltsimEntry();
  record->fltsimCount = static_cast<uint16_t>(k);
  return k;
}

void WriteVariations(IniDocument& cfg, const AircraftRecord& record) {
  // Fields that are empty are written too, as "key=" where the section lacks the key. Sections at
  // or above fltsimCount stay in the file.
  for (int k = 0; k < record.fltsimCount && k < kMaxVariations; ++k) {
    std::string section = FltsimSection(k);
    for (const FltsimKey& key : kFltsimKeys)
      cfg.Set(section, key.name, (record.variations[k].*key.field).str());
  }
}

// With fltsim.0 to fltsim.3 and v = 1, section 2 goes to 1 and 3 to 2, then fltsim.3 is deleted
// and 2 is returned. If v is the last one, nothing moves and fltsim.v itself is deleted. The
// record is not touched, so the caller has to keep it in step.
int ShiftVariationsDown(IniDocument& cfg, int v) {
  int moved = 0;
  int j = v + 1;
  std::vector<std::string> lines;
  // Going upwards matters: each section is copied down before the next pass overwrites it. Whole
  // lines are copied, so keys outside kFltsimKeys and comments move along.
  for (; cfg.SectionHasContent(FltsimSection(j)); ++j, ++moved) {
    cfg.GetSectionLines(FltsimSection(j), &lines);
    cfg.SetSectionLines(FltsimSection(j - 1), lines);
  }
  cfg.DeleteSection(FltsimSection(j - 1));
  return moved;
}
