#include "core/xlsx/Zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/Exception.h"
#include "core/text/Utf.h"

namespace core::xlsx {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint64_t kMax32 = 0xFFFFFFFFull;
constexpr std::size_t kLocalHeaderSize = 30, kCentralHeaderSize = 46, kEndSize = 22;
constexpr std::uint16_t kVersion = 20;       // 2.0: deflate
constexpr std::uint16_t kFlagEncrypted = 1;
constexpr std::uint16_t kFlagUtf8 = 1 << 11;

[[noreturn]] void Fail(const std::string &what) {
  throw core::Exception(L"Invalid ZIP archive: " + core::text::Utf8ToWide(what));
}

void Put16(std::string &out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string &out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint16_t Get16(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}
std::uint32_t Get32(std::string_view s, std::size_t at) {
  return Get16(s, at) | (static_cast<std::uint32_t>(Get16(s, at + 2)) << 16);
}

bool IsAscii(const std::string &s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  // zlib takes lengths as uInt: feed large inputs in slices.
  const auto *p = reinterpret_cast<const Bytef *>(bytes.data());
  std::size_t left = bytes.size();
  uLong value = crc;
  while (left > 0) {
    const uInt n = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
    value = ::crc32(value, p, n);
    p += n;
    left -= n;
  }
  return static_cast<std::uint32_t>(value);
}

// ---------------------------------------------------------------------------------------------------
// Writer

struct ZipWriter::Deflater {
  z_stream z{};
  bool open = false;
  ~Deflater() {
    if (open) deflateEnd(&z);
  }
};

ZipWriter::ZipWriter(std::uint16_t dosTime, std::uint16_t dosDate) : dosTime_(dosTime), dosDate_(dosDate) {}
ZipWriter::~ZipWriter() = default;

void ZipWriter::BeginEntry(const std::string &name) {
  if (finished_) throw core::Exception(L"ZIP archive already finished");
  if (deflater_) throw core::Exception(L"ZIP entry still open");
  if (name.empty() || name.size() > 0xFFFF) throw core::Exception(L"Invalid ZIP entry name");
  for (const Entry &e : entries_)
    if (e.name == name) throw core::Exception(L"Duplicate ZIP entry \"" + core::text::Utf8ToWide(name) + L"\"");
  if (entries_.size() >= 0xFFFF) throw core::Exception(L"Too many ZIP entries");
  if (out_.size() > kMax32) throw core::Exception(L"ZIP archive larger than 4 GB");

  Entry e;
  e.name = name;
  e.offset = out_.size();
  // Local header; CRC and sizes are patched in EndEntry (the whole archive is in memory).
  Put32(out_, kLocalSignature);
  Put16(out_, kVersion);
  Put16(out_, IsAscii(name) ? 0 : kFlagUtf8);
  Put16(out_, 8);
  Put16(out_, dosTime_);
  Put16(out_, dosDate_);
  Put32(out_, 0);
  Put32(out_, 0);
  Put32(out_, 0);
  Put16(out_, static_cast<std::uint32_t>(name.size()));
  Put16(out_, 0);
  out_ += name;
  entries_.push_back(std::move(e));

  auto d = std::make_unique<Deflater>();
  // Level 1: the export runs on the user-interface thread; it is about twice as fast as the default level
  // for a workbook about a quarter larger.
  if (deflateInit2(&d->z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw core::Exception(L"Cannot start compression");
  d->open = true;
  deflater_ = std::move(d);
}

void ZipWriter::Deflate(std::string_view bytes, bool finish) {
  z_stream &z = deflater_->z;
  const auto *p = reinterpret_cast<const Bytef *>(bytes.data());
  std::size_t left = bytes.size();
  char buffer[64 * 1024];
  for (;;) {
    if (z.avail_in == 0 && left > 0) {
      const uInt n = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
      z.next_in = const_cast<Bytef *>(p);
      z.avail_in = n;
      p += n;
      left -= n;
    }
    const bool last = finish && left == 0;
    z.next_out = reinterpret_cast<Bytef *>(buffer);
    z.avail_out = sizeof buffer;
    const int rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (rc == Z_STREAM_ERROR) throw core::Exception(L"Compression failed");
    out_.append(buffer, sizeof buffer - z.avail_out);
    if (last && rc == Z_STREAM_END) return;
    if (!last && z.avail_in == 0 && left == 0 && z.avail_out != 0) return;
  }
}

void ZipWriter::Write(std::string_view bytes) {
  if (!deflater_) throw core::Exception(L"No ZIP entry open");
  if (bytes.empty()) return;
  Entry &e = entries_.back();
  e.crc = Crc32(bytes, e.crc);
  e.size += bytes.size();
  if (e.size > kMax32) throw core::Exception(L"ZIP entry larger than 4 GB");
  Deflate(bytes, false);
}

void ZipWriter::EndEntry() {
  if (!deflater_) throw core::Exception(L"No ZIP entry open");
  Deflate({}, true);
  deflater_.reset();
  Entry &e = entries_.back();
  e.compressedSize = out_.size() - e.offset - kLocalHeaderSize - e.name.size();
  if (e.compressedSize > kMax32 || out_.size() > kMax32) throw core::Exception(L"ZIP archive larger than 4 GB");
  std::string fields;
  Put32(fields, e.crc);
  Put32(fields, static_cast<std::uint32_t>(e.compressedSize));
  Put32(fields, static_cast<std::uint32_t>(e.size));
  out_.replace(static_cast<std::size_t>(e.offset) + 14, fields.size(), fields);
}

void ZipWriter::AddEntry(const std::string &name, std::string_view bytes) {
  BeginEntry(name);
  Write(bytes);
  EndEntry();
}

std::string ZipWriter::Finish() {
  if (finished_) throw core::Exception(L"ZIP archive already finished");
  if (deflater_) EndEntry();
  const std::uint64_t directoryOffset = out_.size();
  for (const Entry &e : entries_) {
    Put32(out_, kCentralSignature);
    Put16(out_, kVersion);  // made by: MS-DOS, 2.0
    Put16(out_, kVersion);
    Put16(out_, IsAscii(e.name) ? 0 : kFlagUtf8);
    Put16(out_, 8);
    Put16(out_, dosTime_);
    Put16(out_, dosDate_);
    Put32(out_, e.crc);
    Put32(out_, static_cast<std::uint32_t>(e.compressedSize));
    Put32(out_, static_cast<std::uint32_t>(e.size));
    Put16(out_, static_cast<std::uint32_t>(e.name.size()));
    Put16(out_, 0);  // extra
    Put16(out_, 0);  // comment
    Put16(out_, 0);  // disk
    Put16(out_, 0);  // internal attributes
    Put32(out_, 0);  // external attributes
    Put32(out_, static_cast<std::uint32_t>(e.offset));
    out_ += e.name;
  }
  const std::uint64_t directorySize = out_.size() - directoryOffset;
  if (out_.size() > kMax32) throw core::Exception(L"ZIP archive larger than 4 GB");
  Put32(out_, kEndSignature);
  Put16(out_, 0);
  Put16(out_, 0);
  Put16(out_, static_cast<std::uint32_t>(entries_.size()));
  Put16(out_, static_cast<std::uint32_t>(entries_.size()));
  Put32(out_, static_cast<std::uint32_t>(directorySize));
  Put32(out_, static_cast<std::uint32_t>(directoryOffset));
  Put16(out_, 0);
  finished_ = true;
  return std::move(out_);
}

// ---------------------------------------------------------------------------------------------------
// Reader

ZipReader::ZipReader(std::string_view archive) : archive_(archive) {
  if (archive.size() < kEndSize) Fail("too short");
  // The end record sits at the end, followed by a comment of at most 65535 bytes.
  const std::size_t lowest = archive.size() > kEndSize + 0xFFFF ? archive.size() - kEndSize - 0xFFFF : 0;
  std::size_t end = std::string_view::npos;
  for (std::size_t at = archive.size() - kEndSize + 1; at-- > lowest;) {
    if (Get32(archive, at) == kEndSignature && at + kEndSize + Get16(archive, at + 20) == archive.size()) {
      end = at;
      break;
    }
  }
  if (end == std::string_view::npos) Fail("no end of central directory");
  const std::uint16_t disk = Get16(archive, end + 4), directoryDisk = Get16(archive, end + 6);
  const std::uint16_t count = Get16(archive, end + 10);
  const std::uint32_t directorySize = Get32(archive, end + 12), directoryOffset = Get32(archive, end + 16);
  if (disk != 0 || directoryDisk != 0 || Get16(archive, end + 8) != count) Fail("multi-disk archive");
  if (directoryOffset == 0xFFFFFFFF || count == 0xFFFF) Fail("ZIP64 archive");
  if (static_cast<std::uint64_t>(directoryOffset) + directorySize > end) Fail("central directory out of bounds");

  std::size_t at = directoryOffset;
  const std::size_t limit = directoryOffset + static_cast<std::size_t>(directorySize);
  for (std::uint16_t i = 0; i < count; ++i) {
    if (at + kCentralHeaderSize > limit || Get32(archive, at) != kCentralSignature) Fail("bad central directory");
    Entry e;
    e.flags = Get16(archive, at + 8);
    e.method = Get16(archive, at + 10);
    e.crc = Get32(archive, at + 16);
    e.compressedSize = Get32(archive, at + 20);
    e.size = Get32(archive, at + 24);
    const std::size_t nameLength = Get16(archive, at + 28), extraLength = Get16(archive, at + 30),
                      commentLength = Get16(archive, at + 32);
    e.localOffset = Get32(archive, at + 42);
    const std::size_t next = at + kCentralHeaderSize + nameLength + extraLength + commentLength;
    if (next > limit) Fail("bad central directory");
    e.name.assign(archive.substr(at + kCentralHeaderSize, nameLength));
    if (e.compressedSize == 0xFFFFFFFF || e.size == 0xFFFFFFFF || e.localOffset == 0xFFFFFFFF) Fail("ZIP64 entry");
    entries_.push_back(std::move(e));
    at = next;
  }
}

const ZipReader::Entry *ZipReader::Find(std::string_view name) const {
  for (const Entry &e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::string ZipReader::Read(std::string_view name) const {
  const Entry *e = Find(name);
  if (!e) Fail("missing entry " + std::string(name));
  return Read(*e);
}

std::string ZipReader::Read(const Entry &e) const {
  if (e.flags & kFlagEncrypted) Fail("encrypted entry " + e.name);
  if (e.method != 0 && e.method != 8) Fail("unsupported compression in " + e.name);
  const std::size_t at = e.localOffset;
  if (static_cast<std::uint64_t>(at) + kLocalHeaderSize > archive_.size() || Get32(archive_, at) != kLocalSignature)
    Fail("bad local header of " + e.name);
  const std::size_t data = at + kLocalHeaderSize + Get16(archive_, at + 26) + Get16(archive_, at + 28);
  if (static_cast<std::uint64_t>(data) + e.compressedSize > archive_.size()) Fail("truncated entry " + e.name);
  const std::string_view packed = archive_.substr(data, e.compressedSize);

  std::string out;
  if (e.method == 0) {
    if (e.compressedSize != e.size) Fail("bad size of " + e.name);
    out.assign(packed);
  } else {
    // Never trust the stored size for more than the check: grow as the data really inflates.
    out.resize(std::min<std::size_t>(e.size, 1u << 24));
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) throw core::Exception(L"Cannot start decompression");
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::size_t produced = 0;
    int rc = Z_OK;
    for (;;) {
      if (produced == out.size()) {
        if (out.size() >= e.size) {
          // Full: the stream must end here.
          char probe;
          z.next_out = reinterpret_cast<Bytef *>(&probe);
          z.avail_out = 1;
          rc = inflate(&z, Z_FINISH);
          if (rc == Z_STREAM_END && z.avail_out == 1) break;
          inflateEnd(&z);
          Fail("bad size of " + e.name);
        }
        out.resize(std::min<std::size_t>(e.size, out.size() * 2 + 1));
      }
      z.next_out = reinterpret_cast<Bytef *>(&out[produced]);
      z.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, 1u << 30));
      const uInt before = z.avail_out;
      rc = inflate(&z, Z_NO_FLUSH);
      produced += before - z.avail_out;
      if (rc == Z_STREAM_END) break;
      // No progress is possible (Z_BUF_ERROR), the data is bad, or the input ended mid-stream.
      if (rc != Z_OK || (z.avail_in == 0 && z.avail_out != 0)) {
        inflateEnd(&z);
        Fail("corrupt or truncated data in " + e.name);
      }
    }
    inflateEnd(&z);
    if (produced != e.size) Fail("bad size of " + e.name);
    out.resize(produced);
  }
  if (Crc32(out) != e.crc) Fail("CRC mismatch in " + e.name);
  return out;
}

}  // namespace core::xlsx
