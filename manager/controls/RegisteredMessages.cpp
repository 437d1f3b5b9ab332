/*
 * Keeps the numbers of the control's window messages and fills them in from a table that pairs the
 * address of a variable with the name to register. A static object runs the registration during
 * start-up, and code that needs the numbers sooner can call the same function first. Both ways
 * lead to the same variables, so the order of the two calls does not matter.
 */
#include "RegisteredMessages.h"

// These zeros are constant initialisers, in place before any constructor runs, so start-up cannot
// wipe a number that an earlier call registered.
UINT WM_KVL_WANTFOCUS = 0;
UINT WM_PROPERTY_CHANGED = 0;
UINT WM_PROPERTYBUTTON_CLICKED = 0;
UINT WM_KVLPROPERTYBUTTONBKG_CLICKED = 0;
UINT WM_KVLINPLACE_LOOSEFOCUS = 0;
UINT WM_KVLINPLACE_GAINFOCUS = 0;
UINT WM_KVLINPLACE_SHOW = 0;
UINT WM_KVLREQUESTLISTBOX = 0;
UINT WM_KVLHOTLINK_CLICKED = 0;
UINT WM_KVLFEEL_LIST_SETHEIGHT = 0;
UINT WM_KVL_NOTIFYPARENT_ARROWKEY = 0;
int DropDownButtonWidth = 0;

namespace {

struct NamedMessage {
  UINT* id;
  const char* name;
};

const NamedMessage kMessages[] = {
    {&WM_KVL_WANTFOCUS, "WM_KVL_WANTFOCUS"},
    {&WM_PROPERTY_CHANGED, "WM_PROPERTY_CHANGED"},
    {&WM_PROPERTYBUTTON_CLICKED, "WM_PROPERTYBUTTON_CLICKED"},
    {&WM_KVLPROPERTYBUTTONBKG_CLICKED, "WM_KVLPROPERTYBUTTONBKG_CLICKED"},
    {&WM_KVLINPLACE_LOOSEFOCUS, "WM_KVLINPLACE_LOOSEFOCUS"},
    {&WM_KVLINPLACE_GAINFOCUS, "WM_KVLINPLACE_GAINFOCUS"},
    {&WM_KVLINPLACE_SHOW, "WM_KVLINPLACE_SHOW"},
    {&WM_KVLREQUESTLISTBOX, "WM_KVLREQUESTLISTBOX"},
    {&WM_KVLHOTLINK_CLICKED, "WM_KVLHOTLINK_CLICKED"},
    {&WM_KVLFEEL_LIST_SETHEIGHT, "WM_KVLFEEL_LIST_SETHEIGHT"},
    {&WM_KVL_NOTIFYPARENT_ARROWKEY, "WM_KVL_NOTIFYPARENT_ARROWKEY"},
};

// Before the application object runs: the program's globals are constructed in this phase too,
// and anything that needs the numbers earlier calls RegisterPropertyListMessages itself.
struct StartupRegistration {
  StartupRegistration() { RegisterPropertyListMessages(); }
} g_startupRegistration;

}  // namespace

void RegisterPropertyListMessages() {
  // Zero means not registered yet. RegisterWindowMessage also answers zero on failure, so a later
  // call tries those names again.
  for (const NamedMessage& m : kMessages)
    if (*m.id == 0) *m.id = RegisterWindowMessageA(m.name);
  DropDownButtonWidth = GetSystemMetrics(SM_CYHSCROLL);
}
