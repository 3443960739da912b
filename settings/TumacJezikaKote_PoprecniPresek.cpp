/*
 * Writes labels of cut bars by handing the interpreter's own fields to the shared walk, with no
 * code treated specially.
 */
#include "settings/TumacJezikaKote_PoprecniPresek.h"

bool CTumacJezikaKote_PoprecniPresek::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                              OCArray<COznaceniTekst>& niz,
                                                              const CDokument*) const
{
    return EvaluirajZajednicko(ejskPoprecniPresek, *this, format, niz);
}
