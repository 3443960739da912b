#include "report/ui/StaticZaglavljePreview.h"
#include "report/ui/RepZaglavljeRender.h"
#include "classlib/CTime.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/UserDraw.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeTerm.h"
#include "settings/ReportSettings.h"
#include "ui/CPaintDC.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <array>
#include <vector>

namespace
{
HINSTANCE gModul = nullptr;

// A cursor of black lines with a white rim: the double line across the direction of the move
// and the arrow along it. Vertical: a double vertical line with arrows to the left and right.
std::array<std::vector<BYTE>, 2> MaskeKursora(bool vertikalna)
{
    constexpr int n = ui::kCursorSide;
    bool crno[n][n] = {};
    auto tacka = [&](int x, int y)
    {
        if (vertikalna)
            crno[y][x] = true;
        else
            crno[x][y] = true;
    };
    for (int y = 6; y <= 25; ++y)
        tacka(14, y), tacka(17, y);
    for (int x = 4; x <= 27; ++x)
        tacka(x, 15), tacka(x, 16);
    for (int k = 1; k <= 4; ++k)
        for (int d = -k; d <= k + 1; ++d)
            tacka(4 + k, 15 + d), tacka(27 - k, 15 + d);
    std::vector<BYTE> i(ui::kCursorMaskBytes, 0xFF), iskljucivo(ui::kCursorMaskBytes, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            bool rub = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n && crno[y + dy][x + dx])
                        rub = true;
            if (!crno[y][x] && !rub) continue;
            const size_t bajt = (size_t)y * (n / 8) + x / 8;
            const BYTE bit = (BYTE)(0x80 >> (x % 8));
            i[bajt] &= (BYTE)~bit;
            if (!crno[y][x]) iskljucivo[bajt] |= bit;
        }
    return {i, iskljucivo};
}
} // namespace

CStaticZaglavljePreview::CStaticZaglavljePreview(CRichEditCtrlForZaglavljeRender* render,
                                                 CStaticZaglavljePreviewEventHandler* handler)
    : m_pRender(render), m_pHandler(handler), m_hStrelica(LoadCursor(nullptr, IDC_ARROW)),
      m_hVertikalna(LoadCursor(gModul, MAKEINTRESOURCE(kCursorVertikalna))),
      m_hHorizontalna(LoadCursor(gModul, MAKEINTRESOURCE(kCursorHorizontalna)))
{
}

CStaticZaglavljePreview::~CStaticZaglavljePreview()
{
    // The capture must not outlive the object: a later click would reach a deleted node.
    DropDrag();
}

void CStaticZaglavljePreview::RegistrujResurse(HINSTANCE module)
{
    gModul = module;
    static const auto vertikalna = MaskeKursora(true), horizontalna = MaskeKursora(false);
    const ui::SCursorResource kursori[] = {
        {kCursorVertikalna, 15, 15, vertikalna[0].data(), vertikalna[1].data(), vertikalna[0].size()},
        {kCursorHorizontalna, 15, 15, horizontalna[0].data(), horizontalna[1].data(), horizontalna[0].size()},
    };
    ui::RegisterCursorResources(module, kursori, 2);
}

void CStaticZaglavljePreview::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A static control gets mouse messages only with the notify style.
    ModifyStyle(0, SS_NOTIFY);
}

CStaticZaglavljePreviewEventHandler* CStaticZaglavljePreview::Handler()
{
    if (m_pHandler) return m_pHandler;
    return m_hWnd ? dynamic_cast<CStaticZaglavljePreviewEventHandler*>(GetParent()) : nullptr;
}

void CStaticZaglavljePreview::SetReportSettings(CReportSettings* settings)
{
    // A drag belongs to the header it started on.
    if (IsDragging()) DropDrag();
    m_pSettings = settings;
    m_pSelected = settings ? settings->GetZaglavlje().GetFirstTermNode() : nullptr;
    Redraw(true);
}

void CStaticZaglavljePreview::SetSelectedCell(CRepZaglavljeNode* cell)
{
    CRepZaglavljeNodeTerm* celija = cell ? cell->GetFirstTermNode() : nullptr;
    if (celija == m_pSelected) return;
    m_pSelected = celija;
    Redraw(true);
}

