// The password of the model archives: the registry value "ModelPassword" of the manager's key
// (HKEY_LOCAL_MACHINE\SOFTWARE\Corvale\Velmaro), or the shipped archives' password when the
// value is missing or empty. It only keeps casual hands out of the archives; it is never
// shown, logged or written anywhere.
#pragma once

#include "afxwin.h"

CString ModelArchivePassword();
