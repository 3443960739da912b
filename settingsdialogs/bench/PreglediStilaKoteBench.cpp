// One paint of a style page's preview of the dimension-styles dialog, 400 x 300, with the zoom-all
// pass, in the default styles of a drawing with a document, per page kind (not part of the tests;
// the samples are fixed, so there is no growth to hold):
//   cmake --build build --target settingsdialogs_bench
//   build/bin/settingsdialogs_bench --benchmark_filter='^BM_PregledStilaKote/'
// Aim: under 30 ms a paint.
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace
{
class CPrvaKonfiguracija : public APoznavalacTekuceKonfiguracije
{
public:
    int DajTekucuKonfiguraciju() override { return 0; }
    bool PostaviTekucuKonfiguraciju(int) override { return true; }
};

class CPregled : public CEditWithCmndGC
{
public:
    void Draw() override
    {
        if (strana) strana->DrawPreview(GetGC());
    }
    const CPage* strana = nullptr;
};

void BM_PregledStilaKote(benchmark::State& state)
{
    static AcDbDatabase* crtez = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        auto* db = new AcDbDatabase;
        CDokument::InitDocument(db);
        acdbHostApplicationServices()->setWorkingDatabase(db);
        return db;
    }();
    (void)crtez;
    CDokumentStilKote stilovi;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            stilovi = d->GetStilKoteR();
            mgr.closeobj(d);
        }
    }
    CPrvaKonfiguracija tekuca;
    const CPageStilKote strana(L"", nullptr, int(state.range(0)), &stilovi, &tekuca);
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr);
    CPregled pregled;
    pregled.strana = &strana;
    pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004);
    for (auto _ : state)
    {
        pregled.SetZoomAllGabarit(1);
        ui::test::Paint(pregled.m_hWnd);
    }
    pregled.DestroyWindow();
    roditelj.DestroyWindow();
}
} // namespace

BENCHMARK(BM_PregledStilaKote)
    ->ArgName("strana")
    ->Arg(StraneStilaKote::kSerijaUOsnovi)
    ->Arg(StraneStilaKote::kSerijaUPoduznomPreseku)
    ->Arg(StraneStilaKote::kSerijaUPoprecnomPreseku)
    ->Arg(StraneStilaKote::kPoprecniPresek)
    ->Arg(StraneStilaKote::kSimbolPreseka)
    ->Arg(StraneStilaKote::kSipka)
    ->Arg(StraneStilaKote::kSpecifikator)
    ->Unit(benchmark::kMillisecond);
