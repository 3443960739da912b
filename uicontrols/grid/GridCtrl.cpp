#include "uicontrols/grid/GridCtrl.h"

#include "uicontrols/grid/InPlaceEdit.h"

#include "coresvc/Translator.h"
#include "ui/CImageList.h"
#include "ui/Controls.h"
#include "ui/System.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace
{
constexpr COLORREF kGridLineClr = RGB(192, 192, 192);

// The key of a grid helper message: row and column.
CCellID CellOfParam(WPARAM wParam)
{
    return CCellID((short)LOWORD(wParam), (short)HIWORD(wParam));
}
} // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_pRtcDefault(RUNTIME_CLASS(CGridCell))
{
    for (CGridDefaultCell* def : {&m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        def->SetBackClr(GetSysColor(COLOR_BTNFACE));
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl()
{
    // The cells take their editors with them before the window goes.
    m_cells.clear();
    DestroyWindow();
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT nID, DWORD dwStyle)
{
    return CreateEx(0, GRIDCTRL_CLASSNAME, L"", dwStyle | WS_CHILD, rect, parent, nID);
}

BOOL CGridCtrl::CreateInPlaceOf(CWnd* parent, UINT nID, DWORD dwStyle)
{
    CWnd* placeholder = parent->GetDlgItem(nID);
    CRect r;
    placeholder->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    placeholder->DestroyWindow();
    const int row = std::max(GetDefCellHeight(), 1);
    r.bottom = r.top + r.Height() / row * row + 5;
    return Create(r, parent, nID, dwStyle);
}

void CGridCtrl::PreSubclassWindow()
{
    // A grid of a dialog template takes the dialog's font.
    if (CWnd* parent = GetParent())
        if (CFont* font = parent->GetFont())
        {
            LOGFONTW lf{};
            if (font->GetLogFont(&lf)) SetDefaultFonts(lf);
        }
}

void CGridCtrl::SetDefaultFonts(const LOGFONTW& lf)
{
    for (CGridDefaultCell* def :
         {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        def->SetFont(&lf);
}

// Size

DWORD CGridCtrl::FixedState(int nRow, int nCol) const
{
    DWORD state = 0;
    if (nRow < m_nFixedRows) state |= GVIS_FIXED | GVIS_FIXEDROW;
    if (nCol < m_nFixedCols) state |= GVIS_FIXED | GVIS_FIXEDCOL;
    return state;
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int nRow, int nCol) const
{
    CObject* object = m_pRtcDefault->CreateObject();
    std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(object));
    if (!cell)
    {
        delete object;
        cell = std::make_unique<CGridCell>();
    }
    cell->SetGrid(const_cast<CGridCtrl*>(this));
    cell->SetCoords(nRow, nCol);
    cell->SetState(FixedState(nRow, nCol));
    return cell;
}

void CGridCtrl::UpdateFixedStates()
{
    const DWORD fixed = GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL;
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < m_nCols; ++c)
        {
            CGridCellBase* cell = m_cells[r][c].get();
            cell->SetState((cell->GetState() & ~fixed) | FixedState(r, c));
        }
}

BOOL CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0) return FALSE;
    int old = GetRowCount();
    if (nRows == old) return TRUE;
    if (m_idCurrentCell.row >= nRows) m_idCurrentCell = CCellID();
    m_cells.resize(nRows);
    m_rowHeights.resize(nRows, m_cellDefault.GetHeight());
    for (int r = old; r < nRows; ++r)
    {
        m_cells[r].reserve(m_nCols);
        for (int c = 0; c < m_nCols; ++c)
            m_cells[r].push_back(CreateCell(r, c));
    }
    if (m_nFixedRows > nRows) m_nFixedRows = nRows;
    m_nTopRow = std::clamp(m_nTopRow, m_nFixedRows, std::max(m_nFixedRows, nRows - 1));
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0) return FALSE;
    int old = m_nCols;
    if (nCols == old) return TRUE;
    if (m_idCurrentCell.col >= nCols) m_idCurrentCell = CCellID();
    for (int r = 0; r < GetRowCount(); ++r)
    {
        m_cells[r].resize(nCols);
        for (int c = old; c < nCols; ++c)
            m_cells[r][c] = CreateCell(r, c);
    }
    m_nCols = nCols;
    m_colWidths.resize(nCols, m_cellDefault.GetWidth());
    for (int c = old; c < nCols; ++c)
        m_colUnits.erase(c);
    if (m_nFixedCols > nCols) m_nFixedCols = nCols;
    m_nLeftCol = std::clamp(m_nLeftCol, m_nFixedCols, std::max(m_nFixedCols, nCols - 1));
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0) return FALSE;
    if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
    m_nFixedRows = nFixedRows;
    m_nTopRow = std::max(m_nTopRow, m_nFixedRows);
    UpdateFixedStates();
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0) return FALSE;
    if (nFixedCols > m_nCols) SetColumnCount(nFixedCols);
    m_nFixedCols = nFixedCols;
    m_nLeftCol = std::max(m_nLeftCol, m_nFixedCols);
    UpdateFixedStates();
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    return nRow >= 0 && nRow < GetRowCount() ? m_rowHeights[nRow] : -1;
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= GetRowCount() || height < 0) return FALSE;
    m_rowHeights[nRow] = height;
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    return nCol >= 0 && nCol < m_nCols ? m_colWidths[nCol] : -1;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0) return FALSE;
    m_colWidths[nCol] = width;
    if (m_hWnd && m_bAllowDraw) Invalidate();
    return TRUE;
}

