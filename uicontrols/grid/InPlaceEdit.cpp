#include "uicontrols/grid/InPlaceEdit.h"

#include "uicontrols/grid/GridCtrl.h"

#include <string>

CInPlaceEdit* CInPlaceEdit::Start(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                                  const CString& text, UINT firstChar)
{
    if (!grid || !grid->m_hWnd) return nullptr;
    CInPlaceEdit* edit = new CInPlaceEdit(grid, row, col);
    if (!edit->Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, grid, id))
    {
        delete edit;
        return nullptr;
    }
    if (CGridCellBase* cell = grid->GetCell(row, col))
        if (CFont* font = cell->GetFontObject()) edit->SetFont(font, FALSE);
    bool typed = firstChar >= 0x20 && firstChar != 0x7F;
    if (typed)
    {
        const wchar_t chars[2] = {(wchar_t)firstChar, 0};
        edit->SetWindowText(chars);
        edit->SetSel(1, 1);
    }
    else
    {
        edit->SetWindowText(text);
        edit->SetSel(0, -1);
    }
    edit->SetFocus();
    return edit;
}

void CInPlaceEdit::Abandon()
{
    m_bEnding = true;
    DestroyWindow();
}

void CInPlaceEdit::EndEdit(UINT key, bool cancelled)
{
    if (m_bEnding) return;
    m_bEnding = true;
    // The window goes first and takes this object with it: keep what the grid needs.
    CGridCtrl* grid = m_pGrid;
    int row = m_nRow, col = m_nCol;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    // Read through the window's procedures, which may convert it.
    std::wstring text((size_t)SendMessage(WM_GETTEXTLENGTH) + 1, L'\0');
    text.resize((size_t)SendMessage(WM_GETTEXT, (WPARAM)text.size(), (LPARAM)text.data()));
    DestroyWindow();
    grid->OnEndInPlaceEdit(row, col, text.c_str(), key, shift, cancelled);
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | CEdit::WindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
    {
        UINT key = (UINT)wParam;
        int start = 0, end = 0;
        GetSel(start, end);
        bool atStart = start == 0 && end == 0;
        bool atEnd = start == end && start == GetWindowTextLength();
        if (key == VK_ESCAPE)
            EndEdit(key, true);
        else if (key == VK_TAB || key == VK_RETURN || key == VK_UP || key == VK_DOWN ||
                 (key == VK_LEFT && atStart) || (key == VK_RIGHT && atEnd))
            EndEdit(key, false);
        else
            return CEdit::WindowProc(message, wParam, lParam);
        return 0;
    }
    case WM_CHAR:
        // The characters of the keys that end the edit.
        if (wParam == L'\t' || wParam == L'\r' || wParam == 0x1B) return 0;
        return CEdit::WindowProc(message, wParam, lParam);
    case WM_KILLFOCUS:
    {
        LRESULT result = CEdit::WindowProc(message, wParam, lParam);
        EndEdit(0, false);
        return result;
    }
    default:
        return CEdit::WindowProc(message, wParam, lParam);
    }
}
