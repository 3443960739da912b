// A run of equal bar pieces that needs a constant series, or one piece that needs a single bar.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"

class ENTITYSTORE_API CPodaciZaPotrebnuKonstSeriju
{
public:
    // The line along which the bars are spread, with its LS and middle section parameters
    // (unused for a single bar).
    CLinijaSerije m_Linija;
    // The piece in its place (the first of the run).
    CGeometrijaSipke m_Geometrija;
    ETipKuke m_eKuka1 = etkSlobodan;
    ETipKuke m_eKuka2 = etkSlobodan;
    // Representative section parameters: middle, start, end.
    double m_dParamRep[3] = {0.5, 0.5, 0.5};
    // Non-zero when the end is an end of the divided bar itself, 0 at a splice.
    int m_nKraj1 = 0;
    int m_nKraj2 = 0;
};
