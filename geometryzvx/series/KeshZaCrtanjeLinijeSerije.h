// The drawing cache of a series line: what the series previews draw and pick, flattened into
// the cache system of the line (see CLinijaSerije::GetTransformToKesh).
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka2d.h"

class GEOMETRYZVX_API CKeshZaCrtanjeLinijeSerije
{
public:
    CKeshZaCrtanjeLinijeSerije() = default;

    // Empties every array and the series line; the centre, the base line and the bar angle stay.
    void Reset();
    // Appends the frame with its segment, second segment (-1 for none) and hidden flag.
    void DodajPoliOkvir(CPoliLinija2d const& okvir, int segment, int drugi, int skriven);
    int SredinaLukaIznad() const { return m_bSredinaLukaIznad; }

    // One entry per frame in each of the first four.
    CArray<CPoliLinija2d> m_nizOkvira;
    CArray<int> m_nizSegmentOkvira;
    CArray<int> m_nizSusedniSegmentOkvira;
    CArray<int> m_nizSkrivenOkvir;
    CArray<CDuz2d> m_nizSipki;
    CArray<CDuz2d> m_nizRetkihSipki;
    CArray<CTacka2d> m_nizPreseka;
    CArray<CTacka2d> m_nizRetkihPreseka;
    OCArray<CPoliLinija2d> m_nizOfsetnihLinija;
    // Ranges are polar angles about the centre (1) or distances along the base line (0).
    int m_bRadijalno = 0;
    CTacka2d m_Centar;
    CDuz2d m_OsnovnaDuz;
    double m_dUgaoSipki = 0.0;
    CArray<double> m_nizPocetakSegmenta;
    CArray<double> m_nizKrajSegmenta;
    int m_bSredinaLukaIznad = 1;
    CPoliLinija2d m_LinijaSerije2d;
};
