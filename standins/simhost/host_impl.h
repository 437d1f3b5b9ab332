// The stand-in host's inner state, shared by its source files (not part of the test API).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fault_guard.h"
#include "raster.h"
#include "sim_host.h"

namespace simhost {

struct Module {
  std::string name;
  void* handle = nullptr;  // HMODULE
  GAUGE_IMPORT_TABLE* import_table = nullptr;
  GAUGE_LINKAGE_VIEW* linkage = nullptr;
  std::vector<PGAUGEHDR> headers;
  std::vector<std::string> names;  // each header's gauge_name, read once at load
};

struct Instance {
  Module* module = nullptr;
  PGAUGEHDR header = nullptr;
  // The first instance of a gauge works on the library's static header; each further instance
  // gets its own copy of the GAUGEHDR (so the header pointer tells instances apart) while the
  // element records stay shared, as the host does it.
  std::unique_ptr<GAUGEHDR> own_header;
  std::string name;
  std::vector<char> params;  // NUL-terminated storage behind header->parameters
  uint32_t window = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int design_w = 0, design_h = 0;  // the gauge's own pixels (its background bitmap)
  bool installed = false, connected = false, killed = false;
  // Time charged to it while the host times frames (frame_timer.cpp), in time-stamp ticks.
  // kTimedUpdate, kTimedDraw: its own code; kTimedHost: the host's work; kTimedPlatform: the
  // stand-in platform modules' own work on its calls.
  uint64_t ticks[4] = {};
};

enum TimedKind { kTimedUpdate = 0, kTimedDraw = 1, kTimedHost = 2, kTimedPlatform = 3 };

// What the host keeps for one element record: its bitmaps and the images it hands to the gauge.
// Element records are shared by every instance of their gauge, so this is kept per record, with
// a count of installs.
struct ElementState {
  int installs = 0;
  std::vector<Raster> bitmaps;  // the element's bitmap; for icons one per icon
  IMAGE final_image{};          // image_data.final of a DIB-section static image
  void* dc = nullptr;           // HDC
  void* dib = nullptr;          // HBITMAP
  void* old_bitmap = nullptr;
  uint8_t* bits = nullptr;
  int pitch = 0;
  Raster plotted;  // a DIB image as it was when last plotted (shown until the gauge re-arms it)
  bool has_plotted = false;
  std::vector<char> string_buf, string_old;
  Raster text;  // a string element's rendered text
  double value_x = 0, value_y = 0, value_0 = 0;
  int icon = -1;
  double needle_degrees = 0;
  bool missing_reported = false;
};

struct TokenSlot {
  UNIVERSAL_VAR value{};
  bool integer = false;
  bool is_string = false;  // value.p points at text
  std::string text;
};

struct NamedVar {
  std::string name;
  double value = 0;
  int writes = 0;
};

struct RegisteredVar {
  void* ptr = nullptr;
  int type = 0;
};

// What CONNECT_TO_WINDOW's extra value points to: the host's record of a panel window.
struct PanelWindowRecord {
  uint32_t ident = 0;
  void* hwnd = nullptr;
  // The window's name as panel.cfg gives it. The host's documents do not say how a gauge learns
  // it; the avionics gauges read it from their header's reserved2 field, so we put it there.
  char name[128] = "";
};

// Points every import-table slot of the module (an HMODULE) that holds `from` at `to`; the
// number of slots changed. The host answers message boxes and drives the clock this way.
int RedirectImports(void* module, void* from, void* to);

struct Host::Impl {
  static Impl* current;

