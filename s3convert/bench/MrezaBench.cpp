// Opening a legacy drawing of n meshes read without sheets (as old records read), five to a mesh
// position: each record read, then each mesh drawn once as a regeneration draws it, which tiles
// it and numbers its position's sheets.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Registracija.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// The record of a 700 x 500 slab's mesh with an opening, no sheets.
std::vector<BYTE> ZapisMreze()
{
    ClMreza m;
    int status = 0;
    s3kernel::EntPov ploca(s3kernel::PolyLine(s3kernel::KernelBox2d{0, 0, 700, 500}, status), status);
    ploca.AddHole(s3kernel::PolyLine(s3kernel::KernelBox2d{300, 200, 400, 280}, status));
    m.SetArea(ploca);
    m.SetTiling(15, 25, 1, 0, 0, 2);
    AcDbDwgFiler f;
    m.dwgOutFields(&f);
    return f.bytes();
}

// A drawing with a legacy root and its formwork of n / 5 positions of R-126 sheets.
std::unique_ptr<AcDbDatabase> Crtez(int n, std::vector<AcDbObjectId>& pozicije)
{
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcDbObject* o = nullptr;
    if (ClS3App::OpenRoot(o, AcDb::kForWrite, true, db.get()) != Acad::eOk) return db;
    ClOplata* oplata = nullptr;
    acdbOpenObject(oplata, static_cast<ClS3App*>(o)->GetOplate().GetAt(0), AcDb::kForWrite);
    for (int i = 0; i < n / 5; ++i)
    {
        auto* p = new ClPozicijaMreze;
        p->SetNumber(i + 1);
        p->SetMeshTypes({ClTipMreze(TipskaMreza(), 1)});
        p->SetSheet(215, 455, 15, 25);
        oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p);
        pozicije.push_back(p->objectId());
        p->close();
    }
    oplata->close();
    o->close();
    return db;
}

void OtvaranjeMreza(benchmark::State& state)
{
    static const bool spremno = RegisterLegacyClasses(&gLegacyAppData, nullptr) == 1 &&
                                RegisterLegacyMeshClasses(&gLegacyAppData, nullptr) == 1;
    if (!spremno)
    {
        state.SkipWithError("the classes did not register");
        return;
    }
    const std::vector<BYTE> zapis = ZapisMreze();
    const int n = (int)state.range(0);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<AcDbObjectId> pozicije;
        std::unique_ptr<AcDbDatabase> db = Crtez(n, pozicije);
        AcDbBlockTable* blokovi = nullptr;
        db->getBlockTable(blokovi, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blokovi->close();
        state.ResumeTiming();
        std::vector<AcDbObjectId> mreze;
        for (int i = 0; i < n; ++i)
        {
            auto* m = new ClMreza;
            AcDbDwgFiler f(zapis);
            m->dwgInFields(&f);
            m->SetParentId(pozicije[i / 5]);
            AcDbObjectId id;
            model->appendAcDbEntity(id, m);
            m->close();
            ClPozicijaMreze* p = nullptr;
            acdbOpenObject(p, pozicije[i / 5], AcDb::kForWrite);
            p->GetChildrenArray(ClMreza::desc())->AddUnique(id);
            p->close();
            mreze.push_back(id);
        }
        model->close();
        AcGiWorldDraw wd;
        for (const AcDbObjectId& id : mreze)
        {
            ClMreza* m = nullptr;
            acdbOpenObject(m, id, AcDb::kForRead);
            wd.clear();
            m->worldDraw(&wd);
            benchmark::DoNotOptimize(m->HasSheets());
            m->close();
        }
        state.PauseTiming();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(OtvaranjeMreza)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
} // namespace
