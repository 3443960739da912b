/*
 * Checks the icons that CButtonST keeps in static handles, the picture resources behind them, and
 * the module's Setup and Cleanup. One table, expanded from STV_SHARED_ICONS, ties the address of
 * each handle to its name and resource id, and the first two tests walk it. The first test needs
 * the handles filled before it starts, because it calls LoadIcons only afterwards, to see that a
 * repeated call changes nothing. The second ignores the handles and loads the pictures afresh by
 * id.
 */
#include "host/DocManager.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/UiControlsInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace SharedIconsTests
{
extern "C" TvDllInterface* TvGetDllInterface();

namespace
{
struct SIcon
{
    const char* name;
    HICON* handle;
    UINT id;
    bool big;
};
// One token gives both the string and the static's address, so a failure message names the very
// handle that was checked.
#define STV_TEST_ICON(name, id, big) {#name, &CButtonST::name, id, big},
const SIcon kIcons[] = {STV_SHARED_ICONS(STV_TEST_ICON)};
#undef STV_TEST_ICON
} // namespace

TEST(SharedIcons, LoadedAtAttachOncePerHandleAt16Pixels)
{
    EXPECT_EQ(std::size(kIcons), 93u);
    // The set drops equal handles, so 93 members at the end mean that no two statics share an
    // icon.
    std::set<HICON> handles;
    for (const SIcon& icon : kIcons)
    {
        ASSERT_NE(*icon.handle, nullptr) << icon.name;
        SIZE size{};
        ASSERT_TRUE(gfx::GetIconSize(*icon.handle, size)) << icon.name;
        EXPECT_EQ(size.cx, 16) << icon.name;
        EXPECT_EQ(size.cy, 16) << icon.name;
        handles.insert(*icon.handle);
    }
    EXPECT_EQ(handles.size(), 93u);
    EXPECT_EQ(kIcons[0].id, 15000u);
    EXPECT_EQ(std::string(kIcons[92].name), "hIconDeltaL1");

    HICON ok = CButtonST::hIconOk, delta = CButtonST::hIconDeltaL1;
    // An unchanged depth shows that LoadIcons takes back whatever it pushes on the resource handle
    // stack.
    int depth = acDocManager->resourceHandleDepth();
    CButtonST::LoadIcons();
    EXPECT_EQ(CButtonST::hIconOk, ok);
    EXPECT_EQ(CButtonST::hIconDeltaL1, delta);
    EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
}

TEST(SharedIcons, GroupsCarryTheirSizesAndAContactSheetIsWritten)
{
    const int cell = 56;
    HDC sheet = gfx::CreateSurfaceDC(cell * 10, cell * 10);
    RECT all{0, 0, cell * 10, cell * 10};
    FillRect(sheet, &all, GetSysColorBrush(COLOR_BTNFACE));
    int i = 0;
    for (const SIcon& icon : kIcons)
    {
        LPCWSTR name = MAKEINTRESOURCEW(icon.id);
        HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
        ASSERT_NE(module, nullptr) << icon.name;
        // Ten cells make a row: icon 92 lands in column 2 of row 9, at x 112 and y 504, inside the
        // 560-pixel sheet.
        int x = (i % 10) * cell, y = (i / 10) * cell;
        ++i;
        // Without LR_SHARED the icon belongs to the caller, hence the DestroyIcon after drawing.
        HICON small = (HICON)LoadImageW(module, name, IMAGE_ICON, 16, 16, 0);
        ASSERT_NE(small, nullptr) << icon.name;
        DrawIconEx(sheet, x + 2, y + 2, small, 0, 0, 0, nullptr, DI_NORMAL);
        DestroyIcon(small);
        if (icon.big)
        {
            HICON large = (HICON)LoadImageW(module, name, IMAGE_ICON, 32, 32, 0);
            ASSERT_NE(large, nullptr) << icon.name;
            // The small icon ends at x + 18 and this one at x + 52, so both fit the 56-pixel cell
            // without touching.
            DrawIconEx(sheet, x + 20, y + 2, large, 0, 0, 0, nullptr, DI_NORMAL);
            DestroyIcon(large);
        }
    }
    std::string path = (std::filesystem::temp_directory_path() / "uicontrols_shared_icons.png").string();
    EXPECT_TRUE(gfx::WritePng(sheet, path));
    std::cout << "contact sheet: " << path << "\n";
    DeleteDC(sheet);
}

TEST(SharedIcons, SetupMakesTheThemeAndCleanupDeletesIt)
{
    TvDllInterface* module = TvGetDllInterface();
    EXPECT_EQ(module->Setup(nullptr), 1);
    ASSERT_NE(CButtonST::pLocalTheme, nullptr);
    // The button outlives Cleanup, so its destructor runs when the theme pointer is already null.
    CButtonST button;
    module->Cleanup(nullptr);
    EXPECT_EQ(CButtonST::pLocalTheme, nullptr);
}

} // namespace SharedIconsTests