// Contents

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    return IsValid(nRow, nCol) ? m_cells[nRow][nCol].get() : nullptr;
}

BOOL CGridCtrl::SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass)
{
    CGridCellBase* old = GetCell(nRow, nCol);
    if (!old || !pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    CObject* object = pRuntimeClass->CreateObject();
    std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(object));
    if (!cell)
    {
        delete object;
        return FALSE;
    }
    if (old->IsEditing()) old->EndEdit();
    *cell = *old;
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    m_cells[nRow][nCol] = std::move(cell);
    RedrawCell(nRow, nCol);
    return TRUE;
}

BOOL CGridCtrl::SetDefaultCellType(const CRuntimeClass* pRuntimeClass)
{
    if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)) ||
        !pRuntimeClass->m_pfnCreateObject)
        return FALSE;
    m_pRtcDefault = pRuntimeClass;
    return TRUE;
}

CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const
{
    if (bFixedRow && bFixedCol) return &m_cellFixedRowColDef;
    if (bFixedRow) return &m_cellFixedRowDef;
    if (bFixedCol) return &m_cellFixedColDef;
    return &m_cellDefault;
}

namespace
{
// Changes the cell with the step and redraws it; false for a cell outside the grid.
template <class Step> BOOL ChangeCell(CGridCtrl& grid, int nRow, int nCol, Step step)
{
    CGridCellBase* cell = grid.GetCell(nRow, nCol);
    if (!cell) return FALSE;
    step(*cell);
    grid.RedrawCell(nRow, nCol);
    return TRUE;
}

// What the step reads of the cell, or the fallback for a cell outside the grid.
template <class T, class Step> T ReadCell(const CGridCtrl& grid, int nRow, int nCol, T fallback, Step step)
{
    CGridCellBase* cell = grid.GetCell(nRow, nCol);
    return cell ? (T)step(*cell) : fallback;
}
} // namespace

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetText(str); });
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, CString(),
                    [](CGridCellBase& cell) { return CString(cell.GetText()); });
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetData(lParam); });
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, (LPARAM)0, [](CGridCellBase& cell) { return cell.GetData(); });
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int iImage)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetImage(iImage); });
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, -1, [](CGridCellBase& cell) { return cell.GetImage(); });
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    // The fixed and focus states stay the grid's.
    const DWORD kept = GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL | GVIS_FOCUSED;
    return ChangeCell(*this, nRow, nCol,
                      [&](CGridCellBase& cell)
                      { cell.SetState((state & ~kept) | (cell.GetState() & kept)); });
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, 0u, [](CGridCellBase& cell) { return cell.GetState(); });
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetFormat(nFormat); });
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, 0u, [](CGridCellBase& cell) { return cell.GetFormat(); });
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetBackClr(cr); });
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, CLR_DEFAULT, [](CGridCellBase& cell) { return cell.GetBackClr(); });
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetTextClr(cr); });
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    return ReadCell(*this, nRow, nCol, CLR_DEFAULT, [](CGridCellBase& cell) { return cell.GetTextClr(); });
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONTW* plf)
{
    return ChangeCell(*this, nRow, nCol, [&](CGridCellBase& cell) { cell.SetFont(plf); });
}

