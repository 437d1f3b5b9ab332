// The tokens of a .x file's data, from its text or its binary form: names, numbers, strings,
// GUIDs and braces. Separators (commas, semicolons) carry no meaning here, since the counts in
// the data say where lists end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace xmesh {

enum class Tok { kEnd, kOpen, kClose, kName, kNumber, kString, kGuid, kError };

class XLexer {
 public:
  virtual ~XLexer() = default;
  virtual Tok Next() = 0;
  virtual std::string Where() const = 0;  // "line 12", "byte 345": for messages
  // After a '{': skips everything up to its matching '}' (template bodies, whose member
  // declarations are not data). False when the file ends first.
  virtual bool SkipBlock();
  const std::string& text() const { return text_; }  // of a name or string
  double number() const { return number_; }

 protected:
  std::string text_;
  double number_ = 0;
};

// The text after the 16-byte header.
std::unique_ptr<XLexer> MakeTextLexer(const char* begin, const char* end);
// The binary tokens after the header; float lists hold doubles when doubles is set ("0064").
// The keyword "template" comes as the name "template", the template's member types as names.
std::unique_ptr<XLexer> MakeBinaryLexer(const uint8_t* begin, const uint8_t* end, bool doubles);

}  // namespace xmesh
