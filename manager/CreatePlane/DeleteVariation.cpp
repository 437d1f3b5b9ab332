/*
 * Deletes in a fixed order: the aircraft.cfg change is saved first, and the texture folder is
 * touched only once that succeeded, so a failed load or save leaves the textures alone. The folder
 * step judges sharing from the in-memory record, which still holds the deleted entry and the old
 * numbering. Reading the file again comes last and replaces those entries.
 */
#include "DeleteVariation.h"

#include "AircraftDatabase.h"
#include "AircraftFiles.h"
#include "CreatePlane.h"
#include "FolderFiles.h"
#include "IniDocument.h"
#include "ManagerApp.h"

namespace {

// Whether deleting the folder named by entry v would take textures others still use.
bool FolderStillNamed(const AircraftRecord& record, int v) {
  // Entry v is still in the record here, so it has to be skipped or every folder would count as
  // shared.
  for (int k = 0; k < record.fltsimCount; ++k)
    if (k != v && record.variations[k].texture.CompareNoCase(record.variations[v].texture) == 0)
      return true;
  return false;
}

DeleteResult RemoveTextureFolder(const AircraftRecord& record, int s, int v) {
  const CString& value = record.variations[v].texture;
  if (value.IsEmpty() || FolderStillNamed(record, v)) return DeleteResult::kFolderKept;
  // A value that is no plain folder name could lead outside the aircraft's folder.
  if (!AcceptFolderName("texture folder", value) ||
      !AcceptFolderName("aircraft folder", record.templateStrings[1]))
    return DeleteResult::kFolderKept;
  const CString folder = TextureFolderPath(AircraftPath(s), value);
  // A folder that is already missing also gives kFolderFailed, although the section is gone from
  // aircraft.cfg by then.
  if (!FolderExists(folder) || !RemoveFolderWithFiles(folder)) return DeleteResult::kFolderFailed;
  return DeleteResult::kDeleted;
}

}  // namespace

DeleteResult DeleteVariation(int s, int v) {
  ManagerApp& app = App();
  if (!app.records || s < 0 || s >= app.recordCount) return DeleteResult::kNothing;
  AircraftRecord& record = app.records[s];
  // With fltsimCount 3, only v = 1 and v = 2 get through.
  if (v < 1 || v >= record.fltsimCount) return DeleteResult::kNothing;

  const CString cfgPath = AircraftCfgPath(s);
  IniDocument cfg;
  CString why;
  DeleteResult result;
  if (!LoadAircraftCfgForChange(cfgPath, &cfg, &why)) {
    result = DeleteResult::kCfgFailed;
  } else {
    ShiftVariationsDown(cfg, v);
    result = SaveAircraftCfg(cfgPath, cfg, &why) ? RemoveTextureFolder(record, s, v)
                                                 : DeleteResult::kCfgFailed;
  }
  if (result == DeleteResult::kCfgFailed)
    AfxMessageBox("The aircraft.cfg of " + record.templateStrings[1] +
                      " could not be changed: " + why + ". It was left as it was.",
                  MB_OK | MB_ICONEXCLAMATION);
  // Must stay after RemoveTextureFolder, which looks up v by its old number.
  ReadAircraftCfg(record.templateStrings[1], s);
  return result;
}
