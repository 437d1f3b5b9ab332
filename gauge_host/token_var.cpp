/*
 * Reads of a TokenVar go through Refresh, which binds the record on demand and looks its value up
 * again, so callers need no set-up call and get 0 while the panels table is absent.
 */
#include "token_var.h"

#include <cstdint>

#include "panel_services.h"

void BindTokenRecord(MODULE_VAR* record, GAUGE_TOKEN token) {
  *record = MODULE_VAR{};
  record->id = token;
  PanelInitializeVar(record);
}

FLOAT64 RefreshTokenRecord(MODULE_VAR* record) {
  PanelLookupVar(record);
  return record->var_value.n;
}

namespace {

bool Refresh(TokenVar* token) {
  if (!Panels()) return false;
  if (!token->bound) {
    PanelInitializeVar(&token->record);
    token->bound = 1;
  }
  PanelLookupVar(&token->record);
  return true;
}

}  // namespace

FLOAT64 ReadToken(TokenVar* token) { return Refresh(token) ? token->record.var_value.n : 0.0; }

SINT32 ReadTokenInt(TokenVar* token) { return Refresh(token) ? TokenInt(token->record) : 0; }

void BindTokens(TokenVar* tokens, int count) {
  for (int i = 0; i < count; ++i) {
    BindTokenRecord(&tokens[i].record, tokens[i].record.id);
    tokens[i].bound = Panels() ? 1 : 0;  // without the services the first read binds
  }
}

SINT32 TruncateToInt32(FLOAT64 value) {
  // The negated test also catches NaN, which fails every ordered comparison. -2147483648.0 itself
  // lands here too and gives INT32_MIN, its exact value.
  if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
  if (!(value < 2147483648.0)) return INT32_MAX;
  return static_cast<SINT32>(value);
}
