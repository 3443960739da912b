/*
 * Hands the zoom margin and the colours in the shared dialog draw settings to a preview's graphics
 * context, ignoring a null one.
 */
#include "command/core/PripremaPregleda.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/DialogDrawSettings.h"

void gfnPripremaPregleda(CCmndGfxContext* gc)
{
    if (!gc) return;
    gc->SetZoomAllMargin(1.15);
    CDialogDrawSettings const& boje = CDialogDrawSettings::Instance();
    gc->SetBackgroundColor(boje.Get_Pozadina());
    gc->SetCursorColor(boje.Get_Kurzor().m_crBoja);
    gc->SetDragColor(boje.Get_Drag());
}
