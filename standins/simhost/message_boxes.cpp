// Message boxes of the gauges: the host answers them itself. A modal box would wait for a person
// that an unattended run does not have (under an X display it blocks the scenario for ever), so
// each loaded gauge library's imports of MessageBoxA and MessageBoxExA are pointed at the host,
// which logs the box and answers with its default button, as Enter would.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "host_impl.h"

namespace simhost {
namespace {

// The buttons of each MB_ type (low four bits), in their order on the box.
int DefaultAnswer(UINT type) {
  static const int buttons[][3] = {
      {IDOK, 0, 0},                       // MB_OK
      {IDOK, IDCANCEL, 0},                // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},       // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},            // MB_YESNOCANCEL
      {IDYES, IDNO, 0},                   // MB_YESNO
      {IDRETRY, IDCANCEL, 0},             // MB_RETRYCANCEL
      {IDCANCEL, IDTRYAGAIN, IDCONTINUE}  // MB_CANCELTRYCONTINUE
  };
  const UINT kind = type & MB_TYPEMASK;
  if (kind >= sizeof buttons / sizeof buttons[0]) return IDOK;
  UINT index = (type & MB_DEFMASK) >> 8;  // MB_DEFBUTTON1..4
  while (index > 0 && (index > 2 || buttons[kind][index] == 0)) --index;
  return buttons[kind][index];
}

const char* AnswerName(int answer) {
  switch (answer) {
    case IDOK:
      return "OK";
    case IDCANCEL:
      return "Cancel";
    case IDABORT:
      return "Abort";
    case IDRETRY:
      return "Retry";
    case IDIGNORE:
      return "Ignore";
    case IDYES:
      return "Yes";
    case IDNO:
      return "No";
    case IDTRYAGAIN:
      return "Try Again";
    case IDCONTINUE:
      return "Continue";
    default:
      return "?";
  }
}

std::string Escaped(const char* text) {
  std::string out;
  for (const char* p = text ? text : ""; *p; ++p) {
    if (*p == '\n')
      out += "\\n";
    else if (*p != '\r')
      out += *p;
  }
  return out;
}

int Answer(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  Host::Impl* host = Host::Impl::current;
  const int answer = DefaultAnswer(type);
  if (!host) return answer;
  BoxShown box;
  box.owner = owner;
  box.text = text ? text : "";
  box.caption = caption ? caption : "";
  box.type = type;
  box.answer = answer;
  host->boxes.push_back(box);
  char owner_text[64];
  if (!owner)
    std::snprintf(owner_text, sizeof owner_text, "no owner");
  else if (owner == host->main_window)
    std::snprintf(owner_text, sizeof owner_text, "owner the main window");
  else
    std::snprintf(owner_text, sizeof owner_text, "owner window %p", static_cast<void*>(owner));
  host->Event("message box \"" + Escaped(caption) + "\" (" + owner_text + ", type " +
              std::to_string(type) + "): \"" + Escaped(text) + "\" -> answered " +
              AnswerName(answer));
  return answer;
}

int WINAPI HostMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return Answer(owner, text, caption, type);
}

int WINAPI HostMessageBoxExA(HWND owner, LPCSTR text, LPCSTR caption, UINT type, WORD) {
  return Answer(owner, text, caption, type);
}

template <class F>
FARPROC AsProc(F* f) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(f));
}

}  // namespace

// Replaces every import-table slot of `module` that holds `from` by `to`.
int RedirectImports(void* moduleHandle, void* fromProc, void* toProc) {
  HMODULE module = static_cast<HMODULE>(moduleHandle);
  FARPROC from = reinterpret_cast<FARPROC>(fromProc), to = reinterpret_cast<FARPROC>(toProc);
  if (!module || !from) return 0;
  auto* base = reinterpret_cast<uint8_t*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return 0;
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return 0;
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!dir.VirtualAddress) return 0;
  int replaced = 0;
  for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       desc->Name; ++desc) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
         slot->u1.Function; ++slot) {
      if (reinterpret_cast<FARPROC>(slot->u1.Function) != from) continue;
      DWORD old = 0;
      if (!VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &old))
        continue;
      slot->u1.Function = reinterpret_cast<decltype(slot->u1.Function)>(to);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, old, &old);
      ++replaced;
    }
  }
  return replaced;
}

void Host::Impl::AnswerBoxesOf(void* module) {
  HMODULE user32 = GetModuleHandleA("user32.dll");
  if (!user32) return;
  HMODULE m = static_cast<HMODULE>(module);
  RedirectImports(m, reinterpret_cast<void*>(GetProcAddress(user32, "MessageBoxA")),
                  reinterpret_cast<void*>(AsProc(HostMessageBoxA)));
  RedirectImports(m, reinterpret_cast<void*>(GetProcAddress(user32, "MessageBoxExA")),
                  reinterpret_cast<void*>(AsProc(HostMessageBoxExA)));
}

const std::vector<BoxShown>& Host::Boxes() const { return impl_->boxes; }

}  // namespace simhost
