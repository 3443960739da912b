#include "settings/TumacJezikaKote_Mreza.h"

bool CTumacJezikaKote_Mreza::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskMreza, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskBrojKomada:
                             tekst.Format(L"%d", m_nBrojKomada);
                             return edDeo;
                         case eeskPrecnik:
                             tekst = m_bObostrano && m_bOznakaUZagradi ? L"(" + m_sOznakaMreze + L")"
                                                                       : m_sOznakaMreze;
                             return edDeo;
                         case eeskDuzina:
                             tekst = m_FormatDuzine.Formatiraj(m_dDuzinaTable);
                             return edDeo;
                         case eeskSirina:
                             tekst = m_FormatDuzine.Formatiraj(m_dSirinaTable);
                             return edDeo;
                         case eeskDeltaL:
                             tekst = m_FormatDuzine.Formatiraj(m_dPreklopPoDuzini);
                             return edDeo;
                         case eeskDeltaB:
                             tekst = m_FormatDuzine.Formatiraj(m_dPreklopPoSirini);
                             return edDeo;
                         case eeskOznakaOplate:
                             tekst = m_sOpisPozicije;
                             return edDeo;
                         case eeskGrckoSlovo:
                             return edNeusluzen;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
