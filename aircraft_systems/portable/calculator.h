// Evaluating a host calculator expression for its text result ("(A:ATC ID, string)").
#pragma once

#include "gauge_host/host_abi.h"

// The expression's string result, or "TEST" when the expression does not compile or the host
// gives no string. The returned text is the module's copy: valid until the next call, on the
// host's thread, and never freed by the caller. Results longer than 255 characters are cut.
const char* EvalCalculatorString(const char* expression);

// An expression evaluated at every update: compiled once and kept (our own copy of the host's
// code), compiled again only after a run that failed. Zero-initialised; one per gauge.
struct CalculatorProgram {
  char* code;  // our copy of the compiled code, null until compiled
  UINT32 size;
  char result[256];
};

// As EvalCalculatorString, with the program's kept code; the text lives in `program`.
const char* RunCalculatorProgram(CalculatorProgram* program, const char* expression);
// Frees the kept code (the gauge's kill).
void ReleaseCalculatorProgram(CalculatorProgram* program);
