#include "settings/TumacJezikaKote_Serija.h"

bool CTumacJezikaKote_Serija::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                      OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskSerija, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskDuzina:
                             tekst = VrednostIliTilda(m_dDuzinaSerije, m_FormatDuzine);
                             return edDeo;
                         case eeskDeltaL:
                             tekst = m_ZakonDuzine.Formatiraj(m_FormatDuzine, -1);
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
