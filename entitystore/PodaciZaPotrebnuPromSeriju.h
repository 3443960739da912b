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
    // The area through the splice segments of the run's end pieces; the line is made from it.
    COblastSerije m_Oblast;
    // The first piece of the run in its place (turned back for a series turned about its axis).
    CGeometrijaSipke m_Geometrija;
    ETipKuke m_eKuka1 = etkSlobodan;
    ETipKuke m_eKuka2 = etkSlobodan;
    // The segment of the piece at which the bar was spliced.
    int m_nSegmentNastavljanja = -1;
    // How each listed segment varies along the series.
    OCArray<CFunkcijaSegmenta> m_arrFunkcije;
    CArray<int, int> m_arrSegmenti;
    // Non-zero when the end is an end of the divided bar itself, 0 at a splice.
    int m_nKraj1 = 0;
    int m_nKraj2 = 0;
};
