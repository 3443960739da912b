// The preview of the contour side shaping dialog: the background outlines, the given and the
// shaped outline, the selected side and the side under the mouse. It keeps the selection; a
// click on another side selects it through the dialog.
#pragma once

#include "geometryzvx/primitives/Tacka2d.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"

class CPomeranjeStranicaKontureDlg;

class CPomeranjeStranicaKontureGC : public CEditWithCmndGC
{
public:
    CPomeranjeStranicaKontureGC();
    using CEditWithCmndGC::GetGC;

    // The side nearest to the point (in the outline's own coordinates) within h, the later one
    // at equal distance; false when none.
    bool NadjiStranicu(const CTacka2d& p, double h, int& stranica, int& kontura) const;

    void PreDraw() override;
    void Draw() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    CPomeranjeStranicaKontureDlg* m_pDlg = nullptr;
    // Contour -1 is the outer contour or the polyline, 0 and on the holes.
    int m_nStranica = 0, m_nKontura = -1;
    int m_nStranicaPodMisem = -1, m_nKonturaPodMisem = -1;
    pgLinija m_olovkaPodMisem, m_olovkaIzabrane;
    // Device pixels within which the mouse captures a side.
    static constexpr int kHvatanje = 6;

private:
    // The mouse point in the outline's own coordinates.
    CTacka2d UKonturi(CPoint point);
};
