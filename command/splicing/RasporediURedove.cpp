#include "command/splicing/RasporediURedove.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

void SortirajZaUregjivanje(std::vector<SZaUregjivanje>& kljucevi)
{
    std::stable_sort(kljucevi.begin(), kljucevi.end(),
                     [](SZaUregjivanje const& a, SZaUregjivanje const& b)
                     { return CToler::Manji(a.m_dKljuc, b.m_dKljuc, CToler::gDefltTol); });
}

void PreklapanjeIntervala(double a1, double a2, double b1, double b2, double& w, double& r, double& ostatakA,
                          double& ostatakB)
{
    const CToler& tol = CToler::gDefltTol;
    const double la = a2 - a1, lb = b2 - b1;
    const double od = std::max(a1, b1), doo = std::min(a2, b2);
    if (CToler::VeciJednak(od, doo, tol))
    {
        w = 0.0;
        r = la + lb;
    }
    else
    {
        w = doo - od;
        r = la + lb - 2.0 * w;
        if (CToler::Jednaki(r, 0.0, tol)) r = 0.0;
    }
    ostatakA = la - w;
    ostatakB = lb - w;
    if (CToler::Jednaki(ostatakA, 0.0, tol)) ostatakA = 0.0;
    if (CToler::Jednaki(ostatakB, 0.0, tol)) ostatakB = 0.0;
}

namespace
{
struct SPreklop
{
    double w = 0.0;
    double r = 0.0;
};

SPreklop Preklop(SElementReda const& a, SElementReda const& b)
{
    SPreklop p;
    double ra = 0.0, rb = 0.0;
    PreklapanjeIntervala(a.m_dPocetak, a.m_dKraj, b.m_dPocetak, b.m_dKraj, p.w, p.r, ra, rb);
    return p;
}
} // namespace

namespace
{
// The rows by the interval of their last element: buckets of equal width along x, each listing
// the rows whose last interval meets it.
class CRedoviPoMestu
{
public:
    explicit CRedoviPoMestu(std::vector<SElementReda> const& e)
    {
        double najduzi = 0.0;
        m_x0 = e.empty() ? 0.0 : e[0].m_dPocetak;
        for (SElementReda const& el : e)
        {
            m_x0 = std::min(m_x0, el.m_dPocetak);
            najduzi = std::max(najduzi, el.m_dKraj - el.m_dPocetak);
        }
        // An interval meets at most two buckets.
        m_sirina = najduzi > 0.0 ? najduzi : 1.0;
    }
    void Dodaj(int red, double od, double doK) { Menjaj(red, od, doK, true); }
    void Ukloni(int red, double od, double doK) { Menjaj(red, od, doK, false); }
    // The rows of the buckets that [od, doK] meets, each once.
    void Pretrazi(double od, double doK, std::vector<int>& redovi)
    {
        redovi.clear();
        const long b0 = Korpa(od), b1 = Korpa(doK);
        for (long b = b0; b <= b1; b++)
        {
            auto it = m_korpe.find(b);
            if (it == m_korpe.end()) continue;
            for (int r : it->second)
                if (b == std::max(b0, Korpa(m_od[r]))) redovi.push_back(r);
        }
    }

private:
    long Korpa(double x) const { return std::lround(std::floor((x - m_x0) / m_sirina)); }
    void Menjaj(int red, double od, double doK, bool dodaj)
    {
        if (red >= (int)m_od.size()) m_od.resize(red + 1);
        if (dodaj) m_od[red] = od;
        for (long b = Korpa(od); b <= Korpa(doK); b++)
        {
            std::vector<int>& korpa = m_korpe[b];
            if (dodaj)
                korpa.push_back(red);
            else
            {
                auto it = std::find(korpa.begin(), korpa.end(), red);
                if (it != korpa.end())
                {
                    *it = korpa.back();
                    korpa.pop_back();
                }
            }
        }
    }

    double m_x0 = 0.0;
    double m_sirina = 1.0;
    std::unordered_map<long, std::vector<int>> m_korpe;
    // The start of each row's registered interval.
    std::vector<double> m_od;
};
} // namespace

