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

// The date/time value type's format strings (time, short date), built from the user's locale
// when the first date/time value is made; empty until then.
extern CString DateFormatScratch;
extern CString TimeFormatScratch;

// The value-type tag counter: every registered value type takes its tags from here.
extern int ValueTypeTagCounter;
