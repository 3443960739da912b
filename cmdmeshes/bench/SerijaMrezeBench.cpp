// One paint of the mesh series preview (800 x 600) in the highlight mode of all meshes, over a
// drawing of n meshes of 50 sheets each, side by side, in one mesh position: n = 1000 draws 50,000 sheet
// outlines with their diagonals and should stay under 200 ms.
#include "testkit/PostaviCrtez.h"
#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <memory>

namespace
{
// A 20 x 28.5 area tiled with Q188 (2.15 x 6.00, laps 0.15 and 0.30) at a metre a unit: 50 sheets.
CMreza Uzorak()
{
    CMreza m;
    int greska = 0;
    m.GetOblast().SetPovrsinaPO(CPovrsina3d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(20, 28.5))), greska), CTransform()));
    m.GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    m.GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    m.GetPoplocavanje().SetDB(0.15);
    m.GetPoplocavanje().SetDL(0.30);
    CPozicijaMreze pozicija;
    CPoplocavanje(m, pozicija, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr);
    return m;
}

// n copies of the sample side by side, 40 a row, in a new mesh position of the current formwork;
// the position's id.
CId Napuni(int n)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    if (!d) return CId();
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    if (!o) return CId();
    const CId pozicija =
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
    mgr.closeobj(o);
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
    if (!p) return CId();
    const CMreza uzorak = Uzorak();
    if (uzorak.GetBrojTabli() != 50) return CId();
    {
        std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayW(0));
        for (int i = 0; i < n; ++i)
        {
            auto* m = new CMreza(uzorak);
            CTransform t;
            t.Transliraj(CVektor(25.0 * (i % 40), 35.0 * (i / 40), 0));
            m->GetOblast().SetPovrsinaPO(CPovrsina3d(uzorak.GetOblast().GetPovrsinaPO().GetPovrsina2d(), t));
            mreze->DodajNovi(m, mgr);
        }
    }
    mgr.closeobj(p);
    return pozicija;
}

void BM_SerijaMrezaSveMreze(benchmark::State& state)
{
    AcDbDatabase db;
    const CId pozicija = PostaviCrtez(db) ? Napuni((int)state.range(0)) : CId();
    if (pozicija.IsNull())
    {
        state.SkipWithError("no drawing");
        return;
    }
    {
        CWnd roditelj;
        roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 820, 620, nullptr, nullptr);
        CEditWithCmndGCSerijaMreze pregled;
        pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &roditelj, 1016);
        pregled.m_nRezimIsticanja = 2;
        pregled.m_istaknute.SetAt(pozicija.AsInt64(), 1);
        pregled.SetZoomAllGabarit(1);
        ui::test::Paint(pregled.m_hWnd);
        for (auto _ : state)
        {
            pregled.RequestRedraw();
            ui::test::Paint(pregled.m_hWnd);
        }
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_SerijaMrezaSveMreze)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
