// The large preview of a typical bar shape: the shape as it is bent, a segment or projection
// label picked with the left button, the start marker moved with the right button and the end
// marker with Shift, the admissible grid point under the mouse shown in XOR. Its static routine
// paints a typical shape into any preview: the grid of its key positions, the bent shape, the
// marks at its ends, the segment values, the projection labels with their hit boxes and the
// start and end markers.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class CCmndGfxContext;
class CDC;
class IParentTipskaDlg;
class CSavijacGeometrijeSipke;
template <class TYPE, class ARG_TYPE> class CArray;
enum ETipKuke : int;

class COMMAND_API CEditWithCmndGCTipska : public CEditWithCmndGC
{
public:
    // The default shape, not bent yet.
    CEditWithCmndGCTipska();
    ~CEditWithCmndGCTipska() override;

    // A copy of the shape with its dialog polylines, no pick, its segment data and markers
    // refreshed; the bent polylines wait for RefreshujSavijeneGeom.
    void SetTipskiLinEnt(CTipskiLinEnt const& tle);
    // With the markers as the user left them.
    CTipskiLinEnt const& GetTipskiLinEnt() const { return m_tipskiLinEnt; }
    // Not owned; set before the control can be clicked.
    void SetParentDlgInterface(IParentTipskaDlg* parent) { m_pParentDlg = parent; }
    void NeCrtajMarkere() { m_bCrtajMarkere = 0; }
    void PostaviOznakuPoc(int b) { m_bOznakaPoc = b; }
    void PostaviOznakuKraj(int b) { m_bOznakaKraj = b; }
    void PostaviKruzicPoc(int b) { m_bKruzicPoc = b; }
    void PostaviKruzicKraj(int b) { m_bKruzicKraj = b; }
    // One bent polyline per dialog polyline; the bender's hook sizes follow the shape's size.
    void RefreshujSavijeneGeom(CSavijacGeometrijeSipke const& savijac);

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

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

    // The dialog writes the end kinds, edits the working copy and reads the pick directly.
    ETipKuke m_eTipKuke1{};
    ETipKuke m_eTipKuke2{};
    ETipPokazivaca m_eTipPokazivaca1{};
    ETipPokazivaca m_eTipPokazivaca2{};
    CTipskiLinEnt m_tipskiLinEnt;
    IParentTipskaDlg* m_pParentDlg = nullptr;
    OCArray<CPoliLinija2d> m_poliZaDijalog;
    OCArray<CPoliLinija2d> m_savijenePoli;
    OCArray<CGabarit2d> m_gabaritiLabela;
    int m_nSelPoli = -1;
    int m_nSelSegment = -1;
    int m_nSelLabela = -1;
    int m_bMarkerSamoPocetni = 0;
    int m_nMarkerPodMisemX = -2;
    int m_nMarkerPodMisemY = -2;
    int m_bCrtajMarkere = 1;
    int m_bOznakaPoc = 0;
    int m_bOznakaKraj = 0;
    int m_bKruzicPoc = 0;
    int m_bKruzicKraj = 0;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
};
