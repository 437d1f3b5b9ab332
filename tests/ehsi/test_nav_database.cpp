// The database image check: every table and record must lie inside the file before any list
// reads it; a bad file leaves no view (the database counts as missing) and a message.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nav_db_builder.h"

using navtest::DbBuilder;

namespace {

// Builds an image with at least one record in each table the tests touch: two airports, of which
// the second has no runways, a VOR, an NDB, an intersection and an area. The builder is copied to
// keep after Build, so that OffsetOf on the copy gives the record offsets of this very image.
DbBuilder::Bytes ValidImage(DbBuilder* keep = nullptr) {
  DbBuilder b;
  b.Airport(47, 8, {{3000, 2}, {2000, 1}});
  b.Airport(47.5, 8, {});
  b.Point(kNavDbVors, 47, 8, 2);
  b.Point(kNavDbNdbs, 47, 8);
  b.Intersection(47, 8, 1);
  b.Area(3, 46, 7, 48, 9, 3);
  DbBuilder::Bytes img = b.Build();
  if (keep) *keep = b;
  return img;
}

TEST(NavDatabase, ValidImageIsAttachedAndRecordsAreReadInPlace) {
  DbBuilder b;
  // The view is the buffer itself, not a copy, so img must stay alive and must not be resized
  // until NavDbDetachView.
  DbBuilder::Bytes img = ValidImage(&b);
  ASSERT_TRUE(NavDbAttachView(img.data(), img.size())) << NavDbLastError;
  EXPECT_EQ(img.data(), NavDbView());
  const NavDbAirport* a = NavDbAirportAt(b.OffsetOf(kNavDbAirports, 0));
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(navtest::Units(47), a->latitude);
  EXPECT_EQ(navtest::Units(-8), a->longitude) << "stored west positive";
  ASSERT_NE(nullptr, NavDbRunwayOf(a, 1));
  EXPECT_EQ(2000, NavDbRunwayOf(a, 1)->lengthFt);
  EXPECT_EQ(nullptr, NavDbRunwayOf(a, 2)) << "only the record's own runways";
  // The offset itself lies inside the image, but the ten bytes left there cannot hold a point
  // record. The lookup has to test the end of the record, not just its start.
  EXPECT_EQ(nullptr, NavDbPointAt(uint32_t(img.size() - 10))) << "a record past the end";
  NavDbDetachView();
  EXPECT_EQ(nullptr, NavDbView());
  // The same offset gave a record above, and img still exists. Null here shows that lookups depend
  // on the attached view.
  EXPECT_EQ(nullptr, NavDbAirportAt(b.OffsetOf(kNavDbAirports, 0)));
}

TEST(NavDatabase, EmptyTablesAreValid) {
  DbBuilder::Bytes img = DbBuilder().Build();
  EXPECT_TRUE(NavDbCheckImage(img.data(), img.size()));
}

TEST(NavDatabase, BadImagesAreRefusedWithAReason) {
  DbBuilder b;
  const DbBuilder::Bytes good = ValidImage(&b);
  // The second airport has no runways, so setting its byte 61 to 1 claims a runway that the record
  // length does not cover.
  const uint32_t airport1 = b.OffsetOf(kNavDbAirports, 1);
  const uint32_t area = b.OffsetOf(kNavDbAreas, 0);
  struct Case {
    const char* name;
    // Damages the image in place. The lambdas that use airport1 or area capture them by reference,
    // so both must outlive the loop below.
    std::function<void(DbBuilder::Bytes&)> spoil;
  } cases[] = {
      {"empty file", [](DbBuilder::Bytes& i) { i.clear(); }},
      {"header cut", [](DbBuilder::Bytes& i) { i.resize(131); }},
      {"last record cut", [](DbBuilder::Bytes& i) { i.resize(i.size() - 1); }},
      {"wrong magic", [](DbBuilder::Bytes& i) { i[11] = 'X'; }},
      {"VOR table past the end",
       [&](DbBuilder::Bytes& i) { DbBuilder::Put32(i, 0x4C, int32_t(i.size() - 20)); }},
      {"NDB count that wraps 32 bits",
       [](DbBuilder::Bytes& i) { DbBuilder::Put32(i, 0x58, 119304648); }},  // x 36 = 2^32 + 32
      {"intersection offset far out",
       [](DbBuilder::Bytes& i) { DbBuilder::Put32(i, 0x5C, int32_t(0xFFFFFFF0u)); }},
      {"airport count beyond the records",
       [](DbBuilder::Bytes& i) { DbBuilder::Put32(i, 0x48, 40); }},
      {"airport length 0", [&](DbBuilder::Bytes& i) { DbBuilder::Put32(i, airport1, 0); }},
      {"airport length negative", [&](DbBuilder::Bytes& i) { DbBuilder::Put32(i, airport1, -64); }},
      {"runways beyond the record length", [&](DbBuilder::Bytes& i) { i[airport1 + 61] = 1; }},
      {"airport length past the end",
       [&](DbBuilder::Bytes& i) { DbBuilder::Put32(i, airport1, 1 << 20); }},
      {"outline items beyond the area", [&](DbBuilder::Bytes& i) { i[area + 44] = 4; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the damage to a single fault, so a refusal can be put down
    // to the named one.
    DbBuilder::Bytes img = good;
    c.spoil(img);
    // Flag and text are cleared first, otherwise the message of the previous case would satisfy
    // the checks below.
    NavDbLastErrorSet = 0;
    NavDbLastError[0] = '\0';
    EXPECT_FALSE(NavDbAttachView(img.data(), img.size())) << c.name;
    EXPECT_EQ(nullptr, NavDbView()) << c.name;
    EXPECT_EQ(1, NavDbLastErrorSet) << c.name;
    EXPECT_STRNE("", NavDbLastError) << c.name;
  }
  DbBuilder::Bytes img = good;
  img[11] = 'X';
  NavDbAttachView(img.data(), img.size());
  // The loop accepts whatever non-empty text it finds; this pins the exact wording for a wrong
  // signature.
  EXPECT_STREQ("DataBase has a wrong signature", NavDbLastError);
}

TEST(NavDatabase, AFailedAttachDropsTheEarlierView) {
  DbBuilder::Bytes good = ValidImage();
  ASSERT_TRUE(NavDbAttachView(good.data(), good.size()));
  // A hundred zero bytes are too short for a header, since the header-cut case is refused at 131.
  DbBuilder::Bytes bad(100);
  EXPECT_FALSE(NavDbAttachView(bad.data(), bad.size()));
  // The good image is still in memory here, so a null view means that the failed attach dropped it
  // and did not fall back to it.
  EXPECT_EQ(nullptr, NavDbView());
}

TEST(NavDatabase, TextsAreCopiedWithinTheirField) {
  const char field[6] = {'A', 'B', 'C', 'D', 'E', 'F'};  // no terminating zero in the file
  char out[16];
  NavDbCopyText(out, sizeof out, field, sizeof field);
  EXPECT_STREQ("ABCDEF", out);
  // With room for 4 characters, three are copied and the fourth place takes the terminating zero.
  NavDbCopyText(out, 4, field, sizeof field);
  EXPECT_STREQ("ABC", out);
  // The literal is six bytes with its own terminator; the copy ends at the zero inside the field,
  // before the field size is reached.
  NavDbCopyText(out, sizeof out, "KX\0YZ", 6);
  EXPECT_STREQ("KX", out);
}

}  // namespace
