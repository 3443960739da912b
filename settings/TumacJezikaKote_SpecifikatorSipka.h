// The interpreter of specifier lines of single bars and spirals.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"
#include "settings/ZakonPromene.h"

class SETTINGS_API CTumacJezikaKote_SpecifikatorSipka : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_SpecifikatorSipka() = default;
    CTumacJezikaKote_SpecifikatorSipka(const CTumacJezikaKote_SpecifikatorSipka& other) = default;
    CTumacJezikaKote_SpecifikatorSipka& operator=(const CTumacJezikaKote_SpecifikatorSipka& other) = default;
    ~CTumacJezikaKote_SpecifikatorSipka() override = default;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    int32_t m_nBrojKomada = -1;
    SZakonPromene m_ZakonDuzine;
    bool m_bUzengija = false;
    bool m_bObostrano = false;
    int32_t m_nUkupnoNaCrtezu = -1;
    double m_dHodSpirale = -1;
    double m_dPrecnikNavoja = -1;
    double m_dPreklopSpirale = 0;
    CString m_sTekstPozicije;
    CFormatJedinice m_FormatDuzine;
    CString m_sOznakaObostrano;
    epgFormatPozicije m_FormatPozicije;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    CString m_sOznakaUzengije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
};
