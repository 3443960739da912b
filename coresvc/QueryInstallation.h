// The product's per-user set-up in the host: its host profile "Stavrix7", its drawing template
// in the current profile's template folder and the stored status of both. The plug-in and the
// launcher both query, repair, set up and remove it through these functions.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

#include <cstdint>

class CPath;

// The menu version that an up-to-date set-up records.
const int kMenuVersion = 29;

enum EInstallationStatus : int
{
    eInst_Current = 0,      // profile and template there, status values current
    eInst_OutOfDate = 1,    // menu version, language or display code page differ
    eInst_NotInstalled = 2, // template or product profile missing
    eInst_SetUp = 3,        // not produced by the query: an installation to be set up
    eInst_NoCAD = 4,        // the host is not installed
    eInst_NoProfile = 5,    // the current profile or its template folder cannot be read
    eInst_Other = 6,        // not produced by the query: treated like 1 and 2
};

enum ERepairResult : int
{
    eRepair_Ok = 0,
    eRepair_NoCAD = 1,
    eRepair_NoProfiles = 2,     // profiles key not opened, or no profile
    eRepair_NoCurrentName = 3,  // current profile name not read
    eRepair_NotWritable = 4,    // profiles key not opened for writing
    eRepair_NameNotWritten = 5, // current profile name not written
};

// Results of the set-up; every value up to 34 is valid, those named here are produced.
enum ESetupResult : int32_t
{
    eSetup_Ok = 0,
    eSetup_NoCAD = 1,
    eSetup_NoTemplatePath = 4,
    eSetup_TemplateCopy = 5,
    eSetup_ProfilesKey = 6,
    eSetup_ProfileName = 7,
    eSetup_ProfilesKeyAgain = 8,
    eSetup_ProfilesKeyWrite = 9,
    eSetup_SourceProfileKey = 11,
    eSetup_GeneralKey = 12,
    eSetup_ProductProfileKey = 13,
    eSetup_ProfileCopy = 14,
    eSetup_Last = 34,
};

struct SSetupResult
{
    SSetupResult() = default;
    SSetupResult(ESetupResult type, uint32_t error, int32_t stage)
        : eType(type), dwError(error), nStage(stage)
    {
    }

    ESetupResult eType = eSetup_Ok;
    uint32_t dwError = 0; // the system's code of the failed step
    int32_t nStage = 0;   // 1 or 2: the first or second reading of the profiles key
};

enum EUninstallResult : int
{
    eUninst_Ok = 0,
    eUninst_NoCAD = 1,
};

// The folder argument is not consulted.
CORESVC_API EInstallationStatus QueryInstallationStatus(const CPath& folder);
// The host profile to fall back to: 0, or 2 when there is none.
CORESVC_API ERepairResult Find_DefProfile(CString& name);
// Makes the fallback profile the host's current profile.
CORESVC_API ERepairResult Repair_DefProfile();
CORESVC_API CString Repair_ResultString(ERepairResult result);
// Copies the template from the source folder when it is newer, and makes the product profile
// from the current one when it is missing.
CORESVC_API SSetupResult SetupProcedure(const CPath& source);
CORESVC_API CString SetupErrorMessage(const SSetupResult& result);
// Removes the product's menu files, profile and template; the folder is not consulted.
CORESVC_API EUninstallResult UninstallProcedure(const CPath& folder);
CORESVC_API CString UninstallErrorMessage(EUninstallResult result);
// Store the status values (current ones, or ones that force a new set-up); false when the
// status key cannot be written.
CORESVC_API bool UpdateInstallationStatus();
CORESVC_API bool InvalidateInstallationStatus();
