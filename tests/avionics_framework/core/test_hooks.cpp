/*
 * Keeps the last arguments and the call counts of both hooks in one shared log, storing null
 * strings as empty.
 */
#include "test_hooks.h"

#include "settings.h"

HookLog& Hooks() {
  static HookLog log;
  return log;
}

int LoadGaugeSettings(const char* section, void* record, const char* iniFile, int gaugeType) {
  HookLog& h = Hooks();
  ++h.settingsCalls;
  h.section = section ? section : "";
  h.iniFile = iniFile ? iniFile : "";
  h.gaugeType = gaugeType;
  h.record = record;
  return 0;
}

void ApplySoundVolumes() { ++Hooks().volumeCalls; }
