#include "os/CodePage.h"
#include "os/Registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace RegistryTests
{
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
        if (const char* stores = getenv("STV_REGISTRY_DIR")) before = stores;
        setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    }
    // The stores of the tests that follow are the process's again, not in a folder that is gone.
    void TearDown() override
    {
        if (before)
            setenv("STV_REGISTRY_DIR", before->c_str(), 1);
        else
            unsetenv("STV_REGISTRY_DIR");
        fs::remove_all(folder);
    }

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

    // Makes the store be read anew, as another process finds it.
    void Reread(const char* name)
    {
        std::string text = FileText(name);
        fs::remove(folder / name);
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    static std::wstring ReadText(HKEY root, const std::wstring& path, const std::wstring& name)
    {
        HKEY key;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return L"<no key>";
        wchar_t buf[64] = {};
        DWORD size = sizeof buf - sizeof(wchar_t);
        LONG r = RegQueryValueExW(key, name.c_str(), nullptr, nullptr, (BYTE*)buf, &size);
        RegCloseKey(key);
        return r == ERROR_SUCCESS ? std::wstring(buf) : L"<no value>";
    }

    void WriteFromTwoProcesses(int batch);

    // Deletes the values N0 to N<count - 1> of a key, each with the number i, first to last, then
    // the key; each value left reads back as it was written.
    static void DeleteValues(const wchar_t* path, DWORD count)
    {
        HKEY key;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
        for (DWORD i = 0; i < count; ++i)
        {
            const std::wstring name = L"N" + std::to_wstring(i);
            DWORD value = 0, size = 4;
            EXPECT_EQ(RegQueryValueExW(key, name.c_str(), nullptr, nullptr, (BYTE*)&value, &size),
                      ERROR_SUCCESS);
            EXPECT_EQ(value, i);
            EXPECT_EQ(RegDeleteValueW(key, name.c_str()), ERROR_SUCCESS);
        }
        RegCloseKey(key);
        EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, path), ERROR_SUCCESS);
    }

    fs::path folder;
    std::optional<std::string> before;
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

// A read-only store opens and reads, and refuses every change with access denied, its file as
// it was; the other store and the store switched back take changes again. Root gets the same.
TEST_F(RegistryTest, AReadOnlyStoreReadsAndRefusesEveryChange)
{
    const wchar_t* path = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
    HKEY key = Create(HKEY_LOCAL_MACHINE, path);
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueExW(key, L"A", 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_SUCCESS);
    RegCloseKey(key);
    const std::string stored = FileText("HKEY_LOCAL_MACHINE.reg");
    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_TRUE(os::IsRegistryStoreReadOnly(HKEY_LOCAL_MACHINE));
    EXPECT_FALSE(os::IsRegistryStoreReadOnly(HKEY_CURRENT_USER));
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 0, size = 4, type = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"A", nullptr, &type, (BYTE*)&value, &size), ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(RegSetValueExW(key, L"B", 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(key, L"A"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    HKEY refused = nullptr;
    for (const REGSAM access : {(REGSAM)KEY_WRITE, (REGSAM)KEY_SET_VALUE, (REGSAM)KEY_ALL_ACCESS})
    {
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, access, &refused), ERROR_ACCESS_DENIED)
            << access;
        EXPECT_EQ(
            RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, access, nullptr, &refused, nullptr),
            ERROR_ACCESS_DENIED)
            << access;
    }
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\New", 0, nullptr, 0, KEY_READ, nullptr,
                              &refused, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, path), ERROR_ACCESS_DENIED);
    EXPECT_EQ(FileText("HKEY_LOCAL_MACHINE.reg"), stored);
    // The user's store is not touched by the switch.
    key = Create(HKEY_CURRENT_USER, path);
    EXPECT_EQ(RegSetValueExW(key, L"B", 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_SUCCESS);
    RegCloseKey(key);
    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, false);
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, path), ERROR_SUCCESS);
}

// A subkey path's empty parts count for nothing: backslashes leading, trailing or doubled name
// the same key, a path of backslashes alone the key itself; the parts below an opened key follow
// its own, and the store's file is the one the variable names at each call.
TEST_F(RegistryTest, SubkeyPathsSplitAtTheirBackslashes)
{
    HKEY made = Create(HKEY_CURRENT_USER, L"Software\\Vendor\\Product");
    const wchar_t* value = L"v";
    RegSetValueExW(made, L"name", 0, REG_SZ, (const BYTE*)value, 4);
    RegCloseKey(made);
    const struct
    {
        const wchar_t* path;
        const wchar_t* read;
    } cases[] = {
        {L"Software\\Vendor\\Product", L"v"},         {L"\\Software\\Vendor\\Product", L"v"},
        {L"Software\\Vendor\\Product\\", L"v"},       {L"Software\\\\Vendor\\\\\\Product", L"v"},
        {L"S\\Vendor\\Product", L"<no key>"},         {L"Software\\Vendor\\Produc", L"<no key>"},
        {L"Software\\Vendor\\Productt", L"<no key>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
        EXPECT_EQ(c.read, ReadText(HKEY_CURRENT_USER, c.path, L"name"));
    }
    HKEY vendor = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vendor", 0, KEY_READ, &vendor));
    EXPECT_EQ(L"v", ReadText(vendor, L"\\Product\\", L"name"));
    EXPECT_EQ(L"<no value>", ReadText(vendor, L"\\\\", L"name"));
    RegCloseKey(vendor);

    // Another folder named by the variable: its own, empty store.
    const fs::path other = folder / "other";
    setenv("STV_REGISTRY_DIR", other.c_str(), 1);
    EXPECT_EQ(L"<no key>", ReadText(HKEY_CURRENT_USER, L"Software\\Vendor\\Product", L"name"));
    setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    EXPECT_EQ(L"v", ReadText(HKEY_CURRENT_USER, L"Software\\Vendor\\Product", L"name"));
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
        "[SOFTWARE]\n\"Value\"=\"short \\u12\"\n",
        "[SOFTWARE]\n\"Value\"=\"null \\u0000\"\n",
        "key:\"SOFTWARE\",\n",
        "key:\"SOFTWARE\\\\X\"\n",
        "key:SOFTWARE\n",
    };
    fs::create_directories(folder);
    for (const char* text : bad)
    {
        fs::remove(folder / "HKEY_LOCAL_MACHINE.reg");
        std::ofstream(folder / "HKEY_LOCAL_MACHINE.reg") << text << "[SOFTWARE\\Ok]\n";
        HKEY key;
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Ok", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
            << text;
        std::string written, why;
        EXPECT_FALSE(os::RewriteRegistryStore(text, written, why)) << text;
        EXPECT_FALSE(why.empty());
    }
    // A null byte inside a quoted name: names end at their null, so the file is damaged.
    std::string written, why;
    const std::string withNull("[SOFTWARE]\n\"Va\0lue\"=dword:00000001\n", 35);
    EXPECT_FALSE(os::RewriteRegistryStore(withNull, written, why));
    EXPECT_EQ(why, "line 2: a null byte");
}

