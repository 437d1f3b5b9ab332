// A small gauge library for the stand-in host's own tests: four gauges with a few elements,
// mouse areas, tooltips, a key command and a message box, whose callbacks leave traces in named
// variables.
#include <windows.h>

#include "gauge_host/panel_services.h"
#include "service_module.h"

// Exports four gauges that the host drives through one callback each, passing a service number
// that picks the work to do. Tests steer the gauges through tokens, placement parameters and named
// variables, and read back other named variables as traces. Headers are completed by a static
// object while the library loads, but element records stay zero until Init runs, so Init has to
// come before the host walks an element list. Elements, mouse tables, the timer and the key client
// are file-level state, shared by all instances of a gauge.
GAUGE_IMPORT_TABLE_DEFINITION

namespace {

// Resolves the name on each call instead of keeping an id, so a callback can leave a trace without
// any set-up step before it.
void SetNamed(const char* name, double v) { PanelSetNamed(PanelNamedVariableId(name), v); }
double GetNamed(const char* name) { return PanelGetNamed(PanelNamedVariableId(name)); }

// --- TESTDIAL: background, a needle on token 5, a hidden square, a string ---

NONLINEARITY dial_scale[] = {{{32, 0}, 0, 0}, {{64, 32}, 1, 0}, {{32, 64}, 2, 0}};

FLOAT64 FSAPI DialText(ELEMENT_STRING* s) {
  // The count given to lstrcpynA includes the closing null, so the extra one lets
  // max_string_length characters through. The buffer must hold one more than that length, here 5
  // for a maximum of 4.
  if (s->string) lstrcpynA(s->string, "AB", s->max_string_length + 1);
  return 0;
}

// The chain is declared from its last link to its first, because each array needs the address of
// the element it leads to. Walked from dial_elements the order is background, needle, square,
// string, which is also the numbering the element tests use.
ELEMENT_STRING dial_string = {};
PELEMENT_HEADER dial_square_next[] = {reinterpret_cast<PELEMENT_HEADER>(&dial_string), nullptr};
ELEMENT_STATIC_IMAGE dial_square = {};
PELEMENT_HEADER dial_needle_next[] = {reinterpret_cast<PELEMENT_HEADER>(&dial_square), nullptr};
ELEMENT_NEEDLE dial_needle = {};
PELEMENT_HEADER dial_background_next[] = {reinterpret_cast<PELEMENT_HEADER>(&dial_needle), nullptr};
ELEMENT_STATIC_IMAGE dial_background = {};
PELEMENT_HEADER dial_elements = reinterpret_cast<PELEMENT_HEADER>(&dial_background);

// Declared ahead of its definition because header and elements point at each other: the header
// holds the element list, and each element holds the header.
extern GAUGEHDR dial_header;

void SetUpDialElements() {
  dial_background.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  dial_background.resource_id = 100;
  dial_background.next_element = dial_background_next;
  dial_background.gauge_header = &dial_header;

  dial_needle.element_type = ELEMENT_TYPE_NEEDLE;
  dial_needle.resource_id = 101;
  // The needle's position is the middle of the 64 x 64 dial, the point that the three points of
  // dial_scale surround.
  dial_needle.position = {32, 32};
  dial_needle.ofs = {3, 3};
  dial_needle.next_element = dial_needle_next;
  dial_needle.gauge_header = &dial_header;
  dial_needle.image_flags = IMAGE_USE_TRANSPARENCY;
  dial_needle.source_var.id = 5;
  // The scale puts value 0 at (32,0) above the centre, 1 at (64,32) to its right and 2 at (32,64)
  // below. A token value of 1.5 therefore points between right and down.
  dial_needle.nonlinearity_table = dial_scale;
  // Must equal the number of entries in dial_scale.
  dial_needle.nonlinearity_table_size = 3;

  dial_square.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  dial_square.resource_id = 103;
  dial_square.position = {0, 0};
  // Only the starting state: DialCallback sets or clears this flag again on each pre-update.
  dial_square.image_flags = IMAGE_HIDDEN;
  dial_square.next_element = dial_square_next;
  dial_square.gauge_header = &dial_header;

  dial_string.element_type = ELEMENT_TYPE_STRING;
  dial_string.resource_id = -1;
  dial_string.position = {40, 50};
  // With the position (40,50) this box ends exactly at the dial's lower right corner, 40 + 24 and
  // 50 + 14 both being 64.
  dial_string.img_size = {24, 14};
  dial_string.fg_color = RGB(255, 255, 0);
  dial_string.bg_color = RGB(0, 0, 0);
  dial_string.max_string_length = 4;
  dial_string.char_height = 12;
  dial_string.update_cb = DialText;
  dial_string.gauge_header = &dial_header;
}

// Tooltip arguments: token 5 times 10, a text from a callback, a text from a table.
PCSTRINGZ FSAPI OnOff(FLOAT64 number, ID, PCSTRINGZ, PMODULE_VAR, PGAUGEHDR) {
  // Zero and negative numbers give "off"; 1.25 gives "on". The other arguments play no part.
  return number > 0 ? "on" : "off";
}
MOUSE_ARG_STRING_ENTRY mode_names[] = {{0, "idle"}, {1, "busy"}};
MOUSE_ARG dial_args[3] = {};

// The host hands over a point that is also the start of a larger MOUSECALLBACK record, which is
// why the pointer can be cast to reach user_data and the mouse row. Called with a bare point, the
// later reads would run past it.
BOOL32 FSAPI DialClick(PPIXPOINT point, FLAGS32 flags) {
  auto* cb = reinterpret_cast<MOUSECALLBACK*>(point);
  SetNamed("mouse_calls", GetNamed("mouse_calls") + 1);
  SetNamed("mouse_x", point->x);
  SetNamed("mouse_y", point->y);
  SetNamed("mouse_flags", double(flags));
  SetNamed("mouse_user", double(reinterpret_cast<uintptr_t>(cb->user_data)));
  // The fallback is -1 because 0 is a real value here: it is what the clicked row holds for x.
  SetNamed("mouse_row_x", cb->mouse ? cb->mouse->relative_box.x : -1);
  return 0;
}

// PARENT at (0,0); tooltip A for the left half (an event row), tooltip B for the right half (a
// function row), inside a nested parent offset by (32, 0); a last child without a tooltip of
// its own (B's parent ended, so none applies).
MOUSERECT dial_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_USER,
     {0, 0, 0, 0},
     CURSOR_NONE,
     0,
     0,
     3,
     reinterpret_cast<MOUSE_FUNCTION>(const_cast<char*>("Dial %1!d! is %2!s! (%3!s!%) %%")),
     dial_args},
    {MOUSE_RECT_CHILD,
     {0, 0, 32, 56},
     CURSOR_HAND,
     0,
     int(MOUSE_LEFTSINGLE),
     0x10022,
     nullptr,
     nullptr},
    {MOUSE_RECT_PARENT, {32, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_USER,
     {0, 0, 0, 0},
     CURSOR_NONE,
     0,
     0,
     0,
     reinterpret_cast<MOUSE_FUNCTION>(const_cast<char*>("Right half")),
     nullptr},
    {MOUSE_RECT_CHILD,
     {0, 0, 32, 56},
     CURSOR_HAND,
     0,
     int(MOUSE_LEFTSINGLE | MOUSE_WHEEL),
     0,
     DialClick,
     nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_CHILD,
     {0, 56, 64, 8},
     CURSOR_HAND,
     0,
     int(MOUSE_RIGHTSINGLE),
     0x10023,
     nullptr,
     nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

void SetUpDialArgs() {
  dial_args[0].source_var.id = 5;
  // Token 5 at 1.25 becomes 12.5, which the tooltip's first insert prints as the integer 12.
  dial_args[0].scale = 10;
  dial_args[1].source_var.id = 5;
  dial_args[1].string_callback = OnOff;
  dial_args[2].source_var.id = 6;
  dial_args[2].string_table = mode_names;
  // Must equal the number of entries in mode_names.
  dial_args[2].string_table_size = 2;
}

double dial_block[2] = {1.5, 2.5};  // what the gauge publishes by name

// Runs when the timer message is dispatched, so the count grows only while the host's thread
// handles messages.
void CALLBACK TimerTick(HWND, UINT, UINT_PTR, DWORD) {
  SetNamed("timer_ticks", GetNamed("timer_ticks") + 1);
}
// Non-zero while the timer runs. All TESTDIAL instances share it, so a second one starts no second
// timer, and killing any one of them stops it.
UINT_PTR timer_id = 0;
HWND timer_window = nullptr;  // killed on the window it was made on

void FSAPI DialCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      SetNamed("install_extra", double(extra));
      break;
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      // Hands over the address of static storage, which outlives every instance; the name is
      // withdrawn again on pre-kill.
      Panels()->register_var_by_name(dial_block, TYPE_PVOID, const_cast<char*>("dial_block"));
      if (!timer_id) {
        timer_window = FindWindowA("FS98MAIN", nullptr);
        // FindWindowA may have returned null. SetTimer then ignores the id it is given and makes
        // up its own, so the returned id has to be kept for KillTimer.
        timer_id = SetTimer(timer_window, 0x1234, 20, TimerTick);
      }
      break;
    // Done before the elements update, so a change of the variable shows in the same frame. Both
    // branches touch one bit and leave the other flags alone.
    case PANEL_SERVICE_PRE_UPDATE:
      // The hidden square shows while "show_square" is 1.
      if (GetNamed("show_square") != 0)
        dial_square.image_flags &= ~IMAGE_HIDDEN;
      else
        dial_square.image_flags |= IMAGE_HIDDEN;
      break;
    case PANEL_SERVICE_POST_UPDATE:
      if (gauge->parameters && lstrcmpA(gauge->parameters, "crash") == 0) {
        // The volatile pointer target keeps the compiler from dropping the store, so the "crash"
        // parameter produces a real access violation at address 0 for the host to catch.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
      }
      break;
    case PANEL_SERVICE_PANEL_OPEN:
      SetNamed("panel_open", GetNamed("panel_open") + 1);
      break;
    case PANEL_SERVICE_PRE_KILL:
      Panels()->unregister_var_by_name(const_cast<char*>("dial_block"));
      // KillTimer needs the same window and id that made the timer. Zeroing the id afterwards lets
      // a later connect start a new one.
      if (timer_id) KillTimer(timer_window, timer_id);
      timer_id = 0;
      break;
    default:
      break;
  }
}

