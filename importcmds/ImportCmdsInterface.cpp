// The module interface of ImportCmds: its start-up as an extension module of the class library
// with its dialog templates, and the import command its Setup registers.
#include "classlib/CDynLinkLibrary.h"
#include "coresvc/ZaPrevod.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "importcmds/ui/ImportPylomarParamsDlg.h"
#include "importcmds/ui/ImportPylomarParamsPloceDlg.h"
#include "importcmds/ui/IzborNacinaArmOblDlg.h"
#include "importcmds/ui/KomandaImport.h"
#include "importcmds/ui/PreviewFileDialog.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
// Zero-filled, so bInitialized starts as FALSE. DllMain takes that flag as its guard on both
// attach and detach.
AFX_EXTENSION_MODULE gImportCmdsDLL = {};

// Setup does the work here. Both registry getters answer nullptr, because the command goes
// straight into CAcadCmndRegistry.
class CImportCmdsInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        CAcadCmndInfo komanda;
        komanda.m_strName = ZA_PREVOD(L"Imp");
        komanda.m_strDescription = ZA_PREVOD(L"Import usvojene armature iz programa Pylomar 5.");
        komanda.m_pfnHandler = &ImportPylomar5;
        CAcadMenuInfo meni;
        meni.m_strItem = ZA_PREVOD(L"Import armature");
        // The menu item and the toolbar button carry the same order number, 5060; change both
        // together to keep them in step.
        meni.m_nOrder = 5060;
        meni.m_bShowCommandName = 1;
        CAcadToolbarInfo tulbar;
        tulbar.m_strToolbar = ZA_PREVOD(L"Razno");
        tulbar.m_strButton = ZA_PREVOD(L"Import armature");
        // Names of image resources rather than text for the user, so they stay outside ZA_PREVOD.
        tulbar.m_strSmallImage = L"ImportPylomar5";
        tulbar.m_strLargeImage = L"ImportPylomar5";
        tulbar.m_nOrder = 5060;
        tulbar.m_strExtra = ZA_PREVOD(L"Import armature");
        CAcadCmndRegistry::Instance()->Add(&komanda, &meni, &tulbar);
        return 1;
    }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!gImportCmdsDLL.bInitialized && AfxInitExtensionModule(gImportCmdsDLL, instance))
        {
            // Not stored on purpose: the object links itself into the class library's chain of
            // modules, through which the dialog templates are found, and AfxTermExtensionModule
            // deletes it.
            new CDynLinkLibrary(gImportCmdsDLL);
            // The templates are registered from this module's own instance, and only after the
            // extension module has been initialised.
            CImportPylomarParamsDlg::RegistrujResurse(instance);
            CImportPylomarParamsPloceDlg::RegistrujResurse(instance);
            CIzborNacinaArmOblDlg::RegistrujResurse(instance);
            CPreviewFileDialog::RegistrujResurse(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gImportCmdsDLL.bInitialized)
    {
        AfxTermExtensionModule(gImportCmdsDLL);
        // Cleared so that a repeated detach does not terminate the module twice.
        gImportCmdsDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

TV_DLL_INTERFACE_EXPORT
{
    static CImportCmdsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
