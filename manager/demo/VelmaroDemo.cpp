// velmaro_demo <bundled fixture folder> <work folder> [<generated demo aircraft folder>]
// Installs the bundled demo aircraft into the work folder (simulator and manager folders, the
// paint template and textures drawn here, and the model archive, variation textures and
// background made at build time), then does what the Create, Delete and Preview buttons do:
// creates one variation with textures cut from the template and converted, deletes another,
// and previews the remaining ones in a preview window, each frame saved as a PNG file beside
// the work folder. Message boxes are printed instead of shown.
#include <cstdio>
#include <string>

#include "AircraftDatabase.h"
#include "CreatePlane.h"
#include "DeleteVariation.h"
#include "DemoInstall.h"
#include "FixtureFiles.h"
#include "HiddenDevice.h"
#include "ManagerApp.h"
#include "DeviceHooks.h"
#include "PixelFormat.h"
#include "PngFile.h"
#include "d3dx8readback.h"
#include "PreviewCommand.h"

namespace {

ManagerApp theApp;

int PrintBox(HWND, const char* text, const char* caption, UINT) {
  std::printf("  [message box \"%s\"] %s\n", caption, text);
  return IDOK;
}

bool Exists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The frame about to be presented, as RGB rows (the preview's back buffer is discarded by
// Present); the demo saves it as a picture.
std::vector<uint8_t> g_frame;
int g_frameWidth = 0, g_frameHeight = 0;

void CaptureFrame(IDirect3DDevice8* device) {
  g_frame.clear();
  texpix::ArgbImage image;
  if (FAILED(d3dx8::ReadBackBuffer(device, image))) return;
  for (uint32_t p : image.pixels)
    g_frame.insert(g_frame.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  g_frameWidth = int(image.width);
  g_frameHeight = int(image.height);
}

bool SaveFrame(const CString& path) {
  return !g_frame.empty() && WritePngFile(path, g_frameWidth, g_frameHeight, g_frame);
}

// The Preview button on each remaining variation, in a window of the preview area's size.
bool PreviewVariations(const CString& pictures) {
  ManagerApp& app = App();
  HWND window = CreateWindowExA(0, "STATIC", "Velmaro preview", WS_POPUP | WS_VISIBLE, 0, 0, 612,
                                468, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window || !app.model.Attach(window)) {
    std::printf("preview: no Direct3D device\n");
    return false;
  }
  InjectDeviceLoss(app.model.device);  // only its frame hook is used
  Loss().beforePresent = CaptureFrame;
  bool ok = true;
  const AircraftRecord& record = app.records[0];
  for (int v = 0; v < record.fltsimCount; ++v) {
    const CString registration = record.variations[v].atc_id;
    ok = PreviewAircraft(100 * 1 * (v + 1)) && app.model.modelReady && ok;
    // The side view of the type's InitPos for the first, a three-quarter view after.
    app.model.yaw = v == 0 ? 90.0f : 135.0f;
    app.model.pitch = v == 0 ? 0.0f : 20.0f;
    const DWORD start = GetTickCount();
    const bool drawn = app.model.Draw();
    const DWORD took = GetTickCount() - start;
    const CString png = pictures + "velmaro-preview-" + registration + ".png";
    const bool saved = SaveFrame(png);
    std::printf("preview: fltsim.%d %s: model %s, frame %s in %lu ms%s%s\n", v,
                registration.GetString(), app.model.modelReady ? "loaded" : "NOT loaded",
                drawn ? "drawn" : "NOT drawn", took, saved ? ", saved as " : "",
                saved ? png.GetString() : "");
    ok = ok && drawn;
  }
  app.model.ClearMaterials();
  app.model.ReleaseModel();
  app.model.ReleaseDevice();
  DestroyWindow(window);
  return ok;
}

void PrintVariations(const char* when) {
  ManagerApp& app = App();
  std::printf("%s: %d aircraft type(s)\n", when, app.recordCount);
  for (int a = 0; a < app.recordCount; ++a) {
    const AircraftRecord& r = app.records[a];
    std::printf("  %s (folder %s, %d textures, %d panel types)\n", r.templateStrings[0].GetString(),
                r.templateStrings[1].GetString(), r.textureCount, r.panelCount);
    for (int v = 0; v < r.fltsimCount; ++v)
      std::printf("    fltsim.%d  %-24s atc_id=%-7s texture=%s\n", v,
                  r.variations[v].Title.GetString(), r.variations[v].atc_id.GetString(),
                  r.variations[v].texture.GetString());
  }
}

void PrintFolder(const CString& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder + "\\*", &found);
  if (search == INVALID_HANDLE_VALUE) {
    std::printf("  %s: (none)\n", folder.GetString());
    return;
  }
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::vector<uint8_t> bytes = ReadFileBytes(folder + "\\" + found.cFileName);
    bool fs70 = bytes.size() >= 74 && std::string(bytes.begin() + 54, bytes.begin() + 58) == "FS70";
    std::string kind =
        fs70 ? (bytes[30] == 'D' ? "simulator texture, DXT3" : "simulator texture, 32-bit")
             : "copied";
    std::printf("    %-20s %7u bytes  %s\n", found.cFileName, static_cast<unsigned>(bytes.size()),
                kind.c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

int Run(const CString& fixture, const CString& work, const CString& generated) {
  ManagerApp& app = App();
  AfxSetMessageBoxHandler(PrintBox);
  if (!InstallDemo(fixture, work, generated)) return 2;
  app.programFolder = work + "\\Velmaro";
  app.simulatorFolder = work + "\\FS9";
  app.aircraftFolder = app.simulatorFolder + "\\Aircraft";
  std::printf("demo installation in %s\n", work.GetString());

  HiddenDevice device;
  if (device.Create()) {
    app.previewD3D = device.D3D();
    app.previewDevice = device.Device();
  } else {
    std::printf("no Direct3D device (is there a display?): conversions will fail\n");
  }

  AllocateRecords();
  BuildDatabase();
  PrintVariations("aircraft list");
  if (app.recordCount < 1) return 3;

  // The wizard's answers: registration, paint scheme, the VFR panel, a name, DXT3.
  app.selectedAircraft = 0;
  AircraftRecord& record = app.records[0];
  FltsimEntry& entry = record.variations[record.fltsimCount];
  entry.atc_id = "N123QV";
  entry.ui_variation = "Red_Blue";
  entry.panel = record.PanelDirName[1];
  entry.model = record.ModelDirName[1];
  app.paintSchemePath = app.programFolder + "\\paint schemes\\red_blue.bmp";
  app.texturePreference = kTextureDxt3;
  std::printf("create: registration %s, paint scheme red_blue.bmp, panel %s, DXT3\n",
              entry.atc_id.GetString(), record.VLName[1].GetString());
  CreateResult created = CreateVariation(false, false, nullptr);
  std::printf("  result: %s\n", created == CreateResult::kCreated ? "created" : "not created");
  PrintFolder(app.aircraftFolder + "\\cvt64\\texture.N123QV");
  AllocateRecords();
  BuildDatabase();
  PrintVariations("after the creation");

  std::printf("delete: fltsim.1 (%s)\n", app.records[0].variations[1].Title.GetString());
  DeleteResult deleted = DeleteVariation(0, 1);
  std::printf("  result: %s; texture.N64DX %s\n",
              deleted == DeleteResult::kDeleted ? "deleted" : "not fully deleted",
              Exists(app.aircraftFolder + "\\cvt64\\texture.N64DX") ? "still there" : "removed");
  AllocateRecords();
  BuildDatabase();
  PrintVariations("after the deletion");
  std::printf("aircraft.bak kept as the first backup: %s\n",
              Exists(app.aircraftFolder + "\\cvt64\\aircraft.bak") ? "yes" : "no");
  const bool previewed = generated.IsEmpty() || PreviewVariations(work + "\\..\\");
  FreeRecords();
  return created == CreateResult::kCreated && deleted == DeleteResult::kDeleted && previewed ? 0
                                                                                             : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::printf("usage: velmaro_demo <fixture folder> <work folder> [<demo aircraft folder>]\n");
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argc == 4 ? argv[3] : "");
  } catch (...) {
    std::printf("unexpected failure\n");
    return 1;
  }
}