// --- TESTDIB: a DIB-section image the gauge paints in pre-draw ---

ELEMENT_STATIC_IMAGE dib_image = {};
PELEMENT_HEADER dib_elements = reinterpret_cast<PELEMENT_HEADER>(&dib_image);
extern GAUGEHDR dib_header;

void FSAPI DibCallback(PGAUGEHDR, SINT32 service, UINT32) {
  if (service != PANEL_SERVICE_PRE_DRAW) return;
  IMAGE* img = dib_image.image_data.final;
  // There may be no image to paint yet; the gauge then leaves this draw alone.
  if (!img || !img->image) return;
  const UINT16 colour = UINT16(GetNamed("dib_colour"));
  // The row offset is added before the cast, so pitch counts in the units of img->image, while x
  // steps whole 16-bit pixels. Replacing pitch by the width would break on padded rows.
  for (int y = 0; y < img->dim.y; ++y)
    for (int x = 0; x < img->dim.x; ++x)
      reinterpret_cast<UINT16*>(img->image + y * img->pitch)[x] = colour;
  // Clearing the flag makes the host plot the image afresh. Without it the new pixels are written,
  // but the host keeps showing what it plotted before.
  if (GetNamed("dib_rearm") != 0) dib_image.image_flags &= ~IMAGE_ON_SCREEN;
}

