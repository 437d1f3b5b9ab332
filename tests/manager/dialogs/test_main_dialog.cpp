// The main dialog from the program's own resources, on aircraft written to a private folder
// tree: what it shows when it opens, the keyboard hook, the preview timer, the close command,
// the light-control dialog, and how long the start takes with the most aircraft it keeps.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "AboutDialog.h"
#include "AircraftDatabase.h"
#include "ButtonSituations.h"
#include "FaultyDirect3D.h"
#include "FixtureFiles.h"
#include "KeyboardHook.h"
#include "ManagerDialog.h"
#include "ManagerTestFixture.h"
#include "PropertyItem.h"
#include "PropertyValue.h"
#include "VelmaroResources.h"

namespace {

// Variation 0 gets an empty texture and the later ones T1, T2 and so on. The same call gives the
// same bytes, so a test can call it again to prove that a file on disk is unchanged.
std::string Cfg(int variations) {
  std::string text;
  for (int v = 0; v < variations; ++v) {
    const std::string k = std::to_string(v);
    text += "[fltsim." + k + "]\r\ntitle=T " + k + "\r\ntexture=" + (v ? "T" + k : "") +
            "\r\natc_id=N" + k + "\r\nui_variation=V" + k + "\r\nui_manufacturer=Corvale\r\n\r\n";
  }
  return text + "[General]\r\natc_type=VELMARO\r\n";
}

std::string WindowText(HWND w) {
  char text[256] = "";
  ::GetWindowTextA(w, text, sizeof text);
  return text;
}

double Milliseconds() {
  LARGE_INTEGER f, t;
  ::QueryPerformanceFrequency(&f);
  ::QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Timers and posted messages do nothing until a message loop fetches them, so the test has to run
// one itself. The time left is taken as a signed difference, which stays right when the tick count
// wraps around to 0, and the body runs at least once.
void Pump(int ms) {
  const DWORD end = ::GetTickCount() + ms;
  do {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(5);
  } while (static_cast<int>(end - ::GetTickCount()) > 0);
}

class MainDialogTest : public ManagerTest {
 protected:
  // The base class comes first, as its folders and hooks are needed even if the test is skipped:
  // TearDown runs in that case too, with dialog still null.
  void SetUp() override {
    ManagerTest::SetUp();
    if (::GetSystemMetrics(SM_CXSCREEN) == 0) GTEST_SKIP() << "no display";
  }
  // The window goes before the object that handles its messages, and both before the records the
  // dialog shows. A dialog whose Create failed has no window, hence the check.
  void TearDown() override {
    if (dialog) {
      if (dialog->m_hWnd) dialog->DestroyWindow();
      delete dialog;
    }
    FreeRecords();
    ManagerTest::TearDown();
  }
  void AddAircraft(const std::string& name, int variations) {
    AddAircraftType(name, Cfg(variations));
  }

  // The dialog as the program makes it (template 102), modeless so the test can drive it.
  void Open() {
    dialog = new ManagerDialog;
    // Set before Create, so it is already in place for whatever runs while the window is being
    // made.
    app.mainDialog = dialog;
    const double start = Milliseconds();
    ASSERT_TRUE(dialog->Create(IDD_MAIN));
    dialog->ShowWindow(SW_SHOW);
    dialog->UpdateWindow();
    // UpdateWindow paints at once instead of waiting for the message loop, so the time includes
    // the first painting. The start of the preview comes later and is not part of it.
    shownMs = Milliseconds() - start;
    // Then the preview, which the dialog starts once it is on the screen.
    for (int i = 0; i < 400 && !dialog->previewFrame; ++i) Pump(5);
    // The wait above gives up after 400 rounds of at least 5 ms, about two seconds, so a preview
    // that does not start fails here rather than hanging the test.
    ASSERT_TRUE(dialog->previewFrame);
  }
  HWND Item(int id) const { return ::GetDlgItem(dialog->m_hWnd, id); }
  // Windows reports a control as visible only if its parents are visible too, so this also depends
  // on the dialog being shown.
  bool Shown(int id) const { return ::IsWindowVisible(Item(id)) != FALSE; }

  ManagerDialog* dialog = nullptr;
  double shownMs = 0;
};

}  // namespace

TEST_F(MainDialogTest, OpensWithTheListButtonsSystemMenuPreviewAndHiddenLightControl) {
  AddAircraft("Alpha", 2);
  Open();
  ASSERT_TRUE(dialog->m_hWnd);
  EXPECT_EQ(WindowText(dialog->m_hWnd), "Velmaro");
  EXPECT_EQ(app.recordCount, 1) << "the aircraft list is filled";
  EXPECT_TRUE(dialog->aircraftList.m_hWnd && dialog->installedList.m_hWnd);
  // Only Exit of the buttons; the progress bar, the created picture and the installed list wait.
  EXPECT_TRUE(Shown(IDC_EXIT));
  EXPECT_TRUE(Shown(IDC_AIRCRAFT_LIST));
  for (int id : {IDC_DELETE, IDC_PREVIEW, IDC_CREATE, IDC_PROGRESS, IDC_CANCEL_WIZARD,
                 IDC_CREATED_PICTURE, IDC_INSTALLED_LIST, IDC_MODIFY})
    EXPECT_FALSE(Shown(id)) << id;
  const std::pair<int, const char*> captions[] = {
      {IDC_DELETE, "Delete Aircraft"},        {IDC_EXIT, "Exit"},
      {IDC_PREVIEW, "Preview Aircraft"},      {IDC_CREATE, "Create Aircraft"},
      {IDC_CANCEL_WIZARD, "Cancel Aircraft"}, {IDC_MODIFY, "Modify Aircraft"}};
  for (const auto& c : captions) {
    EXPECT_EQ(WindowText(Item(c.first)), c.second);
  }
  // The image buttons draw their own caption: a caption change reaches it too.
  dialog->previewButton.SetCaption("Refresh Aircraft");
  // Cancelling puts the first caption back. The button keeps its own copy for drawing, so that
  // copy and the window's text both have to change.
  dialog->OnCancelAircraft();
  EXPECT_EQ(std::string(dialog->previewButton.caption.GetString()), "Preview Aircraft");
  EXPECT_EQ(WindowText(Item(IDC_PREVIEW)), "Preview Aircraft");

  HMENU menu = ::GetSystemMenu(dialog->m_hWnd, FALSE);
  // GetMenuState gives -1 for a command that is not in the menu, so this says that Maximize was
  // removed, not merely greyed.
  EXPECT_EQ(::GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
  char about[64] = "";
  ::GetMenuStringA(menu, IDM_ABOUTBOX, about, sizeof about, MF_BYCOMMAND);
  EXPECT_STREQ(about, "&About Velmaro...");
  EXPECT_EQ(AboutVersionText(), "Velmaro 1.1 Build: 104");

  // The preview frame lies exactly over control 1007, a child without the client edge.
  ASSERT_TRUE(dialog->previewFrame && dialog->previewFrame->m_hWnd);
  RECT frame, area;
  ::GetWindowRect(dialog->previewFrame->m_hWnd, &frame);
  ::GetWindowRect(Item(IDC_PREVIEW_AREA), &area);
  // Both rectangles are in screen coordinates, so they can be compared although the two windows
  // may have different parents.
  EXPECT_TRUE(::EqualRect(&frame, &area));
  EXPECT_TRUE(dialog->previewFrame->GetStyle() & WS_CHILD);
  EXPECT_FALSE(dialog->previewFrame->GetExStyle() & WS_EX_CLIENTEDGE);
  // Whether Direct3D starts depends on the machine, so the button is checked only where it did.
  // Another test forces the start to fail and covers that side.
  if (app.model.deviceReady) {
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_PREVIEW)));
  }

  ASSERT_TRUE(dialog->lightDialog.m_hWnd);
  EXPECT_FALSE(dialog->lightDialog.IsWindowVisible());
  EXPECT_TRUE(dialog->lightDialog.GetExStyle() & WS_EX_TOOLWINDOW);
  // An owned window stays in front of its owner and is destroyed along with it, while it can still
  // be hidden on its own.
  EXPECT_EQ(::GetWindow(dialog->lightDialog.m_hWnd, GW_OWNER), dialog->m_hWnd);
}

