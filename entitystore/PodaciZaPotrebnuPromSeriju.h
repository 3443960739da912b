// A run of pieces of one shape whose splice segment changes evenly: it needs a variable series.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/EntityStoreApi.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

class ENTITYSTORE_API CPodaciZaPotrebnuPromSeriju
{
public:
    CLinijaSerije m_Linija;
    COblastSerije m_Oblast;
    CGeometrijaSipke m_Geometrija;
    ETipKuke m_eKuka1 = etkSlobodan;
    ETipKuke m_eKuka2 = etkSlobodan;
    int m_nSegmentNastavljanja = -1;
    // How each listed segment varies along the series.
    OCArray<CFunkcijaSegmenta> m_arrFunkcije;
    CArray<int, int> m_arrSegmenti;
    int m_nKraj1 = 0;
    int m_nKraj2 = 0;
};
