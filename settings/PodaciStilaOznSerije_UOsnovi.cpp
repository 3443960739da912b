/*
 * Carries the marks of a series in plan through records of versions 1 to 6, where newer versions
 * add fields at the front. Citaj surrounds the shared field list with fixed values, and the
 * comparison leaves out settings that have no effect.
 */
#include "settings/PodaciStilaOznSerije_UOsnovi.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
// Each version holds the fields from this one on.
int PrvoPolje(int verzija)
{
    // Indexes into the field list of Polja, for verzija 1 to 6 only. Version 3 gives 3 and starts
    // at m_bSimbolNaKrajevima; version 2 gives 5, as version 3 added two fields at once.
    static const int kPrvo[] = {6, 5, 3, 2, 1, 0};
    return kPrvo[verzija - 1];
}

} // namespace

template <class O, class Op> bool CPodaciStilaOznSerije_UOsnovi::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(PrvoPolje(verzija), op, o.m_bAutomatskaMedjukota, o.m_nRetko,
                              o.m_bRibljaKostUPunomPrikazu, o.m_bSimbolNaKrajevima,
                              o.m_bSimbolNaGranicamaSegmenta, o.m_bPovezanaMedjukota, o.m_bSimbolUnutarSerije,
                              o.m_bPovezanaKota, o.m_nMedjukota, o.m_nRibljaKost);
}

// What the medium sets around the fields of a version.
template <class Op>
bool CPodaciStilaOznSerije_UOsnovi::Citaj(CPodaciStilaOznSerije_UOsnovi& o, Op& citac, int verzija)
{
    const auto medij = std::remove_cvref_t<Op>::kMedij;
    // These four values must be set before Polja, which overwrites those the record holds. Version
    // 4, for example, keeps the 0 in m_bAutomatskaMedjukota and the 1 in m_nRetko.
    o.m_bAutomatskaMedjukota = 0;
    o.m_bSimbolNaGranicamaSegmenta = 0;
    o.m_bSimbolNaKrajevima = 0;
    o.m_nRetko = 1;
    if (!Polja(o, citac, verzija)) return false;
    // Version 1 starts after m_bPovezanaMedjukota; in other media the object's own value stays.
    if (medij == CZapisPolja::emFiler && verzija == 1) o.m_bPovezanaMedjukota = 0;
    if (medij != CZapisPolja::emDxf && verzija >= 4) o.m_bRibljaKostUPunomPrikazu = 1;
    return true;
}

template class TZapis<CPodaciStilaOznSerije_UOsnovi>;

bool CPodaciStilaOznSerije_UOsnovi::operator==(const CPodaciStilaOznSerije_UOsnovi& o) const
{
    // The fields are compared by hand, so a new one must be added here. Testing only this object's
    // m_nMedjukota for 0 is enough, because both counts were found equal just before.
    return m_bSimbolUnutarSerije == o.m_bSimbolUnutarSerije &&
           m_bSimbolNaKrajevima == o.m_bSimbolNaKrajevima &&
           m_bSimbolNaGranicamaSegmenta == o.m_bSimbolNaGranicamaSegmenta &&
           m_bRibljaKostUPunomPrikazu == o.m_bRibljaKostUPunomPrikazu &&
           m_bPovezanaKota == o.m_bPovezanaKota && m_nMedjukota == o.m_nMedjukota &&
           (m_nMedjukota == 0 || (m_bPovezanaMedjukota == o.m_bPovezanaMedjukota &&
                                  m_bAutomatskaMedjukota == o.m_bAutomatskaMedjukota)) &&
           m_nRibljaKost == o.m_nRibljaKost && m_nRetko == o.m_nRetko;
}
