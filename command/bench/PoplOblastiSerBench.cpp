// The tiling driver on slabs of three rows of n openings, after the area computation: every
// piece of both directions gets its sides, edge data and offsets. Time should grow about as n.
#include "command/PodaciZaPoplSerSipki.h"
#include "command/PoplOblastiSer.h"
#include "command/ProracunOblasti.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <utility>
#include <vector>

namespace
{
const double U = 100.0;

CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        p.DodajSegment(CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)),
                       CToler::gDefltTol, false);
    }
    return p;
}

bool PostaviCrtez(AcDbDatabase& db)
{
    void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
    auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
    if (!dajInterfejs || !dajInterfejs()->Setup(nullptr)) return false;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    return CDokument::InitDocument(&db);
}
} // namespace

void Poplocavanje(benchmark::State& st)
{
    AcDbDatabase db;
    if (!PostaviCrtez(db))
    {
        st.SkipWithError("no drawing");
        return;
    }
    const int n = (int)st.range(0);
    int err = 0;
    CPovrsina2d oblast(Poligon({{0, 0}, {11.0 * n, 0}, {11.0 * n, 33}, {0, 33}}), err);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < 3; j++)
        {
            const double x = 5.0 + 11.0 * i + 0.37 * j, y = 6.0 + 11.0 * j;
            oblast.DodajRupu(Poligon({{x, y}, {x + 2.0, y}, {x + 2.0, y + 1.5}, {x, y + 1.5}}));
        }
    CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
    int komadi = 0;
    for (auto _ : st)
    {
        st.PauseTiming();
        CPodaciZaPoplSerSipki p;
        p.m_Povrsina = CPovrsina3d(oblast, CTransform());
        p.m_strCelik = L"B500B";
        p.m_Armatura1.m_strOblArm = p.m_Armatura2.m_strOblArm = L"10";
        p.m_Armatura1.PostaviFi(0.01);
        p.m_Armatura2.PostaviFi(0.01);
        p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = 0.15;
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &p);
        komadi = p.m_arrKomadi1.GetSize() + p.m_arrKomadi2.GetSize();
        st.ResumeTiming();
        CPoplOblastiSer popl(&p, 0);
    }
    st.counters["komadi"] = komadi;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(Poplocavanje)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