MOUSERECT dib_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

// --- TESTKEYS: a key command through the service module, a message box, a tooltip alone ---

const ServiceModule* keys_module = nullptr;
// 0 means no client is registered; the disconnect step tests for it.
int keys_client = 0;

// Shares its name with the gauge callback below; srvRegisterKeyClient's parameter type picks this
// overload. It takes commands until the module returns something other than 1, so several waiting
// ones are handled in one call.
void QVX_SRVAPI KeysCallback() {
  char name[kSrvKeyCommandNameSize];
  while (keys_module && keys_module->srvNextKeyCommand(keys_client, name, 0) == 1)
    if (lstrcmpA(name, "TESTKEYS_PING") == 0) SetNamed("key_pings", GetNamed("key_pings") + 1);
}

void FSAPI KeysCallback(PGAUGEHDR, SINT32 service, UINT32) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW: {
      // GetModuleHandleA finds a library that is already loaded and does not load it. The host
      // must load the service module before this gauge starts, otherwise the gauge runs on without
      // keys.
      HMODULE srv = GetModuleHandleA("QvxSrv.dll");
      auto* object = srv ? reinterpret_cast<const ServiceModuleObject*>(
                               reinterpret_cast<void*>(GetProcAddress(srv, "QvxSrv")))
                         : nullptr;
      // A missing library and a missing export both end here as null, so one check covers them.
      keys_module = object ? object->table : nullptr;
      if (!keys_module) break;
      keys_client = keys_module->srvRegisterKeyClient(KeysCallback);
      keys_module->srvBindKey(keys_client, "TESTKEYS_PING", "Ctrl+P");
      keys_module->srvActivateKeyClient(keys_client);
      break;
    }
    case PANEL_SERVICE_PRE_UPDATE:
      if (GetNamed("show_box") != 0) {
        // Reset before the box opens: MessageBoxA handles messages while it waits, and a further
        // update must not open a second box.
        SetNamed("show_box", 0);
        const int answer = MessageBoxA(FindWindowA("FS98MAIN", nullptr), "Two\nlines", "Test box",
                                       MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
        SetNamed("box_answer", answer);
      }
      break;
    case PANEL_SERVICE_DISCONNECT:
      // The client is released first because the call needs both values. Clearing them stops the
      // command loop and readies the gauge for another connect.
      if (keys_module && keys_client) keys_module->srvUnregisterKeyClient(keys_client);
      keys_module = nullptr;
      keys_client = 0;
      break;
    default:
      break;
  }
}

