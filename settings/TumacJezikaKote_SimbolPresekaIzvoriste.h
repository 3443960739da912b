// The interpreter of the label at the place where a section is cut.
#pragma once

#include "settings/TumacJezikaKote.h"

class SETTINGS_API CTumacJezikaKote_SimbolPresekaIzvoriste : public ATumacJezikaKote
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    CString m_sLabela;

protected:
    // The evaluation in the given language: the label, and the scale when it is given.
    bool Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                const double* razmera) const;
};
