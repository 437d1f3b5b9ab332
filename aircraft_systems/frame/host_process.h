// The host's executable, main window and folder.
#pragma once

#include <windows.h>

#include "portable/sim_path.h"

// 1..4 from the name of the process's executable (host_kind_rule.h).
int HostKind();

// The top-level window of class "MSCFSMAIN" (kinds 2 and 4) or "FS98MAIN"; null when none
// exists. Used as the owner of message boxes.
HWND HostMainWindow();

// The host's folder followed by `relative` ("\Gauges\cvt64.ini"). An empty text (ok() false)
// when the executable's path cannot be read or the result would exceed 259 characters.
SimPath SimRootPath(const char* relative);