// Focus, geometry and painting

CCellID CGridCtrl::SetFocusCell(CCellID cell)
{
    CCellID previous = m_idCurrentCell;
    if (cell == previous) return previous;
    if (CGridCellBase* old = GetCell(previous.row, previous.col))
    {
        old->SetState(old->GetState() & ~GVIS_FOCUSED);
        RedrawCell(previous);
    }
    m_idCurrentCell = IsValid(cell) ? cell : CCellID();
    if (CGridCellBase* now = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
    {
        now->SetState(now->GetState() | GVIS_FOCUSED);
        RedrawCell(m_idCurrentCell);
        SendMessageToParent(cell.row, cell.col, GVN_SELCHANGED);
        SelchangeNotification(cell.row, cell.col);
    }
    return previous;
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol)) return;
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    int topRow = m_nTopRow, leftCol = m_nLeftCol;
    if (nRow >= m_nFixedRows)
    {
        int fixedHeight = 0;
        for (int r = 0; r < m_nFixedRows; ++r)
            fixedHeight += m_rowHeights[r];
        if (nRow < m_nTopRow) m_nTopRow = nRow;
        auto bottom = [&]
        {
            int y = fixedHeight;
            for (int r = m_nTopRow; r <= nRow; ++r)
                y += m_rowHeights[r];
            return y;
        };
        while (m_nTopRow < nRow && bottom() > client.Height())
            ++m_nTopRow;
    }
    if (nCol >= m_nFixedCols)
    {
        int fixedWidth = 0;
        for (int c = 0; c < m_nFixedCols; ++c)
            fixedWidth += m_colWidths[c];
        if (nCol < m_nLeftCol) m_nLeftCol = nCol;
        auto right = [&]
        {
            int x = fixedWidth;
            for (int c = m_nLeftCol; c <= nCol; ++c)
                x += m_colWidths[c];
            return x;
        };
        while (m_nLeftCol < nCol && right() > client.Width())
            ++m_nLeftCol;
    }
    if ((topRow != m_nTopRow || leftCol != m_nLeftCol) && m_hWnd && m_bAllowDraw) Invalidate();
}

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) const
{
    if (!IsValid(nRow, nCol) || !pRect) return FALSE;
    if ((nRow >= m_nFixedRows && nRow < m_nTopRow) || (nCol >= m_nFixedCols && nCol < m_nLeftCol))
        return FALSE;
    int x = 0, y = 0;
    for (int c = 0; c < std::min(nCol, m_nFixedCols); ++c)
        x += m_colWidths[c];
    for (int c = m_nLeftCol; c < nCol; ++c)
        x += m_colWidths[c];
    for (int r = 0; r < std::min(nRow, m_nFixedRows); ++r)
        y += m_rowHeights[r];
    for (int r = m_nTopRow; r < nRow; ++r)
        y += m_rowHeights[r];
    *pRect = RECT{x, y, x + m_colWidths[nCol], y + m_rowHeights[nRow]};
    return TRUE;
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol) const
{
    CRect rect, client;
    if (!m_hWnd || !GetCellRect(nRow, nCol, &rect)) return FALSE;
    GetClientRect(&client);
    return rect.left < client.right && rect.top < client.bottom;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const
{
    // Fixed entries first, then those from the first one shown.
    auto find = [](int p, const std::vector<int>& sizes, int fixed, int first, int count)
    {
        int at = 0;
        for (int i = 0; i < count; ++i)
        {
            if (i == fixed) i = std::max(fixed, first);
            if (i >= count) break;
            if (p < at + sizes[i]) return p >= at ? i : -1;
            at += sizes[i];
        }
        return -1;
    };
    int row = point.y >= 0 ? find(point.y, m_rowHeights, m_nFixedRows, m_nTopRow, GetRowCount()) : -1;
    int col = point.x >= 0 ? find(point.x, m_colWidths, m_nFixedCols, m_nLeftCol, m_nCols) : -1;
    if (row < 0 || col < 0) return CCellID();
    return CCellID(row, col);
}

void CGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL)
{
    if (!m_hWnd)
    {
        m_bAllowDraw = bAllowDraw;
        return;
    }
    if (bAllowDraw == m_bAllowDraw) return;
    m_bAllowDraw = bAllowDraw;
    CWnd::SetRedraw(bAllowDraw);
    if (bAllowDraw) Invalidate();
}

BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC)
{
    if (!m_hWnd || !m_bAllowDraw) return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect)) return FALSE;
    if (pDC) return GetCell(nRow, nCol)->Draw(pDC, nRow, nCol, rect, TRUE);
    InvalidateRect(&rect, FALSE);
    return TRUE;
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CGridCtrl::OnPaint()
{
    PAINTSTRUCT paint;
    CDC* dc = CDC::FromHandle(BeginPaint(&paint));
    if (!dc)
    {
        EndPaint(&paint);
        return;
    }
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    auto visible = [](int fixed, int first, int count)
    {
        std::vector<int> order;
        for (int i = 0; i < fixed && i < count; ++i)
            order.push_back(i);
        for (int i = std::max(fixed, first); i < count; ++i)
            order.push_back(i);
        return order;
    };
    std::vector<int> rows = visible(m_nFixedRows, m_nTopRow, GetRowCount());
    std::vector<int> cols = visible(m_nFixedCols, m_nLeftCol, m_nCols);
    int y = 0;
    for (int r : rows)
    {
        if (y >= client.bottom) break;
        int height = m_rowHeights[r];
        int x = 0;
        for (int c : cols)
        {
            if (x >= client.right) break;
            int width = m_colWidths[c];
            if (width > 0 && height > 0)
            {
                CRect rect(x, y, x + width, y + height);
                m_cells[r][c]->Draw(dc, r, c, rect, TRUE);
                dc->FillSolidRect(rect.right - 1, rect.top, 1, height, kGridLineClr);
                dc->FillSolidRect(rect.left, rect.bottom - 1, width, 1, kGridLineClr);
            }
            x += width;
        }
        y += height;
    }
    EndPaint(&paint);
}

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, UINT nMessage) const
{
    if (!m_hWnd) return 0;
    NM_GRIDVIEW nm{};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    nm.hdr.code = nMessage;
    nm.iRow = nRow;
    nm.iColumn = nCol;
    HWND parent = ::GetParent(m_hWnd);
    return parent ? ::SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm) : 0;
}

void CGridCtrl::SelchangeNotification(int, int) {}

// Selection

void CGridCtrl::SelectRowCells(int nRow, bool select)
{
    for (int c = m_nFixedCols; c < m_nCols; ++c)
        if (CGridCellBase* cell = GetCell(nRow, c))
            cell->SetState(select ? cell->GetState() | GVIS_SELECTED : cell->GetState() & ~GVIS_SELECTED);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL, BOOL bSelectCells)
{
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < m_nCols; ++c)
        {
            CGridCellBase* cell = m_cells[r][c].get();
            const bool in = bSelectCells && r >= nMinRow && r <= nMaxRow && c >= nMinCol && c <= nMaxCol;
            cell->SetState(in ? cell->GetState() | GVIS_SELECTED : cell->GetState() & ~GVIS_SELECTED);
        }
    if (m_hWnd && m_bAllowDraw) Invalidate();
}

int CGridCtrl::GetSelectedCount() const
{
    int n = 0;
    for (const auto& row : m_cells)
        for (const auto& cell : row)
            if (cell->IsSelected()) ++n;
    return n;
}

void CGridCtrl::EnableSelection(BOOL enable)
{
    if (!enable) SetSelectedRange(-1, -1, -1, -1);
    m_bEnableSelection = enable;
}

