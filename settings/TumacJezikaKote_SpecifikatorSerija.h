// The interpreter of specifier lines of bar series.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SpecifikatorSerija : public ATumacJezikaKote,
                                                         public SPoljaPozicijeSipke,
                                                         public SPoljaObostrano,
                                                         public SPoljaRazmaka
{
public:
    CTumacJezikaKote_SpecifikatorSerija() = default;
    CTumacJezikaKote_SpecifikatorSerija(const CTumacJezikaKote_SpecifikatorSerija&) = delete;
    CTumacJezikaKote_SpecifikatorSerija& operator=(const CTumacJezikaKote_SpecifikatorSerija&) = delete;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nBrojKomada = -1;
    int32_t m_nUkupnoNaCrtezu = -1;
};
