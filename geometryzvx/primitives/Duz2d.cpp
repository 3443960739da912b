/*
 * Implements a 2D segment that holds its ends twice, as the points m_Teme1 and m_Teme2 and as the
 * host geometry object m_Duz. Set writes both forms together, and moving, reversing, splitting and
 * reading end in it, so the two stay in step. Vertex comparisons use the points, while distances,
 * containment and intersections go to m_Duz. Positions along the segment are parameters, 0 at the
 * start and 1 at the end: ParamTacke turns a point into one, Linear turns one back into a point,
 * and clipping combines the two. Arc intersections go to CLuk2d, storage to ZapisVrednosti.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/Tacka2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// An angle between two directions, 0 .. pi, folded into 0 .. pi/2.
double Ostar(double ugao)
{
    // Opposite directions count as the same slope: 150 degrees comes back as 30, and 180 as 0.
    return ugao > std::numbers::pi / 2 ? std::numbers::pi - ugao : ugao;
}
} // namespace

CDuz2d::CDuz2d(CTacka2d const& a, CVektor2d const& v)
{
    Set(a, a + v);
}

CDuz2d& CDuz2d::operator=(CDuz2d const& d)
{
    if (this != &d) Copy(d);
    return *this;
}

void CDuz2d::Copy(CDuz2d const& d)
{
    // Both forms of the segment are copied as they stand, so m_Duz need not be rebuilt from the
    // points.
    m_Teme1 = d.m_Teme1;
    m_Teme2 = d.m_Teme2;
    m_Duz = d.m_Duz;
}

void CDuz2d::Set(CTacka2d const& a, CTacka2d const& b)
{
    m_Teme1 = a;
    m_Teme2 = b;
    // a and b are read again here, after the members have changed. A caller that passes this
    // segment's own vertices in swapped order must therefore pass copies, as Obrni does.
    m_Duz.set(a.GetAcGePoint(), b.GetAcGePoint());
}

void CDuz2d::GetTemena(CTacka2d& p1, CTacka2d& p2) const
{
    p1 = m_Teme1;
    p2 = m_Teme2;
}

void CDuz2d::GetTemena(CTacka2d* const p) const
{
    // p must point to room for two points; the start goes into p[0] and the end into p[1].
    GetTemena(p[0], p[1]);
}

CTacka2d CDuz2d::SrednjaTacka() const
{
    return CTacka2d(m_Duz.baryComb(0.5));
}

CTacka2d CDuz2d::Linear(double t) const
{
    return CTacka2d(m_Duz.baryComb(t));
}

double CDuz2d::Duzina() const
{
    return m_Duz.length();
}

CVektor2d CDuz2d::GetVektor() const
{
    return m_Teme2 - m_Teme1;
}

CPrava2d CDuz2d::GetPrava(CToler const& tol) const
{
    // The error code of the line's constructor is dropped, so a caller that must tell an empty
    // segment apart has to test IsEmpty first.
    int err = 0;
    return CPrava2d(m_Teme1, m_Teme2, err, tol);
}

void CDuz2d::GetPrava(CPrava2d& out, CToler const& tol) const
{
    out = GetPrava(tol);
}

CVektor2d CDuz2d::TangentaNaTacku(CTacka2d const&, CToler const& tol) const
{
    return GetVektor().Normal(tol);
}

CVektor2d CDuz2d::NormalaUTacki(CTacka2d const&) const
{
    const CVektor2d u = GetVektor().Normal(CToler::gDefltTol);
    // (x, y) becomes (-y, x): a segment running along (1, 0) has the normal (0, 1). Reversing the
    // segment therefore flips the normal too.
    return CVektor2d(-u.GetY(), u.GetX());
}

void CDuz2d::GetGabarit(CGabarit2d& g) const
{
    g.SetTemena(m_Teme1, m_Teme2);
}

void CDuz2d::Transformisi(CTransform2d const& t)
{
    // The ends are moved as copies and handed to Set, which rebuilds m_Duz from the moved points.
    CTacka2d a(m_Teme1), b(m_Teme2);
    a.Transformisi(t);
    b.Transformisi(t);
    Set(a, b);
}

void CDuz2d::Obrni()
{
    // The temporaries are needed because Set takes references. With the members themselves,
    // (0,0)-(4,0) would first get (4,0) as its start, and the second argument, now naming that
    // changed start, would make the end (4,0) as well.
    Set(CTacka2d(m_Teme2), CTacka2d(m_Teme1));
}

int CDuz2d::operator==(CDuz2d const& d) const
{
    return m_Teme1 == d.m_Teme1 && m_Teme2 == d.m_Teme2 ? 1 : 0;
}

int CDuz2d::operator!=(CDuz2d const& d) const
{
    return m_Teme1 != d.m_Teme1 || m_Teme2 != d.m_Teme2 ? 1 : 0;
}

bool CDuz2d::IsEqual(CDuz2d const& d, CToler const& tol) const
{
    return m_Teme1.IsEqual(d.m_Teme1, tol) && m_Teme2.IsEqual(d.m_Teme2, tol);
}

bool CDuz2d::IsMathEqual(CDuz2d const& d, CToler const& tol) const
{
    // The second test compares the vertices crosswise, so (0,0)-(4,0) equals (4,0)-(0,0) here but
    // not in IsEqual.
    return IsEqual(d, tol) || (m_Teme1.IsEqual(d.m_Teme2, tol) && m_Teme2.IsEqual(d.m_Teme1, tol));
}

bool CDuz2d::IsEmpty(CToler const& tol) const
{
    return m_Teme1.IsEqual(m_Teme2, tol);
}

bool CDuz2d::IsEmpty() const
{
    return IsEmpty(CToler::gDefltTol);
}

bool CDuz2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    return m_Duz.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

double CDuz2d::OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const
{
    return m_Duz.distanceTo(p.GetAcGePoint(), tol.GetAcGeTol());
}

void CDuz2d::NajblizaTacka(CTacka2d const& p, CTacka2d& out, CToler const& tol) const
{
    out = CTacka2d(m_Duz.closestPointTo(p.GetAcGePoint(), tol.GetAcGeTol()));
}

bool CDuz2d::ParamTacke(CTacka2d const& p, double& t, CToler const& tol) const
{
    // t is written on each path, also when the result is false. The overlap and clipping methods
    // rely on this and ignore the result, since they need parameters of points beyond the ends.
    t = 0;
    if (p.IsEqual(m_Teme1, tol)) return true;
    if (p.IsEqual(m_Teme2, tol))
    {
        t = 1;
        return true;
    }
    // Without this exit an empty segment would divide by a squared length of zero or nearly zero
    // below; t stays 0.
    if (m_Teme1.IsEqual(m_Teme2, tol)) return false;
    const double dx = m_Teme2.GetX() - m_Teme1.GetX(), dy = m_Teme2.GetY() - m_Teme1.GetY();
    // Dot product of (p - start) with the segment vector, over the squared length. For (0,0)-(4,0)
    // and p = (1,3) it is 1 * 4 / 16 = 0.25, yet the result is false because p lies off the
    // segment.
    t = ((p.GetY() - m_Teme1.GetY()) * dy + (p.GetX() - m_Teme1.GetX()) * dx) / (dx * dx + dy * dy);
    return PripadaTacka(p, tol);
}

bool CDuz2d::ProjekcijaTacke(CTacka2d const& p, CTacka2d& out) const
{
    AcGeLine2d normala;
    m_Duz.getPerpLine(p.GetAcGePoint(), normala);
    AcGePoint2d noziste;
    // The perpendicular is an unbounded line but m_Duz ends at its vertices. For (0,0)-(4,0) and p
    // = (5,2) the foot (5,0) is past the end, so the result is false and out keeps its value,
    // whereas NajblizaTacka would give the end (4,0).
    if (!m_Duz.intersectWith(normala, noziste, CToler::gDefltTol.GetAcGeTol())) return false;
    out = CTacka2d(noziste);
    return true;
}

bool CDuz2d::PripadaPravi(CPrava2d const& prava, CToler const& tol) const
{
    // An empty segment has no direction of its own, and GetPrava would supply a substitute line,
    // so the comparison would say nothing about the segment.
    S4_ASSERT(!IsEmpty(tol));
    return GetPrava(CToler::gDefltTol).IsEqual(prava, tol);
}

bool CDuz2d::ParalelanSaPravom(CPrava2d const& prava, CToler const& tol) const
{
    S4_ASSERT(!IsEmpty());
    return m_Duz.isParallelTo(prava.GetAcGeLine2d(), tol.GetAcGeTol());
}

double CDuz2d::UgaoSaVektorom(CVektor2d const& v) const
{
    // The fold makes the result independent of which end is the start and of the sign of v.
    return Ostar(m_Duz.direction().angleTo(v.GetAcGeVector()));
}

double CDuz2d::UgaoSaDuzi(CDuz2d const& d) const
{
    return Ostar(m_Duz.direction().angleTo(d.m_Duz.direction()));
}

double CDuz2d::UgaoSaPravom(CPrava2d const& prava) const
{
    S4_ASSERT(!IsEmpty());
    return Ostar(m_Duz.direction().angleTo(prava.GetAcGeLine2d().direction()));
}

double CDuz2d::OdstojanjeDoPrave(CPrava2d const& prava) const
{
    return m_Duz.distanceTo(prava.GetAcGeLine2d(), CToler::gDefltTol.GetAcGeTol());
}

void CDuz2d::ProjekcijaNaPravu(CPrava2d const& prava, CDuz2d& out, CToler const&) const
{
    AcGeLine2d const& l = prava.GetAcGeLine2d();
    // Both projections are computed into temporaries before Set runs, so out may be this same
    // segment.
    out.Set(CTacka2d(l.closestPointTo(m_Teme1.GetAcGePoint())),
            CTacka2d(l.closestPointTo(m_Teme2.GetAcGePoint())));
}

bool CDuz2d::Podela(CTacka2d const& p, CDuz2d& prvi, CDuz2d& drugi, CToler const& tol) const
{
    // A cut at a vertex is refused because one of the pieces would be empty. prvi and drugi are
    // untouched in that case.
    if (!PripadaTacka(p, tol) || p.IsEqual(m_Teme1, tol) || p.IsEqual(m_Teme2, tol)) return false;
    // prvi must be a different object from this segment, because m_Teme2 is read for drugi after
    // prvi has been written.
    prvi.Set(m_Teme1, p);
    drugi.Set(p, m_Teme2);
    return true;
}

// Changes the length by d and returns 1, or returns 0 and leaves the segment as it was. A nonzero
// bOdPocetka moves the start and keeps the end; zero does the reverse. A negative d shortens:
// (0,0)-(4,0) with d = -1 has l = 3 and becomes (1,0)-(4,0) from the start, or (0,0)-(3,0) from
// the end.
int CDuz2d::ProduziSegment(double d, int bOdPocetka, CToler const& tol)
{
    // Nothing to change counts as success, even for an empty segment.
    if (d == 0) return 1;
    const double l = Duzina() + d;
    // Shortening by the whole length or more ends here, before a negative l could turn the segment
    // around.
    if (tol.GetTackaToler() >= l) return 0;
    const CVektor2d u = GetVektor().Normal(tol);
    const CDuz2d nova = bOdPocetka ? CDuz2d(m_Teme2 - u * l, m_Teme2) : CDuz2d(m_Teme1, m_Teme1 + u * l);
    if (nova.IsEmpty(tol)) return 0;
    *this = nova;
    return 1;
}

bool CDuz2d::DaLiSeSeku(CSegment2d const* s, CToler const& tol) const
{
    CTacka2d p1, p2;
    if (s->tip() == SG_DUZ2D) return PresekSaDuzi(static_cast<CDuz2d const&>(*s), p1, tol);
    // Anything that is not a line segment is cast to an arc without a further check, so s must be
    // one of these two kinds.
    return PresekSaLukom(static_cast<CLuk2d const&>(*s), p1, p2, tol) > 0;
}

int CDuz2d::PreseciSaSegmentom(CSegment2d const& s, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    // A line segment gives at most one point, and p2 is then left unwritten; callers must go by
    // the returned count.
    if (s.tip() == SG_DUZ2D) return PresekSaDuzi(static_cast<CDuz2d const&>(s), p1, tol) ? 1 : 0;
    return PresekSaLukom(static_cast<CLuk2d const&>(s), p1, p2, tol);
}

bool CDuz2d::PresekSaDuzi(CDuz2d const& d, CTacka2d& p, CToler const& tol) const
{
    AcGePoint2d presek;
    if (!m_Duz.intersectWith(d.m_Duz, presek, tol.GetAcGeTol())) return false;
    p = CTacka2d(presek);
    return true;
}

int CDuz2d::PresekSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    // The arc does the computation, so the order of p1 and p2 is the one it gives and need not
    // follow this segment's direction.
    return luk.PreseciSaDuzi(*this, p1, p2, tol);
}

bool CDuz2d::PresekSaDuzi(CDuz2d const& d, double& t, CTacka2d& p, CToler const& tol) const
{
    if (!PresekSaDuzi(d, p, tol)) return false;
    const double dx = m_Teme2.GetX() - m_Teme1.GetX(), dy = m_Teme2.GetY() - m_Teme1.GetY();
    // Points within tolerance of a vertex get exactly 0 or 1, so callers can compare t with those
    // values directly.
    if (p.IsEqual(m_Teme1, tol))
        t = 0;
    else if (p.IsEqual(m_Teme2, tol))
        t = 1;
    else if (std::fabs(dx) > std::fabs(dy))
        t = (p.GetX() - m_Teme1.GetX()) / dx;
    else
        t = (p.GetY() - m_Teme1.GetY()) / dy;
    return true;
}

bool CDuz2d::PresekSaPravom(CPrava2d const& prava, CTacka2d& p, CToler const& tol) const
{
    S4_ASSERT(!IsEmpty(tol));
    AcGePoint2d presek;
    if (!m_Duz.intersectWith(prava.GetAcGeLine2d(), presek, tol.GetAcGeTol())) return false;
    p = CTacka2d(presek);
    return true;
}

int CDuz2d::PresekSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, double& t1, double& t2,
                          CToler const& tol) const
{
    const int n = PresekSaLukom(luk, p1, p2, tol);
    // The host parameter over the segment's interval, snapped to the vertices.
    const auto param = [&](CTacka2d const& p)
    {
        if (p.IsEqual(m_Teme1, tol)) return 0.0;
        if (p.IsEqual(m_Teme2, tol)) return 1.0;
        AcGeInterval interval;
        m_Duz.getInterval(interval);
        // The host's parameter range need not be 0 .. 1, so the value is shifted by the lower
        // bound and divided by the span. In a range of 2 .. 6, a host parameter of 3 gives (3 - 2)
        // / 4 = 0.25.
        const double raspon = interval.upperBound() - interval.lowerBound();
        if (raspon <= 0) return 0.0;
        return (m_Duz.paramOf(p.GetAcGePoint(), CToler::gDefltTol.GetAcGeTol()) - interval.lowerBound()) /
               raspon;
    };
    // t1 and t2 are written just for the points found; with n = 0 both keep what the caller had in
    // them.
    if (n >= 1) t1 = param(p1);
    if (n == 2) t2 = param(p2);
    return n;
}

bool CDuz2d::PresekIpreklapanjeSaDuzi(CDuz2d const& d, CTacka2d& p, double& t, CToler const& tol) const
{
    AcGePoint2d res;
    // A single crossing is tried first. Collinear segments give none here and go on to the overlap
    // test.
    if (m_Duz.intersectWith(d.m_Duz, res, tol.GetAcGeTol()))
    {
        double dParam = 0;
        if (!ParamTacke(CTacka2d(res), dParam, tol))
            gfnAssertFailed("ParamTacke(res,dParam,tol)", __FILE__, __LINE__);
        p = CTacka2d(res);
        t = dParam;
        return true;
    }
    AcGeLinearEnt2d* preklapanje = nullptr;
    if (!m_Duz.overlap(d.m_Duz, preklapanje, tol.GetAcGeTol())) return false;
    // overlap allocates its result and leaves it to the caller to delete; the unique_ptr frees it
    // on the way out.
    const std::unique_ptr<AcGeLineSeg2d> pAcGeLineSeg2d(static_cast<AcGeLineSeg2d*>(preklapanje));
    double d1 = 0, d2 = 0;
    if (!ParamTacke(CTacka2d(pAcGeLineSeg2d->endPoint()), d1, tol))
        gfnAssertFailed("ParamTacke(pAcGeLineSeg2d->endPoint(),d1,tol)", __FILE__, __LINE__);
    if (!ParamTacke(CTacka2d(pAcGeLineSeg2d->startPoint()), d2, tol))
        gfnAssertFailed("ParamTacke(pAcGeLineSeg2d->startPoint(),d2,tol)", __FILE__, __LINE__);
    // The common point nearest this segment's start.
    if (d2 > d1)
    {
        p = CTacka2d(pAcGeLineSeg2d->endPoint());
        t = d1;
    }
    else
    {
        p = CTacka2d(pAcGeLineSeg2d->startPoint());
        t = d2;
    }
    return true;
}

bool CDuz2d::PreklapanjeDuzi(CDuz2d const& d, CToler const& tol) const
{
    // Equal segments must be accepted here: their vertices all coincide, so none lies strictly
    // inside the other and the last test would fail.
    if (IsMathEqual(d, tol)) return true;
    if (GetPrava(tol).IsNotEqual(d.GetPrava(tol), tol)) return false;
    // A vertex of one lies inside the other; a common vertex alone is no overlap.
    const auto unutra = [&tol](CDuz2d const& s, CTacka2d const& p)
    { return s.PripadaTacka(p, tol) && p.IsNotEqual(s.m_Teme1, tol) && p.IsNotEqual(s.m_Teme2, tol); };
    // Both directions are tested, because when one segment contains the other just the shorter one
    // has vertices inside. (0,0)-(4,0) and (4,0)-(6,0) meet at a vertex and give false.
    return unutra(*this, d.m_Teme1) || unutra(*this, d.m_Teme2) || unutra(d, m_Teme1) || unutra(d, m_Teme2);
}

bool CDuz2d::PreklapanjeDuzi(CDuz2d const& d, double& t1, double& t2, CToler const& tol) const
{
    if (IsMathEqual(d, tol))
    {
        t1 = 0;
        t2 = 1;
        return true;
    }
    // On this exit t1 and t2 are not written.
    if (GetPrava(CToler::gDefltTol).IsNotEqual(d.GetPrava(CToler::gDefltTol), tol)) return false;
    ParamTacke(d.m_Teme1, t1, tol);
    ParamTacke(d.m_Teme2, t2, tol);
    if (t1 > t2) std::swap(t1, t2);
    // The bounds are inclusive, so segments that meet end to end count, unlike in the overload
    // without parameters. t1 and t2 are not clamped: for (0,0)-(4,0) and (6,0)-(2,0) they are 0.5
    // and 1.5.
    return t1 <= 1 && t2 >= 0;
}

bool CDuz2d::UzajamnoPreklapanjeDuzi(CDuz2d const& a, CDuz2d const& b, int& na, int& nb, double* const ta,
                                     double* const tb, CToler const& tol)
{
    // Segments on different lines leave na and nb unset, so the counts may be read after a true
    // result.
    if (b.GetPrava(tol).IsNotEqual(a.GetPrava(tol), tol)) return false;
    na = nb = 0;
    // The parameters of s's vertices on d, in order.
    const auto parametri = [&tol](CDuz2d const& d, CDuz2d const& s, double& lo, double& hi)
    {
        d.ParamTacke(s.m_Teme1, lo, tol);
        d.ParamTacke(s.m_Teme2, hi, tol);
        if (lo > hi) std::swap(lo, hi);
    };
    double lo = 0, hi = 0;
    parametri(a, b, lo, hi);
    // Contact at a vertex is not an overlap, hence the inclusive comparisons. Past this point lo <
    // 1 and hi > 0, so one bound each is enough in the next two tests.
    if (lo >= 1 || hi <= 0) return false;
    if (lo > 0) ta[na++] = lo;
    if (hi < 1) ta[na++] = hi;
    // The same is done with the roles swapped. For a = (0,0)-(4,0) and b = (2,0)-(6,0), b's
    // vertices lie at 0.5 and 1.5 on a, giving ta = {0.5}; a's lie at -0.5 and 0.5 on b, giving tb
    // = {0.5}.
    parametri(b, a, lo, hi);
    if (lo > 0 && lo < 1) tb[nb++] = lo;
    if (hi > 0 && hi < 1) tb[nb++] = hi;
    return true;
}

bool CDuz2d::SeceGabarit(CGabarit2d const& g, CToler const& tol) const
{
    CGabarit2d svoj;
    GetGabarit(svoj);
    // A segment wholly inside crosses no edge, so it has to be accepted before the edge tests.
    if (g.Podskup(svoj, tol)) return true;
    if (CGabarit2d::Disjunktni(g, svoj, CToler::gDefltTol)) return false;
    const CVektor2d u = GetVektor().Normal(CToler::gDefltTol);
    const double ux = u.GetX(), uy = u.GetY(), tv = tol.GetVektorToler();
    const double x1 = m_Teme1.GetX(), y1 = m_Teme1.GetY(), x2 = m_Teme2.GetX(), y2 = m_Teme2.GetY();
    const CTacka2d &min = g.GetMinTeme(), &max = g.GetMaxTeme();
    const auto strogoIzmedju = [](double v, double a, double b)
    { return std::min(a, b) < v && v < std::max(a, b); };
    // Where the segment crosses the lines of the box's edges, strictly inside the other axis.
    if (std::fabs(ux) > tv)
        for (double x : {min.GetX(), max.GetX()})
            if (strogoIzmedju(x, x1, x2) && strogoIzmedju((x - x1) / ux * uy + y1, min.GetY(), max.GetY()))
                return true;
    if (std::fabs(uy) > tv)
        for (double y : {min.GetY(), max.GetY()})
            if (strogoIzmedju(y, y1, y2) && strogoIzmedju((y - y1) / uy * ux + x1, min.GetX(), max.GetX()))
                return true;
    return false;
}

bool CDuz2d::PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const
{
    CGabarit2d svoj;
    GetGabarit(svoj);
    if (g.Podskup(svoj, tol))
    {
        out = *this;
        return !out.IsEmpty(tol);
    }
    if (CGabarit2d::Disjunktni(g, svoj, CToler::gDefltTol)) return false;
    CDuz2d presek;
    // The whole carrying line is clipped first; the piece may extend past the ends of this segment
    // and is cut back by parameters below.
    if (!GetPrava(CToler::gDefltTol).PresekSaGabaritom(g, presek, tol)) return false;
    double lo = 0, hi = 0;
    ParamTacke(presek.m_Teme1, lo, tol);
    ParamTacke(presek.m_Teme2, hi, tol);
    if (lo > hi) std::swap(lo, hi);
    if (hi < 0 || lo > 1) return false;
    // For (0,0)-(4,0) and a box with x in 1 .. 6 around it, the line's piece has parameters 0.25
    // and 1.5. Clamping to 0.25 .. 1 gives (1,0)-(4,0).
    out.Set(Linear(std::max(lo, 0.0)), Linear(std::min(hi, 1.0)));
    // Mere contact leaves a piece of zero length; out has then been written although the result is
    // false.
    return !out.IsEmpty(tol);
}

double CDuz2d::NajkraceOdstojanjeDvejuDuzi(CDuz2d const& a, CDuz2d const& b, CToler const& tol)
{
    // A crossing has to be caught first, because the vertices of two crossing segments can all be
    // far from the other segment.
    if (a.DaLiSeSeku(&b, tol)) return 0;
    const auto kvadrat = [&tol](CDuz2d const& d, CTacka2d const& p)
    {
        CTacka2d q;
        d.NajblizaTacka(p, q, tol);
        return CTacka2d::KvadratOdstojanjaTacaka(p, q);
    };
    // Without a crossing the shortest distance starts at a vertex of one segment, so four
    // candidates suffice. Collinear overlaps also give 0, as a vertex of one lies on the other.
    // Squares are compared so that one root is enough.
    return std::sqrt(std::min(
        {kvadrat(a, b.m_Teme1), kvadrat(a, b.m_Teme2), kvadrat(b, a.m_Teme1), kvadrat(b, a.m_Teme2)}));
}

// The filer holds the bare coordinates of the ends, a drawing the records of the two points.
template <class O, class Op> bool CDuz2d::Polja(O& o, Op& op, int verzija)
{
    // Used for writing and reading alike, with o const or not, so both share one field order:
    // start, then end. A failure on the start skips the end.
    return ZapisVrednosti::GoliUFileru(op, o.m_Teme1, verzija) &&
           ZapisVrednosti::GoliUFileru(op, o.m_Teme2, verzija);
}

template <class Op> bool CDuz2d::Citaj(CDuz2d& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    const CTacka2d a = o.m_Teme1, b = o.m_Teme2;
    // Polja fills just the two points; Set then rebuilds m_Duz, which would otherwise still
    // describe the earlier segment.
    o.Set(a, b);
    return true;
}

int CDuz2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CDuz2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CDuz2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

int CDuz2d::NizDuziToFiler(OCArray<CDuz2d> const& niz, AFiler& filer)
{
    // Elements are written through Polja, which Citaj also uses for reading, so a change to the
    // fields there affects stored arrays as well as single segments.
    return ZapisVrednosti::NizUFiler(niz, filer, 1,
                                     [](CDuz2d const& e, auto& op) { return Polja(e, op, 1); });
}

int CDuz2d::NizDuziFromFiler(OCArray<CDuz2d>& niz, AFiler& filer)
{
    return ZapisVrednosti::NizIzFilera(niz, filer, 1, [](CDuz2d& e, auto& op) { return Citaj(e, op, 1); });
}

Acad::ErrorStatus CDuz2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CDuz2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CDuz2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CDuz2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CDuz2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

double CTacka2d::OdstojanjeOdDuzi(CDuz2d const& duz) const
{
    return duz.GetAcGeLineSeg2d().distanceTo(m_Tacka, CToler::gDefltTol.GetAcGeTol());
}

bool CTacka2d::ProjekcijaNaDuz(CDuz2d const& duz, CTacka2d& out) const
{
    AcGeLine2d normala;
    duz.GetAcGeLineSeg2d().getPerpLine(m_Tacka, normala);
    AcGePoint2d t;
    // As in CDuz2d::ProjekcijaTacke, the foot must fall on the segment itself; otherwise out keeps
    // its value.
    if (!duz.GetAcGeLineSeg2d().intersectWith(normala, t, CToler::gDefltTol.GetAcGeTol())) return false;
    out = CTacka2d(t);
    return true;
}

bool CTacka2d::PripadaDuzi(CDuz2d const& duz, CToler const& tol) const
{
    return duz.GetAcGeLineSeg2d().isOn(m_Tacka, tol.GetAcGeTol());
}

double CVektor2d::UgaoSaDuzi(CDuz2d const& duz) const
{
    const double fi = duz.GetAcGeLineSeg2d().direction().angleTo(m_Vektor);
    return fi > M_PI / 2 ? M_PI - fi : fi;
}

bool CVektor2d::PripadaDuzi(CDuz2d const& duz, CToler const& tol) const
{
    // Compares directions alone: a vector has no position, so where the segment lies plays no
    // part.
    return duz.GetAcGeLineSeg2d().direction().isParallelTo(m_Vektor, tol.GetAcGeTol());
}
