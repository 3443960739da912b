// The preview entity of the typical shape placement: the shape's geometries in the colour of
// their kind (red when the shape refused the measured distances) and the guide line.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "host/AcDbEntity.h"

// A geometry with the map of its segments to those of the unbent geometry (empty unless bent).
struct CSavijenaGeometrijaSipke
{
    CGeometrijaSipke m_geometrija;
    OCArray<int> m_mapa;
};

class COMMAND_API CTipskiLinEntSample : public AcDbEntity
{
public:
    enum EVrstaBoje
    {
        evbSipka = 0,
        evbUzengija = 1,
        evbOplata = 2,
        evbMrezaUPreseku = 3,
    };

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // Empties the geometries and clears the invalid flag and the guide line.
    void Isprazni();
    // The colour index the geometries are drawn in.
    int Boja() const;
    // The colour index of the parts added to a bent bar, drawn apart when the settings ask.
    int BojaDodatihDelova() const;

    int m_bNevazeci = 0;
    int m_nVrstaBoje = evbSipka;
    OCArray<CSavijenaGeometrijaSipke> m_geometrije;
    int m_bImaVodilju = 0;
    CDuz m_vodilja;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};
