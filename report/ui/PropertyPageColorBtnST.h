// Colour buttons of the format pages that report every change to the open format dialog, and
// the repaint of a colour-index button after its value was set from outside.
#pragma once

#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/ColorBtnST.h"

class CPropertyPageColorBtnST : public CColorBtnST
{
public:
    using CColorBtnST::CColorBtnST;

protected:
    void OnClickedHook() override;
};

class CPropertyPageAcadColorBtnST : public CAcadColorBtnST
{
public:
    explicit CPropertyPageAcadColorBtnST(AAcadColorBtnSTNotificationHandler* handler = nullptr)
        : CAcadColorBtnST(handler)
    {
    }
    // Binds, shows and repaints as the base does; the binding is kept to be shown again.
    void SetColorSource(int* source)
    {
        m_pIzvor = source;
        CAcadColorBtnST::SetColorSource(source);
    }
    // Shows the bound index again.
    void UpdateNum()
    {
        if (m_pIzvor) CAcadColorBtnST::SetColorSource(m_pIzvor);
    }
    // The dialog that holds the page stays disabled while the host's colour dialog is open.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnClickedHook() override;

private:
    int* m_pIzvor = nullptr;
};

// Repaints the button (without erasing); a page's button also shows its bound index again.
void RedrawAcadColorButton(CAcadColorBtnST* button);
