/*
 * Makes a read-only edit control serve as a drawing surface with its own command bar, command
 * manager and graphic context. GetGC picks the screen or the recording context, so one pair of
 * PreDraw and Draw serves painting, measuring of extents and metafile output. Mouse messages go
 * first to the orbit, which turns m_OrbitTr and hands it to the context's 2d-3d mapping, and
 * otherwise to pan, zoom or the command bar. The derived control keeps a background command
 * running that turns right clicks into a posted message; a timer tick then opens the menu. The
 * parts must exist before any of this, so PreSubclassWindow creates them first and calls the hook
 * last.
 */
#include "gfxcontext/EditWithCmndGC.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/CmndPreviewParts.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/OrbitDome.h"
#include "gfxcontext/OrbitRing.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/RecordingWindow.h"
#include "gfxcontext/StaticWithGC.h"
#include "gfxcontext/UniversalCursor.h"
#include "gfxcontext/WGL.h"
#include "classlib/CStringArray.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfx/CBitmap.h"
#include "gfx/CBrush.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "host/ColorSettings.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CClientDC.h"
#include "ui/CMenu.h"
#include "ui/CPaintDC.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <numbers>

CEditWithCmndGC::CEditWithCmndGC()
{
    // Starts at 1 so the flag has a value whatever the registry read does. Nonzero selects the
    // orbit that covers the whole client area, zero the small one drawn with OpenGL in the corner.
    int velikiOrbit = 1;
    CRegUtility().ReadInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", velikiOrbit, 1, 1);
    m_bVelikiOrbit = velikiOrbit;
}

CEditWithCmndGC::~CEditWithCmndGC() = default;

CGfxContext::Type CEditWithCmndGC::TipGrafickogKonteksta() const
{
    return CGfxContext::Screen;
}

void CEditWithCmndGC::PreSubclassWindowHook()
{
    SetDefaultColors();
}

void CEditWithCmndGC::OnMButtonDownHook()
{
    SetZoomAllGabarit(0);
}

void CEditWithCmndGC::PreDraw() {}

void CEditWithCmndGC::DrawEx() {}

void CEditWithCmndGC::Draw()
{
    CCmndGfxContext* gc = GetGC();
    CDC* dc = gc->GetSafeDC();
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    // A COLORREF keeps blue in its high byte, so 0xFFFF00 is cyan, not yellow.
    CPen pen(PS_SOLID, 1, 0xFFFF00);
    CPen* old = dc->SelectObject(&pen);
    CStaticWithGC::DrawTestFigure(gc, dc);
    // The old pen goes back before the local one is destroyed, since GDI does not delete a pen
    // that is still selected.
    dc->SelectObject(old);
    dc->SetBkMode(oldMode);
    gc->ReleaseSafeDC();
}

// m_pRecordingGC exists only inside a pass of GetGeneralizedMetaFile. Drawing code must come
// through here to land in the metafile; code that means the screen uses m_pGC directly.
CCmndGfxContext* CEditWithCmndGC::GetGC()
{
    return m_bRecording ? m_pRecordingGC : m_pGC;
}

CCmndGfxContext const* CEditWithCmndGC::GetGC() const
{
    return m_bRecording ? m_pRecordingGC : m_pGC;
}

void CEditWithCmndGC::RequestRedraw()
{
    GetGC()->Invalidate(1);
}

// With recompute zero the extents stored by the last drawing are used, which costs no extra pass.
// Nonzero first runs the whole drawing once to measure it.
void CEditWithCmndGC::SetZoomAllGabarit(int recompute)
{
    CCmndGfxContext* gc = GetGC();
    if (recompute)
    {
        gc->Invalidate(1);
        ComputeZoomAllGabarit();
    }
    gc->SetWorldWindow(gc->GetZoomAllGabarit());
    gc->Invalidate(1);
}

// Calls OnPaint directly with the simulate flag up, and the context gathers the extents. The
// CPaintDC in there also validates the window's update region, so both users of the result
// invalidate afterwards.
CGabarit2d const& CEditWithCmndGC::ComputeZoomAllGabarit()
{
    m_bSimulateDraw = 1;
    OnPaint();
    m_bSimulateDraw = 0;
    return GetGC()->GetZoomAllGabarit();
}

void CEditWithCmndGC::SetGabarit(CGabarit2d const& window)
{
    GetGC()->SetWorldWindow(window);
    GetGC()->Invalidate(1);
}

// Changes just the transform in a copy of the mapping and leaves its other settings alone. No
// redraw is requested here; that is up to the caller.
void CEditWithCmndGC::Set2dTo3dTransform(CTransform const& transform)
{
    CMapping2d3d mapping = GetGC()->GetMapping2d3d();
    mapping.SetTransform(transform);
    GetGC()->SetMapping2d3d(mapping);
}

