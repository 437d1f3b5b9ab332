// The few Win32 value types the property-list model uses. On Windows they are the system's own;
// elsewhere (native tests, sanitizers) they are layout-alike stand-ins so the model builds there.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>
typedef const char* LPCSTR;
typedef uint32_t COLORREF;
typedef struct HFONT__* HFONT;
struct RECT {
  long left, top, right, bottom;
};
struct POINT {
  long x, y;
};
#endif

class CDC;             // device context wrapper (drawing code only)
class PropertiesCtrl;  // the owning control
class PropertyFeel;    // in-place editor kind
