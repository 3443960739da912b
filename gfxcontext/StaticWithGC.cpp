/*
 * Keeps a graphic context for as long as the control has its window, and repaints through it.
 * PreSubclassWindow creates the context, so calls that use it must come after subclassing and
 * before OnDestroy. OnPaint passes Draw as a callback to the shared passes, which may run it
 * twice, first to measure and then to paint.
 */
#include "gfxcontext/StaticWithGC.h"
#include "gfxcontext/GfxContext.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "gfx/CPen.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CPaintDC.h"

#include <algorithm>

CStaticWithGC::~CStaticWithGC()
{
    delete m_pGC;
}

void CStaticWithGC::PreSubclassWindow()
{
    m_pGC = new CGfxContext(CGabarit2d(CTacka2d(-10, -10), CTacka2d(10, 10)), CGfxContext::Screen, this, 0);
    CRect client;
    GetClientRect(&client);
    m_pGC->SetDeviceWindow(client);
    CStatic::PreSubclassWindow();
}

void CStaticWithGC::OnDestroy()
{
    CStatic::OnDestroy();
    delete m_pGC;
    // Cleared so that the destructor's delete does nothing after the window has gone.
    m_pGC = nullptr;
}

void CStaticWithGC::OnPaint()
{
    CPaintDC dc(this);
    PaintPasses(m_pGC, &dc, m_Razmera, m_bZoomAll, m_bDialogColour, m_bSimulateDraw, [this] { Draw(); });
    m_pGC->Flush();
}

void CStaticWithGC::SetPaintBackground(CGfxContext* gc, int dialogColour)
{
    if (dialogColour)
        gc->SetBackgroundColor(CDialogDrawSettings::Instance().Get_DlgPozadina());
    else
        gc->SetBackgroundColorFromDisplaySettings();
}

void CStaticWithGC::Draw()
{
    DrawDefaultPicture(m_pGC);
}

void CStaticWithGC::DrawDefaultPicture(CGfxContext* gc)
{
    gc->SetWorldWindow(CGabarit2d(CTacka2d(-20, -25), CTacka2d(25, 20)));
    CDC* dc = gc->GetSafeDC();
    dc->SetBkColor(0x808000);
    dc->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, 1, 0xFFFF00);
    CPen* old = dc->SelectObject(&pen);
    DrawTestFigure(gc, dc);
    // The old pen is restored before the local one is destroyed, and before the device context is
    // released.
    dc->SelectObject(old);
    gc->ReleaseSafeDC();
}

void CStaticWithGC::DrawTestFigure(CGfxContext* gc, CDC* dc)
{
    const CPoint a = gc->ToDevice(CTacka2d(-20, -25)), b = gc->ToDevice(CTacka2d(25, 20));
    // World y grows upwards and device y downwards, so the corners are sorted to get a proper
    // rectangle.
    const CRect box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // An arc whose ends meet: the outline only.
    const CPoint start(box.right, box.CenterPoint().y);
    dc->Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, start.x, start.y);
    dc->MoveTo(box.CenterPoint());
    dc->LineTo(box.right, box.bottom);
    // Five by five triangles, which together just fill the default window: x reaches 5 * 4 + 5 =
    // 25 and y starts at 5 * -4 - 5 = -25.
    for (int i = -4; i <= 4; i += 2)
        for (int j = -4; j <= 4; j += 2)
        {
            const CTacka2d p1(5 * i, 5 * j - 5), p2(5 * i, 5 * j), p3(5 * i + 5, 5 * j);
            gc->Line(p1, p2);
            gc->Line(p2, p3);
            gc->Line(p3, p1);
        }
}

void CStaticWithGC::SetGabarit(CGabarit2d const& window)
{
    m_pGC->SetWorldWindow(window);
}

void CStaticWithGC::RequestRedraw()
{
    m_pGC->Invalidate(1);
}

void FailedLock(CString const& syncObject, CString const& file, int line)
{
    CString text;
    text.Format(L"Critical section timeout !!!\nSync object: %s\nFile: %s\n\nLine: %d\n", (LPCTSTR)syncObject,
                (LPCTSTR)file, line);
    gfnInternalWarning((LPCTSTR)text, "VerboseCriticalSection", 23);
}
