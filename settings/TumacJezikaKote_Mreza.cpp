/*
 * Writes mesh labels in plan by giving the designation and the formwork code its own text and
 * leaving the other codes to the sheet pieces.
 */
#include "settings/TumacJezikaKote_Mreza.h"

bool CTumacJezikaKote_Mreza::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskMreza, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         // The brackets need both flags; m_bObostrano alone still controls the
                         // separate two-sided piece.
                         case eeskPrecnik:
                             tekst = m_bObostrano && m_bOznakaUZagradi ? L"(" + m_sOznakaMreze + L")"
                                                                       : m_sOznakaMreze;
                             return edDeo;
                         case eeskOznakaOplate:
                             tekst = m_sOpisPozicije;
                             return edDeo;
                         default:
                             // With false, a count or length of 0 is written instead of being
                             // skipped.
                             return DeoTable(*this, stavka, false, tekst, oznacen);
                         }
                     });
}
