/*
 * Keeps an arc in the plane as start, middle and end points beside a host circle arc, and
 * measures, intersects, cuts and joins such arcs. Postavi writes points and circle together, and
 * the Init overloads check their input around it, ending in the default half circle when they
 * refuse it. Parameters run from 0 at the start to 1 at the end, and angles are in radians.
 * Cutting and joining build new arcs through KrozTriTacke, which writes its output only on
 * success, so a failed step does not leave a half-made arc behind.
 */
#include "geometryzvx/primitives/Luk2d.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/PresekLuka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>
#include <numbers>
#include <vector>

using std::numbers::pi;

namespace
{
// Parameters strictly inside the arc stay off its ends.
double UnutarLuka(double t)
{
    if (t >= 1) return 0.99999999;
    if (t <= 0) return 1e-8;
    return t;
}

// The polar angle of p about c, 0 .. 2 pi.
double PolarniUgao(CTacka2d const& p, CTacka2d const& c)
{
    const double a = std::atan2(p.GetY() - c.GetY(), p.GetX() - c.GetX());
    return a < 0 ? a + 2 * pi : a;
}
// Whether the arc from p through m to q, its circle just set in luk, clearly has ends, middle
// and bulge apart by more than the point tolerance, so that the tolerant test need not place
// them: the arc's middle lies at least as far from the chord as m does, and each end at least
// half the chord from the middle. The margin covers the rounding of the circle and its points.
bool JasnoNedegenerisan(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, AcGeCircArc2d const& luk,
                        CToler const& tol)
{
    const double e = tol.GetAcGeTol().equalPoint();
    const double tx = q.GetX() - p.GetX(), ty = q.GetY() - p.GetY();
    const double tetiva = std::sqrt(tx * tx + ty * ty);
    // Written as negated comparisons so that NaN is turned away too. A false result does not call
    // the arc degenerate; it only leaves the decision to the host's test.
    if (!(e > 0) || !(tetiva > 4 * e)) return false;
    // The cross product of the chord with the vector to m, divided by the chord length, is the
    // distance of m from the chord. The chord was found longer than 4 * e above, so the division
    // has a nonzero divisor.
    const double h = std::fabs(tx * (m.GetY() - p.GetY()) - ty * (m.GetX() - p.GetX())) / tetiva;
    const AcGePoint2d c = luk.center();
    const double obim = std::fabs(c.x) + std::fabs(c.y) + luk.radius() + tetiva;
    // The circle's rounding grows as the points come near a line.
    const double greska = 1e-12 * obim * (1 + tetiva / h);
    // For the unit half circle the chord is 2 and h is 1, so obim is 0 + 1 + 2 = 3 and greska
    // about 9e-12. With h = 0 greska becomes infinite and the comparison fails, as wanted for
    // points on a line.
    return std::isfinite(obim) && h > 2 * e + greska && tetiva > 4 * e + greska && luk.radius() > 2 * e;
}
} // namespace

CLuk2d::CLuk2d(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, int& err)
{
    err = Init(p, m, q, CToler::gDefltTol) ? 0 : 1;
}

CLuk2d::CLuk2d(CTacka2d const& p, CTacka2d const& q, double bulge, int& err)
{
    err = Init(p, q, bulge) ? 0 : 1;
}

// The circle is laid through the three flattened points. An arc whose plane is tilted would
// flatten to an ellipse, so the result then shares only those points with it. An arc seen edge on
// gives collinear points and err 1.
CLuk2d::CLuk2d(CLuk const& arc3d, int& err)
{
    err =
        Init(arc3d.GetTeme1().To2d(), arc3d.SrednjaTacka().To2d(), arc3d.GetTeme2().To2d(), CToler::gDefltTol)
            ? 0
            : 1;
}

CLuk2d& CLuk2d::operator=(CLuk2d const& l)
{
    if (this != &l) Copy(l);
    return *this;
}

void CLuk2d::Copy(CLuk2d const& l)
{
    m_Teme1 = l.m_Teme1;
    m_Sredina = l.m_Sredina;
    m_Teme2 = l.m_Teme2;
    m_Luk = l.m_Luk;
}

// Sets points and circle in one step without any check; callers make sure that the points are not
// collinear. The members are written one by one, so an argument must not refer to a member that is
// overwritten before it is read.
void CLuk2d::Postavi(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q)
{
    m_Teme1 = p;
    m_Sredina = m;
    m_Teme2 = q;
    m_Luk.set(p.GetAcGePoint(), m.GetAcGePoint(), q.GetAcGePoint());
}

