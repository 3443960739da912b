// The interpreter of specifier lines of bar series.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

// Holds the values of one series specifier line for the shared walk, which serves the count and
// the total on the drawing because fields with these names exist. Objects cannot be copied.
class SETTINGS_API CTumacJezikaKote_SpecifikatorSerija
    : public TTumacZajednickihDelova<ejskSpecifikatorSerija, CTumacJezikaKote_SpecifikatorSerija>,
      public SPoljaSerije
{
public:
    CTumacJezikaKote_SpecifikatorSerija() = default;
    CTumacJezikaKote_SpecifikatorSerija(const CTumacJezikaKote_SpecifikatorSerija&) = delete;
    CTumacJezikaKote_SpecifikatorSerija& operator=(const CTumacJezikaKote_SpecifikatorSerija&) = delete;

    int32_t m_nBrojKomada = -1;
    int32_t m_nUkupnoNaCrtezu = -1;
};
