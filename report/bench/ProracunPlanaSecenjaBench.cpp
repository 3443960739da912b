// The cutting plan of one group of stock bars: 150 kinds of rebar-like lengths (0.5 to 11.5 m)
// on stock bars of 12 m, 3 000 and 30 000 pieces. Methods 1, 2 and 3 apart, the groups of similar
// lengths at 30 and 45 ranges to the ninth, and the whole driver. The cost should grow no faster
// than n log n in the pieces. Method 4 on small groups of the tests' family, with the real clock,
// and the driver over that family. "otpad_%" is the waste: stock bars times their length less the
// pieces, over stock bars times their length. The registry store is a scratch one.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"
#include "report/cutting/tests/PorodicaPlanova.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace
{
const CScratchFolder gScratch;
const CToler& tol = CToler::gDefltTol;
constexpr int kVrsta = 150;

// The group of the given number of pieces over the given number of kinds, the same lengths
// whatever the number of pieces.
void Napuni(CProracunPlanaSecenja& p, int komada, int brojVrsta = kVrsta)
{
    std::mt19937 slucajni(2024);
    std::uniform_real_distribution<double> duzina(0.5, 11.5);
    std::uniform_int_distribution<int> udeo(1, 39);
    std::vector<double> duzine;
    std::vector<int> udeli;
    int zbir = 0;
    for (int i = 0; i < brojVrsta; ++i)
    {
        duzine.push_back(std::round(duzina(slucajni) * 100) / 100);
        udeli.push_back(udeo(slucajni));
        zbir += udeli.back();
    }
    int dato = 0;
    for (int i = 0; i < brojVrsta; ++i)
    {
        const int n = i + 1 < brojVrsta ? (int)((long long)komada * udeli[i] / zbir) : komada - dato;
        dato += n;
        p.DodajVrstu(CId(), -1, n, duzine[i]);
    }
    p.PripremiRedosled();
}

// Stock bars of the plan and their waste in per cent.
void Rezultat(benchmark::State& state, const CProracunPlanaSecenja& p)
{
    int sipki = 0;
    for (int c : p.m_aBrojSipki)
        sipki += c;
    double komadi = 0;
    for (const CPodaciPozSipkeZaPlanSecenja& k : p.m_aKomadi)
        komadi += k.m_nKomada * k.m_dDuzina;
    state.counters["sipki"] = sipki;
    state.counters["otpad_%"] =
        sipki ? 100 * (sipki * p.m_dDuzinaSipke - komadi) / (sipki * p.m_dDuzinaSipke) : 0;
}

void BrojOpsega(int v)
{
    CRegUtility().WriteInt(L"Report", L"BrojOpsega_x9", v, 3, 1);
}

// Methods 1 and 2, each on the counts as given; pieces, and kinds when more than 150.
void Postupak(benchmark::State& state, int postupak)
{
    CProracunPlanaSecenja p(12, 1);
    Napuni(p, (int)state.range(0), state.range(1) ? (int)state.range(1) : kVrsta);
    CArray<int, int> kolicine;
    p.SacuvajKolicine(kolicine);
    int sipki = 0;
    for (auto _ : state)
    {
        p.VratiKolicine(kolicine);
        p.m_aPopune.RemoveAll();
        p.m_aBrojSipki.RemoveAll();
        sipki = postupak == 1 ? p.Postupak1(-1, tol) : p.Postupak2(-1, tol);
        benchmark::DoNotOptimize(sipki);
    }
    state.counters["sipki"] = sipki;
    state.counters["popuna"] = p.m_aPopune.GetSize();
}

void BM_Postupak1(benchmark::State& state)
{
    Postupak(state, 1);
}
void BM_Postupak2(benchmark::State& state)
{
    Postupak(state, 2);
}
BENCHMARK(BM_Postupak1)->Args({3000, 0})->Args({30000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Postupak2)->Args({3000, 0})->Args({30000, 0})->Unit(benchmark::kMillisecond);
// As many kinds as the pieces grow: 20 pieces a kind, each kind of its own length.
BENCHMARK(BM_Postupak1)->Args({30000, 1500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Postupak2)->Args({30000, 1500})->Unit(benchmark::kMillisecond);

// Method 3 on the counts as given: range count to the ninth, pieces.
void BM_Postupak3(benchmark::State& state)
{
    CProracunPlanaSecenja::gm_nBrojOpsega = 9 * (int)state.range(0);
    CProracunPlanaSecenja p(12, 1);
    Napuni(p, (int)state.range(1));
    CArray<int, int> kolicine;
    p.SacuvajKolicine(kolicine);
    for (auto _ : state)
    {
        p.VratiKolicine(kolicine);
        p.m_aPopune.RemoveAll();
        p.m_aBrojSipki.RemoveAll();
        benchmark::DoNotOptimize(p.Postupak3(-1, tol));
    }
    p.VratiKolicine(kolicine);
    Rezultat(state, p);
    state.counters["popuna"] = p.m_aPopune.GetSize();
}
BENCHMARK(BM_Postupak3)
    ->Args({30, 3000})
    ->Args({45, 3000})
    ->Args({30, 30000})
    ->Args({45, 30000})
    ->Unit(benchmark::kMillisecond);

// A group of the family as kinds of the optimiser.
void Napuni(CProracunPlanaSecenja& p, const SPrimerPlana& primer)
{
    for (const auto& [d, n] : primer.vrste)
        p.DodajVrstu(CId(), -1, n, d / 100.0);
    p.PripremiRedosled();
}

// Method 4 with the real clock on a group of the family of at most 25 kinds and 120 pieces, as
// the driver runs it: 218 (14 kinds, 42 pieces) ends at its lower bound, 258 (21 kinds, 53
// pieces) makes its 5 000 patterns first, 239 (18 kinds, 68 pieces) runs into the limit of its
// search.
void BM_Postupak4(benchmark::State& state)
{
    CProracunPlanaSecenja::gm_nBrojOpsega = 9 * 30;
    const SPrimerPlana primer = PrimerPlana((unsigned)state.range(0), 25, 5);
    CProracunPlanaSecenja p(primer.duzinaSipkeCm / 100.0, 1);
    Napuni(p, primer);
    CArray<int, int> kolicine;
    p.SacuvajKolicine(kolicine);
    for (auto _ : state)
    {
        p.VratiKolicine(kolicine);
        p.m_aPopune.RemoveAll();
        p.m_aBrojSipki.RemoveAll();
        benchmark::DoNotOptimize(p.Postupak4(-1, tol));
    }
    p.VratiKolicine(kolicine);
    Rezultat(state, p);
    state.counters["granica"] = std::ceil(primer.ZbirCm() / (double)primer.duzinaSipkeCm);
}
BENCHMARK(BM_Postupak4)->Arg(218)->Arg(258)->Arg(239)->Unit(benchmark::kMillisecond)->Iterations(1);

// The driver over 60 groups of the family (up to 30 kinds of up to 40 pieces, stock 12, 6 and
// 14 m), with the real clock: all stock bars, their lower bound and the waste.
void BM_PorodicaPlanova(benchmark::State& state)
{
    BrojOpsega(30);
    int sipki = 0;
    long long granica = 0;
    double komadi = 0, sipkeDuzina = 0;
    for (auto _ : state)
    {
        sipki = 0;
        granica = 0;
        komadi = sipkeDuzina = 0;
        for (unsigned broj = 300; broj < 360; ++broj)
        {
            const SPrimerPlana primer = PrimerPlana(broj, 30, 40);
            CProracunPlanaSecenja p(primer.duzinaSipkeCm / 100.0, 1);
            Napuni(p, primer);
            OCArray<CId> predugacke;
            p.NapraviPlanSecenja(predugacke, tol);
            int n = 0;
            for (int c : p.m_aBrojSipki)
                n += c;
            sipki += n;
            granica += (primer.ZbirCm() + primer.duzinaSipkeCm - 1) / primer.duzinaSipkeCm;
            komadi += primer.ZbirCm() / 100.0;
            sipkeDuzina += n * primer.duzinaSipkeCm / 100.0;
        }
    }
    state.counters["sipki"] = sipki;
    state.counters["granica"] = (double)granica;
    state.counters["otpad_%"] = 100 * (sipkeDuzina - komadi) / sipkeDuzina;
}
BENCHMARK(BM_PorodicaPlanova)->Unit(benchmark::kMillisecond);

// The groups: range count to the ninth, pieces.
void BM_NapraviGrupe(benchmark::State& state)
{
    CProracunPlanaSecenja::gm_nBrojOpsega = 9 * (int)state.range(0);
    CProracunPlanaSecenja p(12, 1);
    Napuni(p, (int)state.range(1));
    OCArray<CSkupPodatPozSlicneDuzine> grupe;
    for (auto _ : state)
    {
        p.NapraviGrupe(grupe, tol);
        benchmark::DoNotOptimize(grupe.GetSize());
    }
    state.counters["grupa"] = grupe.GetSize();
}
BENCHMARK(BM_NapraviGrupe)
    ->Args({30, 3000})
    ->Args({45, 3000})
    ->Args({30, 30000})
    ->Unit(benchmark::kMicrosecond);

// Stock bars first-fit decreasing takes for the pieces of the plan: each piece, longest first,
// on the first bar with room, a bar's room kept in a tree of maxima.
int PrvoUklapanje(const CProracunPlanaSecenja& p)
{
    std::vector<double> komadi;
    for (const CPodaciPozSipkeZaPlanSecenja& k : p.m_aKomadi)
        komadi.insert(komadi.end(), k.m_nKomada, k.m_dDuzina);
    std::sort(komadi.begin(), komadi.end(), std::greater<>());
    int list = 1;
    while (list < (int)komadi.size())
        list *= 2;
    std::vector<double> soba(2 * list, p.m_dDuzinaSipke);
    int sipki = 0;
    for (double l : komadi)
    {
        if (l > p.m_dDuzinaSipke) continue;
        int k = 1;
        while (k < list)
            k = soba[2 * k] >= l - 1e-9 ? 2 * k : 2 * k + 1;
        sipki = std::max(sipki, k - list + 1);
        soba[k] -= l;
        for (k /= 2; k > 0; k /= 2)
            soba[k] = std::max(soba[2 * k], soba[2 * k + 1]);
    }
    return sipki;
}

// The whole driver, from the kinds to the tidied plan: range count to the ninth, pieces; beside
// it the stock bars of first-fit decreasing on the same pieces.
void BM_NapraviPlanSecenja(benchmark::State& state)
{
    BrojOpsega((int)state.range(0));
    int sipki = 0;
    for (auto _ : state)
    {
        CProracunPlanaSecenja p(12, 1);
        Napuni(p, (int)state.range(1));
        OCArray<CId> predugacke;
        p.NapraviPlanSecenja(predugacke, tol);
        sipki = 0;
        for (int c : p.m_aBrojSipki)
            sipki += c;
        benchmark::DoNotOptimize(sipki);
    }
    // The waste against the counts as given.
    CProracunPlanaSecenja dato(12, 1);
    Napuni(dato, (int)state.range(1));
    dato.m_aBrojSipki.Add(sipki);
    Rezultat(state, dato);
    state.counters["ffd_sipki"] = PrvoUklapanje(dato);
}
BENCHMARK(BM_NapraviPlanSecenja)
    ->Args({30, 1000})
    ->Args({30, 3000})
    ->Args({45, 3000})
    ->Args({30, 30000})
    ->Args({45, 30000})
    ->Args({30, 100000})
    ->Unit(benchmark::kMillisecond);

// The whole driver as the report runs it over a growing number of kinds: n kinds of 20 pieces
// each, lengths uniform in 0.5-11.5 m to the centimetre, stock 12 m; beside it first-fit
// decreasing on the same pieces. With svakaProba method 2 tries every kind by itself, as it did
// before kinds of one length shared their trial (the same plans).
void NapraviPlanSecenjaVrste(benchmark::State& state, bool svakaProba)
{
    BrojOpsega(30);
    const int vrsta = (int)state.range(0);
    auto napuni = [vrsta](CProracunPlanaSecenja& p)
    {
        std::mt19937 slucajni(2025);
        std::uniform_real_distribution<double> duzina(0.5, 11.5);
        for (int i = 0; i < vrsta; ++i)
            p.DodajVrstu(CId(), -1, 20, std::round(duzina(slucajni) * 100) / 100);
        p.PripremiRedosled();
    };
    int sipki = 0;
    for (auto _ : state)
    {
        CProracunPlanaSecenja p(12, 1);
        p.m_bProbePoDuzini = !svakaProba;
        napuni(p);
        OCArray<CId> predugacke;
        p.NapraviPlanSecenja(predugacke, tol);
        sipki = 0;
        for (int c : p.m_aBrojSipki)
            sipki += c;
        benchmark::DoNotOptimize(sipki);
    }
    CProracunPlanaSecenja dato(12, 1);
    napuni(dato);
    dato.m_aBrojSipki.Add(sipki);
    Rezultat(state, dato);
    state.counters["ffd_sipki"] = PrvoUklapanje(dato);
    state.SetComplexityN(vrsta);
}
void BM_NapraviPlanSecenjaVrste(benchmark::State& state)
{
    NapraviPlanSecenjaVrste(state, false);
}

void BM_NapraviPlanSecenjaVrsteSvakaProba(benchmark::State& state)
{
    NapraviPlanSecenjaVrste(state, true);
}
BENCHMARK(BM_NapraviPlanSecenjaVrste)
    ->Arg(150)
    ->Arg(500)
    ->Arg(1500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NapraviPlanSecenjaVrsteSvakaProba)
    ->Arg(150)
    ->Arg(500)
    ->Arg(1500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
} // namespace
