// The key commands of the GTX327 and GMA340: a table of command names and control codes, bound
// in table order from the common settings folder's file and polled while the service module has
// commands waiting.
#pragma once

struct NavcomKeyCommand {
  const char* name;
  int code;
};

// Binds every command of the table (at most 64) to the client.
void NavcomBindKeyCommands(int client, const char* iniFile, const NavcomKeyCommand* table,
                           int count);
// Runs `run` with the code of each waiting command the table names; other names are skipped.
void NavcomPollKeyCommands(int client, const NavcomKeyCommand* table, int count,
                           void (*run)(int code));
