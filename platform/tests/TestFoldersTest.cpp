// Every test program runs in a temporary folder of its own (cmake/TestRun.sh), whether CTest or a
// person started it: its registry store, its settings folder and its home lie there, and it works
// there. testkit/start/tests/own_folders.sh runs this test by hand with a home that must stay as
// it was.
#include "os/CodePage.h"
#include "os/Folders.h"
#include "os/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestFoldersTests
{
namespace
{
namespace fs = std::filesystem;

bool Unutar(const fs::path& folder, const fs::path& putanja)
{
    std::error_code greska;
    const fs::path p = fs::weakly_canonical(putanja, greska);
    if (greska || p.empty()) return false;
    const auto [kraj, ostatak] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
    (void)ostatak;
    return kraj == folder.end();
}

std::string Promenljiva(const char* ime)
{
    const char* v = std::getenv(ime);
    return v ? v : "";
}

TEST(TestFoldersTest, WhatTheProgramKeepsLiesInItsOwnFolder)
{
    const std::string dir = Promenljiva("STV_TEST_DIR");
    ASSERT_FALSE(dir.empty()) << "not started through cmake/TestRun.sh";
    const fs::path sopstveni = fs::canonical(dir);
    ASSERT_NE(sopstveni, fs::path("/"));

    wchar_t lokalni[MAX_PATH] = {};
    DWORD tip = 0, velicina = sizeof lokalni - sizeof(wchar_t);
    LONG rezultat = 0;
    ASSERT_TRUE(os::QueryRegistryValue(HKEY_CURRENT_USER, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path",
                                       L"LocalPath", &tip, reinterpret_cast<BYTE*>(lokalni), &velicina,
                                       rezultat));
    ASSERT_EQ(ERROR_SUCCESS, rezultat);

    const struct
    {
        const char* sta;
        std::string putanja;
    } mesta[] = {
        {"HOME", Promenljiva("HOME")},
        {"XDG_CONFIG_HOME", Promenljiva("XDG_CONFIG_HOME")},
        {"XDG_DATA_HOME", Promenljiva("XDG_DATA_HOME")},
        {"XDG_CACHE_HOME", Promenljiva("XDG_CACHE_HOME")},
        {"the registry store", os::WideToUtf8(os::RegistryFolder())},
        {"the settings folder", os::WideToUtf8(lokalni)},
        {"the user's application data", os::FolderSetting(CSIDL_APPDATA)},
        {"the desktop", os::FolderSetting(CSIDL_DESKTOPDIRECTORY)},
        {"the programs menu", os::FolderSetting(CSIDL_PROGRAMS)},
        {"the working folder", fs::current_path().string()},
    };
    for (const auto& m : mesta)
        EXPECT_TRUE(Unutar(sopstveni, m.putanja))
            << m.sta << ": \"" << m.putanja << "\" outside " << sopstveni;
}
} // namespace
} // namespace TestFoldersTests
