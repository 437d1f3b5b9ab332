#include "ManagerDialog.h"

#include <cstring>
#include <vector>

#include "AboutDialog.h"
#include "AircraftDatabase.h"
#include "ButtonSituations.h"
#include "DeleteVariation.h"
#include "KeyboardHook.h"
#include "ManagerApp.h"
#include "PreviewCommand.h"
#include "PropertyItem.h"
#include "VelmaroResources.h"
#include "afxdatax.h"
#include "afxdlgmsg.h"

namespace {

constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewPeriodMs = 100;
constexpr UINT kStartPreviewMessage = WM_APP + 1;

// A modeless dialog from its resource, made without ever showing it: its template is visible,
// and a window shown and hidden at once only flashes (and costs Wine two seconds without a
// window manager).
bool CreateHiddenModeless(CDialog& dialog, UINT templateId, CWnd* owner) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5));
  HGLOBAL data = res ? ::LoadResource(module, res) : nullptr;
  const BYTE* bytes = data ? static_cast<const BYTE*>(::LockResource(data)) : nullptr;
  const DWORD size = res ? ::SizeofResource(module, res) : 0;
  if (!bytes || size < 16) return false;
  std::vector<BYTE> copy(bytes, bytes + size);
  // DLGTEMPLATEEX (signature 0xFFFF at byte 2) keeps its style at byte 12, DLGTEMPLATE at 0.
  const bool extended = copy[2] == 0xFF && copy[3] == 0xFF;
  DWORD style;
  std::memcpy(&style, &copy[extended ? 12 : 0], sizeof style);
  style &= ~DWORD(WS_VISIBLE);
  std::memcpy(&copy[extended ? 12 : 0], &style, sizeof style);
  return dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()), owner) != FALSE;
}

// The creation's progress on the dialog's text progress bar.
class BarProgress : public CreationProgress {
 public:
  explicit BarProgress(TextProgressCtrl& bar) : bar_(bar) {}
  void SetRange(int lower, int upper) override {
    bar_.SetRange(static_cast<short>(lower), static_cast<short>(upper));
  }
  void SetPos(int pos) override {
    bar_.SetPos(pos);
    bar_.UpdateWindow();  // the creation runs on without a message loop
  }
  void SetColours(COLORREF from, COLORREF to, COLORREF background, COLORREF text) override {
    bar_.startColour = from;
    bar_.endColour = to;
    bar_.backColour = background;
    bar_.textColour = text;
  }

 private:
  TextProgressCtrl& bar_;
};

int SelectedId(const AircraftListCtrl& list) {
  const KVLPropertyItem* item = list.selectedItem.GetItem();
  return item ? item->GetID() : -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(ManagerDialog, BitmapDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_TIMER()
ON_MESSAGE(kStartPreviewMessage, OnStartPreview)
ON_BN_CLICKED(IDC_CREATE, OnCreateAircraft)
ON_BN_CLICKED(IDC_EXIT, OnExit)
ON_BN_CLICKED(IDC_PREVIEW, OnPreviewAircraft)
ON_BN_CLICKED(IDC_DELETE, OnDeleteAircraft)
ON_BN_CLICKED(IDC_CANCEL_WIZARD, OnCancelAircraft)
ON_BN_CLICKED(IDC_MODIFY, OnModifyAircraft)
END_MESSAGE_MAP()

ManagerDialog::ManagerDialog(CWnd* parent) : BitmapDialog(IDD_MAIN, parent), lightDialog(this) {
  icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_APPLICATION_ICON));
  aircraftList.installedList = &installedList;
}

ManagerDialog::~ManagerDialog() {
  if (lightDialog.m_hWnd) lightDialog.DestroyWindow();
  if (previewFrame && previewFrame->m_hWnd) previewFrame->DestroyWindow();
  delete previewFrame;
}

