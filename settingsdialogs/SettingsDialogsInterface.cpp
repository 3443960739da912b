// The module interface of SettingsDialogs: its start-up as an extension module of the class
// library and the command table its Setup registers.
#include "settingsdialogs/SettingsDialogsInterface.h"
#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/functionality/PoznavalacKvantaRazmakaImp.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
// Its bInitialized flag decides in DllMain whether attach has work to do and whether detach has
// anything to undo.
AFX_EXTENSION_MODULE gSettingsDialogsDLL = {};

// Command name, menu item and tooltip, help text, bitmap, order in menu and toolbar.
const struct
{
    // The rows below are filled by position, so a field added or moved here must be matched in
    // each row.
    const wchar_t* naziv;
    const wchar_t* stavka;
    const wchar_t* opis;
    // One name serves as both the small and the large toolbar image.
    const wchar_t* slika;
    int red;
    TCmndHandler rukovalac;
} kKomande[] = {
    {ZA_PREVOD(L"Param"), ZA_PREVOD(L"Parametri"),
     ZA_PREVOD(L"Podesavanje crtackih parametara - fontova, linija, simbola."), ZA_PREVOD(L"Parametri"), 4010,
     &KomandaParam},
    {ZA_PREVOD(L"SKota"), ZA_PREVOD(L"Stilovi kotiranja"), ZA_PREVOD(L"Definisanje stilova kotiranja."),
     ZA_PREVOD(L"StiloviKotiranja"), 4020, &KomandaSKota},
    {ZA_PREVOD(L"Funk"), ZA_PREVOD(L"Funkcionalnost"), ZA_PREVOD(L"Funkcionalnost komandi i aplikacije."),
     ZA_PREVOD(L"Funkcionalnost"), 4030, &KomandaFunk},
};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!gSettingsDialogsDLL.bInitialized && AfxInitExtensionModule(gSettingsDialogsDLL, instance))
        {
            // Not leaked: the object links itself into the class library's module chain, and
            // AfxTermExtensionModule deletes it at detach.
            new CDynLinkLibrary(gSettingsDialogsDLL);
            KomandePodesavanja::PostaviModul(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gSettingsDialogsDLL.bInitialized)
    {
        AfxTermExtensionModule(gSettingsDialogsDLL);
        // Cleared so that another detach skips the termination.
        gSettingsDialogsDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

int CSettingsDialogsInterface::Setup(void*)
{
    InstalirajPoznavalacKvantaRazmaka();
    const wchar_t* grupa = ZA_PREVOD(L"Podesavanja");
    // One row makes one command, one menu item and one button. The last row, for example, ties
    // Funk to KomandaFunk and gives its item and button the same order, 4030.
    for (const auto& k : kKomande)
    {
        CAcadCmndInfo komanda;
        komanda.m_strName = k.naziv;
        komanda.m_strDescription = k.opis;
        komanda.m_pfnHandler = k.rukovalac;
        CAcadMenuInfo meni;
        meni.m_strMenu = grupa;
        meni.m_strItem = k.stavka;
        meni.m_nOrder = k.red;
        meni.m_bShowCommandName = 1;
        CAcadToolbarInfo tulbar;
        tulbar.m_strToolbar = grupa;
        tulbar.m_strButton = k.stavka;
        tulbar.m_strSmallImage = k.slika;
        tulbar.m_strLargeImage = k.slika;
        tulbar.m_nOrder = k.red;
        // The three records are locals of this pass, so the pointers are valid only until it ends.
        CAcadCmndRegistry::Instance()->Add(&komanda, &meni, &tulbar);
    }
    return 1;
}

// The interface is a function-local static, built on the first call; later calls return the same
// object, which the caller must not delete.
TV_DLL_INTERFACE_EXPORT
{
    static CSettingsDialogsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
