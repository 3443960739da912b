#include "ui/Menu.h"
#include "ui/OwnerDrawMenu.h"
#include "os/System.h"
#include "ui/Driver.h"
#include "gfx/Gdi.h"
#include "ui/WindowProc.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct HMENU__
{
    struct SItem
    {
        UINT type = MFT_STRING;
        UINT state = 0;
        UINT id = 0;
        HMENU subMenu = nullptr;
        std::wstring text;
        void* bitmap = nullptr;
        UINT_PTR data = 0;
    };
    std::vector<SItem> items;
};

namespace
{
std::mutex gMutex;
std::set<HMENU> gMenus;

HMENU__* Live(HMENU menu)
{
    if (menu && gMenus.count(menu)) return menu;
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
}

void Destroy(HMENU menu)
{
    if (!gMenus.erase(menu)) return;
    for (const HMENU__::SItem& item : menu->items)
        if (item.subMenu) Destroy(item.subMenu);
    delete menu;
}

// The item by position or by id (searched in submenus too).
HMENU__::SItem* Item(HMENU menu, UINT item, BOOL byPosition)
{
    if (byPosition) return item < menu->items.size() ? &menu->items[item] : nullptr;
    for (HMENU__::SItem& i : menu->items)
    {
        if (!i.subMenu && i.id == item) return &i;
        if (i.subMenu && gMenus.count(i.subMenu))
            if (HMENU__::SItem* found = Item(i.subMenu, item, FALSE)) return found;
    }
    return nullptr;
}

bool IsString(UINT type)
{
    return (type & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR)) == 0;
}

HMENU Create()
{
    std::lock_guard lock(gMutex);
    HMENU menu = new HMENU__;
    gMenus.insert(menu);
    return menu;
}
} // namespace

HMENU CreateMenu()
{
    return Create();
}

HMENU CreatePopupMenu()
{
    return Create();
}

BOOL DestroyMenu(HMENU menu)
{
    std::lock_guard lock(gMutex);
    if (!Live(menu)) return FALSE;
    Destroy(menu);
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, const wchar_t* newItem)
{
    std::lock_guard lock(gMutex);
    if (!Live(menu)) return FALSE;
    HMENU__::SItem item;
    if (flags & MF_SEPARATOR)
        item.type = MFT_SEPARATOR;
    else if (flags & MF_BITMAP)
    {
        item.type = MFT_BITMAP;
        item.bitmap = (void*)newItem;
    }
    else if (flags & MF_OWNERDRAW)
    {
        item.type = MFT_OWNERDRAW;
        item.data = (UINT_PTR)newItem;
    }
    else
        item.text = newItem ? newItem : L"";
    if (flags & (MF_GRAYED | MF_DISABLED)) item.state |= MFS_GRAYED;
    if (flags & MF_CHECKED) item.state |= MFS_CHECKED;
    if (flags & MF_POPUP)
    {
        item.subMenu = (HMENU)idNewItem;
        if (!Live(item.subMenu) || item.subMenu == menu) return FALSE;
    }
    else
        item.id = (UINT)idNewItem;
    menu->items.push_back(item);
    return TRUE;
}

int GetMenuItemCount(HMENU menu)
{
    std::lock_guard lock(gMutex);
    return Live(menu) ? (int)menu->items.size() : -1;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info)
{
    std::lock_guard lock(gMutex);
    HMENU__::SItem* i = Live(menu) && info ? Item(menu, item, byPosition) : nullptr;
    if (!i) return FALSE;
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = i->type;
    if (info->fMask & MIIM_ID) info->wID = i->id;
    if (info->fMask & MIIM_STATE) info->fState = i->state;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = i->subMenu;
    if ((info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && IsString(i->type)))
    {
        if (!info->dwTypeData)
            info->cch = (UINT)i->text.size();
        else if (info->cch > 0)
        {
            UINT n = std::min((UINT)i->text.size(), info->cch - 1);
            std::copy(i->text.begin(), i->text.begin() + n, info->dwTypeData);
            info->dwTypeData[n] = 0;
            info->cch = n;
        }
    }
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info)
{
    std::lock_guard lock(gMutex);
    HMENU__::SItem* i = Live(menu) && info ? Item(menu, item, byPosition) : nullptr;
    if (!i) return FALSE;
    if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu &&
        (!gMenus.count(info->hSubMenu) || info->hSubMenu == menu))
        return FALSE;
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) i->type = info->fType;
    if (info->fMask & MIIM_ID) i->id = info->wID;
    if (info->fMask & MIIM_STATE) i->state = info->fState;
    if (info->fMask & MIIM_SUBMENU) i->subMenu = info->hSubMenu;
    if ((info->fMask & MIIM_STRING) || ((info->fMask & MIIM_TYPE) && IsString(info->fType)))
        i->text = info->dwTypeData ? info->dwTypeData : L"";
    return TRUE;
}

