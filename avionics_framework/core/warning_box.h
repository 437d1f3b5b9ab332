// Warning boxes of the avionics libraries ("Quorvex: Warning", "FS Error:"): a modal box with the
// warning icon and no owner. Tests replace the box (a real one blocks under an X display).
#pragma once

typedef void (*WarningBoxFn)(const char* text, const char* title);

void ShowWarningBox(const char* text, const char* title);
// null restores the real message box.
void SetWarningBoxFn(WarningBoxFn fn);

extern const char kQuorvexWarningTitle[];  // "Quorvex: Warning"
extern const char kFsErrorTitle[];         // "FS Error:"
