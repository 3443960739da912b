#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/UniversalCursor.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "coresvc/Assert.h"
#include "gfx/CBrush.h"
#include "gfx/CRgn.h"
#include "ui/CClientDC.h"
#include "settings/DialogDrawSettings.h"

#include <cstdlib>
#include <numbers>
#include <utility>

class CCmndGfxContext::CCommandsLock
{
public:
    explicit CCommandsLock(CCmndGfxContext const& gc)
        : m_pManager(gc.GetCmndBar() ? gc.GetCmndBar()->GetCmndManager() : nullptr)
    {
        if (m_pManager) m_pManager->Lock();
    }
    ~CCommandsLock()
    {
        if (m_pManager) m_pManager->Unlock();
    }
    CCommandsLock(const CCommandsLock&) = delete;
    CCommandsLock& operator=(const CCommandsLock&) = delete;

private:
    CCmndManager* m_pManager;
};

CCmndGfxContext::CCmndGfxContext(CGabarit2d const& world, CCmndBar* bar, CGfxContext::Type type, CWnd* device,
                                 long margin)
    : CDynamicGfxContext(world, type, device, margin), CCmndMixin(bar)
{
}

CCmndGfxContext::~CCmndGfxContext() = default;

int CCmndGfxContext::InitializePaintDC(CDC* pDC, double scale)
{
    m_Lock.Lock();
    CRect client;
    GetDevice()->GetClientRect(&client);
    SetDeviceWindow(client);
    return CDynamicGfxContext::InitializePaintDC(pDC, scale);
}

void CCmndGfxContext::SetBackgroundColor(unsigned long colour)
{
    m_pCursor->SetBackgroundColor(static_cast<COLORREF>(colour));
    CDynamicGfxContext::SetBackgroundColor(colour);
}

void CCmndGfxContext::SetBackgroundColorFromDisplaySettings()
{
    m_pCursor->SetBackgroundColor();
    CDynamicGfxContext::SetBackgroundColorFromDisplaySettings();
}

void CCmndGfxContext::Flush()
{
    S4_ASSERT(IsGCReady());
    // The global objects ask the manager: its lock before the buffer's and the display's.
    CCommandsLock lock(*this);
    if (IsLocalFullRefresh())
    {
        CDC* buffer = GetSafeDC();
        DrawLocalPolies2d(buffer);
        if (CGlobalGraphObj* ggo = GetGGO()) ggo->DrawGlobalGraphicObjects(this, buffer);
        ReleaseSafeDC();
    }
    if (!IsSimulateDraw())
    {
        CDC* dc = GetSafeDisplayDC();
        m_pCursor->OnEraseBkgnd(dc);
        GetBufferedDC()->Flush(dc);
        ReleaseSafeDisplayDC(dc);
    }
    m_bFlushed = 1;
}

void CCmndGfxContext::FlushEx()
{
    {
        CCommandsLock lock(*this);
        CDC* dc = GetSafeDisplayDC();
        if (CCmndBar* bar = GetCmndBar())
        {
            if (bar->HasDragModeText()) bar->DragModeText(1, this, dc);
            if (bar->HasDragModeStillImage(this)) bar->DragModeStillImage(this, dc);
        }
        DrawRefPoint(dc);
        if (m_bPanZoomCursor) UpdateCursorShape(m_nEndPan, m_nEndZoom, dc);
        UpdateCursorPick(dc);
        m_pCursor->OnDraw(dc);
        ReleaseSafeDisplayDC(dc);
    }
    DeinitializeDC();
    m_bFlushed = 0;
}

void CCmndGfxContext::DeinitializeDC()
{
    CDynamicGfxContext::DeinitializeDC();
    m_Lock.Unlock();
}

CGabarit2d CCmndGfxContext::GetZoomAllGabaritPosleProlaza()
{
    m_Lock.Lock();
    const CGabarit2d zoomAll = GetZoomAllGabarit();
    m_Lock.Unlock();
    return zoomAll;
}

int CCmndGfxContext::InitializeDC()
{
    m_Lock.Lock();
    CClientDC dc(GetDevice());
    ClearRegenerationMark();
    return CommonInitialization(&dc) == 0 ? 1 : 0;
}

