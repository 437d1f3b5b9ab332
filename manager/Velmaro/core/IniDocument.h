// An INI file held as its own text, read and changed the way the Windows private-profile
// functions read and change it (section and key names ignore case, the first match wins,
// blanks around names and values are dropped, one pair of enclosing quotes is removed), but
// every line that is not changed stays byte for byte as it was: comments, blank lines, other
// sections, other keys, keys set to the value they already hold, and the file's line endings.
// A value is written so that it reads back as it was given. Values are never cut to a buffer
// size. Sections are found through a hash table and keys through each section's list of key
// hashes, both built once per load and kept up to date by every change. Win32-free; the caller
// writes Text() to disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
 public:
  IniDocument() { Parse(std::string()); }

  // False when the file cannot be opened; the document is then empty.
  bool Load(const std::string& path);

  void SetText(const std::string& text);
  std::string Text() const;
  // True for UTF-16 text (a byte-order mark, or NUL bytes, which no 8-bit text holds): its
  // names cannot be found and 8-bit lines must not be added to it.
  bool IsUtf16() const { return utf16_; }

  bool HasSection(const std::string& section) const;
  // True when the key exists in the section (its value may be empty).
  bool Find(const std::string& section, const std::string& key, std::string* value) const;
  // The value, or the default when the key or the section is missing.
  std::string Get(const std::string& section, const std::string& key,
                  const std::string& defaultValue = std::string()) const;
  // Replaces the key's value in place (keeping the line's spelling and spacing up to the
  // value; a key that already holds the value keeps its line as it is), or adds the key after
  // the section's last non-blank line, or adds the section at the end of the file. A value
  // with blanks at either end, or one enclosed in quotes, is written in quotes so that reading
  // gives it back whole. Line breaks in the value become blanks, so a value can never start a
  // line of its own.
  void Set(const std::string& section, const std::string& key, const std::string& value);

  // The section's lines after its header up to the next header, without line endings.
  // False when the section is missing.
  bool GetSectionLines(const std::string& section, std::vector<std::string>* lines) const;
  // True when the section exists and holds at least one non-blank line.
  bool SectionHasContent(const std::string& section) const;
  // Replaces everything after the section's header up to the next header; adds the section
  // at the end when it is missing.
  void SetSectionLines(const std::string& section, const std::vector<std::string>& lines);
  // Removes the header and the lines up to the next header; false when missing.
  bool DeleteSection(const std::string& section);

 private:
  // A line's text lies in buf_; edited and added lines append their text there, so loading and
  // scanning never allocate per line.
  struct Line {
    size_t at = 0;
    size_t len = 0;
    uint8_t eol = 0;  // EolKind
  };
  // A key line of a section body: the hash of its key name and its place in the body.
  struct KeyRef {
    uint32_t hash;
    uint32_t line;
  };
  // A header and the lines up to the next header. sections_[0] holds the lines before the first
  // header and has no header of its own.
  struct Section {
    Line header;
    size_t nameOffset = 0;  // the name (without blanks) within the header's text
    size_t nameLen = 0;
    uint32_t nameHash = 0;
    std::vector<Line> body;
    std::vector<KeyRef> keys;  // in line order, so the first match wins
  };

  void Parse(std::string&& text);
  std::string_view View(const Line& line) const;
  std::string_view SectionName(const Section& s) const;
  void SetHeader(Section* s, const Line& header) const;
  Line NewLine(const std::string& text, uint8_t eol);
  void CompactIfWasteful();
  uint8_t LineEnding() const;
  const Line* LastLine() const;
  Line* LastLine();

  // The first section of that name, or 0 when there is none.
  size_t FindSection(const std::string& section) const;
  // The body index of the section's first line with that key, or -1.
  ptrdiff_t FindKey(size_t section, const std::string& key) const;
  // After the body of a section changed: splits it at lines that now read as headers and lists
  // its keys again; the section table follows.
  void Reindex(size_t section);
  void IndexKeys(Section* s) const;
  void IndexSections();
  void AppendSection(const std::string& section, std::vector<Line> body);

  std::string mark_;  // a UTF-8 byte-order mark the file began with
  bool utf16_ = false;
  std::string buf_;
  size_t written_ = 0;  // bytes appended to buf_ since it was last compacted
  std::vector<Section> sections_;
  // Open addressing on the name hash: section index, 0 for an empty slot; the first section of
  // each name only.
  std::vector<uint32_t> table_;
};
