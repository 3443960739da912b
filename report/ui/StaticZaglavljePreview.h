// The interactive picture of the page header on the header page: the header of a report
// settings object drawn as a page prints it, scaled into the control in the header's
// proportions, with the split lines and cell handles over it. A click selects a cell; dragging
// a split line moves it, dragging a cell's handle splits the cell.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "gfx/CBitmap.h"
#include "settings/RepZaglavljeNode.h"
#include "ui/CStatic.h"

class CReportSettings;
class CRepZaglavljeNodeTerm;
class CRichEditCtrlForZaglavljeRender;

// What the preview tells its owner.
class CStaticZaglavljePreviewEventHandler
{
public:
    virtual ~CStaticZaglavljePreviewEventHandler() = default;
    // The selection moved from old to cell. Old is null when the operation that moved it
    // removed the old cell.
    virtual void OnSelChanged(CRepZaglavljeNode* /*old*/, CRepZaglavljeNode* /*cell*/) {}
    // A split operation changed the header tree.
    virtual void OnLayoutChanged() {}
    // The cell is about to lose the selection, or the tree is about to change: the owner saves
    // what it edits of the cell.
    virtual void OnSelChanging(CRepZaglavljeNode* /*cell*/) {}
};

class CStaticZaglavljePreview : public CStatic
{
public:
    static constexpr UINT kCursorVertikalna = 2005;
    static constexpr UINT kCursorHorizontalna = 2006;

    // Neither is owned; the render control draws the cell texts and must outlive the preview.
    // Without a handler, the parent window is the handler when it implements the interface.
    explicit CStaticZaglavljePreview(CRichEditCtrlForZaglavljeRender* render,
                                     CStaticZaglavljePreviewEventHandler* handler = nullptr);
    ~CStaticZaglavljePreview() override;

    // The cursors of the split lines.
    static void RegistrujResurse(HINSTANCE module);

    // Binds the settings (not owned; null allowed) and selects the first cell of their header.
    // No event is raised.
    void SetReportSettings(CReportSettings* settings);
    CReportSettings* GetReportSettings() const { return m_pSettings; }
    // No event is raised.
    void SetSelectedCell(CRepZaglavljeNode* cell);
    CRepZaglavljeNodeTerm* GetSelectedCell() const { return m_pSelected; }
    // With rebuild the header is rendered again into the cached picture; the control repaints
    // either way.
    void Redraw(bool rebuild);

    bool IsDragging() const { return m_eDragOp != CRepZaglavljeNode::esoNone; }
    // The rectangle the header takes in the client rectangle.
    CRect GetHeaderRect(const CRect& client) const;

protected:
    void PreSubclassWindow() override;
    void OnPaint() override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnDestroy() override;

private:
    void StartDrag(const CPoint& point);
    void CancelDrag();
    // Forgets the drag and gives the capture back, without repainting.
    void DropDrag();
    CStaticZaglavljePreviewEventHandler* Handler();
    HCURSOR CursorOf(CRepZaglavljeNode::ESplitOp op) const;
    CRect HeaderRect() const;
    // Settings with a header of some width and height.
    bool ImaZaglavlje() const;
    static void DrawDragBand(CDC& dc, const CRect& band);

    CRichEditCtrlForZaglavljeRender* m_pRender;
    CStaticZaglavljePreviewEventHandler* m_pHandler;
    CReportSettings* m_pSettings = nullptr;
    CRepZaglavljeNodeTerm* m_pSelected = nullptr;
    CRepZaglavljeNode::ESplitOp m_eDragOp = CRepZaglavljeNode::esoNone;
    CRepZaglavljeNode* m_pDragNode = nullptr;
    CPoint m_ptDragStart;
    CPoint m_ptDragCurrent;
    CBitmap m_Slika;
    HCURSOR m_hStrelica;
    HCURSOR m_hVertikalna;
    HCURSOR m_hHorizontalna;
};
