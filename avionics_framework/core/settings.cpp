/*
 * Binds the service module, reads ini settings and manages keyboard clients. BindServiceModule
 * must succeed first: until then FindSettingsFile fails, KeyClientOpen returns 0 and no key is
 * bound. A client is opened, given its commands from the "Keyboard" ini section, activated and
 * finally closed. Clients opened with KeyCallbackDrain are also kept in a growing list, which that
 * callback walks to throw away their pending commands.
 */
#include "settings.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "host_env.h"
#include "warning_box.h"

const char kCommonSettingsFolder[] = "\\Quorvex\\Common\\Settings\\";

namespace {

const ServiceModule* g_module = nullptr;

// The clients opened with KeyCallbackDrain: the module tells the callback no client, so it
// drains them all. As many as register (the flight instruments open one per gauge type).
int* g_drainClients = nullptr;
int g_drainCount = 0;
int g_drainCapacity = 0;

// The capacity grows 8, 16, 32 and so on. The result of realloc goes to a separate variable
// because the old block stays valid, and in use, when it fails.
bool AddDrainClient(int client) {
  if (g_drainCount == g_drainCapacity) {
    const int capacity = g_drainCapacity ? 2 * g_drainCapacity : 8;
    void* grown = std::realloc(g_drainClients, sizeof(int) * static_cast<size_t>(capacity));
    if (!grown) return false;
    g_drainClients = static_cast<int*>(grown);
    g_drainCapacity = capacity;
  }
  g_drainClients[g_drainCount++] = client;
  return true;
}

// Keeps the order of the others and does nothing for a client not in the list, so KeyClientClose
// can call it for any client. The list is freed with its last entry.
void RemoveDrainClient(int client) {
  int kept = 0;
  for (int i = 0; i < g_drainCount; ++i)
    if (g_drainClients[i] != client) g_drainClients[kept++] = g_drainClients[i];
  g_drainCount = kept;
  if (kept == 0) {
    std::free(g_drainClients);
    g_drainClients = nullptr;
    g_drainCapacity = 0;
  }
}

}  // namespace

int IniReadValue(const char* section, const char* key, char out[kIniValueSize], const char* file) {
  out[0] = '\0';
  // An empty name would make Windows read win.ini.
  if (!file || !*file) return 0;
  // The default text marks a missing key, so a key whose value really is INVALID also counts as
  // missing. On such a failure out still holds that text; callers must check the result.
  GetPrivateProfileStringA(section, key, "INVALID", out, kIniValueSize, file);
  return out[0] != '\0' && std::strcmp(out, "INVALID") != 0;
}

// Any other text leaves the option alone, so the caller's default survives a misspelt value.
void IniApplyYesNo(const char* value, int* option) {
  if (!lstrcmpiA(value, "NO") || !lstrcmpiA(value, "OFF"))
    *option = 0;
  else if (!lstrcmpiA(value, "YES") || !lstrcmpiA(value, "ON"))
    *option = 1;
}

void IniReadYesNo(const char* section, const char* key, const char* file, int* option) {
  char value[kIniValueSize];
  if (IniReadValue(section, key, value, file)) IniApplyYesNo(value, option);
}

void IniReadNumber(const char* section, const char* key, const char* file, double* option) {
  char value[kIniValueSize];
  // Text that does not start with a number sets the option to 0; only a missing or empty key keeps
  // the default.
  if (IniReadValue(section, key, value, file)) *option = std::strtod(value, nullptr);
}

// Tries the module's aircraft folder, then the one from ACONTAIN.DLL, then the common settings
// folder. The first two must contain the file; the last is returned unchecked, so 1 means a path
// was built, not that the file exists.
int FindSettingsFile(const char* fileName, char* path) {
  path[0] = '\0';
  if (!g_module || !GetFsFolder()) return 0;
  const char* fs = FsFolder();

  const char* aircraftPath = nullptr;
  g_module->srvQuery(kSrvQueryAircraftPath, &aircraftPath);
  // An empty aircraft path or folder would point the test at the simulator or drive root.
  if (aircraftPath && *aircraftPath &&
      JoinPath(path, kFsPathSize, fs, "\\", aircraftPath, fileName) && FileExists(path))
    return 1;

  char folder[kFsPathSize];
  if (GetAircraftFolder(folder) > 0 && folder[0] &&
      JoinPath(path, kFsPathSize, folder, "\\", fileName) && FileExists(path))
    return 1;

  return JoinPath(path, kFsPathSize, fs, kCommonSettingsFolder, fileName) ? 1 : 0;
}

