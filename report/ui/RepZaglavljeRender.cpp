/*
 * Draws the report's header, a tree of splits and rich text cells, onto a device context, directly
 * or through a separate thread. The render context scales the header from metres to the target
 * rectangle, then walks the tree twice, contents before borders. A cell's text is loaded into a
 * rich edit control, has its field codes replaced there and is drawn with FormatRange. For the
 * threaded way, Start must succeed before RenderHeader, which sends the context to a hidden window
 * that lends its own control; Stop ends the thread.
 */
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportUtil.h"
#include "classlib/COleDateTime.h"
#include "coresvc/Translator.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/ReportSettings.h"
#include "ui/Cursor.h"
#include "ui/RichEditInit.h"
#include "ui/WindowPlacement.h"

#include <cwctype>
#include <ctime>
#include <cwchar>
#include <string>

namespace
{
// The codes in the order they are tried and offered.
struct SFieldCode
{
    const wchar_t* code;
    const wchar_t* description;
};
// The row number matters: ExpandFieldCode switches on it and HasPageField takes 0 and 1 as the
// page codes, so a row moved or inserted needs both changed.
constexpr SFieldCode kFieldCodes[] = {
    {L"#p", L"Redni broj tekuce strane"},
    {L"#n", L"Ukupan broj strana"},
    {L"#t", L"Trenutno vreme"},
    {L"#d", L"Tekuci datum"},
    {L"#f", L"Ime fajla"},
    {L"#g", L"Ime fajla (sa celom putanjom)"},
};
constexpr int kFieldCodeCount = (int)(sizeof(kFieldCodes) / sizeof(kFieldCodes[0]));

// The index of the code that starts the text (compared without case), or -1.
int CodeAt(const wchar_t* text)
{
    for (int i = 0; i < kFieldCodeCount; ++i)
    {
        const wchar_t* code = kFieldCodes[i].code;
        size_t k = 0;
        while (code[k] && text[k] && std::towlower(text[k]) == std::towlower(code[k]))
            ++k;
        // Reaching the code's end is a match, so "#Page" gives 0; text that stops early, such as
        // "#", does not match.
        if (!code[k]) return i;
    }
    return -1;
}

// The cell's drawing inset from its rectangle, in twips.
constexpr int kCellInsetTwips = 85;
} // namespace

void FillHeaderFieldCodes(CStringArray& codes, CStringArray& descriptions)
{
    codes.SetSize(kFieldCodeCount);
    descriptions.SetSize(kFieldCodeCount);
    for (int i = 0; i < kFieldCodeCount; ++i)
    {
        codes[i] = kFieldCodes[i].code;
        descriptions[i] = gPyLang.Do(kFieldCodes[i].description);
    }
}

// Changes the mapping of dc until the destructor puts it back, so dc must outlive this object. The
// clock is read once here, so the time and date fields agree.
CRepZaglavljeRenderContext::CRepZaglavljeRenderContext(CDC* dc, const CRect& target, double headerWidth,
                                                       double headerHeight, CRichEditCtrl* richEdit,
                                                       CReportSettings* settings)
    : m_pDC(dc), m_pRichEdit(richEdit), m_dHeaderWidth(headerWidth), m_dHeaderHeight(headerHeight),
      m_nTime((int64_t)std::time(nullptr)), m_pSettings(settings)
{
    const int dpiX = std::max(1, dc->GetDeviceCaps(LOGPIXELSX));
    const int dpiY = std::max(1, dc->GetDeviceCaps(LOGPIXELSY));
    // An inch has 1440 twips: at 96 dpi a pixel is 15 twips, and a header 0.254 m wide is 960
    // logical units.
    m_dTwipsPerPixelX = 1440.0 / dpiX;
    m_dTwipsPerPixelY = 1440.0 / dpiY;
    m_logicalRect =
        CRect(0, 0, (int)(dpiX * headerWidth / 0.0254 + 0.5), (int)(dpiY * headerHeight / 0.0254 + 0.5));
    // The anisotropic mode comes before the extents because fixed modes ignore them; the logical
    // rectangle then stretches to the target, whatever its proportions.
    m_nOldMapMode = dc->SetMapMode(MM_ANISOTROPIC);
    m_oldViewportOrg = dc->SetViewportOrg(target.left, target.top);
    m_oldWindowExt = dc->SetWindowExt(m_logicalRect.Width(), m_logicalRect.Height());
    m_oldViewportExt = dc->SetViewportExt(target.Width(), target.Height());
    m_mapping.Initialize(CGabarit2d(CTacka2d(0, 0), CTacka2d(headerWidth, headerHeight)), m_logicalRect, 0,
                         CPoint(0, 0));
}

