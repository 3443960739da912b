// One stirrup series cut by a cross section, with where its stirrup lies in the section plane:
// the series, for a variable series which of its bars is cut, the turns by π about X and then
// about Y, the translation applied last, and the series' spacing at the cut (drawing units).
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/primitives/Vektor.h"

class CMDSECTIONS_API CPodaciSerijeZaPresek
{
public:
    CId m_idSerije;
    int m_nIndeksSipke = -1;
    CVektor m_translacija{0, 0, 0};
    int m_bRotiranOkoX = 0;
    int m_bRotiranOkoY = 0;
    double m_dRazmak = 0;

    // Shifts the translations so that the smallest X and the smallest Y among them are 0; Z
    // stays.
    static void NormalizujTranslacije(OCArray<CPodaciSerijeZaPresek>& podaci);
};
