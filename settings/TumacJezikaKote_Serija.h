// The interpreter of labels of bar series in plan, longitudinal and cross section.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_Serija : public ATumacJezikaKote, public SPoljaSerije
{
public:
    CTumacJezikaKote_Serija() = default;
    CTumacJezikaKote_Serija(const CTumacJezikaKote_Serija&) = delete;
    CTumacJezikaKote_Serija& operator=(const CTumacJezikaKote_Serija&) = delete;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nBrojKomada = -1;
    double m_dDuzinaSerije = -1;
    CString m_sKomentar;
};
