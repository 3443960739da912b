/*
 * Lets the host drawing show behind the section preview only when GetCtrl casts back to that
 * preview, a series is present and the view kind fits.
 */
#include "cmdbarseries/previews/AcadDrawingSwitch_presekPrikaz.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"

CAcadDrawingSwitch_presekPrikaz::CAcadDrawingSwitch_presekPrikaz(CEditWithCmndGCpresekPrikaz* prikaz)
    : AAcadDrawingSwitch(prikaz)
{
}

bool CAcadDrawingSwitch_presekPrikaz::IsDrawingApplicable() const
{
    auto* prikaz = dynamic_cast<CEditWithCmndGCpresekPrikaz*>(GetCtrl());
    if (!prikaz || !prikaz->ImaSeriju()) return false;
    const int vrsta = prikaz->DajNacinPrikaza();
    return vrsta == 3 || vrsta == 4;
}
