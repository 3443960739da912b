// The module interface of Command and its command table.
#include "command/core/AcadTooltipManager.h"
#include "command/handlers/CommandHandlers.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgDodatakDuzinePoz.h"
#include "command/formworks/DlgFormatHartije.h"
#include "command/positions/DlgNedoumica.h"
#include "command/positions/DlgOblikovanjeSipki.h"
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "command/positions/DlgPromenaOplateIPozicijeMreza.h"
#include "command/positions/DlgPromenaPozicije.h"
#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "command/positions/DlgSortPozicija.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgVidljivost.h"
#include "command/formworks/DlgIzborPrecnikov.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "command/typical/DlgBazaTipskihObjekata.h"
#include "command/typical/DlgTipska.h"
#include "command/typical/DlgTipskaEdit.h"
#include "command/typical/DlgTipskaOplata.h"
#include "command/typical/DlgTipskaOplataEdit.h"
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/formworks/DocReactor.h"
#include "command/core/Misc.h"
#include "command/core/NovaVerzija.h"
#include "command/handlers/UredjivanjeEntiteta.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"
#include "os/DllMain.h"

namespace
{
// One row of the command table. A row without a command name is a separator; a row without
// a menu item and a toolbar button is a hidden command.
struct SKomanda
{
    // Null marks a separator: RegistrujKomande then fills no command record and passes a null
    // command for the row.
    const wchar_t* ime;
    const wchar_t* opis;
    // Plain function pointer, so a static method such as
    // CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg fits as well as a free function.
    TCmndHandler funkcija;
    // Either 0 or 1. With 1 the host may run the command while another one is still active, so
    // such a handler must not count on being the sole command at work.
    BYTE transparentna;
    // When false, the menu texts and the menu order after it are not read and may be null, as in
    // the hidden rows.
    bool imaMeni;
    const wchar_t* meni;
    const wchar_t* stavka;
    // The rows need not stand in this order in the table: the row with 20 comes after the one with
    // 3542. A separator takes a number between its neighbours, as 550 does between 520 and 560 of
    // the same menu.
    int32_t redMenija;
    // When false, nothing after it in the row is read, so a row that has a menu item alone can
    // leave the toolbar texts null.
    bool imaTulbar;
    const wchar_t* tulbar;
    const wchar_t* dugme;
    // One picture name serves both button sizes; RegistrujKomande copies it to the small and the
    // large image.
    const wchar_t* slika;
    int32_t redTulbara;
    const wchar_t* dodatak;
};

// clang-format off
const SKomanda kKomande[] = {
    {ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pozicije oplata"), gfnStartDlgPozicijeOplata, 0,
     true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pozicije oplata"), 10, true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pozicije oplata"), ZA_PREVOD(L"PozicijeOplata"), 10, L""},
    {ZA_PREVOD(L"TSipka"), ZA_PREVOD(L"Crtanje sipke tipske geometrije predefinisane u bazi tipskih sipki. Pravljenje nove pozicije."), TSipka, 0,
     true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Tipska"), 520, true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Tipska"), ZA_PREVOD(L"Tipska"), 520, ZA_PREVOD(L"Tipska")},
    {nullptr, nullptr, nullptr, 0, true, L"", L"", 3010, false, nullptr, nullptr, nullptr, 0, nullptr},
    {ZA_PREVOD(L"EEdit"), ZA_PREVOD(L"Uredjivanje selektovanih entiteta."), EEdit, 0,
     true, L"", ZA_PREVOD(L"Uredjivanje entiteta"), 3020, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"EditSipke"), 3020, L""},
    {ZA_PREVOD(L"PPoz"), ZA_PREVOD(L"Promena pozicije i oplate selektovanih entiteta."), PPoz, 0,
     true, L"", ZA_PREVOD(L"Promena pozicije"), 3030, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Promena pozicije"), ZA_PREVOD(L"PromenaPozicije"), 3030, ZA_PREVOD(L"Promena pozicije")},
    {ZA_PREVOD(L"PRazm"), ZA_PREVOD(L"Promena razmere selektovanih entiteta."), PRazm, 0,
     true, L"", ZA_PREVOD(L"Promena razmere"), 3070, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Promena razmere"), ZA_PREVOD(L"PromenaRazmere"), 3070, L""},
    {ZA_PREVOD(L"PUcs"), ZA_PREVOD(L"Promena korisnickog koordinatnog sistema."), PUcs, 1,
     true, L"", ZA_PREVOD(L"Promena UCS"), 3075, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Promena UCS"), ZA_PREVOD(L"PromenaUCS"), 3075, L""},
    {nullptr, nullptr, nullptr, 0, true, L"", L"", 3100, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, true, ZA_PREVOD(L"Sipka"), L"", 550, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, false, nullptr, nullptr, 0, true, ZA_PREVOD(L"Sipka"), L"", L"", 550, L""},
    {ZA_PREVOD(L"PozS"), ZA_PREVOD(L"Baza pozicija sipki. Pregled, promena, brisanje, sortiranje i kreiranje novih pozicija sipki."), PozS, 0,
     true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Baza pozicija"), 560, true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Baza pozicija"), ZA_PREVOD(L"BazaPozicija"), 560, ZA_PREVOD(L"Baza pozicija")},
    {nullptr, nullptr, nullptr, 0, true, ZA_PREVOD(L"Sipka"), L"", 570, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, false, nullptr, nullptr, 0, true, ZA_PREVOD(L"Sipka"), L"", L"", 570, L""},
    {ZA_PREVOD(L"SBaza"), ZA_PREVOD(L"Baza tipskih sipki - pregled, menjanje i dodavanje novih tipskih sipki."), SBaza, 0,
     true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih sipki"), 3510, true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih sipki"), ZA_PREVOD(L"BazaTipskihSipki"), 3510, L""},
    {ZA_PREVOD(L"OBaza"), ZA_PREVOD(L"Baza tipskih oplata."), OBaza, 0,
     true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih oplata"), 3520, true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih oplata"), ZA_PREVOD(L"BazaTipskihOplata"), 3520, L""},
    {ZA_PREVOD(L"MPBaza"), ZA_PREVOD(L"Baza tipskih mreza u preseku"), MPBaza, 0,
     true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih mreza u preseku"), 3542, true, ZA_PREVOD(L"Baze"), ZA_PREVOD(L"Baza tipskih mreza u preseku"), ZA_PREVOD(L"BazaTipskihMrezaPres"), 3542, L""},
    {ZA_PREVOD(L"TOplata"), ZA_PREVOD(L"Crtanje oplate, predefinisane u bazi tipskih oplata."), TOplata, 0,
     true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Tipska oplata"), 20, true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Tipska oplata"), ZA_PREVOD(L"TipskaOplata"), 20, L""},
    {ZA_PREVOD(L"LPom"), ZA_PREVOD(L"Crtanje pomocnih linija."), LPom, 0,
     true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pomocne linije"), 30, true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pomocne linije"), ZA_PREVOD(L"PomocneLinije"), 30, L""},
    {ZA_PREVOD(L"Preopl"), ZA_PREVOD(L"Pregledac oplata"), Preopl, 0,
     true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pregledac oplata"), 40, true, ZA_PREVOD(L"Oplata"), ZA_PREVOD(L"Pregledac oplata"), ZA_PREVOD(L"IzborOplate"), 40, L""},
    {ZA_PREVOD(L"Izgled"), ZA_PREVOD(L"Podesavanje izgleda entiteta."), Izgled, 0,
     true, L"", ZA_PREVOD(L"Izgled entiteta"), 3040, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Izgled entiteta"), ZA_PREVOD(L"IzgledEntiteta"), 3040, ZA_PREVOD(L"Izgled entiteta")},
    {ZA_PREVOD(L"Vident"), ZA_PREVOD(L"Podesavanje vidljivosti entiteta."), Vident, 1,
     true, L"", ZA_PREVOD(L"Vidljivost entiteta"), 3050, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Vidljivost entiteta"), ZA_PREVOD(L"VidljivostEntiteta"), 3050, L""},
    {ZA_PREVOD(L"Sakr"), ZA_PREVOD(L"Sakrivanje selektovanih entiteta."), Sakr, 1,
     true, L"", ZA_PREVOD(L"Sakrivanje entiteta"), 3060, true, ZA_PREVOD(L"Uredjivanje"), ZA_PREVOD(L"Sakrivanje entiteta"), ZA_PREVOD(L"SakrivanjeEntiteta"), 3060, L""},
    {ZA_PREVOD(L"SKalk"), ZA_PREVOD(L"Mali kalkulator za proracun precnika i broja komada sipki."), SKalk, 1,
     true, L"", ZA_PREVOD(L"Proracun sipki"), 5030, true, ZA_PREVOD(L"Razno"), ZA_PREVOD(L"Proracun sipki"), ZA_PREVOD(L"ProracunSipki"), 5030, L""},
    {ZA_PREVOD(L"Sidr"), ZA_PREVOD(L"Sidrenje armature - produzavanje i oblikovanje."), Sidr, 0,
     true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Sidrenje armature"), 580, true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Sidrenje armature"), ZA_PREVOD(L"SidrenjeArmature"), 580, L""},
    {ZA_PREVOD(L"Dodseg"), ZA_PREVOD(L"Dodavanje segmenata na kraj sipke."), Dodseg, 0,
     true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Dodavanje segmenata"), 595, true, ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Dodavanje segmenata"), ZA_PREVOD(L"DodavanjeSegmenata"), 595, L""},
    {ZA_PREVOD(L"Dodseg"), ZA_PREVOD(L"Dodavanje segmenata na kraj sipke."), Dodseg, 0,
     true, ZA_PREVOD(L"Mreza"), ZA_PREVOD(L"Dodavanje segmenata"), 2595, true, ZA_PREVOD(L"Mreza"), ZA_PREVOD(L"Dodavanje segmenata"), ZA_PREVOD(L"DodavanjeSegmenata"), 2595, L""},
    {ZA_PREVOD(L"OCrt"), ZA_PREVOD(L"Postavljanje okvira crteza"), OCrt, 0,
     true, L"", ZA_PREVOD(L"Okvir crteza"), 5020, true, ZA_PREVOD(L"Razno"), ZA_PREVOD(L"Okvir crteza"), ZA_PREVOD(L"OkvirCrteza"), 5020, L""},
    {ZA_PREVOD(L"GOplata"), ZA_PREVOD(L"Grupisanje oplata za koje ce se formirati zajednicka rekapitulacija."), GOplata, 0,
     true, L"", ZA_PREVOD(L"Grupisanje oplata"), 5035, true, ZA_PREVOD(L"Razno"), ZA_PREVOD(L"Grupisanje oplata"), ZA_PREVOD(L"GrupisanjeOplata"), 5035, ZA_PREVOD(L"Grupisanje oplata")},
    {ZA_PREVOD(L"$$ZVXPKOPL"), L"", ZVXPKOPL, 1, false, nullptr, nullptr, 0, false, nullptr, nullptr, nullptr, 0, nullptr},
    {ZA_PREVOD(L"$$QZTTEXT"), L"", CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg, 0,
     false, nullptr, nullptr, 0, false, nullptr, nullptr, nullptr, 0, nullptr},
};
// clang-format on

