// The large preview of a typical formwork outline, or of the outline of a typical mesh in
// cross section: the outline unbent, a segment or projection label picked with the left button
// (an edge over exactly one projection picks its label), the start marker moved with the right
// button and the end marker with Shift, the admissible grid point under the mouse in XOR.
#pragma once

#include "coresvc/OCArray.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class IParentTipskaOplataDlg;

class CEditWithCmndGCTipskaOplata : public CEditWithCmndGC
{
public:
    // The default shape of the typical shape preview.
    CEditWithCmndGCTipskaOplata();
    ~CEditWithCmndGCTipskaOplata() override;

    // A copy of the outline with its dialog polylines, no pick, its segment data and markers
    // refreshed.
    void SetTipskiLinEnt(CTipskiLinEnt const& tle);
    CTipskiLinEnt const& GetTipskiLinEnt() const { return m_tipskiLinEnt; }

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override;

    // The dialog writes the mesh switch and its interface (not owned) and reads the pick.
    int m_bMrezaUPreseku = 0;
    CTipskiLinEnt m_tipskiLinEnt;
    IParentTipskaOplataDlg* m_pParentDlg = nullptr;
    OCArray<CPoliLinija2d> m_poliZaDijalog;
    OCArray<CGabarit2d> m_gabaritiLabela;
    int m_nSelPoli = -1;
    int m_nSelSegment = -1;
    int m_nSelLabela = -1;
    int m_bMarkerSamoPocetni = 0;
    int m_nMarkerPodMisemX = -2;
    int m_nMarkerPodMisemY = -2;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
};
