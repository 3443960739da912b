/*
 * Answers version queries from one configurable record, guarded by a mutex because tests or other
 * threads may replace it while it is read. GetVersionExW picks the plain or extended form by the
 * caller's size field, and each form can be made to fail on its own.
 */
#include "os/Version.h"
#include "os/System.h"

#include <cstring>
#include <mutex>

static_assert(sizeof(OSVERSIONINFOW) == 276 && sizeof(OSVERSIONINFOEXW) == 284);

namespace
{
struct SVersion
{
    OSVERSIONINFOEXW record;
    bool extendedWorks;
    bool plainWorks;
};

SVersion Default()
{
    OSVERSIONINFOEXW r{};
    r.dwOSVersionInfoSize = sizeof r;
    r.dwMajorVersion = 6;
    r.dwMinorVersion = 1;
    r.dwBuildNumber = 7601;
    r.dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memcpy(r.szCSDVersion, u"Service Pack 1", sizeof(u"Service Pack 1"));
    r.wServicePackMajor = 1;
    r.wProductType = 1; // workstation
    return {r, true, true};
}

std::mutex gMutex;
SVersion gVersion = Default();
} // namespace

BOOL GetVersionExW(OSVERSIONINFOW* info)
{
    std::lock_guard lock(gMutex);
    DWORD size = info ? info->dwOSVersionInfoSize : 0;
    bool works = (size == sizeof(OSVERSIONINFOEXW) && gVersion.extendedWorks) ||
                 (size == sizeof(OSVERSIONINFOW) && gVersion.plainWorks);
    if (!works)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The plain record has the same leading fields as the extended one, so copying 276 bytes
    // yields a complete plain record.
    std::memcpy(info, &gVersion.record, size);
    // The copy overwrote the caller's size with the configured record's.
    info->dwOSVersionInfoSize = size;
    return TRUE;
}

void os::SetVersionRecord(const OSVERSIONINFOEXW& record, bool extendedWorks, bool plainWorks)
{
    std::lock_guard lock(gMutex);
    gVersion = {record, extendedWorks, plainWorks};
}

void os::ResetVersionRecord()
{
    std::lock_guard lock(gMutex);
    gVersion = Default();
}
