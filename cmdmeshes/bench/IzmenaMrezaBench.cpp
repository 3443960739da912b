// The commands that edit placed meshes, at a metre a unit: the window over 200 meshes of 200
// sheets each (40,000 containment tests; under 500 ms), an opening that visits 2,000 one-sheet
// meshes in 50 formworks and cuts 10 of them (under 1 s), and the join of 100 overlapping meshes
// of one position (pairwise unions; under 2 s).
#include "testkit/PostaviCrtez.h"
#include "cmdmeshes/KomandaExtractMreze.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "host/ScriptInput.h"

#include <memory>
#include <string>

namespace
{
// A mesh over (x, y) .. (x + a, y + b) tiled with sheets 2.15 x 6.00 (laps 0.15 and 0.30).
CMreza* Mreza(const CPozicijaMreze& pozicija, double x, double y, double a, double b)
{
    auto* m = new CMreza;
    int greska = 0;
    m->GetOblast().SetPovrsinaPO(
        CPovrsina3d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(x, y), CTacka2d(x + a, y + b))), greska),
                    CTransform()));
    m->GetRefTablaW().SetRefTacka(CTacka2d(x, y));
    m->GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    m->GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    m->GetPoplocavanje().SetDB(0.15);
    m->GetPoplocavanje().SetDL(0.30);
    CPoplocavanje(*m, pozicija, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr);
    return m;
}

// A position of the formwork with n meshes made by napravi(position, k).
template <class F> bool DodajPoziciju(CBaseManager& mgr, const CId& oplata, int n, F napravi)
{
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    if (!o) return false;
    const CId id =
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(tipskemreze::NovaPozicijaQ188(1), mgr);
    mgr.closeobj(o);
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(id));
    std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayW(0));
    for (int k = 0; k < n; ++k)
        mreze->DodajNovi(napravi(*p, k), mgr);
    mreze.reset();
    mgr.closeobj(p);
    return true;
}

CId TekucaOplata(CBaseManager& mgr)
{
    CDokument* d = CDokument::getW(mgr);
    if (!d || !d->SetKolikoJeMetaraACADUnit(1.0)) return CId();
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    return oplata;
}

int BrojMreza()
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    mgr.closeobj(d);
    int n = 0;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const auto* o = static_cast<const COplata*>(mgr.getobjR(oplate->DajId(i)));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
        mgr.closeobj(o);
        for (int j = 0; j < pozicije->BrojElemenata(); ++j)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(j)));
            n += std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata();
            mgr.closeobj(p);
        }
    }
    return n;
}

void BM_IzaberiTableProzorom(benchmark::State& state)
{
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     {
                         CBaseManager mgr;
                         // 20 sheets across and 10 along: 200 sheets a mesh.
                         CPozicijaMreze uzorakPozicije;
                         uzorakPozicije.SetB(2.15);
                         uzorakPozicije.SetL(6.0);
                         std::unique_ptr<CMreza> uzorak(Mreza(uzorakPozicije, 0, 0, 40.15, 57.3));
                         if (uzorak->GetBrojTabli() != 200 ||
                             !DodajPoziciju(mgr, TekucaOplata(mgr), 200,
                                            [&](const CPozicijaMreze&, int) { return new CMreza(*uzorak); }))
                         {
                             state.SkipWithError("no meshes");
                             return false;
                         }
                     }
                     host::Input().Push(L"pt -1,-1");
                     host::Input().Push(L"pt 42,59");
                     bool ima = false;
                     CMap<CId, CId, int, int> mreze;
                     CArray<CArray<int, int>> liste;
                     state.ResumeTiming();
                     IzaberiTableProzorom(ima, mreze, liste);
                     state.PauseTiming();
                     if (mreze.GetCount() != 200 || liste[0].GetSize() != 200)
                     {
                         state.SkipWithError("not every sheet taken");
                         return false;
                     }
                     return true;
                 });
}

void BM_OMreza(benchmark::State& state)
{
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     {
                         CBaseManager mgr;
                         const CId prva = TekucaOplata(mgr);
                         CDokument* d = CDokument::getW(mgr);
                         std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayW(0));
                         mgr.closeobj(d);
                         // Formwork f holds row f of 40 one-sheet meshes, 3 apart along x.
                         for (int f = 0; f < 50; ++f)
                         {
                             const CId oplata = f == 0 ? prva : oplate->DodajNovi(new COplata, mgr);
                             if (!DodajPoziciju(mgr, oplata, 40,
                                                [f](const CPozicijaMreze& p, int k)
                                                { return Mreza(p, 3.0 * k, 7.0 * f, 2.15, 6.0); }))
                             {
                                 state.SkipWithError("no formwork");
                                 return false;
                             }
                         }
                     }
                     // Across the first ten meshes of the first row.
                     for (const wchar_t* odgovor :
                          {L"pt 1,1", L"pt 28.5,1", L"pt 28.5,2", L"pt 1,2", L"enter", L"enter"})
                         host::Input().Push(odgovor);
                     state.ResumeTiming();
                     KomandeMreza::OMreza();
                     state.PauseTiming();
                     // Eight meshes cut through give two pieces each, the two at the ends one.
                     if (BrojMreza() != 2000 - 10 + 18)
                     {
                         state.SkipWithError("not the ten meshes cut");
                         return false;
                     }
                     return true;
                 });
}
void BM_UMreza(benchmark::State& state)
{
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     {
                         CBaseManager mgr;
                         // Each 10.00 x 6.00 mesh 0.50 along x from the one before.
                         if (!DodajPoziciju(mgr, TekucaOplata(mgr), 100,
                                            [](const CPozicijaMreze& p, int k)
                                            { return Mreza(p, 0.5 * k, 0, 10, 6); }))
                         {
                             state.SkipWithError("no meshes");
                             return false;
                         }
                     }
                     host::Input().Push(L"select all:S4MREZA");
                     state.ResumeTiming();
                     KomandeMreza::UMreza();
                     state.PauseTiming();
                     if (BrojMreza() != 1)
                     {
                         state.SkipWithError("not joined into one");
                         return false;
                     }
                     return true;
                 });
}
} // namespace

BENCHMARK(BM_IzaberiTableProzorom)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OMreza)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UMreza)->Unit(benchmark::kMillisecond)->Iterations(1);
