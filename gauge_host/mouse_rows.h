// Rows of a gauge's MOUSERECT table, in the shapes the host reads, and tooltip arguments:
//
//   MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(TooltipText), MOUSE_ARG_END};
//   MOUSERECT g_mouse[] = {
//       MOUSE_PARENT_ROW(0, 0, w, h),
//       MOUSE_TOOLTIP_ROW("Text %1!s!", 1, g_tooltipArgs),  // for the child rows after it
//       MOUSE_FUNCTION_ROW(x, y, w, h, CURSOR_HAND, MOUSE_LEFTSINGLE, Handler),
//       MOUSE_EVENT_ROW(x, y, w, h, CURSOR_HAND, MOUSE_LEFTSINGLE, KeyEvent::KEY_...),
//       MOUSE_LIST_END};
//
// Handlers and tooltip functions are plain functions (gauge_guard.h lists the shapes); the
// macros put their guard adapters in the table.
#pragma once

#include "gauge_guard.h"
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

// A child area calling `handler(PPIXPOINT, FLAGS32)` for the given mouse flags.
#define MOUSE_FUNCTION_ROW(x, y, w, h, cursor, flags, handler)                         \
  {                                                                                    \
    MOUSE_RECT_CHILD, {(x), (y), (w), (h)}, (cursor), 0, static_cast<FLAGS>(flags), 0, \
        &GuardedMouse<handler>, nullptr                                                \
  }

// A function row that also carries a host help id (the host's own help text for the area).
#define MOUSE_FUNCTION_HELP_ROW(x, y, w, h, cursor, helpId, flags, handler)                   \
  {                                                                                           \
    MOUSE_RECT_CHILD, {(x), (y), (w), (h)}, (cursor), (helpId), static_cast<FLAGS>(flags), 0, \
        &GuardedMouse<handler>, nullptr                                                       \
  }

// A child area sending the host key event `event` for the given mouse flags.
#define MOUSE_EVENT_ROW(x, y, w, h, cursor, flags, event)                           \
  {                                                                                 \
    MOUSE_RECT_CHILD, {(x), (y), (w), (h)}, (cursor), 0, static_cast<FLAGS>(flags), \
        static_cast<ID>(event), nullptr, nullptr                                    \
  }

// A parent row carrying a host help id (the host's own help text for the area).
#define MOUSE_PARENT_HELP_ROW(x, y, w, h, helpId) \
  { MOUSE_RECT_PARENT, {(x), (y), (w), (h)}, CURSOR_NONE, (helpId), MOUSE_NONE, 0, nullptr, nullptr }

// Closes a nested parent row (areas placed relative to their own parent).
#define MOUSE_END_PARENT_ROW \
  { MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr }

// The end-of-parent row followed by the list's terminator.
#define MOUSE_LIST_END                                                                      \
  {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr}, { \
    MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, MOUSE_NONE, 0, nullptr, nullptr           \
  }

// Tooltip arguments, one per %n!...! of the text, and the table's terminator:
//   MOUSE_STRING_ARG(Fn)        the text Fn returns              (%n!s!)
//   MOUSE_NUMBER_ARG(Fn)        the number Fn returns            (%n!d!, %n!f!, ...)
//   MOUSE_TOKEN_ARG(token, k)   the host token's value times k
#define MOUSE_STRING_ARG(fn)                                                    \
  {                                                                             \
    {MODULE_VAR_NONE}, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, \
        &GuardedTooltipText<fn>                                                 \
  }
#define MOUSE_NUMBER_ARG(fn)                                                                      \
  {                                                                                               \
    {MODULE_VAR_NONE}, 0, nullptr, 0, nullptr, 0, nullptr, 0, &GuardedTooltipNumber<fn>, nullptr, \
        nullptr                                                                                   \
  }
#define MOUSE_TOKEN_ARG(token, scaleBy)                                                        \
  {                                                                                            \
    {static_cast<GAUGE_TOKEN>(token)}, (scaleBy), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, \
        nullptr, nullptr                                                                       \
  }
#define MOUSE_ARG_END   \
  {                     \
    { MODULE_VAR_NONE } \
  }

// The gauge instance a mouse handler was called for: the host's first argument is its mouse
// record, which carries the instance's header.
inline PGAUGEHDR MouseGauge(PPIXPOINT point) {
  const MOUSECALLBACK* record = reinterpret_cast<const MOUSECALLBACK*>(point);
  return record ? static_cast<PGAUGEHDR>(record->user_data) : nullptr;
}
