// The interpreter of labels of meshes drawn in cross section: lengths and counts that are not
// above 0 give no piece.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_MrezaUPoprecnomPreseku : public ATumacJezikaKote, public SPoljaTable
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    CString m_sOznakaOplate;

protected:
    // The evaluation in the given language.
    bool Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz) const;
};
