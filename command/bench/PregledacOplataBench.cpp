// The formwork browser open while a wizard-sized change adds n bar positions to one of 20
// formworks, each addition a write of that formwork: the time of the change with the browser's
// refreshes, the refreshes made and how many of them rebuilt the list (the rest only reselect).
#include "testkit/PostaviCrtez.h"
#include "command/handlers/CommandHandlers.h"
#include "command/formworks/DocReactor.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"

#include <memory>
#include <vector>

namespace
{
// Counts the writes of formworks and documents that the browser's reactor is told of.
class CBrojacIzmena : public AcDbDatabaseReactor
{
public:
    // The objects are told apart by run-time type: a formwork and a document each add one, while
    // any other object, or a null pointer, fails both casts and adds nothing.
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override
    {
        if (dynamic_cast<const COplata*>(o) || dynamic_cast<const CDokument*>(o)) ++m_nIzmena;
    }
    long m_nIzmena = 0;
};

void BM_PregledacOplataTokomIzmene(benchmark::State& state)
{
    const int n = (int)state.range(0);
    long izmena = 0, popuna = 0;
    UNovomCrtezu(state,
                 [&](AcDbDatabase& db)
                 {
                     // Index 0 will hold the current formwork and indices 1 to 19 the added ones,
                     // so the timed loop can pick a formwork by remainder.
                     std::vector<CId> oplate;
                     {
                         CBaseManager mgr;
                         CDokument* d = CDokument::getW(mgr);
                         oplate.push_back(d->GetTekucaOplata());
                         for (int i = 1; i < 20; ++i)
                         {
                             auto* o = new COplata;
                             o->SetRedniBroj(i);
                             o->SetNaziv(L"Oplata");
                             oplate.push_back(d->DodajOplatu(mgr, o));
                         }
                         mgr.closeobj(d);
                     }
                     Preopl();
                     CIzborOplateNemodDlg* pregledac = PregledacOplata();
                     if (!pregledac)
                     {
                         state.SkipWithError("no browser");
                         return false;
                     }
                     // The database is given the address of this local object, so the reactor has
                     // to be removed before the lambda returns.
                     CBrojacIzmena brojac;
                     db.addReactor(&brojac);
                     // The count is cumulative, so it is read before and after the change; fills
                     // made while the browser was opening drop out of the difference.
                     const int pre = pregledac->BrojPopuna();
                     state.ResumeTiming();
                     for (int i = 1; i <= n; ++i)
                     {
                         // A manager for each pass opens and closes the formwork anew, which makes
                         // every addition a write of its own instead of one large write.
                         CBaseManager mgr;
                         // With n = 10 only formworks 1 to 10 are touched; from n = 20 on, i = 20
                         // gives index 0 and the current formwork gets its turn too.
                         auto* o = static_cast<COplata*>(mgr.getobjW(oplate[i % 20]));
                         auto* p = new CPozicijaSipke;
                         p->SetRedniBr(i);
                         // The array wrapper is a temporary that is freed at the end of this
                         // statement, before the formwork it came from is closed.
                         std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
                         mgr.closeobj(o);
                     }
                     state.PauseTiming();
                     izmena += brojac.m_nIzmena;
                     popuna += pregledac->BrojPopuna() - pre;
                     db.removeReactor(&brojac);
                     RemoveEditorReactor();
                     CloseFormworkBrowser();
                     AktivanPregledacOplata() = false;
                     return true;
                 });
    // Both sums run over all iterations, and kAvgIterations divides them by the iteration count,
    // so the figures shown are for one change of n positions.
    state.counters["refreshes"] = benchmark::Counter((double)izmena, benchmark::Counter::kAvgIterations);
    state.counters["rebuilds"] = benchmark::Counter((double)popuna, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PregledacOplataTokomIzmene)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
} // namespace
