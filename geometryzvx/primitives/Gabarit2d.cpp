/*
 * Keeps a planar box as two corners and works on them axis by axis. Growing by points, segments
 * and other boxes ends in ProsiriPoX and ProsiriPoY, which need no special case for the inverted
 * empty box. The containment and disjointness tests shift their limits by the point tolerance,
 * while IsEmpty and Presek compare the bare coordinates. Transformisi gathers new extents by
 * starting from SetEmpty and adding points one by one. Saving and loading go through
 * ZapisVrednosti, with Polja setting the order of the corners.
 */
#include "geometryzvx/primitives/Gabarit2d.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPrazno = 1e88;
} // namespace

CGabarit2d& CGabarit2d::operator=(CGabarit2d const& g)
{
    if (this != &g) Copy(g);
    return *this;
}

void CGabarit2d::Copy(CGabarit2d const& g)
{
    m_Min = g.m_Min;
    m_Max = g.m_Max;
}

void CGabarit2d::SetTemena(CTacka2d const& a, CTacka2d const& b)
{
    m_Min.Set(std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()));
    m_Max.Set(std::max(a.GetX(), b.GetX()), std::max(a.GetY(), b.GetY()));
}

void CGabarit2d::Set(CTacka2d const& p, double w, double h)
{
    const double x2 = p.GetX() + w, y2 = p.GetY() + h;
    // A negative size puts the far side below p, so the ends trade places: p.x 5 with w -3 gives
    // the range 2 .. 5.
    m_Min.Set(w > 0 ? p.GetX() : x2, h > 0 ? p.GetY() : y2);
    m_Max.Set(w > 0 ? x2 : p.GetX(), h > 0 ? y2 : p.GetY());
}

void CGabarit2d::SetEmpty()
{
    m_Min.Set(kPrazno, kPrazno);
    m_Max.Set(-kPrazno, -kPrazno);
}

void CGabarit2d::NapraviEps(CTacka2d const& p)
{
    const double e = CToler::gDefltTol.GetTackaToler();
    m_Min.Set(p.GetX() - e, p.GetY() - e);
    m_Max.Set(p.GetX() + e, p.GetY() + e);
}

void CGabarit2d::GetTemena(CTacka2d& min, CTacka2d& max) const
{
    min = m_Min;
    max = m_Max;
}

void CGabarit2d::GetTemena(CTacka2d* const p) const
{
    GetTemena(p[0], p[1]);
}

CTacka2d CGabarit2d::GetCentar() const
{
    // For an empty box the half diagonal is -1e88 on both axes, which cancels the min corner and
    // gives (0, 0).
    return m_Min + (m_Max - m_Min) * 0.5;
}

CVektor2d CGabarit2d::GetVektor() const
{
    return m_Max - m_Min;
}

void CGabarit2d::ToDuz2d(CDuz2d& d) const
{
    d.Set(m_Min, m_Max);
}

bool CGabarit2d::IsEmpty(CToler const&) const
{
    return IsEmptyPoX() || IsEmptyPoY();
}

bool CGabarit2d::Neispravan(CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return GetDeltaX() <= e || GetDeltaY() <= e;
}

void CGabarit2d::NapraviIspravan(double m, CToler const& tol)
{
    // A widened axis gains 2 * m, so a flat one with m 0.5 ends 1 wide; m has to exceed half the
    // tolerance for it to pass Neispravan afterwards. An empty box stays empty for m of ordinary
    // size.
    const double e = tol.GetTackaToler();
    if (GetDeltaX() <= e)
    {
        m_Min.SetX(m_Min.GetX() - m);
        m_Max.SetX(m_Max.GetX() + m);
    }
    if (GetDeltaY() <= e)
    {
        m_Min.SetY(m_Min.GetY() - m);
        m_Max.SetY(m_Max.GetY() + m);
    }
}

int CGabarit2d::operator==(CGabarit2d const& g) const
{
    return m_Min == g.m_Min && m_Max == g.m_Max ? 1 : 0;
}

int CGabarit2d::operator!=(CGabarit2d const& g) const
{
    return *this == g ? 0 : 1;
}

bool CGabarit2d::IsEqual(CGabarit2d const& g, CToler const& tol) const
{
    return m_Min.IsEqual(g.m_Min, tol) && m_Max.IsEqual(g.m_Max, tol);
}

bool CGabarit2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    return PripadaPoX(p.GetX(), tol) && PripadaPoY(p.GetY(), tol);
}

int CGabarit2d::operator<<(CTacka2d const& p) const
{
    return PripadaTacka(p, CToler::gDefltTol) ? 1 : 0;
}

bool CGabarit2d::PripadaPoX(double x, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    // With 0 .. 10 and a tolerance of 0.5, 10.5 belongs and 10.6 does not. An empty box holds no
    // ordinary x.
    return x - m_Max.GetX() <= e && m_Min.GetX() - x <= e;
}