// Names and texts that a line of the store cannot carry as they are read back exactly, and the
// store stays usable for the next process.
TEST_F(RegistryTest, NamesWithControlCharactersAndLoneSurrogatesReadBackExactly)
{
    const struct
    {
        std::wstring key, name, text;
    } cases[] = {
        {L"Bad\nKey", L"v", L"text"},
        {L"Tab\tKey\\Bell\x07", L"Bad\nValue",
         L"a\x01"
         L"b"},
        {L"CR at end\r", L"\x1f", L"\r\n"},
        {L"\xD800lone", L"\xDC00", L"x\xDBFFy\xD83D\xDE00"},
        {L"plain\\\"quoted\" [x]", L"", L"\\\"\t"},
    };
    HKEY root = HKEY_CURRENT_USER;
    for (const auto& c : cases)
    {
        HKEY key = Create(root, (L"SOFTWARE\\" + c.key).c_str());
        ASSERT_EQ(RegSetValueExW(key, c.name.c_str(), 0, REG_SZ, (const BYTE*)c.text.c_str(),
                                 (DWORD)((c.text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    Reread("HKEY_CURRENT_USER.reg");
    for (const auto& c : cases)
        EXPECT_EQ(ReadText(root, L"SOFTWARE\\" + c.key, c.name), c.text) << os::WideToUtf8(c.key);
    HKEY software, key;
    ASSERT_EQ(RegOpenKeyExW(root, L"SOFTWARE", 0, KEY_READ, &software), ERROR_SUCCESS);
    wchar_t name[32];
    DWORD length = 32;
    ASSERT_EQ(RegEnumKeyExW(software, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(name, length), L"Bad\nKey");
    RegCloseKey(software);
    // Not damaged: it takes further writes.
    EXPECT_EQ(
        RegCreateKeyExW(root, L"SOFTWARE\\Later", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(key);
    // Only the names that need it take the escaped form.
    std::string text = FileText("HKEY_CURRENT_USER.reg");
    EXPECT_NE(text.find("\nkey:\"SOFTWARE\",\"Bad\\nKey\"\n\"v\"=\"text\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n[SOFTWARE\\plain\\\"quoted\" [x]]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"\\u001f\"=\"\\r\\n\"\n"), std::string::npos) << text;
}

// A store as older versions wrote it reads the same and, rewritten, keeps its bytes.
TEST_F(RegistryTest, OldStoresReadTheSameAndKeepTheirForm)
{
    const std::string old = "; Stavrix7 registry store\n\n"
                            "[SOFTWARE]\n\n"
                            "[SOFTWARE\\\"Quoted\" ;x]\n"
                            "\"Path\"=\"C:\\\\A\\n\xc5\xa0\x01\"\n"
                            "@=dword:00000007\n"
                            "\"List\"=multi:\"a\",\"b\"\n\n";
    fs::create_directories(folder);
    std::ofstream(folder / "HKEY_LOCAL_MACHINE.reg", std::ios::binary) << old;
    EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\\"Quoted\" ;x", L"Path"), L"C:\\A\n\u0160\x01");
    HKEY key = Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\\"quoted\" ;X");
    DWORD seven = 7;
    ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_DWORD, (const BYTE*)&seven, 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(FileText("HKEY_LOCAL_MACHINE.reg"), old);
    std::string written, why;
    EXPECT_TRUE(os::RewriteRegistryStore(old, written, why)) << why;
    EXPECT_EQ(written, old);
}

// Key and value names fold their case by Unicode whatever the process's locale.
TEST_F(RegistryTest, NamesFoldTheirCaseWhateverTheLocale)
{
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    HKEY key = Create(HKEY_CURRENT_USER, L"\u0160uma\\\u010Celik");
    DWORD one = 1;
    ASSERT_EQ(RegSetValueExW(key, L"\u0416", 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_SUCCESS);
    RegCloseKey(key);
    for (const char* locale : {"C", "C.UTF-8"})
    {
        if (!std::setlocale(LC_CTYPE, locale)) continue;
        Reread("HKEY_CURRENT_USER.reg");
        HKEY found;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"\u0161UMA\\\u010DELIK", 0, KEY_READ, &found),
                  ERROR_SUCCESS)
            << locale;
        DWORD value = 0, size = 4;
        EXPECT_EQ(RegQueryValueExW(found, L"\u0436", nullptr, nullptr, (BYTE*)&value, &size), ERROR_SUCCESS)
            << locale;
        RegCloseKey(found);
    }
    std::setlocale(LC_CTYPE, saved.c_str());

    // Only letters fold: the characters just beside A-Z and a-z name values of their own.
    struct SCase
    {
        const wchar_t *written, *read;
        bool same;
    };
    const SCase cases[] = {
        {L"AZ", L"az", true},
        {L"az", L"AZ", true},
        {L"@", L"`", false},
        {L"[", L"{", false},
        {L"A@Z[", L"a@z[", true},
        {L"\u00C9t\u00C9", L"\u00E9T\u00E9", true},
        {L"Key\u0416", L"KEY\u0436", true},
        {L"\u00D7", L"\u00F7", false},
    };
    // In a key with few values and in one with many, which finds them another way.
    for (DWORD others : {0, 14, 15, 16, 40})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(os::WideToUtf8(c.written) + " / " + os::WideToUtf8(c.read) + " beside " +
                         std::to_string(others));
            HKEY names = Create(HKEY_CURRENT_USER, L"Names");
            for (DWORD i = 0; i < others; ++i)
                ASSERT_EQ(RegSetValueExW(names, (L"N" + std::to_wstring(i)).c_str(), 0, REG_DWORD,
                                         (const BYTE*)&i, 4),
                          ERROR_SUCCESS);
            ASSERT_EQ(RegSetValueExW(names, c.written, 0, REG_DWORD, (const BYTE*)&one, 4), ERROR_SUCCESS);
            DWORD size = 4, value = 0;
            EXPECT_EQ(RegQueryValueExW(names, c.read, nullptr, nullptr, (BYTE*)&value, &size) ==
                          ERROR_SUCCESS,
                      c.same);
            // Written again by the other spelling: one value when they are the same, else two.
            DWORD two = 2, count = 0;
            ASSERT_EQ(RegSetValueExW(names, c.read, 0, REG_DWORD, (const BYTE*)&two, 4), ERROR_SUCCESS);
            ASSERT_EQ(RegQueryInfoKeyW(names, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                       nullptr, nullptr, nullptr, nullptr),
                      ERROR_SUCCESS);
            EXPECT_EQ(count, others + (c.same ? 1 : 2));
            // The value's place among the others stays as it was, however many there are.
            wchar_t name[16];
            DWORD length = 16;
            ASSERT_EQ(RegEnumValueW(names, others, name, &length, nullptr, nullptr, nullptr, nullptr),
                      ERROR_SUCCESS);
            EXPECT_EQ(std::wstring(name), c.same ? c.read : c.written);
            EXPECT_EQ(RegDeleteValueW(names, c.written), ERROR_SUCCESS);
            EXPECT_EQ(RegDeleteValueW(names, c.read), c.same ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS);
            for (DWORD i = 0; i < others; ++i)
            {
                size = 4;
                EXPECT_EQ(RegQueryValueExW(names, (L"n" + std::to_wstring(i)).c_str(), nullptr, nullptr,
                                           (BYTE*)&value, &size),
                          ERROR_SUCCESS);
                EXPECT_EQ(value, i);
            }
            RegCloseKey(names);
            DeleteValues(L"Names", others);
        }
}

// Two processes writing one store at once, a value at a time or in batches: every write of each
// is kept, and neither finds the store damaged.
TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing)
{
    for (int batch : {1, 8})
    {
        SCOPED_TRACE("batches of " + std::to_string(batch));
        fs::remove_all(folder);
        WriteFromTwoProcesses(batch);
    }
}

// The registry writes of two processes at once, in batches of the given size (1: no batch).
void RegistryTest::WriteFromTwoProcesses(int batch)
{
    const int kWrites = 200;
    const wchar_t* kShared = L"SOFTWARE\\Shared";
    pid_t writers[2];
    for (int w = 0; w < 2; ++w)
    {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            int failures = 0;
            std::optional<os::CRegistryBatch> settings;
            for (int i = 0; i < kWrites; ++i)
            {
                if (batch > 1 && i % batch == 0) settings.emplace();
                HKEY key;
                if (RegCreateKeyExW(HKEY_CURRENT_USER, kShared, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                    nullptr) != ERROR_SUCCESS)
                {
                    ++failures;
                    continue;
                }
                std::wstring name = std::to_wstring(w) + L"_" + std::to_wstring(i);
                DWORD value = (DWORD)i;
                if (RegSetValueExW(key, name.c_str(), 0, REG_DWORD, (const BYTE*)&value, 4) != ERROR_SUCCESS)
                    ++failures;
                RegCloseKey(key);
                if (i % batch == batch - 1) settings.reset();
            }
            settings.reset();
            _exit(failures == 0 ? 0 : 1);
        }
        writers[w] = pid;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (pid_t pid : writers)
    {
        int status = 0;
        pid_t r;
        while ((r = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (r == 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "a writer did not end in time";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kShared, 0, KEY_READ, &key), ERROR_SUCCESS);
    int missing = 0;
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kWrites; ++i)
        {
            DWORD value = 0, size = 4;
            std::wstring name = std::to_wstring(w) + L"_" + std::to_wstring(i);
            if (RegQueryValueExW(key, name.c_str(), nullptr, nullptr, (BYTE*)&value, &size) !=
                    ERROR_SUCCESS ||
                value != (DWORD)i)
                ++missing;
        }
    RegCloseKey(key);
    EXPECT_EQ(missing, 0);
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path().extension() == ".reg" || entry.path().extension() == ".lock")
            << entry.path();
}

// The store files written, by name, as the store's hook reports them.
std::map<std::string, int> gWrites;

void CountWrite(const std::string& file)
{
    ++gWrites[fs::path(file).filename().string()];
}

class RegistryBatchTest : public RegistryTest
{
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        gWrites.clear();
        os::SetRegistryWriteHook(CountWrite);
    }
    void TearDown() override
    {
        os::SetRegistryWriteHook(nullptr);
        RegistryTest::TearDown();
    }

    static LONG SetNumber(HKEY root, const wchar_t* path, const wchar_t* name, DWORD value)
    {
        HKEY key;
        LONG r = RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        if (r != ERROR_SUCCESS) return r;
        r = RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&value, 4);
        RegCloseKey(key);
        return r;
    }

    // The number, or -1 without the key, -2 without the value.
    static long long Number(HKEY root, const wchar_t* path, const wchar_t* name)
    {
        HKEY key;
        if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return -1;
        DWORD value = 0, size = 4;
        LONG r = RegQueryValueExW(key, name, nullptr, nullptr, (BYTE*)&value, &size);
        RegCloseKey(key);
        return r == ERROR_SUCCESS ? (long long)value : -2;
    }

    // Replaces a store file as another process does.
    void WriteStore(const char* name, const std::string& text)
    {
        std::ofstream(folder / "other.tmp", std::ios::binary) << text;
        fs::rename(folder / "other.tmp", folder / name);
    }

    const char* kUser = "HKEY_CURRENT_USER.reg";
    const char* kMachine = "HKEY_LOCAL_MACHINE.reg";
};

