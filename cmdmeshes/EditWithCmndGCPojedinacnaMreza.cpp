#include "cmdmeshes/EditWithCmndGCPojedinacnaMreza.h"
#include "cmdmeshes/RefTablaSample.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCPojedinacnaMreza::CEditWithCmndGCPojedinacnaMreza()
{
    m_crtez.m_eTip = 1;
    PostaviOlovke();
}

void CEditWithCmndGCPojedinacnaMreza::PostaviOlovke()
{
    m_crtez.PostaviOlovku(CRefTablaSample::Boja(), gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaDijagonale);
}

void CEditWithCmndGCPojedinacnaMreza::PreDraw()
{
    SetCurrentViewColors();
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
}

void CEditWithCmndGCPojedinacnaMreza::Draw()
{
    if (m_bCrtaj) m_crtez.Crtaj(GetGC());
}
