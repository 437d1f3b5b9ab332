/*
 * Binds a table's command names to a client and later turns waiting names back into codes, so both
 * calls need the same table.
 */
#include "navcom_keys.h"

#include <cstring>

#include "settings.h"

void NavcomBindKeyCommands(int client, const char* iniFile, const NavcomKeyCommand* table,
                           int count) {
  const char* names[64];
  if (count > 64) count = 64;
  for (int i = 0; i < count; ++i) names[i] = table[i].name;
  KeyBindCommands(client, iniFile, names, count);
}

void NavcomPollKeyCommands(int client, const NavcomKeyCommand* table, int count,
                           void (*run)(int code)) {
  if (!client) return;
  char name[kSrvKeyCommandNameSize];
  while (KeyNextCommand(client, name) == 1) {
    name[sizeof name - 1] = '\0';
    // No early exit: a name listed twice runs both its codes.
    for (int i = 0; i < count; ++i)
      if (std::strcmp(name, table[i].name) == 0) run(table[i].code);
  }
}
