#include "ui/CEdit.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "ui/WindowPlacement.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WindowTests
{
namespace
{
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, int id)
{
    return CreateWindowExW(0, className, text, WS_CHILD, 0, 0, 1, 1, parent, (HMENU)(intptr_t)id, nullptr,
                           nullptr);
}

BOOL Collect(HWND window, LPARAM param)
{
    auto* ids = (std::vector<int>*)param;
    ids->push_back(GetDlgCtrlID(window));
    return ids->size() < 4;
}
} // namespace

TEST(WindowTest, ChildrenAreEnumeratedDepthFirst)
{
    HWND dialog =
        CreateWindowExW(0, L"#32770", L"Naslov", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND group = Child(dialog, L"Button", L"Grupa", 1);
    Child(group, L"Static", L"", 2);
    HWND inner = Child(group, L"#32770", L"", 3);
    Child(inner, L"Edit", L"", 4);
    Child(dialog, L"Static", L"", 5);
    std::vector<int> ids;
    EXPECT_TRUE(EnumChildWindows(
        dialog, [](HWND w, LPARAM p) { return Collect(w, p) | TRUE; }, (LPARAM)&ids));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), ids);
    ids.clear();
    EnumChildWindows(dialog, Collect, (LPARAM)&ids); // stops when the callback says so
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), ids);
    EXPECT_EQ(group, GetParent(inner));
    EXPECT_EQ(0, GetDlgCtrlID(dialog));

    DestroyWindow(group);
    EXPECT_FALSE(IsWindow(group));
    EXPECT_FALSE(IsWindow(inner));
    ids.clear();
    EnumChildWindows(dialog, Collect, (LPARAM)&ids);
    EXPECT_EQ(std::vector<int>{5}, ids);
    DestroyWindow(dialog);
    EXPECT_FALSE(DestroyWindow(dialog));
    EXPECT_EQ(ERROR_INVALID_WINDOW_HANDLE, (long)GetLastError());
}

// A window with a window menu gets it at the first ask, the same one after it, made anew on
// revert; a window without WS_SYSMENU has none. Minimising and restoring flip IsIconic.
TEST(WindowTest, TheWindowMenuAndTheMinimisedState)
{
    HWND plain =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND window = CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_SYSMENU, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    EXPECT_EQ(nullptr, GetSystemMenu(plain, FALSE));
    const HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(7, GetMenuItemCount(menu));
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, 16, L"Extra"));
    EXPECT_EQ(menu, GetSystemMenu(window, FALSE));
    EXPECT_EQ(8, GetMenuItemCount(menu));
    EXPECT_EQ(nullptr, GetSystemMenu(window, TRUE));
    EXPECT_EQ(7, GetMenuItemCount(GetSystemMenu(window, FALSE)));

    EXPECT_FALSE(IsIconic(window));
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(GetWindowPlacement(window, &placement));
    EXPECT_EQ((UINT)SW_SHOWMINIMIZED, placement.showCmd);
    ShowWindow(window, SW_SHOWMAXIMIZED);
    EXPECT_FALSE(IsIconic(window));
    ShowWindow(window, SW_MINIMIZE);
    ShowWindow(window, SW_RESTORE);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsIconic(nullptr));
    DestroyWindow(window);
    DestroyWindow(plain);
}

TEST(WindowTest, TextsAndClassNames)
{
    HWND window =
        CreateWindowExW(0, L"Edit", L"Duzina", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    wchar_t buffer[8];
    EXPECT_EQ(4, GetClassNameW(window, buffer, 8));
    EXPECT_STREQ(L"Edit", buffer);
    EXPECT_EQ(6, GetWindowTextW(window, buffer, 8));
    EXPECT_EQ(3, GetWindowTextW(window, buffer, 4));
    EXPECT_STREQ(L"Duz", buffer);
    EXPECT_TRUE(SetWindowTextW(window, std::wstring(2000, L'x').c_str()));
    EXPECT_EQ(2000, GetWindowTextLengthW(window));
    SetWindowTextW(window, nullptr);
    EXPECT_EQ(0, GetWindowTextW(window, buffer, 8));
    EXPECT_STREQ(L"", buffer);
    DestroyWindow(window);
    EXPECT_EQ(0, GetWindowTextW(window, buffer, 8));
    EXPECT_EQ(nullptr, CreateWindowExW(0, L"", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
}

TEST(WindowTest, ClassLibraryObjectsFollowTheirWindows)
{
    HWND window =
        CreateWindowExW(0, L"ZvxEdit", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    {
        CEdit edit;
        EXPECT_TRUE(edit.Attach(window));
        CWnd other;
        EXPECT_FALSE(other.Attach(window));
        EXPECT_EQ(&edit, CWnd::FromHandlePermanent(window));
        EXPECT_NE(nullptr, dynamic_cast<CEdit*>(CWnd::FromHandlePermanent(window)));
        EXPECT_EQ(window, edit.Detach());
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(window));
        EXPECT_TRUE(edit.Attach(window));
    }
    EXPECT_FALSE(IsWindow(window)); // the object destroyed its window
}

} // namespace WindowTests
