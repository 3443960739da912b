/*
 * Decides on each call, from the preview's current mode and flags, whether the host drawing
 * applies; the preview must be non-null and stay alive while this object is asked.
 */
#include "command/formworks/AcadDrawingSwitch_Vidljivost.h"
#include "command/formworks/EditWithCmndGCVidljivost.h"

CAcadDrawingSwitch_Vidljivost::CAcadDrawingSwitch_Vidljivost(CEditWithCmndGCVidljivost* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_Vidljivost::IsDrawingApplicable() const
{
    const CEditWithCmndGCVidljivost& p = *m_pPregled;
    if (p.m_nRezim == CEditWithCmndGCVidljivost::kSipke) return p.m_bImaPozicijaSipki != 0;
    return p.m_nRezim == CEditWithCmndGCVidljivost::kMreze && p.m_bImaPozicijaMreza &&
           !p.m_bGeometrijaPozicije;
}
