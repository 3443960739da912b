/*
 * Keeps a 2D line in the host's AcGeLine2d, passes distance and incidence questions on to it, and
 * adds the line's equation and its clipping to a box. PresekSaGabaritom builds on GetKoef: the
 * coefficients tell horizontal, vertical and slanted lines apart and then give the crossing
 * points.
 */
#include "geometryzvx/Prava2d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/Duz2d.h"
#include "geometryzvx/Gabarit2d.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor2d.h"

#include <cmath>

CPrava2d::CPrava2d(CTacka2d const& a, CTacka2d const& b, int& err, CToler const& tol)
{
    err = 0;
    if (a.IsEqual(b, tol))
        err = 1;
    else
        Set(a, b);
}

CPrava2d& CPrava2d::operator=(CPrava2d const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava2d::Set(CTacka2d const& a, CTacka2d const& b)
{
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

void CPrava2d::Set(CTacka2d const& p, CVektor2d const& v)
{
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CTacka2d CPrava2d::GetTacka() const
{
    return CTacka2d(m_Linija.pointOnLine());
}

CVektor2d CPrava2d::GetVektor() const
{
    return CVektor2d(m_Linija.direction());
}

// Dividing by the larger-than-tolerance component keeps the quotients finite. The direction (0.8,
// 0.6) through (0, 1) gives a = -0.75, b = 1, c = -1, that is y = 0.75x + 1. Only a direction
// whose x is within the default tolerance takes the other form.
void CPrava2d::GetKoef(double& a, double& b, double& c) const
{
    const double t = CToler::gDefltTol.GetMatToler();
    const AcGePoint2d p = m_Linija.pointOnLine();
    const AcGeVector2d d = m_Linija.direction();
    if (std::fabs(d.x) > t)
    {
        b = 1;
        a = -d.y / d.x;
        c = -p.y - a * p.x;
    }
    else
    {
        if (std::fabs(d.y) <= t) gfnAssertFailed("Cudan neki vektor", __FILE__, __LINE__);
        a = 1;
        b = -d.x / d.y;
        c = -p.x - b * p.y;
    }
}

bool CPrava2d::IsEqual(CPrava2d const& p, CToler const& tol) const
{
    return m_Linija.isColinearTo(p.m_Linija, tol.GetAcGeTol());
}

bool CPrava2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

double CPrava2d::OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const
{
    return m_Linija.distanceTo(p.GetAcGePoint(), tol.GetAcGeTol());
}

bool CPrava2d::PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const
{
    const double t = tol.GetMatToler();
    const double xmin = g.GetMinTeme().GetX(), ymin = g.GetMinTeme().GetY();
    const double xmax = g.GetMaxTeme().GetX(), ymax = g.GetMaxTeme().GetY();
    double a, b, c;
    GetKoef(a, b, c);
    const bool nulaA = std::fabs(a) <= t, nulaB = std::fabs(b) <= t;
    if (nulaA && nulaB) return false;
    if (nulaA)
    {
        // With a near zero the line is horizontal, and its segment runs from the left edge to the
        // right one.
        const double y = -c / b;
        if (y < ymin - t || y > ymax + t) return false;
        out.Set(CTacka2d(xmin, y), CTacka2d(xmax, y));
        return true;
    }
    if (nulaB)
    {
        // With b near zero the line is vertical, and its segment runs from the top edge down.
        const double x = -c / a;
        if (x < xmin - t || x > xmax + t) return false;
        out.Set(CTacka2d(x, ymax), CTacka2d(x, ymin));
        return true;
    }
    // Where the line crosses the lines of the four edges, kept when within the box.
    CTacka2d kandidati[4];
    // Both coefficients are beyond the tolerance from here on, so neither division below is by
    // zero. Four slots suffice: each edge line gives at most one point.
    int n = 0;
    for (double x : {xmin, xmax})
    {
        const double y = (-c - a * x) / b;
        if (y >= ymin - t && y <= ymax + t) kandidati[n++] = CTacka2d(x, y);
    }
    for (double y : {ymin, ymax})
    {
        const double x = (-c - b * y) / a;
        if (x >= xmin - t && x <= xmax + t) kandidati[n++] = CTacka2d(x, y);
    }
    if (n == 0) return false;
    if (n == 2)
    {
        out.Set(kandidati[0], kandidati[1]);
        return true;
    }
    // A line through a corner yields that point from both edges meeting there. For y = x and a box
    // from (0, 0) to (2, 2) the candidates are (0,0), (2,2), (0,0), (2,2), and the first one that
    // differs from kandidati[0] ends the segment.
    for (int i = 1; i < n; ++i)
        if (kandidati[i].IsNotEqual(kandidati[0], tol))
        {
            out.Set(kandidati[0], kandidati[i]);
            return true;
        }
    return false;
}
