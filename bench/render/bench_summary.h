// The benchmarks' summary lines: each benchmark's time per iteration, collected while the
// console reporter prints its table; with repetitions, the best repetition (the machine is
// shared, and what the others take away only ever adds time).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  static void KeepBest(std::map<std::string, double>* m, const std::string& name, double v) {
    auto it = m->find(name);
    if (it == m->end() || v < it->second) (*m)[name] = v;
  }
  std::map<std::string, double> secondsPerIteration;     // wall time
  std::map<std::string, double> cpuSecondsPerIteration;  // this thread's CPU time
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0 && r.run_type == Run::RT_Iteration) {
        const std::string name = r.run_name.function_name;
        KeepBest(&secondsPerIteration, name, r.real_accumulated_time / double(r.iterations));
        KeepBest(&cpuSecondsPerIteration, name, r.cpu_accumulated_time / double(r.iterations));
      }
    ConsoleReporter::ReportRuns(runs);
  }
};

// Runs the benchmarks the command line selects; each one's seconds per iteration by name.
inline std::map<std::string, double> RunBenchmarksTimed(
    int* argc, char** argv, std::map<std::string, double>* cpu = nullptr) {
  benchmark::Initialize(argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (cpu) *cpu = reporter.cpuSecondsPerIteration;
  return reporter.secondsPerIteration;
}
