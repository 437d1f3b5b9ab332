#include "IniDocument.h"

#include <algorithm>
#include <cstdio>

namespace {

enum EolKind : uint8_t { kNoEol, kCrLf, kLf, kCr };
const std::string_view kEolText[] = {"", "\r\n", "\n", "\r"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool IsBlankLine(std::string_view s) { return Trim(s).empty(); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// FNV-1a over the name as SameNoCase compares it.
uint32_t NameHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(Lower(c))) * 16777619u;
  return h;
}

// "[name]" (blanks allowed around) -> name.
bool HeaderName(std::string_view line, std::string_view* name) {
  const std::string_view t = Trim(line);
  if (t.empty() || t[0] != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string_view::npos) return false;
  *name = Trim(t.substr(1, close - 1));
  return true;
}

// "key = value" -> key. ';' starts a comment.
bool KeyName(std::string_view line, std::string_view* key) {
  const std::string_view t = Trim(line);
  if (t.empty() || t[0] == ';') return false;
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(t.substr(0, eq));
  return true;
}

// The value of a key line, quotes enclosing the whole value removed.
std::string_view KeyValue(std::string_view line) {
  const std::string_view t = Trim(line);
  std::string_view v = Trim(t.substr(t.find('=') + 1));
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
    v = v.substr(1, v.size() - 2);
  return v;
}

std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// The value as it must stand in the file to be read back unchanged: blanks at its ends would be
// dropped and enclosing quotes removed by the reader, so such a value is quoted once more.
std::string StoredValue(const std::string& value) {
  const std::string v = OneLine(value);
  if (v.empty()) return v;
  const bool blankEnd = IsBlank(v.front()) || IsBlank(v.back());
  const bool enclosed = v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0];
  return blankEnd || enclosed ? "\"" + v + "\"" : v;
}

// The part of a key line up to where its value starts: the key's own spelling, the '=' and
// the blanks around it.
std::string KeyPrefix(std::string_view line) {
  size_t at = line.find('=');
  if (at == std::string_view::npos) return std::string(line) + "=";
  ++at;
  while (at < line.size() && IsBlank(line[at])) ++at;
  return std::string(line.substr(0, at));
}

}  // namespace

bool IniDocument::Load(const std::string& path) {
  SetText(std::string());
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string text;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    // Only a hint: a folder or a device gives no true size.
    const long size = std::ftell(f);
    if (size > 0 && size < (1L << 26)) text.reserve(static_cast<size_t>(size));
    std::rewind(f);
  }
  char chunk[16384];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
  // Half a file must not pass for the whole: a caller would write the rest away.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  Parse(std::move(text));
  return true;
}

void IniDocument::SetText(const std::string& text) { Parse(std::string(text)); }

void IniDocument::Parse(std::string&& text) {
  // A UTF-8 mark (an editor's addition) is kept in front of the text, not in the first line.
  static const char kUtf8Mark[] = "\xEF\xBB\xBF";
  mark_ = text.compare(0, 3, kUtf8Mark) == 0 ? kUtf8Mark : "";
  utf16_ = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0 ||
           text.find('\0') != std::string::npos;
  buf_ = std::move(text);
  written_ = 0;
  sections_.clear();
  sections_.emplace_back();
  const char* p = buf_.data();
  const size_t n = buf_.size();
  size_t start = mark_.size();
  while (start < n) {
    size_t i = start;
    while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
    Line line{start, i - start, kNoEol};
    if (i < n) {
      if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
        line.eol = kCrLf;
        i += 2;
      } else {
        line.eol = p[i] == '\r' ? kCr : kLf;
        ++i;
      }
    }
    std::string_view name;
    if (HeaderName(View(line), &name)) {
      sections_.emplace_back();
      SetHeader(&sections_.back(), line);
    } else {
      Section& s = sections_.back();
      if (sections_.size() > 1 && KeyName(View(line), &name))
        s.keys.push_back(KeyRef{NameHash(name), static_cast<uint32_t>(s.body.size())});
      s.body.push_back(line);
    }
    start = i;
  }
  IndexSections();
}

std::string_view IniDocument::View(const Line& line) const {
  return std::string_view(buf_.data() + line.at, line.len);
}

std::string_view IniDocument::SectionName(const Section& s) const {
  return View(s.header).substr(s.nameOffset, s.nameLen);
}

void IniDocument::SetHeader(Section* s, const Line& header) const {
  std::string_view name;
  HeaderName(View(header), &name);
  s->header = header;
  s->nameOffset = static_cast<size_t>(name.data() - (buf_.data() + header.at));
  s->nameLen = name.size();
  s->nameHash = NameHash(name);
}

IniDocument::Line IniDocument::NewLine(const std::string& text, uint8_t eol) {
  Line line{buf_.size(), text.size(), eol};
  buf_ += text;
  written_ += text.size();
  return line;
}