// Runs the drawing against a temporary context. Pass 0 only measures and gives its extents to pass
// 1, which records; with recomputeExtents zero the loop starts at pass 1 and uses the screen
// context's stored extents.
void CEditWithCmndGC::GetGeneralizedMetaFile(CGeneralizedMetaFile& out, CTextFnCallVarArgArray& texts,
                                             int withTexts, int recomputeExtents)
{
    // From here GetGC returns the recording context, which is how Draw is redirected without
    // knowing it. The screen's settings are therefore read through m_pGC below.
    m_bRecording = 1;
    CGabarit2d window = m_pGC->GetZoomAllGabarit();
    const CGfxContext::Type type = withTexts ? CGfxContext::MetaFileWithTexts : CGfxContext::MetaFile;
    for (int pass = recomputeExtents ? 0 : 1; pass < 2; ++pass)
    {
        CRecordingWindow tpw(this, window);
        m_pRecordingGC = new CCmndGfxContext(window, m_pCmndBar, type, &tpw, 0);
        // View data, mapping and domain are copied from the screen context so that the record
        // matches what is on display; the background is set to white instead.
        const CRMFViewInfo view(m_pGC);
        view.WriteInfo(m_pRecordingGC);
        m_pRecordingGC->SetBackgroundColor(0xFFFFFF);
        m_pRecordingGC->SetWorldWindow(window);
        m_pRecordingGC->SetMapping2d3d(m_pGC->GetMapping2d3d());
        m_pRecordingGC->SetDomain(m_pGC->GetDomain());
        m_pRecordingGC->SetInterruptSource(nullptr);
        {
            // The inner block ends the device context's life before the results are read and
            // before its window, tpw, is destroyed.
            CClientDC dc(&tpw);
            PreDraw();
            if (m_pRecordingGC->InitializePaintDC(&dc, view.GetScale())) Draw();
            m_pRecordingGC->DeinitializeDC();
        }
        if (pass == 0)
            window = m_pRecordingGC->GetZoomAllGabarit();
        else
            m_pRecordingGC->GetGeneralizedMetaFile(out, texts);
        // Deleted within the pass because the context was given the address of tpw, which dies at
        // the end of the same pass.
        delete m_pRecordingGC;
        m_pRecordingGC = nullptr;
    }
    m_bRecording = 0;
}

void CEditWithCmndGC::NewCommand(CCmnd* cmnd)
{
    m_pCmndManager->NewCommand(cmnd);
}

void CEditWithCmndGC::SetCurrentViewColors()
{
    CDialogDrawSettings const& settings = CDialogDrawSettings::Instance();
    SetCustomColors(settings.Get_Pozadina(), settings.Get_Kurzor().m_crBoja, settings.Get_Drag());
}

void CEditWithCmndGC::SetCustomColors(unsigned long background, unsigned long cursor, unsigned long drag)
{
    m_pGC->SetBackgroundColor(background);
    m_pGC->SetCursorColor(cursor);
    m_pGC->SetDragColor(drag);
}

// Needs m_pGC, so it can run only after the parts are created. Black is the cursor colour and a
// dark grey the drag colour.
void CEditWithCmndGC::SetDefaultColors()
{
    SetCustomColors(CDialogDrawSettings::Instance().GetBojaUDijalogu(ebdPozadina), 0, 0x404040);
}

