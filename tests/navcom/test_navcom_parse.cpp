// Device codes and the value rules of the navcom settings files.
#include <gtest/gtest.h>

#include <cmath>

#include "nav_device_code.h"
#include "navcom_parse.h"

namespace {

// Checks the text rules on their own, without files: device names to codes and back, named
// choices, squawk digits and odometer miles. Input that is not understood gives a fixed fallback
// or leaves the caller's value as it was.
TEST(NavDeviceCode, ExactTextsBothWays) {
  const char* const texts[] = {"ZQ9", "531", "532", "431", "432", "ZP1", "ZP2", "GPS"};
  for (int code = 1; code <= 8; ++code) {
    EXPECT_EQ(code, NavDeviceCode(texts[code - 1]));
    EXPECT_STREQ(texts[code - 1], NavDeviceName(code));
  }
  // The match is exact in case and length, with no trimming. Code 0 stands for any text that is
  // not a device.
  for (const char* other : {"gps", "zq9", "GPS ", "53", "5311", "", "XYZ"})
    EXPECT_EQ(0, NavDeviceCode(other)) << '"' << other << '"';
  EXPECT_EQ(0, NavDeviceCode(nullptr));
  for (int other : {0, 9, -1, 100}) EXPECT_STREQ("UNK", NavDeviceName(other)) << other;
}

TEST(NavcomParse, ChoicesIgnoreCaseAndMatchWholeText) {
  const NamedChoice quality[] = {{"High", 2}, {"Med", 1}, {"Low", 0}};
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"med", 1}, {"HIGH", 2}, {"Low", 0}, {"Medium", 7}, {"Me", 7}, {"", 7}};
  for (const auto& c : cases) {
    // No choice has the value 7, so a 7 afterwards proves that unmatched text left the option
    // alone.
    int option = 7;
    ApplyChoice(c.text, quality, 3, &option);
    EXPECT_EQ(c.expected, option) << c.text;
  }
  const NamedChoice radios[] = {{"1", 1}, {"2", 2}};
  int option = 1;
  ApplyChoice("02", radios, 2, &option);
  EXPECT_EQ(1, option) << "only the exact digits match";
  ApplyChoice("2", radios, 2, &option);
  EXPECT_EQ(2, option);
}

TEST(NavcomParse, SquawkDigitsBecomeBcd) {
  // Each decimal digit becomes one hex digit and the last four are kept, so 12345 gives 0x2345.
  const struct {
    long number;
    uint32_t bcd;
  } cases[] = {{7000, 0x7000}, {12345, 0x2345}, {1200, 0x1200}, {0, 0}, {7, 0x0007}};
  for (const auto& c : cases) {
    uint32_t bcd = 0xFFFF;
    EXPECT_TRUE(DecimalToSquawkBcd(c.number, &bcd));
    EXPECT_EQ(c.bcd, bcd) << c.number;
  }
  uint32_t bcd = 0x1200;
  EXPECT_FALSE(DecimalToSquawkBcd(-7000, &bcd));
  EXPECT_EQ(0x1200u, bcd) << "a negative number keeps the code";
}

TEST(NavcomParse, OdometerInMetres) {
  EXPECT_DOUBLE_EQ(185200.0, OdometerMetresFromText("100"));
  // Reading stops at the first character that is not part of the number: 0.5 x 1852 = 926.
  EXPECT_DOUBLE_EQ(926.0, OdometerMetresFromText("0.5nm"));
  // The last text is too large for a double. It counts as 0, like the other values that are not
  // finite numbers.
  for (const char* broken : {"abc", "nan", "inf", "-inf", "1e400"})
    EXPECT_EQ(0.0, OdometerMetresFromText(broken)) << broken;
}

}  // namespace