void CGridCtrl::ListModeClick(CCellID cell)
{
    const bool ctrl = !m_bSingleRowSelection && (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = !m_bSingleRowSelection && (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool onFocus = cell == m_idCurrentCell;
    if (!m_bEnableSelection)
        ;
    else if (ctrl)
        SelectRowCells(cell.row, !IsCellSelected(cell.row, m_nCols - 1));
    else if (shift && IsValid(m_idCurrentCell))
    {
        const int a = std::min(m_idCurrentCell.row, cell.row), b = std::max(m_idCurrentCell.row, cell.row);
        SetSelectedRange(a, m_nFixedCols, b, m_nCols - 1);
    }
    else
        SetSelectedRange(cell.row, m_nFixedCols, cell.row, m_nCols - 1);
    if (m_hWnd && m_bAllowDraw) Invalidate();
    // A plain click on the focus cell edits it when the button goes up, as outside list mode.
    m_bClickOnFocus = onFocus && !ctrl && !shift;
    if (!onFocus)
    {
        SetFocusCell(cell);
        EnsureVisible(cell);
    }
    SendMessageToParent(cell.row, cell.col, NM_CLICK);
}

// Units and headers

void CGridCtrl::SetColComplexUnit(int nCol, const CComplexUnit& unit)
{
    m_colUnits[nCol] = unit;
}

void CGridCtrl::SetColComplexUnit(int nCol)
{
    m_colUnits.erase(nCol);
}

void CGridCtrl::ResetAllComplexUnits()
{
    m_colUnits.clear();
}

int CGridCtrl::GetColComplexUnit(int nCol, CComplexUnit& unit) const
{
    auto found = m_colUnits.find(nCol);
    if (found == m_colUnits.end()) return 0;
    unit = found->second;
    return 1;
}

void CGridCtrl::SetColDescription(int nCol, CComplexUnit* pUnit, CString text)
{
    CString header = gPyLang.Do(text);
    if (pUnit)
    {
        SetColComplexUnit(nCol, *pUnit);
        CString withUnit;
        withUnit.Format(L"%s [%s]", header.GetString(), pUnit->Symbol().GetString());
        header = withUnit;
    }
    else
        SetColComplexUnit(nCol);
    SetItemText(0, nCol, header);
}

// Keys and the mouse

bool CGridCtrl::IsTabStop(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol) || m_colWidths[nCol] <= 0) return false;
    if (!m_bEnterIsTab) return true;
    CGridCellBase* cell = GetCell(nRow, nCol);
    return !cell->IsFixed() && !cell->IsReadOnly();
}

CCellID CGridCtrl::TabTarget(CCellID from, bool back) const
{
    const int rows = GetRowCount(), cols = m_nCols;
    int r = from.row, c = from.col;
    // The first step: the next column, or across to the next (previous) row.
    bool moved = true;
    if (!back)
    {
        if (c + 1 < cols)
            ++c;
        else if (r + 1 < rows)
            ++r, c = m_nFixedCols;
        else
            moved = false;
    }
    else
    {
        if (c - 1 >= m_nFixedCols)
            --c;
        else if (r - 1 >= m_nFixedRows)
            --r, c = cols - 1;
        else
            moved = false;
    }
    // On in that direction to a cell that can take the focus.
    while (moved && r >= 0 && r < rows)
    {
        if (c >= 0 && c < cols && IsTabStop(r, c)) return CCellID(r, c);
        if (!back)
        {
            if (++c >= cols) ++r, c = m_nFixedCols;
        }
        else if (--c < m_nFixedCols)
        {
            if (--r < m_nFixedRows) break;
            c = cols - 1;
        }
    }
    if (!m_bEnterIsTab) return from;
    // Around within the row of the start.
    if (!back)
    {
        for (int col = 0; col <= from.col; ++col)
            if (IsTabStop(from.row, col)) return CCellID(from.row, col);
    }
    else
    {
        for (int col = cols - 1; col >= from.col; --col)
            if (IsTabStop(from.row, col)) return CCellID(from.row, col);
    }
    return from;
}

