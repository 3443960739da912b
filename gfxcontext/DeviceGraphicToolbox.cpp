/*
 * Draws lines, rectangles, circles, polylines and filled areas in pixels on a buffered device.
 * Each drawing method locks the device, switches the selection pen on, draws and then undoes both
 * in reverse order. Outlines pass through DrawPolyline, which cuts them into visible runs when
 * clipping is on, and DrawRun, which chooses between the GDI pen and the style's own line drawer.
 * The point buffers belong to the toolbox and are reused by each call, so one toolbox must not
 * draw from two threads at once.
 */
#include "gfxcontext/DeviceGraphicToolbox.h"
#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/Clipper.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/Line.h"
#include "gfxcontext/SelectionPen.h"
#include "coresvc/Assert.h"

#include <algorithm>
#include <cmath>

int CDeviceGraphicToolbox::s_maxNumPolyPt = 1024;
std::atomic<long> CDeviceGraphicToolbox::s_nObjectCount{0};

namespace
{
// Drawing calls take the device as the callers hold it; locking is not a change of the picture.
CDC* Lock(CBufferedDC const& device)
{
    return const_cast<CBufferedDC&>(device).LockDC();
}

void Unlock(CBufferedDC const& device)
{
    const_cast<CBufferedDC&>(device).UnlockDC();
}

// Chords of a drawn circle are at most this long, in pixels.
constexpr double kCircleChord = 4.0;
constexpr int kMaxCircleChords = 1 << 16;
} // namespace

CDeviceGraphicToolbox::CDeviceGraphicToolbox(int noClipping)
{
    ++s_nObjectCount;
    // Sized once here; DrawPolyline relies on s_maxNumPolyPt still having this value.
    m_pPointBuffer = new CPoint[s_maxNumPolyPt];
    m_pSelectionPen = new CSelectionPen;
    if (!noClipping) m_pClipper = new CClipper;
}

CDeviceGraphicToolbox::~CDeviceGraphicToolbox()
{
    delete[] m_pPointBuffer;
    delete m_pSelectionPen;
    delete m_pClipper;
    --s_nObjectCount;
}

// Allowed only while no toolbox exists, because living ones hold buffers of the old size.
// DrawPolyline needs room for at least two points.
void CDeviceGraphicToolbox::Set(int maxNumPolyPt)
{
    S4_ASSERT(s_nObjectCount == 0);
    s_maxNumPolyPt = maxNumPolyPt;
}

bool CDeviceGraphicToolbox::IsClipping() const
{
    return m_pClipper && CClipper::s_bClippingMode;
}

void CDeviceGraphicToolbox::Select(SelectionType selection, int on, CGraphicStyle const& style,
                                   CDC* pDC) const
{
    m_pSelectionPen->Select(selection, on, const_cast<CGraphicStyle&>(style), pDC);
}

// Draws with the current pen when GDI can do the style or when the style gives no drawer. A drawer
// obtained from GetDL must be handed back with ReleaseDL.
void CDeviceGraphicToolbox::DrawRun(CPoint const* points, int count, CDC* pDC,
                                    CGraphicStyle const& style) const
{
    if (style.IsGDIDraw())
    {
        pDC->Polyline(points, count);
        return;
    }
    if (CLine* dl = style.GetDL(pDC))
    {
        dl->Polyline(points, count);
        style.ReleaseDL();
    }
    else
        pDC->Polyline(points, count);
}

void CDeviceGraphicToolbox::DrawPolyline(CPoint const* points, int count, CDC* pDC,
                                         CGraphicStyle const& style) const
{
    if (count < 2) return;
    if (!IsClipping())
    {
        DrawRun(points, count, pDC, style);
        return;
    }
    // Clipping moves end points, so segments are copied here and the caller's points stay as they
    // were.
    CPoint* run = m_pPointBuffer;
    int runCount = 0; // 0: the next segment starts a new run
    for (int i = 0; i + 1 < count; ++i)
    {
        // A run in progress shares its last point with the next segment: with runCount 3, slot is
        // 2, so the segment fills run[2] and run[3] and the run grows to 4 points.
        int slot = runCount ? runCount - 1 : 0;
        run[slot] = points[i];
        run[slot + 1] = points[i + 1];
        int f1 = 0, f2 = 0;
        if (!m_pClipper->ClipLine(run[slot], run[slot + 1], f1, f2))
        {
            // Whatever the run held is drawn before the next run overwrites it.
            if (runCount >= 2) DrawRun(run, runCount, pDC, style);
            runCount = 0;
            continue;
        }
        int n = slot + 2;
        if (f2)
        {
            // A set f2 closes the run, and the next segment then starts afresh from its own
            // unclipped point.
            DrawRun(run, n, pDC, style);
            runCount = 0;
        }
        else if (n == s_maxNumPolyPt)
        {
            // A full buffer is drawn, and its last point is carried over as the first of the next
            // run, so that the line has no gap.
            DrawRun(run, n, pDC, style);
            run[0] = run[n - 1];
            runCount = 1;
        }
        else
            runCount = n;
    }
    if (runCount >= 2) DrawRun(run, runCount, pDC, style);
}

