// simhost: a stand-in for the host simulator, good enough to load our gauge libraries, drive
// them in the host's order, serve every panel service they use, route mouse events and
// tooltips, and render panel windows to PNG.
//
// One Host exists at a time; the panel-service table handed to gauges is made of free functions
// that find it. Everything runs on the thread that created the Host.
//
// Conventions the gauges see:
// - Call order per instance: Install = PRE_INSTALL (2, extra = module handle), element query /
//   install / initialize, POST_INSTALL (3); Connect = CONNECT_TO_WINDOW (14, extra = the host's
//   panel-window record); Frame = PRE_UPDATE (6), element update, POST_UPDATE (7) for every
//   connected instance, then PRE_DRAW (10), element plot, POST_DRAW (11) for every one (whether
//   its window is visible or not); Kill = PRE_KILL (12), element kill; Disconnect = DISCONNECT
//   (15). A window that opens sends PANEL_OPEN (16) to its connected gauges, after the gauge
//   code that opened it has returned. The header routines (query_routine ...) are never called:
//   the host drives each header's element list itself.
// - Gauge pixels: the size of the gauge's background (first element) bitmap, else its size in
//   mm. Mouse and tooltip points are in gauge pixels; x_adjust/y_adjust = placed / gauge pixels.
// - Needle bitmaps point right (+x) from their `ofs` pivot; nonlinearity points are taken about
//   the needle's `position` (0 degrees = right, clockwise). Sprites turn by value 0 in radians
//   and shift along their own turned axes by x/y; a sprite whose id + 1 is a bitmap shows that
//   picture through the window of its id's bitmap (the mask, centred on `position`).
// - Black (0,0,0) is transparent for images with IMAGE_USE_TRANSPARENCY, and always for needles
//   and sprites. IMAGE_HIDDEN elements are not drawn (their children are). An element is
//   plotted when its IMAGE_ON_SCREEN bit is clear, and plotting sets it: a DIB-section image
//   (IMAGE_CREATE_DIBSECTION: hdc, hbmp and image_data.final, an RGB1555 IMAGE) is shown as it
//   was at its last plot, so a gauge that repaints it clears the bit.
// - Named variable ids count from 0 in order of registration; unknown ids read 0.
// - A fault inside gauge code (any call the host makes into it, timers included) is caught,
//   logged and kept in Faults(); the host goes on.
// - Message boxes of a loaded gauge library (MessageBoxA, MessageBoxExA) never wait for a
//   person: the host answers them with their default button and logs them (Boxes()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame_timing.h"
#include "gauge_host/host_abi.h"

namespace simhost {

struct KeyEvent {
  uint32_t id;
  uint32_t value;
};

// What a scripted key event does to a token when the gauges send it.
// kBcd: the token takes the low 16 bits of the event's value (the host's radio set events carry
// BCD, 0x12345 tunes 123.45: the token holds 0x2345). kTenths: the ADF's fractional token steps
// its tenths digit by one (0-9, keeping the 256 its value may carry). kSwap: the token and
// `other` exchange their values (active and standby frequencies).
struct KeyEffect {
  enum Kind { kSet, kToggle, kAdd, kBcd, kTenths, kSwap } kind = kSet;
  int token = 0;
  double value = 0;  // kSet: the new value; kAdd: the delta; kToggle (0 -> 1, else -> 0): unused
  int other = 0;     // kSwap: the second token
};

struct WindowChange {
  enum Kind { kOpen, kClose, kToggle, kToggleMenu } kind;
  uint32_t ident;
  bool visible_after;
};

// A message box a gauge showed; the host answers it itself (see Host::Boxes).
struct BoxShown {
  void* owner = nullptr;  // the owner window the gauge gave (HWND), null for none
  std::string text, caption;
  uint32_t type = 0;  // MB_* flags
  int answer = 0;     // ID* of the default button, which the host pressed
};

// What one element of a gauge shows, as the host last updated it (Host::ReadElement).
struct ElementReading {
  int type = -1;           // ELEMENT_TYPE_*
  bool installed = false;  // the host holds its images and values
  double value = 0;        // needle, icon, sprite: its value; slider, moving image: x
  double value_y = 0;      // slider, moving image, sprite: y
  std::string text;        // string element: its text
  bool hidden = false;     // IMAGE_HIDDEN set
};

struct Module;    // a loaded gauge library
struct Instance;  // a placed gauge

// Result of one call into gauge code: a fault inside a gauge is caught and reported here (and
// in Host::Faults()) rather than hidden or allowed to end the host.
struct Fault {
  std::string where;  // e.g. "FUELSLCT callback POST_UPDATE", "KEYBOARD element update"
  std::string what;   // e.g. "access violation writing 0x00000000 at cvt64fuel.gau+0x1a2b"
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The live Host (nullptr when none).
  static Host* Current();

