// The grid a popup-menu command acts on.
#pragma once
#include "kit/grid/Grid.h"

// The active grid; else the grid around the control holding the keyboard focus; else the only grid
// of the grid list. The candidate must be in the grid list: then grid and index (its position in the
// list) are set and the result is true. Otherwise the result is false and both stay as they were.
bool KomutHedefiniBul(kit::TcxGrid *&grid, int &index);
// The candidate of that rule before it is looked up in the grid list: null when there is none (no
// active grid, no grid around the focused control, and not exactly one grid in the list, or no list).
kit::TcxGrid *KomutAdayi();
