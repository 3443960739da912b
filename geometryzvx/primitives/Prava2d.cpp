/*
 * Holds an infinite 2D line as one host AcGeLine2d, m_Linija, and answers geometric questions
 * about it by asking that host object. Constructors and setters fill the line, most of them
 * refusing input that gives no direction, while the coefficient form a x + b y + c = 0 is worked
 * out on demand from a point and the direction. The box intersection is computed here from those
 * coefficients; distances, projections and the other intersections come from the host. Polja and
 * Citaj turn the line into four numbers and back. The point, vector and transform methods at the
 * end depend on a line too, and the collinearity test among them builds lines of its own.
 */
#include "geometryzvx/primitives/Prava2d.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>

CPrava2d::CPrava2d(CTacka2d const& a, CTacka2d const& b, int& err, CToler const& tol)
{
    err = 0;
    if (a.IsEqual(b, tol))
        err = 1;
    else
        Set(a, b);
}

CPrava2d::CPrava2d(CTacka2d const& p, CVektor2d const& v, int& err, CToler const& tol)
{
    err = 0;
    // The line is set directly here because Set(p, v) would test v again with the default
    // tolerance and could refuse a vector that the caller's tol accepts.
    if (v.IsNull(tol))
        err = 1;
    else
        m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CPrava2d::CPrava2d(double a, double b, double c, int& err)
{
    err = SetKoef(a, b, c) ? 0 : 1;
}

// koef must point at three readable numbers in the order a, b, c; the pointer is not tested.
CPrava2d::CPrava2d(double const* const koef, int& err) : CPrava2d(koef[0], koef[1], koef[2], err) {}

CPrava2d& CPrava2d::operator=(CPrava2d const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava2d::Set(CTacka2d const& a, CTacka2d const& b)
{
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

bool CPrava2d::Set(CTacka2d const& p, CVektor2d const& v)
{
    if (v.IsNull(CToler::gDefltTol)) return false;
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
    return true;
}

// Finds two points that satisfy the equation and runs the line through them. For 2x + 4y - 8 = 0
// they are (0, 2) and (1, 1.5). The direction therefore points towards growing x, or towards
// growing y for a vertical line, whatever the signs of the coefficients.
bool CPrava2d::SetKoef(double a, double b, double c)
{
    // Zero is judged on the coefficients as given, without scaling, so multiplying a whole
    // equation by a tiny factor can turn it into a refused one.
    const double t = CToler::gDefltTol.GetMatToler();
    const bool nulaA = std::fabs(a) <= t, nulaB = std::fabs(b) <= t;
    if (nulaA && nulaB) return false;
    if (nulaA)
        Set(CTacka2d(0, -c / b), CTacka2d(1, -c / b));
    else if (nulaB)
        Set(CTacka2d(-c / a, 0), CTacka2d(-c / a, 1));
    else
        Set(CTacka2d(0, -c / b), CTacka2d(1, (-c - a) / b));
    return true;
}

CTacka2d CPrava2d::GetTacka() const
{
    return CTacka2d(m_Linija.pointOnLine());
}

CVektor2d CPrava2d::GetVektor() const
{
    return CVektor2d(m_Linija.direction());
}

// Inverse of SetKoef up to a common factor: the line of 2x + 4y - 8 = 0 comes back as 0.5, 1, -2.
// The coefficients don't tell which way the line runs, so a line rebuilt from them may point the
// opposite way.
void CPrava2d::GetKoef(double& a, double& b, double& c) const
{
    const double t = CToler::gDefltTol.GetMatToler();
    const AcGePoint2d p = m_Linija.pointOnLine();
    const AcGeVector2d d = m_Linija.direction();
    // Dividing by d.x is allowed only above the tolerance; a line closer to vertical is solved for
    // x instead, where d.y of a unit direction is near 1 in size.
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

void CPrava2d::GetKoef(double* const koef) const
{
    GetKoef(koef[0], koef[1], koef[2]);
}

CVektor2d CPrava2d::GetNormal() const
{
    const AcGeVector2d d = m_Linija.direction();
    return CVektor2d(AcGeVector2d(-d.y, d.x));
}

// Solves the equation for x at the given y. A horizontal line such as y = 2 has a = 0, so no
// single x answers and x is left as it was; GetY on the same line gives 2 for every x.
bool CPrava2d::GetX(double y, double& x, CToler const& tol) const
{
    double a, b, c;
    GetKoef(a, b, c);
    if (std::fabs(a) <= tol.GetMatToler()) return false;
    x = (-c - b * y) / a;
    return true;
}

bool CPrava2d::GetY(double x, double& y, CToler const& tol) const
{
    double a, b, c;
    GetKoef(a, b, c);
    if (std::fabs(b) <= tol.GetMatToler()) return false;
    y = (-c - a * x) / b;
    return true;
}

int CPrava2d::operator==(CPrava2d const& p) const
{
    return IsEqual(p, CToler::gDefltTol) ? 1 : 0;
}

bool CPrava2d::PripadaVektor(CVektor2d const& v, CToler const& tol) const
{
    // Only directions matter, so v is placed on a helper line through the origin and that line is
    // compared with this one.
    return m_Linija.isParallelTo(AcGeLine2d(AcGePoint2d(), v.GetAcGeVector()), tol.GetAcGeTol());
}

bool CPrava2d::PripadaDuz(CDuz2d const& d, CToler const& tol) const
{
    // The segment's carrying line is made with the default tolerance; the caller's tol governs
    // only the comparison of the two lines.
    return d.GetPrava(CToler::gDefltTol).IsEqual(*this, tol);
}

double CPrava2d::OdstojanjeDvePrave(CPrava2d const& p1, CPrava2d const& p2, CToler const& tol)
{
    return p1.m_Linija.distanceTo(p2.m_Linija, tol.GetAcGeTol());
}

namespace
{
// The angle between two directions, folded into 0 .. pi/2.
double OstarUgao(AcGeVector2d const& a, AcGeVector2d const& b)
{
    // angleTo gives 0 to pi, and a line has no preferred sense, so an obtuse angle is replaced by
    // its supplement: 150 degrees becomes 30.
    const double fi = a.angleTo(b);
    return fi > M_PI / 2 ? M_PI - fi : fi;
}
} // namespace

double CPrava2d::UgaoSaVektorom(CVektor2d const& v) const
{
    return OstarUgao(m_Linija.direction(), v.GetAcGeVector());
}

double CPrava2d::UgaoDvePrave(CPrava2d const& p1, CPrava2d const& p2)
{
    return OstarUgao(p1.m_Linija.direction(), p2.m_Linija.direction());
}

double CPrava2d::UgaoSaDuzi(CDuz2d const& d) const
{
    return OstarUgao(d.GetAcGeLineSeg2d().direction(), m_Linija.direction());
}

CTacka2d CPrava2d::ProjekcijaTacke(CTacka2d const& p, CToler const& tol) const
{
    return CTacka2d(m_Linija.closestPointTo(p.GetAcGePoint(), tol.GetAcGeTol()));
}

// Goes from p to the foot of the perpendicular and the same distance again. About the x axis, (3,
// 2) has the foot (3, 0) and the image (3, -2).
CTacka2d CPrava2d::SimetricnaTacka(CTacka2d const& p, CToler const& tol) const
{
    const AcGePoint2d a = p.GetAcGePoint(), c = m_Linija.closestPointTo(a, tol.GetAcGeTol());
    return CTacka2d(a + (c - a) * 2.0);
}

int CPrava2d::OdnosSaPravom(CPrava2d const& p, CTacka2d& presek, CToler const& tol) const
{
    // Parallelism is settled first; after that one point of p lying on this line is enough to tell
    // the same line from a separate one. Neither of these two answers writes presek.
    if (m_Linija.isParallelTo(p.m_Linija, tol.GetAcGeTol()))
        return m_Linija.isOn(p.m_Linija.pointOnLine(), tol.GetAcGeTol()) ? 0 : 1;
    AcGePoint2d t;
    m_Linija.intersectWith(p.m_Linija, t, tol.GetAcGeTol());
    presek = CTacka2d(t);
    return 3;
}

// Unlike OdnosSaPravom, this makes no difference between parallel and identical lines: both simply
// give false with presek untouched.
bool CPrava2d::PresekPrava(CPrava2d const& p1, CPrava2d const& p2, CTacka2d& presek, CToler const& tol)
{
    AcGePoint2d t;
    if (!p1.m_Linija.intersectWith(p2.m_Linija, t, tol.GetAcGeTol())) return false;
    presek = CTacka2d(t);
    return true;
}

bool CPrava2d::PresekSaDuzi(CDuz2d const& d, CTacka2d& presek, CToler const& tol) const
{
    AcGePoint2d t;
    if (!d.GetAcGeLineSeg2d().intersectWith(m_Linija, t, tol.GetAcGeTol())) return false;
    presek = CTacka2d(t);
    return true;
}

namespace
{
// Serves both the arc and the circle, since each hands over an AcGeCircArc2d. The count tells how
// many outputs were written: with 1 only p1 is, with 0 neither, and the rest keep the caller's
// values.
unsigned int PresekLuka(AcGeCircArc2d const& luk, AcGeLine2d const& linija, CTacka2d& p1, CTacka2d& p2,
                        CToler const& tol)
{
    int n = 0;
    AcGePoint2d a, b;
    luk.intersectWith(linija, n, a, b, tol.GetAcGeTol());
    if (n > 0) p1 = CTacka2d(a);
    if (n > 1) p2 = CTacka2d(b);
    return static_cast<unsigned int>(n);
}
} // namespace

unsigned int CPrava2d::PresekSaLukom(CLuk2d const& l, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return PresekLuka(l.GetAcGeCircArc2d(), m_Linija, p1, p2, tol);
}

unsigned int CPrava2d::PresekSaKrugom(CKrug2d const& k, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return PresekLuka(k.GetAcGeCircArc2d(), m_Linija, p1, p2, tol);
}

// Projects the two ends separately, so the result keeps the order of d's ends. A segment
// perpendicular to the line gets the same point twice: (2, 1) to (2, 5) on the x axis gives (2, 0)
// for both.
void CPrava2d::ProjekcijaDuzi(CDuz2d const& d, CDuz2d& out) const
{
    const AcGeLineSeg2d& s = d.GetAcGeLineSeg2d();
    out.Set(CTacka2d(m_Linija.closestPointTo(s.startPoint(), AcGeContext::gTol)),
            CTacka2d(m_Linija.closestPointTo(s.endPoint(), AcGeContext::gTol)));
}

void CPrava2d::Transformisi(CTransform2d const& t)
{
    m_Linija.transformBy(t.GetAcGeMatrix2d());
}

// Stores the direction as a second point, so the order of the two points carries the sense of the
// line. Point (0, 2) with direction (1, 0) becomes 0, 2, 1, 2, the order that Citaj expects.
template <class O, class Op> bool CPrava2d::Polja(O& o, Op& op, int)
{
    const AcGePoint2d p = o.m_Linija.pointOnLine(), q = p + o.m_Linija.direction();
    const double v[4] = {p.x, p.y, q.x, q.y};
    return ZapisVrednosti::Brojevi(op, v);
}

// Works on local values and assigns o only at the end, so a failed read or a refused record leaves
// the line as it was.
template <class Op> bool CPrava2d::Citaj(CPrava2d& o, Op& citac, int)
{
    double v[4];
    if (!ZapisVrednosti::Brojevi(citac, v)) return false;
    const CTacka2d a(v[0], v[1]), b(v[2], v[3]);
    if (a == b) return false;
    AcGeLine2d linija(a.GetAcGePoint(), b.GetAcGePoint());
    // The record holds the point and the point one unit along the line: a line so far out that
    // the two coincide could not be stored again.
    if (CTacka2d(linija.pointOnLine()) == CTacka2d(linija.pointOnLine() + linija.direction())) return false;
    o.m_Linija = linija;
    return true;
}

int CPrava2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPrava2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPrava2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

// Two lines count as equal when they cover the same points; the stored point and the sense of the
// direction may differ.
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

// Cuts the line to the box widened by the tolerance on each side. Horizontal and vertical lines
// are handled apart, because the general part divides by both a and b. out is written only when
// the result is true.
bool CPrava2d::PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const
{
    const double t = tol.GetMatToler();
    const double xmin = g.GetMinTeme().GetX(), ymin = g.GetMinTeme().GetY();
    const double xmax = g.GetMaxTeme().GetX(), ymax = g.GetMaxTeme().GetY();
    double a, b, c;
    GetKoef(a, b, c);
    const bool nulaA = std::fabs(a) <= t, nulaB = std::fabs(b) <= t;
    // GetKoef sets a or b to 1, so both can count as zero only with a tolerance of 1 or more.
    if (nulaA && nulaB) return false;
    if (nulaA)
    {
        const double y = -c / b;
        if (y < ymin - t || y > ymax + t) return false;
        // The y isn't pulled back to the box, so the segment may lie up to t outside it. It runs
        // left to right, while the vertical case below runs from top to bottom.
        out.Set(CTacka2d(xmin, y), CTacka2d(xmax, y));
        return true;
    }
    if (nulaB)
    {
        const double x = -c / a;
        if (x < xmin - t || x > xmax + t) return false;
        out.Set(CTacka2d(x, ymax), CTacka2d(x, ymin));
        return true;
    }
    // Where the line crosses the lines of the four edges, kept when within the box.
    CTacka2d kandidati[4];
    int n = 0;
    // The two sides are tried before the bottom and top, which fixes the order of the candidates
    // and so the direction of the result. Each edge line adds at most one point, so four places
    // are enough.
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
    // A line through a corner finds that corner on two edges, so the first candidate different
    // from the first point is taken. In the box 0..10 by 0..5 the line y = x gives (0, 0), (0, 0)
    // and (5, 5), and the result is (0, 0) to (5, 5).
    for (int i = 1; i < n; ++i)
        if (kandidati[i].IsNotEqual(kandidati[0], tol))
        {
            out.Set(kandidati[0], kandidati[i]);
            return true;
        }
    return false;
}

// True when the three points do not lie on one line. Plain arithmetic first decides the clear
// cases; whatever falls between its margins goes on to the host's tolerance tests further down,
// which are the actual rule. A change to those tests must be matched in the shortcuts, or the two
// would disagree.
bool CTacka2d::Nekolinearne(CTacka2d const& a, CTacka2d const& b, CTacka2d const& c, CToler const& tol)
{
    const AcGeTol& t = tol.GetAcGeTol();
    const AcGeVector2d u = c.m_Tacka - a.m_Tacka, v = b.m_Tacka - a.m_Tacka, w = c.m_Tacka - b.m_Tacka;
    // Sides clearly longer than the tolerance (twice its length) and directions whose angle
    // clearly passes the angle tolerance (its tangent, with a margin for the rounding of the
    // products) need no more.
    const double tv = t.equalVector();
    // Squared lengths are compared, which saves the root: with tv = 0.001 a side must be longer
    // than 0.002.
    const auto duga = [tv](AcGeVector2d const& x) { return x.x * x.x + x.y * x.y > 4 * tv * tv; };
    // Above the tangent of the angle tolerance (up to 0.5), with a margin.
    const double nagib = tv * (1 + 1e-8) + 0.45 * tv * tv * tv;
    // The cross product over the dot product is the tangent of the angle. Multiplying out instead
    // of dividing keeps perpendicular sides, whose dot product is 0, from causing a division by
    // zero.
    const auto razlicite = [nagib](AcGeVector2d const& x, AcGeVector2d const& y)
    {
        return std::fabs(x.x * y.y - x.y * y.x) >
               nagib * std::fabs(x.dotProduct(y)) + 1e-14 * (x.dotProduct(x) + y.dotProduct(y));
    };
    // The bound on the tangent holds only up to 0.5, so a larger tolerance, or one below 1e-12,
    // skips the shortcuts entirely.
    const bool sveDuge = tv >= 1e-12 && tv <= 0.5 && duga(u) && duga(v) && duga(w);
    if (sveDuge && razlicite(u, v) && razlicite(u, w) && razlicite(v, w)) return true;
    if (sveDuge)
    {
        // The third point's distance from the line of the two farthest apart: clearly beyond
        // the point tolerance the points are apart whatever the directions; clearly within it,
        // with two directions clearly parallel, they are collinear.
        const double uu = u.dotProduct(u), vv = v.dotProduct(v), ww = w.dotProduct(w);
        // z is twice the area of the triangle, so z divided by the longest side is the height over
        // it. For (0, 0), (4, 0) and (2, 1) that is 4 / 4 = 1.
        const double z = std::fabs(u.x * v.y - u.y * v.x);
        const double najduza = std::max({uu, vv, ww});
        const double tp = t.equalPoint();
        // The rounding error of the differences grows with the size of the coordinates, so the
        // allowance grows too: around 1e6 it is 1e-6.
        const double obim =
            std::max({std::fabs(a.m_Tacka.x), std::fabs(a.m_Tacka.y), std::fabs(b.m_Tacka.x),
                      std::fabs(b.m_Tacka.y), std::fabs(c.m_Tacka.x), std::fabs(c.m_Tacka.y), 1.0});
        const double d = z / std::sqrt(najduza), greska = 1e-12 * obim;
        const auto paralelne = [tv](AcGeVector2d const& x, AcGeVector2d const& y)
        { return std::fabs(x.x * y.y - x.y * y.x) <= 0.5 * tv * std::fabs(x.dotProduct(y)); };
        if (tp > 0 && d > 2 * tp + greska) return true;
        if (tp > 0 && d + greska < 0.5 * tp && (paralelne(u, v) || paralelne(u, w) || paralelne(v, w)))
            return false;
    }
    // Two points that coincide always share a line with the third, so the answer is false before
    // any direction is compared.
    if (u.isZeroLength(t) || v.isZeroLength(t) || w.isZeroLength(t)) return false;
    // One parallel pair doesn't prove collinearity, so that case goes on to the distance from the
    // line.
    if (!u.isParallelTo(v, t) && !u.isParallelTo(w, t) && !v.isParallelTo(w, t)) return true;
    // The line through the two points farthest apart, and the third point.
    const double dAB = KvadratOdstojanjaTacaka(a, b), dAC = KvadratOdstojanjaTacaka(a, c),
                 dBC = KvadratOdstojanjaTacaka(b, c);
    int err = 0;
    // The longest side is the base because a line through two close points would swing widely with
    // a small shift of either. One of the three sides is the longest, so the last return needs no
    // test.
    if (dAB >= dAC && dAB >= dBC) return !CPrava2d(a, b, err, tol).PripadaTacka(c, tol);
    if (dAC >= dAB && dAC >= dBC) return !CPrava2d(a, c, err, tol).PripadaTacka(b, tol);
    return !CPrava2d(b, c, err, tol).PripadaTacka(a, tol);
}

// This and ProjekcijaNaPravu take no tolerance and work with the default one.
double CTacka2d::OdstojanjeOdPrave(CPrava2d const& prava) const
{
    return prava.GetAcGeLine2d().distanceTo(m_Tacka, CToler::gDefltTol.GetAcGeTol());
}

void CTacka2d::ProjekcijaNaPravu(CPrava2d const& prava, CTacka2d& out) const
{
    out = CTacka2d(prava.GetAcGeLine2d().closestPointTo(m_Tacka, CToler::gDefltTol.GetAcGeTol()));
}

bool CTacka2d::PripadaPravi(CPrava2d const& prava, CToler const& tol) const
{
    return prava.GetAcGeLine2d().isOn(m_Tacka, tol.GetAcGeTol());
}

double CVektor2d::UgaoSaPravom(CPrava2d const& prava) const
{
    return prava.UgaoSaVektorom(*this);
}

bool CVektor2d::PripadaPravi(CPrava2d const& prava, CToler const& tol) const
{
    return prava.PripadaVektor(*this, tol);
}

// Passes the mirroring matrix to Dodaj; the sense of l's direction makes no difference to a mirror
// image.
void CTransform2d::Simetrija(CPrava2d const& l)
{
    Dodaj(AcGeMatrix2d::mirroring(l.GetAcGeLine2d()));
}
