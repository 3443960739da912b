// The drivers of beam-type content: the formwork lines of the outline, a new import formwork and
// the bars with their stirrup series, or the representative bars alone, committed once.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/exchange/ImportPylomar5.h"

namespace
{
// kind 0: bars and stirrup series; else representative bars.
int Materijalizuj(CPodaciZaImport const& podaci, CTransform const& J, int sipkeISerije)
{
    double metara = 1.0;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            if (dok->GetKolikoJeMetaraACADUnit() > 0) metara = dok->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(dok);
        }
    }
    CTransform T;
    if (!podaci.DajTransformPostavljanja(J, metara, T)) return 0;
    podaci.MaterijalizujLinijeOplate(T);
    CId oplata;
    if (NapraviOplatuZaImport(oplata).IsNull()) return 0;

    const CToler& tol = CToler::gDefltTol;
    CPlanKreiranja plan;
    const bool planiran = sipkeISerije ? podaci.MaterijalizujSipke(oplata, T, tol, plan) &&
                                             podaci.MaterijalizujSerijeUzengija(oplata, T, tol, plan)
                                       : podaci.MaterijalizujReprezenteSipki(oplata, T, tol, plan);
    CBaseManager mgr;
    if (planiran) plan.Primeni(mgr);
    if (CDokument* dok = CDokument::getW(mgr))
    {
        dok->SetTekucaOplata(oplata);
        mgr.closeobj(dok);
    }
    return 1;
}
} // namespace

int CPodaciZaImport::MaterijalizujGredu(CTransform const& J) const
{
    return Materijalizuj(*this, J, 1);
}

int CPodaciZaImport::MaterijalizujReprezente(CTransform const& J) const
{
    return Materijalizuj(*this, J, 0);
}
