// Evaluating a host calculator expression for its text result ("(A:ATC ID, string)").
#pragma once

// The expression's string result, or "TEST" when the expression does not compile or the host
// gives no string. The returned text is the module's copy: valid until the next call, on the
// host's thread, and never freed by the caller. Results longer than 255 characters are cut.
const char* EvalCalculatorString(const char* expression);