void IniDocument::CompactIfWasteful() {
  // Every edit leaves its old text behind; once that outweighs the live text, copy out what is
  // still used.
  if (written_ < 65536 || written_ < buf_.size() - written_) return;
  std::string live;
  live.reserve(buf_.size() - written_);
  auto move = [&](Line* l) {
    const size_t at = live.size();
    live.append(View(*l));
    l->at = at;
  };
  for (size_t s = 0; s < sections_.size(); ++s) {
    if (s > 0) move(&sections_[s].header);
    for (Line& l : sections_[s].body) move(&l);
  }
  buf_.swap(live);
  written_ = 0;
}

uint8_t IniDocument::LineEnding() const {
  for (size_t s = 0; s < sections_.size(); ++s) {
    if (s > 0 && sections_[s].header.eol != kNoEol) return sections_[s].header.eol;
    for (const Line& l : sections_[s].body)
      if (l.eol != kNoEol) return l.eol;
  }
  return kCrLf;
}

const IniDocument::Line* IniDocument::LastLine() const {
  const Section& s = sections_.back();
  if (!s.body.empty()) return &s.body.back();
  return sections_.size() > 1 ? &s.header : nullptr;
}

IniDocument::Line* IniDocument::LastLine() {
  return const_cast<Line*>(static_cast<const IniDocument*>(this)->LastLine());
}

std::string IniDocument::Text() const {
  size_t size = mark_.size();
  for (const Section& s : sections_) {
    size += s.header.len + 2;
    for (const Line& l : s.body) size += l.len + 2;
  }
  std::string out;
  out.reserve(size);
  out += mark_;
  const std::string_view eol = kEolText[LineEnding()];
  const Line* last = LastLine();
  auto put = [&](const Line& l) {
    out.append(View(l));
    // A line moved in front of others must not run into the next one.
    out.append(l.eol == kNoEol && &l != last ? eol : kEolText[l.eol]);
  };
  for (size_t s = 0; s < sections_.size(); ++s) {
    if (s > 0) put(sections_[s].header);
    for (const Line& l : sections_[s].body) put(l);
  }
  return out;
}

void IniDocument::IndexSections() {
  size_t size = 8;
  while (size < 2 * sections_.size()) size <<= 1;
  table_.assign(size, 0);
  const size_t mask = size - 1;
  for (size_t s = 1; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    for (size_t i = sec.nameHash & mask;; i = (i + 1) & mask) {
      if (table_[i] == 0) {
        table_[i] = static_cast<uint32_t>(s);
        break;
      }
      const Section& held = sections_[table_[i]];
      if (held.nameHash == sec.nameHash && SameNoCase(SectionName(held), SectionName(sec)))
        break;  // a later section of the same name is never found
    }
  }
}

size_t IniDocument::FindSection(const std::string& section) const {
  const std::string_view want = Trim(section);
  const uint32_t hash = NameHash(want);
  const size_t mask = table_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t s = table_[i];
    if (s == 0) return 0;
    const Section& sec = sections_[s];
    if (sec.nameHash == hash && SameNoCase(SectionName(sec), want)) return s;
  }
}

ptrdiff_t IniDocument::FindKey(size_t section, const std::string& key) const {
  const std::string_view want = Trim(key);
  const uint32_t hash = NameHash(want);
  const Section& sec = sections_[section];
  for (const KeyRef& k : sec.keys) {
    std::string_view name;
    if (k.hash == hash && KeyName(View(sec.body[k.line]), &name) && SameNoCase(name, want))
      return static_cast<ptrdiff_t>(k.line);
  }
  return -1;
}

void IniDocument::IndexKeys(Section* s) const {
  s->keys.clear();
  std::string_view name;
  for (size_t j = 0; j < s->body.size(); ++j)
    if (KeyName(View(s->body[j]), &name))
      s->keys.push_back(KeyRef{NameHash(name), static_cast<uint32_t>(j)});
}

void IniDocument::Reindex(size_t section) {
  bool split = false;
  for (size_t at = section;; ++at) {
    Section& sec = sections_[at];
    std::string_view name;
    size_t j = 0;
    while (j < sec.body.size() && !HeaderName(View(sec.body[j]), &name)) ++j;
    if (j == sec.body.size()) {
      IndexKeys(&sec);
      break;
    }
    // A written line reads as a header: from there on the lines belong to that section, as
    // they will when the text is read again.
    Section next;
    SetHeader(&next, sec.body[j]);
    next.body.assign(sec.body.begin() + static_cast<ptrdiff_t>(j + 1), sec.body.end());
    sec.body.resize(j);
    IndexKeys(&sec);
    sections_.insert(sections_.begin() + static_cast<ptrdiff_t>(at + 1), std::move(next));
    split = true;
  }
  if (split) IndexSections();
}

bool IniDocument::HasSection(const std::string& section) const { return FindSection(section) != 0; }

