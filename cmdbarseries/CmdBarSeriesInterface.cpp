// The module interface of CmdBarSeries: its start-up as an extension module of the class
// library, and the editing hooks, the dialog factory and the commands its Setup registers.
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "cmdbarseries/KomandaEditSerijeInterface.h"
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/PoplocLucnimSipkamaDlg.h"
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "cmdbarseries/PromPozDlgInterfaceImp.h"
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/RucnoZadavanjePromPozDlg.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
AFX_EXTENSION_MODULE gCmdBarSeriesDLL = {};
// Set by DllMain and read later by Setup, so the module has to be attached before Setup runs.
HINSTANCE ghCmdBarSeriesInstance = nullptr;

// One entry of the command table; a null handler makes a separator.
struct SKomanda
{
    // The texts are held as bare pointers, so an entry may only refer to literals or other static
    // strings.
    const wchar_t* naziv;
    const wchar_t* opis;
    const wchar_t* stavka;
    int redMenija;
    int redTulbara;
    const wchar_t* slika;
    TCmndHandler rukovalac;
};

// Shared by Kontar, Kontob and Kontpr, which differ only in name, item text, position, image and
// handler.
const wchar_t kOpisKonstrArm[] = ZA_PREVOD(L"Poplocavanje konstruktivnom armaturom.");

// Rows stand in ascending position, and the gaps leave room for insertion: a new entry after KSO
// could take 1015 without renumbering KSPod at 1020. Separators carry positions too, so the one at
// 1040 falls between KSPop at 1030 and PSO at 1050.
const SKomanda kKomande[] = {
    {ZA_PREVOD(L"KSO"), ZA_PREVOD(L"Postavljanje serije od sipki konstantne geometrije. Prikaz u osnovi."),
     ZA_PREVOD(L"Konstantna serija u osnovi"), 1010, 1010, ZA_PREVOD(L"KonstSerijaOsnova"), &KSO},
    {ZA_PREVOD(L"KSPod"),
     ZA_PREVOD(L"Postavljanje serije od sipki konstantne geometrije. Prikaz u poduznom preseku."),
     ZA_PREVOD(L"Konstantna serija u poduznom preseku"), 1020, 1025, ZA_PREVOD(L"KonstSerijaPoduzna"),
     &KSPod},
    {ZA_PREVOD(L"KSPop"),
     ZA_PREVOD(L"Postavljanje serije od sipki konstantne geometrije. Prikaz u poprecnom preseku."),
     ZA_PREVOD(L"Konstantna serija u poprecnom preseku"), 1030, 1030, ZA_PREVOD(L"KonstSerijaPoprecna"),
     &KSPop},
    {L"", L"", L"", 1040, 1040, L"", nullptr},
    {ZA_PREVOD(L"PSO"), ZA_PREVOD(L"Postavljanje serije od sipki promenljive geometrije. Prikaz u osnovi."),
     ZA_PREVOD(L"Promenljiva serija u osnovi"), 1050, 1050, ZA_PREVOD(L"PromSerijaOsnova"), &PSO},
    {ZA_PREVOD(L"PSPod"),
     ZA_PREVOD(L"Postavljanje serije od sipki promenljive geometrije. Prikaz u poduznom preseku."),
     ZA_PREVOD(L"Promenljiva serija u poduznom preseku"), 1060, 1060, ZA_PREVOD(L"PromSerijaPoduzna"),
     &PSPod},
    {ZA_PREVOD(L"PSPop"),
     ZA_PREVOD(L"Postavljanje serije od sipki promenljive geometrije. Prikaz u poprecnom preseku."),
     ZA_PREVOD(L"Promenljiva serija u poprecnom preseku"), 1070, 1070, ZA_PREVOD(L"PromSerijaPoprecna"),
     &PSPop},
    {L"", L"", L"", 1075, 1075, L"", nullptr},
    {ZA_PREVOD(L"Kontar"), kOpisKonstrArm, ZA_PREVOD(L"Poplocavanje konstruktivnom armaturom"), 1077, 1077,
     ZA_PREVOD(L"KonstruktivnaArm"), &Kontar},
    {ZA_PREVOD(L"Kontob"), kOpisKonstrArm, ZA_PREVOD(L"Poplocavanje konstruktivnom armaturom - oblast"), 1078,
     1078, ZA_PREVOD(L"KonstrArmOblast"), &Kontob},
    {ZA_PREVOD(L"Kontpr"), kOpisKonstrArm, ZA_PREVOD(L"Poplocavanje konstruktivnom armaturom - u preseku"),
     1082, 1082, ZA_PREVOD(L"KonstrArmPresek"), &Kontpr},
    {L"", L"", L"", 1090, 1090, L"", nullptr},
    {ZA_PREVOD(L"PPSes"), ZA_PREVOD(L"Poplocavanje ploca serijama sipki."),
     ZA_PREVOD(L"Poplocavanje ploca serijama sipki"), 1095, 1095, ZA_PREVOD(L"PoplPloceSerijama"), &PPSes},
    {ZA_PREVOD(L"PPLuc"), ZA_PREVOD(L"Poplocavanje ploce lucnim sipkama."),
     ZA_PREVOD(L"Poplocavanje ploce lucnim sipkama"), 1100, 1100, ZA_PREVOD(L"PoplPloceLuc"), &PPLuc},
};