void ManagerDialog::DoDataExchange(CDataExchange* dx) {
  BitmapDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_AIRCRAFT_LIST, aircraftList);
  DDX_Control(dx, IDC_INSTALLED_LIST, installedList);
  DDX_Control(dx, IDC_PROGRESS, progress);
}

BOOL ManagerDialog::OnInitDialog() {
  BitmapDialog::OnInitDialog();
  InstallKeyboardHook();

  if (HMENU menu = ::GetSystemMenu(m_hWnd, FALSE)) {
    char about[256] = "";
    if (::LoadStringA(AfxGetResourceHandle(), IDS_ABOUT_MENU, about, sizeof about) > 0) {
      ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      ::AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, about);
    }
    ::DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  }
  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

  aircraftList.Fill();
  SetBackgroundMode(kStretch);
  LoadBackgroundBitmap(IDB_BACKGROUND);
  SetUpButtons();
  // Direct3D takes a few hundred milliseconds to start under Wine, and the hidden light-control
  // dialog with its list some tens: both are made once the dialog has been shown and painted
  // with its lists, before any click can reach it.
  PostMessage(kStartPreviewMessage);
  captionSkin.Attach(this, IDI_APPLICATION_ICON);
  return TRUE;
}

LRESULT ManagerDialog::OnStartPreview(WPARAM, LPARAM) {
  UpdateWindow();
  CreateHiddenModeless(lightDialog, IDD_LIGHT_CONTROL, this);
  CreatePreviewWindow();
  if (!App().model.deviceReady) {
    if (CWnd* preview = GetDlgItem(IDC_PREVIEW)) preview->EnableWindow(FALSE);
    SetFocus();
  }
  SetTimer(kPreviewTimer, kPreviewPeriodMs);
  return 0;
}

void ManagerDialog::SetUpButtons() {
  struct Button {
    ImageButton& button;
    int id;
    const char* caption;
  };
  const Button buttons[] = {{deleteButton, IDC_DELETE, "Delete Aircraft"},
                            {exitButton, IDC_EXIT, "Exit"},
                            {previewButton, IDC_PREVIEW, "Preview Aircraft"},
                            {createButton, IDC_CREATE, "Create Aircraft"},
                            {cancelButton, IDC_CANCEL_WIZARD, "Cancel Aircraft"},
                            {modifyButton, IDC_MODIFY, "Modify Aircraft"}};
  for (const Button& b : buttons) {
    b.button.LoadBitmaps(IDB_BUTTON_NORMAL, IDB_BUTTON_PRESSED, 0);
    b.button.SetCaption(b.caption);
    b.button.SetCaptionFont("Arial", 16);
    b.button.SetTextColors(0x800000, 0xFEE0BC);
    b.button.SubclassDlgItem(b.id, this);
    b.button.SetWindowText(b.caption);
  }
}

void ManagerDialog::CreatePreviewWindow() {
  CRect area(0, 0, 0, 0);
  if (HWND frame = ::GetDlgItem(m_hWnd, IDC_PREVIEW_AREA)) {
    ::GetWindowRect(frame, &area);
    ScreenToClient(&area);
  }
  previewFrame = new CFlatFrameWnd;
  if (!previewFrame->CreatePreview(this, area)) return;
  // Over the frame control of the template, which would otherwise paint its inside over it.
  previewFrame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  CModel& model = App().model;
  if (model.Attach(previewFrame->m_hWnd)) model.Draw();
}

void ManagerDialog::OnTimer(UINT_PTR id) {
  if (id != kPreviewTimer) {
    Default();
    return;
  }
  // Stopped for good at the first failed frame (the failure has been reported).
  if (!App().model.Draw()) KillTimer(kPreviewTimer);
}

void ManagerDialog::OnPaint() {
  if (!::IsIconic(m_hWnd)) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
  const int cx = ::GetSystemMetrics(SM_CXICON), cy = ::GetSystemMetrics(SM_CYICON);
  CRect client;
  GetClientRect(&client);
  ::DrawIcon(dc.m_hDC, (client.Width() - cx + 1) / 2, (client.Height() - cy + 1) / 2, icon);
}

