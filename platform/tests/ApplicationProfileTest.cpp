#include "host/CWinApp.h"
#include "os/Registry.h"
#include "ui/Cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace ApplicationProfileTests
{
TEST(ApplicationProfile, RawValuesRoundTripAndOnlyRawValuesAreRead)
{
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app, AfxGetApp());
    BYTE bytes[] = {1, 0, 255, 7};
    ASSERT_TRUE(app->WriteProfileBinary(L"Section", L"Raw", bytes, sizeof bytes));
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app->GetProfileBinary(L"Section", L"Raw", &data, &size));
    EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(bytes, bytes + 4));
    delete[] data;
    ASSERT_TRUE(app->WriteProfileBinary(L"Section", L"Empty", nullptr, 0));
    ASSERT_TRUE(app->GetProfileBinary(L"Section", L"Empty", &data, &size));
    EXPECT_EQ(size, 0u);
    delete[] data;

    // A text value, a missing value and a missing section give nothing.
    HKEY key;
    const std::wstring path = host::ApplicationProfileKey() + L"\\Section";
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const wchar_t text[] = L"abc";
    RegSetValueExW(key, L"Text", 0, REG_SZ, (const BYTE*)text, sizeof text);
    RegCloseKey(key);
    for (auto [section, entry] : {std::pair{L"Section", L"Text"}, {L"Section", L"None"}, {L"Other", L"Raw"}})
    {
        data = (LPBYTE)1;
        size = 9;
        EXPECT_FALSE(app->GetProfileBinary(section, entry, &data, &size));
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(size, 0u);
    }
}

} // namespace ApplicationProfileTests

namespace ApplicationProfileTests
{
TEST(ApplicationWaitCursor, BeginAndEndNestWithTheScopedWaitCursorAndAnExtraEndShowsNone)
{
    CWinApp* app = AfxGetApp();
    const int shown = ui::WaitCursorCount();
    app->BeginWaitCursor();
    {
        CWaitCursor inner;
        EXPECT_EQ(2, ui::WaitCursorDepth());
    }
    EXPECT_EQ(1, ui::WaitCursorDepth());
    app->EndWaitCursor();
    app->EndWaitCursor();
    EXPECT_EQ(0, ui::WaitCursorDepth());
    EXPECT_EQ(shown + 2, ui::WaitCursorCount());
}
} // namespace ApplicationProfileTests
