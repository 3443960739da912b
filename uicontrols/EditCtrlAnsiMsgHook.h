// Makes an edit show and take the letters of the second language when its character set
// differs from the screen's: the edit gets a copy of its font in that character set, and its
// text is set and read in the language's code page.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "coresvc/MsgHook.h"
#include "gfx/CFont.h"

class UICONTROLS_API CEditCtrlAnsiMsgHook : public CMsgHook
{
public:
    CEditCtrlAnsiMsgHook() = default;
    // Gives the edit its normal font back first.
    ~CEditCtrlAnsiMsgHook() override;

    // With the same character set as the screen nothing changes and the answer is 1; else the
    // edit is hooked, gets the custom font, and the answer is the hook's. Null unhooks.
    int HookWindow(CWnd* pWnd);

protected:
    void _CreateCustomFont(BYTE charset);
    void _DeleteCustomFont();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsEdit() const;

    bool m_bCustomFontMade = false;
    CFont m_CustomFont;
    // The edit that has the custom font.
    HWND m_hEdit = nullptr;
};
