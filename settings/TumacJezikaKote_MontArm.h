// The interpreter of labels of assembly reinforcement.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"
#include "settings/ZakonPromene.h"

// Holds the values of one assembly reinforcement label, to be filled in before the template is
// evaluated. The shared pieces find these fields by name at compile time, so renaming one can
// silently turn its code into one that is not served.
class SETTINGS_API CTumacJezikaKote_MontArm : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nBrojKomada = -1;
    double m_dDuzinaSerije = -1;
    SZakonPromene m_ZakonDuzine{-1.0};
    // At -1 the label shows "~".
    double m_dRazmak = -1;
    bool m_bObostrano = false;
    CString m_sKomentar;
    CString m_sTekstPozicije;
    int32_t m_nPozicija = -1;
    CFormatJedinice m_FormatDuzineSerije;
    CFormatJedinice m_FormatDuzine;
    CFormatJedinice m_FormatRazmaka;
    CString m_sOznakaObostrano;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    epgFormatPozicije m_FormatPozicije;
    CString m_sOznakaOplate;
    // Multiplies m_nBrojKomada in the total codes.
    int32_t m_nBrojOplata = 1;
};
