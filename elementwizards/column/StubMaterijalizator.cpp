#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Tacka.h"

#include <algorithm>
#include <cmath>
#include <vector>

CStubMaterijalizator::CStubMaterijalizator(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

void MaterijalizujStubove(CStubMaterijalizator& kontekst)
{
    CZapisnikUlaza::Zabelezi("MaterijalizujStubove", kontekst.m_pWizard);
}

int (*CStubMaterijalizator::s_fnProveriOplate)(CStubMaterijalizator&) = nullptr;

int ProveriOplateStubova(CStubMaterijalizator& kontekst)
{
    return CStubMaterijalizator::s_fnProveriOplate ? CStubMaterijalizator::s_fnProveriOplate(kontekst) : 1;
}

namespace
{
enum EGrupa
{
    egSve,
    egL1,
    egL2,
};

struct SOfset
{
    double x, y;
};

// The offsets from the centre of the rectangular and L-shaped types (numbers 0 to 6).
std::vector<SOfset> Ofseti(int tip, EGrupa grupa, double e, double g, double f, double k)
{
    const double m = f - e;
    switch (tip)
    {
    case 0:
        if (grupa == egL1) return {{e, g}, {-e, g}};
        if (grupa == egL2) return {{-e, -g}, {e, -g}};
        return {{-e, -g}, {e, -g}, {e, g}, {-e, g}};
    case 1:
        if (grupa == egL1) return {{0, g}, {e, -g}, {e, g}};
        if (grupa == egL2) return {{-e, -g}, {-e, g}, {0, -g}};
        return {{-e, -g}, {-e, g}, {0, -g}, {0, g}, {e, -g}, {e, g}};
    case 2:
        if (grupa == egL1) return {{-e, -g}, {-e / 3, -g}, {e / 3, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e / 3, g}, {e / 3, g}, {e, g}};
        return {{-e, g}, {-e / 3, g}, {e / 3, g}, {e, g}, {-e, -g}, {-e / 3, -g}, {e / 3, -g}, {e, -g}};
    case 3:
        if (grupa == egL1) return {{-e, -g}, {-e / 3, -g}, {e, 0}, {e / 3, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e / 3, g}, {-e, 0}, {e / 3, g}, {e, g}};
        return {{-e, g},  {-e / 3, g},  {-e, 0}, {e / 3, g},  {e, g},
                {-e, -g}, {-e / 3, -g}, {e, 0},  {e / 3, -g}, {e, -g}};
    case 4:
        if (grupa == egL1) return {{-e, -g}, {e, 0}, {-e / 2, -g}, {0, -g}, {e / 2, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e, 0}, {-e / 2, g}, {0, g}, {e / 2, g}, {e, g}};
        return {{-e, g},  {-e, 0}, {-e / 2, g},  {0, g},  {e / 2, g},  {e, g},
                {-e, -g}, {e, 0},  {-e / 2, -g}, {0, -g}, {e / 2, -g}, {e, -g}};
    case 5:
        if (grupa == egL1) return {{-e, m}, {m, m}, {m, e}, {e, m}};
        if (grupa == egL2) return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}};
        return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}, {-e, m}, {m, m}, {m, e}, {e, m}};
    case 6:
        if (grupa == egL1) return {{m, e}, {e, m}, {-e, e - k}, {m, e - k}, {e - k, -e}, {e - k, m}};
        if (grupa == egL2) return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}, {-e, m}, {m, m}};
        return {{-e, -e}, {-e, e}, {e, -e},     {m, -e},    {-e, m},     {m, m},
                {m, e},   {e, m},  {-e, e - k}, {m, e - k}, {e - k, -e}, {e - k, m}};
    default:
        return {};
    }
}

int DodajPreseke(double u, double ds, double d, const CEtazniStub& etaza, double p, CPoprecniPresek& presek,
                 const CTacka& c, EGrupa grupa)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return 0;
    const double o = (ds + d / 2 + etaza.m_dZastitniSloj) / u;
    const double e = pp->m_dHc * p / 2 - o, g = pp->m_dBc * p / 2 - o, f = pp->m_dBc * p - 2 * o,
                 k = (pp->m_dHc - pp->m_dBc) * p / 2;
    if (pp->m_nTip == 7)
    {
        const int n = static_cast<int>(pp->m_dBc);
        const int h = grupa == egSve ? n : n / 2;
        if (h <= 0) return 0;
        const double korak = grupa == egSve ? 2 * M_PI / n : M_PI / h;
        double ugao = grupa == egL1 ? M_PI / 2 : -M_PI / 2;
        for (int i = 0; i < h; ++i)
        {
            ugao += korak;
            presek.DodajPresek(CTacka(c.GetX() + e * std::cos(ugao), c.GetY() + e * std::sin(ugao), 0));
        }
        return h;
    }
    const std::vector<SOfset> ofseti = Ofseti(pp->m_nTip, grupa, e, g, f, k);
    for (const SOfset& t : ofseti)
        presek.DodajPresek(CTacka(c.GetX() + t.x, c.GetY() + t.y, 0));
    return static_cast<int>(ofseti.size());
}
} // namespace

int CStubMaterijalizator::BrojSipkiPreseka(const CEtazniStub& etaza) const
{
    static constexpr int kBroj[7] = {4, 6, 8, 10, 12, 8, 12};
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp || pp->m_nTip < 0 || pp->m_nTip >= CStubPP::kBrojTipova) return 0;
    const int n = pp->m_nTip == 7 ? std::max(0, static_cast<int>(pp->m_dBc)) : kBroj[pp->m_nTip];
    return etaza.m_bUZidu ? n / 2 : n;
}

int CStubMaterijalizator::DodajPresekeSvihSipki(double ds, double d, const CEtazniStub& etaza, double p,
                                                CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egSve);
}

int CStubMaterijalizator::DodajPresekeGrupeL1(double ds, double d, const CEtazniStub& etaza, double p,
                                              CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egL1);
}

int CStubMaterijalizator::DodajPresekeGrupeL2(double ds, double d, const CEtazniStub& etaza, double p,
                                              CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egL2);
}
