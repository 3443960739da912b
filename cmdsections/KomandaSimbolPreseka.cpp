// SPresek: a section symbol for a cutting line the user gives, at the drawing's scale.
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/SimbolPresekaJig.h"
#include "cmdsections/UnosLinijePreseka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

void SPresek()
{
    CDuz linija;
    if (!UnosLinijePreseka(linija)) return;
    double razmera = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            razmera = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    RunSimbolPresekaJig(0, 0, linija, OCArray<AcDbObjectId>(), razmera, 0, CString());
}
