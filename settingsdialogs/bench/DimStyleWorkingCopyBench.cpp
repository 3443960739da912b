// The working copy of the drawing's dimension styles built as the styles dialog opens: the
// document's lists copied, the names in use of all nine classes gathered from one walk over model
// space. n series in plan, dimensions and specifiers over 40 style names each; aim under 1 s at
// 50 000 entities, the cost near n log n.
#include "testkit/PostaviCrtez.h"
#include "settingsdialogs/dimensionstyle/DimStyleWorkingCopy.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Specifikator.h"

#include <memory>

namespace
{
bool Napuni(int n)
{
    CBaseManager mgr;
    for (int i = 0; i < n; ++i)
    {
        CString ime;
        ime.Format(L"Stil %d", i % 40);
        CId id;
        S4Entity* e = nullptr;
        switch (i % 3)
        {
        case 0:
        {
            auto* s = new CKonstSerijaUosnovi;
            s->SetStilKotiranja(ime);
            e = s;
            break;
        }
        case 1:
        {
            auto* k = new CKota;
            k->SetStilKotiranja(ime);
            e = k;
            break;
        }
        default:
        {
            auto* s = new CSpecifikator;
            s->SetStilKotiranja(ime);
            e = s;
            break;
        }
        }
        if (!mgr.addent(id, e))
        {
            delete e;
            return false;
        }
        mgr.closeent(e);
    }
    return true;
}

void BM_RadnaKopijaStilova(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     if (!Napuni(n))
                     {
                         st.SkipWithError("entities not added");
                         return false;
                     }
                     st.ResumeTiming();
                     auto kopija = std::make_unique<SDimStyleWorkingCopy>();
                     gfnInitDimStyleWorkingCopy(*kopija);
                     benchmark::DoNotOptimize(kopija->m_working.ConfigListR(0)->Count());
                     st.PauseTiming();
                     gfnSetApplyDimStylesOnClose(*kopija, false);
                     gfnCloseDimStyleWorkingCopy(*kopija);
                     return true;
                 });
    st.SetComplexityN(n);
}
BENCHMARK(BM_RadnaKopijaStilova)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
} // namespace
