// Menu of the class library: owns its menu handle and destroys it with itself.
#pragma once

#include "gfx/CBitmap.h"
#include "ui/CWnd.h"
#include "ui/Menu.h"

// Holds at most one menu handle, taken in through Attach and given up through Detach, after which
// the destructor has nothing to destroy. The other methods pass the handle to the system's menu
// functions.
class CMenu
{
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu() { DestroyMenu(); }

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL Attach(HMENU menu)
    {
        // A second handle is refused, since overwriting the first would lose it undestroyed.
        if (m_hMenu || !menu) return FALSE;
        m_hMenu = menu;
        return TRUE;
    }
    HMENU Detach()
    {
        HMENU menu = m_hMenu;
        m_hMenu = nullptr;
        return menu;
    }
    BOOL DestroyMenu()
    {
        // The member is cleared before the menu goes, so a repeated call returns FALSE instead of
        // destroying a stale handle.
        HMENU menu = Detach();
        return menu ? ::DestroyMenu(menu) : FALSE;
    }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr)
    {
        return ::AppendMenuW(m_hMenu, flags, id, text);
    }
    // A bitmap item showing the bitmap.
    BOOL AppendMenu(UINT flags, UINT_PTR id, const CBitmap* bitmap)
    {
        // With MF_BITMAP the text parameter carries the bitmap handle. The menu does not own the
        // bitmap, which must outlive its use there.
        return ::AppendMenuW(m_hMenu, flags | MF_BITMAP, id,
                             (LPCTSTR)(bitmap ? bitmap->GetSafeHandle() : nullptr));
    }
    UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr) const
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
    }

    HMENU m_hMenu = nullptr;
};
