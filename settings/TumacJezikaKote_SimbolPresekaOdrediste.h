// The interpreter of the label at a drawn section: its label and scale.
#pragma once

#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SimbolPresekaOdrediste : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_SimbolPresekaOdrediste() = default;
    CTumacJezikaKote_SimbolPresekaOdrediste(const CTumacJezikaKote_SimbolPresekaOdrediste& other) = default;
    CTumacJezikaKote_SimbolPresekaOdrediste&
    operator=(const CTumacJezikaKote_SimbolPresekaOdrediste& other) = default;
    ~CTumacJezikaKote_SimbolPresekaOdrediste() override = default;

    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    CString m_sLabela;
    double m_dRazmera = 1;
};
