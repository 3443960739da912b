/*
 * Writes mesh specifier lines with the inherited cross-section walk; only the language differs, so
 * a plain cross-section template is refused.
 */
#include "settings/TumacJezikaKote_SpecMrezeUPoprecnomPreseku.h"

bool CTumacJezikaKote_SpecMrezeUPoprecnomPreseku::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                          OCArray<COznaceniTekst>& niz,
                                                                          const CDokument*) const
{
    return Tumaci(ejskSpecMrezeUPoprecnomPreseku, format, niz);
}
