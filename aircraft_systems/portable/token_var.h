// A host token read through its own MODULE_VAR record: bound once with initialize_var, then
// refreshed with lookup_var before every read.
#pragma once

#include "host_abi.h"

struct TokenVar {
  MODULE_VAR record;
  int bound;  // 1 once initialize_var has bound the record
};

#define TOKEN_VAR(token) \
  TokenVar { {(token), nullptr, 0, {0.0}, {0.0}}, 0 }

// Refreshes the record and returns its FLOAT64 value (0.0 before the host's services exist).
FLOAT64 ReadToken(TokenVar* token);
