#include "uicontrols/EditCtrlAnsiMsgHook.h"

#include "uicontrols/EditCtrlAnsiInterface.h"

#include "coresvc/Translator.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <cwctype>

CEditCtrlAnsiMsgHook::~CEditCtrlAnsiMsgHook()
{
    _DeleteCustomFont();
}

int CEditCtrlAnsiMsgHook::HookWindow(CWnd* pWnd)
{
    if (!pWnd) return CMsgHook::HookWindow(nullptr);
    BYTE charset = gPySubLang.GetCurrentCharacterSet();
    if (charset == ClTranslator::GetDisplayCharacterSet()) return 1;
    int hooked = CMsgHook::HookWindow(pWnd);
    if (hooked) _CreateCustomFont(charset);
    return hooked;
}

void CEditCtrlAnsiMsgHook::_CreateCustomFont(BYTE charset)
{
    // A font made for an edit that has gone is made anew for this one.
    if (m_bCustomFontMade && !::IsWindow(m_hEdit)) _DeleteCustomFont();
    if (m_bCustomFontMade || !m_pWndHooked) return;
    LOGFONTW lf{};
    CFont* font = m_pWndHooked->GetFont();
    if (!font || !font->GetLogFont(&lf)) GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfCharSet = charset;
    if (!m_CustomFont.CreateFontIndirect(&lf)) return;
    m_pWndHooked->SetFont(&m_CustomFont, TRUE);
    m_hEdit = m_pWndHooked->m_hWnd;
    m_bCustomFontMade = true;
}

void CEditCtrlAnsiMsgHook::_DeleteCustomFont()
{
    if (!m_bCustomFontMade) return;
    if (::IsWindow(m_hEdit))
    {
        CWnd* edit = CWnd::FromHandle(m_hEdit);
        CWnd* parent = edit->GetParent();
        edit->SetFont(parent ? parent->GetFont() : nullptr, TRUE);
    }
    m_CustomFont.DeleteObject();
    m_hEdit = nullptr;
    m_bCustomFontMade = false;
}

bool CEditCtrlAnsiMsgHook::IsEdit() const
{
    wchar_t name[16] = L"";
    ::GetClassNameW(m_pWndHooked->m_hWnd, name, 16);
    return wcscasecmp(name, L"Edit") == 0;
}

LRESULT CEditCtrlAnsiMsgHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT && IsEdit())
    {
        CEditCtrlAnsiInterface(m_pWndHooked).SetText(lParam ? (const wchar_t*)lParam : L"");
        return 1;
    }
    if (message == WM_GETTEXT && IsEdit())
    {
        wchar_t* buffer = (wchar_t*)lParam;
        int size = (int)wParam;
        if (!buffer || size <= 0) return 0;
        CString text = CEditCtrlAnsiInterface(m_pWndHooked).GetText(false);
        int count = std::min(text.GetLength(), size - 1);
        std::copy(text.GetString(), text.GetString() + count, buffer);
        buffer[count] = 0;
        return count;
    }
    return CMsgHook::WindowProc(message, wParam, lParam);
}
