// One paint of a style page's preview of the dimension-styles dialog, 400 x 300, with the
// zoom-all pass, per page kind (the argument is the page id), in a drawing with a document (not
// part of the tests; the samples are fixed, so there is no growth to hold):
//   cmake --build build --target settingsdialogs_bench && build/bin/settingsdialogs_bench
//   --benchmark_filter=PregledStila
// Aim: under 30 ms a paint.
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StraneSaPregledom.h"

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

#include <memory>

namespace
{
class CPrvi : public APoznavalacTekuceKonfiguracije
{
public:
    int DajTekucuKonfiguraciju() override { return 0; }
    bool PostaviTekucuKonfiguraciju(int) override { return false; }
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

void PregledStila(benchmark::State& state)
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
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            stilovi = d->GetStilKoteR();
            mgr.closeobj(d);
        }
    }
    CPrvi tekuca;
    std::unique_ptr<CPageStilKote> strana(
        StraneStilaKote::NovaStrana(L"", nullptr, int(state.range(0)), &stilovi, &tekuca));
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr);
    CPregled pregled;
    pregled.strana = strana.get();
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

BENCHMARK(PregledStila)
    ->Arg(StraneStilaKote::kPoprecniPresek)
    ->Arg(StraneStilaKote::kMreza)
    ->Arg(StraneStilaKote::kSimbolPreseka)
    ->Arg(StraneStilaKote::kMontArm)
    ->Unit(benchmark::kMillisecond);
