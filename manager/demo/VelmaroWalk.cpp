// velmaro_walk <fixture folder> <work folder> <demo aircraft folder> <velmaro.exe> <pictures>
// Walks the manager program as a person would, by window messages from outside: installs the
// bundled demo aircraft into the work folder, points the program's registry values at it
// (and puts them back afterwards), starts velmaro.exe, and then selects a variation and
// previews it, turns the model with the mouse, runs the creation wizard, modifies and deletes
// a variation, opens the About box and quits. Each step's windows are saved as
// <pictures>\velmaro-walk-<n>-<step>.png and the step is logged with what it found.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DemoInstall.h"
#include "FolderFiles.h"
#include "PngFile.h"
#include "afxwin.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

DWORD g_pid = 0;
HANDLE g_process = nullptr;
CString g_pictures;
int g_shot = 0;
HWND g_previewFrame = nullptr;
int g_failures = 0;

void Check(bool ok, const char* what) {
  std::printf("  %s: %s\n", ok ? "ok" : "FAILED", what);
  if (!ok) ++g_failures;
}

// ---- registry values the program reads at start ---------------------------------------------

struct SavedValue {
  const char* key;
  const char* name;
  HKEY root = HKEY_LOCAL_MACHINE;
  bool existed = false;
  std::vector<BYTE> bytes;
};