TEST_F(RegistryBatchTest, ChangesAreReadBackAndWrittenOncePerStoreWhenTheOutermostBatchEnds)
{
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"S\\Old", L"Gone", 1), ERROR_SUCCESS);
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"S\\Old", L"Kept", 2), ERROR_SUCCESS);
    RegCloseKey(Create(HKEY_CURRENT_USER, L"S\\Empty"));
    // Without a batch each change is a write.
    EXPECT_EQ(gWrites, (std::map<std::string, int>{{kUser, 4}}));
    gWrites.clear();
    const std::string before = FileText(kUser);
    {
        os::CRegistryBatch outer;
        {
            os::CRegistryBatch inner;
            EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S\\New", L"A", 10), ERROR_SUCCESS);
        }
        EXPECT_EQ(SetNumber(HKEY_LOCAL_MACHINE, L"M", L"B", 20), ERROR_SUCCESS);
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S\\NEW", L"a", 11), ERROR_SUCCESS);
        HKEY old;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"S\\Old", 0, KEY_ALL_ACCESS, &old), ERROR_SUCCESS);
        EXPECT_EQ(RegDeleteValueW(old, L"Gone"), ERROR_SUCCESS);
        EXPECT_EQ(RegDeleteValueW(old, L"Gone"), ERROR_FILE_NOT_FOUND);
        RegCloseKey(old);
        EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"S\\Empty"), ERROR_SUCCESS);
        EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"S"), ERROR_ACCESS_DENIED); // has subkeys

        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\New", L"A"), 11);
        EXPECT_EQ(Number(HKEY_LOCAL_MACHINE, L"M", L"B"), 20);
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\Old", L"Gone"), -2);
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\Empty", L"X"), -1);
        EXPECT_TRUE(gWrites.empty());
        EXPECT_EQ(FileText(kUser), before);
        EXPECT_FALSE(fs::exists(folder / kMachine));
    }
    EXPECT_EQ(gWrites, (std::map<std::string, int>{{kUser, 1}, {kMachine, 1}}));
    Reread(kUser);
    Reread(kMachine);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\New", L"A"), 11);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\Old", L"Kept"), 2);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\Old", L"Gone"), -2);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\Empty", L"X"), -1);
    EXPECT_EQ(Number(HKEY_LOCAL_MACHINE, L"M", L"B"), 20);

    // A batch that only reads, or whose changes fail, writes nothing.
    gWrites.clear();
    {
        os::CRegistryBatch settings;
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S\\New", L"A"), 11);
        EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"S\\Missing"), ERROR_FILE_NOT_FOUND);
    }
    EXPECT_TRUE(gWrites.empty());
}