  // --- modules ---
  // Loads a gauge library by bare name from the exe folder (or a path), checks its ImportTable
  // and Linkage, fills in the panels pointer and runs ModuleInit. nullptr on failure with the
  // reason in LastError().
  Module* LoadModule(const std::string& name);
  // Loads a service module (e.g. QvxSrv.dll) before the gauges; gauges only look it up.
  bool LoadServiceModule(const std::string& name);
  // ModuleDeinit and FreeLibrary; every instance of the module must be killed first (Unload
  // kills and disconnects any that are left).
  void Unload(Module* module);
  const std::string& LastError() const;

  // --- instances ---
  // Places gauge `gauge` (matched case-insensitively against each header's gauge_name) of the
  // module on panel window `window_ident` at (x, y), w x h pixels (0: the gauge's own size),
  // filling the header's position, size, parameters and x/y_adjust. The first instance of a
  // gauge uses the library's static header, each further one its own copy (elements shared).
  // nullptr when no header of that name exists.
  Instance* Place(Module* module, const std::string& gauge, uint32_t window_ident, int x, int y,
                  int w, int h, const std::string& params = "");
  void Install(Instance* inst);  // pre-install, element query/install/init, post-install
  void Connect(Instance* inst);  // connect to window (extra = panel window pointer)
  void Frame();                  // every connected instance: update + draw phases
  void Frames(int n);
  // Runs n frames and measures, for every connected gauge, the time inside its own code in the
  // update and in the draw phase, apart from the host's work for it (frame_timing.h). The call
  // log is not kept meanwhile.
  FrameTimes TimeFrames(int n);
  // The gauges' multimedia clock (timeGetTime) from now on reads the host's clock, which moves
  // on msPerFrame at the start of every frame (sim_flight.cpp). 0 gives the system clock back
  // to modules loaded afterwards only.
  void DriveClock(uint32_t msPerFrame);
  uint32_t ClockMs() const;
  // With the driven clock, every frame moves the aircraft along its heading at its ground
  // speed and lets the autopilot's heading hold follow the heading bug (sim_flight.cpp).
  void Fly(bool on);
  void Kill(Instance* inst);        // pre-kill, element kill
  void Disconnect(Instance* inst);  // disconnect
  // Connects and then installs `inst` (the usual case for tests). The host connects a gauge to
  // its window before pre-install: the avionics gauges reset their instance registries at
  // connect and register each instance at pre-install, and read at pre-install what connect
  // stored.
  void Start(Instance* inst);
  // Starts every placed instance that is not started yet the way the host loads a panel:
  // all of them are connected first, then all are installed, so a second instance's connect
  // does not wipe the first one's registration.
  void StartAll();
  PGAUGEHDR Header(Instance* inst) const;
  Instance* Find(const std::string& gauge, int nth = 0) const;  // by gauge name
  std::vector<Instance*> Instances() const;
  std::string Name(Instance* inst) const;
  // Every callback the host made, in order, as "NAME:service" (e.g. "FUELSLCT:2").
  const std::vector<std::string>& CallLog() const;
  void ClearCallLog();

  // --- tokens ---
  void SetToken(int id, double value);
  void SetIntToken(int id, int32_t value);  // marks the token integer and sets it
  void MarkIntToken(int id, bool integer = true);
  double Token(int id) const;  // integer tokens are returned as their int32 value
  // A string token (the GPS's waypoint identifier, 839): lookup_var gives the text's address
  // in the value's pointer (and var_ptr), type TYPE_PVOID.
  void SetStringToken(int id, const std::string& text);

  // --- key events ---
  const std::vector<KeyEvent>& KeyLog() const;
  void ClearKeyLog();
  void OnKey(uint32_t id, KeyEffect effect);
  // What the host's radio stack does with the radio events the aircraft's radios send
  // (radio_stack.cpp): set events take their value as BCD, swaps exchange active and standby,
  // the ADF tenths step, ident and audio-panel selections flip their tokens. Without it a
  // test sees only the key log.
  void ModelRadioStack();

  // --- named variables ---
  double Named(const std::string& name) const;           // 0 when unknown
  void SetNamed(const std::string& name, double value);  // creates it; not counted as a write
  int NamedWrites(const std::string& name) const;        // writes by gauges (set_named_*)
  bool HasNamed(const std::string& name) const;

  // --- the outside GPS navigation record (host variable 0x101F4) ---
  // No deliverable answers 0x101F4: the real record comes from outside the system. Ours is a
  // zeroed 1024-byte fixture the host owns (its doubles are not 8-aligned, as the real ones are
  // not); tests and scenarios write its fields at the byte offsets the readers use.
  // ShowGpsNavRecord(true) makes the integer token 0x101F4 hold its address, false makes it 0.
  static constexpr int kGpsNavRecordVariable = 0x101F4;
  unsigned char* GpsNavRecord();
  void ShowGpsNavRecord(bool shown);

  // --- variables registered by name (register_var_by_name) ---
  void* Registered(const std::string& name) const;  // nullptr when not registered
  int RegisteredType(const std::string& name) const;

