// Avionics settings files (one INI file per instrument), the service-module binding and the
// key commands that the module delivers.
//
// Section "settings" is searched for in the module's aircraft path, the aircraft folder, then
// the common settings folder; section "Keyboard" is read from the common settings folder only.
#pragma once

#include "service_module.h"

enum : unsigned { kIniValueSize = 260 };

extern const char kCommonSettingsFolder[];  // "\Quorvex\Common\Settings\"

// --- hooks every avionics library defines ---------------------------------------------------
// Sets every option of that gauge type to its default, finds the file (FindSettingsFile) and
// reads the gauge type's keys into `record`, the calling unit's own settings record (a library
// whose units keep their options elsewhere ignores it; null: the library's own).
int LoadGaugeSettings(const char* section, void* record, const char* iniFile, int gaugeType);
// Sets the volume of each loaded sound from the master scale (called by SoundSetOpen).
void ApplySoundVolumes();

// --- values -----------------------------------------------------------------------------------
// 1 when the key has a value that is not empty and not exactly "INVALID"; else 0 (out emptied
// when the file name is empty).
int IniReadValue(const char* section, const char* key, char out[kIniValueSize], const char* file);
// The yes/no rule: "NO"/"OFF" set 0, "YES"/"ON" set 1 (any case); other texts keep *option.
void IniApplyYesNo(const char* value, int* option);
void IniReadYesNo(const char* section, const char* key, const char* file, int* option);
// strtod of the value when there is one; else *option keeps its default.
void IniReadNumber(const char* section, const char* key, const char* file, double* option);

// The three-step search (module bound and simulator folder known; otherwise 0 and path empty).
// path holds kFsPathSize bytes.
int FindSettingsFile(const char* fileName, char* path);
int LoadSettingsSection(int reserved, void* record, const char* iniFile, int gaugeType);

// --- service module ---------------------------------------------------------------------------
// Looks up the already loaded "QvxSrv.dll" (never loads it) and checks its version; warning boxes
// titled "Quorvex: Warning" on each failure. 1 when bound.
int BindServiceModule(uint32_t minVersion);
const ServiceModule* BoundServiceModule();  // null when not bound

// --- key commands -----------------------------------------------------------------------------
// srvRegisterKeyClient with the instrument's callback; 0 when the module is not bound.
int KeyClientOpen(SrvKeyCallback callback);
void KeyClientActivate(int client);
// srvUnregisterKeyClient; clears *client.
void KeyClientClose(int* client);
// 1 while it took a pending command name (64 bytes).
int KeyNextCommand(int client, char name[kSrvKeyCommandNameSize]);

// path (kFsPathSize bytes) = simulator folder + common settings folder + iniFile; 0 when the
// simulator folder is unknown.
int KeyBindingsPath(const char* iniFile, char* path);
// Binds key `command` of section "Keyboard" (also an empty text) when the module is bound.
void BindKeyCommand(int client, const char* command, const char* file);
// Binds each command from the common settings folder's iniFile, in order; 0 when the simulator
// folder is unknown (nothing bound).
int KeyBindCommands(int client, const char* iniFile, const char* const* commands, int count);
// The binder of instruments without key commands.
void LoadKeyBindingsNone(const char* iniFile);
// The key callback of instruments without key commands: drains every client opened with it.
void QVX_SRVAPI KeyCallbackDrain(void);
