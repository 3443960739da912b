#include "settings/TumacJezikaKote_MontArm.h"

bool CTumacJezikaKote_MontArm::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                       OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskMontArm, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskDuzina:
                             tekst = VrednostIliTilda(m_dDuzinaSerije, m_FormatDuzineSerije);
                             return edDeo;
                         case eeskRazmak:
                             tekst = VrednostIliTilda(m_dRazmak, m_FormatRazmaka);
                             return edDeo;
                         case eeskDeltaL:
                             tekst = m_ZakonDuzine.Formatiraj(m_FormatDuzine, -1);
                             return edDeo;
                         default:
                             return ZajednickiDeo(*this, stavka, m_nBrojKomada, tekst, oznacen);
                         }
                     });
}
