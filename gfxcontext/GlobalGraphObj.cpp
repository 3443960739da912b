#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/ClippedDC.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/SeededPen.h"
#include "coresvc/Assert.h"
#include "coresvc/OSVersion.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CDC.h"
#include "settings/DialogDrawSettings.h"

#include <cmath>

namespace
{
int IsNtPlatform()
{
    static const int nt = gfnOperatingSystemPlatform() == eOSPlatformNT ? 1 : 0;
    return nt;
}

// Colour of every object: the drag colour against the context's background.
COLORREF XorColour(CCmndGfxContext* gc)
{
    return (COLORREF)gc->GetXORColor(CDialogDrawSettings::Instance().Get_Drag());
}

int MarkerRadius()
{
    int r = CDialogDrawSettings::Instance().Get_DragTacka();
    return r < 1 ? 1 : r;
}

// Selects a pen, the hollow brush and XOR drawing; restores all three when it goes.
class CXorSelection
{
public:
    CXorSelection(CDC* dc, CPen* pen)
        : m_pDC(dc), m_pOldPen(dc->SelectObject(pen)),
          m_hOldBrush(::SelectObject(dc->m_hDC, ::GetStockObject(NULL_BRUSH))),
          m_nOldRop(dc->SetROP2(R2_XORPEN))
    {
    }
    ~CXorSelection()
    {
        m_pDC->SetROP2(m_nOldRop);
        ::SelectObject(m_pDC->m_hDC, m_hOldBrush);
        m_pDC->SelectObject(m_pOldPen);
    }
    CXorSelection(const CXorSelection&) = delete;
    CXorSelection& operator=(const CXorSelection&) = delete;

private:
    CDC* m_pDC;
    CPen* m_pOldPen;
    HGDIOBJ m_hOldBrush;
    int m_nOldRop;
};

// A pen of the seed for distinct drawing; the selected pen is replaced while it lives.
class CSeededPenSelection
{
public:
    CSeededPenSelection(CDC* dc, int seed, COLORREF colour, int geometric) : m_pDC(dc)
    {
        int bUspeo = CSeededPen::Create(m_Pen, seed, colour, geometric, 0);
        S4_ASSERT(bUspeo);
        m_pOldPen = dc->SelectObject(&m_Pen);
    }
    ~CSeededPenSelection() { m_pDC->SelectObject(m_pOldPen); }
    CSeededPenSelection(const CSeededPenSelection&) = delete;
    CSeededPenSelection& operator=(const CSeededPenSelection&) = delete;

private:
    CDC* m_pDC;
    CPen m_Pen;
    CPen* m_pOldPen;
};

void DrawMarker(CDC* dc, CPoint const& p, int r, int kind)
{
    const int x = p.x, y = p.y;
    switch (kind)
    {
    case 1:
        dc->Rectangle(x - r, y - r, x + r, y + r);
        break;
    case 2:
    case 3:
    {
        const int apex = kind == 2 ? y - r : y + r, base = kind == 2 ? y + r : y - r;
        POINT t[3] = {{x, apex}, {x + r, base}, {x - r, base}};
        dc->Polygon(t, 3);
        break;
    }
    case 4:
        dc->MoveTo(x - r, y - r);
        dc->LineTo(x + r, y + r);
        dc->MoveTo(x - r, y + r);
        dc->LineTo(x + r, y - r);
        break;
    case 5:
        dc->MoveTo(x - r, y);
        dc->LineTo(x + r, y);
        dc->MoveTo(x, y - r);
        dc->LineTo(x, y + r);
        break;
    case 6:
    {
        POINT d[4] = {{x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}};
        dc->Polygon(d, 4);
        break;
    }
    default:
        dc->Ellipse(x - r, y - r, x + r, y + r);
    }
}
} // namespace

struct CGlobalGraphObj::Objects
{
    CGeneralizedPolyline const* polyline;
    CGeneralizedPolylineList const* polylines;
    int distinctLines;
    OCArray<CTacka> const* points;
    int distinctPoints;

    int IsEmpty() const
    {
        return polyline->GetNumSegments() == 0 && polylines->IsEmpty() && points->IsEmpty();
    }
};

CGlobalGraphObj::CGlobalGraphObj() = default;

CGlobalGraphObj::~CGlobalGraphObj()
{
    m_RefreshList.RemoveAll();
    m_Polylines.RemoveAll();
}

void CGlobalGraphObj::SetRefPoint3d(CTacka const& point)
{
    auto drawMarkers = [this]()
    {
        for (POSITION pos = m_RefreshList.GetHeadPosition(); pos;)
        {
            CCmndGfxContext* gc = m_RefreshList.GetNext(pos);
            if (!gc->IsMappingReady() || !gc->IsDeviceAttached() || gc->IsRegenerationInProgress()) continue;
            CDC* dc = gc->GetSafeDisplayDC();
            gc->DrawRefPoint(dc);
            gc->ReleaseSafeDisplayDC(dc);
        }
    };
    drawMarkers();
    m_RefTacka = point;
    drawMarkers();
}

