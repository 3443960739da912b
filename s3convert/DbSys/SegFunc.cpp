/*
 * Stores one four-sided figure as a polyline, checks it on entry and answers from it how a
 * straight segment changes between the first and the last bar. SetFromParams builds the figure
 * from lengths and angles and hands it to SetFromPolyline, which validates it, derives the frame
 * and replaces the member. The geometric queries read the corners and paths afresh through
 * Procitaj, so nothing derived is cached and an unreadable figure gives each query its fallback
 * answer. GetPath fixes the curve of travel, GetLength measures it, and Intersect turns a bar
 * number into a distance on that curve and cuts both paths there.
 */
#include "s3convert/DbSys/SegFunc.h"
#include "s3convert/DbSys/LegacyRecord.h"

#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeRay3d.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <numbers>

using s3poly::ClGePolyline3d;

namespace
{
double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

// The quadrilateral's corners and its two paths, read from the polyline in one frame.
struct SCetvorougao
{
    // Corner i is the start of segment i, so segment 3 is taken to end at p[0]; closure is checked
    // in SetFromPolyline, not when the corners are read.
    AcGePoint3d p[4];
    AcGePoint3d sredina0, sredina2; // the paths' middle points
    bool luk0 = false, luk2 = false;
    // Set only when the matching luk flag is true.
    AcGeCircArc3d l0, l2;

    // The chord between the corners, even when the path itself is an arc.
    AcGeLineSeg3d Duz0() const { return AcGeLineSeg3d(p[0], p[1]); }
    AcGeLineSeg3d Duz2() const { return AcGeLineSeg3d(p[2], p[3]); }
};

// Four segments of which 1 and 3 are straight, each readable; false otherwise.
bool Procitaj(const ClGePolyline3d& poly, SCetvorougao& q)
{
    if (poly.GetSegmentCount() != 4) return false;
    for (int i = 0; i < 4; ++i)
    {
        AcGePoint3d s, m, e;
        const bool luk = poly.IsArcSegment(i) != 0;
        if (luk && (i == 1 || i == 3)) return false;
        if (luk ? !poly.SGetAtArc(i, s, m, e) : !poly.SGetAt(i, s, e)) return false;
        q.p[i] = s;
        if (i == 1 || i == 3) continue;
        if (!luk)
            m = s + (e - s) / 2;
        else
            (i == 0 ? q.l0 : q.l2).set(s, m, e);
        (i == 0 ? q.luk0 : q.luk2) = luk;
        (i == 0 ? q.sredina0 : q.sredina2) = m;
    }
    return true;
}

// The points of the stored quadrilateral in the function's frame taken as identity.
bool Lokalno(ClGePolyline3d poly, SCetvorougao& q)
{
    poly.SetLCS(AcGeMatrix3d());
    return Procitaj(poly, q);
}

bool Rotira(const SCetvorougao& q)
{
    // Both vectors point from the second end to the first, so parallel bars give equal unit
    // vectors. The length of their difference is 2 sin(angle / 2): close to the angle in radians
    // when small, and 2 for opposite bars, which count as rotating.
    const AcGeVector3d prvi = (q.p[0] - q.p[3]).normal(), poslednji = (q.p[1] - q.p[2]).normal();
    return (prvi - poslednji).length() > Tol();
}

bool Konstantna(const SCetvorougao& q)
{
    const double t = Tol();
    // Equal bar lengths are not enough, so the paths' middles must be that far apart too. With
    // corners (0,0), (4,0), (5,3), (-1,3) both bars measure 3.16 but the middles are 3 apart, so
    // the segment is not constant.
    const double duzina = q.p[1].distanceTo(q.p[2]);
    return std::fabs(duzina - q.p[3].distanceTo(q.p[0])) <= t &&
           std::fabs(q.sredina0.distanceTo(q.sredina2) - duzina) <= t;
}

// The signed distance of the arc's middle from its chord's middle, positive to the left of the
// chord seen along the normal.
double Visina(const AcGeCircArc3d& luk, const AcGeVector3d& normala)
{
    const AcGePoint3d s = luk.startPoint(), e = luk.endPoint();
    const AcGeVector3d d = s3poly::GetArcMidPoint(luk) - (s + (e - s) / 2);
    // With the normal along z and a chord from (0,0) to (4,0), left is +y: an arc middle at (2,1)
    // gives 1, one at (2,-1) gives -1.
    const AcGeVector3d levo = normala.crossProduct(e - s);
    return d.dotProduct(levo) < 0 ? -d.length() : d.length();
}

// The one point where a path meets a line, ray or segment; false for none or two.
bool JednaTacka(bool luk, const AcGeCircArc3d& l, const AcGeLineSeg3d& duz, const AcGeLinearEnt3d& sa,
                AcGePoint3d& tacka)
{
    if (!luk) return duz.intersectWith(sa, tacka);
    int n = 0;
    AcGePoint3d druga;
    return l.intersectWith(sa, n, tacka, druga) && n == 1;
}

// How many points a path shares with a line, ray or segment.
int Preseka(bool luk, const AcGeCircArc3d& l, const AcGeLineSeg3d& duz, const AcGeLinearEnt3d& sa)
{
    AcGePoint3d a, b;
    if (!luk)
    {
        AcGeLinearEnt3d* zajedno = nullptr;
        // A collinear overlap shares endless points; it is reported as 2 so that callers see more
        // than a single touch. The overlap entity is allocated by the call and has to be deleted
        // here.
        if (duz.isColinearTo(sa) && duz.overlap(sa, zajedno))
        {
            delete zajedno;
            return 2;
        }
        return duz.intersectWith(sa, a) ? 1 : 0;
    }
    int n = 0;
    return l.intersectWith(sa, n, a, b) ? n : 0;
}

bool PutanjeSeSeku(const SCetvorougao& q)
{
    // Preseka takes an arc only as its first path, so in a mixed pair the arc goes first and the
    // straight path is passed as the linear entity.
    if (!q.luk2) return Preseka(q.luk0, q.l0, q.Duz0(), q.Duz2()) > 0;
    if (!q.luk0) return Preseka(true, q.l2, q.Duz2(), q.Duz0()) > 0;
    int n = 0;
    AcGePoint3d a, b;
    return q.l0.intersectWith(q.l2, n, a, b) && n > 0;
}

double TanCetvrtine(const AcGeCircArc3d& l)
{
    // Equals 1 for a half circle (sweep pi, tan(pi / 4)) and grows beyond it, so comparing with 1
    // tests for more than 180 degrees.
    return std::tan((l.endAng() - l.startAng()) / 4);
}

// The normal of the stored quadrilateral's plane.
AcGeVector3d Normala(const ClGePolyline3d& poly)
{
    AcGePoint3d o;
    AcGeVector3d x, y, z;
    poly.GetLCS().getCoordSystem(o, x, y, z);
    return z.normal();
}

// rotateBy turns the vector in place, hence the local copy.
AcGePoint3d Okreni(const AcGePoint3d& p, const AcGePoint3d& centar, double ugao, const AcGeVector3d& osa)
{
    AcGeVector3d v = p - centar;
    return centar + v.rotateBy(ugao, osa);
}
} // namespace

