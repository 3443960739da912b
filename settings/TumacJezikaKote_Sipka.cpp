/*
 * Writes bar labels from the shared pieces, except for the piece count, whose text comes from
 * m_BrojKomadaSipki.
 */
#include "settings/TumacJezikaKote_Sipka.h"

bool CTumacJezikaKote_Sipka::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    // Taken once before the walk, so all total codes of a template use the same number.
    int ukupno = m_BrojKomadaSipki.DajUkupanBrojKomada();
    return Evaluiraj(ejskSipka, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         // Handled here because the count is an object with its own notation, not
                         // a plain number.
                         case eeskBrojKomada:
                             tekst = m_BrojKomadaSipki.Tekst(true, m_bNx1KaoN);
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, ukupno, tekst, oznacen);
                         }
                     });
}
