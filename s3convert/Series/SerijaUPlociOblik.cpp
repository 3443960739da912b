// The legacy slab series as whole bar shapes: the representative bar placed and as drawn, its
// crossing with the distribution segment, the box and points, the host's intersections and
// snaps by selection marker, and the two section cuts.
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

// Reads the global tolerance on each call instead of caching it, so a change to that setting
// reaches the very next comparison.
double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

// One segment of a polyline as a host line or arc, world coordinates.
struct SSegment
{
    // Tells which of the two geometries below is valid; the other one keeps whatever it held
    // before.
    bool luk = false;
    AcGeLineSeg3d duz;
    AcGeCircArc3d krug;
};

// Reads segment n, counted from zero, into the arc or the line member. The flag is set before the
// points are read, so after a false return out must not be used.
bool SegmentOd(const ClGePolyline3d& p, int n, SSegment& out)
{
    AcGePoint3d a, m, b;
    out.luk = p.IsArcSegment(n) != 0;
    if (out.luk)
    {
        if (!p.SGetAtArc(n, a, m, b)) return false;
        out.krug.set(a, m, b);
        return true;
    }
    if (!p.SGetAt(n, a, b)) return false;
    out.duz.set(a, b);
    return true;
}

// The points where two segments meet, in the host's order.
std::vector<AcGePoint3d> Presecanja(const SSegment& a, const SSegment& b)
{
    // The line to line overload reports no count, so n is derived from its result there. The arc
    // overloads fill n themselves, and in the mixed case the arc is always the receiver.
    int n = 0;
    AcGePoint3d p1, p2;
    bool ima = false;
    if (!a.luk && !b.luk)
    {
        ima = a.duz.intersectWith(b.duz, p1);
        n = ima ? 1 : 0;
    }
    else if (a.luk && b.luk)
        ima = a.krug.intersectWith(b.krug, n, p1, p2);
    else
        ima = (a.luk ? a.krug : b.krug).intersectWith(a.luk ? b.duz : a.duz, n, p1, p2);
    std::vector<AcGePoint3d> out;
    if (!ima) return out;
    if (n >= 1) out.push_back(p1);
    if (n >= 2) out.push_back(p2);
    return out;
}

// The temporary host curve of one segment; null when the segment cannot be read.
std::unique_ptr<AcDbCurve> PrivremenaKriva(const ClGePolyline3d& p, int n)
{
    SSegment s;
    // The index is checked before the polyline is asked, so callers may pass a number derived from
    // a marker without testing it first. The caller owns the returned curve, which is not in any
    // database.
    if (n < 0 || n >= p.GetSegmentCount() || !SegmentOd(p, n, s)) return nullptr;
    if (s.luk) return std::unique_ptr<AcDbCurve>(s3poly::GeArcToDbArc(s.krug));
    return std::make_unique<AcDbLine>(s.duz.startPoint(), s.duz.endPoint());
}

// Flattens a direction so that PresekSaDuzi compares angles in plan only, whatever the slope of
// the cut or the bar.
AcGeVector3d BezZ(AcGeVector3d v)
{
    v.z = 0;
    return v;
}

AcGePoint3d Sredina(const AcGeLineSeg3d& s)
{
    return s.startPoint() + (s.endPoint() - s.startPoint()) / 2;
}

AcGeLineSeg3d Pomeren(const AcGeLineSeg3d& s, const AcGeMatrix3d& m)
{
    // The host's transformBy changes a point in place, so the ends are copied out and the segment
    // passed in stays as it was.
    AcGePoint3d a = s.startPoint(), b = s.endPoint();
    return AcGeLineSeg3d(a.transformBy(m), b.transformBy(m));
}
} // namespace

