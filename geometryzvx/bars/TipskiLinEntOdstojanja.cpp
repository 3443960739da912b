// Standard bar shapes: distances between the markers and dragging.
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
double TolTacke()
{
    return CToler::gDefltTol.GetTackaToler();
}

double MinDuzina()
{
    return 10 * TolTacke();
}

// The markers of one axis in order, with the axis' offsets.
struct SRaspon
{
    int l, u, n;
    double blizi, dalji;

    // The walk over the projections between the markers, offset lines taken as the outer
    // positions; each projection with its weight (a half where a marker stands in its middle).
    template <class F> void Obidji(F&& f) const
    {
        const int l0 = std::max(l, 0), u0 = std::min(u, 2 * n);
        const int od = l0 / 2, doK = (u0 + 1) / 2 - 1;
        for (int k = od; k <= doK && k < n; ++k)
        {
            double w = 1;
            if (k == od && l0 % 2 != 0) w /= 2;
            if (k == doK && u0 % 2 != 0) w /= 2;
            f(k, w);
        }
    }
};

SRaspon Raspon(CTipskiLinEnt const& t, int osa)
{
    const int a = osa ? t.GetPocMarkerX() : t.GetPocMarkerY(),
              b = osa ? t.GetKrajMarkerX() : t.GetKrajMarkerY();
    const int n = osa ? t.GetNizVrednostiProjX().GetSize() : t.GetNizVrednostiProjY().GetSize();
    return SRaspon{std::min(a, b), std::max(a, b), n, osa ? t.GetOfsetLevo() : t.GetOfsetDole(),
                   osa ? t.GetOfsetDesno() : t.GetOfsetGore()};
}
} // namespace

int CTipskiLinEnt::RazresenoOdstojanjeIzmedjuMarkera(int osa) const
{
    OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
    bool razreseno = true;
    Raspon(*this, osa)
        .Obidji(
            [&](int k, double)
            {
                if (proj[k].GetTip() != tvpKonstanta) razreseno = false;
            });
    return razreseno ? 1 : 0;
}

void CTipskiLinEnt::GetMinOdstojanjaMedjuMarkerima(double& x, double& y) const
{
    for (int osa : {1, 0})
    {
        OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
        double& rez = osa ? x : y;
        const bool sveKonstante =
            std::all_of(proj.begin(), proj.end(), [](auto const& p) { return p.GetTip() == tvpKonstanta; });
        if (sveKonstante)
        {
            rez = MinDuzina();
            continue;
        }
        double s = 0;
        Raspon(*this, osa)
            .Obidji(
                [&](int k, double w)
                {
                    if (proj[k].GetTip() == tvpKonstanta) s += w * proj[k].GetConst();
                });
        rez = s + std::max(s / 100, MinDuzina());
    }
}

int CTipskiLinEnt::SetOdstojanjeMedjuMarkerima(int osa, double x, int& bIzvodljivo)
{
    const double m = MinDuzina();
    const SRaspon r = Raspon(*this, osa);
    bIzvodljivo = 1;
    if (r.l == -1)
    {
        x -= r.blizi;
        if (x < m) return bIzvodljivo = 0;
    }
    if (r.u == 2 * r.n + 1)
    {
        x -= r.dalji;
        if (x < m) return bIzvodljivo = 0;
    }
    OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
    double S = 0, K = 0;
    int promenljivih = 0, h = -1;
    bool viseSlova = false;
    r.Obidji(
        [&](int k, double w)
        {
            CVrednostProjekcije const& p = proj[k];
            if (p.GetTip() == tvpKonstanta)
                S += w * p.GetConst();
            else if (p.GetTip() == tvpPromenljiva)
            {
                K += w * p.GetKoef();
                if (promenljivih++ == 0)
                    h = p.GetIndexSlova();
                else if (p.GetIndexSlova() != h)
                    viseSlova = true;
            }
        });
    if (promenljivih > 0 ? x < promenljivih * m + S : std::fabs(S - x) > TolTacke()) return bIzvodljivo = 0;
    if (viseSlova) return 0;
    if (promenljivih > 0 && K > 0)
    {
        CTipskiLinEnt kopija(*this);
        const double q = (x - S) / K;
        for (auto* niz : {&kopija.m_ProjX, &kopija.m_ProjY})
            for (CVrednostProjekcije& p : *niz)
                if (p.GetTip() == tvpPromenljiva && p.GetIndexSlova() == h)
                {
                    p.Set_Const(q * p.GetKoef());
                    if (p.GetConst() <= m) return bIzvodljivo = 0;
                }
        *this = kopija;
    }
    return 1;
}

