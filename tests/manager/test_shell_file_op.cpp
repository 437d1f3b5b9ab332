/*
 * Runs ShellFileOp against real files in the fixture's folder and checks both what it reports and
 * what lands on disk. A run adds sources and targets, sets options, then calls Execute; without
 * the options step Execute refuses. The number of targets picks the form of a copy: one folder can
 * take all the sources, while two targets for two sources pair them up.
 */
#include <string>

#include "FixtureFiles.h"
#include "ManagerTestFixture.h"
#include "ShellFileOp.h"

namespace {

class ShellFileOpTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    // A file's content is its own name, so a copy shows which source it came from.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      ASSERT_TRUE(WriteTextFile(root + "\\" + name, name));
    ASSERT_TRUE(MakeFolders(root + "\\out"));
  }
  CString P(const char* name) const { return root + "\\" + name; }
  void Copy(ShellFileOp& op) {
    // The two true arguments give FOF_NOCONFIRMATION and FOF_NOCONFIRMMKDIR, the 0x210 that a
    // later test checks.
    op.SetOptions(FO_COPY, nullptr, false, false, false, true, true, false, false);
  }
};

}  // namespace

TEST_F(ShellFileOpTest, RefusedCallsTouchNothing) {
  struct Case {
    const char* what;
    int sources, targets;
    UINT operation;
    bool setOptions;
  } cases[] = {
      {"no options", 1, 1, FO_COPY, false},
      {"unknown operation", 1, 1, 5, true},
      {"no source", 0, 1, FO_COPY, true},
      {"copy without target", 1, 0, FO_COPY, true},
      {"three sources, two targets", 3, 2, FO_COPY, true},
  };
  const char* names[] = {"a.txt", "b.txt", "c.txt"};
  for (const Case& c : cases) {
    ShellFileOp op;
    for (int i = 0; i < c.sources; ++i) op.AddSource(P(names[i]));
    for (int i = 0; i < c.targets; ++i) op.AddTarget(P(i ? "out\\y.txt" : "out\\x.txt"));
    if (c.setOptions)
      op.SetOptions(c.operation, nullptr, false, false, false, true, true, false, false);
    // Start values differ from what a careless pass would leave: called has to be set to false by
    // Execute, while -7 has to stay as it is.
    bool called = true;
    int result = -7;
    EXPECT_FALSE(op.Execute(&called, &result)) << c.what;
    EXPECT_FALSE(called) << c.what;
    EXPECT_EQ(result, -7) << c.what;
  }
  EXPECT_TRUE(List(P("out")).empty());
}

TEST_F(ShellFileOpTest, ThreeSourcesIntoOneFolder) {
  ShellFileOp op;
  for (const char* n : {"a.txt", "b.txt", "c.txt"}) {
    EXPECT_TRUE(op.AddSource(P(n)));
  }
  EXPECT_TRUE(op.AddTarget(P("out")));
  Copy(op);
  bool called = false, aborted = true;
  int result = -1;
  EXPECT_TRUE(op.Execute(&called, &result, &aborted));
  EXPECT_TRUE(called);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(aborted);
  EXPECT_EQ(List(P("out")), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(op.OperationRecord().fFlags, FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR);  // 0x210
}

TEST_F(ShellFileOpTest, TwoTargetsForTwoSourcesAreSeparateDestinations) {
  ShellFileOp op;
  op.AddSource(P("a.txt"));
  op.AddSource(P("b.txt"));
  op.AddTarget(P("out\\first.txt"));
  op.AddTarget(P("out\\second.txt"));
  Copy(op);
  EXPECT_TRUE(op.Execute());
  // With this flag the shell pairs the lists by position, so second.txt receives b.txt.
  EXPECT_TRUE(op.OperationRecord().fFlags & FOF_MULTIDESTFILES);
  EXPECT_EQ(ReadText(P("out\\second.txt")), "b.txt");
}

TEST_F(ShellFileOpTest, DeleteNeedsNoTargets) {
  ShellFileOp op;
  op.AddSource(P("a.txt"));
  op.AddSource(P("b.txt"));
  op.SetOptions(FO_DELETE, nullptr, true, false, false, true, false, false, false);
  EXPECT_TRUE(op.Execute());
  EXPECT_EQ(List(root), (std::vector<std::string>{"FS9", "Velmaro", "c.txt", "out"}));
}

TEST_F(ShellFileOpTest, ShellCopyFileCopiesOneFileAndReportsAFailure) {
  EXPECT_TRUE(ShellCopyFile(P("a.txt"), P("out\\copy.txt")));
  EXPECT_EQ(ReadText(P("out\\copy.txt")), "a.txt");
  EXPECT_FALSE(ShellCopyFile(P("missing.txt"), P("out\\none.txt")));
}

TEST(ShellFileOpPathList, EveryPathEndsWithZeroAndTheListWithOneMore) {
  CStringArray paths;
  paths.Add("C:\\ab");
  std::vector<char> list = ShellFileOp::PathList(paths);
  // Five characters, the path's zero and the closing zero make 7; adding x with its own zero makes
  // 9.
  EXPECT_EQ(list.size(), 7u);
  // The explicit length 7 keeps the zeros, at which a plain conversion from the literal would
  // stop.
  EXPECT_EQ(std::string(list.data(), 7), std::string("C:\\ab\0\0", 7));
  paths.Add("x");
  EXPECT_EQ(ShellFileOp::PathList(paths).size(), 9u);
}
