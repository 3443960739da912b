/*
 * Spreads bars along a distribution line, straight or arc, and works out where a bar lies, how
 * many there are, their total length and their label. A bar is addressed by a parameter t, 0 at
 * the start of the line and 1 at its end; t gives a point, a direction and a rotation, which
 * together with the bar's shape place its reference segment. Lengths and label data come from the
 * parent position, which is opened for reading and closed again before the method returns. The
 * calculations use only segment 0 of the line and the front entry of m_segmenti.
 */
#include "s3convert/Series/SerijaUPloci.h"

#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <algorithm>
#include <cmath>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(ClSerijaUPloci, ClSerija, 0, L"DXFSERIJAUPLOCI", L"Stavrix3")

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

// The value goes out as its raw bytes, so the type of a member fixes the layout of the record:
// widening an int32_t member would shift everything filed after it. Points and vectors have
// overloads of their own that write three doubles.
template <class T> void Upisi(AcDbDwgFiler* f, const T& v)
{
    f->writeBytes(&v, sizeof v);
}
void Upisi(AcDbDwgFiler* f, const AcGePoint3d& p)
{
    const double v[3] = {p.x, p.y, p.z};
    f->writeBytes(v, sizeof v);
}
void Upisi(AcDbDwgFiler* f, const AcGeVector3d& p)
{
    const double v[3] = {p.x, p.y, p.z};
    f->writeBytes(v, sizeof v);
}
// The result of the read is dropped here; dwgInFields asks the filer for its status after a run of
// these calls.
template <class T> void Procitaj(AcDbDwgFiler* f, T& v)
{
    f->readBytes(&v, sizeof v);
}
void Procitaj(AcDbDwgFiler* f, AcGePoint3d& p)
{
    // Seeded with the present coordinates, so that a read which delivers nothing leaves the point
    // unchanged.
    double v[3] = {p.x, p.y, p.z};
    f->readBytes(v, sizeof v);
    p = {v[0], v[1], v[2]};
}
void Procitaj(AcDbDwgFiler* f, AcGeVector3d& p)
{
    double v[3] = {p.x, p.y, p.z};
    f->readBytes(v, sizeof v);
    p = {v[0], v[1], v[2]};
}
} // namespace

ClSerijaUPloci::ClSerijaUPloci()
{
    m_bCrtajKotnuLiniju = 0;
    ClSegSer s;
    s.SetDuzina(100);
    s.SetRazmak(10);
    m_segmenti.push_back(s);
}

void ClSerijaUPloci::SetParamReprezenta(double t)
{
    m_dParamReprezenta = std::clamp(t, 0.0, 1.0);
}

void ClSerijaUPloci::GetParametrePreseka(double& sred, double& poc, double& kraj) const
{
    sred = m_dParamPresekaSred;
    poc = m_dParamPresekaPoc;
    kraj = m_dParamPresekaKraj;
}

// A radial series stands square to its arc, so the stored angle only picks the side: the nearer of
// 90 and 270 degrees. A stored 200 degrees is 70 away from 270 and 110 away from 90 and gives 270.
// m_dUgao itself is kept and applies again once the series is no longer radial.
double ClSerijaUPloci::GetUgao() const
{
    if (!m_bRadijalno) return m_dUgao;
    return std::fabs(m_dUgao - 3 * kPi / 2) > std::fabs(m_dUgao - kPi / 2) ? kPi / 2 : 3 * kPi / 2;
}

void ClSerijaUPloci::SetUgao(double ugao)
{
    if (m_dUgao < 0) m_dUgao += 2 * kPi;
    // An angle with a sine near zero, such as 180 degrees, would lay the bars along the
    // distribution line and bring the width in GetSirinaRaspodele to zero. It is ignored and the
    // earlier angle stays.
    if (std::fabs(std::sin(ugao)) > Tol()) m_dUgao = ugao;
}

void ClSerijaUPloci::SetRadijalno(int v)
{
    // Radial needs an arc to turn about, so on a straight line the flag becomes 0 whatever is
    // asked.
    m_bRadijalno = m_LinijaRaspodele.IsArcSegment(0) ? v : 0;
}

int ClSerijaUPloci::GetUzengijaPozicije() const
{
    // The parent comes back open. It must be closed on each path that got a pointer, and whatever
    // is needed from it must be read before that.
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return 0;
    const int uzengija = p->GetUzengija();
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    return uzengija;
}

