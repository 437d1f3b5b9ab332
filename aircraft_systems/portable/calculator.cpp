#include "portable/calculator.h"

#include <cstdlib>
#include <cstring>

#include "gauge_host/panel_services.h"

namespace {

const char kNoResult[] = "TEST";
char g_result[256];

}  // namespace

const char* EvalCalculatorString(const char* expression) {
  PANELS* panels = Panels();
  if (!expression || !panels || !panels->gauge_calculator_code_precompile ||
      !panels->execute_calculator_code)
    return kNoResult;
  PCSTRINGZ compiled = nullptr;
  UINT32 size = 0;
  if (!panels->gauge_calculator_code_precompile(&compiled, &size, expression) || !compiled ||
      size == 0)
    return kNoResult;
  // The host's compiled code lives only until its next precompile; run our own copy.
  char* code = static_cast<char*>(std::malloc(size));
  if (!code) return kNoResult;
  std::memcpy(code, compiled, size);
  PCSTRINGZ text = nullptr;
  panels->execute_calculator_code(code, nullptr, nullptr, &text);
  // The text may point into the copy: take it before the copy is freed.
  const char* result = kNoResult;
  if (text) {
    std::strncpy(g_result, text, sizeof g_result - 1);
    g_result[sizeof g_result - 1] = '\0';
    result = g_result;
  }
  std::free(code);
  return result;
}
