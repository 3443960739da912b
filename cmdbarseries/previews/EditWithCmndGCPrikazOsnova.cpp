/*
 * Gives the bar previews the scale of the working document, the orbit's view and a switch for the
 * host drawing. The derived class makes the switch in NoviPrekidac, which is called at subclassing
 * because a virtual call from this constructor could not reach it.
 */
#include "cmdbarseries/previews/EditWithCmndGCPrikazOsnova.h"
#include "command/core/AcadDrawingSwitch.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "host/HostAppServices.h"

CEditWithCmndGCPrikazOsnova::CEditWithCmndGCPrikazOsnova()
    : m_strGore(gPyLang.Do(L"@1@U")), m_strDole(gPyLang.Do(L"@1@D")), m_strLevo(gPyLang.Do(L"@1@L")),
      m_strDesno(gPyLang.Do(L"@1@R"))
{
    // Starting from the present scale and setting it only on success leaves the control's own
    // values in force without a document.
    double razmera = GetRazmera();
    if (ProcitajDokument(razmera, m_dMetaraPoJedinici)) SetRazmera(razmera);
}

CEditWithCmndGCPrikazOsnova::~CEditWithCmndGCPrikazOsnova() = default;

void CEditWithCmndGCPrikazOsnova::PostaviNacinPrikaza(int vrsta)
{
    if (vrsta == m_nNacinPrikaza) return;
    m_nNacinPrikaza = vrsta;
    if (m_hWnd) SetZoomAllGabarit(1);
}

bool CEditWithCmndGCPrikazOsnova::ProcitajDokument(double& razmera, double& metaraPoJedinici)
{
    if (!acdbHostApplicationServices()->workingDatabase()) return false;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    razmera = d->GetRazmera();
    metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
    // Both numbers are taken before the object is closed; d is not used after this.
    mgr.closeobj(d);
    return true;
}

void CEditWithCmndGCPrikazOsnova::PostaviOrbitu(CCmndGfxContext* gc, CTransform const& transform)
{
    if (!gc) return;
    // The mapping is changed as a copy and set back, so its other settings stay.
    CMapping2d3d mapping = gc->GetMapping2d3d();
    mapping.SetTransform(transform);
    gc->SetMapping2d3d(mapping);
}

void CEditWithCmndGCPrikazOsnova::PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll)
{
    PostaviOrbitu(GetGC(), transform);
    if (zoomAll) SetZoomAllGabarit(1);
    RequestRedraw();
}

void CEditWithCmndGCPrikazOsnova::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // The old switch is destroyed first, so two never exist for one control.
    m_pSwitch.reset();
    m_pSwitch = NoviPrekidac();
}
