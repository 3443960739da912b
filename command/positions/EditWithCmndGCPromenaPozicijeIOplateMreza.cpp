/*
 * Redraws the selected meshes with a pen built from the mesh and diagonal colours in the settings
 * at each draw; without a selection it draws nothing.
 */
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/positions/EditWithCmndGCPromenaPozicijeIOplateMreza.h"
#include "gfxcontext/CrtezMreze.h"
#include "settings/EntityDrawSettings.h"

void CEditWithCmndGCPromenaPozicijeIOplateMreza::Draw()
{
    if (!m_pSelektovani) return;
    const epgBojaMreze& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    CCrtezMreze crtez;
    crtez.PostaviOlovku(boje.m_nBojaMreze, boje.m_nBojaDijagonale);
    CHighlightedMrezaRedrawUtility::Redraw(GetGC(), *m_pSelektovani, crtez);
}
