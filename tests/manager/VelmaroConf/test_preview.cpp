// The model preview on the real Direct3D 8 device (Wine on Xvfb; skips without a display):
// the demo aircraft's archive, textures and background loaded and drawn, read back from the
// back buffer; device loss; every archive failure reported once with the work folder left
// empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "AircraftDatabase.h"
#include "FaultyDirect3D.h"
#include "FixtureFiles.h"
#include "ManagerTestFixture.h"
#include "PreviewCommand.h"
#include "PreviewWindow.h"
#include "TestDevice.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

constexpr uint32_t kClear = 0x4E76B4;
constexpr int kVariation1 = 200;  // aircraft 0, variation 1: 100 x 1 x 2

bool Copy(const CString& from, const CString& to) {
  MakeFolders(to.Left(to.ReverseFind('\\')));
  return CopyFileA(from, to, FALSE) != FALSE;
}

// Fraction of pixels that are not the clear colour.
double Covered(const texpix::ArgbImage& image) {
  size_t n = 0;
  for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) != kClear;
  return image.pixels.empty() ? 0 : double(n) / image.pixels.size();
}

void SavePng(const texpix::ArgbImage& image, const char* name) {
  std::vector<uint8_t> rgb;
  for (uint32_t p : image.pixels)
    rgb.insert(rgb.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  std::vector<uint8_t> png;
  stbi_write_png_to_func(
      [](void* c, void* d, int n) {
        auto* out = static_cast<std::vector<uint8_t>*>(c);
        out->insert(out->end(), static_cast<uint8_t*>(d), static_cast<uint8_t*>(d) + n);
      },
      &png, int(image.width), int(image.height), 3, rgb.data(), int(image.width) * 3);
  WriteFileBytes(name, png);
}

texpix::ArgbImage g_frame;  // the last frame drawn, read just before it was presented
void CaptureFrame(IDirect3DDevice8* device) { g_frame = testimg::ReadBackBuffer(device); }

class PreviewTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Loss() = DeviceLoss();
    const CString demo = VELMARO_DEMO_AIRCRAFT, fixture = VELMARO_FIXTURE;
    const CString cvt64 = app.aircraftFolder + "\\cvt64\\";
    ASSERT_TRUE(Copy(fixture + "\\Velmaro\\config\\CVT64.ini", ConfigDir() + "CVT64.ini"));
    ASSERT_TRUE(Copy(fixture + "\\FS9\\Aircraft\\cvt64\\aircraft.cfg", cvt64 + "aircraft.cfg"));
    ASSERT_TRUE(Copy(demo + "\\Model\\CVT64.cvm", app.programFolder + "\\Model\\CVT64.cvm"));
    ASSERT_TRUE(Copy(demo + "\\back.jpg", app.programFolder + "\\back.jpg"));
    for (const char* folder : {"texture", "texture.N64DX", "texture.N64CL"})
      for (const char* file : {"cvt64_t.bmp", "cvt64_wing.bmp"})
        ASSERT_TRUE(
            Copy(demo + "\\textures\\" + folder + "\\" + file, cvt64 + folder + "\\" + file));
    // The canopy's glass, one of the aircraft's own textures, is in its own folder only.
    ASSERT_TRUE(
        Copy(demo + "\\textures\\texture\\cvt64_glass.bmp", cvt64 + "texture\\cvt64_glass.bmp"));
    AllocateRecords();
    BuildDatabase();
    ASSERT_EQ(1, app.recordCount);
    app.selectedAircraft = 0;
    if (!window.Create()) GTEST_SKIP() << "no display";
    if (!app.model.Attach(window.Child())) GTEST_SKIP() << "no Direct3D 8 device";
    ASSERT_TRUE(boxes.empty());
    InjectDeviceLoss(Device());
    Loss().beforePresent = CaptureFrame;
  }
  void TearDown() override {
    app.model.ClearMaterials();
    app.model.ReleaseModel();
    ManagerTest::TearDown();
  }
  IDirect3DDevice8* Device() { return app.model.device; }
  texpix::ArgbImage Frame() {
    g_frame = texpix::ArgbImage();
    EXPECT_TRUE(app.model.Draw());
    return g_frame;
  }

  PreviewWindow window;
};

