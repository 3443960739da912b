// The interpreter of labels of bars drawn in cross section.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_PoprecniPresek
    : public TTumacZajednickihDelova<ejskPoprecniPresek, CTumacJezikaKote_PoprecniPresek>,
      public SPoljaPozicijeSipke
{
public:
    int32_t m_nBrojKomada = -1;
    CString m_sKomentar;
};