void RegistrujKomande()
{
    // One set of records for all rows: each row sets every field it hands over, and the texts
    // keep their room from row to row.
    CAcadCmndInfo komanda;
    // The record is reused by the rows that follow, so it holds a row's values just until the next
    // row with a menu item is handed over. The same goes for the command and the toolbar record.
    CAcadMenuInfo meni;
    CAcadToolbarInfo tulbar;
    for (const SKomanda& red : kKomande)
    {
        // A separator leaves the previous command's data in the record. The row with order 3010,
        // for example, still finds the values of TSipka there; the null passed to Add below keeps
        // them from being handed over a second time.
        if (red.ime)
        {
            komanda.m_strName = red.ime;
            komanda.m_strDescription = red.opis;
            komanda.m_pfnHandler = red.funkcija;
            komanda.m_bTransparent = red.transparentna;
        }
        // The flag is tested instead of the text because the menu texts are null in rows without a
        // menu item, and a null must not be assigned to the strings.
        if (red.imaMeni)
        {
            meni.m_strMenu = red.meni;
            meni.m_strItem = red.stavka;
            meni.m_nOrder = red.redMenija;
            meni.m_bShowCommandName = 1;
        }
        if (red.imaTulbar)
        {
            tulbar.m_strToolbar = red.tulbar;
            tulbar.m_strButton = red.dugme;
            tulbar.m_strSmallImage = red.slika;
            tulbar.m_strLargeImage = red.slika;
            tulbar.m_nOrder = red.redTulbara;
            tulbar.m_strExtra = red.dodatak;
        }
        // The flags that guarded the filling choose the pointers too, so a stale record is never
        // passed. Dodseg stands in two rows, once for each of two menus and toolbars, so Add is
        // called twice with the same command name and handler; a change to one row has to be made
        // in the other.
        CAcadCmndRegistry::Instance()->Add(red.ime ? &komanda : nullptr, red.imaMeni ? &meni : nullptr,
                                           red.imaTulbar ? &tulbar : nullptr);
    }
}