// With clipping on, the caller's p1 and p2 are themselves changed to the clipped ends. A line
// wholly out of view returns before the device is locked.
void CDeviceGraphicToolbox::Line(CPoint& p1, CPoint& p2, CBufferedDC const& device,
                                 CGraphicStyle const& style, SelectionType selection) const
{
    if (IsClipping())
    {
        int f1 = 0, f2 = 0;
        if (!m_pClipper->ClipLine(p1, p2, f1, f2)) return;
    }
    CDC* pDC = Lock(device);
    Select(selection, 1, style, pDC);
    CLine* dl = style.IsGDIDraw() ? nullptr : style.GetDL(pDC);
    if (dl)
    {
        dl->MoveTo(p1.x, p1.y);
        dl->LineTo(p2.x, p2.y);
        style.ReleaseDL();
    }
    else
    {
        pDC->MoveTo(p1);
        pDC->LineTo(p2);
    }
    Select(selection, 0, style, pDC);
    Unlock(device);
}

void CDeviceGraphicToolbox::Rectangle(CPoint const& p1, CPoint const& p2, CBufferedDC const& device,
                                      CGraphicStyle const& style, SelectionType selection) const
{
    // A closed polyline, so that a rectangle partly in view is clipped rather than dropped.
    const CPoint outline[5] = {p1, CPoint(p2.x, p1.y), p2, CPoint(p1.x, p2.y), p1};
    CDC* pDC = Lock(device);
    Select(selection, 1, style, pDC);
    DrawPolyline(outline, 5, pDC, style);
    Select(selection, 0, style, pDC);
    Unlock(device);
}

void CDeviceGraphicToolbox::Circle(CPoint const& centre, long radius, CBufferedDC const& device,
                                   CGraphicStyle const& style, SelectionType selection) const
{
    if (IsClipping())
    {
        // Culled by its bounding box: a circle whose outline crosses the view is drawn.
        CRect const& r = CClipper::s_rcClipRect;
        double cx = centre.x, cy = centre.y, rad = std::fabs((double)radius);
        if (cx + rad < r.left || cx - rad > r.right || cy + rad < r.top || cy - rad > r.bottom) return;
    }
    CDC* pDC = Lock(device);
    Select(selection, 1, style, pDC);
    if (style.IsGDIDraw())
    {
        // Ellipse would otherwise fill the inside with the current brush.
        CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
        pDC->SelectObject((CBrush*)oldBrush);
    }
    else
    {
        // The dashed-line drawer walks a closed chord polygon of the circle.
        double rad = std::fabs((double)radius);
        // At least 8 chords, however small the circle: radius 5 needs 7.85 and gets 8, while
        // radius 100 needs 157.08 and gets 158. The upper limit bounds the buffer for huge radii,
        // where chords grow longer than kCircleChord.
        int chords =
            (int)std::min<double>(kMaxCircleChords, std::max(8.0, std::ceil(2 * M_PI * rad / kCircleChord)));
        m_PolygonPoints.NewSize(chords + 1);
        CPoint* p = m_PolygonPoints.Buffer();
        for (int i = 0; i < chords; ++i)
        {
            double angle = 2 * M_PI * i / chords;
            p[i] = CPoint(centre.x + (int)std::lround(rad * std::cos(angle)),
                          centre.y + (int)std::lround(rad * std::sin(angle)));
        }
        // Copied rather than computed, so that rounding cannot leave the polygon open.
        p[chords] = p[0];
        DrawPolyline(p, chords + 1, pDC, style);
    }
    Select(selection, 0, style, pDC);
    Unlock(device);
}