namespace
{
ui::ShownMenu gLastShown{};
ui::SOwnerDrawnMenu gLastOwnerDrawn;
thread_local HMENU gTracked = nullptr;
std::map<HMENU, COwnerDrawMenu*> gOwnerDrawMenus;

// The owner measures the owner-drawn items, then draws them one below the other.
void DrawOwnerItems(HMENU menu, HWND owner, const ui::ShownMenu& shown, const std::vector<UINT_PTR>& data)
{
    struct STracked
    {
        explicit STracked(HMENU m) : previous(gTracked) { gTracked = m; }
        ~STracked() { gTracked = previous; }
        HMENU previous;
    } tracked(menu);
    ui::SOwnerDrawnMenu drawn;
    drawn.sizes.resize(shown.items.size());
    for (size_t i = 0; i < shown.items.size(); ++i)
    {
        if (!(shown.items[i].type & MFT_OWNERDRAW)) continue;
        MEASUREITEMSTRUCT mi{ODT_MENU, 0, shown.items[i].id, 0, 0, data[i]};
        SendMessageW(owner, WM_MEASUREITEM, 0, (LPARAM)&mi);
        drawn.sizes[i] = SIZE{(LONG)mi.itemWidth, (LONG)mi.itemHeight};
        drawn.width = std::max(drawn.width, (int)mi.itemWidth);
        drawn.height += (int)mi.itemHeight;
    }
    HDC dc = drawn.width > 0 && drawn.height > 0 ? gfx::CreateSurfaceDC(drawn.width, drawn.height) : nullptr;
    if (dc)
    {
        int top = 0;
        for (size_t i = 0; i < shown.items.size(); ++i)
        {
            if (!(shown.items[i].type & MFT_OWNERDRAW)) continue;
            const UINT state = (shown.items[i].state & MFS_GRAYED) ? ODS_GRAYED : 0;
            DRAWITEMSTRUCT di{ODT_MENU,
                              0,
                              shown.items[i].id,
                              ODA_DRAWENTIRE,
                              state,
                              (HWND)menu,
                              dc,
                              RECT{0, top, drawn.width, top + drawn.sizes[i].cy},
                              data[i]};
            SendMessageW(owner, WM_DRAWITEM, 0, (LPARAM)&di);
            top += drawn.sizes[i].cy;
        }
        drawn.pixels.resize((size_t)drawn.width * drawn.height);
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                drawn.pixels[(size_t)y * drawn.width + x] = GetPixel(dc, x, y);
        DeleteDC(dc);
    }
    else
        drawn.width = drawn.height = 0;
    gLastOwnerDrawn = std::move(drawn);
}
} // namespace

COwnerDrawMenu::~COwnerDrawMenu()
{
    if (m_hMenu) gOwnerDrawMenus.erase(m_hMenu);
}

BOOL COwnerDrawMenu::CreatePopupMenu()
{
    if (!CMenu::CreatePopupMenu()) return FALSE;
    gOwnerDrawMenus[m_hMenu] = this;
    return TRUE;
}

COwnerDrawMenu* COwnerDrawMenu::FromHandle(HMENU menu)
{
    auto it = gOwnerDrawMenus.find(menu);
    return it == gOwnerDrawMenus.end() ? nullptr : it->second;
}

COLORREF ui::SOwnerDrawnMenu::Pixel(int x, int y) const
{
    return x < 0 || y < 0 || x >= width || y >= height ? CLR_INVALID : pixels[(size_t)y * width + x];
}

const ui::SOwnerDrawnMenu& ui::LastOwnerDrawnMenu()
{
    return gLastOwnerDrawn;
}

HMENU ui::TrackedPopupMenu()
{
    return gTracked;
}

bool ui::ShownMenu::CanChoose(int index) const
{
    if (index < 0 || index >= (int)items.size()) return false;
    const Item& item = items[index];
    return !item.subMenu && !(item.type & MFT_SEPARATOR) && !(item.state & MFS_GRAYED);
}

const ui::ShownMenu& ui::LastPopupMenu()
{
    return gLastShown;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    ui::ShownMenu shown{{}, POINT{x, y}, flags, owner};
    std::vector<UINT_PTR> data;
    {
        std::lock_guard lock(gMutex);
        if (!Live(menu) || !IsWindow(owner)) return FALSE;
        for (const HMENU__::SItem& i : menu->items)
        {
            shown.items.push_back(
                ui::ShownMenu::Item{i.type, i.state, i.id, i.subMenu != nullptr, i.text, i.bitmap});
            data.push_back(i.data);
        }
    }
    DrawOwnerItems(menu, owner, shown, data);
    gLastShown = shown;
    ui::Driver* driver = ui::GetDriver();
    int index = driver ? driver->OnPopupMenu(shown) : -1;
    if (!shown.CanChoose(index)) return (flags & TPM_RETURNCMD) ? 0 : TRUE;
    UINT id = shown.items[index].id;
    if (flags & TPM_RETURNCMD) return (BOOL)id;
    PostMessageW(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return TRUE;
}
