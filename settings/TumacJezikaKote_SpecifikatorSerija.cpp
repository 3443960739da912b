#include "settings/TumacJezikaKote_SpecifikatorSerija.h"

bool CTumacJezikaKote_SpecifikatorSerija::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                  OCArray<COznaceniTekst>& niz,
                                                                  const CDokument*) const
{
    return Evaluiraj(ejskSpecifikatorSerija, format, niz,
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
                         case eeskRazmak:
                             tekst = ListaRazmaka(m_arrRazmaci, m_FormatRazmaka, m_sSeparatorRazmaka);
                             return edDeo;
                         case eeskUkupnoNaCrtezu:
                             tekst.Format(L"%d", m_nUkupnoNaCrtezu);
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
