// The choices of LPresek: the line along which bar sections are laid (its offsets and one series
// segment per segment) and what every section made along it shares.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "geometryzvx/series/LinijaPoprecnogPreseka.h"

class CMDSECTIONS_API CPodaciDuzLinije
{
public:
    // An empty line and the global appearance of bars in cross section.
    CPodaciDuzLinije();

    CLinijaPoprecnogPreseka m_linija;
    CId m_idPozicije;
    CString m_strKomentar;
    CString m_strStilKotiranja;
    int m_nTipKotiranja = 0;
    int m_bSpecifikacija = 0;
    CParametriPrikazaEntiteta m_parametriPrikaza;
};
