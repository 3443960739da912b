// The visibility dialog on a drawing of two formworks with n bar positions each, every one with
// a shape cell: the time from opening to the first paint of the dialog, and of one formwork
// change (the bar list refilled) to the next paint. Both should grow about as n log n.
// BM_VidentSaSipkama is the whole command, OK and the regeneration, over 1 000 to 50 000 bars
// (at most 0.2 s at 50 000).
#include "testkit/PostaviCrtez.h"
#include "command/formworks/DlgVidljivost.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <functional>
#include <memory>

namespace
{
// The document's formwork and a second one, each with n positions numbered down from n.
bool Napuni(int n)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    if (!d) return false;
    const CId prva = d->GetTekucaOplata();
    auto* nova = new COplata;
    nova->SetNaziv(L"Druga");
    const CId druga = d->DodajOplatu(mgr, nova);
    mgr.closeobj(d);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}),
                      CToler::gDefltTol);
    for (const CId& id : {prva, druga})
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        if (!o) return false;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        for (int i = n; i >= 1; --i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            p->SetGeometrijuSipke(g);
            pozicije->DodajNovi(p, mgr);
        }
        pozicije.reset();
        mgr.closeobj(o);
    }
    return true;
}

// Runs the dialog on a fresh drawing of n positions a formwork with the step.
void Pokreni(benchmark::State& state, const std::function<void(CDlgVidljivost&)>& korak)
{
    AcDbDatabase db;
    if (!PostaviCrtez(db) || !Napuni((int)state.range(0)))
    {
        state.SkipWithError("no drawing");
        return;
    }
    ui::test::Driver vozac;
    vozac.ExpectDialog(CDlgVidljivost::IDD, [&](CDialog& d) { korak(static_cast<CDlgVidljivost&>(d)); });
    CDlgVidljivost dlg(nullptr);
    dlg.DoModal();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void BM_OtvaranjeVidljivosti(benchmark::State& state)
{
    AcDbDatabase db;
    if (!PostaviCrtez(db) || !Napuni((int)state.range(0)))
    {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgVidljivost::IDD,
                           [](CDialog& d)
                           {
                               ui::test::Paint(d.m_hWnd);
                               d.EndDialog(IDCANCEL);
                           });
        CDlgVidljivost dlg(nullptr);
        dlg.DoModal();
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void BM_PromenaOplate(benchmark::State& state)
{
    Pokreni(state,
            [&](CDlgVidljivost& d)
            {
                int red = 1;
                for (auto _ : state)
                {
                    red = 3 - red;
                    d.m_gridOplate.SetSelectedRange(red, 1, red, 4);
                    d.OnOplateIzabrane();
                    ui::test::Paint(d.m_gridSipke.m_hWnd);
                }
                state.counters["pozicije"] = (double)d.m_arrPozicijeSipki.GetSize();
                d.EndDialog(IDCANCEL);
            });
}
// The whole command on a drawing of one position with n bars: the dialog opened and painted,
// OK, and the drawing regenerated.
void BM_VidentSaSipkama(benchmark::State& state)
{
    AcDbDatabase db;
    if (!PostaviCrtez(db))
    {
        state.SkipWithError("no drawing");
        return;
    }
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(1);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)})));
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        std::unique_ptr<AEntityIdArray> sipke(poz->EntityArrayW(0));
        for (int i = 0; i < state.range(0); ++i)
        {
            auto* s = new CSipka;
            CTransform t;
            t.Transliraj(CVektor(200.0 * (i % 200), 200.0 * (i / 200), 0));
            s->SetTransform(t);
            sipke->DodajNovi(s, mgr);
        }
        sipke.reset();
        mgr.closeobj(poz);
    }
    for (auto _ : state)
    {
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgVidljivost::IDD,
                           [](CDialog& d)
                           {
                               ui::test::Paint(d.m_hWnd);
                               d.EndDialog(IDOK);
                           });
        KomandaVidljivostEntiteta();
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

BENCHMARK(BM_OtvaranjeVidljivosti)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PromenaOplate)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VidentSaSipkama)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace
