#include "gfxcontext/EditWithCmndGC.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/RecordingWindow.h"
#include "gfxcontext/StaticWithGC.h"
#include "gfxcontext/UniversalCursor.h"
#include "classlib/CStringArray.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "settings/DialogDrawSettings.h"
#include "ui/CClientDC.h"
#include "ui/CMenu.h"
#include "ui/CPaintDC.h"
#include "ui/Mouse.h"

#include <algorithm>

CEditWithCmndGC::CEditWithCmndGC()
{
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
    CPen pen(PS_SOLID, 1, 0xFFFF00);
    CPen* old = dc->SelectObject(&pen);
    CStaticWithGC::DrawTestFigure(gc, dc);
    dc->SelectObject(old);
    dc->SetBkMode(oldMode);
    gc->ReleaseSafeDC();
}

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

void CEditWithCmndGC::Set2dTo3dTransform(CTransform const& transform)
{
    CMapping2d3d mapping = GetGC()->GetMapping2d3d();
    mapping.SetTransform(transform);
    GetGC()->SetMapping2d3d(mapping);
}

void CEditWithCmndGC::GetGeneralizedMetaFile(CGeneralizedMetaFile& out, CTextFnCallVarArgArray& texts,
                                             int withTexts, int recomputeExtents)
{
    m_bRecording = 1;
    CGabarit2d window = m_pGC->GetZoomAllGabarit();
    const CGfxContext::Type type = withTexts ? CGfxContext::MetaFileWithTexts : CGfxContext::MetaFile;
    for (int pass = recomputeExtents ? 0 : 1; pass < 2; ++pass)
    {
        CRecordingWindow tpw(this, window);
        m_pRecordingGC = new CCmndGfxContext(window, m_pCmndBar, type, &tpw, 0);
        const CRMFViewInfo view(m_pGC);
        view.WriteInfo(m_pRecordingGC);
        m_pRecordingGC->SetBackgroundColor(0xFFFFFF);
        m_pRecordingGC->SetWorldWindow(window);
        m_pRecordingGC->SetMapping2d3d(m_pGC->GetMapping2d3d());
        m_pRecordingGC->SetDomain(m_pGC->GetDomain());
        m_pRecordingGC->SetInterruptSource(nullptr);
        {
            CClientDC dc(&tpw);
            PreDraw();
            if (m_pRecordingGC->InitializePaintDC(&dc, view.GetScale())) Draw();
            m_pRecordingGC->DeinitializeDC();
        }
        if (pass == 0)
            window = m_pRecordingGC->GetZoomAllGabarit();
        else
            m_pRecordingGC->GetGeneralizedMetaFile(out, texts);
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

void CEditWithCmndGC::SetDefaultColors()
{
    SetCustomColors(CDialogDrawSettings::Instance().GetBojaUDijalogu(ebdPozadina), 0, 0x404040);
}

void CEditWithCmndGC::Obavestenje(CString const& text, int underline)
{
    CCmndGfxContext* gc = GetGC();
    CDC* dc = gc->GetSafeDisplayDC();
    LOGFONTW lf{};
    lf.lfHeight = 84;
    lf.lfWeight = 500;
    lf.lfCharSet = ClTranslator::GetDisplayCharacterSet();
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

void CEditWithCmndGC::PreSubclassWindow()
{
    m_pCmndBar = new CCmndBar(nullptr, 50);
    m_pCmndManager = new CCmndManager();
    m_pGGO = new CGlobalGraphObj();
    const CGfxContext::Type type = TipGrafickogKonteksta();
    m_pGC =
        new CCmndGfxContext(CGabarit2d(CTacka2d(-50, -50), CTacka2d(50, 50)), m_pCmndBar, type, this, 100);
    m_pGC->SetDomain(cdPlane);
    m_pGC->ShowRefPoint(0);
    SendMessage(EM_SETREADONLY, TRUE);
    m_pCmndManager->AttachCmndBar(m_pCmndBar);
    m_pCmndBar->AttachCmndManager(m_pCmndManager);
    m_pCmndBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 59393);
    m_pCmndBar->SetCurrentGfxContext(m_pGC);
    CRect client;
    GetClientRect(&client);
    const int barHeight = m_pCmndBar->CalcFixedLayout(TRUE, TRUE).cy;
    m_pCmndBar->MoveWindow(client.left, client.bottom - barHeight, client.Width(), barHeight, FALSE);
    m_pGC->SetDeviceWindow(client);
    m_pGC->AttachTimer();
    m_pGC->SetNonCmndCursor((pgCursor::Type)4, (pgCursor::Type)1, 1, 0, 0, nullptr);
    CMapping2d3d mapping;
    mapping.Init(m_pGGO, (CMapping2d3d::Pogled)2, 0);
    m_pGC->SetMapping2d3d(mapping);
    m_pGGO->SetRefPoint3d(mapping.ToGlobal(CTacka2d(0, 0)));
    m_pGGO->AddToRefreshList(m_pGC);
    SetGabarit(ComputeZoomAllGabarit());
    CEdit::PreSubclassWindow();
    PreSubclassWindowHook();
}

void CEditWithCmndGC::OnDestroy()
{
    CEdit::OnDestroy();
    delete m_pCmndManager;
    m_pCmndManager = nullptr;
    delete m_pCmndBar;
    m_pCmndBar = nullptr;
    m_pGGO->DeleteFromRefreshList(m_pGC);
    delete m_pGC;
    m_pGC = nullptr;
    delete m_pGGO;
    m_pGGO = nullptr;
}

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

BOOL CEditWithCmndGC::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CEditWithCmndGC::OnPaint()
{
    PreDraw();
    CCmndGfxContext* gc = GetGC();
    CPaintDC dc(this);
    if (gc->InitializePaintDC2(&dc, m_Razmera, m_bSimulateDraw)) Draw();
    gc->Flush();
    DrawEx();
    gc->FlushEx();
}

void CEditWithCmndGC::OnLButtonDown(UINT flags, CPoint point)
{
    int zoomStarted = 0;
    if ((flags & MK_CONTROL) && !m_pCmndBar->IsCommandActiveAndTransparent())
    {
        CKomandaZoomIn* zoom = new CKomandaZoomIn(nullptr);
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

void CEditWithCmndGC::OnLButtonUp(UINT flags, CPoint point)
{
    CEdit::OnLButtonUp(flags, point);
}

void CEditWithCmndGC::OnRButtonDown(UINT flags, CPoint point)
{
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
    m_PanX = point.x;
    m_pGC->StartDynamicPan(1, 0);
    CEdit::OnMButtonDown(flags, point);
}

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
    if (m_pGC->IsDynamicPanActive() && m_bPanSamoPoVertikali) point.x = m_PanX;
    m_pGC->DynamicFlush(point, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    CEdit::OnMouseMove(flags, point);
}

void CEditWithCmndGC::OnTimer(UINT_PTR id)
{
    m_pGC->TimerEvent(id, m_pCmndBar->IsDynamicPanCommand(), m_pCmndBar->IsDynamicZoomCommand());
    CEdit::OnTimer(id);
}

void CEditWithCmndGC::OnSetFocus(CWnd*) {}

BOOL CEditWithCmndGC::OnSetCursor(CWnd*, UINT, UINT)
{
    return TRUE;
}

BOOL CEditWithCmndGC::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    m_pGC->OnMouseWheel(flags, delta, point);
    return CEdit::OnMouseWheel(flags, delta, point);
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

bool CEditWithCmndGCAndContextMenu::RightMouseButton(CTacka2d const&)
{
    return false;
}

void CEditWithCmndGCAndContextMenu::CreateContextMenu(CTacka2d const&, CStringArray&) {}

void CEditWithCmndGCAndContextMenu::ContextMenuCommand(CTacka2d const&, int) {}

void CEditWithCmndGCAndContextMenu::MouseMoved(CTacka2d const&) {}

void CEditWithCmndGCAndContextMenu::KeyPressed(unsigned long long) {}

void CEditWithCmndGCAndContextMenu::PreSubclassWindowHook()
{
    CEditWithCmndGC::PreSubclassWindowHook();
    CCmndLeftRightMouse* background = new CCmndLeftRightMouse(this);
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
    menu.TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
    SetMenuCursor(0);
    menu.DestroyMenu();
}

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
        const unsigned index = (unsigned)LOWORD(wParam) - kPrvaStavka;
        if (index < kMaxStavki) ContextMenuCommand(m_MeniTacka, (int)index);
        break;
    }
    case WM_MOUSEMOVE:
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
                m_nTikovaDoMenija = 1;
            }
        }
        break;
    case WM_TIMER:
        if (wParam == CUniversalCursor::TimerId && m_nTikovaDoMenija > 0 && --m_nTikovaDoMenija == 0)
            ShowContextMenu();
        break;
    default:
        break;
    }
    return CEditWithCmndGC::WindowProc(message, wParam, lParam);
}
