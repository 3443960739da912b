#include "stavrix7/StartupGate.h"
#include "stavrix7/InstallationCheck.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "host/Arx.h"
#include "os/MessageBox.h"

#include <ctime>
#include <cwchar>
#include <memory>

namespace
{
const wchar_t* const kGeneral = L"Funkcionalnost\\Generalno";
const int kStampLength = 14;

// The launcher's start stamp of the local time: "%04d%02d%2d%02d%2d%2d", 14 characters.
CString StartStamp()
{
    time_t now = time(nullptr);
    tm local = *localtime(&now);
    CString stamp;
    stamp.Format(L"%04d%02d%2d%02d%2d%2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                 local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

// Asks the user in the language of the settings, with the dictionary of the installation folder.
bool UserWantsToLoad(CRegUtility& reg)
{
    wchar_t installPath[260];
    reg.ReadText(L"Path", L"InstallPath", installPath, 260, L"", 1);
    int language = 0;
    reg.ReadInt(L"Init", L"Language", language, 0, 1);
    auto translator = std::make_unique<ClTranslator>();
    translator->Init(language, CString(installPath) + L"Stavrix7.uln");
    CString text = translator->Do(L"Da li zelite pokrenuti Stavrix 7 ?");
    CString caption = translator->Do(L"Obavestenje");
    return MessageBoxW(GetFocus(), text, caption, MB_YESNO | MB_ICONQUESTION) != IDNO;
}
} // namespace

EStartupGate gfnStartupGate()
{
    CRegUtility reg;
    wchar_t stored[260];
    reg.ReadText(kGeneral, L"ExeStart", stored, 260, L"0", 1);
    reg.WriteText(kGeneral, L"ExeStart", L"0", 2, 1);

    // The clock is read only for a stored stamp.
    bool byLauncher = std::wcslen(stored) == kStampLength && std::wcscmp(StartStamp(), stored) > 0;
    int loadOnDwg = 1;
    reg.ReadInt(kGeneral, L"LoadOnDwg", loadOnDwg, 1, 1);
    if (!byLauncher)
    {
        if (loadOnDwg == 0)
        {
            acutPrintf(L"Stavrix7 will not be automaticaly loaded on DWG open.\n");
            return EStartupGate::Inert;
        }
        if (loadOnDwg == 2 && !UserWantsToLoad(reg)) return EStartupGate::Inert;
    }
    // The product's texts cannot be shown without its dictionary: it does not load.
    if (!gPyLang.IsInitialized() || !gPySubLang.IsInitialized()) return EStartupGate::Refused;
    return gfnInstallationCheck() ? EStartupGate::Load : EStartupGate::Refused;
}
