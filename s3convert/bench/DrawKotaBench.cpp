// Legacy labels drawn one after another into a recording world draw: with the circle radii of
// the number style kept from the label before (warm), and with them measured anew for every
// label (cold: another style measured in between).
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/GePoly/DrawKota.h"
#include "host/AcGiTextStyle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

namespace
{
void AddStyle(AcDbDatabase& db, const wchar_t* name, double size)
{
    AcDbTextStyleTable* table = nullptr;
    db.getTextStyleTable(table, AcDb::kForWrite);
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(name);
    record->setTextSize(size);
    record->setFileName(L"DejaVuSans");
    table->add(record);
    record->close();
    table->close();
}

void DimensionTextLabels(benchmark::State& state, bool warm)
{
    SetUpLegacyTol();
    AcDbDatabase db;
    AddStyle(db, L"S3TS1", 10.0);
    AddStyle(db, L"S3TS2", 5.0);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcGiTextStyle other;
    s3poly::LoadTextStyle(L"S3TS2", 0, 1.0, other);
    const int n = (int)state.range(0);
    AcGiWorldDraw wd;
    for (auto _ : state)
    {
        wd.clear();
        for (int i = 0; i < n; ++i)
        {
            if (!warm) s3poly::GetNumberCircleRadius(1, other);
            AcGePoint3d anchor(i * 50.0, 0, 0);
            AcGeVector3d direction(1, 0, 0), normal(0, 0, 1);
            s3poly::DrawDimensionText(&wd, 1 + i % 120, L"S3TS1", 1, 2, L"%%c12", L"S3TS2", 3, 1.0, 0, 0, 2,
                                      &anchor, &direction, &normal, true);
        }
        benchmark::DoNotOptimize(wd.geometry().primitives().size());
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state.SetItemsProcessed(state.iterations() * n);
}

void DimensionTextWarm(benchmark::State& state)
{
    DimensionTextLabels(state, true);
}
void DimensionTextCold(benchmark::State& state)
{
    DimensionTextLabels(state, false);
}
BENCHMARK(DimensionTextWarm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(DimensionTextCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
