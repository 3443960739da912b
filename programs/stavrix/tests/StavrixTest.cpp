#include "programs/stavrix/StavrixApp.h"
#include "programs/stavrix/StavrixSplash.h"
#include "testkit/HostInstallationTest.h"
#include "testkit/MaliRecnik.h"
#include "coresvc/Path.h"
#include "os/Clock.h"
#include "os/MessageBox.h"
#include "os/Registry.h"
#include "ui/Menu.h"
#include "ui/Paint.h"
#include "ui/WindowPlacement.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <sys/wait.h>

namespace StavrixTests
{
namespace
{
const wchar_t* const kHostKey = L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:409";

class StavrixTest : public CHostInstallationTest
{
protected:
    void SetUp() override
    {
        CHostInstallationTest::SetUp();
        MakeCurrent();
        SetStatus(28, Language(), DisplayCodePage());
        InstallStub("host dir/");
        SYSTEMTIME time{2024, 1, 2, 2, 3, 4, 5, 0};
        stavrix::SetLocalTimeForTest(&time);
        // A translator without a dictionary says so once: here, not in a test's boxes.
        gPyLang.Do(L"Stavrix");
        os::ClearMessageBoxLog();
        os::Clock::SetFake(true);
    }
    void TearDown() override
    {
        os::Clock::SetFake(false);
        stavrix::SetLocalTimeForTest(nullptr);
        stavrix::SetStartErrorForTest(0);
        CHostInstallationTest::TearDown();
    }
    // A host program that records the words it was started with, one a line.
    void InstallStub(const std::string& folder)
    {
        const std::string stub = Path(folder + "acad.exe");
        WriteFile(stub, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/words.txt\"\n");
        chmod(stub.c_str(), 0755);
        SetText(HKEY_LOCAL_MACHINE, kHostKey, L"AcadLocation", os::Utf8ToWide(Path(folder)));
        std::filesystem::remove(Path(folder + "words.txt"));
    }
    std::string Words(const std::string& folder = "host dir/")
    {
        std::ifstream in(Path(folder + "words.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static int Run(std::vector<std::string> args, uint64_t* splashShown = nullptr, COLORREF* frame = nullptr)
    {
        args.insert(args.begin(), "Stavrix");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        // The splash's wait passes on the test clock, moved on while the splash shows; the
        // clock's reading when the splash was first seen goes to splashShown, the colour of its
        // top-left corner then to frame.
        std::atomic<bool> done{false};
        std::thread clock(
            [&]
            {
                bool seen = false;
                while (!done)
                {
                    if (const HWND splash = stavrix::SplashWindow())
                    {
                        if (!seen && splashShown) *splashShown = os::Clock::Now();
                        if (!seen && frame) *frame = ui::test::GetPixel(splash, 0, 0);
                        seen = true;
                        os::Clock::Advance(100);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        const int code = StavrixMain((int)argv.size(), argv.data());
        done = true;
        clock.join();
        return code;
    }
    static std::wstring Tr(const wchar_t* text) { return gPyLang.Do(text); }
    static std::wstring Boxes()
    {
        std::wstring all;
        for (const auto& box : os::MessageBoxLog())
            all += box.text + L"|";
        return all;
    }
    static std::wstring General() { return gstrProductKey.Str() + L"\\Funkcionalnost\\Generalno"; }
    static std::wstring Init() { return gstrProductKey.Str() + L"\\Init"; }
    static DWORD Dword(const wchar_t* path, const wchar_t* name)
    {
        DWORD value = 0, size = sizeof value, type = 0;
        LONG status = 0;
        return os::QueryRegistryValue(HKEY_CURRENT_USER, path, name, &type, (BYTE*)&value, &size, status) &&
                       status == ERROR_SUCCESS
                   ? value
                   : 0;
    }
    static DWORD Menu() { return Dword(gstrProductInitKey, gstrMenu); }
    static void RemoveMachineKey(const std::wstring& path)
    {
        HKEY key;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
        wchar_t child[256];
        DWORD length = 256;
        while ((length = 256, RegEnumKeyExW(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr)) ==
               ERROR_SUCCESS)
            RemoveMachineKey(path + L"\\" + child);
        RegCloseKey(key);
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, path.c_str());
    }
    static void RemoveMachineHostTree() { RemoveMachineKey(L"SOFTWARE\\Autodesk\\AutoCAD"); }
    static std::wstring MachinePath() { return Text(HKEY_LOCAL_MACHINE, gstrProductKey.Str(), L"Path"); }
};

const char* const kHostWords = "/t\nStavrix7.dwt\n/nologo\n/p\nStavrix7\n";

TEST_F(StavrixTest, NormalStartSetsUpMarksAndStartsTheHost)
{
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(), L"");
    EXPECT_EQ(Menu(), 29u);
    EXPECT_NE(MachinePath(), L"<none>");
    EXPECT_EQ(Dword(Init().c_str(), L"ZvxCUI"), 1u);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, Init(), L"Old profile"), L"<<Unnamed Profile>>");
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, Init(), L"Old profile"), L"<<Unnamed Profile>>");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, General(), L"ExeStart"), L"202401 203 4 5");
    EXPECT_EQ(Words(), kHostWords);
}

TEST_F(StavrixTest, CommandWords)
{
    struct
    {
        const char* word;
        bool hostStarted;
    } cases[] = {
        {"/REPAIR", false},   {"repair", true},      {"-repair ", true},
        {"-reinstall", true}, {"-uninstall", false}, {"-other", true},
    };
    for (const auto& c : cases)
    {
        SetStatus(kMenuVersion, Language(), DisplayCodePage());
        InstallStub("host dir/");
        os::ClearMessageBoxLog();
        EXPECT_EQ(Run({c.word}), 0) << c.word;
        EXPECT_EQ(Words() == kHostWords, c.hostStarted) << c.word;
        if (std::string(c.word) == "-reinstall")
        {
            EXPECT_EQ(Menu(), 29u) << "set up again";
        }
        if (std::string(c.word) == "-uninstall")
        {
            EXPECT_FALSE(std::filesystem::exists(Template())) << "product removed";
        }
        MakeCurrent();
    }
}

TEST_F(StavrixTest, CommandWordAndTail)
{
    EXPECT_EQ(stavrix::CommandWord(L"/REPAIR"), L"repair");
    EXPECT_EQ(stavrix::CommandWord(L"-repair "), L"repair ");
    EXPECT_EQ(stavrix::CommandWord(L"repair"), L"");
    EXPECT_EQ(stavrix::CommandWord(L""), L"");
    char a0[] = "x", a1[] = "-repair ", a2[] = "b";
    char* argv[] = {a0, a1, a2};
    EXPECT_EQ(stavrix::CommandTail(3, argv), L"\"-repair \" b");
}

TEST_F(StavrixTest, HostMissingForAllUsers)
{
    RemoveMachineHostTree();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(),
              Tr(L"Neuspela instalacija za sve korisnike.") + L"\n" + Tr(L"AutoCAD nije instaliran.") + L"|");
    EXPECT_EQ(Words(), "");
}

