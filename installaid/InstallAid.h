// The maker's installation library, as the launcher and Setup call it. This stand-in keeps
// the all-users installation as one machine value, "Path" under the product key.
#pragma once

#include <cstdint>

#if defined(INSTALLAID_BUILD)
#define INSTALLAID_API __attribute__((visibility("default")))
#else
#define INSTALLAID_API
#endif

enum EAdminQueryResult : int
{
    eAdmin_Installed = 0,
    eAdmin_SetUp = 1,
    eAdmin_NoCAD = 2,
    eAdmin_NoRights = 3,
    // The machine store cannot be read (found damaged).
    eAdmin_Failed = 7,
};

struct SAdminSetupResult
{
    int nCode = 0;        // 0 on success
    uint32_t dwError = 0; // the store's code of the failed write
};

INSTALLAID_API EAdminQueryResult AdminQueryInstallation(const wchar_t* folder);
INSTALLAID_API SAdminSetupResult AdminSetupProcedure(const wchar_t* folder);
INSTALLAID_API const wchar_t* AdminSetupErrorMessage(const SAdminSetupResult& result);

// The installation Setup starts, found by name: the all-users value "Path" (the set-up's folder,
// with the start value beside it as "Start"), the uninstaller's list "Uninstall.lst" beside the
// set-up, the uninstall entry "Stavrix7 (A10.x64)" and the desktop shortcut "Stavrix7
// (A10.x64).lnk". 0 when all were written, else the first failing step (1 to 4).
extern "C" INSTALLAID_API int StartInstall(int, int, uint32_t startValue, const wchar_t* setupPath);
