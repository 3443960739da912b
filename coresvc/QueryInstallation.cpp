#include "coresvc/QueryInstallation.h"
#include "coresvc/FileUtil.h"
#include "coresvc/Path.h"
#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "classlib/CStringArray.h"
#include "os/Files.h"
#include "os/System.h"

namespace
{
const wchar_t* const kUnnamedProfile = L"<<Unnamed Profile>>";
const wchar_t* const kGeneral = L"\\General";
const wchar_t* const kGeneralConfiguration = L"\\General Configuration";
const wchar_t* const kTemplatePath = L"TemplatePath";
const wchar_t* const kMenuFile = L"MenuFile";
const int kNameLength = 256;
const int kPathLength = 260;
const DWORD kExpandedLength = 1300;

// The host's profiles key; empty when no host release is chosen or its current version cannot
// be read, so that no key of the host's root is taken for it.
CString ProfilesKey()
{
    CString root = CRegistryKey::GetCADRoot();
    CString curVer = root.IsEmpty() ? CString() : CRegistryKey::GetCADCurVer();
    if (curVer.IsEmpty()) return CString();
    return root + L"\\" + curVer + L"\\" + gstrProfiles;
}

// The key of a profile; empty for an empty name, which would name the profiles key itself.
CString ProfileKey(const CString& profiles, const CString& name)
{
    if (profiles.IsEmpty() || name.IsEmpty()) return CString();
    return profiles + L"\\" + name;
}

// A host key under the current user; a key without a path stays closed.
class CHostKey : public CRegistryKey
{
public:
    CHostKey(const CString& path, ERegAccess access)
        : CRegistryKey(path, eLoc_CurrentUser, path.IsEmpty() ? (ERegAccess)0 : access)
    {
    }
    DWORD Error() const { return GetLastError() ? GetLastError() : (DWORD)ERROR_FILE_NOT_FOUND; }
};

bool ReadCurrentProfile(CHostKey& profiles, CString& name)
{
    return profiles.ReadString(L"", kNameLength, name);
}

// The template file in a profile's template folder, its variables expanded; false when the
// folder is empty or too long once expanded.
bool TemplateTarget(const CString& folder, CString& target)
{
    wchar_t expanded[kExpandedLength + 1];
    DWORD needed = ExpandEnvironmentStringsW(folder, expanded, kExpandedLength + 1);
    if (needed == 0 || needed > kExpandedLength + 1 || expanded[0] == 0) return false;
    target = expanded;
    if (target.Right(1) != L"\\" && target.Right(1) != L"/") target += L"\\";
    target += gstrTemplateFile;
    return true;
}

// The template file of the current profile; false when any step fails.
bool CurrentTemplate(const CString& profiles, CString& target)
{
    CHostKey keyProfiles(profiles, eAcc_Read);
    CString current, folder;
    if (!ReadCurrentProfile(keyProfiles, current)) return false;
    CHostKey general(ProfileKey(profiles, current) + kGeneral, eAcc_Read);
    return general.ReadString(kTemplatePath, kPathLength, folder) && TemplateTarget(folder, target);
}

int ReadStatusValue(CRegistryKey& key, const wchar_t* name)
{
    DWORD value;
    return key.ReadInteger(name, value) ? (int)value : -1;
}

int DisplayCodePage()
{
    return ClTranslator::ConvertCharsetToCodePage(ClTranslator::GetDisplayCharacterSet());
}

bool WriteStatusValue(const wchar_t* name, int value)
{
    CRegistryKey key(gstrProductInitKey, eLoc_CurrentUser, eAcc_Write);
    return key.bValid && key.WriteInteger(name, (DWORD)value);
}

bool WriteStatus(int menu, int codePage)
{
    return WriteStatusValue(gstrMenu, menu) &&
           WriteStatusValue(gstrPrevLanguage, gPyLang.GetCurrentLanguage()) &&
           WriteStatusValue(gstrDispCodePage, codePage);
}

CString AutoCADNotInstalled()
{
    return gPyLang.Do(L"AutoCAD nije instaliran.");
}

// The menu file's path with another file name and ".cui" appended.
CString MenuFileNamed(const CString& menuFile, const CString& name)
{
    wchar_t drive[kPathLength], folder[kPathLength], file[kPathLength], extension[kPathLength];
    wchar_t path[kPathLength];
    if (_wsplitpath_s(menuFile, drive, kPathLength, folder, kPathLength, file, kPathLength, extension,
                      kPathLength) != 0 ||
        _wmakepath_s(path, kPathLength, drive, folder, name, extension) != 0)
        return CString();
    return CString(path) + L".cui";
}
} // namespace

