#include "report/ui/ReportView.h"
#include "report/ui/DevModeFromReportSettings.h"
#include "report/ui/PrnGfxContext.h"
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportPageDrawer.h"
#include "report/ui/ReportTree.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "gfxcontext/KomandaZoomIn.h"
#include "gfxcontext/KomandaZoomPrethodni.h"
#include "gfxcontext/Mapping2d3d.h"
#include "settings/ReportSettings.h"
#include "uicontrols/SingleThreadProgress.h"
#include "uicontrols/StavrixMessageBox.h"
#include "classlib/CTime.h"
#include "gfx/Gdi.h"
#include "host/CWinApp.h"
#include "os/MessageBox.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CReportView, CView)

namespace
{
// The command bar's place among the view's children.
constexpr UINT kIdKomandneLinije = 59393;

CReportSettings* PodesavanjaOkvira()
{
    CReportFrm* okvir = GetReportFrame();
    return okvir ? &okvir->GetReportSettings() : nullptr;
}
} // namespace

std::array<int, kBrojTipovaUPoretku> GetReportTypeOrder(bool barRecapFirst, bool meshRecapFirst)
{
    std::array<int, kBrojTipovaUPoretku> red = {0, 8, 5, 9, 1, 6, 12, 2, 14, 11, 3, 4};
    if (barRecapFirst)
    {
        const int sipke[] = {9, 1, 6, 12, 0, 8, 5};
        std::copy(std::begin(sipke), std::end(sipke), red.begin());
    }
    if (meshRecapFirst)
    {
        const int mreze[] = {11, 3, 2, 14};
        std::copy(std::begin(mreze), std::end(mreze), red.begin() + 7);
    }
    return red;
}

CReportPageOrder::CReportPageOrder(const Counts& counts, bool barRecapFirst, bool meshRecapFirst)
    : m_counts(counts), m_order(GetReportTypeOrder(barRecapFirst, meshRecapFirst))
{
}

int CReportPageOrder::GetPageCount() const
{
    int ukupno = 0;
    for (const std::vector<int>& tip : m_counts)
        for (int strane : tip)
            ukupno += std::max(0, strane);
    return std::max(1, ukupno);
}

bool CReportPageOrder::FindPage(int page, int& type, int& pageInTable, int& index) const
{
    if (page < 0) return false;
    int pre = 0;
    for (int tip : m_order)
        for (size_t j = 0; j < m_counts[tip].size(); ++j)
        {
            const int strane = std::max(0, m_counts[tip][j]);
            if (page < pre + strane)
            {
                type = tip;
                pageInTable = page - pre;
                index = (int)j;
                return true;
            }
            pre += strane;
        }
    return false;
}

bool CReportPageOrder::GetReportPage(int type, int pageInTable, int index, int& page) const
{
    if (pageInTable < 0 || type < 0 || type >= kBrojTipovaTabela) return false;
    long long rezultat = pageInTable;
    for (int tip : m_order)
    {
        if (tip == type) break;
        for (int strane : m_counts[tip])
            rezultat += std::max(0, strane);
    }
    const std::vector<int>& tabele = m_counts[type];
    for (int j = 0; j < index && j < (int)tabele.size(); ++j)
        rezultat += std::max(0, tabele[j]);
    if (rezultat < 0 || rezultat >= GetPageCount()) return false;
    page = (int)rezultat;
    return true;
}

CPrelamanjeProgressController::CPrelamanjeProgressController(int total, HWND parent) : m_nTotal(total)
{
    if (m_nTotal <= 0) return;
    m_pProgress = new CSingleThreadProgress(gPyLang.Do(L"Prelamanje izvestaja u toku..."), parent, false);
    m_pProgress->Update(0);
}

CPrelamanjeProgressController::~CPrelamanjeProgressController()
{
    delete m_pProgress;
}

int CPrelamanjeProgressController::GetPercent() const
{
    return m_nTotal > 0 ? std::clamp(MulDiv(100, m_nDone, m_nTotal), 0, 100) : 0;
}

bool CPrelamanjeProgressController::Step(int n)
{
    m_nDone += n;
    // More steps than counted stay at 100.
    if (m_pProgress) m_pProgress->Update(GetPercent());
    return true;
}

SNajmanjeMargine GetSmallestMargins(double width, double height, int offsetX, int offsetY, int physicalWidth,
                                    int physicalHeight, int horzRes, int vertRes)
{
    SNajmanjeMargine m;
    if (physicalWidth <= 0 || physicalHeight <= 0) return m;
    m.top = offsetY * height / physicalHeight;
    m.bottom = (physicalHeight - vertRes - offsetY) * height / physicalHeight;
    m.left = offsetX * width / physicalWidth;
    m.right = (physicalWidth - horzRes - offsetX) * width / physicalWidth;
    return m;
}