// Reads segment 0. For an arc, s and e are the ends of its chord and luk, if given, receives the
// arc itself; for a straight line luk is left untouched, so callers look at jeLuk before using it.
bool ClSerijaUPloci::Segment(AcGePoint3d& s, AcGePoint3d& e, AcGeCircArc3d* luk, bool& jeLuk) const
{
    jeLuk = m_LinijaRaspodele.IsArcSegment(0) != 0;
    if (!jeLuk) return m_LinijaRaspodele.SGetAt(0, s, e) != 0;
    AcGePoint3d m;
    if (!m_LinijaRaspodele.SGetAtArc(0, s, m, e)) return false;
    if (luk) luk->set(s, m, e);
    return true;
}

AcGePoint3d ClSerijaUPloci::GetTackaNaParametru(double t) const
{
    AcGePoint3d s, e;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    if (!Segment(s, e, &luk, jeLuk)) return s;
    if (!jeLuk) return s + (e - s) * t;
    // Equal steps of t are equal steps of angle here, whereas on a non-radial arc they are equal
    // steps along the chord.
    if (m_bRadijalno) return luk.evalPoint(luk.startAng() + t * (luk.endAng() - luk.startAng()));
    // The chord's point carried across to the arc, perpendicular to the chord.
    const AcGePoint3d q = s + (e - s) * t;
    AcGeVector3d d = (e - s).normal();
    d.rotateBy(kPi / 2, luk.normal());
    const AcGeVector3d w = q - luk.center();
    // Puts q + d * x into the circle's equation, giving x = -b ± sqrt(b * b - c). With radius 5,
    // centre (0, -4), q at the origin and d = (0, 1), b is 4 and c is -9, so x is 1 or -9 and the
    // points are (0, 1) and (0, -9).
    const double b = w.dotProduct(d), c = w.dotProduct(w) - luk.radius() * luk.radius();
    const double disk = b * b - c;
    if (disk < 0) return q;
    const AcGePoint3d p1 = q + d * (-b - std::sqrt(disk)), p2 = q + d * (-b + std::sqrt(disk));
    // The perpendicular cuts the full circle twice; the point on the arc proper is wanted. p1 is
    // kept unless p2 alone lies on the arc.
    return luk.isOn(p2) && !luk.isOn(p1) ? p2 : p1;
}

// For a radial series this is the tangent, the radius at t turned by a quarter about the arc's
// normal. Otherwise it is the direction of the chord, the same for every t, so the bars stay
// parallel even along an arc.
AcGeVector3d ClSerijaUPloci::GetSmerNaParametru(double t) const
{
    AcGePoint3d s, e;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    if (!Segment(s, e, &luk, jeLuk)) return AcGeVector3d(1, 0, 0);
    if (jeLuk && m_bRadijalno)
    {
        AcGeVector3d r = (GetTackaNaParametru(t) - luk.center()).normal();
        return r.rotateBy(kPi / 2, luk.normal());
    }
    return (e - s).normal();
}

double ClSerijaUPloci::GetSirinaRaspodele() const
{
    AcGePoint3d s, e;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    if (!Segment(s, e, &luk, jeLuk)) return 0.0;
    const double L = jeLuk && m_bRadijalno ? luk.length(luk.startAng(), luk.endAng()) : s.distanceTo(e);
    // The width is measured square to the bars: a line of 400 with bars at 30 degrees to it gives
    // 200. For a radial series GetUgao returns 90 or 270 degrees, so the full arc length remains.
    return L * std::fabs(std::sin(GetUgao()));
}