// A batch whose changes leave the store as its file holds it writes nothing; a file of another
// layout with the same values is written in the store's own.
TEST_F(RegistryBatchTest, BatchThatLeavesTheFileAsItIsWritesNothing)
{
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"A", 1), ERROR_SUCCESS);
    const std::string before = FileText(kUser);
    const std::vector<std::function<void()>> batches = {
        [] { EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"A", 1), ERROR_SUCCESS); },
        []
        {
            EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"A", 2), ERROR_SUCCESS);
            EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"A", 1), ERROR_SUCCESS);
        },
        []
        {
            EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S\\T", L"B", 3), ERROR_SUCCESS);
            EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"S\\T"), ERROR_SUCCESS);
        },
    };
    for (size_t i = 0; i < batches.size(); ++i)
    {
        SCOPED_TRACE(i);
        gWrites.clear();
        {
            os::CRegistryBatch settings;
            batches[i]();
        }
        EXPECT_TRUE(gWrites.empty());
        EXPECT_EQ(FileText(kUser), before);
    }
    WriteStore(kUser, "[S]\n\"A\"=dword:00000001\n");
    gWrites.clear();
    {
        os::CRegistryBatch settings;
        batches[0]();
    }
    EXPECT_EQ(gWrites[kUser], 1);
    EXPECT_EQ(FileText(kUser), before);
}

// A batch whose writes give each value its name, type and data again leaves the file alone; a
// write that changes only a name's case, or the type, is written; and so is a batch over a file
// that another process replaced meanwhile with a text of its own form, the values the same.
TEST_F(RegistryBatchTest, OnlyWritesThatChangeTheStoreTextRewriteIt)
{
    auto set = [](const wchar_t* name, DWORD type, uint32_t value)
    {
        HKEY key = nullptr;
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, L"S", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name, 0, type, (const BYTE*)&value, 4), ERROR_SUCCESS);
        RegCloseKey(key);
    };
    struct SCase
    {
        const wchar_t* name;
        DWORD type;
        uint32_t value;
        const char* line; // the value's line in the file after the batch
        bool written;
    } cases[] = {
        {L"A", REG_DWORD, 1, "\"A\"=dword:00000001\n", false},
        {L"a", REG_DWORD, 1, "\"a\"=dword:00000001\n", true},
        {L"a", REG_BINARY, 1, "\"a\"=hex:01,00,00,00\n", true},
        {L"a", REG_BINARY, 1, "\"a\"=hex:01,00,00,00\n", false},
        {L"A", REG_BINARY, 2, "\"A\"=hex:02,00,00,00\n", true},
        {L"A", REG_BINARY, 2, "\"A\"=hex:02,00,00,00\n", false},
    };
    {
        os::CRegistryBatch settings;
        set(L"A", REG_DWORD, 1);
    }
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.line << (c.written ? " written" : " kept"));
        gWrites.clear();
        {
            os::CRegistryBatch settings;
            set(c.name, c.type, c.value);
        }
        EXPECT_EQ(gWrites[kUser], c.written ? 1 : 0);
        EXPECT_EQ(FileText(kUser), "; Stavrix7 registry store\n\n[S]\n" + std::string(c.line) + "\n");
    }
    // The same values in another form of the text: the next batch writes the store's own form.
    WriteStore(kUser, "[s]\n\"A\"=hex:02,00,00,00\n");
    EXPECT_EQ(FileText(kUser), "[s]\n\"A\"=hex:02,00,00,00\n");
    gWrites.clear();
    {
        os::CRegistryBatch settings;
        set(L"A", REG_BINARY, 2);
    }
    EXPECT_EQ(gWrites[kUser], 1);
    EXPECT_EQ(FileText(kUser), "; Stavrix7 registry store\n\n[s]\n\"A\"=hex:02,00,00,00\n\n");
}

