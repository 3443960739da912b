// The grid's ordinary cell, which keeps its own contents, and the default cell that gives the
// cells of one kind their format, colours, font, margin and the size of new rows and columns.
#pragma once

#include "uicontrols/grid/GridCellBase.h"

#include "gfx/CFont.h"

#include <memory>

class UICONTROLS_API CGridCell : public CGridCellBase
{
    DECLARE_DYNCREATE(CGridCell)

public:
    CGridCell();
    ~CGridCell() override;
    using CGridCellBase::operator=;

    void SetText(LPCTSTR szText) override { m_strText = szText ? szText : L""; }
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    // Null returns the cell to the default cell's font.
    void SetFont(const LOGFONTW* plf) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int, int) override {}

    LPCTSTR GetText() const override { return m_strText.GetString(); }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    const LOGFONTW* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;
    BOOL IsDefaultFont() const override { return m_plfFont == nullptr; }
    BOOL IsEditing() const override { return m_bEditing; }

    void Reset() override;
    // Starts an in-place edit of the text over the rectangle; the typed character (0: none)
    // replaces the text.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;
    void OnEndEdit() override;

protected:
    CString m_strText;
    int m_nImage = -1;
    LPARAM m_lParam = 0;
    DWORD m_nFormat = (DWORD)-1;
    COLORREF m_crFgClr;
    COLORREF m_crBkClr;
    std::unique_ptr<LOGFONTW> m_plfFont;
    mutable std::unique_ptr<CFont> m_pFont;
    UINT m_nMargin = (UINT)-1;
    CGridCtrl* m_pGrid = nullptr;
    BOOL m_bEditing = FALSE;
    CWnd* m_pEditWnd = nullptr;
};

class UICONTROLS_API CGridDefaultCell : public CGridCell
{
    DECLARE_DYNCREATE(CGridDefaultCell)

public:
    CGridDefaultCell();
    using CGridCell::operator=;

    // The font as given, made into a font object at once.
    void SetFont(const LOGFONTW* plf) override;
    DWORD GetFormat() const override { return m_nFormat; }
    const LOGFONTW* GetFont() const override { return &m_lf; }
    CFont* GetFontObject() const override { return &m_Font; }
    UINT GetMargin() const override { return m_nMargin; }
    CGridCellBase* GetDefaultCell() const override { return nullptr; }

    void SetWidth(int width) { m_Size.cx = width; }
    void SetHeight(int height) { m_Size.cy = height; }
    int GetWidth() const { return m_Size.cx; }
    int GetHeight() const { return m_Size.cy; }

private:
    LOGFONTW m_lf{};
    mutable CFont m_Font;
    CSize m_Size;
};
