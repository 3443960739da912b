/*
 * Writes assembly reinforcement labels through the series pieces, replacing only the spacing,
 * which is a single value here and not a list.
 */
#include "settings/TumacJezikaKote_MontArm.h"

bool CTumacJezikaKote_MontArm::DajNizOznacenihTekstova(const CFormatTekstaKote& format,
                                                       OCArray<COznaceniTekst>& niz, const CDokument*) const
{
    return Evaluiraj(ejskMontArm, format, niz,
                     [&](const CStavkaStilaKote& stavka, CString& tekst, bool& oznacen)
                     {
                         // Spacing must be caught first: the shared pieces look for a list or a
                         // spiral pitch.
                         if (stavka.DajKod() != eeskRazmak)
                             return DeoSerije(*this, stavka, m_FormatDuzineSerije, tekst, oznacen);
                         tekst = VrednostIliTilda(m_dRazmak, m_FormatRazmaka);
                         return edDeo;
                     });
}
