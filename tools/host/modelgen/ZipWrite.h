// Writes a zip archive whose entries are deflated and encrypted with the traditional PKWARE
// cipher, as the manager's model archives are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace modelgen {

struct ZipInput {
  std::string name;
  std::vector<uint8_t> data;
};

// Empty on failure (deflate error).
std::vector<uint8_t> MakeEncryptedZip(const std::vector<ZipInput>& entries, const char* password);

}  // namespace modelgen
