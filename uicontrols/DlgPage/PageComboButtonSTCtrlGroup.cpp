/*
 * Keeps the level as a number of its own, m_nButtonState, which SetButtonState changes together
 * with the button's icon and text. The base class drives the group through the overrides here and
 * does the notifying.
 */
#include "uicontrols/DlgPage/PageComboButtonSTCtrlGroup.h"
#include "coresvc/Translator.h"

CPageComboButtonSTCtrlGroup::CPageComboButtonSTCtrlGroup(int comboId, int buttonId)
    : CPageComboCtrlGroup(comboId, buttonId), m_button(this), m_hIconState1(CButtonST::hIconGore),
      m_hIconState0(CButtonST::hIconDole), m_strState1(gPyLang.Do(L"Nazad")),
      m_strState0(gPyLang.Do(L"Napred"))
{
}

// Only stores the texts; the button takes them at the next SetButtonState.
void CPageComboButtonSTCtrlGroup::SetStateTexts(CString state1, CString state0)
{
    m_strState1 = state1;
    m_strState0 = state0;
}

void CPageComboButtonSTCtrlGroup::SetStateIcons(HICON state1, HICON state0)
{
    m_hIconState1 = state1;
    m_hIconState0 = state0;
}

CPage* CPageComboButtonSTCtrlGroup::GetCurrentPage() const
{
    if (!m_combo.GetDroppedState()) m_nClosedSelection = m_combo.GetCurSel();
    return GetPage(m_nClosedSelection, IsSwitchVisible(), m_nButtonState);
}

// With a child page the state alone decides. Without one, a state 1 left over from the previous
// item still gives the top-level page, as long as the button is hidden.
CPage* CPageComboButtonSTCtrlGroup::GetPage(int item, int buttonVisible, int state) const
{
    if (item < 0) return nullptr;
    if (HasChildPage(item)) return state ? ChildPage(item) : TopPage(item);
    return buttonVisible && state ? nullptr : TopPage(item);
}

// Every call toggles, so it must run just once per click.
int CPageComboButtonSTCtrlGroup::ClickedState()
{
    SetButtonState(!m_nButtonState);
    return m_nButtonState;
}

void CPageComboButtonSTCtrlGroup::ShowCurrentLevel(bool show, int childFlag)
{
    ShowSwitch(show);
    SetButtonState(show ? childFlag : 0);
}

void CPageComboButtonSTCtrlGroup::SetButtonState(int state)
{
    m_nButtonState = state;
    m_button.SetIcon(state ? m_hIconState1 : m_hIconState0);
    if (m_button.m_hWnd) m_button.SetWindowText(state ? m_strState1 : m_strState0);
}
