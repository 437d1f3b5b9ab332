/*
 * Adds a variation to the selected aircraft, or just rewrites its aircraft.cfg when modifying.
 * CreateVariation checks the answers and the file, picks a free name and counts the new entry in;
 * MakeTextures then fills the texture folder unless textures are reused, and WriteVariation
 * completes the entry and writes the file. Template textures pass one at a time through temp.bmp
 * and temp_a.bmp in the work folder to the converter. The steps share the records and the
 * selection through App(), so selectedAircraft must not change during a run. A failed creation
 * takes the count back and removes the folder it made.
 */
#include "CreatePlane.h"

#include <vector>

#include "AircraftDatabase.h"
#include "BitmapCut.h"
#include "core/BmpHeader.h"
#include "DXTexture.h"
#include "FolderFiles.h"
#include "IniDocument.h"
#include "ManagerApp.h"
#include "ReportError.h"
#include "ShellFileOp.h"
#include "TextureName.h"

namespace {

// Fields of a new variation taken over from the aircraft's first one.
CString FltsimEntry::*const kCopiedFromFirst[] = {
    &FltsimEntry::sim,
    &FltsimEntry::sound,
    &FltsimEntry::texture,
    &FltsimEntry::kb_checklists,
    &FltsimEntry::kb_reference,
    &FltsimEntry::ui_manufacturer,
    &FltsimEntry::ui_type,
    &FltsimEntry::atc_parking_types,
    &FltsimEntry::atc_heavy,
    &FltsimEntry::atc_airline,
    &FltsimEntry::atc_flight_number,
    &FltsimEntry::atc_id_color,
    &FltsimEntry::visual_damage,
    &FltsimEntry::description,
};

CString WorkFolder() { return App().programFolder + "\\temp\\"; }

// The template's path up to its last "." followed by "_a.bmp".
CString AlphaMapPath(const CString& templatePath) {
  // A dot counts only after the last backslash: "C:\a\x.bmp" gives "C:\a\x_a.bmp", while
  // "C:\a.b\x" keeps its whole path and gives "C:\a.b\x_a.bmp".
  int dot = templatePath.ReverseFind('.');
  int slash = templatePath.ReverseFind('\\');
  return (dot > slash ? templatePath.Left(dot) : templatePath) + "_a.bmp";
}

// The DIB section flag matters: CutTexture reads the pixels straight from memory, which a
// device-dependent bitmap does not offer.
HBITMAP LoadDib(const CString& path) {
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

// Without a backslash ReverseFind gives -1, so Mid(0) returns the whole path.
CString FileNameOf(const CString& path) { return path.Mid(path.ReverseFind('\\') + 1); }

// Every value that becomes part of a path the creation writes must be one plain name.
bool AnswersUsable(const AircraftRecord& record, const FltsimEntry& entry) {
  if (!AcceptFolderName("aircraft folder", record.templateStrings[1]) ||
      !AcceptFolderName("registration", entry.atc_id))
    return false;
  // The first empty file name ends the list, the same rule MakeTextures follows, so the names
  // checked are the ones it will use.
  for (int i = 0; i < kMaxTextures && !record.textures[i].file.IsEmpty(); ++i)
    if (!AcceptFolderName("texture file", record.textures[i].file)) return false;
  return true;
}

// A new variation is completed from fltsim.0 and added to the file: without a first variation,
// or in a file the manager cannot change, the result would be unusable. Tells the user why.
bool AircraftCfgTakesNewVariation(int s, int variations) {
  const CString& folder = App().records[s].templateStrings[1];
  IniDocument cfg;
  CString why;
  // The loaded document is dropped again; this load only finds out, before any folder is made,
  // whether the file can be changed.
  if (!LoadAircraftCfgForChange(AircraftCfgPath(s), &cfg, &why)) {
    AfxMessageBox("A variation cannot be added to the aircraft.cfg of " + folder + ": " + why + ".",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // With no counted variation the new entry would itself be variations[0], and WriteVariation
  // would copy its fields from itself.
  if (variations == 0) {
    AfxMessageBox("The aircraft.cfg of " + folder +
                      " has no [fltsim.0] section with a title. A new variation is made from the "
                      "aircraft's first one, so none can be made here.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

}  // namespace

// On success the caller owns the bitmap and must free it with DeleteObject. `problem` is written
// only on failure, so a caller that tests it afterwards must pass it in empty. `missing` may be
// null.
HBITMAP LoadCheckedBitmap(const CString& path, CString* problem, bool* missing) {
  bool notThere = false;
  if (!missing) missing = &notThere;
  *missing = false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // Only these two codes mean the file is absent. A locked or forbidden file leaves `missing`
    // false, so MakeTextures stops for such an alpha map instead of going on without reflections.
    const DWORD error = GetLastError();
    *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    *problem = FileNameOf(path) + ": " + SystemErrorText(error);
    return nullptr;
  }
  std::vector<uint8_t> head(bmpfile::kHeadBytes);
  LARGE_INTEGER length = {};
  DWORD got = 0;
  const BOOL read = GetFileSizeEx(file, &length) &&
                    ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &got, nullptr);
  // Taken before CloseHandle, which may replace the thread's last error.
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (!read) {
    *problem = FileNameOf(path) + ": " + SystemErrorText(error);
    return nullptr;
  }
  // ReadFile also succeeds on a file shorter than the buffer, so the check gets the bytes really
  // read, not the buffer's size.
  const bmpfile::Problem check =
      bmpfile::Check(head.data(), got, static_cast<uint64_t>(length.QuadPart), nullptr);
  if (check != bmpfile::Problem::None) {
    *problem = FileNameOf(path) + ": " + bmpfile::ProblemText(check);
    return nullptr;
  }
  HBITMAP bitmap = LoadDib(path);
  if (!bitmap) *problem = FileNameOf(path) + ": The system could not load the bitmap";
  return bitmap;
}

bool AcceptFolderName(const char* what, const CString& value) {
  const std::string problem = FolderNameProblem(value.str());
  if (problem.empty()) return true;
  CString text;
  text.Format("The %s \"%s\" cannot be used as a folder name: %s.", what, value.GetString(),
              problem.c_str());
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

CreatePlane::CreatePlane(IDirect3D8* d3d, IDirect3DDevice8* device, CreationProgress* progress)
    : d3d_(d3d), device_(device), progress_(progress) {}

BOOL CreatePlane::CutTexture(const CString& outputPath, int width, int height,
                             HBITMAP templateBitmap, int left, int top) {
  DIBSECTION dib = {};
  TemplateImage image;
  // GetObjectA fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
  // smaller BITMAP size and there are no bits to point at. The image borrows the bitmap's memory,
  // so the bitmap must outlive the cut.
  if (templateBitmap && GetObjectA(templateBitmap, sizeof dib, &dib) == sizeof dib &&
      dib.dsBm.bmBits) {
    image.pixels = static_cast<const uint8_t*>(dib.dsBm.bmBits);
    image.width = dib.dsBm.bmWidth;
    image.height = dib.dsBm.bmHeight < 0 ? -dib.dsBm.bmHeight : dib.dsBm.bmHeight;
    // Rows are padded to four bytes, so the stride cannot be worked out as width times pixel size:
    // 5 pixels of 24 bits take 16 bytes, not 15.
    image.stride = dib.dsBm.bmWidthBytes;
    image.bitsPerPixel = dib.dsBm.bmBitsPixel;
  }
  std::vector<uint8_t> file;
  if (!CutBitmapFile(image, left, top, width, height, &file)) {
    ReportError(__FILE__, __LINE__, nullptr, "Are you sure this is a Template?");
    return FALSE;
  }
  if (!WriteFileBytes(outputPath, file)) {
    ReportError(__FILE__, __LINE__, nullptr, "Can't CreateFile " + outputPath);
    return FALSE;
  }
  return TRUE;
}

// Leaves the slot's area as temp.bmp and, with an alpha map, the same area of that map as
// temp_a.bmp. Each call overwrites the last cut, so the caller must convert before cutting the
// next slot.
BOOL CreatePlane::CutSlot(int slot, HBITMAP templateBitmap, HBITMAP alphaBitmap) {
  const TextureSlot& t = App().records[App().selectedAircraft].textures[slot];
  // Right and bottom are inclusive: left 0 and right 255 make a width of 256.
  const int width = t.right - t.left + 1, height = t.bottom - t.top + 1;
  const CString work = WorkFolder();
  // A map left from an earlier cut must not become this texture's alpha channel.
  DeleteFileA(work + "temp_a.bmp");
  if (!CutTexture(work + "temp.bmp", width, height, templateBitmap, t.left, t.top)) return FALSE;
  if (alphaBitmap) {
    if (!CutTexture(work + "temp_a.bmp", width, height, alphaBitmap, t.left, t.top)) return FALSE;
  } else if (!toldNoAlpha_) {
    // The flag lives as long as this object, and CreateVariation makes one per creation, so the
    // message appears once and not for each texture.
    toldNoAlpha_ = true;
    AfxMessageBox("There is no _a.bmp file. The aircraft will not have reflections.", MB_OK);
  }
  return TRUE;
}

// `folder` must end in a backslash, because file names are appended to it directly. The folder is
// left in place on failure; CreateVariation removes it.
BOOL CreatePlane::MakeTextures(const CString& folder) {
  ManagerApp& app = App();
  const AircraftRecord& record = app.records[app.selectedAircraft];
  const CString ownTextures =
      TextureFolderPath(AircraftPath(app.selectedAircraft), record.variations[0].texture);
  const D3DFORMAT format = app.texturePreference == kTexture32Bit ? D3DFMT_A8R8G8B8 : D3DFMT_DXT3;
  DXTexture converter(d3d_, device_);
  if (progress_) {
    progress_->SetRange(0, record.textureCount);
    progress_->SetColours(0xCD9B9B, 0x800000, 0xF2FBFD, 0xFFFFFF);
  }
  // CreateDirectoryA also fails when the folder already exists, which is accepted here.
  if (!CreateDirectoryA(folder, nullptr) && !FolderExists(folder)) {
    ReportSystemError(GetLastError(), "MakeTextures::CreateDirectory " + folder);
    return FALSE;
  }
  HBITMAP templateBitmap = nullptr, alphaBitmap = nullptr;
  bool templateLoaded = false;
  CString damaged;  // why the template or its alpha map cannot be used
  BOOL ok = TRUE;
  for (int i = 0; i < kMaxTextures && !record.textures[i].file.IsEmpty(); ++i) {
    const TextureSlot& t = record.textures[i];
    const CString destination = folder + t.file;
    if (t.fromAircraft) {
      const CString source = ownTextures + "\\" + t.file;
      if (t.mode == 1) {
        converter.Convert(destination, source, format);  // reports its own failure
      } else {
        ShellCopyFile(source, destination);
      }
    } else {
      // Loading waits for the first slot that needs the template, so an aircraft whose textures
      // are all its own needs no paint scheme.
      if (!templateLoaded) {  // one template for the whole creation
        templateLoaded = true;
        bool missing = false;
        templateBitmap = LoadCheckedBitmap(app.paintSchemePath, &damaged, &missing);
        // An alpha map that is not there means no reflections; one that is there but damaged
        // stops the creation as a damaged template does.
        if (templateBitmap) {
          alphaBitmap = LoadCheckedBitmap(AlphaMapPath(app.paintSchemePath), &damaged, &missing);
          // The failed load has filled `damaged` for the absent map too; emptying it lets the test
          // below pass with a null alphaBitmap.
          if (!alphaBitmap && missing) damaged.Empty();
        }
      }
      if (!templateBitmap || !damaged.IsEmpty()) {
        ReportError(__FILE__, __LINE__, damaged, "Are you sure this is a Template?");
        ok = FALSE;
        break;
      }
      if (!CutSlot(i, templateBitmap, alphaBitmap)) {
        ok = FALSE;
        break;
      }
      // The converter takes temp_a.bmp beside temp.bmp as the alpha channel.
      converter.Convert(destination, WorkFolder() + "temp.bmp", format);
    }
    if (progress_) progress_->SetPos(i + 1);
  }
  // Failures inside the loop leave it by break, not return, so that both bitmaps are freed here.
  if (templateBitmap) DeleteObject(templateBitmap);
  if (alphaBitmap) DeleteObject(alphaBitmap);
  return ok;
}

// Works on the last counted entry, so the caller must have raised fltsimCount first. `why` stays
// untouched when there is no entry at all.
BOOL CreatePlane::WriteVariation(const CString& textureName, bool reuseTexture, CString* why) {
  ManagerApp& app = App();
  AircraftRecord& record = app.records[app.selectedAircraft];
  if (record.fltsimCount == 0) return FALSE;
  FltsimEntry& e = record.variations[record.fltsimCount - 1];
  const FltsimEntry& f = record.variations[0];
  for (CString FltsimEntry::*field : kCopiedFromFirst) e.*field = f.*field;
  // With panels to choose from, the entry keeps the model and panel already set in it.
  if (record.panelCount <= 0) {
    e.model = f.model;
    e.panel = f.panel;
  }
  e.Title = f.Title + " " + textureName;
  // A reused texture refers to the folder named after atc_id, while the title carries textureName
  // either way: "Demo" and "N1" give "Demo N1".
  e.texture = reuseTexture ? e.atc_id : textureName;
  return WriteAircraftCfg(app.selectedAircraft, why);
}

bool EmptyWorkFolder() { return DeleteFilesIn(WorkFolder()); }

CreateResult CreateVariation(bool modify, bool reuseTexture, CreationProgress* progress) {
  ManagerApp& app = App();
  const int s = app.selectedAircraft;
  if (!app.records || s < 0 || s >= app.recordCount) return CreateResult::kRefused;
  AircraftRecord& record = app.records[s];
  CWaitCursor wait;
  CreateResult result = CreateResult::kCreated;
  CString why;
  if (modify) {
    if (!WriteAircraftCfg(s, &why)) result = CreateResult::kWriteFailed;
  } else {
    // Must come before variations[n] is touched: the last usable index is kMaxVariations - 1.
    if (record.fltsimCount >= kMaxVariations) {
      CString text;
      text.Format("This aircraft already has %d variations, the most the manager can keep.",
                  kMaxVariations);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
      return CreateResult::kRefused;
    }
    const int n = record.fltsimCount;
    // The user's answers already stand in the slot just past the counted entries; it becomes a
    // variation only when the count rises.
    FltsimEntry& entry = record.variations[n];
    // Both checks run before anything is written, so a refusal has nothing to undo.
    if (!AnswersUsable(record, entry) || !AircraftCfgTakesNewVariation(s, n))
      return CreateResult::kRefused;
    const CString aircraftPath = AircraftPath(s);
    // Named once: the folder made below must not push the entry's name on to the next number.
    const CString name =
        UniqueTextureName(record.variations, n, entry.atc_id, [&](const CString& candidate) {
          // Anything at that path, file or folder, makes the candidate taken.
          return GetFileAttributesA(TextureFolderPath(aircraftPath, candidate)) !=
                 INVALID_FILE_ATTRIBUTES;
        });
    CreatePlane creation(app.previewD3D, app.previewDevice, progress);
    // WriteVariation finds its entry at fltsimCount - 1: with n = 2 the count becomes 3 and the
    // entry is variations[2]. Each failure below must set it back to n.
    record.fltsimCount = static_cast<uint16_t>(n + 1);
    if (!reuseTexture) {
      const CString folder = TextureFolderPath(aircraftPath, name) + "\\";
      if (!creation.MakeTextures(folder)) {
        // An unfinished variation is not written; its new folder goes away with it.
        record.fltsimCount = static_cast<uint16_t>(n);
        RemoveFolderWithFiles(folder);
        EmptyWorkFolder();
        return CreateResult::kTexturesFailed;
      }
    }
    if (!creation.WriteVariation(name, reuseTexture, &why)) {
      result = CreateResult::kWriteFailed;
      record.fltsimCount = static_cast<uint16_t>(n);
      // A reused folder was there before this run, so only one made here is removed.
      if (!reuseTexture) RemoveFolderWithFiles(TextureFolderPath(aircraftPath, name));
    }
  }
  if (result == CreateResult::kWriteFailed) {
    AfxMessageBox("The aircraft.cfg of " + record.templateStrings[1] +
                      " could not be written: " + why + ". It was left as it was.",
                  MB_OK | MB_ICONEXCLAMATION);
  }
  // Reached after success and after a failed write; the texture failure above returns early and
  // empties the folder itself.
  EmptyWorkFolder();
  return result;
}
