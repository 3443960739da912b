// A new B on 100 selected mesh positions of 20 meshes each (10 sheets a mesh): every mesh is
// adapted, re-tiled and re-indexed inside the positions dialog's transaction, as the kill focus
// of the B edit does it; should stay under 3 s.
#include "testkit/PostaviCrtez.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <memory>
#include <vector>

namespace
{
// A 10 x 11.7 area tiled with sheets 2.15 x 6.00 (laps 0.15 and 0.30) at a metre a unit.
CMreza Uzorak(const CPozicijaMreze& pozicija)
{
    CMreza m;
    int greska = 0;
    m.GetOblast().SetPovrsinaPO(CPovrsina3d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(10, 11.7))), greska), CTransform()));
    m.GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    m.GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    m.GetPoplocavanje().SetDB(0.15);
    m.GetPoplocavanje().SetDL(0.30);
    CPoplocavanje(m, pozicija, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr);
    return m;
}

std::vector<CId> Napuni(int pozicija, int mreza)
{
    std::vector<CId> out;
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    if (!d || !d->SetKolikoJeMetaraACADUnit(1.0)) return out;
    const CId oplata = d->GetTekucaOplata();
    mgr.closeobj(d);
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    if (!o) return out;
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(1));
    for (int i = 0; i < pozicija; ++i)
    {
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(i + 1);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetDB(0.15);
        p->SetDL(0.30);
        const CMreza uzorak = Uzorak(*p);
        out.push_back(pozicije->DodajNovi(p, mgr));
        p = static_cast<CPozicijaMreze*>(mgr.getobjW(out.back()));
        std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayW(0));
        for (int k = 0; k < mreza; ++k)
            mreze->DodajNovi(new CMreza(uzorak), mgr);
        mreze.reset();
        mgr.closeobj(p);
    }
    pozicije.reset();
    mgr.closeobj(o);
    return out;
}

void BM_NovoBPozicijaMreza(benchmark::State& state)
{
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     const std::vector<CId> pozicije = Napuni(100, 20);
                     if (pozicije.size() != 100)
                     {
                         state.SkipWithError("no positions");
                         return false;
                     }
                     {
                         CBazaPozicijaMrezaDlg dlg;
                         dlg.m_dMetaraPoJedinici = 1.0;
                         state.ResumeTiming();
                         for (const CId& id : pozicije)
                         {
                             auto* p = static_cast<CPozicijaMreze*>(dlg.m_transakcija.getobjW(id));
                             p->SetB(2.0);
                             dlg.RetilePositionMeshes(p);
                             dlg.m_transakcija.closeobj(p);
                             dlg.RenewCuttingIndices(id);
                         }
                         state.PauseTiming();
                     }
                     return true;
                 });
}
} // namespace

BENCHMARK(BM_NovoBPozicijaMreza)->Unit(benchmark::kMillisecond)->Iterations(1);
