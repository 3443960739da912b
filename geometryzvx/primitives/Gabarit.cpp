/*
 * Implements an axis-aligned 3D box held as its lowest corner m_Min and highest corner m_Max. The
 * setters order the coordinates, and the growing methods pass through ProsiriZaTacku, which keeps
 * that order. An empty box is marked by a minimum x above the maximum x, which is the one axis
 * tested for it. Containment, subset and separation tests go axis by axis and widen the limits by
 * the point tolerance, while Presek compares exactly. Transformisi builds a fresh box around the
 * moved corners.
 */
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>

int CGabarit::gbPrekoracenMaxGabarit = 0;

namespace
{
double Koordinata(CTacka const& p, int i)
{
    // Lets the tests below loop over the axes; an index other than 0 or 1 gives z.
    return i == 0 ? p.GetX() : i == 1 ? p.GetY() : p.GetZ();
}
} // namespace

CGabarit::CGabarit() : m_Max(-1, 0, 0) {}

void CGabarit::SetEmpty()
{
    // Places the maximum one unit below the minimum on each axis, which satisfies the x test in
    // IsEmpty.
    m_Max = m_Min - CVektor(1, 1, 1);
}

bool CGabarit::IsEmpty(CToler const&) const
{
    return m_Min.GetX() > m_Max.GetX();
}

void CGabarit::SetTemena(CTacka const& a, CTacka const& b)
{
    m_Min.Set(std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()), std::min(a.GetZ(), b.GetZ()));
    m_Max.Set(std::max(a.GetX(), b.GetX()), std::max(a.GetY(), b.GetY()), std::max(a.GetZ(), b.GetZ()));
}

void CGabarit::Set(CTacka const& p, double dx, double dy, double dz)
{
    const double d[3] = {dx, dy, dz};
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i)
    {
        const double c = Koordinata(p, i);
        // A negative extent reaches back from p, so the corners stay ordered: c = 5 with an extent
        // of -2 gives 3 .. 5, and with 2 gives 5 .. 7.
        lo[i] = d[i] > 0.0 ? c : c + d[i];
        hi[i] = d[i] > 0.0 ? c + d[i] : c;
    }
    m_Min.Set(lo[0], lo[1], lo[2]);
    m_Max.Set(hi[0], hi[1], hi[2]);
}

void CGabarit::Set(CTacka const& p, CVektor const& v)
{
    Set(p, v.GetX(), v.GetY(), v.GetZ());
}

void CGabarit::GetTemena(CTacka t[2]) const
{
    t[0] = m_Min;
    t[1] = m_Max;
}

void CGabarit::GetTemena(CTacka& min, CTacka& max) const
{
    min = m_Min;
    max = m_Max;
}

CTacka CGabarit::GetCentar() const
{
    return m_Min + (m_Max - m_Min) * 0.5;
}

CVektor CGabarit::GetVektor() const
{
    return m_Max - m_Min;
}

void CGabarit::ToDuz(CDuz& d) const
{
    d.SetTemena(m_Min, m_Max);
}

int CGabarit::operator==(CGabarit const& g) const
{
    return m_Min == g.m_Min && m_Max == g.m_Max ? 1 : 0;
}

int CGabarit::operator!=(CGabarit const& g) const
{
    return m_Min != g.m_Min || m_Max != g.m_Max ? 1 : 0;
}

bool CGabarit::IsEqual(CGabarit const& g, CToler const& tol) const
{
    return m_Min.IsEqual(g.m_Min, tol) && m_Max.IsEqual(g.m_Max, tol);
}

bool CGabarit::PripadaPoX(double x, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return m_Min.GetX() - e <= x && x <= m_Max.GetX() + e;
}

bool CGabarit::PripadaPoY(double y, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return m_Min.GetY() - e <= y && y <= m_Max.GetY() + e;
}

bool CGabarit::PripadaPoZ(double z, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return m_Min.GetZ() - e <= z && z <= m_Max.GetZ() + e;
}

bool CGabarit::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    for (int i = 0; i < 3; ++i)
    {
        const double c = Koordinata(p, i);
        // Written as a negated "inside" test, so a coordinate that is not a number fails the
        // comparison and counts as outside.
        if (!(c - Koordinata(m_Max, i) <= e && Koordinata(m_Min, i) - c <= e)) return false;
    }
    return true;
}

bool CGabarit::PripadaDuz(CDuz const& d, CToler const&) const
{
    // A box is convex, so a segment whose two ends are inside lies inside as a whole.
    return PripadaTacka(d.GetTeme1(), CToler::gDefltTol) && PripadaTacka(d.GetTeme2(), CToler::gDefltTol);
}

