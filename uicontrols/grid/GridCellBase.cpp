#include "uicontrols/grid/GridCellBase.h"

#include "uicontrols/grid/GridCtrl.h"

#include "gfx/CDC.h"
#include "ui/CImageList.h"
#include "ui/System.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

DWORD CGridCellBase::GetFormat() const
{
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFormat() : (DWORD)(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

COLORREF CGridCellBase::GetTextClr() const
{
    return CLR_DEFAULT;
}

COLORREF CGridCellBase::GetBackClr() const
{
    return CLR_DEFAULT;
}

const LOGFONTW* CGridCellBase::GetFont() const
{
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

CFont* CGridCellBase::GetFontObject() const
{
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetFontObject() : nullptr;
}

UINT CGridCellBase::GetMargin() const
{
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetMargin() : 0;
}

CGridCellBase* CGridCellBase::GetDefaultCell() const
{
    CGridCtrl* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

void CGridCellBase::operator=(const CGridCellBase& cell)
{
    if (this == &cell) return;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetData(cell.GetData());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextClr(cell.GetTextClr());
    SetBackClr(cell.GetBackClr());
    SetFont(cell.IsDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
    m_bIgnoreFocus = cell.m_bIgnoreFocus;
    m_nTopOffset = cell.m_nTopOffset;
}

void CGridCellBase::Reset()
{
    m_nState = 0;
    m_bIgnoreFocus = 0;
    m_nTopOffset = 0;
}

COLORREF CGridCellBase::ShownTextClr() const
{
    COLORREF clr = GetTextClr();
    if (clr != CLR_DEFAULT) return clr;
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetTextClr() : GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CGridCellBase::ShownBackClr() const
{
    COLORREF clr = GetBackClr();
    if (clr != CLR_DEFAULT) return clr;
    CGridCellBase* def = GetDefaultCell();
    return def ? def->GetBackClr() : GetSysColor(COLOR_WINDOW);
}

BOOL CGridCellBase::Draw(CDC* pDC, int, int, CRect rect, BOOL bEraseBkgnd)
{
    return DrawStandard(pDC, rect, bEraseBkgnd, true);
}

BOOL CGridCellBase::DrawStandard(CDC* pDC, CRect rect, BOOL bEraseBkgnd, bool honourVariant,
                                 const BackgroundFill& fill)
{
    CGridCtrl* grid = GetGrid();
    if (!pDC || !grid || !GetDefaultCell()) return FALSE;
    // The right and bottom pixel belong to the grid lines.
    rect.right--;
    rect.bottom--;
    if (rect.Width() <= 0 || rect.Height() <= 0) return FALSE;

    int savedDC = ::SaveDC(pDC->m_hDC);
    bool focused = IsFocused() && !(honourVariant && m_bIgnoreFocus);
    bool highlighted = IsDropHighlighted() || (IsSelected() && !focused);
    COLORREF textClr = highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ShownTextClr();
    COLORREF backClr = highlighted ? GetSysColor(COLOR_HIGHLIGHT) : ShownBackClr();
    if (bEraseBkgnd || focused || highlighted)
    {
        // A fill of its own where the cell has a colour of its own or is marked.
        if (fill && (GetBackClr() != CLR_DEFAULT || focused || highlighted))
            fill(pDC, rect, backClr);
        else
            pDC->FillSolidRect(&rect, backClr);
    }
    if (focused)
    {
        // The focus frame: one black pixel inside the cell's edge.
        const COLORREF black = RGB(0, 0, 0);
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, black);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, black);
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), black);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), black);
    }

    CRect textRect = rect;
    textRect.DeflateRect((int)GetMargin(), 0);
    CImageList* images = grid->GetImageList();
    int image = GetImage();
    if (images && image >= 0 && image < images->GetImageCount())
    {
        IMAGEINFO info{};
        images->GetImageInfo(image, &info);
        int width = info.rcImage.right - info.rcImage.left;
        int height = info.rcImage.bottom - info.rcImage.top;
        if (width + (int)GetMargin() <= textRect.Width() && height <= rect.Height())
        {
            images->Draw(pDC, image, CPoint(textRect.left, rect.top + (rect.Height() - height) / 2),
                         ILD_NORMAL);
            textRect.left += width + (int)GetMargin();
        }
    }
    if (honourVariant) textRect.top += m_nTopOffset;

    if (CFont* font = GetFontObject()) pDC->SelectObject(font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(textClr);
    CString text = GetText();
    if (!text.IsEmpty() && textRect.Width() > 0 && textRect.Height() > 0)
        pDC->DrawText(text, &textRect, GetFormat() | DT_NOPREFIX);
    ::RestoreDC(pDC->m_hDC, savedDC);
    return TRUE;
}

BOOL CGridCellBase::GetTextRect(LPRECT pRect)
{
    if (!pRect) return FALSE;
    CRect rect(*pRect);
    rect.DeflateRect((int)GetMargin(), 0);
    rect.top += m_nTopOffset;
    *pRect = rect;
    return TRUE;
}

CSize CGridCellBase::GetTextExtent(LPCTSTR str, CDC* pDC)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !str) return CSize(0, 0);
    bool own = pDC == nullptr;
    if (own) pDC = grid->GetDC();
    if (!pDC) return CSize(0, 0);
    int saved = ::SaveDC(pDC->m_hDC);
    if (CFont* font = GetFontObject()) pDC->SelectObject(font);
    CSize size = pDC->GetTextExtent(str, (int)wcslen(str));
    ::RestoreDC(pDC->m_hDC, saved);
    if (own) grid->ReleaseDC(pDC);
    size.cx += 2 * (int)GetMargin();
    size.cy += 2 * (int)GetMargin();
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* pDC)
{
    return GetTextExtent(GetText(), pDC);
}
