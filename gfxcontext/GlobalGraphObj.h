// What several previews of one dialog share: the reference point of relative input, a
// polyline, further polylines and points, all in model space, drawn in XOR over each preview
// that shows them.
#pragma once

#include "gfxcontext/GeneralizedPolyline.h"
#include "classlib/CArray.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CList.h"
#include "classlib/CPoint.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CCmndGfxContext;
class CClippedDCBase;
class CDC;

typedef CList<CGeneralizedPolyline, CGeneralizedPolyline const&> CGeneralizedPolylineList;
typedef CList<CCmndGfxContext*, CCmndGfxContext*> CCmndGfxContextList;

class GFXCONTEXT_API CGlobalGraphObj
{
public:
    CGlobalGraphObj();
    CGlobalGraphObj(const CGlobalGraphObj&) = delete;
    CGlobalGraphObj& operator=(const CGlobalGraphObj&) = delete;
    ~CGlobalGraphObj();

    CTacka const& GetRefPoint3d() const { return m_RefTacka; }
    // Moves the reference-point marker of every ready context.
    void SetRefPoint3d(CTacka const& point);

    // Each setter erases the old objects from the buffers of the contexts that show them and
    // draws the new ones.
    CGeneralizedPolyline const& GetPolyline() const { return m_Polyline; }
    void SetPolyline(CGeneralizedPolyline const& polyline);
    CGeneralizedPolylineList const& GetMultiplePolylines() const { return m_Polylines; }
    void SetMultiplePolylines(CGeneralizedPolylineList const& polylines, int distinct);
    OCArray<CTacka> const& GetPointArray() const { return m_Tacke; }
    void SetPointArray(OCArray<CTacka> const& points, int distinct);
    CArray<CPoliLinija3d*, CPoliLinija3d*> const& GetNizPoliLinija3d() const { return m_NizPoliLinija3d; }
    // Rebuilds the 3D cache of the polyline and the projections of every context.
    void SetNizPoliLinija3d();

    // Copies taken under the lock, for readers on other threads.
    void GetCache3dSafe(OCArray<CPoliLinija3d>& polylines, OCArray<CTacka>& points) const;
    void GetCache2dSafe(CCmndGfxContext* gc, OCArray<CPoliLinija2d>& polylines,
                        OCArray<CTacka2d>& points) const;

    void AddToRefreshList(CCmndGfxContext* gc) { m_RefreshList.AddTail(gc); }
    // 1 when gc was in the list; its first entry goes.
    int DeleteFromRefreshList(CCmndGfxContext* gc);
    void ResetRefreshList() { m_RefreshList.RemoveAll(); }
    CCmndGfxContextList const& GetGCList() const { return m_RefreshList; }

    // Everything, in XOR, when the context is in the running command's domain.
    void DrawGlobalGraphicObjects(CCmndGfxContext* gc, CDC* dc) const;

    // append: keep what out holds; separate: one 3D polyline per segment.
    static void Convert(CGeneralizedPolyline const& polyline, OCArray<CPoliLinija3d>& out, int append,
                        int separate);
    static void Convert(CGeneralizedPolylineList const& polylines, OCArray<CPoliLinija3d>& out, int append,
                        int separate);
    // The marker of a point: a circle of the drag point size in the selected pen.
    static void DrawPoint(CDC* dc, CPoint const& point);

private:
    // The drawn objects of one state, so that the setters can erase the old ones.
    struct Objects;
    // The objects held now.
    Objects _Current() const;
    // Erases the held objects in every context of the refresh list and draws now there.
    void _Replace(Objects const& now);
    void _DrawObjects(CCmndGfxContext* gc, CDC* dc, Objects const& objects) const;
    static void DrawPolyline(CCmndGfxContext* gc, CDC* dc, CGeneralizedPolyline const& polyline);
    static void DrawClippedPolyline(CCmndGfxContext* gc, CClippedDCBase& dc,
                                    CGeneralizedPolyline const& polyline);
    static void DrawMultiplePolyline(CCmndGfxContext* gc, CDC* dc, CGeneralizedPolylineList const& polylines,
                                     int distinct);
    static void DrawPointArray(CCmndGfxContext* gc, CDC* dc, OCArray<CTacka> const& points, int distinct);

    CTacka m_RefTacka{0, 0, 0};
    CGeneralizedPolyline m_Polyline;
    CGeneralizedPolylineList m_Polylines{10};
    int m_bRazliciteLinije = 0;
    OCArray<CTacka> m_Tacke;
    int m_bRazliciteTacke = 0;
    CCmndGfxContextList m_RefreshList{10};
    OCArray<CPoliLinija3d> m_Cache3d;
    CArray<CPoliLinija3d*, CPoliLinija3d*> m_NizPoliLinija3d;
    mutable CCriticalSection m_Lock;
};
