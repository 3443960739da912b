// The sketch of one bar shape in a schedule cell: loaded from a position, a geometry or a sample
// shape, laid out for a column width, then measured and drawn. This form keeps what it was
// loaded with and lays itself out as a box 0.4 times as high as it is wide.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <optional>

class AcDbObjectId;
class AcGiTextStyle;
class CDC;
class CRect;

class ClKarikiranaSipka
{
public:
    ClKarikiranaSipka() = default;
    ClKarikiranaSipka(const ClKarikiranaSipka&) = default;
    ClKarikiranaSipka& operator=(const ClKarikiranaSipka&) = default;
    virtual ~ClKarikiranaSipka() = default;

    void SetFromPosition(CId pozicija);
    // An empty geometry leaves the sketch empty.
    void SetGeometry(const CGeometrijaSipke& geometrija, int obelezavanjeUglova);
    void SetSampleShape();

    // Exactly one of the device context and the text style is given; the width is in its units.
    int Layout(CDC* pDC, double sirina, double faktorSirine, AcGiTextStyle* stil, int jedinica,
               int brojDecimala, int zaobljenost, int sveDuzinePromenljivihSeg,
               int radijalnoObelezavanjeLukova, int obelezavanjePrecnikaPovijanja,
               int polarnoObelezavanjeKosihSeg);

    // Of the last layout; 0 when empty or not laid out.
    double GetHeight() const;
    double GetWidth() const;

    void DrawInRect(CDC* pDC, const CRect& rect, COLORREF bojaSipke, COLORREF bojaKote, COLORREF bojaTeksta,
                    int debljinaSipke, int debljinaKote) const;
    void DrawToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment, AcDbObjectId slojSipke,
                          AcDbObjectId slojKote, int bojaSipke, int bojaKote,
                          unsigned short bojaTeksta) const;

    bool IsLoaded() const { return m_bUcitana; }
    CId GetPozicija() const { return m_idPozicije; }

private:
    bool m_bUcitana = false;
    bool m_bRasporedjena = false;
    CId m_idPozicije;
    std::optional<CGeometrijaSipke> m_Geometrija;
    int m_nObelezavanjeUglova = 0;
    double m_dSirina = 0;
};
