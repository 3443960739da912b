// The commands DMreza (diagonals of sheets) and EMreza (sheets taken out into meshes of their
// own), on single picked sheets or on the sheets inside a window.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "command/tiling/CuvaPocPodSerije.h"
#include "entitystore/Id.h"

// The sheets inside a window: for each shown mesh in the window's plane with such sheets, its
// list number in liste, each list the indices of the mesh's sheets lying wholly inside the
// window and outside its holes. imaMreza tells whether some mesh overlapped the window at all.
// Non-zero when the user gave no window.
int IzaberiTableProzorom(bool& imaMreza, CMap<CId, CId, int, int>& mreze, CArray<CArray<int, int>>& liste);
