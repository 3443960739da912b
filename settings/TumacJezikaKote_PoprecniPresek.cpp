#include "settings/TumacJezikaKote_PoprecniPresek.h"

bool CTumacJezikaKote_PoprecniPresek::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                              OCArray<COznaceniTekst>& niz,
                                                              const CDokument*) const
{
    return Evaluiraj(ejskPoprecniPresek, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskBrojKomada:
                             tekst = Broj(m_nBrojKomada);
                             return edDeo;
                         case eeskDuzina:
                             tekst = m_ZakonDuzine.Formatiraj(m_FormatDuzine, -1);
                             return edDeo;
                         case eeskKomentar:
                             tekst = m_sKomentar;
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
