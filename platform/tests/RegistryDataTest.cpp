/*
 * Writes registry values and keys through the fixture's helpers or the Reg functions, then checks
 * the return codes, sizes and bytes that come back. The stores live in files under the test's
 * temporary folder, and one test reads them again from a copy to show what survives on disk. The
 * remaining tests cover queries and enumeration, key statistics, deletion through a looked-up
 * export, and the classes root, which accepts writes without storing them.
 */
#include "os/Folders.h"
#include "testkit/TempFolderTest.h"

#include <cstring>

namespace RegistryDataTests
{
namespace
{
// Adds a reload step to the temporary folder fixture; the store directory is chosen by the
// STV_REGISTRY_DIR environment variable.
class RegistryDataTest : public CTempFolderTest
{
protected:
    // Reads the stores again from their files, as a new process would.
    void Reload()
    {
        // Needs an earlier write that created the registry folder, and works once per test: copy
        // throws if the source is missing or a target file already exists. Without the recursive
        // option it takes only the files directly in the folder.
        std::filesystem::copy(Path("registry"), Path("reloaded"));
        SetEnv("STV_REGISTRY_DIR", Path("reloaded"));
    }
};

TEST_F(RegistryDataTest, TextDataIsKeptAsWrittenThroughTheStoreFile)
{
    const wchar_t unterminated[] = {L'a', L'b'};
    // The 5 counts the four letters and the terminator.
    SetRaw(HKEY_CURRENT_USER, L"K", L"plain", REG_SZ, L"text", 5 * sizeof(wchar_t));
    SetRaw(HKEY_CURRENT_USER, L"K", L"unterminated", REG_SZ, unterminated, sizeof unterminated);
    SetRaw(HKEY_CURRENT_USER, L"K", L"empty", REG_SZ, nullptr, 0);
    // Three bytes are not a whole number of wchar_t, so this value cannot be kept as text without
    // losing its exact length.
    SetRaw(HKEY_CURRENT_USER, L"K", L"odd", REG_EXPAND_SZ, "\x41\x00\x00", 3);
    std::string file = ReadFile(Path("registry/HKEY_CURRENT_USER.reg"));
    // The file shows plain text without its terminator, yet the size check after the reload
    // expects all 5 characters back.
    EXPECT_NE(file.find("\"plain\"=\"text\""), std::string::npos) << file;
    Reload();
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, L"K", L"plain", data, &type));
    EXPECT_EQ(data.size(), 5 * sizeof(wchar_t));
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, L"K", L"unterminated", data, &type));
    EXPECT_EQ(data.size(), sizeof unterminated);
    EXPECT_EQ(memcmp(data.data(), unterminated, sizeof unterminated), 0);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, L"K", L"empty", data, &type));
    EXPECT_TRUE(data.empty());
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, L"K", L"odd", data, &type));
    EXPECT_EQ(data, (std::vector<BYTE>{0x41, 0, 0}));
    EXPECT_EQ(type, (DWORD)REG_EXPAND_SZ);
}

TEST_F(RegistryDataTest, QueryCodesAndSizes)
{
    SetText(HKEY_CURRENT_USER, L"K", L"value", L"abc");
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"K", 0, KEY_READ | KEY_WOW64_64KEY, &key), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    // With no data buffer the call succeeds and only reports the size, here three letters plus the
    // terminator.
    EXPECT_EQ(RegQueryValueExW(key, L"value", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4 * sizeof(wchar_t));
    BYTE small[4];
    // The size goes in as the buffer's capacity and comes out as the bytes needed, so it must be
    // set again before each call that passes a buffer.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, L"value", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4 * sizeof(wchar_t));
    EXPECT_EQ(RegQueryValueExW(key, L"none", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    wchar_t name[2];
    DWORD length = 2;
    // The name "value" needs 6 characters with its terminator and the buffer holds 2. The length
    // is set again afterwards because the call may have changed it.
    EXPECT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    length = 2;
    // The key has a single value, so index 1 is already past the end.
    EXPECT_EQ(RegEnumValueW(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"None", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryDataTest, InfoGivesCountsAndLargestSizes)
{
    // The value with the empty name counts as a value too, which makes two with the one below.
    SetText(HKEY_LOCAL_MACHINE, L"K", L"", L"x");
    SetRaw(HKEY_LOCAL_MACHINE, L"K", L"longest name", REG_BINARY, "0123456789", 10);
    MakeKey(HKEY_LOCAL_MACHINE, L"K\\Sub");
    // Creates the middle key on the way; only direct children are counted, so "below" adds nothing
    // to the subkey count.
    MakeKey(HKEY_LOCAL_MACHINE, L"K\\Longer subkey\\below");
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"K", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD subkeys, maxSubkey, values, maxName, maxData;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &maxSubkey, nullptr, &values,
                               &maxName, &maxData, nullptr, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(subkeys, 2u);
    // Name lengths are in characters without a terminator: "Longer subkey" is 13 and "longest
    // name" is 12. Data sizes are in bytes, so the 10 binary bytes outweigh the short text "x".
    EXPECT_EQ(maxSubkey, 13u);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(maxName, 12u);
    EXPECT_EQ(maxData, 10u);
}

TEST_F(RegistryDataTest, DeleteKeyExIsAnExportOfTheSystemLibrary)
{
    MakeKey(HKEY_CURRENT_USER, L"K\\Leaf");
    MakeKey(HKEY_CURRENT_USER, L"K\\Branch\\Leaf");
    HMODULE advapi = GetModuleHandleW(L"Advapi32.dll");
    ASSERT_NE(advapi, nullptr);
    // GetProcAddress returns an untyped pointer, so this cast must match the export's real
    // signature.
    auto fn = (LONG(*)(HKEY, const wchar_t*, REGSAM, DWORD))GetProcAddress(advapi, "RegDeleteKeyExW");
    ASSERT_NE(fn, nullptr);
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"K", 0, KEY_READ, &key), ERROR_SUCCESS);
    // Deleting with the 32-bit view flag also removes the key for the call without a flag below,
    // which no longer finds it.
    EXPECT_EQ(fn(key, L"Leaf", KEY_WOW64_32KEY, 0), ERROR_SUCCESS);
    EXPECT_EQ(fn(key, L"Branch", 0, 0), ERROR_ACCESS_DENIED); // it has a subkey
    EXPECT_EQ(fn(key, L"Leaf", 0, 0), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"K\\Leaf"));
    // The refused delete must leave the whole branch in place.
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"K\\Branch\\Leaf"));
}

TEST_F(RegistryDataTest, ClassesRootTakesWritesAndKeepsNothing)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, L".s7", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    DWORD v = 1;
    EXPECT_EQ(RegSetValueExW(key, L"v", 0, REG_DWORD, (const BYTE*)&v, 4), ERROR_SUCCESS);
    // The write reported success, but the value cannot be read back even through the handle that
    // wrote it.
    EXPECT_EQ(RegQueryValueExW(key, L"v", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    // Writing directly on the root handle, without opening a subkey, is accepted in the same way.
    EXPECT_EQ(RegSetValueExW(HKEY_CLASSES_ROOT, L"v", 0, REG_DWORD, (const BYTE*)&v, 4), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L".s7", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // None of these writes may even create the store folder.
    EXPECT_FALSE(std::filesystem::exists(Path("registry")));
}
} // namespace

} // namespace RegistryDataTests