TEST_F(PreviewTest, DrawsTheDemoAircraftTexturedOverItsBackground) {
  auto loadStart = std::chrono::steady_clock::now();
  ASSERT_TRUE(PreviewAircraft(kVariation1));
  std::printf(
      "[ preview ] Preview command (textures converted, archive, model, materials): %.0f ms\n",
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
          .count());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(List(app.programFolder + "\\temp").empty());  // textures gone again
  CModel& model = app.model;
  ASSERT_TRUE(model.modelReady);
  ASSERT_EQ(7u, model.materialCount);  // fuselage, canopy, wing, tailplane, fin, nacelles, props
  EXPECT_NE(nullptr, model.textures[0]);
  EXPECT_NE(nullptr, model.textures[2]);
  EXPECT_NE(model.textures[0], model.textures[2]);
  // The canopy's glass comes from the aircraft's own folder (the variation's has none).
  EXPECT_NE(nullptr, model.textures[1]);
  EXPECT_NE(model.textures[0], model.textures[1]);
  // Parts naming the same texture share one texture object, held once.
  EXPECT_EQ(model.textures[0], model.textures[4]);
  EXPECT_EQ(2u, model.textures[0]->AddRef());
  model.textures[0]->Release();
  EXPECT_FLOAT_EQ(1.0f, model.materials[0].Diffuse.g);
  EXPECT_FLOAT_EQ(40.0f, model.materials[0].Power);

  texpix::ArgbImage withBackground = Frame();
  ASSERT_EQ(PreviewWindow::kWidth, int(withBackground.width));
  EXPECT_GT(Covered(withBackground), 0.99);  // the picture fills the frame
  SavePng(withBackground, "preview_side.png");

  model.showBackground = 0;
  texpix::ArgbImage modelOnly = Frame();
  // The model itself covers a good part of the frame, and the middle of the fuselage.
  EXPECT_GT(Covered(modelOnly), 0.08);
  EXPECT_LT(Covered(modelOnly), 0.6);
  EXPECT_NE(kClear, modelOnly.at(200, 150) & 0xFFFFFF);
  EXPECT_EQ(kClear, modelOnly.at(2, 2) & 0xFFFFFF);

  model.showBackground = 1;
  model.yaw = 140;
  model.pitch = 25;
  model.distance = 12;
  SavePng(Frame(), "preview_three_quarter.png");

  // Timing of one frame of the demo model (the preview's tick is 100 ms), without the test's
  // read-back of each frame: the best of three runs of ten frames, as the machine is shared.
  Loss().beforePresent = nullptr;
  const int frames = 10;
  double ms = 1e9;
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      ASSERT_TRUE(model.Draw());
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ms = std::min(ms, std::chrono::duration<double, std::milli>(elapsed).count() / frames);
  }
  std::printf("[ preview ] Draw of the demo model: %.2f ms per frame (%u faces)\n", ms,
              unsigned(model.mesh->GetNumFaces()));
  RecordProperty("draw_ms", int(ms * 1000));
  EXPECT_LT(ms, 50.0);
}

TEST_F(PreviewTest, DistanceIsClampedAndTheWizardPreviewCutsFromThePaintScheme) {
  const CString scheme = app.programFolder + "\\paint schemes\\red_blue.bmp";
  ASSERT_TRUE(WriteBmp24(scheme, 256, 64, [](int x, int, uint8_t p[3]) {
    p[0] = x < 128 ? 0x20 : 0xE0;
    p[1] = 0x30;
    p[2] = x < 128 ? 0xE0 : 0x20;
  }));
  app.paintSchemePath = scheme;
  ASSERT_TRUE(PreviewAircraft(100002));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(List(app.programFolder + "\\temp").empty());
  ASSERT_TRUE(app.model.modelReady);
  EXPECT_NE(nullptr, app.model.textures[0]);  // cut from the paint scheme
  EXPECT_NE(nullptr, app.model.textures[1]);  // the aircraft's own glass
  app.model.distance = 45;
  app.model.Draw();
  EXPECT_FLOAT_EQ(30.0f, app.model.distance);
  app.model.distance = -3;
  app.model.Draw();
  EXPECT_FLOAT_EQ(0.0f, app.model.distance);
}

TEST_F(PreviewTest, TheWizardPreviewOfADamagedPaintSchemeReportsItAndLoadsNothing) {
  const CString scheme = app.programFolder + "\\paint schemes\\red_blue.bmp";
  ASSERT_TRUE(WriteBmp24(scheme, 256, 64, [](int, int, uint8_t p[3]) { p[0] = p[1] = p[2] = 9; }));
  std::vector<uint8_t> bytes = ReadFileBytes(scheme);
  bytes.resize(bytes.size() - 4096);  // cut short by a page
  ASSERT_TRUE(WriteFileBytes(scheme, bytes));
  app.paintSchemePath = scheme;
  EXPECT_FALSE(PreviewAircraft(100002));
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(0u, boxes[0].text.find("Error at Are you sure this is a Template?: red_blue.bmp: The "
                                   "file is cut short"))
      << boxes[0].text;
  EXPECT_FALSE(app.model.modelReady);
  EXPECT_TRUE(List(app.programFolder + "\\temp").empty());
}

