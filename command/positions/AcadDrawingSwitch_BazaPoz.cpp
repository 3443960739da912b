#include "command/positions/AcadDrawingSwitch_BazaPoz.h"
#include "command/positions/EditWithCmndGCBazaPoz.h"

CAcadDrawingSwitch_BazaPoz::CAcadDrawingSwitch_BazaPoz(CEditWithCmndGCBazaPoz* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_BazaPoz::IsDrawingApplicable() const
{
    return m_pPregled->m_bImaGeometriju && !m_pPregled->m_bUredjivanje;
}
