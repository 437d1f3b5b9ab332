// The one way gauge code reads a host token: a MODULE_VAR record bound once with initialize_var
// and refreshed with lookup_var right before every read.
//
//   TokenVar g_lights = TOKEN_VAR(Token::PANEL_LIGHTS);
//   if (ReadToken(&g_lights) == 1.0) ...
//
// A gauge that must bind its tokens at a set moment (its connect) calls BindTokens then; else
// the first read binds. Groups of raw MODULE_VAR records (the avionics host-variable groups)
// use BindTokenRecord / RefreshTokenRecord, the same two steps.
#pragma once

#include "host_abi.h"

struct TokenVar {
  MODULE_VAR record;
  int bound;  // 1 once initialize_var has bound the record
};

#define TOKEN_VAR(token) \
  TokenVar { {static_cast<GAUGE_TOKEN>(token), nullptr, 0, {0.0}, {0.0}}, 0 }

// A fresh record for `token`, bound with initialize_var.
void BindTokenRecord(MODULE_VAR* record, GAUGE_TOKEN token);
// lookup_var, then the record's FLOAT64 value.
FLOAT64 RefreshTokenRecord(MODULE_VAR* record);

// Refreshes the token and returns its FLOAT64 value (0.0 before the host's services exist).
FLOAT64 ReadToken(TokenVar* token);
// The same for an integer token: the first four bytes of its value as an int32.
SINT32 ReadTokenInt(TokenVar* token);
// (Re)binds each token now, whether or not it was read before.
void BindTokens(TokenVar* tokens, int count);
template <int N>
void BindTokens(TokenVar (&tokens)[N]) {
  BindTokens(tokens, N);
}

// An integer token's value as the host stores it: the first four bytes as an int32.
inline SINT32 TokenInt(const MODULE_VAR& record) { return record.var_value.e; }

// A FLOAT64 truncated towards zero to an int32 without the undefined conversion of values
// outside the range: NaN gives 0, values beyond either end the end.
SINT32 TruncateToInt32(FLOAT64 value);
