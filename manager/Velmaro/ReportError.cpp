#include "ReportError.h"

#include <cstdio>
#include <cstring>

#include "afxwin.h"

namespace {

// One buffer for every report: the manager reports from its GUI thread only.
char g_reportText[512];

}  // namespace

void ReportError(const char*, int, const char* description, const char* context) {
  if (!context) context = "";
  int n = description ? std::snprintf(g_reportText, sizeof g_reportText, "Error at %s: %s", context,
                                      description)
                      : std::snprintf(g_reportText, sizeof g_reportText,
                                      "Error at %s: No description", context);
  // A long system or DirectX text is cut, visibly, rather than run past the buffer.
  if (n >= static_cast<int>(sizeof g_reportText))
    std::memcpy(g_reportText + sizeof g_reportText - 4, "...", 4);
  OutputDebugStringA(g_reportText);
  AfxShowMessageBox(nullptr, g_reportText, "Error", MB_OK | MB_ICONERROR);
}

void ReportSystemError(unsigned long errorCode, const char* context) {
  char text[1000];
  DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, errorCode,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
  ReportError(__FILE__, __LINE__, n ? text : nullptr, context);
}
