#include "uicontrols/OwnTextStatic.h"

#include <algorithm>

LRESULT COwnTextStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        m_strText = lParam ? (const wchar_t*)lParam : L"";
        OnTextSet();
        Invalidate(FALSE);
        return TRUE;
    case WM_GETTEXT:
    {
        auto* buffer = (wchar_t*)lParam;
        if (wParam == 0 || !buffer) return 0;
        const int count = std::min((int)wParam - 1, m_strText.GetLength());
        std::copy_n(m_strText.GetString(), count, buffer);
        buffer[count] = 0;
        return count;
    }
    case WM_GETTEXTLENGTH:
        return m_strText.GetLength();
    }
    return CStatic::DefWindowProc(message, wParam, lParam);
}
