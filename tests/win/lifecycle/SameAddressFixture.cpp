// The test programs' global allocator: malloc and free, except that one block named in advance
// (NextGridAtAddressOf) is kept when it is freed and handed to the next allocation of its size.
#include <cstdlib>
#include <new>

#include "win/lifecycle/SameAddress.h"

namespace {

const void *g_keepOnFree = nullptr;  // the block to keep when it is freed
void *g_kept = nullptr;              // the kept block, for the next allocation of g_size bytes
std::size_t g_size = 0;

}  // namespace

void lifecycletest::NextGridAtAddressOf(const kit::TcxGrid *grid) {
  g_keepOnFree = grid;
  g_kept = nullptr;
  g_size = sizeof(kit::TcxGrid);
}

void *operator new(std::size_t size) {
  if (g_kept && size == g_size) {
    void *block = g_kept;
    g_kept = nullptr;
    return block;
  }
  if (size == 0) size = 1;
  for (;;) {
    if (void *block = std::malloc(size)) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void *block) noexcept {
  if (block && block == g_keepOnFree) {
    g_keepOnFree = nullptr;
    g_kept = block;
    return;
  }
  std::free(block);
}

void operator delete(void *block, std::size_t) noexcept { ::operator delete(block); }