CRepZaglavljeRenderContext::~CRepZaglavljeRenderContext()
{
    // The extents go back while the anisotropic mode is still on; the mode itself comes last.
    m_pDC->SetViewportExt(m_oldViewportExt);
    m_pDC->SetWindowExt(m_oldWindowExt);
    m_pDC->SetViewportOrg(m_oldViewportOrg);
    m_pDC->SetMapMode(m_nOldMapMode);
}

void CRepZaglavljeRenderContext::Render(const CRepZaglavlje& header)
{
    const CRepZaglavljeNode* root = header.GetRootNode();
    if (!root)
    {
        m_pDC->FillSolidRect(&m_logicalRect, 0xFFFFFF);
        return;
    }
    // Borders need a later pass of their own: a cell's white fill could otherwise cover a line
    // already drawn on an edge shared with its neighbour.
    RenderContents(root);
    RenderBorders(root);
}

void CRepZaglavljeRenderContext::RenderContents(const CRepZaglavljeNode* node)
{
    if (!node) return;
    if (node->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* split = static_cast<const CRepZaglavljeNodeSplit*>(node);
        // A split that lacks a child is whitened whole first; a child that exists then draws over
        // it.
        if (!split->GetSubNode1() || !split->GetSubNode2())
        {
            const CRect r = split->GetNodeAbsRect(m_logicalRect);
            m_pDC->FillSolidRect(&r, 0xFFFFFF);
        }
        RenderContents(split->GetSubNode1());
        RenderContents(split->GetSubNode2());
        return;
    }
    if (node->GetType() != CRepZaglavljeNode::entRichText) return;
    auto* cell = static_cast<const CRepZaglavljeNodeRichText*>(node);
    // A skipped cell is not even whitened, so what the device already shows there stays;
    // RenderBorders still draws its lines.
    if (m_bSkipPageFields && HasPageField(cell->GetRichTextAsString())) return;
    const CRect r = cell->GetNodeAbsRect(m_logicalRect);
    m_pDC->FillSolidRect(&r, 0xFFFFFF);
    if (!m_pRichEdit || !m_pRichEdit->m_hWnd) return;
    CRichEditCtrl& ctrl = *m_pRichEdit;
    ctrl.SetTargetDevice(nullptr, 0);
    // A cell whose text does not load shows empty, not the text of the cell before it.
    ctrl.SetWindowText(L"");
    if (!cell->SetTextInRichEdit(ctrl)) return;
    ReplaceFieldCodes(ctrl);
    // FormatRange works in twips: at 96 dpi a cell edge at 100 becomes 1500, and the text starts
    // 85 further in, at 1585.
    const CRect page((int)(r.left * m_dTwipsPerPixelX + 0.5), (int)(r.top * m_dTwipsPerPixelY + 0.5),
                     (int)(r.right * m_dTwipsPerPixelX + 0.5), (int)(r.bottom * m_dTwipsPerPixelY + 0.5));
    FORMATRANGE range{};
    range.hdc = m_pDC->m_hDC;
    range.hdcTarget = m_pDC->m_hAttribDC;
    range.rc = RECT{page.left + kCellInsetTwips, page.top + kCellInsetTwips, page.right - kCellInsetTwips,
                    page.bottom - kCellInsetTwips};
    range.rcPage = page;
    range.chrg = CHARRANGE{0, -1};
    // A null range drops what the control has cached for a device: before drawing, so that old
    // measurements are not reused, and afterwards, so that none stay behind.
    ctrl.FormatRange(nullptr, FALSE);
    ctrl.FormatRange(&range, TRUE);
    ctrl.FormatRange(nullptr, FALSE);
}

