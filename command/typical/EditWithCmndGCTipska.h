// The large preview of a typical bar shape, and the routine that paints a typical shape into
// any preview: the grid of its key positions, the bent shape, the marks at its ends, the
// segment values, the projection labels with their hit boxes and the start and end markers.
#pragma once

#include "command/CommandApi.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/bars/GeometrijaSipke.h"

class CCmndGfxContext;
class CDC;
class CGabarit2d;
class CPoliLinija2d;
class CTipskiLinEnt;
template <class T> class OCArray;
template <class TYPE, class ARG_TYPE> class CArray;
enum ETipKuke : int;

class COMMAND_API CEditWithCmndGCTipska : public CEditWithCmndGC
{
public:
    // The marker radius in pixels.
    static constexpr int m_nMarkerR = 4;

    // The label boxes are refilled: X projection labels first, then Y. Without bent polylines
    // neither the shape nor its end marks are drawn.
    static void CrtanjeOpste(CCmndGfxContext* gc, unsigned long boja, CTipskiLinEnt const& tle,
                             OCArray<CGabarit2d>& gabaritiLabela, int oznakaPoc, int oznakaKraj,
                             int kruzicPoc, int kruzicKraj, int crtajMarkere, ETipKuke kukaPoc,
                             ETipKuke kukaKraj, ETipPokazivaca pokazivacPoc, ETipPokazivaca pokazivacKraj,
                             int selPoli, int selSegment, int selLabela, double faktorTeksta,
                             OCArray<CPoliLinija2d> const& poliZaDijalog,
                             OCArray<CPoliLinija2d> const* savijenePoli);
    // A filled circle (square) of the radius about the device point; nothing when crtaj is 0.
    static void KruzniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar, int r);
    static void PravougaoniMarker(CDC* dc, int crtaj, unsigned long boja, CPoint const& centar, int r);
    // Into the ascending array after the elements equal to the value.
    static void UmetniUniz(CArray<double, double const&>& niz, double vrednost);
};
