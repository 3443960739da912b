#include "stavrix7/UnloadCuiDocManagerReactor.h"
#include "stavrix7/AcadProfile.h"
#include "coresvc/RegistryNames.h"
#include "host/Aced.h"

#include <cwchar>

bool CUnloadCuiDocManagerReactor::gm_bQuitting = false;
int32_t CUnloadCuiDocManagerReactor::gm_nPurging = 0;
CUnloadCuiDocManagerReactor* gpUnloadCuiReactor = nullptr;

namespace
{
const wchar_t* const kMenuGroup = L"STAVRIX7";

void Send(const wchar_t* text)
{
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

bool Contains(const wchar_t* name, const wchar_t* word)
{
    return name && std::wcsstr(name, word) != nullptr;
}
} // namespace

void CUnloadCuiDocManagerReactor::documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                                          AcAp::DocLockMode, const wchar_t* pGlobalCmdName)
{
    if (!gm_bQuitting && (Contains(pGlobalCmdName, L"QUIT") || Contains(pGlobalCmdName, L"EXIT")))
    {
        veto();
        if (gfnGetAcadProfile().CompareNoCase(gstrProductProfile) != 0 && acedIsMenuGroupLoaded(kMenuGroup))
        {
            CString unload;
            unload.Format(L"(command \"_.cuiunload\" \"%s\") ", kMenuGroup);
            Send(unload);
        }
        gm_bQuitting = true;
        Send(L"QUIT ");
    }
    else if (gm_nPurging == 0 && Contains(pGlobalCmdName, L"PURGE"))
    {
        veto();
        gm_nPurging = 1;
        Send(L"ZVXPREPURGE ");
        Send(L"PURGE ");
    }
    else if (!Contains(pGlobalCmdName, L"PURGE") && gm_nPurging == 1)
        gm_nPurging = 0;
}

void gfnInstallDocReactor()
{
    if (gpUnloadCuiReactor) return;
    gpUnloadCuiReactor = new CUnloadCuiDocManagerReactor;
    acDocManager->addReactor(gpUnloadCuiReactor);
}

void gfnRemoveDocReactor()
{
    if (!gpUnloadCuiReactor) return;
    acDocManager->removeReactor(gpUnloadCuiReactor);
    delete gpUnloadCuiReactor;
    gpUnloadCuiReactor = nullptr;
}