EInstallationStatus QueryInstallationStatus(const CPath&)
{
    if (!CRegistryKey::IsCADInstalled()) return eInst_NoCAD;
    CString profiles = ProfilesKey(), target;
    if (!CurrentTemplate(profiles, target)) return eInst_NoProfile;
    CHostKey product(ProfileKey(profiles, gstrProductProfile), eAcc_Read);
    if (!file_util::Exist(target) || !product.bValid) return eInst_NotInstalled;

    CRegistryKey status(gstrProductInitKey, eLoc_CurrentUser, eAcc_Read);
    bool current = ReadStatusValue(status, gstrMenu) == kMenuVersion &&
                   ReadStatusValue(status, gstrPrevLanguage) == gPyLang.GetCurrentLanguage() &&
                   ReadStatusValue(status, gstrDispCodePage) == DisplayCodePage();
    return current ? eInst_Current : eInst_OutOfDate;
}

ERepairResult Find_DefProfile(CString& name)
{
    if (!CRegistryKey::IsCADInstalled()) return eRepair_NoProfiles;
    CHostKey key(ProfilesKey(), eAcc_Read);
    CStringArray names, values;
    CDWordArray types;
    DWORD maxSize;
    if (!key.Enum(names, values, types, maxSize) || names.GetSize() == 0) return eRepair_NoProfiles;
    int last = names.GetSize() - 1;
    for (int i = 0; i <= last; ++i)
        if (names[i] == kUnnamedProfile)
        {
            name = names[i];
            return eRepair_Ok;
        }
    for (int i = 0; i <= last; ++i)
        if (names[i].Left(2) == L"<<" && names[i].Right(2) == L">>")
        {
            name = names[i];
            return eRepair_Ok;
        }
    int i = 0;
    while (i < last && names[i] == gstrProductProfile)
        ++i;
    name = names[i];
    return eRepair_Ok;
}

ERepairResult Repair_DefProfile()
{
    if (!CRegistryKey::IsCADInstalled()) return eRepair_NoCAD;
    CString profiles = ProfilesKey(), current, fallback;
    CHostKey key(profiles, eAcc_Read);
    if (!key.bValid) return eRepair_NoProfiles;
    if (!ReadCurrentProfile(key, current)) return eRepair_NoCurrentName;
    if (ERepairResult r = Find_DefProfile(fallback); r != eRepair_Ok) return r;
    if (current != fallback)
    {
        CHostKey writable(profiles, eAcc_Write);
        if (!writable.bValid) return eRepair_NotWritable;
        if (!writable.WriteString(L"", fallback)) return eRepair_NameNotWritten;
    }
    return eRepair_Ok;
}

CString Repair_ResultString(ERepairResult result)
{
    switch (result)
    {
    case eRepair_Ok:
        return L"Ok";
    case eRepair_NoCAD:
        return AutoCADNotInstalled();
    case eRepair_NoProfiles:
        return L"2001";
    case eRepair_NoCurrentName:
        return L"2002";
    case eRepair_NotWritable:
        return L"2003";
    case eRepair_NameNotWritten:
        return L"2004";
    }
    return L"???";
}