// Stores the line in a frame of its own, with the origin at its start and x along the chord.
// Returns 0 before anything is changed if segment 0 cannot be read.
int ClSerijaUPloci::SetLinijaRaspodele(const ClGePolyline3d& linija)
{
    AcGePoint3d s, e, m;
    const bool jeLuk = linija.IsArcSegment(0) != 0;
    if (jeLuk ? !linija.SGetAtArc(0, s, m, e) : !linija.SGetAt(0, s, e)) return 0;
    const AcGeVector3d x = (e - s).normal();
    AcGeVector3d z;
    if (jeLuk)
    {
        const AcGeCircArc3d luk(s, m, e);
        // In the usual measure a bulge of 1 is a half circle. Beyond that, perpendiculars raised
        // from the chord no longer reach the whole arc, so the series is made radial.
        if (std::fabs(s3poly::GetArcBulge(luk)) > 1 - Tol()) m_bRadijalno = 1;
        z = x.crossProduct((s3poly::GetArcMidPoint(luk) - s).normal()).normal();
    }
    else
    {
        m_bRadijalno = 0;
        // World Z serves as the first guess for the normal; a line running along Z itself would
        // give no cross product with it, hence Y.
        z = x.isParallelTo(AcGeVector3d(0, 0, 1)) ? AcGeVector3d(0, 1, 0) : AcGeVector3d(0, 0, 1);
    }
    const AcGeVector3d y = z.crossProduct(x).normal();
    // The guessed z need not be square to x, so it is recomputed once y is known. For x = (0.6, 0,
    // 0.8), y is (0, 1, 0) and z becomes (-0.8, 0, 0.6).
    z = x.crossProduct(y);
    AcGeMatrix3d okvir;
    okvir.setCoordSystem(s, x, y, z);
    ClGePolyline3d kopija = linija;
    kopija.SetAxes(x, y);
    kopija.transformBy(okvir.inverse());
    kopija.Normalize();
    kopija.SetLCS(AcGeMatrix3d());
    m_LinijaRaspodele = kopija;
    m_LinijaRaspodele.SetLCS(okvir);
    // Has to follow the assignment of the line and of m_bRadijalno, since the width is computed
    // from both.
    if (!m_segmenti.empty()) m_segmenti.front().SetDuzina(GetSirinaRaspodele());
    return 1;
}

// Replaces the arc by one about the same centre passing through tacka, closed except for one
// spacing, so that the last bar does not fall on the first. Returns 0 for a straight line or when
// fewer than three whole spacings fit round the circle.
int ClSerijaUPloci::SetCircleRadius(const AcGePoint3d& tacka)
{
    AcGePoint3d s, e;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    if (!Segment(s, e, &luk, jeLuk) || !jeLuk || m_segmenti.empty()) return 0;
    const AcGePoint3d c = luk.center();
    const AcGeVector3d n = luk.normal();
    const double r = tacka.distanceTo(c), korak = m_segmenti.front().m_dRazmak;
    if (!(korak <= 5 * r) || r <= Tol()) return 0;
    // Whole spacings in the circumference. Radius 100 and spacing 100 give 6.28, so h is 6 and the
    // arc runs from 0 through 45 to 300 degrees, stopping 60 degrees short of its start.
    const double h = std::trunc(2 * kPi * r / korak);
    if (h < 3) return 0;
    const AcGeVector3d u = (tacka - c).normal();
    AcGeVector3d u2 = u, u3 = u;
    u2.rotateBy(kPi / 4, n);
    u3.rotateBy(-2 * kPi / h, n);
    const AcGeCircArc3d krug(c + u * r, c + u2 * r, c + u3 * r);
    ClGePolyline3d kopija = m_LinijaRaspodele;
    if (!kopija.SetSegment(0, krug) || !SetLinijaRaspodele(kopija)) return 0;
    m_segmenti.front().SetDuzina(krug.length(krug.startAng(), krug.endAng()));
    return 1;
}

namespace
{
// The chords of the shape's segments.
std::vector<AcGeVector3d> Tetive(const ClGePolyline3d& oblik)
{
    std::vector<AcGeVector3d> c;
    for (int i = 0; i < oblik.GetSegmentCount(); ++i)
    {
        AcGePoint3d a, m, b;
        if (oblik.IsArcSegment(i) ? oblik.SGetAtArc(i, a, m, b) : oblik.SGetAt(i, a, b)) c.push_back(b - a);
    }
    return c;
}

// Where the line through p along u meets the line through q along v, in their plane; false for
// parallel lines.
bool Presek(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q, const AcGeVector3d& v,
            AcGePoint3d& x)
{
    const AcGeVector3d n = u.crossProduct(v);
    const double nn = n.dotProduct(n);
    if (nn <= 1e-24) return false;
    // u and v need not be unit vectors, as dividing by nn removes their lengths. For p = (0, 0), u
    // = (1, 0), q = (2, -1) and v = (0, 1) the factor is 2 and x is (2, 0).
    x = p + u * ((q - p).crossProduct(v).dotProduct(n) / nn);
    return true;
}

bool NaPravoj(const AcGePoint3d& x, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGeVector3d d = b - a;
    // Coinciding a and b give no direction, so the test becomes one of distance to a point.
    // Otherwise the line is unbounded: x may lie beyond a or b.
    if (d.length() <= Tol()) return x.distanceTo(a) <= Tol();
    return d.normal().crossProduct(x - a).length() <= Tol();
}

// The first point of the arc on the line through p along u (from p in the direction of u).
bool PresekSaLukom(const AcGeCircArc3d& luk, const AcGePoint3d& p, const AcGeVector3d& u, AcGePoint3d& x)
{
    const AcGeVector3d d = u.normal();
    const AcGeVector3d w = p - luk.center();
    const double b = w.dotProduct(d), c = w.dotProduct(w) - luk.radius() * luk.radius();
    const double disk = b * b - c;
    if (disk < 0) return false;
    // The smaller root comes first, and it may be negative, so a point behind p counts too. Roots
    // that fall on the circle but off the arc are passed over.
    for (double s : {-b - std::sqrt(disk), -b + std::sqrt(disk)})
        if (luk.isOn(p + d * s))
        {
            x = p + d * s;
            return true;
        }
    return false;
}
} // namespace

