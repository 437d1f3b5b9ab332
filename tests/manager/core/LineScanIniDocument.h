// The INI model as it was first written: every lookup scans and parses the lines from the top.
// Kept as the reference the indexed IniDocument is checked against: whatever the edits, both
// must find the same values and write the same bytes.
#pragma once

#include <string>
#include <vector>

class LineScanIniDocument {
 public:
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
  struct Line {
    std::string text;  // without the line ending
    std::string eol;   // "\r\n", "\n", "\r" or empty (last line without an ending)
  };
  struct Range {
    size_t header;  // index of the header line
    size_t end;     // one past the last line of the section
  };

  bool FindSection(const std::string& section, Range* range) const;
  bool FindKey(const Range& range, const std::string& key, size_t* lineIndex,
               std::string* value) const;
  std::string LineEnding() const;
  void AppendSection(const std::string& section, const std::vector<Line>& body);

  std::string mark_;  // a UTF-8 byte-order mark the file began with
  bool utf16_ = false;
  std::vector<Line> lines_;
};
