/*
 * Allows the host drawing only for a non-null preview that may draw, has its data ready and holds
 * contents 1 or 2.
 */
#include "cmdmeshes/AcadDrawingSwitch_MrezaUPreseku.h"
#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"

CAcadDrawingSwitch_MrezaUPreseku::CAcadDrawingSwitch_MrezaUPreseku(CEditWithCmndGCMrezaUPreseku* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_MrezaUPreseku::IsDrawingApplicable() const
{
    return m_pPregled && m_pPregled->m_bCrtanjeDozvoljeno && m_pPregled->m_bPodaciSpremni &&
           (m_pPregled->m_nSadrzaj == 1 || m_pPregled->m_nSadrzaj == 2);
}
