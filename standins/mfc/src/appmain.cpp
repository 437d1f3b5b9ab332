// The program entry of an application built on this layer: hands over to AfxWinMain. No C++
// exception may leave into the system's start-up code.
#include "afxwin.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  try {
    return AfxWinMain(instance, previous, commandLine, show);
  } catch (...) {
    return -1;
  }
}
