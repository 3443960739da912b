// Splits a polyline that passed through the modifier chain, by its segment map, into the end
// marks before the bar, the bar itself and the end marks after it.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/contours/PoliLinija3d.h"

template <class T> class OCArray;

class GEOMETRYZVX_API CAnalizatorModifikovanePoliLinije3d
{
public:
    enum EPravilo
    {
        pCela = 0,             // the polyline stays whole
        pOdvojiPokazivace = 1, // the end marks are split off
    };

    // A non-empty map holds at least one entry per segment of p.
    CAnalizatorModifikovanePoliLinije3d(CPoliLinija3d const& p, OCArray<int> const* mapa, EPravilo pravilo);

    CPoliLinija3d m_PoliPocetak;
    CPoliLinija3d m_PoliSredina;
    CPoliLinija3d m_PoliKraj;
    // The first segment of each part in the modified polyline; -1 for an empty part.
    int m_iPocetak = -1;
    int m_iSredina = -1;
    int m_iKraj = -1;
};