int CTipskiLinEnt::SetOdstojanjeMedjuMarkerimaDrag(int osa, double x)
{
    const double m = MinDuzina();
    const SRaspon r = Raspon(*this, osa);
    double e = x;
    if (r.l == -1)
    {
        e -= r.blizi;
        if (e < m) return 0;
    }
    CTipskiLinEnt kopija(*this);
    if (r.u == 2 * r.n + 1)
    {
        e -= r.dalji;
        if (e < m) return 0;
    }
    if (osa && kopija.ImaProcL() && !kopija.SetL(x)) return 0;

    OCArray<CVrednostProjekcije> const& proj = osa ? kopija.m_ProjX : kopija.m_ProjY;
    CArray<double> const& poz = osa ? m_PozX : m_PozY;
    std::map<int, double> W, C;
    double S = 0, D = 0;
    int broj = 0;
    r.Obidji(
        [&](int k, double w)
        {
            CVrednostProjekcije const& p = proj[k];
            if (p.GetTip() == tvpKonstanta)
            {
                S += w * p.GetConst();
                return;
            }
            const double sirina = w * (poz[k + 1] - poz[k]);
            ++broj;
            W[p.GetIndexSlova()] += sirina;
            C[p.GetIndexSlova()] += w * p.GetKoef();
            D += sirina;
        });
    if (broj == 0 && std::fabs(e - S) <= TolTacke()) return 1;
    if (e < broj * m + S) return 0;
    for (auto* niz : {&kopija.m_ProjX, &kopija.m_ProjY})
        for (CVrednostProjekcije& p : *niz)
        {
            const int h = p.GetIndexSlova();
            if (p.GetTip() != tvpPromenljiva || !W.count(h)) continue;
            const double v = W[h] * (e - S) / D * p.GetKoef() / C[h];
            if (v < m) return 0;
            p.Set_Const(v);
        }
    *this = kopija;
    return 1;
}

int CTipskiLinEnt::PostaviPromenljiveSirineNaTopoloske(int osa)
{
    OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
    CArray<double> const& poz = osa ? m_PozX : m_PozY;
    double S = 0, D = 0;
    for (int k = 0; k < proj.GetSize(); ++k)
        if (proj[k].GetTip() == tvpKonstanta)
            S += proj[k].GetConst();
        else
            D += poz.GetAt(k + 1) - poz.GetAt(k);
    CTipskiLinEnt kopija(*this);
    const int n = proj.GetSize();
    if (osa)
    {
        kopija.m_nPocMarkerX = 0;
        kopija.m_nKrajMarkerX = 2 * n;
    }
    else
    {
        kopija.m_nPocMarkerY = 0;
        kopija.m_nKrajMarkerY = 2 * n;
    }
    if (!kopija.SetOdstojanjeMedjuMarkerimaDrag(osa, D + S)) return 0;
    kopija.SetPocMarker(m_nPocMarkerX, m_nPocMarkerY);
    kopija.SetKrajMarker(m_nKrajMarkerX, m_nKrajMarkerY);
    *this = kopija;
    return 1;
}

int CTipskiLinEnt::GetProjekcijuZaDragovanje(int osa, int& nPrvaPolovina, int& nDrugaPolovina,
                                             double& d) const
{
    OCArray<CVrednostProjekcije> const& proj = osa ? m_ProjX : m_ProjY;
    const SRaspon r = Raspon(*this, osa);
    const int n = r.n;
    auto promenljiva = [&](int k) { return proj[k].GetTip() == tvpPromenljiva; };

    // Left of the lower marker.
    if (r.l > 0)
    {
        d = 0;
        const int prva = (r.l + 1) / 2 - 1;
        for (int k = std::min(prva, n - 1); k >= 0; --k)
        {
            const bool pola = k == prva && r.l % 2 != 0;
            if (promenljiva(k))
            {
                nPrvaPolovina = pola ? 1 : 2;
                nDrugaPolovina = 0;
                return k;
            }
            d -= pola ? proj[k].GetConst() / 2 : proj[k].GetConst();
        }
    }

    // Between the markers.
    const int l0 = std::max(r.l, 0), u0 = std::min(r.u, 2 * n);
    const double pocetak = r.l == -1 ? r.blizi : 0;
    d = pocetak;
    const int od = l0 / 2, doK = (u0 + 1) / 2 - 1;
    for (int k = od; k <= doK && k < n; ++k)
    {
        const bool prvaPola = k == od && l0 % 2 != 0;
        if (promenljiva(k))
        {
            if (prvaPola)
            {
                nPrvaPolovina = 1;
                nDrugaPolovina = 2;
            }
            else
            {
                nPrvaPolovina = 0;
                nDrugaPolovina = k == doK && u0 % 2 != 0 ? 1 : 2;
            }
            return k;
        }
        d += prvaPola ? proj[k].GetConst() / 2 : proj[k].GetConst();
    }

    // Right of the upper marker.
    if (r.u >= 2 * n) return -1;
    for (int k = r.u / 2; k < n; ++k)
        if (promenljiva(k))
        {
            nPrvaPolovina = 0;
            nDrugaPolovina = 2;
            d = pocetak;
            for (int j = od; j < k; ++j)
                d += j == od && l0 % 2 != 0 ? proj[j].GetConst() / 2 : proj[j].GetConst();
            return k;
        }
    return -1;
}
