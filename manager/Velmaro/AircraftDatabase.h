// The aircraft records of ManagerApp built from the manager's type files, panel files and
// each aircraft's aircraft.cfg, and the variations written back into aircraft.cfg.
#pragma once

#include "afxwin.h"

#include "AircraftRecord.h"

class IniDocument;

// Frees the record array (if any) and allocates kMaxAircraftTypes empty records.
void AllocateRecords();
void FreeRecords();

// Fills the records from programFolder\config\*.ini (types whose Template or aircraft.cfg
// cannot be read are left out) and sets recordCount; allocates the records when there are none.
void BuildDatabase();

// Reads aircraftFolder\<folder>\aircraft.cfg into the variations of record `index`, copying it
// to aircraft.bak first when no aircraft.bak exists. FALSE when aircraft.cfg cannot be opened.
BOOL ReadAircraftCfg(const CString& folderName, int index);

// Writes variations 0 .. fltsimCount - 1 of record `index` as its aircraft.cfg's fltsim
// sections; nothing else in the file changes, and key lines whose value is unchanged stay byte
// for byte. The file is replaced in one step, so a failed write leaves it as it was. FALSE when
// the file cannot be read, is Unicode text or cannot be written; `why` (when given) then says
// what happened, as a phrase ("it is saved as Unicode ...", or the system's error text).
BOOL WriteAircraftCfg(int index, CString* why = nullptr);

// The steps of every change to an aircraft.cfg: the file read for a change (FALSE when it
// exists but cannot be read, or holds Unicode text) and the changed text put in its place.
BOOL LoadAircraftCfgForChange(const CString& path, IniDocument* doc, CString* why);
BOOL SaveAircraftCfg(const CString& path, const IniDocument& doc, CString* why);

// aircraftFolder\<templateStrings[1]>\aircraft.cfg of record `index`.
CString AircraftCfgPath(int index);
// aircraftFolder\<templateStrings[1]> of record `index`.
CString AircraftPath(int index);
// The folder a texture value names in an aircraft's folder: "texture.<value>", or the
// aircraft's own "texture" folder for an empty value.
CString TextureFolderPath(const CString& aircraftPath, const CString& textureValue);
