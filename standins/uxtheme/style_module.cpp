// The stand-in visual style's file (teststyle.msstyles): a module holding only the style's
// bitmaps (style.rc), as a style file holds its images.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