void CLuk2d::Init()
{
    // Every default arc is the same: its circle is worked out once.
    static const AcGeCircArc2d polukrug = []
    {
        AcGeCircArc2d l;
        l.set(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
        return l;
    }();
    m_Teme1 = CTacka2d(1, 0);
    m_Sredina = CTacka2d(0, 1);
    m_Teme2 = CTacka2d(-1, 0);
    m_Luk = polukrug;
}

// The middle may be given anywhere along the arc and is moved to halfway where needed. A refusal
// replaces the arc with the default one, so callers that must keep the former arc build into a
// separate object.
bool CLuk2d::Init(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, CToler const& tol)
{
    if (!CTacka2d::Nekolinearne(p, m, q, tol))
    {
        Init();
        return false;
    }
    Postavi(p, m, q);
    // The cheap test runs first and spares the host's check for arcs that are clearly sound. It
    // needs the circle that Postavi has just set.
    if (!JasnoNedegenerisan(p, m, q, m_Luk, tol) && m_Luk.isDegenerate(tol.GetAcGeTol()))
    {
        Init();
        return false;
    }
    const double e = tol.GetTackaToler();
    // A point halfway along the arc is equally far from both ends, so a difference of the squared
    // distances shows that m is off. Linear(0.5) then comes from the circle already set through p,
    // m and q.
    if (std::fabs(CTacka2d::KvadratOdstojanjaTacaka(p, m) - CTacka2d::KvadratOdstojanjaTacaka(q, m)) > e * e)
        Postavi(p, Linear(0.5), q);
    return true;
}

// The height of the middle over the chord is c * bulge / 2. From (0, 0) to (2, 0) with bulge 1 the
// middle is (1, 1), a clockwise half circle; with bulge 0.5 it is (1, 0.5), on a circle of radius
// 1.25. A zero bulge would be a straight line and is refused.
bool CLuk2d::Init(CTacka2d const& p, CTacka2d const& q, double bulge)
{
    if (p == q || bulge == 0)
    {
        Init();
        return false;
    }
    const CVektor2d tetiva = q - p;
    const double c = tetiva.Duzina();
    const CTacka2d s = p + tetiva * 0.5;
    double alfa = 0;
    tetiva.GetAlfa(alfa, CToler::gDefltTol);
    // The middle lies left of the chord for a positive bulge.
    Postavi(p, CTacka2d(s.GetX() - std::sin(alfa) * c * bulge / 2, s.GetY() + std::cos(alfa) * c * bulge / 2),
            q);
    if (m_Luk.isDegenerate(CToler::gDefltTol.GetAcGeTol()))
    {
        Init();
        return false;
    }
    return true;
}

void CLuk2d::GetTemena(CTacka2d& p1, CTacka2d& p2) const
{
    p1 = m_Teme1;
    p2 = m_Teme2;
}

void CLuk2d::GetTemena(CTacka2d* const p) const
{
    GetTemena(p[0], p[1]);
}

CTacka2d CLuk2d::GetCentar() const
{
    return CTacka2d(m_Luk.center());
}

double CLuk2d::GetRadius() const
{
    return m_Luk.radius();
}

// True for an arc that turns counter-clockwise from start to end.
bool CLuk2d::GetSmer() const
{
    return !m_Luk.isClockWise();
}

void CLuk2d::SadrzuciKrug(CKrug2d& krug) const
{
    krug.Init(GetCentar(), GetRadius());
}

double CLuk2d::GetFromAngle() const
{
    return PolarniUgao(m_Teme1, GetCentar());
}

double CLuk2d::GetToAngle() const
{
    return PolarniUgao(m_Teme2, GetCentar());
}

// Both angles lie in one turn, so an arc that crosses the +x axis needs one of them shifted. In
// degrees, counter-clockwise from 350 to 10 gives 10 - (350 - 360) = 20, and clockwise from 10 to
// 350 gives 10 - (350 - 360) = 20. The result is not negative; the direction has to be asked for
// separately.
double CLuk2d::UgaonaDuzinaLuka() const
{
    const double a = GetFromAngle(), b = GetToAngle();
    if (m_Luk.isClockWise()) return a - (a < b ? b - 2 * pi : b);
    return b - (a > b ? a - 2 * pi : a);
}

double CLuk2d::Duzina() const
{
    return UgaonaDuzinaLuka() * GetRadius();
}

// The sign matches the bulge that Init takes: a clockwise half circle gives tan(pi / 4) = 1, a
// counter-clockwise quarter gives -tan(pi / 8) = -0.4142.
double CLuk2d::GetZakrivljenost() const
{
    const double k = std::tan(UgaonaDuzinaLuka() / 4);
    return m_Luk.isClockWise() ? k : -k;
}

void CLuk2d::GetTetiva(CDuz2d& d) const
{
    d.Set(m_Teme1, m_Teme2);
}

void CLuk2d::GetGabarit(CGabarit2d& g) const
{
    AcGePoint2d min, max;
    m_Luk.orthoBoundBlock().getMinMaxPoints(min, max);
    g.SetTemena(CTacka2d(min), CTacka2d(max));
}

// Reads the circle and not the stored middle, which is what lets Init use it to find the true
// middle. The result for 0.5 may therefore differ from m_Sredina within rounding.
CTacka2d CLuk2d::Linear(double t) const
{
    AcGeInterval interval;
    m_Luk.getInterval(interval);
    return CTacka2d(m_Luk.evalPoint((1 - t) * interval.lowerBound() + t * interval.upperBound()));
}

// The area between arc and chord: the sector minus the triangle on the centre. For a half circle
// of radius 2 the sine is 0 and the area is 4 * pi / 2 = 6.2832. Past half a turn the sine is
// negative and the triangle is added.
double CLuk2d::PovrsinaOdsecka() const
{
    const double r = GetRadius(), teta = UgaonaDuzinaLuka();
    return r * r * (teta - std::sin(teta)) / 2;
}

CTacka2d CLuk2d::GetTezisteOdsecka(CToler const& tol) const
{
    const double r = GetRadius(), teta = UgaonaDuzinaLuka(), povrsina = PovrsinaOdsecka();
    const CVektor2d u = (m_Sredina - GetCentar()).Normal(tol);
    // From the centre towards the middle point: (2/3) r^3 sin^3(teta/2) / area for a minor
    // segment; a major one balances the disc against its complementary minor segment.
    const auto odstojanje = [r](double ugao, double p)
    { return 2.0 / 3 * std::pow(r * std::sin(ugao / 2), 3) / p; };
    double d = 0;
    if (teta < pi)
        d = odstojanje(teta, povrsina);
    else
    {
        // The disc's centroid is its centre, so area times distance must be equal for the two
        // segments on either side of the chord. A half circle of radius 1 takes this path and
        // gives 2 / 3 / (pi / 2) = 0.4244.
        const double komplement = pi * r * r - povrsina;
        d = odstojanje(2 * pi - teta, komplement) * komplement / povrsina;
    }
    return GetCentar() + u * d;
}

int CLuk2d::operator==(CLuk2d const& l) const
{
    return m_Teme1 == l.m_Teme1 && m_Sredina == l.m_Sredina && m_Teme2 == l.m_Teme2 ? 1 : 0;
}

int CLuk2d::operator!=(CLuk2d const& l) const
{
    return m_Teme1 != l.m_Teme1 || m_Sredina != l.m_Sredina || m_Teme2 != l.m_Teme2 ? 1 : 0;
}

bool CLuk2d::IsEqual(CLuk2d const& l, CToler const& tol) const
{
    return m_Teme1.IsEqual(l.m_Teme1, tol) && m_Sredina.IsEqual(l.m_Sredina, tol) &&
           m_Teme2.IsEqual(l.m_Teme2, tol);
}

bool CLuk2d::IsMathEqual(CLuk2d const& l, CToler const& tol) const
{
    return IsEqual(l, tol) || (m_Teme1.IsEqual(l.m_Teme2, tol) && m_Sredina.IsEqual(l.m_Sredina, tol) &&
                               m_Teme2.IsEqual(l.m_Teme1, tol));
}

bool CLuk2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    return m_Luk.isOn(p.GetAcGePoint(), tol.GetAcGeTol()) || p.IsEqual(m_Teme1, tol) ||
           p.IsEqual(m_Teme2, tol);
}

