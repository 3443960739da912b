/*
 * Allows the host drawing only for a non-null preview whose highlight mode is set to something
 * other than 0.
 */
#include "cmdmeshes/AcadDrawingSwitch_SerijaMreze.h"
#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"

CAcadDrawingSwitch_SerijaMreze::CAcadDrawingSwitch_SerijaMreze(CEditWithCmndGCSerijaMreze* pregled)
    : AAcadDrawingSwitch(pregled), m_pPregled(pregled)
{
}

bool CAcadDrawingSwitch_SerijaMreze::IsDrawingApplicable() const
{
    return m_pPregled && m_pPregled->m_nRezimIsticanja != 0;
}