SavedValue g_saved[] = {{"SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "EXE Path"},
                        {"SOFTWARE\\Corvale\\Velmaro", "AppPath"}};
// Wine leaves a captioned window's frame to the X window manager, and the walk's display has
// none: for the walk Wine draws the frames itself, so the program's own caption skin shows.
SavedValue g_decorated = {"Software\\Wine\\X11 Driver", "Decorated", HKEY_CURRENT_USER};

bool SetValue(SavedValue& v, const CString& text) {
  HKEY key;
  if (RegCreateKeyExA(v.root, v.key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  DWORD size = 0;
  v.existed = RegQueryValueExA(key, v.name, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
  if (v.existed) {
    v.bytes.resize(size);
    RegQueryValueExA(key, v.name, nullptr, nullptr, v.bytes.data(), &size);
  }
  const bool ok =
      RegSetValueExA(key, v.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                     static_cast<DWORD>(text.GetLength() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

void RestoreValue(SavedValue& v) {
  {
    HKEY key;
    if (RegOpenKeyExA(v.root, v.key, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    if (v.existed)
      RegSetValueExA(key, v.name, 0, REG_SZ, v.bytes.data(), static_cast<DWORD>(v.bytes.size()));
    else
      RegDeleteValueA(key, v.name);
    RegCloseKey(key);
  }
}

void RestoreValues() {
  for (SavedValue& v : g_saved) RestoreValue(v);
  RestoreValue(g_decorated);
}

// ---- the program's windows ------------------------------------------------------------------

BOOL CALLBACK AddProgramWindow(HWND w, LPARAM p) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == g_pid && IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
  return TRUE;
}

std::vector<HWND> TopWindows() {
  std::vector<HWND> found;
  EnumWindows(AddProgramWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string Text(HWND w) {
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  return text;
}

std::string ClassOf(HWND w) {
  char name[64] = "";
  GetClassNameA(w, name, sizeof name);
  return name;
}

// Waits up to ms for a visible top-level window of the program with that title (and, when
// given, not `except`).
HWND WaitForWindow(const char* title, int ms, HWND except = nullptr) {
  for (int waited = 0; waited <= ms; waited += 50) {
    for (HWND w : TopWindows())
      if (w != except && Text(w) == title) return w;
    Sleep(50);
  }
  return nullptr;
}

// Lets the program work through what it was sent: a sent message is answered only once the
// messages before it are handled, and posted ones get a moment more.
void Settle(HWND w, int ms = 250) {
  DWORD_PTR r;
  SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
  Sleep(ms);
  SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
}

struct ChildSearch {
  const char* className;
  const char* text;
  bool visibleOnly;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND w, LPARAM p) {
  ChildSearch* s = reinterpret_cast<ChildSearch*>(p);
  if (s->visibleOnly && !IsWindowVisible(w)) return TRUE;
  if (s->className && lstrcmpiA(ClassOf(w).c_str(), s->className) != 0) return TRUE;
  if (s->text && Text(w) != s->text) return TRUE;
  s->found = w;
  return FALSE;
}

HWND FindChild(HWND parent, const char* className, const char* text, bool visibleOnly) {
  ChildSearch s = {className, text, visibleOnly, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

// Wine draws Direct3D into a child window off the screen's picture (an X window of its own),
// so the preview frame comes out black in a capture of the screen. Under tools/demo a helper
// beside the walk captures that X window on request: the request file names the frame's size,
// the helper answers with capture.png. Without the helper the frame stays as captured.
void PastePreview(std::vector<uint8_t>& rgb, const RECT& shot) {
  if (!g_previewFrame || !IsWindowVisible(g_previewFrame)) return;
  RECT frame;
  GetWindowRect(g_previewFrame, &frame);
  const CString request = g_pictures + "capture-request.txt", answer = g_pictures + "capture.png";
  DeleteFileA(answer);
  char size[64];
  std::snprintf(size, sizeof size, "%ld %ld\n", frame.right - frame.left, frame.bottom - frame.top);
  if (!WriteFileBytes(request, std::vector<uint8_t>(size, size + strlen(size)))) return;
  std::vector<uint8_t> png;
  for (int waited = 0; waited < 3000 && png.empty(); waited += 50) {
    Sleep(50);
    if (GetFileAttributesA(request) == INVALID_FILE_ATTRIBUTES) png = ReadFileBytes(answer);
  }
  DeleteFileA(request);
  DeleteFileA(answer);
  int w = 0, h = 0, n = 0;
  uint8_t* pixels =
      png.empty() ? nullptr
                  : stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 3);
  if (!pixels) return;
  // Windows in front of the main dialog (a file dialog, a message box) keep their pixels.
  std::vector<RECT> above;
  const HWND mainDialog = GetAncestor(g_previewFrame, GA_ROOT);
  for (HWND w = GetWindow(mainDialog, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    RECT r;
    if (IsWindowVisible(w) && GetWindowRect(w, &r)) above.push_back(r);
  }
  const int shotWidth = shot.right - shot.left, shotHeight = shot.bottom - shot.top;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = frame.left - shot.left + x, sy = frame.top - shot.top + y;
      if (sx < 0 || sy < 0 || sx >= shotWidth || sy >= shotHeight) continue;
      const POINT p = {frame.left + x, frame.top + y};
      bool covered = false;
      for (const RECT& r : above) covered = covered || PtInRect(&r, p);
      if (covered) continue;
      std::memcpy(&rgb[(static_cast<size_t>(sy) * shotWidth + sx) * 3],
                  &pixels[(static_cast<size_t>(y) * w + x) * 3], 3);
    }
  stbi_image_free(pixels);
}

void SaveShot(const char* step, const std::vector<HWND>& windows) {
  RECT all = {};
  for (HWND w : windows) {
    RECT r;
    GetWindowRect(w, &r);
    UnionRect(&all, &all, &r);
  }
  RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&all, &all, &screen);
  const int w = all.right - all.left, h = all.bottom - all.top;
  char name[128];
  std::snprintf(name, sizeof name, "velmaro-walk-%d-%s.png", ++g_shot, step);
  if (w <= 0 || h <= 0) {
    Check(false, name);
    return;
  }
  HDC screenDc = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screenDc);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screenDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  BitBlt(mem, 0, 0, w, h, screenDc, all.left, all.top, SRCCOPY);
  SelectObject(mem, old);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  const uint8_t* p = static_cast<const uint8_t*>(bits);
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    rgb[i * 3] = p[i * 4 + 2];
    rgb[i * 3 + 1] = p[i * 4 + 1];
    rgb[i * 3 + 2] = p[i * 4];
  }
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screenDc);
  PastePreview(rgb, all);
  Check(WritePngFile(g_pictures + name, w, h, rgb), name);
}

void ShotAll(const char* step) { SaveShot(step, TopWindows()); }

// ---- the property lists ----------------------------------------------------------------------

// The rows of the lists are one text line of their font (Arial, height 16) plus 4 pixels.
int RowHeight() {
  HDC dc = GetDC(nullptr);
  LOGFONTA lf = {};
  lf.lfHeight = 16;
  lstrcpyA(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size;
  GetTextExtentPoint32A(dc, "A0j", 3, &size);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return size.cy + 4;
}

// The inner list window of a property list (its first child).
HWND ListWindow(HWND dialog, int id) { return GetWindow(GetDlgItem(dialog, id), GW_CHILD); }

LPARAM RowPoint(int row) { return MAKELPARAM(60, row * RowHeight() + RowHeight() / 2); }

void ClickRow(HWND list, int row) {
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, RowPoint(row));
  PostMessageA(list, WM_LBUTTONUP, 0, RowPoint(row));
  Settle(list);
}

void DoubleClickRow(HWND list, int row) {
  ClickRow(list, row);
  PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, RowPoint(row));
  PostMessageA(list, WM_LBUTTONUP, 0, RowPoint(row));
  Settle(list);
}

bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }

void Press(HWND dialog, int id, int settleMs = 300) {
  PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
  Settle(dialog, settleMs);
}

// Types text into the list's visible in-place edit box and commits it with Enter.
bool TypeIntoEditor(HWND list, const char* text) {
  HWND edit = FindChild(list, "Edit", nullptr, true);
  if (!edit) return false;
  // A click into the box first, as a person would: the text is taken when the box loses the
  // focus it then has.
  PostMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  Settle(list, 100);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
  Settle(list);
  return true;
}

// Answers a message box of the program that is up (or comes up within a second) with the
// given button; false when none came.
bool AnswerBox(HWND mainDialog, int button) {
  for (int waited = 0; waited <= 1000; waited += 50) {
    for (HWND w : TopWindows())
      if (w != mainDialog && ClassOf(w) == "#32770" && GetDlgItem(w, button) &&
          FindChild(w, "Static", nullptr, true)) {
        std::printf("  box \"%s\": answered\n", Text(w).c_str());
        PostMessageA(GetDlgItem(w, button), BM_CLICK, 0, 0);
        Settle(mainDialog);
        return true;
      }
    Sleep(50);
  }
  return false;
}

// The visible child of the list window over the row: the row's in-place editor.
HWND EditorAt(HWND list, int row) {
  const LPARAM at = RowPoint(row);
  POINT p = {200, HIWORD(at)};
  ClientToScreen(list, &p);
  for (HWND c = GetWindow(list, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r;
    if (IsWindowVisible(c) && GetWindowRect(c, &r) && PtInRect(&r, p)) return c;
  }
  return nullptr;
}

// Opens the drop-down list of the row's editor (its button at the right end) and chooses the
// option at index.
bool ChooseFromDropDown(HWND dialog, HWND list, int row, int index) {
  HWND editor = EditorAt(list, row);
  if (!editor) return false;
  const std::vector<HWND> before = TopWindows();
  RECT client;
  GetClientRect(editor, &client);
  const LPARAM onButton = MAKELPARAM(client.right - 6, client.bottom / 2);
  PostMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  PostMessageA(editor, WM_LBUTTONUP, 0, onButton);
  Settle(dialog);
  HWND dropDown = nullptr;
  for (HWND w : TopWindows())
    if (std::find(before.begin(), before.end(), w) == before.end()) dropDown = w;
  if (dropDown && !SendMessageA(dropDown, LB_GETCOUNT, 0, 0))
    dropDown = FindChild(dropDown, "ListBox", nullptr, true);
  if (!dropDown) return false;
  ShotAll("wizard-panel-list");
  // The choice by keyboard: the list follows the mouse through a hook that only the system's
  // own input reaches, not messages sent from outside; the keys go to the editor, which has the
  // focus while its list is open.
  SendMessageA(dropDown, LB_SETCURSEL, index, 0);
  PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(editor, WM_KEYUP, VK_RETURN, 0xC0000001);
  Settle(dialog, 500);
  return !IsWindowVisible(dropDown);
}

// The wizard of a new variation, as far as its steps have editors; true when Create was
// pressed.
bool CreateThroughWizard(HWND dialog, HWND list, const CString& paintScheme) {
  std::printf("wizard: registration N77WK\n");
  Check(Shown(dialog, 1008) && !Shown(dialog, 1006), "Cancel shown, Create hidden");
  Check(IsWindowVisible(GetDlgItem(dialog, 1001)) != FALSE, "installed list shown");
  if (!TypeIntoEditor(list, "N77WK")) {
    Check(false, "registration editor");
    return false;
  }
  Check(Shown(dialog, 1005), "Preview shown at the paint step");
  // The paint scheme: the row's button opens the file dialog.
  HWND fileButton = FindChild(list, nullptr, "File...", true);
  if (!fileButton) {
    std::printf("  the paint-scheme row shows no button here: the wizard stops at this step\n");
    ShotAll("wizard-paint-step");
    return false;
  }
  // The row's editor draws its button at its right end.
  RECT client;
  GetClientRect(fileButton, &client);
  const LPARAM onButton = MAKELPARAM(client.right - 8, client.bottom / 2);
  PostMessageA(fileButton, WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  PostMessageA(fileButton, WM_LBUTTONUP, 0, onButton);
  HWND open = nullptr;
  for (int waited = 0; waited <= 3000 && !open; waited += 50, Sleep(50))
    for (HWND w : TopWindows())
      if (w != dialog && ClassOf(w) == "#32770" && GetDlgItem(w, IDOK)) open = w;
  if (!open) {
    Check(false, "file dialog for the paint scheme");
    return false;
  }
  Settle(open, 800);  // the system's file dialog fills its controls after it shows
  ShotAll("wizard-paint-scheme-file");
  HWND name = GetDlgItem(open, 0x47C);  // the file-name box of the system's file dialog
  if (name && !IsWindowVisible(name)) name = nullptr;
  if (!name) name = GetDlgItem(open, 0x480);
  if (name) SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(paintScheme.GetString()));
  PostMessageA(GetDlgItem(open, IDOK), BM_CLICK, 0, 0);
  Settle(dialog, 800);
  // The panel type: the row's drop-down list of the aircraft's panels.
  Check(Shown(dialog, 1005), "Preview still shown after the paint scheme");
  ShotAll("wizard-panel-step");
  if (!ChooseFromDropDown(dialog, list, 3, 1)) {
    Check(false, "panel type chosen from the row's list");
    return false;
  }
  std::printf("wizard: the name Red Blue\n");
  if (!TypeIntoEditor(list, "Red Blue")) {
    Check(false, "name editor");
    return false;
  }
  Check(Shown(dialog, 1006) && Shown(dialog, 1008), "Create and Cancel shown at the last step");
  ShotAll("wizard-texture-preference");
  std::printf("create\n");
  Press(dialog, 1006, 3000);
  return true;
}

int Walk(const CString& program, const CString& work) {
  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi = {};
  CString command = "\"" + program + "\"";
  if (!CreateProcessA(nullptr, const_cast<char*>(command.GetString()), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &si, &pi)) {
    std::printf("cannot start %s\n", program.GetString());
    return 1;
  }
  g_pid = pi.dwProcessId;
  g_process = pi.hProcess;
  CloseHandle(pi.hThread);

  std::printf("start: %s\n", program.GetString());
  const DWORD t0 = GetTickCount();
  HWND dialog = WaitForWindow("Velmaro", 20000);
  Check(dialog != nullptr, "main dialog shown");
  if (!dialog) return 1;
  std::printf("  main dialog after %lu ms\n", GetTickCount() - t0);
  Settle(dialog, 1200);  // a few preview frames
  HWND list = ListWindow(dialog, 1000);
  Check(list != nullptr, "aircraft list");
  // The preview frame: the dialog's child without a control id.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetDlgCtrlID(c) == 0 && IsWindowVisible(c)) g_previewFrame = c;
  Check(g_previewFrame != nullptr, "preview frame");
  for (int id : {1002, 1004, 1005, 1006, 1008, 1009, 1010})
    if (Shown(dialog, id)) std::printf("  control %d shown at start\n", id);
  Check(Shown(dialog, 1003) && !Shown(dialog, 1005), "only Exit among the buttons at start");
  ShotAll("main");

  std::printf("select: the CVT64's second variation\n");
  DoubleClickRow(list, 1);  // the aircraft: opens its variations
  ClickRow(list, 3);        // root, CVT64, fltsim.0, fltsim.1
  Check(Shown(dialog, 1005) && Shown(dialog, 1002) && Shown(dialog, 1010),
        "Preview, Delete and Modify shown");
  std::printf("preview\n");
  Press(dialog, 1005, 2500);
  char caption[64] = "";
  GetWindowTextA(GetDlgItem(dialog, 1005), caption, sizeof caption);
  Check(std::string(caption) == "Refresh Aircraft", "Preview button now says Refresh Aircraft");
  HWND light = nullptr;
  for (HWND w : TopWindows())
    if (w != dialog && GetDlgItem(w, 1010) && ClassOf(GetDlgItem(w, 1010)) == "PropertiesCtrl")
      light = w;
  Check(light != nullptr, "light-control dialog shown");
  ShotAll("preview");
  if (light) {
    // The light intensity row shows its slider.
    ClickRow(ListWindow(light, 1010), 1);
    Settle(dialog, 300);
    SaveShot("light-control", {light});
  }

  std::printf("drag: the left button held, 15 moves to the right\n");
  HWND frame = g_previewFrame;
  for (int i = 1; frame && i <= 15; ++i)
    PostMessageA(frame, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100 + 10 * i, 150));
  Settle(dialog, 600);
  ShotAll("preview-turned");

  std::printf("wizard: the link under the aircraft\n");
  ClickRow(list, 5);  // fltsim.2, then the link
  const bool created =
      CreateThroughWizard(dialog, list, work + "\\Velmaro\\paint schemes\\red_blue.bmp");
  if (created) {
    Check(Shown(dialog, 1009), "the created picture shown");
    Check(FolderExists(work + "\\FS9\\Aircraft\\cvt64\\texture.N77WK"),
          "texture folder texture.N77WK made");
    ShotAll("created");
  } else {
    std::printf("cancel\n");
    Press(dialog, 1008);
    Check(!Shown(dialog, 1008) && !Shown(dialog, 1006), "wizard gone");
  }

  std::printf("modify: the second variation's name\n");
  DoubleClickRow(list, 1);
  ClickRow(list, 3);
  Press(dialog, 1010);
  Check(Shown(dialog, 1008), "Cancel shown");
  // Rows: wizard root, registration, panel type, name (the last one).
  HWND nameEdit = nullptr;
  ClickRow(list, 3);
  nameEdit = FindChild(list, "Edit", nullptr, true);
  if (nameEdit) {
    TypeIntoEditor(list, "Cloud White");
    Check(Shown(dialog, 1006), "Create shown after the change");
    ShotAll("wizard-modify");
    Press(dialog, 1006, 1000);
    Check(Shown(dialog, 1009), "the created picture shown");
    ShotAll("modified");
  } else {
    Check(false, "name editor of Modify");
  }

  std::printf("delete: the third variation\n");
  DoubleClickRow(list, 1);
  ClickRow(list, 4);
  Check(Shown(dialog, 1002), "Delete shown");
  PostMessageA(GetDlgItem(dialog, 1002), BM_CLICK, 0, 0);
  Check(AnswerBox(dialog, IDYES), "deletion confirmed");
  Settle(dialog, 500);
  DoubleClickRow(list, 1);
  ShotAll("deleted");

  std::printf("about: the system menu's command\n");
  PostMessageA(dialog, WM_SYSCOMMAND, 0x10, 0);
  HWND about = WaitForWindow("About Velmaro", 3000, dialog);
  Check(about != nullptr, "About box shown");
  if (about) {
    HWND version = GetDlgItem(about, 1010);
    std::printf("  version line: \"%s\"\n", version ? Text(version).c_str() : "");
    ShotAll("about");
    PostMessageA(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    Settle(dialog);
  }

  std::printf("exit\n");
  PostMessageA(GetDlgItem(dialog, 1003), BM_CLICK, 0, 0);
  const bool ended = WaitForSingleObject(g_process, 10000) == WAIT_OBJECT_0;
  Check(ended, "program ended");
  if (!ended) TerminateProcess(g_process, 1);
  CloseHandle(g_process);
  return g_failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::printf(
        "usage: velmaro_walk <fixture folder> <work folder> <demo aircraft folder> <velmaro.exe> "
        "<pictures folder>\n");
    return 2;
  }
  const CString work = argv[2];
  g_pictures = CString(argv[5]) + "\\";
  if (!InstallDemo(argv[1], work, argv[3])) return 2;
  if (!SetValue(g_saved[0], work + "\\FS9") || !SetValue(g_saved[1], work + "\\Velmaro") ||
      !SetValue(g_decorated, "N")) {
    std::printf("cannot set the program's registry values\n");
    RestoreValues();
    return 2;
  }
  int rc = 1;
  try {
    rc = Walk(argv[4], work);
  } catch (...) {
    std::printf("unexpected failure\n");
  }
  RestoreValues();
  std::printf("%s (%d failed checks)\n", rc == 0 ? "walk passed" : "walk FAILED", g_failures);
  return rc;
}
