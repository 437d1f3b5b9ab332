/*
 * Finds the end record of a zip archive in memory, lists the entries of its central directory, and
 * unpacks one entry at a time. Open must succeed first: it keeps the caller's pointer and fills
 * the entry list that Extract indexes. Extract locates the data through the local header, decrypts
 * it if needed, copies or inflates it, then compares the CRC-32. Offsets and lengths from the
 * archive are checked against the buffer before the bytes they point to are read.
 */
#include "ZipReader.h"

#include <zlib.h>

#include <algorithm>

#include "ZipCrypto.h"

namespace ziparc {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;
constexpr uint16_t kFlagDescriptor = 8;
constexpr uint16_t kFlagStrongEncryption = 0x40;
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
  // Each byte is widened to unsigned before the shift, as a byte of 0x80 or more shifted by 24
  // would not fit a signed int.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Raw deflate data to exactly `size` bytes; false when the stream is broken or of another size.
bool Inflate(const uint8_t* in, size_t inSize, size_t size, std::vector<uint8_t>& out) {
  out.assign(size + 1, 0);  // one byte more shows a stream that runs longer than it should
  z_stream zs = {};
  // Negative window bits select raw deflate, without zlib's header and checksum, so corrupt
  // content that still inflates is left for the CRC check in Extract.
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
  zs.next_in = const_cast<Bytef*>(in);
  zs.avail_in = static_cast<uInt>(inSize);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&zs, Z_FINISH);
  size_t produced = out.size() - zs.avail_out;
  inflateEnd(&zs);
  out.resize(produced);
  // Both tests are needed: a stream may end properly but too early, or fill the spare byte and so
  // give size + 1.
  return rc == Z_STREAM_END && produced == size;
}

}  // namespace

