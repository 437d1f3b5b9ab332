/*
 * Checks how a texture folder gets its name from an aircraft's registration. The classic rule
 * looks at the texture names of the existing variations; the unique one starts from the same
 * answer but goes on counting while a name is used by a variation or reported as taken by a
 * callback. A last test sorts names into those fit for a folder and those that are not.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TextureName.h"

namespace {

std::vector<FltsimEntry> Entries(std::initializer_list<const char*> textures) {
  std::vector<FltsimEntry> entries;
  for (const char* t : textures) {
    entries.emplace_back();
    entries.back().texture = t;
  }
  return entries;
}

}  // namespace

// The results fit a single pass through the entries, ignoring case, in which the number goes up
// when an entry equals the current candidate. With "N1 (2)" ahead of "N1", the former has already
// been passed when it becomes the candidate.
TEST(TextureName, ClassicRule) {
  struct Case {
    std::vector<FltsimEntry> entries;
    const char* reg;
    const char* name;
  } cases[] = {
      {Entries({"", "N1", "n1 (2)"}), "N1", "N1 (3)"},
      {Entries({"", "N1 (3)"}), "N1", "N1"},
      {Entries({"", "n1"}), "N1", "N1 (2)"},
      {Entries({}), "N1", "N1"},
      {Entries({"N1", "N1 (2)", "N1 (3)", "X"}), "N1", "N1 (4)"},
      // The classic rule's blind spot: its answer is already in use.
      {Entries({"N1 (2)", "N1"}), "N1", "N1 (2)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassicTextureName(c.entries.data(), static_cast<int>(c.entries.size()), c.reg),
              c.name)
        << c.name;
}

TEST(TextureName, NeverHandsOutAFolderInUse) {
  struct Case {
    std::vector<FltsimEntry> entries;
    std::set<std::string> onDisk;
    const char* name;
  } cases[] = {
      {Entries({"", "N1", "n1 (2)"}), {}, "N1 (3)"},  // classic answer free: kept
      {Entries({"N1 (2)", "N1"}), {}, "N1 (3)"},
      {Entries({""}), {"N1"}, "N1 (2)"},  // a left-over folder on disk
      {Entries({"", "N1"}), {"N1 (2)", "N1 (3)"}, "N1 (4)"},
  };
  for (const Case& c : cases) {
    // The callback answers for the disk. In the last case the entries rule out N1 and the disk N1
    // (2) and N1 (3), leaving N1 (4).
    CString name = UniqueTextureName(c.entries.data(), static_cast<int>(c.entries.size()), "N1",
                                     [&](const CString& n) { return c.onDisk.count(n.str()) > 0; });
    EXPECT_EQ(name, c.name);
  }
}

TEST(TextureName, FolderNameProblems) {
  for (const char* good : {"N12345", "Red_Blue", "N1 (2)", "a.b", "D-EFGH"})
    EXPECT_EQ(FolderNameProblem(good), "") << good;
  // Refused are names that could lead to another folder, characters Windows does not allow in
  // names, and a dot or space at the end, which Windows drops.
  for (const char* bad : {"", "..", "a..b", "..\\..\\Windows", "a\\b", "a/b", "C:x", "a*", "a?",
                          "a|b", "a\"b", "<a>", "tab\there", "trailing.", "trailing "})
    EXPECT_NE(FolderNameProblem(bad), "") << bad;
}