int ClSegFunc::SetFromPolyline(ClGePolyline3d poly)
{
    const double t = Tol();
    if (poly.GetSegmentCount() != 4 || poly.IsArcSegment(1) || poly.IsArcSegment(3) || !poly.IsClosed())
        return 0;
    AcGeDoubleArray duzine;
    poly.GetLengths(duzine, nullptr);
    if (duzine.length() != 4) return 0;
    // Written as a negated comparison so that a NaN length is refused as well.
    for (int i = 0; i < 4; ++i)
        if (!(duzine[i] >= t)) return 0;
    SCetvorougao q;
    if (!Procitaj(poly, q)) return 0;
    // Diagonal corners are compared too, not just neighbours.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (q.p[i].distanceTo(q.p[j]) <= t) return 0;
    if (PutanjeSeSeku(q)) return 0;
    const AcGeLineSeg3d poslednja(q.p[1], q.p[2]), prva(q.p[3], q.p[0]);
    for (const auto& [luk, l, duz] : {std::tuple(q.luk0, q.l0, q.Duz0()), std::tuple(q.luk2, q.l2, q.Duz2())})
    {
        if (!luk) continue;
        // One shared point is unavoidable, since a path ends on each bar; two mean the arc cuts
        // through the bar again.
        if (Preseka(true, l, duz, poslednja) == 2 || Preseka(true, l, duz, prva) == 2) return 0;
        // A shifted segment's arc path stays within a half circle and crosses each bar's line once.
        if (!Rotira(q) &&
            (std::fabs(TanCetvrtine(l)) > 1 + t || Preseka(true, l, duz, AcGeLine3d(q.p[1], q.p[2])) != 1 ||
             Preseka(true, l, duz, AcGeLine3d(q.p[3], q.p[0])) != 1))
            return 0;
    }

    const AcGeVector3d x = (q.p[1] - q.p[0]).normal();
    // The side of the reference corner decides z, so that corner gets a positive local y. With P0
    // (0,0), P1 (4,0), P3 (0,-3) and a straight first path, z becomes (0,0,-1), y (0,-1,0), and P3
    // is stored at (0,3).
    AcGeVector3d z = x.crossProduct((q.luk0 ? q.p[2] : q.p[3]) - q.p[0]);
    if (z.length() <= t * t) return 0;
    z.normalize();
    const AcGeVector3d y = z.crossProduct(x);
    AcGeMatrix3d okvir;
    okvir.setCoordSystem(q.p[0], x, y, z);
    const AcGeMatrix3d uOkvir = okvir.inverse();
    // Takes the point by value because transformBy changes the point it is called on.
    auto lokalna = [&](AcGePoint3d p) { return p.transformBy(uOkvir); };

    // Built apart from the member, so a segment that cannot be appended leaves the stored function
    // as it was.
    ClGePolyline3d novi;
    for (int i = 0; i < 4; ++i)
    {
        AcGePoint3d s, m, e;
        const bool luk = poly.IsArcSegment(i) != 0;
        luk ? poly.SGetAtArc(i, s, m, e) : poly.SGetAt(i, s, e);
        const int uspeh = luk ? novi.AppendSegment(AcGeCircArc3d(lokalna(s), lokalna(m), lokalna(e)))
                              : novi.AppendSegment(AcGeLineSeg3d(lokalna(s), lokalna(e)));
        if (!uspeh) return 0;
    }
    novi.SetLCS(okvir);
    novi.SetAxes(x, y);
    m_poly = novi;
    return 1;
}

