/*
 * Looks up the diameter of the current steel grade and form in the document and hands it to the
 * bar calculator.
 */
#include "command/formworks/KomandaKalkulacijaSipki.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

void KomandaKalkulacijaSipki()
{
    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    double precnik = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (const CCelikItem* c = d->GetPropis().GetCelik(celik))
                if (const COblikovanjeArmatureItem* o = c->GetOblArm(oblArm)) precnik = o->GetPrecnik();
            mgr.closeobj(d);
        }
    }
    // Metres become millimetres, 0.016 to 16; a failed lookup passes 0.
    gfnKalkulacijaSipkiDlg(precnik * 1000);
}
