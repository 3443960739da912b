// The interpreter of the label at a drawn section: its label and scale.
#pragma once

#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SimbolPresekaOdrediste : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    CString m_sLabela;
    double m_dRazmera = 1;
};
