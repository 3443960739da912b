// A progress bar that paints itself: the bar in its own colour on the button face, and a text
// in the middle that stays readable over both parts.
#pragma once

#include "ui/CProgressCtrl.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CProgressCtrlEx : public CProgressCtrl
{
public:
    CProgressCtrlEx();

    // The text shown over the bar; it repaints with the next change of the position.
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }
    // Non-zero: the bar fills from the bottom.
    void SetVertical(int vertical) { m_nVertical = vertical; }

protected:
    // Keeps the font (WM_SETFONT) and the bar colour (PBM_SETBARCOLOR), and repaints with the
    // position.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    CString m_strText;
    HFONT m_hFont = nullptr;
    COLORREF m_crBar;
    int m_nVertical = 0;
};
