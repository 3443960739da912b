// A static text whose "#g" marks switch between the dialog's font and its Symbol twin. The text
// lives in the object: the window-text messages set and read it, the platform control never
// holds it.
#pragma once

#include "ui/CStatic.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CMixedFontStatic : public CStatic
{
    DECLARE_DYNAMIC(CMixedFontStatic)

public:
    CMixedFontStatic() = default;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

private:
    CString m_strText;
    // Set with the text; an opaque control clears what it drew before at the next paint.
    int m_nEraseRequest = 0;
    CRect m_rectPrevious;
};
