// What the typical shape preview and the typical formwork preview share: the painting of a
// typical shape, the pick of a segment or a projection label, the grid point under the mouse,
// the hover marker and the markers a right click moves. Inside the module only.
#pragma once

#include "geometryzvx/bars/GeometrijaSipke.h"
#include "classlib/CPoint.h"

class CCmndGfxContext;
class CGabarit2d;
class CPoliLinija2d;
class CTacka2d;
class CTipskiLinEnt;
template <class T> class OCArray;
enum ETipKuke : int;

// One candidate line of the marker search.
struct CZaSort
{
    double vrednost;
    int marker;
};

class CTipskiPregled
{
public:
    // What a painting shows; the formwork outline is drawn unbent, without end marks, its
    // picked segment as a line and every segment value on its own segment.
    struct SCrtanje
    {
        unsigned long boja = 0;
        int oznakaPoc = 0, oznakaKraj = 0, kruzicPoc = 0, kruzicKraj = 0;
        int crtajMarkere = 1;
        ETipKuke kukaPoc{}, kukaKraj{};
        ETipPokazivaca pokazivacPoc{}, pokazivacKraj{};
        int selPoli = -1, selSegment = -1, selLabela = -1;
        double faktorTeksta = 1.0;
        OCArray<CPoliLinija2d> const* poliZaDijalog = nullptr;
        // Null: neither the shape nor its end marks.
        OCArray<CPoliLinija2d> const* savijenePoli = nullptr;
        bool oplata = false;
    };
    static void Crtanje(CCmndGfxContext* gc, CTipskiLinEnt const& tle, OCArray<CGabarit2d>& gabaritiLabela,
                        SCrtanje const& s);

    // The shape's marker index of the extra line beyond the last position of an axis of n
    // projections, as the shape itself numbers it (2 x positions - 1).
    static int DaljaLinija(int brojProjekcija) { return 2 * brojProjekcija + 1; }
    // The marker under the world point, within tol on both axes; (-2, -2) when there is none.
    static void MarkerPodTackom(CTipskiLinEnt const& tle, CTacka2d const& p, double tol, int& mx, int& my);
    // With a share of L only the outer and the extra lines may carry a marker.
    static bool Dozvoljen(CTipskiLinEnt const& tle, int mx, int my);
    // The hover marker follows the mouse; whether the window is to be painted again. The end
    // marker test leaves both markers of the shape as they were.
    static bool PomeriMarker(CTipskiLinEnt& tle, int mx, int my, int& podMisemX, int& podMisemY,
                             int& samoPocetni);
    // A right click on the marker: the start marker, or with kraj the end marker, which is put
    // back when the shape refuses it; whether the preview is to zoom to the new extents.
    static bool PostaviMarker(CTipskiLinEnt& tle, int mx, int my, bool kraj);
    // In XOR, grey on the background: a circle for a point that is no end marker, else a square.
    static void NacrtajMarkerPodMisem(CCmndGfxContext* gc, CTipskiLinEnt const& tle, int x, int y,
                                      int samoPocetni);
    // The default shape of both previews: six segments given to the shape with L along X.
    static CTipskiLinEnt PodrazumevaniOblik();
    // A copy of the shape with its dialog polylines, its segment data and markers refreshed.
    static void PostaviOblik(CTipskiLinEnt& tle, OCArray<CPoliLinija2d>& poliZaDijalog,
                             CTipskiLinEnt const& novi);

    // The mouse handlers of both previews after the framework's. The mouse moved to the point:
    // nothing while a dynamic pan or zoom runs; whether the window is to be painted again.
    static bool MisPomeren(CCmndGfxContext* gc, CPoint point, CTipskiLinEnt& tle, int& podMisemX,
                           int& podMisemY, int& samoPocetni);
    // A right click, nothing with Ctrl; whether the preview is to zoom to the new extents.
    static bool DesniKlik(CCmndGfxContext* gc, UINT flags, CPoint point, CTipskiLinEnt& tle);
    // A left click, nothing with Ctrl; whether the pick changed.
    static bool LeviKlik(CCmndGfxContext* gc, UINT flags, CPoint point, CTipskiLinEnt const& tle,
                         OCArray<CPoliLinija2d> const& poli, OCArray<CGabarit2d> const& gabariti, bool oplata,
                         int& selPoli, int& selSegment, int& selLabela);

    // A left click at the world point picks the nearest segment within tol, or a label whose box
    // enlarged by tol holds the point; whether the pick changed. In the formwork outline an edge
    // over exactly one projection picks its label, always as a change.
    static bool Izaberi(CTipskiLinEnt const& tle, OCArray<CPoliLinija2d> const& poli,
                        OCArray<CGabarit2d> const& gabariti, CTacka2d const& p, double tol, bool oplata,
                        int& selPoli, int& selSegment, int& selLabela);
};
