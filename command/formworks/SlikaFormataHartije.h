// The picture of the drawing frame dialog: the sheet, its frame inside the margins, the page of
// the folding plan and the fold lines, in paper metres fitted into the control.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "ui/CStatic.h"

class CSlikaFormataHartije : public CStatic
{
public:
    // The sheet as drawn (width and height after orientation).
    CTacka2d m_Velicina{0.21, 0.297};
    double m_dMarginaGore = 0.005;
    double m_dMarginaDole = 0.005;
    double m_dMarginaLevo = 0.02;
    double m_dMarginaDesno = 0.005;
    // The page of the folding plan; 0 without one.
    double m_dSirinaStrane = 0.0;
    double m_dVisinaStrane = 0.0;
    // Vertical folds from the left edge, horizontal ones from the bottom edge.
    CArray<double, double> m_PregibiX;
    CArray<double, double> m_PregibiY;

protected:
    void OnPaint() override;
};
