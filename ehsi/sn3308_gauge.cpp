// SN3308: the electronic HSI. Its screen is drawn by the renderer into element 1 from the
// display state machine; the bezel's areas, the knobs and the key commands feed the machine
// (sn3308_bezel.h); the host is read once per update into the DisplayDataFrame (sn3308_host.h,
// sn3308_model.h). One display serves every instance: only the registry's active instance reads
// the host and runs the machine, every instance draws.
#include "aircraft_systems/systems/shared_systems_block.h"
#include "button_repeat.h"
#include "clock.h"
#include "draw/display_frame.h"
#include "ehsi_settings.h"
#include "frame_buffer_binding.h"
#include "gauge_module.h"
#include "host_env.h"
#include "host_vars.h"
#include "instance_registry.h"
#include "nav_database.h"
#include "pages/display_states.h"
#include "popup_toggle.h"
#include "raster_state.h"
#include "settings.h"
#include "sn3308_bezel.h"
#include "sn3308_display.h"
#include "sn3308_host.h"
#include "sndl_prefs.h"
#include "sound.h"
#include "strike_buffer.h"
#include "weather_source.h"

// With 9 degrees of image per step, the starting counters show the course knob at 8 * 9 = 72
// degrees and the heading knob at 14 * 9 = 126. The mouse and the key commands move these same
// counters, so the images follow both.
Sn3308Bezel g_sn3308Bezel = {8.0, 14.0};

