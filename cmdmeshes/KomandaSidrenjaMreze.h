// The command Sidmr (KomandeMreza::Sidmr) and the choice of its direction.
#pragma once

class CMreza;
class CTacka;
class CVektor2d;

// The side of the point (world) in the frame of the mesh's reference sheet, from the centre of
// the contour's extents: 1 (B) when it lies farther along the sheet than across it, else 0 (L);
// dirB and dirL point to its side, in the area's plane.
int OdrediPravacSidrenja(const CTacka& tacka, const CMreza& m, CVektor2d& dirB, CVektor2d& dirL);