// The formwork browser's reactor, one for all drawings.
CDocReactor* gpDocReactor = nullptr;

// Detaches the reactor before deleting it, since the document manager holds the bare pointer and
// would otherwise notify a freed object. Clearing the pointer makes a second call do nothing,
// which InitDocument and Cleanup both need: each may run when no reactor is there.
void UkloniDocReactor()
{
    if (!gpDocReactor) return;
    acDocManager->removeReactor(gpDocReactor);
    delete gpDocReactor;
    gpDocReactor = nullptr;
}

// Ties the module to its loader. Setup registers the commands and loads settings, InitDocument
// installs the reactor, and Cleanup stores the settings and takes the reactor away. What
// InitDocument adds to the document manager, Cleanup must remove.
class CCommandInterface : public TvDllInterface
{
public:
    // Reports success with 1 in every case; no result of the three calls is looked at. The data
    // loaded last is the counterpart of what Cleanup stores first, so the two calls have to stay a
    // pair.
    int Setup(void*) override
    {
        RegistrujKomande();
        NovaVerzija::Registruj();
        CMisc::UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
        return 1;
    }
    // The reactor has to go here at the latest: the document manager would otherwise keep a
    // pointer to an object whose code disappears when the module is unloaded. The reactors are
    // dealt with before the browser is told to close.
    void Cleanup(void*) override
    {
        CMisc::SnimiPodatkeOtklonaCitljivihTekstovaUReg();
        RemoveEditorReactor();
        UkloniDocReactor();
        CloseFormworkBrowser();
    }
    // May be called again for a further drawing. The reactor is then replaced and not added to, so
    // the document manager never holds more than one from this module.
    void InitDocument(void*) override
    {
        // It lives as long as the drawing's database.
        new CAcadTooltipManager;
        // Must come before the assignment below. If the pointer were overwritten first, the
        // earlier reactor would stay registered with nothing left to remove or delete it by.
        UkloniDocReactor();
        gpDocReactor = new CDocReactor;
        // The document manager does not take ownership; the object stays this module's to delete,
        // which UkloniDocReactor does.
        acDocManager->addReactor(gpDocReactor);
    }
    // The commands go straight to CAcadCmndRegistry in Setup, so there is no registry object to
    // hand out and a caller has to accept null.
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

namespace
{
// The dialogs and pictures of the module are found while it is loaded.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    // Runs once per process, at load; thread notices and the detach fall through to the return.
    // Windows holds the loader lock during this call, so nothing registered here may load another
    // library or wait for a thread.
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The handle passed on is this module's own, not that of the host program, whose resources
        // do not hold these dialogs. A dialog class added to the module needs its line here,
        // before anything can open it.
        CDlgBazaPozicija::RegistrujResurse(instance);
        CDlgDodatakDuzinePoz::RegistrujResurse(instance);
        CDlgFormatHartije::RegistrujResurse(instance);
        CDlgNedoumica::RegistrujResurse(instance);
        CDlgOblikovanjeSipki::RegistrujResurse(instance);
        CDlgPreklapanjeUzengije::RegistrujResurse(instance);
        CDlgPrikazEntiteta::RegistrujResurse(instance);
        // This call also registers the item images that the mesh dialog shares, so it is needed
        // even where just the mesh dialog is used.
        CDlgPromenaOplateIPozicije::RegistrujResurse(instance);
        CDlgPromenaOplateIPozicijeMreza::RegistrujResurse(instance);
        CDlgPromenaPozicije::RegistrujResurse(instance);
        CDlgPromenaRazmere::RegistrujResurse(instance);
        CDlgTipSidrenjaArmature::RegistrujResurse(instance);
        CDlgSortPozicija::RegistrujResurse(instance);
        CDlgPozicijeOplata::RegistrujResurse(instance);
        CDlgVidljivost::RegistrujResurse(instance);
        CDlgIzborPrecnikov::RegistrujResurse(instance);
        CDlgBazaTipskihObjekata::RegistrujResurse(instance);
        CDlgTipska::RegistrujResurse(instance);
        CDlgTipskaEdit::RegistrujResurse(instance);
        CDlgTipskaOplata::RegistrujResurse(instance);
        CDlgTipskaOplataEdit::RegistrujResurse(instance);
        CDlgNastavljanjeArmature::RegistrujResurse(instance);
        CKalkulacijaSipkiDlg::RegistrujResurse(instance);
        CGrupisanjeOplataDlg::RegistrujResurse(instance);
        CIzborOplateNemodDlg::RegistrujResurse(instance);
    }
    // On process attach a FALSE would make the load of the module fail; for the other reasons
    // Windows ignores the value.
    return TRUE;
}
} // namespace

// DllMain stands in an unnamed namespace and so has no name the linker could find from outside.
// The macro is given the function here and must stay in the same source, below the definition.
STV_DLL_ENTRY_POINT(DllMain);

// The object is built on the first call and lives until the module goes away. Later calls return
// the same address, and the caller must not delete it.
TV_DLL_INTERFACE_EXPORT
{
    static CCommandInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
