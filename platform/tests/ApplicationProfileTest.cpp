/*
 * Checks binary profile values, the nesting of wait cursors and the registry tree the host seeds.
 * Profile sections lie below host::ApplicationProfileKey(), which follows the profile named in the
 * product's Profiles key, so the tests reach the same values both through the application and
 * through plain registry calls.
 */
#include "host/Arx.h"
#include "host/CWinApp.h"
#include "host/HostRegistry.h"
#include "testkit/TempFolderTest.h"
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
    // A zero in the middle and a 255 show that the data is kept by its length and not read as
    // text.
    BYTE bytes[] = {1, 0, 255, 7};
    ASSERT_TRUE(app->WriteProfileBinary(L"Section", L"Raw", bytes, sizeof bytes));
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app->GetProfileBinary(L"Section", L"Raw", &data, &size));
    EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(bytes, bytes + 4));
    // The read allocates the buffer with new[] and leaves it to the caller, here and for the empty
    // value below.
    delete[] data;
    ASSERT_TRUE(app->WriteProfileBinary(L"Section", L"Empty", nullptr, 0));
    // An empty value is a success with size 0, unlike a missing one, which returns false.
    ASSERT_TRUE(app->GetProfileBinary(L"Section", L"Empty", &data, &size));
    EXPECT_EQ(size, 0u);
    delete[] data;

    // A text value, a missing value and a missing section give nothing.
    HKEY key;
    // Opening without creating works because the writes above have already made the section's key.
    const std::wstring path = host::ApplicationProfileKey() + L"\\Section";
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const wchar_t text[] = L"abc";
    // The size is in bytes and includes the closing zero, as registry text expects.
    RegSetValueExW(key, L"Text", 0, REG_SZ, (const BYTE*)text, sizeof text);
    RegCloseKey(key);
    for (auto [section, entry] : {std::pair{L"Section", L"Text"}, {L"Section", L"None"}, {L"Other", L"Raw"}})
    {
        // Both start with values a failed read must overwrite, so the null and the 0 below are
        // known to come from the call.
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
    // The count runs on through the process, so it is compared with its value at the start; the
    // depth is compared directly.
    const int shown = ui::WaitCursorCount();
    app->BeginWaitCursor();
    {
        CWaitCursor inner;
        EXPECT_EQ(2, ui::WaitCursorDepth());
    }
    EXPECT_EQ(1, ui::WaitCursorDepth());
    app->EndWaitCursor();
    app->EndWaitCursor();
    // The second end finds nothing open and leaves the depth at 0 instead of -1. The count rose by
    // two, once for the begin and once for the scoped cursor.
    EXPECT_EQ(0, ui::WaitCursorDepth());
    EXPECT_EQ(shown + 2, ui::WaitCursorCount());
}
} // namespace ApplicationProfileTests

namespace ApplicationProfileTests
{
class HostProfileTest : public CTempFolderTest
{
protected:
    // Returns marker texts instead of failing, so a mismatch shows whether the key or the value
    // was absent. A value that is not text, or is too long for the buffer, also gives "<no
    // value>".
    static std::wstring Text(HKEY hive, const std::wstring& path, const wchar_t* name)
    {
        HKEY key;
        if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return L"<no key>";
        wchar_t text[512] = {};
        DWORD size = sizeof text, type = 0;
        const LONG r = RegQueryValueExW(key, name, nullptr, &type, (BYTE*)text, &size);
        RegCloseKey(key);
        return r == ERROR_SUCCESS && type == REG_SZ ? std::wstring(text) : L"<no value>";
    }
    // Writes the unnamed value of the Profiles key, which names the current profile, with a type
    // the caller picks so that a non-text value can be tried. It returns void because ASSERT_EQ
    // needs that.
    static void SetProfile(DWORD type, const void* data, DWORD size)
    {
        HKEY key;
        const std::wstring profiles = std::wstring(acrxProductKey()) + L"\\Profiles";
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, profiles.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, L"", 0, type, (const BYTE*)data, size);
        RegCloseKey(key);
    }
};

// A fresh registry is seeded once with the host's release, its version for the machine and the
// user and the unnamed profile, whose folders are made; the profile key follows the profile
// named there, and is the unnamed one while the registry names none or names it otherwise than
// as text.
TEST_F(HostProfileTest, TheSeededTreeAndTheProfileItNames)
{
    const std::wstring product = acrxProductKey();
    // Cuts the last part off the product key; CurVer is kept one level above the product.
    const std::wstring root = product.substr(0, product.rfind(L'\\'));
    const std::wstring unnamed = product + L"\\Profiles\\<<Unnamed Profile>>";
    EXPECT_EQ(L"", host::CurrentProfileFromRegistry());
    EXPECT_EQ(unnamed, host::ApplicationProfileKey());

    const std::wstring data = os::Utf8ToWide(Path("host"));
    ASSERT_TRUE(host::SeedHostRegistry(data));
    // The second call reports that it seeded nothing.
    EXPECT_FALSE(host::SeedHostRegistry(data));
    EXPECT_EQ(L"ACAD-8001:409", Text(HKEY_LOCAL_MACHINE, root, L"CurVer"));
    EXPECT_EQ(L"ACAD-8001:409", Text(HKEY_CURRENT_USER, root, L"CurVer"));
    EXPECT_NE(L"<no value>", Text(HKEY_LOCAL_MACHINE, product, L"AcadLocation"));
    EXPECT_EQ(data + L"/Template", Text(HKEY_CURRENT_USER, unnamed + L"\\General", L"TemplatePath"));
    EXPECT_EQ(data + L"/Support/acad",
              Text(HKEY_CURRENT_USER, unnamed + L"\\General Configuration", L"MenuFile"));
    EXPECT_TRUE(std::filesystem::is_directory(Path("host/Template")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("host/Support")));
    EXPECT_EQ(L"<<Unnamed Profile>>", host::CurrentProfileFromRegistry());
    EXPECT_EQ(unnamed, host::ApplicationProfileKey());

    const wchar_t mine[] = L"Moj";
    // The size of the array includes its closing zero.
    SetProfile(REG_SZ, mine, sizeof mine);
    EXPECT_EQ(L"Moj", host::CurrentProfileFromRegistry());
    EXPECT_EQ(product + L"\\Profiles\\Moj", host::ApplicationProfileKey());
    const DWORD number = 7;
    SetProfile(REG_DWORD, &number, sizeof number);
    EXPECT_EQ(L"", host::CurrentProfileFromRegistry());
    EXPECT_EQ(unnamed, host::ApplicationProfileKey());
}
} // namespace ApplicationProfileTests
