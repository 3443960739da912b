// The interpreter of bar labels.
#pragma once

#include "settings/BrojKomadaSipki.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"
#include "settings/ZakonPromene.h"

class SETTINGS_API CTumacJezikaKote_Sipka : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_Sipka() = default;
    CTumacJezikaKote_Sipka(const CTumacJezikaKote_Sipka& other) = default;
    CTumacJezikaKote_Sipka& operator=(const CTumacJezikaKote_Sipka& other) = default;
    ~CTumacJezikaKote_Sipka() override = default;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    CBrojKomadaSipki m_BrojKomadaSipki;
    SZakonPromene m_ZakonDuzine;
    bool m_bObostrano = false;
    bool m_bUzengija = false;
    CString m_sKomentar;
    double m_dHodSpirale = -1;
    double m_dPrecnikNavoja = -1;
    double m_dPreklopSpirale = 0;
    CString m_sTekstPozicije;
    CFormatJedinice m_FormatDuzine;
    CString m_sOznakaObostrano;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    CString m_sOznakaUzengije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
    epgFormatPozicije m_FormatPozicije;
    bool m_bNx1KaoN = false;
};