TEST_F(MainDialogTest, KeyboardHookMovesTheCameraOnKeyDownsOnly) {
  CModel& m = app.model;
  struct Case {
    UINT key;
    // A pointer to the member lets one table cover keys that act on different fields of the model.
    float CModel::*field;
    float change;
  };
  const Case cases[] = {
      {VK_NUMPAD4, &CModel::yaw, 2},
      {VK_NUMPAD6, &CModel::yaw, -2},
      {VK_NUMPAD8, &CModel::pitch, 1},
      {VK_NUMPAD2, &CModel::pitch, -1},
      {VK_NUMPAD1, &CModel::roll, 0.5f},
      {VK_NUMPAD7, &CModel::roll, -0.5f},
      {VK_SUBTRACT, &CModel::distance, 0.1f},
      {VK_ADD, &CModel::distance, -0.1f},
      {VK_UP, &CModel::verticalOffset, 0.05f},
      {VK_DOWN, &CModel::verticalOffset, -0.05f},
      {VK_RIGHT, &CModel::horizontalOffset, 0.05f},
      {VK_LEFT, &CModel::horizontalOffset, -0.05f},
  };
  for (const Case& c : cases) {
    const float before = m.*c.field;
    // Of the three calls the first alone may count. If the release moved the camera as well,
    // VK_NUMPAD4 would change yaw by 4 instead of 2. A negative code means the hook has to pass
    // the message on without acting on it.
    KeyboardProc(HC_ACTION, c.key, 1);           // key down
    KeyboardProc(HC_ACTION, c.key, 0xC0000001);  // release: bit 31
    KeyboardProc(-1, c.key, 1);                  // not for the hook to act on
    // Steps such as 0.05 have no exact binary form, so the difference is compared with a small
    // tolerance.
    EXPECT_NEAR(m.*c.field - before, c.change, 1e-5) << c.key;
  }
  // The values differ from those the key sets, so a field that it misses would be noticed.
  m.yaw = 10, m.distance = 3, m.verticalOffset = 1, m.pitch = 4, m.roll = 5,
  m.horizontalOffset = 0.25f;
  KeyboardProc(HC_ACTION, VK_NUMPAD5, 1);
  EXPECT_EQ(m.yaw, 90);
  EXPECT_EQ(m.distance, 10);
  EXPECT_EQ(m.verticalOffset, 0);
  EXPECT_EQ(m.pitch, 0);
  EXPECT_EQ(m.roll, 0);
  EXPECT_EQ(m.horizontalOffset, 0.25f) << "the horizontal offset stays";
}

