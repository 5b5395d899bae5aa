// How a control is placed in its parent: fixed bounds, or docked to an edge or the whole client area.
#pragma once

namespace kit {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

}  // namespace kit