CRect CStaticZaglavljePreview::GetHeaderRect(const CRect& client) const
{
    if (!m_pSettings) return client;
    const double w =
        m_pSettings->GetPaperWidth() - m_pSettings->GetMarginLeft() - m_pSettings->GetMarginRight();
    const double h = m_pSettings->GetHeaderHeight();
    const CToler& tol = CToler::gDefltTol;
    if (CToler::Jednaki(w, 0, tol) || CToler::Jednaki(h, 0, tol)) return client;
    CRect r = client;
    const double cw = client.Width(), ch = client.Height();
    if (ch > 0 && cw / ch > w / h)
    {
        r.left = client.left + (int)((cw - ch * w / h) * 0.5 + 0.5);
        r.right = client.left + (int)((cw + ch * w / h) * 0.5 + 0.5);
    }
    else
    {
        r.top = client.top + (int)((ch - cw * h / w) * 0.5 + 0.5);
        r.bottom = client.top + (int)((ch + cw * h / w) * 0.5 + 0.5);
    }
    if (r.Width() == 0 || r.Height() == 0) return client;
    return r;
}

CRect CStaticZaglavljePreview::HeaderRect() const
{
    CRect client;
    GetClientRect(&client);
    return GetHeaderRect(client);
}

bool CStaticZaglavljePreview::ImaZaglavlje() const
{
    const CToler& tol = CToler::gDefltTol;
    return m_pSettings && CToler::Razliciti(m_pSettings->GetFreeWidth(), 0, tol) &&
           CToler::Razliciti(m_pSettings->GetHeaderHeight(), 0, tol);
}

void CStaticZaglavljePreview::Redraw(bool rebuild)
{
    if (!m_hWnd) return;
    if (rebuild)
    {
        CRect client;
        GetClientRect(&client);
        CDC* prozor = GetDC();
        CDC mem;
        mem.CreateCompatibleDC(prozor);
        m_Slika.DeleteObject();
        m_Slika.CreateCompatibleBitmap(prozor, client.Width(), client.Height());
        CBitmap* stara = mem.SelectObject(&m_Slika);
        mem.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
        if (ImaZaglavlje())
        {
            const CRect zaglavlje = GetHeaderRect(client);
            {
                // The context undoes its mapping when it goes.
                CRepZaglavljeRenderContext k(&mem, zaglavlje, m_pSettings->GetFreeWidth(),
                                             m_pSettings->GetHeaderHeight(), m_pRender, m_pSettings);
                k.SetTime(_time64(nullptr));
                k.SetPageNumber(1);
                k.SetPageCount(1);
                k.Render(m_pSettings->GetZaglavlje());
            }
            m_pSettings->GetZaglavlje().DrawResizingGUI(&mem, zaglavlje);
        }
        mem.SelectObject(stara);
        ReleaseDC(prozor);
    }
    Invalidate(FALSE);
}

void CStaticZaglavljePreview::DrawDragBand(CDC& dc, const CRect& band)
{
    if (band.IsRectEmpty()) return;
    const bool vodoravna = band.Width() >= band.Height();
    const int debljina = vodoravna ? band.Height() : band.Width();
    for (int i = 0; i < debljina; i += 2)
    {
        CRect traka = band;
        if (vodoravna)
            traka.top = band.top + i, traka.bottom = std::min<int>(band.bottom, band.top + i + 2);
        else
            traka.left = band.left + i, traka.right = std::min<int>(band.right, band.left + i + 2);
        dc.DrawFocusRect(traka);
    }
}

void CStaticZaglavljePreview::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (!m_Slika.m_hObject)
    {
        dc.FillSolidRect(client, RGB(255, 255, 255));
        return;
    }
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* stara = mem.SelectObject(&m_Slika);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(stara);
    // Without a header there are no marks either.
    if (!ImaZaglavlje()) return;
    const CRect zaglavlje = GetHeaderRect(client);
    if (m_pSelected)
    {
        CRect r = m_pSelected->GetNodeAbsRect(zaglavlje);
        r.DeflateRect(2, 2);
        dc.DrawFocusRect(r);
    }
    if (IsDragging())
        DrawDragBand(dc, m_pDragNode->GetSplitDragRect(m_eDragOp, zaglavlje, m_ptDragStart, m_ptDragCurrent));
}

HCURSOR CStaticZaglavljePreview::CursorOf(CRepZaglavljeNode::ESplitOp op) const
{
    switch (op)
    {
    case CRepZaglavljeNode::esoHorizontalLine:
    case CRepZaglavljeNode::esoHorizontalSplit:
        return m_hHorizontalna ? m_hHorizontalna : m_hStrelica;
    case CRepZaglavljeNode::esoVerticalLine:
    case CRepZaglavljeNode::esoVerticalSplit:
        return m_hVertikalna ? m_hVertikalna : m_hStrelica;
    default:
        return m_hStrelica;
    }
}

BOOL CStaticZaglavljePreview::OnSetCursor(CWnd*, UINT, UINT)
{
    CRepZaglavljeNode::ESplitOp op = m_eDragOp;
    if (!IsDragging() && m_pSettings)
    {
        CPoint p;
        ::GetCursorPos(&p);
        ScreenToClient(&p);
        CRepZaglavljeNode* cvor = nullptr;
        op = m_pSettings->GetZaglavlje().SplitHitTest(HeaderRect(), p, cvor);
    }
    ::SetCursor(CursorOf(op));
    return TRUE;
}

