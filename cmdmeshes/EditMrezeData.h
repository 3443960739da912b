// One mesh of the mesh series preview: what the preview tiles and draws of it. Lengths of B and
// L in metres, the geometry in drawing units.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "classlib/CString.h"

class CEditMrezeData
{
public:
    CEditMrezeData() = default;
    // From a placed or sample mesh: its area becomes both the initial and the current area;
    // quantities 1, 0, 0; the colour is the caller's.
    CEditMrezeData(CMreza const& mreza, double B, double L);

    int m_nDijagonala = 0;
    CReferentnaTabla m_refTabla;
    double m_dB = 0;
    double m_dL = 0;
    int m_nKolicina1 = 1;
    int m_nKolicina2 = 0;
    int m_nKolicina3 = 0;
    int m_bAuto = 1;
    int m_bCikCak = 1;
    CPodaciPoplocavanja m_poplocavanje;
    // As the dialog loaded it; side offsets are measured from here.
    CPovrsina3d m_pocetnaOblast;
    // What is tiled.
    CPovrsina3d m_oblast;
    int m_nStanjePoplocanosti = 0;
    OCArray<CTabla> m_tabli;
    CString m_strStilKotiranja;
    // Host colour index.
    int m_nBoja = 0;
};