// A machine store the user cannot change: the installation library finds no administrator
// rights, the box says so and no host starts; the store stays as it was.
TEST_F(StavrixTest, AReadOnlyMachineStoreMeansNoRightsForAllUsers)
{
    const std::wstring path = MachinePath();
    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_EQ(Run({}), 0);
    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, false);
    EXPECT_EQ(Boxes(), Tr(L"Neuspela instalacija za sve korisnike.") + L"\n" +
                           Tr(L"Tekuci korisnik nema administratorske privilegije.") + L"|");
    EXPECT_EQ(Words(), "");
    EXPECT_EQ(MachinePath(), path);
    EXPECT_EQ(Menu(), 28u);
}

// The installation library's other answers: a machine store it cannot read fails the query
// (the box alone, no host); a set-up whose write fails shows its text and the start goes on.
TEST_F(StavrixTest, AFailedQueryEndsAndAFailedSetUpGoesOn)
{
    const std::string machine = Path("registry/HKEY_LOCAL_MACHINE.reg");
    const std::string stored = [&]
    {
        std::ifstream in(machine);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    WriteFile(machine, "not a store\n");
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(), Tr(L"Neuspela instalacija za sve korisnike.") + L"|");
    EXPECT_EQ(Words(), "");
    WriteFile(machine, stored);

    // The product key is there without its path; the machine store takes no change.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, gstrProductKey.Str().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(MachinePath(), L"<none>");
    std::filesystem::remove(Path("registry/HKEY_LOCAL_MACHINE.reg.lock"));
    WriteFile(Path("registry/HKEY_LOCAL_MACHINE.reg.lock/blocked"), "");
    os::ClearMessageBoxLog();
    EXPECT_EQ(Run({}), 0);
    std::filesystem::remove_all(Path("registry/HKEY_LOCAL_MACHINE.reg.lock"));
    EXPECT_EQ(Boxes(), Tr(L"Instalacija za sve korisnike ne moze da upise podatke u registar.") + L"|");
    EXPECT_EQ(MachinePath(), L"<none>");
    EXPECT_EQ(Words(), kHostWords);
}

