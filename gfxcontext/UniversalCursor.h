// The mouse cursor of a preview window: either drawn by the program with an XOR pen (sight,
// cross-hair, pick box, circle, zoom rectangle, or an outline arrow outside the command's
// domain) over a blank system cursor, or one of the system's or the module's cursor images.
// It draws and erases itself around every change of the picture and keeps its colour readable
// against the background.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "settings/DrawPrimitives.h"

class CDC;
class CWnd;

class GFXCONTEXT_API CUniversalCursor
{
public:
    enum : UINT_PTR
    {
        TimerId = 9009,
    };
    enum : UINT
    {
        TimerPeriod = 100,
    };

    CUniversalCursor();
    // A copy with own colours keeps its own copies of them.
    CUniversalCursor(const CUniversalCursor& other);
    CUniversalCursor& operator=(const CUniversalCursor& other);
    virtual ~CUniversalCursor();

    // Lets a context draw its drag graphics each time the cursor is drawn or erased.
    virtual void hookDragModeDraw(CPoint const& point, CDC* dc, int hidden) const;
    // The drawing area: the client rectangle of the window.
    virtual CRect hookGetDeviceWindow() const;

    void AttachTimer(CWnd* wnd);
    // The mouse in client coordinates of the window.
    CPoint GetPosition() const;
    pgCursor::Type GetType() const { return m_Cursor.m_nTip; }
    void ChangeType(pgCursor::Type kind, CDC* dc);
    void ChangeType(pgCursor::Type kind, int thirdLine, CDC* dc);
    void ChangeAngles(double a1, double a2, double a3, CDC* dc, int on1 = 1, int on2 = 1, int on3 = 1);
    void JumpTo(CPoint const& point, CDC* dc);
    void OnMouseMove(CPoint const& point, CDC* dc);
    // Before the picture is replaced; OnDraw after it.
    void OnEraseBkgnd(CDC* dc);
    void OnDraw(CDC* dc);
    void OnTimer(CDC* dc);
    void SetNotInDomainCursor(int on, CDC* dc);
    int IsNotInDomainCursor() const { return m_bNotInDomain; }
    // Own colours, or (without an argument) those of the display settings, followed as they change.
    void SetBackgroundColor(COLORREF c);
    void SetBackgroundColor();
    void SetCursorColor(COLORREF c);
    void SetCursorColor();

    // The process-wide cross-hair switch, taken over by each cursor at its next timer tick.
    static int IsKoncanica() { return s_bExternalKoncanicaCursor; }
    static void SetKoncanica(int on) { s_bExternalKoncanicaCursor = on; }

    // Half length of the sight and cross-hair lines, enough to cross any window.
    static const int s_scale = 3000;

private:
    void Show(CDC* dc);
    void Hide(CDC* dc);
    // change alters the cursor; a shown cursor is taken off before it and drawn again after it.
    template <class F> void Redrawn(CDC* dc, F change);
    void Draw(CPoint const& point, CDC* dc) const;
    void DrawCursorDecision(CDC* dc, CRect const& area, CPoint const& point) const;
    void DrawBaseCursorBox(CDC* dc, CRect const& area, CPoint const& point, double size) const;
    void DrawBaseCursorKrug(CDC* dc, CRect const& area, CPoint const& point, double size) const;
    void DrawBaseCursorNisan(CDC* dc, CRect const& area, CPoint const& point, double size) const;
    void DrawBaseCursorKoncanica(CDC* dc, CRect const& area, CPoint const& point) const;
    void DrawBaseCursorZoomRect(CDC* dc, CRect const& area, CPoint const& point) const;
    void DrawBaseCursorNotInDomain(CDC* dc, CRect const& area, CPoint const& point, double size) const;
    // The lines of the sight or cross-hair; r decides which coinciding line is left out.
    void DrawLines(CDC* dc, CPoint const& point, double r) const;
    COLORREF Color() const;
    void InitInvisible() const;
    void CalcCachedData();
    void CopyFrom(const CUniversalCursor& other);

    int m_bHidden;
    int m_bShowAfterDraw;
    CPoint m_Position;
    CPoint m_DrawnPosition;
    pgCursor m_Cursor;
    CPoint m_ZoomAnchor;
    CWnd* m_pWnd;
    UINT_PTR m_timerID;
    int m_bKoncanica;
    int m_bNotInDomain;
    COLORREF m_BackgroundColor;
    COLORREF* m_pBackgroundColor;
    COLORREF m_CursorColor;
    COLORREF* m_pCursorColor;
    double m_Sin[3];
    double m_Cos[3];
    int m_Dx[3];
    int m_Dy[3];

    static int s_bExternalKoncanicaCursor;
};

// Sets the system cursor of the kind from the cursor table when it is not the current one.
GFXCONTEXT_API void gfnSetCursor(pgCursor::Type kind);
// 1 when the system cursor is one of the table.
GFXCONTEXT_API int gfnIsUniversalCursor();
// 1 when the system cursor is the blank one of the drawn kinds.
GFXCONTEXT_API int gfnIsOverlayCursor();
// Fills the cursor table from the system cursors and the module's cursor resources.
GFXCONTEXT_API void gfnLoadCursorTable(HINSTANCE module);
