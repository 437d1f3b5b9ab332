// simhost.exe <scenario>: plays the host simulator for our gauge libraries as a scenario file
// says, and prints what the gauges did. Exit status: 0 passed, 1 a command or expectation
// failed, 2 the scenario could not be read.
#include <cstdio>
#include <cstring>

#include "scenario_runner.h"
#include "sim_host.h"

int main(int argc, char** argv) {
  try {
    if (argc != 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
      std::printf("usage: simhost.exe <scenario file>\n\n%s", simhost::ScenarioHelp());
      return argc == 2 ? 0 : 2;
    }
    std::vector<simhost::ScenarioLine> lines;
    std::string error;
    if (!simhost::LoadScenario(argv[1], &lines, &error)) {
      std::fprintf(stderr, "simhost: %s: %s\n", argv[1], error.c_str());
      return 2;
    }
    auto out = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    };
    int failures = 0;
    {
      simhost::Host host;
      host.SetEventSink([&](const std::string& line) { out("  " + line); });
      failures = simhost::RunScenario(host, lines, out);
      if (!host.Faults().empty()) {
        out("scenario: " + std::to_string(host.Faults().size()) + " gauge fault(s)");
        ++failures;
      }
    }
    return failures ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "simhost: %s\n", e.what());
    return 2;
  }
}
