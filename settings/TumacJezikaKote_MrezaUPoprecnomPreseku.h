// The interpreter of labels of meshes drawn in cross section: lengths and counts that are not
// above 0 give no piece.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_MrezaUPoprecnomPreseku : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    int32_t m_nPodbroj = -1; // none below 0
    int32_t m_nBrojKomada = -1;
    CString m_sOznakaMreze;
    double m_dDuzinaTable = -1;
    CString m_sKomentar;
    double m_dSirinaTable = -1;
    double m_dPreklopPoDuzini = -1;
    double m_dPreklopPoSirini = -1;
    CString m_sTekstPozicije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
    CFormatJedinice m_FormatDuzine;
    epgFormatPozicije m_FormatPozicije;

protected:
    // The evaluation in the given language.
    bool Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz) const;
};
