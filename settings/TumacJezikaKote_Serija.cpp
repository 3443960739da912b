/*
 * Writes series labels from the series pieces; one format, m_FormatDuzine, serves both the series
 * length and the law of length.
 */
#include "settings/TumacJezikaKote_Serija.h"

bool CTumacJezikaKote_Serija::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                      OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskSerija, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     { return DeoSerije(*this, stavka, m_FormatDuzine, tekst, oznacen); });
}
