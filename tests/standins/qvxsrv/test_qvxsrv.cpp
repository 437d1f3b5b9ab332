// The stand-in service module through its exported table, as the gauges call it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qvxsrv_testing.h"

namespace {

// Loads and resets the module around each test, so counts such as devices, bindings and live
// buffers start from a known state. The table pointer is fetched after loading and is meant for
// use only until TearDown unloads the module.
class QvxSrvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(srv.Load());
    srv.Reset();
    t = srv.table;
  }
  void TearDown() override { srv.Unload(); }
  QvxSrvTestApi srv;
  const ServiceModule* t = nullptr;
};

TEST_F(QvxSrvTest, VersionAndActiveSourceName) {
  uint32_t version = 0;
  EXPECT_EQ(1, t->srvQuery(kSrvQueryVersion, &version));
  EXPECT_EQ(kServiceModuleMinVersion, version);
  srv.SetVersion(0x05010006);
  t->srvQuery(kSrvQueryVersion, &version);
  EXPECT_EQ(0x05010006u, version);

  // The filler leaves no early zero, so the comparison with "GPS" also proves that the query
  // writes the terminator.
  char name[8] = "xxxxxxx";
  EXPECT_EQ(1, t->srvQuery(kSrvQueryActiveSourceName, name));
  EXPECT_STREQ("GPS", name);
  EXPECT_NE(0, srv.SetActiveSource("531"));
  t->srvQuery(kSrvQueryActiveSourceName, name);
  EXPECT_STREQ("531", name);
  EXPECT_EQ(0, t->srvQuery(12345, name)) << "unknown ids are not answered";
}

TEST_F(QvxSrvTest, QueriesAndValues) {
  // A non-null start value shows that the unanswered path query resets the pointer, whereas the
  // volume query further down leaves its target untouched.
  const char* path = "x";
  EXPECT_EQ(0, t->srvQuery(kSrvQueryAircraftPath, &path));
  EXPECT_EQ(nullptr, path);
  srv.SetAircraftPath("Aircraft\\CVT64\\");
  ASSERT_EQ(1, t->srvQuery(kSrvQueryAircraftPath, &path));
  EXPECT_STREQ("Aircraft\\CVT64\\", path);

  int32_t vol = -1;
  EXPECT_EQ(0, t->srvQuery(kSrvQueryVolume1, &vol));
  EXPECT_EQ(-1, vol) << "nothing written without a value";
  srv.SetQueryWord(kSrvQueryVolume1, 40, 1);
  EXPECT_EQ(1, t->srvQuery(kSrvQueryVolume1, &vol));
  EXPECT_EQ(40, vol);

  void* plan = nullptr;
  EXPECT_EQ(1, t->srvQuery(kSrvQueryFlightPlanBuffer, &plan));
  EXPECT_NE(nullptr, plan);

  const int32_t one = 1;
  t->srvSetValue(0x10014, &one);
  // A null value is logged as well; wasNull tells it apart from a real one.
  t->srvSetValue(0x10064, nullptr);
  int32_t last = 0;
  int wasNull = 0;
  EXPECT_EQ(1, srv.ValueLog(0x10014, &last, 4, &wasNull));
  EXPECT_EQ(1, last);
  EXPECT_EQ(0, wasNull);
  EXPECT_EQ(1, srv.ValueLog(0x10064, nullptr, 0, &wasNull));
  EXPECT_EQ(1, wasNull);

  unsigned char rec[56] = {};
  // One byte is set so that an untouched, all-zero back buffer cannot pass the comparison.
  rec[16] = 0x7F;
  t->srvSetValue(0x1002A, rec);
  unsigned char back[56] = {};
  t->srvQuery(kSrvQueryAudioRecord, back);
  EXPECT_EQ(0, std::memcmp(rec, back, 56)) << "the audio record reads back as sent";
}

