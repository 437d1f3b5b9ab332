// The PANELS table the host hands to every gauge library: the panel services of the host,
// served from the live Host's state. Every entry is a plain stdcall function that finds the
// Host itself; none lets a C++ exception out into gauge code.
#include <cstdio>
#include <cstring>
#include <utility>

#include "host_impl.h"

namespace simhost {
namespace {

using Impl = Host::Impl;

// Looked up anew on each call, so no service keeps a host pointer of its own. Null means that no
// host is live.
Impl* H() { return Impl::current; }

// Runs a service body; anything thrown inside becomes a logged failure and a neutral result.
// While frames are timed, a service's work counts as the host's, not the calling gauge's.
template <class R, class F>
R Serve(const char* name, R fallback, F&& body) {
  // Without a live host the body does not run and the caller gets the fallback, so a gauge calling
  // at such a time still gets a defined answer.
  Impl* h = H();
  if (!h) return fallback;
  R result = fallback;
  // The body has to run before TimedAs returns, because the result it stores is read right after.
  // The phase is passed on unchanged.
  h->TimedAs(nullptr, h->timed_phase, false, [&] {
    try {
      result = body(*h);
    } catch (...) {
      // The service name is the only detail logged, since a catch-all knows nothing about what was
      // thrown.
      h->Event(std::string("service ") + name + " failed inside the host");
      result = fallback;
    }
  });
  return result;
}

// For log lines: building a std::string from a null pointer is undefined, so null gets a readable
// mark instead.
std::string Str(PCSTRINGZ s) { return s ? std::string(s) : std::string("(null)"); }

// Eight digits, the prefix and the terminator take 11 characters at most, so the buffer suffices.
// 65536 gives 0x10000.
std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}

// Reads the visibility from the host's set instead of taking it as an argument, so it must be
// called after SetVisible to record the new state. The entry goes both to the window log, with its
// kind, and to the event log as text.
void LogWindow(Impl& h, WindowChange::Kind kind, uint32_t ident, const char* verb) {
  const bool visible = h.visible.count(ident) != 0;
  h.window_log.push_back({kind, ident, visible});
  h.Event(std::string("window ") + verb + " " + std::to_string(ident) + " -> " +
          (visible ? "visible" : "hidden"));
}

// The one place where these services change visibility: an ident in the set is a visible window,
// any other is hidden. It returns 1 even if nothing changed.
BOOL32 SetVisible(Impl& h, uint32_t ident, bool visible) {
  const bool was = h.visible.count(ident) != 0;
  if (visible)
    h.visible.insert(ident);
  else
    h.visible.erase(ident);
  // Only the step from hidden to visible counts as opening, so opening a visible window again does
  // not repeat the call. The ident is already in the set when WindowOpened runs.
  if (visible && !was) h.WindowOpened(ident);
  return 1;
}

// --- windows ---

BOOL32 FSAPI IsPanelWindowVisibleIdent(UINT32 ident) {
  // An ident that was never opened is simply not in the set and reads as hidden; there is no error
  // for an unknown window.
  return Serve("is_panel_window_visible_ident", 0,
               [&](Impl& h) { return h.visible.count(ident) ? 1 : 0; });
}

// Flips the state found in the set at the time of the call. An ident not seen before counts as
// hidden, so its first toggle shows it.
BOOL32 FSAPI PanelWindowToggle(UINT32 ident) {
  return Serve("panel_window_toggle", 0, [&](Impl& h) {
    const BOOL32 r = SetVisible(h, ident, !h.visible.count(ident));
    LogWindow(h, WindowChange::kToggle, ident, "toggle");
    return r;
  });
}

// Opening a window that is already visible still adds a log entry, though the state stays the
// same.
BOOL32 FSAPI PanelWindowOpenIdent(UINT32 ident) {
  return Serve("panel_window_open_ident", 0, [&](Impl& h) {
    const BOOL32 r = SetVisible(h, ident, true);
    LogWindow(h, WindowChange::kOpen, ident, "open");
    return r;
  });
}

// Closing only takes the ident out of the visible set and logs it; closing a hidden window is
// accepted and returns 1 too.
BOOL32 FSAPI PanelWindowCloseIdent(UINT32 ident) {
  return Serve("panel_window_close_ident", 0, [&](Impl& h) {
    const BOOL32 r = SetVisible(h, ident, false);
    LogWindow(h, WindowChange::kClose, ident, "close");
    return r;
  });
}

BOOL32 FSAPI PanelWindowToggleMenuId(ID32 menu_id) {
  // The stand-in's menus are its panel windows: a menu id toggles the window of that ident.
  return Serve("panel_window_toggle_menu_id", 0, [&](Impl& h) {
    // Same effect as PanelWindowToggle; the kind kToggleMenu keeps the two apart in the window
    // log.
    const BOOL32 r = SetVisible(h, menu_id, !h.visible.count(menu_id));
    LogWindow(h, WindowChange::kToggleMenu, menu_id, "toggle-menu");
    return r;
  });
}

// --- element lists ---

void FSAPI ElementListQuery(PELEMENT_HEADER e) {
  // The 0 returned here and in the other void services only gives Serve a result type; nobody
  // reads it. The element work itself is done by the host's Elements methods, and an exception
  // from them ends in Serve.
  Serve("element_list_query", 0, [&](Impl& h) {
    h.ElementsQuery(e);
    return 0;
  });
}
void FSAPI ElementListInstall(PELEMENT_HEADER e, PVOID resource) {
  Serve("element_list_install", 0, [&](Impl& h) {
    h.ElementsInstall(e, resource);
    return 0;
  });
}
void FSAPI ElementListInitialize(PELEMENT_HEADER e) {
  Serve("element_list_initialize", 0, [&](Impl& h) {
    h.ElementsInitialize(e);
    return 0;
  });
}
void FSAPI ElementListUpdate(PELEMENT_HEADER e) {
  Serve("element_list_update", 0, [&](Impl& h) {
    h.ElementsUpdate(e);
    return 0;
  });
}
void FSAPI ElementListGenerate(PELEMENT_HEADER e, UINT32 phase) {
  Serve("element_list_generate", 0, [&](Impl& h) {
    h.ElementsGenerate(e, phase);
    return 0;
  });
}
void FSAPI ElementListPlot(PELEMENT_HEADER e) {
  Serve("element_list_plot", 0, [&](Impl& h) {
    h.ElementsPlot(e);
    return 0;
  });
}
void FSAPI ElementListErase(PELEMENT_HEADER e) {
  Serve("element_list_erase", 0, [&](Impl& h) {
    // Erasing touches no element; the call leaves only a log entry.
    h.Event("element_list_erase");
    return 0;
  });
}
void FSAPI ElementListKill(PELEMENT_HEADER e) {
  Serve("element_list_kill", 0, [&](Impl& h) {
    h.ElementsKill(e);
    return 0;
  });
}

void FSAPI ElementUseColor(PELEMENT_HEADER e, BOOL32 override_, UINT32 color) {
  Serve("element_use_color", 0, [&](Impl& h) {
    // Only string elements are given the color; for null or another element type the call does
    // nothing.
    if (e && e->element_type == ELEMENT_TYPE_STRING) {
      auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
      s->use_user_color = override_;
      s->user_color = color;
    }
    return 0;
  });
}

// --- mouse lists: the host keeps no registrations; the calls are only recorded ---

void FSAPI MouseListInstall(PMOUSERECT, PGAUGEHDR g, PPIXPOINT) {
  Serve("mouse_list_install", 0, [&](Impl& h) {
    h.Event("mouse_list_install");
    return 0;
  });
}
void FSAPI MouseListRegister(PMOUSERECT, PGAUGEHDR) {
  Serve("mouse_list_register", 0, [&](Impl& h) {
    h.Event("mouse_list_register");
    return 0;
  });
}
void FSAPI MouseListUnregister(PMOUSERECT, PGAUGEHDR) {
  Serve("mouse_list_unregister", 0, [&](Impl& h) {
    h.Event("mouse_list_unregister");
    return 0;
  });
}

// --- key events ---

// A token's next value under one effect of a key event sent with `value`.
double EffectValue(const KeyEffect& fx, double now, UINT32 value) {
  // Set, add, BCD and tenths compute a new value, and any other kind toggles between 0 and 1. Swap
  // needs two tokens and is handled by the caller before it gets here.
  switch (fx.kind) {
    case KeyEffect::kSet:
      return fx.value;
    case KeyEffect::kAdd:
      return now + fx.value;
    case KeyEffect::kBcd:
      // Keeps the low 16 bits of the sent value as they are, without decoding digits: 0x12345
      // gives 0x2345.
      return double(value & 0xFFFFu);
    case KeyEffect::kTenths: {
      const int n = int(now);
      // Steps the last digit round from 9 to 0 with no carry, and keeps an offset of 256 if the
      // value has one: 3 gives 4, 9 gives 0, 263 gives 264 and 265 goes back to 256.
      const int offset = n > 255 ? 256 : 0;
      return double(offset + (n - offset + 1) % 10);
    }
    default:
      return now != 0 ? 0.0 : 1.0;
  }
}

// Records the key first, then applies the effects set up for its id to the tokens. A key without
// effects is still logged and returns 0 like any other.
ERR FSAPI TriggerKeyEvent(ID32 event_id, UINT32 value) {
  return Serve("trigger_key_event", ERR(0), [&](Impl& h) {
    h.key_log.push_back({event_id, value});
    h.Event("key " + std::to_string(event_id) + " (" + Hex(event_id) + ") value " +
            std::to_string(value));
    // One event may have several effects. They run one after the other, so a later effect on the
    // same token starts from the value that the earlier one left.
    auto range = h.key_effects.equal_range(event_id);
    for (auto it = range.first; it != range.second; ++it) {
      const KeyEffect& fx = it->second;
      TokenSlot& slot = h.tokens[fx.token];
      // The slot's flag tells which member of the value is in use, the integer e or the floating
      // n; reading the other one would give a meaningless number.
      const double now = slot.integer ? double(slot.value.e) : slot.value.n;
      if (fx.kind == KeyEffect::kSwap) {
        TokenSlot& other = h.tokens[fx.other];
        // Exchanges the whole values without converting them. The integer flags stay with their
        // slots, so both tokens should store their values in the same form.
        std::swap(slot.value, other.value);
        h.Event("  tokens " + std::to_string(fx.token) + " and " + std::to_string(fx.other) +
                " swapped");
        continue;
      }
      const double next = EffectValue(fx, now, value);
      if (slot.integer) {
        // Clears the whole value before the integer is set, so that no bits of the previous
        // content remain beside it. The cast drops any fraction: 7.9 is stored as 7.
        slot.value = UNIVERSAL_VAR{};
        slot.value.e = int32_t(next);
      } else {
        slot.value.n = next;
      }
      char buf[64];
      std::snprintf(buf, sizeof buf, "%g", next);
      h.Event("  token " + std::to_string(fx.token) + " := " + buf);
    }
    return ERR(0);
  });
}

// --- token variables and variables registered by name ---

void FSAPI InitializeVar(PMODULE_VAR var) {
  // Fills the variable for the first time and makes old and new value equal, so that a gauge
  // comparing the two sees no change at the start.
  Serve("initialize_var", 0, [&](Impl& h) {
    if (!var) return 0;
    h.FillVar(var);
    var->var_old = var->var_value;
    return 0;
  });
}

// Refreshes the variable in place. Unlike InitializeVar it does not itself copy the new value into
// var_old.
void FSAPI LookupVar(PMODULE_VAR var) {
  Serve("lookup_var", 0, [&](Impl& h) {
    if (var) h.FillVar(var);
    return 0;
  });
}

void FSAPI RegisterVarByName(PVOID var, VAR_TYPE type, PSTRINGZ name) {
  Serve("register_var_by_name", 0, [&](Impl& h) {
    if (!name) return 0;
    // Keeps the address, not the value behind it: InitializeVarByName reads through it later, so
    // the variable must live until it is unregistered. Registering a name again replaces its
    // address and type.
    h.registered[name] = {var, type};
    h.Event("register_var_by_name " + Str(name) + " type " + Hex(uint32_t(type)));
    return 0;
  });
}

// Connects a gauge's variable with what another gauge registered under the name, and reads the
// value once. The registration must come first; an unknown name gives a cleared variable, not an
// error code.
void FSAPI InitializeVarByName(PMODULE_VAR var, PSTRINGZ name) {
  Serve("initialize_var_by_name", 0, [&](Impl& h) {
    if (!var) return 0;
    auto it = name ? h.registered.find(name) : h.registered.end();
    // The previous value has to be saved before the next line clears it.
    var->var_old = var->var_value;
    var->var_value = UNIVERSAL_VAR{};
    h.Event("var by name " + Str(name) + (it == h.registered.end() ? ": not registered" : ""));
    // Null pointer and type NONE let the caller see that the name is not known, and stop it from
    // using an address left from before.
    if (it == h.registered.end()) {
      var->var_ptr = nullptr;
      var->var_type = VAR_TYPE_NONE;
      return 0;
    }
    // The gauge gets the registered address itself, so it can follow later changes without calling
    // again.
    var->var_ptr = it->second.ptr;
    var->var_type = it->second.type;
    // The value as the registered type reads it; pointers are handed out as they are.
    if (it->second.ptr && it->second.type == TYPE_FLOAT64)
      var->var_value.n = *static_cast<const double*>(it->second.ptr);
    else if (it->second.ptr && (it->second.type == TYPE_SINT32 || it->second.type == TYPE_UINT32 ||
                                it->second.type == TYPE_BOOL32 || it->second.type == TYPE_ENUM32 ||
                                it->second.type == TYPE_FLAGS32))
      var->var_value.d = *static_cast<const uint32_t*>(it->second.ptr);
    else
      var->var_value.p = it->second.ptr;
    return 0;
  });
}

void FSAPI UnregisterVarByName(PSTRINGZ name) {
  Serve("unregister_var_by_name", 0, [&](Impl& h) {
    // Only a name that was really registered is logged; null and unknown names pass silently.
    if (name && h.registered.erase(name)) h.Event("unregister_var_by_name " + Str(name));
    return 0;
  });
}

void FSAPI UnregisterAllNamedVars() {
  Serve("unregister_all_named_vars", 0, [&](Impl& h) {
    // Clears the names of all gauges at once, not just those of the caller. Named variables with
    // ids are kept elsewhere and stay.
    h.registered.clear();
    h.Event("unregister_all_named_vars");
    return 0;
  });
}

// --- named variables ---

ID FSAPI CheckNamedVariable(PCSTRINGZ name) {
  // Only looks the name up and never creates it; use RegisterNamedVariable for that. A null name
  // gives -1.
  return Serve("check_named_variable", ID(-1),
               [&](Impl& h) { return name ? ID(h.NamedIndex(name)) : ID(-1); });
}

// Returns the id of an existing variable or adds a new one with value 0, so several gauges that
// register the same name share one variable.
ID FSAPI RegisterNamedVariable(PCSTRINGZ name) {
  return Serve("register_named_variable", ID(-1), [&](Impl& h) {
    if (!name) return ID(-1);
    int i = h.NamedIndex(name);
    if (i < 0) {
      // The id is the position in the list: with three variables present the new one gets id 3.
      // Entries must therefore not be removed or reordered while gauges hold ids.
      h.named.push_back({name, 0, 0});
      i = int(h.named.size() - 1);
    }
    return ID(i);
  });
}

FLOAT64 FSAPI GetNamedVariableValue(ID id) {
  return Serve("get_named_variable_value", 0.0, [&](Impl& h) {
    // An unknown id reads as 0.0, which a caller cannot tell from a variable that holds 0.
    NamedVar* v = h.NamedById(id);
    return v ? v->value : 0.0;
  });
}

// The units argument is ignored; the number comes back as it was stored.
FLOAT64 FSAPI GetNamedVariableTypedValue(ID id, ENUM) { return GetNamedVariableValue(id); }

void FSAPI SetNamedVariableValue(ID id, FLOAT64 value) {
  Serve("set_named_variable_value", 0, [&](Impl& h) {
    NamedVar* v = h.NamedById(id);
    // A write to an unknown id is dropped but logged, as it would otherwise leave no trace.
    if (!v) {
      h.Event("set_named_variable_value with unknown id " + std::to_string(id));
      return 0;
    }
    v->value = value;
    // Counts each write, even one that stores the same value again.
    ++v->writes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    h.Event("named " + v->name + " := " + buf);
    return 0;
  });
}

// Units are not converted here either, so a typed write followed by a typed read gives the same
// number back. Serve is entered once, in the function called.
void FSAPI SetNamedVariableTypedValue(ID id, FLOAT64 value, ENUM) {
  SetNamedVariableValue(id, value);
}

PCSTRINGZ FSAPI GetNameOfNamedVariable(ID id) {
  return Serve("get_name_of_named_variable", PCSTRINGZ(nullptr), [&](Impl& h) {
    NamedVar* v = h.NamedById(id);
    // Points at the host's own string, which the caller must not free; an unknown id gives null.
    return v ? v->name.c_str() : nullptr;
  });
}

// --- gauge flags, resource strings ---

void FSAPI SetGaugeFlags(PCSTRINGZ name, FLAGS32 flags) {
  Serve("set_gauge_flags", 0, [&](Impl& h) {
    // Replaces the flags stored under the name as a whole; bits set earlier are not merged in.
    if (name) h.gauge_flags[name] = flags;
    return 0;
  });
}

FLAGS32 FSAPI GetGaugeFlags(PCSTRINGZ name) {
  return Serve("get_gauge_flags", FLAGS32(0), [&](Impl& h) {
    // A null name and a name without stored flags both give 0. Looking up with find avoids
    // creating an entry for every name asked about.
    auto it = name ? h.gauge_flags.find(name) : h.gauge_flags.end();
    return it == h.gauge_flags.end() ? FLAGS32(0) : it->second;
  });
}

// Gives the same literal for every id and needs no host, so it does not go through Serve.
PCSTRINGZ FSAPI PanelResourceStringGet(ID32) { return ""; }

// --- calculator code ---

BOOL32 FSAPI GaugeCalculatorCodePrecompile(PCSTRINGZ* compiled, UINT32* size, PCSTRINGZ source) {
  return Serve("gauge_calculator_code_precompile", 0, [&](Impl& h) {
    // Logged before the checks, so that refused and null sources show up in the log too.
    h.calc_log.push_back("precompile " + Str(source));
    // On failure the outputs are cleared as well, so a caller that ignores the return value does
    // not go on with an old pointer. Either output may be null.
    if (!h.calc_ok || !source) {
      if (compiled) *compiled = nullptr;
      if (size) *size = 0;
      return 0;
    }
    // The "compiled" code is the host's own copy of the source.
    const char* code = h.KeepString(source);
    if (compiled) *compiled = code;
    // The size includes the terminator: a source of 5 characters reports 6.
    if (size) *size = UINT32(std::strlen(code) + 1);
    return 1;
  });
}

// Does not evaluate the code: it logs it and hands out the result that was set in the host. Each
// output is optional, and only a null code makes the call fail.
BOOL32 FSAPI ExecuteCalculatorCode(PCSTRINGZ code, FLOAT64* f_out, SINT32* i_out,
                                   PCSTRINGZ* s_out) {
  return Serve("execute_calculator_code", 0, [&](Impl& h) {
    if (!code) return 0;
    h.calc_log.push_back(std::string("execute ") + code);
    if (f_out) *f_out = h.calc_number;
    // The integer output is the same number without its fraction, so 2.9 gives 2.
    if (i_out) *i_out = SINT32(h.calc_number);
    if (s_out) *s_out = h.KeepString(h.calc_result);
    return 1;
  });
}

BOOL32 FSAPI FormatCalculatorString(PSTRINGZ result, UINT32 size, PCSTRINGZ format) {
  return Serve("format_calculator_string", 0, [&](Impl& h) {
    // Needs room for at least the terminator; with size 0 nothing is written.
    if (!result || size == 0) return 0;
    h.calc_log.push_back("format " + Str(format));
    // The format is only logged; the text is the host's set result. It is cut to fit and always
    // terminated: size 4 turns 12345 into 123. Passing it through %s keeps percent signs in the
    // result from being read as a format.
    std::snprintf(result, size, "%s", h.calc_result.c_str());
    return 1;
  });
}

// --- simulation variables ---

ENUM FSAPI GetUnitsEnum(PCSTRINGZ name) {
  return Serve("get_units_enum", ENUM(-1), [&](Impl& h) {
    // Null and unknown names give -1, so a missing name stays apart from a valid enum of 0.
    auto it = name ? h.units.find(name) : h.units.end();
    return it == h.units.end() ? ENUM(-1) : ENUM(it->second);
  });
}

// Supplies the first argument for AircraftVarget. Gauges usually ask once and keep the number, so
// the enum of a name should not change while they run.
ENUM FSAPI GetAircraftVarEnum(PCSTRINGZ name) {
  return Serve("get_aircraft_var_enum", ENUM(-1), [&](Impl& h) {
    auto it = name ? h.simvar_enums.find(name) : h.simvar_enums.end();
    return it == h.simvar_enums.end() ? ENUM(-1) : ENUM(it->second);
  });
}

FLOAT64 FSAPI AircraftVarget(ENUM simvar, ENUM, SINT32 index) {
  return Serve("aircraft_varget", 0.0, [&](Impl& h) {
    // The value is found by enum and index together, so two engines with index 1 and 2 have
    // separate entries. The units argument is not used, and a pair without a value reads as 0.0.
    auto it = h.simvar_values.find({simvar, index});
    return it == h.simvar_values.end() ? 0.0 : it->second;
  });
}

// --- the rest: accepted and recorded ---

void FSAPI ToggleHudColor() {
  // This and the next three services change no state; the log entry is their whole effect.
  Serve("panel_window_toggle_hud_color", 0, [](Impl& h) {
    h.Event("toggle hud color");
    return 0;
  });
}
void FSAPI ToggleHudUnits() {
  Serve("panel_window_toggle_hud_units", 0, [](Impl& h) {
    h.Event("toggle hud units");
    return 0;
  });
}
void FSAPI RadioStackPopup() {
  Serve("radio_stack_popup", 0, [](Impl& h) {
    h.Event("radio stack popup");
    return 0;
  });
}
void FSAPI RadioStackAutoclose() {
  Serve("radio_stack_autoclose", 0, [](Impl& h) {
    h.Event("radio stack autoclose");
    return 0;
  });
}

// Slot 6: the tooltip units (0 metric ... as the host numbers them): <0 toggles between the
// first two, 0 reads, >0 sets `type`.
ENUM FSAPI TooltipUnitsGetset(int action, ENUM type) {
  return Serve("tooltip_units_getset", ENUM(0), [&](Impl& h) {
    if (action < 0)
      h.tooltip_units = h.tooltip_units == 0 ? 1 : 0;
    else if (action > 0)
      h.tooltip_units = type;
    // Each action returns the setting in force after the call, so a toggle from 0 returns 1 and a
    // toggle from any other value returns 0.
    return ENUM(h.tooltip_units);
  });
}

// Slots 70-72: the host's C++ callback interfaces. None is registered in this stand-in.
BOOL32 FSAPI PanelRegisterCCallback(PCSTRINGZ name, PVOID) {
  return Serve("panel_register_c_callback", 0, [&](Impl& h) {
    h.Event(std::string("C callback registered: ") + (name ? name : "(null)"));
    // The callback pointer is not kept and the 0 tells the caller so; the two lookups below
    // accordingly answer null for every name.
    return 0;
  });
}
PVOID FSAPI PanelGetRegisteredCCallback(PCSTRINGZ) {
  return Serve("panel_get_registered_c_callback", PVOID(nullptr),
               [](Impl&) { return PVOID(nullptr); });
}
PVOID FSAPI PanelGetAircraftCCallback(PCSTRINGZ) {
  return Serve("panel_get_aircraft_c_callback", PVOID(nullptr),
               [](Impl&) { return PVOID(nullptr); });
}

// Slots 73-75: sending a key event is the pilot's command as with trigger_key_event; handlers
// are noted (no gauge of ours registers one) but not called.
void FSAPI SendKeyEvent(ID32 event_id, UINT32 value) { TriggerKeyEvent(event_id, value); }
void FSAPI RegisterKeyEventHandler(KEY_EVENT_HANDLER, PVOID) {
  // The handler and its argument are dropped, so the caller need not keep them alive for the
  // host's sake.
  Serve("register_key_event_handler", 0, [](Impl& h) {
    h.Event("key event handler registered");
    return 0;
  });
}
void FSAPI UnregisterKeyEventHandler(KEY_EVENT_HANDLER, PVOID) {
  Serve("unregister_key_event_handler", 0, [](Impl& h) {
    h.Event("key event handler unregistered");
    return 0;
  });
}

}  // namespace

