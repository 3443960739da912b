// The module interface of CmdMeshes: its start-up as an extension module of the class library,
// and the editing hooks and the commands its Setup registers.
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/KomandaEditOblastiZaBamTec.h"
#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "cmdmeshes/KomandaEditMreze.h"
#include "cmdmeshes/KomandaEditMrezeUPreseku.h"
#include "cmdmeshes/BamTecPodaciZaIspisDlg.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/DlgMrezaUPresekuTipska.h"
#include "cmdmeshes/DlgMrezaUPreseku.h"
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/SidrenjeMrezeDlg.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
// State record of this module in the class library. DllMain reads its bInitialized flag on attach
// and on detach, so that the start-up is not repeated and the shut-down needs a start-up before
// it.
AFX_EXTENSION_MODULE gCmdMeshesDLL = {};

enum class EZapis
{
    Komanda,
    SeparatorMenija,
    SeparatorTulbara,
};

// One line of the command table; a separator has only its kind and its order.
struct SKomanda
{
    EZapis vrsta;
    // One number serves as menu order and as toolbar order; RegistrujKomande replaces it with 0 on
    // the side where the line does not appear.
    int red;
    const wchar_t* naziv;
    const wchar_t* opis;
    const wchar_t* stavka;
    const wchar_t* slika;
    const wchar_t* dodatak;
    TCmndHandler rukovalac;
};

// The texts are empty strings, not null pointers, so RegistrujKomande can pass on a separator's
// fields in the same way as a command's.
constexpr SKomanda Separator(EZapis vrsta, int red)
{
    return {vrsta, red, L"", L"", L"", L"", L"", nullptr};
}

const wchar_t kMeni[] = ZA_PREVOD(L"Mreza");

// A gap in both the menu and the toolbar takes two lines with the same number, such as the pair at
// 2525; the separator at 2620 is for the menu alone. The lines are registered from top to bottom,
// which is not the order of their numbers: 2548 comes before 2540 and 2545.
const SKomanda kKomande[] = {
    {EZapis::Komanda, 2510, ZA_PREVOD(L"CMreza"), ZA_PREVOD(L"Postavljanje jedne cele table mreze."),
     ZA_PREVOD(L"Pojedinacno postavljanje"), L"CelaTablaMreze", ZA_PREVOD(L"Pojedinacno postavljanje"),
     &KomandeMreza::CMreza},
    {EZapis::Komanda, 2520, ZA_PREVOD(L"SMreza"), ZA_PREVOD(L"Postavljanje mreza unutar zadate oblasti."),
     ZA_PREVOD(L"Serija mreza"), L"SerijaMreze", L"", &KomandeMreza::SMreza},
    Separator(EZapis::SeparatorMenija, 2525),
    Separator(EZapis::SeparatorTulbara, 2525),
    {EZapis::Komanda, 2548, ZA_PREVOD(L"OMreza"),
     ZA_PREVOD(L"Pravljenje otvora u oblasti poplocanoj mrezom."), ZA_PREVOD(L"Otvor mreze"), L"OtvorUMrezi",
     L"", &KomandeMreza::OMreza},
    {EZapis::Komanda, 2540, ZA_PREVOD(L"PozM"), ZA_PREVOD(L"Baza pozicija mreza."),
     ZA_PREVOD(L"Baza pozicija mreza"), L"BazaPozicijaMreza", ZA_PREVOD(L"Baza pozicija mreza"),
     &KomandeMreza::PozM},
    Separator(EZapis::SeparatorMenija, 2545),
    Separator(EZapis::SeparatorTulbara, 2545),
    {EZapis::Komanda, 2550, ZA_PREVOD(L"DMreza"),
     ZA_PREVOD(L"Promena orijentacije dijagonala izabranih tabli mreza."), ZA_PREVOD(L"Dijagonala"),
     L"DijagonalaMreze", L"", &KomandeMreza::DMreza},
    {EZapis::Komanda, 2560, ZA_PREVOD(L"EMreza"),
     ZA_PREVOD(L"Vadjenje selektovanih tabli mreze iz serije mreza i pretvaranje u novu seriju mreza."),
     ZA_PREVOD(L"Extract"), L"ExtractMreze", L"", &KomandeMreza::EMreza},
    {EZapis::Komanda, 2562, ZA_PREVOD(L"UMreza"), ZA_PREVOD(L"Spajanje selektovanih serija mreza."),
     ZA_PREVOD(L"Spajanje kontura mreza"), L"SpajanjeKonturaMreza", L"", &KomandeMreza::UMreza},
    {EZapis::Komanda, 2565, ZA_PREVOD(L"KMreza"),
     ZA_PREVOD(L"Korekcija konture mreze - brisanje i dodavanje novih segmenata i cvorova."),
     ZA_PREVOD(L"Korekcija konture mreze"), L"KorekcijaKontureMreze", L"", &KomandeMreza::KMreza},
    {EZapis::Komanda, 2567, ZA_PREVOD(L"Sidmr"),
     ZA_PREVOD(L"Sidrenje mreze - produzavanje u zadatom pravcu i smeru."), ZA_PREVOD(L"Sidrenje mreze"),
     L"SidrenjeMreze", L"", &KomandeMreza::Sidmr},
    {EZapis::Komanda, 2568, ZA_PREVOD(L"Osvpls"),
     ZA_PREVOD(L"Generisanje novog plana secenja mreza i indeksa secenja"),
     ZA_PREVOD(L"Osvezavanje plana secenja mreza"), L"PlanSecenjaOsv", L"", &KomandeMreza::Osvpls},
    Separator(EZapis::SeparatorMenija, 2580),
    Separator(EZapis::SeparatorTulbara, 2580),
    {EZapis::Komanda, 2585, ZA_PREVOD(L"PMreza"), ZA_PREVOD(L"Crtanje mreze u poprecnom preseku."),
     ZA_PREVOD(L"Mreza u poprecnom preseku"), L"MrezaUPoprecnomPreseku", L"", &KomandeMreza::PMreza},
    {EZapis::Komanda, 2586, ZA_PREVOD(L"TPMreza"), ZA_PREVOD(L"Crtanje tipske mreze u poprecnom preseku"),
     ZA_PREVOD(L"Tipska mreza u poprecnom preseku"), L"TipskaMrezaPres", L"", &KomandeMreza::TPMreza},
    Separator(EZapis::SeparatorMenija, 2620),
};

