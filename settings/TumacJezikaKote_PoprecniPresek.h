// The interpreter of labels of bars drawn in cross section.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"
#include "settings/ZakonPromene.h"

class SETTINGS_API CTumacJezikaKote_PoprecniPresek : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_PoprecniPresek() = default;
    CTumacJezikaKote_PoprecniPresek(const CTumacJezikaKote_PoprecniPresek& other) = default;
    CTumacJezikaKote_PoprecniPresek& operator=(const CTumacJezikaKote_PoprecniPresek& other) = default;
    ~CTumacJezikaKote_PoprecniPresek() override = default;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    int32_t m_nBrojKomada = -1;
    SZakonPromene m_ZakonDuzine;
    bool m_bUzengija = false;
    CString m_sKomentar;
    CString m_sTekstPozicije;
    CFormatJedinice m_FormatDuzine;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    CString m_sOznakaUzengije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
    epgFormatPozicije m_FormatPozicije;
};
