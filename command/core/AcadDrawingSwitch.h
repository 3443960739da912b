// Whether a preview shows the host drawing behind its own: a switch per preview that hooks the
// preview window, so that the command 1324 sent to the window turns the background on and off
// and redraws the preview. A derived switch tells when the background makes sense.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/MsgHook.h"
#include "classlib/CPoint.h"

class AAcadDrawingSwitch;
class CWnd;

class COMMAND_API CAcadDrawingSwitchMsgHook : public CMsgHook
{
public:
    // The command that turns the background on and off.
    static constexpr unsigned kKomanda = 1324;

    explicit CAcadDrawingSwitchMsgHook(AAcadDrawingSwitch* owner) : m_pSwitch(owner) {}
    ~CAcadDrawingSwitchMsgHook() override = default;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CWnd* GetHookedWindow() const { return m_pWndHooked; }

private:
    AAcadDrawingSwitch* m_pSwitch;
};

class COMMAND_API AAcadDrawingSwitch
{
public:
    explicit AAcadDrawingSwitch(CWnd* ctrl);
    AAcadDrawingSwitch(AAcadDrawingSwitch const&) = delete;
    AAcadDrawingSwitch& operator=(AAcadDrawingSwitch const&) = delete;
    virtual ~AAcadDrawingSwitch();

    virtual bool IsDrawingApplicable() const = 0;
    bool GetDrawStatus() const { return m_bDraw; }
    bool Draw() const { return m_bDraw; }

protected:
    void InitializeDrawStatus(bool draw) { m_bDraw = draw; }
    CWnd* GetCtrl() const;
    CWnd* GetDlg() const;
    void OnRButtonDown(unsigned int, CPoint) {}

private:
    friend class CAcadDrawingSwitchMsgHook;
    CAcadDrawingSwitchMsgHook* m_pHook;
    bool m_bDraw = false;
};
