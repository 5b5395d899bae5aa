// Stable ordering of record indexes by several 64-bit keys (the first key most significant) with
// a least-significant-digit radix sort: linear in the record count, byte positions that hold the
// same value for every record cost nothing.
#pragma once
#include <cstdint>
#include <vector>

namespace core {

// Reorders `order` (record indexes) so that keys[0][r], keys[1][r], ... ascend; records with equal
// keys keep their order in `order`.
void RadixSortByKeys(std::vector<std::int32_t> &order, const std::vector<std::vector<std::uint64_t>> &keys);

}  // namespace core
