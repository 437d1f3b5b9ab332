// The manager program: its one application object, which runs the main dialog.
#include "ManagerApp.h"
#include "ManagerDialog.h"

namespace {

class VelmaroApp : public ManagerApp {
 public:
  VelmaroApp() { runMainDialog = RunManagerDialog; }
};

VelmaroApp theApp;

}  // namespace
