/*
 * Draws either one mesh sheet or the meshes placed in the drawing, as the public members set by
 * the caller say. Subclassing the control creates the drawing switch, and Draw asks it whether the
 * base preview goes under the highlighted meshes.
 */
#include "cmdmeshes/EditWithCmndGCBazaPozMreza.h"
#include "cmdmeshes/AcadDrawingSwitch_BazaPozMreza.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"

CEditWithCmndGCBazaPozMreza::CEditWithCmndGCBazaPozMreza()
{
    const auto& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    m_crtezMreze.PostaviOlovku(boje.m_nBojaMreze, boje.m_nBojaDijagonale);
    m_crtezMreze.m_bCrtajTable = true;
    m_mapIstaknute.InitHashTable(10);
}

CEditWithCmndGCBazaPozMreza::~CEditWithCmndGCBazaPozMreza()
{
    delete m_pPrekidac;
}

void CEditWithCmndGCBazaPozMreza::PreSubclassWindow()
{
    CEditWithCmndGCPreview::PreSubclassWindow();
    // Each showing of the dialog subclasses the control again.
    delete m_pPrekidac;
    m_pPrekidac = new CAcadDrawingSwitch_BazaPozMreza(this);
}

void CEditWithCmndGCBazaPozMreza::PreDraw()
{
    SetCurrentViewColors();
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
}

void CEditWithCmndGCBazaPozMreza::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!m_bImaSadrzaj || !gc) return;
    if (m_bGeometrija)
    {
        // The same drawer is handed to HighlightedRedraw for the placed meshes, so its type is set
        // anew before each drawing of the sheet.
        m_crtezMreze.m_eTip = 0;
        m_crtezMreze.Crtaj(gc);
        return;
    }
    if (m_pPrekidac && m_pPrekidac->GetDrawStatus()) CEditWithCmndGCPreview::Draw();
    CHighlightedMrezaRedrawUtility::HighlightedRedraw(gc, m_nRezimPrikaza, m_idOplate, m_mapIstaknute,
                                                      m_crtezMreze, nullptr, -1);
}