CCellID CGridCtrl::NextCell(CCellID from, UINT nKey, bool shift) const
{
    if (!IsValid(from)) return from;
    if (nKey == VK_RETURN && m_bEnterIsTab) nKey = VK_TAB;
    int r = from.row, c = from.col;
    switch (nKey)
    {
    case VK_TAB:
        return TabTarget(from, shift);
    case VK_DOWN:
        do
            ++r;
        while (r < GetRowCount() && m_rowHeights[r] <= 0);
        return r < GetRowCount() ? CCellID(r, c) : from;
    case VK_UP:
        do
            --r;
        while (r >= m_nFixedRows && m_rowHeights[r] <= 0);
        return r >= m_nFixedRows ? CCellID(r, c) : from;
    case VK_RIGHT:
        do
            ++c;
        while (c < m_nCols && m_colWidths[c] <= 0);
        return c < m_nCols ? CCellID(r, c) : from;
    case VK_LEFT:
        do
            --c;
        while (c >= m_nFixedCols && m_colWidths[c] <= 0);
        return c >= m_nFixedCols ? CCellID(r, c) : from;
    default:
        return from;
    }
}

UINT CGridCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (m_bHandleTabKey ? DLGC_WANTTAB : 0) |
           (m_bEnterIsTab ? DLGC_WANTALLKEYS : 0);
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_TAB && !m_bHandleTabKey) return;
    if (!IsValid(m_idCurrentCell))
    {
        // The first key gives the focus to the first non-fixed cell.
        if (m_nFixedRows < GetRowCount() && m_nFixedCols < m_nCols)
        {
            SetFocusCell(m_nFixedRows, m_nFixedCols);
            EnsureVisible(m_idCurrentCell);
        }
        return;
    }
    if ((nChar == VK_RETURN && !m_bEnterIsTab) || nChar == VK_F2)
    {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), 0);
        return;
    }
    CCellID next = NextCell(m_idCurrentCell, nChar, GetKeyState(VK_SHIFT) < 0);
    if (next != m_idCurrentCell)
    {
        SetFocusCell(next);
        EnsureVisible(next);
    }
}

void CGridCtrl::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar < 0x20 || nChar == 0x7F || !IsValid(m_idCurrentCell)) return;
    OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
}

CPoint CGridCtrl::CellOrigin(int, int, const CRect& rect, CPoint point) const
{
    return CPoint(point.x - rect.left, point.y - rect.top);
}

void CGridCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    m_bClickOnFocus = false;
    m_idClickDown = GetCellFromPt(point);
    CGridCellBase* cell = GetCell(m_idClickDown.row, m_idClickDown.col);
    if (!cell || cell->IsFixed()) return;
    if (m_bListMode)
    {
        ListModeClick(m_idClickDown);
        return;
    }
    if (m_idClickDown == m_idCurrentCell)
        m_bClickOnFocus = true;
    else
    {
        SetFocusCell(m_idClickDown);
        EnsureVisible(m_idClickDown);
    }
    CRect rect;
    if (GetCellRect(m_idClickDown.row, m_idClickDown.col, &rect))
        cell->OnClickDown(CellOrigin(m_idClickDown.row, m_idClickDown.col, rect, point));
}

void CGridCtrl::OnLButtonUp(UINT, CPoint point)
{
    CCellID id = GetCellFromPt(point);
    CCellID down = m_idClickDown;
    bool edit = m_bClickOnFocus;
    m_idClickDown = CCellID();
    m_bClickOnFocus = false;
    CGridCellBase* cell = GetCell(id.row, id.col);
    if (!cell || id != down || cell->IsFixed()) return;
    CRect rect;
    if (GetCellRect(id.row, id.col, &rect)) cell->OnClick(CellOrigin(id.row, id.col, rect, point));
    if (edit) OnEditCell(id.row, id.col, point, 0);
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    CCellID id = GetCellFromPt(point);
    CGridCellBase* cell = GetCell(id.row, id.col);
    if (!cell || cell->IsFixed()) return;
    CRect rect;
    if (GetCellRect(id.row, id.col, &rect)) cell->OnDblClick(CellOrigin(id.row, id.col, rect, point));
    OnEditCell(id.row, id.col, point, 0);
}

void CGridCtrl::OnRButtonUp(UINT, CPoint point)
{
    if (m_bNeReagujNaDesniKlik) return;
    CCellID id = GetCellFromPt(point);
    CGridCellBase* cell = GetCell(id.row, id.col);
    if (!cell)
    {
        SendMessageToParent(-1, -1, NM_RCLICK);
        return;
    }
    if (!cell->IsFixed())
    {
        SetFocusCell(id);
        CRect rect;
        if (GetCellRect(id.row, id.col, &rect)) cell->OnRClick(CellOrigin(id.row, id.col, rect, point));
    }
    SendMessageToParent(id.row, id.col, NM_RCLICK);
}

