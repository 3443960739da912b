#include "os/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("stv_reg_" + std::to_string(getpid()));
        fs::remove_all(folder);
        setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string FileText(const char* name)
    {
        std::ifstream in(folder / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    HKEY Create(HKEY root, const wchar_t* path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    fs::path folder;
};

TEST_F(RegistryTest, ValuesPersistInTheirStoreAndReadBack)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Init");
    const wchar_t text[] = L"C:\\Program \"Files\"\n\u0160";
    DWORD number = 7;
    BYTE bytes[] = {0x00, 0xff, 0x10};
    ASSERT_EQ(RegSetValueExW(key, L"Path", 0, REG_SZ, (const BYTE*)text, sizeof text), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, L"Language", 0, REG_DWORD, (const BYTE*)&number, 4), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, L"Blob", 0, REG_BINARY, bytes, 3), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_FALSE(fs::exists(folder / "HKEY_LOCAL_MACHINE.reg"));

    // Another process's view: the file is read anew when it changes.
    std::string stored = FileText("HKEY_CURRENT_USER.reg");
    EXPECT_NE(stored.find("\"Path\"=\"C:\\\\Program \\\"Files\\\"\\n\xc5\xa0\""), std::string::npos);
    EXPECT_NE(stored.find("\"Language\"=dword:00000007"), std::string::npos);
    EXPECT_NE(stored.find("\"Blob\"=hex:00,ff,10"), std::string::npos);
    fs::remove(folder / "HKEY_CURRENT_USER.reg");
    std::ofstream(folder / "HKEY_CURRENT_USER.reg") << stored;

    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\TORVANEX\\stavrix7 (a10.x64)\\init", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    wchar_t buf[64];
    DWORD type = 0, size = sizeof buf;
    ASSERT_EQ(RegQueryValueExW(key, L"PATH", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_EQ(size, sizeof text);
    EXPECT_STREQ(buf, text);
    size = 4;
    ASSERT_EQ(RegQueryValueExW(key, L"language", nullptr, &type, (BYTE*)&number, &size), ERROR_SUCCESS);
    EXPECT_EQ(number, 7u);
    EXPECT_EQ(RegQueryValueExW(key, L"Missing", nullptr, &type, (BYTE*)&number, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, SizesAndEnumeration)
{
    HKEY key = Create(HKEY_LOCAL_MACHINE, L"A\\B");
    const wchar_t text[] = L"abcdef";
    RegSetValueExW(key, L"", 0, REG_SZ, (const BYTE*)text, sizeof text);
    RegSetValueExW(key, L"second", 0, REG_SZ, (const BYTE*)text, sizeof text);
    wchar_t small[3];
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, (BYTE*)small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof text);
    size = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, sizeof text);

    wchar_t name[16];
    DWORD len = 16;
    ASSERT_EQ(RegEnumValueW(key, 1, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, L"second");
    EXPECT_EQ(len, 6u);
    len = 16;
    EXPECT_EQ(RegEnumValueW(key, 2, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(key);

    HKEY a;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"A", 0, KEY_READ, &a), ERROR_SUCCESS);
    len = 16;
    ASSERT_EQ(RegEnumKeyExW(a, 0, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, L"B");
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"A"), ERROR_ACCESS_DENIED); // has a subkey
    EXPECT_EQ(RegDeleteKeyW(a, L"B"), ERROR_SUCCESS);
    len = 16;
    EXPECT_EQ(RegEnumKeyExW(a, 0, name, &len, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(a);
}

TEST_F(RegistryTest, DamagedStoreIsReadAsEmptyAndNeverOverwritten)
{
    fs::create_directories(folder);
    const std::string damaged = "[SOFTWARE\\X]\n\"Value\"=dword:nothex\n";
    std::ofstream(folder / "HKEY_CURRENT_USER.reg") << damaged;

    HKEY key;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\X", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Y", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(FileText("HKEY_CURRENT_USER.reg"), damaged);
}

TEST_F(RegistryTest, MalformedLinesAreRefused)
{
    const char* bad[] = {
        "\"Value\"=\"before any key\"\n",
        "[SOFTWARE\n",
        "[SOFTWARE]\nValue=\"unquoted name\"\n",
        "[SOFTWARE]\n\"Value\"=\"unterminated\n",
        "[SOFTWARE]\n\"Value\"=hex:1,2\n",
        "[SOFTWARE]\n\"Value\"=dword:123456789\n",
        "[SOFTWARE]\n\"Value\"=\"bad \\q escape\"\n",
    };
    fs::create_directories(folder);
    for (const char* text : bad)
    {
        fs::remove(folder / "HKEY_LOCAL_MACHINE.reg");
        std::ofstream(folder / "HKEY_LOCAL_MACHINE.reg") << text << "[SOFTWARE\\Ok]\n";
        HKEY key;
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Ok", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
            << text;
    }
}

TEST_F(RegistryTest, NullHandlesAreRefused)
{
    HKEY key;
    EXPECT_EQ(RegOpenKeyExW(nullptr, L"X", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}
} // namespace
