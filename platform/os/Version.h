// The system's version record. This system answers a configured record: by default Windows 7
// with service pack 1 on the NT platform.
#pragma once

#include "classlib/Types.h"

#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

struct OSVERSIONINFOW
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char16_t szCSDVersion[128]; // UTF-16, so that the records have the platform's sizes
};

struct OSVERSIONINFOEXW
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char16_t szCSDVersion[128]; // UTF-16, so that the records have the platform's sizes
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};

// Fills the record whose dwOSVersionInfoSize names the plain (276 bytes) or the extended
// (284 bytes) record; any other size fails with ERROR_INVALID_PARAMETER.
BOOL GetVersionExW(OSVERSIONINFOW* info);

namespace os
{
// The record GetVersionExW answers from now on, and which of its two sizes succeed.
void SetVersionRecord(const OSVERSIONINFOEXW& record, bool extendedWorks = true, bool plainWorks = true);
// Back to the default record.
void ResetVersionRecord();
} // namespace os