TEST_F(MainDialogTest, WithoutADeviceThePreviewIsDisabledAndTheTimerStopsAtTheFirstFrame) {
  AddAircraft("Alpha", 2);
  // Has to be replaced before Open, because the dialog tries to start the device while it opens.
  app.model.createDirect3D = NoDirect3DCreate8;
  Open();
  ASSERT_TRUE(dialog->m_hWnd);
  EXPECT_FALSE(app.model.deviceReady);
  EXPECT_FALSE(::IsWindowEnabled(Item(IDC_PREVIEW)));
  ASSERT_FALSE(boxes.empty()) << "the failed start of Direct3D is told";
  // Emptied so that the check at the end sees just the messages of the ticks that follow.
  boxes.clear();
  // The keyboard hook is in place: a key typed into the dialog moves the camera.
  dialog->aircraftList.SetFocus();
  const float yaw = app.model.yaw;
  // These events pass through the system's input queue and reach the window that has the focus,
  // once Pump fetches them. Three key-downs of 2 each make the 6 expected below; the release adds
  // nothing.
  for (int i = 0; i < 3; ++i) ::keybd_event(VK_NUMPAD4, 0, 0, 0);  // held: repeated key-downs
  ::keybd_event(VK_NUMPAD4, 0, KEYEVENTF_KEYUP, 0);
  Pump(250);
  EXPECT_FLOAT_EQ(app.model.yaw - yaw, 6);
  // The first tick found no device: timer 1 is gone for good.
  EXPECT_FALSE(::KillTimer(dialog->m_hWnd, 1));
  EXPECT_TRUE(boxes.empty()) << "a frame that cannot be drawn is not told again every tick";
}

