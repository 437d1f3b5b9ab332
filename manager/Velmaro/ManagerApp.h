// The manager's application object: the folders found at start-up and the state that every
// part of the manager shares (aircraft records, the creation in progress, the preview).
#pragma once

#include "afxwin.h"

#include "AircraftRecord.h"
#include "CModel.h"

class ManagerDialog;
struct IDirect3D8;
struct IDirect3DDevice8;

enum TexturePreference { kTextureDxt3 = 0, kTexture32Bit = 1 };

// Where start-up looks for a folder: HKEY_LOCAL_MACHINE, a key and a value.
struct RegistryPath {
  const char* key;
  const char* value;
};

class ManagerApp : public CWinApp {
 public:
  ManagerApp();
  ~ManagerApp() override;

  // Reads both folders from the registry, then runs the main dialog; always FALSE, so the
  // program ends when it returns. A registry failure is reported and ends it at once.
  BOOL InitInstance() override;
  int ExitInstance() override;

  // Steps 2 and 3 of start-up, with their reports; FALSE at the first failure.
  BOOL ReadFolders();

  ManagerDialog* mainDialog = nullptr;
  int recordCount = 0;
  int selectedAircraft = 0;
  CString aircraftFolder;   // simulatorFolder + "\Aircraft"
  CString programFolder;    // registry "AppPath": config\, Model\, paint schemes\, temp\, back.jpg
  CString simulatorFolder;  // registry "EXE Path"
  CString paintSchemePath;  // the creation's paint template; empty when none is chosen
  int texturePreference = kTextureDxt3;
  CModel model;  // the 3D preview and its camera
  // The preview's Direct3D objects (owned by model; set when it gets its device); texture
  // conversion works on them. Null while the preview has no device.
  IDirect3D8* previewD3D = nullptr;
  IDirect3DDevice8* previewDevice = nullptr;
  AircraftRecord* records = nullptr;  // kMaxAircraftTypes records; null until the first fill

  RegistryPath simulatorKey = {"SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
                               "EXE Path"};
  RegistryPath programKey = {"SOFTWARE\\Corvale\\Velmaro", "AppPath"};

  // Runs the main dialog modally (set by the dialog code; nothing runs while it is null).
  void (*runMainDialog)(ManagerApp& app) = nullptr;
};

// The one application object.
ManagerApp& App();
