/*
 * Copies the display mode and both thicknesses between the drawing's record and the functionality
 * settings, in either direction. Grupe lists the settings' groups in the order of EGrupa and ZaSve
 * walks both sides in step, so position alone pairs them; the static_assert checks the number of
 * groups, not their order.
 */
#include "entitystore/PodaciPrikazaSaDebljinom.h"
#include "settings/PodaciFunkcionalnosti.h"

#include <tuple>

namespace
{
// The functionality groups in the order of the record's groups.
template <class F> auto Grupe(F& f)
{
    // std::tie holds references, so writes through the tuple reach the settings themselves.
    return std::tie(f.m_Sipka, f.m_PoprecniPresek, f.m_SerijaUOsnovi, f.m_SerijaUPoduznomPreseku,
                    f.m_SerijaUPoprecnomPreseku, f.m_Specifikator);
}
static_assert(std::tuple_size_v<decltype(Grupe(std::declval<CPodaciFunkcionalnosti&>()))> ==
              CPodaciPrikazaSaDebljinom::kBrojGrupa);

// Calls f(record group, functionality group) for every group.
template <class P, class F, class Op> void ZaSve(P& podaci, F& funkcionalnost, Op op)
{
    std::apply(
        [&](auto&... grupa)
        {
            // The comma fold runs left to right, so i++ gives 0 for m_Sipka up to 5 for
            // m_Specifikator.
            int i = 0;
            (op(podaci.GrupaP(i++), grupa), ...);
        },
        Grupe(funkcionalnost));
}
} // namespace

CPodaciPrikazaSaDebljinom CPodaciPrikazaSaDebljinom::Iz(const CPodaciFunkcionalnosti& funkcionalnost)
{
    CPodaciPrikazaSaDebljinom podaci;
    podaci.PreuzmiPodatkeIzRegistrija(funkcionalnost);
    return podaci;
}

void CPodaciPrikazaSaDebljinom::SnimiPodatkeURegistri(CPodaciFunkcionalnosti& funkcionalnost) const
{
    // GrupaP has no const form, so this const method walks a copy.
    CPodaciPrikazaSaDebljinom kopija = *this;
    ZaSve(kopija, funkcionalnost,
          [](const SPrikaz& p, auto& g)
          {
              g.m_nPrikazSaDeb = p.m_nPrikazSaDeb;
              g.m_dDebljinaMM = p.m_dDebljinaMM;
              g.m_dDebljinaACU = p.m_dDebljinaACU;
          });
}

void CPodaciPrikazaSaDebljinom::PreuzmiPodatkeIzRegistrija(const CPodaciFunkcionalnosti& funkcionalnost)
{
    ZaSve(*this, funkcionalnost,
          [](SPrikaz& p, const auto& g)
          {
              p.m_nPrikazSaDeb = g.m_nPrikazSaDeb;
              p.m_dDebljinaMM = g.m_dDebljinaMM;
              p.m_dDebljinaACU = g.m_dDebljinaACU;
          });
}
