// Menus as headless objects: items by position, each with a type, an id, a text and an
// optional submenu. A handle stays valid until DestroyMenu of it or of a menu that holds it.
#pragma once

#include "classlib/CRect.h"
#include "classlib/Types.h"

#include <string>
#include <vector>

#define MF_STRING 0x0000u
#define MF_ENABLED 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_BITMAP 0x0004u
#define MF_CHECKED 0x0008u
#define MF_POPUP 0x0010u
#define MF_SEPARATOR 0x0800u

#define MFS_GRAYED 0x0003u
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED 0x0008u

#define MFT_STRING 0x0000u
#define MFT_BITMAP 0x0004u
#define MFT_OWNERDRAW 0x0100u
#define MFT_SEPARATOR 0x0800u

#define MIIM_STATE 0x0001u
#define MIIM_ID 0x0002u
#define MIIM_SUBMENU 0x0004u
#define MIIM_TYPE 0x0010u
#define MIIM_STRING 0x0040u
#define MIIM_FTYPE 0x0100u

#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

#define ERROR_INVALID_MENU_HANDLE 1401L

struct MENUITEMINFOW
{
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    void* hbmpChecked;
    void* hbmpUnchecked;
    UINT_PTR dwItemData;
    LPWSTR dwTypeData;
    UINT cch;
    void* hbmpItem;
};
typedef MENUITEMINFOW MENUITEMINFO;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its submenus.
BOOL DestroyMenu(HMENU menu);
// MF_STRING, MF_SEPARATOR, MF_BITMAP (newItem is the bitmap's handle), or MF_POPUP with the
// submenu's handle as the id (the menu owns it); MF_GRAYED, MF_DISABLED and MF_CHECKED give the
// item's state.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, const wchar_t* newItem);
// -1 for a handle that is not a menu.
int GetMenuItemCount(HMENU menu);
// The fields that fMask names: MIIM_TYPE gives the type and, for a string item, the text:
// at most cch - 1 characters and a terminator into dwTypeData, cch then holding the count
// copied (or, without a buffer, the text's length); MIIM_STRING the text alone, MIIM_FTYPE
// the type alone, MIIM_STATE the state.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);

// Shows the popup menu to the driver (ui::Driver::OnPopupMenu) at the screen point. An item
// chosen posts WM_COMMAND with its id to the owner; with TPM_RETURNCMD its id is returned
// instead and nothing is posted. Dismissing the menu, or no driver, sends nothing (0 with
// TPM_RETURNCMD). FALSE for a handle that is not a menu or an owner that is not a window.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);

namespace ui
{
// A popup menu as it was shown, kept after the menu itself is gone.
struct ShownMenu
{
    struct Item
    {
        UINT type;  // MFT_STRING, MFT_BITMAP, MFT_SEPARATOR
        UINT state; // MFS_GRAYED, MFS_CHECKED
        UINT id;
        bool subMenu;
        std::wstring text;
        void* bitmap;
    };
    std::vector<Item> items;
    POINT position;
    UINT flags;
    HWND owner;

    // The item can be picked: a string or bitmap item, not grayed or disabled, no submenu.
    bool CanChoose(int index) const;
};

// The last popup menu shown (empty before the first).
const ShownMenu& LastPopupMenu();
} // namespace ui
