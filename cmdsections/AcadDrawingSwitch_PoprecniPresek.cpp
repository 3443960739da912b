/*
 * Keeps no copy of the preview's display state: the answer follows PrikazujeCrtez() at the moment
 * of the call, and a failed cast means false.
 */
#include "cmdsections/AcadDrawingSwitch_PoprecniPresek.h"
#include "cmdsections/EditWithCmndGCPoprecniPresek.h"

CAcadDrawingSwitch_PoprecniPresek::CAcadDrawingSwitch_PoprecniPresek(CEditWithCmndGCPoprecniPresek* prikaz)
    : AAcadDrawingSwitch(prikaz)
{
}

bool CAcadDrawingSwitch_PoprecniPresek::IsDrawingApplicable() const
{
    auto* prikaz = dynamic_cast<CEditWithCmndGCPoprecniPresek*>(GetCtrl());
    return prikaz && prikaz->PrikazujeCrtez();
}
