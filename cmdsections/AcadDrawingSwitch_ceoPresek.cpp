/*
 * Derives the answer from the preview's display kind, read again on each call.
 */
#include "cmdsections/AcadDrawingSwitch_ceoPresek.h"
#include "cmdsections/EditWithCmndGCceoPresek.h"

CAcadDrawingSwitch_ceoPresek::CAcadDrawingSwitch_ceoPresek(CEditWithCmndGCceoPresek* prikaz)
    : AAcadDrawingSwitch(prikaz)
{
}

bool CAcadDrawingSwitch_ceoPresek::IsDrawingApplicable() const
{
    auto* prikaz = dynamic_cast<CEditWithCmndGCceoPresek*>(GetCtrl());
    // A preview without a dialog gives false here, before its display kind is asked for.
    if (!prikaz || !prikaz->m_pDijalog) return false;
    const int vrsta = prikaz->DajNacinPrikaza();
    return vrsta == CEditWithCmndGCceoPresek::kSipkeOplate || vrsta == CEditWithCmndGCceoPresek::kSveSipke;
}
