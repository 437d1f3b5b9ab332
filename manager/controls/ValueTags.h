// The value-type tags: process-wide numbers that the registered value types publish when a
// control is constructed (every construction renumbers them). Code compares a value's tag with
// these variables at call time, never with fixed numbers. All are 0 before the first control.
#pragma once

// The generic value type's eleven tags, in its registration order.
extern int TagCString;    // CString
extern int TagStdString;  // std::string
extern int TagBool;       // bool
extern int TagInt;        // int (options: the value is an option index)
extern int TagUInt;       // unsigned int (likewise)
extern int TagDouble;     // double, two decimals
extern int TagFloat;      // float, two decimals
extern int TagShort;      // short
extern int TagUShort;     // unsigned short
extern int TagChar;       // unsigned char shown as a character
extern int TagOption;     // int holding one of the options' values (the generic limit tag)
// The special value types'.
extern int TagColor;      // COLORREF
extern int TagFont;       // CFont
extern int TagFontColor;  // CFont with a colour
extern int TagDate;       // COleDateTime, date part shown
extern int TagTime;       // COleDateTime, time part shown
extern int TagHotKey;     // DWORD: key in the low word, HOTKEYF_ flags in the high word
