#include "portable/calculator.h"

#include <cstdlib>
#include <cstring>

#include "gauge_host/panel_services.h"

namespace {

const char kNoResult[] = "TEST";
CalculatorProgram g_oneShot;

bool HasCalculator(PANELS* panels) {
  return panels && panels->gauge_calculator_code_precompile && panels->execute_calculator_code;
}

// The host's compiled code lives only until its next precompile: keep our own copy.
bool Compile(PANELS* panels, CalculatorProgram* p, const char* expression) {
  PCSTRINGZ compiled = nullptr;
  UINT32 size = 0;
  if (!panels->gauge_calculator_code_precompile(&compiled, &size, expression) || !compiled ||
      size == 0)
    return false;
  p->code = static_cast<char*>(std::malloc(size));
  if (!p->code) return false;
  std::memcpy(p->code, compiled, size);
  p->size = size;
  return true;
}

}  // namespace

const char* RunCalculatorProgram(CalculatorProgram* p, const char* expression) {
  PANELS* panels = Panels();
  if (!p || !expression || !HasCalculator(panels)) return kNoResult;
  if (!p->code && !Compile(panels, p, expression)) return kNoResult;
  PCSTRINGZ text = nullptr;
  panels->execute_calculator_code(p->code, nullptr, nullptr, &text);
  if (!text) {
    ReleaseCalculatorProgram(p);  // compiled again at the next run
    return kNoResult;
  }
  // The text may point into the code: copied while the code lives.
  std::strncpy(p->result, text, sizeof p->result - 1);
  p->result[sizeof p->result - 1] = '\0';
  return p->result;
}

void ReleaseCalculatorProgram(CalculatorProgram* p) {
  if (!p) return;
  std::free(p->code);
  p->code = nullptr;
  p->size = 0;
}

const char* EvalCalculatorString(const char* expression) {
  const char* result = RunCalculatorProgram(&g_oneShot, expression);
  ReleaseCalculatorProgram(&g_oneShot);
  return result;
}