TEST_F(PreviewTest, KeepsDrawingAfterADeviceLossAndItsReset) {
  ASSERT_TRUE(PreviewAircraft(kVariation1));
  CModel& model = app.model;
  model.showBackground = 0;
  const double before = Covered(Frame());
  ASSERT_GT(before, 0.08);

  Loss().presentsToFail = 1;
  EXPECT_TRUE(model.Draw());  // Present reports the loss: the timer goes on
  EXPECT_TRUE(model.deviceLost);
  Loss().lostCalls = 2;
  Loss().notResetCalls = 1;
  EXPECT_TRUE(model.Draw());  // still lost: nothing drawn
  EXPECT_TRUE(model.Draw());
  EXPECT_EQ(0, Loss().resets);
  EXPECT_TRUE(model.Draw());  // not reset yet: reset, and the preview goes on
  EXPECT_EQ(1, Loss().resets);
  EXPECT_FALSE(model.deviceLost);

  // The reset set every state back to its default; the preview set its own again.
  DWORD lighting = 0, ambient = 0;
  BOOL lightOn = FALSE;
  Device()->GetRenderState(D3DRS_LIGHTING, &lighting);
  Device()->GetRenderState(D3DRS_AMBIENT, &ambient);
  Device()->GetLightEnable(1, &lightOn);
  EXPECT_EQ(DWORD(TRUE), lighting);
  EXPECT_EQ(DWORD(0xFF3F3F3F), ambient);
  EXPECT_TRUE(lightOn);
  D3DMATRIX projection;
  Device()->GetTransform(D3DTS_PROJECTION, &projection);
  EXPECT_FLOAT_EQ(model.projection._11, projection._11);
  EXPECT_FLOAT_EQ(1.0f, projection._34);
  texpix::ArgbImage after = Frame();
  EXPECT_NEAR(before, Covered(after), 0.01);  // the same picture as before the loss
  EXPECT_TRUE(boxes.empty());
}

struct ArchiveFault {
  const char* what;
  void (*damage)(const CString& archive);
  const char* password;  // the ModelPassword setting; null = not set
  const char* reason;
};

void Keep(const CString&) {}
void Remove(const CString& archive) { DeleteFileA(archive); }
void NotZip(const CString& archive) { WriteTextFile(archive, "this is not a zip archive"); }
void DamageData(const CString& archive) {
  std::vector<uint8_t> bytes = ReadFileBytes(archive);
  for (size_t i = 2000; i < 2100; ++i) bytes[i] ^= 0xA5;
  WriteFileBytes(archive, bytes);
}

const ArchiveFault kArchiveFaults[] = {
    {"missing archive", Remove, nullptr, "is missing"},
    {"not a zip archive", NotZip, nullptr, "not a zip archive"},
    {"wrong password", Keep, "Secret99", "password does not open"},
    {"damaged entry", DamageData, nullptr, "damaged"},
};

TEST_F(PreviewTest, ArchiveFailuresAreReportedOnceAndTheCommandStillCleansUp) {
  const CString archive = app.programFolder + "\\Model\\CVT64.cvm";
  const CString original = root + "\\CVT64.cvm";
  ASSERT_TRUE(CopyFileA(archive, original, FALSE));
  CString key;
  key.Format("SOFTWARE\\Corvale\\VelmaroTest%lu", GetCurrentProcessId());
  app.programKey.key = key;
  const char* key_ = app.programKey.key;
  for (const ArchiveFault& fault : kArchiveFaults) {
    SCOPED_TRACE(fault.what);
    boxes.clear();
    CopyFileA(original, archive, FALSE);
    fault.damage(archive);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_);
    if (fault.password) {
      HKEY k;
      ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_, 0, nullptr, 0,
                                               KEY_SET_VALUE, nullptr, &k, nullptr));
      RegSetValueExA(k, "ModelPassword", 0, REG_SZ, reinterpret_cast<const BYTE*>(fault.password),
                     DWORD(strlen(fault.password) + 1));
      RegCloseKey(k);
    }
    // The command runs to its end: textures prepared, the failure reported, folder emptied.
    EXPECT_TRUE(PreviewAircraft(kVariation1));
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(0u, boxes[0].text.find("Error at Load::ModelArchive: ")) << boxes[0].text;
    EXPECT_NE(std::string::npos, boxes[0].text.find(fault.reason)) << boxes[0].text;
    EXPECT_EQ(std::string::npos, boxes[0].text.find("t7m3q9W"));
    EXPECT_EQ(std::string::npos, boxes[0].text.find("Secret99"));
    EXPECT_FALSE(app.model.meshLoaded);
    EXPECT_FALSE(app.model.modelReady);
    EXPECT_TRUE(List(app.programFolder + "\\temp").empty());
    EXPECT_TRUE(app.model.Draw());  // the preview goes on, without a model
  }
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, key_);
  // The setting's own value opens the archive once it is right again.
  CopyFileA(original, archive, FALSE);
  boxes.clear();
  EXPECT_TRUE(PreviewAircraft(kVariation1));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(app.model.modelReady);
}

TEST_F(PreviewTest, AnIdNamingNoVariationLoadsNothing) {
  // 100 x 1 x 60: variation 59 of a 3-variation aircraft.
  EXPECT_FALSE(PreviewAircraft(6000));
  EXPECT_FALSE(app.model.modelReady);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