void CRepZaglavljeRenderContext::RenderBorders(const CRepZaglavljeNode* node)
{
    if (!node) return;
    if (node->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* split = static_cast<const CRepZaglavljeNodeSplit*>(node);
        RenderBorders(split->GetSubNode1());
        RenderBorders(split->GetSubNode2());
        return;
    }
    if (node->GetType() != CRepZaglavljeNode::entRichText) return;
    auto* cell = static_cast<const CRepZaglavljeNodeRichText*>(node);
    const unsigned mask = cell->GetBorderMask();
    // Without settings the lines are black and of width 0, which GDI draws one pixel wide whatever
    // the mapping.
    COLORREF colour = 0;
    int width = 0;
    if (m_pSettings)
    {
        colour = m_pSettings->m_BojeIFontovi.m_bojaOkviraZaglavlja;
        width = (int)m_mapping.ToDevice(m_pSettings->m_BojeIFontovi.m_dDebljinaOkviraZaglavlja, 1);
    }
    CPen pen(PS_SOLID, width, colour);
    CPen* old = m_pDC->SelectObject(&pen);
    const CRect r = cell->GetNodeAbsRect(m_logicalRect);
    if (mask & CRepZaglavljeNodeTerm::ebTop)
    {
        m_pDC->MoveTo(r.left, r.top);
        m_pDC->LineTo(r.right, r.top);
    }
    if (mask & CRepZaglavljeNodeTerm::ebLeft)
    {
        m_pDC->MoveTo(r.left, r.top);
        m_pDC->LineTo(r.left, r.bottom);
    }
    if (mask & CRepZaglavljeNodeTerm::ebRight)
    {
        m_pDC->MoveTo(r.right, r.top);
        m_pDC->LineTo(r.right, r.bottom);
    }
    if (mask & CRepZaglavljeNodeTerm::ebBottom)
    {
        m_pDC->MoveTo(r.left, r.bottom);
        m_pDC->LineTo(r.right, r.bottom);
    }
    m_pDC->SelectObject(old);
}

bool CRepZaglavljeRenderContext::ExpandFieldCode(const wchar_t* text, CString& expansion, int& length) const
{
    const int code = CodeAt(text);
    if (code < 0) return false;
    length = (int)std::wcslen(kFieldCodes[code].code);
    // The first page's number shifts both values: with 5 as the first, page 2 prints 6 and a count
    // of 10 prints 14.
    const int first = m_pSettings ? m_pSettings->m_BojeIFontovi.m_nBrojPrveStrane : 1;
    switch (code)
    {
    case 0:
        expansion.Format(L"%d", m_nPageNumber + first - 1);
        break;
    case 1:
        expansion.Format(L"%d", m_nPageCount + first - 1);
        break;
    case 2:
        expansion = COleDateTime(m_nTime).Format(VAR_TIMEVALUEONLY);
        break;
    case 3:
        expansion = COleDateTime(m_nTime).Format(VAR_DATEVALUEONLY);
        break;
    case 4:
    case 5:
        expansion = PathWithoutExtension(GetActiveDrawingName(), code == 4);
        break;
    }
    return true;
}

