#include "uicontrols/AnsiGridCell.h"

#include "coresvc/Translator.h"
#include "uicontrols/grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CAnsiGridCell, CGridCell)

namespace
{
const ClTranslator& Of(const ClTranslator* translator)
{
    return translator ? *translator : gPySubLang;
}
} // namespace

CAnsiGridCell::CAnsiGridCell(const ClTranslator* translator)
    : m_bAnsiMode(Of(translator).GetCurrentCharacterSet() != ClTranslator::GetDisplayCharacterSet())
{
}

BOOL CAnsiGridCell::Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar)
{
    bool fresh = m_pEditWnd == nullptr;
    CString text = m_strText;
    BOOL editing = CGridCell::Edit(nRow, nCol, rect, point, nID, nChar);
    if (m_bAnsiMode && fresh && m_pEditWnd)
    {
        m_hook.HookWindow(m_pEditWnd);
        m_pEditWnd->SetWindowText(text);
        m_pEditWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return editing;
}

void CAnsiGridCell::InitializeAnsiGrid(CGridCtrl& grid, const ClTranslator* translator)
{
    BYTE charset = Of(translator).GetCurrentCharacterSet();
    if (charset == ClTranslator::GetDisplayCharacterSet()) return;
    for (BOOL fixedRow : {FALSE, TRUE})
        for (BOOL fixedCol : {FALSE, TRUE})
        {
            CGridDefaultCell* def = grid.GetDefaultCell(fixedRow, fixedCol);
            LOGFONTW lf = *def->GetFont();
            lf.lfCharSet = charset;
            def->SetFont(&lf);
        }
    grid.SetDefaultCellType(RUNTIME_CLASS(CAnsiGridCell));
}
