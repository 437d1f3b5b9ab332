#include "PreviewCommand.h"

#include "AircraftDatabase.h"
#include "CreatePlane.h"
#include "DXTexture.h"
#include "ManagerApp.h"
#include "ReportError.h"

namespace {

constexpr int kFirstWizardItem = 100001;  // the wizard's root; its steps follow to 100006
constexpr int kLastWizardItem = 100006;

// The slots cut from the paint template; false when a cut failed (reported).
bool CutWizardTextures(const AircraftRecord& record, const CString& work) {
  HBITMAP paint = nullptr;
  bool ok = true;
  for (int i = 0; i < kMaxTextures && ok && !record.textures[i].file.IsEmpty(); ++i) {
    const TextureSlot& t = record.textures[i];
    if (t.fromAircraft) continue;  // not prepared: drawn untextured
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

// The variation's own textures as plain BMP files (each failure reported by the converter).
void ConvertVariationTextures(int aircraft, int variation, const CString& work) {
  ManagerApp& app = App();
  const AircraftRecord& record = app.records[aircraft];
  const CString folder =
      TextureFolderPath(AircraftPath(aircraft), record.variations[variation].texture) + "\\";
  DXTexture converter(app.previewD3D, app.previewDevice);
  for (int i = 0; i < kMaxTextures && !record.textures[i].file.IsEmpty(); ++i) {
    const TextureSlot& t = record.textures[i];
    if (!t.fromAircraft) converter.ConvertFSBMP24Bit(folder + t.file, work + t.file);
  }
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
      prepared = CutWizardTextures(record, work);
    } else {
      const int v = selectedItemId / (100 * (s + 1)) - 1;
      // An id that names no variation of this aircraft prepares nothing (and loads nothing).
      prepared = v >= 0 && v < record.fltsimCount;
      if (prepared) ConvertVariationTextures(s, v, work);
    }
    if (prepared) {
      app.model.ClearMaterials();
      app.model.Load(record.templateStrings[0], app.programFolder + "\\Model\\", work);
    }
  }
  return EmptyWorkFolder() && prepared;
}
