#include "support/AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> g_limit{std::numeric_limits<std::size_t>::max()};

// Null when the block is over the limit or no memory is left.
void *Allocate(std::size_t size) noexcept {
  if (size > g_limit.load(std::memory_order_relaxed)) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void *AllocateOrThrow(std::size_t size) {
  if (void *block = Allocate(size)) return block;
  throw std::bad_alloc();  // the core tests install no new-handler
}

}  // namespace

coretest::AllocationLimit::AllocationLimit(std::size_t bytes) { g_limit = bytes; }
coretest::AllocationLimit::~AllocationLimit() { g_limit = std::numeric_limits<std::size_t>::max(); }

// Every form that allocates or frees with malloc, so that no block of one allocator reaches the other.
void *operator new(std::size_t size) { return AllocateOrThrow(size); }
void *operator new[](std::size_t size) { return AllocateOrThrow(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void operator delete(void *block) noexcept { std::free(block); }
void operator delete[](void *block) noexcept { std::free(block); }
void operator delete(void *block, std::size_t) noexcept { std::free(block); }
void operator delete[](void *block, std::size_t) noexcept { std::free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { std::free(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { std::free(block); }