bool CGabarit2d::PripadaPoY(double y, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return y - m_Max.GetY() <= e && m_Min.GetY() - y <= e;
}

bool CGabarit2d::PripadaDuz(CDuz2d const& d, CToler const& tol) const
{
    return PripadaTacka(d.GetTeme1(), tol) && PripadaTacka(d.GetTeme2(), tol);
}

bool CGabarit2d::Podskup(CGabarit2d const& g, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    // Asks that no side of g sticks out, so an empty g counts as a subset of an ordinary box.
    return !(g.m_Max.GetX() > m_Max.GetX() + e || m_Min.GetX() - e > g.m_Min.GetX() ||
             g.m_Max.GetY() > m_Max.GetY() + e || m_Min.GetY() - e > g.m_Min.GetY());
}

void CGabarit2d::ProsiriZaTacku(CTacka2d const& p)
{
    ProsiriPoX(p.GetX());
    ProsiriPoY(p.GetY());
}

void CGabarit2d::ProsiriPoX(double x)
{
    // Both ends are updated without an else, because the first value added to an empty axis has to
    // become min and max at once: 5 turns 1e88 .. -1e88 into 5 .. 5.
    m_Min.SetX(std::min(m_Min.GetX(), x));
    m_Max.SetX(std::max(m_Max.GetX(), x));
}

void CGabarit2d::ProsiriPoY(double y)
{
    m_Min.SetY(std::min(m_Min.GetY(), y));
    m_Max.SetY(std::max(m_Max.GetY(), y));
}

void CGabarit2d::ProsiriZaDuz(CDuz2d const& d)
{
    ProsiriZaTacku(d.GetTeme1());
    ProsiriZaTacku(d.GetTeme2());
}

void CGabarit2d::Prosiri(double m)
{
    // Shrinking by more than half an extent inverts the axis: 0 .. 4 with m -3 becomes 3 .. 1,
    // which IsEmpty reports.
    m_Min.Set(m_Min.GetX() - m, m_Min.GetY() - m);
    m_Max.Set(m_Max.GetX() + m, m_Max.GetY() + m);
}

void CGabarit2d::Prosiri(CGabarit2d const& g)
{
    ProsiriZaTacku(g.m_Min);
    ProsiriZaTacku(g.m_Max);
}

void CGabarit2d::Skaliranje(double f)
{
    // Done before f is looked at, so an empty axis becomes 0 .. 1 even when f is 0 or negative.
    if (IsEmptyPoX())
    {
        m_Min.SetX(0);
        m_Max.SetX(1);
    }
    if (IsEmptyPoY())
    {
        m_Min.SetY(0);
        m_Max.SetY(1);
    }
    if (f <= 0) return;
    const double t = CToler::gDefltTol.GetTackaToler(), w = GetDeltaX(), h = GetDeltaY();
    // Half of the growth goes to each end, which keeps the centre: width 10 and f 1.5 give gx 2.5
    // and width 15.
    double gx = w * (f - 1) / 2, gy = h * (f - 1) / 2;
    if (std::fabs(f - 1) < t)
    {
        // The flat axis takes half of the other extent at each end: w 0 and h 10 give gx 5, a 10
        // by 10 box. If both are flat, nothing moves.
        gx = w < t && h > t ? h / 2 : 0;
        gy = h < t && w > t ? w / 2 : 0;
    }
    m_Min.Set(m_Min.GetX() - gx, m_Min.GetY() - gy);
    m_Max.Set(m_Max.GetX() + gx, m_Max.GetY() + gy);
}

bool CGabarit2d::Transformisi(CTransform2d const& t)
{
    if (Neispravan(CToler::gDefltTol)) return false;
    // The corners are copied before SetEmpty wipes them. All four are needed because a rotation
    // can bring any of them to the edge: the unit square turned by 45 degrees becomes about 1.414
    // wide.
    CTacka2d temena[4] = {m_Min, m_Max, CTacka2d(m_Min.GetX(), m_Max.GetY()),
                          CTacka2d(m_Max.GetX(), m_Min.GetY())};
    SetEmpty();
    for (CTacka2d& p : temena)
    {
        p.Transformisi(t);
        ProsiriZaTacku(p);
    }
    return true;
}

bool CGabarit2d::Presek(CGabarit2d const& a, CGabarit2d const& b, CGabarit2d& out)
{
    // Strict comparisons let touching boxes through: 0 .. 4 and 4 .. 6 share the flat range 4 ..
    // 4. On false, out is not written.
    if (b.m_Min.GetX() > a.m_Max.GetX() || a.m_Min.GetX() > b.m_Max.GetX() ||
        b.m_Min.GetY() > a.m_Max.GetY() || a.m_Min.GetY() > b.m_Max.GetY())
        return false;
    out.m_Min.Set(std::max(a.m_Min.GetX(), b.m_Min.GetX()), std::max(a.m_Min.GetY(), b.m_Min.GetY()));
    out.m_Max.Set(std::min(a.m_Max.GetX(), b.m_Max.GetX()), std::min(a.m_Max.GetY(), b.m_Max.GetY()));
    return true;
}

