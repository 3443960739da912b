// The interactive preview of a dialog: an edit control made into a drawing surface with a
// command context, a command bar along its bottom edge, a command manager and a global graphic
// object. A deriving control draws in Draw; zoom window, zoom previous, zoom all, pan, wheel
// zoom and the bar's commands work without code of its own.
#pragma once

#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "ui/CEdit.h"

class CCmnd;
class CCmndLeftRightMouse;
class CStringArray;
class CCmndBar;
class CCmndGfxContext;
class CCmndManager;
class CGeneralizedMetaFile;
class CGlobalGraphObj;
class CTextFnCallVarArgArray;

class GFXCONTEXT_API CEditWithCmndGC : public CEdit
{
public:
    CEditWithCmndGC();
    CEditWithCmndGC(const CEditWithCmndGC&) = delete;
    CEditWithCmndGC& operator=(const CEditWithCmndGC&) = delete;
    ~CEditWithCmndGC() override;

protected:
    // The buffered device of the context: 0 the video device when installed, 4 memory.
    virtual CGfxContext::Type TipGrafickogKonteksta() const;
    // At the very end of subclassing.
    virtual void PreSubclassWindowHook();
    // Ctrl + middle button; zoom all.
    virtual void OnMButtonDownHook();

public:
    // Before every paint, before the paint device context exists.
    virtual void PreDraw();
    // The content, through GetGC(); the base draws a test picture.
    virtual void Draw();
    // Over the finished picture on the window.
    virtual void DrawEx();

    // The next paint redraws everything.
    void RequestRedraw();
    // recompute: collect the extents of Draw first; then show them.
    void SetZoomAllGabarit(int recompute);
    // One simulated paint that only collects extents.
    CGabarit2d const& ComputeZoomAllGabarit();
    // The visible world window.
    void SetGabarit(CGabarit2d const& window);
    void Set2dTo3dTransform(CTransform const& transform);
    CTransform const& DajTr() const { return m_OrbitTr; }
    // Records what Draw draws through a hidden window on a white background; withTexts records
    // the text calls too; recomputeExtents first collects the extents in a pass of its own.
    void GetGeneralizedMetaFile(CGeneralizedMetaFile& out, CTextFnCallVarArgArray& texts, int withTexts,
                                int recomputeExtents);

    // The orbit: a zone of the control that turns the view with the mouse and offers the
    // standard views on a right click; the globe form keeps size pixels square, margin from the
    // bottom-right corner.
    void OrbitUkljuci(int size, int margin);
    void OrbitUkljuci(CTacka const& centre, int size, int margin);
    void OrbitIskljuci();
    void OrbitReset();
    void OrbitResetToDefault3DView();
    void OrbitSetCentar(CTacka const& centre);
    // The view rotation; the globe's rings keep their turn.
    void OrbitPostaviTr(CTransform const& transform);
    // The isometric view turned upright.
    void Orbit_SetVertical(int vertical) { m_bVertical = vertical; }

protected:
    CCmndGfxContext* GetGC();
    CCmndGfxContext const* GetGC() const;
    CCmndBar* GetCmndBar() const { return m_pCmndBar; }
    CCmndManager* GetCmndManager() const { return m_pCmndManager; }
    CGlobalGraphObj* GetGGO() const { return m_pGGO; }
    // The manager takes ownership.
    void NewCommand(CCmnd* cmnd);
    int IsSimulateDraw() const { return m_bSimulateDraw; }
    int IsRecording() const { return m_bRecording; }
    void SetRazmera(double razmera) { m_Razmera = razmera; }
    double GetRazmera() const { return m_Razmera; }
    void SetPanSamoPoVertikali(int on) { m_bPanSamoPoVertikali = on; }
    // Background, cursor and drag colours of the display settings, custom ones, or the dialog's.
    void SetCurrentViewColors();
    void SetCustomColors(unsigned long background, unsigned long cursor, unsigned long drag);
    void SetDefaultColors();
    // A one-line notice drawn on the window until the next paint.
    void Obavestenje(CString const& text, int underline);
    // Whether the point opens the orbit's view menu.
    int UZoniPopUpOrbita(POINT point);
    // The rotation reaches the context's 2D-3D mapping.
    void Orbit_PromenaTransformacije(bool zoomAll);
    // One step of an orbit drag.
    void Orbit_(CPoint const& point);
    // The view menu at the screen point.
    void Orbit_TrackPopUpMenu(CPoint const& screen);
    void Orbit_Nacrtaj(CDC* dc);
    void Orbit_NacrtajOpenGL(CDC* dc);
    void OrbitBezGlobusa_Nacrtaj(CDC* dc);
    void OrbitMeniBezGlobusa_Nacrtaj(CDC* dc);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void PreSubclassWindow() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnPaint() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnDestroy() override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    CCmndGfxContext* m_pGC = nullptr;
    CCmndBar* m_pCmndBar = nullptr;
    CCmndManager* m_pCmndManager = nullptr;
    CGlobalGraphObj* m_pGGO = nullptr;
    CCmndGfxContext* m_pRecordingGC = nullptr;
    int m_bSimulateDraw = 0;
    double m_Razmera = 1.0;
    int m_bPanSamoPoVertikali = 0;
    int m_PanX = 0;
    int m_bRecording = 0;
    int m_bOrbit = 0;
    RECT m_OrbitRect{};
    POINT m_OrbitDragStart{};
    int m_bOrbitDrag = 0;
    CTransform m_OrbitTr;
    CTransform m_GlobusTr;
    CTransform m_OrbitTrStart;
    CTransform m_GlobusTrStart;
    CTacka m_OrbitCentar;
    int m_bVertical = 0;
    int m_bVelikiOrbit = 1;
    RECT m_MeniRect{};
};

// A preview whose deriving control picks points with the left button and acts on them through
// a context menu of its own, shown one cursor tick after the right click.
class GFXCONTEXT_API CEditWithCmndGCAndContextMenu : public CEditWithCmndGC
{
    friend class CCmndLeftRightMouse;

public:
    // Posted for a right click once the command framework has taken it.
    static constexpr UINT WM_DESNI_KLIK = WM_USER + 400;
    // Items get ids from here on, at most kMaxStavki of them.
    static constexpr UINT kPrvaStavka = 1425;
    static constexpr UINT kMaxStavki = 30;

    CEditWithCmndGCAndContextMenu();
    ~CEditWithCmndGCAndContextMenu() override;

protected:
    virtual void LeftMouseButton(CTacka2d const& point);
    // true asks for the context menu.
    virtual bool RightMouseButton(CTacka2d const& point);
    // "---" a separator, a leading "*" a greyed item.
    virtual void CreateContextMenu(CTacka2d const& point, CStringArray& texts);
    virtual void ContextMenuCommand(CTacka2d const& point, int index);
    virtual void MouseMoved(CTacka2d const& point);
    virtual void KeyPressed(unsigned long long key);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindowHook() override;

private:
    struct SKursorMenija;
    void SetMenuCursor(int on);
    void ShowContextMenu();

    CTacka2d m_MeniTacka;
    SKursorMenija* m_pKursorMenija;
    int m_nTikovaDoMenija = 0;
};