int ClSegFunc::SetFromParams(double a, double alfa, double b, double beta, double visina0, double visina2,
                             double e)
{
    // Zero, negative and NaN lengths all fail this form of the test.
    if (!(a > 0 && b > 0 && e > 0)) return 0;
    const double t = Tol();
    // About 0.000175 radian. Snapping makes bars meant to be parallel exactly parallel, so
    // rounding in the angle does not turn them into a rotating segment.
    const double gama = std::fabs(alfa - beta) < 0.01 * std::numbers::pi / 180 ? alfa : beta;
    const AcGePoint3d p0(0, 0, 0), p1(e, 0, 0);
    const AcGePoint3d p3(a * std::cos(alfa), a * std::sin(alfa), 0);
    // The second bar is measured from P1, not from the origin: a = 3, b = 2, e = 4 with both
    // angles pi / 2 gives P3 (0,3) and P2 (4,2).
    const AcGePoint3d p2 = p1 + AcGeVector3d(b * std::cos(gama), b * std::sin(gama), 0);

    ClGePolyline3d poly;
    auto put = [&](const AcGePoint3d& s, const AcGePoint3d& k, double visina)
    {
        // An arc height below the tolerance makes a straight path.
        if (std::fabs(visina) < t) return poly.AppendSegment(AcGeLineSeg3d(s, k));
        AcGeCircArc3d luk;
        return s3poly::MakeArcFromSagitta(s, k, visina, luk) ? poly.AppendSegment(luk) : 0;
    };
    if (!put(p0, p1, visina0) || !poly.AppendSegment(AcGeLineSeg3d(p1, p2)) || !put(p2, p3, visina2) ||
        !poly.AppendSegment(AcGeLineSeg3d(p3, p0)))
        return 0;
    // The corners were laid out in local coordinates; the current frame places them before
    // SetFromPolyline checks them and derives its own frame.
    poly.transformBy(m_poly.GetLCS());
    return SetFromPolyline(poly);
}

int ClSegFunc::IsDegenerate() const
{
    SCetvorougao q;
    return Procitaj(m_poly, q) ? 0 : 1;
}

int ClSegFunc::IsConstant() const
{
    // An unreadable figure also answers 0 here and in IsRotating; IsDegenerate tells the cases
    // apart.
    SCetvorougao q;
    return Procitaj(m_poly, q) && Konstantna(q) ? 1 : 0;
}

int ClSegFunc::IsRotating() const
{
    SCetvorougao q;
    return Procitaj(m_poly, q) && Rotira(q) ? 1 : 0;
}

