/*
 * Routes each warning through one function pointer that starts as a blocking message box, so a
 * replacement receives later calls until null restores it.
 */
#include "warning_box.h"

#include <windows.h>

const char kQuorvexWarningTitle[] = "Quorvex: Warning";
const char kFsErrorTitle[] = "FS Error:";

namespace {

void RealBox(const char* text, const char* title) {
  MessageBoxA(nullptr, text, title, MB_OK | MB_ICONWARNING);
}

WarningBoxFn g_box = RealBox;

}  // namespace

void ShowWarningBox(const char* text, const char* title) { g_box(text, title); }

void SetWarningBoxFn(WarningBoxFn fn) { g_box = fn ? fn : RealBox; }
