#include "command/core/PonavljanjeIzbora.h"

#include "entitystore/BaseManager.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/Arx.h"
#include "host/EdInput.h"

void PonavljajIzborEntiteta(const CString& izbor, const CString& pogresna,
                            const std::function<bool(CBaseManager& mgr, const AcDbObjectId& id, int tip,
                                                     const CTacka& tacka)>& obradi)
{
    for (;;)
    {
        ads_name ime = {0, 0};
        ads_point tacka = {0, 0, 0};
        const int rc = acedEntSel(izbor, ime, tacka);
        if (rc == RTCAN) return;
        if (rc != RTNORM)
        {
            acutPrintf(pogresna);
            continue;
        }
        AcDbObjectId id;
        if (acdbGetObjectId(id, ime) != Acad::eOk) continue;
        CTacka p(tacka[0], tacka[1], tacka[2]);
        p.Transformisi(CTransform::GetConvert2dTo3d());
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Entity* entitet = mgr.getentR(id);
        if (!entitet) continue;
        const int tip = entitet->TipEntiteta();
        mgr.closeent(entitet);
        if (!obradi(mgr, id, tip, p)) return;
    }
}
