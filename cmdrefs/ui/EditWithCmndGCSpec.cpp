#include "cmdrefs/ui/EditWithCmndGCSpec.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCSpec::CEditWithCmndGCSpec()
{
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        SetRazmera(d->GetRazmera());
        mgr.closeobj(d);
    }
}

void CEditWithCmndGCSpec::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
}

void CEditWithCmndGCSpec::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

int CEditWithCmndGCSpec::BojaSlike(const APozicijaSipke* pozicija)
{
    const auto& podesavanja = gEntDrawSett.getR();
    return !pozicija                 ? podesavanja.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku
           : pozicija->GetUzengija() ? podesavanja.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije
                                     : podesavanja.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraSipke;
}

void CEditWithCmndGCSpec::Nacrtaj(const CPoliLinija3d& poli, int boja)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    pgLinija olovka;
    olovka.m_crBoja = AcedGetRGB(boja);
    gc->SelectPen(olovka);
    gc->Polyline3d(poli, CGfxContext::Plain);
}
