#include "coresvc/OSVersion.h"
#include "os/Version.h"

#include <gtest/gtest.h>

namespace OSVersionTests
{
namespace
{
class OSVersionTest : public ::testing::Test
{
protected:
    void TearDown() override { os::ResetVersionRecord(); }

    static void Set(DWORD platform, DWORD major, DWORD minor, bool extended = true, bool plain = true)
    {
        OSVERSIONINFOEXW r{};
        r.dwPlatformId = platform;
        r.dwMajorVersion = major;
        r.dwMinorVersion = minor;
        os::SetVersionRecord(r, extended, plain);
    }
};

TEST_F(OSVersionTest, VersionsAndPlatformsAreClassified)
{
    struct SCase
    {
        DWORD platform, major, minor;
        EOSVersion version;
        EOSPlatform kind;
    } cases[] = {
        {0, 3, 10, eOSWin32s, eOSPlatformWin9x},   {1, 4, 0, eOSWin95, eOSPlatformWin9x},
        {1, 4, 10, eOSWin98, eOSPlatformWin9x},    {1, 4, 90, eOSWinMe, eOSPlatformWin9x},
        {1, 4, 20, eOSNewer, eOSPlatformWin9x},    {2, 3, 51, eOSWinNT4, eOSPlatformNT},
        {2, 4, 0, eOSWinNT4, eOSPlatformNT},       {2, 5, 0, eOSWin2000, eOSPlatformNT},
        {2, 5, 1, eOSWinXP, eOSPlatformNT},        {2, 5, 2, eOSNewer, eOSPlatformNT},
        {2, 6, 0, eOSWinVista, eOSPlatformNT},     {2, 6, 1, eOSWin7, eOSPlatformNT},
        {2, 6, 2, eOSWin8, eOSPlatformNT},         {2, 6, 3, eOSWin81, eOSPlatformNT},
        {2, 6, 4, eOSNewer, eOSPlatformNT},        {2, 10, 0, eOSNewer, eOSPlatformNT},
        {3, 6, 1, eOSUnknown, eOSPlatformUnknown},
    };
    for (const SCase& c : cases)
    {
        Set(c.platform, c.major, c.minor);
        EXPECT_EQ(gfnOperatingSystemVersion(), c.version) << c.platform << " " << c.major << "." << c.minor;
        EXPECT_EQ(gfnOperatingSystemPlatform(), c.kind) << c.platform << " " << c.major << "." << c.minor;
    }
}

TEST_F(OSVersionTest, PlainRecordWhenTheExtendedOneFails)
{
    Set(2, 5, 1, false, true);
    EXPECT_EQ(gfnOperatingSystemVersion(), eOSWinXP);
    EXPECT_EQ(gfnOperatingSystemPlatform(), eOSPlatformNT);
    Set(2, 5, 1, false, false);
    EXPECT_EQ(gfnOperatingSystemVersion(), eOSUnknown);
    EXPECT_EQ(gfnOperatingSystemPlatform(), eOSPlatformUnknown);
    os::ResetVersionRecord();
    EXPECT_EQ(gfnOperatingSystemVersion(), eOSWin7);
}
} // namespace

} // namespace OSVersionTests
