// The aircraft library's Win32-free routines: digit conversion, the host-kind rule, element
// chains, simulator paths, named 0/1 variables, calculator strings and token reads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_panels.h"
#include "portable/calculator.h"
#include "gauge_host/element_walk.h"
#include "portable/host_kind_rule.h"
#include "portable/named_vars.h"
#include "portable/radix.h"
#include "portable/sim_path.h"
#include "gauge_host/token_var.h"

// Digits are peeled off in the from base and weighted by powers of the to base, so 10 to 16 turns
// a decimal number into the hex number that looks the same. In the last row 255 has the digits 2,
// 5 and 5, which in base 2 give 2*4 + 5*2 + 5 = 23.
TEST(ConvertRadix, ReReadsDigitsInTheOtherBase) {
  struct Case {
    unsigned value, from, to, expected;
  } cases[] = {
      {0, 10, 16, 0},   {11975, 10, 16, 0x11975}, {12345, 10, 16, 0x12345},
      {7, 10, 16, 7},   {0x12345, 16, 10, 12345}, {1200, 10, 16, 0x1200},  // inner zeros stay
      {255, 10, 2, 23},  // digits at or above the new base carry over
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertRadix(c.value, c.from, c.to), c.expected) << c.value;
}

TEST(ConvertRadix, BaseWithoutDigitsLeavesTheValue) {
  EXPECT_EQ(ConvertRadix(123, 0, 16), 123u);  // no division by zero
  EXPECT_EQ(ConvertRadix(123, 1, 16), 123u);  // no endless loop
}

// The rows fit one rule on the base name: a '2' as fourth letter gives 4, an upper-case 'C' as
// first letter gives 2, a '2' as third letter gives 3, and the rest fall back to 1. CFS2 meets the
// first two conditions, which is why their order matters. Kinds 2 and 4 share one window class, 1
// and 3 the other.
TEST(HostKind, LetterRuleInItsOrder) {
  struct Case {
    const char* path;
    int kind;
    const char* windowClass;
  } cases[] = {
      {"C:\\Program Files\\Microsoft Games\\FS9\\fs9.exe", 1, "FS98MAIN"},
      {"D:\\games\\CFS2.EXE", 4, "MSCFSMAIN"},  // fourth letter wins over the first
      {"D:\\games\\CFS3.exe", 2, "MSCFSMAIN"},
      {"E:\\fs2002\\FS2002.exe", 3, "FS98MAIN"},
      {"E:\\x.y\\ab2", 3, "FS98MAIN"},  // dots in the folder are not the extension
      {"fltsim.exe", 1, "FS98MAIN"},
      {"C", 2, "MSCFSMAIN"},
      {"", 1, "FS98MAIN"},
      {"Z:/build/bin/cfs.exe", 1, "FS98MAIN"},  // only an upper-case C counts
  };
  for (const Case& c : cases) {
    int kind = HostKindFromPath(c.path);
    EXPECT_EQ(kind, c.kind) << c.path;
    EXPECT_STREQ(HostMainWindowClass(kind), c.windowClass) << c.path;
  }
  // A null name takes the same default as the empty path in the table.
  EXPECT_EQ(HostKindFromBaseName(nullptr), 1);
}

TEST(HostKind, BaseNameDropsFolderAndExtension) {
  // Eight bytes leave room for seven letters and the terminator, so the long name below ends after
  // "averylo".
  char name[8];
  ExecutableBaseName("C:\\FS9\\fs9.exe", name, sizeof name);
  EXPECT_STREQ(name, "fs9");
  ExecutableBaseName("C:\\FS9\\averylongname.exe", name, sizeof name);
  EXPECT_STREQ(name, "averylo");  // cut to the buffer, terminated
}

namespace {

// A chain of three elements: 0 -> 1 -> 2.
struct Chain {
  ELEMENT_HEADER e[3] = {};
  // Each next array ends with a null link. The pointers lead into this same object, so a copied
  // Chain would still walk the elements of the one it was copied from.
  PELEMENT_HEADER next0[2] = {&e[1], nullptr};
  PELEMENT_HEADER next1[2] = {&e[2], nullptr};
  Chain() {
    e[0].next_element = next0;
    e[1].next_element = next1;
    // A flag that is already set lets the tests see whether hiding and showing leave the other
    // bits alone.
    for (auto& el : e) el.image_flags = IMAGE_USE_TRANSPARENCY;
  }
};

}  // namespace

