#include "programs/setup/SetupApp.h"
#include "testkit/TempFolderTest.h"
#include "os/Clock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace SetupTests
{
namespace
{
namespace fs = std::filesystem;

class SetupTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        os::Clock::SetFake(true);
        fs::create_directories(Path("set up"));
        setup::SetProgramPathForTest(os::Utf8ToWide(Path("set up/Setup")));
        SetEnv("STV_FOLDER_DESKTOP", Path("desktop"));
    }
    void TearDown() override
    {
        setup::SetProgramPathForTest(L"");
        os::Clock::SetFake(false);
        CTempFolderTest::TearDown();
    }
    // The installation library as it is built, or a file no loader takes, beside Setup.
    void Library(const char* name, bool loadable, const std::string& folder = "set up")
    {
        const std::string path = Path(folder + "/" + name + ".so");
        fs::remove(path);
        if (loadable)
            fs::copy_file(std::string(STV_BIN_DIR) + "/InstallAidC.so", path);
        else
            WriteFile(path, "not a library");
    }
    // Runs Setup with the test clock moved on 4000 ms at a time; duringWait runs once the clock
    // passed the first wait. The milliseconds waited.
    uint64_t Run(const std::function<void()>& duringWait = {})
    {
        std::atomic<bool> done{false};
        std::thread clock(
            [&]
            {
                bool called = false;
                while (!done)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    if (!called && duringWait && os::Clock::Now() >= 4000)
                    {
                        duringWait();
                        called = true;
                    }
                    os::Clock::Advance(500);
                }
            });
        const uint64_t before = os::Clock::Now();
        char program[] = "Setup";
        char* argv[] = {program};
        EXPECT_EQ(SetupMain(1, argv), 0);
        const uint64_t waited = os::Clock::Now() - before;
        done = true;
        clock.join();
        return waited;
    }
    static std::wstring Boxes()
    {
        std::wstring all;
        for (const auto& box : os::MessageBoxLog())
            all += box.text + L"|";
        return all;
    }
    bool Installed(const std::string& folder = "set up") const
    {
        return fs::exists(Path(folder + "/Uninstall.lst"));
    }
    // Whether the process has the file mapped (a library it loaded).
    static bool Mapped(const std::string& file)
    {
        std::ifstream in("/proc/self/maps");
        for (std::string line; std::getline(in, line);)
            if (line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0)
                return true;
        return false;
    }
    static std::wstring Text(HKEY root, const std::wstring& path, const wchar_t* name)
    {
        wchar_t text[512] = {};
        DWORD size = sizeof text, type = 0;
        LONG status = 0;
        return os::QueryRegistryValue(root, path.c_str(), name, &type, (BYTE*)text, &size, status) &&
                       status == ERROR_SUCCESS
                   ? std::wstring(text)
                   : L"<none>";
    }
};

// No library beside Setup: eight attempts, seven waits of 4000 ms between them, then the error
// box with -100; nothing installed.
TEST_F(SetupTest, NoLibraryWaitsSevenTimesThenTells)
{
    const uint64_t waited = Run();
    EXPECT_GE(waited, 7 * 4000u);
    EXPECT_EQ(setup::AttemptsForTest(), 8);
    EXPECT_EQ(Boxes(), L"Error -100.|");
    EXPECT_FALSE(Installed());
}

// The libraries that load are taken at once, the first of them; one that never loads is
// named by the loader's code after the eight attempts.
TEST_F(SetupTest, TheFirstLoadableLibraryIsTakenAtTheFirstAttempt)
{
    const struct
    {
        const char* what;
        int c, y; // -1 absent, 0 not loadable, 1 loadable
        bool installed;
        const wchar_t* box;
    } cases[] = {
        {"only Y", -1, 1, true, L""},
        {"both", 1, 1, true, L""},
        {"C not loadable, Y", 0, 1, true, L""},
        {"C not loadable, no Y", 0, -1, false, L"Error. Unable to load DLL.(193)|"},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A folder of its own: a library once loaded stays loaded under its path.
        const std::string folder = "case " + std::to_string(n++);
        fs::create_directories(Path(folder));
        setup::SetProgramPathForTest(os::Utf8ToWide(Path(folder + "/Setup")));
        if (c.c >= 0) Library("InstallAidC", c.c == 1, folder);
        if (c.y >= 0) Library("InstallAidY", c.y == 1, folder);
        os::ClearMessageBoxLog();
        const uint64_t waited = Run();
        EXPECT_EQ(Installed(folder), c.installed);
        EXPECT_EQ(Boxes(), c.box);
        // Y is loaded only when C could not be.
        EXPECT_EQ(Mapped(Path(folder + "/InstallAidY.so")), c.c != 1 && c.y == 1);
        if (c.installed)
        {
            EXPECT_EQ(setup::AttemptsForTest(), 1);
            // The library's start got Setup's own path and the start value.
            EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)", L"Path"),
                      os::Utf8ToWide(Path(folder + "/")));
            DWORD value = 0, size = 4, type = 0;
            LONG status = 0;
            ASSERT_TRUE(os::QueryRegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Torvanex\\Stavrix7Install",
                                               L"Start", &type, (BYTE*)&value, &size, status));
            EXPECT_EQ(value, setup::kStartValue);
        }
        else
        {
            EXPECT_EQ(setup::AttemptsForTest(), 8);
            EXPECT_GE(waited, 7 * 4000u);
        }
    }
    EXPECT_EQ(setup::FindInstallLibraries(L""), std::vector<std::wstring>{});
}

// A library that becomes loadable while Setup waits is taken at the next attempt.
TEST_F(SetupTest, ALibraryMadeLoadableDuringTheWaitsIsTaken)
{
    Library("InstallAidC", false);
    const uint64_t waited = Run([&] { Library("InstallAidC", true); });
    EXPECT_TRUE(Installed());
    EXPECT_EQ(Boxes(), L"");
    EXPECT_GE(waited, 4000u);
    EXPECT_GE(setup::AttemptsForTest(), 2);
    EXPECT_LT(setup::AttemptsForTest(), 8);
}

// The built program: beside the installation library it installs; beside a library without the
// start it ends through the assertion, with a non-zero exit.
TEST_F(SetupTest, TheBuiltProgramInstallsOrEndsThroughTheAssertion)
{
    fs::copy_file(std::string(STV_BIN_DIR) + "/Setup", Path("set up/Setup"));
    Library("InstallAidC", true);
    const std::string run = "LD_LIBRARY_PATH='" + std::string(STV_BIN_DIR) + "' '" + Path("set up/Setup") +
                            "' >'" + Path("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    EXPECT_TRUE(Installed());
    EXPECT_TRUE(fs::exists(Path("desktop/Stavrix7 (A10.x64).lnk")));

    fs::remove(Path("set up/InstallAidC.so"));
    fs::copy_file("/lib/x86_64-linux-gnu/libm.so.6", Path("set up/InstallAidC.so"));
    const int status = std::system(run.c_str());
    std::ifstream in(Path("out.txt"));
    std::stringstream out;
    out << in.rdbuf();
    EXPECT_NE(status, 0) << out.str();
    EXPECT_NE(out.str().find("Start"), std::string::npos) << out.str();
}

} // namespace
} // namespace SetupTests