// The callback takes no arguments, so it finds the table and its client id through these globals;
// the test must set them before a delivery can happen.
const ServiceModule* g_srv = nullptr;
int g_calls = 0;
int g_client = 0;
std::vector<std::string> g_received;
// Fetches commands one at a time until the module stops answering 1, so a single call empties
// everything that is pending.
void QVX_SRVAPI DrainKeys() {
  ++g_calls;
  char name[kSrvKeyCommandNameSize];
  while (g_srv->srvNextKeyCommand(g_client, name, 0) == 1) g_received.push_back(name);
}

TEST_F(QvxSrvTest, KeyClientsBindPostAndDrain) {
  g_srv = t;
  g_calls = 0;
  g_received.clear();
  // The id is stored before activation, and no callback runs until then, so DrainKeys does not
  // start with an old id.
  g_client = t->srvRegisterKeyClient(DrainKeys);
  ASSERT_NE(0, g_client);
  t->srvBindKey(g_client, "QVXSNDL_CRS_INC", "Ctrl+1");
  t->srvBindKey(g_client, "QVXSNDL_CRS_DEC", "");
  EXPECT_EQ(1, srv.KeyClientState(g_client));
  // The key text matches the binding "Ctrl+1" although its case differs. The command is kept until
  // the client is activated.
  EXPECT_EQ(1, srv.PressKey("ctrl+1"));
  EXPECT_EQ(0, g_calls) << "no delivery before activation";
  t->srvActivateKeyClient(g_client);
  EXPECT_EQ(2, srv.KeyClientState(g_client));
  ASSERT_EQ(1u, g_received.size()) << "pending command delivered on activation";
  EXPECT_EQ("QVXSNDL_CRS_INC", g_received[0]);

  const uint16_t dec = t->srvFindKeyCommand("QVXSNDL_CRS_DEC");
  ASSERT_NE(0, dec);
  EXPECT_EQ(0, t->srvFindKeyCommand("NO_SUCH_COMMAND"));
  // This command is bound to an empty key text, so posting it by id is the way to deliver it. The
  // callback has finished when the call returns.
  t->srvPostKeyCommand(dec);
  ASSERT_EQ(2u, g_received.size());
  EXPECT_EQ("QVXSNDL_CRS_DEC", g_received[1]);
  EXPECT_EQ(0, srv.PressKey("")) << "an empty key text is never pressed";

  char cmd[64], key[260];
  int client = 0;
  ASSERT_EQ(2, srv.BindingCount());
  ASSERT_EQ(1, srv.Binding(1, &client, cmd, key));
  EXPECT_EQ(g_client, client);
  EXPECT_STREQ("QVXSNDL_CRS_DEC", cmd);
  EXPECT_STREQ("", key);

  t->srvUnregisterKeyClient(g_client);
  EXPECT_EQ(0, srv.KeyClientState(g_client));
  EXPECT_EQ(0, srv.BindingCount());
  t->srvPostKeyCommand(dec);
  // The count stays at 2, because a client that has been unregistered receives nothing more.
  EXPECT_EQ(2u, g_received.size());
}

void QVX_SRVAPI NoDevice() {}

TEST_F(QvxSrvTest, DevicesCycleAndActivate) {
  ASSERT_EQ(1, t->srvDeviceCount(1));
  char name[64];
  const int gps = t->srvDeviceName(0, name, nullptr);
  EXPECT_STREQ("Flight Simulator GPS", name);
  EXPECT_EQ(1, t->srvIsDeviceActive(gps));

  const int unit = t->srvRegisterDevice(NoDevice, "Quorvex 530 GPS", "531");
  ASSERT_NE(0, unit);
  EXPECT_NE(0, t->srvDevicePresent(0, "531"));
  EXPECT_EQ(0, t->srvDevicePresent(0, "532"));
  EXPECT_EQ(1, t->srvSetActiveDevice(unit, 0, nullptr));
  char text[64], code[4];
  t->srvActiveDeviceName(text, code);
  EXPECT_STREQ("Quorvex 530 GPS", text);
  EXPECT_STREQ("531", code);
  // An unknown code is refused and the unit chosen before stays active.
  EXPECT_EQ(0, t->srvSetActiveDevice(0, 0, "XYZ"));
  EXPECT_EQ(1, t->srvIsDeviceActive(unit));

  t->srvCycleDevice();
  EXPECT_EQ(1, t->srvIsDeviceActive(gps)) << "cycling wraps to the first device";
  // With a device id of 0 the unit is chosen by its code instead.
  EXPECT_EQ(1, t->srvSetActiveDevice(0, 0, "531"));
  t->srvUnregisterDevice(unit);
  EXPECT_EQ(1, t->srvIsDeviceActive(gps)) << "losing the active unit falls back to the GPS";
  EXPECT_EQ(1, t->srvDeviceCount(1));
}

