/*
 * Lets the host drawing show behind the bar preview only when GetCtrl casts back to that preview,
 * a bar is present and the view kind fits.
 */
#include "cmdbarseries/previews/AcadDrawingSwitch_PrikazSipke.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"

CAcadDrawingSwitch_PrikazSipke::CAcadDrawingSwitch_PrikazSipke(CEditWithCmndGCPrikazSipke* prikaz)
    : AAcadDrawingSwitch(prikaz)
{
}

bool CAcadDrawingSwitch_PrikazSipke::IsDrawingApplicable() const
{
    auto* prikaz = dynamic_cast<CEditWithCmndGCPrikazSipke*>(GetCtrl());
    if (!prikaz || !prikaz->ImaSipku()) return false;
    const int vrsta = prikaz->DajNacinPrikaza();
    return vrsta == 3 || vrsta == 4;
}
