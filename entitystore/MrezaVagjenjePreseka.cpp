#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

int CPodaciVagjenjePresekaPloce::VagjenjePresekaMreze(CMreza const& mreza, CDuz const& linija, double)
{
    m_idEntiteta = CId(mreza.objectId());
    m_idPoz = mreza.GetParent();
    m_bKonstSerija = 0;
    double metaraPoJedinici = 0.0;
    {
        CBaseManager mgr(mreza.database());
        if (CDokument* d = CDokument::getR(mgr))
        {
            metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    SetPrecniciZica(0.0, 0.0);
    auto const* pozicija = dynamic_cast<CPozicijaMreze const*>(mreza.GetParent().GetObjectId().object());
    if (pozicija && metaraPoJedinici > 0)
    {
        CKarakteristikeMreze const& k = pozicija->GetKarakteristikeMreze1();
        SetPrecniciZica(k.GetPrecnik1() / metaraPoJedinici, k.GetPrecnik2() / metaraPoJedinici);
    }
    CTransform const& uProstor = mreza.GetOblast().GetPovrsinaPO().GetTransform();
    std::vector<CPoliLinija3d> table;
    for (int i = 0; i < mreza.GetBrojTabli(); ++i)
    {
        CPoliLinija3d kontura;
        CPovrsina3d(mreza.GetArrTabli()[i].GetGeometrija(mreza.GetRefTablaR()), uProstor)
            .GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
        if (kontura.BrojCvorova() > 1) table.push_back(kontura);
    }
    CVektor n = CVektor::zVektor;
    n.Transformisi(uProstor);
    CDuz uRavni;
    return PresekTabli(table, n, linija, uRavni);
}
