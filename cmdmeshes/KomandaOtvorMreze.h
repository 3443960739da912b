// The command OMreza: an opening drawn on the command line is cut out of every shown mesh in
// its plane; each cut mesh gives way to new meshes of its position, one per piece left. The
// same input removes holes of meshes by picking them.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/areas/Povrsina2d.h"

class CPovrsina3d;

// One piece left of a cut mesh, in the plane of that mesh; without area when the opening
// covered the whole mesh.
struct NovaPovrsina
{
    CPovrsina2d m_povrsina;
    CId m_idMreze;
    bool m_bImaPovrsinu = false;
};

// The opening input: 1 with the opening in out, 11 after the hole removal, 3 cancelled or
// refused.
int UnesiOtvor(CPovrsina3d& out);
// Picks meshes and removes each hole that passes within the pick box of the pick, re-tiling the
// mesh; ends, with 10, when a pick gives no mesh.
int ObrisiRupeMreze();