// After a batch whose writes leave the values as they are, the file holds the store in its own
// form: left as it was when it held it so already, else written once in that form.
TEST_F(RegistryBatchTest, ABatchThatChangesNoValueLeavesOnlyTheStoresOwnFormUnwritten)
{
    const std::string header = "; Stavrix7 registry store\n\n", k = "[K]\n\"V\"=dword:00000001\n";
    const std::string texts[] = {
        header + k + "\n",
        header + k + "\n[K\\Sub]\n@=\"x y\"\n\"B\"=hex:01,ff\n\"C\"=hex:\n\"D\"=\"\"\n\n",
        header + "[A]\n\n[A\\b]\n\n[A\\b\\c]\n\n[A\\D]\n\n" + k + "\n",
        k,
        header + "[K]\r\n\"V\"=dword:00000001\r\n\r\n",
        header + "[K]\n\"V\"=dword:1\n\n",
        header + k + "\"W\"=dword:0000000A\n\n",
        header + k + "\n[A]\n\n",
        header + k + "\n[X\\Y]\n\n",
        header + k + "\n[k\\a]\n\n",
        header + k + "\n[K\\a]\n\n[K\\A]\n\n",
        header + k + "\"W\"=dword:00000002\n\"w\"=dword:00000003\n\n",
        header + k + "\n[K]\n\n",
        header + "[B]\n\n" + k + "\n[a]\n\n",
        header + k + "\"S\"=\"a\\\\b\"\n\n",
        header + k,
        header + k + "\"\"=\"x\"\n\n",
        header + k + "\n\n",
        header + "[K\\]\n\"V\"=dword:00000001\n\n",
        header + k + "\"T\"=\"caf\xc3\xa9\"\n\n",
        header + k + "\"Q\"=qword:0000000000000001\n\n",
    };
    fs::create_directories(folder);
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        std::string own, why;
        ASSERT_TRUE(os::RewriteRegistryStore(text, own, why)) << why;
        WriteStore(kUser, text);
        gWrites.clear();
        {
            os::CRegistryBatch settings;
            EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"K", L"V", 1), ERROR_SUCCESS);
        }
        EXPECT_EQ(FileText(kUser), own);
        EXPECT_EQ(gWrites[kUser], own == text ? 0 : 1);
    }
}

// An open handle names its key by path: whatever replaces the store or the key behind it, in this
// process or another, in its folder or another one, the next read through it finds the key as the
// store now holds it, or none.
TEST_F(RegistryBatchTest, AnOpenHandleReadsItsKeyAsTheStoreNowHoldsIt)
{
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"K\\Sub", L"V", 1), ERROR_SUCCESS);
    HKEY handle = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"\\K\\\\sub\\", 0, KEY_READ, &handle), ERROR_SUCCESS);
    // The value through the handle, or minus the code of the failed read.
    auto read = [&]
    {
        DWORD value = 0, size = 4;
        LONG r = RegQueryValueExW(handle, L"V", nullptr, nullptr, (BYTE*)&value, &size);
        return r == ERROR_SUCCESS ? (long long)value : -(long long)r;
    };
    const fs::path other = folder / "other";
    const struct
    {
        const char* what;
        std::function<void()> change;
        long long read;
    } steps[] = {
        {"as written", [] {}, 1},
        {"another process's value", [&] { WriteStore(kUser, "[K\\Sub]\n\"V\"=dword:00000002\n"); }, 2},
        {"another process's store without the key", [&] { WriteStore(kUser, "[K]\n"); }, -ERROR_KEY_DELETED},
        {"the key again", [&] { WriteStore(kUser, "[k\\SUB]\n\"v\"=dword:00000003\n"); }, 3},
        {"deleted here", [] { EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"K\\Sub"), ERROR_SUCCESS); },
         -ERROR_KEY_DELETED},
        {"made again here",
         [&] { EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"K\\Sub", L"V", 4), ERROR_SUCCESS); }, 4},
        {"a store of another folder without the key", [&] { setenv("STV_REGISTRY_DIR", other.c_str(), 1); },
         -ERROR_KEY_DELETED},
        {"the first folder again", [&] { setenv("STV_REGISTRY_DIR", folder.c_str(), 1); }, 4},
        {"written through the handle in a batch",
         [&]
         {
             os::CRegistryBatch settings;
             DWORD five = 5;
             EXPECT_EQ(RegSetValueExW(handle, L"V", 0, REG_DWORD, (const BYTE*)&five, 4), ERROR_SUCCESS);
         },
         5},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(read(), step.read);
    }
    RegCloseKey(handle);
    Reread(kUser);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"K\\Sub", L"V"), 5);
}

