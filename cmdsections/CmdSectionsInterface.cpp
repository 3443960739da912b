// The module interface of CmdSections: its start-up as an extension module of the class
// library, and the editing hooks and the command table its Setup registers.
#include "cmdsections/CmdSectionsInterface.h"
#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/DlgDuzLinije.h"
#include "cmdsections/DlgEditSimbolaPreseka.h"
#include "cmdsections/KomandaEditPoprecnogPresekaInterface.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
AFX_EXTENSION_MODULE gCmdSectionsDLL = {};

struct SKomanda
{
    const wchar_t* naziv;
    const wchar_t* opis;
    const wchar_t* stavka;
    int red;
    const wchar_t* slika;
    TCmndHandler rukovalac;
};

// Each row feeds one command. The texts are wrapped in ZA_PREVOD here, in the table, because
// RegistrujKomande passes them on as plain pointers.
const SKomanda kKomande[] = {
    {ZA_PREVOD(L"PPresek"), ZA_PREVOD(L"Crtanje pojedinacnih sipki u poprecnom preseku."),
     ZA_PREVOD(L"Pojedinacno"), 1510, ZA_PREVOD(L"PojedinacniPresek"), &PPresek},
    {ZA_PREVOD(L"LPresek"), ZA_PREVOD(L"Crtanje pojedinacnih sipki u poprecnom preseku - duz zadate linije."),
     ZA_PREVOD(L"Duz linije"), 1520, ZA_PREVOD(L"DuzLinije"), &LPresek},
    {ZA_PREVOD(L"VPresek"), ZA_PREVOD(L"Pravljenje poprecnih preseka na osnovu vec nacrtane armature."),
     ZA_PREVOD(L"Vadjenje preseka"), 1530, ZA_PREVOD(L"VadjenjePreseka"), &VPresek},
    {ZA_PREVOD(L"CPresek"),
     ZA_PREVOD(L"Pravljenje poprecnog preseka grede na osnovu geometrije izabrane uzengije."),
     ZA_PREVOD(L"Ceo presek"), 1540, ZA_PREVOD(L"CeoPresek"), &CPresek},
    {ZA_PREVOD(L"SPresek"), ZA_PREVOD(L"Postavljanje simbola preseka."), ZA_PREVOD(L"Simbol preseka"), 1550,
     ZA_PREVOD(L"SimbolPreseka"), &SPresek},
    {ZA_PREVOD(L"EPresek"), ZA_PREVOD(L"Uredjivanje poprecnog preseka"),
     ZA_PREVOD(L"Uredjivanje poprecnog preseka"), 1560, ZA_PREVOD(L"UredjivanjePreseka"), &EPresek},
};

void RegistrujKomande()
{
    // The initializer goes by position and its order differs from SKomanda: slika and rukovalac
    // come before red, and red is given twice. A new field in either type has to be matched here
    // by hand.
    for (const SKomanda& k : kKomande)
        CAcadCmndRegistry::Instance()->AddKomandu(
            ZA_PREVOD(L"Poprecni presek"), {k.naziv, k.opis, k.stavka, k.slika, k.rukovalac, k.red, k.red});
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The bInitialized test keeps a repeated attach from registering the dialog templates
        // twice, and the detach branch uses the same flag to end only what was started.
        if (!gCmdSectionsDLL.bInitialized && AfxInitExtensionModule(gCmdSectionsDLL, instance))
        {
            // As usual for an MFC extension module, the object is not kept or deleted here: its
            // constructor links it into the module chain, and AfxTermExtensionModule disposes of
            // it.
            new CDynLinkLibrary(gCmdSectionsDLL);
            CVadjenjePresekaPoduznaSerijaDlg::RegistrujResurse(instance);
            CCeoPresekDlg::RegistrujResurse(instance);
            CDlgPoprecniPresek::RegistrujResurse(instance);
            CSlaganjeVisePresekaDlg::RegistrujResurse(instance);
            CDlgEditSimbolaPreseka::RegistrujResurse(instance);
            CVagjenjePresekaPloceDlg::RegistrujResurse(instance);
            CDlgDuzLinije::RegistrujResurse(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gCmdSectionsDLL.bInitialized)
    {
        AfxTermExtensionModule(gCmdSectionsDLL);
        gCmdSectionsDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

CCmdSectionsInterface::CCmdSectionsInterface() = default;

int CCmdSectionsInterface::Setup(void*)
{
    AKomandaEditInterface::Register(8, &CKomandaEditPoprecnogPresekaInterface::Napravi);
    AKomandaEditInterface::Register(12, &CKomandaEditSimbolaPresekaInterface::Napravi);
    RegistrujKomande();
    // Created here and removed in Cleanup, so the two calls belong together: code that takes this
    // lock has to run between Setup and Cleanup.
    CZbirkaRasporeedaSipaka::gCritSec.Napravi();
    return 1;
}

void CCmdSectionsInterface::Cleanup(void*)
{
    CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
}

void CCmdSectionsInterface::InitDocument(void*) {}

ACommandRegistry* CCmdSectionsInterface::GetCommandRegistry()
{
    // The commands are still available, because RegistrujKomande puts them straight into the
    // CAcadCmndRegistry singleton during Setup.
    return nullptr;
}

AClassRegistry* CCmdSectionsInterface::GetClassRegistry()
{
    return nullptr;
}

// The instance is a function static, built at the first call. Each call returns the same pointer,
// which the module owns, so a caller must not delete it.
TV_DLL_INTERFACE_EXPORT
{
    static CCmdSectionsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
