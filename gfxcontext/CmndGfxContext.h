// The context of an interactive preview that takes part in the preview commands: a dynamic
// context with a command bar, drag pens, zoom and cursor stacks and a 2D-3D mapping.
#pragma once

#include "gfxcontext/CmndMixin.h"
#include "gfxcontext/DynamicGfxContext.h"
#include "gfxcontext/GGOMixin.h"
#include "gfxcontext/ObjectPool.h"
#include "gfxcontext/StekGabaritaMixin.h"
#include "gfxcontext/StekKurzoraMixin.h"
#include "classlib/CCriticalSection.h"

class CCmndBar;

class GFXCONTEXT_API CCmndGfxContext : public CDynamicGfxContext,
                                       public CStekGabaritaMixin,
                                       public CGGOMixin,
                                       public CCmndMixin,
                                       public CStekKurzoraMixin
{
public:
    // 0 to 14 an orbit cursor, 15 none.
    enum OrbitCursor : int
    {
        NoOrbitCursor = 15,
    };

    CCmndGfxContext(CGabarit2d const& world, CCmndBar* bar, CGfxContext::Type type, CWnd* device,
                    long margin);
    ~CCmndGfxContext() override;

    // Holds the context's lock until DeinitializeDC.
    int InitializePaintDC(CDC* pDC, double scale) override;
    void DeinitializeDC() override;
    // Drawing into the kept buffer outside a pass: non-zero while the buffer stays valid. Pair
    // with DeinitializeDC on the same thread.
    virtual int InitializeDC();

    // Whether the running command takes input here.
    int IsInDomain();
    // noDrag: the move draws no drag images.
    void JumpCursor(CPoint const& point, CDC* dc, int noDrag);
    void SetNonCmndCursorAngles(double a1, double a2, double a3, int on1, int on2, int on3);
    // The cursor's three lines follow the projected model axes.
    void SetCursorAnglesFromTransform();
    // Refused (0) while a pan or zoom mode or drag is on; shown at the next cursor update.
    int SetOrbitCursor(OrbitCursor kind, int pan, int zoom);
    int IsOrbitCursor() const { return m_bOrbitCursorShown; }
    void SkipDragModeDraw(int skip) { m_bSkipDragModeDraw = skip; }
    // The upper-left box that the buffer's flush leaves untouched.
    CRect GetULBox() const { return GetExcludeRect(); }
    void SetULBox(CRect const& box);
    int IsCursorInULBox() const;

    using CCmndMixin::GetCmndBar;

protected:
    unsigned long hookGetBkColor() const override;
    int hookIsUserPenAvailable() const override;
    void hookPostaviTipKurzora(pgCursor::Type kind, int thirdLine, CDC* dc) override;
    void hookPostaviTipKurzora(pgCursor::Type kind, CDC* dc) override;
    pgCursor::Type hookProcitajTipKurzora() const override;
    void hookSetMapping2d3d() override;
    HWND hookGetHwnd() const override;

public:
    // The reference-point marker, inverted pixels at the window's bottom and left edges.
    void DrawRefPoint(CDC* dc);

private:
    pgCursor::Type m_SavedCursorKind = pgCursor::Nista;
    int m_bPanZoomCursor = 0;
    int m_nEndPan = 0;
    int m_nEndZoom = 0;
    int m_bFlushed = 0;
    pgCursor::Type m_ULBoxSavedKind = pgCursor::Nista;
    int m_bULBoxArrow = 0;
    int m_bOrbitCursorShown = 0;
    OrbitCursor m_OrbitCursor = NoOrbitCursor;
    int m_bNotInDomainCursor = 0;
    int m_bSkipDragModeDraw = 0;
    CObjectPool<CPoint> m_Points;
    CCriticalSection m_Lock;
};
