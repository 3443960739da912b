/*
 * Finds the stretch shared by two segments of one kind by testing end points only: this segment's
 * ends on s first, then s's ends on this one, until two distinct shared points are known.
 */
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"

int CSegment2d::Preklapanje(CSegment2d const& s, CTacka2d& p1, double& a1, double& b1, CTacka2d& p2,
                            double& a2, double& b2, CToler const& tol) const
{
    if (tip() != s.tip()) return 0;
    // Arcs about different centres share no stretch; the casts rest on the tip() test above.
    if (tip() == SG_LUK2D && static_cast<CLuk2d const&>(*this).GetCentar().IsNotEqual(
                                 static_cast<CLuk2d const&>(s).GetCentar(), tol))
        return 0;
    bool nadjena = false;
    double t = 0;
    // This segment's vertices on s.
    if (s.ParamTacke(GetTeme1(), t, tol))
    {
        a1 = 0, b1 = t, p1 = GetTeme1();
        nadjena = true;
    }
    if (s.ParamTacke(GetTeme2(), t, tol))
    {
        if (nadjena)
        {
            a2 = 1, b2 = t, p2 = GetTeme2();
            return 1;
        }
        a1 = 1, b1 = t, p1 = GetTeme2();
        nadjena = true;
    }
    // s's vertices on this segment.
    if (ParamTacke(s.GetTeme1(), t, tol))
    {
        if (!nadjena)
        {
            a1 = t, b1 = 0, p1 = s.GetTeme1();
            nadjena = true;
        }
        else if (p1.IsNotEqual(s.GetTeme1(), tol))
        {
            // Along x, this 0..10 and s 4..14 give a1 = 1, b1 = 0.6, then a2 = 0.4, b2 = 0, so a1
            // may exceed a2.
            a2 = t, b2 = 0, p2 = s.GetTeme1();
            return 1;
        }
    }
    // Without an earlier find this end is a lone contact, which counts as 0.
    if (ParamTacke(s.GetTeme2(), t, tol) && nadjena && p1.IsNotEqual(s.GetTeme2(), tol))
    {
        a2 = t, b2 = 1, p2 = s.GetTeme2();
        return 1;
    }
    return 0;
}
