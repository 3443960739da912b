#include "coresvc/OSVersion.h"
#include "os/Version.h"

namespace
{
// The extended version record, else the plain one.
bool AskVersion(OSVERSIONINFOEXW& info)
{
    info = OSVERSIONINFOEXW{};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
    if (GetVersionExW((OSVERSIONINFOW*)&info)) return true;
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    return GetVersionExW((OSVERSIONINFOW*)&info) != FALSE;
}
} // namespace

EOSVersion gfnOperatingSystemVersion()
{
    OSVERSIONINFOEXW info;
    if (!AskVersion(info)) return eOSUnknown;
    const DWORD major = info.dwMajorVersion, minor = info.dwMinorVersion;
    switch (info.dwPlatformId)
    {
    case VER_PLATFORM_WIN32s:
        return eOSWin32s;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (major != 4) return eOSNewer;
        if (minor == 0) return eOSWin95;
        if (minor == 10) return eOSWin98;
        if (minor == 90) return eOSWinMe;
        return eOSNewer;
    case VER_PLATFORM_WIN32_NT:
        if (major <= 4) return eOSWinNT4;
        if (major == 5 && minor == 0) return eOSWin2000;
        if (major == 5 && minor == 1) return eOSWinXP;
        if (major == 6 && minor == 0) return eOSWinVista;
        if (major == 6 && minor == 1) return eOSWin7;
        if (major == 6 && minor == 2) return eOSWin8;
        if (major == 6 && minor == 3) return eOSWin81;
        return eOSNewer;
    default:
        return eOSUnknown;
    }
}

EOSPlatform gfnOperatingSystemPlatform()
{
    OSVERSIONINFOEXW info;
    if (!AskVersion(info)) return eOSPlatformUnknown;
    switch (info.dwPlatformId)
    {
    case VER_PLATFORM_WIN32s:
    case VER_PLATFORM_WIN32_WINDOWS:
        return eOSPlatformWin9x;
    case VER_PLATFORM_WIN32_NT:
        return eOSPlatformNT;
    default:
        return eOSPlatformUnknown;
    }
}
