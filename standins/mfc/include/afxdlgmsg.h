// Message-map entries of our MFC-compatible layer for dialogs: button clicks, system commands
// and the minimised window's drag icon (the framework's names and argument unpacking).
#pragma once

#include "afxmsgmap.h"

// BN_CLICKED is notification code 0, the code menu commands carry too.
#ifndef ON_BN_CLICKED
#define ON_BN_CLICKED(id, fn) ON_COMMAND(id, fn)
#endif
// fn (UINT id, LPARAM lParam)
#ifndef ON_WM_SYSCOMMAND
#define ON_WM_SYSCOMMAND() \
  AFX_ENTRY(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;)
#endif
// fn () -> HCURSOR
#ifndef ON_WM_QUERYDRAGICON
#define ON_WM_QUERYDRAGICON() \
  AFX_ENTRY(WM_QUERYDRAGICON, return reinterpret_cast<LRESULT>(self->OnQueryDragIcon());)
#endif