CReportView::CReportView()
    : m_gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.21, 0.297)), &m_cmndBar, CGfxContext::Screen, this, 100),
      m_thread(&m_gc, &m_cmndBar, &m_manager)
{
    // The window zoom takes its corners from clicks through the bar.
    m_cmndBar.AttachCmndManager(&m_manager);
    m_manager.AttachCmndBar(&m_cmndBar);
    m_gc.SetDomain(cdPlane);
    m_gc.SetBackgroundColor(0x808080);
    m_gc.SetCursorColor(0);
    m_gc.SetDragColor(0x404040);
    m_thread.SetProizvoljnaRazmera(1);
    m_timeStamp = _time64(nullptr);
    StartHeaderRenderThread();
    BreakAllTables();
}

CReportView::~CReportView()
{
    // The drawing reads the layouts, which go before the thread.
    m_thread.Stop();
    while (m_manager.IsCommandActive())
        m_manager.OnAbortCommand(&m_gc);
    if (HasHeaderRenderThread()) StopHeaderRenderThread();
}

CReportPageOrder CReportView::Order() const
{
    const CReportFrm* okvir = GetReportFrame();
    return CReportPageOrder(m_pageCounts, okvir && okvir->IsBarRecapFirst(),
                            okvir && okvir->IsMeshRecapFirst());
}

int CReportView::GetPageCount() const
{
    return Order().GetPageCount();
}

bool CReportView::GetShownPageRange(int& first, int& last) const
{
    const int broj = GetPageCount();
    if (broj < m_nPagesPerScreen)
    {
        first = 0;
        last = broj - 1;
        return false;
    }
    first = std::clamp((int)m_nFirstShownPage, 0, broj - m_nPagesPerScreen);
    last = first + m_nPagesPerScreen - 1;
    return true;
}

bool CReportView::SetFirstShownPage(int page)
{
    if (page < 0 || page >= GetPageCount()) return false;
    int prva = 0, poslednja = 0;
    GetShownPageRange(prva, poslednja);
    const auto promena = LockForChange();
    m_nFirstShownPage = page;
    return page < prva || page > poslednja;
}

void CReportView::ShowPage(int page)
{
    if (page == m_nFirstShownPage) return;
    SetFirstShownPage(page);
    if (CReportFrm* okvir = GetReportFrame())
    {
        CReportTree* stablo = okvir->GetSplitter().GetReportTree();
        if (stablo && m_nFirstShownPage == page) stablo->SelectItemOfPage(page);
        UpdateReportStatus(okvir);
    }
    Redraw(1);
    if (GetScrollPos(SB_VERT) != m_nFirstShownPage) SetScrollPos(SB_VERT, m_nFirstShownPage);
}

bool CReportView::CanPageUp() const
{
    return IsIdle() && m_nFirstShownPage - m_nPagesPerScreen >= 0;
}

bool CReportView::CanPageDown() const
{
    return IsIdle() && m_nFirstShownPage + m_nPagesPerScreen < GetPageCount();
}

void CReportView::PageUp()
{
    if (CanPageUp()) ShowPage(m_nFirstShownPage - m_nPagesPerScreen);
}

void CReportView::PageDown()
{
    if (CanPageDown()) ShowPage(m_nFirstShownPage + m_nPagesPerScreen);
}

void CReportView::FirstPage()
{
    if (IsIdle()) ShowPage(0);
}

void CReportView::LastPage()
{
    if (IsIdle()) ShowPage(GetPageCount() - 1);
}

void CReportView::SetPagesPerScreen(int n)
{
    const bool promena = n != m_nPagesPerScreen;
    {
        const auto zakljucano = LockForChange();
        m_nPagesPerScreen = n;
    }
    if (CReportFrm* okvir = GetReportFrame()) UpdateReportStatus(okvir);
    // The extents of the sheets now shown come from a pass of their own.
    Redraw(promena ? 3 : 1);
    if (m_hWnd) SetScrollPos(SB_VERT, m_nFirstShownPage);
}

bool CReportView::FindPage(int page, int& type, int& pageInTable, int& index) const
{
    return Order().FindPage(page, type, pageInTable, index);
}

bool CReportView::GetReportPage(int type, int pageInTable, int index, int& page) const
{
    return Order().GetReportPage(type, pageInTable, index, page);
}