void ClSegFunc::GetParamsConstant(double& duzina, double& ugao, double& visina, double& tetiva,
                                  int& rotira) const
{
    duzina = ugao = visina = tetiva = 0;
    rotira = 0;
    SCetvorougao q;
    if (!Lokalno(m_poly, q)) return;
    const AcGeVector3d z(0, 0, 1);
    duzina = q.p[1].distanceTo(q.p[2]);
    // Rounding can push the ratio just past 1, where acos would give NaN, hence the clamp. The
    // result lies between 0 and pi and carries no side.
    ugao = duzina > 0 ? std::acos(std::clamp((q.p[2].x - q.p[1].x) / duzina, -1.0, 1.0)) : 0;
    visina = q.luk0 ? Visina(q.l0, z) : 0;
    tetiva = q.p[0].distanceTo(q.p[1]);
    rotira = Rotira(q) ? 1 : 0;
    if (rotira && q.luk0)
    {
        // P1 lies on the arc, so comparing the radius with P2's distance tells whether the bar
        // points away from the centre. Chord 4 and height 1 give radius 2.5 and centre (2,-1.5); a
        // P2 farther out than 2.5 gives pi / 2.
        const double r = q.l0.radius(), doP2 = q.p[2].distanceTo(q.l0.center());
        ugao = (visina > 0 && r < doP2) || (visina < 0 && r > doP2) ? std::numbers::pi / 2
                                                                    : 3 * std::numbers::pi / 2;
    }
}

void ClSegFunc::GetParams(double& a, double& alfa, double& b, double& beta, double& visina0, double& visina2,
                          double& e) const
{
    a = alfa = b = beta = visina0 = visina2 = e = 0;
    SCetvorougao q;
    if (!Lokalno(m_poly, q)) return;
    const AcGeVector3d z(0, 0, 1);
    const AcGeVector3d u = (q.p[1] - q.p[0]).normal();
    const AcGeVector3d poslednja = (q.p[2] - q.p[1]).normal();
    a = q.p[0].distanceTo(q.p[3]);
    // Measured about z, so angles run up to 2 pi: a bar pointing along -y from P0 P1 along +x
    // gives 3 pi / 2.
    alfa = u.angleTo((q.p[3] - q.p[0]).normal(), z);
    b = q.p[1].distanceTo(q.p[2]);
    beta = u.angleTo(poslednja, z);
    visina0 = q.luk0 ? Visina(q.l0, z) : 0;
    visina2 = q.luk2 ? Visina(q.l2, z) : 0;
    e = q.p[0].distanceTo(q.p[1]);
    if (!u.crossProduct(poslednja).normal().isEqualTo(z, s3poly::GetGlobalTolerance()))
    {
        visina0 = -visina0;
        visina2 = -visina2;
    }
}

namespace
{
// The centre the ends of a rotating segment turn about: where the lines of the first-bar and
// the last-bar segments meet, or, when they are parallel, the first path's centre when it is an
// arc.
bool Centar(const SCetvorougao& q, AcGePoint3d& c)
{
    if (AcGeLine3d(q.p[1], q.p[2]).intersectWith(AcGeLine3d(q.p[3], q.p[0]), c)) return true;
    if (!q.luk0) return false;
    c = q.l0.center();
    return true;
}
} // namespace

ClGePolyline3d ClSegFunc::GetPath() const
{
    ClGePolyline3d put;
    SCetvorougao q;
    if (!Procitaj(m_poly, q)) return put;
    if (!Rotira(q))
    {
        // Parallel bars travel by the perpendicular distance between their lines, not by P0 P1.
        // With P0 P1 = 4 and bars at 45 degrees the path is 2.83 long.
        put.AppendSegment(AcGeLineSeg3d(q.p[0], AcGeLine3d(q.p[1], q.p[2]).closestPointTo(q.p[0])));
        return put;
    }
    auto prvaPutanja = [&]
    {
        q.luk0 ? put.AppendSegment(q.l0) : put.AppendSegment(q.Duz0());
        return put;
    };
    if (Konstantna(q)) return prvaPutanja();
    AcGePoint3d c;
    if (!AcGeLine3d(q.p[1], q.p[2]).intersectWith(AcGeLine3d(q.p[3], q.p[0]), c))
    {
        const AcGeLine3d poslednja(q.p[1], q.p[2]), prva(q.p[3], q.p[0]);
        // After a half turn both bars can lie on one line, which has no single crossing point; the
        // arc's centre on both lines then identifies the pivot.
        if (q.luk0 && poslednja.isOn(q.l0.center()) && prva.isOn(q.l0.center())) return prvaPutanja();
        return put;
    }
    const AcGeVector3d v0 = q.p[0] - c, v1 = q.p[1] - c;
    if (v0.length() < Tol()) return put;
    AcGeVector3d n = v0.crossProduct(v1);
    // The cross product vanishes when both ends are in line with the pivot, so the plane's normal
    // serves as the axis.
    n = n.length() > Tol() * Tol() ? n.normal() : Normala(m_poly);
    const double ugao = v0.angleTo(v1, n);
    // The arc keeps P0's radius and ends on the last bar's line, not necessarily at P1: with P0 2
    // and P1 5 from the pivot and a quarter turn, its length is pi.
    put.AppendSegment(AcGeCircArc3d(q.p[0], Okreni(q.p[0], c, ugao / 2, n), Okreni(q.p[0], c, ugao, n)));
    return put;
}

