// The bars and carpets of a BAMTEC area (not part of the tests):
//   cmake --build build --target entitystore_bench && build/bin/entitystore_bench
// A 30 x 20 m area (cm drawing) with Ø12 B500B at 0.15 m in all four directions (about 200 and
// 133 bars per direction) and 20 columns selected for every direction. The bars are sorted into
// rows once, so forming the carpets grows near n log n in the bars.
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double kU = 0.01;

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    CPoliLinija2d p;
    const CTacka2d t[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int i = 0; i < 4; ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[i + 1]), CToler::gDefltTol, false);
    return p;
}

COblastZaPravljenjeBamTecProstiraka Oblast()
{
    COblastZaPravljenjeBamTecProstiraka o;
    int greska = 0;
    o.SetOblast(CPovrsina3d(CPovrsina2d(Pravougaonik(0, 0, 3000, 2000), greska), CTransform()));
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        const double E = d % 2 == 0 ? 20.0 : 30.0;
        CNizkaOsaPravca nizka;
        nizka.PostaviStrCelik(L"B500B");
        nizka.PostaviStrFiArm(L"12");
        nizka.PostaviRazmakM(0.15, E);
        CPodaciPravcaZaOblastBamTeca pravac;
        pravac.DodajNizku(nizka);
        o.PostaviPodatkePravca(d, pravac);
    }
    OCArray<CKonturaPrepreke> prepreke;
    for (int i = 0; i < 20; ++i)
    {
        const double x = 300 + (i % 5) * 600, y = 300 + (i / 5) * 450;
        CKonturaPrepreke p;
        p.PokusajDodatiPrepreku(Pravougaonik(x, y, x + 40, y + 40), CTransform(), o.DajPovrsinu3d(), 0.0, kU,
                                CToler::gDefltTol);
        p.ProtumaciZapisPodatkaSidrenja(L"lb", CPropis::Ugradjeni(), kU);
        for (int d = 0; d < eppBrojPravaca; ++d)
            p.PostaviOdabranPravac(d);
        prepreke.Add(p);
    }
    o.PostaviPrepreke(prepreke);
    return o;
}

void BarsOfFourDirections(benchmark::State& state)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast();
    for (auto _ : state)
        for (int d = 0; d < eppBrojPravaca; ++d)
            benchmark::DoNotOptimize(o.OdrediDobSipkePravca(d, CPropis::Ugradjeni(), kU, CToler::gDefltTol));
}
BENCHMARK(BarsOfFourDirections)->Unit(benchmark::kMillisecond);

void CarpetsOfOneDirection(benchmark::State& state)
{
    COblastZaPravljenjeBamTecProstiraka o = Oblast();
    for (auto _ : state)
        benchmark::DoNotOptimize(o.OdrediDobSipkeBamTecePravca(eppDonjaZonaPravac1, CPropis::Ugradjeni(), kU,
                                                               nullptr, CId(), CToler::gDefltTol));
}
BENCHMARK(CarpetsOfOneDirection)->Unit(benchmark::kMillisecond);
} // namespace
