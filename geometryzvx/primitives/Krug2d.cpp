/*
 * Wraps the host's circular arc as a full circle and translates between the library's types and
 * the host's. The Init overloads that take a centre end in one place that keeps the radius above
 * 0, and loading passes through it too. Intersections with segments, lines, arcs and circles share
 * gfnPresekLuka, and GetLuk builds on the segment case to find the middle point of an arc.
 */
#include "geometryzvx/primitives/Krug2d.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/PresekLuka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

CKrug2d& CKrug2d::operator=(CKrug2d const& k)
{
    if (this != &k) Copy(k);
    return *this;
}

void CKrug2d::Init()
{
    m_Krug.set(AcGePoint2d(0, 0), 1);
}

void CKrug2d::Init(CTacka2d const& c, double r)
{
    // The test is for exactly 0: -2.5 becomes 2.5, but a tiny radius such as 1e-9 is kept.
    m_Krug.set(c.GetAcGePoint(), r == 0 ? 1 : std::fabs(r));
}

void CKrug2d::Init(CTacka2d const& c, CTacka2d const& p)
{
    // When p equals c the distance is 0, so the radius becomes 1 and the circle does not pass
    // through p.
    Init(c, CTacka2d::OdstojanjeTacaka(c, p));
}

CTacka2d CKrug2d::GetCentar() const
{
    return CTacka2d(m_Krug.center());
}

double CKrug2d::GetRadius() const
{
    return m_Krug.radius();
}

void CKrug2d::GetGabarit(CGabarit2d& g) const
{
    const CVektor2d r(GetRadius(), GetRadius());
    g.SetTemena(GetCentar() - r, GetCentar() + r);
}

void CKrug2d::Transformisi(CTransform2d const& t)
{
    m_Krug.transformBy(t.GetAcGeMatrix2d());
}

int CKrug2d::operator==(CKrug2d const& k) const
{
    return IsEqual(k, CToler::gDefltTol) ? 1 : 0;
}

int CKrug2d::operator!=(CKrug2d const& k) const
{
    return IsEqual(k, CToler::gDefltTol) ? 0 : 1;
}

bool CKrug2d::IsEqual(CKrug2d const& k, CToler const& tol) const
{
    return m_Krug.isEqualTo(k.m_Krug, tol.GetAcGeTol());
}

bool CKrug2d::PripadaTackaKruznici(CTacka2d const& p, CToler const& tol) const
{
    // The tolerance works both inwards and outwards: with radius 5 and tolerance 0.5, distances
    // from 4.5 to 5.5 count. PripadaTackaKrugu widens outwards only.
    return std::fabs(CTacka2d::OdstojanjeTacaka(GetCentar(), p) - GetRadius()) <= tol.GetTackaToler();
}

bool CKrug2d::PripadaTackaKrugu(CTacka2d const& p, CToler const& tol) const
{
    return CTacka2d::OdstojanjeTacaka(GetCentar(), p) <= GetRadius() + tol.GetTackaToler();
}

CTacka2d CKrug2d::ProjekcijaTackeNaKrug(CTacka2d const& p, CToler const& tol) const
{
    // Starts at 0 so that a p at the centre, which has no direction, falls on the x axis. For
    // centre (0, 0), radius 2 and p (0, 5) the angle is a quarter turn and the result (0, 2).
    double alfa = 0;
    (p - GetCentar()).GetAlfa(alfa, tol);
    return GetCentar() + CVektor2d(GetRadius() * std::cos(alfa), GetRadius() * std::sin(alfa));
}

bool CKrug2d::Tangenta(CTacka2d const& p, CPrava2d& prava, CToler const& tol) const
{
    AcGeLine2d tangenta;
    // prava is written only after this succeeds, so a false result leaves the caller's line as it
    // was.
    if (!m_Krug.tangent(p.GetAcGePoint(), tangenta, tol.GetAcGeTol())) return false;
    prava.Set(CTacka2d(tangenta.pointOnLine()), CVektor2d(tangenta.direction()));
    return true;
}

int CKrug2d::PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return gfnPresekLuka(m_Krug, d.GetAcGeLineSeg2d(), p1, p2, tol);
}

int CKrug2d::PreseciSaPravom(CPrava2d const& prava, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return gfnPresekLuka(m_Krug, prava.GetAcGeLine2d(), p1, p2, tol);
}

int CKrug2d::PreseciSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return gfnPresekLuka(m_Krug, luk.GetAcGeCircArc2d(), p1, p2, tol);
}

int CKrug2d::PreseciKruznica(CKrug2d const& a, CKrug2d const& b, CTacka2d& p1, CTacka2d& p2,
                             CToler const& tol)
{
    return gfnPresekLuka(a.m_Krug, b.m_Krug, p1, p2, tol);
}

bool CKrug2d::SeceGabarit(CGabarit2d const& g, CToler const& tol) const
{
    return gfnLukSeceGabarit(m_Krug, g, tol);
}

bool CKrug2d::GetLuk(CTacka2d const& p, CTacka2d const& q, bool bDesno, CLuk2d& out, CToler const& tol) const
{
    // Equal points give no direction p -> q, and so no normal to choose a side with.
    if (p.IsEqual(q, tol)) return false;
    const CVektor2d v = q - p;
    // A quarter turn of v to the chosen side: for v (1, 0) the right normal is (0, -1) and the
    // left one (0, 1).
    const CVektor2d n =
        (bDesno ? CVektor2d(v.GetY(), -v.GetX()) : CVektor2d(-v.GetY(), v.GetX())).Normal(tol);
    CTacka2d m, drugi;
    const CDuz2d poluprecnik(GetCentar(), n * (2 * GetRadius()));
    PreseciSaDuzi(poluprecnik, m, drugi, tol);
    return out.Init(p, m, q, tol);
}

template <class O, class Op> bool CKrug2d::Polja(O& o, Op& op, int)
{
    return op(o.m_Krug.center().x) && op(o.m_Krug.center().y) && op(o.m_Krug.radius());
}

template <class Op> bool CKrug2d::Citaj(CKrug2d& o, Op& citac, int)
{
    // All three numbers are read before o is touched, so a short record leaves the circle
    // unchanged. Their order must match Polja, and Init applies the radius rule to stored values
    // as well.
    double v[3];
    if (!ZapisVrednosti::Brojevi(citac, v)) return false;
    o.Init(CTacka2d(v[0], v[1]), v[2]);
    return true;
}

int CKrug2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CKrug2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CKrug2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}
