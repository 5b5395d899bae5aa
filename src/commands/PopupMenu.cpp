#include "commands/PopupMenu.h"

void PopupMenuOlustur(HWND, kit::TcxGrid *, TGridEvents *) {}
void PopupMenuGridSilindi(kit::TcxGrid *) {}
bool RadyalMenuyuAc(POINT) { return false; }
