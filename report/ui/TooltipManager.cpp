#include "report/ui/TooltipManager.h"
#include "os/Resource.h"
#include "ui/CListBox.h"
#include "ui/CWnd.h"

#include <cwctype>
#include <string>

namespace
{
// The last extra-button message: the mouse messages end there.
constexpr UINT kLastMouseMessage = 0x20D;

// The tool of a child window, told by its handle to the owner.
TOOLINFOW ChildTool(HWND owner, HWND child, LPCWSTR text)
{
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = owner;
    ti.uId = (UINT_PTR)child;
    ti.lpszText = const_cast<LPWSTR>(text);
    return ti;
}

bool IsExpandingListBox(HWND window)
{
    wchar_t name[20] = {};
    if (!GetClassNameW(window, name, 20) || std::wstring(name) != L"ListBox") return false;
    const int id = GetDlgCtrlID(window);
    if (id == 0) return false;
    wchar_t mark[64] = {};
    if (LoadStringW(AfxGetResourceHandle(), (UINT)id, mark, 64) <= 0) return false;
    std::wstring upper(mark);
    for (wchar_t& c : upper)
        c = (wchar_t)std::towupper(c);
    return upper == L"TOOLTIPEXPAND";
}
} // namespace

CHostWndTooltipManager::CHostWndTooltipManager(CWnd* owner) : ATooltipManager(owner) {}

LRESULT CHostWndTooltipManager::WindowProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_DESTROY && m_Tooltip.m_hWnd) m_Tooltip.DestroyWindow();
    return Default();
}

void CHostWndTooltipManager::Initialize()
{
    if (!m_pOwner || !m_pOwner->m_hWnd) return;
    HookWindow(m_pOwner);
    if (m_Tooltip.m_hWnd) m_Tooltip.DestroyWindow();
    m_Tooltip.Create(m_pOwner);
    m_Tooltip.Activate(TRUE);
    const HWND owner = m_pOwner->m_hWnd;
    for (HWND child = GetWindow(owner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        const CString text = GetTooltipText((UINT)GetDlgCtrlID(child));
        if (text.IsEmpty()) continue;
        TOOLINFOW ti = ChildTool(owner, child, text);
        m_Tooltip.SendMessage(TTM_ADDTOOLW, 0, (LPARAM)&ti);
    }
}

void CHostWndTooltipManager::UpdateTooltipTexts()
{
    if (!m_pOwner || !m_pOwner->m_hWnd || !m_Tooltip.m_hWnd) return;
    const HWND owner = m_pOwner->m_hWnd;
    for (HWND child = GetWindow(owner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        const CString text = GetTooltipText((UINT)GetDlgCtrlID(child));
        if (text.IsEmpty()) continue;
        // A control that had no text has no tool, and gets none here.
        TOOLINFOW ti = ChildTool(owner, child, text);
        m_Tooltip.SendMessage(TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
    }
}

void CHostWndTooltipManager::RelayEvent(MSG* msg)
{
    if (!msg || msg->message < WM_MOUSEMOVE || msg->message > kLastMouseMessage) return;
    if (!m_Tooltip.m_hWnd || !m_pOwner) return;
    MSG copy = *msg;
    // A part of a compound control (a combo box's edit) speaks for the owner's child.
    for (HWND parent = GetParent(copy.hwnd); parent && parent != m_pOwner->m_hWnd;
         parent = GetParent(copy.hwnd))
        copy.hwnd = parent;
    ExpandListBox(copy);
    m_Tooltip.RelayEvent(&copy);
}

void CHostWndTooltipManager::ExpandListBox(const MSG& msg)
{
    if (!msg.hwnd || !IsExpandingListBox(msg.hwnd)) return;
    POINT pt = msg.pt;
    ScreenToClient(msg.hwnd, &pt);
    const DWORD hit = (DWORD)SendMessageW(msg.hwnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    std::wstring text;
    if (!HIWORD(hit))
    {
        const int item = LOWORD(hit);
        const int n = (int)SendMessageW(msg.hwnd, LB_GETTEXTLEN, (WPARAM)item, 0);
        if (n > 0)
        {
            text.resize((size_t)n + 1);
            SendMessageW(msg.hwnd, LB_GETTEXT, (WPARAM)item, (LPARAM)text.data());
            text.resize((size_t)n);
        }
    }
    TOOLINFOW ti = ChildTool(m_pOwner->m_hWnd, msg.hwnd, text.c_str());
    m_Tooltip.SendMessage(TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
    if (HIWORD(hit)) m_Tooltip.Invalidate();
}

CString CHostWndTooltipManager::GetTooltipText(UINT, int)
{
    return CString();
}