// The current profile names no template folder: the repair finds the profile already the
// default and changes nothing, the status cannot be read a second time either.
TEST_F(StavrixTest, AProfileStillUnreadableAfterAGoodRepairEnds)
{
    RemoveValue(HKEY_CURRENT_USER, Profile(L"<<Unnamed Profile>>") + L"\\General", L"TemplatePath");
    os::ClearMessageBoxLog();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(), Tr(L"Ne moze da se ispita stanje instalacije.") + L"|");
    EXPECT_EQ(Words(), "");
    EXPECT_EQ(Menu(), 28u);
}

// A repair asked for that cannot be made, the host's current profile unnamed: its box names
// the repair's result, and nothing starts.
TEST_F(StavrixTest, AFailedRepairTellsItsResult)
{
    RemoveValue(HKEY_CURRENT_USER, Profiles(), L"");
    os::ClearMessageBoxLog();
    EXPECT_EQ(Run({"/REPAIR"}), 0);
    EXPECT_EQ(Boxes(), Tr(L"Popravka instalacije za tekuceg korisnika ne moze da se obavi.") + L" " +
                           Tr(Repair_ResultString(eRepair_NoCurrentName)) + L"|");
    EXPECT_EQ(Words(), "");
}

// The boxes' texts are the translator's: in English the two lines of a host missing for all
// users are the dictionary's.
TEST_F(StavrixTest, TheBoxesTextsAreTranslated)
{
    CMaliRecnik recnik({{L"Neuspela instalacija za sve korisnike.", L"Installation for all users failed."},
                        {L"AutoCAD nije instaliran.", L"AutoCAD is not installed."}});
    ASSERT_TRUE(recnik.Spreman());
    RemoveMachineHostTree();
    os::ClearMessageBoxLog();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(), L"Installation for all users failed.\nAutoCAD is not installed.|");
}

// The host installed for all users, but not the release the product was set up for.
TEST_F(StavrixTest, HostMissingForTheCurrentUser)
{
    struct
    {
        const char* word;
        std::wstring box;
    } cases[] = {
        {"", Tr(L"AutoCAD nije instaliran.") + L"|"},
        {"-uninstall", Tr(L"Deinstalacija za tekuceg korisnika ne moze da se obavi.") + L" " +
                           Tr(L"AutoCAD nije instaliran.") + L"|"},
    };
    for (const auto& c : cases)
    {
        SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 2);
        os::ClearMessageBoxLog();
        EXPECT_EQ(Run({c.word}), 0) << c.word;
        EXPECT_EQ(Boxes(), c.box) << c.word;
        EXPECT_EQ(Words(), "") << c.word;
    }
}

TEST_F(StavrixTest, ProfileThatNeedsNoOldProfile)
{
    // The product's own profile as the current one, up to date: no repair changes it.
    for (const wchar_t* profile : {L"STAVRIX7", L"stavrix7"})
    {
        Seed();
        MakeCurrent();
        SetText(HKEY_CURRENT_USER, (Profile(L"Stavrix7") + L"\\General").c_str(), L"TemplatePath",
                os::Utf8ToWide(Path("host/Template")));
        InstallStub("host dir/");
        SetText(HKEY_CURRENT_USER, Profiles().c_str(), L"", profile);
        Run({});
        EXPECT_EQ(Text(HKEY_CURRENT_USER, Init(), L"Old profile"), L"<none>");
        EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, Init(), L"Old profile"), L"<none>");
        EXPECT_EQ(Words(), kHostWords);
    }
}

TEST_F(StavrixTest, TrailingSeparatorOfTheHostFolderGivesTheSameStart)
{
    for (const char* sep : {"\\", ""})
    {
        InstallStub("host dir/");
        SetText(HKEY_LOCAL_MACHINE, kHostKey, L"AcadLocation", os::Utf8ToWide(Path("host dir") + sep));
        Run({});
        EXPECT_EQ(Words(), kHostWords) << sep;
    }
}