  // --- panel windows ---
  void SetWindowVisible(uint32_t ident, bool visible);  // no log, no PANEL_OPEN
  // The window's name, handed to the gauges placed on it through their header's reserved2
  // ("$..." names the virtual-cockpit textures). A created window is named by its title.
  void SetWindowName(uint32_t ident, const std::string& name);
  bool WindowVisible(uint32_t ident) const;
  const std::vector<WindowChange>& WindowLog() const;
  void ClearWindowLog();
  // By default every gauge is drawn each frame, visible or not, so tests see every draw call.
  // The real host draws only the gauges of open windows; DrawOpenWindowsOnly(true) does the same
  // (gauges on hidden windows are still updated), so a timed panel costs what it costs in flight.
  void DrawOpenWindowsOnly(bool only_open);

  // --- simulation variables / units ---
  void SetUnits(const std::string& unit_name, int units_enum);
  void SetAircraftVar(const std::string& simvar, int simvar_enum, double value);
  void SetAircraftVarValue(int simvar_enum, double value, int index = 0);

  // --- calculator code ---
  void SetCalculator(bool ok, const std::string& result);
  void SetCalculatorNumber(double number);
  const std::vector<std::string>& CalculatorLog() const;  // "precompile/execute/format <code>"

  // --- mouse and tooltips (x, y in gauge pixels) ---
  // Delivers one MOUSE_* flag at (x, y): the first CHILD row (in table order) whose box holds
  // the point and whose flags include `flags` fires its event (through the key log) or calls
  // its function with the host's MOUSECALLBACK. False when no row takes it.
  bool Mouse(Instance* inst, int x, int y, uint32_t flags);
  // The text of the tooltip row in effect for the first CHILD row at (x, y); "" when none. A
  // tooltip row speaks for the CHILD rows after it up to the next tooltip row or the end of its
  // parent; one that speaks for no CHILD row is the tooltip of its parent's whole area.
  std::string Tooltip(Instance* inst, int x, int y);

  // --- elements ---
  // Element `index` of the instance's element tree (parent before children, from 0); false
  // when there is none.
  bool ReadElement(Instance* inst, int index, ElementReading* out);

  // --- rendering (as last plotted/updated; run a Frame first) ---
  // Every gauge of the window at its placed position and size, in placing order, on black;
  // where a gauge's elements drew nothing, what lies below it shows through. False (LastError)
  // when the window has no gauges or the file cannot be written.
  bool RenderWindow(uint32_t ident, const std::string& png);
  bool RenderInstance(Instance* inst, const std::string& png);
  // The rendered RGB pixels (w*h*3) of an instance, for tests that compare pixels.
  bool RenderInstancePixels(Instance* inst, std::vector<uint8_t>* rgb, int* w, int* h);

  // --- host windows ---
  // The hidden "FS98MAIN" window (a HWND; nullptr without a display).
  void* MainWindow() const;
  // Creates a panel window for `ident` titled `title`: a top-level "FS98FLOAT", or with `child`
  // an "FS98CHILD" inside the main window. nullptr without a display.
  void* CreatePanelWindow(uint32_t ident, const std::string& title, bool child);
  // Dispatches window messages (including WM_TIMER) for `ms` milliseconds of wall time.
  void PumpMessages(int ms);

  // --- the simulator's environment ---
  // Points the host's registry value "EXE Path" (key HKLM\SOFTWARE\Microsoft\Microsoft Games
  // \Flight Simulator\9.0) at `folder` (made when missing; relative to the current folder), as
  // the simulator's installer does; the value found before is put back when the Host ends.
  bool SetSimulatorFolder(const std::string& folder);
  // Files below the host's folder (the exe's folder, where the gauges look for Aircraft\ and
  // Gauges\), so a scenario can lay out the aircraft's files. The path is relative, without
  // "..". Folders are made as needed; the file's text before the first write (or its absence)
  // is put back when the Host ends. False (LastError) when it cannot be written.
  bool WriteHostFile(const std::string& relative, const std::string& text);
  // A key's text in such an INI file, as the private-profile functions read it; "<none>" when
  // the file, section or key is missing.
  std::string HostIniText(const std::string& relative, const std::string& section,
                          const std::string& key);
  // Presses a key text (as "Ctrl+I") through the loaded service module, as the pilot's keyboard
  // would: every key command bound to it reaches its instrument. The number of commands
  // delivered; -1 when no loaded service module takes key presses.
  int PressKey(const std::string& key_text);

  // --- message boxes ---
  // Every message box the gauge libraries showed, in order. The host answers each with its
  // default button at once (a modal box would stop an unattended run) and logs it.
  const std::vector<BoxShown>& Boxes() const;

  // --- faults and the log ---
  const std::vector<Fault>& Faults() const;
  // A line-per-event log of what the gauges did (key events, named writes, window changes,
  // faults); simhost.exe prints it. Off by default; reset it before whatever it captures ends.
  void SetEventSink(std::function<void(const std::string&)> sink);

  // The PANELS table handed to gauges (for tests that call services directly).
  PANELS* Panels();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace simhost