// The index counts links from the head, which is itself number 0. A chain can end in two ways, by
// a null next array as in e[2] or by an array whose first link is null, and both must give a null
// result.
TEST(ElementChain, FindFollowsFirstNextLink) {
  Chain c;
  EXPECT_EQ(FindListElement(&c.e[0], 0), &c.e[0]);
  EXPECT_EQ(FindListElement(&c.e[0], 2), &c.e[2]);
  EXPECT_EQ(FindListElement(&c.e[0], 3), nullptr);
  EXPECT_EQ(FindListElement(&c.e[0], 1000), nullptr);
  EXPECT_EQ(FindListElement(nullptr, 0), nullptr);
  PELEMENT_HEADER empty[1] = {nullptr};  // a next array whose first link is null
  c.e[1].next_element = empty;
  EXPECT_EQ(FindListElement(&c.e[0], 2), nullptr);
}

TEST(ElementChain, HideAndShowChangeOnlyTheirBitsOfTheFoundElement) {
  Chain c;
  HideListElement(&c.e[0], 1, IMAGE_HIDDEN);
  EXPECT_EQ(c.e[1].image_flags, IMAGE_USE_TRANSPARENCY | IMAGE_HIDDEN);
  EXPECT_EQ(c.e[0].image_flags, IMAGE_USE_TRANSPARENCY);
  HideListElement(&c.e[0], 1, IMAGE_HIDDEN);  // twice is the same
  EXPECT_EQ(c.e[1].image_flags, IMAGE_USE_TRANSPARENCY | IMAGE_HIDDEN);
  ShowListElement(&c.e[0], 1, IMAGE_HIDDEN);
  EXPECT_EQ(c.e[1].image_flags, IMAGE_USE_TRANSPARENCY);

  HideListElement(&c.e[0], 3, IMAGE_HIDDEN);  // past the end: nothing anywhere
  // This clears the one flag that every element has, so a call that wrongly landed on an element
  // would show in the loop below.
  ShowListElement(&c.e[0], 3, IMAGE_USE_TRANSPARENCY);
  HideListElement(nullptr, 0, IMAGE_HIDDEN);
  for (auto& el : c.e) {
    EXPECT_EQ(el.image_flags, IMAGE_USE_TRANSPARENCY);
  }
}

// The folder is kept up to and including its last separator, of either kind, and the relative part
// is appended as it is. Its leading backslash therefore ends up next to the folder's own
// separator.
TEST(SimPath, HostFolderPlusRelativeUnchanged) {
  SimPath p;
  ASSERT_TRUE(JoinSimRootPath("C:\\FS9\\fs9.exe", "\\Gauges\\cvt64.ini", &p));
  EXPECT_STREQ(p.text, "C:\\FS9\\\\Gauges\\cvt64.ini");
  ASSERT_TRUE(JoinSimRootPath("Z:/sim/fs9.exe", "\\x", &p));
  EXPECT_STREQ(p.text, "Z:/sim/\\x");
}

TEST(SimPath, LongPathsAreRefusedNotCut) {
  std::string folder = "C:\\" + std::string(240, 'f') + "\\";  // 245 characters
  std::string exe = folder + "fs9.exe";
  SimPath p;
  // The filler is sized from the folder, so the joined path has the longest accepted length
  // whatever the folder's own length is.
  std::string fits(259 - folder.size(), 'r');  // exactly 259 characters in all
  ASSERT_TRUE(JoinSimRootPath(exe.c_str(), fits.c_str(), &p));
  EXPECT_EQ(std::string(p.text), folder + fits);
  EXPECT_TRUE(p.ok());

  std::string tooLong = fits + "r";
  EXPECT_FALSE(JoinSimRootPath(exe.c_str(), tooLong.c_str(), &p));
  // p still held the path from the successful join, so a refusal has to empty it; a caller that
  // ignores the result then finds no stale path.
  EXPECT_STREQ(p.text, "");
  EXPECT_FALSE(p.ok());
  EXPECT_FALSE(JoinSimRootPath(nullptr, "\\x", &p));
  EXPECT_FALSE(JoinSimRootPath(exe.c_str(), nullptr, &p));
}