// The ends get exactly 0 and 1 by point comparison, other points a value strictly between. Unlike
// the arc in space, t is written even when false is returned: it then belongs to the nearest point
// of the arc.
bool CLuk2d::ParamTacke(CTacka2d const& p, double& t, CToler const& tol) const
{
    if (p.IsEqual(m_Teme1, tol))
    {
        t = 0;
        return true;
    }
    if (p.IsEqual(m_Teme2, tol))
    {
        t = 1;
        return true;
    }
    double s = 0;
    const bool naLuku = m_Luk.isOn(p.GetAcGePoint(), s, tol.GetAcGeTol());
    if (!naLuku) m_Luk.closestPointTo(p.GetAcGePoint(), s, tol.GetAcGeTol());
    // The host parameter is divided by the sweep, so it is taken as an angle counted from the
    // start. On a quarter circle s = pi / 8 gives 0.25.
    t = UnutarLuka(s / UgaonaDuzinaLuka());
    return naLuku;
}

void CLuk2d::NajblizaTacka(CTacka2d const& p, CTacka2d& out, CToler const& tol) const
{
    out = CTacka2d(m_Luk.closestPointTo(p.GetAcGePoint(), tol.GetAcGeTol()));
}

double CLuk2d::OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const
{
    return m_Luk.distanceTo(p.GetAcGePoint(), tol.GetAcGeTol());
}

CVektor2d CLuk2d::NormalaUTacki(CTacka2d const& p) const
{
    return (p - GetCentar()).Normal(CToler::gDefltTol);
}

// Turns the unit radius by a right angle in the direction of travel: at (1, 0) on a circle about
// the origin it is (0, 1) counter-clockwise and (0, -1) clockwise.
CVektor2d CLuk2d::TangentaNaTacku(CTacka2d const& p, CToler const& tol) const
{
    const CVektor2d u = (p - GetCentar()).Normal(tol);
    return m_Luk.isClockWise() ? CVektor2d(u.GetY(), -u.GetX()) : CVektor2d(-u.GetY(), u.GetX());
}

bool CLuk2d::Tangenta(CTacka2d const& p, CPrava2d& prava, CToler const& tol) const
{
    AcGeLine2d tangenta;
    if (!m_Luk.tangent(p.GetAcGePoint(), tangenta, tol.GetAcGeTol())) return false;
    prava.Set(CTacka2d(tangenta.pointOnLine()), CVektor2d(tangenta.direction()));
    return true;
}

