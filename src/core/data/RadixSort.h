// Stable ordering of record indexes by several 64-bit keys (the first key most significant) with
// a least-significant-digit radix sort: linear in the record count, byte positions that hold the
// same value for every record cost nothing. And the ordering of byte strings (collation sort keys)
// by their bytes, eight bytes at a time from the front.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Reorders `order` (record indexes) so that keys[0][r], keys[1][r], ... ascend; records with equal
// keys keep their order in `order`.
void RadixSortByKeys(std::vector<std::int32_t> &order, const std::vector<std::vector<std::uint64_t>> &keys);

// Byte strings (sort keys) numbered from 0, made in parts: part k holds the keys from number
// parts[k].first on, one after another in bytes, the key i places after first ending at ends[i].
struct ByteKeys {
  struct Part {
    std::uint32_t first = 0;
    std::string bytes;
    std::vector<std::uint32_t> ends;
  };
  std::vector<Part> parts;

  std::string_view Key(std::uint32_t id) const {
    std::size_t k = parts.size() - 1;
    while (parts[k].first > id) --k;
    const Part &p = parts[k];
    const std::uint32_t i = id - p.first, start = i ? p.ends[i - 1] : 0;
    return std::string_view(p.bytes).substr(start, p.ends[i] - start);
  }
};

// Reorders ids (numbers of keys) so that their keys ascend as unsigned bytes, a key that is a prefix
// of another first; equal keys end up next to each other in no particular order. The keys are ordered
// by their first eight bytes, then each run of keys that agree there by the next eight, and so on.
void SortByByteKeys(std::vector<std::uint32_t> &ids, const ByteKeys &keys);

}  // namespace core