// Chooses among several crossings by weight: each shape segment through a point adds its length to
// that point. A line through the corner of legs 100 and 300 gives that corner 400, which beats a
// crossing inside a single segment of 350. Only the first segment of linija is used, and out is
// untouched on false.
bool ClSerijaUPloci::FindCrossingPoint(const ClGePolyline3d& oblik, const ClGePolyline3d& linija,
                                       AcGePoint3d& out)
{
    SSegment l;
    if (linija.GetSegmentCount() < 1 || !SegmentOd(linija, 0, l)) return false;
    std::vector<std::pair<AcGePoint3d, double>> tacke;
    for (int i = 0; i < oblik.GetSegmentCount(); ++i)
    {
        SSegment s;
        if (!SegmentOd(oblik, i, s)) continue;
        // An arc counts with its chord, not with its developed length.
        const double tezina = s.luk ? s.krug.startPoint().distanceTo(s.krug.endPoint()) : s.duz.length();
        std::vector<AcGePoint3d> p = Presecanja(s, l);
        // Of two points the second comes first.
        for (auto it = p.rbegin(); it != p.rend(); ++it)
        {
            bool spojena = false;
            for (auto& [t, w] : tacke)
                if (t.distanceTo(*it) <= Tol())
                {
                    // Neighbouring segments both report their shared corner, so points within
                    // tolerance are merged and their weights added.
                    w += tezina;
                    spojena = true;
                    break;
                }
            if (!spojena) tacke.emplace_back(*it, tezina);
        }
    }
    if (tacke.empty()) return false;
    size_t najbolja = 0;
    // The strict comparison keeps the earlier point on a tie, so the order in which points were
    // collected decides between equal weights.
    for (size_t i = 1; i < tacke.size(); ++i)
        if (tacke[i].second > tacke[najbolja].second) najbolja = i;
    out = tacke[najbolja].first;
    return true;
}

void ClSerijaUPloci::GetReferenceSegmentsPair(const ClGePolyline3d& oblik, const ClGePolyline3d& drugi,
                                              AcGeLineSeg3d& ref, AcGeLineSeg3d& popreko,
                                              AcGeLineSeg3d& drugiRef, AcGeLineSeg3d& drugiPopreko) const
{
    // Both pairs are measured in the frame of the first shape. The second shape's box is taken
    // after the first shape's canonical transform and then carried back by the inverse, so the two
    // pairs can be compared even if the second shape would have chosen another frame for itself.
    GetReferenceSegments(oblik, ref, popreko);
    AcGeMatrix3d K;
    GetCanonicalTransform(oblik, K);
    ClGePolyline3d kopija = drugi;
    kopija.transformBy(K);
    SegmentiOkvira(kopija.GetExtents(), drugiRef, drugiPopreko);
    const AcGeMatrix3d nazad = K.inverse();
    drugiRef = Pomeren(drugiRef, nazad);
    drugiPopreko = Pomeren(drugiPopreko, nazad);
}

// Moves a copy of the shape so that its anchor X falls on P, then turns it about P by R. X starts
// as the point at fraction a of the reference segment: from (0,0) to (400,0) with a = 0.25 it is
// (100,0).
void ClSerijaUPloci::PlaceShape(ClGePolyline3d& out, const ClGePolyline3d& oblik, const AcGePoint3d& P,
                                double a, const AcGeMatrix3d& R) const
{
    AcGeLineSeg3d G, popreko;
    GetReferenceSegments(oblik, G, popreko);
    const AcGeVector3d gd = G.endPoint() - G.startPoint();
    AcGePoint3d X = G.startPoint() + gd * a;
    // The anchor is moved onto the bar itself by a long line through X, square to the reference
    // segment in the shape's plane. The length test comes first because a zero vector has no
    // direction to rotate; if nothing is crossed, X stays on the reference segment.
    if (m_bPresekNaSipki && gd.length() > Tol())
    {
        AcGeVector3d normala = oblik.GetNormal();
        if (normala.isZeroLength()) normala = AcGeVector3d(0, 0, 1);
        const AcGeVector3d d = gd.normal().rotateBy(kPi / 2, normala.normal());
        ClGePolyline3d poprecna;
        poprecna.AppendPoint(X - d * 100000);
        poprecna.AppendPoint(X + d * 100000);
        AcGePoint3d presek;
        if (FindCrossingPoint(oblik, poprecna, presek)) X = presek;
    }
    out = oblik;
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d() + (P - X), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                         AcGeVector3d(0, 0, 1));
    AcGeMatrix3d okoP, nazad;
    okoP.setCoordSystem(P, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    nazad = okoP.inverse();
    // Reads from right to left: shift X onto P, bring P to the origin, rotate, and go back.
    // Rotating before the shift would swing the shape about the wrong point.
    out.transformBy(okoP * R * nazad * pomak);
}

