/*
 * Writes the label of a drawn section with the base walk, passing the address of its scale so that
 * code is served.
 */
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"

bool CTumacJezikaKote_SimbolPresekaOdrediste::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Tumaci(ejskSimbolPresekaOdrediste, format, niz, &m_dRazmera);
}
