// The combo box of the dialogs: it reports a change of selection to its handler, moves the
// focus on Tab and Enter, cancels the dialog on Escape and widens its list to the longest entry.
#pragma once

#include "uicontrols/KeyFocusComboBox.h"
#include "uicontrols/UiControlsApi.h"

class CImageList;

class UICONTROLS_API AExtComboBoxNotificationHandler
{
public:
    virtual ~AExtComboBoxNotificationHandler() = default;
    // The control id and the index of the new selection (-1 when none).
    virtual void OnExtComboBoxSelChanged(int id, int index) = 0;
};

class UICONTROLS_API CExtComboBox : public CKeyFocusComboBox
{
    DECLARE_DYNAMIC(CExtComboBox)

public:
    explicit CExtComboBox(AExtComboBoxNotificationHandler* handler = nullptr) : m_pHandler(handler) {}

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The images shown beside the entries (not owned); the old list.
    CImageList* SetImageList(CImageList* list)
    {
        CImageList* stara = m_pImageList;
        m_pImageList = list;
        return stara;
    }
    CImageList* GetImageList() const { return m_pImageList; }

    AExtComboBoxNotificationHandler* m_pHandler;

private:
    CImageList* m_pImageList = nullptr;
};

// Widens the combo box's list, when it is narrower, to the widest entry measured in the control's
// font, plus the scroll bar, the extra pixels and the width of "0".
void gfnWidenDroppedWidth(CComboBox& combo, int extra);