// Returns the position's shape at fraction t of the distribution width, or an empty shape when the
// parent cannot be opened.
ClGePolyline3d ClSerijaUPloci::OblikPozicije(double t, bool zaobljen) const
{
    ClGePolyline3d oblik;
    AcDbObject* o = nullptr;
    if (OpenParent(o) != Acad::eOk) return oblik;
    if (const auto* var = ClVarPozicijaSipke::cast(o))
    {
        // A variable position takes a distance, not a fraction: t = 0.25 on a width of 4000 asks
        // for the shape at 1000.
        const double w = GetSirinaRaspodele();
        var->GetGeometryAt(oblik, t * w, w);
    }
    else if (const auto* p = ClPozicijaSipkeBase::cast(o))
        oblik = p->GetGeometry();
    if (const auto* p = ClPozicijaSipkeBase::cast(o); p && zaobljen)
    {
        ClGePolyline3d zaobljeni;
        // The result is copied into oblik before the parent is closed and while zaobljeni still
        // exists, so the returned shape depends on neither.
        oblik = p->GetTransformedGeometry(zaobljeni, oblik);
    }
    o->close();
    return oblik;
}

ClGePolyline3d& ClSerijaUPloci::GetOblikReprezenta(ClGePolyline3d& out) const
{
    // Places the shape in series coordinates; callers that need world coordinates apply m_Matrix
    // afterwards.
    PlaceShape(out, GetOblikNaParametru(m_dParamReprezenta), GetTackaReprezenta(), m_dParamPresekaSred,
               GetRotacijuReprezenta());
    return out;
}

// Builds the shape by two routes. An own shape is placed first and then passed through the
// parent's transformed geometry if rounding is on, with no hook calls. A shape from the position
// is rounded first, transformed, placed, and given its hooks last.
ClGePolyline3d& ClSerijaUPloci::GetIscrtaniOblik(ClGePolyline3d& out) const
{
    const bool zaobljen = GetPrikazZaobljen() != 0;
    if (m_bSopstveniOblik)
    {
        GetOblikReprezenta(out);
        if (!zaobljen) return out;
        // The placed shape is saved because out is cleared next; if the parent then cannot be
        // opened, the caller gets an empty shape, not an unrounded one.
        const ClGePolyline3d postavljen = out;
        out = ClGePolyline3d();
        AcDbObject* o = nullptr;
        if (OpenParent(o) != Acad::eOk) return out;
        if (const auto* p = ClPozicijaSipkeBase::cast(o)) p->GetTransformedGeometry(out, postavljen);
        o->close();
        return out;
    }
    ClGePolyline3d oblik = OblikPozicije(m_dParamReprezenta, zaobljen);
    oblik.transformBy(m_mTransformacijaOblika);
    PlaceShape(out, oblik, GetTackaReprezenta(), m_dParamPresekaSred, GetRotacijuReprezenta());
    AcDbObject* o = nullptr;
    if (OpenParent(o) != Acad::eOk) return out;
    if (const auto* p = ClPozicijaSipkeBase::cast(o))
    {
        // Hooks go onto the placed shape, after PlaceShape has found its anchor, so they cannot
        // shift the reference segment that the placing relies on.
        p->GetGeometryWithStartHook(out);
        p->GetGeometryWithEndHook(out);
    }
    o->close();
    return out;
}

