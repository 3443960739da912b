#include "gfxcontext/CmndBar.h"
#include "gfxcontext/Cmnd.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "coresvc/Assert.h"

#include <cwchar>

IMPLEMENT_DYNAMIC(CCmndBar, CControlBar)

CCmndBar::CCmndBar(CCmndManager* manager, int maxLineLength) : m_pCmndManager(manager)
{
    m_cxLeftBorder = 1;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
    _AllocateLines(maxLineLength);
}

CCmndBar::~CCmndBar()
{
    delete[] m_Line;
    delete[] m_SavedLine;
    delete[] m_OptionPos;
}

void CCmndBar::_AllocateLines(int maxLineLength)
{
    delete[] m_Line;
    delete[] m_SavedLine;
    if (maxLineLength < 0) maxLineLength = 0;
    m_nMaxLineLength = maxLineLength;
    m_Line = new wchar_t[maxLineLength + 1]();
    m_SavedLine = new wchar_t[maxLineLength + 1]();
    m_nLineLength = 0;
    m_nSavedLineLength = 0;
}

void CCmndBar::_Repaint()
{
    if (m_hWnd) Invalidate(FALSE);
}

void CCmndBar::DragModeDraw(CPoint const& point, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeDraw(point, gc, dc);
}

void CCmndBar::DragModeDraw3(CTacka const& point, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeDraw3(point, gc, dc);
}

void CCmndBar::DragModeText(int show, CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeText(show, m_Line, gc, dc);
}

void CCmndBar::SetFont(int stockFont)
{
    m_bStockFont = 1;
    m_nStockFont = stockFont;
}

void CCmndBar::SetFont(CString const& face, int size, int bold, int italic)
{
    m_bStockFont = 0;
    m_FontName = face;
    m_nFontSize = size;
    m_bFontBold = bold;
    m_bFontItalic = italic;
}

void CCmndBar::SetHighlight(int frame, int highlight)
{
    m_bHighlightFrame = frame;
    m_bHighlight = highlight;
}

void CCmndBar::SetCursor(int bar, int blink)
{
    m_bCaretBar = bar;
    m_bCaretBlink = blink;
}

void CCmndBar::SetMaxLineLength(int maxLineLength)
{
    _AllocateLines(maxLineLength);
}

void CCmndBar::SetFastCommand(int fast)
{
    m_bFastCommand = fast;
    _Repaint();
}

void CCmndBar::SetOrtoMod(int on)
{
    m_bOrtoMod = on;
    if (!IsCommandActive() || !m_pCurrentGC || !m_pCurrentGC->GetGGO()) return;
    CCmndGfxContextList const& list = m_pCurrentGC->GetGGO()->GetGCList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        CCmndGfxContext* gc = list.GetNext(pos);
        if (gc->GetDomainStatus().IsUsingOrthoMode()) gc->Invalidate(0);
    }
}

int CCmndBar::IsCommandActive() const
{
    if (m_CmndDynPan || m_CmndDynZoom || m_bExternalTransparentCommand) return 1;
    return m_pCmndManager ? m_pCmndManager->IsCommandActive() : 0;
}

int CCmndBar::IsCommandActiveAndTransparent() const
{
    if (m_CmndDynPan || m_CmndDynZoom || m_bExternalTransparentCommand) return 1;
    return m_pCmndManager ? m_pCmndManager->IsCommandActiveAndTransparent() : 0;
}

int CCmndBar::IsActive() const
{
    return m_pOption && !m_pOption->IsEmpty() ? 1 : 0;
}

int CCmndBar::IsUnosTackeUToku() const
{
    return m_pCmndManager && m_pCmndManager->IsCommandActive() && m_pOption &&
                   m_pOption->CheckRequest(CCmndResult::rtPoint)
               ? 1
               : 0;
}

int CCmndBar::OptionsTotal() const
{
    return m_pOption ? m_pOption->Total() : 0;
}

int CCmndBar::IsGabaritStackEmpty() const
{
    return m_pCurrentGC ? m_pCurrentGC->GabaritStackEmpty() : 1;
}

int CCmndBar::IsInDomain(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->IsInDomain(gc) : 0;
}

int CCmndBar::IsCurrentCommandUsingOsnap() const
{
    return m_pCmndManager ? m_pCmndManager->IsCurrentCommandUsingOsnap() : 0;
}

int CCmndBar::GetCurrentCommandCursor(int& axis, int& pick) const
{
    return m_pCmndManager ? m_pCmndManager->GetCurrentCommandCursor(axis, pick) : 0;
}

int CCmndBar::HasDragMode3(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->HasDragMode3(gc) : 0;
}

int CCmndBar::HasDragModeText() const
{
    return m_pCmndManager ? m_pCmndManager->HasDragModeText() : 0;
}

