// A static text that keeps its text itself: the window-text messages set and read it, the
// platform control never holds it. A new text calls OnTextSet, then invalidates the control.
#pragma once

#include "classlib/CString.h"
#include "ui/CStatic.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API COwnTextStatic : public CStatic
{
protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnTextSet() {}

    CString m_strText;
};