TEST_F(StavrixTest, HostKeyOrFolderMissingEndsSilently)
{
    RemoveValue(HKEY_LOCAL_MACHINE, kHostKey, L"AcadLocation");
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Boxes(), L"");
    EXPECT_EQ(Words(), "");
}

TEST_F(StavrixTest, FailedStartTakesBackTheStampAndTellsOnlyElevation)
{
    stavrix::SetStartErrorForTest(740);
    Run({});
    EXPECT_EQ(Boxes(), L"ERROR_ELEVATION_REQUIRED|");
    EXPECT_EQ(os::MessageBoxLog().at(0).type, (UINT)MB_OK);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, General(), L"ExeStart"), L"0");

    stavrix::SetStartErrorForTest(0);
    os::ClearMessageBoxLog();
    std::filesystem::remove(Path("host dir/acad.exe"));
    Run({});
    EXPECT_EQ(Boxes(), L"");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, General(), L"ExeStart"), L"0");
}

TEST_F(StavrixTest, StampAndSplitting)
{
    EXPECT_EQ(stavrix::StartStamp({2023, 12, 5, 8, 9, 5, 7, 0}), L"202312 809 5 7");
    EXPECT_EQ(stavrix::StartStamp({2024, 1, 2, 2, 3, 4, 5, 0}).size(), 14u);
    using V = std::vector<std::wstring>;
    EXPECT_EQ(stavrix::SplitCommandLine(L"\"C:\\a b\\acad.exe\" /t x.dwt"),
              (V{L"C:\\a b\\acad.exe", L"/t", L"x.dwt"}));
    EXPECT_EQ(stavrix::SplitCommandLine(L"p \"a\\\"b\" c\\\\\"d e\""), (V{L"p", L"a\"b", L"c\\d e"}));
}

// The launcher paints the splash, waits 4500 ms on the clock with it shown, starts the host and
// hides the splash.
TEST_F(StavrixTest, TheSplashShowsForItsWaitBeforeTheHostStarts)
{
    uint64_t shown = UINT64_MAX;
    COLORREF frame = CLR_INVALID;
    EXPECT_EQ(Run({}, &shown, &frame), 0);
    EXPECT_EQ(frame, RGB(192, 192, 192)) << "painted before the wait";
    ASSERT_NE(shown, UINT64_MAX) << "no splash";
    const uint64_t waited = os::Clock::Now() - shown;
    EXPECT_GE(waited, 4500u);
    EXPECT_EQ(stavrix::SplashWindow(), nullptr);
    EXPECT_EQ(Words(), kHostWords);
}

