// A small picture of the page with its margins and the header line, the paper's proportions kept
// and centred in the control, with a 4-pixel shadow.
#pragma once

#include "ui/CStatic.h"

class CReportSettings;

class CStaticMarginsPreview : public CStatic
{
public:
    // Null shows only the background; not owned.
    void SetSettings(const CReportSettings* settings);

    // Pixels of a length in metres along x and along y.
    int X(double x) const { return int(x * m_dRazmera + 0.5) + m_nPomakX; }
    int Y(double y) const { return int(y * m_dRazmera + 0.5) + m_nPomakY; }

    const CReportSettings* m_pSettings = nullptr;
    int m_nPomakX = 0;
    int m_nPomakY = 0;
    // Pixels a metre.
    double m_dRazmera = 500;

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void Preslikavanje();
};
