// The interpreter of specifier lines of meshes in cross section: the values and codes of meshes
// drawn in cross section, in the specifier's language.
#pragma once

#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

class SETTINGS_API CTumacJezikaKote_SpecMrezeUPoprecnomPreseku
    : public CTumacJezikaKote_MrezaUPoprecnomPreseku
{
public:
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;
};
