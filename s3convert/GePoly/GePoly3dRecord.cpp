// What only the legacy build of the polyline has: its record inside the records of the legacy
// objects, further queries, and the edits of the legacy entities.
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/GePoly3dSpan.h"
#include "host/AcDbArc.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/ge/AcGeCurve3d.h"

#include <algorithm>
#include <cmath>

namespace s3poly
{
namespace
{
const wchar_t kIzvor[] = L"GePoly\\GePoly3d";
// Stands first in the record, and dwgInFields refuses any other value, so a changed layout needs a
// changed number here and in step on both sides.
constexpr int32_t kVerzija = 5;
// Vertices a record may hold: far more than any legacy entity has.
constexpr int32_t kNajviseTemena = 1 << 20;

// Refuses a record: the status is set on the filer as well as returned, so callers that look at
// either see eMakeMeProxy.
Acad::ErrorStatus Odbij(AcDbDwgFiler* filer, int linija)
{
    acutPrintf(L"\n!%s@%d: %s\n", kIzvor, linija, L"Class Version Control Break");
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
}

// Reports a failed read or write and passes the filer's own status on unchanged.
Acad::ErrorStatus GreskaFilera(AcDbDwgFiler* filer, int linija)
{
    acutPrintf(L"\nISE...!%s@%d: %s\n", kIzvor, linija, acadErrorStatusText(filer->filerStatus()));
    return filer->filerStatus();
}

size_t Ostatak(const AcDbDwgFiler* filer)
{
    // The minimum keeps the unsigned subtraction from wrapping round when the position lies past
    // the end; the result is then 0.
    return filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
}
} // namespace

// The order is version, type, both axes, vertex count and vertices, matrix, flag count and flags.
// dwgInFields reads in exactly this order, so the two must change together. Vertices are written
// as stored, in local coordinates, with the matrix beside them.
Acad::ErrorStatus ClGePolyline3d::dwgOutFields(AcDbDwgFiler* filer) const
{
    const int32_t verzija = kVerzija, tip = m_type;
    filer->writeBytes(&verzija, 4);
    filer->writeBytes(&tip, 4);
    filer->writeVector3d(m_axis1);
    filer->writeVector3d(m_axis2);
    const int32_t n = m_vertices.length();
    if (filer->writeBytes(&n, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    for (int i = 0; i < n; ++i)
        if (filer->writePoint3d(m_vertices[i]) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    if (filer->writeBytes(m_lcs.entry, sizeof m_lcs.entry) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    const int32_t k = m_arcFlags.length();
    if (filer->writeBytes(&k, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    for (int i = 0; i < k; ++i)
    {
        // The copy fixes the width at the 4 bytes that the reader expects for a flag.
        const int32_t flag = m_arcFlags[i];
        if (filer->writeBytes(&flag, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus ClGePolyline3d::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (filer->readBytes(&verzija, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    if (verzija != kVerzija) return Odbij(filer, __LINE__);
    // Everything is read into this temporary and assigned at the end, so a refused or broken
    // record leaves the object as it was.
    ClGePolyline3d procitan;
    int32_t tip = 0;
    filer->readBytes(&tip, 4);
    filer->readVector3d(&procitan.m_axis1);
    filer->readVector3d(&procitan.m_axis2);
    int32_t n = 0;
    if (filer->readBytes(&n, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    if (tip < typeLinija || tip > typeSpirala) return Odbij(filer, __LINE__);
    // The count is checked before any vertex is read. A point takes three doubles, 24 bytes, so
    // 100 remaining bytes allow 4 vertices at most. The test for a negative count has to precede
    // the cast, which would turn it into a huge number.
    if (n < 0 || n > kNajviseTemena || (size_t)n > Ostatak(filer) / 24) return Odbij(filer, __LINE__);
    procitan.m_type = tip;
    for (int i = 0; i < n; ++i)
    {
        AcGePoint3d p;
        if (filer->readPoint3d(&p) != Acad::eOk) return GreskaFilera(filer, __LINE__);
        procitan.m_vertices.append(p);
    }
    if (filer->readBytes(procitan.m_lcs.entry, sizeof procitan.m_lcs.entry) != Acad::eOk)
        return GreskaFilera(filer, __LINE__);
    int32_t k = 0;
    if (filer->readBytes(&k, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
    // Every vertex has its flag: other counts would index past the shorter array.
    if (k != n || (size_t)k > Ostatak(filer) / 4) return Odbij(filer, __LINE__);
    for (int i = 0; i < k; ++i)
    {
        int32_t flag = 0;
        if (filer->readBytes(&flag, 4) != Acad::eOk) return GreskaFilera(filer, __LINE__);
        procitan.m_arcFlags.append(flag);
    }
    *this = procitan;
    return filer->filerStatus();
}

// Type and flags must match exactly, vertices within the global tolerance. The vertices are
// compared as stored, and neither the matrices nor the axes take part.
int ClGePolyline3d::IsEqual(const ClGePolyline3d& other) const
{
    if (m_vertices.length() != other.m_vertices.length() ||
        m_arcFlags.length() != other.m_arcFlags.length() || m_type != other.m_type)
        return 0;
    const AcGeTol tol = GetGlobalTolerance();
    for (int i = 0; i < m_arcFlags.length(); ++i)
        if (m_arcFlags[i] != other.m_arcFlags[i]) return 0;
    for (int i = 0; i < m_vertices.length(); ++i)
        if (!m_vertices[i].isEqualTo(other.m_vertices[i], tol)) return 0;
    return 1;
}

int ClGePolyline3d::IsClosed() const
{
    // These two types are decided without looking at the vertices. For the others the first start
    // must meet the last end; without a segment the answer is 0.
    if (m_type == typeKrug) return 1;
    if (m_type == typeSpirala) return 0;
    const std::vector<SSegment> segmenti = Segments();
    if (segmenti.empty()) return 0;
    return segmenti.front().start.isEqualTo(segmenti.back().end, GetGlobalTolerance()) ? 1 : 0;
}

// A snapshot in world points, which SInsertAt and SplitAtPoint use to build a new polyline from.
// The vertex flags 0, 0, 1, 0 give a line and then an arc. Fewer than two vertices give an empty
// list.
std::vector<ClGePolyline3d::SSegment> ClGePolyline3d::Segments() const
{
    std::vector<SSegment> segmenti;
    const int last = m_vertices.length() - 1;
    for (int s = 0; s < last; s = NextStart(s))
    {
        SSegment seg;
        seg.isArc = IsArcAt(s);
        seg.start = World(s);
        seg.mid = World(s + 1);
        // For a line mid is the same point as end, so start and mid give the direction of a line
        // in AddLeg.
        seg.end = seg.isArc ? World(s + 2) : seg.mid;
        segmenti.push_back(seg);
    }
    return segmenti;
}

// World points of segment n, with mid equal to end for a line. The bounds are tested before a
// vertex is read, so on false the three points are unchanged.
bool ClGePolyline3d::SegmentPoints(int n, bool& isArc, AcGePoint3d& start, AcGePoint3d& mid,
                                   AcGePoint3d& end) const
{
    const int s = n >= 0 ? SegmentStart(n) : -1;
    if (s < 0 || s + 1 >= m_vertices.length()) return false;
    isArc = IsArcAt(s);
    if (isArc && s + 2 >= m_vertices.length()) return false;
    start = World(s);
    mid = World(s + 1);
    end = isArc ? World(s + 2) : mid;
    return true;
}

// Returns the verdict of AppendSegment, so a shifted segment that does not begin at the target's
// end is refused.
int ClGePolyline3d::AppendMoved(ClGePolyline3d& target, const SSegment& seg, const AcGeVector3d& d)
{
    return seg.isArc ? target.AppendSegment(AcGeCircArc3d(seg.start + d, seg.mid + d, seg.end + d))
                     : target.AppendSegment(AcGeLineSeg3d(seg.start + d, seg.end + d));
}

int ClGePolyline3d::FindSegmentOfPoint(const AcGePoint3d& point, const AcGeTol& tol) const
{
    const std::vector<SSegment> segmenti = Segments();
    for (size_t i = 0; i < segmenti.size(); ++i)
    {
        const SSegment& g = segmenti[i];
        // The span tests come first because points that coincide or lie in line define no curve to
        // ask. The first hit wins: the joint of segments 0 and 1 gives 0.
        if (g.isArc
                ? gepoly3d::SpansArc(g.start, g.mid, g.end, tol) &&
                      AcGeCircArc3d(g.start, g.mid, g.end).isOn(point, tol)
                : gepoly3d::SpansLine(g.start, g.end, tol) && AcGeLineSeg3d(g.start, g.end).isOn(point, tol))
            return (int)i;
    }
    return -1;
}

int ClGePolyline3d::IsOn(const AcGePoint3d& point) const
{
    return FindSegmentOfPoint(point, GetGlobalTolerance()) >= 0 ? 1 : 0;
}

void ClGePolyline3d::AddExtents(AcGeLineSeg3d& box) const
{
    const AcGeLineSeg3d e = GetExtents();
    const AcGePoint3d a = box.startPoint(), b = box.endPoint(), c = e.startPoint(), d = e.endPoint();
    // The box is held as a segment from its lowest to its highest corner. It can grow but not
    // shrink: 0 to 10 in x together with 5 to 20 gives 0 to 20. It must therefore hold real
    // extents beforehand.
    box.set(AcGePoint3d(std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z)),
            AcGePoint3d(std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z)));
}

double ClGePolyline3d::GetTotalLength(const int* decimals) const
{
    // The single lengths are a by-product that is dropped here; the sum is the return value.
    AcGeDoubleArray duzine;
    return GetLengths(duzine, decimals);
}

double ClGePolyline3d::GetSpiralPitch() const
{
    AcGePoint3d pocetak, kraj;
    double poluprecnik = 0.0, korak = 0.0;
    AcGeVector3d normala;
    // The other spiral data are dropped, and 0.0 stands for a polyline that yields none.
    return GetSpiralData(pocetak, kraj, poluprecnik, korak, normala) ? korak : 0.0;
}

// Puts the curve in front of segment n and moves the rest to fit. An empty polyline takes the
// curve whatever n is.
int ClGePolyline3d::SInsertAt(int n, const AcGeCurve3d& curve)
{
    const std::vector<SSegment> segmenti = Segments();
    if (segmenti.empty()) return AppendSegment(curve);
    if (n < 0 || n >= (int)segmenti.size()) return 0;
    AcGePoint3d pocetak, kraj;
    if (curve.type() == AcGe::kCircArc3d)
    {
        const auto& luk = static_cast<const AcGeCircArc3d&>(curve);
        pocetak = luk.startPoint(), kraj = luk.endPoint();
    }
    else if (curve.type() == AcGe::kLineSeg3d)
    {
        const auto& duz = static_cast<const AcGeLineSeg3d&>(curve);
        pocetak = duz.startPoint(), kraj = duz.endPoint();
    }
    else
        return 0;
    ClGePolyline3d novi;
    novi.m_lcs = m_lcs;
    novi.m_type = m_type;
    const AcGePoint3d s = segmenti[(size_t)n].start;
    // The part before the curve moves by d1 to end at its start, and the part from n on moves by
    // d2 to begin at its end. With corners at 0, 10, 20 and a line from 10 to 15 put in at n = 1,
    // d1 is 0 and d2 is 5, giving 0, 10, 15, 25.
    const AcGeVector3d d1 = pocetak - s, d2 = kraj - s;
    for (int i = 0; i < n; ++i)
        AppendMoved(novi, segmenti[(size_t)i], d1);
    if (!novi.AppendSegment(curve)) return 0;
    for (size_t i = (size_t)n; i < segmenti.size(); ++i)
        if (!AppendMoved(novi, segmenti[i], d2)) return 0;
    *this = novi;
    return 1;
}

// Works for typeLinija alone. The new chain replaces this one after all segments have been
// accepted, so 0 means no change.
int ClGePolyline3d::SplitAtPoint(const AcGePoint3d& point)
{
    if (m_type != typeLinija) return 0;
    const AcGeTol tol = GetGlobalTolerance();
    const int k = FindSegmentOfPoint(point, tol);
    if (k < 0) return 0;
    ClGePolyline3d novi;
    novi.m_lcs = m_lcs;
    const std::vector<SSegment> segmenti = Segments();
    for (size_t i = 0; i < segmenti.size(); ++i)
    {
        const SSegment& g = segmenti[i];
        if ((int)i != k)
        {
            if (!AppendMoved(novi, g, AcGeVector3d())) return 0;
            continue;
        }
        // A point on a joint would cut off a piece without length.
        if (point.isEqualTo(g.start, tol) || point.isEqualTo(g.end, tol)) return 0;
        if (g.isArc)
        {
            const AcGeCircArc3d arc(g.start, g.mid, g.end);
            // The middles of both pieces are taken halfway in parameter: t0 = 0, t = 1 and t1 = 3
            // give 0.5 and 2.
            const double t0 = arc.paramOf(g.start), t = arc.paramOf(point), t1 = arc.paramOf(g.end);
            if (!novi.AppendSegment(AcGeCircArc3d(g.start, arc.evalPoint((t0 + t) / 2), point)) ||
                !novi.AppendSegment(AcGeCircArc3d(point, arc.evalPoint((t + t1) / 2), g.end)))
                return 0;
        }
        else if (!novi.AppendSegment(AcGeLineSeg3d(g.start, point)) ||
                 !novi.AppendSegment(AcGeLineSeg3d(point, g.end)))
            return 0;
    }
    *this = novi;
    return 1;
}

// Rebuilds the polyline with its world points as stored vertices, leaving the identity as its
// matrix.
void ClGePolyline3d::Normalize()
{
    ClGePolyline3d novi;
    novi.m_type = m_type;
    for (const SSegment& g : Segments())
        AppendMoved(novi, g, AcGeVector3d());
    // The axes have to be turned by the old matrix, which is gone after the assignment.
    // transformBy changes its object in place, so it is given a copy.
    novi.m_axis1 = AcGeVector3d(m_axis1).transformBy(m_lcs).normal();
    novi.m_axis2 = AcGeVector3d(m_axis2).transformBy(m_lcs).normal();
    *this = novi;
}

ClGePolyline3d& ClGePolyline3d::AddLeg(ClGePolyline3d& result, int atStart, double length, int side,
                                       double angle) const
{
    // The far end is handled by reversing, adding at the start and reversing back. Seen from the
    // other end left and right change places, so side is swapped. The inner call passes 1 and goes
    // no deeper.
    if (!atStart)
    {
        ClGePolyline3d obrnut(*this);
        obrnut.Reverse();
        ClGePolyline3d ishod;
        obrnut.AddLeg(ishod, 1, length, side == 0 ? 1 : 0, angle);
        ishod.Reverse();
        result = ishod;
        return result;
    }
    const std::vector<SSegment> segmenti = Segments();
    if (segmenti.empty())
    {
        result = *this;
        return result;
    }
    ClGePolyline3d krak;
    krak.m_lcs = m_lcs;
    krak.m_axis1 = m_axis1;
    krak.m_axis2 = m_axis2;
    krak.m_type = m_type;
    if (side) angle = -angle;
    const SSegment& prvi = segmenti.front();
    const AcGeVector3d N = GetNormal();
    AcGeVector3d d;
    if (!prvi.isArc)
    {
        // Points from the start away from the first segment, so an angle of 0 prolongs it
        // backwards. For a segment from (0, 0, 0) to (10, 0, 0) this is (-1, 0, 0).
        d = (prvi.start - prvi.mid).normal();
        // This product is the part of N square to d, so the turned direction keeps its right angle
        // to the axis even if N leans.
        const AcGeVector3d osa = d.crossProduct(N.crossProduct(d).normal());
        d = d.rotateBy(-angle, osa);
    }
    else
    {
        const AcGeCircArc3d arc(prvi.start, prvi.mid, prvi.end);
        const AcGeVector3d n = arc.normal();
        // The tangent at the start, against the arc's run: with n = (0, 0, 1), centre (0, 0, 0)
        // and start (1, 0, 0), the arc leaves along +y and d is (0, -1, 0).
        d = n.crossProduct((arc.center() - prvi.start).normal()).normal();
        // An arc may run round the opposite normal; changing the sign then keeps the turn the same
        // as seen along N.
        d = d.rotateBy(n.isEqualTo(N, AcGeContext::gTol) ? -angle : angle, n);
    }
    // The free end comes first and the old start second, so the new piece ends where this polyline
    // begins.
    krak.AppendPoint(prvi.start + d * length);
    krak.AppendPoint(prvi.start);
    result = krak + *this;
    return result;
}

int MakeArcFromSagitta(const AcGePoint3d& start, const AcGePoint3d& end, double sagitta, AcGeCircArc3d& arc)
{
    if (start.distanceTo(end) < GetGlobalTolerance().equalPoint() || sagitta == 0.0) return 0;
    const AcGeVector3d d = (end - start).normal();
    // The third point lies off the middle of the chord, square to it in plan. A positive sagitta
    // goes to the left of the direction of travel seen from +Z: from (0, 0, 0) to (10, 0, 0) with
    // 2 it is (5, 2, 0).
    const AcGePoint3d treca = start + (end - start) / 2 + sagitta * AcGeVector3d(0, 0, 1).crossProduct(d);
    arc.set(start, treca, end);
    return 1;
}

// The caller owns the returned object.
AcDbArc* GeArcToDbArc(const AcGeCircArc3d& arc)
{
    const AcGeVector3d n = arc.normal(), r = arc.refVec();
    auto* luk = new AcDbArc(AcGePoint3d(), arc.radius(), arc.startAng(), arc.endAng());
    AcGeMatrix3d m;
    // The arc is built round the origin and then placed. Its angles count from refVec, so that
    // vector must become the x axis for the start and end to land where they belong.
    m.setCoordSystem(arc.center(), r, n.crossProduct(r), n);
    luk->transformBy(m);
    return luk;
}
} // namespace s3poly