void CReportView::UpdateScrollRange()
{
    const int broj = GetPageCount();
    if (m_hWnd)
    {
        SetScrollRange(SB_VERT, 0, broj - 1, FALSE);
        SetScrollPos(SB_VERT, m_nFirstShownPage, TRUE);
    }
    if (m_nFirstShownPage >= broj) ShowPage(broj - 1);
}

void CReportView::Redraw(int kind)
{
    switch (kind)
    {
    case 1:
        m_gc.Invalidate(1);
        break;
    case 2:
        m_gc.SetWorldWindow(m_gc.GetZoomAllGabaritPosleProlaza());
        m_gc.Invalidate(1);
        break;
    case 3:
        m_thread.InvalidateAndZoomAll();
        break;
    default:
        m_gc.Invalidate(0);
        break;
    }
}

void CReportView::ZoomAll()
{
    m_gc.GabaritStackPush(m_gc.GetWorldWindow());
    m_gc.SetWorldWindow(m_gc.GetZoomAllGabaritPosleProlaza());
    m_gc.Invalidate(1);
}

void CReportView::ZoomWindow()
{
    m_manager.NewCommand(new CKomandaZoomIn(nullptr));
}

void CReportView::ZoomPrevious()
{
    m_manager.NewCommand(new CKomandaZoomPrethodni(&m_gc, nullptr));
}

void CReportView::ToggleDynamicZoom()
{
    m_cmndBar.SetDynamicZoomCommand(!m_cmndBar.IsDynamicZoomCommand());
}

void CReportView::ToggleDynamicPan()
{
    m_cmndBar.SetDynamicPanCommand(!m_cmndBar.IsDynamicPanCommand());
}

bool CReportView::IsIdle() const
{
    return !m_cmndBar.IsCommandActive();
}

bool CReportView::CanZoomPrevious() const
{
    return IsIdle() && !m_gc.GabaritStackEmpty();
}

void CReportView::BreakAllTables()
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir) return;
    const CReportSettings& s = okvir->GetReportSettings();
    CIzvestaj& izvestaj = okvir->GetReport();

    ULONG crc = m_nCrcVertikalno;
    const bool a = s.PartialDirty(egaVertikalno, crc);
    m_nCrcVertikalno = crc;
    crc = m_nCrcHorizontalno;
    bool meriti = s.PartialDirty(egaHorizontalno, crc);
    m_nCrcHorizontalno = crc;
    if (!meriti)
    {
        crc = m_nCrcSadrzaj;
        meriti = s.PartialDirty(egaSadrzaj, crc);
        m_nCrcSadrzaj = crc;
    }
    crc = m_nCrcPrikazano;
    const bool b = izvestaj.PartialDirty(egaVertikalno, crc);
    m_nCrcPrikazano = crc;
    if (!meriti && !a && !b && !m_bFormatsChanged) return;

    AfxGetApp()->BeginWaitCursor();
    int ukupno = 0;
    if (meriti)
        for (int t = 0; t < kBrojTipovaTabela && t < izvestaj.m_tablesByType.GetSize(); ++t)
        {
            const OCArray<CTabela>& tabele = izvestaj.m_tablesByType[t].m_tables;
            for (int j = 0; j < tabele.GetSize(); ++j)
                ukupno += tabele[j].GetStepCount(s);
        }
    {
        CPrelamanjeProgressController napredak(ukupno, GetReportParentWindow());
        CPrnGfxContext stampac(s, nullptr);
        const bool prelomiti = a || b || m_bFormatsChanged;
        CStringArray neuspeli;
        // No message box while it is held: a box's message loop would paint the view.
        auto zakljucano = LockForChange();
        for (int t = 0; t < kBrojTipovaTabela; ++t)
        {
            OCArray<CCrtezTabele>& crtezi = m_layouts[t];
            crtezi.RemoveAll();
            m_pageCounts[t].clear();
            if (t >= izvestaj.m_tablesByType.GetSize()) continue;
            OCArray<CTabela>& tabele = izvestaj.m_tablesByType[t].m_tables;
            crtezi.SetSize(tabele.GetSize());
            for (int j = 0; j < tabele.GetSize(); ++j)
            {
                crtezi[j].Prepare(s, *stampac.m_pGfxContext, tabele[j], meriti, prelomiti, &napredak);
                if (!crtezi[j].m_bValid) neuspeli.Add(s.FormatTabele((ETipTabele)t).m_strNaslov);
                m_pageCounts[t].push_back(crtezi[j].GetPageCount());
            }
        }
        zakljucano.unlock();
        if (neuspeli.GetSize() == 1)
        {
            CString poruka = gPyLang.Do(L"Nije uspeo prelom tabele");
            poruka += L" \"" + neuspeli[0] + L"\".";
            AfxMessageBox(poruka, MB_ICONERROR);
        }
        else if (neuspeli.GetSize() > 1)
        {
            CString poruka = gPyLang.Do(L"Nije uspeo prelom sledecih tabela");
            poruka += L":\n";
            for (int i = 0; i < neuspeli.GetSize(); ++i)
            {
                CString red;
                red.Format(L"%d. %s\n", i + 1, neuspeli[i].GetString());
                poruka += red;
            }
            AfxMessageBox(poruka, MB_ICONERROR);
        }
    }
    AfxGetApp()->EndWaitCursor();
}

