// libFuzzer harness: any byte string as an aircraft.cfg and as an aircraft-type file. The
// variations read from it, written back and read again must be the same variations, and the
// deletion shift and the type file's structs must stay inside their memory.
#include <cstdint>
#include <memory>
#include <string>

#include "AircraftFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<AircraftRecord> first(new AircraftRecord), again(new AircraftRecord);
  IniDocument cfg;
  cfg.SetText(std::string(reinterpret_cast<const char*>(data), size));

  // The type file's view of the same text.
  AircraftTemplateStruct t;
  if (ReadTemplateStruct(cfg, &t)) CopyTemplateStrings(t, first.get());
  InitPosStruct pos;
  ReadInitPosStruct(cfg, &pos);
  ReadTextureSlots(cfg, first->textures);
  ReadPanelTypes(cfg, first.get());

  const int n = ReadVariations(cfg, first.get());
  WriteVariations(cfg, *first);
  IniDocument written;
  written.SetText(cfg.Text());
  if (ReadVariations(written, again.get()) != n) __builtin_trap();
  for (int k = 0; k < n; ++k)
    for (const FltsimKey& key : kFltsimKeys)
      if (first->variations[k].*key.field != again->variations[k].*key.field) __builtin_trap();

  if (n > 1) {
    ShiftVariationsDown(written, 1);
    ReadVariations(written, again.get());
  }
  return 0;
}
