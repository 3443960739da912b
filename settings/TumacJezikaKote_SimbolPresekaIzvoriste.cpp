#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"

bool CTumacJezikaKote_SimbolPresekaIzvoriste::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Evaluiraj(ejskSimbolPresekaIzvoriste, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool&)
                     {
                         switch (stavka.DajKod())
                         {
                         case eeskPozicija:
                             tekst = m_sLabela;
                             return edDeo;
                         case eeskSpecZnak:
                             tekst = SpecZnak(stavka.DajArgument());
                             return edDeo;
                         default:
                             return edNeusluzen;
                         }
                     });
}
