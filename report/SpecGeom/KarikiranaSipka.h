// The sketch of one bar shape in a schedule cell: loaded from a position, a geometry or a sample
// shape, laid out for a column width, then measured and drawn. This form keeps what it was
// loaded with and lays itself out as a box 0.4 times as high as it is wide.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"

#include <optional>

class AcDbObjectId;
class AcGiTextStyle;
class CDC;
class CRect;
class ClGePolyline3d;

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
    // Which bar of a variable position the sketch shows; -1 the position as a whole.
    void SetIndeksPreseka(int indeks) { m_nIndeksPreseka = indeks; }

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

    // For a polyline whose extents reach out along all three axes: 1 and the turn about x, then
    // y, that shows its segments least shortened; else 0 and the identity.
    static int GetBest3DViewMatrix(const ClGePolyline3d& poli, AcGeMatrix3d& m);
    // The polyline the layout starts from: the source, turned to its best view unless the
    // orientation is kept, with the first pair of overlapping collinear straight segments set
    // apart. Sets the 3D flag for a bar that does not lie in one axis plane.
    ClGePolyline3d& BuildSketchPolyline(ClGePolyline3d& result, const ClGePolyline3d& source,
                                        int keepOrientation);

    bool IsLoaded() const { return m_bUcitana; }
    int Is3D() const { return m_b3D; }
    CId GetPozicija() const { return m_idPozicije; }

private:
    bool m_bUcitana = false;
    bool m_bRasporedjena = false;
    CId m_idPozicije;
    std::optional<CGeometrijaSipke> m_Geometrija;
    int m_nObelezavanjeUglova = 0;
    double m_dSirina = 0;
    int m_b3D = 0;
    int m_nIndeksPreseka = -1;
};
