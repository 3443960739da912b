#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/SkicaOkvir.h"
#include "report/SpecGeom/XYRaster.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeBoundBlock3d.h"
#include "host/ge/AcGeCurve3d.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The diagonal of the segment's axis box; with flat, of the box's corners with z set to 0.
double BoxDiagonal(const ClGePolyline3d& poli, int n, bool flat, bool& ok)
{
    AcGeCurve3d* c = nullptr;
    ok = poli.SGetAt(n, c) != 0;
    if (!ok) return 0;
    const std::unique_ptr<AcGeCurve3d> curve(c);
    const AcGeBoundBlock3d b = curve->orthoBoundBlock();
    AcGePoint3d lo = b.minPoint(), hi = b.maxPoint();
    if (flat) lo.z = hi.z = 0;
    return lo.distanceTo(hi);
}
} // namespace

void ClKarikiranaSipka::SetFromPosition(CId pozicija)
{
    m_idPozicije = pozicija;
    m_Geometrija.reset();
    m_bUcitana = true;
    m_bRasporedjena = false;
}

void ClKarikiranaSipka::SetGeometry(const CGeometrijaSipke& geometrija, int obelezavanjeUglova)
{
    m_idPozicije = CId();
    m_bRasporedjena = false;
    if (geometrija.GetTip() == tgsPoli && geometrija.GetPoliLinija3d().BrojSegmenata() == 0)
    {
        m_Geometrija.reset();
        m_bUcitana = false;
        return;
    }
    m_Geometrija = geometrija;
    m_nObelezavanjeUglova = obelezavanjeUglova;
    m_bUcitana = true;
}

void ClKarikiranaSipka::SetSampleShape()
{
    m_idPozicije = CId();
    m_Geometrija.reset();
    m_bUcitana = true;
    m_bRasporedjena = false;
}

int ClKarikiranaSipka::Layout(CDC*, double sirina, double, AcGiTextStyle*, int, int, int, int, int, int, int)
{
    m_dSirina = sirina;
    m_bRasporedjena = m_bUcitana;
    return m_bRasporedjena ? 1 : 0;
}

double ClKarikiranaSipka::GetHeight() const
{
    return m_bUcitana && m_bRasporedjena ? m_dSirina * skica::kOdnosVisine : 0;
}

double ClKarikiranaSipka::GetWidth() const
{
    return m_bUcitana && m_bRasporedjena ? m_dSirina : 0;
}

void ClKarikiranaSipka::DrawInRect(CDC* pDC, const CRect& rect, COLORREF bojaSipke, COLORREF, COLORREF,
                                   int debljinaSipke, int) const
{
    if (m_bUcitana && m_bRasporedjena) skica::OkvirIDijagonala(pDC, rect, bojaSipke, debljinaSipke);
}

void ClKarikiranaSipka::DrawToModelSpace(AcGiTextStyle&, AcGeLineSeg3d segment, AcDbObjectId slojSipke,
                                         AcDbObjectId, int bojaSipke, int, unsigned short) const
{
    if (m_bUcitana && m_bRasporedjena) skica::LinijaUModelu(segment, slojSipke, bojaSipke);
}

int ClKarikiranaSipka::GetBest3DViewMatrix(const ClGePolyline3d& poli, AcGeMatrix3d& m)
{
    m = AcGeMatrix3d();
    const AcGeLineSeg3d extents = poli.GetExtents();
    const AcGePoint3d a = extents.startPoint(), b = extents.endPoint();
    for (double d : {b.x - a.x, b.y - a.y, b.z - a.z})
        if (!CToler::Razliciti(d, 0, CToler::gDefltTol)) return 0;

    // True sizes; a segment that cannot be read or has none takes no part.
    const int count = poli.GetSegmentCount();
    std::vector<double> sizes(count, 0);
    for (int i = 0; i < count; ++i)
    {
        bool ok = false;
        sizes[i] = BoxDiagonal(poli, i, false, ok);
    }
    const double deg = std::numbers::pi / 180;
    double best = 0;
    for (int a : {20, 23, 17, 26, 14, 29, 11})
        for (int bb : {30, 33, 27, 36, 24, 39, 21})
        {
            const AcGeMatrix3d M = AcGeMatrix3d::rotation(a * deg, AcGeVector3d(1, 0, 0)) *
                                   AcGeMatrix3d::rotation(bb * deg, AcGeVector3d(0, 1, 0));
            ClGePolyline3d turned(poli);
            turned.transformBy(M);
            double score = 1;
            for (int i = 0; i < count; ++i)
            {
                if (!(sizes[i] > 0)) continue;
                bool ok = false;
                const double seen = BoxDiagonal(turned, i, true, ok);
                if (ok) score = std::min(score, seen / sizes[i]);
            }
            if (score > best)
            {
                best = score;
                m = M;
            }
        }
    return 1;
}

ClGePolyline3d& ClKarikiranaSipka::BuildSketchPolyline(ClGePolyline3d& result, const ClGePolyline3d& source,
                                                       int keepOrientation)
{
    result = source;
    AcGeMatrix3d m;
    if (GetBest3DViewMatrix(source, m))
    {
        m_b3D = 1;
        if (!keepOrientation) result.transformBy(m);
    }

    AcGeDoubleArray lengths;
    result.GetLengths(lengths, nullptr);
    double shortest = 1e20;
    for (int i = 0; i < lengths.length(); ++i)
        shortest = std::min(shortest, lengths[i]);
    const double shift = std::max(shortest / 100, 2 * gRasterTolerance.load(std::memory_order_relaxed));
    const AcGePoint3d O = result.GetExtents().midPoint();
    const AcGeTol& tol = CToler::gDefltTol.GetAcGeTol();

    const int count = result.GetSegmentCount();
    std::vector<AcGeLineSeg3d> lines(count);
    std::vector<bool> straight(count, false);
    for (int i = 0; i < count; ++i)
        straight[i] = !result.IsArcSegment(i) && result.GetSegment(i, lines[i]);
    for (int j = 0; j < count; ++j)
    {
        if (!straight[j]) continue;
        for (int k = j + 1; k < count; ++k)
        {
            if (!straight[k] || !lines[j].isColinearTo(lines[k], tol)) continue;
            const double apart = lines[j].midPoint().distanceTo(lines[k].midPoint());
            if (!(apart < (lines[j].length() + lines[k].length()) / 2 - 1e-4)) continue;
            const AcGeVector3d side = lines[k].direction().perpVector().normal() * shift;
            const AcGePoint3d mid = lines[k].midPoint();
            const bool plus = (mid + side).distanceTo(O) >= (mid - side).distanceTo(O);
            const AcGeVector3d move = plus ? side : -side;
            result.SetSegment(k, AcGeLineSeg3d(lines[k].startPoint() + move, lines[k].endPoint() + move));
            return result;
        }
    }
    return result;
}