TEST_F(MainDialogTest, CloseCommandFreesTheRecordsAndLightControlCloseOnlyHides) {
  AddAircraft("Alpha", 2);
  Open();
  ASSERT_TRUE(dialog->m_hWnd);
  CAskDataDialog& light = dialog->lightDialog;
  LightControlList& list = light.lightList;
  ASSERT_TRUE(list.m_hWnd);
  const std::pair<int, const char*> rows[] = {{kLightCategoryId, "Light Control"},
                                              {kLightIntensityId, "Light Intensity"},
                                              {kReflectionIntensityId, "Reflection Intensity"},
                                              {kBackgroundImageId, "Background Image"}};
  for (const auto& r : rows) {
    ItemIterator it;
    list.FindItem(&it, r.first);
    ASSERT_TRUE(it.GetItem()) << r.first;
    EXPECT_EQ(std::string(it.GetItem()->GetName().GetString()), r.second);
  }
  EXPECT_EQ(app.model.showBackground, 1);
  // The list's values are the model's own.
  ItemIterator intensity;
  list.FindItem(&intensity, kLightIntensityId);
  // The model is changed directly and the list is not told, yet the list's item has to show the
  // new number.
  app.model.lightIntensity = 35;
  CString shown;
  intensity.GetItem()->GetValue()->GetText(&shown);
  EXPECT_EQ(std::string(shown.GetString()), "35");
  if (app.model.deviceReady) {
    // Carries the model's numbers to the device's light 1. The intensity is divided by 100, so 35
    // gives 0.35; the specular part is the reflection intensity times 0.002, so 50 would give 0.1.
    list.OnPropertyChanged(intensity);
    D3DLIGHT8 l = {};
    ASSERT_EQ(app.model.device->GetLight(1, &l), D3D_OK);
    EXPECT_FLOAT_EQ(l.Diffuse.r, 0.35f);
    EXPECT_FLOAT_EQ(l.Specular.r, app.model.reflectionIntensity * 0.002f);
  }

  light.ShowWindow(SW_SHOW);
  // The close box and Escape arrive as different messages, and both may only hide the window.
  // SendMessage returns after the message has been handled, so the result can be checked right
  // away.
  light.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(light.m_hWnd && ::IsWindow(light.m_hWnd)) << "kept for the next Preview";
  EXPECT_FALSE(light.IsWindowVisible());
  light.SendMessage(WM_COMMAND, IDCANCEL, 0);  // Escape
  EXPECT_TRUE(light.m_hWnd && ::IsWindow(light.m_hWnd));

  ASSERT_TRUE(app.records);
  // Closing frees the records, and TearDown calls FreeRecords again, so that function has to cope
  // with nothing being left.
  dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(app.records, nullptr);
  EXPECT_FALSE(app.model.meshLoaded);
}

TEST_F(MainDialogTest, StartsWithTwentyAircraftOfFiftyVariationsInTime) {
  // Numbers from 100 upwards have the same length, so the names sort in the order they were made.
  for (int i = 0; i < kMaxAircraftTypes; ++i) AddAircraft("Type" + std::to_string(100 + i), 50);
  // The first reading copies each aircraft.cfg to aircraft.bak, once in an installation's life.
  AllocateRecords();
  BuildDatabase();
  // The whole start: the dialog made, its list filled from the files, shown and painted. The
  // best of up to three starts, as the machine is shared.
  double best = 1e9;
  // Stops as soon as one start is within the limit, so a further run is made only while the best
  // one is still above 200 ms.
  for (int run = 0; run < 3 && best > 200.0; ++run) {
    // Takes down the previous dialog and its device, so that the next start has to do the whole
    // work again.
    if (dialog) {
      dialog->DestroyWindow();
      delete dialog;
      dialog = nullptr;
      app.model.ReleaseDevice();
    }
    Open();
    ASSERT_TRUE(dialog->m_hWnd);
    ASSERT_EQ(app.recordCount, kMaxAircraftTypes);
    best = std::min(best, shownMs);
  }
  // Measures the reading of the files alone. It is printed to show its share of the time and is
  // not held to a limit.
  double reading = 1e9;
  for (int i = 0; i < 3; ++i) {
    const double start = Milliseconds();
    AllocateRecords();
    BuildDatabase();
    reading = std::min(reading, Milliseconds() - start);
  }
  std::printf(
      "main dialog with 20 x 50 variations shown with its lists in %.1f ms (of which the files' "
      "reading about %.1f ms)\n",
      best, reading);
  EXPECT_LE(best, 200.0);
}

