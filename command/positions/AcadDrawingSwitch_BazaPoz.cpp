#include "command/dialogs/AcadDrawingSwitch_BazaPoz.h"
#include "command/dialogs/EditWithCmndGCBazaPoz.h"

CAcadDrawingSwitch_BazaPoz::CAcadDrawingSwitch_BazaPoz(CEditWithCmndGCBazaPoz* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_BazaPoz::IsDrawingApplicable() const
{
    return m_pPregled->m_bImaGeometriju && !m_pPregled->m_bUredjivanje;
}
