// The unit directions of the segments before and after a segment of a stirrup polyline (the
// last and the first segment wrap round on a closed stirrup), and the normal towards which the
// stirrup turns from an arc side.
#pragma once

#include "geometryzvx/primitives/Vektor.h"

class CPoliLinija3d;
class CTacka;
class CToler;

struct SSusediSegmenta
{
    SSusediSegmenta(const CPoliLinija3d& poli, int segment, const CToler& tol);

    bool imaPre = false;
    bool imaPosle = false;
    CVektor pre;
    CVektor posle;

    // A unit copy; a null vector stays null.
    static CVektor Jed(const CVektor& v, const CToler& tol);
    // From the start to the end of segment i, unit.
    static CVektor Smer(const CPoliLinija3d& poli, int i, const CToler& tol);
    // Whether a normal must be reversed so that the stirrup turns its way from a side of
    // direction d: with a next segment unit(next x d), else with a previous one unit(d x prev),
    // must equal ref.
    bool Obrnuti(const CVektor& d, const CVektor& ref, const CToler& tol) const;
    // The normal of a straight side of unit direction d; false when it cannot be told.
    using NormalaDuzi = bool (*)(const CVektor& d, const SSusediSegmenta& s, const CToler& tol, CVektor& n);
    // Moves P off the side by pola along its normal: an arc side's by NormalaLuka, a straight
    // side's by normala; false, P unchanged, when there is none.
    static bool PomeriOdStrane(CTacka& P, const CPoliLinija3d& poli, int segment, double pola,
                               const CToler& tol, NormalaDuzi normala);
    // For P on the arc segment of poli: the unit vector from P towards the arc's centre,
    // reversed unless the stirrup continues that way; false when it cannot be told.
    bool NormalaLuka(const CPoliLinija3d& poli, int segment, const CTacka& P, const CToler& tol,
                     CVektor& n) const;
};
