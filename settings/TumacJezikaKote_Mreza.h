// The interpreter of labels of mesh sheets in plan.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_Mreza : public ATumacJezikaKote, public SPoljaTable
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    bool m_bOznakaUZagradi = false; // the designation of a two-sided mesh in brackets
    bool m_bObostrano = false;
    CString m_sOpisPozicije;
    CString m_sOznakaObostrano;
};