int QVX_SRVAPI AnswerRange(MODULE_VAR* rec) {
  // Only the first id of the range reads as 1.0, so the test can tell that the id reached this
  // callback.
  rec->var_value.n = rec->id == 0x103E8 ? 1.0 : 0.0;
  return 1;
}

TEST_F(QvxSrvTest, EventRangesAndBuffers) {
  void* h = t->srvRegisterEventRange(AnswerRange, 0x103E8, 0x103EA);
  ASSERT_NE(nullptr, h);
  MODULE_VAR rec = {};
  rec.id = 0x103E8;
  EXPECT_EQ(1, srv.ReadEvent(&rec));
  EXPECT_EQ(1.0, rec.var_value.n);
  // 0x103EB lies one past the registered end, 0x103EA, so no callback answers and the read gives
  // 0.
  rec.id = 0x103EB;
  EXPECT_EQ(0, srv.ReadEvent(&rec));
  t->srvUnregisterEventRange(h);
  EXPECT_EQ(0, srv.EventRangeCount());

  void* b = t->srvAllocBuffer(0x208000, 64);
  ASSERT_NE(nullptr, b);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 64);
  EXPECT_EQ(nullptr, t->srvAllocBuffer(16, 3)) << "alignment must be a power of two";
  // The refused request is not counted, which leaves just the first buffer.
  EXPECT_EQ(1, srv.LiveBuffers());
  t->srvFreeBuffer(b);
  EXPECT_EQ(0, srv.LiveBuffers());
  EXPECT_NE(nullptr, t->srvNavOutputRecord());
}

// The descriptor only points at the vector's pixels, so the vector must outlive it and must not be
// resized. Row length is in bytes: 4 pixels of 16 bits make 8.
ImageDesc Desc(std::vector<uint16_t>& px, int w, int h) {
  return {static_cast<uint32_t>(reinterpret_cast<uintptr_t>(px.data())), uint16_t(w), uint16_t(h),
          uint16_t(w * 2), 0};
}

TEST_F(QvxSrvTest, ImageDrawRotatesClockwiseAndKeepsTransparentPixels) {
  // 4x4 source: one marked pixel in the top-right corner, the rest transparent (0).
  std::vector<uint16_t> src(16, 0), dst(16, 0x1111);
  // Index 3 is row 0, column 3. A quarter turn clockwise takes row r, column c to row c, column 3
  // - r, so the pixel lands at row 3, column 3, which is index 15.
  src[3] = 0x7C00;
  ImageDesc s = Desc(src, 4, 4), d = Desc(dst, 4, 4);
  t->srvImageDraw(&s, &d, 90.0f);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(i == 15 ? 0x7C00 : 0x1111, dst[i]) << "pixel " << i;  // top-right -> bottom-right

  std::vector<uint16_t> big(64, 0);
  ImageDesc b = Desc(big, 8, 8);
  t->srvImageCopy(&s, &b);  // only the overlapping 4x4 part
  // Rows of big are eight pixels long, so source column 3 is still index 3 in the top row, while
  // index 4 already lies outside the copied part.
  EXPECT_EQ(0x7C00, big[3]);
  EXPECT_EQ(0, big[4]);
}

}  // namespace