// Editing

void CGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT nChar)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!m_bEditable || !m_hWnd || !cell || cell->IsFixed() || cell->IsReadOnly() || cell->IsEditing())
        return;
    EnsureVisible(nRow, nCol);
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect)) return;
    if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) < 0) return;
    cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar);
}

BOOL CGridCtrl::ValidateEdit(int nRow, int nCol, LPCTSTR str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->ValidateEdit(str) : TRUE;
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, CString str)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell) return;
    CString old = cell->GetText();
    SetItemText(nRow, nCol, str);
    const bool validated = str != old;
    if (validated && !ValidateEdit(nRow, nCol, str))
    {
        SetItemText(nRow, nCol, old);
        return;
    }
    GV_DISPINFO info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    info.hdr.code = GVN_ENDLABELEDIT;
    info.item.mask = GVIF_TEXT;
    info.item.row = nRow;
    info.item.col = nCol;
    info.item.strText = str;
    HWND parent = ::GetParent(m_hWnd);
    LRESULT answer = parent ? ::SendMessageW(parent, WM_NOTIFY, info.hdr.idFrom, (LPARAM)&info) : 0;
    // The parent may have changed the grid meanwhile.
    if (answer != -1 || !GetCell(nRow, nCol)) return;
    if (validated && GetCell(nRow, nCol) == cell)
    {
        cell->UndoEdit(old);
        RedrawCell(nRow, nCol);
    }
    else
        SetItemText(nRow, nCol, old);
}

void CGridCtrl::OnEndInPlaceEdit(int nRow, int nCol, const CString& text, UINT nLastKey, bool shift,
                                 bool cancelled)
{
    if (CGridCellBase* cell = GetCell(nRow, nCol)) cell->OnEndEdit();
    if (nLastKey != 0 && m_hWnd) SetFocus();
    if (!cancelled) OnEndEditCell(nRow, nCol, text);
    RedrawCell(nRow, nCol);
    bool moves = nLastKey == VK_TAB || nLastKey == VK_UP || nLastKey == VK_DOWN || nLastKey == VK_LEFT ||
                 nLastKey == VK_RIGHT || (nLastKey == VK_RETURN && m_bEnterIsTab);
    if (!moves || !IsValid(nRow, nCol)) return;
    CCellID next = NextCell(CCellID(nRow, nCol), nLastKey, shift);
    if (next == CCellID(nRow, nCol)) return;
    SetFocusCell(next);
    EnsureVisible(next);
    OnEditCell(next.row, next.col, CPoint(-1, -1), 0);
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFONT:
    {
        LOGFONTW lf{};
        if (wParam && GetObjectW((HGDIOBJ)wParam, sizeof lf, &lf)) SetDefaultFonts(lf);
        break;
    }
    case WM_DESTROY:
        // The editor goes with the window, without ending its edit.
        for (auto& row : m_cells)
            for (auto& cell : row)
                if (cell->IsEditing())
                    if (CWnd* edit = cell->GetEditWnd())
                    {
                        cell->OnEndEdit();
                        static_cast<CInPlaceEdit*>(edit)->Abandon();
                    }
        break;
    case ui::GRIDM_GETCELLRECT:
    {
        CCellID id = CellOfParam(wParam);
        if (!IsValid(id)) return FALSE;
        EnsureVisible(id);
        return GetCellRect(id.row, id.col, (LPRECT)lParam);
    }
    case ui::GRIDM_EDITCELL:
    {
        CCellID id = CellOfParam(wParam);
        if (!IsValid(id)) return 0;
        SetFocus();
        SetFocusCell(id);
        EnsureVisible(id);
        OnEditCell(id.row, id.col, CPoint(-1, -1), 0);
        CGridCellBase* cell = GetCell(id.row, id.col);
        CWnd* edit = cell && cell->IsEditing() ? cell->GetEditWnd() : nullptr;
        return (LRESULT)(edit ? edit->m_hWnd : nullptr);
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