const char* ZipStatusText(ZipStatus status) {
  switch (status) {
    case ZipStatus::kOk:
      return "No error.";
    case ZipStatus::kNotAnArchive:
      return "The file is not a zip archive or is damaged.";
    case ZipStatus::kNoSuchEntry:
      return "The archive holds no such entry.";
    case ZipStatus::kUnsupported:
      return "The archive uses a zip feature this program does not read.";
    case ZipStatus::kNeedPassword:
      return "The entry is encrypted and no password is set.";
    case ZipStatus::kWrongPassword:
      return "The password does not open the archive.";
    case ZipStatus::kDamaged:
      return "The entry is damaged (its data or CRC-32 does not match).";
    case ZipStatus::kTooLarge:
      return "The entry is too large.";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "Unknown error.";
}

ZipStatus ZipReader::Open(const uint8_t* data, size_t size) {
  data_ = data;
  size_ = size;
  // Cleared before the first check, and again on a bad directory record, so a failed Open leaves
  // no entries from this archive or an earlier one.
  entries_.clear();
  if (!data || size < kEndSize) return ZipStatus::kNotAnArchive;
  // The end record sits at the end, followed only by its comment (at most 65535 bytes).
  size_t end = size;
  // The lowest offset at which an end record with the longest comment could start; small files are
  // searched down to 0.
  const size_t lowest = size > kEndSize + 0xFFFF ? size - kEndSize - 0xFFFF : 0;
  for (size_t at = size - kEndSize + 1; at-- > lowest;) {
    // The comment length must reach exactly to the end of the data, so a chance signature inside
    // the comment is normally passed over. With a 5-byte comment the record is found at size - 27:
    // 27 bytes back, 22 of record and 5 of comment.
    if (Le32(data + at) == kEndSignature && at + kEndSize + Le16(data + at + 20) == size) {
      end = at;
      break;
    }
  }
  if (end == size) return ZipStatus::kNotAnArchive;
  const uint8_t* e = data + end;
  uint16_t disk = Le16(e + 4), centralDisk = Le16(e + 6);
  uint16_t diskEntries = Le16(e + 8), count = Le16(e + 10);
  uint32_t centralSize = Le32(e + 12), centralOffset = Le32(e + 16);
  if (count == 0xFFFF || centralOffset == 0xFFFFFFFFu || centralSize == 0xFFFFFFFFu)
    return ZipStatus::kUnsupported;  // ZIP64
  if (disk != 0 || centralDisk != 0 || diskEntries != count) return ZipStatus::kUnsupported;
  // Added in 64 bits, because two 32-bit fields could wrap to a small sum where size_t is 32 bits
  // wide. The directory must end at or before the end record.
  if (uint64_t(centralOffset) + centralSize > end) return ZipStatus::kNotAnArchive;

  size_t at = centralOffset;
  const size_t stop = size_t(centralOffset) + centralSize;
  for (uint16_t i = 0; i < count; ++i) {
    // The fixed 46 bytes must fit before any field is read, the signature included.
    if (at + kCentralSize > stop || Le32(data + at) != kCentralSignature) {
      entries_.clear();
      return ZipStatus::kNotAnArchive;
    }
    const uint8_t* c = data + at;
    ZipEntry entry;
    entry.flags = Le16(c + 8);
    entry.method = Le16(c + 10);
    entry.modTime = Le16(c + 12);
    entry.crc = Le32(c + 16);
    entry.compressedSize = Le32(c + 20);
    entry.size = Le32(c + 24);
    size_t nameLength = Le16(c + 28), extraLength = Le16(c + 30), commentLength = Le16(c + 32);
    entry.localHeaderOffset = Le32(c + 42);
    // Name, extra field and comment follow the fixed part, and their lengths lead to the next
    // record. The sum is checked before the name is copied.
    size_t next = at + kCentralSize + nameLength + extraLength + commentLength;
    if (next > stop) {
      entries_.clear();
      return ZipStatus::kNotAnArchive;
    }
    entry.name.assign(reinterpret_cast<const char*>(c + kCentralSize), nameLength);
    entries_.push_back(std::move(entry));
    at = next;
  }
  return ZipStatus::kOk;
}

ZipStatus ZipReader::Extract(size_t index, const char* password, std::vector<uint8_t>& out,
                             size_t maxSize) const {
  out.clear();
  if (index >= entries_.size()) return ZipStatus::kNoSuchEntry;
  const ZipEntry& entry = entries_[index];
  if (entry.flags & kFlagStrongEncryption) return ZipStatus::kUnsupported;
  if (entry.method != kMethodStored && entry.method != kMethodDeflated)
    return ZipStatus::kUnsupported;
  if (entry.compressedSize == 0xFFFFFFFFu || entry.size == 0xFFFFFFFFu)
    return ZipStatus::kUnsupported;  // ZIP64
  // Must stay ahead of Inflate, which allocates the size the directory states.
  if (entry.size > maxSize) return ZipStatus::kTooLarge;

  // The local header repeats name and extra field with lengths of its own.
  size_t at = entry.localHeaderOffset;
  if (uint64_t(at) + kLocalSize > size_ || Le32(data_ + at) != kLocalSignature)
    return ZipStatus::kDamaged;
  // Only the two lengths are taken from the local header. Sizes, CRC and flags come from the
  // directory entry, so an entry whose sizes follow its data can still be read.
  size_t dataStart = at + kLocalSize + Le16(data_ + at + 26) + Le16(data_ + at + 28);
  if (uint64_t(dataStart) + entry.compressedSize > size_) return ZipStatus::kDamaged;
  const uint8_t* stored = data_ + dataStart;
  size_t storedSize = entry.compressedSize;

  std::vector<uint8_t> plain;
  if (entry.encrypted()) {
    if (!password || !*password) return ZipStatus::kNeedPassword;
    if (storedSize < kEncryptionHeaderSize) return ZipStatus::kDamaged;
    ZipCipher cipher(password);
    uint8_t header[kEncryptionHeaderSize];
    // All 12 bytes are decrypted though only the last is compared, because each one advances the
    // keys for the data behind it.
    for (size_t i = 0; i < kEncryptionHeaderSize; ++i) header[i] = cipher.Decrypt(stored[i]);
    // The header's last byte repeats the high byte of the CRC, or of the file time when the
    // sizes and CRC follow the data (flag bit 3).
    uint8_t check = entry.flags & kFlagDescriptor ? static_cast<uint8_t>(entry.modTime >> 8)
                                                  : static_cast<uint8_t>(entry.crc >> 24);
    // One byte can match by chance, about once in 256, so a wrong password may instead show up
    // below as kDamaged.
    if (header[kEncryptionHeaderSize - 1] != check) return ZipStatus::kWrongPassword;
    plain.resize(storedSize - kEncryptionHeaderSize);
    for (size_t i = 0; i < plain.size(); ++i)
      plain[i] = cipher.Decrypt(stored[kEncryptionHeaderSize + i]);
    // From here the pointer refers to plain, which is declared outside the block so that it lives
    // until the data is unpacked. A stored entry of 100 bytes has a compressed size of 112 here
    // and is left with 100.
    stored = plain.data();
    storedSize = plain.size();
  }

  if (entry.method == kMethodStored) {
    if (storedSize != entry.size) return ZipStatus::kDamaged;
    out.assign(stored, stored + storedSize);
  } else if (!Inflate(stored, storedSize, entry.size, out)) {
    out.clear();
    return ZipStatus::kDamaged;
  }
  // Taken over the unpacked, decrypted bytes. On a mismatch out is emptied, so a caller does not
  // receive damaged data.
  if (Crc32Update(0, out.data(), out.size()) != entry.crc) {
    out.clear();
    return ZipStatus::kDamaged;
  }
  return ZipStatus::kOk;
}

}  // namespace ziparc
