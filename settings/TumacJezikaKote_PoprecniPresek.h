// The interpreter of labels of bars drawn in cross section.
#pragma once

#include "settings/PoljaTumacaJezikaKote.h"
#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_PoprecniPresek : public ATumacJezikaKote, public SPoljaPozicijeSipke
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    int32_t m_nBrojKomada = -1;
    CString m_sKomentar;
};
