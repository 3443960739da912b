// The meshes of an imported slab planned: the start corner of the sheets on pieces of 50 → 200
// nodes (a comb of right-angled teeth), and slabs of 25 → 400 mesh areas in a grid, every
// second area of the same kind and every fourth laid a second time on the same piece, so that
// positions are shared, merged and emptied. The plan is made and dropped; the drawing does not
// change. Not part of the tests:
//   cmake --build build --target importcmds_bench && build/bin/importcmds_bench
// Meshes are found by the low x of their pieces and positions by their tallies: the slab rows
// grow about as n log n in the areas (each piece's own tiling aside).
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "importcmds/convert/OblastZaMreze.h"
#include "importcmds/convert/OplataZaImport.h"
#include "testkit/PostaviCrtez.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace
{
const CToler& tol = CToler::gDefltTol;

CId OplataZaMreze()
{
    static const CId id = []
    {
        PostaviRadniCrtez();
        CId oplata;
        return NapraviOplatuZaImport(oplata);
    }();
    return id;
}

CPoliLinija2d Poligon(std::vector<CTacka2d> const& t)
{
    CPoliLinija2d p;
    for (size_t i = 0; i < t.size(); ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[(i + 1) % t.size()]), tol, false);
    return p;
}

CPodaciOblArm Oblast(CPoliLinija2d const& kontura)
{
    CPodaciOblArm o;
    o.m_nZona = 1;
    int greska = 0;
    o.m_povrsina = CPovrsina2d(kontura, greska);
    for (int i = 0; i < kontura.BrojSegmenata(); ++i)
    {
        CPodaciSegmentaOblArmImp s;
        s.m_nSegment = i;
        s.m_bIvicaPloce = 1;
        o.m_nizPodaciSegmenata.Add(s);
    }
    o.PostaviArmaturuPravca1(0.008, 0.15);
    o.PostaviArmaturuPravca2(0.008, 0.15);
    return o;
}

// A comb of n nodes: teeth 0.5 m wide and 3 m deep on a 7 m deep back.
CPovrsina2d Cesalj(int n)
{
    std::vector<CTacka2d> t;
    const int zubi = (n - 2) / 4;
    for (int i = 0; i < zubi; ++i)
    {
        const double x = i * 1.0;
        t.emplace_back(x, 0);
        t.emplace_back(x + 0.5, 0);
        t.emplace_back(x + 0.5, 3);
        t.emplace_back(x + 1.0, 3);
    }
    t.emplace_back(zubi * 1.0, 10);
    t.emplace_back(0, 10);
    int greska = 0;
    return CPovrsina2d(Poligon(t), greska);
}

void PocetakTabli(benchmark::State& state)
{
    const CPovrsina2d komad = Cesalj((int)state.range(0));
    COblastZaMreze o(Oblast(*komad.GetKontura()), 0.02, 1, 0.05);
    for (auto _ : state)
    {
        CTacka2d ugao;
        CVektor2d L, B;
        o.NadjiPocetakTabli(ugao, komad, L, B, tol);
        benchmark::DoNotOptimize(ugao);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PocetakTabli)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

void MrezePloce(benchmark::State& state)
{
    const CId oplata = OplataZaMreze();
    const int n = (int)state.range(0);
    OCArray<CPodaciOblArm> oblasti;
    std::vector<int> tipske;
    for (int i = 0; i < n; ++i)
    {
        // The areas in a grid 20 wide, 4 × 3 m each; a fourth of them a second time.
        const int k = i - i / 4;
        const double x = (k % 20) * 4.0, y = (k / 20) * 3.0;
        oblasti.Add(Oblast(Poligon({{x, y}, {x + 4, y}, {x + 4, y + 3}, {x, y + 3}})));
        tipske.push_back(i % 4 == 3 ? 2 : i % 2);
    }
    CTransform2d t;
    const CTransform postavljanje;
    for (auto _ : state)
    {
        CPlanKreiranja plan;
        CMrezeUvoza uvoz(plan, oplata);
        for (int i = 0; i < n; ++i)
        {
            COblastZaMreze o(oblasti[i], 0.02, tipske[i], 0.05);
            o.Materijalizuj(uvoz, t, postavljanje, 0, 0, 6, 6, 0, oblasti, tol);
        }
        benchmark::DoNotOptimize(plan.BrojEntiteta());
    }
    state.SetComplexityN(n);
}
BENCHMARK(MrezePloce)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
