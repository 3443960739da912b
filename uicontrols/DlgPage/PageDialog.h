// A modeless child dialog inside a frame dialog that holds the controls of one or more pages.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/UiControlsApi.h"

class AAttributeChangeNotificationClient;
class CPage;

class UICONTROLS_API CPageDialog : public CDialog
{
    DECLARE_DYNCREATE(CPageDialog)

public:
    // Only for dynamic creation: a fatal error.
    CPageDialog();
    // The window is created later, by the page manager.
    CPageDialog(UINT templateId, CWnd* parent);

    // Called once after the window is created.
    virtual int OnInitPageDialog() { return 1; }
    virtual void NotifyOnOK() {}
    virtual int GetSelectedMark(int& mark) const
    {
        mark = -1;
        return 0;
    }
    // Binds the controls to the page's data (true) or lets go of it (false).
    virtual void BindControlsToSources(bool, CPage*) {}

    // Escape never leaves a page; Enter types a line break into a multi-line edit that wants it
    // and is otherwise left to the frame.
    BOOL PreTranslateMessage(MSG* msg) override;

    void AttachAttributeChangeNotificationClient(AAttributeChangeNotificationClient* client)
    {
        m_pAttributeChangeClient = client;
    }
    UINT GetDialogTemplateID() const { return m_nTemplateId; }
    // The derived dialogs call it after every change the user made.
    void MyAttributeChanged();
    // Lets the focused edit of this dialog store its text (WM_KILLFOCUS 0, 0).
    void SendFocusedControlKillFocusMessage();

protected:
    UINT m_nTemplateId = 0;
    AAttributeChangeNotificationClient* m_pAttributeChangeClient = nullptr;
};