void CStaticZaglavljePreview::OnLButtonDown(UINT flags, CPoint point)
{
    if (CWnd::GetFocus() != this) SetFocus();
    if (m_pSettings)
    {
        CRepZaglavljeNodeTerm* celija = m_pSettings->GetZaglavlje().GetTermNodeAtPoint(HeaderRect(), point);
        if (celija && celija != m_pSelected)
        {
            CRepZaglavljeNodeTerm* stara = m_pSelected;
            if (auto* h = Handler()) h->OnSelChanging(stara);
            m_pSelected = celija;
            Redraw(false);
            if (auto* h = Handler()) h->OnSelChanged(stara, celija);
        }
        StartDrag(point);
    }
    CStatic::OnLButtonDown(flags, point);
}

void CStaticZaglavljePreview::StartDrag(const CPoint& point)
{
    CRepZaglavljeNode* cvor = nullptr;
    const CRepZaglavljeNode::ESplitOp op =
        m_pSettings->GetZaglavlje().SplitHitTest(HeaderRect(), point, cvor);
    if (op == CRepZaglavljeNode::esoNone || !cvor) return;
    SetCapture();
    m_eDragOp = op;
    m_pDragNode = cvor;
    m_ptDragStart = m_ptDragCurrent = point;
    Redraw(false);
}

void CStaticZaglavljePreview::OnMouseMove(UINT flags, CPoint point)
{
    if (IsDragging())
    {
        if (::GetCapture() != m_hWnd)
            CancelDrag();
        else
        {
            m_ptDragCurrent = point;
            Redraw(false);
        }
    }
    CStatic::OnMouseMove(flags, point);
}

void CStaticZaglavljePreview::OnLButtonUp(UINT flags, CPoint point)
{
    if (!IsDragging())
    {
        CStatic::OnLButtonUp(flags, point);
        return;
    }
    if (::GetCapture() != m_hWnd)
    {
        CancelDrag();
        return;
    }
    CStaticZaglavljePreviewEventHandler* h = Handler();
    if (h) h->OnSelChanging(m_pSelected);
    const CRepZaglavljeNode::ESplitOp op = m_eDragOp;
    CRepZaglavljeNode* cvor = m_pDragNode;
    const CPoint pocetak = m_ptDragStart;
    DropDrag();
    CRepZaglavlje& zaglavlje = m_pSettings->GetZaglavlje();
    CRepZaglavljeNodeList obrisani;
    CRepZaglavljeNode* predlog = nullptr;
    if (!zaglavlje.PerformSplitOperation(cvor, op, HeaderRect(), pocetak, point, obrisani, predlog))
    {
        Redraw(false);
        return;
    }
    // The removed nodes are gone: the selection moves before anything else looks at it.
    if (obrisani.Find(m_pSelected))
    {
        CRepZaglavljeNodeTerm* nova = predlog ? predlog->GetFirstTermNode() : nullptr;
        m_pSelected = nova ? nova : zaglavlje.GetFirstTermNode();
        if (h) h->OnSelChanged(nullptr, m_pSelected);
    }
    if (h) h->OnLayoutChanged();
    Redraw(true);
}

void CStaticZaglavljePreview::DropDrag()
{
    if (!IsDragging()) return;
    m_eDragOp = CRepZaglavljeNode::esoNone;
    m_pDragNode = nullptr;
    // The state goes first: giving the capture back sends the capture change here again.
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CStaticZaglavljePreview::CancelDrag()
{
    DropDrag();
    Redraw(false);
}

void CStaticZaglavljePreview::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (IsDragging() && ch == VK_ESCAPE)
    {
        CancelDrag();
        return;
    }
    CStatic::OnKeyDown(ch, repeat, flags);
}

UINT CStaticZaglavljePreview::OnGetDlgCode()
{
    return IsDragging() ? DLGC_WANTALLKEYS : CStatic::OnGetDlgCode();
}

void CStaticZaglavljePreview::OnSetFocus(CWnd* oldWnd)
{
    CStatic::OnSetFocus(oldWnd);
    Redraw(false);
}

void CStaticZaglavljePreview::OnKillFocus(CWnd* newWnd)
{
    CStatic::OnKillFocus(newWnd);
    if (IsDragging()) DropDrag();
    Redraw(false);
}

void CStaticZaglavljePreview::OnCaptureChanged(CWnd* wnd)
{
    if (IsDragging()) CancelDrag();
    CStatic::OnCaptureChanged(wnd);
}

void CStaticZaglavljePreview::OnDestroy()
{
    DropDrag();
    m_Slika.DeleteObject();
    CStatic::OnDestroy();
}
