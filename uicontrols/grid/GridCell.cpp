#include "uicontrols/grid/GridCell.h"

#include "uicontrols/grid/GridCtrl.h"
#include "uicontrols/grid/InPlaceEdit.h"

#include "ui/System.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

CGridCell::CGridCell() : m_crFgClr(CLR_DEFAULT), m_crBkClr(CLR_DEFAULT) {}

CGridCell::~CGridCell()
{
    // A cell that goes while it is edited takes its editor with it.
    if (m_pEditWnd) static_cast<CInPlaceEdit*>(m_pEditWnd)->Abandon();
}

void CGridCell::SetFont(const LOGFONTW* plf)
{
    m_pFont.reset();
    if (plf)
        m_plfFont = std::make_unique<LOGFONTW>(*plf);
    else
        m_plfFont.reset();
}

DWORD CGridCell::GetFormat() const
{
    return m_nFormat != (DWORD)-1 ? m_nFormat : CGridCellBase::GetFormat();
}

const LOGFONTW* CGridCell::GetFont() const
{
    return m_plfFont ? m_plfFont.get() : CGridCellBase::GetFont();
}

CFont* CGridCell::GetFontObject() const
{
    if (!m_plfFont) return CGridCellBase::GetFontObject();
    if (!m_pFont)
    {
        m_pFont = std::make_unique<CFont>();
        m_pFont->CreateFontIndirect(m_plfFont.get());
    }
    return m_pFont.get();
}

UINT CGridCell::GetMargin() const
{
    return m_nMargin != (UINT)-1 ? m_nMargin : CGridCellBase::GetMargin();
}

void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_strText.Empty();
    m_nImage = -1;
    m_lParam = 0;
    m_nFormat = (DWORD)-1;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    SetFont(nullptr);
    m_nMargin = (UINT)-1;
}

BOOL CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    if (m_bEditing) return TRUE;
    if (!m_pGrid) return FALSE;
    DWORD style = ES_LEFT | ES_AUTOHSCROLL;
    DWORD format = GetFormat();
    if (format & DT_RIGHT)
        style = ES_RIGHT | ES_AUTOHSCROLL;
    else if (format & DT_CENTER)
        style = ES_CENTER | ES_AUTOHSCROLL;
    m_pEditWnd = CInPlaceEdit::Start(m_pGrid, rect, style, nID, nRow, nCol, m_strText, nChar);
    m_bEditing = m_pEditWnd != nullptr;
    return m_bEditing;
}

void CGridCell::EndEdit()
{
    if (m_pEditWnd) static_cast<CInPlaceEdit*>(m_pEditWnd)->EndEdit(0, false);
}

void CGridCell::OnEndEdit()
{
    m_bEditing = FALSE;
    m_pEditWnd = nullptr;
}

CGridDefaultCell::CGridDefaultCell() : m_Size(80, 20)
{
    m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    m_crFgClr = GetSysColor(COLOR_WINDOWTEXT);
    m_crBkClr = GetSysColor(COLOR_WINDOW);
    m_nMargin = 2;
    m_lf.lfHeight = -11;
    m_lf.lfWeight = FW_NORMAL;
    m_lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(m_lf.lfFaceName, L"MS Shell Dlg");
    m_Font.CreateFontIndirect(&m_lf);
}

void CGridDefaultCell::SetFont(const LOGFONTW* plf)
{
    if (!plf) return;
    m_lf = *plf;
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(&m_lf);
}