HCURSOR ManagerDialog::OnQueryDragIcon() { return static_cast<HCURSOR>(icon); }

void ManagerDialog::ReleaseBeforeClosing() {
  captionSkin.Detach();
  FreeRecords();
  App().model.ClearMaterials();
  App().model.ReleaseModel();
}

void ManagerDialog::OnSysCommand(UINT id, LPARAM) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    AboutDialog about;
    about.DoModal();
    return;
  }
  if ((id & 0xFFF0) == SC_CLOSE) ReleaseBeforeClosing();
  Default();
}

void ManagerDialog::OnExit() {
  ReleaseBeforeClosing();
  EndDialog(IDOK);
}

void ManagerDialog::HideLightDialog() {
  if (lightDialog.m_hWnd) lightDialog.ShowWindow(SW_HIDE);
}

void ManagerDialog::SetPreviewCaption(const char* caption) {
  SetButtonCaption(m_hWnd, IDC_PREVIEW, caption);
}

void ManagerDialog::OnPreviewAircraft() {
  if (PreviewAircraft(SelectedId(aircraftList))) {
    if (lightDialog.m_hWnd) lightDialog.ShowWindow(SW_SHOW);
    SetPreviewCaption("Refresh Aircraft");
  }
}

void ManagerDialog::OnModifyAircraft() { aircraftList.ModifySelected(); }

void ManagerDialog::OnCancelAircraft() {
  aircraftList.CancelWizard();
  HideLightDialog();
}

void ManagerDialog::OnCreateAircraft() {
  // The buttons as they are, for a creation refused before anything was done: the wizard
  // keeps its answers and the user can correct them.
  bool shown[kSituationControlCount];
  for (int i = 0; i < kSituationControlCount; ++i)
    shown[i] = ::IsWindowVisible(::GetDlgItem(m_hWnd, kSituationControls[i])) != FALSE;
  ApplySituation(m_hWnd, Situation::kCreatePressed);
  BarProgress bar(progress);
  const CreateResult result =
      CreateVariation(aircraftList.modifyMode, aircraftList.reuseTexture, &bar);
  if (result == CreateResult::kRefused) {
    for (int i = 0; i < kSituationControlCount; ++i)
      if (HWND control = ::GetDlgItem(m_hWnd, kSituationControls[i]))
        ::ShowWindow(control, shown[i] ? SW_SHOW : SW_HIDE);
    return;
  }
  aircraftList.ShowHelpPane(false);
  aircraftList.CancelWizard();  // the lists restored and refilled from the files
  ApplySituation(m_hWnd, Situation::kCreationFinished);
  HideLightDialog();
}

void ManagerDialog::OnDeleteAircraft() {
  if (AfxMessageBox("Are you sure you want to delete this aircraft?", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  const ListItemMeaning m = aircraftList.Decode(aircraftList.selectedItem);
  if (m.kind != ListItemMeaning::kVariation || m.aircraft != App().selectedAircraft) {
    ApplySituation(m_hWnd, Situation::kVariationDeleted);
    HideLightDialog();
    return;
  }
  if (m.variation == 0) return;  // the aircraft's first variation is never deleted
  // Whatever happened on disk, the records hold aircraft.cfg as it now is: the list follows.
  if (DeleteVariation(m.aircraft, m.variation) == DeleteResult::kNothing) return;
  aircraftList.DeleteAllItems();
  aircraftList.Fill();
  ApplySituation(m_hWnd, Situation::kVariationDeleted);
  HideLightDialog();
}

void RunManagerDialog(ManagerApp& app) {
  ManagerDialog dialog;
  app.mainDialog = &dialog;
  app.m_pMainWnd = &dialog;
  dialog.DoModal();
  app.m_pMainWnd = nullptr;
  app.mainDialog = nullptr;
}