// Scans a copy of the text while changing the control, so two positions are kept. For "#p/#n" on
// page 7, "#p" becomes "7"; after the slash i is 3 but inControl is 2, and "#n" is replaced from 2
// to 4. An expansion is not scanned again, so a file name that holds "#d" stays as it is.
void CRepZaglavljeRenderContext::ReplaceFieldCodes(CRichEditCtrl& ctrl) const
{
    CByteArray bytes;
    if (!CRepZaglavljeNodeRichText::GetTextFromRichEdit(ctrl, bytes, false)) return;
    std::u16string units;
    for (int i = 0; i + 1 < bytes.GetSize(); i += 2)
        units += (char16_t)(bytes[i] | (bytes[i + 1] << 8));
    const std::wstring raw = os::Utf16ToWide(units);
    // The control's own line ends are bare carriage returns; a line feed after one is dropped.
    std::wstring text;
    // Kept, it would push inControl one too far for each line break before a code.
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\n' && i > 0 && raw[i - 1] == '\r')) text += raw[i];
    long inControl = 0;
    for (size_t i = 0; i < text.size();)
    {
        CString expansion;
        int length = 0;
        if (!ExpandFieldCode(text.c_str() + i, expansion, length))
        {
            ++i;
            ++inControl;
            continue;
        }
        ctrl.SetSel(inControl, inControl + length);
        ctrl.ReplaceSel(expansion, FALSE);
        i += (size_t)length;
        inControl += expansion.GetLength();
    }
}

bool CRepZaglavljeRenderContext::HasPageField(const CString& text)
{
    for (const wchar_t* p = text; *p; ++p)
    {
        const int code = CodeAt(p);
        if (code == 0 || code == 1) return true;
    }
    return false;
}

// Cuts at the last dot: "C:\a\b.dwg" gives "C:\a\b", or "b" with nameOnly. A path without a dot
// gives an empty string.
CString CRepZaglavljeRenderContext::PathWithoutExtension(const CString& path, bool nameOnly)
{
    const std::wstring p = (const wchar_t*)path;
    const size_t dot = p.rfind(L'.');
    if (dot == std::wstring::npos) return CString();
    std::wstring result = p.substr(0, dot);
    if (nameOnly)
    {
        const size_t slash = result.find_last_of(L"\\/");
        if (slash != std::wstring::npos) result = result.substr(slash + 1);
    }
    return CString(result.c_str());
}

// ---- The rich-edit control and its callback ----

CRichEditCtrlForZaglavljeRender::CRichEditCtrlForZaglavljeRender()
{
    CRepZaglavljeNodeRichText::s_fn = &CRichEditCtrlForZaglavljeRender::IsRichEditWnd;
}

bool CRichEditCtrlForZaglavljeRender::IsRichEditWnd(HWND window)
{
    if (!window || !IsWindowUnicode(window)) return false;
    wchar_t name[201] = {};
    GetClassNameW(window, name, 200);
    return std::wcscmp(name, L"RichEdit20W") == 0;
}

// Installs the callback for a window created here; PreSubclassWindow does it for an existing
// window taken over.
int CRichEditCtrlForZaglavljeRender::OnCreate(LPCREATESTRUCT cs)
{
    if (CRichEditCtrl::OnCreate(cs) == -1) return -1;
    InstallOleCallback();
    return 0;
}

void CRichEditCtrlForZaglavljeRender::PreSubclassWindow()
{
    CRichEditCtrl::PreSubclassWindow();
    InstallOleCallback();
}

void CRichEditCtrlForZaglavljeRender::InstallOleCallback()
{
    SetOLECallback(&m_xRichEditOleCallback);
}

HRESULT CRichEditCtrlForZaglavljeRender::XRichEditOleCallback::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IRichEditOleCallback)
    {
        *object = this;
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CRichEditCtrlForZaglavljeRender::XRichEditOleCallback::GetNewStorage(void** storage)
{
    // No storage for embedded objects exists here.
    if (storage) *storage = nullptr;
    return E_OUTOFMEMORY;
}

// ---- The hidden window ----

BOOL CRepZaglavljeRenderDummyWnd::CreateDummy()
{
    return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW)), L"RepRenderDummy",
                    WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr);
}

int CRepZaglavljeRenderDummyWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1) return -1;
    // The rich edit library must be loaded before Create, which needs its window class.
    if (!AfxInitRichEdit()) return -1;
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
                        ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
    if (!m_richEdit.Create(style, client, this, 1)) return -1;
    return 0;
}

