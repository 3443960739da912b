// The conversion driver over a legacy drawing of n bar positions in 10 formworks: the position
// map, the creation plan and its one application (the positions' converter stands in with
// their numbers only).
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
class CPozicija : public ClPozicijaSipke
{
public:
    int GetPieceCount(int) const override { return 1; }
};

std::unique_ptr<APozicijaSipke> PozicijaPoBroju(const ClPozicijaSipkeBase& stara, const CKonvertorPropisa&,
                                                CKonvGreske&)
{
    auto p = std::make_unique<CPozicijaSipke>();
    p->SetRedniBr(stara.GetRedniBroj());
    return p;
}

// A drawing with a document and the legacy root's 10 formworks of n / 10 positions each.
std::unique_ptr<AcDbDatabase> Crtez(int n)
{
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    CDokument::InitDocument(db.get());
    AcDbObject* o = nullptr;
    if (ClS3App::OpenRoot(o, AcDb::kForWrite, true, db.get()) != Acad::eOk) return db;
    ClIdArray* oplate = static_cast<ClS3App*>(o)->GetChildrenArray(ClOplata::desc());
    for (int f = 0; f < 10; ++f)
    {
        ClOplata* oplata = nullptr;
        if (f == 0)
            acdbOpenObject(oplata, oplate->GetAt(0), AcDb::kForWrite);
        else
            oplate->Append(oplata = new ClOplata);
        wchar_t naziv[16];
        swprintf(naziv, 16, L"F%d", f);
        oplata->SetNaziv(naziv);
        oplata->SetKolicina(1);
        for (int i = 0; i < n / 10; ++i)
        {
            auto* p = new CPozicija;
            p->SetRedniBroj(i + 1);
            oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p);
            p->close();
        }
        oplata->close();
    }
    o->close();
    return db;
}

void KonverzijaPozicija(benchmark::State& state)
{
    static const bool spremno = RegistrujKlase() && RegisterLegacyClasses(&gLegacyAppData, nullptr) == 1;
    if (!spremno)
    {
        state.SkipWithError("the classes did not register");
        return;
    }
    SKonvertori konvertori;
    konvertori.pozicijaSipke = &PozicijaPoBroju;
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<AcDbDatabase> db = Crtez(n);
        CDefaultBaseAutoSwitch podrazumevana(db.get());
        state.ResumeTiming();
        CKonvGreske izvestaj;
        benchmark::DoNotOptimize(
            KonvertujBazu(db.get(), db.get(), true, nullptr, nullptr, &izvestaj, konvertori));
        state.PauseTiming();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(KonverzijaPozicija)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
