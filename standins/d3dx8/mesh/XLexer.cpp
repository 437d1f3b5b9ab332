/*
 * Cuts .x data into one stream of tokens, so that the parser need not know which form the file
 * has. Next advances through the caller's buffer and leaves a token's value in text_ or number_,
 * to be read before the next call. TextLexer scans characters; BinaryLexer decodes little-endian
 * records and unpacks number lists into a queue that Next empties one number at a time. Both
 * reject numbers that are not finite. The buffer is not copied and must outlive the lexer.
 */
#include "XLexer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace xmesh {

bool XLexer::SkipBlock() {
  // Starts at 1 for the '{' already consumed. The binary form uses this version and has to go by
  // tokens, since a byte with the value of a brace may be part of a number.
  for (int depth = 1; depth > 0;) {
    Tok t = Next();
    if (t == Tok::kEnd || t == Tok::kError) return false;
    if (t == Tok::kOpen) ++depth;
    if (t == Tok::kClose) --depth;
  }
  return true;
}

namespace {

class TextLexer : public XLexer {
 public:
  TextLexer(const char* p, const char* end) : p_(p), end_(end) {}

  Tok Next() override {
    Skip();
    text_.clear();
    if (p_ >= end_) return Tok::kEnd;
    char c = *p_;
    if (c == '{') return ++p_, Tok::kOpen;
    if (c == '}') return ++p_, Tok::kClose;
    if (c == '"') {
      for (++p_; p_ < end_ && *p_ != '"'; ++p_) {
        if (*p_ == '\n') return Tok::kError;
        text_ += *p_;
      }
      if (p_ >= end_) return Tok::kError;
      ++p_;
      return Tok::kString;
    }
    if (c == '<') {
      while (p_ < end_ && *p_ != '>') text_ += *p_++;
      if (p_ >= end_) return Tok::kError;
      ++p_;
      return Tok::kGuid;
    }
    if (c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9')) {
      while (p_ < end_ && (std::strchr("+-.eE#", *p_) || IsAlnum(*p_))) text_ += *p_++;
      // The run above takes in letters and '#', so that "12abc" or "1.#QNAN" is one bad token and
      // not a number followed by something else. strtod must therefore use all of the text.
      char* stop = nullptr;
      number_ = std::strtod(text_.c_str(), &stop);
      if (stop != text_.c_str() + text_.size() || !std::isfinite(number_)) return Tok::kError;
      return Tok::kNumber;
    }
    if (IsAlnum(c) || c == '_') {
      while (p_ < end_ && (IsAlnum(*p_) || *p_ == '_' || *p_ == '-' || *p_ == '.')) text_ += *p_++;
      return Tok::kName;
    }
    return Tok::kError;
  }

  std::string Where() const override { return "line " + std::to_string(line_); }

  // Character by character: template bodies hold [ ] . and other text no data token uses.
  bool SkipBlock() override {
    // Bypasses Skip, so it has to count lines itself for later messages. On success p_ is left
    // just past the matching '}'.
    for (int depth = 1; p_ < end_;) {
      char c = *p_++;
      if (c == '\n') ++line_;
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) return true;
    }
    return false;
  }

 private:
  static bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  // Blanks, the separators , and ; (the counts say where lists end) and comments.
  void Skip() {
    // Loops because blanks and comments can alternate. A comment stops before its newline, which
    // the next turn counts.
    while (p_ < end_) {
      char c = *p_;
      if (c == '\n') ++line_;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';') {
        ++p_;
      } else if (c == '#' || (c == '/' && p_ + 1 < end_ && p_[1] == '/')) {
        while (p_ < end_ && *p_ != '\n') ++p_;
      } else {
        break;
      }
    }
  }

  const char* p_;
  const char* end_;
  int line_ = 1;
};

// The binary form's tokens (a WORD each, little-endian), with their data.
enum BinaryToken : uint16_t {
  kTokenName = 1,
  kTokenString = 2,
  kTokenInteger = 3,
  kTokenGuid = 5,
  kTokenIntegerList = 6,
  kTokenFloatList = 7,
  kTokenOpenBrace = 10,
  kTokenCloseBrace = 11,
  kTokenTemplate = 31,
};