// Turns the shape so that its main direction lies along x. That direction is the longest chord,
// unless the chords added up along one of them reach further. Chords (100, 0), (0, 120), (100, 0)
// have 120 as the longest, but add up to 200 along x, so x wins. In a closed shape the chords
// cancel out and the longest one decides.
void MakeCanonicalShape(ClGePolyline3d& out, const ClGePolyline3d& oblik)
{
    const double tol = Tol();
    const std::vector<AcGeVector3d> c = Tetive(oblik);
    AcGeVector3d L(0, 0, 0), B(0, 0, 0);
    double najbolji = 0;
    for (const AcGeVector3d& ci : c)
        if (ci.length() > L.length() + tol) L = ci;
    for (const AcGeVector3d& ci : c)
    {
        if (ci.length() <= tol) continue;
        double zbir = 0;
        for (const AcGeVector3d& cj : c)
            if (cj.length() > tol) zbir += cj.length() * cj.normal().dotProduct(ci.normal());
        if (zbir > najbolji + tol)
        {
            najbolji = zbir;
            B = ci;
        }
    }
    const AcGeVector3d glavni = najbolji > L.length() + tol ? B : L;
    out = oblik;
    out.transformBy(glavni.rotateTo(AcGeVector3d(1, 0, 0), oblik.GetNormal()));
}

void GetCanonicalTransform(const ClGePolyline3d& oblik, AcGeMatrix3d& out)
{
    ClGePolyline3d kanonski;
    MakeCanonicalShape(kanonski, oblik);
    // The rotation is recovered from the coordinate systems before and after, which relies on
    // transformBy carrying the shape's system along with it.
    out = kanonski.GetLCS() * oblik.GetLCS().inverse();
}

// R1 is applied first and turns the bar by the change of angle since the reference was taken; R2
// then swings the reference direction to the one at t. With a reference of 90 degrees and an angle
// of 60, R1 turns by -30.
AcGeMatrix3d ClSerijaUPloci::GetRotacijuNaParametru(double t) const
{
    const AcGeVector3d n = m_LinijaRaspodele.GetNormal();
    const AcGeMatrix3d R1 = AcGeMatrix3d::rotation(GetUgao() - m_dRefUgao, n);
    const AcGeMatrix3d R2 = m_vRefSmer.rotateTo(GetSmerNaParametru(t), n);
    return R2 * R1;
}

ClGePolyline3d ClSerijaUPloci::GetOblikNaParametru(double t) const
{
    // A shape of the series' own is the same for every t and is returned as it is, without the
    // transformation that the position's shape gets.
    if (m_bSopstveniOblik) return m_SopstveniOblik;
    ClGePolyline3d oblik = OblikPozicije(t, false);
    oblik.transformBy(m_mTransformacijaOblika);
    return oblik;
}

// Chooses the reference line of the bounding box, a middle line or an edge, and as popreko the
// middle line square to it. For a box from (0, 0) to (200, 50), value 1 gives (0, 50) to (200, 50)
// and popreko (100, 0) to (100, 50). An unknown value gives two segments of zero length at the
// origin.
void ClSerijaUPloci::SegmentiOkvira(const AcGeLineSeg3d& okvir, AcGeLineSeg3d& ref,
                                    AcGeLineSeg3d& popreko) const
{
    const double x0 = okvir.startPoint().x, y0 = okvir.startPoint().y, x1 = okvir.endPoint().x,
                 y1 = okvir.endPoint().y, xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const AcGeLineSeg3d vodoravna(AcGePoint3d(x0, ym, 0), AcGePoint3d(x1, ym, 0));
    const AcGeLineSeg3d uspravna(AcGePoint3d(xm, y0, 0), AcGePoint3d(xm, y1, 0));
    switch (m_nReferentnaLinija)
    {
    case 0:
        ref = vodoravna, popreko = uspravna;
        break;
    case 1:
        ref.set(AcGePoint3d(x0, y1, 0), AcGePoint3d(x1, y1, 0)), popreko = uspravna;
        break;
    case 2:
        ref.set(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y0, 0)), popreko = uspravna;
        break;
    case 3:
        ref = uspravna, popreko = vodoravna;
        break;
    case 4:
        ref.set(AcGePoint3d(x0, y0, 0), AcGePoint3d(x0, y1, 0)), popreko = vodoravna;
        break;
    case 5:
        ref.set(AcGePoint3d(x1, y0, 0), AcGePoint3d(x1, y1, 0)), popreko = vodoravna;
        break;
    default:
        ref.set(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0));
        popreko = ref;
        break;
    }
}

