#include "cmdmeshes/MrezeURavni.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "coresvc/Translator.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "host/ResBuf.h"

#include <cmath>
#include <memory>

namespace mrezeuravni
{
bool Vidljiva(const CMreza& mreza)
{
    if (mreza.StatusSakrivanja() != 0) return false;
    AcDbLayerTableRecord* sloj = nullptr;
    if (acdbOpenObject(sloj, mreza.layerId(), AcDb::kForRead) != Acad::eOk) return true;
    const bool vidljiv = !sloj->isOff() && !sloj->isFrozen();
    sloj->close();
    return vidljiv;
}

bool URavniMreze(const CTransform& ravanOblika, const CMreza& mreza, CTransform& uRavanMreze)
{
    const CToler& tol = CToler::gDefltTol;
    uRavanMreze = ravanOblika;
    uRavanMreze.DodajTransform(mreza.GetOblast().GetPovrsinaPO().GetInvTransform());
    if (uRavanMreze.DaLiRotiraZ(tol)) return false;
    CTacka o(0, 0, 0);
    o.Transformisi(uRavanMreze);
    return std::fabs(o.GetZ()) <= tol.GetTackaToler();
}

void Obidji(
    CBaseManager& mgr, const CTransform& ravanOblika,
    const std::function<void(const CId& id, const CMreza& mreza, const CTransform& uRavanMreze)>& posetilac)
{
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    mgr.closeobj(d);
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(oplate->DajId(i)));
        if (!o) continue;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
        mgr.closeobj(o);
        for (int j = 0; j < pozicije->BrojElemenata(); ++j)
        {
            const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije->DajId(j)));
            if (!p) continue;
            std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0));
            mgr.closeobj(p);
            for (int k = 0; k < mreze->BrojElemenata(); ++k)
            {
                const CId id = mreze->DajId(k);
                const auto* m = dynamic_cast<const CMreza*>(mgr.getentR(id));
                if (!m) continue;
                CTransform t;
                if (Vidljiva(*m) && URavniMreze(ravanOblika, *m, t)) posetilac(id, *m, t);
                mgr.closeent(m);
            }
        }
    }
}

bool IzaberiJedan(const wchar_t* prompt, CId& id, int& marker)
{
    CString tekst;
    tekst.Format(L"\n%s: ", gPyLang.Do(prompt));
    const wchar_t* prompti[2] = {tekst, L""};
    ads_name skup = {0, 0};
    if (acedSSGet(L"_:S:$", prompti, nullptr, nullptr, skup) != RTNORM) return false;
    ads_name ime = {0, 0};
    AcDbObjectId objekat;
    resbuf* podaci = nullptr;
    const bool ok = acedSSName(skup, 0, ime) == RTNORM && acdbGetObjectId(objekat, ime) == Acad::eOk &&
                    acedSSNameX(&podaci, skup, 0) == RTNORM;
    marker = 0;
    for (const resbuf* rb = podaci; rb; rb = rb->rbnext)
        if (rb->restype == RTLONG) marker = rb->resval.rlong;
    acutRelRb(podaci);
    acedSSFree(skup);
    id = objekat;
    return ok;
}

bool Preplocaj(CBaseManager& mgr, CMreza& mreza, double metaraPoJedinici)
{
    const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(mreza.GetParent()));
    if (!p) return false;
    CPoplocavanje(mreza, *p, metaraPoJedinici, CPozicijaMreze::kTolerancijaPoplocavanja)
        .Poplocaj(nullptr, nullptr, nullptr);
    mgr.closeobj(p);
    mreza.GenerisiIndexeSecenja();
    return true;
}
} // namespace mrezeuravni