TEST_F(MainDialogTest, ARefusedCreationKeepsTheWizardWithItsAnswers) {
  AddAircraft("Alpha", 2);
  Open();
  AircraftListCtrl& list = dialog->aircraftList;
  // The wizard works on the selected aircraft, so the selection has to be made before it starts.
  app.selectedAircraft = 0;
  ASSERT_TRUE(list.StartWizard());
  // Alpha has variations 0 and 1, so the new one is prepared in slot 2, right behind them.
  FltsimEntry& entry = app.records[0].variations[2];
  entry.atc_id = "N1/../..";  // no folder name
  entry.ui_variation = "Kept";
  // Marks the wizard's steps as done without walking through them, and the next line shows the
  // buttons that belong to the last step. Creation is then refused because of the registration and
  // not because a step is open.
  list.paintStepShown = list.panelStepShown = list.nameStepShown = list.wizardDone = true;
  ApplySituation(dialog->m_hWnd, Situation::kPreferenceStepShown);
  boxes.clear();
  dialog->OnCreateAircraft();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("registration"), std::string::npos) << boxes[0].text;
  ItemIterator root;
  list.FindItem(&root, kWizardRoot);
  EXPECT_TRUE(root.GetItem()) << "the wizard stays";
  EXPECT_EQ(std::string(app.records[0].variations[2].ui_variation.GetString()), "Kept");
  EXPECT_TRUE(Shown(IDC_CANCEL_WIZARD) && Shown(IDC_CREATE) && !Shown(IDC_PROGRESS));
  // The refusal has to come before anything is written: the file still equals the text it was made
  // from.
  EXPECT_EQ(ReadText(AircraftDir("Alpha") + "\\aircraft.cfg"), Cfg(2));
}

TEST_F(MainDialogTest, DeleteRemovesOnlyAConfirmedLaterVariation) {
  AddAircraft("Alpha", 3);
  Open();
  AircraftListCtrl& list = dialog->aircraftList;
  struct Case {
    int variation;  // -1: the aircraft's header
    int answer;
    int sectionsAfter;
  };
  // The cases share one aircraft and run in order, so the three refused ones have to leave three
  // sections for the last. That one is a later variation and is confirmed, and takes the count to
  // 2.
  const Case cases[] = {{2, IDNO, 3}, {0, IDYES, 3}, {-1, IDYES, 3}, {2, IDYES, 2}};
  for (const Case& c : cases) {
    ItemIterator it = list.FindAircraftHeader(0);
    ASSERT_TRUE(it.GetItem());
    if (c.variation >= 0) {
      // Next steps from the header into its first child. From there NextSkipChildren goes from
      // variation to variation without entering the properties below them.
      for (it.Next(); !it.IsEnd() && it.GetItem()->GetID() != VariationItemId(0, c.variation);)
        it.NextSkipChildren();
      ASSERT_TRUE(it.GetItem());
    }
    list.OnSelChanged(it);
    // Set before the call, because the question is asked and answered inside OnDeleteAircraft.
    answer = c.answer;
    boxes.clear();
    dialog->OnDeleteAircraft();
    // The question appears once in each case, even for the header and variation 0, where a yes
    // deletes nothing.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Are you sure you want to delete this aircraft?");
    const std::string cfg = ReadText(AircraftDir("Alpha") + "\\aircraft.cfg");
    int sections = 0;
    for (size_t at = cfg.find("[fltsim."); at != std::string::npos;
         at = cfg.find("[fltsim.", at + 1))
      ++sections;
    EXPECT_EQ(sections, c.sectionsAfter) << c.variation << " " << c.answer;
    // The file and the records in memory have to agree after each case, as later edits are
    // numbered by the count in memory.
    EXPECT_EQ(app.records[0].fltsimCount, c.sectionsAfter);
  }
  // Checked after the one deletion that went through: the variation the button and the light
  // control referred to is gone.
  EXPECT_FALSE(Shown(IDC_DELETE));
  EXPECT_FALSE(dialog->lightDialog.IsWindowVisible());
}
