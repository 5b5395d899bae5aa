#include "grid/GridMenusu.h"

constinit GridMenusu KayitliMenu{};