void CCmndGfxContext::DynamicCommand(int pan, int zoom)
{
    CCommandsLock lock(*this);
    CDynamicGfxContext::DynamicCommand(pan, zoom);
}

void CCmndGfxContext::StartDynamicPan(int pan, int zoom)
{
    if (m_bOrbitCursorShown) return;
    CCommandsLock lock(*this);
    CDynamicGfxContext::StartDynamicPan(pan, zoom);
}

void CCmndGfxContext::StartDynamicZoom(int pan, int zoom)
{
    if (m_bOrbitCursorShown) return;
    CCommandsLock lock(*this);
    CDynamicGfxContext::StartDynamicZoom(pan, zoom);
}

void CCmndGfxContext::DynamicFlush(CPoint const& point, int pan, int zoom)
{
    CCommandsLock lock(*this);
    CDynamicGfxContext::DynamicFlush(point, pan, zoom);
}

void CCmndGfxContext::ThreadDynamicUpdate(CPoint const& point, int pan, int zoom)
{
    CCommandsLock lock(*this);
    CDynamicGfxContext::ThreadDynamicUpdate(point, pan, zoom);
}

void CCmndGfxContext::ThreadDynamicFlush(int pan, int zoom)
{
    CCommandsLock lock(*this);
    CDynamicGfxContext::ThreadDynamicFlush(pan, zoom);
}

void CCmndGfxContext::EndDynamic(int pan, int zoom)
{
    CCommandsLock lock(*this);
    if (IsDynamicPanActive() || IsDynamicZoomActive())
    {
        m_nEndPan = pan;
        m_nEndZoom = zoom;
        GabaritStackPush(GetWorldWindow());
    }
    CDynamicGfxContext::EndDynamic(pan, zoom);
}

void CCmndGfxContext::TimerEvent(unsigned long long id, int pan, int zoom)
{
    if (id != CUniversalCursor::TimerId) return;
    CCommandsLock lock(*this);
    CDC* dc = GetSafeDisplayDC();
    m_pCursor->OnTimer(dc);
    const CPoint p = GetCursorPosition();
    const int inside = GetDeviceWindow().PtInRect(p) && dc->PtVisible(p);
    if (inside) UpdateCursorPick(dc);
    ReleaseSafeDisplayDC(dc);
    if (!inside)
    {
        EndDynamic(pan, zoom);
        VratiFokus();
    }
}

void CCmndGfxContext::DragModeDraw(CPoint const& point, CDC* dc, int)
{
    CCmndBar* bar = GetCmndBar();
    if (!bar || m_bSkipDragModeDraw || !IsInDomain()) return;
    CRgn cliprgn;
    const CRect device = GetDeviceWindow();
    cliprgn.CreateRectRgnIndirect(&device);
    dc->SelectClipRgn(&cliprgn);
    bar->DragModeDraw(point, this, dc);
    dc->SelectClipRgn(nullptr);
    S4_ASSERT(cliprgn.DeleteObject());
}

void CCmndGfxContext::OnMouseWheel(unsigned int flags, short delta, CPoint screen)
{
    CCmndBar* bar = GetCmndBar();
    if ((bar && bar->IsExternalTransparentCommand()) || IsDynamicPanActive() || IsDynamicZoomActive()) return;
    CDynamicGfxContext::OnMouseWheel(flags, delta, screen);
}