int CCmndBar::HasDragModeStillImage(CCmndGfxContext* gc) const
{
    return m_pCmndManager ? m_pCmndManager->HasDragModeStillImage(gc) : 0;
}

void CCmndBar::DragModeStillImage(CCmndGfxContext* gc, CDC* dc)
{
    if (m_pCmndManager) m_pCmndManager->DragModeStillImage(gc, dc);
}

void CCmndBar::StoreCommandLine()
{
    wmemcpy(m_SavedLine, m_Line, m_nMaxLineLength + 1);
    m_nSavedLineLength = m_nLineLength;
}

void CCmndBar::RestoreCommandLine()
{
    _BeforeCmdLineChange();
    wmemcpy(m_Line, m_SavedLine, m_nMaxLineLength + 1);
    m_nLineLength = m_nSavedLineLength;
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::ClearCommandLine()
{
    _BeforeCmdLineChange();
    m_Line[0] = 0;
    m_nLineLength = 0;
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::SetCommandLine(wchar_t const* text)
{
    _BeforeCmdLineChange();
    int n = 0;
    for (; text && n < m_nMaxLineLength && text[n]; ++n)
        m_Line[n] = text[n];
    m_Line[n] = 0;
    m_nLineLength = n;
    _AfterCmdLineChange();
    _Repaint();
}

void CCmndBar::_BeforeCmdLineChange()
{
    _DragModeTextInGCs(0);
}

void CCmndBar::_AfterCmdLineChange()
{
    _DragModeTextInGCs(1);
}

void CCmndBar::_DragModeTextInGCs(int show)
{
    if (!m_pCmndManager || !m_pCmndManager->HasDragModeText()) return;
    if (!m_pCurrentGC || !m_pCurrentGC->GetGGO()) return;
    CCmndGfxContextList const& list = m_pCurrentGC->GetGGO()->GetGCList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        CCmndGfxContext* gc = list.GetNext(pos);
        CDC* dc = gc->GetSafeDisplayDC();
        DragModeText(show, gc, dc);
        gc->ReleaseSafeDisplayDC(dc);
    }
}

void CCmndBar::SetOption(CCmndOption* option)
{
    delete[] m_OptionPos;
    m_OptionPos = nullptr;
    m_pOption = option;
    m_nOptionCount = option ? option->Total() : 0;
    if (m_nOptionCount > 0) m_OptionPos = new int[m_nOptionCount + 1]();
}

void CCmndBar::_CarryDefaultPoint(CCmndGfxContext* from, CCmndGfxContext* to, int anyPoint)
{
    CCmndResult value;
    CTacka2d point;
    if (!from || !to || !m_pOption || !m_pOption->GetDefault(value) || !value.GetResult(point)) return;
    if (!anyPoint && value.IsKbd() && !value.IsKbdAnd2d()) return;
    const CTacka2d moved = to->To2d(from->To3d(point));
    value.SetResult(CTacka(moved.GetX(), moved.GetY(), 0.0));
    m_pOption->SetDefault(value);
    _Repaint();
}

void CCmndBar::SetCurrentGfxContext(CCmndGfxContext* gc)
{
    if (gc == m_pCurrentGC) return;
    _CarryDefaultPoint(m_pCurrentGC, gc, 0);
    m_pPreviousGC = m_pCurrentGC ? m_pCurrentGC : gc;
    m_pCurrentGC = gc;
}

void CCmndBar::SetPreviousGfxContext()
{
    if (m_pPreviousGC == m_pCurrentGC) return;
    _CarryDefaultPoint(m_pCurrentGC, m_pPreviousGC, 1);
    m_pCurrentGC = m_pPreviousGC;
}

void CCmndBar::SetDynamicPanCommand(int on)
{
    _SetDynamicCommand(m_CmndDynPan, m_CmndDynZoom, on);
}

void CCmndBar::SetDynamicZoomCommand(int on)
{
    _SetDynamicCommand(m_CmndDynZoom, m_CmndDynPan, on);
}

void CCmndBar::_SetDynamicCommand(int& mode, int& other, int on)
{
    S4_ASSERT(!(m_CmndDynPan && m_CmndDynZoom));
    const int switchedOff = mode && !on;
    if (switchedOff)
    {
        SetOption(m_pSavedOption);
        m_pSavedOption = nullptr;
        _Repaint();
    }
    else if (on && !mode && !other)
    {
        m_pSavedOption = m_pOption;
        SetOption(nullptr);
        _Repaint();
    }
    else if (on && other)
    {
        other = 0;
        _Repaint();
    }
    mode = on;
    if (switchedOff && m_pCurrentGC) m_pCurrentGC->DynamicCommand(0, 0);
}
