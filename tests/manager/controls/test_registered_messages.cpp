/*
 * Checks that the list's window messages hold valid, distinct numbers from RegisterWindowMessage,
 * which returns the same number for the same name, so registering a second time must change
 * nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "RegisteredMessages.h"

namespace {

// Holds addresses rather than numbers, so each test reads the current values, including those
// written by a second registration. The count of 11 is repeated in the tests below and must change
// with this table.
UINT* const kAll[] = {&WM_KVL_WANTFOCUS,
                      &WM_PROPERTY_CHANGED,
                      &WM_PROPERTYBUTTON_CLICKED,
                      &WM_KVLPROPERTYBUTTONBKG_CLICKED,
                      &WM_KVLINPLACE_LOOSEFOCUS,
                      &WM_KVLINPLACE_GAINFOCUS,
                      &WM_KVLINPLACE_SHOW,
                      &WM_KVLREQUESTLISTBOX,
                      &WM_KVLHOTLINK_CLICKED,
                      &WM_KVLFEEL_LIST_SETHEIGHT,
                      &WM_KVL_NOTIFYPARENT_ARROWKEY};

}  // namespace

TEST(RegisteredMessages, AreRegisteredBeforeMainByNameAndDistinct) {
  std::set<UINT> seen;
  for (UINT* id : kAll) {
    EXPECT_GE(*id, 0xC000u);  // the registered-message range
    EXPECT_LE(*id, 0xFFFFu);
    seen.insert(*id);
  }
  // A set drops duplicates, so a smaller size means two variables share one number.
  EXPECT_EQ(seen.size(), 11u);
  // Registration is by the names the editors and list windows use.
  EXPECT_EQ(WM_PROPERTY_CHANGED, RegisterWindowMessageA("WM_PROPERTY_CHANGED"));
  EXPECT_EQ(WM_KVL_NOTIFYPARENT_ARROWKEY, RegisterWindowMessageA("WM_KVL_NOTIFYPARENT_ARROWKEY"));
  EXPECT_EQ(WM_KVLINPLACE_LOOSEFOCUS, RegisterWindowMessageA("WM_KVLINPLACE_LOOSEFOCUS"));
}

TEST(RegisteredMessages, RegisteringAgainKeepsTheNumbers) {
  UINT before[11];
  // Copies the numbers first, since the call below writes to the same variables.
  for (int i = 0; i < 11; ++i) before[i] = *kAll[i];
  RegisterPropertyListMessages();
  for (int i = 0; i < 11; ++i) EXPECT_EQ(*kAll[i], before[i]) << i;
  EXPECT_EQ(DropDownButtonWidth, GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_GT(DropDownButtonWidth, 0);
}
