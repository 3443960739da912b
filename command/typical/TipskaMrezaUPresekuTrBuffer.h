// What the mesh module hands to the placement jig for a typical mesh in section.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "entitystore/Tabla.h"

struct STipskaMrezaUPresekuTrBuffer
{
    // The numbers start at 0 (the cut index then reads as none).
    int m_nIndeksSecenja = 0;
    int m_nBocneTacke = 0;
    CString m_strKomentar;
    CString m_strStilKote;
    double m_dUpravnaDuzina = 0;
    OCArray<CTabla> m_tabli;
    int m_nStanjePoplocanosti = 0;
    CPodaciPoplocavanja m_poplocavanje;
    int m_bUpravnoPoplocavanje = 0;
    int m_bObrniGeometrijuZaPopl = 0;
    CId m_idOplata;
    CId m_idPozicijaMreze;
};
