/*
 * Turns an edit control into a pan and zoom preview by routing its window messages to one dynamic
 * context. Two flags hold the current mode; the menu commands clear both before setting one, so
 * panning and zooming from the menu exclude each other. The left button drags in the chosen mode,
 * while the middle button saves the flags, pans for as long as it is held and then puts them back.
 * A paint fills the context's buffer through Draw and flushes it to the window. PreSubclassWindow
 * must run first, because it gives the context its device window and its timer.
 */
#include "gfxcontext/EditWithDynamicGC.h"

#include "gfxcontext/DynamicGfxContext.h"
#include "coresvc/Assert.h"
#include "gfx/CPen.h"
#include "ui/CMenu.h"
#include "ui/CPaintDC.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"

#include <algorithm>

CEditWithDynamicGC::CEditWithDynamicGC()
    : m_pGC(new CDynamicGfxContext(CGabarit2d(CTacka2d(-10, -10), CTacka2d(10, 10)), CGfxContext::Screen,
                                   this, 100)),
      m_bPomeranje(0), m_bZumiranje(0), m_bSacuvanoPomeranje(0), m_bSacuvanoZumiranje(0), m_bSrednjeDugme(0),
      m_pMenu(nullptr), m_Razmera(1.0)
{
}

CEditWithDynamicGC::~CEditWithDynamicGC()
{
    // The context and the last menu built both belong to the control.
    delete m_pGC;
    delete m_pMenu;
}

void CEditWithDynamicGC::SetBackgroundColor(unsigned long color)
{
    m_pGC->SetBackgroundColor(color);
}

void CEditWithDynamicGC::SetBackgroundColor()
{
    m_pGC->SetBackgroundColorFromDisplaySettings();
}

void CEditWithDynamicGC::SetGabarit(CGabarit2d const& window)
{
    m_pGC->SetWorldWindow(window);
}

void CEditWithDynamicGC::Draw()
{
    // The DC is held until ReleaseSafeDC at the end, and the old brush and pen go back in before
    // that, so the local pen is no longer selected when it is destroyed.
    CDC* dc = m_pGC->GetSafeDC();
    dc->SetBkColor(0x808000);
    dc->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, 1, 0xFFFF00);
    CPen* old = dc->SelectObject(&pen);
    // An outline: the buffer's brush would fill most of the window.
    CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));

    CPoint const a = m_pGC->ToDevice(CTacka2d(-20, -25)), b = m_pGC->ToDevice(CTacka2d(25, 20));
    // The corners are ordered by min and max because the mapping may flip an axis, and CRect needs
    // left and top to be the smaller values.
    CRect const box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    dc->Ellipse(&box);
    dc->MoveTo(box.CenterPoint());
    dc->LineTo(box.right, box.bottom);
    // Each index takes five values, giving 25 triangles. For i = j = -4, p is (-20, -20) and the
    // corners are (-20, -25), (-20, -20) and (-15, -20). The whole grid spans -20 to 25 in x and
    // -25 to 20 in y, exactly the box of the ellipse above.
    for (int i = -4; i <= 4; i += 2)
        for (int j = -4; j <= 4; j += 2)
        {
            CTacka2d const p(5 * i, 5 * j);
            m_pGC->Line(CTacka2d(p.GetX(), p.GetY() - 5), p);
            m_pGC->Line(p, CTacka2d(p.GetX() + 5, p.GetY()));
            m_pGC->Line(CTacka2d(p.GetX() + 5, p.GetY()), CTacka2d(p.GetX(), p.GetY() - 5));
        }

    dc->SelectObject(oldBrush);
    dc->SelectObject(old);
    m_pGC->ReleaseSafeDC();
}

int CEditWithDynamicGC::hookStartContextMenu()
{
    return 1;
}

void CEditWithDynamicGC::hookEndContextMenu(unsigned short) {}

void CEditWithDynamicGC::PreSubclassWindow()
{
    // The device window is taken from the client area here, before the timer is attached;
    // read-only keeps typed keys from editing the control's text.
    CRect client;
    GetClientRect(&client);
    m_pGC->SetDeviceWindow(client);
    m_pGC->AttachTimer();
    SendMessage(EM_SETREADONLY, 1);
    CEdit::PreSubclassWindow();
}

void CEditWithDynamicGC::OnPaint()
{
    CPaintDC dc(this);
    // Draw runs only when the context asks for new content; otherwise the flush alone serves the
    // paint.
    if (m_pGC->InitializePaintDC(&dc, m_Razmera)) Draw();
    m_pGC->Flush();
}

BOOL CEditWithDynamicGC::OnEraseBkgnd(CDC*)
{
    // Reporting the background as erased stops Windows from clearing it before each paint, which
    // would flicker.
    return TRUE;
}

BOOL CEditWithDynamicGC::OnSetCursor(CWnd*, UINT, UINT)
{
    // TRUE ends the cursor handling, so the edit control does not set its text cursor.
    return TRUE;
}

void CEditWithDynamicGC::OnSetFocus(CWnd*) {}

void CEditWithDynamicGC::OnLButtonDown(UINT flags, CPoint point)
{
    // A press during a middle-button pan or with the right button down starts nothing and is not
    // passed to the base either.
    if (m_bSrednjeDugme || (flags & MK_RBUTTON)) return;
    m_pGC->StartDynamicPan(m_bPomeranje, m_bZumiranje);
    m_pGC->StartDynamicZoom(m_bPomeranje, m_bZumiranje);
    CEdit::OnLButtonDown(flags, point);
}

