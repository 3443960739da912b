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
class CCmndResult;
class CGeometrijaSipke;
class CPoliLinija3d;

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

    // The cursor's background too.
    void SetBackgroundColor(unsigned long colour) override;
    void SetBackgroundColorFromDisplaySettings() override;
    // Holds the context's lock until DeinitializeDC.
    int InitializePaintDC(CDC* pDC, double scale) override;
    // The picture to the window without the cursor; the pass goes on until FlushEx.
    void Flush() override;
    void DeinitializeDC() override;
    // Nothing while an orbit cursor is shown.
    // The dynamic context's, with the manager's lock taken before the display's: the cursor's
    // shape asks the running command.
    void DynamicCommand(int pan, int zoom);
    void StartDynamicPan(int pan, int zoom) override;
    void StartDynamicZoom(int pan, int zoom) override;
    // Cursor drawing under the command manager's lock, taken before the display lock.
    void DynamicFlush(CPoint const& point, int pan, int zoom) override;
    void ThreadDynamicUpdate(CPoint const& point, int pan, int zoom) override;
    void ThreadDynamicFlush(int pan, int zoom) override;
    // A drag's old world window goes on the zoom stack.
    void EndDynamic(int pan, int zoom) override;
    void TimerEvent(unsigned long long id, int pan, int zoom) override;
    // The running command's drag image, clipped to the device window.
    void DragModeDraw(CPoint const& point, CDC* dc, int hidden) override;
    // Ignored while a transparent command of the host or a drag runs.
    void OnMouseWheel(unsigned int flags, short delta, CPoint screen) override;
    // Drawing into the kept buffer outside a pass: non-zero while the buffer stays valid. Pair
    // with DeinitializeDC on the same thread.
    virtual int InitializeDC();
    // Drag text, still image, reference point and cursor over the flushed picture; ends the pass.
    virtual void FlushEx();

    // A model polyline, arcs as chords; a simulated pass only widens the zoom-all extents.
    void Polyline3d(CPoliLinija3d const& polyline, CGfxContext::Selection selection);
    // The model points joined in order, as a polyline of lines through them.
    void Polyline3d(CTacka const* points, int count, CGfxContext::Selection selection);
    void DrawGeometrijaSipke(CGeometrijaSipke const& bar, CGfxContext::Selection selection);
    void UpdateZoomAllGabaritPL(CPoliLinija3d const& polyline);
    void UpdateZoomAllGabaritGS(CGeometrijaSipke const& bar);

    // With the ortho mode on, point moves onto the horizontal or vertical through base.
    void OrtoModKorekcija(CPoint const& base, CPoint& point);
    void OrtoModKorekcija(CTacka2d const& base, CTacka2d& point);
    void OrtoModKorekcija(CTacka const& base, CTacka& point);
    // A picked point result gets its corrected point beside its own.
    void OrtoModKorekcija(CTacka const& base, CCmndResult& result);

    // Shown while a resize settles: a grey cross-hatch on the background.
    void EraseDC(CDC* dc);
    void InvertDC(CDC* dc);

    // Whether the running command takes input here.
    int IsInDomain();
    // noDrag: the move draws no drag images.
    // Takes the command manager's lock: a caller holding a display DC has taken it first.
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
    void UpdateCursorShape(int pan, int zoom, CDC* dc) override;
    // Without the pick mark while the command snaps.
    void UpdateCursorPick(CDC* dc);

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
    // The zoom-all window of the last finished pass, read under the pass lock: for the thread
    // that does not draw, while a drawing thread's pass computes it.
    CGabarit2d GetZoomAllGabaritPosleProlaza();

private:
    // Holds the command manager's lock, if there is one, for a scope.
    class CCommandsLock;
    // Orthogonal correction wanted for this context.
    int IsOrtoModOn() const;
    // Replaces the shown kind, keeping the one replaced.
    void ShowReplacement(pgCursor::Type kind, int& shown, pgCursor::Type& saved, CDC* dc);
    void Restore(int& shown, pgCursor::Type saved, CDC* dc);
    // Mapped to 2D: each vertex widens the extents; drawn unless the pass only simulates.
    void DrawOrMeasure(CPoliLinija3d const& polyline, CGfxContext::Selection selection, int draw);
    void DrawOrMeasure(CTacka const* points, int count, CGfxContext::Selection selection, int draw);
    // Erases the cursor around f.
    template <class F> void WithoutCursor(CDC* dc, F f);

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
