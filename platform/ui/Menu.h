// Menus as headless objects: items by position, each with a type, an id, a text and an
// optional submenu. A handle stays valid until DestroyMenu of it or of a menu that holds it.
#pragma once

#include "classlib/Types.h"

#define MF_STRING 0x0000u
#define MF_POPUP 0x0010u
#define MF_SEPARATOR 0x0800u

#define MFT_STRING 0x0000u
#define MFT_BITMAP 0x0004u
#define MFT_OWNERDRAW 0x0100u
#define MFT_SEPARATOR 0x0800u

#define MIIM_ID 0x0002u
#define MIIM_SUBMENU 0x0004u
#define MIIM_TYPE 0x0010u
#define MIIM_STRING 0x0040u
#define MIIM_FTYPE 0x0100u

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
// MF_STRING, MF_SEPARATOR, or MF_POPUP with the submenu's handle as the id; the menu owns it.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, const wchar_t* newItem);
// -1 for a handle that is not a menu.
int GetMenuItemCount(HMENU menu);
// The fields that fMask names: MIIM_TYPE gives the type and, for a string item, the text:
// at most cch - 1 characters and a terminator into dwTypeData, cch then holding the count
// copied (or, without a buffer, the text's length); MIIM_STRING the text alone, MIIM_FTYPE
// the type alone.
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