void CCmndGfxContext::UpdateCursorShape(int pan, int zoom, CDC* dc)
{
    const CPoint p = GetCursorPosition();
    const int drag = IsDynamicPanActive() || IsDynamicZoomActive();
    if (!drag && GetULBox().PtInRect(p) && dc->PtVisible(p))
    {
        Restore(m_bPanZoomCursor, m_SavedCursorKind, dc);
        if (!m_bULBoxArrow) ShowReplacement(pgCursor::WindowsStrelica, m_bULBoxArrow, m_ULBoxSavedKind, dc);
        return;
    }
    Restore(m_bULBoxArrow, m_ULBoxSavedKind, dc);
    CCmndBar* bar = GetCmndBar();
    if (m_OrbitCursor == NoOrbitCursor)
    {
        if (m_bOrbitCursorShown)
        {
            Restore(m_bOrbitCursorShown, m_SavedCursorKind, dc);
            if (bar && bar->m_hWnd) bar->Invalidate(FALSE);
        }
        if (!pan && !zoom)
        {
            Restore(m_bPanZoomCursor, m_SavedCursorKind, dc);
            const int notInDomain = bar && bar->IsCommandActive() && !IsInDomain() ? 1 : 0;
            if (notInDomain != m_bNotInDomainCursor)
            {
                m_pCursor->SetNotInDomainCursor(notInDomain, dc);
                m_bNotInDomainCursor = notInDomain;
            }
            return;
        }
        int kind = 0;
        if (pan)
            kind = IsDynamicPanActive() ? -99 : -97;
        else
            kind = IsDynamicZoomActive() ? -98 : -96;
        ShowReplacement(static_cast<pgCursor::Type>(kind), m_bPanZoomCursor, m_SavedCursorKind, dc);
        return;
    }
    if (!m_bOrbitCursorShown && bar && bar->m_hWnd) bar->Invalidate(FALSE);
    const int orbit = m_OrbitCursor;
    if (orbit < 0 || orbit > 14)
    {
        if (!m_bOrbitCursorShown)
        {
            m_SavedCursorKind = m_pCursor->GetType();
            m_bOrbitCursorShown = 1;
        }
        return;
    }
    const int kind = orbit < 8 ? -95 + orbit : orbit == 8 ? -100 : -87 + (orbit - 9);
    ShowReplacement(static_cast<pgCursor::Type>(kind), m_bOrbitCursorShown, m_SavedCursorKind, dc);
}

void CCmndGfxContext::ShowReplacement(pgCursor::Type kind, int& shown, pgCursor::Type& saved, CDC* dc)
{
    if (!shown)
    {
        saved = m_pCursor->GetType();
        shown = 1;
    }
    m_pCursor->ChangeType(kind, dc);
}

void CCmndGfxContext::Restore(int& shown, pgCursor::Type saved, CDC* dc)
{
    if (!shown) return;
    shown = 0;
    m_pCursor->ChangeType(saved, dc);
}

void CCmndGfxContext::UpdateCursorPick(CDC* dc)
{
    const int shown = m_pCursor->GetType();
    if (shown < 0) return;
    CCmndBar* bar = GetCmndBar();
    int axis = 0, pick = 0;
    if (!bar || !bar->GetCurrentCommandCursor(axis, pick) || !pick || !bar->IsCurrentCommandUsingOsnap())
        return;
    const int axisBit = GetCmndCursorAxis(), pickBit = GetCmndCursorPick();
    if ((shown & axisBit) && (shown & pickBit))
        m_pCursor->ChangeType(static_cast<pgCursor::Type>(shown & ~pickBit), dc);
}

void CCmndGfxContext::DrawOrMeasure(CTacka const* points, int count, CGfxContext::Selection selection,
                                    int draw)
{
    if (draw) m_Points.NewSize(count);
    for (int i = 0; i < count; ++i)
    {
        const CTacka2d p = To2d(points[i]);
        if (draw) m_Points[i] = ToDevice(p);
        UpdateZoomAllGabarit(p);
    }
    if (draw) Polyline(m_Points.Buffer(), count, selection);
}

void CCmndGfxContext::DrawOrMeasure(CPoliLinija3d const& polyline, CGfxContext::Selection selection, int draw)
{
    CPoliLinija3d const* vertices = &polyline;
    if (polyline.BrojLukova()) polyline.GetPoliLinijuBezLukova(vertices);
    const int n = vertices->BrojCvorova();
    DrawOrMeasure(n ? &vertices->GetCvor(0) : nullptr, n, selection, draw);
}

void CCmndGfxContext::Polyline3d(CPoliLinija3d const& polyline, CGfxContext::Selection selection)
{
    DrawOrMeasure(polyline, selection, !IsSimulateDraw());
}

void CCmndGfxContext::Polyline3d(CTacka const* points, int count, CGfxContext::Selection selection)
{
    DrawOrMeasure(points, count, selection, !IsSimulateDraw());
}

void CCmndGfxContext::UpdateZoomAllGabaritPL(CPoliLinija3d const& polyline)
{
    DrawOrMeasure(polyline, CGfxContext::Selection{}, 0);
}

