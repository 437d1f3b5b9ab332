// The Direct3D framework on the real Direct3D 8 (Wine on Xvfb; the device tests skip without a
// display), with faults injected where the platform would not fail on its own.
#include <gtest/gtest.h>

#include "D3DApp.h"
#include "FaultyDirect3D.h"
#include "ManagerTestFixture.h"
#include "PreviewWindow.h"

namespace {

// The loop hands over the address of the same variable each time, so the value kind must copy the
// element; Contains then finds 5 through an unrelated variable. The 17th element no longer fits in
// 16 places and doubles the capacity to 32.
TEST(GrowArray, GrowsTo16ThenDoublesAndComparesAsItsKindSays) {
  GrowArray values(GrowArray::kValues, sizeof(int));
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(S_OK, values.Add(&i));
  }
  EXPECT_EQ(16u, values.Capacity());
  int seventeen = 17;
  ASSERT_EQ(S_OK, values.Add(&seventeen));
  EXPECT_EQ(32u, values.Capacity());
  EXPECT_EQ(17u, values.Count());
  EXPECT_EQ(17, *static_cast<int*>(values.Get(16)));
  int copy = 5;
  EXPECT_TRUE(values.Contains(&copy));  // by value
  int missing = 99;
  EXPECT_FALSE(values.Contains(&missing));
  // The limit is the count of 17 and not the capacity of 32: index 17 has memory behind it but no
  // element.
  EXPECT_EQ(nullptr, values.Get(17));

  GrowArray pointers(GrowArray::kPointers);
  int a = 1, b = 1;
  ASSERT_EQ(S_OK, pointers.Add(&a));
  // For pointers, Get returns the stored pointer itself, not the address of its slot.
  EXPECT_EQ(&a, pointers.Get(0));
  EXPECT_TRUE(pointers.Contains(&a));
  EXPECT_FALSE(pointers.Contains(&b));  // by identity, not by what it points to

  // Elements of size 0 are refused and the count stays as it was.
  GrowArray empty(GrowArray::kValues, 0);
  EXPECT_EQ(E_FAIL, empty.Add(&a));
  EXPECT_EQ(0u, empty.Count());
}

class D3DAppTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // The faults are shared by the whole program, so those of the test before would otherwise
    // still be in force.
    Faults() = Direct3DFaults();
    ASSERT_TRUE(window.Create());
  }
  bool HasDirect3D() {
    // Asks the real Direct3D, so injected faults cannot turn a test into a skipped one.
    IDirect3D8* d3d = Direct3DCreate8(D3D_SDK_VERSION);
    if (d3d) d3d->Release();
    return d3d != nullptr;
  }
  // Attaches a fresh framework (the application's own model stays unused).
  HRESULT Init(D3DApp& framework) {
    // These settings have to be in place before InitDirectX, which creates Direct3D through the
    // pointer and picks a device for the window.
    framework.createDirect3D = FaultyDirect3DCreate8;
    framework.SetWindows(window.Child(), window.Child());
    framework.enumeration.usesDepthBuffer = true;
    return framework.InitDirectX();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes) texts.push_back(box.text);
    return texts;
  }

  PreviewWindow window;
};

TEST_F(D3DAppTest, CreatesAHardwareDeviceWithTheFirstDepthFormatAndKeepsTheChildInPlace) {
  if (!HasDirect3D()) GTEST_SKIP() << "no Direct3D 8 (no display)";
  D3DApp framework;
  ASSERT_EQ(S_OK, Init(framework));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(D3DDEVTYPE_HAL, Faults().lastCreatedType);
  // Compares what the framework remembers with what really arrived at CreateDevice.
  EXPECT_EQ(framework.behaviorFlags, Faults().lastBehaviorFlags);
  // Refers into the framework's own settings, so it is used here while the framework is still
  // alive.
  const DeviceCombination& c = *framework.settings.combination;
  EXPECT_EQ(framework.behaviorFlags,
            BehaviorFlagsFor(*static_cast<VertexProcessingKind*>(c.vertexProcessingKinds.Get(0))));
  // The first of D16, D15S1, D24X8, ... that the device takes with the desktop format.
  ASSERT_GT(c.depthStencilFormats.Count(), 0u);
  EXPECT_EQ(*static_cast<D3DFORMAT*>(c.depthStencilFormats.Get(0)),
            framework.presentParameters.AutoDepthStencilFormat);
  EXPECT_TRUE(framework.presentParameters.EnableAutoDepthStencil);
  // A width of 0 in windowed mode lets Direct3D take the size of the window's client area, which
  // the back buffer then shows.
  EXPECT_EQ(0u, framework.settings.width);
  EXPECT_EQ(window.ClientWidth(), framework.backBufferDesc.Width);  // sized to the window
  EXPECT_TRUE(window.ChildIsInPlace());
  framework.ReleaseDevice();
  EXPECT_EQ(nullptr, framework.device);
  EXPECT_TRUE(boxes.empty());  // released to a reference count of 0
  // ReleaseDevice leaves the Direct3D object to the caller, who releases it after the device.
  framework.d3d->Release();
}

