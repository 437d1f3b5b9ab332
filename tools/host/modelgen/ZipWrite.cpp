/*
 * Builds a whole zip archive in memory. Each entry is deflated, encrypted and appended behind its
 * local header, while a matching central directory record collects in a second buffer. That
 * directory and the end record follow the last entry, because they need the offsets and sizes
 * known only by then. One entry that fails to deflate discards the whole archive.
 */
#include "ZipWrite.h"

#include <zlib.h>

#include "ZipCrypto.h"

namespace modelgen {
namespace {

// Low byte first, as zip stores its numbers; bits above the 16th are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool Deflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
  z_stream zs = {};
  // Negative window bits give raw deflate data without zlib's header and checksum, which is the
  // form zip entries hold.
  if (deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  // With room for the worst case, a single Z_FINISH call can complete the stream; the buffer is
  // then cut to the bytes written.
  out.resize(deflateBound(&zs, uLong(in.size())));
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = uInt(in.size());
  zs.next_out = out.data();
  zs.avail_out = uInt(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return rc == Z_STREAM_END;
}

constexpr uint16_t kTime = 0;                                // 00:00:00
// Years count from 1980 above bit 9, the month starts at bit 5: 46 << 9 | 1 << 5 | 1 = 0x5C21.
constexpr uint16_t kDate = (2026 - 1980) << 9 | 1 << 5 | 1;  // 2026-01-01: reproducible builds

}  // namespace

std::vector<uint8_t> MakeEncryptedZip(const std::vector<ZipInput>& entries, const char* password) {
  std::vector<uint8_t> zip, central;
  for (const ZipInput& entry : entries) {
    std::vector<uint8_t> deflated;
    if (!Deflate(entry.data, deflated)) return {};
    const uint32_t crc = ziparc::Crc32Update(0, entry.data.data(), entry.data.size());
    // The encryption header: 11 filler bytes (derived from the data, so builds repeat) and the
    // CRC's high byte, which lets a reader tell a wrong password.
    ziparc::ZipCipher cipher(password);
    std::vector<uint8_t> stored;
    uint32_t noise = crc ^ 0x9E3779B9u;
    for (int i = 0; i < 11; ++i) {
      noise = noise * 1103515245u + 12345u;
      stored.push_back(cipher.Encrypt(uint8_t(noise >> 16)));
    }
    stored.push_back(cipher.Encrypt(uint8_t(crc >> 24)));
    // The cipher's state runs on from the 12 header bytes, so the data must be encrypted after
    // them with the same object.
    for (uint8_t b : deflated) stored.push_back(cipher.Encrypt(b));

    // Taken before the local header is appended, so the central record points at that header.
    const uint32_t offset = uint32_t(zip.size());
    auto header = [&](std::vector<uint8_t>& out, bool local) {
      Put32(out, local ? 0x04034b50 : 0x02014b50);
      if (!local) Put16(out, 20);  // made by: MS-DOS, 2.0
      Put16(out, 20);              // needed: 2.0 (deflate, traditional encryption)
      Put16(out, 1);               // encrypted
      Put16(out, 8);               // deflated
      Put16(out, kTime);
      Put16(out, kDate);
      Put32(out, crc);
      // The compressed size includes the 12 encryption header bytes: 100 deflated bytes are
      // recorded as 112.
      Put32(out, uint32_t(stored.size()));
      Put32(out, uint32_t(entry.data.size()));
      Put16(out, uint32_t(entry.name.size()));
      Put16(out, 0);  // extra field
      if (!local) {
        Put16(out, 0);  // comment
        Put16(out, 0);  // disk
        Put16(out, 0);  // internal attributes
        Put32(out, 0);  // external attributes
        Put32(out, offset);
      }
      out.insert(out.end(), entry.name.begin(), entry.name.end());
    };
    header(zip, true);
    zip.insert(zip.end(), stored.begin(), stored.end());
    header(central, false);
  }
  const uint32_t centralOffset = uint32_t(zip.size());
  zip.insert(zip.end(), central.begin(), central.end());
  // End record: disk numbers, entry counts, then the directory's size and offset.
  Put32(zip, 0x06054b50);
  Put16(zip, 0);
  Put16(zip, 0);
  Put16(zip, uint32_t(entries.size()));
  Put16(zip, uint32_t(entries.size()));
  Put32(zip, uint32_t(central.size()));
  Put32(zip, centralOffset);
  Put16(zip, 0);
  return zip;
}

}  // namespace modelgen
