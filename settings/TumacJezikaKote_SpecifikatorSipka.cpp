#include "settings/TumacJezikaKote_SpecifikatorSipka.h"

bool CTumacJezikaKote_SpecifikatorSipka::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                 OCArray<COznaceniTekst>& niz,
                                                                 const CDokument*) const
{
    return Evaluiraj(ejskSpecifikatorSipka, format, niz,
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
                             tekst = m_FormatDuzine.Formatiraj(m_dHodSpirale);
                             return edDeo;
                         case eeskUkupnoNaCrtezu:
                             tekst.Format(L"%d", m_nUkupnoNaCrtezu);
                             return edDeo;
                         case eeskSirina:
                             tekst = m_FormatDuzine.Formatiraj(m_dPrecnikNavoja);
                             return edDeo;
                         case eeskPreklopSpirale:
                             tekst = m_FormatDuzine.Formatiraj(m_dPreklopSpirale);
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
