#include "stavrix7/AcadProfile.h"
#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "host/Aced.h"

CString gfnGetAcadProfile()
{
    resbuf rb;
    if (acedGetVar(L"CPROFILE", &rb) == RTNORM && rb.restype == RTSTR)
    {
        CString name(rb.resval.rstring);
        acutDelBuffer(rb.resval.rstring);
        return name;
    }
    // A host missing from the registry gives no name; it does not end the host.
    if (!CRegistryKey::IsCADInstalled()) return CString();
    CString root = CRegistryKey::GetCADRoot();
    CString curVer = root.IsEmpty() ? CString() : CRegistryKey::GetCADCurVer(), name;
    if (curVer.IsEmpty()) return CString();
    CRegistryKey keyProfRoot(root + L"\\" + curVer + L"\\" + gstrProfiles, eLoc_CurrentUser, eAcc_Read);
    if (!keyProfRoot.ReadString(L"", 256, name)) name.Empty();
    return name;
}