void CEditWithDynamicGC::OnLButtonUp(UINT flags, CPoint point)
{
    // A left release must not finish a pan that the middle button still holds.
    if (!m_bSrednjeDugme) m_pGC->EndDynamic(m_bPomeranje, m_bZumiranje);
    CEdit::OnLButtonUp(flags, point);
}

void CEditWithDynamicGC::OnMouseMove(UINT flags, CPoint point)
{
    m_pGC->DynamicFlush(point, m_bPomeranje, m_bZumiranje);
    CEdit::OnMouseMove(flags, point);
}

void CEditWithDynamicGC::OnMButtonDown(UINT flags, CPoint point)
{
    if (!(flags & (MK_LBUTTON | MK_RBUTTON)))
    {
        // The modes are saved before EndModes, which zeroes them. From zoom mode the flags go from
        // (0, 1) to (1, 0) during the drag and back to (0, 1) on release.
        m_bSacuvanoPomeranje = m_bPomeranje;
        m_bSacuvanoZumiranje = m_bZumiranje;
        EndModes();
        m_bPomeranje = 1;
        m_pGC->StartDynamicPan(1, 0);
        m_pGC->StartDynamicZoom(1, 0);
        m_bSrednjeDugme = 1;
    }
    CEdit::OnMButtonDown(flags, point);
}

void CEditWithDynamicGC::EndMiddlePan()
{
    if (!m_bSrednjeDugme) return;
    m_bPomeranje = m_bZumiranje = 0;
    m_pGC->EndDynamic(0, 0);
    if (m_bSacuvanoPomeranje || m_bSacuvanoZumiranje)
    {
        m_bPomeranje = m_bSacuvanoPomeranje;
        m_bZumiranje = m_bSacuvanoZumiranje;
        // The context is told of the mode again only if there was one to restore.
        m_pGC->DynamicCommand(m_bPomeranje, m_bZumiranje);
    }
    m_bSrednjeDugme = 0;
}

void CEditWithDynamicGC::OnMButtonUp(UINT flags, CPoint point)
{
    EndMiddlePan();
    CEdit::OnMButtonUp(flags, point);
}

void CEditWithDynamicGC::EndModes()
{
    if (!m_bPomeranje && !m_bZumiranje) return;
    m_bPomeranje = m_bZumiranje = 0;
    m_pGC->EndDynamic(0, 0);
}

bool CEditWithDynamicGC::ShowContextMenu(UINT flags, CPoint point)
{
    // A press during another button's drag is refused, and OnRButtonDown then skips the base as
    // well.
    if (m_bSrednjeDugme || (flags & MK_LBUTTON)) return false;
    m_pGC->EndDynamic(0, 0);
    // The menu is kept in a member, so the hook can append to it, and is replaced at the next
    // opening. While panning it offers "Kraj pomeranja", "Zumiranje" and "Zum sve"; with no mode
    // on, "Pomeranje", "Zumiranje" and "Zum sve".
    delete m_pMenu;
    m_pMenu = new CMenu;
    S4_ASSERT(m_pMenu);
    m_pMenu->CreatePopupMenu();
    int ok = 1;
    if (m_bPomeranje)
        ok &= m_pMenu->AppendMenu(MF_STRING, IdKraj, L"Kraj pomeranja") ? 1 : 0;
    else if (m_bZumiranje)
        ok &= m_pMenu->AppendMenu(MF_STRING, IdKraj, L"Kraj zumiranja") ? 1 : 0;
    if (!m_bPomeranje) ok &= m_pMenu->AppendMenu(MF_STRING, IdPomeranje, L"Pomeranje") ? 1 : 0;
    if (!m_bZumiranje) ok &= m_pMenu->AppendMenu(MF_STRING, IdZumiranje, L"Zumiranje") ? 1 : 0;
    ok &= m_pMenu->AppendMenu(MF_STRING, IdZumSve, L"Zum sve") ? 1 : 0;
    if (ok) hookStartContextMenu();
    ClientToScreen(&point);
    // The choice arrives as a WM_COMMAND at this window and is handled in OnCommand.
    m_pMenu->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    return true;
}

void CEditWithDynamicGC::OnRButtonDown(UINT flags, CPoint point)
{
    if (ShowContextMenu(flags, point)) CEdit::OnRButtonDown(flags, point);
}

BOOL CEditWithDynamicGC::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_CONTEXTMENU)
    {
        // Handling the message here keeps the edit control's own cut and paste menu from
        // appearing.
        ShowContextMenu(0, m_pGC->GetCursorPosition());
        *result = 0;
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

BOOL CEditWithDynamicGC::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Any command first ends the current mode, which is why IdKraj has nothing left to do.
    EndModes();
    unsigned short const id = LOWORD(wParam);
    switch (id)
    {
    case IdKraj:
        break;
    case IdPomeranje:
        m_bPomeranje = 1;
        break;
    case IdZumiranje:
        m_bZumiranje = 1;
        break;
    case IdZumSve:
        m_pGC->SetWorldWindow(m_pGC->GetZoomAllGabarit());
        m_pGC->Invalidate(1);
        break;
    default:
        hookEndContextMenu(id);
    }
    return CEdit::OnCommand(wParam, lParam);
}

void CEditWithDynamicGC::OnTimer(UINT_PTR id)
{
    // A middle pan ends once the cursor is outside the device window, without waiting for the
    // button's release.
    if (m_bSrednjeDugme && !m_pGC->GetDeviceWindow().PtInRect(m_pGC->GetCursorPosition())) EndMiddlePan();
    m_pGC->TimerEvent(id, m_bPomeranje, m_bZumiranje);
    CEdit::OnTimer(id);
}