// Writes straight to the display context, outside the paint cycle, so the next full repaint does
// not bring the text back by itself. Pen, font, colour and mode are all restored before the
// context is released.
void CEditWithCmndGC::Obavestenje(CString const& text, int underline)
{
    CCmndGfxContext* gc = GetGC();
    CDC* dc = gc->GetSafeDisplayDC();
    LOGFONTW lf{};
    // CreatePointFontIndirect reads the height in tenths of a point, so 84 means 8.4 points.
    lf.lfHeight = 84;
    lf.lfWeight = 500;
    lf.lfCharSet = ClTranslator::GetDisplayCharacterSet();
    // Copies at most LF_FACESIZE - 1 characters; the zeroed structure supplies the terminator.
    wcsncpy(lf.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    CFont font;
    font.CreatePointFontIndirect(&lf, dc);
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColour = dc->SetTextColor((COLORREF)gc->GetDiscreteColor(CGfxContext::ContrastStrong));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(4, 2, text);
    if (underline)
    {
        CRect client;
        GetClientRect(&client);
        const int width = dc->GetTextExtent(text).cx;
        // The line runs 6 pixels past the text's width, or to the client's edge when the text is
        // as wide as the client or wider. In a 300-pixel client a text 120 wide gives 126, which
        // is 2 past its end because the text starts at 4.
        const int right = width >= client.Width() ? client.right : client.left + width + 6;
        CPen pen(PS_SOLID, 1, 0x0000E0);
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(client.left, client.top + 18);
        dc->LineTo(right, client.top + 18);
        dc->SelectObject(oldPen);
    }
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
    gc->ReleaseSafeDisplayDC(dc);
}

// The order matters: measuring and SetGabarit both use the context that Create supplies. The hook
// comes last because overrides set colours and start commands, which need the context and the
// manager.
void CEditWithCmndGC::PreSubclassWindow()
{
    SCmndPreviewParts{m_pGC, m_pCmndBar, m_pCmndManager, m_pGGO}.Create(this, TipGrafickogKonteksta());
    SendMessage(EM_SETREADONLY, TRUE);
    SetGabarit(ComputeZoomAllGabarit());
    CEdit::PreSubclassWindow();
    PreSubclassWindowHook();
}

// The parts are released when the window is destroyed, not in the destructor, which does nothing
// of its own.
void CEditWithCmndGC::OnDestroy()
{
    CEdit::OnDestroy();
    SCmndPreviewParts{m_pGC, m_pCmndBar, m_pCmndManager, m_pGGO}.Destroy();
}

// A context-menu request is replayed as a right click at the context's cursor, with no key flags
// so it cannot be read as Ctrl+click. Returning TRUE keeps the edit control's own menu from
// appearing.
BOOL CEditWithCmndGC::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_CONTEXTMENU && m_pGC)
    {
        OnRButtonDown(0, m_pGC->GetCursorPosition());
        if (result) *result = 0;
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

// TRUE claims the background is already erased, which avoids a flash before each paint; the paint
// itself must therefore cover the whole client area.
BOOL CEditWithCmndGC::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The drawing is flushed before the orbit goes onto the paint DC, or the flush would cover it.
// With the large orbit the menu button is drawn at every paint, the cube and circle only during a
// drag.
void CEditWithCmndGC::OnPaint()
{
    PreDraw();
    CCmndGfxContext* gc = GetGC();
    CPaintDC dc(this);
    if (gc->InitializePaintDC2(&dc, m_Razmera, m_bSimulateDraw)) Draw();
    gc->Flush();
    if (m_bOrbit && !m_bVelikiOrbit) Orbit_Nacrtaj(&dc);
    if (m_bOrbit && m_bVelikiOrbit)
    {
        OrbitMeniBezGlobusa_Nacrtaj(&dc);
        if (m_bOrbitDrag) OrbitBezGlobusa_Nacrtaj(&dc);
    }
    DrawEx();
    gc->FlushEx();
}

// A press in the small orbit's zone starts a drag and goes no further. The large orbit covers the
// whole client, so its drag starts in OnMouseMove instead and plain clicks still reach the command
// bar.
void CEditWithCmndGC::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_bOrbit && !m_bVelikiOrbit && CRect(m_OrbitRect).PtInRect(point))
    {
        m_OrbitDragStart = point;
        m_bOrbitDrag = 1;
        return;
    }
    int zoomStarted = 0;
    if ((flags & MK_CONTROL) && !m_pCmndBar->IsCommandActiveAndTransparent())
    {
        CKomandaZoomIn* zoom = new CKomandaZoomIn(nullptr);
        // The click becomes the zoom's first point, taken from client to world to 3d coordinates.
        // It is then kept from the command bar, so one click does not count twice.
        zoom->SetTacka1(m_pGC->To3d(m_pGC->ToWorld(point)));
        NewCommand(zoom);
        zoomStarted = 1;
    }
    if (!zoomStarted && !m_pCmndBar->IsDynamicPanCommand() && !m_pCmndBar->IsDynamicZoomCommand())
    {
        CClientDC dc(this);
        m_pCmndBar->ActionLMouse(point, m_pGC, &dc);
    }
    CEdit::OnLButtonDown(flags, point);
}

// Releasing the button commits the drag: the current transforms become the start from which Orbit_
// computes the next one.
void CEditWithCmndGC::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bOrbit)
    {
        m_bOrbitDrag = 0;
        m_OrbitTrStart = m_OrbitTr;
        m_GlobusTrStart = m_GlobusTr;
        // The cube goes.
        if (m_bVelikiOrbit) RequestRedraw();
    }
    CEdit::OnLButtonUp(flags, point);
}

// The orbit's popup zone comes first. Elsewhere Ctrl returns to the previous zoom and a plain
// click goes to the active command.
void CEditWithCmndGC::OnRButtonDown(UINT flags, CPoint point)
{
    if (UZoniPopUpOrbita(point))
    {
        CPoint screen = point;
        ClientToScreen(&screen);
        Orbit_TrackPopUpMenu(screen);
        return;
    }
    SetFocus();
    if (flags & MK_CONTROL)
        NewCommand(new CKomandaZoomPrethodni(m_pGC, nullptr));
    else
    {
        CClientDC dc(this);
        m_pCmndBar->ActionRMouse(point, m_pGC, &dc);
    }
}

void CEditWithCmndGC::OnMButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    if (flags & MK_CONTROL)
    {
        OnMButtonDownHook();
        return;
    }
    // Remembered for panning that is limited to the vertical, where OnMouseMove puts this x in
    // place of the mouse's own.
    m_PanX = point.x;
    m_pGC->StartDynamicPan(1, 0);
    CEdit::OnMButtonDown(flags, point);
}

// During a vertical-only pan the drawn cursor stays at m_PanX while the real mouse may wander, so
// it jumps to the true position here. This must precede EndDynamic, since the test asks whether
// the pan is still active.
void CEditWithCmndGC::OnMButtonUp(UINT flags, CPoint point)
{
    if (m_pGC->IsDynamicPanActive() && m_bPanSamoPoVertikali)
    {
        CPoint mouse;
        ::GetCursorPos(&mouse);
        ScreenToClient(&mouse);
        // The manager's lock before the display's.
        m_pCmndManager->Lock();
        CDC* dc = m_pGC->GetSafeDisplayDC();
        m_pGC->JumpCursor(mouse, dc, 0);
        m_pGC->ReleaseSafeDisplayDC(dc);
        m_pCmndManager->Unlock();
    }
    m_pGC->EndDynamic(0, 0);
    CEdit::OnMButtonUp(flags, point);
}

