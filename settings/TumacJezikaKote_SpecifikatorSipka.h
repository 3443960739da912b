// The interpreter of specifier lines of single bars and spirals.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SpecifikatorSipka
    : public TTumacZajednickihDelova<ejskSpecifikatorSipka, CTumacJezikaKote_SpecifikatorSipka>,
      public SPoljaSipke
{
public:
    int32_t m_nBrojKomada = -1;
    int32_t m_nUkupnoNaCrtezu = -1;
};
