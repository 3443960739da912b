// The interpreter of labels of bar series in plan, longitudinal and cross section.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"
#include "settings/ZakonPromene.h"

class SETTINGS_API CTumacJezikaKote_Serija : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_Serija() = default;
    CTumacJezikaKote_Serija(const CTumacJezikaKote_Serija&) = delete;
    CTumacJezikaKote_Serija& operator=(const CTumacJezikaKote_Serija&) = delete;
    ~CTumacJezikaKote_Serija() override = default;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    int32_t m_nBrojKomada = -1;
    double m_dDuzinaSerije = -1;
    SZakonPromene m_ZakonDuzine;
    OCArray<double> m_arrRazmaci;
    bool m_bObostrano = false;
    bool m_bUzengija = false;
    CString m_sKomentar;
    CString m_sTekstPozicije;
    CFormatJedinice m_FormatDuzine;
    CFormatJedinice m_FormatRazmaka;
    CString m_sOznakaObostrano;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    CString m_sOznakaUzengije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
    epgFormatPozicije m_FormatPozicije;
    CString m_sSeparatorRazmaka = L"/";
};
