// The manager program: its one application object.
#include "ManagerApp.h"

ManagerApp theApp;