// One tooltip for the whole gauge and no areas.
MOUSERECT keys_mouse[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_USER,
     {0, 0, 0, 0},
     CURSOR_NONE,
     0,
     0,
     0,
     reinterpret_cast<MOUSE_FUNCTION>(const_cast<char*>("Keys\nand boxes")),
     nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

// --- TESTBUSY: known costs for the frame timing. Pre-update spends the first number of its
// parameters in microseconds, pre-draw the second and has the service module spend the third; its
// string element's callback (shared by every instance) spends "busy_element_us" and shows a new
// text every frame, which the host renders (host time, not the gauge's). ---

void Spin(double microseconds) {
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  // Compares products instead of dividing: at 10,000,000 ticks a second, 150 microseconds gives
  // 1.5e9 on the right, reached after 1500 ticks. The counter is read at least once, and a request
  // of 0 ends after that one read.
  do QueryPerformanceCounter(&now);
  while (double(now.QuadPart - start.QuadPart) * 1e6 < microseconds * double(frequency.QuadPart));
}

// The service module's own work on a call (its test control), when it is loaded.
void ModuleBusy(double microseconds) {
  HMODULE srv = GetModuleHandleA("QvxSrv.dll");
  auto busy = srv ? reinterpret_cast<void (*)(double)>(
                        reinterpret_cast<void*>(GetProcAddress(srv, "QvxSrvTestBusy")))
                  : nullptr;
  if (busy && microseconds > 0) busy(microseconds);
}

int busy_frames = 0;
FLOAT64 FSAPI BusyText(ELEMENT_STRING* s) {
  Spin(GetNamed("busy_element_us"));
  // The increment comes before the remainder, so consecutive calls give different texts, 999 being
  // followed by 0, and at most three digits are written.
  if (s->string) wsprintfA(s->string, "%d", ++busy_frames % 1000);
  return 0;
}

ELEMENT_STRING busy_string = {};
PELEMENT_HEADER busy_elements = reinterpret_cast<PELEMENT_HEADER>(&busy_string);
extern GAUGEHDR busy_header;

// Parses the parameters afresh on each service call, so instances with different numbers need no
// storage of their own.
void FSAPI BusyCallback(PGAUGEHDR gauge, SINT32 service, UINT32) {
  int us[3] = {};  // update, draw, the service module's work in the draw
  const char* p = gauge->parameters ? gauge->parameters : "";
  // Absent numbers stay 0: "300 100" gives 300, 100, 0. A character that is neither space nor
  // digit stops the pointer there, leaving the remaining numbers at 0.
  for (int& n : us) {
    while (*p == ' ') ++p;
    while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
  }
  if (service == PANEL_SERVICE_PRE_UPDATE) Spin(us[0]);
  // The comma keeps both calls under the one condition.
  if (service == PANEL_SERVICE_PRE_DRAW) Spin(us[1]), ModuleBusy(us[2]);
}

void FSAPI Init() {
  SetUpDialElements();
  SetUpDialArgs();
  dib_image.element_type = ELEMENT_TYPE_STATIC_IMAGE;
  dib_image.resource_id = 110;
  // Asks for a DIB-section image, whose pixels DibCallback then writes directly.
  dib_image.image_flags = IMAGE_CREATE_DIBSECTION;
  dib_image.gauge_header = &dib_header;
  busy_string.element_type = ELEMENT_TYPE_STRING;
  busy_string.resource_id = -1;
  busy_string.img_size = {40, 14};
  busy_string.fg_color = RGB(255, 255, 255);
  busy_string.max_string_length = 8;
  busy_string.char_height = 12;
  busy_string.update_cb = BusyText;
  busy_string.gauge_header = &busy_header;
}

GAUGEHDR dial_header = {GAUGE_HEADER_VERSION_FS800, const_cast<char*>("TESTDIAL"), &dial_elements};
// Spelled in mixed case while the tests place "TESTDIB", so it is found only by a lookup that
// ignores case.
GAUGEHDR dib_header = {GAUGE_HEADER_VERSION_FS800, const_cast<char*>("TestDib"), &dib_elements};
// The null element list means this gauge draws nothing, though it still gets callbacks and has a
// tooltip.
GAUGEHDR keys_header = {GAUGE_HEADER_VERSION_FS800, const_cast<char*>("TESTKEYS"), nullptr};
GAUGEHDR busy_header = {GAUGE_HEADER_VERSION_FS800, const_cast<char*>("TESTBUSY"), &busy_elements};

// The constructor runs while the library loads, before the host can look at Linkage. Its object
// has to stay below the four headers in this file, since it fills them in.
struct HeaderSetUp {
  HeaderSetUp() {
    dial_header.size_x_mm = 64;
    dial_header.mouse_rect = dial_mouse;
    dial_header.gauge_callback = DialCallback;
    dib_header.size_x_mm = 16;
    dib_header.mouse_rect = dib_mouse;
    dib_header.gauge_callback = DibCallback;
    keys_header.size_x_mm = 20;
    keys_header.mouse_rect = keys_mouse;
    keys_header.gauge_callback = KeysCallback;
    busy_header.size_x_mm = 40;
    busy_header.gauge_callback = BusyCallback;
  }
} header_set_up;

}  // namespace

#ifndef TEST_GAUGE_LINKAGE_VERSION
// A build can define this beforehand to export a library with another linkage version.
#define TEST_GAUGE_LINKAGE_VERSION GAUGE_LINKAGE_VERSION
#endif

extern "C" {
// The template argument counts the gauges without the closing null, so adding a gauge means
// changing both the number and the list.
__declspec(dllexport) GAUGE_LINKAGE<4> Linkage = {
    GAUGE_MODULE_ID,
    Init,
    nullptr,
    0,
    0,
    TEST_GAUGE_LINKAGE_VERSION,
    {&dial_header, &dib_header, &keys_header, &busy_header, nullptr}};
}