class NamedVars : public ::testing::Test {
 protected:
  void SetUp() override { host.Install(); }
  FakePanels host;
};

// The fraction is dropped first and whatever is not zero then reads as 1: -0.9 becomes 0, while
// -1.5 becomes -1 and so reads 1. The last two rows need care, because a plain cast of 1e30 or NAN
// to int is undefined in C++.
TEST_F(NamedVars, GetTruncatesTowardsZero) {
  struct Case {
    double value;
    int expected;
  } cases[] = {{0.0, 0}, {0.7, 0},  {-0.9, 0}, {1.0, 1}, {2.0, 1},
               {3.0, 1}, {-1.5, 1}, {1e30, 1}, {NAN, 1}};
  for (const Case& c : cases) {
    host.named["v"] = c.value;
    EXPECT_EQ(GetNamedBool("v"), c.expected) << c.value;
  }
  EXPECT_EQ(GetNamedBool("unknown"), 0);
  EXPECT_TRUE(host.named.count("unknown"));  // looked up the host's way: registered on use
}

TEST_F(NamedVars, LooksTheIdUpOnEveryCall) {
  host.named["v"] = 1.0;
  GetNamedBool("v");
  // The count is taken after a first read, so an id remembered from that read would show up as
  // missing lookups.
  int before = host.idLookups;
  GetNamedBool("v");
  GetNamedBool("v");
  EXPECT_EQ(host.idLookups, before + 2);
}

TEST_F(NamedVars, SetWritesOnlyWhenTheReadingDiffers) {
  struct Case {
    double held;
    int value;
    bool writes;
  } cases[] = {{0.7, 1, true}, {2.0, 1, false}, {0.0, 0, false},
               {1.0, 0, true}, {0.4, 0, false}, {-3.0, 0, true}};
  for (const Case& c : cases) {
    host.named["v"] = c.held;
    host.namedWrites.clear();
    SetNamedBool("v", c.value);
    if (c.writes) {
      ASSERT_EQ(host.namedWrites.size(), 1u) << c.held;
      EXPECT_EQ(host.namedWrites[0].second, static_cast<double>(c.value));
    } else {
      EXPECT_TRUE(host.namedWrites.empty()) << c.held;
      EXPECT_EQ(host.named["v"], c.held);
    }
  }
}

TEST_F(NamedVars, MirrorTakesThePositionsReading) {
  struct Case {
    double position, mirror;
    int result;
    bool writes;
    double written;
  } cases[] = {
      {1.0, 3.0, 1, false, 0},  // both read 1
      {1.0, 0.7, 1, true, 1.0}, {0.2, 1.0, 0, true, 0.0},
      {2.0, 0.0, 1, true, 1.0},  // the 0/1 reading is copied, not the value
      {0.0, 0.0, 0, false, 0},
  };
  for (const Case& c : cases) {
    host.named["CVR22heat_pos"] = c.position;
    host.named["CVR22heat"] = c.mirror;
    host.namedWrites.clear();
    EXPECT_EQ(SyncSwitchMirror("CVR22heat_pos", "CVR22heat"), c.result);
    if (c.writes) {
      ASSERT_EQ(host.namedWrites.size(), 1u);
      EXPECT_EQ(host.namedWrites[0].first, "CVR22heat");
      EXPECT_EQ(host.namedWrites[0].second, c.written);
    } else {
      EXPECT_TRUE(host.namedWrites.empty());
    }
    EXPECT_EQ(host.named["CVR22heat_pos"], c.position);  // the position is never written
  }
}

TEST(NamedVarsWithoutHost, ReadZeroAndWriteNothing) {
  EXPECT_EQ(GetNamedBool("v"), 0);
  SetNamedBool("v", 1);
  EXPECT_EQ(SyncSwitchMirror("a", "b"), 0);
}

class Calculator : public ::testing::Test {
 protected:
  void SetUp() override { host.Install(); }
  FakePanels host;
};

