/*
 * Start-up turns two HKEY_LOCAL_MACHINE values into the folder paths the manager works from, then
 * hands control to the main dialog through a function pointer. The application object holds those
 * paths with the rest of the shared state, and App() gives other code access to it. Shutdown deals
 * with the records first, then the model's materials, then the model.
 */
#include "ManagerApp.h"

#include <commctrl.h>

#include "AircraftDatabase.h"
#include "ReportError.h"

namespace {

// Reads a registry value of HKEY_LOCAL_MACHINE as text; reports a failure under the contexts
// "<routine>::RegOpenKeyEx" / "<routine>::RegQueryValueEx".
BOOL ReadMachineValue(const RegistryPath& where, const char* openContext, const char* readContext,
                      CString* out) {
  HKEY key;
  LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, where.key, 0, KEY_QUERY_VALUE, &key);
  if (rc != ERROR_SUCCESS) {
    ReportSystemError(static_cast<unsigned long>(rc), openContext);
    return FALSE;
  }
  // One byte more than the value may fill, so a value without its own terminator still ends.
  BYTE buffer[1001] = {};
  DWORD size = 1000;
  rc = RegQueryValueExA(key, where.value, nullptr, nullptr, buffer, &size);
  // Closed before the result is checked, so the handle is released on failure too.
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    ReportSystemError(static_cast<unsigned long>(rc), readContext);
    return FALSE;
  }
  // A value that fills all 1000 bytes gets its zero at index 1000, the spare byte; a longer one
  // has already failed with ERROR_MORE_DATA.
  buffer[size < 1000 ? size : 1000] = 0;
  *out = reinterpret_cast<const char*>(buffer);
  return TRUE;
}

}  // namespace

ManagerApp::ManagerApp() : CWinApp("Velmaro") {}

ManagerApp::~ManagerApp() { delete[] records; }

// The cast is unchecked, so the program's application object must be a ManagerApp.
ManagerApp& App() { return *static_cast<ManagerApp*>(AfxGetApp()); }

// If the second value fails, simulatorFolder and aircraftFolder are already set while
// programFolder keeps its old content.
BOOL ManagerApp::ReadFolders() {
  CString simulator, program;
  if (!ReadMachineValue(simulatorKey, "GetFSPath::RegOpenKeyEx", "GetFSPath::RegQueryValueEx",
                        &simulator))
    return FALSE;
  simulatorFolder = simulator;
  aircraftFolder = simulator + "\\Aircraft";
  if (!ReadMachineValue(programKey, "GetProgramPath::RegOpenKeyEx",
                        "GetProgramPath::RegQueryValueEx", &program))
    return FALSE;
  programFolder = program;
  return TRUE;
}

BOOL ManagerApp::InitInstance() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
  InitCommonControlsEx(&controls);
  AfxEnableControlContainer();
  if (!ReadFolders()) return FALSE;
  if (runMainDialog) runMainDialog(*this);
  return FALSE;
}

int ManagerApp::ExitInstance() {
  FreeRecords();
  model.ClearMaterials();
  model.ReleaseModel();
  return CWinApp::ExitInstance();
}
