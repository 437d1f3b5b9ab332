// Formatting a tooltip row's text with its resolved arguments: numbered inserts in the
// message-text style of the host ("%1!s!", "%2!d!", "%3!.1f!", "%1" = "%1!s!"), "%%" for a
// percent sign, "%0" ends the text, and '%' before any other character drops the '%'
// ("(%1!s!%)" reads "(Off)"). No Win32.
#pragma once

#include <string>
#include <vector>

namespace simhost {

struct TooltipArg {
  double number = 0;    // after source, scale, numeric table and numeric callback
  bool has_id = false;  // an id table entry or the id callback gave an integer
  int id = 0;
  bool has_string = false;  // a string table entry or the string callback gave a text
  std::string string;
};

// Unknown argument numbers and malformed inserts come out as the literal insert text, so a
// broken tooltip is visible rather than silently shortened.
std::string FormatTooltip(const char* format, const std::vector<TooltipArg>& args);

}  // namespace simhost
