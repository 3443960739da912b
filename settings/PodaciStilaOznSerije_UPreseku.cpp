/*
 * Reads, writes and compares the mark settings of a series in section. One field list, Polja,
 * serves the versions, each starting at its own place in that list, and Citaj wraps it to fill in
 * what an older record lacks.
 */
#include "settings/PodaciStilaOznSerije_UPreseku.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
// Each version holds the fields from this one on.
int PrvoPolje(int verzija)
{
    // The table takes versions 1 to 4 only: version 1 gives 4 and begins at m_nSimbolSipke,
    // version 4 gives 0 and begins at m_bKotnaLinija.
    static const int kPrvo[] = {4, 2, 1, 0};
    return kPrvo[verzija - 1];
}

} // namespace

template <class O, class Op> bool CPodaciStilaOznSerije_UPreseku::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(PrvoPolje(verzija), op, o.m_bKotnaLinija, o.m_bAutomatskaMedjukota,
                              o.m_bPovezanaMedjukota, o.m_bJednostranaRibljaKost, o.m_nSimbolSipke,
                              o.m_bPovezanaKota, o.m_nMedjukota, o.m_nRibljaKost);
}

// What the medium sets around the fields of a version.
template <class Op>
bool CPodaciStilaOznSerije_UPreseku::Citaj(CPodaciStilaOznSerije_UPreseku& o, Op& citac, int verzija)
{
    const auto medij = std::remove_cvref_t<Op>::kMedij;
    if (medij != CZapisPolja::emDxf) o.m_bAutomatskaMedjukota = 0;
    // Set before the transfer, so a version 4 record overwrites it and versions 1 to 3 keep 1.
    o.m_bKotnaLinija = 1;
    if (!Polja(o, citac, verzija)) return false;
    if (medij == CZapisPolja::emFiler && verzija == 1)
    {
        o.m_bPovezanaMedjukota = 0;
        o.m_bJednostranaRibljaKost = 1;
    }
    return true;
}

template class TZapis<CPodaciStilaOznSerije_UPreseku>;

bool CPodaciStilaOznSerije_UPreseku::operator==(const CPodaciStilaOznSerije_UPreseku& o) const
{
    // With m_nMedjukota 0 on both sides, differing m_bPovezanaMedjukota values still compare
    // equal.
    return m_nSimbolSipke == o.m_nSimbolSipke && m_bPovezanaKota == o.m_bPovezanaKota &&
           m_nMedjukota == o.m_nMedjukota &&
           (m_nMedjukota == 0 || (m_bPovezanaMedjukota == o.m_bPovezanaMedjukota &&
                                  m_bAutomatskaMedjukota == o.m_bAutomatskaMedjukota)) &&
           m_nRibljaKost == o.m_nRibljaKost &&
           (m_nRibljaKost == 0 || m_bJednostranaRibljaKost == o.m_bJednostranaRibljaKost) &&
           m_bKotnaLinija == o.m_bKotnaLinija;
}
