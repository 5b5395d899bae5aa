#include "core/data/RadixSort.h"

#include <array>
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
