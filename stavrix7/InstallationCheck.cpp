#include "stavrix7/InstallationCheck.h"
#include "coresvc/Path.h"
#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "os/Registry.h"

#include <string>

namespace
{
bool Fail(const wchar_t* text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return false;
}
} // namespace

bool gfnInstallationCheck()
{
    return gfnInstallationCheck(CPath(eStdPath_Stavrix7));
}

bool gfnInstallationCheck(const CPath& source)
{
    return gfnInstallationCheck(QueryInstallationStatus(source), source);
}

bool gfnInstallationCheck(EInstallationStatus status, const CPath& source)
{
    if (status == eInst_NoCAD)
    {
        // A damaged store reads as empty: the host seems missing. It is named, with the cure.
        const std::string store = os::DamagedRegistryStore();
        if (store.empty()) return Fail(L"Error: -900");
        const std::wstring text = L"Error: -900\nThe registry store " + os::Utf8ToWide(store) +
                                  L" is damaged: it is read as empty and left as it is. Move it aside (or "
                                  L"mend it) and start again.";
        return Fail(text.c_str());
    }
    if (status == eInst_NoProfile)
    {
        if (Repair_DefProfile() != eRepair_Ok) return Fail(L"Error -901");
        status = QueryInstallationStatus(source);
        if (status == eInst_NoCAD || status == eInst_NoProfile) return Fail(L"Error -902");
    }
    // A status key that cannot be written stops the start-up instead of ending the host.
    if (status == eInst_OutOfDate || status == eInst_NotInstalled || status == eInst_Other)
    {
        Repair_DefProfile();
        UninstallProcedure(source);
        CRegistryKey key(gstrProductInitKey, eLoc_CurrentUser, eAcc_Write);
        if (!key.bValid || !key.WriteInteger(L"ZvxCUI", 1)) return Fail(L"Error -904");
    }
    if (status != eInst_Current)
    {
        if (SetupProcedure(source).eType != eSetup_Ok) return Fail(L"Error -903");
        if (!UpdateInstallationStatus()) return Fail(L"Error -904");
    }
    SetupProcedure(source);
    if (!UpdateInstallationStatus()) return Fail(L"Error -904");
    return true;
}
