// The dimension chains of formwork outlines of 5000 nodes: a slab edge whose upper side steps
// 2500 times, so that both chains hold thousands of entries, many of them within reach of
// another. Chains alone (sort and merge), and the whole dimensioning into a new drawing.
#include "command/typical/KomandaTipskaSipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A closed outline of n nodes: the bottom from (0, 0) to (w, 0), then steps back to x = 0 whose
// heights repeat every 40 steps, each step's corners 2e-4 apart along x.
OCArray<CPoliLinija3d> Konture(int n)
{
    std::vector<CTacka> tacke{CTacka(0, 0, 0)};
    const int koraka = (n - 2) / 2;
    const double w = koraka;
    tacke.push_back(CTacka(w, 0, 0));
    for (int k = 0; k < koraka; ++k)
    {
        const double y = 100 + (k * 7 % 40) * 2.5;
        tacke.push_back(CTacka(w - k, y, 0));
        tacke.push_back(CTacka(w - k - 1 + 2e-4, y, 0));
    }
    tacke.push_back(tacke.front());
    CPoliLinija3d kontura;
    for (size_t i = 0; i + 1 < tacke.size(); ++i)
        kontura.DodajSegment(CDuz(tacke[i], tacke[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
    OCArray<CPoliLinija3d> konture;
    konture.Add(kontura);
    return konture;
}

void Lanci(benchmark::State& st)
{
    const CKotiranjeOplate k(Konture((int)st.range(0)), CTransform(), CVektor2d(1, 0), CToler::gDefltTol);
    CArray<ZaSort, ZaSort const&> h, v;
    CGabarit2d g;
    for (auto _ : st)
        k.Lanci(1, 1, -1, 0, CToler::gDefltTol, h, v, g);
    st.counters["horizontal"] = h.GetSize();
    st.counters["vertical"] = v.GetSize();
}

// The chain of the horizontal entries merged by removing each merged entry from the array, as the
// rule reads: the cost the one-pass merge does away with.
void SpajanjeUklanjanjem(benchmark::State& st)
{
    const CKotiranjeOplate k(Konture((int)st.range(0)), CTransform(), CVektor2d(1, 0), CToler::gDefltTol);
    CArray<ZaSort, ZaSort const&> h, v, lanac;
    CGabarit2d g;
    // The entries before the merge: those of the nodes and the extents, each within reach of none.
    k.Lanci(1, 1, -1, 0, CToler(1e-300, 1e-300, 1e-300, nullptr), h, v, g);
    for (auto _ : st)
    {
        lanac.Copy(h);
        for (int i = 1; i < lanac.GetSize();)
            if (lanac[i].m_dVrednost - lanac[i - 1].m_dVrednost <= 5e-4)
            {
                lanac[i - 1].m_dPoprecna = std::min(lanac[i - 1].m_dPoprecna, lanac[i].m_dPoprecna);
                lanac.RemoveAt(i);
            }
            else
                ++i;
    }
    st.counters["entries"] = h.GetSize();
    st.counters["kept"] = lanac.GetSize();
}

void Kotiraj(benchmark::State& st)
{
    const CKotiranjeOplate k(Konture((int)st.range(0)), CTransform(), CVektor2d(1, 0), CToler::gDefltTol);
    int kota = 0;
    for (auto _ : st)
    {
        st.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        OCArray<AcDbObjectId> ids;
        st.ResumeTiming();
        k.Kotiraj(20, 1, 30, 1, 0, 0, db->dimstyle(), 1, -1, 0, &ids, CToler::gDefltTol, 0, 0);
        st.PauseTiming();
        kota = ids.GetSize();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        st.ResumeTiming();
    }
    st.counters["dimensions"] = kota;
}
} // namespace

BENCHMARK(Lanci)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(SpajanjeUklanjanjem)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(Kotiraj)->Arg(5000)->Unit(benchmark::kMillisecond);