// Returns how many tangents from p touch this arc. Inside the circle there are none, and within
// tolerance of the circle p itself is the tangent point. With p at distance 5 from the centre and
// radius 3 the helper circle has radius 4; it is cut with the arc, so tangent points on the rest
// of the circle do not count.
unsigned int CLuk2d::GetTangentneTacke(CTacka2d const& p, CTacka2d& t1, CTacka2d& t2, CToler const& tol) const
{
    const double d = CTacka2d::OdstojanjeTacaka(p, GetCentar()), r = GetRadius(), e = tol.GetTackaToler();
    if (d < r - e) return 0;
    if (d <= r + e)
    {
        t1 = p;
        return 1;
    }
    // The tangent points lie on the circle about p through them.
    return (unsigned int)CKrug2d(p, std::sqrt(d * d - r * r)).PreseciSaLukom(*this, t1, t2, tol);
}

// Gives 0 outside the segment between arc and chord, 1 on the chord and 2 inside. A point within
// the disc belongs to the segment when it lies on the same side of the chord as the arc's middle.
unsigned int CLuk2d::PripadaTackaOdsecku(CTacka2d const& p, CToler const& tol) const
{
    if (CTacka2d::OdstojanjeTacaka(p, GetCentar()) > GetRadius() + tol.GetTackaToler()) return 0;
    if (AcGeLineSeg2d(m_Teme1.GetAcGePoint(), m_Teme2.GetAcGePoint())
            .isOn(p.GetAcGePoint(), tol.GetAcGeTol()))
        return 1;
    int err = 0;
    const CPrava2d tetiva(m_Teme1, m_Teme2, err, CToler::gDefltTol);
    if (err) return 0;
    double a, b, c;
    tetiva.GetKoef(a, b, c);
    // The offsets of p and of the middle point from the chord, along y, or along x for a
    // steep chord.
    const auto pomak = [&](CTacka2d const& q)
    {
        return std::fabs(b) > tol.GetMatToler() ? q.GetY() - (-c - a * q.GetX()) / b
                                                : q.GetX() - (-c - b * q.GetY()) / a;
    };
    // Only the signs matter. For the upper unit half circle the point (0, 0.5) has offset 0.5 and
    // the middle has 1, which gives 2; (0, -0.5) gives 0.
    const double dp = pomak(p), dm = pomak(m_Sredina);
    return (dp > 0 && dm > 0) || (dp < 0 && dm < 0) ? 2 : 0;
}

// Meant for points that an intersection has already put on the arc: it reports no failure and,
// unlike ParamTacke, does not clamp values between the ends.
double CLuk2d::ParamPreseka(CTacka2d const& p, CToler const& tol) const
{
    if (p.IsEqual(m_Teme1, tol)) return 0;
    if (p.IsEqual(m_Teme2, tol)) return 1;
    AcGeInterval interval;
    m_Luk.getInterval(interval);
    const double raspon = interval.upperBound() - interval.lowerBound();
    if (raspon <= 0) return 0;
    return (m_Luk.paramOf(p.GetAcGePoint(), CToler::gDefltTol.GetAcGeTol()) - interval.lowerBound()) / raspon;
}

int CLuk2d::PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return gfnPresekLuka(m_Luk, d.GetAcGeLineSeg2d(), p1, p2, tol);
}

int CLuk2d::PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, double& t1, double& t2,
                          CToler const& tol) const
{
    const int n = PreseciSaDuzi(d, p1, p2, tol);
    // The parameters are those on this arc, and t1 and t2 are written only for points that were
    // found.
    if (n >= 1) t1 = ParamPreseka(p1, tol);
    if (n == 2) t2 = ParamPreseka(p2, tol);
    return n;
}

int CLuk2d::PreseciSaPravom(CPrava2d const& prava, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    return gfnPresekLuka(m_Luk, prava.GetAcGeLine2d(), p1, p2, tol);
}

namespace
{
// b's start, middle and end lie on a's circle.
bool NaIstomKrugu(CLuk2d const& a, CLuk2d const& b, CToler const& tol)
{
    CKrug2d krug;
    a.SadrzuciKrug(krug);
    return krug.PripadaTackaKruznici(b.GetTeme1(), tol) && krug.PripadaTackaKruznici(b.SrednjaTacka(), tol) &&
           krug.PripadaTackaKruznici(b.GetTeme2(), tol);
}
} // namespace

int CLuk2d::PreseciLukova(CLuk2d const& a, CLuk2d const& b, CTacka2d& p1, CTacka2d& p2, CToler const& tol)
{
    if (!NaIstomKrugu(a, b, tol)) return gfnPresekLuka(a.m_Luk, b.m_Luk, p1, p2, tol);
    // Two arcs of one circle meet in points only when together they make the whole circle.
    const bool istiKrajevi = (a.m_Teme1.IsEqual(b.m_Teme1, tol) && a.m_Teme2.IsEqual(b.m_Teme2, tol)) ||
                             (a.m_Teme1.IsEqual(b.m_Teme2, tol) && a.m_Teme2.IsEqual(b.m_Teme1, tol));
    // With common ends, two arcs of one circle are either the same arc or the two halves of the
    // whole. The middle of b lying on a tells them apart: the same arc has no single points and
    // gives 0.
    if (!istiKrajevi || a.PripadaTacka(b.Linear(0.5), tol)) return 0;
    p1 = a.m_Teme1;
    p2 = a.m_Teme2;
    return 2;
}