bool IniDocument::Find(const std::string& section, const std::string& key,
                       std::string* value) const {
  const size_t s = FindSection(section);
  if (s == 0) return false;
  const ptrdiff_t at = FindKey(s, key);
  if (at < 0) return false;
  if (value) value->assign(KeyValue(View(sections_[s].body[static_cast<size_t>(at)])));
  return true;
}

std::string IniDocument::Get(const std::string& section, const std::string& key,
                             const std::string& defaultValue) const {
  std::string v;
  return Find(section, key, &v) ? v : defaultValue;
}

void IniDocument::AppendSection(const std::string& section, std::vector<Line> body) {
  const uint8_t eol = LineEnding();
  if (Line* last = LastLine()) {
    if (last->eol == kNoEol) last->eol = eol;
    if (!IsBlankLine(View(*last))) sections_.back().body.push_back(Line{0, 0, eol});
  }
  Section added;
  SetHeader(&added, NewLine("[" + std::string(Trim(section)) + "]", eol));
  added.body = std::move(body);
  sections_.push_back(std::move(added));
  IndexSections();
  Reindex(sections_.size() - 1);
}

void IniDocument::Set(const std::string& section, const std::string& key,
                      const std::string& value) {
  CompactIfWasteful();
  const uint8_t eol = LineEnding();
  const std::string k = OneLine(std::string(Trim(key)));
  const std::string v = StoredValue(value);
  const size_t s = FindSection(section);
  if (s == 0) {
    std::vector<Line> body;
    body.push_back(NewLine(k + "=" + v, eol));
    AppendSection(section, std::move(body));
    return;
  }
  std::string_view name;
  const ptrdiff_t found = FindKey(s, key);
  if (found >= 0) {
    Line& line = sections_[s].body[static_cast<size_t>(found)];
    if (KeyValue(View(line)) == OneLine(value)) return;  // unchanged: the line stays as it is
    const std::string changed = KeyPrefix(View(line)) + v;
    line = NewLine(changed, line.eol);
    // The key keeps its place and name, unless the line now reads as a header.
    if (HeaderName(changed, &name)) Reindex(s);
    return;
  }
  Section& sec = sections_[s];
  size_t insertAt = 0;
  for (size_t i = sec.body.size(); i > 0; --i) {
    if (!IsBlankLine(View(sec.body[i - 1]))) {
      insertAt = i;
      break;
    }
  }
  Line& before = insertAt > 0 ? sec.body[insertAt - 1] : sec.header;
  if (before.eol == kNoEol) before.eol = eol;
  const Line added = NewLine(k + "=" + v, eol);
  sec.body.insert(sec.body.begin() + static_cast<ptrdiff_t>(insertAt), added);
  // Every key line lies before the new one, which comes after the last non-blank line.
  if (HeaderName(View(added), &name))
    Reindex(s);
  else if (KeyName(View(added), &name))
    sec.keys.push_back(KeyRef{NameHash(name), static_cast<uint32_t>(insertAt)});
}

bool IniDocument::GetSectionLines(const std::string& section,
                                  std::vector<std::string>* lines) const {
  const size_t s = FindSection(section);
  if (s == 0) return false;
  lines->clear();
  for (const Line& l : sections_[s].body) lines->emplace_back(View(l));
  return true;
}

bool IniDocument::SectionHasContent(const std::string& section) const {
  const size_t s = FindSection(section);
  if (s == 0) return false;
  for (const Line& l : sections_[s].body)
    if (!IsBlankLine(View(l))) return true;
  return false;
}

void IniDocument::SetSectionLines(const std::string& section,
                                  const std::vector<std::string>& lines) {
  CompactIfWasteful();
  const uint8_t eol = LineEnding();
  std::vector<Line> body;
  body.reserve(lines.size());
  for (const std::string& l : lines) body.push_back(NewLine(OneLine(l), eol));
  const size_t s = FindSection(section);
  if (s == 0) {
    AppendSection(section, std::move(body));
    return;
  }
  Section& sec = sections_[s];
  // The blank lines that separated the old content from the next section stay where they were.
  while (!body.empty() && IsBlankLine(View(body.back()))) body.pop_back();
  size_t separator = sec.body.size();
  while (separator > 0 && IsBlankLine(View(sec.body[separator - 1]))) --separator;
  body.insert(body.end(), sec.body.begin() + static_cast<ptrdiff_t>(separator), sec.body.end());
  // A section at the end of the file keeps the file's last line ending (or its absence).
  const bool atEnd = s + 1 == sections_.size();
  const uint8_t lastEol = sec.body.empty() ? sec.header.eol : sec.body.back().eol;
  if (sec.header.eol == kNoEol) sec.header.eol = eol;
  if (atEnd && !body.empty()) body.back().eol = lastEol;
  sec.body = std::move(body);
  Reindex(s);
}

bool IniDocument::DeleteSection(const std::string& section) {
  const size_t s = FindSection(section);
  if (s == 0) return false;
  sections_.erase(sections_.begin() + static_cast<ptrdiff_t>(s));
  IndexSections();
  return true;
}