// The box is taken in the canonical pose, where its sides follow the bar's main direction, and the
// segments are then carried back to the shape as it lies.
void ClSerijaUPloci::GetReferenceSegments(const ClGePolyline3d& oblik, AcGeLineSeg3d& ref,
                                          AcGeLineSeg3d& popreko) const
{
    ClGePolyline3d kanonski;
    MakeCanonicalShape(kanonski, oblik);
    const AcGeMatrix3d K = kanonski.GetLCS() * oblik.GetLCS().inverse(), nazad = K.inverse();
    SegmentiOkvira(kanonski.GetExtents(), ref, popreko);
    for (AcGeLineSeg3d* s : {&ref, &popreko})
    {
        AcGePoint3d a = s->startPoint(), b = s->endPoint();
        s->set(a.transformBy(nazad), b.transformBy(nazad));
    }
}

// Shifts the reference segment so that its point at parameter a falls on P, then turns it about P.
// With the segment (0, 0) to (100, 0), a = 0.25, P = (10, 10) and a quarter turn about z, the
// result is (10, -15) to (10, 85).
void ClSerijaUPloci::PlaceReferenceSegment(AcGeLineSeg3d& out, const ClGePolyline3d& oblik,
                                           const AcGePoint3d& P, double a, const AcGeMatrix3d& R) const
{
    AcGeLineSeg3d G, popreko;
    GetReferenceSegments(oblik, G, popreko);
    const AcGeVector3d pomak = P - G.evalPoint(a);
    AcGeVector3d s = G.startPoint() + pomak - P, e = G.endPoint() + pomak - P;
    s.transformBy(R);
    e.transformBy(R);
    out.set(P + s, P + e);
}

AcGeLineSeg3d& ClSerijaUPloci::GetSegmentReprezenta(AcGeLineSeg3d& out) const
{
    PlaceReferenceSegment(out, GetOblikNaParametru(m_dParamReprezenta), GetTackaReprezenta(),
                          m_dParamPresekaSred, GetRotacijuReprezenta());
    return out;
}

AcGeLineSeg3d& ClSerijaUPloci::GetSegmentSipke(AcGeLineSeg3d& out, double t, double* crossing) const
{
    const double tol = Tol();
    const AcGePoint3d P = GetTackaNaParametru(t);
    const AcGeMatrix3d Rt = GetRotacijuNaParametru(t);
    const ClGePolyline3d oblik = GetOblikNaParametru(t);
    double c = 0.5;
    // The ends are tested first, so a representative bar at 0 or 1 takes the crossing of that end.
    if (std::fabs(t) <= tol)
        c = m_dParamPresekaPoc;
    else if (std::fabs(t - 1) <= tol)
        c = m_dParamPresekaKraj;
    else if (std::fabs(t - m_dParamReprezenta) <= tol)
        c = m_dParamPresekaSred;
    else if (m_bRadijalno)
        c = m_dParamPresekaPoc;
    else
    {
        // The first, last and representative bars at their stored crossings.
        auto Stalna = [&](AcGeLineSeg3d& out, double tt)
        {
            const double cc = std::fabs(tt) <= tol       ? m_dParamPresekaPoc
                              : std::fabs(tt - 1) <= tol ? m_dParamPresekaKraj
                                                         : m_dParamPresekaSred;
            PlaceReferenceSegment(out, GetOblikNaParametru(tt), GetTackaNaParametru(tt), cc,
                                  GetRotacijuNaParametru(tt));
        };
        AcGeLineSeg3d B0, B1, Br, Bx;
        Stalna(B0, 0);
        Stalna(B1, 1);
        Stalna(Br, m_dParamReprezenta);
        // Placed by its middle for a trial: its line and length are what count, and the true
        // crossing is found on it below.
        PlaceReferenceSegment(Bx, oblik, P, 0.5, Rt);
        const AcGeVector3d smer = Bx.endPoint() - Bx.startPoint();
        bool krajevi = false, nadjen = false;
        AcGePoint3d g;
        if (NaPravoj(Br.startPoint(), B0.startPoint(), B1.startPoint()))
            nadjen = Presek(B0.startPoint(), B1.startPoint() - B0.startPoint(), Bx.startPoint(), smer, g);
        else
        {
            AcGeCircArc3d luk(B0.startPoint(), Br.startPoint(), B1.startPoint());
            if (!NaPravoj(Br.endPoint(), B0.endPoint(), B1.endPoint()))
            {
                const AcGeCircArc3d ae(B0.endPoint(), Br.endPoint(), B1.endPoint());
                // When both the starts and the ends of the three fixed bars lie on arcs, the
                // longer arc guides the bars between them. krajevi records that g then marks the
                // bar's end, not its start.
                if (ae.length(ae.startAng(), ae.endAng()) > luk.length(luk.startAng(), luk.endAng()))
                {
                    luk = ae;
                    krajevi = true;
                }
            }
            nadjen = PresekSaLukom(luk, Bx.startPoint(), smer, g);
        }
        // No meeting point: the bar crosses at its middle.
        if (nadjen && smer.length() > tol)
        {
            // P is at the crossing and g where the bar's start belongs, so their distance over the
            // bar's length is the parameter. For a bar of 200 with g 60 away from P, c is 0.3; if
            // g marks the end, it is 0.7.
            c = g.distanceTo(P) / smer.length();
            if (krajevi) c = 1 - c;
        }
    }
    PlaceReferenceSegment(out, oblik, P, c, Rt);
    if (crossing) *crossing = c;
    return out;
}