template <class F> void ForBarPolyline(CGeometrijaSipke const& bar, F f)
{
    if (bar.GetTip() == 0)
    {
        f(bar.GetPoliLinija3d());
        return;
    }
    CGeometrijaSipke linear(bar);
    linear.PoliLinearizuj();
    f(linear.GetPoliLinija3d());
}

void CCmndGfxContext::DrawGeometrijaSipke(CGeometrijaSipke const& bar, CGfxContext::Selection selection)
{
    ForBarPolyline(bar, [&](CPoliLinija3d const& polyline) { Polyline3d(polyline, selection); });
}

void CCmndGfxContext::UpdateZoomAllGabaritGS(CGeometrijaSipke const& bar)
{
    ForBarPolyline(bar, [&](CPoliLinija3d const& polyline) { UpdateZoomAllGabaritPL(polyline); });
}

int CCmndGfxContext::IsOrtoModOn() const
{
    CCmndBar* bar = GetCmndBar();
    return bar && bar->IsOrtoMod() && GetDomainStatus().IsUsingOrthoMode();
}

namespace
{
template <class P> void Orthogonal(double baseX, double baseY, P& point, double x, double y)
{
    if (std::abs(x - baseX) >= std::abs(y - baseY))
        point = P(x, baseY);
    else
        point = P(baseX, y);
}
} // namespace

void CCmndGfxContext::OrtoModKorekcija(CPoint const& base, CPoint& point)
{
    if (!IsOrtoModOn()) return;
    if (std::abs(point.x - base.x) >= std::abs(point.y - base.y))
        point.y = base.y;
    else
        point.x = base.x;
}

void CCmndGfxContext::OrtoModKorekcija(CTacka2d const& base, CTacka2d& point)
{
    if (!IsOrtoModOn()) return;
    Orthogonal(base.GetX(), base.GetY(), point, point.GetX(), point.GetY());
}

void CCmndGfxContext::OrtoModKorekcija(CTacka const& base, CTacka& point)
{
    if (!IsOrtoModOn()) return;
    CTacka2d p = To2d(point);
    OrtoModKorekcija(To2d(base), p);
    point = To3d(p);
}

void CCmndGfxContext::OrtoModKorekcija(CTacka const& base, CCmndResult& result)
{
    CTacka picked;
    if (!IsOrtoModOn() || result.IsKbd() || !result.GetResult(picked)) return;
    CTacka2d p(picked.GetX(), picked.GetY());
    OrtoModKorekcija(To2d(base), p);
    result.SetOrthoModePoint(To3d(p));
}

template <class F> void CCmndGfxContext::WithoutCursor(CDC* dc, F f)
{
    m_pCursor->OnEraseBkgnd(dc);
    CRect client;
    GetDevice()->GetClientRect(&client);
    f(client);
    m_pCursor->OnDraw(dc);
}

void CCmndGfxContext::EraseDC(CDC* dc)
{
    WithoutCursor(dc,
                  [&](CRect const& client)
                  {
                      const COLORREF paper = GetBackgroundColor();
                      int grey = (GetRValue(paper) + GetGValue(paper) + GetBValue(paper)) / 3 - 32;
                      if (grey < 0) grey = 92;
                      CBrush hatch(HS_DIAGCROSS, RGB(grey, grey, grey));
                      const COLORREF oldColour = dc->SetBkColor(paper);
                      const int oldMode = dc->SetBkMode(OPAQUE);
                      dc->FillRect(&client, &hatch);
                      dc->SetBkMode(oldMode);
                      dc->SetBkColor(oldColour);
                  });
}

void CCmndGfxContext::InvertDC(CDC* dc)
{
    WithoutCursor(dc, [&](CRect const& client) { dc->InvertRect(&client); });
}

int CCmndGfxContext::IsInDomain()
{
    CCmndBar* bar = GetCmndBar();
    return bar ? bar->IsInDomain(this) : 0;
}

void CCmndGfxContext::JumpCursor(CPoint const& point, CDC* dc, int noDrag)
{
    CCmndBar* bar = GetCmndBar();
    CCommandsLock lock(*this);
    if (noDrag) SetCmndBar(nullptr);
    m_pCursor->JumpTo(point, dc);
    if (noDrag) SetCmndBar(bar);
}

