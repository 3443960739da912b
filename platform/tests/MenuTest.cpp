#include "ui/Menu.h"
#include "os/System.h"

#include <gtest/gtest.h>

namespace MenuTests
{
TEST(MenuTest, ItemsByPositionWithSubmenus)
{
    HMENU bar = CreateMenu(), popup = CreatePopupMenu();
    EXPECT_TRUE(AppendMenuW(popup, MF_STRING, 11, L"Otvori"));
    EXPECT_TRUE(AppendMenuW(popup, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenuW(bar, MF_POPUP, (UINT_PTR)popup, L"Fajl"));
    EXPECT_FALSE(AppendMenuW(bar, MF_POPUP, (UINT_PTR)bar, L"Sam"));
    EXPECT_EQ(1, GetMenuItemCount(bar));
    EXPECT_EQ(2, GetMenuItemCount(popup));

    wchar_t buffer[5];
    MENUITEMINFOW item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE | MIIM_SUBMENU | MIIM_ID;
    item.dwTypeData = buffer;
    item.cch = 5;
    ASSERT_TRUE(GetMenuItemInfoW(bar, 0, TRUE, &item));
    EXPECT_EQ(MFT_STRING, item.fType);
    EXPECT_EQ(popup, item.hSubMenu);
    EXPECT_STREQ(L"Fajl", buffer);
    EXPECT_EQ(4u, item.cch);
    item.dwTypeData = nullptr;
    ASSERT_TRUE(GetMenuItemInfoW(bar, 11, FALSE, &item)); // by id, found in the submenu
    EXPECT_EQ(6u, item.cch);
    EXPECT_EQ(11u, item.wID);
    item.dwTypeData = buffer;
    item.cch = 5;
    ASSERT_TRUE(GetMenuItemInfoW(popup, 0, TRUE, &item));
    EXPECT_STREQ(L"Otvo", buffer);
    EXPECT_FALSE(GetMenuItemInfoW(popup, 2, TRUE, &item));

    MENUITEMINFOW set = {};
    set.cbSize = sizeof set;
    set.fMask = MIIM_TYPE;
    set.fType = MFT_STRING;
    set.dwTypeData = const_cast<wchar_t*>(L"Open");
    ASSERT_TRUE(SetMenuItemInfoW(popup, 0, TRUE, &set));
    item.fMask = MIIM_STRING;
    item.cch = 5;
    GetMenuItemInfoW(popup, 0, TRUE, &item);
    EXPECT_STREQ(L"Open", buffer);
    item.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(popup, 1, TRUE, &item);
    EXPECT_EQ(MFT_SEPARATOR, item.fType);

    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(-1, GetMenuItemCount(popup)); // destroyed with its menu
    EXPECT_EQ(ERROR_INVALID_MENU_HANDLE, (long)GetLastError());
}

} // namespace MenuTests