int32_t ClSerijaUPloci::Komada() const
{
    return m_segmenti.empty() ? 0 : m_segmenti.front().m_nBroj;
}

int ClSerijaUPloci::GetBrojSipki(int onlyInSpecification) const
{
    if (onlyInSpecification && !m_bSpecifikacija) return 0;
    // The cast comes first so that the product is formed in 64 bits before UBroj turns it into the
    // result. A multiplier of 3, both sides and 12 bars make 72.
    return UBroj((int64_t)UmnozakUBloku() * (m_bObostrano ? 2 : 1) * Komada());
}

std::vector<double> ClSerijaUPloci::DuzineSipki(const ClVarPozicijaSipke& pozicija, double kuke) const
{
    // The bars are spaced evenly over the width and the position is asked for its shape at each
    // distance: 5 bars over 400 are measured at 0, 100, 200, 300 and 400. With no bars the list is
    // empty.
    const int n = Komada();
    const double w = GetSirinaRaspodele();
    std::vector<double> duzine;
    for (int j = 0; j < n; ++j)
    {
        // A single bar lies at the start.
        const double t = n > 1 ? (double)j / (n - 1) : 0.0;
        ClGePolyline3d oblik;
        pozicija.GetGeometryAt(oblik, t * w, w);
        duzine.push_back(DuzinaSipke(oblik) + kuke);
    }
    return duzine;
}

// Bars of a variable position differ in length and are added one by one, each times the multiplier
// and the sides; otherwise one length is multiplied by the bar count. A series outside the
// specification counts as 0.
double ClSerijaUPloci::GetUkupnaDuzina() const
{
    if (!m_bSpecifikacija) return 0.0;
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return 0.0;
    const double kuke = DodatakKuka(*p);
    double ukupno = 0;
    if (const auto* var = ClVarPozicijaSipke::cast(p))
    {
        const double naBar = (double)UmnozakUBloku() * (m_bObostrano ? 2 : 1);
        for (double d : DuzineSipki(*var, kuke))
            ukupno += naBar * d;
    }
    else
        ukupno = (DuzinaSipke(p->GetGeometry()) + kuke) * GetBrojSipki(1);
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    return ukupno;
}