// The splash window as it opens: 500 x 327 at the screen's corner, the picture with its frame
// and the two lines centred on x 355 in their colours, the icon for the window, for dragging and
// minimised, and the system menu's last item; its PNG is of the same size.
TEST_F(StavrixTest, TheSplashPaintsThePictureTheLinesAndTheFrame)
{
    // The machine's fonts, where the lines find their face.
    SetEnv("STV_FOLDER_FONTS", "/usr/share/fonts");
    CStavrixDlg splash;
    ASSERT_TRUE(splash.Create());
    CRect r;
    splash.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 500, 327));
    ui::test::Paint(splash.m_hWnd);
    const std::string png = Path("splash.png");
    ASSERT_TRUE(ui::test::SavePng(splash.m_hWnd, png));
    {
        std::ifstream in(png, std::ios::binary);
        unsigned char head[24] = {};
        in.read((char*)head, sizeof head);
        const auto Big = [&](int at)
        { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
        EXPECT_EQ(Big(16), 500);
        EXPECT_EQ(Big(20), 327);
    }
    for (const POINT p :
         {POINT{0, 0}, POINT{499, 0}, POINT{499, 326}, POINT{0, 326}, POINT{250, 0}, POINT{0, 160}})
        EXPECT_EQ(ui::test::GetPixel(splash.m_hWnd, p.x, p.y), RGB(192, 192, 192)) << p.x << "," << p.y;
    EXPECT_NE(ui::test::GetPixel(splash.m_hWnd, 1, 1), RGB(192, 192, 192));
    // Each line's pixels of its own colour (smoothed edges aside): below its top, centred on x 355.
    const auto Near = [](COLORREF a, COLORREF b)
    {
        return std::abs(GetRValue(a) - GetRValue(b)) < 12 && std::abs(GetGValue(a) - GetGValue(b)) < 12 &&
               std::abs(GetBValue(a) - GetBValue(b)) < 12;
    };
    const struct
    {
        const char* what;
        COLORREF colour;
        int top;
    } lines[] = {{"build", RGB(132, 124, 117), 267}, {"version", RGB(60, 56, 52), 245}};
    for (const auto& l : lines)
    {
        SCOPED_TRACE(l.what);
        int left = 500, right = -1, high = 327;
        for (int y = l.top - 4; y < l.top + 18; ++y)
            for (int x = 0; x < 500; ++x)
                if (Near(ui::test::GetPixel(splash.m_hWnd, x, y), l.colour))
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    high = std::min(high, y);
                }
        ASSERT_GT(right, left);
        EXPECT_NEAR((left + right) / 2.0, 355, 4);
        EXPECT_GE(high, l.top);
        EXPECT_LE(high, l.top + 4);
        EXPECT_GT(right - left, std::string(l.what) == "build" ? 150 : 50);
    }
    const HICON icon = (HICON)splash.SendMessage(WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ((HICON)splash.SendMessage(WM_GETICON, ICON_SMALL, 0), icon);
    EXPECT_EQ((HICON)splash.SendMessage(WM_QUERYDRAGICON, 0, 0), icon);
    const HMENU menu = GetSystemMenu(splash.m_hWnd, FALSE);
    const int n = GetMenuItemCount(menu);
    ASSERT_GE(n, 2);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoW(menu, n - 2, TRUE, &item));
    EXPECT_EQ(item.fType & MFT_SEPARATOR, MFT_SEPARATOR);
    wchar_t text[64] = {};
    item = MENUITEMINFOW{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 64;
    ASSERT_TRUE(GetMenuItemInfoW(menu, n - 1, TRUE, &item));
    EXPECT_EQ(item.wID, 16u);
    EXPECT_EQ(std::wstring(text), L"&About Stavrix...");
    // Minimised, the icon stands in the middle of the window.
    EXPECT_NE(ui::test::GetPixel(splash.m_hWnd, 250, 163), RGB(60, 56, 52));
    splash.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(splash.m_hWnd));
    ui::test::Paint(splash.m_hWnd);
    EXPECT_EQ(ui::test::GetPixel(splash.m_hWnd, 250, 163), RGB(60, 56, 52));
    splash.DestroyWindow();
}

// The installation library's start, found by name as Setup finds it: the all-users path and
// the start value, the uninstaller's list beside the set-up with the product's files found
// there, the uninstall entry and the desktop shortcut; with a machine store the user cannot change, nothing
// of it.
TEST_F(StavrixTest, TheInstallationLibrarysStartWritesWhatTheUninstallerReads)
{
    void* library = dlopen((std::string(STV_BIN_DIR) + "/InstallAidC.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    using FStart = int (*)(int, int, uint32_t, const wchar_t*);
    const auto start = (FStart)dlsym(library, "StartInstall");
    ASSERT_NE(start, nullptr);
    SetEnv("STV_FOLDER_DESKTOP", Path("desktop"));
    std::filesystem::create_directories(Path("set up"));
    // Of the product's files only those beside the set-up are listed, in the installation's order.
    for (const char* name : {"InstallAidC.so", "Stavrix", "notes.txt"})
        std::ofstream(Path("set up/") + name) << "x";
    std::filesystem::create_directories(Path("set up/Setup"));
    const std::wstring setup = os::Utf8ToWide(Path("set up/Setup"));
    const std::string list = Path("set up/Uninstall.lst");
    const std::string shortcut = Path("desktop/Stavrix7 (A10.x64).lnk");
    const std::wstring entry = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Stavrix7 (A10.x64)";

    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, true);
    EXPECT_EQ(start(0, 0, 0x7124, setup.c_str()), 1);
    os::SetRegistryStoreReadOnly(HKEY_LOCAL_MACHINE, false);
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_FALSE(std::filesystem::exists(shortcut));

    EXPECT_EQ(start(0, 0, 0x7124, setup.c_str()), 0);
    EXPECT_EQ(MachinePath(), os::Utf8ToWide(Path("set up/")));
    DWORD value = 0, size = 4, type = 0;
    LONG status = 0;
    ASSERT_TRUE(os::QueryRegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install", L"Start",
                                       &type, (BYTE*)&value, &size, status));
    EXPECT_EQ(value, 0x7124u);
    std::string launcher = Path("set up/Stavrix");
    std::replace(launcher.begin(), launcher.end(), ' ', '*');
    std::ifstream in(list);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(
        text.str(),
        "1 " + launcher +
            "\n2\nStavrix\nInstallAidC.so\nSOFTWARE\\Torvanex\\Stavrix7Install\nStavrix7_(A10.x64)\n0\n1\n");
    EXPECT_NE(Text(HKEY_LOCAL_MACHINE, entry, L"UninstallString"), L"<none>");
    EXPECT_TRUE(std::filesystem::exists(shortcut));
    dlclose(library);
}