  std::string last_error;
  std::vector<std::unique_ptr<Module>> modules;
  std::vector<void*> service_modules;  // HMODULEs loaded before the gauges
  // Each service module's answer to reads of host variables in the event ranges that gauges
  // registered with it (the stand-in module's QvxSrvTestReadEvent export).
  std::vector<int (*)(MODULE_VAR*)> service_reads;
  // The outside GPS navigation record behind host variable 0x101F4: a fixture of ours, placed
  // 4 bytes into an 8-aligned block so its doubles are not 8-aligned, as the real record's are.
  alignas(8) unsigned char gps_record_block[4 + 1024] = {};
  std::vector<std::unique_ptr<Instance>> instances;
  std::vector<std::string> call_log;
  bool keep_call_log = true;  // off while frames are timed: thousands of frames would fill it
  std::vector<Fault> faults;
  std::function<void(const std::string&)> sink;

  std::map<int, TokenSlot> tokens;  // node-based: var_ptr into a slot stays valid
  std::vector<KeyEvent> key_log;
  // The driven clock and the flight model (sim_flight.cpp).
  uint32_t clock_step_ms = 0;  // 0: the gauges read the system's clock
  bool flying = false;
  bool draw_open_windows_only = false;
  size_t key_seen = 0;     // key events the flight model has looked at
  double heading_bug = 0;  // degrees, magnetic
  void DriveClockOf(void* module);
  void StepClockAndFlight();
  std::multimap<uint32_t, KeyEffect> key_effects;
  std::vector<NamedVar> named;  // id = index
  std::map<std::string, RegisteredVar> registered;
  std::map<std::string, FLAGS32> gauge_flags;

  std::set<uint32_t> visible;
  std::vector<WindowChange> window_log;
  std::map<uint32_t, std::unique_ptr<PanelWindowRecord>> panel_windows;
  void* main_window = nullptr;
  bool display_checked = false;

  std::map<std::string, int> units;
  int tooltip_units = 0;  // what tooltip_units_getset reads and sets
  std::map<std::string, int> simvar_enums;
  std::map<std::pair<int, int>, double> simvar_values;

  bool calc_ok = true;
  std::string calc_result;
  double calc_number = 0;
  std::vector<std::string> calc_log;
  std::deque<std::string> host_strings;  // host-owned texts handed to gauges (stable addresses)

  std::map<const ELEMENT_HEADER*, ElementState> elements;
  MOUSECALLBACK mouse_callback{};
  PANELS panels{};

  std::vector<BoxShown> boxes;  // message boxes the gauges showed (message_boxes.cpp)
  // The registry value "EXE Path" before the scenario set it (scenario_services.cpp).
  bool exe_path_saved = false, exe_path_had_value = false;
  std::string exe_path_before;
  // Files a scenario wrote below the host's folder, each with its text before the first write
  // (had = false: it did not exist), put back when the host ends (scenario_services.cpp).
  struct FileBefore {
    std::string path;
    bool had;
    std::string text;
  };
  std::vector<FileBefore> files_before;

  // Frame timing (frame_timer.cpp): while `timing`, the time between two switches is charged to
  // `timed` (the instance whose phase runs) as gauge code (its phase) or host work, whichever is
  // innermost on `timed_stack`. A fault unwinds past the inner switches; each scope puts the
  // stack back to the depth it found, so gauge-code scopes go inside the fault guard (they
  // change no `timed`) and instance scopes outside it.
  bool timing = false;
  Instance* timed = nullptr;
  TimedKind timed_phase = kTimedUpdate;
  std::vector<bool> timed_stack;  // true: gauge code
  uint64_t timed_mark = 0;
  // The stand-in platform modules' counts of their own work (standins/platform_busy.h), read at
  // every switch: what they grew by since the last is the modules' time, not the caller's.
  std::vector<volatile uint64_t*> platform_ticks;
  uint64_t platform_mark = 0;
  uint64_t PlatformTicks() const {
    uint64_t sum = 0;
    for (volatile uint64_t* t : platform_ticks) sum += *t;
    return sum;
  }
  void ChargeTime();
  size_t EnterTimed(bool gauge_code) {
    if (!timing) return 0;
    ChargeTime();
    timed_stack.push_back(gauge_code);
    return timed_stack.size() - 1;
  }
  void LeaveTimed(size_t depth) {
    if (!timing) return;
    ChargeTime();
    if (timed_stack.size() > depth) timed_stack.resize(depth);
  }
  // Runs f as instance `inst`'s work in `phase`, under `gauge_code` or host time.
  template <class F>
  void TimedAs(Instance* inst, TimedKind phase, bool gauge_code, F&& f) {
    if (!timing) return f();
    Instance* const outer = timed;
    const TimedKind outer_phase = timed_phase;
    const size_t depth = EnterTimed(gauge_code);
    timed = inst ? inst : timed;
    if (inst) timed_phase = phase;
    f();
    LeaveTimed(depth);
    timed = outer, timed_phase = outer_phase;
  }

