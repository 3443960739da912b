// The canonical position of 3D polylines of 2 to 32 segments: a bent bar flat in a world plane
// (the frames along its segments decide), the same bar turned in space (the plane search runs
// too), and a flat bar whose bends are arcs.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <benchmark/benchmark.h>

namespace
{
// A zigzag of n legs of lengths 3, 2, 3, 2, ... in the XY plane; with lukovi every other leg is
// a half circle.
CPoliLinija3d Cikcak(int n, bool lukovi)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    CTacka t(0, 0, 0);
    for (int k = 0; k < n; k++)
    {
        const CTacka s = k % 2 == 0 ? t + CVektor(3, 0, 0) : t + CVektor(0, k % 4 == 1 ? 2 : -2, 0);
        int err = 0;
        if (lukovi && k % 2 == 1)
            p.DodajSegment(CLuk(t, t + (s - t) * 0.5 + CVektor(1, 0, 0), s, err), TPL_KRAJ, 0, tol);
        else
            p.DodajSegment(CDuz(t, s), TPL_KRAJ, 0, tol);
        t = s;
    }
    return p;
}

void Kanonski(benchmark::State& state, CPoliLinija3d const& p)
{
    CTransform T;
    for (auto _ : state)
    {
        p.GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol, nullptr);
        benchmark::DoNotOptimize(T);
    }
}

void KanonskiURavni(benchmark::State& state)
{
    Kanonski(state, Cikcak(static_cast<int>(state.range(0)), false));
}

void KanonskiUProstoru(benchmark::State& state)
{
    CPoliLinija3d p = Cikcak(static_cast<int>(state.range(0)), false);
    CTransform T;
    T.Rotiraj(CTacka(1, 2, 3), CVektor(1, -2, 2), 0.7);
    p.Transformisi(T);
    Kanonski(state, p);
}

void KanonskiSaLukovima(benchmark::State& state)
{
    Kanonski(state, Cikcak(static_cast<int>(state.range(0)), true));
}
} // namespace

BENCHMARK(KanonskiURavni)->Arg(2)->Arg(8)->Arg(32);
BENCHMARK(KanonskiUProstoru)->Arg(2)->Arg(8)->Arg(32);
BENCHMARK(KanonskiSaLukovima)->Arg(2)->Arg(8)->Arg(32);