// Derives two order numbers from red. The command at 2510 gets 2510 for both, the menu separator
// at 2525 gets 2525 and 0, and the toolbar separator at 2525 gets 0 and 2525.
void RegistrujKomande()
{
    // A menu separator has no button, a toolbar separator no menu item.
    for (const SKomanda& k : kKomande)
        CAcadCmndRegistry::Instance()->AddKomandu(
            kMeni, {k.naziv, k.opis, k.stavka, k.slika, k.vrsta == EZapis::Komanda ? k.rukovalac : nullptr,
                    k.vrsta != EZapis::SeparatorTulbara ? k.red : 0,
                    k.vrsta != EZapis::SeparatorMenija ? k.red : 0, k.dodatak});
}

class CCmdMeshesInterface : public TvDllInterface
{
public:
    // Binds three editing hooks to the numbers 9, 10 and 15 through their Napravi functions, then
    // registers the commands. A further command needs no change here, only a line in kKomande.
    int Setup(void*) override
    {
        AKomandaEditInterface::Register(9, &CKomandaEditMreze::Napravi);
        AKomandaEditInterface::Register(10, &CKomandaEditMrezeUPreseku::Napravi);
        AKomandaEditInterface::Register(15, &CKomandaEditOblastiZaBamTecInterface::Napravi);
        RegistrujKomande();
        return 1;
    }
    void Cleanup(void*) override {}
    void InitDocument(void*) override {}
    // The commands reach the host through CAcadCmndRegistry during Setup, so neither of the two
    // registry getters has anything to return.
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};

// Lies in the unnamed namespace, so other sources cannot name it; STV_DLL_ENTRY_POINT below
// receives it. Thread notices match neither branch and cause no work.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The flag is tested first, so a second attach notice neither initialises the module again
        // nor registers the dialogs twice.
        if (!gCmdMeshesDLL.bInitialized && AfxInitExtensionModule(gCmdMeshesDLL, instance))
        {
            ghCmdMeshesInstance = gCmdMeshesDLL.hModule;
            // The object enters itself into the library's list of modules, where resource look-ups
            // find this module; that is why the pointer is not kept.
            new CDynLinkLibrary(gCmdMeshesDLL);
            // The templates have to be registered before a command can create one of these
            // dialogs, hence at attach. Another dialog of this module that brings its own template
            // belongs in this list.
            CPojedinacnaMrezaDlg::RegistrujResurse(instance);
            CBazaPozicijaMrezaDlg::RegistrujResurse(instance);
            CSerijaMrezeDlg::RegistrujResurse(instance);
            CSidrenjeMrezeDlg::RegistrujResurse(instance);
            CBamTecPodaciZaIspisDlg::RegistrujResurse(instance);
            CPomeranjeStranicaKontureDlg::RegistrujResurse(instance);
            CDlgMrezaUPresekuTipska::RegistrujResurse(instance);
            CDlgMrezaUPreseku::RegistrujResurse(instance);
            COblastZaBamTecDlg::RegistrujResurse(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gCmdMeshesDLL.bInitialized)
    {
        AfxTermExtensionModule(gCmdMeshesDLL);
        // Cleared after the termination, so that a further detach notice does not terminate the
        // module twice.
        gCmdMeshesDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

// The one instance is built on the first call and handed out again on later calls, so the pointer
// stays valid until the module is unloaded.
TV_DLL_INTERFACE_EXPORT
{
    static CCmdMeshesInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
