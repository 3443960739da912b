// A check box (or, with RadioButtonLook, a radio button) that draws itself with a mixed-font
// caption ("#g" marks switch to the Symbol twin of the dialog's font). The owner sets the check
// state; a click only reaches the handler.
#pragma once

#include "uicontrols/ExtButton.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CMixedFontButton : public CExtButton
{
public:
    explicit CMixedFontButton(AButtonSTNotificationHandler* handler = nullptr) : CExtButton(handler) {}

    // The box is round from now on; the argument is not used.
    void RadioButtonLook(int = 0) { m_nRadioLook = 1; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nEraseRequest = 0;
    CRect m_rectPrevious;
    int m_nCheck = BST_UNCHECKED;
    int m_nFocus = 0;
    int m_nRadioLook = 0;
};