SSetupResult SetupProcedure(const CPath& source)
{
    if (!CRegistryKey::IsCADInstalled()) return SSetupResult(eSetup_NoCAD, 0, 0);
    CString profiles = ProfilesKey(), current, folder, target;
    {
        CHostKey key(profiles, eAcc_Read);
        if (!key.bValid) return SSetupResult(eSetup_ProfilesKey, key.Error(), 1);
        if (!ReadCurrentProfile(key, current)) return SSetupResult(eSetup_ProfileName, key.GetLastError(), 1);
        CHostKey again(profiles, eAcc_Read);
        if (!again.bValid) return SSetupResult(eSetup_ProfilesKeyAgain, again.Error(), 0);
        CHostKey general(ProfileKey(profiles, current) + kGeneral, eAcc_Read);
        if (!general.bValid) return SSetupResult(eSetup_GeneralKey, general.Error(), 0);
        if (!general.ReadString(kTemplatePath, kPathLength, folder))
            return SSetupResult(eSetup_NoTemplatePath, general.GetLastError(), 0);
        if (!TemplateTarget(folder, target))
            return SSetupResult(eSetup_NoTemplatePath, ERROR_INVALID_DATA, 0);
    }

    // A missing or unreadable template is a failed copy, never the end of the process.
    CString from = source.m_strPath + gstrTemplateFile;
    bool exists = file_util::Exist(target);
    DWORD error = 0;
    bool newer = exists && file_util::Newer(from, target, &error);
    if (error) return SSetupResult(eSetup_TemplateCopy, error, 0);
    if ((!exists || newer) && !file_util::Copy(from, target, false))
        return SSetupResult(eSetup_TemplateCopy, GetLastError(), 0);

    CHostKey key(profiles, eAcc_Read);
    if (!key.bValid) return SSetupResult(eSetup_ProfilesKey, key.Error(), 2);
    if (!ReadCurrentProfile(key, current)) return SSetupResult(eSetup_ProfileName, key.GetLastError(), 2);
    CHostKey writable(profiles, eAcc_Write);
    if (!writable.bValid) return SSetupResult(eSetup_ProfilesKeyWrite, writable.Error(), 0);

    CString sourceProfile = current;
    if (sourceProfile.IsEmpty()) Find_DefProfile(sourceProfile);
    CString productPath = ProfileKey(profiles, gstrProductProfile);
    CHostKey product(productPath, eAcc_Read);
    if (!product.bValid)
    {
        // Without a source profile nothing is made: the profiles key is never copied into itself.
        CHostKey from(ProfileKey(profiles, sourceProfile), eAcc_Read);
        if (!from.bValid) return SSetupResult(eSetup_SourceProfileKey, from.Error(), 0);
        CHostKey to(productPath, eAcc_Write);
        if (!to.bValid) return SSetupResult(eSetup_ProductProfileKey, to.Error(), 0);
        if (!to.Copy(from)) return SSetupResult(eSetup_ProfileCopy, to.GetLastError(), 0);
    }
    return SSetupResult(eSetup_Ok, 0, 0);
}

CString SetupErrorMessage(const SSetupResult& result)
{
    static const wchar_t* const kCodes[eSetup_Last + 1] = {
        L"",     L"1001", L"1101", L"1102", L"1103", L"1104", L"1201", L"1202", L"1203",
        L"1204", L"1205", L"1206", L"1207", L"1208", L"1209", L"1301", L"1302", L"1303",
        L"1304", L"1401", L"1402", L"1403", L"1404", L"1405", L"1406", L"1407", L"1508",
        L"1408", L"1501", L"1502", L"1503", L"1504", L"1506", L"1507", L"1505",
    };
    const wchar_t* code = result.eType >= 0 && result.eType <= eSetup_Last ? kCodes[result.eType] : L"";
    CString text;
    text.Format(L"\n%s: %s\n%s: %d\n%s: %d", gPyLang.Do(L"Greska"), code, gPyLang.Do(L"Razlog"),
                (int)result.dwError, gPyLang.Do(L"Lokacija"), (int)result.nStage);
    return text;
}

EUninstallResult UninstallProcedure(const CPath&)
{
    if (!CRegistryKey::IsCADInstalled()) return eUninst_NoCAD;
    CString profiles = ProfilesKey();

    // Only the product's own menu files; other files beside the host's menu file stay.
    CString menuFile;
    CHostKey configuration(ProfileKey(profiles, gstrProductProfile) + kGeneralConfiguration, eAcc_Read);
    if (configuration.ReadString(kMenuFile, kPathLength, menuFile) && !menuFile.IsEmpty())
        for (const CString& name : {gstrCuiPlainHost, gstrCuiProduct})
        {
            CString file = MenuFileNamed(menuFile, name);
            if (!file.IsEmpty()) DeleteFileW(file);
        }

    CString current;
    CHostKey key(profiles, eAcc_Read);
    if (ReadCurrentProfile(key, current) && !current.IsEmpty())
    {
        CHostKey writable(profiles, eAcc_Write);
        CHostKey product(ProfileKey(profiles, gstrProductProfile), eAcc_Read);
        if (writable.bValid && product.bValid) writable.Delete(gstrProductProfile, eCtx_Key);
    }

    CString target;
    if (CurrentTemplate(profiles, target)) DeleteFileW(target);
    return eUninst_Ok;
}

CString UninstallErrorMessage(EUninstallResult result)
{
    return result == eUninst_NoCAD ? AutoCADNotInstalled() : CString();
}

bool UpdateInstallationStatus()
{
    return WriteStatus(kMenuVersion, DisplayCodePage());
}

bool InvalidateInstallationStatus()
{
    return WriteStatus(0, 0);
}
