// The interpreter of the label at a drawn section: its label and scale.
#pragma once

#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"

class SETTINGS_API CTumacJezikaKote_SimbolPresekaOdrediste : public CTumacJezikaKote_SimbolPresekaIzvoriste
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    double m_dRazmera = 1;
};
