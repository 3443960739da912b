#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/UniversalCursor.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "ui/CClientDC.h"
#include "settings/DialogDrawSettings.h"

#include <numbers>
#include <utility>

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

void CCmndGfxContext::DeinitializeDC()
{
    CDynamicGfxContext::DeinitializeDC();
    m_Lock.Unlock();
}

int CCmndGfxContext::InitializeDC()
{
    m_Lock.Lock();
    CClientDC dc(GetDevice());
    ClearRegenerationMark();
    return CommonInitialization(&dc) == 0 ? 1 : 0;
}

int CCmndGfxContext::IsInDomain()
{
    CCmndBar* bar = GetCmndBar();
    return bar ? bar->IsInDomain(this) : 0;
}

void CCmndGfxContext::JumpCursor(CPoint const& point, CDC* dc, int noDrag)
{
    CCmndBar* bar = GetCmndBar();
    if (noDrag) SetCmndBar(nullptr);
    m_pCursor->JumpTo(point, dc);
    if (noDrag) SetCmndBar(bar);
}

void CCmndGfxContext::SetNonCmndCursorAngles(double a1, double a2, double a3, int on1, int on2, int on3)
{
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
    CDC* display = dc ? dc : GetSafeDisplayDC();
    m_pCursor->ChangeType(kind, thirdLine, display);
    if (!dc) ReleaseSafeDisplayDC(display);
}

void CCmndGfxContext::hookPostaviTipKurzora(pgCursor::Type kind, CDC* dc)
{
    if (IsNeMenjajKursor()) return;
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