void CReportView::Print()
{
    {
        // The drawing thread reads it for the headers of the pages it draws.
        const auto zakljucano = LockForChange();
        m_timeStamp = _time64(nullptr);
    }
    SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CReportView::StartHeaderRenderThread()
{
    const auto zakljucano = LockForChange();
    if (m_pHeaderRenderThread) return;
    m_pHeaderRenderThread = CRepZaglavljeRenderThread::Start();
}

bool CReportView::StopHeaderRenderThread()
{
    const auto zakljucano = LockForChange();
    if (!m_pHeaderRenderThread) return true;
    m_pHeaderRenderThread->Stop();
    m_pHeaderRenderThread = nullptr;
    return true;
}

void CReportView::OnDraw(CDC* dc)
{
    m_thread.OnPaint(dc);
}

BOOL CReportView::OnEraseBkgnd(CDC*)
{
    return m_thread.OnEraseBkgnd();
}

void CReportView::PreSubclassWindow()
{
    ModifyStyle(0, WS_VSCROLL);
    m_thread.PreSubclassWindow();
    UpdateScrollRange();
}

int CReportView::OnCreate(LPCREATESTRUCT cs)
{
    if (CView::OnCreate(cs) == -1) return -1;
    m_cmndBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, kIdKomandneLinije);
    m_cmndBar.SetCurrentGfxContext(&m_gc);
    CRect klijent;
    GetClientRect(&klijent);
    m_gc.SetDeviceWindow(klijent);
    m_gc.SetNonCmndCursor(pgCursor::WindowsStrelica, pgCursor::Kutija, 1, 0, 0, nullptr);
    CMapping2d3d preslikavanje;
    preslikavanje.Init(&m_ggo, CMapping2d3d::PogledXY, 0);
    preslikavanje.SetDomain(cdPlane);
    m_gc.SetMapping2d3d(preslikavanje);
    m_ggo.SetRefPoint3d(preslikavanje.ToGlobal(CTacka2d(0, 0)));
    m_ggo.AddToRefreshList(&m_gc);
    m_thread.InvalidateAndZoomAll();
    return 0;
}

void CReportView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (!m_cmndBar.m_hWnd) return;
    const int visina = std::min<int>(cy, m_cmndBar.CalcFixedLayout(TRUE, TRUE).cy);
    m_cmndBar.MoveWindow(0, cy - visina, cx, visina);
}

void CReportView::OnLButtonDown(UINT flags, CPoint point)
{
    m_thread.OnLButtonDown(flags, point);
}

void CReportView::OnLButtonUp(UINT flags, CPoint point)
{
    m_thread.OnLButtonUp(flags, point);
}

void CReportView::OnRButtonDown(UINT flags, CPoint point)
{
    m_thread.OnRButtonDown(flags, point);
}

void CReportView::OnRButtonUp(UINT flags, CPoint point)
{
    m_thread.OnRButtonUp(flags, point);
}

void CReportView::OnMButtonDown(UINT flags, CPoint point)
{
    m_thread.OnMButtonDown(flags, point);
}

void CReportView::OnMButtonUp(UINT flags, CPoint point)
{
    m_thread.OnMButtonUp(flags, point);
}

void CReportView::OnMouseMove(UINT flags, CPoint point)
{
    m_thread.OnMouseMove(flags, point);
}

BOOL CReportView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    m_gc.OnMouseWheel(flags, delta, point);
    return TRUE;
}

void CReportView::OnTimer(UINT_PTR id)
{
    m_thread.OnTimer(id);
}

void CReportView::OnKeyUp(UINT ch, UINT, UINT)
{
    m_cmndBar.ActionKeyUp(ch, &m_gc, nullptr);
}

void CReportView::OnChar(UINT ch, UINT, UINT)
{
    m_cmndBar.ActionChar((wchar_t)ch);
}

BOOL CReportView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
        OnFilePrint();
        return TRUE;
    case ID_FILE_PRINT_PREVIEW:
        OnFilePrintPreview();
        return TRUE;
    default:
        return CView::OnCommand(wParam, lParam);
    }
}