void CEditWithCmndGC::OnMouseMove(UINT flags, CPoint point)
{
    if (m_bOrbit && m_bVelikiOrbit)
    {
        if (flags & MK_LBUTTON)
        {
            if (!m_bOrbitDrag)
            {
                m_OrbitDragStart = point;
                m_bOrbitDrag = 1;
            }
            Orbit_(point);
            return;
        }
        // The drag is still marked but the button is up, as when it was released outside the
        // window. The drag is committed here just as OnLButtonUp would do it.
        if (m_bOrbitDrag)
        {
            m_OrbitTrStart = m_OrbitTr;
            m_GlobusTrStart = m_GlobusTr;
            m_bOrbitDrag = 0;
            RequestRedraw();
        }
    }
    else if (m_bOrbit && m_bOrbitDrag && CRect(m_OrbitRect).PtInRect(point))
    {
        Orbit_(point);
        return;
    }
    if (m_pGC->IsDynamicPanActive() && m_bPanSamoPoVertikali) point.x = m_PanX;
    m_pGC->DynamicFlush(point, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    CEdit::OnMouseMove(flags, point);
}

void CEditWithCmndGC::OnTimer(UINT_PTR id)
{
    m_pGC->TimerEvent(id, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    CEdit::OnTimer(id);
}

// The base handler is not called, so the edit control does not put up its text caret.
void CEditWithCmndGC::OnSetFocus(CWnd*) {}

// TRUE ends the cursor handling, so Windows does not set the edit control's I-beam over the cursor
// the context draws.
BOOL CEditWithCmndGC::OnSetCursor(CWnd*, UINT, UINT)
{
    return TRUE;
}

BOOL CEditWithCmndGC::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    m_pGC->OnMouseWheel(flags, delta, point);
    return CEdit::OnMouseWheel(flags, delta, point);
}

// Both rectangles come from the client size at the moment of the call. In a 400 by 300 client with
// margin 5, the large orbit's menu button is (370, 270) to (395, 295); a small orbit of size 100
// takes (295, 195) to (395, 295).
void CEditWithCmndGC::OrbitUkljuci(int size, int margin)
{
    m_bOrbit = 1;
    CRect client;
    GetClientRect(&client);
    if (m_bVelikiOrbit)
    {
        m_OrbitRect = client;
        m_MeniRect =
            CRect(client.right - 30, client.bottom - 30, client.right - margin, client.bottom - margin);
    }
    else
    {
        m_OrbitRect = CRect(client.right - margin - size, client.bottom - margin - size,
                            client.right - margin, client.bottom - margin);
        m_pGC->SetULBox(m_OrbitRect);
    }
    Orbit_PromenaTransformacije(false);
}

void CEditWithCmndGC::OrbitUkljuci(CTacka const& centre, int size, int margin)
{
    m_OrbitCentar = centre;
    OrbitUkljuci(size, margin);
}

// Hides the orbit and empties the box given to the context, but leaves the transforms alone, so
// the view stays turned.
void CEditWithCmndGC::OrbitIskljuci()
{
    m_bOrbit = 0;
    m_pGC->SetULBox(CRect());
    RequestRedraw();
}

// The start transforms are reset as well; otherwise the next drag would jump back to the old view.
void CEditWithCmndGC::OrbitReset()
{
    m_OrbitTr.SetJed();
    m_GlobusTr.SetJed();
    m_OrbitTrStart.SetJed();
    m_GlobusTrStart.SetJed();
    Orbit_PromenaTransformacije(true);
}

// Calls the handler directly with the isometric view's menu id, so the change is done on return.
void CEditWithCmndGC::OrbitResetToDefault3DView()
{
    OnCommand(15004, 0);
}

// The centre matters for later rotations; the current transform is not recomputed. An equal centre
// returns early and saves a redraw.
void CEditWithCmndGC::OrbitSetCentar(CTacka const& centre)
{
    if (centre == m_OrbitCentar) return;
    m_OrbitCentar = centre;
    Orbit_PromenaTransformacije(false);
}

void CEditWithCmndGC::OrbitPostaviTr(CTransform const& transform)
{
    m_OrbitTr = transform;
    m_OrbitTrStart = transform;
    Orbit_PromenaTransformacije(true);
}

// For the large orbit only the menu button counts, because its m_OrbitRect is the whole client and
// would take every right click from the commands.
int CEditWithCmndGC::UZoniPopUpOrbita(POINT point)
{
    if (!m_bOrbit) return 0;
    return CRect(m_bVelikiOrbit ? m_MeniRect : m_OrbitRect).PtInRect(point) ? 1 : 0;
}

// The one place where the orbit's rotation reaches the context. Only m_OrbitTr goes into the
// mapping; m_GlobusTr just turns the drawn ring. Drag steps pass false, which keeps the window
// still and saves a measuring pass at each mouse move.
void CEditWithCmndGC::Orbit_PromenaTransformacije(bool zoomAll)
{
    CMapping2d3d mapping = m_pGC->GetMapping2d3d();
    mapping.SetTransform(m_OrbitTr);
    m_pGC->SetMapping2d3d(mapping);
    if (zoomAll)
        SetZoomAllGabarit(1);
    else
        RequestRedraw();
}

namespace
{
// The orbit's centre and radius in the zone, as a drag step measures them.
void OrbitKrug(RECT const& r, CPoint& centre, double& radius)
{
    // 0.325 is half of the 0.65 used for the dome in a view two units high. A zone of 100 by 100
    // gives 32.5 pixels, the size at which the dome is drawn.
    radius = std::min(r.right - r.left, r.bottom - r.top) * 0.325;
    centre = CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The unit axis turned by the transform (a vector takes no translation).
CVektor Osa(CTransform const& tr, double x, double y, double z)
{
    CVektor v(x, y, z);
    v.Transformisi(tr);
    return v;
}
} // namespace

// Applies the whole drag from its start to the current point, not the step since the last move.
// Rounding does not build up this way, and returning to the start gives back the exact view.
void CEditWithCmndGC::Orbit_(CPoint const& point)
{
    const CPoint start = m_OrbitDragStart;
    if (point == start)
    {
        // Back on the start: the view the drag began with.
        if (m_OrbitTr == m_OrbitTrStart && m_GlobusTr == m_GlobusTrStart) return;
        m_OrbitTr = m_OrbitTrStart;
        m_GlobusTr = m_GlobusTrStart;
        Orbit_PromenaTransformacije(false);
        return;
    }
    m_OrbitTr = m_OrbitTrStart;
    m_GlobusTr = m_GlobusTrStart;
    CPoint c;
    double e = 0;
    OrbitKrug(m_OrbitRect, c, e);
    // Both axes are read before the first rotation, so the second turns about the axis as it stood
    // when the drag began.
    const CVektor x = Osa(m_OrbitTr, 1, 0, 0);
    const CVektor y = Osa(m_OrbitTr, 0, 1, 0);
    const CVektor z(0, 0, 1);
    const CVektor2d fromCentre(start.x - c.x, start.y - c.y);
    CToler const& tol = CToler::gDefltTol;
    const double pi = std::numbers::pi;
    // The start point alone decides the mode, so a drag keeps it even when the mouse crosses the
    // circle. The ring ends at e / 0.65, half the zone's shorter side: 32.5 / 0.65 = 50 in a zone
    // of 100.
    if (CToler::Veci(fromCentre.Duzina(), e, tol))
    {
        // Only a drag that began on the ring turns the view, about the vertical.
        if (!CToler::ManjiJednak(fromCentre.Duzina(), e / 0.65, tol)) return;
        const double a = CVektor2d::PunUgao(CVektor2d(point.x - c.x, point.y - c.y), fromCentre);
        m_OrbitTr.Rotiraj(m_OrbitCentar, z, a);
        m_GlobusTr.Rotiraj(m_OrbitCentar, z, a);
    }
    else
    {
        const CVektor2d d(point.x - start.x, point.y - start.y);
        // Moving by one radius is a quarter turn: with e = 32.5, a move of 65 pixels gives half a
        // turn. Vertical movement turns about x, horizontal about y.
        m_OrbitTr.Rotiraj(m_OrbitCentar, x, d.GetY() / e * (-pi / 2));
        m_OrbitTr.Rotiraj(m_OrbitCentar, y, d.GetX() / e * (-pi / 2));
    }
    Orbit_PromenaTransformacije(false);
}

void CEditWithCmndGC::Orbit_TrackPopUpMenu(CPoint const& screen)
{
    CMenu menu;
    menu.CreatePopupMenu();
    // The position in this array gives the command id, from 15001 for Top to 15004 for Izometrija,
    // so the order must match the cases in OnCommand.
    const wchar_t* views[] = {L"Top", L"Left", L"Front", L"Izometrija"};
    for (UINT i = 0; i < 4; ++i)
        menu.AppendMenu(MF_STRING, 15001 + i, gPyLang.Do(views[i]));
    menu.TrackPopupMenu(TPM_LEFTBUTTON, screen.x, screen.y, this);
    menu.DestroyMenu();
}

// Builds each view from the identity, so the result does not depend on the view before it. Id
// 15001 reaches the default case and keeps the identity as the top view; ids outside the four
// return FALSE as not handled.
BOOL CEditWithCmndGC::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    if (id < 15001 || id > 15004) return FALSE;
    const double pi = std::numbers::pi;
    const CVektor x(1, 0, 0), z(0, 0, 1);
    m_OrbitTr.SetJed();
    m_GlobusTr.SetJed();
    switch (id)
    {
    case 15002:
        m_OrbitTr.Rotiraj(m_OrbitCentar, x, pi / 2);
        m_OrbitTr.Rotiraj(m_OrbitCentar, z, -pi / 2);
        // The ring receives only the view's turn about the vertical, never its tilt; the isometric
        // case does the same with its 45 degrees.
        m_GlobusTr.Rotiraj(m_OrbitCentar, z, -pi / 2);
        break;
    case 15003:
        m_OrbitTr.Rotiraj(m_OrbitCentar, x, pi / 2);
        break;
    case 15004:
        m_OrbitTr.Rotiraj(m_OrbitCentar, z, pi / 4);
        m_OrbitTr.Rotiraj(m_OrbitCentar, CVektor(1, 1, 0), pi / 3);
        if (m_bVertical) m_OrbitTr.Rotiraj(m_OrbitCentar, x, -pi / 2);
        m_GlobusTr.Rotiraj(m_OrbitCentar, z, pi / 4);
        break;
    default:
        break;
    }
    // The next drag must start from the chosen view.
    m_OrbitTrStart = m_OrbitTr;
    m_GlobusTrStart = m_GlobusTr;
    Orbit_PromenaTransformacije(true);
    return TRUE;
}

// Renders into a memory bitmap and copies it over in one step, so the half-drawn orbit does not
// flicker. The bitmap has its origin at the zone's corner, hence source 0, 0.
void CEditWithCmndGC::Orbit_Nacrtaj(CDC* dc)
{
    const CRect r(m_OrbitRect);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, r.Width(), r.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    Orbit_NacrtajOpenGL(&memory);
    dc->BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

namespace
{
void Materijal(GLfloat const* colour)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, colour);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, colour);
}

