// The cell of the grid as the grid sees it: text, image, data, state, format, colours, font and
// margin, its drawing and its editing. The virtual operations keep the order of the kit's table.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "classlib/CObject.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"

#include <functional>

class CDC;
class CFont;
class CGridCtrl;
class CWnd;

// Cell states.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

class UICONTROLS_API CGridCellBase : public CObject
{
    DECLARE_DYNAMIC(CGridCellBase)

public:
    CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    ~CGridCellBase() override = default;

    virtual void SetText(LPCTSTR) {}
    virtual void SetImage(int) {}
    virtual void SetData(LPARAM) {}
    virtual void SetState(DWORD state) { m_nState = state; }
    virtual void SetFormat(DWORD) {}
    virtual void SetTextClr(COLORREF) {}
    virtual void SetBackClr(COLORREF) {}
    virtual void SetFont(const LOGFONTW*) {}
    virtual void SetMargin(UINT) {}
    virtual void SetGrid(CGridCtrl*) {}
    virtual void SetCoords(int, int) {}

    virtual LPCTSTR GetText() const { return L""; }
    virtual LPCTSTR GetTipText() const { return GetText(); }
    virtual int GetImage() const { return -1; }
    virtual LPARAM GetData() const { return 0; }
    virtual DWORD GetState() const { return m_nState; }
    virtual DWORD GetFormat() const;
    virtual COLORREF GetTextClr() const;
    virtual COLORREF GetBackClr() const;
    virtual const LOGFONTW* GetFont() const;
    virtual CFont* GetFontObject() const;
    virtual CGridCtrl* GetGrid() const { return nullptr; }
    virtual CWnd* GetEditWnd() const { return nullptr; }
    virtual UINT GetMargin() const;
    // The default cell of the grid for this cell's kind (normal, fixed row, fixed column or both).
    virtual CGridCellBase* GetDefaultCell() const;

    virtual BOOL IsDefaultFont() const { return TRUE; }
    virtual BOOL IsEditing() const { return FALSE; }
    virtual BOOL IsFocused() const { return (m_nState & GVIS_FOCUSED) != 0; }
    virtual BOOL IsFixed() const { return (m_nState & GVIS_FIXED) != 0; }
    virtual BOOL IsFixedCol() const { return (m_nState & GVIS_FIXEDCOL) != 0; }
    virtual BOOL IsFixedRow() const { return (m_nState & GVIS_FIXEDROW) != 0; }
    virtual BOOL IsSelected() const { return (m_nState & GVIS_SELECTED) != 0; }
    virtual BOOL IsReadOnly() const { return (m_nState & GVIS_READONLY) != 0; }
    virtual BOOL IsModified() const { return (m_nState & GVIS_MODIFIED) != 0; }
    virtual BOOL IsDropHighlighted() const { return (m_nState & GVIS_DROPHILITED) != 0; }

    // Takes the other cell's contents through this cell's setters.
    virtual void operator=(const CGridCellBase& cell);
    virtual void Reset();

    // Background, image, text with format and margin, and the focus frame; false when nothing
    // could be drawn.
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
    virtual BOOL GetTextRect(LPRECT pRect);
    virtual BOOL GetTipTextRect(LPRECT pRect) { return GetTextRect(pRect); }
    virtual CSize GetTextExtent(LPCTSTR str, CDC* pDC = nullptr);
    virtual CSize GetCellExtent(CDC* pDC);

    virtual BOOL Edit(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }
    // Whether the typed text may stand; every text by default.
    virtual BOOL ValidateEdit(LPCTSTR) { return TRUE; }
    virtual void EndEdit() {}
    virtual BOOL PrintCell(CDC* pDC, int nRow, int nCol, CRect rect) { return Draw(pDC, nRow, nCol, rect); }
    virtual void OnEndEdit() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    // Points are relative to the cell's top left corner.
    virtual void OnClick(CPoint) {}
    virtual void OnClickDown(CPoint) {}
    virtual void OnRClick(CPoint) {}
    virtual void OnDblClick(CPoint) {}
    virtual BOOL OnSetCursor() { return FALSE; }
    // The edit just validated is refused by the grid's parent: the cell takes back the text and
    // whatever it took from the edit.
    virtual void UndoEdit(LPCTSTR oldText) { SetText(oldText); }

    // Drawn as an unfocused cell even with the focus.
    void SetIgnoreFocus(int ignore) { m_bIgnoreFocus = ignore; }
    int GetIgnoreFocus() const { return m_bIgnoreFocus; }
    // The text starts that many pixels lower.
    void SetTopOffset(int offset) { m_nTopOffset = offset; }
    int GetTopOffset() const { return m_nTopOffset; }

protected:
    // Fills the cell's background rectangle with the colour.
    using BackgroundFill = std::function<void(CDC* pDC, const CRect& rect, COLORREF colour)>;
    // The drawing, with or without this variant's ignore-focus flag and top offset, and with
    // the fill of the background when one is given.
    BOOL DrawStandard(CDC* pDC, CRect rect, BOOL bEraseBkgnd, bool honourVariant,
                      const BackgroundFill& fill = {});
    // The text colour to draw with: the cell's own, else the default cell's.
    COLORREF ShownTextClr() const;
    COLORREF ShownBackClr() const;

    DWORD m_nState = 0;
    int m_bIgnoreFocus = 0;
    int m_nTopOffset = 0;
};
