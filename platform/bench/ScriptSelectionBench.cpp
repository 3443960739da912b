// A script's "select" line over a model space of n lines: every line by its kind
// (ScriptSelectAll) and every line by its handle (ScriptSelectHandles). Each should grow about
// as n; a case whose selection misses a line fails.
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/EdInput.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
// n lines in the model space of db; their handles.
std::vector<std::wstring> Lines(AcDbDatabase& db, int n)
{
    std::vector<std::wstring> handles;
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    table->close();
    for (int i = 0; i < n; ++i)
    {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 10, 0));
        AcDbObjectId id;
        space->appendAcDbEntity(id, line);
        line->close();
        handles.push_back(id.handle().text());
    }
    space->close();
    return handles;
}

void Select(benchmark::State& state, bool byHandle)
{
    const int n = (int)state.range(0);
    AcDbDatabase db;
    const std::vector<std::wstring> handles = Lines(db, n);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    std::wstring answer = L"select";
    if (byHandle)
        for (const std::wstring& h : handles)
            answer += L" " + h;
    else
        answer += L" all:LINE";
    const wchar_t* prompts[2] = {L"\nSelect:", L"\nRemove:"};
    for (auto _ : state)
    {
        host::Input().Clear();
        host::Input().Push(answer);
        ads_name set = {0, 0};
        int32_t length = 0;
        if (acedSSGet(L"_:$", prompts, nullptr, nullptr, set) != RTNORM ||
            acedSSLength(set, &length) != RTNORM || length != n)
        {
            state.SkipWithError("the selection misses lines");
            break;
        }
        acedSSFree(set);
    }
    host::Input().Clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state.SetComplexityN(n);
}

void ScriptSelectAll(benchmark::State& state)
{
    Select(state, false);
}

void ScriptSelectHandles(benchmark::State& state)
{
    Select(state, true);
}
} // namespace

BENCHMARK(ScriptSelectAll)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScriptSelectHandles)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
