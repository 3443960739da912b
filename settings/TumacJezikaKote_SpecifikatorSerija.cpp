/*
 * Writes series specifier lines with the shared walk alone, so a length code gives the law of
 * length.
 */
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"

bool CTumacJezikaKote_SpecifikatorSerija::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                  OCArray<COznaceniTekst>& niz,
                                                                  const CDokument*) const
{
    return EvaluirajZajednicko(ejskSpecifikatorSerija, *this, format, niz);
}