// Runs on the render thread while SendMessage in RenderHeader holds the caller, so the context may
// be altered here as long as it is restored before returning.
LRESULT CRepZaglavljeRenderDummyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != CRepZaglavljeRenderThread::kRenderMessage)
        return CWnd::WindowProc(message, wParam, lParam);
    auto* settings = (CReportSettings*)wParam;
    auto* context = (CRepZaglavljeRenderContext*)lParam;
    if (!settings || !context || !context->GetDC()) return 0;
    // The caller's device context, wrapped on this thread.
    CDC* own = context->GetDC();
    CRichEditCtrl* ownCtrl = context->GetRichEdit();
    // A second wrapper around the same handles, so the mapping set by the context's constructor
    // still applies.
    CDC dc;
    dc.m_hDC = own->m_hDC;
    dc.m_hAttribDC = own->m_hAttribDC;
    context->SetDC(&dc);
    context->SetRichEdit(&m_richEdit);
    context->Render(settings->GetConstZaglavlje());
    // The handles belong to the caller; left in place, they would be deleted together with dc.
    dc.m_hDC = dc.m_hAttribDC = nullptr;
    context->SetDC(own);
    context->SetRichEdit(ownCtrl);
    return 0;
}

void CRepZaglavljeRenderDummyWnd::OnNcDestroy()
{
    // The thread's loop ends with its window.
    PostQuitMessage(0);
    CWnd::OnNcDestroy();
}

void CRepZaglavljeRenderDummyWnd::PostNcDestroy()
{
    delete this;
}

// ---- The render thread ----

IMPLEMENT_DYNCREATE(CRepZaglavljeRenderThread, CWinThread)

CRepZaglavljeRenderThread::CRepZaglavljeRenderThread() : m_hReady(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    m_bAutoDelete = TRUE;
}

CRepZaglavljeRenderThread::~CRepZaglavljeRenderThread()
{
    CloseHandle(m_hReady);
}

BOOL CRepZaglavljeRenderThread::InitInstance()
{
    auto* window = new CRepZaglavljeRenderDummyWnd;
    if (!window->CreateDummy())
    {
        // CreateEx failed before the window existed or destroyed it: either way no window
        // deletes the object.
        if (!window->m_hWnd) delete window;
        // The starter deletes the thread once it has seen the failure.
        m_bFailed = true;
        m_bAutoDelete = FALSE;
        // Signalled after both flags are written, since Start reads m_bFailed as soon as it wakes.
        SetEvent(m_hReady);
        return FALSE;
    }
    m_pMainWnd = window;
    SetEvent(m_hReady);
    return TRUE;
}

void CRepZaglavljeRenderThread::RenderHeader(CReportSettings* settings, CRepZaglavljeRenderContext* context)
{
    if (m_pMainWnd) m_pMainWnd->SendMessage(kRenderMessage, (WPARAM)settings, (LPARAM)context);
}

CRepZaglavljeRenderThread* CRepZaglavljeRenderThread::Start()
{
    auto* thread =
        static_cast<CRepZaglavljeRenderThread*>(AfxBeginThread(RUNTIME_CLASS(CRepZaglavljeRenderThread)));
    if (!thread) return nullptr;
    WaitForSingleObject(thread->m_hReady, INFINITE);
    if (!thread->m_bFailed) return thread;
    // The event is set before the thread has ended, so the object may still be in use until this
    // wait returns.
    WaitForSingleObject(thread->m_hThread, INFINITE);
    CloseHandle(thread->m_hThread);
    delete thread;
    return nullptr;
}

void CRepZaglavljeRenderThread::Stop()
{
    // Copied first, because the object may already be deleted once the loop has ended; the
    // caller's pointer is not valid after Stop.
    HANDLE handle = m_hThread;
    // WM_CLOSE destroys the window, and its OnNcDestroy posts the quit message.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
    // The thread deletes itself as it ends.
    WaitForSingleObject(handle, INFINITE);
    CloseHandle(handle);
}
