// The whole RTF export run over a report of n rows: a bar schedule of n positions split into
// chapters of 50, its recapitulation and a mesh schedule, through the real engine into a file.
#include "report/ui/RtfExport.h"
#include "report/model/Izvestaj.h"
#include "settings/ReportSettings.h"
#include "testkit/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
class CRedPozicije : public ARed
{
public:
    CRedPozicije(int tip, int broj) : m_nTip(tip), m_nBroj(broj) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedPozicije(*this); }
    // Compares the table type alone, so rows 1 and 2 of one table are equal despite their numbers.
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override
    {
        CString t;
        t.Format(L"%d", m_nBroj);
        return t;
    }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
    int m_nTip;
    int m_nBroj;
};

// 120 rows give chapters titled 0, 1 and 2 with 50, 50 and 20 rows, numbered 1 to 120 throughout.
void Dodaj(CIzvestaj& izvestaj, int tip, int redovi)
{
    CTabela t;
    for (int r = 0; r < redovi; r += 50)
    {
        CPoglavlje p;
        p.m_strTitle = p.m_strName = CString(std::to_wstring(r / 50).c_str());
        for (int i = r; i < std::min(redovi, r + 50); ++i)
            p.m_rows.Add(new CRedPozicije(tip, i + 1));
        t.m_chapters.Add(p);
    }
    izvestaj.m_tablesByType[tip].m_tables.Add(t);
}

void BM_RtfExportRun(benchmark::State& state)
{
    CScratchFolder folder;
    const int n = (int)state.range(0);
    CIzvestaj izvestaj;
    // Must come before Dodaj, which indexes this array by table type.
    izvestaj.m_tablesByType.SetSize(15);
    Dodaj(izvestaj, eSpecifikacijaSipke, n);
    // At n = 100 this makes 5 rows; the floor of 1 keeps the table from being empty below n = 20.
    Dodaj(izvestaj, eRekapitulacijaSipke, std::max(n / 20, 1));
    Dodaj(izvestaj, eSpecifikacijaMreze, std::max(n / 10, 1));
    const CReportSettings podesavanja;
    const std::wstring putanja = (folder.Path() / "izvestaj.rtf").wstring();
    for (auto _ : state)
    {
        CRtfExportEngine motor(putanja.c_str());
        benchmark::DoNotOptimize(WriteReportTables(nullptr, motor, izvestaj, podesavanja));
        // Closing is inside the loop, so its cost counts in the time.
        benchmark::DoNotOptimize(motor.Close());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RtfExportRun)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