// A key opened again and again by one spelling of its path, as settings are read, is found as
// the store now holds it: missing, made, gone, in the file another process wrote, or spelt
// another way; each store keeps to its own keys.
TEST_F(RegistryBatchTest, AKeyOpenedAgainByTheSameSpellingIsFoundAsTheStoreNowHoldsIt)
{
    const wchar_t* kPath = L"Again\\Key";
    // 1 when the key opens by its spelling, 0 when it is not found, else the failed call's code.
    auto opens = [](HKEY root, const wchar_t* path) -> long
    {
        HKEY key = nullptr;
        LONG r = RegOpenKeyExW(root, path, 0, KEY_READ, &key);
        if (r != ERROR_SUCCESS) return r == ERROR_FILE_NOT_FOUND ? 0 : r;
        RegCloseKey(key);
        return 1;
    };
    const struct
    {
        const char* what;
        std::function<void()> change;
        long user, machine; // the key by its spelling in each store after the change
    } steps[] = {
        {"missing", [] {}, 0, 0},
        {"made here in one store",
         [&] { EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"again\\KEY", L"V", 1), 0); }, 1, 0},
        {"deleted here", [] { EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"AGAIN\\key"), ERROR_SUCCESS); }, 0,
         0},
        {"made by another process", [&] { WriteStore(kMachine, "[AGAIN\\Key]\n"); }, 0, 1},
        {"gone in another process's file", [&] { WriteStore(kMachine, "[Again]\n"); }, 0, 0},
        {"a key above it made here",
         [&] { EXPECT_EQ(SetNumber(HKEY_LOCAL_MACHINE, L"Again\\Key\\Below", L"V", 2), 0); }, 0, 1},
        {"made here in a batch",
         [&]
         {
             os::CRegistryBatch settings;
             EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, kPath, L"V", 3), 0);
             EXPECT_EQ(opens(HKEY_CURRENT_USER, kPath), 1);
         },
         1, 1},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(opens(HKEY_CURRENT_USER, kPath), step.user);
            EXPECT_EQ(opens(HKEY_LOCAL_MACHINE, kPath), step.machine);
        }
        EXPECT_EQ(opens(HKEY_CURRENT_USER, L"\\AGAIN\\\\key\\"), step.user);
        EXPECT_EQ(opens(HKEY_CURRENT_USER, kPath), step.user);
    }
}

// The stores lie in the folder that STV_REGISTRY_DIR names, else under XDG_CONFIG_HOME, else under
// HOME; an empty variable names none; each change of one of them is followed at the next call.
TEST_F(RegistryBatchTest, TheStoresFolderFollowsTheVariablesThatNameIt)
{
    std::map<std::string, std::optional<std::string>> kept;
    for (const char* name : {"STV_REGISTRY_DIR", "XDG_CONFIG_HOME", "HOME"})
        if (const char* v = getenv(name))
            kept[name] = v;
        else
            kept[name] = std::nullopt;
    auto put = [](const char* name, const std::optional<std::string>& v)
    {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    const std::string f = folder.string();
    const struct
    {
        std::optional<std::string> dir, config, home;
        std::string stores; // the folder of the stores, below the test's folder
        DWORD value;        // written there, read back at the end
    } steps[] = {
        {f + "/a", f + "/x", f + "/h", "/a", 1},
        {f + "/a", f + "/y", f + "/h2", "/a", 2},
        {std::nullopt, f + "/x", f + "/h", "/x/stavrix7/registry", 3},
        {"", f + "/y", f + "/h", "/y/stavrix7/registry", 4},
        {"", "", f + "/h", "/h/.config/stavrix7/registry", 5},
        {std::nullopt, std::nullopt, f + "/h2", "/h2/.config/stavrix7/registry", 6},
        {f + "/b", std::nullopt, f + "/h2", "/b", 7},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.stores + " " + std::to_string(step.value));
        put("STV_REGISTRY_DIR", step.dir);
        put("XDG_CONFIG_HOME", step.config);
        put("HOME", step.home);
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"V", step.value), ERROR_SUCCESS);
        std::ifstream in(folder / (step.stores.substr(1) + "/" + kUser));
        std::stringstream text;
        text << in.rdbuf();
        char line[32];
        snprintf(line, sizeof line, "\"V\"=dword:%08x\n", step.value);
        EXPECT_NE(text.str().find(line), std::string::npos) << text.str();
    }
    for (const auto& step : steps)
        if (step.value != 1)
        {
            SCOPED_TRACE(step.stores);
            put("STV_REGISTRY_DIR", f + step.stores);
            EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S", L"V"), step.value);
        }
    for (const auto& [name, v] : kept)
        put(name.c_str(), v);
}

// However the environment comes to name another folder, by a variable set, put, changed in its
// own text or unset, or by one before it going, the next call follows it.
TEST_F(RegistryBatchTest, TheStoresFolderFollowsEveryChangeOfTheEnvironment)
{
    const std::string f = folder.string();
    std::map<std::string, std::optional<std::string>> kept;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
        kept[name] = getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt;
    static char put[512]; // putenv keeps the text itself
    const struct
    {
        std::function<void()> change;
        std::string stores; // the folder of the stores after the change, below the test's folder
    } steps[] = {
        {[&] { setenv("STV_REGISTRY_DIR", (f + "/a").c_str(), 1); }, "/a"},
        {[&] { setenv("STV_TEST_BEFORE", "x", 1); }, "/a"},
        {[&]
         {
             snprintf(put, sizeof put, "STV_REGISTRY_DIR=%s/b", f.c_str());
             putenv(put);
         },
         "/b"},
        {[&] { put[strlen(put) - 1] = 'c'; }, "/c"},
        {[&] { unsetenv("STV_TEST_BEFORE"); }, "/c"},
        {[&] { setenv("STV_REGISTRY_DIR", (f + "/d").c_str(), 1); }, "/d"},
        {[&]
         {
             unsetenv("STV_REGISTRY_DIR");
             setenv("HOME", (f + "/h").c_str(), 1);
         },
         "/h/.config/stavrix7/registry"},
        {[&] { setenv("STV_REGISTRY_DIR", (f + "/a").c_str(), 1); }, "/a"},
    };
    unsetenv("XDG_CONFIG_HOME");
    DWORD value = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.stores + " " + std::to_string(++value));
        step.change();
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"V", value), ERROR_SUCCESS);
        std::ifstream in(folder / (step.stores.substr(1) + "/" + kUser));
        std::stringstream text;
        text << in.rdbuf();
        char line[32];
        snprintf(line, sizeof line, "\"V\"=dword:%08x\n", value);
        EXPECT_NE(text.str().find(line), std::string::npos) << text.str();
    }
    setenv("STV_REGISTRY_DIR", f.c_str(), 1);
    for (const auto& [name, v] : kept)
        if (v)
            setenv(name.c_str(), v->c_str(), 1);
        else
            unsetenv(name.c_str());
}

