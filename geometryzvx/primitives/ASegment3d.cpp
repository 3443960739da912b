/*
 * Finds the shared stretch of two pieces and compares them for equality, for segments and arcs
 * alike. Pieces of different kinds give 0 at once, which is what makes the casts by tip() valid.
 */
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGePlane.h"

int ASegment3d::Preklapanje(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2,
                            double& t2, double& u2, CToler const& tol) const
{
    if (tip() != other.tip()) return 0;
    if (tip() == SG_LUK3D)
    {
        // Arcs overlap only on one circle.
        CLuk const& a = static_cast<CLuk const&>(*this);
        CLuk const& b = static_cast<CLuk const&>(other);
        // Radii need no test of their own: on concentric arcs in one plane, an end of one can lie
        // on the other only if the radii agree.
        AcGePlane ravanA, ravanB;
        a.GetArc3d().getPlane(ravanA);
        b.GetArc3d().getPlane(ravanB);
        if (!ravanA.isCoplanarTo(ravanB, tol.GetAcGeTol()) || !a.GetCentar().IsEqual(b.GetCentar(), tol))
            return 0;
    }
    // Each end is tried on the other piece until two points are found. For 0..4 and 2..6 along x,
    // the end 4 gives t1 = 1, u1 = 0.5, then the start 2 gives t2 = 0.5, u2 = 0.
    bool nadjena = false;
    double t = 0.0, u = 0.0;
    if (other.ParamTacke(GetTeme1(), u, tol))
    {
        P1 = GetTeme1(), t1 = 0.0, u1 = u;
        nadjena = true;
    }
    if (other.ParamTacke(GetTeme2(), u, tol))
    {
        if (nadjena)
        {
            P2 = GetTeme2(), t2 = 1.0, u2 = u;
            return 1;
        }
        P1 = GetTeme2(), t1 = 1.0, u1 = u;
        nadjena = true;
    }
    if (ParamTacke(other.GetTeme1(), t, tol))
    {
        if (!nadjena)
        {
            P1 = other.GetTeme1(), t1 = t, u1 = 0.0;
            nadjena = true;
        }
        else if (other.GetTeme1().IsNotEqual(P1, tol))
        {
            P2 = other.GetTeme1(), t2 = t, u2 = 0.0;
            return 1;
        }
    }
    // As the last candidate this end can only be the second point; pieces that merely touch end to
    // end therefore return 0, with P1 already written.
    if (ParamTacke(other.GetTeme2(), t, tol) && nadjena && other.GetTeme2().IsNotEqual(P1, tol))
    {
        P2 = other.GetTeme2(), t2 = t, u2 = 1.0;
        return 1;
    }
    return 0;
}

int ASegment3d::Jednaki(ASegment3d const& other, CToler const& tol) const
{
    if (tip() != other.tip()) return 0;
    if (tip() == SG_LUK3D)
        return static_cast<CLuk const&>(*this).IsEqual(static_cast<CLuk const&>(other), tol) ? 1 : 0;
    return static_cast<CDuz const&>(*this).IsEqual(static_cast<CDuz const&>(other), tol) ? 1 : 0;
}
