/*
 * Keeps an outline and its dialog polylines in step and hands both to CTipskiPregled, which does
 * the drawing and the hit testing. The mouse handlers run the base class first, then let
 * CTipskiPregled update the pick, the outline or the marker position held in the members, and
 * refresh the view only when it reports success. The dialog learns of a new pick through
 * m_pParentDlg.
 */
#include "command/typical/EditWithCmndGCTipskaOplata.h"
#include "command/core/PripremaPregleda.h"
#include "command/typical/IParentTipskaOplataDlg.h"
#include "command/typical/TipskiPregled.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCTipskaOplata::CEditWithCmndGCTipskaOplata()
{
    CTipskiPregled::PostaviOblik(m_tipskiLinEnt, m_poliZaDijalog, CTipskiPregled::PodrazumevaniOblik());
}

CEditWithCmndGCTipskaOplata::~CEditWithCmndGCTipskaOplata() = default;

void CEditWithCmndGCTipskaOplata::SetTipskiLinEnt(CTipskiLinEnt const& tle)
{
    CTipskiPregled::PostaviOblik(m_tipskiLinEnt, m_poliZaDijalog, tle);
    // The pick is made of indices into the previous outline, so it is dropped with that outline;
    // -1 stands for nothing picked.
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
}

void CEditWithCmndGCTipskaOplata::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithCmndGCTipskaOplata::Draw()
{
    CEntityPropertyDataSet const& podesavanja = gEntDrawSett.getR();
    CTipskiPregled::SCrtanje s;
    s.boja = m_bMrezaUPreseku ? AcedGetRGB(podesavanja.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku)
                              : (unsigned long)podesavanja.m_Dijalog.m_NormalnaLinija;
    s.selPoli = m_nSelPoli, s.selSegment = m_nSelSegment, s.selLabela = m_nSelLabela;
    s.poliZaDijalog = &m_poliZaDijalog;
    // The bent polylines are the dialog polylines themselves, which is how the outline comes to be
    // drawn unbent.
    s.savijenePoli = &m_poliZaDijalog;
    s.oplata = true;
    CTipskiPregled::Crtanje(GetGC(), m_tipskiLinEnt, m_gabaritiLabela, s);
}

void CEditWithCmndGCTipskaOplata::DrawEx()
{
    CTipskiPregled::NacrtajMarkerPodMisem(GetGC(), m_tipskiLinEnt, m_nMarkerPodMisemX, m_nMarkerPodMisemY,
                                          m_bMarkerSamoPocetni);
}

void CEditWithCmndGCTipskaOplata::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if (!CTipskiPregled::LeviKlik(GetGC(), flags, point, m_tipskiLinEnt, m_poliZaDijalog, m_gabaritiLabela,
                                  true, m_nSelPoli, m_nSelSegment, m_nSelLabela))
        return;
    // Without a dialog the changed pick is only shown.
    if (m_pParentDlg) m_pParentDlg->InitPoljeZaUnos();
    RequestRedraw();
}

void CEditWithCmndGCTipskaOplata::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    // Called only when the marker has changed; FALSE leaves the background unerased, so following
    // the mouse does not make the view flicker.
    if (CTipskiPregled::MisPomeren(GetGC(), point, m_tipskiLinEnt, m_nMarkerPodMisemX, m_nMarkerPodMisemY,
                                   m_bMarkerSamoPocetni))
        Invalidate(FALSE);
}

void CEditWithCmndGCTipskaOplata::OnRButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnRButtonDown(flags, point);
    if (CTipskiPregled::DesniKlik(GetGC(), flags, point, m_tipskiLinEnt)) SetZoomAllGabarit(0);
}
