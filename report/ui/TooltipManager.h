// The tooltips of a format page's small controls: a manager hooks the page's window, keeps one
// tooltip control with a tool for every child that has a text and feeds it the page's mouse
// messages; the page's own manager supplies the texts.
#pragma once

#include "coresvc/MsgHook.h"
#include "ui/CToolTipCtrl.h"

class CWnd;
struct MSG;

class ATooltipManager
{
public:
    // The owner is the dialog whose controls get tooltips; not owned.
    explicit ATooltipManager(CWnd* owner) : m_pOwner(owner) {}
    virtual ~ATooltipManager() = default;

    // At the start of the owner's initialisation, once its controls exist.
    virtual void Initialize() = 0;
    // At the end of the owner's initialisation.
    virtual void OnInitComplete() = 0;
    // The texts may have changed: existing tools take them again.
    virtual void UpdateTooltipTexts() = 0;
    // Every message of the owner's PreTranslateMessage, before its own translation.
    virtual void RelayEvent(MSG* msg) = 0;
    // The tooltip of a control; empty means none.
    virtual CString GetTooltipText(UINT id, int extra = 0) = 0;

protected:
    CWnd* m_pOwner;
};

class CHostWndTooltipManager : public CMsgHook, public ATooltipManager
{
public:
    explicit CHostWndTooltipManager(CWnd* owner);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Initialize() override;
    void OnInitComplete() override {}
    void UpdateTooltipTexts() override;
    void RelayEvent(MSG* msg) override;
    CString GetTooltipText(UINT id, int extra = 0) override;

    CToolTipCtrl& Tooltip() { return m_Tooltip; }

private:
    // A list box marked "TOOLTIPEXPAND" shows the text of the item under the mouse.
    void ExpandListBox(const MSG& msg);

    CToolTipCtrl m_Tooltip;
};