bool CGabarit::Podskup(CGabarit const& g, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    // g may stick out by up to e on each side and still count as contained.
    for (int i = 0; i < 3; ++i)
        if (Koordinata(g.m_Max, i) > Koordinata(m_Max, i) + e ||
            Koordinata(m_Min, i) - e > Koordinata(g.m_Min, i))
            return false;
    return true;
}

bool CGabarit::Disjunktni(CGabarit const& a, CGabarit const& b, CToler const& tol)
{
    const double e = tol.GetTackaToler();
    // A gap on a single axis is enough to separate two boxes, but it must be wider than e. With e
    // = 0.1, the ranges 0 .. 4 and 4.05 .. 6 do not separate them.
    for (int i = 0; i < 3; ++i)
        if (Koordinata(b.m_Min, i) - e > Koordinata(a.m_Max, i) ||
            Koordinata(a.m_Min, i) - e > Koordinata(b.m_Max, i))
            return true;
    return false;
}

void CGabarit::ProsiriZaTacku(CTacka const& p)
{
    // An empty box takes on the point itself. Extending it in the usual way would keep a corner
    // that stands for no content.
    if (m_Max.GetX() < m_Min.GetX())
    {
        m_Min = m_Max = p;
        return;
    }
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i)
    {
        const double c = Koordinata(p, i);
        lo[i] = Koordinata(m_Min, i);
        hi[i] = Koordinata(m_Max, i);
        if (c < lo[i])
            lo[i] = c;
        else if (c > hi[i])
            hi[i] = c;
    }
    m_Min.Set(lo[0], lo[1], lo[2]);
    m_Max.Set(hi[0], hi[1], hi[2]);
}

void CGabarit::ProsiriZaDuz(CDuz const& d)
{
    ProsiriZaTacku(d.GetTeme1());
    ProsiriZaTacku(d.GetTeme2());
}

void CGabarit::Prosiri(CGabarit const& g)
{
    ProsiriZaTacku(g.m_Min);
    ProsiriZaTacku(g.m_Max);
}

void CGabarit::Prosiri(double m)
{
    const CVektor v(m, m, m);
    // Each side moves by m, so the size changes by 2 * m. A negative m shrinks the box, and too
    // large a one empties it: x in 0 .. 4 with m = -3 becomes 3 .. 1.
    m_Min -= v;
    m_Max += v;
}

void CGabarit::Unija(CGabarit const& a, CGabarit const& b, CGabarit& out)
{
    // b is read after out has been written, so out may be the same object as a but not as b.
    out = a;
    out.Prosiri(b);
}

bool CGabarit::Presek(CGabarit const& a, CGabarit const& b, CGabarit& out)
{
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i)
    {
        // No tolerance here: boxes that just touch do intersect, in a box of zero thickness. The
        // ranges 0 .. 4 and 4 .. 6 give 4 .. 4.
        if (Koordinata(b.m_Min, i) > Koordinata(a.m_Max, i) ||
            Koordinata(a.m_Min, i) > Koordinata(b.m_Max, i))
            return false;
        lo[i] = std::max(Koordinata(a.m_Min, i), Koordinata(b.m_Min, i));
        hi[i] = std::min(Koordinata(a.m_Max, i), Koordinata(b.m_Max, i));
    }
    // Written after all axes have passed, so out is unchanged on false and may be the same object
    // as a or b.
    out.m_Min.Set(lo[0], lo[1], lo[2]);
    out.m_Max.Set(hi[0], hi[1], hi[2]);
    return true;
}

bool CGabarit::Transformisi(CTransform const& t)
{
    // The corners of an empty box would turn into a real box below, so it is refused and left as
    // it is.
    if (IsEmpty(CToler::gDefltTol)) return false;
    CGabarit g;
    for (int k = 0; k < 8; ++k)
    {
        // The bits of k choose minimum or maximum for x, y and z, so 0 .. 7 covers all corners; k
        // = 5 takes the maximum x, minimum y and maximum z.
        CTacka p((k & 1 ? m_Max : m_Min).GetX(), (k & 2 ? m_Max : m_Min).GetY(),
                 (k & 4 ? m_Max : m_Min).GetZ());
        p.Transformisi(t);
        // g starts empty and takes the first corner as it is. After a rotation the result can be
        // larger than the turned box: a unit square turned by 45 degrees needs about 1.41 per
        // side, so turning back does not restore the original.
        g.ProsiriZaTacku(p);
    }
    *this = g;
    return true;
}