TEST_F(D3DAppTest, BehaviourFlagsFollowTheVertexProcessingCaps) {
  if (!HasDirect3D()) GTEST_SKIP() << "no Direct3D 8 (no display)";
  // Has to be set before Init, as the capabilities are read while the device is being chosen.
  Faults().noHardwareVertexProcessing = true;
  D3DApp framework;
  ASSERT_EQ(S_OK, Init(framework));
  // 0x20 is software vertex processing. Below, 0x40 is hardware vertex processing, and the pure
  // device adds 0x10 to it, giving 0x50.
  EXPECT_EQ(DWORD(0x20), Faults().lastBehaviorFlags);
  framework.ReleaseDevice();
  framework.d3d->Release();
  EXPECT_EQ(DWORD(0x50), BehaviorFlagsFor(kPureHardwareVertexProcessing));
  EXPECT_EQ(DWORD(0x40), BehaviorFlagsFor(kHardwareVertexProcessing));
}

// The refused hardware device is no failure as a whole: InitDirectX still returns S_OK, and the
// single box tells the user about the slower device.
TEST_F(D3DAppTest, FallsBackToTheReferenceDeviceOnceAndKeepsTheChildWhereItWas) {
  if (!HasDirect3D()) GTEST_SKIP() << "no Direct3D 8 (no display)";
  Faults().failHal = true;
  D3DApp framework;
  ASSERT_EQ(S_OK, Init(framework));
  EXPECT_EQ(std::vector<std::string>{"Error at InitDirectX::Init: Reference Device"}, Texts());
  EXPECT_EQ(D3DDEVTYPE_REF, Faults().lastCreatedType);
  // Style and rectangle were kept when the window was handed over: the fallback puts the
  // preview back over its place in the dialog, still a visible child.
  EXPECT_TRUE(window.ChildIsInPlace());
  framework.ReleaseDevice();
  framework.d3d->Release();
}

struct FailureCase {
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing; the
  // faults are reached through Faults().
  void (*arrange)(D3DApp& framework);
  HRESULT result;
  std::vector<std::string> texts;
};

// Texts are listed in the order they appear. With both device types refused there are two: the
// notice of the fallback, then the error of the fallback itself.
const FailureCase kFailures[] = {
    {"no Direct3D",
     [](D3DApp& f) { f.createDirect3D = NoDirect3DCreate8; },
     kNoDirect3D,
     {"Error at InitDirectX::Direct3DCreate8, You Can't use Velmaro: "}},
    {"desktop format no combination matches",
     [](D3DApp&) { Faults().desktopFormat = D3DFMT_A2B10G10R10; },
     kNoCompatibleDevice,
     {"Error at InitDirectX::D3DSettings: Unknown"}},
    {"neither hardware nor reference device",
     [](D3DApp&) { Faults().failHal = Faults().failRef = true; },
     D3DERR_NOTAVAILABLE,
     {"Error at InitDirectX::Init: Reference Device",
      "Error at InitDirectX::Init3D: D3DERR_NOTAVAILABLE"}},
};

TEST_F(D3DAppTest, EveryFailureIsReportedOnceAndLeavesNoDevice) {
  if (!HasDirect3D()) GTEST_SKIP() << "no Direct3D 8 (no display)";
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the whole table, so boxes and faults are reset by hand for each row, and
    // the framework is a new one.
    boxes.clear();
    Faults() = Direct3DFaults();
    D3DApp framework;
    framework.createDirect3D = FaultyDirect3DCreate8;
    framework.SetWindows(window.Child(), window.Child());
    framework.enumeration.usesDepthBuffer = true;
    // Runs after the usual settings, so that the first row can replace the creation function.
    c.arrange(framework);
    EXPECT_EQ(c.result, framework.InitDirectX());
    // The whole list is compared, so a repeated or additional box fails too.
    EXPECT_EQ(c.texts, Texts());
    EXPECT_EQ(nullptr, framework.device);
    // After a failure the framework has let go of Direct3D as well, so there is nothing to release
    // here, unlike in the tests that succeed.
    EXPECT_EQ(nullptr, framework.d3d);
    for (const RecordedBox& box : boxes) {
      EXPECT_EQ("Error", box.caption);
      EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), box.type);
    }
  }
}

}  // namespace
