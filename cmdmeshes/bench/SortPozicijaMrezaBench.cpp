// The exchange sort of 500 mesh positions by area inside the positions dialog's transaction:
// about 125,000 pairs, each with two write opens, positions listed in the reverse of their key
// order so that most pairs swap; should stay under 2 s.
#include "testkit/PostaviCrtez.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"

#include <memory>

namespace
{
void BM_SortPozicijaMrezaPoPovrsini(benchmark::State& state)
{
    const int n = 500;
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     CId oplata;
                     {
                         CBaseManager mgr;
                         CDokument* d = CDokument::getW(mgr);
                         if (!d) return false;
                         oplata = d->GetTekucaOplata();
                         mgr.closeobj(d);
                         auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
                         std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
                         for (int i = 0; i < n; ++i)
                         {
                             CKarakteristikeMreze t(L"Q", 2.15, 6.0, 0.3, 0.25);
                             t.SetSipke1(4.0 + 0.01 * (n - i), 150);
                             t.SetSipke2(4.0, 150);
                             auto* p = new CPozicijaMreze;
                             p->SetRedniBroj(i + 1);
                             p->SetKarakteristikeMreze1(t);
                             lista->DodajNovi(p, mgr);
                         }
                         lista.reset();
                         mgr.closeobj(o);
                     }
                     CBazaPozicijaMrezaDlg dlg;
                     dlg.m_pregled.m_idOplate = oplata;
                     {
                         const auto* o = static_cast<const COplata*>(dlg.m_transakcija.getobjR(oplata));
                         std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
                         for (int i = 0; i < lista->BrojElemenata(); ++i)
                             dlg.m_PozIdArr.Add(lista->DajId(i));
                         lista.reset();
                         dlg.m_transakcija.closeobj(o);
                     }
                     if (dlg.m_PozIdArr.GetSize() != n)
                     {
                         state.SkipWithError("no positions");
                         return false;
                     }
                     state.ResumeTiming();
                     dlg.SortirajPoKljucu(false, false);
                     state.PauseTiming();
                     return true;
                 });
}
} // namespace

BENCHMARK(BM_SortPozicijaMrezaPoPovrsini)->Unit(benchmark::kMillisecond)->Iterations(1);
