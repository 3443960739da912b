// The working copy of the drawing's dimension styles built as the styles dialog opens: the
// document's lists copied, the names in use of all nine classes gathered from one walk over model
// space; and closed after OK with 5 styles changed. n series in plan, dimensions and specifiers
// over 40 style names each; the cost near n log n, the opening under 1 s at 50 000 entities.
#include "testkit/PostaviCrtez.h"
#include "settingsdialogs/dimensionstyle/DimStyleWorkingCopy.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/ZajednickiPodaciStila.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Specifikator.h"

#include <memory>
#include <string>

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

// The drawing's series-in-plan list holds the 40 style names the entities use.
bool DodajStilove()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    if (!d) return false;
    AConfigList* lista = d->GetStilKoteW().ConfigListW(SerijaUOsnovi);
    for (int i = 0; i < 40; ++i)
    {
        CString ime;
        ime.Format(L"Stil %d", i);
        if (!lista->Add(-1) || !lista->SetName(lista->Count() - 1, ime)) return false;
    }
    mgr.closeobj(d);
    return true;
}

// OK of the styles dialog with 5 series styles changed: the working copy written into the drawing,
// the entities of the changed styles touched in one walk over model space, the regeneration.
void BM_ZatvaranjeStilova(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    UNovomCrtezu(
        st,
        [&](AcDbDatabase&)
        {
            if (!DodajStilove() || !Napuni(n))
            {
                st.SkipWithError("styles or entities not added");
                return false;
            }
            auto kopija = std::make_unique<SDimStyleWorkingCopy>();
            gfnInitDimStyleWorkingCopy(*kopija);
            AConfigList* lista = kopija->m_working.ConfigListW(SerijaUOsnovi);
            for (int i = 0; i < 5; ++i)
            {
                const int red = lista->Find(CString(L"Stil ") + CString(std::to_wstring(i * 7).c_str()));
                if (red >= 0)
                    ZajednickiPodaciStila(SerijaUOsnovi, lista->DataW(red))->PostaviStrOpis(L"izmenjen");
            }
            st.ResumeTiming();
            gfnCloseDimStyleWorkingCopy(*kopija);
            st.PauseTiming();
            return true;
        });
    st.SetComplexityN(n);
}
BENCHMARK(BM_ZatvaranjeStilova)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
} // namespace
