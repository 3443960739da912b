// The closure of a scale change over a drawing of 20 000 bars and 5000 dimensions, each
// dimension on two neighbouring bars: the first bar selected brings in the whole chain, one
// dimension after the other.
#include "testkit/PostaviCrtez.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void ZatvaranjeLancaKota(benchmark::State& st)
{
    const int sipki = (int)st.range(0), kota = (int)st.range(1);
    AcDbDatabase db;
    if (!PostaviCrtez(db))
    {
        st.SkipWithError("no drawing");
        return;
    }
    std::vector<CId> ids(sipki);
    {
        CBaseManager mgr(&db);
        for (CId& id : ids)
            mgr.addent(id, new CSipka);
        for (int i = 0; i < kota; ++i)
        {
            auto* k = new CKota;
            k->AddEntity(ids[i], AcGePoint3d(i, 0, 0));
            k->AddEntity(ids[i + 1], AcGePoint3d(i + 1, 0, 0));
            CId id;
            mgr.addent(id, k);
        }
    }
    AcDbObjectIdArray izbor;
    izbor.append(ids[0].GetObjectId());
    size_t dodato = 0;
    for (auto _ : st)
    {
        CDlgPromenaRazmere dlg(izbor, nullptr);
        dlg.AnalizirajSelekciju();
        dodato = dlg.m_mapKote.size();
    }
    st.counters["dimensions"] = (double)dodato;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
} // namespace

BENCHMARK(ZatvaranjeLancaKota)->Args({20000, 5000})->Unit(benchmark::kMillisecond);
