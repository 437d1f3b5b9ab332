// The indexed IniDocument against the line-scanning reference it replaced: after loading and
// after every edit (sections and keys added, removed and renamed, lines that turn into headers)
// both must find the same sections and keys and write the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "IniDocument.h"
#include "LineScanIniDocument.h"

namespace {

// The pool holds names that match each other once case and spaces are ignored ("a" and "A "),
// names with brackets or "=" that make odd headers, an empty one, and one that no text starts
// with.
const std::vector<std::string> kSections = {"a",        "A ",      " b", "fltsim.0", "fltsim.1",
                                            "fltsim.2", "Renamed", "[x", "c]",       "x=y",
                                            "inner",    "General", "",   "missing"};
// ";c" and "[h" are here because a line written with such a key can read as a comment or, if the
// value ends in "]", as a header.
const std::vector<std::string> kKeys = {"k", "K",   "title", " t ", ";c", "[h",
                                        "",  "x=y", "new",   "t",   "h",  "renamed"};

// Holds the two documents side by side. An edit has to be made on both, or the next comparison
// fails.
struct Docs {
  IniDocument fast;
  LineScanIniDocument plain;
  void SetText(const std::string& text) {
    fast.SetText(text);
    plain.SetText(text);
  }
};

// Every lookup the public interface offers, for every name of the pools.
void ExpectSame(const Docs& d, const std::string& step) {
  // An ASSERT leaves this function but not the test that called it, so later steps still run on
  // documents that already differ. The first failure reported is the one that counts.
  ASSERT_EQ(d.fast.Text(), d.plain.Text()) << step;
  std::vector<std::string> fastLines, plainLines;
  for (const std::string& s : kSections) {
    ASSERT_EQ(d.fast.HasSection(s), d.plain.HasSection(s)) << step << " [" << s << "]";
    ASSERT_EQ(d.fast.SectionHasContent(s), d.plain.SectionHasContent(s)) << step << " " << s;
    ASSERT_EQ(d.fast.GetSectionLines(s, &fastLines), d.plain.GetSectionLines(s, &plainLines));
    ASSERT_EQ(fastLines, plainLines) << step << " [" << s << "]";
    for (const std::string& k : kKeys) {
      // Both strings start out the same, so the two documents also have to agree on what they do
      // with the output when a key is not found.
      std::string fv = "-", pv = "-";
      ASSERT_EQ(d.fast.Find(s, k, &fv), d.plain.Find(s, k, &pv)) << step << " " << s << "/" << k;
      ASSERT_EQ(fv, pv) << step << " [" << s << "] " << k;
    }
  }
}

// Works on the section's raw lines, so the match is exact: renaming "k" changes "k=2" but not
// "K=shadowed". With ";k" as the new name the line becomes a comment, and a lookup of "k" then
// arrives at the line it used to hide.
template <typename Doc>
void RenameKey(Doc& doc, const std::string& section, const std::string& from,
               const std::string& to) {
  std::vector<std::string> lines;
  doc.GetSectionLines(section, &lines);
  for (std::string& l : lines)
    if (l.compare(0, from.size() + 1, from + "=") == 0) l = to + l.substr(from.size());
  doc.SetSectionLines(section, lines);
}

template <typename Doc>
void RenameSection(Doc& doc, const std::string& from, const std::string& to) {
  std::vector<std::string> lines;
  // The lines have to be fetched before the section is deleted, as they are gone afterwards.
  doc.GetSectionLines(from, &lines);
  doc.DeleteSection(from);
  doc.SetSectionLines(to, lines);
}

// What deleting a variation does: each later section's lines move one section up.
template <typename Doc>
void ShiftSectionsDown(Doc& doc) {
  std::vector<std::string> lines;
  // Starts at 1 because section 0 is the one overwritten. With sections 0, 1 and 2, the lines of 1
  // go to 0 and those of 2 go to 1; the loop ends at 3, and fltsim.2, whose lines now exist twice,
  // is deleted.
  int j = 1;
  for (; doc.SectionHasContent("fltsim." + std::to_string(j)); ++j) {
    doc.GetSectionLines("fltsim." + std::to_string(j), &lines);
    doc.SetSectionLines("fltsim." + std::to_string(j - 1), lines);
  }
  doc.DeleteSection("fltsim." + std::to_string(j - 1));
}

TEST(IniIndex, FollowsEditsAfterLoad) {
  struct Step {
    const char* what;
    std::function<void(IniDocument&)> fast;
    std::function<void(LineScanIniDocument&)> plain;
  };
// Writes one edit twice, once for each document type, as a std::function cannot hold a generic
// lambda for both. It is variadic because the commas inside braces would otherwise split the edit
// into several macro arguments.
#define BOTH(...) [](auto& doc) { __VA_ARGS__; }, [](auto& doc) { __VA_ARGS__; }
  // Each step works on what the earlier ones left, so their order matters. Setting "[h" to
  // "inner]", for instance, turns the line into "[h=inner]", a header that splits section a in
  // two.
  const Step steps[] = {
      {"replace the last section's lines", BOTH(doc.SetSectionLines("c", {"k=1", "t=2"}))},
      {"change a value", BOTH(doc.Set("a", "k", "2"))},
      {"add a key", BOTH(doc.Set("a", "new", "n"))},
      {"add a key to a section without keys", BOTH(doc.Set("b", "t", "v"))},
      {"add a section", BOTH(doc.Set("fltsim.2", "title", "T2"))},
      {"rename a key", BOTH(RenameKey(doc, "a", "new", "renamed"))},
      {"remove a key", BOTH(RenameKey(doc, "a", "k", ";k"))},
      {"rename a section", BOTH(RenameSection(doc, "fltsim.1", "Renamed"))},
      {"remove the first of two sections of one name", BOTH(doc.DeleteSection("General"))},
      {"remove the section found now", BOTH(doc.DeleteSection("General"))},
      {"a key that looks like a header's start", BOTH(doc.Set("a", "[h", "v"))},
      {"a value that makes its line a header", BOTH(doc.Set("a", "[h", "inner]"))},
      {"a key added after the split", BOTH(doc.Set("inner", "h", "1"))},
      {"section lines holding a header", BOTH(doc.SetSectionLines("b", {"t=1", "[x]", "k=2"}))},
      {"remove a section in the middle", BOTH(doc.DeleteSection("fltsim.0"))},
      {"move the variations down", BOTH(ShiftSectionsDown(doc))},
      {"re-read what was written", BOTH(doc.SetText(doc.Text()))},
  };
#undef BOTH
  Docs d;
  d.SetText(
      "; made by hand\r\n"
      "[a]\r\n"
      "k=1\r\n"
      "K=shadowed\r\n"
      "\r\n"
      "[ b ]\r\n"
      ";only a comment\r\n"
      "[General]\r\n"
      "performance=first\r\n"
      "[fltsim.0]\r\n"
      "title=T0\r\n"
      "[fltsim.1]\r\n"
      "title=T1\r\n"
      "\r\n"
      "[general]\r\n"
      "performance=second\r\n"
      "[c]]\r\n"
      "k=last");
  ExpectSame(d, "load");
  for (const Step& s : steps) {
    s.fast(d.fast);
    s.plain(d.plain);
    ExpectSame(d, s.what);
  }
  // Agreement alone would not notice a mistake both documents make, so two results are also
  // compared with fixed values.
  EXPECT_EQ(d.fast.Get("inner", "h"), "1");
  EXPECT_EQ(d.fast.Get("Renamed", "title"), "T1");
}

// Random edits from the same pools of names, values and lines, on files with each kind of line
// ending, with and without a last one.
TEST(IniIndex, AgreesWithTheLineScanUnderRandomEdits) {
  const std::vector<std::string> values = {"v", " s ", "\"q\"", "y]", "", "a\r\nb", "[z]", "1"};
  const std::vector<std::string> lineChoices = {"k=1",   "",    "  ",      ";c",    "[inner]",
                                                "t = 2", "K=3", "title=x", "[ a ]", "h=\"q\""};
  const std::string starts[] = {
      "",
      "[a]\nk=1\n\n[b]\nt=2",
      "top=1\r[fltsim.0]\rtitle=A\r[A]\rk=dup\r",
      "\xEF\xBB\xBF[fltsim.1]\r\ntitle=B\r\n\r\n[general]\r\nk=1\r\n[General]\r\nk=2\r\n",
  };
  // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a failing
  // step number can be reached again. A distribution class could give other numbers with another
  // library, which the plain remainder avoids.
  std::mt19937 random(21);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (const std::string& start : starts) {
    Docs d;
    d.SetText(start);
    for (int step = 0; step < 300; ++step) {
      const std::string section = pick(kSections);
      // Out of eight draws, about three set a value, two replace a section's lines, one deletes
      // and one renames. The eighth reloads the text a quarter of the time, roughly nine times in
      // 300 steps, so the index mostly has to live on from edit to edit.
      switch (random() % 8) {
        case 0:
        case 1:
        case 2: {
          // Drawn once and handed to both documents; a separate draw for each would give them
          // different edits.
          const std::string key = pick(kKeys), value = pick(values);
          d.fast.Set(section, key, value);
          d.plain.Set(section, key, value);
          break;
        }
        case 3:
        case 4: {
          std::vector<std::string> lines(random() % 5);
          for (std::string& l : lines) l = pick(lineChoices);
          d.fast.SetSectionLines(section, lines);
          d.plain.SetSectionLines(section, lines);
          break;
        }
        case 5:
          ASSERT_EQ(d.fast.DeleteSection(section), d.plain.DeleteSection(section));
          break;
        case 6: {
          const std::string other = pick(kSections);
          RenameSection(d.fast, section, other);
          RenameSection(d.plain, section, other);
          break;
        }
        default:
          // Either document's text would do, as the comparison after the previous step has found
          // them equal.
          if (random() % 4 == 0) d.SetText(d.fast.Text());
          break;
      }
      ExpectSame(d, "step " + std::to_string(step));
    }
  }
}

// A file that opens but cannot be read loads as nothing, not as part of itself, so nothing
// writes its remainder away.
TEST(IniIndex, AnUnreadableFileIsNotLoaded) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  IniDocument doc;
  // The document is filled first, so the test also sees that a failed Load drops the old content.
  doc.SetText("[a]\r\nk=1\r\n");
  // The path is that of a folder, which has no bytes to read as a file. Load has to report this as
  // a failure, whether it shows on opening or on reading.
  EXPECT_FALSE(doc.Load(folder.string()));
  EXPECT_EQ(doc.Text(), "");
  EXPECT_FALSE(doc.HasSection("a"));
}

}  // namespace