void CGlobalGraphObj::SetPolyline(CGeneralizedPolyline const& polyline)
{
    Objects now = _Current();
    now.polyline = &polyline;
    _Replace(now);
    m_Lock.Lock();
    m_Polyline = polyline;
    SetNizPoliLinija3d();
    m_Lock.Unlock();
}

void CGlobalGraphObj::SetMultiplePolylines(CGeneralizedPolylineList const& polylines, int distinct)
{
    Objects now = _Current();
    now.polylines = &polylines;
    now.distinctLines = distinct;
    _Replace(now);
    m_Lock.Lock();
    if (&polylines != &m_Polylines)
    {
        m_Polylines.RemoveAll();
        for (POSITION pos = polylines.GetHeadPosition(); pos;)
            m_Polylines.AddTail(polylines.GetNext(pos));
    }
    m_bRazliciteLinije = distinct;
    m_Lock.Unlock();
}

void CGlobalGraphObj::SetPointArray(OCArray<CTacka> const& points, int distinct)
{
    Objects now = _Current();
    now.points = &points;
    now.distinctPoints = distinct;
    _Replace(now);
    m_Lock.Lock();
    m_Tacke = points;
    m_bRazliciteTacke = distinct;
    m_Lock.Unlock();
}

CGlobalGraphObj::Objects CGlobalGraphObj::_Current() const
{
    return Objects{&m_Polyline, &m_Polylines, m_bRazliciteLinije, &m_Tacke, m_bRazliciteTacke};
}

void CGlobalGraphObj::_Replace(Objects const& now)
{
    const Objects old = _Current();
    for (POSITION pos = m_RefreshList.GetHeadPosition(); pos;)
    {
        CCmndGfxContext* gc = m_RefreshList.GetNext(pos);
        if (!gc->IsInDomain()) continue;
        if (gc->InitializeDC())
        {
            CDC* dc = gc->GetSafeDC();
            CPen pen(PS_SOLID, 1, XorColour(gc));
            {
                CXorSelection selection(dc, &pen);
                m_Lock.Lock();
                gc->ClearGGOGabarit();
                gc->SetGGOUpdateStatus(0);
                _DrawObjects(gc, dc, old);
                gc->SetGGOUpdateStatus(1);
                _DrawObjects(gc, dc, now);
                m_Lock.Unlock();
            }
            gc->ReleaseSafeDC();
        }
        gc->DeinitializeDC();
        gc->SetGGOChanged();
        gc->Invalidate(0);
        gc->ComputeZoomAllGabarit();
    }
}

void CGlobalGraphObj::DrawGlobalGraphicObjects(CCmndGfxContext* gc, CDC* dc) const
{
    const Objects objects = _Current();
    if (objects.IsEmpty()) return;
    CPen pen(PS_SOLID, 1, XorColour(gc));
    CXorSelection selection(dc, &pen);
    if (!gc->IsInDomain()) return;
    gc->ClearGGOGabarit();
    m_Lock.Lock();
    _DrawObjects(gc, dc, objects);
    m_Lock.Unlock();
}

void CGlobalGraphObj::_DrawObjects(CCmndGfxContext* gc, CDC* dc, Objects const& objects) const
{
    DrawPolyline(gc, dc, *objects.polyline);
    DrawMultiplePolyline(gc, dc, *objects.polylines, objects.distinctLines);
    DrawPointArray(gc, dc, *objects.points, objects.distinctPoints);
}

void CGlobalGraphObj::DrawPolyline(CCmndGfxContext* gc, CDC* dc, CGeneralizedPolyline const& polyline)
{
    CClippedDCBase clipped(dc);
    DrawClippedPolyline(gc, clipped, polyline);
}

void CGlobalGraphObj::DrawClippedPolyline(CCmndGfxContext*, CClippedDCBase&, CGeneralizedPolyline const&)
{
    // Polylines of the global graphic object are not shown in previews.
}

void CGlobalGraphObj::DrawMultiplePolyline(CCmndGfxContext* gc, CDC* dc,
                                           CGeneralizedPolylineList const& polylines, int distinct)
{
    int seed = 2;
    for (POSITION pos = polylines.GetHeadPosition(); pos; ++seed)
    {
        CGeneralizedPolyline const& polyline = polylines.GetNext(pos);
        if (!distinct)
        {
            DrawPolyline(gc, dc, polyline);
            continue;
        }
        CSeededPenSelection pen(dc, seed, XorColour(gc), IsNtPlatform());
        if (IsNtPlatform())
        {
            CClippedDC clipped(dc);
            DrawClippedPolyline(gc, clipped, polyline);
        }
        else
        {
            CClippedDCBase clipped(dc);
            DrawClippedPolyline(gc, clipped, polyline);
        }
    }
}