// The built program beside its two libraries, started as the user would.
TEST_F(StavrixTest, BuiltProgramStartsTheHost)
{
    const std::string program = std::string(STV_BIN_DIR) + "/Stavrix";
    ASSERT_TRUE(std::filesystem::exists(program));
    EXPECT_EQ(std::system(("'" + program + "' >/dev/null 2>&1").c_str()), 0);
    EXPECT_EQ(Words(), kHostWords);
}
// A user store that cannot be written when the installation is out of date: the user key
// cannot be opened for writing and the program ends through the assertion, with no host.
TEST_F(StavrixTest, BuiltProgramOnAReadOnlyUserStoreEndsThroughTheAssertion)
{
    const std::string program = std::string(STV_BIN_DIR) + "/Stavrix";
    SetEnv("STV_REGISTRY_READONLY", "HKEY_CURRENT_USER");
    const int status = std::system(("'" + program + "' >'" + Path("out.txt") + "' 2>&1").c_str());
    std::ifstream in(Path("out.txt"));
    std::stringstream out;
    out << in.rdbuf();
    EXPECT_NE(status, 0) << out.str();
    EXPECT_NE(out.str().find("key.bValid"), std::string::npos) << out.str();
    EXPECT_EQ(Words(), "");
    EXPECT_EQ(Menu(), 28u);
}
// Without its two libraries beside it the loader refuses the program.
TEST_F(StavrixTest, BuiltProgramAloneDoesNotStart)
{
    std::filesystem::create_directories(Path("alone"));
    std::filesystem::copy_file(std::string(STV_BIN_DIR) + "/Stavrix", Path("alone/Stavrix"));
    const int status = std::system(("'" + Path("alone/Stavrix") + "' >/dev/null 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 127);
    EXPECT_EQ(Words(), "");
}

// The built program and the host program behind "acad.exe": the host opens the product's
// template in the product's profile and runs the script its environment names.
TEST_F(StavrixTest, BuiltProgramStartsTheHostProgramWithTheTemplate)
{
    const std::string bin = STV_BIN_DIR;
    if (!std::filesystem::exists(bin + "/cadhost")) GTEST_SKIP() << "no host program";
    // The template the product ships, in the host's template folder.
    std::filesystem::create_directories(std::filesystem::path(Template()).parent_path());
    std::filesystem::copy_file(bin + "/Stavrix7.dwt", Template(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_symlink(bin + "/cadhost", Path("host/acad.exe"));
    SetText(HKEY_LOCAL_MACHINE, kHostKey, L"AcadLocation", os::Utf8ToWide(Path("host")));
    WriteFile(Path("run.scr"), "SAVEAS " + Path("opened.dxf") + "\n");
    SetEnv("STV_HOST_SCRIPT", Path("run.scr"));
    const std::string log = Path("host.log");
    EXPECT_EQ(std::system(("'" + bin + "/Stavrix' >'" + log + "' 2>&1").c_str()), 0);
    // The launcher ends once the host is ready; the host goes on with its script.
    std::string text;
    for (int i = 0; i < 600 && text.find("unloaded") == std::string::npos; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(log);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_NE(text.find("Drawing saved"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(Path("opened.dxf")));
    EXPECT_NE(text.find("Stavrix7.dwt"), std::string::npos) << text;
    EXPECT_NE(text.find("CPROFILE=Stavrix7"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cannot open"), std::string::npos) << text;
}
} // namespace
} // namespace StavrixTests
