// The cutting plan of one group of stock bars: 150 kinds of rebar-like lengths (0.5 to 11.5 m)
// on stock bars of 12 m, 3 000 and 30 000 pieces. Methods 1 and 2 apart, the groups of similar
// lengths at 30 and 45 ranges to the ninth, and the whole driver. The cost should grow no faster
// than n log n in the pieces. The registry store is a scratch one.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// The whole driver, from the kinds to the tidied plan: range count to the ninth, pieces.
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
    state.counters["sipki"] = sipki;
}
BENCHMARK(BM_NapraviPlanSecenja)
    ->Args({30, 3000})
    ->Args({45, 3000})
    ->Args({30, 30000})
    ->Args({45, 30000})
    ->Unit(benchmark::kMillisecond);
} // namespace
