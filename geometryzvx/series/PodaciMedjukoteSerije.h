// What the drawing of one intermediate dimension of a series needs: anchor, text direction,
// the segment, where the connecting line meets it, and the count, spacing and length of its
// bars. The members marked as kept belong to the drawing of the series entities.
#pragma once

#include "classlib/CString.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class GEOMETRYZVX_API CPodaciMedjukoteSerije
{
public:
    CPodaciMedjukoteSerije() = default;
    CPodaciMedjukoteSerije(CPodaciMedjukoteSerije const&) = default;
    CPodaciMedjukoteSerije& operator=(CPodaciMedjukoteSerije const&) = default;

    // The point of the segment at the position parameter, moved by the offset.
    CTacka m_TackaKote;
    // The plane normal, turned to the +Z side of the user coordinate system.
    CVektor m_Normala;
    // The segment direction (tangent of an arc) turned by the text slope about the normal.
    CVektor m_PravacTeksta;
    // The same before the text slope; set for a series area only.
    CVektor m_PravacSegmenta;
    CPoliLinija3d m_GeometrijaSegmenta;
    // Where the connecting line meets the segment.
    CTacka m_TackaNaSegmentu;
    int m_nDodatni1 = 0; // kept
    int m_nBrojSipki = 0;
    CString m_strDodatni1; // kept
    CString m_strDodatni2; // kept
    // The segment's share of the covered length.
    double m_dDuzinaSegmenta = 0.0;
    CString m_strDodatni3; // kept
    int m_nDodatni2 = 0;   // kept
    int m_nDodatni3 = 0;   // kept
    double m_dRazmak = 1.0;
    // The second point of the connecting line.
    CTacka m_TackaSmeraVezneLinije;
    CString m_strDodatni4; // kept
    CString m_strDodatni5; // kept
    int m_bDodatni = 1;    // kept
};