// Adds each table row to the shared registry under the one group name Serija, separators included,
// since a null handler is passed on like any other.
void RegistrujKomande()
{
    for (const SKomanda& k : kKomande)
        CAcadCmndRegistry::Instance()->AddKomandu(
            ZA_PREVOD(L"Serija"),
            {k.naziv, k.opis, k.stavka, k.slika, k.rukovalac, k.redMenija, k.redTulbara});
}

class CCmdBarSeriesInterface : public TvDllInterface
{
public:
    // Relies on DllMain having run, because the resource registration at the end uses the module
    // handle stored there. The argument is ignored and the result is 1 on the only path.
    int Setup(void*) override
    {
        // The numbers are the same entity editing types for which CKomandaEditSerijeInterface is
        // instantiated, 2 to 7 and 13, so a type added here needs a specialization of Uredi and an
        // instantiation there as well.
        AKomandaEditInterface::Register(2, &CKomandaEditKSOInterface::Napravi);
        AKomandaEditInterface::Register(3, &CKomandaEditKSPodInterface::Napravi);
        AKomandaEditInterface::Register(4, &CKomandaEditKSPopInterface::Napravi);
        AKomandaEditInterface::Register(5, &CKomandaEditPSOInterface::Napravi);
        AKomandaEditInterface::Register(6, &CKomandaEditPSPodInterface::Napravi);
        AKomandaEditInterface::Register(7, &CKomandaEditPSPopInterface::Napravi);
        APromPozDlgInterface::Register(&CPromPozDlgInterfaceImp::Napravi);
        AKomandaEditInterface::Register(13, &CKomandaEditMontArmInterface::Napravi);
        RegistrujKomande();
        CIzborCrtaZaPrikazDlg::RegistrujResurse(ghCmdBarSeriesInstance);
        return 1;
    }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    // Null because the commands are already in the CAcadCmndRegistry singleton, where Setup puts
    // them.
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};

// Sits in the unnamed namespace, so it becomes the module's entry only through STV_DLL_ENTRY_POINT
// below. Thread notifications fall through both branches.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The flag is tested first so that a repeated attach neither initializes the module again
        // nor registers the dialog resources a second time.
        if (!gCmdBarSeriesDLL.bInitialized && AfxInitExtensionModule(gCmdBarSeriesDLL, instance))
        {
            ghCmdBarSeriesInstance = gCmdBarSeriesDLL.hModule;
            // Not leaked: the object links itself into the class library's module list, where
            // resource lookup finds this module, and AfxTermExtensionModule deletes it on detach.
            new CDynLinkLibrary(gCmdBarSeriesDLL);
            CPoplocavanjeSerijamaDlg::RegistrujResurse(instance);
            CMontaznaArmaturaDlg::RegistrujResurse(instance);
            CPoplocLucnimSipkamaDlg::RegistrujResurse(instance);
            // After the assembly dialog: the position numbers' images are the module's bitmap.
            CKonstSerijaUosnoviDlg::RegistrujResurse(instance);
            // Edits started from entities pass this handle to the dialog loops, so it has to be
            // set before the first one.
            ghKomandeSerijaModul = instance;
            CKonstSerijaPoDlg::RegistrujResurse(instance);
            CRucnoZadavanjePromPozDlg::RegistrujResurse(instance);
            CPromSerijaPoprecniDlg::RegistrujResurse(instance);
            CPromSerijaUosnoviDlg::RegistrujResurse(instance);
            CPromSerijaPoduzniDlg::RegistrujResurse(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gCmdBarSeriesDLL.bInitialized)
    {
        AfxTermExtensionModule(gCmdBarSeriesDLL);
        gCmdBarSeriesDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

// The interface object is created on the first call and stays owned by the module; callers get the
// same pointer each time and must not delete it.
TV_DLL_INTERFACE_EXPORT
{
    static CCmdBarSeriesInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
