// What the offsets of 2D polylines share inside the library (not exported).
#pragma once

#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"

#include <memory>

class CToler;

using SegmentPtr = std::unique_ptr<CSegment2d>;

inline bool JeDuz(SegmentPtr const& s)
{
    return s->tip() == CSegment2d::SG_DUZ2D;
}
inline CDuz2d& KaoDuz(SegmentPtr const& s)
{
    return static_cast<CDuz2d&>(*s);
}
inline CLuk2d& KaoLuk(SegmentPtr const& s)
{
    return static_cast<CLuk2d&>(*s);
}

// Joins two offset arcs whose circles meet at t1 and t2: at the point reached first along P's
// circle, or at the other one when S's rebuilt arc holds it and P's rebuilt arc then keeps
// clear of izvor (the segment before offsetting). False when an arc cannot be rebuilt.
bool SpojLukoveUDveTacke(CLuk2d& P, CLuk2d& S, CTacka2d const& t1, CTacka2d const& t2,
                         CSegment2d const& izvor, CToler const& tol);

// Where the carrier of duz meets the circle of luk: the number of points (0 to 2) in i1, i2.
unsigned PreseciNosacSaKrugom(CDuz2d const& duz, CLuk2d const& luk, CTacka2d& i1, CTacka2d& i2,
                              CToler const& tol);

// Orders the two points where a line's carrier meets a circle by their parameters on the line:
// A at lo, B at hi (lo <= hi).
void PoredajPreseke(CDuz2d const& duz, CTacka2d& A, CTacka2d& B, double& lo, double& hi, CToler const& tol);

// The join of a closed polyline of a line and an arc: the line becomes A -> B and the arc, on
// its circle and in its sense, B -> A; false, both unchanged, when the arc cannot be built.
bool ZatvoriDva(CDuz2d& duz, CLuk2d& luk, CTacka2d const& A, CTacka2d const& B, CToler const& tol);

// The line ends where the offset arc, rebuilt from A or from B to its end, keeps the sweep
// nearer to its own (A on a tie); false when neither arc can be built.
bool SpojBlizimUglom(CDuz2d& duz, CLuk2d& luk, CTacka2d const& A, CTacka2d const& B, CToler const& tol);

// Both offset arcs of a closed polyline of two arcs, trimmed where their circles meet; false
// unless the circles are equal or meet in two points.
bool SpojPunKrug(CLuk2d& a, CLuk2d& b, CToler const& tol);