void CReportView::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    m_thread.OnKeyDown(ch, repeat, flags);
    switch (ch)
    {
    case VK_PRIOR:
        PageUp();
        break;
    case VK_NEXT:
        PageDown();
        break;
    case VK_END:
        LastPage();
        break;
    case VK_HOME:
        FirstPage();
        break;
    default:
        break;
    }
}

void CReportView::OnVScroll(UINT code, UINT position, CWnd* scrollBar)
{
    switch (code)
    {
    case SB_LINEUP:
    case SB_PAGEUP:
        PageUp();
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        PageDown();
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        ShowPage((int)position);
        break;
    case SB_TOP:
        FirstPage();
        break;
    case SB_BOTTOM:
        LastPage();
        break;
    default:
        break;
    }
    CView::OnVScroll(code, position, scrollBar);
}

BOOL CReportView::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMinPage(1);
    info->SetMaxPage(GetPageCount());

    CWinApp* aplikacija = AfxGetApp();
    aplikacija->UpdatePrinterSelection(FALSE);
    PRINTDLGW pd{};
    if (aplikacija->GetPrinterDeviceDefaults(&pd) && pd.hDevMode)
    {
        if (auto* mod = (DEVMODEW*)GlobalLock(pd.hDevMode))
        {
            DEVMODEW kopija;
            std::memcpy(&kopija, mod, sizeof kopija);
            if (const CReportSettings* s = PodesavanjaOkvira()) SetDevModeFromReportSettings(kopija, *s);
            std::memcpy(mod, &kopija, sizeof kopija);
            GlobalUnlock(pd.hDevMode);
        }
    }

    if (!DoPreparePrinting(info)) return FALSE;
    HDC stampac = info->m_pPD->m_pd.hDC;
    if (!stampac)
    {
        MessageBoxW(m_hWnd, gPyLang.Do(L"Nije prikljucen stampac!"), gPyLang.Do(L"Greska"), MB_ICONERROR);
        return FALSE;
    }
    CReportFrm* pFrame = GetReportFrame();
    S4_ASSERT(pFrame != NULL);
    const CReportSettings& s = pFrame->GetReportSettings();
    const SNajmanjeMargine m =
        GetSmallestMargins(s.GetPaperWidth(), s.GetPaperHeight(), GetDeviceCaps(stampac, PHYSICALOFFSETX),
                           GetDeviceCaps(stampac, PHYSICALOFFSETY), GetDeviceCaps(stampac, PHYSICALWIDTH),
                           GetDeviceCaps(stampac, PHYSICALHEIGHT), GetDeviceCaps(stampac, HORZRES),
                           GetDeviceCaps(stampac, VERTRES));
    const struct
    {
        double margina, najmanje;
        const wchar_t* tekst;
    } provere[] = {
        {s.GetMarginTop(), m.top, L"Gornja margina treba da bude najmanje"},
        {s.GetMarginBottom(), m.bottom, L"Donja margina treba da bude najmanje"},
        {s.GetMarginLeft(), m.left, L"Leva margina treba da bude najmanje"},
        {s.GetMarginRight(), m.right, L"Desna margina treba da bude najmanje"},
    };
    CString upozorenje;
    for (const auto& p : provere)
        if (p.margina < p.najmanje)
        {
            CString red;
            red.Format(L" %5.2f mm\r\n", p.najmanje * 1000);
            upozorenje += CString(gPyLang.Do(p.tekst)) + red;
        }
    if (!upozorenje.IsEmpty())
    {
        const CString tekst =
            CString(gPyLang.Do(L"Margine su izvan oblasti za stampanje!")) + L"\r\n" + upozorenje;
        if (CStavrixMessageBox::MessageBoxW(L"$$" + tekst, ZA_PREVOD(L"Upozorenje"),
                                            MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return FALSE;
    }
    return CView::OnPreparePrinting(info);
}

void CReportView::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    if (m_hWnd)
    {
        UpdateWindow();
        SetRedraw(FALSE);
    }
    CView::OnBeginPrinting(dc, info);
}

void CReportView::OnPrint(CDC* dc, CPrintInfo* info)
{
    CReportFrm* okvir = GetReportFrame();
    if (!okvir) return;
    CPrnGfxContext stampac(okvir->GetReportSettings(), dc);
    CReportPageDrawer(*stampac.m_pGfxContext, m_timeStamp)
        .DrawPage((int)info->m_nCurPage - 1, CVektor2d(0, 0));
}

void CReportView::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    if (m_hWnd)
    {
        SetRedraw(TRUE);
        Invalidate(FALSE);
    }
    CView::OnEndPrinting(dc, info);
}
