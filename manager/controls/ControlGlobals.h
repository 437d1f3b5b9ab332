// Process-wide values of the property-list control that are set up before the application
// object runs and live for the whole process.
#pragma once

#include "afxstr.h"

// Horizontal spacing unit of rows, glyphs and indents, in pixels; measured whenever a list font
// is set (the last font set by any list wins). 0 until then.
extern int TextMargin;

// Default option texts of bool values.
extern const CString BoolFalseText;
extern const CString BoolTrueText;

// Scratch strings the date/time value type fills while enumerating the system's formats.
extern CString DateFormatScratch;
extern CString TimeFormatScratch;

// The value-type tag counter: every registered value type takes its tags from here.
extern int ValueTypeTagCounter;
