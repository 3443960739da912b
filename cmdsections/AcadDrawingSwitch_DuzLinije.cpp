/*
 * Queries the preview control anew on each call; a null control or one of another type yields
 * false through the cast.
 */
#include "cmdsections/AcadDrawingSwitch_DuzLinije.h"
#include "cmdsections/EditWithCmndGCDuzLinije.h"

CAcadDrawingSwitch_DuzLinije::CAcadDrawingSwitch_DuzLinije(CEditWithCmndGCDuzLinije* prikaz)
    : AAcadDrawingSwitch(prikaz)
{
}

bool CAcadDrawingSwitch_DuzLinije::IsDrawingApplicable() const
{
    auto* prikaz = dynamic_cast<CEditWithCmndGCDuzLinije*>(GetCtrl());
    return prikaz && prikaz->PrikazujeCrtez();
}