TEST_F(Calculator, RunsItsOwnCopyOfTheCompiledCode) {
  EXPECT_STREQ(EvalCalculatorString("(A:ATC ID, string)"), "N64CT");
  ASSERT_EQ(host.precompiled.size(), 1u);
  EXPECT_EQ(host.precompiled[0], "(A:ATC ID, string)");
  ASSERT_EQ(host.executed.size(), 1u);
  EXPECT_EQ(host.executed[0], host.compiledCode);
}

// Three failures share the fallback text: code that does not compile, which must not be run, a run
// that yields no text, and a null expression.
TEST_F(Calculator, FailureAndMissingTextGiveTest) {
  host.precompileOk = false;
  EXPECT_STREQ(EvalCalculatorString("(A:BAD"), "TEST");
  EXPECT_TRUE(host.executed.empty());

  // Compiling works again here, so the next fallback can only come from the run.
  host.precompileOk = true;
  host.text = FakePanels::Text::kNone;
  EXPECT_STREQ(EvalCalculatorString("(A:ATC ID, string)"), "TEST");
  EXPECT_STREQ(EvalCalculatorString(nullptr), "TEST");
}

TEST_F(Calculator, TextInsideTheCodeCopySurvivesItsRelease) {
  // Under the sanitizers a result read from the freed copy would be reported here.
  host.text = FakePanels::Text::kInsideCode;
  // The result has to be copied out before the code is released, as the fake's text lies within
  // that code.
  EXPECT_STREQ(EvalCalculatorString("(A:ATC ID, string)"), "(A:ATC ID, string)");
}

TEST_F(Calculator, LongTextIsCutAndTerminated) {
  host.literal = std::string(1000, 'x');
  // The result holds at most 255 characters, and building a string from it also checks that the
  // terminator follows directly.
  EXPECT_EQ(std::string(EvalCalculatorString("(A:ATC ID, string)")), std::string(255, 'x'));
}

TEST(CalculatorWithoutHost, GivesTest) { EXPECT_STREQ(EvalCalculatorString("(A:X)"), "TEST"); }

// Two reads give one initialisation but two lookups: the binding is kept, the value is not, so the
// change to 0.5 is seen.
TEST(TokenVar, BindsOnceAndRefreshesEveryRead) {
  FakePanels host;
  host.Install();
  TokenVar t = TOKEN_VAR(773);
  host.tokens[773] = 1.0;
  EXPECT_EQ(ReadToken(&t), 1.0);
  host.tokens[773] = 0.5;
  EXPECT_EQ(ReadToken(&t), 0.5);
  EXPECT_EQ(host.initialized, std::vector<int>{773});
  EXPECT_EQ(host.lookups, (std::vector<int>{773, 773}));
}

// The plates evaluate the tail number at every update: compiled once, again only after a run
// that gave no text.
TEST_F(Calculator, ProgramCompilesOnceAndAgainAfterAFailure) {
  // The program keeps its compiled code between calls and starts out zeroed, which stands for not
  // yet compiled.
  CalculatorProgram program = {};
  for (int i = 0; i < 3; ++i)
    EXPECT_STREQ(RunCalculatorProgram(&program, "(A:ATC ID, string)"), "N64CT");
  EXPECT_EQ(host.precompiled.size(), 1u);
  EXPECT_EQ(host.executed.size(), 3u);

  host.text = FakePanels::Text::kNone;
  // A run without text gives up the compiled code, so the next call compiles afresh and brings the
  // count from 1 to 2.
  EXPECT_STREQ(RunCalculatorProgram(&program, "(A:ATC ID, string)"), "TEST");
  host.text = FakePanels::Text::kLiteral;
  EXPECT_STREQ(RunCalculatorProgram(&program, "(A:ATC ID, string)"), "N64CT");
  EXPECT_EQ(host.precompiled.size(), 2u);

  host.precompileOk = false;
  CalculatorProgram failing = {};
  EXPECT_STREQ(RunCalculatorProgram(&failing, "(A:BAD"), "TEST");
  EXPECT_STREQ(RunCalculatorProgram(&failing, "(A:BAD"), "TEST");
  // Two compiles came from the first program and one from each of the two failing calls, as a
  // failure is not remembered.
  EXPECT_EQ(host.precompiled.size(), 4u);  // a failed compile is tried again
  ReleaseCalculatorProgram(&program);
  // Release must also cope with a program that never compiled.
  ReleaseCalculatorProgram(&failing);
}
