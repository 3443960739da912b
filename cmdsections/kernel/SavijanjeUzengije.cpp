/*
 * Bends a stirrup outline with the hook types and shaping data of its bar position, opening the
 * position only for the duration of the call and closing it on both the success and the failure
 * path.
 */
#include "cmdsections/kernel/SavijanjeUzengije.h"

#include "command/core/Misc.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

bool SaviUzengijuPozicijom(CPoliLinija3d const& uzengija, CId const& pozicija, bool zaobli,
                           CPoliLinija3d& savijena, OCArray<int>& mapa)
{
    CBaseManager mgr;
    S4Object const* o = mgr.getobjR(pozicija);
    auto const* p = dynamic_cast<APozicijaSipke const*>(o);
    if (p)
    {
        COblikovanjeArmatureItem item;
        // Shaping data set on the position itself come first, then those of the document's code of
        // practice, and the built-in ones when no document opens.
        if (!p->GetPosebnoOblikovanje(item))
        {
            CDokument const* d = CDokument::getR(mgr);
            item = d ? d->GetPropis().GetOblArm(*p) : CPropis::Ugradjeni().GetOblArm(*p);
            if (d) mgr.closeobj(d);
        }
        CGeometrijaSipke g(uzengija);
        // A straight stirrup has no plane of its own: it bends in the section plane.
        if (uzengija.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
        CMisc::SaviProizvoljnuSipku(g, tpBezSimbola, tpBezSimbola, ETipKuke(p->GetTipKuke(1)),
                                    ETipKuke(p->GetTipKuke(2)), savijena, p->GetUzengija(), item, zaobli,
                                    &mapa);
    }
    if (o) mgr.closeobj(o);
    // After closing, p is only tested for null and not dereferenced.
    return p && savijena.BrojSegmenata() > 0;
}