// The rotation's inverse without translation, in OpenGL's column order.
void UcitajRotaciju(CTransform const& tr)
{
    CTransform inverse(tr);
    inverse.InvertujTransformaciju();
    GLdouble m[16];
    // Index c * 4 + r puts the translation in elements 12 to 14. They are zeroed because rotation
    // about m_OrbitCentar leaves a translation that would carry the figure out of view.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            m[c * 4 + r] = c == 3 && r < 3 ? 0.0 : inverse.GetKoef(r, c);
    glLoadMatrixd(m);
}
} // namespace

void CEditWithCmndGC::Orbit_NacrtajOpenGL(CDC* dc)
{
    AcColorSettings colours{};
    acedGetCurrentColors(&colours);
    const COLORREF background = colours.dwGfxModelBkColor;
    const float r = GetRValue(background) / 255.0f, g = GetGValue(background) / 255.0f,
                b = GetBValue(background) / 255.0f;
    const float brightness = (r + g + b) / 3;
    const bool dark = brightness < 0.5f;
    // The colours are multiples of the background, lighter on a dark one and darker on a light
    // one. A grey of 0.2 gives 0.46, 0.2 and 0.76; white gives 1, 0.45 and 0.85.
    const float f = dark ? 2.3f : 1.0f, k = dark ? 1.0f : 0.45f, h = dark ? 3.8f : 0.85f;
    GLfloat a[4] = {f * r, f * g, f * b, 1}, bb[4] = {k * r, k * g, k * b, 1},
            c[4] = {h * r, h * g, h * b, 1};
    // Multiples of a near-black background would all stay near black, so fixed greys replace them.
    if (brightness < 0.1f)
    {
        const GLfloat a0[4] = {0.15f, 0.15f, 0.15f, 1}, b0[4] = {0, 0, 0, 1}, c0[4] = {0.5f, 0.5f, 0.5f, 1};
        std::copy(a0, a0 + 4, a);
        std::copy(b0, b0 + 4, bb);
        std::copy(c0, c0 + 4, c);
    }

    CWGL* wgl = new CWGL;
    SOrbitDome* dome = new SOrbitDome;
    SOrbitRing* inner = new SOrbitRing;
    SOrbitRing* outer = new SOrbitRing;
    if (wgl->Begin(dc))
    {
        const CRect rect(m_OrbitRect);
        const int w = rect.Width(), hh = rect.Height();
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets lines drawn later at the same depth as a face still show on it.
        glDepthFunc(GL_LEQUAL);
        glClearDepth(1);
        glViewport(0, 0, w, hh);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double aspect = (double)w / std::max(hh, 1);
        // The view is two units high and its width follows the aspect ratio, so circles stay round
        // in a zone that is not square.
        glOrtho(-aspect, aspect, -1, 1, -2, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1}, diffuse[4] = {0.8f, 0.8f, 0.8f, 1},
                      direction[4] = {0, 0, 1, 0};
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        // The zero fourth component makes this a direction, not a place. It is set while the model
        // matrix is the identity, so the light stays fixed to the viewer when the dome turns.
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
        glClearColor(r, g, b, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // One pixel in view units.
        const double p = 1.0 / std::max(hh, 1);
        UcitajRotaciju(m_OrbitTr);
        BuildOrbitDome(*dome, 0.65, p, 8, 2, 4, 9);
        Materijal(c);
        dome->DrawFaces(true);
        Materijal(bb);
        dome->DrawFaces(false);
        Materijal(c);
        dome->DrawLines(false);
        Materijal(bb);
        dome->DrawLines(true);

        UcitajRotaciju(m_GlobusTr);
        // A fifth of the way inward from 1 to the dome's edge, about 0.93. One ring ends and the
        // other begins at this value, so they meet without a gap.
        const double middle = 0.8 + 0.2 * (0.65 + p);
        BuildOrbitRing(*inner, 0.65 + p, middle, p, 4, 5, 2, 0.5, 0.5, 0);
        BuildOrbitRing(*outer, middle, 1.0, p, 4, 5, 2, 1.0, 1.0, 0.05);
        Materijal(a);
        inner->DrawFaces();
        outer->DrawFaces();
        Materijal(bb);
        inner->DrawOutlines();
        outer->DrawOutlines();
        wgl->End(false);
    }
    // Runs whether or not Begin succeeded, so a failed start still releases all four objects.
    delete wgl;
    dome->Free();
    inner->Free();
    outer->Free();
    delete dome;
    delete inner;
    delete outer;
}

void CEditWithCmndGC::OrbitMeniBezGlobusa_Nacrtaj(CDC* dc)
{
    CPen pen(PS_SOLID, 2, (COLORREF)m_pGC->GetDiscreteColor(CGfxContext::ContrastFaint));
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    const CRect r(m_MeniRect);
    dc->Rectangle(r);
    for (int top : {5, 11, 17})
        dc->Rectangle(r.left + 4, r.top + top, r.right - 4, r.top + top + 1);
    dc->SelectObject((CBrush*)oldBrush);
    dc->SelectObject(oldPen);
}

// Half an edge is e / 2, so a corner lies about 0.87 e from the centre and the cube stays inside
// the circle at any rotation. Corners are projected by dropping z.
void CEditWithCmndGC::OrbitBezGlobusa_Nacrtaj(CDC* dc)
{
    CPoint c;
    double e = 0;
    OrbitKrug(m_OrbitRect, c, e);
    const CVektor x = Osa(m_OrbitTr, 1, 0, 0) * (e / 2);
    const CVektor y = Osa(m_OrbitTr, 0, 1, 0) * (e / 2);
    const CVektor z = Osa(m_OrbitTr, 0, 0, 1) * (e / 2);
    auto corner = [&](int sx, int sy, int sz)
    {
        const CVektor v = x * (double)sx + y * (double)sy + z * (double)sz;
        return CPoint((int)std::lround(c.x + v.GetX()), (int)std::lround(c.y + v.GetY()));
    };
    CPen pen(PS_SOLID, 1, (COLORREF)m_pGC->GetDiscreteColor(CGfxContext::ContrastFaint));
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    for (int sz : {-1, 1})
    {
        const POINT face[5] = {corner(-1, -1, sz), corner(1, -1, sz), corner(1, 1, sz), corner(-1, 1, sz),
                               corner(-1, -1, sz)};
        dc->Polyline(face, 5);
    }
    // The two faces above give eight edges; these four join them and complete the cube.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
        {
            dc->MoveTo(corner(sx, sy, -1));
            dc->LineTo(corner(sx, sy, 1));
        }
    const int radius = (int)std::lround(e);
    dc->Ellipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
    dc->SelectObject((CBrush*)oldBrush);
    dc->SelectObject(oldPen);
}

// The background command of a context-menu preview: left clicks become points, right clicks
// (Enter, the default keyword) a deferred menu request.
class CCmndLeftRightMouse : public CCmnd
{
public:
    explicit CCmndLeftRightMouse(CEditWithCmndGCAndContextMenu* control)
        : CCmnd(nullptr), m_pKontrola(control)
    {
    }
    CCmndLeftRightMouse(CCmndLeftRightMouse const& other) = default;

    CCmnd* Clone() override { return new CCmndLeftRightMouse(*this); }
    // State 0 only arms the first request. State 1 is never left: each result is handled and the
    // request armed again, so the command goes on waiting for clicks.
    int Process(CCmndResult const& result, CCmndGfxContext*) override
    {
        switch (GetState())
        {
        case 0:
            SetState(1, 0);
            PrepareOption();
            break;
        case 1:
        {
            int index = -1;
            CTacka2d point;
            // Posted, not called, so that the menu logic runs after Process has returned and not
            // in the middle of the command's own step.
            if (result.GetResult(index) && index == 0)
                ::PostMessageW(m_pKontrola->m_hWnd, CEditWithCmndGCAndContextMenu::WM_DESNI_KLIK, 0, 0);
            else if (result.GetResult(point))
                m_pKontrola->LeftMouseButton(point);
            PrepareOption();
            break;
        }
        default:
            break;
        }
        return GetState();
    }

protected:
    ~CCmndLeftRightMouse() override = default;

private:
    // Starts from a new option each time, so requests do not pile up. The default result is option
    // 0, the index Process checks to recognise a right click.
    void PrepareOption()
    {
        m_Option = CCmndOption();
        m_Option.AddNewRequest(CCmndResult::rtPoint);
        m_Option.SetOption(L"xyz");
        CCmndResult rightClick;
        rightClick.SetResultType(CCmndResult::rtOption);
        rightClick.SetResult(0);
        m_Option.SetDefault(rightClick);
    }

    CEditWithCmndGCAndContextMenu* m_pKontrola;
};

// Remembers the context and the cursor's present state, so that SetMenuCursor can skip calls that
// change nothing.
struct CEditWithCmndGCAndContextMenu::SKursorMenija
{
    CCmndGfxContext* gc = nullptr;
    unsigned char on = 0;
};

CEditWithCmndGCAndContextMenu::CEditWithCmndGCAndContextMenu()
    : m_MeniTacka(0, 0), m_pKursorMenija(new SKursorMenija)
{
}

CEditWithCmndGCAndContextMenu::~CEditWithCmndGCAndContextMenu()
{
    delete m_pKursorMenija;
}

void CEditWithCmndGCAndContextMenu::LeftMouseButton(CTacka2d const&) {}

// False means no menu; an override returns true to have one opened at this point.
bool CEditWithCmndGCAndContextMenu::RightMouseButton(CTacka2d const&)
{
    return false;
}

// An override adds one text per item. "---" makes a separator and a leading star a greyed item;
// ContextMenuCommand later receives the item's position in this list.
void CEditWithCmndGCAndContextMenu::CreateContextMenu(CTacka2d const&, CStringArray&) {}

void CEditWithCmndGCAndContextMenu::ContextMenuCommand(CTacka2d const&, int) {}

void CEditWithCmndGCAndContextMenu::MouseMoved(CTacka2d const&) {}

void CEditWithCmndGCAndContextMenu::KeyPressed(unsigned long long) {}

void CEditWithCmndGCAndContextMenu::PreSubclassWindowHook()
{
    CEditWithCmndGC::PreSubclassWindowHook();
    CCmndLeftRightMouse* background = new CCmndLeftRightMouse(this);
    // Stored before the command starts. Until then the null pointer makes SetMenuCursor return at
    // once.
    m_pKursorMenija->gc = GetGC();
    NewCommand(background);
}

void CEditWithCmndGCAndContextMenu::SetMenuCursor(int on)
{
    CCmndGfxContext* gc = m_pKursorMenija->gc;
    if (!gc || (m_pKursorMenija->on != 0) == (on != 0)) return;
    gc->SetOrbitCursor(on ? (CCmndGfxContext::OrbitCursor)8 : CCmndGfxContext::NoOrbitCursor, 0, 0);
    m_pKursorMenija->on = on ? 1 : 0;
    // A move away and back draws the new shape at once.
    const CPoint at = gc->GetCursorPosition();
    // The manager's lock before the display's.
    GetCmndManager()->Lock();
    CDC* dc = gc->GetSafeDisplayDC();
    gc->JumpCursor(CPoint(at.x - 1, at.y - 1), dc, 0);
    gc->JumpCursor(at, dc, 0);
    gc->ReleaseSafeDisplayDC(dc);
    GetCmndManager()->Unlock();
}

// Separators use up an id too, so the index reported equals the position in the list: with "A",
// "---", "B", choosing B gives 2.
void CEditWithCmndGCAndContextMenu::ShowContextMenu()
{
    CStringArray texts;
    CreateContextMenu(m_MeniTacka, texts);
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < texts.GetSize(); ++i)
    {
        CString text = texts[i];
        const UINT id = kPrvaStavka + i;
        if (text == L"---")
            menu.AppendMenu(MF_SEPARATOR, id);
        else if (!text.IsEmpty() && text[0] == L'*')
        {
            text.TrimLeft(L"*");
            menu.AppendMenu(MF_STRING | MF_GRAYED, id, text);
        }
        else
            menu.AppendMenu(MF_STRING, id, text);
    }
    CPoint at = GetGC()->ToDisplayDevice(m_MeniTacka);
    ClientToScreen(&at);
    // Returns after the menu has closed, so the normal cursor comes back whether or not something
    // was chosen.
    menu.TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
    SetMenuCursor(0);
    menu.DestroyMenu();
}

