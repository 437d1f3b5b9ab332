/*
 * Fills the shared record array in ManagerApp from the type files and writes changed variations
 * back to each aircraft.cfg. BuildDatabase hands each type file to ReadTypeFile, which gathers the
 * template strings, variations, textures and panels into one record. Writing goes the other way:
 * load the file, replace its variations in memory, then save the whole text. Functions that take
 * an index use it unchecked, so the records must be allocated and the index valid.
 */
#include "AircraftDatabase.h"

#include "AircraftFiles.h"
#include "FolderFiles.h"
#include "IniDocument.h"
#include "ManagerApp.h"
#include "ShellFileOp.h"

namespace {

// Tests by really opening the file, so one that exists but cannot be opened for reading counts as
// absent.
bool FileOpens(const CString& path) {
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

// Reads one type file into record `index`; false when the type is to be left out.
bool ReadTypeFile(const CString& path, int index) {
  ManagerApp& app = App();
  IniDocument typeFile;
  AircraftTemplateStruct t;
  if (!typeFile.Load(path.str()) || !ReadTemplateStruct(typeFile, &t)) return false;
  AircraftRecord& record = app.records[index];
  CopyTemplateStrings(t, &record);
  // The template strings must be copied first, since string 1 names the aircraft's folder.
  if (!ReadAircraftCfg(record.templateStrings[1], index)) return false;
  record.textureCount = ReadTextureSlots(typeFile, record.textures);
  IniDocument panelFile;
  // The result is not checked: a type without a readable panel file is still kept.
  panelFile.Load(
      (app.programFolder + "\\config\\Panel " + record.templateStrings[0] + ".ini").str());
  ReadPanelTypes(panelFile, &record);
  return true;
}

}  // namespace

void FreeRecords() {
  ManagerApp& app = App();
  delete[] app.records;
  // The null pointer makes BuildDatabase allocate again, and the zero count keeps loops over the
  // records away from freed memory.
  app.records = nullptr;
  app.recordCount = 0;
}

void AllocateRecords() {
  FreeRecords();
  App().records = new AircraftRecord[kMaxAircraftTypes];
}

void BuildDatabase() {
  ManagerApp& app = App();
  if (!app.records) AllocateRecords();
  const CString config = app.programFolder + "\\config\\";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(config + "*.ini", &found);
  if (search == INVALID_HANDLE_VALUE) return;
  app.recordCount = 0;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // The count doubles as the next free index and moves only on success, so the records have no
    // gaps: if the second of three files fails, the third goes into record 1. The loop condition
    // tests the limit before fetching another file, so the index stays inside the array.
    if (ReadTypeFile(config + found.cFileName, app.recordCount)) {
      ++app.recordCount;
    } else {
      app.records[app.recordCount] = AircraftRecord();  // nothing of a skipped type stays
    }
  } while (app.recordCount < kMaxAircraftTypes && FindNextFileA(search, &found));
  FindClose(search);
}

BOOL ReadAircraftCfg(const CString& folderName, int index) {
  ManagerApp& app = App();
  const CString folder = app.aircraftFolder + "\\" + folderName;
  const CString cfg = folder + "\\aircraft.cfg";
  const CString bak = folder + "\\aircraft.bak";
  // A backup that already opens is left alone, so later runs do not overwrite it with a changed
  // aircraft.cfg.
  if (!FileOpens(bak)) {
    if (!FileOpens(cfg)) return FALSE;
    ShellCopyFile(cfg, bak);  // a failed backup does not stop the reading
  }
  IniDocument doc;
  doc.Load(cfg.str());
  ReadVariations(doc, &app.records[index]);
  return TRUE;
}

CString AircraftCfgPath(int index) { return AircraftPath(index) + "\\aircraft.cfg"; }

// A missing file is accepted and leaves the document to be filled from nothing.
BOOL LoadAircraftCfgForChange(const CString& path, IniDocument* doc, CString* why) {
  // An existing file that cannot be read must not be replaced by the variations alone.
  if (!doc->Load(path.str()) && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
    if (why) *why = "it cannot be read: " + SystemErrorText(GetLastError());
    return FALSE;
  }
  // Written back as 8-bit text its sections would be unreadable to the simulator.
  if (doc->IsUtf16()) {
    if (why) *why = "it is saved as Unicode (UTF-16) text, which the manager does not change";
    return FALSE;
  }
  return TRUE;
}

BOOL SaveAircraftCfg(const CString& path, const IniDocument& doc, CString* why) {
  const std::string text = doc.Text();
  // The error code must be read straight after the failure, before another system call can replace
  // it.
  if (ReplaceFileBytes(path, text.data(), text.size())) return TRUE;
  if (why) *why = SystemErrorText(GetLastError());
  return FALSE;
}

BOOL WriteAircraftCfg(int index, CString* why) {
  const CString cfg = AircraftCfgPath(index);
  IniDocument doc;
  if (!LoadAircraftCfgForChange(cfg, &doc, why)) return FALSE;
  WriteVariations(doc, App().records[index]);
  return SaveAircraftCfg(cfg, doc, why);
}

CString AircraftPath(int index) {
  return App().aircraftFolder + "\\" + App().records[index].templateStrings[1];
}

// The value "red" gives the folder "texture.red".
CString TextureFolderPath(const CString& aircraftPath, const CString& textureValue) {
  return textureValue.IsEmpty() ? aircraftPath + "\\texture"
                                : aircraftPath + "\\texture." + textureValue;
}