// Finds where the bar crosses the distribution line and a unit direction between the two tangents.
// Returns 1 on success; on 0 neither output has been written.
int ClSerijaUPloci::GetPresekSaRaspodelom(const ClGePolyline3d& oblik, AcGePoint3d& tacka,
                                          AcGeVector3d& smer) const
{
    AcGePoint3d x;
    if (m_bPresekNaSipki)
    {
        if (!FindCrossingPoint(oblik, m_LinijaRaspodele, x)) return 0;
    }
    else
    {
        SSegment d;
        if (m_LinijaRaspodele.GetSegmentCount() < 1 || !SegmentOd(m_LinijaRaspodele, 0, d)) return 0;
        AcGePoint3dArray tacke;
        if (d.luk ? !oblik.IntersectWith(d.krug, tacke) : !oblik.IntersectWith(d.duz, tacke)) return 0;
        x = tacke[0];
    }
    // The point must lie on both curves, since the tangents below are taken at that very point.
    if (!oblik.IsOn(x) || !m_LinijaRaspodele.IsOn(x)) return 0;
    AcGeVector3d b, d;
    if (oblik.GetTangentAt(x, b) != Acad::eOk || m_LinijaRaspodele.GetTangentAt(x, d) != Acad::eOk ||
        b.isZeroLength() || d.isZeroLength())
        return 0;
    b.normalize();
    d.normalize();
    // For parallel tangents either the sum or the difference is zero and has no direction, so a
    // perpendicular is used instead.
    if (b.isParallelTo(d))
        smer = d.perpVector();
    else
    {
        // With unit vectors the sum and the difference are the two bisectors, and the shorter one
        // is kept. For b = (1,0) and d = (0.6,0.8) the sum is 1.789 long and the difference
        // (0.4,-0.8) is 0.894, so smer becomes about (0.447,-0.894). At a right angle the lengths
        // tie and the difference is favoured.
        const AcGeVector3d s = b + d, e = b - d;
        smer = e.length() <= s.length() ? e : s;
    }
    smer.normalize();
    tacka = x;
    return 1;
}

Acad::ErrorStatus ClSerijaUPloci::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    ClGePolyline3d linija = m_LinijaRaspodele, oblik;
    linija.transformBy(m_Matrix);
    // The box is taken after the transform, because a box transformed by a rotation would no
    // longer line up with the world axes.
    AcGeLineSeg3d okvir = linija.GetExtents();
    GetOblikReprezenta(oblik);
    // A shape that could not be had widens nothing.
    if (oblik.GetSegmentCount() > 0)
    {
        oblik.transformBy(m_Matrix);
        oblik.AddExtents(okvir);
    }
    lower = okvir.startPoint();
    upper = okvir.endPoint();
    return Acad::eOk;
}

// Appends points in world coordinates without clearing the array: the vertices of a polyline, or
// the centre and one further point of a circle. Other types add nothing, and the result is still
// eOk.
Acad::ErrorStatus ClSerijaUPloci::GetTackeOblika(AcGePoint3dArray& points) const
{
    ClGePolyline3d oblik;
    GetOblikReprezenta(oblik);
    oblik.transformBy(m_Matrix);
    if (oblik.GetType() == ClGePolyline3d::typePoliLinija)
    {
        for (int i = 0; i < oblik.GetVertexCount(); ++i)
        {
            AcGePoint3d p;
            if (oblik.PGetAt(i, p)) points.append(p);
        }
    }
    else if (oblik.GetType() == ClGePolyline3d::typeKrug)
    {
        AcGePoint3d centar, sav;
        double preklop = 0;
        AcGeVector3d normala;
        if (oblik.GetCircleData(centar, sav, preklop, normala))
        {
            points.append(centar);
            points.append(sav);
        }
    }
    return Acad::eOk;
}

namespace
{
// The temporary curve the marker names in the drawing: a segment of the representative bar, or
// past them the distribution segment; null for any other marker.
std::unique_ptr<AcDbCurve> KrivaMarkera(const ClSerijaUPloci& s, Adesk::LongPtr k)
{
    ClGePolyline3d oblik, linija;
    s.GetOblikReprezenta(oblik);
    s.GetGeometrija(linija);
    oblik.transformBy(s.GetMatrix());
    linija.transformBy(s.GetMatrix());
    const int n = oblik.GetSegmentCount();
    // Markers count from one and segments from zero. With three bar segments, markers 1 to 3 give
    // segments 0 to 2 and marker 4 gives the distribution segment.
    if (k >= 1 && k <= n) return PrivremenaKriva(oblik, (int)k - 1);
    if (k == n + 1) return PrivremenaKriva(linija, 0);
    return nullptr;
}
} // namespace