// Fills the caller's table, which must not be null. It is cleared first, so an entry not assigned
// below is null and not leftover memory. A new service function reaches the gauges only through an
// assignment here.
void InstallPanelServices(PANELS* p) {
  *p = PANELS{};
  // Id and version identify the table to the gauge library that receives it.
  p->ModuleID = PANELS_IMPORT_ID;
  p->ModuleVersion = GAUGE_LINKAGE_VERSION;
  p->is_panel_window_visible_ident = IsPanelWindowVisibleIdent;
  p->tooltip_units_getset = TooltipUnitsGetset;
  p->element_list_query = ElementListQuery;
  p->element_list_install = ElementListInstall;
  p->element_list_initialize = ElementListInitialize;
  p->element_list_update = ElementListUpdate;
  p->element_list_generate = ElementListGenerate;
  p->element_list_plot = ElementListPlot;
  p->element_list_erase = ElementListErase;
  p->element_list_kill = ElementListKill;
  p->mouse_list_install = MouseListInstall;
  p->mouse_list_register = MouseListRegister;
  p->mouse_list_unregister = MouseListUnregister;
  p->panel_window_toggle = PanelWindowToggle;
  p->trigger_key_event = TriggerKeyEvent;
  p->register_var_by_name = RegisterVarByName;
  p->initialize_var = InitializeVar;
  p->initialize_var_by_name = InitializeVarByName;
  p->lookup_var = LookupVar;
  p->unregister_var_by_name = UnregisterVarByName;
  p->unregister_all_named_vars = UnregisterAllNamedVars;
  p->panel_window_close_ident = PanelWindowCloseIdent;
  p->panel_window_open_ident = PanelWindowOpenIdent;
  p->panel_window_toggle_hud_color = ToggleHudColor;
  p->panel_window_toggle_hud_units = ToggleHudUnits;
  p->radio_stack_popup = RadioStackPopup;
  p->radio_stack_autoclose = RadioStackAutoclose;
  p->check_named_variable = CheckNamedVariable;
  p->register_named_variable = RegisterNamedVariable;
  p->get_named_variable_value = GetNamedVariableValue;
  p->get_named_variable_typed_value = GetNamedVariableTypedValue;
  p->set_named_variable_value = SetNamedVariableValue;
  p->set_named_variable_typed_value = SetNamedVariableTypedValue;
  p->get_name_of_named_variable = GetNameOfNamedVariable;
  p->panel_resource_string_get = PanelResourceStringGet;
  p->panel_window_toggle_menu_id = PanelWindowToggleMenuId;
  p->element_use_color = ElementUseColor;
  p->set_gauge_flags = SetGaugeFlags;
  p->get_gauge_flags = GetGaugeFlags;
  p->gauge_calculator_code_precompile = GaugeCalculatorCodePrecompile;
  p->execute_calculator_code = ExecuteCalculatorCode;
  p->format_calculator_string = FormatCalculatorString;
  p->get_units_enum = GetUnitsEnum;
  p->get_aircraft_var_enum = GetAircraftVarEnum;
  p->aircraft_varget = AircraftVarget;
  p->panel_register_c_callback = PanelRegisterCCallback;
  p->panel_get_registered_c_callback = PanelGetRegisteredCCallback;
  p->panel_get_aircraft_c_callback = PanelGetAircraftCCallback;
  p->send_key_event = SendKeyEvent;
  p->register_key_event_handler = RegisterKeyEventHandler;
  p->unregister_key_event_handler = UnregisterKeyEventHandler;
}

}  // namespace simhost
