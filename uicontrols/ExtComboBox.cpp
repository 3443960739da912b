#include "uicontrols/ExtComboBox.h"
#include "ui/CClientDC.h"
#include "ui/System.h"
#include "uicontrols/UiControlsUtil.h"

#include <algorithm>

// The platform combo box carries no class information of its own.
IMPLEMENT_DYNAMIC(CExtComboBox, CWnd)

void gfnWidenDroppedWidth(CComboBox& combo, int extra)
{
    CClientDC dc(&combo);
    CFont* old = dc.SelectObject(combo.GetFont());
    int widest = 0;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString text;
        combo.GetLBText(i, text);
        widest = std::max(widest, (int)dc.GetTextExtent(text).cx);
    }
    const int width =
        widest + GetSystemMetrics(SM_CXVSCROLL) + extra + (int)dc.GetTextExtent(CString(L"0")).cx;
    dc.SelectObject(old);
    if (combo.GetDroppedWidth() < width) combo.SetDroppedWidth(width);
}

BOOL CExtComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
    {
        if (m_pHandler) m_pHandler->OnExtComboBoxSelChanged(GetDlgCtrlID(), GetCurSel());
        *result = 0;
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN)
    {
        gfnWidenDroppedWidth(*this, 0);
        *result = 0;
        return TRUE;
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}