void CCmndGfxContext::SetNonCmndCursorAngles(double a1, double a2, double a3, int on1, int on2, int on3)
{
    CCommandsLock lock(*this);
    CDC* dc = GetSafeDisplayDC();
    m_pCursor->ChangeAngles(a1, a2, a3, dc, on1, on2, on3);
    ReleaseSafeDisplayDC(dc);
}

void CCmndGfxContext::SetCursorAnglesFromTransform()
{
    CMapping2d3d const& mapping = GetMapping2d3d();
    const CTacka2d origin = mapping.ToDrawing2d(CTacka(0, 0, 0));
    const CTacka axes[3] = {CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1)};
    double angle[3] = {0, 0, 0};
    int on[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
    {
        const CTacka2d image = mapping.ToDrawing2d(axes[i]);
        const CVektor2d axis(image.GetX() - origin.GetX(), image.GetY() - origin.GetY());
        double alfa = 0;
        if (axis.GetAlfa(alfa, CToler::gDefltTol))
        {
            angle[i] = alfa * 180.0 / std::numbers::pi;
            on[i] = 1;
        }
    }
    SetNonCmndCursorAngles(angle[0], angle[1], angle[2], on[0], on[1], on[2]);
}

int CCmndGfxContext::SetOrbitCursor(OrbitCursor kind, int pan, int zoom)
{
    if (pan || zoom || IsDynamicPanActive() || IsDynamicZoomActive()) return 0;
    m_OrbitCursor = kind;
    return 1;
}

void CCmndGfxContext::SetULBox(CRect const& box)
{
    CRect r(box);
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    SetExcludeRect(r);
}

int CCmndGfxContext::IsCursorInULBox() const
{
    return GetULBox().PtInRect(GetCursorPosition()) ? 1 : 0;
}

unsigned long CCmndGfxContext::hookGetBkColor() const
{
    return GetBackgroundColor();
}

int CCmndGfxContext::hookIsUserPenAvailable() const
{
    return CGraphicStyle::s_bUserPenAvailable;
}

void CCmndGfxContext::hookPostaviTipKurzora(pgCursor::Type kind, int thirdLine, CDC* dc)
{
    if (IsNeMenjajKursor()) return;
    CCommandsLock lock(*this);
    CDC* display = dc ? dc : GetSafeDisplayDC();
    m_pCursor->ChangeType(kind, thirdLine, display);
    if (!dc) ReleaseSafeDisplayDC(display);
}

void CCmndGfxContext::hookPostaviTipKurzora(pgCursor::Type kind, CDC* dc)
{
    if (IsNeMenjajKursor()) return;
    CCommandsLock lock(*this);
    CDC* display = dc ? dc : GetSafeDisplayDC();
    m_pCursor->ChangeType(kind, display);
    if (!dc) ReleaseSafeDisplayDC(display);
}

pgCursor::Type CCmndGfxContext::hookProcitajTipKurzora() const
{
    return m_pCursor->GetType();
}

void CCmndGfxContext::hookSetMapping2d3d()
{
    if (GetMapping2d3d().GetDomain() == cd3d) SetCursorAnglesFromTransform();
}

HWND CCmndGfxContext::hookGetHwnd() const
{
    CWnd* device = GetDevice();
    return device ? device->m_hWnd : nullptr;
}

void CCmndGfxContext::DrawRefPoint(CDC* dc)
{
    CGlobalGraphObj* ggo = GetGGO();
    if (!IsRefPointVisible() || !ggo) return;
    const CPoint p = ToDisplayDevice(To2d(ggo->GetRefPoint3d()));
    const COLORREF colour = (COLORREF)GetXORColor(CDialogDrawSettings::Instance().Get_RefTacka());
    CRect const& d = GetDeviceWindow();
    auto invert = [dc, colour](int x, int y) { dc->SetPixel(x, y, dc->GetPixel(x, y) ^ colour); };
    if (d.left < p.x && p.x < d.right)
        for (int x = p.x - 1; x <= p.x + 1; ++x)
            for (int y = d.bottom - 3; y <= d.bottom - 1; ++y)
                invert(x, y);
    if (d.top < p.y && p.y < d.bottom)
        for (int x = 1; x <= 3; ++x)
            for (int y = p.y - 1; y <= p.y + 1; ++y)
                invert(x, y);
}