// Unlike the overload without parameters, arcs of one circle always give 0 here, even when they
// meet at both ends.
int CLuk2d::PreseciLukova(CLuk2d const& a, CLuk2d const& b, CTacka2d& p1, CTacka2d& p2, double& t1,
                          double& t2, CToler const& tol)
{
    if (NaIstomKrugu(a, b, tol)) return 0;
    const int n = gfnPresekLuka(a.m_Luk, b.m_Luk, p1, p2, tol);
    if (n >= 1) t1 = a.ParamPreseka(p1, tol);
    if (n == 2) t2 = a.ParamPreseka(p2, tol);
    return n;
}

bool CLuk2d::DaLiSeSeku(CSegment2d const* s, CToler const& tol) const
{
    CTacka2d p1, p2;
    return PreseciSaSegmentom(*s, p1, p2, tol) != 0;
}

int CLuk2d::PreseciSaSegmentom(CSegment2d const& s, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const
{
    if (s.tip() == SG_DUZ2D) return PreseciSaDuzi(static_cast<CDuz2d const&>(s), p1, p2, tol);
    return PreseciLukova(*this, static_cast<CLuk2d const&>(s), p1, p2, tol);
}

// A single intersection is not enough, since a segment that ends inside the circle also has one.
// The distance of its line from the centre must equal the radius as well.
bool CLuk2d::DodirivanjeSaDuzi(CDuz2d const& d, CToler const& tol) const
{
    CTacka2d p1, p2;
    if (PreseciSaDuzi(d, p1, p2, tol) != 1) return false;
    return std::fabs(d.GetPrava(CToler::gDefltTol).OdstojanjeDoTacke(GetCentar(), tol) - GetRadius()) <=
           tol.GetTackaToler();
}

bool CLuk2d::PravaTangenta(CPrava2d const& prava, CToler const& tol) const
{
    CTacka2d p1, p2;
    if (PreseciSaPravom(prava, p1, p2, tol) != 1) return false;
    return std::fabs(prava.OdstojanjeDoTacke(GetCentar(), tol) - GetRadius()) <= tol.GetTackaToler();
}

bool CLuk2d::DodirivanjeSaLukom(CLuk2d const& l, CToler const& tol) const
{
    CTacka2d p1, p2;
    if (PreseciLukova(*this, l, p1, p2, tol) != 1) return false;
    int err = 0;
    CPrava2d(GetCentar(), l.GetCentar(), err, CToler::gDefltTol);
    return err == 0 && PripadaTacka(p1, tol);
}

bool CLuk2d::SeceGabarit(CGabarit2d const& g, CToler const& tol) const
{
    return gfnLukSeceGabarit(m_Luk, g, tol);
}

void CLuk2d::Obrni()
{
    // The copies are needed because Postavi takes references and writes the start first; passing
    // the members themselves would lose the former start before it becomes the end.
    Postavi(CTacka2d(m_Teme2), CTacka2d(m_Sredina), CTacka2d(m_Teme1));
}

// The circle is laid anew through the moved points, so a mirroring transform also reverses the
// sense of turning without further care.
void CLuk2d::Transformisi(CTransform2d const& t)
{
    CTacka2d p(m_Teme1), m(m_Sredina), q(m_Teme2);
    p.Transformisi(t);
    m.Transformisi(t);
    q.Transformisi(t);
    Postavi(p, m, q);
}

// A positive d extends the arc and a negative one shortens it, at the start when bOdPocetka is not
// 0. The formulas move the start only; for the end the copy is reversed before and after. This arc
// changes only at the last step.
int CLuk2d::ProduziSegment(double d, int bOdPocetka, CToler const& tol)
{
    if (d == 0) return 1;
    // The copy moves its start.
    CLuk2d kopija(*this);
    if (!bOdPocetka) kopija.Obrni();
    const double l = kopija.Duzina();
    CTacka2d pocetak, sredina;
    if (d < 0)
    {
        // With l = 10 and d = -2 the start moves to 0.2 and the middle to (1 + 0.2) / 2 = 0.6.
        if (l <= -d || -d / l >= 1) return 0;
        pocetak = kopija.Linear(-d / l);
        sredina = kopija.Linear((1 - d / l) / 2);
    }
    else
    {
        const double r = kopija.GetRadius();
        // The extended arc must stay under a full turn, or its ends would meet or overlap.
        if (kopija.UgaonaDuzinaLuka() + d / r >= 2 * pi) return 0;
        double fi = 0;
        (kopija.m_Teme1 - kopija.GetCentar()).GetAlfa(fi, tol);
        // The start moves against the direction of travel: counter-clockwise with r = 2 and d = 1
        // its angle drops by 0.5. The former middle still lies on the longer arc, and Init moves
        // it to halfway.
        fi += kopija.GetSmer() ? -d / r : d / r;
        pocetak = kopija.GetCentar() + CVektor2d(r * std::cos(fi), r * std::sin(fi));
        sredina = kopija.Linear(0.5);
    }
    if (!kopija.Init(pocetak, sredina, CTacka2d(kopija.m_Teme2), tol)) return 0;
    if (!bOdPocetka) kopija.Obrni();
    *this = kopija;
    return 1;
}

template <class O, class Op> bool CLuk2d::Polja(O& o, Op& op, int verzija)
{
    // Reading and writing share this list, so the order start, end, middle is part of the stored
    // format.
    return CTacka2d::Polja(o.m_Teme1, op, verzija) && CTacka2d::Polja(o.m_Teme2, op, verzija) &&
           CTacka2d::Polja(o.m_Sredina, op, verzija);
}

template <class Op> bool CLuk2d::Citaj(CLuk2d& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    const CTacka2d p = o.m_Teme1, m = o.m_Sredina, q = o.m_Teme2;
    // Points that make no arc would leave an arc without a circle.
    if (!CTacka2d::Nekolinearne(p, m, q, CToler::gDefltTol)) return false;
    o.Postavi(p, m, q);
    return true;
}

int CLuk2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CLuk2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CLuk2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

int CLuk2d::NizLukovaToFiler(OCArray<CLuk2d> const& niz, AFiler& filer)
{
    return ZapisVrednosti::NizUFiler(niz, filer, 1,
                                     [](CLuk2d const& e, auto& op) { return Polja(e, op, 1); });
}

// The arcs of an array are set up as they are read, without the check of a single arc.
int CLuk2d::NizLukovaFromFiler(OCArray<CLuk2d>& niz, AFiler& filer)
{
    auto citaj = [](CLuk2d& e, auto& op)
    {
        if (!Polja(e, op, 1)) return false;
        const CTacka2d p = e.m_Teme1, m = e.m_Sredina, q = e.m_Teme2;
        // The result is not looked at: points that make no arc leave the default arc in this
        // element and reading goes on, so one bad element does not stop the array.
        e.Init(p, m, q, CToler::gDefltTol);
        return true;
    };
    return ZapisVrednosti::NizIzFilera(niz, filer, 1, citaj);
}

namespace
{
// Radii within the point tolerance and equal centres.
bool IstiKrug(CLuk2d const& a, CLuk2d const& b, CToler const& tol)
{
    return std::fabs(a.GetRadius() - b.GetRadius()) <= tol.GetTackaToler() &&
           !a.GetCentar().IsNotEqual(b.GetCentar(), tol);
}

// The arc through p, m and q with the default tolerance into out; out untouched on failure.
bool KrozTriTacke(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, CLuk2d& out)
{
    CLuk2d l;
    if (!l.Init(p, m, q, CToler::gDefltTol)) return false;
    out = l;
    return true;
}

// Up to three pieces of an arc.
struct SDelovi
{
    CLuk2d luk[3];
    int n = 0;
};

// The arc cut at p, then the first piece that q cuts.
SDelovi Iseci(CLuk2d const& l, CTacka2d const& p, CTacka2d const& q, CToler const& tol)
{
    SDelovi d;
    if (l.Podela(p, d.luk[0], d.luk[1], tol))
        d.n = 2;
    else
        d.luk[d.n++] = l;
    // After the first cut there are at most two pieces, and the loop stops at the first piece that
    // q divides, so the three places suffice. The new piece goes to the end of the list, hence the
    // pieces need not be in order along the arc.
    for (int i = 0; i < d.n; ++i)
    {
        CLuk2d prvi, drugi;
        if (!d.luk[i].Podela(q, prvi, drugi, tol)) continue;
        d.luk[i] = prvi;
        d.luk[d.n++] = drugi;
        break;
    }
    return d;
}
} // namespace

// tol only decides whether p is one of the ends, where no cut is possible; the test on the arc and
// the new pieces use the default tolerance.
bool CLuk2d::Podela(CTacka2d const& p, CLuk2d& prvi, CLuk2d& drugi, CToler const& tol) const
{
    double s = 0;
    if (!m_Luk.isOn(p.GetAcGePoint(), s, CToler::gDefltTol.GetAcGeTol())) return false;
    if (p.IsEqual(m_Teme1, tol) || p.IsEqual(m_Teme2, tol)) return false;
    AcGeInterval interval;
    m_Luk.getInterval(interval);
    CLuk2d a, b;
    if (!KrozTriTacke(m_Teme1, CTacka2d(m_Luk.evalPoint((interval.lowerBound() + s) / 2)), p, a))
        return false;
    if (!KrozTriTacke(p, CTacka2d(m_Luk.evalPoint((interval.upperBound() + s) / 2)), m_Teme2, b))
        return false;
    // Written only when both parts exist, so a failure leaves the outputs alone, and an output may
    // even be this arc.
    prvi = a;
    drugi = b;
    return true;
}

// Equal arcs are settled first, because their vertices coincide and none would lie inside the
// other. Arcs from 0 to 90 and from 90 to 180 degrees share only a vertex and give false.
bool CLuk2d::PreklapanjeLukova(CLuk2d const& l, CToler const& tol) const
{
    if (IsMathEqual(l, tol)) return true;
    if (!IstiKrug(*this, l, tol)) return false;
    // A vertex of one inside the other; a common vertex alone is no overlap.
    const auto unutra = [&tol](CLuk2d const& luk, CTacka2d const& p)
    { return luk.PripadaTacka(p, tol) && p.IsNotEqual(luk.m_Teme1, tol) && p.IsNotEqual(luk.m_Teme2, tol); };
    return unutra(*this, l.m_Teme1) || unutra(*this, l.m_Teme2) || unutra(l, m_Teme1) || unutra(l, m_Teme2);
}

// Collects in ta the parameters on a of the ends of b that lie inside a, and in tb the reverse.
// Each array needs room for two values. On different circles na and nb are not written, and equal
// arcs give false because no end lies strictly inside.
bool CLuk2d::UzajamnoPreklapanjeLukova(CLuk2d const& a, CLuk2d const& b, int& na, int& nb, double* const ta,
                                       double* const tb, CToler const& tol)
{
    if (!IstiKrug(a, b, tol)) return false;
    na = nb = 0;
    const auto preseci = [&tol](CLuk2d const& luk, CLuk2d const& drugi, int& n, double* const t)
    {
        for (CTacka2d const* p : {&drugi.m_Teme1, &drugi.m_Teme2})
        {
            double u = 0;
            // ParamTacke gives exactly 0 or 1 only at the ends, so these comparisons filter out
            // common vertices.
            if (luk.ParamTacke(*p, u, tol) && u > 0 && u < 1) t[n++] = u;
        }
    };
    preseci(a, b, na, ta);
    preseci(b, a, nb, tb);
    return na + nb != 0;
}

// Cuts each arc at the other's ends; pieces that occur in both are common, the others are what
// remains. In degrees, 0 to 180 against 90 to 270 gives 90 to 180 in common and leaves 0 to 90 and
// 180 to 270. True means only that the circles agree, so check the counts.
bool CLuk2d::PresekIPreklapanje(CLuk2d const& l, int& nOstatakOvog, CLuk2d& ostatakOvog1,
                                CLuk2d& ostatakOvog2, int& nOstatakDrugog, CLuk2d& ostatakDrugog1,
                                CLuk2d& ostatakDrugog2, int& nZajednickih, CLuk2d& zajednicki1,
                                CLuk2d& zajednicki2, CToler const& tol) const
{
    nOstatakOvog = nOstatakDrugog = nZajednickih = 0;
    if (!IstiKrug(*this, l, tol)) return false;
    const SDelovi ovi = Iseci(*this, l.m_Teme1, l.m_Teme2, tol);
    const SDelovi drugi = Iseci(l, m_Teme1, m_Teme2, tol);
    // Each kept piece goes to the first of its two outputs that is free.
    const auto zapisi = [](CLuk2d const& luk, int& n, CLuk2d& out1, CLuk2d& out2)
    {
        if (n == 0) out1 = luk;
        if (n == 1) out2 = luk;
        ++n;
    };
    bool upareni[3] = {false, false, false};
    for (int i = 0; i < ovi.n; ++i)
    {
        int j = 0;
        // Pieces are compared in either direction, since the two arcs may run opposite ways. A
        // piece already paired is skipped, so it cannot be counted twice.
        while (j < drugi.n && (upareni[j] || !ovi.luk[i].IsMathEqual(drugi.luk[j], tol)))
            ++j;
        if (j < drugi.n)
        {
            upareni[j] = true;
            zapisi(ovi.luk[i], nZajednickih, zajednicki1, zajednicki2);
        }
        else
            zapisi(ovi.luk[i], nOstatakOvog, ostatakOvog1, ostatakOvog2);
    }
    for (int j = 0; j < drugi.n; ++j)
        if (!upareni[j]) zapisi(drugi.luk[j], nOstatakDrugog, ostatakDrugog1, ostatakDrugog2);
    return true;
}

// Prefers single intersection points and takes the one with the smaller parameter on this arc.
// Without them, arcs about one centre are searched for an overlap.
bool CLuk2d::PresekIpreklapanjeSaLukom(CLuk2d const& l, CTacka2d& p, double& t, CToler const& tol) const
{
    CTacka2d t1, t2;
    const int n = PreseciLukova(*this, l, t1, t2, tol);
    if (n == 1)
    {
        double dParam = 0;
        if (!ParamTacke(t1, dParam, tol))
            gfnAssertFailed("ParamTacke(res = t1,dParam,tol)", __FILE__, __LINE__);
        p = t1;
        t = dParam;
        return true;
    }
    if (n == 2)
    {
        double d1 = 0, d2 = 0;
        if (!ParamTacke(t1, d1, tol)) gfnAssertFailed("ParamTacke(t1,d1,tol)", __FILE__, __LINE__);
        if (!ParamTacke(t2, d2, tol)) gfnAssertFailed("ParamTacke(t2,d2,tol)", __FILE__, __LINE__);
        p = d2 <= d1 ? t2 : t1;
        t = d2 <= d1 ? d2 : d1;
        return true;
    }
    if (!m_Luk.center().isEqualTo(l.m_Luk.center(), tol.GetAcGeTol())) return false;
    // Arcs of one circle: the other's end or start on this arc, whichever comes first.
    bool nadjena = false;
    CTacka2d kandidat;
    double dKandidat = 0, d = 0;
    const CTacka2d kraj(l.m_Luk.endPoint()), pocetak(l.m_Luk.startPoint());
    if (ParamTacke(kraj, d, tol))
    {
        kandidat = kraj;
        dKandidat = d;
        nadjena = true;
    }
    // A failed call still writes d, so the first candidate's value is kept apart in dKandidat.
    if (ParamTacke(pocetak, d, tol) && (!nadjena || d < dKandidat))
    {
        kandidat = pocetak;
        dKandidat = d;
        nadjena = true;
    }
    if (!nadjena) return false;
    p = kandidat;
    t = dKandidat;
    return true;
}

// Joins two arcs of one circle that overlap or touch into one, and refuses a union that would
// close the circle. The cases go from equal arcs over one containing the other and a common vertex
// to a partial overlap.
bool CLuk2d::SpojiLukove(CLuk2d const& l, CLuk2d& out, CToler const& tol) const
{
    if (IsEqual(l, tol))
    {
        out = *this;
        return true;
    }
    if (!IstiKrug(*this, l, tol)) return false;
    // Both counter-clockwise.
    CLuk2d a(*this), b(l);
    if (!a.GetSmer()) a.Obrni();
    if (!b.GetSmer()) b.Obrni();
    if (a.IsEqual(b, tol))
    {
        out = a;
        return true;
    }
    // With both arcs counter-clockwise, adding a turn where needed makes each a rising interval:
    // from 350 to 10 degrees becomes 350 to 370.
    double a0 = a.GetFromAngle(), a1 = a.GetToAngle(), b0 = b.GetFromAngle(), b1 = b.GetToAngle();
    if (a1 < a0) a1 += 2 * pi;
    if (b1 < b0) b1 += 2 * pi;
    const auto izmedju = [](double v, double lo, double hi) { return lo <= v && v <= hi; };
    if (izmedju(a0, b0, b1) && izmedju(a1, b0, b1))
    {
        out = b;
        return true;
    }
    if (izmedju(b0, a0, a1) && izmedju(b1, a0, a1))
    {
        out = a;
        return true;
    }
    CToler const& d = CToler::gDefltTol;
    // One continues the other: the arc from the first's start over the common vertex to the
    // second's end, in this arc's direction.
    const auto nastavak = [this, &out](CLuk2d const& prvi, CLuk2d const& drugi)
    {
        CLuk2d spojen;
        // The common vertex serves as the point in between, and Init shifts the middle to halfway.
        if (!KrozTriTacke(prvi.m_Teme1, prvi.m_Teme2, drugi.m_Teme2, spojen)) return false;
        if (spojen.GetSmer() != GetSmer()) spojen.Obrni();
        out = spojen;
        return true;
    };
    if (a.m_Teme2.IsEqual(b.m_Teme1, tol))
    {
        // Meeting at both ends makes the whole circle, which three points of an arc cannot
        // describe.
        if (a.m_Teme1.IsEqual(b.m_Teme2, d)) return false;
        return nastavak(a, b);
    }
    if (b.m_Teme2.IsEqual(a.m_Teme1, d))
    {
        if (b.m_Teme1.IsEqual(a.m_Teme2, d)) return false;
        return nastavak(b, a);
    }
    // The same stretch may be written one turn apart, so the ends of a are also tried shifted by 2
    // pi.
    if (!izmedju(a0, b0, b1) && !izmedju(a0 + 2 * pi, b0, b1) && !izmedju(a1 - 2 * pi, b0, b1) &&
        !izmedju(a1, b0, b1))
        return false;
    // Brings both intervals onto the same turn before the union is taken. In degrees, a from 350
    // to 370 and b from 0 to 20 move a to -10 to 10, and the union is -10 to 20.
    if (b0 > a1)
        a0 += 2 * pi, a1 += 2 * pi;
    else if (b1 < a0)
        a0 -= 2 * pi, a1 -= 2 * pi;
    const double pocetak = std::min(a0, b0), kraj = std::max(a1, b1);
    if (kraj - pocetak >= 2 * pi - tol.GetVektorToler()) return false;
    const CTacka2d c = a.GetCentar();
    const double r = a.GetRadius();
    const auto tacka = [&c, r](double ugao) { return c + CVektor2d(r * std::cos(ugao), r * std::sin(ugao)); };
    return KrozTriTacke(tacka(pocetak), tacka((pocetak + kraj) / 2), tacka(kraj), out);
}

// The middle of the rest of the circle lies opposite m_Sredina, and the swapped ends keep the
// direction of travel.
int CLuk2d::GetKomplementarniLuk(CLuk2d& out, CToler const&) const
{
    const CTacka2d c = GetCentar();
    return KrozTriTacke(m_Teme2, c - (m_Sredina - c), m_Teme1, out) ? 1 : 0;
}

// Moves the points along their rays from the centre, so centre and angles stay. The new arc is
// complete before it is written into this one, and 0 leaves this arc as it was.
int CLuk2d::PostaviPoluprecnik(double r, CToler const& tol)
{
    if (r <= tol.GetTackaToler()) return 0;
    const CTacka2d c = GetCentar();
    const auto naRadijusu = [&](CTacka2d const& p) { return c + (p - c).Normal(tol) * r; };
    return KrozTriTacke(naRadijusu(m_Teme1), naRadijusu(m_Sredina), naRadijusu(m_Teme2), *this) ? 1 : 0;
}
