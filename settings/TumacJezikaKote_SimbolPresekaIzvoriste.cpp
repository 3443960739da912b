/*
 * Writes section symbol labels from a small set of codes of its own, without falling back to the
 * shared pieces, which need position and formwork fields.
 */
#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"

bool CTumacJezikaKote_SimbolPresekaIzvoriste::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                                      OCArray<COznaceniTekst>& niz,
                                                                      const CDokument*) const
{
    return Tumaci(ejskSimbolPresekaIzvoriste, format, niz, nullptr);
}

// A null razmera makes the scale a code that is not served, so one such item empties the whole
// array and the result is false.
bool CTumacJezikaKote_SimbolPresekaIzvoriste::Tumaci(EJezikStilaKote jezik, const CFormatTekstaKote& format,
                                                     OCArray<COznaceniTekst>& niz,
                                                     const double* razmera) const
{
    return Evaluiraj(jezik, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool&)
                     {
                         switch (stavka.DajKod())
                         {
                         // The mark parameter is left unused, so the label stays unmarked, unlike
                         // a position number in the shared pieces.
                         case eeskPozicija:
                             tekst = m_sLabela;
                             return edDeo;
                         case eeskPrecnik:
                             if (!razmera) return edNeusluzen;
                             // %g drops trailing zeros: 50.0 gives "50" and 2.50 gives "2.5".
                             tekst.Format(L"%g", *razmera);
                             return edDeo;
                         case eeskSpecZnak:
                             tekst = SpecZnak(stavka.DajArgument());
                             return edDeo;
                         default:
                             return edNeusluzen;
                         }
                     });
}