// What another process writes while a batch is open is read by the next batch (the open one
// reads the store as it found it, with its own changes) and kept at its end; where both change
// one value, the batch, which writes last, wins; a value whose key the other deleted goes with
// the key.
TEST_F(RegistryBatchTest, BatchEndKeepsWhatAnotherProcessWroteMeanwhile)
{
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"Both", L"Same", 1), ERROR_SUCCESS);
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"Deleted", L"Old", 1), ERROR_SUCCESS);
    {
        os::CRegistryBatch settings;
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"Both", L"Same", 2), ERROR_SUCCESS);
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"Mine", L"Value", 3), ERROR_SUCCESS);
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"Deleted", L"Late", 4), ERROR_SUCCESS);
        WriteStore(kUser, "[Both]\n\"Same\"=dword:00000009\n\"Theirs\"=dword:00000005\n");
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Both", L"Theirs"), -2);
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Both", L"Same"), 2);
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Mine", L"Value"), 3);
        EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Deleted", L"Late"), 4);
        WriteStore(kUser, FileText(kUser) + "[Later]\n\"Last\"=dword:00000006\n");
    }
    Reread(kUser);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Both", L"Theirs"), 5);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Both", L"Same"), 2);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Mine", L"Value"), 3);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Later", L"Last"), 6);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"Deleted", L"Late"), -1);
}

// However another writer changes the store, in its folder or above it, the next read without a
// batch sees it, and so does the first read of the next batch.
TEST_F(RegistryBatchTest, EveryOutsideChangeOfTheStoreIsSeenByTheNextReadOrBatch)
{
    const fs::path stores = folder / "up" / "registry";
    const fs::path user = stores / kUser;
    setenv("STV_REGISTRY_DIR", stores.c_str(), 1);
    // A store of value V = v, its size growing with v.
    const auto put = [](const fs::path& file, DWORD v)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%08x", (unsigned)v);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << "[K]\n\"V\"=dword:" << number << "\n\"Pad\"=\"" << std::string(v, 'x') << "\"\n";
    };
    const auto replace = [&](DWORD v)
    {
        fs::create_directories(stores);
        put(stores / "new.tmp", v);
        fs::rename(stores / "new.tmp", user);
        return (long long)v;
    };
    struct SCase
    {
        const char* what;
        std::function<long long(DWORD)> change; // the value V then read
    };
    const std::vector<SCase> cases = {
        {"replaced", replace},
        {"rewritten in place",
         [&](DWORD v)
         {
             put(user, v);
             return (long long)v;
         }},
        {"removed, then put back",
         [&](DWORD v)
         {
             if (v % 2 == 1) return replace(v);
             fs::remove(user);
             return -1LL;
         }},
        {"its folder made anew",
         [&](DWORD v)
         {
             fs::remove_all(stores);
             return replace(v);
         }},
        {"the folder above moved away and another put in its place",
         [&](DWORD v)
         {
             fs::rename(folder / "up", folder / ("gone" + std::to_string(v)));
             return replace(v);
         }},
        {"made a link to a file elsewhere, whose file then changes",
         [&](DWORD v)
         {
             put(folder / "elsewhere.reg", v);
             if (!fs::is_symlink(user))
             {
                 fs::remove(user);
                 fs::create_symlink(folder / "elsewhere.reg", user);
             }
             return (long long)v;
         }},
    };
    for (bool batch : {false, true})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (batch ? ", in batches" : ""));
            fs::remove_all(folder);
            replace(1);
            std::optional<os::CRegistryBatch> settings;
            if (batch) settings.emplace();
            EXPECT_EQ(Number(HKEY_CURRENT_USER, L"K", L"V"), 1);
            for (DWORD v : {2u, 3u, 4u})
            {
                settings.reset();
                const long long expected = c.change(v);
                if (batch) settings.emplace();
                EXPECT_EQ(Number(HKEY_CURRENT_USER, L"K", L"V"), expected) << "after change " << v;
            }
        }
    EXPECT_TRUE(gWrites.empty());

    // What a child process writes is read by the parent's next batch.
    fs::remove_all(folder);
    replace(1);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"K", L"V"), 1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        const bool ok = SetNumber(HKEY_CURRENT_USER, L"K", L"V", 7) == ERROR_SUCCESS &&
                        Number(HKEY_CURRENT_USER, L"K", L"V") == 7;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    os::CRegistryBatch settings;
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"K", L"V"), 7);
}

// A batch left by an exception is written; a process that ends inside one leaves the store as it
// was.
TEST_F(RegistryBatchTest, BatchLeftByAnExceptionIsWrittenAndOneCutShortLeavesTheStore)
{
    try
    {
        os::CRegistryBatch settings;
        ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"Thrown", 1), ERROR_SUCCESS);
        throw std::runtime_error("the command failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(gWrites[kUser], 1);
    const std::string before = FileText(kUser);
    EXPECT_NE(before.find("\"Thrown\"=dword:00000001"), std::string::npos) << before;

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        os::CRegistryBatch settings;
        SetNumber(HKEY_CURRENT_USER, L"S", L"Lost", 2);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(FileText(kUser), before);
}

// A store that cannot be locked when the batch ends keeps the changes for its next write; one
// found damaged then gets none, and its file stays as it is.
TEST_F(RegistryBatchTest, StoreThatCannotTakeTheBatchSaysSo)
{
    ASSERT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"First", 1), ERROR_SUCCESS);
    gWrites.clear();
    const fs::path lock = folder / "HKEY_CURRENT_USER.reg.lock";
    testing::internal::CaptureStderr();
    {
        os::CRegistryBatch settings;
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"Kept", 2), ERROR_SUCCESS);
        fs::remove(lock);
        fs::create_directories(lock / "blocked");
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be written; its changes are kept for its next write"), std::string::npos)
        << said;
    EXPECT_TRUE(gWrites.empty());
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S", L"Kept"), 2);
    fs::remove_all(lock);
    {
        os::CRegistryBatch settings;
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"Next", 3), ERROR_SUCCESS);
    }
    EXPECT_EQ(gWrites[kUser], 1);
    Reread(kUser);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S", L"Kept"), 2);
    EXPECT_EQ(Number(HKEY_CURRENT_USER, L"S", L"Next"), 3);

    const std::string damaged = "[S]\n\"First\"=dword:nothex\n";
    gWrites.clear();
    testing::internal::CaptureStderr();
    {
        os::CRegistryBatch settings;
        EXPECT_EQ(SetNumber(HKEY_CURRENT_USER, L"S", L"Dropped", 4), ERROR_SUCCESS);
        WriteStore(kUser, damaged);
    }
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is damaged; the changes kept for it are dropped (1)."), std::string::npos) << said;
    EXPECT_TRUE(gWrites.empty());
    EXPECT_EQ(FileText(kUser), damaged);
}