std::vector<int> RasporediURedove(std::vector<SElementReda> const& e)
{
    const CToler& tol = CToler::gDefltTol;
    const int n = static_cast<int>(e.size());
    std::vector<int> red(n, -1);
    // Per row: its class, its last element and its element count. Rows never mix classes, so only
    // the last element of a row (the nearest earlier one) can take a new element.
    std::vector<int> klasaReda, poslednji, broj;
    std::vector<char> oznacen;
    std::vector<int> zatvoreni, redosled;
    // A row can take k only when its last element holds k's middle (within twice the tolerance):
    // both take at least half of the other's length from their overlap.
    CRedoviPoMestu poMestu(e);
    const double d = 2 * tol.GetTackaToler();
    for (int k = 0; k < n; k++)
    {
        // A row with an element at k's y is closed; such elements stand right before k.
        zatvoreni.clear();
        for (int j = k - 1; j >= 0 && CToler::Jednaki(e[j].m_dY, e[k].m_dY, tol); j--)
            if (e[j].m_nKlasa == e[k].m_nKlasa && !oznacen[red[j]])
            {
                oznacen[red[j]] = 1;
                zatvoreni.push_back(red[j]);
            }
        // The nearer a row's last element, the earlier it is weighed.
        const double sredina = e[k].m_dPocetak + (e[k].m_dKraj - e[k].m_dPocetak) / 2;
        poMestu.Pretrazi(sredina - d, sredina + d, redosled);
        redosled.erase(std::remove_if(redosled.begin(), redosled.end(),
                                      [&](int q)
                                      {
                                          const SElementReda& ej = e[poslednji[q]];
                                          return klasaReda[q] != e[k].m_nKlasa || oznacen[q] ||
                                                 ej.m_dPocetak > sredina + d || ej.m_dKraj < sredina - d;
                                      }),
                       redosled.end());
        std::sort(redosled.begin(), redosled.end(),
                  [&](int a, int b) { return poslednji[a] > poslednji[b]; });
        for (int q : zatvoreni)
            oznacen[q] = 0;
        const double lk = e[k].m_dKraj - e[k].m_dPocetak;
        int kandidat = -1;
        SPreklop najbolji;
        for (int q : redosled)
        {
            const SElementReda& ej = e[poslednji[q]];
            const SPreklop p = Preklop(e[k], ej);
            if (p.w == 0.0 || CToler::Manji(p.w, lk / 2, tol) ||
                CToler::Manji(p.w, (ej.m_dKraj - ej.m_dPocetak) / 2, tol))
                continue;
            if (kandidat < 0 || CToler::Veci(p.w, najbolji.w, tol) ||
                (CToler::Jednaki(p.w, najbolji.w, tol) && p.r < najbolji.r))
            {
                kandidat = q;
                najbolji = p;
            }
        }
        if (kandidat < 0)
        {
            kandidat = static_cast<int>(klasaReda.size());
            klasaReda.push_back(e[k].m_nKlasa);
            poslednji.push_back(k);
            broj.push_back(0);
            oznacen.push_back(0);
        }
        else
            poMestu.Ukloni(kandidat, e[poslednji[kandidat]].m_dPocetak, e[poslednji[kandidat]].m_dKraj);
        red[k] = kandidat;
        poslednji[kandidat] = k;
        broj[kandidat]++;
        poMestu.Dodaj(kandidat, e[k].m_dPocetak, e[k].m_dKraj);
    }

    // Levels: a new one at every change of y.
    std::vector<int> nivo(n, 0);
    for (int k = 1; k < n; k++)
        nivo[k] = CToler::Jednaki(e[k].m_dY, e[k - 1].m_dY, tol) ? nivo[k - 1] : nivo[k - 1] + 1;

    // Single elements of one level join a single row of the level before.
    std::vector<int> sami;
    for (int k = 0; k < n; k++)
        if (broj[red[k]] == 1) sami.push_back(k);
    if (sami.size() > 1)
    {
        std::vector<int> iskljucen;
        for (int u = 0; u < static_cast<int>(sami.size()); u++)
        {
            const int q = sami[u];
            iskljucen.clear();
            for (int v = u - 1; v >= 0 && nivo[sami[v]] == nivo[q]; v--)
                iskljucen.push_back(red[sami[v]]);
            int kandidat = -1;
            double najveci = 0.0;
            for (int v = u - 1; v >= 0; v--)
            {
                const int c = sami[v];
                if (nivo[c] == nivo[q]) continue;
                if (nivo[c] != nivo[q] - 1) break;
                if (std::find(iskljucen.begin(), iskljucen.end(), red[c]) != iskljucen.end()) continue;
                if (e[c].m_nKlasa != e[q].m_nKlasa) continue;
                const double w = Preklop(e[q], e[c]).w;
                if (kandidat < 0 || w > najveci)
                {
                    kandidat = c;
                    najveci = w;
                }
            }
            if (kandidat >= 0) red[q] = red[kandidat];
        }
    }

    // Rows still in use, renumbered in the order of their old numbers.
    std::vector<int> novi(klasaReda.size(), -1);
    for (int k = 0; k < n; k++)
        novi[red[k]] = 0;
    int m = 0;
    for (int& v : novi)
        if (v == 0) v = m++;
    for (int k = 0; k < n; k++)
    {
        assert(novi[red[k]] >= 0 && "every element's row is in use");
        red[k] = novi[red[k]];
    }
    return red;
}