void CGabarit2d::Unija(CGabarit2d const& a, CGabarit2d const& b, CGabarit2d& out)
{
    if (&out != &a) out = a;
    out.Prosiri(b);
}

bool CGabarit2d::Disjunktni(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol)
{
    return DisjunktniPoX(a, b, tol) || DisjunktniPoY(a, b, tol);
}

bool CGabarit2d::DisjunktniPoX(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol)
{
    const double e = tol.GetTackaToler();
    return b.m_Min.GetX() - e > a.m_Max.GetX() || a.m_Min.GetX() - e > b.m_Max.GetX();
}

bool CGabarit2d::DisjunktniPoY(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol)
{
    const double e = tol.GetTackaToler();
    return b.m_Min.GetY() - e > a.m_Max.GetY() || a.m_Min.GetY() - e > b.m_Max.GetY();
}

bool CGabarit2d::Preklapanje(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol)
{
    const double e = tol.GetTackaToler();
    return a.m_Max.GetX() >= b.m_Min.GetX() + e && b.m_Max.GetX() >= a.m_Min.GetX() + e &&
           a.m_Max.GetY() >= b.m_Min.GetY() + e && b.m_Max.GetY() >= a.m_Min.GetY() + e;
}

bool CGabarit2d::Disjunktni(CGabarit2d const& g, OCArray<CGabarit2d> const& niz, CToler const& tol)
{
    // An empty array gives true. A box equal to g is not skipped, so g itself should not be in the
    // array.
    for (int i = 0; i < niz.GetSize(); ++i)
        if (Preklapanje(g, niz[i], tol)) return false;
    return true;
}

bool CGabarit2d::MozeDaStane(CGabarit2d const& a, CGabarit2d const& b, CToler const& tol)
{
    // Only the sizes count: position is ignored and no turning is tried, so 3 by 1 does not fit
    // into 1 by 3.
    return CToler::ManjiJednak(a.GetDeltaX(), b.GetDeltaX(), tol) &&
           CToler::ManjiJednak(a.GetDeltaY(), b.GetDeltaY(), tol);
}

double CGabarit2d::NajkraceOdstojanjeDvajuGabarita(CGabarit2d const& a, CGabarit2d const& b,
                                                   CToler const& tol)
{
    if (!Disjunktni(a, b, tol)) return 0;
    const CTacka2d &aMin = a.m_Min, &aMax = a.m_Max, &bMin = b.m_Min, &bMax = b.m_Max;
    // Between the facing edges; boxes apart on both axes are measured between their vertical
    // edges, which gives the distance between the nearest corners.
    CDuz2d ivicaA, ivicaB;
    // The x axis is tried first. With a from (0, 0) to (1, 1) and b from (4, 5) to (5, 6), the
    // edges lie at x = 1 and x = 4, their nearest ends are (1, 1) and (4, 5), and the distance is
    // 5.
    if (CToler::Manji(aMax.GetX(), bMin.GetX(), tol))
    {
        ivicaA.Set(aMax, CTacka2d(aMax.GetX(), aMin.GetY()));
        ivicaB.Set(bMin, CTacka2d(bMin.GetX(), bMax.GetY()));
    }
    else if (CToler::Manji(bMax.GetX(), aMin.GetX(), tol))
    {
        ivicaA.Set(aMin, CTacka2d(aMin.GetX(), aMax.GetY()));
        ivicaB.Set(bMax, CTacka2d(bMax.GetX(), bMin.GetY()));
    }
    else if (CToler::Manji(aMax.GetY(), bMin.GetY(), tol))
    {
        ivicaA.Set(aMax, CTacka2d(aMin.GetX(), aMax.GetY()));
        ivicaB.Set(bMin, CTacka2d(bMax.GetX(), bMin.GetY()));
    }
    else if (CToler::Manji(bMax.GetY(), aMin.GetY(), tol))
    {
        ivicaA.Set(aMin, CTacka2d(aMax.GetX(), aMin.GetY()));
        ivicaB.Set(bMax, CTacka2d(bMin.GetX(), bMax.GetY()));
    }
    else
        return 0;
    return CDuz2d::NajkraceOdstojanjeDvejuDuzi(ivicaA, ivicaB, tol);
}

template <class O, class Op> bool CGabarit2d::Polja(O& o, Op& op, int verzija)
{
    // The order of these two calls is the order of the values in a record; swapping them would
    // make saved boxes read back with their corners exchanged.
    return CTacka2d::Polja(o.m_Min, op, verzija) && CTacka2d::Polja(o.m_Max, op, verzija);
}

int CGabarit2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CGabarit2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CGabarit2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}
