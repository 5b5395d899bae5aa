// The one place where the layers meet. A lower layer reaches a higher one only through a table of
// function pointers that it owns (frame/Yukleme.h GridAdimlari, grid/GridMenusu.h GridMenusu);
// KatmanlariBagla fills every such table with the routines of the layers above. The DLL's entry point
// calls it before the attach routine, and so does the main routine of every test program that links
// the library's code. Calling it again changes nothing.
#pragma once

void KatmanlariBagla();
