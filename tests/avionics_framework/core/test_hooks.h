// The two library hooks of the framework, as test executables that link it define them: they
// record their calls.
#pragma once

#include <string>

struct HookLog {
  int settingsCalls = 0;
  std::string section, iniFile;
  int gaugeType = -1;
  void* record = nullptr;  // the unit's settings record the caller handed in
  int volumeCalls = 0;
};
HookLog& Hooks();