class BinaryLexer : public XLexer {
 public:
  BinaryLexer(const uint8_t* begin, const uint8_t* end, bool doubles)
      : begin_(begin), p_(begin), end_(end), doubles_(doubles) {}

  Tok Next() override {
    text_.clear();
    // One list token yields several numbers. They must be used up before another token is read at
    // p_, which already stands past the list.
    if (!pending_.empty()) {  // the rest of a number list
      number_ = pending_.front();
      pending_.pop_front();
      return Tok::kNumber;
    }
    for (;;) {
      uint16_t token;
      // Ending exactly between two tokens is a normal end; a single leftover byte is an error.
      if (!Read16(token)) return p_ == end_ ? Tok::kEnd : Tok::kError;
      uint32_t count;
      switch (token) {
        case kTokenName:
        case kTokenString:
          if (!Read32(count) || count > Left()) return Tok::kError;
          text_.assign(reinterpret_cast<const char*>(p_), count);
          p_ += count;
          if (token == kTokenString) {  // a string ends with its separator token
            uint16_t separator;
            // The separator's value is not checked; it is read so that the next token starts in
            // the right place.
            if (!Read16(separator)) return Tok::kError;
          }
          return token == kTokenName ? Tok::kName : Tok::kString;
        case kTokenInteger:
          if (!Read32(count)) return Tok::kError;
          number_ = count;
          return Tok::kNumber;
        case kTokenGuid:
          if (Left() < 16) return Tok::kError;
          p_ += 16;
          return Tok::kGuid;
        case kTokenIntegerList:
        case kTokenFloatList: {
          const size_t size = token == kTokenIntegerList || !doubles_ ? 4 : 8;
          // Dividing avoids the overflow that count * size could have with a 32-bit size_t.
          if (!Read32(count) || count > Left() / size) return Tok::kError;
          for (uint32_t i = 0; i < count; ++i, p_ += size) {
            if (token == kTokenIntegerList) {
              pending_.push_back(Le32(p_));
            } else if (size == 4) {
              float f;
              std::memcpy(&f, p_, 4);  // IEEE single, little-endian as on every target here
              pending_.push_back(f);
            } else {
              double d;
              std::memcpy(&d, p_, 8);
              pending_.push_back(d);
            }
            if (!std::isfinite(pending_.back())) return Tok::kError;
          }
          if (pending_.empty()) continue;  // an empty list
          // The queue is filled now, so this call returns its first number and goes no deeper.
          return Next();
        }
        case kTokenOpenBrace:
          return Tok::kOpen;
        case kTokenCloseBrace:
          return Tok::kClose;
        case kTokenTemplate:
          text_ = "template";
          return Tok::kName;
        default:
          if (token >= 12 && token <= 20) continue;  // ( ) [ ] < > . , ;
          // These keywords must come out as some valid token, or SkipBlock would stop with an
          // error inside a template.
          if (token >= 40 && token <= 52) {          // a template member's type keyword
            text_ = "type";
            return Tok::kName;
          }
          return Tok::kError;
      }
    }
  }

  // Adds the 16 header bytes, so the figure is an offset in the file. It tells how far reading has
  // got: for a number from a list, that is the end of the whole list.
  std::string Where() const override { return "byte " + std::to_string(16 + (p_ - begin_)); }

 private:
  size_t Left() const { return size_t(end_ - p_); }
  static uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  }
  bool Read16(uint16_t& v) {
    if (Left() < 2) return false;
    v = static_cast<uint16_t>(p_[0] | p_[1] << 8);
    p_ += 2;
    return true;
  }
  bool Read32(uint32_t& v) {
    if (Left() < 4) return false;
    v = Le32(p_);
    p_ += 4;
    return true;
  }

  const uint8_t* begin_;
  const uint8_t* p_;
  const uint8_t* end_;
  bool doubles_;
  // A double holds any 32-bit integer exactly, so integer and float lists can share one queue.
  std::deque<double> pending_;
};

}  // namespace

std::unique_ptr<XLexer> MakeTextLexer(const char* begin, const char* end) {
  return std::make_unique<TextLexer>(begin, end);
}

std::unique_ptr<XLexer> MakeBinaryLexer(const uint8_t* begin, const uint8_t* end, bool doubles) {
  return std::make_unique<BinaryLexer>(begin, end, doubles);
}

}  // namespace xmesh
