// Runs a parsed scenario against a Host, writing what happens as lines to `out`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenario.h"

namespace simhost {

class Host;

// Returns the number of failed commands and expectations (0: the scenario passed). A command
// that cannot be carried out is reported with its line number; the run goes on.
int RunScenario(Host& host, const std::vector<ScenarioLine>& lines,
                const std::function<void(const std::string&)>& out);

// The command summary printed by simhost.exe --help.
const char* ScenarioHelp();

}  // namespace simhost
