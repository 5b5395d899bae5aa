// ZIP archives as an .xlsx package needs them: a writer that deflates entries as they are written
// and a reader that lists and inflates the entries of an archive held in memory. Plain ZIP only:
// no ZIP64, no encryption, no multi-disk archives; methods "stored" (0) and "deflated" (8).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core::xlsx {

// The CRC-32 of ZIP (polynomial 0xEDB88320), continued from crc (0 for a new check value).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

// Builds an archive in memory. Entries are written one at a time: BeginEntry, any number of Write
// calls, EndEntry (or AddEntry for a whole entry at once); Finish appends the central directory
// and gives the archive's bytes. Throws core::Exception for a misuse (writing outside an entry, an
// empty or duplicate name) and when the archive would pass the limits of plain ZIP (4 GB per
// entry and in all, 65535 entries).
class ZipWriter {
 public:
  // dosTime and dosDate stamp every entry (MS-DOS format; the default is 1 January 1980 00:00).
  explicit ZipWriter(std::uint16_t dosTime = 0, std::uint16_t dosDate = (0 << 9) | (1 << 5) | 1);
  ~ZipWriter();
  ZipWriter(const ZipWriter &) = delete;
  ZipWriter &operator=(const ZipWriter &) = delete;

  void BeginEntry(const std::string &name);
  void Write(std::string_view bytes);
  void EndEntry();
  void AddEntry(const std::string &name, std::string_view bytes);
  std::string Finish();

 private:
  struct Entry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0, size = 0, offset = 0;
  };
  struct Deflater;
  std::uint16_t dosTime_, dosDate_;
  std::string out_;
  std::vector<Entry> entries_;
  std::unique_ptr<Deflater> deflater_;  // the open entry's stream, or null
  bool finished_ = false;
  void Deflate(std::string_view bytes, bool finish);
};

// Reads an archive held in memory (the bytes must outlive the reader). The constructor checks the
// end record and the central directory; Read checks the entry's local header, inflates it and
// checks its size and CRC. Every fault (no archive, truncated, unsupported method or flags, ZIP64,
// corrupt data) throws core::Exception.
class ZipReader {
 public:
  explicit ZipReader(std::string_view archive);

  struct Entry {
    std::string name;
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0, size = 0, localOffset = 0;
  };
  const std::vector<Entry> &Entries() const { return entries_; }
  // The entry of that exact name, or null.
  const Entry *Find(std::string_view name) const;
  // The inflated content of an entry; throws core::Exception when the name is missing.
  std::string Read(std::string_view name) const;
  std::string Read(const Entry &entry) const;

 private:
  std::string_view archive_;
  std::vector<Entry> entries_;
};

}  // namespace core::xlsx
