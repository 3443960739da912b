// The interpreter of specifier lines of single bars and spirals.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SpecifikatorSipka : public ATumacJezikaKote,
                                                        public SPoljaPozicijeSipke,
                                                        public SPoljaObostrano,
                                                        public SPoljaSpirale
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nBrojKomada = -1;
    int32_t m_nUkupnoNaCrtezu = -1;
};