// Returns false with broj and tekst untouched if the application object or the parent position
// cannot be opened.
bool ClSerijaUPloci::GetTekstOznake(std::wstring& broj, std::wstring& tekst) const
{
    AcDbObject* koren = nullptr;
    if (ClS3App::Open(koren, database()) != Acad::eOk) return false;
    const int tip = static_cast<ClS3App*>(koren)->m_Standard.GetStandard();
    koren->close();
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p) return false;
    ClKotaSipkeString oznaka;
    oznaka.SetTip(tip);
    oznaka.SetPozicija(p->GetRedniBroj());
    oznaka.SetCelik(p->GetCelik());
    oznaka.SetFi(p->GetFi());
    oznaka.SetUzengija(p->GetUzengija());
    oznaka.SetBroj(Komada());
    if (!m_segmenti.empty()) oznaka.SetRazmak(m_segmenti.front().m_dRazmak);
    // Only this type carries a length. For a variable position it is the mean, where adding 0.499
    // before truncating rounds an exact half down: lengths 250 and 251 give 250, while a mean of
    // 250.6 gives 251.
    if (tip == 6)
    {
        const double kuke = DodatakKuka(*p);
        if (const auto* var = ClVarPozicijaSipke::cast(p))
        {
            const std::vector<double> duzine = DuzineSipki(*var, kuke);
            double zbir = 0;
            for (double d : duzine)
                zbir += d;
            // Without bars there is no mean.
            if (!duzine.empty()) oznaka.SetProsecnaDuzina(std::trunc(zbir / duzine.size() + 0.499));
        }
        else
            oznaka.SetDuzina(DuzinaSipke(p->GetGeometry()) + kuke);
    }
    broj = std::to_wstring(p->GetRedniBroj());
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    if (m_szNaziv[0]) oznaka.SetDodatak(m_szNaziv);
    oznaka.SetObostrano(m_bObostrano);
    oznaka.Format();
    tekst = oznaka.GetText();
    return true;
}

AcDbObjectId& ClSerijaUPloci::ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj)
{
    AcDbObjectId stara;
    PremestiUPoziciju(out, oplata, broj, true, &stara);
    // Moved: the new position's shape is carried onto the bars as they lie.
    if (!out.isNull() && out != stara) PrilagodiNovojPoziciji(stara, out);
    return out;
}

ClGePolyline3d& ClSerijaUPloci::GetGeometrija(ClGePolyline3d& out) const
{
    out = m_LinijaRaspodele;
    return out;
}

void ClSerijaUPloci::SetGeometrija(ClGePolyline3d poly)
{
    SetLinijaRaspodele(poly);
}

ClGePolyline3d& ClSerijaUPloci::GetOblikSipke(ClGePolyline3d& out, int& followsPosition) const
{
    out = m_SopstveniOblik;
    // 1 only when the shape is marked as saved and the series has none of its own; out receives
    // m_SopstveniOblik in either case.
    followsPosition = m_bOblikSacuvan && !m_bSopstveniOblik ? 1 : 0;
    return out;
}