namespace {

enum : ID {
  kBezelBitmap = 4352,
  kBezelScrewsBitmap = 4389,
  kScreenBitmap = 4362,
  kDarkScreenBitmap = 4357,
  kFrontBitmap = 4368,
  kLightOverlayBitmap = 4373,
  kCourseKnobBitmap = 4378,
  kHeadingKnobBitmap = 4384,
};
enum { kScreenElement = 1 };
enum { kButtonClickSound = 5, kKnobClickSound = 6 };  // sound-set entries (26885, 26886)
// The side of the renderer's square drawing space. It is independent of the pixel size of the
// screen image, which PreDraw passes separately to GfxBeginFrame, so the drawing code can use one
// set of coordinates at every panel size.
const float kDesignSize = 430.0f;

GaugeInstanceRegistry g_instances;
// Indexed by the instance's slot in g_instances. The two must stay in step, which is why an
// instance is unregistered together with this array.
UINT32 g_panelIdent[kMaxGaugeInstances];  // per registered instance
// Static because the state machine keeps a pointer to it after Connect returns.
DisplayStartBlock g_startBlock;
DisplayDataFrame g_frame;
Sn3308Smoothers g_smoothers;
bool g_settingsLoaded = false;  // once per library life
// The tooltip callbacks return pointers into these two buffers, so they have to outlive the call.
char g_navTooltip[64];
char g_popupTooltip[96];

void PlaySound(int entry) { SoundPlay(SoundEntryNode(entry), 0); }

// --- the display's host hooks ----------------------------------------------------------------
void SendKey(uint32_t eventId, uint32_t value) { PanelSendKeyEvent(eventId, value); }
// Answers 0, not active, when no module is bound or the bound one lacks this entry, so callers
// need no test of their own.
int32_t DeviceActive(int32_t id) {
  const ServiceModule* m = BoundServiceModule();
  return (m && m->srvIsDeviceActive) ? m->srvIsDeviceActive(id) : 0;
}
const Sn3308HostHooks kHostHooks = {SendKey, DeviceActive, PrefsLoad, PrefsSave};

PopupIdents Popups() { return {g_ehsiSettings.popupIdent1, g_ehsiSettings.popupIdent2}; }

// --- element values ----------------------------------------------------------------------------
double ScreenOffIcon() { return g_sn3308Host.displayPower != 0.0 ? -1.0 : 0.0; }
double LightOverlayIcon() { return g_sn3308Host.lightOverlay; }
double CourseKnobRotation() { return Sn3308KnobRotation(g_sn3308Bezel.courseKnob); }
double HeadingKnobRotation() { return Sn3308KnobRotation(g_sn3308Bezel.headingKnob); }

// A knob image turns by its value in degrees about its centre (0 = right, clockwise).
#define SN3308_KNOB_TABLE(x, y)                                                 \
  {                                                                             \
    {{(x) + 10, (y)}, 0, 0}, {{(x), (y) + 10}, 90, 0}, {{(x)-10, (y)}, 180, 0}, \
        {{(x), (y)-10}, 270, 0}, {                                              \
      {(x) + 10, (y)}, 360, 0                                                   \
    }                                                                           \
  }
// Five points clockwise: 0 right, 90 below, 180 left, 270 above, and 360 on the first point again.
// Without the last row, values between 270 and 360 would have no end point to turn towards.
NONLINEARITY g_courseKnobTable[] = SN3308_KNOB_TABLE(32, 434);
NONLINEARITY g_headingKnobTable[] = SN3308_KNOB_TABLE(466, 434);

ELEMENT_STATIC_IMAGE g_bezel = StaticImage(kBezelBitmap);
// Created as a DIB section so that the host gives it pixel memory, which PreDraw fills directly.
ELEMENT_STATIC_IMAGE g_screen = StaticImage(kScreenBitmap, {35, 35}, IMAGE_CREATE_DIBSECTION);
// Value 0 selects the icon's one picture, which covers the screen while displayPower is 0; with
// power on the value is -1 and nothing is shown. This cover is needed because PreDraw leaves the
// old pixels in place when unpowered.
ELEMENT_ICON g_darkScreen = Icon<ScreenOffIcon>(kDarkScreenBitmap, {0, 0}, 1);
ELEMENT_STATIC_IMAGE g_front = StaticImage(kFrontBitmap, {0, 0}, IMAGE_USE_TRANSPARENCY);
ELEMENT_ICON g_lightOverlay = Icon<LightOverlayIcon>(kLightOverlayBitmap, {0, 0}, 1);
ELEMENT_NEEDLE g_courseKnob =
    Needle<CourseKnobRotation>(kCourseKnobBitmap, {32, 434}, {24, 24}, g_courseKnobTable);
ELEMENT_NEEDLE g_headingKnob =
    Needle<HeadingKnobRotation>(kHeadingKnobBitmap, {466, 434}, {24, 24}, g_headingKnobTable);
// The order is the drawing order, back to front: the dark screen must follow the screen to hide
// it, and the knobs come last so they lie on top of the front and the light overlay.
ElementChain g_elements(g_bezel, g_screen, g_darkScreen, g_front, g_lightOverlay, g_courseKnob,
                        g_headingKnob);

// --- mouse -------------------------------------------------------------------------------------
int ElementWidth() {
  // The loaded bezel's width in pixels, or 0 before the image exists, which Sn3308KnobMouse takes
  // as unknown. For example, on a bezel 250 pixels wide a click at x = 20 scales to 40, which is
  // above 36 and turns the knob up.
  const ELEMENT_STATIC_IMAGE& e = g_bezel;
  return (e.image_data.final && e.image_data.final->dim.x > 0) ? e.image_data.final->dim.x : 0;
}

void Knob(bool heading, PPIXPOINT point, FLAGS32 flags) {
  // Without a point the 0 passed for x has no meaning; the hasPoint argument says so. The code and
  // the click are tested separately because a mouse event may give either one alone.
  const Sn3308KnobAction a = Sn3308KnobMouse(heading, g_ehsiSettings.simpleMouse, point != nullptr,
                                             point ? point->x : 0, ElementWidth(), flags);
  if (a.code) Sn3308PerformButton(a.code, a.flags);
  if (a.knobClick) PlaySound(kKnobClickSound);
}
void Sn3308CourseKnobMouse(PPIXPOINT point, FLAGS32 flags) { Knob(false, point, flags); }
void Sn3308HeadingKnobMouse(PPIXPOINT point, FLAGS32 flags) { Knob(true, point, flags); }

// The host calls a mouse handler with only the point and the flags, so the button code is fixed at
// compile time and each button gets a handler of its own.
template <uint32_t Code>
void Sn3308BezelMouse(PPIXPOINT, FLAGS32 flags) {
  Sn3308PerformButton(Code, flags);
}

void Sn3308PopupToggleMouse(PPIXPOINT, FLAGS32 flags) { PopupToggleMouse(Popups(), flags); }

PCSTRINGZ NavSourceTooltip() {
  char code[kFrameNavSourceNameSize];
  Sn3308ActiveDeviceCode(code);
  // Without a module null is passed instead of the code buffer, so a GPS source then shows just
  // the "Nav Source: " prefix.
  return Sn3308NavSourceTooltipText(CurrentSource(), BoundServiceModule() ? code : nullptr,
                                    g_navTooltip, sizeof g_navTooltip);
}
PCSTRINGZ PopupToggleTooltip() {
  return PopupToggleTooltipText(Popups(), g_popupTooltip, sizeof g_popupTooltip);
}

// The order matters: the tooltip strings refer to these arguments by position, the navigation
// source as 1 and the popup text as 2. The count of 2 in SN3308_AREA leaves out the end marker.
MOUSE_ARG g_tooltipArgs[] = {MOUSE_STRING_ARG(NavSourceTooltip),
                             MOUSE_STRING_ARG(PopupToggleTooltip), MOUSE_ARG_END};

#define SN3308_AREA(i, handler)                                                                  \
  MOUSE_TOOLTIP_ROW(kSn3308MouseAreas[i].tooltip, 2, g_tooltipArgs),                             \
      MOUSE_FUNCTION_ROW(kSn3308MouseAreas[i].x, kSn3308MouseAreas[i].y, kSn3308MouseAreas[i].w, \
                         kSn3308MouseAreas[i].h, CURSOR_HAND, kSn3308MouseAreas[i].flags, handler)

// The index takes place, size, flags and tooltip from kSn3308MouseAreas, but the handler is paired
// by hand and the row's own code field is not read here. Reordering that table without changing
// these rows would make a button send another button's code.
MOUSERECT g_mouse[] = {
    MOUSE_PARENT_ROW(0, 0, 500, 500),
    SN3308_AREA(0, Sn3308CourseKnobMouse),
    SN3308_AREA(1, Sn3308HeadingKnobMouse),
    SN3308_AREA(2, Sn3308BezelMouse<kSndlNav>),
    SN3308_AREA(3, Sn3308BezelMouse<kSndlMap>),
    SN3308_AREA(4, Sn3308BezelMouse<kSndlBrg>),
    SN3308_AREA(5, Sn3308BezelMouse<kSndlVue>),
    SN3308_AREA(6, Sn3308BezelMouse<kSndlInc>),
    SN3308_AREA(7, Sn3308BezelMouse<kSndlDec>),
    SN3308_AREA(8, Sn3308BezelMouse<kSndlShift>),
    SN3308_AREA(9, Sn3308BezelMouse<kSndlSync>),
    SN3308_AREA(10, Sn3308BezelMouse<kSndlAB>),
    SN3308_AREA(11, Sn3308PopupToggleMouse),
    MOUSE_LIST_END,
};

// --- services ----------------------------------------------------------------------------------
void PreInstall(PGAUGEHDR gauge, UINT32 extra) {
  // Relies on Connect having run: it loads the settings that choose the bezel picture, stores the
  // window's ident in user_data and empties the registry filled below. The picture must be chosen
  // before the host loads the images.
  g_bezel.resource_id = g_ehsiSettings.screws ? kBezelScrewsBitmap : kBezelBitmap;
  g_screen.resource_id = kScreenBitmap;
  g_darkScreen.resource_id = kDarkScreenBitmap;
  g_front.resource_id = kFrontBitmap;
  g_lightOverlay.resource_id = kLightOverlayBitmap;
  g_courseKnob.resource_id = kCourseKnobBitmap;
  g_headingKnob.resource_id = kHeadingKnobBitmap;
  InstanceRegister(gauge, &g_instances);
  const int i = InstanceFind(gauge, &g_instances);
  // Stored after registering, since the slot exists only then. A negative slot leaves the ident
  // unrecorded, and PreDraw then uses 0.
  if (i >= 0) g_panelIdent[i] = gauge->user_data;
  // In this service extra carries a module handle, while in Connect it is the address of the panel
  // window's record.
  SoundSetOpen(1, reinterpret_cast<HMODULE>(static_cast<uintptr_t>(extra)));
}

void Connect(PGAUGEHDR gauge, UINT32 extra) {
  // The host's panel-window record starts with the window's ident.
  if (extra) gauge->user_data = *reinterpret_cast<const UINT32*>(static_cast<uintptr_t>(extra));
  InstanceRegistryReset(&g_instances);
  SetMasterVolume(100.0);
  SoundDeviceOpen(1);
  InitHostVarsStd();
  InitHostVarsB();
  InitHostVarsD();
  InitHostVarsBase();
  InitHostVarsC();
  Sn3308HostConnect();
  if (!NavDbView()) NavDbStart();
  g_sn3308Host.globalLightByte = GlobalDllLinkTake().stateByte;
  // The key client and both values depend on a bound module. Without one the gauge still runs, but
  // gets no key commands and DeviceActive answers 0. Disconnect sets 0x10014 back to 0.
  if (BindServiceModule(kServiceModuleMinVersion) == 1) {
    Sn3308KeyClientOpen();
    const int32_t on = 1;
    BoundServiceModule()->srvSetValue(0x10014, &on);
    BoundServiceModule()->srvSetValue(0x10064, nullptr);
  }
  // A later connect keeps the settings in memory, including a GPS-name flip made by key command,
  // instead of reading the file again.
  if (!g_settingsLoaded) {
    LoadSettingsSection(0, nullptr, kEhsiIniFile, kEhsiGaugeType);
    g_settingsLoaded = true;
  }
  g_sn3308Host.displayPower = Sn3308HostAvionicsCircuit();
  Sn3308SmoothersInit(&g_smoothers);
  GfxSetClearColor(0, 1);
  GfxInitTables();
  GfxSetDesignSize(kDesignSize, kDesignSize);
  BindRendererFrameBuffer();
  GfxAcquireFrameBuffer();
  // Must come before the machine starts, because the display loads its preferences through these
  // hooks at its start.
  Sn3308SetHostHooks(&kHostHooks);
  DisplayStateMachineInit(&g_sndlMachine, &g_sndlStates[kSndlTop]);
  ButtonRepeatReset(1500);

  DisplayStartBlock& s = g_startBlock;
  // Clears what an earlier connect left, so a field not set below is zero.
  s = DisplayStartBlock{};
  for (int i = 0; i < kDisplayPaletteSize; ++i)
    s.palette[i] = static_cast<int32_t>(g_ehsiSettings.palette[i]);
  s.slaveMode = g_ehsiSettings.slaveMode;
  s.navSwitchGps = Sn3308HostGpsSwitch() ? 1 : 0;
  s.reserved1 = 1;
  s.fsMaster = g_ehsiSettings.fsMaster;
  s.weatherInstalled = WeatherSourceBind();
  // The block must be complete and attached before the start call, as the display copies it then;
  // changes made to it afterwards would not reach the record.
  g_sndlMachine.startBlock = &g_startBlock;
  DisplayStateMachineStart(&g_sndlMachine);
}

void PreUpdate(PGAUGEHDR gauge) {
  // Without this gate two visible instances would advance the smoothers and tick the machine twice
  // per update.
  if (!InstanceTakeActive(gauge, &g_instances)) return;
  Sn3308Host& h = g_sn3308Host;
  // Registers the source once per request: the flag is cleared straight after, and before this
  // update's host data is read.
  if (h.gpsSourcePending == 1) {
    RegisterFsGpsSource();
    h.gpsSourcePending = 0;
  }
  h.lightOverlay = Sn3308LightOverlayValue(h.globalLightByte, h.displayLight, h.displayPower);
  Sn3308HostInputs in{};
  Sn3308ReadHostData(&in);
  // Polled only while the display asks for weather. Longitude comes first in both calls; swapped
  // arguments would still compile.
  if (g_sn3308.weatherPollOn) {
    double longitude = 0.0, latitude = 0.0;
    Sn3308HostPositionDegrees(&longitude, &latitude);
    WeatherPoll(longitude, latitude);
  }
  in.strikes = &g_strikeBuffer;
  // The order carries one update through: the inputs become a frame, the frame is posted to the
  // machine with its time, and the tick then runs the machine with that data already in place.
  BuildDisplayDataFrame(in, &g_smoothers, &g_frame);
  DisplayPostHostData(&g_sndlMachine, &g_frame, NowMs());
  DisplayStateMachineTick(&g_sndlMachine);
}

void PreDraw(PGAUGEHDR gauge) {
  if (g_sn3308Host.displayPower == 0.0) return;
  IMAGE* image = g_screen.image_data.final;
  if (!image || !image->image) return;
  auto* bits = reinterpret_cast<uint16_t*>(image->image);
  // The pitch is in bytes and a pixel takes two, so an image 430 wide needs at least 860 per row.
  // The test below also turns away a negative pitch.
  const int w = image->dim.x, h = image->dim.y, pitch = static_cast<int>(image->pitch);
  // Only an image whose rows hold its width is drawn into: never a guessed pitch.
  if (w <= 0 || h <= 0 || pitch < 2 * w) return;
  GfxResetClearColor(0, 1);
  GfxSetDesignSizeClip(kDesignSize, kDesignSize);
  GfxBeginFrame(static_cast<unsigned>(w), static_cast<unsigned>(h));
  const int i = InstanceFind(gauge, &g_instances);
  const UINT32 ident = i >= 0 ? g_panelIdent[i] : 0;  // unknown: a main-panel instance
  // A main-panel instance gives way while the first popup is visible; the popup itself goes on
  // drawing because its ident matches. With popupIdent1 = 50, an instance with ident 0 stops here
  // and the one with ident 50 continues. An ident of -1 means there is no popup to give way to.
  const int32_t popup = g_ehsiSettings.popupIdent1;
  if (g_ehsiSettings.popupMaster && popup != -1 && ident != static_cast<UINT32>(popup) &&
      QVX_PANEL_CALL(is_panel_window_visible_ident, 0, static_cast<UINT32>(popup)) == 1) {
    if (g_ehsiSettings.clearMain) {
      GfxFillRect(bits, pitch, static_cast<unsigned>(w), h);
      // Clearing this flag tells the host that the image has changed and must be painted again. In
      // the frozen case it is left alone, so the last picture stays.
      g_screen.image_flags &= ~static_cast<FLAGS>(IMAGE_ON_SCREEN);
    }
    // The frame was already begun above, so this early way out has to end it too.
    GfxEndFrame();
    return;  // frozen (or cleared): the popup shows the display
  }
  GfxSetTarget(bits, pitch, 0);
  // Page code and display record are shared, so every instance that gets here draws the same page,
  // each into its own image.
  DrawDisplayFrame(g_sndlMachine.pageCode);
  GfxCopyToSurface(bits, pitch);
  GfxEndFrame();
  g_screen.image_flags &= ~static_cast<FLAGS>(IMAGE_ON_SCREEN);
}

void Disconnect() {
  // Stopped first, while the hooks and the module are still in place, because the display saves
  // its preferences through them at its stop.
  DisplayStateMachineStop(&g_sndlMachine);
  GfxReleaseFrameBuffer();
  GfxEndFrame();
  if (NavDbView()) NavDbClose();
  SoundSetClose(1);
  if (const ServiceModule* m = BoundServiceModule()) {
    const int32_t off = 0;
    m->srvSetValue(0x10065, nullptr);
    m->srvSetValue(0x10014, &off);
  }
  Sn3308KeyClientClose();
}

void Sn3308GaugeCallback(PGAUGEHDR gauge, SINT32 service, UINT32 extra) {
  switch (service) {
    case PANEL_SERVICE_PRE_INSTALL:
      PreInstall(gauge, extra);
      break;
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      Connect(gauge, extra);
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      PreUpdate(gauge);
      break;
    case PANEL_SERVICE_PRE_DRAW:
      PreDraw(gauge);
      break;
    case PANEL_SERVICE_PRE_KILL:
      InstanceUnregisterWithValues(gauge, &g_instances, g_panelIdent, sizeof(UINT32));
      break;
    case PANEL_SERVICE_DISCONNECT:
      Disconnect();
      break;
    default:
      break;
  }
}

}  // namespace

