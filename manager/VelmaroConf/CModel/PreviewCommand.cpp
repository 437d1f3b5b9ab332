#include "PreviewCommand.h"

#include "AircraftDatabase.h"
#include "CreatePlane.h"
#include "DXTexture.h"
#include "FolderFiles.h"
#include "ManagerApp.h"
#include "ReportError.h"
#include "core/Fs70File.h"

namespace {

constexpr int kFirstWizardItem = 100001;  // the wizard's root; its steps follow to 100006
constexpr int kLastWizardItem = 100006;

// The aircraft's own texture folder (the one of its first variation).
CString OwnTextureFolder(int aircraft) {
  return TextureFolderPath(AircraftPath(aircraft), App().records[aircraft].variations[0].texture) +
         "\\";
}

// One texture file into the work folder as a picture the model's loader reads: a simulator
// texture file converted to a plain BMP (a failure reported by the converter), any other file
// copied as it is. Taken from the first folder that has it, as the simulator falls back from a
// variation's folder to the aircraft's own; a file in neither leaves its subset untextured.
void PrepareTexture(DXTexture& converter, const CString& folder, const CString& fallback,
                    const CString& file, const CString& work) {
  CString source = folder + file;
  std::vector<uint8_t> bytes = ReadFileBytes(source);
  if (bytes.empty() && folder != fallback) bytes = ReadFileBytes(source = fallback + file);
  if (bytes.empty()) return;
  fs70::Header header;
  const bool simulatorTexture =
      fs70::ParseHeader(bytes.data(), bytes.size(), bytes.size(), header) ==
          fs70::HeaderError::None &&
      (header.kind != fs70::DataKind::Argb32 || fs70::HasExtensionTag(bytes.data(), bytes.size()));
  if (simulatorTexture)
    converter.ConvertFSBMP24Bit(source, work + file);
  else
    WriteFileBytes(work + file, bytes);
}

// The slots cut from the paint template, and those taken from the aircraft itself; false when
// a cut failed (reported).
bool PrepareWizardTextures(int aircraft, const CString& work) {
  ManagerApp& app = App();
  const AircraftRecord& record = app.records[aircraft];
  const CString own = OwnTextureFolder(aircraft);
  DXTexture converter(app.previewD3D, app.previewDevice);
  HBITMAP paint = nullptr;
  bool ok = true;
  for (int i = 0; i < kMaxTextures && ok && !record.textures[i].file.IsEmpty(); ++i) {
    const TextureSlot& t = record.textures[i];
    if (t.fromAircraft) {
      PrepareTexture(converter, own, own, t.file, work);
      continue;
    }
    if (!paint) {
      CString damaged;  // a damaged template is never handed to the system's loader
      paint = LoadCheckedBitmap(App().paintSchemePath, &damaged);
      if (!paint) {
        ReportError(__FILE__, __LINE__, damaged, "Are you sure this is a Template?");
        ok = false;
        break;
      }
    }
    ok = CreatePlane::CutTexture(work + t.file, t.right - t.left + 1, t.bottom - t.top + 1, paint,
                                 t.left, t.top) != FALSE;
  }
  if (paint) DeleteObject(paint);
  return ok;
}

// Every slot from the variation's texture folder (or the aircraft's own).
void PrepareVariationTextures(int aircraft, int variation, const CString& work) {
  ManagerApp& app = App();
  const AircraftRecord& record = app.records[aircraft];
  const CString folder =
      TextureFolderPath(AircraftPath(aircraft), record.variations[variation].texture) + "\\";
  const CString own = OwnTextureFolder(aircraft);
  DXTexture converter(app.previewD3D, app.previewDevice);
  for (int i = 0; i < kMaxTextures && !record.textures[i].file.IsEmpty(); ++i)
    PrepareTexture(converter, folder, own, record.textures[i].file, work);
}

}  // namespace

bool PreviewAircraft(int selectedItemId) {
  ManagerApp& app = App();
  const int s = app.selectedAircraft;
  if (!app.records || s < 0 || s >= app.recordCount) return false;
  const AircraftRecord& record = app.records[s];
  const CString work = app.programFolder + "\\temp\\";
  bool prepared = true;
  {
    CWaitCursor wait;
    if (selectedItemId >= kFirstWizardItem && selectedItemId <= kLastWizardItem) {
      // The wizard's root counts as one of its items: it previews the textures being cut.
      prepared = PrepareWizardTextures(s, work);
    } else {
      const int v = selectedItemId / (100 * (s + 1)) - 1;
      // An id that names no variation of this aircraft prepares nothing (and loads nothing).
      prepared = v >= 0 && v < record.fltsimCount;
      if (prepared) PrepareVariationTextures(s, v, work);
    }
    if (prepared) {
      app.model.ClearMaterials();
      app.model.Load(record.templateStrings[0], app.programFolder + "\\Model\\", work);
    }
  }
  return EmptyWorkFolder() && prepared;
}
