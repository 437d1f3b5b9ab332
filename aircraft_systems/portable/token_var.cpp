/*
 * Reads a host token, putting off its one-time binding until the host's services exist.
 */
#include "portable/token_var.h"

#include "panel_services.h"

FLOAT64 ReadToken(TokenVar* token) {
  if (!Panels()) return 0.0;
  if (!token->bound) {
    PanelInitializeVar(&token->record);
    token->bound = 1;
  }
  PanelLookupVar(&token->record);
  return token->record.var_value.n;
}