Acad::ErrorStatus ClSerijaUPloci::getStartPoint(AcGePoint3d& point) const
{
    point = GetTackaNaParametru(0);
    // The distribution line is kept in the series' own coordinates, so m_Matrix is applied last.
    point.transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::getEndPoint(AcGePoint3d& point) const
{
    point = GetTackaNaParametru(1);
    point.transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::transformBy(const AcGeMatrix3d& xform)
{
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::subErase(bool erasing)
{
    // The base class goes first: if it refuses, the position is not given up.
    if (Acad::ErrorStatus es = ClSerija::subErase(erasing)) return es;
    if (erasing) NapustiPromenljivuPoziciju();
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClSerija::dwgOutFields(filer)) return es;
    // The 12 is the record version, and the fields behind it run from the newest to the oldest.
    // The order must match dwgInFields step by step; a field added in front needs a higher version
    // here and a test for it there.
    for (int32_t v : {12, m_bOblikSacuvan, m_bPresekNaSipki, m_bNoviStilOznake, m_bPunPrikaz})
        Upisi(filer, v);
    Upisi(filer, m_dParamPresekaPoc);
    Upisi(filer, m_dParamPresekaKraj);
    Upisi(filer, m_bSopstveniOblik);
    if (Acad::ErrorStatus es = m_SopstveniOblik.dwgOutFields(filer)) return es;
    Upisi(filer, m_nReferentnaLinija);
    Upisi(filer, m_tTackaOznake);
    Upisi(filer, m_vSmerOznake);
    Upisi(filer, m_bKrug);
    if (Acad::ErrorStatus es = m_LinijaRaspodele.dwgOutFields(filer)) return es;
    for (double v : {m_dParamReprezenta, m_dParamPresekaSred, m_dRefUgao, m_dUgao})
        Upisi(filer, v);
    for (int32_t v : {m_bRadijalno, m_nRezimReprezenta, m_bObostrano})
        Upisi(filer, v);
    Upisi(filer, m_vRefSmer);
    filer->writeBytes(m_mTransformacijaOblika.entry, sizeof m_mTransformacijaOblika.entry);
    return filer->filerStatus();
}

Acad::ErrorStatus ClSerijaUPloci::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClSerija::dwgInFields(filer)) return es;
    int32_t v = 0;
    if (Acad::ErrorStatus es = filer->readBytes(&v, 4)) return es;
    if (v < 4 || v > 12) return RefuseLegacyRecord(filer);
    // Everything is read into a scratch object, so a record that breaks off leaves this class's
    // own fields as they were. Fields an older version lacks keep their defaults. The segments are
    // copied in because SetLinijaRaspodele below may change the front one's length.
    ClSerijaUPloci n;
    n.m_segmenti = m_segmenti;
    if (v >= 12) Procitaj(filer, n.m_bOblikSacuvan);
    if (v >= 10) Procitaj(filer, n.m_bPresekNaSipki);
    if (v >= 9) Procitaj(filer, n.m_bNoviStilOznake);
    if (v >= 8) Procitaj(filer, n.m_bPunPrikaz);
    if (v >= 7)
    {
        Procitaj(filer, n.m_dParamPresekaPoc);
        Procitaj(filer, n.m_dParamPresekaKraj);
    }
    if (v >= 6)
    {
        Procitaj(filer, n.m_bSopstveniOblik);
        // Checked before the polyline starts reading, since the calls above do not report a
        // failure themselves.
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        if (Acad::ErrorStatus es = n.m_SopstveniOblik.dwgInFields(filer)) return es;
    }
    if (v >= 5) Procitaj(filer, n.m_nReferentnaLinija);
    Procitaj(filer, n.m_tTackaOznake);
    Procitaj(filer, n.m_vSmerOznake);
    Procitaj(filer, n.m_bKrug);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (Acad::ErrorStatus es = n.m_LinijaRaspodele.dwgInFields(filer)) return es;
    for (double* d : {&n.m_dParamReprezenta, &n.m_dParamPresekaSred, &n.m_dRefUgao, &n.m_dUgao})
        Procitaj(filer, *d);
    for (int32_t* i : {&n.m_bRadijalno, &n.m_nRezimReprezenta, &n.m_bObostrano})
        Procitaj(filer, *i);
    Procitaj(filer, n.m_vRefSmer);
    filer->readBytes(n.m_mTransformacijaOblika.entry, sizeof n.m_mTransformacijaOblika.entry);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Up to version 6 there was one crossing for all bars, so the first and last take over the
    // representative one.
    if (v <= 6) n.m_dParamPresekaPoc = n.m_dParamPresekaKraj = n.m_dParamPresekaSred;
    if (v <= 8) n.m_bNoviStilOznake = 0;
    // Brings the line of an older record into its own frame. It must wait until the angle and the
    // radial flag are read, because the new segment length depends on them.
    if (v <= 10) n.SetLinijaRaspodele(ClGePolyline3d(n.m_LinijaRaspodele));
    if (n.m_LinijaRaspodele.IsArcSegment(0)) n.m_bOblikSacuvan = 0;
    // Reached only after a complete read. A new member has to be added to this list too, or its
    // value is lost with the scratch object.
    m_segmenti = n.m_segmenti;
    m_LinijaRaspodele = n.m_LinijaRaspodele;
    m_SopstveniOblik = n.m_SopstveniOblik;
    m_dParamReprezenta = n.m_dParamReprezenta;
    m_dParamPresekaSred = n.m_dParamPresekaSred;
    m_dRefUgao = n.m_dRefUgao;
    m_dUgao = n.m_dUgao;
    m_bRadijalno = n.m_bRadijalno;
    m_bObostrano = n.m_bObostrano;
    m_bSopstveniOblik = n.m_bSopstveniOblik;
    m_nRezimReprezenta = n.m_nRezimReprezenta;
    m_vRefSmer = n.m_vRefSmer;
    m_mTransformacijaOblika = n.m_mTransformacijaOblika;
    m_bKrug = n.m_bKrug;
    m_nReferentnaLinija = n.m_nReferentnaLinija;
    m_dParamPresekaPoc = n.m_dParamPresekaPoc;
    m_dParamPresekaKraj = n.m_dParamPresekaKraj;
    m_bPunPrikaz = n.m_bPunPrikaz;
    m_bNoviStilOznake = n.m_bNoviStilOznake;
    m_bPresekNaSipki = n.m_bPresekNaSipki;
    m_bOblikSacuvan = n.m_bOblikSacuvan;
    m_tTackaOznake = n.m_tTackaOznake;
    m_vSmerOznake = n.m_vSmerOznake;
    return Acad::eOk;
}
