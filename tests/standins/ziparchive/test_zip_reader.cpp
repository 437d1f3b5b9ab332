/*
 * Checks the archive reader against two Info-ZIP fixtures, one encrypted and one plain. The good
 * path opens each archive, extracts entries and compares the text. The bad path runs a table of
 * cases: each damages its own copy of the encrypted archive or asks for something the reader must
 * refuse, then compares the status of Open and of Extract separately. The helpers that damage an
 * archive find their target bytes from the zip layout, so they depend on how the fixtures are
 * built.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "InfoZipFixtures.h"
#include "ZipCrypto.h"
#include "ZipReader.h"

using ziparc::ZipReader;
using ziparc::ZipStatus;

namespace {

// The sizes passed in below come from sizeof, so the fixtures must be arrays, not pointers.
std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) {
  return std::vector<uint8_t>(data, data + size);
}

const std::vector<uint8_t> kEncrypted = Bytes(kInfoZipEncrypted, sizeof kInfoZipEncrypted);
const std::vector<uint8_t> kPlain = Bytes(kInfoZipPlain, sizeof kInfoZipPlain);

// Offset of an entry's data (after its local header) in an archive.
size_t DataOffset(const std::vector<uint8_t>& zip, const ziparc::ZipEntry& entry) {
  // A local header has 30 fixed bytes followed by the name and an extra field, whose little-endian
  // lengths stand at offsets 26 and 28.
  size_t at = entry.localHeaderOffset;
  return at + 30 + (zip[at + 26] | zip[at + 27] << 8) + (zip[at + 28] | zip[at + 29] << 8);
}

TEST(ZipCrypto, CrcOfTheStandardCheckString) {
  // 0xCBF43926 is the published CRC-32 result for these nine digits, and 0 is the starting value
  // for a new sum.
  EXPECT_EQ(0xCBF43926u, ziparc::Crc32Update(0, reinterpret_cast<const uint8_t*>("123456789"), 9));
}

TEST(ZipReader, ReadsInfoZipArchivesDeflatedStoredAndEncrypted) {
  ZipReader zip;
  ASSERT_EQ(ZipStatus::kOk, zip.Open(kEncrypted.data(), kEncrypted.size()));
  ASSERT_EQ(2u, zip.EntryCount());
  EXPECT_EQ("M.x", zip.Entry(0).name);
  EXPECT_TRUE(zip.Entry(0).encrypted());
  std::vector<uint8_t> out;
  ASSERT_EQ(ZipStatus::kOk, zip.Extract(0, "t7m3q9W", out));
  EXPECT_EQ(std::string(kInfoZipModelText), std::string(out.begin(), out.end()));
  // The same buffer is reused, so this also shows that Extract replaces the old contents instead
  // of appending to them.
  ASSERT_EQ(ZipStatus::kOk, zip.Extract(1, "t7m3q9W", out));
  EXPECT_EQ("stored entry", std::string(out.begin(), out.end()));

  ZipReader plain;
  ASSERT_EQ(ZipStatus::kOk, plain.Open(kPlain.data(), kPlain.size()));
  // An entry that is not encrypted needs no password, so null is accepted.
  ASSERT_EQ(ZipStatus::kOk, plain.Extract(0, nullptr, out));
  EXPECT_EQ(std::string(kInfoZipModelText), std::string(out.begin(), out.end()));
}

struct FailureCase {
  const char* what;
  // Changes a copy of the encrypted Info-ZIP archive.
  void (*damage)(std::vector<uint8_t>& zip);
  size_t entry;
  const char* password;
  size_t maxSize;
  // Open and Extract have separate results because much damage shows only when the entry itself is
  // read.
  ZipStatus openStatus;
  ZipStatus extractStatus;
};

void Keep(std::vector<uint8_t>&) {}
void Empty(std::vector<uint8_t>& zip) { zip.clear(); }
void NotZip(std::vector<uint8_t>& zip) { std::memset(zip.data(), 'x', zip.size()); }
// The end record is 22 bytes long, so losing 5 leaves it incomplete.
void CutEnd(std::vector<uint8_t>& zip) { zip.resize(zip.size() - 5); }
// The end record survives at the back, but the offsets it holds no longer fit the shortened data.
void CutHalf(std::vector<uint8_t>& zip) { zip.erase(zip.begin(), zip.begin() + zip.size() / 2); }
// A byte of the deflated model after the 12-byte encryption header.
void FlipDeflated(std::vector<uint8_t>& zip) {
  ZipReader r;
  r.Open(zip.data(), zip.size());
  // The 12 bytes skipped let the password check still pass, so the failure comes from the data and
  // reads as damaged, not as a wrong password.
  zip[DataOffset(zip, r.Entry(0)) + 12 + 20] ^= 0x55;
}
// The stored entry's last byte: the text decrypts, but its CRC no longer matches.
void FlipStored(std::vector<uint8_t>& zip) {
  ZipReader r;
  r.Open(zip.data(), zip.size());
  // The compressed size counts the encryption header too, so offset plus size minus 1 is the
  // entry's last byte.
  zip[DataOffset(zip, r.Entry(1)) + r.Entry(1).compressedSize - 1] ^= 0x01;
}
// This spoils the first signature byte of the local header at offset 0. The directory at the back
// is intact, so Open succeeds and only Extract fails.
void BreakLocalHeader(std::vector<uint8_t>& zip) { zip[0] = 'Q'; }
void MethodLzma(std::vector<uint8_t>& zip) {
  ZipReader r;
  r.Open(zip.data(), zip.size());
  // The end record is the last 22 bytes, which holds only without an archive comment. Its
  // directory offset is at 16, and reading two bytes of it suffices for an archive below 64 KB.
  size_t end = zip.size() - 22, central = zip[end + 16] | zip[end + 17] << 8;
  // Offset 10 of the first directory record is the compression method.
  zip[central + 10] = 14;
}

const FailureCase kFailures[] = {
    {"empty file", Empty, 0, "t7m3q9W", 1 << 20, ZipStatus::kNotAnArchive, ZipStatus::kNoSuchEntry},
    {"no zip at all", NotZip, 0, "t7m3q9W", 1 << 20, ZipStatus::kNotAnArchive,
     ZipStatus::kNoSuchEntry},
    {"end record cut", CutEnd, 0, "t7m3q9W", 1 << 20, ZipStatus::kNotAnArchive,
     ZipStatus::kNoSuchEntry},
    {"front half missing", CutHalf, 0, "t7m3q9W", 1 << 20, ZipStatus::kNotAnArchive,
     ZipStatus::kNoSuchEntry},
    {"wrong password", Keep, 0, "t7m3q9w", 1 << 20, ZipStatus::kOk, ZipStatus::kWrongPassword},
    {"no password", Keep, 0, nullptr, 1 << 20, ZipStatus::kOk, ZipStatus::kNeedPassword},
    {"entry past the last", Keep, 2, "t7m3q9W", 1 << 20, ZipStatus::kOk, ZipStatus::kNoSuchEntry},
    {"deflated data damaged", FlipDeflated, 0, "t7m3q9W", 1 << 20, ZipStatus::kOk,
     ZipStatus::kDamaged},
    {"stored data damaged (CRC)", FlipStored, 1, "t7m3q9W", 1 << 20, ZipStatus::kOk,
     ZipStatus::kDamaged},
    {"local header damaged", BreakLocalHeader, 0, "t7m3q9W", 1 << 20, ZipStatus::kOk,
     ZipStatus::kDamaged},
    {"unknown method", MethodLzma, 0, "t7m3q9W", 1 << 20, ZipStatus::kOk, ZipStatus::kUnsupported},
    {"larger than the limit", Keep, 0, "t7m3q9W", 100, ZipStatus::kOk, ZipStatus::kTooLarge},
};

TEST(ZipReader, FailsClearlyOnEveryKindOfBadArchive) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.what);
    // Each case damages a fresh copy, so no case sees the changes of another.
    std::vector<uint8_t> zip = kEncrypted;
    c.damage(zip);
    ZipReader reader;
    EXPECT_EQ(c.openStatus, reader.Open(zip.data(), zip.size()));
    // The buffer starts non-empty so that the check below proves a failed Extract clears it.
    std::vector<uint8_t> out(3, 1);
    // Extract is called even when Open failed; the reader then has no entries and answers
    // kNoSuchEntry.
    EXPECT_EQ(c.extractStatus, reader.Extract(c.entry, c.password, out, c.maxSize));
    EXPECT_TRUE(out.empty());
    EXPECT_STRNE("", ziparc::ZipStatusText(c.extractStatus));
  }
}

}  // namespace
