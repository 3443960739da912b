// The running system's version and platform, classified.
#pragma once

#include "coresvc/CoreSvcApi.h"

enum EOSVersion
{
    eOSUnknown = 0, // not recognised, or failure
    eOSWin32s = 1,
    eOSWin95 = 2,
    eOSWin98 = 3,
    eOSWinMe = 4,
    eOSWinNT4 = 5, // NT 4 or older
    eOSWin2000 = 6,
    eOSWinXP = 7,
    eOSWinVista = 8,
    eOSWin7 = 9,
    eOSWin8 = 10,
    eOSWin81 = 11,
    eOSNewer = 10000, // a later or unlisted version of the 9x or NT platform
};

enum EOSPlatform
{
    eOSPlatformUnknown = 0, // another platform, or failure
    eOSPlatformWin9x = 1,   // Win32s and Windows 9x
    eOSPlatformNT = 2,
};

CORESVC_API EOSVersion gfnOperatingSystemVersion();
CORESVC_API EOSPlatform gfnOperatingSystemPlatform();