// Set in a child process: the registry is written once more after every library has ended.
bool gWriteAfterEveryLibrary = false;

// Reads the value the process kept to its end and writes another, as a static of a library
// loaded before the registry's does as it ends; an exit code tells what failed.
void WriteAfterEveryLibrary(void*)
{
    if (!gWriteAfterEveryLibrary) return;
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Exit", 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) _exit(3);
    DWORD kept = 0, size = 4, late = 2;
    if (RegQueryValueExW(key, L"Kept", nullptr, nullptr, (BYTE*)&kept, &size) != ERROR_SUCCESS || kept != 1)
        _exit(4);
    if (RegSetValueExW(key, L"Late", 0, REG_DWORD, (const BYTE*)&late, 4) != ERROR_SUCCESS) _exit(5);
    RegCloseKey(key);
}

// Registered before any library starts and for none of them, so that it runs after they all ended.
void RegisterWriteAfterEveryLibrary(int, char**, char**)
{
    abi::__cxa_atexit(WriteAfterEveryLibrary, nullptr, nullptr);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kRegisterWriteAfterEveryLibrary)(int, char**,
                                                            char**) = RegisterWriteAfterEveryLibrary;

// The changes kept to the process's end are written as it ends; a static that ends after the
// registry's own still finds every key and value, and its writes go to the store at once.
TEST_F(RegistryTest, StaticsThatEndAfterTheRegistryStillReadAndWriteIt)
{
    // A process started afresh, whose libraries end as they would in use; its stores are the
    // test's (the test starts again in it, with a folder of its own).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("STV_TEST_STORES", folder.c_str(), 0);
    EXPECT_EXIT(
        {
            setenv("STV_REGISTRY_DIR", getenv("STV_TEST_STORES"), 1);
            gWriteAfterEveryLibrary = true;
            os::KeepRegistryWritesUntilExit();
            HKEY key;
            DWORD kept = 1;
            if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Exit", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                nullptr) != ERROR_SUCCESS ||
                RegSetValueExW(key, L"Kept", 0, REG_DWORD, (const BYTE*)&kept, 4) != ERROR_SUCCESS)
                _exit(2);
            RegCloseKey(key);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    unsetenv("STV_TEST_STORES");
    const std::string text = FileText("HKEY_CURRENT_USER.reg");
    EXPECT_NE(text.find("[Exit]\n\"Kept\"=dword:00000001\n\"Late\"=dword:00000002\n"), std::string::npos)
        << text;
}

// A value read by its key's path reads as through a handle of that key: the key missing, then
// made, the value missing, too large for the buffer, or read; below an open handle as well.
TEST_F(RegistryTest, AValueReadByItsKeysPathReadsAsThroughAHandle)
{
    struct SRead
    {
        bool opened;
        LONG code;
        DWORD type, size, value;
        bool operator==(const SRead&) const = default;
    };
    auto byPath = [](HKEY root, const wchar_t* path, const wchar_t* name, DWORD room)
    {
        SRead r{};
        r.size = room;
        LONG code = -1;
        r.opened = os::QueryRegistryValue(root, path, name, &r.type, (BYTE*)&r.value, &r.size, code);
        if (r.opened) r.code = code;
        return r;
    };
    auto byHandle = [](HKEY root, const wchar_t* path, const wchar_t* name, DWORD room)
    {
        SRead r{};
        r.size = room;
        HKEY key;
        r.opened = RegOpenKeyExW(root, path, 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (!r.opened) return r;
        r.code = RegQueryValueExW(key, name, nullptr, &r.type, (BYTE*)&r.value, &r.size);
        RegCloseKey(key);
        return r;
    };
    auto both = [&](HKEY root, const wchar_t* path, const wchar_t* name, DWORD room)
    {
        const SRead a = byPath(root, path, name, room), b = byHandle(root, path, name, room);
        EXPECT_TRUE(a == b) << a.opened << " " << a.code << " / " << b.opened << " " << b.code;
        return a;
    };
    EXPECT_FALSE(both(HKEY_CURRENT_USER, L"Q\\Key", L"V", 4).opened);
    HKEY key = Create(HKEY_CURRENT_USER, L"q\\KEY");
    EXPECT_EQ(both(HKEY_CURRENT_USER, L"Q\\Key", L"V", 4).code, ERROR_FILE_NOT_FOUND);
    const DWORD seven = 7;
    ASSERT_EQ(RegSetValueExW(key, L"v", 0, REG_DWORD, (const BYTE*)&seven, 4), ERROR_SUCCESS);
    EXPECT_EQ(both(HKEY_CURRENT_USER, L"Q\\Key", L"V", 2).code, ERROR_MORE_DATA);
    const SRead read = both(HKEY_CURRENT_USER, L"Q\\Key", L"V", 4);
    EXPECT_EQ(read, (SRead{true, ERROR_SUCCESS, REG_DWORD, 4, 7}));
    RegCloseKey(key);
    HKEY parent = Create(HKEY_CURRENT_USER, L"Q");
    EXPECT_EQ(both(parent, L"Key", L"V", 4), read);
    EXPECT_FALSE(both(parent, L"Other", L"V", 4).opened);
    RegCloseKey(parent);
    LONG code;
    EXPECT_FALSE(os::QueryRegistryValue(nullptr, L"Q", L"V", nullptr, nullptr, nullptr, code));
    EXPECT_FALSE(both(HKEY_CLASSES_ROOT, L"Q\\Key", L"V", 4).opened);
}

TEST_F(RegistryTest, NullHandlesAreRefused)
{
    HKEY key;
    EXPECT_EQ(RegOpenKeyExW(nullptr, L"X", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}
} // namespace

} // namespace RegistryTests
