// The files the configuration window reads and writes below the host's folder: the aircraft's
// two sound configurations, the GPS unit's settings file and, at the window's kill, the model
// options in the options file.
#pragma once

#include "portable/config_window.h"

// PANEL_OPEN steps 2 and 3: the sound set and the GPS unit's keys, each only where it read text.
void ReadConfigFiles(config_window::ConfigWindowState& s);

// ApplyConfig steps 1 and 2. The sound set is copied beside sound.cfg and then moved over it,
// so a copy that fails half way leaves the current set as it was; nothing is reported.
void WriteConfigFiles(const config_window::ConfigWindowState& s);

// PRE_KILL: the model options and the cold-and-dark start as "1" or "0", in the file's order.
void WriteModelOptions();