void CDeviceGraphicToolbox::Polyline(CPoint const* points, int count, CBufferedDC const& device,
                                     CGraphicStyle const& style, SelectionType selection) const
{
    if (count < 2) return;
    CDC* pDC = Lock(device);
    Select(selection, 1, style, pDC);
    DrawPolyline(points, count, pDC, style);
    Select(selection, 0, style, pDC);
    Unlock(device);
}

void CDeviceGraphicToolbox::Polyarea(CPoint const* outer, int outerCount, CPoint const* holes, int holeCount,
                                     int const* holeSizes, unsigned long background,
                                     CBufferedDC const& device, CGraphicStyle const& style,
                                     SelectionType const* selections) const
{
    pgSrafura const& hatch = style.GetBrush();
    // Type 0 with a transparent background leaves nothing to fill, and only the contours below are
    // drawn.
    if (!(hatch.m_nTip == 0 && hatch.m_bProvidna) && outerCount > 0)
    {
        // One polygon: each hole bridged from the first outer point, then the outer contour;
        // with alternate filling the bridges cancel out and the holes stay empty.
        int size = outerCount + holeCount;
        // One bridge point is added for each hole: an outer contour of 4 points and a hole of 3
        // give 4 + 1 + 3 = 8. The holes lie one after another in a single array, which holeSizes
        // divides.
        for (int h = 0; h < holeCount; ++h)
            size += holeSizes[h];
        m_PolygonPoints.NewSize(2 * size);
        CPoint* polygon = m_PolygonPoints.Buffer();
        int n = 0;
        CPoint const* hole = holes;
        for (int h = 0; h < holeCount; ++h)
        {
            polygon[n++] = outer[0];
            std::copy(hole, hole + holeSizes[h], polygon + n);
            n += holeSizes[h];
            hole += holeSizes[h];
        }
        std::copy(outer, outer + outerCount, polygon + n);
        n += outerCount;
        if (m_pClipper)
        {
            CSize buffer = const_cast<CBufferedDC&>(device).GetBufferSize();
            // The fill is cut to the whole buffer, not to the clip rectangle, and this happens
            // whenever a clipper exists, even with the clipping mode off.
            m_pClipper->ClipPolygon(m_PolygonPoints, n, CRect(0, 0, buffer.cx, buffer.cy));
        }
        CDC* pDC = Lock(device);
        int oldFill = pDC->SetPolyFillMode(ALTERNATE);
        // The fill gets no border, so the bridges to the holes leave no lines; the contours are
        // drawn separately afterwards.
        CGdiObject* oldPen = pDC->SelectStockObject(NULL_PEN);
        // A style may need several passes over the same polygon. Each pass puts the DC settings
        // back, so the next one starts from the same state.
        for (int pass = 0; pass < style.Polyarea_GetNumberofPasses(); ++pass)
        {
            int oldMapMode = pDC->SetMapMode(style.PolyArea_GetMapMode(pass));
            COLORREF oldBk = pDC->SetBkColor(style.Polyarea_GetBkColor(background, pass));
            COLORREF oldText = pDC->SetTextColor(style.Polyarea_GetFgColor(background, pass));
            int oldRop = pDC->SetROP2(style.Polyarea_GetRop2(pass));
            int oldBkMode = pDC->SetBkMode(style.Polyarea_GetBkMode(pass));
            if (n >= 2) pDC->Polygon(m_PolygonPoints.Buffer(), n);
            pDC->SetBkMode(oldBkMode);
            pDC->SetROP2(oldRop);
            pDC->SetTextColor(oldText);
            pDC->SetBkColor(oldBk);
            pDC->SetMapMode(oldMapMode);
        }
        pDC->SelectObject((CPen*)oldPen);
        pDC->SetPolyFillMode(oldFill);
        Unlock(device);
    }

    CDC* pDC = Lock(device);
    CPoint const* hole = holes;
    // Contour 0 is the outer one and contour c is hole c - 1, so selections, when given, must have
    // holeCount + 1 entries.
    for (int c = 0; c <= holeCount; ++c)
    {
        CPoint const* points = c == 0 ? outer : hole;
        int count = c == 0 ? outerCount : holeSizes[c - 1];
        if (c > 0) hole += count;
        if (IsClipping())
            Polyline(points, count, device, style, selections ? selections[c] : 0);
        else
        {
            if (selections) Select(selections[c], 1, style, pDC);
            if (count >= 2) DrawRun(points, count, pDC, style);
            if (selections) Select(selections[c], 0, style, pDC);
        }
    }
    Unlock(device);
}
