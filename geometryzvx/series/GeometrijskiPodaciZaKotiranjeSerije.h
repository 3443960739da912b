// The numbers of a whole series for its label: total bar count, covered length and the count
// and spacing of every segment. A length of -1 marks a record not yet filled.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"

class GEOMETRYZVX_API CGeometrijskiPodaciZaKotiranjeSerije
{
public:
    CGeometrijskiPodaciZaKotiranjeSerije() = default;
    CGeometrijskiPodaciZaKotiranjeSerije(CGeometrijskiPodaciZaKotiranjeSerije const&) = default;
    CGeometrijskiPodaciZaKotiranjeSerije& operator=(CGeometrijskiPodaciZaKotiranjeSerije const&) = default;

    int m_nUkupnoSipki = 0;
    double m_dDuzina = -1.0;
    OCArray<double> m_nizRazmaka;
    OCArray<int> m_nizBrojaSipki;
};
