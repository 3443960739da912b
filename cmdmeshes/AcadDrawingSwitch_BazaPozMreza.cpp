/*
 * Lets the host drawing stand behind the preview only while the preview has content and geometry
 * mode is off.
 */
#include "cmdmeshes/AcadDrawingSwitch_BazaPozMreza.h"
#include "cmdmeshes/EditWithCmndGCBazaPozMreza.h"

CAcadDrawingSwitch_BazaPozMreza::CAcadDrawingSwitch_BazaPozMreza(CEditWithCmndGCBazaPozMreza* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_BazaPozMreza::IsDrawingApplicable() const
{
    return m_pPregled->m_bImaSadrzaj && !m_pPregled->m_bGeometrija;
}