double ClSegFunc::GetLength() const
{
    return GetPath().GetTotalLength();
}

int ClSegFunc::Intersect(double a, double b, AcGeLineSeg3d& segment) const
{
    SCetvorougao q;
    if (!Procitaj(m_poly, q)) return 0;
    // One bar, or none: the first one's segment, never a division by zero.
    if (!(b > 0))
    {
        segment.set(q.p[0], q.p[3]);
        return 1;
    }
    const double tol = Tol();
    const double duzina = GetLength();
    const double t = duzina * a / b;
    if (!std::isfinite(t)) return 0;
    // The end bars are returned as stored, ahead of any cutting, so they do not depend on an
    // intersection found right at a corner.
    if (std::fabs(t) <= tol)
    {
        segment.set(q.p[0], q.p[3]);
        return 1;
    }
    if (std::fabs(t - duzina) <= tol)
    {
        segment.set(q.p[1], q.p[2]);
        return 1;
    }

    AcGeLine3d linija;
    AcGeRay3d zrak;
    const AcGeLinearEnt3d* sece = &linija;
    if (!Rotira(q))
    {
        // Dividing P0 P1 gives the same share as dividing the perpendicular path: for P0 P1 = 4,
        // bar 1 of 4 passes 1 from P0, parallel to the first bar.
        const AcGePoint3d tacka = q.p[0] + (q.p[1] - q.p[0]) * (a / b);
        linija.set(tacka, q.p[3] - q.p[0]);
    }
    else if (Konstantna(q) && q.luk0)
    {
        // Arc length over radius is the turn: on radius 2 with a quarter sweep the path is pi
        // long, and bar 1 of 2 turns by pi / 4.
        const double ugao = t / q.l0.radius();
        const AcGePoint3d c = q.l0.center();
        const AcGeVector3d n = q.l0.normal();
        linija.set(Okreni(q.p[0], c, ugao, n), Okreni(q.p[3], c, ugao, n));
    }
    else
    {
        AcGePoint3d c;
        if (!Centar(q, c)) return 0;
        const AcGeVector3d v0 = q.p[0] - c;
        const double r = v0.length();
        if (r < tol) return 0;
        AcGeVector3d n = Normala(m_poly);
        // Turns the axis over when needed, so that the rotation runs from P0 towards P1.
        if (v0.crossProduct(q.p[1] - c).dotProduct(n) < 0) n = -n;
        AcGeVector3d smer = v0;
        // A ray, unlike a line, does not reach behind the pivot, where it could meet an arc path a
        // second time. On a path arc of radius 2 and length pi, bar 1 of 3 lies at pi / 3 along
        // it, a turn of pi / 6.
        zrak.set(c, smer.rotateBy(t / r, n));
        sece = &zrak;
    }
    AcGePoint3d prvi, drugi;
    // Both paths must be met exactly once; segment is written only after this and the length test,
    // so a failed cut leaves it untouched.
    if (!JednaTacka(q.luk0, q.l0, q.Duz0(), *sece, prvi) || !JednaTacka(q.luk2, q.l2, q.Duz2(), *sece, drugi))
        return 0;
    if (prvi.distanceTo(drugi) <= tol) return 0;
    segment.set(prvi, drugi);
    return 1;
}

double ClSegFunc::GetLengthAt(double a, double b) const
{
    AcGeLineSeg3d segment;
    return Intersect(a, b, segment) ? segment.length() : 0;
}

Acad::ErrorStatus ClSegFunc::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    ClGePolyline3d poly;
    // Read into locals first: polyline and type are assigned together once the whole record has
    // been read without error.
    if (Acad::ErrorStatus es = poly.dwgInFields(filer)) return es;
    int32_t tip = 0;
    filer->readInt32(&tip);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_poly = poly;
    m_nTip = tip;
    return Acad::eOk;
}

Acad::ErrorStatus ClSegFunc::dwgOutFields(AcDbDwgFiler* filer) const
{
    // The order version, polyline, type must match dwgInFields, which accepts no version but 1.
    filer->writeInt32(1);
    m_poly.dwgOutFields(filer);
    filer->writeInt32(m_nTip);
    return filer->filerStatus();
}
