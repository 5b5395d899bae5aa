// TextPool: the texts of one text item, each stored once. The characters live in large blocks that
// never move (a text costs its characters and one view, not a heap allocation of its own), and texts
// are found again through an open-addressing table of (hash, id) pairs: a lookup touches one flat
// array and compares characters only when the full 32-bit hashes match.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace core {

// A cheap hash of a short byte string (a text's characters, a field of the loader): one
// multiplication per eight bytes, short strings read with two overlapping loads.
inline std::uint32_t HashBytes(const void *data, std::size_t n) {
  const auto *p = static_cast<const unsigned char *>(data);
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  auto load64 = [](const unsigned char *q) {
    std::uint64_t v;
    std::memcpy(&v, q, 8);
    return v;
  };
  auto load32 = [](const unsigned char *q) {
    std::uint32_t v;
    std::memcpy(&v, q, 4);
    return std::uint64_t{v};
  };
  std::uint64_t h = (n + 1) * kMul;
  if (n >= 8) {
    const unsigned char *last = p + n - 8;
    for (; p < last; p += 8) {
      h = (h ^ load64(p)) * kMul;
      h ^= h >> 32;
    }
    h = (h ^ load64(last)) * kMul;
  } else if (n >= 4) {
    h = (h ^ ((load32(p) << 32) | load32(p + n - 4))) * kMul;
  } else if (n > 0) {
    h = (h ^ ((std::uint64_t{p[0]} << 16) | (std::uint64_t{p[n >> 1]} << 8) | p[n - 1])) * kMul;
  }
  h ^= h >> 29;
  h *= kMul;
  return static_cast<std::uint32_t>(h >> 32);
}

class TextPool {
 public:
  TextPool() = default;
  TextPool(TextPool &&) noexcept = default;
  TextPool &operator=(TextPool &&) noexcept = default;

  // The id of a text, added when new.
  std::uint32_t Intern(std::wstring_view text);
  // The ids of n texts, as n calls of Intern in order would give them. The table slots of the whole
  // batch are fetched from memory together before any is looked at: a pool of a million texts has a
  // table far larger than the cache, and one lookup after another would each wait for memory.
  void InternMany(const std::wstring_view *texts, std::size_t n, std::uint32_t *ids);
  // Makes room for `more` new texts, so that adding them does not grow the table or the views again.
  void Reserve(std::size_t more);
  // The text of an id. Its characters stay where they are until Compact or Clear; the view object
  // itself only until the next text is added.
  const std::wstring_view &Text(std::uint32_t id) const { return views_[id]; }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(views_.size()); }
  // Keeps the texts whose `used` entry is set, in id order; returns the new id of every old id
  // (or -1 for a dropped one).
  std::vector<std::int32_t> Compact(const std::vector<bool> &used);
  void Clear();

  // The hash the table uses: cheap (a multiplication per four characters), and good enough that
  // texts of one item rarely share it.
  static std::uint32_t Hash(std::wstring_view text);

 private:
  // Blocks of characters; a text never spans two blocks, a long one gets a block of its own.
  std::vector<std::unique_ptr<wchar_t[]>> blocks_;
  std::size_t blockUsed_ = 0, blockSize_ = 0;  // of the last block
  std::vector<std::wstring_view> views_;
  std::vector<std::uint64_t> slots_;  // (hash << 32) | (id + 1); 0 = free

  std::wstring_view Store(std::wstring_view text);
  std::uint32_t InternHashed(std::wstring_view text, std::uint32_t hash);
  void Insert(std::uint32_t hash, std::uint32_t id);
  void Rehash(std::size_t capacity);
};

}  // namespace core
