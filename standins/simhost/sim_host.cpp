// The stand-in host: modules, gauge instances and the order of the host's calls.
#include "sim_host.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "host_impl.h"

namespace simhost {

// Loads gauge libraries, places their gauges on panel windows and drives them through their life.
// LoadModule checks a library and links it to the panel services, Place makes an Instance of one
// of its gauges, Start or StartAll connects and installs it, and Frame updates and draws it until
// Kill and Disconnect end it. Calls into library code go through CallIntoGauge, so a fault there
// can be reported against a named step. The state is shared in Impl, which the free functions that
// gauges call reach through this pointer.
Host::Impl* Host::Impl::current = nullptr;
static Host* g_host = nullptr;

namespace {

// Compares without regard to case; a null name matches nothing. The casts matter because tolower
// is undefined for negative char values.
bool SameName(const char* a, const std::string& b) {
  if (!a) return false;
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  // Both names must end together: "GPS" against "GPS500" leaves the loop at i = 3 and is refused
  // here.
  return a[i] == '\0' && i == b.size();
}

std::string ServiceName(SINT32 s) {
  static const char* const names[] = {
      "PRE_QUERY",       "POST_QUERY", "PRE_INSTALL", "POST_INSTALL", "PRE_INITIALIZE",
      "POST_INITIALIZE", "PRE_UPDATE", "POST_UPDATE", "PRE_GENERATE", "POST_GENERATE",
      "PRE_DRAW",        "POST_DRAW",  "PRE_KILL",    "POST_KILL",    "CONNECT",
      "DISCONNECT",      "PANEL_OPEN", "PANEL_CLOSE"};
  // A service number outside the table is shown as its digits, so an unexpected call still gets a
  // readable name.
  return s >= 0 && s < 18 ? names[s] : std::to_string(s);
}

// Reads a readable region of the module image; Linkage lists come from gauge libraries we do not
// trust to be well-formed.
bool Readable(const void* p, size_t n) {
  MEMORY_BASIC_INFORMATION mbi;
  if (!p || !VirtualQuery(p, &mbi, sizeof mbi) || mbi.State != MEM_COMMIT) return false;
  if (mbi.Protect & (PAGE_NOACCESS | PAGE_GUARD)) return false;
  // The whole range must lie in one region of like pages; one that runs on into the next region
  // counts as unreadable.
  const char* end = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize;
  return static_cast<const char*>(p) + n <= end;
}

}  // namespace

// --- Impl helpers ---------------------------------------------------------------------------

void Host::Impl::Event(const std::string& line) {
  if (sink) sink(line);
}

void Host::Impl::RecordFault(const std::string& where, const std::string& what) {
  faults.push_back({where, what});
  Event("FAULT in " + where + ": " + what);
}

void Host::Impl::Callback(Instance* inst, SINT32 service, UINT32 extra) {
  // Logged before the null check below, so the log shows the host's calls even for a gauge that
  // has no callback.
  if (keep_call_log) call_log.push_back(inst->name + ":" + std::to_string(service));
  GAUGE_CALLBACK cb = inst->header->gauge_callback;
  if (!cb) return;
  PGAUGEHDR header = inst->header;
  const std::string where = inst->name + " callback " + ServiceName(service);
  // The guard's own set-up is the host's time; only the callback inside it is the gauge's.
  TimedAs(inst, timed_phase, false, [&] {
    CallIntoGauge(
        where, [&] { TimedAs(nullptr, timed_phase, true, [&] { cb(header, service, extra); }); });
  });
}

void Host::Impl::DeliverPending() {
  while (!pending_open.empty()) {
    // Copied and removed before the callbacks run, since a callback may open another window and
    // append to this list. The outer loop then picks up the newcomer.
    const uint32_t ident = pending_open.front();
    pending_open.erase(pending_open.begin());
    for (auto& inst : instances)
      if (inst->connected && inst->window == ident)
        Callback(inst.get(), PANEL_SERVICE_PANEL_OPEN, 0);
  }
}

void Host::Impl::WindowOpened(uint32_t ident) {
  // Delivered once the gauge code that opened the window has returned, never inside it.
  pending_open.push_back(ident);
  // Depth 0 means that no gauge code is running, so a window opened by the host itself is
  // announced at once.
  if (gauge_depth == 0) DeliverPending();
}

// The header's address identifies the instance, which works because Place gives a second instance
// of a gauge its own header copy.
Instance* Host::Impl::InstanceOf(PGAUGEHDR header) {
  for (auto& inst : instances)
    if (inst->header == header) return inst.get();
  return nullptr;
}

// An id is the index into named, so entries must keep their places: new ones are appended and none
// may be removed or sorted.
NamedVar* Host::Impl::NamedById(ID id) {
  return id >= 0 && size_t(id) < named.size() ? &named[size_t(id)] : nullptr;
}

int Host::Impl::NamedIndex(const std::string& name) const {
  for (size_t i = 0; i < named.size(); ++i)
    if (named[i].name == name) return int(i);
  return -1;
}

// The pointer lasts until the 4096th text kept after this one pushes it off the front. Code that
// needs the text for longer must copy it.
const char* Host::Impl::KeepString(const std::string& s) {
  host_strings.push_back(s);
  if (host_strings.size() > 4096) host_strings.pop_front();  // callers use a text right away
  return host_strings.back().c_str();
}

void Host::Impl::FillVar(MODULE_VAR* var) {
  TokenSlot& slot = tokens[var->id];
  // The pointer leads to the host's own slot, so it follows later changes of the token, while
  // var_value is a copy taken now. Asking for an unknown id creates its slot.
  var->var_ptr = slot.is_string ? static_cast<void*>(&slot.text[0]) : &slot.value;
  var->var_type = slot.is_string ? TYPE_PVOID : slot.integer ? TYPE_SINT32 : TYPE_FLOAT64;
  // The old value must be saved before the next line replaces it.
  var->var_old = var->var_value;
  var->var_value = slot.value;
  // The real host lets the avionics service module answer the variables of the event ranges
  // its clients registered (0x103E8-0x103EA for the GNS530); ours asks the loaded stand-in
  // module first and falls back to its own token when no range answers.
  for (auto read : service_reads) {
    // Each reader gets a copy, so one that declines cannot spoil the gauge's record. The first to
    // return 1 wins, and only its var_value is taken over.
    MODULE_VAR record = *var;
    if (read(&record) == 1) {
      var->var_value = record.var_value;
      break;
    }
  }
}

// Reads the union member that fits the record's type. Types without a case of their own,
// TYPE_FLOAT64 among them, are read as a double.
double Host::Impl::VarNumber(const MODULE_VAR& var) const {
  switch (var.var_type) {
    case TYPE_SINT32:
    case TYPE_ENUM32:
    case TYPE_BOOL32:
    case TYPE_ENUM:
    case TYPE_BOOL:
    case TYPE_FLAGS:
    case TYPE_FLAGS32:
      return var.var_value.e;
    case TYPE_UINT32:
      return var.var_value.d;
    default:
      return var.var_value.n;
  }
}

// Makes the record on first use and never replaces it. Its address must stay fixed, because gauges
// receive it when they connect and their headers point at the name inside it.
PanelWindowRecord* Host::Impl::WindowRecord(uint32_t ident) {
  auto& slot = panel_windows[ident];
  if (!slot) {
    slot.reset(new PanelWindowRecord);
    slot->ident = ident;
  }
  return slot.get();
}

// --- Host -----------------------------------------------------------------------------------

Host::Host() : impl_(new Impl) {
  // One host at a time: gauges reach it through free functions.
  if (g_host) std::fprintf(stderr, "simhost: a second Host replaces the live one\n");
  Impl::current = impl_.get();
  g_host = this;
  // LoadModule hands the address of this one table to each library, so it is filled before any
  // library can be loaded.
  InstallPanelServices(&impl_->panels);
  impl_->CreateHostWindows();
}

Host::~Host() {
  // The host's shutdown: every gauge is killed and disconnected (so timers and windows it made
  // go away), then the windows, then the libraries.
  for (auto& inst : impl_->instances) {
    // Kill comes before Disconnect, so a gauge still has its window while it cleans up.
    if (inst->installed && !inst->killed) Kill(inst.get());
    if (inst->connected) Disconnect(inst.get());
  }
  // Done while the libraries are still loaded, as a window's last messages may run code in them.
  // The loop below ends because Unload removes the entry it is given.
  impl_->DestroyHostWindows();
  while (!impl_->modules.empty()) Unload(impl_->modules.back().get());
  for (void* m : impl_->service_modules) FreeLibrary(static_cast<HMODULE>(m));
  // Put back after the libraries are freed, so code that runs while they unload still finds the
  // scenario's settings.
  impl_->RestoreSimulatorFolder();
  impl_->RestoreHostFiles();
  // A later Host may have taken over the pointers; then they are not this one's to clear.
  if (g_host == this) {
    Impl::current = nullptr;
    g_host = nullptr;
  }
}

Host* Host::Current() { return g_host; }

const std::string& Host::LastError() const { return impl_->last_error; }

// Loads a gauge library, checks its two exported tables before use, links it to the host and runs
// its ModuleInit. A name already loaded returns the same Module without a second load. On failure
// the result is null, the reason is in last_error and the library is freed again.
Module* Host::LoadModule(const std::string& name) {
  Impl& I = *impl_;
  auto fail = [&](const std::string& why) -> Module* {
    I.last_error = name + ": " + why;
    I.Event("load failed: " + I.last_error);
    return nullptr;
  };
  for (auto& m : I.modules)
    if (m->name == name) return m.get();
  // DllMain of the library runs here, under the guard like any other gauge code.
  HMODULE h = nullptr;
  DWORD load_error = 0;
  I.CallIntoGauge(name + " load", [&] {
    h = LoadLibraryA(name.c_str());
    // Read right after the load, before other calls can overwrite it. If the load faults, h stays
    // null and the failure is reported below.
    load_error = GetLastError();
  });
  if (!h) return fail("cannot load (error " + std::to_string(load_error) + ")");
  auto unload = [&](const std::string& why) {
    FreeLibrary(h);
    return fail(why);
  };
  auto* table = reinterpret_cast<GAUGE_IMPORT_TABLE*>(GetProcAddress(h, "ImportTable"));
  auto* linkage = reinterpret_cast<GAUGE_LINKAGE_VIEW*>(GetProcAddress(h, "Linkage"));
  if (!table) return unload("no ImportTable export");
  if (!linkage) return unload("no Linkage export");
  if (!Readable(table, sizeof *table)) return unload("ImportTable is not readable");
  // The table must hold the panel entry followed by an all-zero entry that ends it.
  if (table->PANELSentry.fnID != ID(PANELS_IMPORT_ID) || table->nullentry.fnID != 0 ||
      table->nullentry.fnptr != nullptr)
    return unload("ImportTable is not {0x0F, ptr}, {0, null}");
  // Room for the fixed prefix and one header pointer; the loop below checks each further pointer
  // as it gets there.
  if (!Readable(linkage, sizeof(MODULE_LINKAGE_PREFIX) + sizeof(PGAUGEHDR)))
    return unload("Linkage is not readable");
  if (linkage->ModuleID != ID(GAUGE_MODULE_ID)) return unload("Linkage module id is not 0x13");
  if (linkage->ModuleVersion != GAUGE_LINKAGE_VERSION)
    return unload("Linkage version is not 0x900");
  std::unique_ptr<Module> m(new Module);
  m->name = name;
  m->handle = h;
  m->import_table = table;
  m->linkage = linkage;
  // The list ends at a null pointer. The limit of 1024 stops the walk when a library has left the
  // null out.
  for (size_t i = 0; i < 1024; ++i) {
    if (!Readable(&linkage->gauge_header_ptr[i], sizeof(PGAUGEHDR)))
      return unload("Linkage header list runs off the module");
    PGAUGEHDR hdr = linkage->gauge_header_ptr[i];
    if (!hdr) break;
    // Only the part before user_area has to be readable; the host does not depend on what follows
    // it.
    if (!Readable(hdr, offsetof(GAUGEHDR, user_area)))
      return unload("gauge header " + std::to_string(i) + " is not readable");
    m->headers.push_back(hdr);
  }
  // The names are gauge memory too: read them once, under the guard.
  if (!I.CallIntoGauge(name + " gauge names", [&] {
        // A null name becomes an empty one instead of being skipped, because Place uses the same
        // index for names and headers.
        for (PGAUGEHDR hdr : m->headers) m->names.push_back(hdr->gauge_name ? hdr->gauge_name : "");
      }))
    return unload("a gauge name is not readable");
  // Filled in before ModuleInit, which may already call the panel services.
  table->PANELSentry.fnptr = &I.panels;
  I.AnswerBoxesOf(h);
  // Covers libraries loaded after DriveClock was called; DriveClock itself covers those already in
  // modules. Without a clock step this does nothing.
  I.DriveClockOf(h);
  if (linkage->ModuleInit && !I.CallIntoGauge(name + " ModuleInit", [&] { linkage->ModuleInit(); }))
    return unload("ModuleInit faulted");
  std::string names;
  for (const std::string& n : m->names) names += " " + n;
  I.Event("loaded " + name + ":" + names);
  // Entered only after every check has passed, so modules never holds a library that failed to
  // load.
  I.modules.push_back(std::move(m));
  return I.modules.back().get();
}

bool Host::LoadServiceModule(const std::string& name) {
  HMODULE h = nullptr;
  impl_->CallIntoGauge(name + " load", [&] { h = LoadLibraryA(name.c_str()); });
  // The second try is for relative names only; one with a drive letter or a leading backslash
  // already says where the file is.
  if (!h && name.find(':') == std::string::npos && name[0] != '\\') {
    // A relative path names a file below the host's own folder (gpsengine\QvxGns530.dll).
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string path(exe, n);
    // The + 1 keeps the backslash: "C:\sim\simhost.exe" becomes "C:\sim\", to which the name is
    // added.
    path = path.substr(0, path.find_last_of('\\') + 1) + name;
    impl_->CallIntoGauge(name + " load", [&] { h = LoadLibraryA(path.c_str()); });
  }
  if (!h) {
    impl_->last_error = name + ": cannot load (error " + std::to_string(GetLastError()) + ")";
    impl_->Event("service load failed: " + impl_->last_error);
    return false;
  }
  impl_->service_modules.push_back(h);
  // Both exports are optional. A module without them still loads, but adds no tick counter and
  // answers no variables in FillVar.
  if (auto* busy = reinterpret_cast<volatile uint64_t*>(GetProcAddress(h, "StandInBusyTicks")))
    impl_->platform_ticks.push_back(busy);
  if (auto read = reinterpret_cast<int (*)(MODULE_VAR*)>(
          reinterpret_cast<void*>(GetProcAddress(h, "QvxSrvTestReadEvent"))))
    impl_->service_reads.push_back(read);
  impl_->Event("service module " + name + " loaded");
  return true;
}

void Host::Unload(Module* module) {
  Impl& I = *impl_;
  auto it = std::find_if(I.modules.begin(), I.modules.end(),
                         [&](const std::unique_ptr<Module>& m) { return m.get() == module; });
  if (it == I.modules.end()) return;
  // The gauges are ended first, while the library's code and headers are still in memory. A module
  // pointer the host does not know has already been ignored above.
  for (auto& inst : I.instances) {
    if (inst->module != module) continue;
    if (inst->installed && !inst->killed) Kill(inst.get());
    if (inst->connected) Disconnect(inst.get());
  }
  I.instances.erase(
      std::remove_if(I.instances.begin(), I.instances.end(),
                     [&](const std::unique_ptr<Instance>& i) { return i->module == module; }),
      I.instances.end());
  // Runs after the last gauge has gone but before the panel table is taken away, so ModuleDeinit
  // can still call the services.
  if (module->linkage->ModuleDeinit)
    I.CallIntoGauge(module->name + " ModuleDeinit", [&] { module->linkage->ModuleDeinit(); });
  module->import_table->PANELSentry.fnptr = nullptr;
  // The handle and the name are copied because erasing the entry destroys the Module, and both are
  // needed afterwards.
  HMODULE h = static_cast<HMODULE>(module->handle);
  const std::string name = module->name;
  I.modules.erase(it);
  I.CallIntoGauge(name + " unload", [&] { FreeLibrary(h); });  // DllMain runs here
  I.Event("unloaded " + name);
}

// Makes an instance of the named gauge but calls none of its code; Start or StartAll does that.
// The name is matched without regard to case, and the first match in the library's list wins.
Instance* Host::Place(Module* module, const std::string& gauge, uint32_t window_ident, int x, int y,
                      int w, int h, const std::string& params) {
  Impl& I = *impl_;
  if (!module) {
    I.last_error = "no module to place " + gauge + " from";
    return nullptr;
  }
  PGAUGEHDR found = nullptr;
  std::string found_name;
  for (size_t i = 0; i < module->headers.size(); ++i)
    if (!found && SameName(module->names[i].c_str(), gauge))
      found = module->headers[i], found_name = module->names[i];
  if (!found) {
    I.last_error = module->name + " has no gauge " + gauge;
    I.Event("place failed: " + I.last_error);
    return nullptr;
  }
  std::unique_ptr<Instance> inst(new Instance);
  inst->module = module;
  inst->name = found_name;
  inst->header = found;
  bool static_in_use = false;
  for (auto& other : I.instances)
    if (other->header == found) static_in_use = true;
  // The first instance uses the library's own header. While that is taken, a further one gets a
  // copy, so that position, size and parameters do not overwrite each other.
  if (static_in_use) {
    inst->own_header.reset(new GAUGEHDR(*found));
    inst->header = inst->own_header.get();
  }
  // Kept in the instance because the header points straight at these characters. They must not be
  // resized once hdr->parameters is set.
  inst->params.assign(params.begin(), params.end());
  inst->params.push_back('\0');
  inst->window = window_ident;
  inst->x = x, inst->y = y, inst->w = w, inst->h = h;
  // The gauge's own pixels: its background (first element) bitmap, else its size in mm.
  Raster background;
  PELEMENT_HEADER root = found->elements_list ? found->elements_list[0] : nullptr;
  if (root && I.LoadBitmap(module->handle, root->resource_id, &background, nullptr)) {
    inst->design_w = background.w, inst->design_h = background.h;
  } else {
    // Without a bitmap, a missing height follows the shape asked for: 100 mm wide, no height,
    // placed at 200x100, gives 100 * 100 / 200 = 50. With no usable shape the gauge is taken as
    // square.
    inst->design_w = found->size_x_mm ? int(found->size_x_mm) : (w > 0 ? w : 1);
    inst->design_h = found->size_y_mm ? int(found->size_y_mm)
                                      : (w > 0 && h > 0 ? inst->design_w * h / w : inst->design_w);
  }
  // A width or height of zero or less asks for the gauge's own size.
  if (w <= 0) inst->w = inst->design_w;
  if (h <= 0) inst->h = inst->design_h;
  GAUGEHDR* hdr = inst->header;
  hdr->position = {x, y};
  hdr->size = {inst->w, inst->h};
  hdr->parameters = inst->params.data();
  // Points into the window's record, so a later SetWindowName shows through without touching the
  // header.
  hdr->reserved2 = I.WindowRecord(window_ident)->name;
  // The scale from the gauge's own pixels to the placed size: a 200 pixel background placed 300
  // wide gives 1.5.
  hdr->x_adjust = float(inst->w) / float(inst->design_w > 0 ? inst->design_w : 1);
  hdr->y_adjust = float(inst->h) / float(inst->design_h > 0 ? inst->design_h : 1);
  I.Event("placed " + inst->name + " on window " + std::to_string(window_ident) + " at " +
          std::to_string(x) + "," + std::to_string(y) + " size " + std::to_string(inst->w) + "x" +
          std::to_string(inst->h));
  I.instances.push_back(std::move(inst));
  return I.instances.back().get();
}

PGAUGEHDR Host::Header(Instance* inst) const { return inst ? inst->header : nullptr; }

Instance* Host::Find(const std::string& gauge, int nth) const {
  // nth counts from 0 and drops only on a matching name, because && skips the second test
  // otherwise. With nth = 1 the first match lowers it to 0 and the second is returned.
  for (auto& inst : impl_->instances)
    if (SameName(inst->name.c_str(), gauge) && nth-- == 0) return inst.get();
  return nullptr;
}

std::vector<Instance*> Host::Instances() const {
  std::vector<Instance*> out;
  for (auto& inst : impl_->instances) out.push_back(inst.get());
  return out;
}

std::string Host::Name(Instance* inst) const { return inst ? inst->name : std::string(); }

static PELEMENT_HEADER RootOf(Instance* inst) {
  return inst->header->elements_list ? inst->header->elements_list[0] : nullptr;
}

// Element records are gauge memory: the host walks them under the guard, so a broken list is
// reported as the gauge's fault.
template <class F>
static void WithElements(Host::Impl& I, Instance* inst, const char* step, F&& f) {
  // RootOf reads the gauge's header and list, so it too is called inside the guard.
  I.CallIntoGauge(inst->name + " element " + step, [&] { f(RootOf(inst)); });
}

// Does nothing for a gauge already installed, but takes a killed one, which is how a gauge is
// brought back. The elements are queried, installed and initialized between the gauge's two
// install callbacks.
void Host::Install(Instance* inst) {
  if (!inst || inst->installed) return;
  Impl& I = *impl_;
  const UINT32 resource = UINT32(reinterpret_cast<uintptr_t>(inst->module->handle));
  I.Callback(inst, PANEL_SERVICE_PRE_INSTALL, resource);
  WithElements(I, inst, "install", [&](PELEMENT_HEADER root) {
    I.ElementsQuery(root);
    I.ElementsInstall(root, inst->module->handle);
    I.ElementsInitialize(root);
  });
  I.Callback(inst, PANEL_SERVICE_POST_INSTALL, resource);
  inst->installed = true;
  inst->killed = false;
}

void Host::Connect(Instance* inst) {
  if (!inst || inst->connected) return;
  PanelWindowRecord* rec = impl_->WindowRecord(inst->window);
  // The callback's extra value is the address of the window record; Disconnect passes the same
  // one.
  impl_->Callback(inst, PANEL_SERVICE_CONNECT_TO_WINDOW, UINT32(reinterpret_cast<uintptr_t>(rec)));
  inst->connected = true;
}

void Host::Start(Instance* inst) {
  Connect(inst);
  Install(inst);
}

void Host::StartAll() {
  // Works in two passes, so every gauge is connected before the first is installed. Killed gauges
  // are left alone here; Start brings one back.
  std::vector<Instance*> all = Instances();
  for (Instance* inst : all)
    if (!inst->killed) Connect(inst);
  for (Instance* inst : all)
    if (!inst->killed) Install(inst);
}

void Host::Frame() {
  Impl& I = *impl_;
  // Moved on first, so all gauges in this frame see the same new time and position.
  I.StepClockAndFlight();
  // Every connected gauge is updated, then every one is drawn (whether or not its window is
  // visible, so tests see each gauge's draw calls, unless only open windows are drawn).
  std::vector<Instance*> live;
  // The list is fixed before any gauge runs, so updating and drawing cover the same gauges in the
  // same order.
  for (auto& inst : I.instances)
    if (inst->connected && !inst->killed) live.push_back(inst.get());
  for (Instance* inst : live)
    I.TimedAs(inst, kTimedUpdate, false, [&] {
      I.Callback(inst, PANEL_SERVICE_PRE_UPDATE, 0);
      WithElements(I, inst, "update", [&](PELEMENT_HEADER root) { I.ElementsUpdate(root); });
      I.Callback(inst, PANEL_SERVICE_POST_UPDATE, 0);
    });
  for (Instance* inst : live) {
    // Skips the drawing only; a gauge on a closed window has still been updated above.
    if (I.draw_open_windows_only && !I.visible.count(inst->window)) continue;
    I.TimedAs(inst, kTimedDraw, false, [&] {
      I.Callback(inst, PANEL_SERVICE_PRE_DRAW, 0);
      WithElements(I, inst, "plot", [&](PELEMENT_HEADER root) { I.ElementsPlot(root); });
      I.Callback(inst, PANEL_SERVICE_POST_DRAW, 0);
    });
  }
}

void Host::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void Host::Kill(Instance* inst) {
  // Only an installed gauge can be killed, so a repeated call does nothing.
  if (!inst || !inst->installed || inst->killed) return;
  impl_->Callback(inst, PANEL_SERVICE_PRE_KILL, 0);
  WithElements(*impl_, inst, "kill", [&](PELEMENT_HEADER root) { impl_->ElementsKill(root); });
  inst->killed = true;
  inst->installed = false;  // the host may install it again (an aircraft reload)
}

void Host::Disconnect(Instance* inst) {
  if (!inst || !inst->connected) return;
  PanelWindowRecord* rec = impl_->WindowRecord(inst->window);
  impl_->Callback(inst, PANEL_SERVICE_DISCONNECT, UINT32(reinterpret_cast<uintptr_t>(rec)));
  inst->connected = false;
}

const std::vector<std::string>& Host::CallLog() const { return impl_->call_log; }
void Host::ClearCallLog() { impl_->call_log.clear(); }

// --- tokens, keys, named and registered variables --------------------------------------------

void Host::SetToken(int id, double value) {
  TokenSlot& slot = impl_->tokens[id];
  if (slot.integer) {
    // Clears the whole union first, so no bytes of an earlier double remain beside the smaller
    // integer. The fraction is cut: 2.9 is stored as 2.
    slot.value = UNIVERSAL_VAR{};
    slot.value.e = int32_t(value);
  } else {
    slot.value.n = value;
  }
}

// Also turns the token into an integer one, and later SetToken calls then store whole numbers
// until MarkIntToken changes it back.
void Host::SetIntToken(int id, int32_t value) {
  TokenSlot& slot = impl_->tokens[id];
  slot.integer = true;
  slot.value = UNIVERSAL_VAR{};
  slot.value.e = value;
}

void Host::MarkIntToken(int id, bool integer) {
  TokenSlot& slot = impl_->tokens[id];
  if (slot.integer == integer) return;
  // The number is read in the old form and stored in the new one, so changing the kind keeps it
  // apart from the fraction: 3.7 becomes 3.
  const double v = slot.integer ? double(slot.value.e) : slot.value.n;
  slot.integer = integer;
  slot.value = UNIVERSAL_VAR{};
  if (integer)
    slot.value.e = int32_t(v);
  else
    slot.value.n = v;
}

void Host::SetStringToken(int id, const std::string& text) {
  TokenSlot& slot = impl_->tokens[id];
  slot.is_string = true;
  slot.text = text;
  slot.value = UNIVERSAL_VAR{};
  // Set again on each call, as assigning a longer text can move its characters. Pointers handed
  // out earlier may then be stale.
  slot.value.p = &slot.text[0];
}

// Looks up without creating a slot; a token that was never set reads as 0.
double Host::Token(int id) const {
  auto it = impl_->tokens.find(id);
  if (it == impl_->tokens.end()) return 0;
  return it->second.integer ? double(it->second.value.e) : it->second.value.n;
}

const std::vector<KeyEvent>& Host::KeyLog() const { return impl_->key_log; }
void Host::ClearKeyLog() { impl_->key_log.clear(); }
void Host::OnKey(uint32_t id, KeyEffect effect) { impl_->key_effects.insert({id, effect}); }

// An unknown name reads as 0, like a variable that holds 0; HasNamed tells the two apart.
double Host::Named(const std::string& name) const {
  const int i = impl_->NamedIndex(name);
  return i < 0 ? 0.0 : impl_->named[size_t(i)].value;
}

void Host::SetNamed(const std::string& name, double value) {
  int i = impl_->NamedIndex(name);
  if (i < 0) {
    impl_->named.push_back({name, 0, 0});
    i = int(impl_->named.size() - 1);
  }
  // The host's own write does not touch the writes count that NamedWrites reports.
  impl_->named[size_t(i)].value = value;
}

int Host::NamedWrites(const std::string& name) const {
  const int i = impl_->NamedIndex(name);
  return i < 0 ? 0 : impl_->named[size_t(i)].writes;
}

bool Host::HasNamed(const std::string& name) const { return impl_->NamedIndex(name) >= 0; }

unsigned char* Host::GpsNavRecord() { return impl_->gps_record_block + 4; }

// Gauges find the record through an integer token that holds its address, with 0 for hidden. The
// address must fit in 32 bits.
void Host::ShowGpsNavRecord(bool shown) {
  SetIntToken(kGpsNavRecordVariable,
              shown ? int32_t(reinterpret_cast<uintptr_t>(GpsNavRecord())) : 0);
}

void* Host::Registered(const std::string& name) const {
  auto it = impl_->registered.find(name);
  return it == impl_->registered.end() ? nullptr : it->second.ptr;
}

int Host::RegisteredType(const std::string& name) const {
  auto it = impl_->registered.find(name);
  return it == impl_->registered.end() ? -1 : it->second.type;
}

// --- windows, simulation variables, calculator -----------------------------------------------

void Host::SetWindowVisible(uint32_t ident, bool visible) {
  if (visible)
    impl_->visible.insert(ident);
  else
    impl_->visible.erase(ident);
}

void Host::DrawOpenWindowsOnly(bool only_open) { impl_->draw_open_windows_only = only_open; }

bool Host::WindowVisible(uint32_t ident) const { return impl_->visible.count(ident) != 0; }
const std::vector<WindowChange>& Host::WindowLog() const { return impl_->window_log; }
void Host::ClearWindowLog() { impl_->window_log.clear(); }

void Host::SetUnits(const std::string& unit_name, int units_enum) {
  impl_->units[unit_name] = units_enum;
}

// Ties the name to its number and sets the value at index 0. SetAircraftVarValue sets other
// indexes under the same number.
void Host::SetAircraftVar(const std::string& simvar, int simvar_enum, double value) {
  impl_->simvar_enums[simvar] = simvar_enum;
  impl_->simvar_values[{simvar_enum, 0}] = value;
}

void Host::SetAircraftVarValue(int simvar_enum, double value, int index) {
  impl_->simvar_values[{simvar_enum, index}] = value;
}

void Host::SetCalculator(bool ok, const std::string& result) {
  impl_->calc_ok = ok;
  impl_->calc_result = result;
}

void Host::SetCalculatorNumber(double number) { impl_->calc_number = number; }
const std::vector<std::string>& Host::CalculatorLog() const { return impl_->calc_log; }

// --- host windows, faults, services ---------------------------------------------------------

void* Host::MainWindow() const { return impl_->main_window; }

void Host::SetWindowName(uint32_t ident, const std::string& name) {
  PanelWindowRecord* w = impl_->WindowRecord(ident);
  // Written in place, since gauge headers point at this buffer; a name too long for it is cut and
  // still ends in a null.
  std::snprintf(w->name, sizeof w->name, "%s", name.c_str());
}

void* Host::CreatePanelWindow(uint32_t ident, const std::string& title, bool child) {
  // The record gets its name first, so it is complete when the window is created.
  SetWindowName(ident, title);
  return impl_->CreatePanelWindow(ident, title, child);
}

void Host::PumpMessages(int ms) { impl_->PumpMessages(ms); }

const std::vector<Fault>& Host::Faults() const { return impl_->faults; }

void Host::SetEventSink(std::function<void(const std::string&)> sink) {
  impl_->sink = std::move(sink);
}

PANELS* Host::Panels() { return &impl_->panels; }

}  // namespace simhost