int LoadSettingsSection(int, void* record, const char* iniFile, int gaugeType) {
  LoadGaugeSettings("settings", record, iniFile, gaugeType);
  return 0;
}

int BindServiceModule(uint32_t minVersion) {
  // Cleared first, so a failed rebind leaves no module bound instead of the previous one.
  g_module = nullptr;
  HMODULE dll = GetModuleHandleA("QvxSrv.dll");
  if (!dll) {
    ShowWarningBox("Quorvex Service Module is not found", kQuorvexWarningTitle);
    return 0;
  }
  auto object = reinterpret_cast<const ServiceModuleObject*>(GetProcAddress(dll, "QvxSrv"));
  if (!object || !object->table || !object->table->srvQuery) {
    ShowWarningBox("Quorvex Service Module is not loaded", kQuorvexWarningTitle);
    return 0;
  }
  // Starting at 0 makes a module that does not answer the query fail any minimum above 0.
  uint32_t version = 0;
  object->table->srvQuery(kSrvQueryVersion, &version);
  if (version < minVersion) {
    ShowWarningBox("Quorvex: This gauge is not compatible with this Service Module version.",
                   kQuorvexWarningTitle);
    return 0;
  }
  g_module = object->table;
  return 1;
}

const ServiceModule* BoundServiceModule() { return g_module; }

int KeyClientOpen(SrvKeyCallback callback) {
  if (!g_module) return 0;
  const int client = g_module->srvRegisterKeyClient(callback);
  // Only this callback needs the list; clients with another callback must fetch their commands
  // themselves through KeyNextCommand.
  if (client && callback == KeyCallbackDrain && !AddDrainClient(client)) {
    // Out of memory: a client nobody drains would fill up in the module, so none is kept.
    g_module->srvUnregisterKeyClient(client);
    return 0;
  }
  return client;
}

void KeyClientActivate(int client) {
  if (g_module && client) g_module->srvActivateKeyClient(client);
}

// Takes a pointer so that it can zero the caller's handle, which makes a second close harmless.
// The list entry goes even when no module is bound.
void KeyClientClose(int* client) {
  if (!client || !*client) return;
  if (g_module) g_module->srvUnregisterKeyClient(*client);
  RemoveDrainClient(*client);
  *client = 0;
}

int KeyNextCommand(int client, char name[kSrvKeyCommandNameSize]) {
  if (!g_module || !client) return 0;
  // The buffer is emptied before the call and terminated after it, so the caller gets a proper
  // string whatever the module wrote within its 64 bytes.
  name[0] = '\0';
  const int more = g_module->srvNextKeyCommand(client, name, 0);
  name[kSrvKeyCommandNameSize - 1] = '\0';
  return more == 1;
}

int KeyBindingsPath(const char* iniFile, char* path) {
  path[0] = '\0';
  return GetFsFolder() && JoinPath(path, kFsPathSize, FsFolder(), kCommonSettingsFolder, iniFile);
}

void BindKeyCommand(int client, const char* command, const char* file) {
  if (!g_module) return;
  // A command without an entry, or a call without a file, is still bound, with empty key text.
  char keyText[kIniValueSize] = "";
  if (file && *file)
    GetPrivateProfileStringA("Keyboard", command, "", keyText, sizeof keyText, file);
  g_module->srvBindKey(client, command, keyText);
}

int KeyBindCommands(int client, const char* iniFile, const char* const* commands, int count) {
  char path[kFsPathSize];
  if (!KeyBindingsPath(iniFile, path)) return 0;
  for (int i = 0; i < count; ++i) BindKeyCommand(client, commands[i], path);
  return 1;
}

void LoadKeyBindingsNone(const char* iniFile) {
  char path[kFsPathSize];
  KeyBindingsPath(iniFile, path);
}

// The inner loop runs until a client has no command left; the names are read only to empty its
// queue.
void QVX_SRVAPI KeyCallbackDrain(void) {
  char name[kSrvKeyCommandNameSize];
  for (int i = 0; i < g_drainCount; ++i)
    while (KeyNextCommand(g_drainClients[i], name)) {
    }
}
