// libFuzzer harness: any byte string as a model archive. Whatever the reader accepts must lie
// inside the data, an extracted entry must have the size and CRC its directory gives, and no
// entry may be extracted past the size limit.
#include <cstdint>
#include <vector>

#include "ZipCrypto.h"
#include "ZipReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size copy, so a read past the end is caught by the address sanitizer.
  std::vector<uint8_t> archive(data, data + size);
  ziparc::ZipReader reader;
  if (reader.Open(archive.data(), archive.size()) != ziparc::ZipStatus::kOk) return 0;
  for (size_t i = 0; i < reader.EntryCount() && i < 8; ++i) {
    for (const char* password : {"t7m3q9W", static_cast<const char*>(nullptr)}) {
      std::vector<uint8_t> out;
      if (reader.Extract(i, password, out, 1 << 20) != ziparc::ZipStatus::kOk) continue;
      const ziparc::ZipEntry& entry = reader.Entry(i);
      if (out.size() != entry.size || out.size() > (1u << 20) ||
          ziparc::Crc32Update(0, out.data(), out.size()) != entry.crc)
        __builtin_trap();
    }
  }
  return 0;
}
