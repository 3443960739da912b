#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"

bool CTumacJezikaKote_SimbolPresekaOdrediste::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Evaluiraj(ejskSimbolPresekaOdrediste, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool&)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskPozicija:
                             tekst = m_sLabela;
                             return edDeo;
                         case eeskPrecnik:
                             tekst.Format(L"%g", m_dRazmera);
                             return edDeo;
                         case eeskSpecZnak:
                             tekst = SpecZnak(stavka.DajArgument());
                             return edDeo;
                         default:
                             return edNeusluzen;
                         }
                     });
}
