// Menu of the class library: owns its menu handle and destroys it with itself.
#pragma once

#include "gfx/CBitmap.h"
#include "ui/CWnd.h"
#include "ui/Menu.h"

#include <map>

class CMenu
{
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu() { DestroyMenu(); }

    // The object that holds the handle; null for a handle no object holds.
    static CMenu* FromHandlePermanent(HMENU menu)
    {
        auto it = Objects().find(menu);
        return it == Objects().end() ? nullptr : it->second;
    }
    // Owner-drawn items, called from the owner window's WM_DRAWITEM and WM_MEASUREITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL Attach(HMENU menu)
    {
        if (m_hMenu || !menu) return FALSE;
        m_hMenu = menu;
        Objects()[menu] = this;
        return TRUE;
    }
    HMENU Detach()
    {
        HMENU menu = m_hMenu;
        if (menu) Objects().erase(menu);
        m_hMenu = nullptr;
        return menu;
    }
    BOOL DestroyMenu()
    {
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
        return ::AppendMenuW(m_hMenu, flags | MF_BITMAP, id,
                             (LPCTSTR)(bitmap ? bitmap->GetSafeHandle() : nullptr));
    }
    UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr) const
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
    }

    HMENU m_hMenu = nullptr;

private:
    static std::map<HMENU, CMenu*>& Objects()
    {
        static std::map<HMENU, CMenu*> objects;
        return objects;
    }
};