void CGlobalGraphObj::DrawPointArray(CCmndGfxContext* gc, CDC* dc, OCArray<CTacka> const& points,
                                     int distinct)
{
    const int r = MarkerRadius();
    const int planar = gc->GetDomainStatus().IsPlanarDraw();
    CMapping2d3d const& mapping = gc->GetMapping2d3d();
    for (int k = 0; k < points.GetSize(); ++k)
    {
        CTacka2d p2d;
        if (planar)
        {
            CTacka p = mapping.ToDrawing(points[k]);
            if (std::fabs(p.GetZ()) > CToler::gDefltTol.GetTackaToler()) continue;
            p2d.Set(p.GetX(), p.GetY());
        }
        else
            p2d = gc->To2d(points[k]);
        gc->UpdateGGOGabarit(p2d);
        const CPoint device = gc->ToDevice(p2d);
        if (!distinct)
        {
            DrawMarker(dc, device, r, 0);
            continue;
        }
        int marker = 0;
        if (IsNtPlatform())
        {
            CSeededPenSelection pen(dc, k, XorColour(gc), 1);
            DrawMarker(dc, device, r, 0);
            continue;
        }
        if (k > 0) marker = CSeededRandom((unsigned)k).Next() % 7;
        CPen pen(PS_SOLID, 1, XorColour(gc));
        CPen* old = dc->SelectObject(&pen);
        DrawMarker(dc, device, r, marker);
        dc->SelectObject(old);
    }
}

void CGlobalGraphObj::DrawPoint(CDC* dc, CPoint const& point)
{
    DrawMarker(dc, point, MarkerRadius(), 0);
}

void CGlobalGraphObj::SetNizPoliLinija3d()
{
    m_Lock.Lock();
    Convert(m_Polyline, m_Cache3d, 0, 0);
    m_NizPoliLinija3d.RemoveAll();
    for (int i = 0; i < m_Cache3d.GetSize(); ++i)
        m_NizPoliLinija3d.Add(&m_Cache3d[i]);
    m_Lock.Unlock();
    for (POSITION pos = m_RefreshList.GetHeadPosition(); pos;)
        m_RefreshList.GetNext(pos)->SetNizPolilinija2d();
}

void CGlobalGraphObj::GetCache3dSafe(OCArray<CPoliLinija3d>& polylines, OCArray<CTacka>& points) const
{
    m_Lock.Lock();
    polylines = m_Cache3d;
    points = m_Tacke;
    m_Lock.Unlock();
}

void CGlobalGraphObj::GetCache2dSafe(CCmndGfxContext* gc, OCArray<CPoliLinija2d>& polylines,
                                     OCArray<CTacka2d>& points) const
{
    m_Lock.Lock();
    polylines = gc->m_Cache2d;
    points.RemoveAll();
    for (int i = 0; i < m_Tacke.GetSize(); ++i)
        points.Add(gc->To2d(m_Tacke[i]));
    m_Lock.Unlock();
}

int CGlobalGraphObj::DeleteFromRefreshList(CCmndGfxContext* gc)
{
    POSITION pos = m_RefreshList.Find(gc);
    if (!pos) return 0;
    m_RefreshList.RemoveAt(pos);
    return 1;
}

void CGlobalGraphObj::Convert(CGeneralizedPolyline const& polyline, OCArray<CPoliLinija3d>& out, int append,
                              int separate)
{
    if (!append) out.RemoveAll();
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d current;
    CTacka start;
    CGeneralizedSegment segment;
    polyline.LoopInit();
    while (polyline.LoopGetNext(start, segment))
    {
        CDuz line;
        CLuk arc;
        ASegment3d const* piece = &arc;
        if (segment.GetType() == CGeneralizedSegment::Duz)
        {
            line = CDuz(start, segment.GetEndPoint());
            piece = &line;
        }
        else
        {
            int err = 0;
            arc = CLuk(start, segment.GetArcPoint(), segment.GetEndPoint(), err);
            // Three points that make no arc give no segment.
            if (err) continue;
        }
        if (separate)
        {
            CPoliLinija3d single;
            single.DodajSegment(*piece, TPL_BILO_KOJI, 1, tol);
            out.Add(single);
        }
        else if (!current.DodajSegment(*piece, TPL_BILO_KOJI, 1, tol))
        {
            out.Add(current);
            current.BrisiSve();
            current.DodajSegment(*piece, TPL_BILO_KOJI, 1, tol);
        }
    }
    if (current.BrojSegmenata() > 0) out.Add(current);
}

void CGlobalGraphObj::Convert(CGeneralizedPolylineList const& polylines, OCArray<CPoliLinija3d>& out,
                              int append, int separate)
{
    if (!append) out.RemoveAll();
    for (POSITION pos = polylines.GetHeadPosition(); pos;)
        Convert(polylines.GetNext(pos), out, 1, separate);
}
