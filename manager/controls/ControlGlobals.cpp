/*
 * Defines the control's shared values; numbers start at 0, format strings empty.
 */
#include "ControlGlobals.h"

int TextMargin = 0;
const CString BoolFalseText("False");
const CString BoolTrueText("True");
CString DateFormatScratch;
CString TimeFormatScratch;
int ValueTypeTagCounter = 0;
