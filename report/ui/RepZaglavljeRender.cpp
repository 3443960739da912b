#include "report/ui/RepZaglavljeRender.h"
#include "coresvc/Translator.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/ReportSettings.h"
#include "report/ui/ReportUtil.h"

namespace
{
// The codes in the order they are tried and offered.
struct SFieldCode
{
    const wchar_t* code;
    const wchar_t* description;
};
constexpr SFieldCode kFieldCodes[] = {
    {L"#p", L"Redni broj tekuce strane"},
    {L"#n", L"Ukupan broj strana"},
    {L"#t", L"Trenutno vreme"},
    {L"#d", L"Tekuci datum"},
    {L"#f", L"Ime fajla"},
    {L"#g", L"Ime fajla (sa celom putanjom)"},
};
} // namespace

void FillHeaderFieldCodes(CStringArray& codes, CStringArray& descriptions)
{
    const int n = (int)(sizeof(kFieldCodes) / sizeof(kFieldCodes[0]));
    codes.SetSize(n);
    descriptions.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        codes[i] = kFieldCodes[i].code;
        descriptions[i] = gPyLang.Do(kFieldCodes[i].description);
    }
}

CRepZaglavljeRenderContext::CRepZaglavljeRenderContext(CDC* dc, const CRect&, double headerWidth,
                                                       double headerHeight, CRichEditCtrl* richEdit,
                                                       CReportSettings* settings)
    : m_pDC(dc), m_pRichEdit(richEdit), m_dHeaderWidth(headerWidth), m_dHeaderHeight(headerHeight),
      m_pSettings(settings)
{
}

CRepZaglavljeRenderContext::~CRepZaglavljeRenderContext() = default;

void CRepZaglavljeRenderContext::Render(const CRepZaglavlje& header)
{
    RenderContents(header.GetRootNode());
    RenderBorders(header.GetRootNode());
}

void CRepZaglavljeRenderContext::RenderContents(const CRepZaglavljeNode*) {}

void CRepZaglavljeRenderContext::RenderBorders(const CRepZaglavljeNode*) {}

bool CRepZaglavljeRenderContext::ExpandFieldCode(const wchar_t*, CString&, int&) const
{
    return false;
}

void CRepZaglavljeRenderContext::ReplaceFieldCodes(CRichEditCtrl&) const {}

bool CRepZaglavljeRenderContext::HasPageField(const CString&)
{
    return false;
}

CString CRepZaglavljeRenderContext::PathWithoutExtension(const CString& path, bool)
{
    return path;
}

CRichEditCtrlForZaglavljeRender::CRichEditCtrlForZaglavljeRender()
{
    CRepZaglavljeNodeRichText::s_fn = &CRichEditCtrlForZaglavljeRender::IsRichEditWnd;
}

bool CRichEditCtrlForZaglavljeRender::IsRichEditWnd(HWND)
{
    return false;
}

int CRichEditCtrlForZaglavljeRender::OnCreate(LPCREATESTRUCT cs)
{
    return CRichEditCtrl::OnCreate(cs);
}

void CRichEditCtrlForZaglavljeRender::PreSubclassWindow() {}

void CRichEditCtrlForZaglavljeRender::InstallOleCallback() {}

BOOL CRepZaglavljeRenderDummyWnd::CreateDummy()
{
    return FALSE;
}

LRESULT CRepZaglavljeRenderDummyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::WindowProc(message, wParam, lParam);
}

int CRepZaglavljeRenderDummyWnd::OnCreate(LPCREATESTRUCT cs)
{
    return CWnd::OnCreate(cs);
}

void CRepZaglavljeRenderDummyWnd::PostNcDestroy() {}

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
    SetEvent(m_hReady);
    return TRUE;
}

int CRepZaglavljeRenderThread::Run()
{
    return CWinThread::Run();
}

void CRepZaglavljeRenderThread::RenderHeader(CReportSettings*, CRepZaglavljeRenderContext*) {}

CRepZaglavljeRenderThread* CRepZaglavljeRenderThread::Start()
{
    return nullptr;
}

void CRepZaglavljeRenderThread::Stop() {}