const GaugeInstanceRegistry* Sn3308Instances() { return &g_instances; }

// The central bezel routine with its effects: the module's next device, the click sound.
void Sn3308PerformButton(uint32_t code, uint32_t mouseFlags) {
  const Sn3308ButtonEffects fx = Sn3308Button(&g_sn3308Bezel, &g_sndlMachine, code, mouseFlags);
  // A cycle request without a module is dropped silently; the click sound below does not depend on
  // it.
  if (fx.cycleDevice)
    if (const ServiceModule* m = BoundServiceModule()) m->srvCycleDevice();
  if (fx.buttonClick) PlaySound(kButtonClickSound);
}

void QVX_SRVAPI Sn3308KeyCommand(void) {
  GuardedRun([] {
    char name[kSrvKeyCommandNameSize];
    // Empties the queue in one call. An unknown name is skipped rather than ending the loop, so it
    // cannot hold up the commands behind it.
    while (KeyNextCommand(g_sn3308Host.keyClient, name)) {
      const Sn3308KeyCommandRow* c = Sn3308FindKeyCommand(name);
      if (!c) continue;
      if (c->kind == kKeyPopup) {
        // The row's argument is a set of mouse flags, so the key takes the same path as a click on
        // the screen area.
        PopupToggleMouse(Popups(), c->arg);
      } else if (c->kind == kKeyToggleGpsNames) {
        g_ehsiSettings.displayGpsNames = g_ehsiSettings.displayGpsNames ? 0 : 1;
      } else {
        bool knobClick = false;
        // Does not go through Sn3308PerformButton, which passes on a single mouse event: a key
        // command needs the press and its release together. The effects are therefore carried out
        // here, along with the knob click that the run reports separately.
        const Sn3308ButtonEffects fx =
            Sn3308KeyCommandRun(*c, &g_sn3308Bezel, &g_sndlMachine, &knobClick);
        if (fx.cycleDevice)
          if (const ServiceModule* m = BoundServiceModule()) m->srvCycleDevice();
        if (fx.buttonClick) PlaySound(kButtonClickSound);
        if (knobClick) PlaySound(kKnobClickSound);
      }
    }
  });
}

// The size of 500 matches the 500 x 500 parent mouse area, the space in which the mouse areas and
// knob centres are given.
GAUGE_HEADER(SN3308, 500, g_elements, g_mouse, Sn3308GaugeCallback);
