/*
 * Pins down how an INI text is searched and edited. Lookups follow the rules of the Windows
 * private-profile functions, while edits have to leave the lines they do not concern byte for byte
 * as they were. The tests load a text through SetText, change it with Set, SetSectionLines or
 * DeleteSection, and compare the whole of Text() or load it again to see that a value reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IniDocument.h"

namespace {

IniDocument Doc(const std::string& text) {
  IniDocument d;
  d.SetText(text);
  return d;
}

}  // namespace

// Names match without regard to case and surrounding spaces, one pair of quotes around a value is
// dropped, and the first of two equal keys or sections wins. "later" sits in the second [general]
// and is therefore not found, nor is "top", which stands before the first header.
TEST(IniDocument, ReadsValuesTheWayThePrivateProfileFunctionsDo) {
  IniDocument d =
      Doc("top=outside\r\n"
          "[General]\r\n"
          "  Name =  spaced value  \r\n"
          "quoted=\"  inner  \"\r\n"
          "half=\"open\r\n"
          ";commented=1\r\n"
          "empty=\r\n"
          "dup=first\r\n"
          "DUP=second\r\n"
          "[general]\r\n"
          "later=hidden by the first section\r\n"
          "[ Other ]\r\n"
          "x=1");
  struct Case {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"General", "name", true, "spaced value"},
      {"GENERAL", "Name", true, "spaced value"},
      {"General", "quoted", true, "  inner  "},
      {"General", "half", true, "\"open"},
      {"General", "commented", false, ""},
      {"General", ";commented", false, ""},
      {"General", "empty", true, ""},
      {"General", "dup", true, "first"},
      {"General", "later", false, ""},
      {"General", "top", false, ""},
      {"Other", "x", true, "1"},
      {"Missing", "x", false, ""},
  };
  for (const Case& c : cases) {
    std::string v = "untouched";
    EXPECT_EQ(d.Find(c.section, c.key, &v), c.found) << c.section << "/" << c.key;
    // The found flag tells "empty=", which exists with an empty value, from a key that is not
    // there.
    if (c.found) {
      EXPECT_EQ(v, c.value) << c.section << "/" << c.key;
    }
  }
  EXPECT_EQ(d.Get("Missing", "x", "dflt"), "dflt");
}

// A changed line keeps its own spelling and the spaces around "=", but "; note" goes, because text
// behind a value belongs to the value. A new key goes after the section's last line with content,
// ahead of the blank line that separates the sections.
TEST(IniDocument, SetChangesOnlyTheLineItConcerns) {
  const std::string original =
      "// made by hand\r\n"
      "[fltsim.0]\r\n"
      "Title = Old   ; note\r\n"
      "keep=me\r\n"
      "\r\n"
      "[General]\r\n"
      "performance=fast\r\n";
  IniDocument d = Doc(original);
  d.Set("FLTSIM.0", "title", "New");
  d.Set("fltsim.0", "added", "v");
  EXPECT_EQ(d.Text(),
            "// made by hand\r\n"
            "[fltsim.0]\r\n"
            "Title = New\r\n"
            "keep=me\r\n"
            "added=v\r\n"
            "\r\n"
            "[General]\r\n"
            "performance=fast\r\n");
  d.Set("fltsim.1", "Title", "Second");
  const std::string tail = "fast\r\n\r\n[fltsim.1]\r\nTitle=Second\r\n";
  EXPECT_EQ(d.Text().substr(d.Text().size() - tail.size()), tail);
}

TEST(IniDocument, KeepsTheFilesLineEndingsAndAddsToAFileWithoutAFinalOne) {
  IniDocument d = Doc("[a]\nx=1");
  d.Set("a", "y", "2");
  d.Set("b", "z", "3");
  // The file uses \n, so the added lines do too, and x=1 first gets the ending it lacked. The
  // document without text has no ending to follow and uses \r\n.
  EXPECT_EQ(d.Text(), "[a]\nx=1\ny=2\n\n[b]\nz=3\n");
  IniDocument empty;
  empty.Set("s", "k", "v");
  EXPECT_EQ(empty.Text(), "[s]\r\nk=v\r\n");
}

TEST(IniDocument, AValueCannotStartALineOfItsOwn) {
  IniDocument d = Doc("[a]\r\n");
  d.Set("a", "k", "one\r\n[injected]\nx=1");
  EXPECT_FALSE(d.HasSection("injected"));
  // The \r and the \n each become a space, hence two spaces after "one" and a single one before
  // "x=1".
  EXPECT_EQ(d.Get("a", "k"), "one  [injected] x=1");
}

TEST(IniDocument, SectionsAreReplacedAndDeletedWhole) {
  IniDocument d = Doc("[a]\r\n1=1\r\n;c\r\n\r\n[b]\r\n2=2\r\n\r\n[c]\r\n3=3");
  std::vector<std::string> lines;
  ASSERT_TRUE(d.GetSectionLines("c", &lines));
  // The file's last line, without an ending, moved up; the blank line before [b] stays.
  d.SetSectionLines("a", lines);
  EXPECT_EQ(d.Text(), "[a]\r\n3=3\r\n\r\n[b]\r\n2=2\r\n\r\n[c]\r\n3=3");
  // The first call removes the section with its header, so the second finds nothing to delete and
  // says so.
  EXPECT_TRUE(d.DeleteSection("c"));
  EXPECT_FALSE(d.DeleteSection("c"));
  EXPECT_EQ(d.Text(), "[a]\r\n3=3\r\n\r\n[b]\r\n2=2\r\n\r\n");
  EXPECT_TRUE(d.SectionHasContent("b"));
  // An empty list removes the lines but keeps the header: the section still exists, it just has no
  // content.
  d.SetSectionLines("b", {});
  EXPECT_TRUE(d.HasSection("b"));
  EXPECT_FALSE(d.SectionHasContent("b"));
}

TEST(IniDocument, AByteOrderMarkIsKeptButDoesNotHideTheFirstSection) {
  // The mark stands in front of the "[", so it has to be skipped before the first line can be
  // recognised as a header.
  IniDocument d = Doc("\xEF\xBB\xBF[fltsim.0]\r\ntitle=A\r\n");
  EXPECT_EQ(d.Get("fltsim.0", "title"), "A");
  d.Set("fltsim.0", "title", "B");
  EXPECT_EQ(d.Text(), "\xEF\xBB\xBF[fltsim.0]\r\ntitle=B\r\n");
}

TEST(IniDocument, ValuesSurviveRoundTripsAndUnchangedLinesStayByteForByte) {
  const std::string original =
      "[fltsim.0]\r\n"
      "title = Velmaro 64\r\n"
      "atc_id=\"\"x\"\"\r\n"
      "description=A long text \r\n"
      "ui_type =\t V64\r\n";
  IniDocument d = Doc(original);
  // Writing back what was read changes nothing, however often.
  for (int save = 0; save < 3; ++save) {
    for (const char* key : {"title", "atc_id", "description", "ui_type"}) {
      // The value read differs from the text in the line: ""x"" reads as "x" with one pair of
      // quotes, and the space at the end of the description is dropped. Set therefore has to
      // compare with what the line reads as and leave it alone if that is equal; rewriting it
      // would lose a space or a pair of quotes.
      const std::string v = d.Get("fltsim.0", key);
      d.SetText(d.Text());
      d.Set("fltsim.0", key, v);
    }
  }
  EXPECT_EQ(d.Text(), original);
  EXPECT_EQ(d.Get("fltsim.0", "atc_id"), "\"x\"");

  // A changed value keeps the line's spelling and spacing and reads back exactly as given.
  const char* values[] = {"plain", " lead", "trail ", "\"q\"", "'s'", "\"\"x\"\"",
                          "",      "a\"",   "\"",     "'",     "  ",  "\"mixed'"};
  // Values with spaces or quotes at their ends would be trimmed or stripped on reading if they
  // were written bare, so the writer has to protect them. The default "missing" keeps an empty
  // value apart from a lost key.
  for (const char* v : values) {
    d.Set("fltsim.0", "title", v);
    IniDocument reread = Doc(d.Text());
    EXPECT_EQ(reread.Get("fltsim.0", "title", "missing"), v) << "[" << v << "]";
    d.Set("fltsim.0", "added", v);
    EXPECT_EQ(Doc(d.Text()).Get("fltsim.0", "added", "missing"), v) << "[" << v << "]";
  }
  d.Set("fltsim.0", "title", "New");
  EXPECT_EQ(d.Text().rfind("[fltsim.0]\r\ntitle = New\r\natc_id=", 0), 0u);
}

TEST(IniDocument, Utf16TextIsRecognised) {
  const struct {
    // The literals contain NUL bytes, so the std::string needs the explicit length; without it the
    // text would end at the first NUL.
    std::string text;
    bool utf16;
  } cases[] = {
      {std::string("\xFF\xFE[\0f\0]\0", 8), true},
      {std::string("\xFE\xFF\0[\0f\0]", 8), true},
      {std::string("[\0f\0]\0\r\0\n\0", 10), true},  // no mark
      {"[fltsim.0]\r\ntitle=A\r\n", false},
      {"\xEF\xBB\xBF[a]\r\n", false},
      {"\xFF", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Doc(c.text).IsUtf16(), c.utf16) << c.text.size();
  }
}
