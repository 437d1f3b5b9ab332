/*
 * Implements the string and string-array operations on top of std::string and std::vector.
 * Searches answer -1 when nothing is found, and the substring methods clamp their arguments to the
 * text. Both formatting methods go through one helper that produces the complete result before it
 * touches its destination. Direct writes go through GetBuffer, and ReleaseBuffer must follow to
 * set the length again.
 */
#include "afxstr.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

int LowerAscii(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch; }
bool IsSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

void AppendV(std::string& out, const char* format, va_list args) {
  va_list copy;
  // The first vsnprintf uses up the copy, because args must still be unread if the second pass is
  // needed.
  va_copy(copy, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  // On a formatting error nothing is appended, so Format ends with an empty string while
  // AppendFormat keeps its old text.
  if (n < 0) return;
  // The terminator needs a byte too: 255 characters still fit in small, 256 take the second pass.
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&big[0], big.size(), format, args);
  out.append(big.data(), static_cast<size_t>(n));
}

}  // namespace

int CString::Compare(const char* other) const {
  return std::strcmp(s_.c_str(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(s_.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
  for (;; ++a, ++b) {
    int d = LowerAscii(*a) - LowerAscii(*b);
    // Equal characters reach the second test, so a zero in a means both strings ended together; a
    // shorter string differs at its terminator.
    if (d != 0 || *a == 0) return d;
  }
}

int CString::Find(char ch, int start) const {
  // A start equal to the length is allowed and simply finds no character.
  if (start < 0 || static_cast<size_t>(start) > s_.size()) return -1;
  size_t at = s_.find(ch, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
  if (!sub || start < 0 || static_cast<size_t>(start) > s_.size()) return -1;
  size_t at = s_.find(sub, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
  size_t at = s_.rfind(ch);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
  count = std::max(0, std::min(count, GetLength()));
  return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::max(0, std::min(first, GetLength()));
  // Limiting count to what remains after first keeps the range inside the text: for "abcdef",
  // Mid(4, 10) gets first 4 and count 2, giving "ef".
  count = std::max(0, std::min(count, GetLength() - first));
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::max(0, std::min(count, GetLength()));
  return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString& CString::MakeUpper() {
  // The cast matters because toupper is undefined for negative values other than EOF, which a
  // signed char above 127 would give.
  for (char& c : s_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : s_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && IsSpace(s_.back())) s_.pop_back();
  return *this;
}

int CString::Replace(const char* from, const char* to) {
  if (!from || !*from) return 0;
  std::string with = to ? to : "";
  size_t fromLen = std::strlen(from);
  int count = 0;
  // The search resumes behind the inserted text, so replacing "a" with "aa" in "aba" gives "aabaa"
  // and 2 rather than looping forever.
  for (size_t at = s_.find(from); at != std::string::npos; at = s_.find(from, at + with.size())) {
    s_.replace(at, fromLen, with);
    ++count;
  }
  return count;
}

void CString::Format(const char* format, ...) {
  std::string out;
  va_list args;
  va_start(args, format);
  AppendV(out, format, args);
  va_end(args);
  // Swapping only at the end lets an argument point into this string's own text.
  s_.swap(out);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  AppendV(s_, format, args);
  va_end(args);
}

char* CString::GetBuffer(int minLength) {
  // Growing fills with zeros, which ReleaseBuffer(-1) later cuts off at the first terminator.
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
  return &s_[0];
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(s_.c_str()));
  s_.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

void CStringArray::SetSize(int newSize, int growBy) {
  // A negative growBy keeps the step set earlier; Add uses it once the vector is full.
  if (growBy >= 0) growBy_ = growBy;
  items_.resize(static_cast<size_t>(std::max(0, newSize)));
}

int CStringArray::Add(const CString& item) {
  if (growBy_ > 0 && items_.size() == items_.capacity())
    items_.reserve(items_.size() + static_cast<size_t>(growBy_));
  items_.push_back(item);
  return GetSize() - 1;
}

void CStringArray::RemoveAt(int i, int count) {
  if (i < 0 || count <= 0 || i >= GetSize()) return;
  // Limits the removal to the elements that exist from i on.
  count = std::min(count, GetSize() - i);
  items_.erase(items_.begin() + i, items_.begin() + i + count);
}
