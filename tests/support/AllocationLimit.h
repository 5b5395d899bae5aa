// The core test program's global allocator: malloc and free, except that while an AllocationLimit
// lives every allocation through operator new larger than its limit, on any thread, fails with
// std::bad_alloc, as when memory runs out in the middle of a piece of work.
#pragma once
#include <cstddef>

namespace coretest {

class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit &) = delete;
  AllocationLimit &operator=(const AllocationLimit &) = delete;
};

}  // namespace coretest
