// Rows of a gauge's MOUSERECT table, in the shapes the host reads:
//   MOUSERECT rows[] = {MOUSE_PARENT_ROW(0, 0, w, h),
//                       MOUSE_TOOLTIP_ROW("Text %1!s!", 1, args),
//                       MOUSE_FUNCTION_ROW(x, y, w, h, CURSOR_HAND, flags, Handler),
//                       MOUSE_LIST_END};
#pragma once

#include "host_abi.h"

#define MOUSE_PARENT_ROW(x, y, w, h) \
  { MOUSE_RECT_PARENT, {(x), (y), (w), (h)}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr }

// A tooltip row: the format text rides in the handler slot, the argument count in the event id
// and the MOUSE_ARG table in the data slot.
#define MOUSE_TOOLTIP_ROW(text, argCount, args)                            \
  {                                                                        \
    MOUSE_RECT_USER, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, (argCount), \
        reinterpret_cast<MOUSE_FUNCTION>(const_cast<char*>(text)), (args)  \
  }

// A child area calling a mouse function for the given mouse flags.
#define MOUSE_FUNCTION_ROW(x, y, w, h, cursor, flags, function)                                    \
  {                                                                                                \
    MOUSE_RECT_CHILD, {(x), (y), (w), (h)}, (cursor), 0, static_cast<FLAGS>(flags), 0, (function), \
        nullptr                                                                                    \
  }

// The end-of-parent row followed by the list's terminator.
#define MOUSE_LIST_END                                                                      \
  {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr}, { \
    MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr           \
  }

// A tooltip argument whose text comes from a string callback, and the table's terminator.
#define MOUSE_STRING_ARG(callback) \
  { {MODULE_VAR_NONE}, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, (callback) }
#define MOUSE_ARG_END   \
  {                     \
    { MODULE_VAR_NONE } \
  }