// Acts on the messages it knows and then passes every one on to the base class. The context is
// tested for null where it is used, since messages can arrive before it is created.
LRESULT CEditWithCmndGCAndContextMenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CCmndGfxContext* gc = GetGC();
    switch (message)
    {
    case WM_KEYDOWN:
        KeyPressed(wParam);
        break;
    case WM_COMMAND:
    {
        // The subtraction is unsigned, so an id below kPrvaStavka wraps to a huge number and the
        // single comparison rejects ids on both sides of the range.
        const unsigned index = (unsigned)LOWORD(wParam) - kPrvaStavka;
        if (index < kMaxStavki) ContextMenuCommand(m_MeniTacka, (int)index);
        break;
    }
    case WM_MOUSEMOVE:
        // The casts to short keep coordinates negative when the mouse is left of or above the
        // client area.
        if (gc) MouseMoved(gc->ToWorld(CPoint((short)LOWORD(lParam), (short)HIWORD(lParam))));
        break;
    case WM_DESNI_KLIK:
        if (gc)
        {
            const CTacka2d point = gc->ToWorld(gc->GetCursorPosition());
            if (RightMouseButton(point))
            {
                m_MeniTacka = point;
                SetMenuCursor(1);
                // Leaves the menu to the next tick of the cursor timer, so the menu cursor is
                // already set when the menu opens and holds the call.
                m_nTikovaDoMenija = 1;
            }
        }
        break;
    case WM_TIMER:
        // The count reaches 0 before the menu opens, so ticks that arrive while it is open do not
        // open a second one.
        if (wParam == CUniversalCursor::TimerId && m_nTikovaDoMenija > 0 && --m_nTikovaDoMenija == 0)
            ShowContextMenu();
        break;
    default:
        break;
    }
    return CEditWithCmndGC::WindowProc(message, wParam, lParam);
}
