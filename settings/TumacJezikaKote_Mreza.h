// The interpreter of labels of mesh sheets in plan.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_Mreza : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nPozicija = -1;
    int32_t m_nPodbroj = -1; // the sheet of a cut mesh; none below 0
    int32_t m_nBrojKomada = -1;
    CString m_sOznakaMreze;
    bool m_bOznakaUZagradi = false; // the designation of a two-sided mesh in brackets
    double m_dDuzinaTable = -1;
    CString m_sKomentar;
    bool m_bObostrano = false;
    double m_dSirinaTable = -1;
    double m_dPreklopPoDuzini = -1;
    double m_dPreklopPoSirini = -1;
    CString m_sTekstPozicije;
    CString m_sOpisPozicije;
    int32_t m_nBrojOplata = 1;
    CFormatJedinice m_FormatDuzine;
    CString m_sOznakaObostrano;
    epgFormatPozicije m_FormatPozicije;
};