Acad::ErrorStatus ClSerijaUPloci::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                                   AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                                   Adesk::LongPtr otherMarker) const
{
    const std::unique_ptr<AcDbCurve> kriva = KrivaMarkera(*this, thisMarker);
    // A marker that names no curve is not an error: the call succeeds and adds no points. The
    // temporary curve is released when the method returns.
    return kriva ? kriva->intersectWith(other, kind, points, thisMarker, otherMarker) : Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                                   const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                   Adesk::LongPtr thisMarker,
                                                   Adesk::LongPtr otherMarker) const
{
    const std::unique_ptr<AcDbCurve> kriva = KrivaMarkera(*this, thisMarker);
    return kriva ? kriva->intersectWith(other, kind, projPlane, points, thisMarker, otherMarker) : Acad::eOk;
}

Acad::ErrorStatus ClSerijaUPloci::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                                    const AcGePoint3d& pickPoint,
                                                    const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const
{
    ClGePolyline3d oblik;
    GetIscrtaniOblik(oblik);
    // The count comes from the drawn shape, rounding and hooks included, and the later markers are
    // offsets from it. For n = 3, marker 4 is the distribution line, and 6 and 8 are the two end
    // bars.
    const Adesk::LongPtr n = oblik.GetSegmentCount(), k = gsSelectionMark;
    if (k <= n)
    {
        oblik.transformBy(m_Matrix);
        oblik.GetOsnapPoints(osnapMode, (int)k, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    else if (k == n + 1)
    {
        ClGePolyline3d linija = m_LinijaRaspodele;
        linija.transformBy(m_Matrix);
        // The line is a polyline of its own here, so its segment is addressed as 1 and not by the
        // series marker.
        linija.GetOsnapPoints(osnapMode, 1, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    else if (m_bPunPrikaz && (k == n + 3 || k == n + 5))
    {
        AcGeLineSeg3d sipka;
        // Parameters 0 and 1 are the two ends of the distribution; these bars are offered only in
        // full display.
        GetSegmentSipke(sipka, k == n + 3 ? 0.0 : 1.0);
        sipka = Pomeren(sipka, m_Matrix);
        AcDbLine(sipka.startPoint(), sipka.endPoint())
            .getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    return Acad::eOk;
}

// Lays the bar met by the cut onto the cut line. It yields the fraction t along the distribution,
// three corner points of the hooked shape's frame, and the matrix m that puts the position's shape
// there. t is written before later checks that can still return 0, so the outputs count only when
// the result is 1.
int ClSerijaUPloci::PresekSaDuzi(const AcGeLineSeg3d& cut, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                                 double& t, AcGeMatrix3d& m) const
{
    const double tol = Tol();
    if (!IsVisible() || IsOnLayerOff() || m_segmenti.empty() || m_segmenti.front().m_nBroj < 2 ||
        cut.length() < tol)
        return 0;
    // Where the cut meets the distribution segment, as a fraction of it.
    ClGePolyline3d linija = m_LinijaRaspodele;
    linija.transformBy(m_Matrix);
    SSegment D;
    if (linija.GetSegmentCount() < 1 || !SegmentOd(linija, 0, D)) return 0;
    if (D.luk)
    {
        int broj = 0;
        AcGePoint3d x, x2;
        const double raspon = D.krug.endAng() - D.krug.startAng();
        if (std::fabs(raspon) * D.krug.radius() < tol || !D.krug.intersectWith(cut, broj, x, x2) || broj < 1)
            return 0;
        // On an arc the fraction is one of angle: from 0 to 90 degrees, a hit at 45 gives t = 0.5.
        // The sweep was tested above, so the division cannot be by zero.
        t = (D.krug.paramOf(x) - D.krug.startAng()) / raspon;
    }
    else
    {
        AcGePoint3d x;
        if (D.duz.length() < tol || !D.duz.intersectWith(cut, x)) return 0;
        t = x.distanceTo(D.duz.startPoint()) / D.duz.length();
    }
    // The bar there must run along the cut within 2 degrees.
    double c = 0.5;
    AcGeLineSeg3d B;
    // c is passed by address, and whatever it holds after this call is the fraction at which
    // PlaceShape anchors the shape below.
    GetSegmentSipke(B, t, &c);
    const double L = B.length();
    AcGeVector3d u = BezZ(cut.endPoint() - cut.startPoint()), v = BezZ(B.endPoint() - B.startPoint());
    if (u.length() < tol || v.length() < tol) return 0;
    u.normalize();
    v.normalize();
    // The limit is the cosine of 2 degrees, and the absolute value accepts a cut drawn against the
    // bar's direction.
    if (std::fabs(u.dotProduct(v)) < 0.999390827) return 0;
    // The bar's reference segment laid on the cut line, its length kept.
    const AcGeLine3d prava(cut.startPoint(), cut.endPoint());
    const AcGePoint3d q1 = prava.closestPointTo(B.startPoint()), q = prava.closestPointTo(B.endPoint());
    if (q1.distanceTo(q) < tol) return 0;
    // Projection shortens a bar that is slightly askew, from 1000 to about 999.4 at 2 degrees, so
    // only the direction is taken from the projected ends and the length L is restored.
    const AcGeLineSeg3d B1(q1, q1 + (q - q1).normal() * L);
    AcGeMatrix3d T1;
    T1.setCoordSystem(AcGePoint3d() + (B1.startPoint() - B.startPoint()), AcGeVector3d(1, 0, 0),
                      AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    const AcGeVector3d z(0, 0, 1);
    // The rotation is about the new start point, so T1 must be applied first; that is why the
    // product is written R1 * T1 wherever it is used.
    const AcGeMatrix3d R1 = AcGeMatrix3d::rotation(
        (B.endPoint() - B.startPoint()).angleTo(B1.endPoint() - B1.startPoint(), z), z, B1.startPoint());
    // The shapes: the position's with and without hooks, placed at the bar and moved onto the cut.
    ClGePolyline3d A, H;
    AcDbObject* o = nullptr;
    if (OpenParent(o) != Acad::eOk) return 0;
    if (const auto* var = ClVarPozicijaSipke::cast(o))
        var->GetGeometryAt(A, t, 1);
    else if (const auto* p = ClPozicijaSipkeBase::cast(o))
        A = p->GetGeometry();
    // H starts as an exact copy of A, so both share one frame until the hooks are added.
    H = A;
    if (const auto* p = ClPozicijaSipkeBase::cast(o))
    {
        p->GetGeometryWithStartHook(H);
        p->GetGeometryWithEndHook(H);
    }
    o->close();
    // Taken before any transform, because m must start from the position's shape as the position
    // holds it.
    const AcGeMatrix3d K0 = A.GetLCS();
    ClGePolyline3d Ap;
    if (!m_bSopstveniOblik)
    {
        A.transformBy(m_mTransformacijaOblika);
        H.transformBy(m_mTransformacijaOblika);
        PlaceShape(Ap, A, GetTackaNaParametru(t), c, GetRotacijuNaParametru(t));
    }
    else
        PlaceShape(Ap, m_SopstveniOblik, GetTackaNaParametru(t), c, GetRotacijuNaParametru(t));
    // H follows the motion that took A to Ap instead of being placed by itself, since its hooks
    // would change the reference segment and so the anchor.
    H.transformBy(Ap.GetLCS() * A.GetLCS().inverse());
    Ap.transformBy(R1 * T1);
    H.transformBy(R1 * T1);
    // The hooked shape's reference segment and its perpendicular put the shape at the bar's middle.
    AcGeLineSeg3d ra, pa, Rh, Ph;
    GetReferenceSegmentsPair(Ap, H, ra, pa, Rh, Ph);
    AcGePoint3d X2;
    // The lines are treated as endless, so the crossing is found even outside the segments; only
    // parallel lines fail.
    if (!AcGeLine3d(Rh.startPoint(), Rh.endPoint())
             .intersectWith(AcGeLine3d(Ph.startPoint(), Ph.endPoint()), X2))
        return 0;
    AcGeMatrix3d T3;
    // Only a translation: the middle of the hooked reference segment, offset by the distance from
    // X2 to the start of the perpendicular, is brought onto the middle of B1.
    T3.setCoordSystem(AcGePoint3d() + (Sredina(B1) - (Sredina(Rh) + (Ph.startPoint() - X2))),
                      AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    H.transformBy(T3);
    m = H.GetLCS() * K0.inverse();
    // Rh and Ph were measured before H was moved, so they need the same shift before the corners
    // are taken.
    Rh = Pomeren(Rh, T3);
    Ph = Pomeren(Ph, T3);
    // Each segment is slid to the edge of the frame. With Rh from (0,0) to (400,0) and Ph from
    // (200,-50) to (200,50), p1 is (0,-50), p2 is (400,-50) and p3 is (0,50).
    const AcGeVector3d uRh = Ph.startPoint() - Sredina(Rh), uPh = Rh.startPoint() - Sredina(Rh);
    p1 = Rh.startPoint() + uRh;
    p2 = Rh.endPoint() + uRh;
    p3 = Ph.endPoint() + uPh;
    // Only a check: if the moved bar misses B1 by more than the tolerance, a message is printed
    // and the result is still used.
    AcGeLineSeg3d provera = Pomeren(B, R1 * T1);
    if (provera.startPoint().distanceTo(B1.startPoint()) > tol ||
        provera.endPoint().distanceTo(B1.endPoint()) > tol)
        acutPrintf(L"\n DPP warn\n");
    return 1;
}

// Describes the bars crossed by a cut as a span from the first one met to the last, in series
// coordinates. The outputs are written only after the last test, so a return of 0 leaves them as
// they were.
int ClSerijaUPloci::PresekParametri(const AcGeLineSeg3d& cut, double& razmak, int& obostrano,
                                    AcGeLineSeg3d& span) const
{
    const double tol = Tol();
    // Refusing a count of one here also protects the division by n - 1 in the loop below.
    if (m_bRadijalno || !IsVisible() || IsOnLayerOff() || m_segmenti.empty() ||
        m_segmenti.front().m_nBroj <= 1 || cut.length() < tol)
        return 0;
    // Bars on a distribution line of no length make no span.
    AcGePoint3d s, e;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    if (!Segment(s, e, &luk, jeLuk) || s.distanceTo(e) < tol) return 0;
    ClGePolyline3d oblik;
    GetOblikReprezenta(oblik);
    oblik.transformBy(m_Matrix);
    AcGePoint3dArray tacke;
    if (!oblik.IntersectWith(cut, tacke)) return 0;
    // The cut must run across the bars within 2 degrees.
    AcGeLineSeg3d B0;
    GetSegmentSipke(B0, 0);
    const AcGeVector3d b = B0.endPoint() - B0.startPoint(), g = cut.endPoint() - cut.startPoint();
    // The limit is the sine of 2 degrees: the dot product of unit vectors is zero for a cut
    // exactly square to the bars.
    if (b.length() < tol || std::fabs(b.normal().dotProduct(g.normal())) > 0.034899496) return 0;
    const AcGeLine3d prava(cut.startPoint(), cut.endPoint());
    const int n = m_segmenti.front().m_nBroj;
    bool prvi = true;
    AcGePoint3d pocetak, kraj;
    int presecenih = 0;
    for (int k = 0; k < n; ++k)
    {
        AcGeLineSeg3d Bk;
        // Bars are spread evenly over the parameter range: five bars give 0, 0.25, 0.5, 0.75 and
        // 1.
        GetSegmentSipke(Bk, (double)k / (n - 1));
        AcGePoint3d x;
        // The test is against the endless cut line, so bars beyond the ends of the cut are counted
        // too.
        if (!Pomeren(Bk, m_Matrix).intersectWith(prava, x)) continue;
        if (prvi) pocetak = x;
        prvi = false;
        kraj = x;
        ++presecenih;
    }
    // One crossed bar would give a span whose two ends coincide.
    if (presecenih < 2) return 0;
    const AcGeMatrix3d uSeriju = m_Matrix.inverse();
    span = Pomeren(AcGeLineSeg3d(pocetak, kraj), uSeriju);
    const AcGeLineSeg3d rez = Pomeren(cut, uSeriju);
    const AcGePoint3d naPravoj =
        AcGeLine3d(rez.startPoint(), rez.endPoint()).closestPointTo(span.startPoint());
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d() + (naPravoj - span.startPoint()), AcGeVector3d(1, 0, 0),
                         AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
    // Both ends move by the same vector, which brings the start onto the cut line and keeps the
    // span's length and direction.
    span = Pomeren(span, pomak);
    obostrano = m_bObostrano;
    // The spacing is the stored value of the first segment, not one measured from the span.
    razmak = m_segmenti.front().m_dRazmak;
    return 1;
}
