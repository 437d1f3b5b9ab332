// QVXSN3308.BIN on disk: found under the simulator folder, mapped through the shared named
// mapping, and refused (the database then missing) when it is absent, short or malformed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "host_fixture.h"
#include "map_lists.h"
#include "nav_db_builder.h"
#include "sndl_prefs.h"

namespace {

const char kRelative[] = "Quorvex\\Common\\Database\\QVXSN3308.BIN";

class NavDatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The simulator folder is found from the path of the executable, so this points the lookup at
    // the fake folder of the test.
    avtest::SetExePath((sim.Root() + "\\").c_str());
    NavDbLastError[0] = '\0';
    NavDbLastErrorSet = 0;
  }
  // Runs after a failed ASSERT too, so that a mapping left open cannot make MappingExists true in
  // the next test.
  void TearDown() override { NavDbClose(); }
  void WriteDb(const navtest::DbBuilder::Bytes& bytes) {
    sim.Write(kRelative, std::string(bytes.begin(), bytes.end()));
  }
  static bool MappingExists() {
    HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, "QVXDBSN3308");
    // The handle has to be closed at once: an open handle keeps a named mapping alive, and the
    // check would then cause what it looks for.
    if (h) CloseHandle(h);
    return h != nullptr;
  }

  avtest::BoxCapture boxes;
  avtest::FakeSimFolder sim;
};

TEST_F(NavDatabaseFileTest, AValidFileIsMappedSharedAndClosedAgain) {
  navtest::DbBuilder b;
  b.Point(kNavDbVors, 47, 8, 1);
  WriteDb(b.Build());
  ASSERT_EQ(1, NavDbStart()) << NavDbLastError;
  ASSERT_NE(nullptr, NavDbView());
  // The signature fills bytes 4 to 11, which is why changing byte 5 below makes the file
  // malformed.
  EXPECT_EQ(0, memcmp(NavDbView() + 4, "BV20VPRO", 8));
  EXPECT_TRUE(MappingExists()) << "a second instance finds the mapping by name";
  // Selects mode set 0 and gives its map memory 1 the mode bits under which the rebuild lists the
  // VOR written above.
  sndlPrefs.sndlAB = 0;
  sndlPrefs.sndlModesAB[0].sndlMapMemIdx = 1;
  sndlPrefs.sndlMapMem[1].modes = 0x40000;
  // The position is in radians with the longitude first: 8 and 47 degrees, each times pi / 180,
  // which is where the VOR lies.
  RebuildMapLists(8 * 0.017453292519943295, 47 * 0.017453292519943295, 1);
  EXPECT_EQ(1, mapPointCount);

  EXPECT_EQ(1, NavDbClose());
  EXPECT_EQ(nullptr, NavDbView());
  EXPECT_FALSE(MappingExists());
  EXPECT_EQ(0, NavDbLastErrorSet) << NavDbLastError;
  EXPECT_TRUE(avtest::BoxCapture::Boxes().empty());
}

TEST_F(NavDatabaseFileTest, MissingShortAndMalformedFilesLeaveNoDatabase) {
  EXPECT_EQ(0, NavDbStart());
  EXPECT_EQ(0, strncmp(NavDbLastError, "Could not open ", 15)) << NavDbLastError;
  // Opening after the failed start reports its own message, which replaces the one about the file.
  EXPECT_EQ(0, NavDbOpen());
  EXPECT_STREQ("No DataBase found", NavDbLastError);

  WriteDb({});
  EXPECT_EQ(0, NavDbStart()) << "an empty file";
  WriteDb(navtest::DbBuilder::Bytes(100, 0));
  EXPECT_EQ(0, NavDbStart()) << "shorter than the header";

  navtest::DbBuilder b;
  b.Airport(47, 8, {{3000, 2}});
  navtest::DbBuilder::Bytes bad = b.Build();
  bad[5] = 'X';
  WriteDb(bad);
  EXPECT_EQ(0, NavDbStart());
  EXPECT_STREQ("DataBase has a wrong signature", NavDbLastError);
  EXPECT_EQ(nullptr, NavDbView());
  EXPECT_FALSE(MappingExists()) << "a refused file is closed at once";

  bad = b.Build();
  // One missing byte is enough, because the airport is the single record in this image and its
  // length now runs past the end of the file.
  bad.resize(bad.size() - 1);
  WriteDb(bad);
  EXPECT_EQ(0, NavDbStart()) << "an airport record cut short";
  EXPECT_FALSE(MappingExists());
  // A rebuild without a database must still run and leave the point count at zero.
  RebuildMapLists(0, 0, 1);
  EXPECT_EQ(0, mapPointCount);
}

}  // namespace
