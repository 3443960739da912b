// The module interface of CmdRefs: its start-up as an extension module of the class library,
// and the command table its Setup registers.
#include "cmdrefs/CmdRefsInterface.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/DlgSpecCeleOplate.h"
#include "cmdrefs/ui/DlgUregjivanjePojedinacnogaSpec.h"
#include "cmdrefs/ui/KomandaEditRefInterface.h"
#include "cmdrefs/ui/KomandaEditSpecSaTablInterface.h"
#include "cmdrefs/ui/KomandeReferenci.h"
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "cmdrefs/ui/KotiranjeInterfaceImp.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
// Zero-initialised, so bInitialized starts FALSE. DllMain reads that flag on attach and on detach
// to decide whether there is anything to set up or to tear down.
AFX_EXTENSION_MODULE gCmdRefsDLL = {};

// In the order of registration; the tooltip is the item's text.
const CAcadCmndRegistry::SKomanda kKomande[] = {
    {ZA_PREVOD(L"Kota"), ZA_PREVOD(L"Crtanje nove kote. Promena tekuceg stila kote."), ZA_PREVOD(L"Kota"),
     ZA_PREVOD(L"Kota"), &KomandaKota, 2010, 2010, ZA_PREVOD(L"Kota")},
    {ZA_PREVOD(L"Vskota"), ZA_PREVOD(L"Crtanje nove visesegmentne kote"), ZA_PREVOD(L"Visesegmentna kota"),
     ZA_PREVOD(L"Vskota"), &KomandaVskota, 2012, 2012, ZA_PREVOD(L"Visesegmentna kota")},
    {ZA_PREVOD(L"Spec"), ZA_PREVOD(L"Formiranje specifikatora za selektovani entitet."),
     ZA_PREVOD(L"Specifikator"), ZA_PREVOD(L"Specifikator"), &KomandaSpec, 2020, 2020,
     ZA_PREVOD(L"Specifikator")},
    {ZA_PREVOD(L"TSpec"), ZA_PREVOD(L"Formiranje specifikatora  sa tablicom za selektovani entitet."),
     ZA_PREVOD(L"Specifikator sa tablicom"), ZA_PREVOD(L"SpecTabl"), &KomandaTSpec, 2025, 2025},
    {ZA_PREVOD(L"MSpec"), ZA_PREVOD(L"Formiranje niza specifikatora za sve entitete u izabranom preseku."),
     ZA_PREVOD(L"Multispecifikator"), ZA_PREVOD(L"Multispecifikator"), &KomandaMSpec, 2030, 2030},
    {ZA_PREVOD(L"OSpec"), ZA_PREVOD(L"Postavljanje specifikatora svih pozicija oplate."),
     ZA_PREVOD(L"Specifikatori cele oplate"), ZA_PREVOD(L"SpecifikatoriCeleOplate"), &KomandaOSpec, 2035,
     2035},
};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The flag is tested first, so a module already initialised is not set up twice. When
        // AfxInitExtensionModule fails, neither the library object nor the dialog resources are
        // registered.
        if (!gCmdRefsDLL.bInitialized && AfxInitExtensionModule(gCmdRefsDLL, instance))
        {
            // The pointer is not kept on purpose: the constructor links the object into the class
            // library's module list, and AfxTermExtensionModule disposes of it. Deleting it here
            // as well would free it twice.
            new CDynLinkLibrary(gCmdRefsDLL);
            // The four dialogs get the handle of this module, not of the host program, and only
            // once the extension module is initialised.
            CDlgIzborStilaKote::RegistrujResurse(instance);
            CSpecifikatorSaTablicomDlg::RegistrujResurse(instance);
            CDlgUregjivanjePojedinacnogaSpec::RegistrujResurse(instance);
            CDlgSpecCeleOplate::RegistrujResurse(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gCmdRefsDLL.bInitialized)
    {
        // Reached only after a successful attach. Clearing the flag afterwards lets a later attach
        // run the whole initialisation again.
        AfxTermExtensionModule(gCmdRefsDLL);
        gCmdRefsDLL.bInitialized = FALSE;
    }
    // TRUE is returned for a failed initialisation too, so the module still loads, but without its
    // dialog resources.
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

int CCmdRefsInterface::Setup(void*)
{
    // The editing hooks and the dimensioning service go before the commands.
    AKomandaEditInterface::Register(11, &CKomandaEditRefInterface::Napravi);
    AKotiranjeInterface::Register(&CKotiranjeInterfaceImp::Napravi);
    AKomandaEditInterface::Register(14, &CKomandaEditSpecSaTablInterface::Napravi);
    // The six entries go in table order under the one group name "Referenca", so moving a row in
    // kKomande changes the order of registration.
    for (const CAcadCmndRegistry::SKomanda& k : kKomande)
        CAcadCmndRegistry::Instance()->AddKomandu(ZA_PREVOD(L"Referenca"), k);
    return 1;
}

// Empty: the hooks, the service and the commands that Setup registered are not withdrawn here.
void CCmdRefsInterface::Cleanup(void*) {}

void CCmdRefsInterface::InitDocument(void*) {}

ACommandRegistry* CCmdRefsInterface::GetCommandRegistry()
{
    return nullptr;
}

AClassRegistry* CCmdRefsInterface::GetClassRegistry()
{
    return nullptr;
}

TV_DLL_INTERFACE_EXPORT
{
    static CCmdRefsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
