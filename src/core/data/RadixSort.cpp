#include "core/data/RadixSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstddef>
#include <utility>

namespace core {

void RadixSortByKeys(std::vector<std::int32_t> &order, const std::vector<std::vector<std::uint64_t>> &keys) {
  const std::size_t n = order.size();
  if (n < 2 || keys.empty()) return;
  std::vector<std::uint64_t> k(n), k2(n);
  std::vector<std::int32_t> o2(n);
  std::vector<std::array<std::uint32_t, 256>> hist(8);
  for (std::size_t level = keys.size(); level-- > 0;) {
    const std::vector<std::uint64_t> &key = keys[level];
    for (std::size_t i = 0; i < n; ++i) k[i] = key[static_cast<std::size_t>(order[i])];
    // Only the bytes in which some key differs from the first need a pass.
    std::uint64_t differs = 0;
    for (std::size_t i = 0; i < n; ++i) differs |= k[i] ^ k[0];
    unsigned bytes[8];
    unsigned byteCount = 0;
    for (unsigned b = 0; b < 8; ++b)
      if ((differs >> (8 * b)) & 0xFF) bytes[byteCount++] = b;
    for (unsigned j = 0; j < byteCount; ++j) hist[j].fill(0);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t v = k[i];
      for (unsigned j = 0; j < byteCount; ++j) ++hist[j][(v >> (8 * bytes[j])) & 0xFF];
    }
    for (unsigned j = 0; j < byteCount; ++j) {
      const unsigned b = bytes[j];
      std::array<std::uint32_t, 256> &h = hist[j];
      std::uint32_t sum = 0;
      for (std::uint32_t &c : h) {
        const std::uint32_t count = c;
        c = sum;
        sum += count;
      }
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t pos = h[(k[i] >> (8 * b)) & 0xFF]++;
        k2[pos] = k[i];
        o2[pos] = order[i];
      }
      std::swap(k, k2);
      std::swap(order, o2);
    }
  }
}

}  // namespace core

namespace core {
namespace {

// Eight bytes of a key from some depth on, and the key's id.
struct Digit {
  std::uint64_t bytes;
  std::uint32_t id;
  bool operator<(const Digit &o) const { return bytes < o.bytes; }
};

// Eight bytes of a key from depth on, the first most significant; zero past the key's end.
inline std::uint64_t Chunk(std::string_view key, std::size_t depth) {
  std::uint64_t v = 0;
  if (depth + 8 <= key.size()) {
    std::memcpy(&v, key.data() + depth, 8);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
    return v;
  }
  for (std::size_t i = depth; i < depth + 8; ++i) v = (v << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return v;
}

// a before b, both known to agree before depth.
bool KeyLess(std::string_view a, std::string_view b, std::size_t depth) {
  for (;; depth += 8) {
    const std::uint64_t x = Chunk(a, depth), y = Chunk(b, depth);
    if (x != y) return x < y;
    if (depth + 8 >= std::min(a.size(), b.size())) return a.size() < b.size();
  }
}

}  // namespace

void SortByByteKeys(std::vector<std::uint32_t> &ids, const ByteKeys &keys) {
  struct Range {
    std::size_t lo, hi, depth;
  };
  constexpr std::size_t kStep = 8;
  std::vector<Range> todo{{0, ids.size(), 0}};
  std::vector<Digit> v;
  while (!todo.empty()) {
    const Range r = todo.back();
    todo.pop_back();
    const std::size_t n = r.hi - r.lo;
    const auto first = ids.begin() + static_cast<std::ptrdiff_t>(r.lo);
    const auto last = ids.begin() + static_cast<std::ptrdiff_t>(r.hi);
    if (n < 2) continue;
    if (n <= 16) {  // few keys: insertion sort on the rest of them
      for (auto i = first + 1; i != last; ++i) {
        const std::uint32_t id = *i;
        auto j = i;
        for (; j != first && KeyLess(keys.Key(id), keys.Key(*(j - 1)), r.depth); --j) *j = *(j - 1);
        *j = id;
      }
      continue;
    }
    // One look at each key for its next eight bytes, then a sort of those in place (no second array
    // of that size).
    v.resize(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = {Chunk(keys.Key(ids[r.lo + i]), r.depth), ids[r.lo + i]};
    std::sort(v.begin(), v.end());
    for (std::size_t i = 0; i < n; ++i) ids[r.lo + i] = v[i].id;
    // Runs of equal digits: the keys that end within them come first, shorter first (each is a prefix
    // of the longer ones); the others go on with the next eight bytes.
    const std::size_t next = r.depth + kStep;
    for (std::size_t a = 0; a < n;) {
      std::size_t b = a + 1;
      while (b < n && v[b].bytes == v[a].bytes) ++b;
      if (b - a > 1) {
        const auto runFirst = ids.begin() + static_cast<std::ptrdiff_t>(r.lo + a);
        const auto runLast = ids.begin() + static_cast<std::ptrdiff_t>(r.lo + b);
        const auto ended = std::partition(runFirst, runLast, [&](std::uint32_t id) { return keys.Key(id).size() <= next; });
        std::sort(runFirst, ended, [&](std::uint32_t x, std::uint32_t y) { return keys.Key(x).size() < keys.Key(y).size(); });
        if (runLast - ended > 1) todo.push_back({static_cast<std::size_t>(ended - ids.begin()), r.lo + b, next});
      }
      a = b;
    }
  }
}

}  // namespace core
