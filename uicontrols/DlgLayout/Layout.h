// A named entry of a dialog's layout tree: decides which control groups of the dialog are
// shown and how their values are brought up to date when it is switched on or off.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "uicontrols/DlgLayout/CtrlGroup.h"
#include "uicontrols/DlgLayout/KillFocusMessageDispatcher.h"

class CCmndGfxContext;

class UICONTROLS_API CLayout
{
public:
    // Values chosen by the dialogs that derive layouts.
    enum ELayoutID : int
    {
    };
    enum ELayoutPreviewID : int
    {
    };

    // The name comes translated; the dispatcher is the dialog holding the controls.
    CLayout(CString name, AKillFocusMessageDispatcher& dispatcher)
        : m_strName(name), m_rDispatcher(dispatcher)
    {
    }
    CLayout(const CLayout&) = default;
    virtual ~CLayout() = default;

    virtual void DrawPreview(CCmndGfxContext*) const {}
    virtual ELayoutPreviewID GetPreviewID() const { return ELayoutPreviewID(0); }
    virtual CString GetTreeItemName() const { return m_strName; }
    virtual void ShowGroups(OCArray<CCtrlGroup>& groups, bool show) = 0;
    virtual void UpdateGroups(OCArray<CCtrlGroup>& groups, bool toControls) = 0;
    virtual ELayoutID GetLayoutID() const = 0;

    void SendFocusedControlKillFocusMessage() { m_rDispatcher.DispatchKillFocusMessage(); }
    // Showing: show, then update; hiding: update, then hide.
    void SwitchLayout(OCArray<CCtrlGroup>& groups, bool show);

protected:
    CString m_strName;
    AKillFocusMessageDispatcher& m_rDispatcher;
};
