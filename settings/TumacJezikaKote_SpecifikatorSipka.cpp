/*
 * Passes the format and this object to the shared evaluator for the bar specifier kind and returns
 * its answer; the document is unused.
 */
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"

bool CTumacJezikaKote_SpecifikatorSipka::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                 OCArray<COznaceniTekst>& niz,
                                                                 const CDokument*) const
{
    return EvaluirajZajednicko(ejskSpecifikatorSipka, *this, format, niz);
}
