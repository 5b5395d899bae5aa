// A new grid at the address of a destroyed one, as a host gets it when it destroys a grid and creates
// another and the heap hands the freed block out again. The test programs' allocator (see
// SameAddressFixture.cpp) makes that happen on request instead of by chance.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "grid/GridTanimlar.h"

namespace lifecycletest {

// Call before grid is destroyed: its block is kept when it is freed and handed to the next
// allocation of a grid's size, so the next grid created gets its address.
void NextGridAtAddressOf(const kit::TcxGrid *grid);

// Creates a grid named name in host, set up by setUp(index); returns its index when it got the address
// old had, else -1.
inline int GridAtAddress(HWND host, const kit::TcxGrid *old, const std::wstring &name,
                         const std::function<void(int)> &setUp) {
  const int g = GridOlusturW(host, name, 0, 0, 300, 200);
  if (g < 0) return -1;
  if (setUp) setUp(g);
  return GridAl(g) == old ? g : -1;
}

}  // namespace lifecycletest
