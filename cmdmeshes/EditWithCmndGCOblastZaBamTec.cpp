#include "cmdmeshes/EditWithCmndGCOblastZaBamTec.h"
#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"

void CEditWithCmndGCOblastZaBamTec::PreDraw()
{
    SetCurrentViewColors();
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
}

void CEditWithCmndGCOblastZaBamTec::Draw()
{
    CCmndGfxContext* gc = GetGC();
    const COblastZaBamTecDlg* d = m_pDlg;
    if (!gc || !d || d->m_bVise || !d->m_pOblast) return;
    CPodaciZaDCCrtanjeBamTecOblasti podaci;
    podaci.m_idOplate = d->m_idOplate;
    d->m_pOblast->CrtajSeURazgovoru(gc, podaci, d->TekucaPrepreka(), d->m_nPravac, d->m_nRedNizke,
                                    d->m_nRedBamTeca, d->m_dMetaraPoJedinici, d->m_dRazmera, d->m_propis, 0,
                                    CToler::gDefltTol);
}
