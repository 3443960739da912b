/*
 * Writes labels of meshes in cross section by running the sheet pieces with the positive-only
 * rule.
 */
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"

bool CTumacJezikaKote_MrezaUPoprecnomPreseku::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Tumaci(ejskMrezaUPoprecnomPreseku, format, niz);
}

// The language is a parameter so that a derived interpreter can reuse the same pieces; a template
// in any language other than the one passed is refused before a piece is made.
bool CTumacJezikaKote_MrezaUPoprecnomPreseku::Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz) const
{
    // A count or length that is not above 0 (or not a number) gives no piece.
    return Evaluiraj(jezik, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     { return DeoTable(*this, stavka, true, tekst, oznacen); });
}
