/*
 * Supplies the values for a label template written in the stock-bar language: Evaluiraj calls back
 * with a template item, and the callback answers with the text for its code, so the members must
 * be set before the call.
 */
#include "report/cutting/TumacJezikaKote_SpecProizvodgjackaSipka.h"

CTumacJezikaKote_SpecProizvodgjackaSipka::~CTumacJezikaKote_SpecProizvodgjackaSipka() = default;

bool CTumacJezikaKote_SpecProizvodgjackaSipka::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                       OCArray<COznaceniTekst>& niz,
                                                                       const CDokument*) const
{
    // The callback's result says whether tekst becomes a piece: edDeo for yes, edBezDela for no.
    // Its third argument is not used here.
    return Evaluiraj(ejskSpecProizvogjackeSipke, format, niz,
                     [this](const CStavkaStilaKote& stavka, CString& tekst, bool&)
                     {
                         switch (stavka.DajKod())
                         {
                         // The code names do not describe the values given here: eeskPozicija
                         // yields the used share in percent, eeskBrojKomada the pattern's number
                         // and eeskPrecnik the shaping. Check the member, not the code's name,
                         // before changing a case.
                         case eeskPozicija:
                             tekst = m_strProcenatIskoriscenja;
                             return edDeo;
                         case eeskBrojKomada:
                             tekst.Format(L"%d", m_nRedniBrojPopune);
                             return edDeo;
                         case eeskPrecnik:
                             tekst = m_strOblikovanje;
                             return edDeo;
                         case eeskArmatura:
                             tekst = m_strVrstaCelika;
                             return edDeo;
                         // The one text that depends on the template item itself, through its
                         // argument, and not on a member.
                         case eeskSpecZnak:
                             tekst = SpecZnak(stavka.DajArgument());
                             return edDeo;
                         case eeskTransportnaDuzina:
                             tekst = m_strDuzinaSipke;
                             return edDeo;
                         case eeskBrojPonavljanja:
                             tekst.Format(L"%d", m_nBrojProizvSipki);
                             return edDeo;
                         case eeskIskorisceno:
                             tekst = m_strIskoriscenaDuzina;
                             return edDeo;
                         case eeskNeiskorisceno:
                             tekst = m_strDuzinaOstatka;
                             return edDeo;
                         case eeskProcenatNeiskoriscenog:
                             tekst = m_strProcenatOstatka;
                             return edDeo;
                         default:
                             return edBezDela;
                         }
                     });
}
