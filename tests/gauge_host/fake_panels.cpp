/*
 * Plain functions fill a table of panel services and work on the FakePanels object that Install()
 * last made current. Library code reaches them through ImportTable, whose table pointer is null
 * until Install() runs, so a test must install before it calls the library. The services record
 * what they are asked and answer from values the test stored in the object. Name ids and compiled
 * code are kept at file level, so one object serves at a time.
 */
#include "fake_panels.h"

#include <cstring>
#include <string>

#include "gauge_host/panel_services.h"

extern "C" {
GAUGE_IMPORT_TABLE ImportTable = {{PANELS_IMPORT_ID, nullptr}, {0, nullptr}};
}

namespace {

FakePanels* g_current = nullptr;
std::map<ID, std::string> g_idNames;

FakePanels& F() { return *g_current; }

// A name the test put straight into the named map has no id yet and gives -1 until it is
// registered.
ID FSAPI CheckNamed(PCSTRINGZ name) {
  ++F().idLookups;
  for (auto& [id, n] : g_idNames)
    if (n == name && F().named.count(n)) return id;
  return -1;
}
// Ids count up from 1, so the first name gets 1 and the second 2. A value the test stored
// beforehand survives, because emplace does not overwrite.
ID FSAPI RegisterNamed(PCSTRINGZ name) {
  ID id = static_cast<ID>(g_idNames.size()) + 1;
  g_idNames[id] = name;
  F().named.emplace(name, 0.0);
  return id;
}
FLOAT64 FSAPI GetNamed(ID id) { return F().named[g_idNames[id]]; }
void FSAPI SetNamed(ID id, FLOAT64 value) {
  F().named[g_idNames[id]] = value;
  F().namedWrites.emplace_back(g_idNames[id], value);
}

void FSAPI InitializeVar(PMODULE_VAR var) { F().initialized.push_back(var->id); }
// A token the test has not set reads as 0.0, since the map lookup inserts it.
void FSAPI LookupVar(PMODULE_VAR var) {
  F().lookups.push_back(var->id);
  var->var_value.n = F().tokens[var->id];
}

BOOL32 FSAPI WindowVisible(UINT32 ident) {
  F().visibilityQueries.push_back(ident);
  return F().visible.count(ident) ? 1 : 0;
}
BOOL32 FSAPI CloseWindow(UINT32 ident) {
  F().closed.push_back(ident);
  F().visible.erase(ident);
  return 1;
}

void FSAPI RegisterVar(PVOID var, VAR_TYPE type, PSTRINGZ name) {
  F().registered[name] = {var, type};
}
void FSAPI UnregisterVar(PSTRINGZ name) {
  F().unregistered.push_back(name);
  F().registered.erase(name);
}

// Host-owned compiled code: valid until the next precompile.
std::string g_compiled;

BOOL32 FSAPI Precompile(PCSTRINGZ* compiled, UINT32* size, PCSTRINGZ source) {
  F().precompiled.push_back(source);
  // Failure comes after the source is recorded and leaves both outputs untouched.
  if (!F().precompileOk) return 0;
  // The size below counts the terminating null: the default 27-character code gives 28.
  g_compiled = F().compiledCode;
  *compiled = g_compiled.c_str();
  *size = static_cast<UINT32>(g_compiled.size() + 1);
  return 1;
}
BOOL32 FSAPI Execute(PCSTRINGZ code, FLOAT64* f, SINT32* i, PCSTRINGZ* s) {
  // The pointer shows which buffer was run; the copy keeps its text after a later precompile
  // replaces that buffer.
  F().executedAt.push_back(code);
  F().executed.push_back(code);
  if (f) *f = 0.0;
  if (i) *i = 0;
  if (!s) return 1;
  switch (F().text) {
    case FakePanels::Text::kNone:
      break;
    case FakePanels::Text::kLiteral:
      *s = F().literal.c_str();
      break;
    // Skips the nine-character prefix, so the default code answers "(A:ATC ID, string)" from its
    // own buffer; the code must begin with that prefix.
    case FakePanels::Text::kInsideCode:  // a host that answers with text inside the code
      *s = code + std::strlen("compiled:");
      break;
  }
  return 1;
}

ERR FSAPI TriggerKey(ID32 id, UINT32 value) {
  F().keyEvents.push_back({id, value});
  return 0;
}

void Log(const char* what, PELEMENT_HEADER e, std::string arg = "") {
  F().elementCalls.emplace_back(arg.empty() ? what : std::string(what) + ":" + arg, e);
}
void FSAPI ElQuery(PELEMENT_HEADER e) { Log("query", e); }
void FSAPI ElInstall(PELEMENT_HEADER e, PVOID r) {
  Log("install", e, std::to_string(reinterpret_cast<uintptr_t>(r)));
}
void FSAPI ElInitialize(PELEMENT_HEADER e) { Log("initialize", e); }
void FSAPI ElUpdate(PELEMENT_HEADER e) { Log("update", e); }
void FSAPI ElGenerate(PELEMENT_HEADER e, UINT32 phase) {
  Log("generate", e, std::to_string(phase));
}
void FSAPI ElPlot(PELEMENT_HEADER e) { Log("plot", e); }
void FSAPI ElKill(PELEMENT_HEADER e) { Log("kill", e); }

}  // namespace

FakePanels::FakePanels() {
  table.check_named_variable = CheckNamed;
  table.register_named_variable = RegisterNamed;
  table.get_named_variable_value = GetNamed;
  table.set_named_variable_value = SetNamed;
  table.initialize_var = InitializeVar;
  table.lookup_var = LookupVar;
  table.is_panel_window_visible_ident = WindowVisible;
  table.panel_window_close_ident = CloseWindow;
  table.register_var_by_name = RegisterVar;
  table.unregister_var_by_name = UnregisterVar;
  table.gauge_calculator_code_precompile = Precompile;
  table.execute_calculator_code = Execute;
  table.trigger_key_event = TriggerKey;
  table.element_list_query = ElQuery;
  table.element_list_install = ElInstall;
  table.element_list_initialize = ElInitialize;
  table.element_list_update = ElUpdate;
  table.element_list_generate = ElGenerate;
  table.element_list_plot = ElPlot;
  table.element_list_kill = ElKill;
}

FakePanels::~FakePanels() {
  // An object replaced by a later Install() must leave the newer one connected.
  if (g_current == this) {
    g_current = nullptr;
    ImportTable.PANELSentry.fnptr = nullptr;
    g_idNames.clear();
  }
}

void FakePanels::Install() {
  g_current = this;
  g_idNames.clear();
  ImportTable.PANELSentry.fnptr = &table;
}

FakePanels* FakePanels::Current() { return g_current; }