  int gauge_depth = 0;                 // > 0 while gauge code is running
  std::vector<uint32_t> pending_open;  // PANEL_OPEN deliveries waiting for the outermost return

  // --- helpers (sim_host.cpp) ---
  void Event(const std::string& line);
  void RestoreHostFiles();  // scenario_services.cpp
  // Runs gauge code under the fault guard; a fault is recorded under `where`.
  template <class F>
  bool CallIntoGauge(const std::string& where, F&& f) {
    ++gauge_depth;
    std::string what;
    const bool ok = Guarded(f, &what);
    --gauge_depth;
    if (!ok) RecordFault(where, what);
    if (gauge_depth == 0) DeliverPending();
    return ok;
  }
  void RecordFault(const std::string& where, const std::string& what);
  void Callback(Instance* inst, SINT32 service, UINT32 extra);
  void DeliverPending();
  void WindowOpened(uint32_t ident);
  Instance* InstanceOf(PGAUGEHDR header);
  NamedVar* NamedById(ID id);
  int NamedIndex(const std::string& name) const;
  const char* KeepString(const std::string& s);
  void FillVar(MODULE_VAR* var);  // current token value into var_value
  double VarNumber(const MODULE_VAR& var) const;
  PanelWindowRecord* WindowRecord(uint32_t ident);

  // --- element lists (element_driver.cpp) ---
  void ElementsQuery(PELEMENT_HEADER root);
  void ElementsInstall(PELEMENT_HEADER root, void* resource);
  void ElementsInitialize(PELEMENT_HEADER root);
  void ElementsUpdate(PELEMENT_HEADER root);
  void ElementsGenerate(PELEMENT_HEADER root, UINT32 phase);
  void ElementsPlot(PELEMENT_HEADER root);
  void ElementsKill(PELEMENT_HEADER root);
  bool LoadBitmap(void* module, int id, Raster* out, std::string* error);

  // --- rendering (renderer.cpp) ---
  Raster RenderDesign(Instance* inst);  // the gauge in its own pixels
  Raster RenderPlaced(Instance* inst);  // scaled to its placed size

  // --- message boxes and environment (message_boxes.cpp, scenario_services.cpp) ---
  void AnswerBoxesOf(void* module);  // HMODULE of a gauge library
  void RestoreSimulatorFolder();

  // --- windows (host_windows.cpp) ---
  void CreateHostWindows();
  void DestroyHostWindows();
  void* CreatePanelWindow(uint32_t ident, const std::string& title, bool child);
  void PumpMessages(int ms);
};

// Every element of the tree below `root` (parent before children), each once.
template <class F>
void ForEachElement(PELEMENT_HEADER root, F&& f) {
  std::vector<PELEMENT_HEADER> stack;
  std::set<PELEMENT_HEADER> seen;
  if (root) stack.push_back(root);
  while (!stack.empty() && seen.size() < 100000) {
    PELEMENT_HEADER e = stack.back();
    stack.pop_back();
    if (!seen.insert(e).second) continue;  // a cycle or a shared child: visit once
    f(e);
    if (!e->next_element) continue;
    size_t n = 0;
    while (n < 4096 && e->next_element[n]) ++n;
    for (size_t i = n; i-- > 0;) stack.push_back(e->next_element[i]);
  }
}

void InstallPanelServices(PANELS* panels);

}  // namespace simhost
