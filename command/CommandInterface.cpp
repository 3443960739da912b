// The module interface of Command and its command table.
#include "command/CommandHandlers.h"
#include "command/DocReactor.h"
#include "command/Misc.h"
#include "command/NovaVerzija.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
// One row of the command table. A row without a command name is a separator; a row without
// a menu item and a toolbar button is a hidden command.
struct SKomanda
{
    const wchar_t* ime;
    const wchar_t* opis;
    TCmndHandler funkcija;
    BYTE transparentna;
    bool imaMeni;
    const wchar_t* meni;
    const wchar_t* stavka;
    int32_t redMenija;
    bool imaTulbar;
    const wchar_t* tulbar;
    const wchar_t* dugme;
    const wchar_t* slika;
    int32_t redTulbara;
    const wchar_t* dodatak;
};

// clang-format off
const SKomanda kKomande[] = {
    {L"Oplata", L"Pozicije oplata", gfnStartDlgPozicijeOplata, 0,
     true, L"Oplata", L"Pozicije oplata", 10, true, L"Oplata", L"Pozicije oplata", L"PozicijeOplata", 10, L""},
    {L"TSipka", L"Crtanje sipke tipske geometrije predefinisane u bazi tipskih sipki. Pravljenje nove pozicije.", TSipka, 0,
     true, L"Sipka", L"Tipska", 520, true, L"Sipka", L"Tipska", L"Tipska", 520, L"Tipska"},
    {nullptr, nullptr, nullptr, 0, true, L"", L"", 3010, false, nullptr, nullptr, nullptr, 0, nullptr},
    {L"EEdit", L"Uredjivanje selektovanih entiteta.", EEdit, 0,
     true, L"", L"Uredjivanje entiteta", 3020, true, L"Uredjivanje", L"Uredjivanje", L"EditSipke", 3020, L""},
    {L"PPoz", L"Promena pozicije i oplate selektovanih entiteta.", PPoz, 0,
     true, L"", L"Promena pozicije", 3030, true, L"Uredjivanje", L"Promena pozicije", L"PromenaPozicije", 3030, L"Promena pozicije"},
    {L"PRazm", L"Promena razmere selektovanih entiteta.", PRazm, 0,
     true, L"", L"Promena razmere", 3070, true, L"Uredjivanje", L"Promena razmere", L"PromenaRazmere", 3070, L""},
    {L"PUcs", L"Promena korisnickog koordinatnog sistema.", PUcs, 1,
     true, L"", L"Promena UCS", 3075, true, L"Uredjivanje", L"Promena UCS", L"PromenaUCS", 3075, L""},
    {nullptr, nullptr, nullptr, 0, true, L"", L"", 3100, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, true, L"Sipka", L"", 550, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, false, nullptr, nullptr, 0, true, L"Sipka", L"", L"", 550, L""},
    {L"PozS", L"Baza pozicija sipki. Pregled, promena, brisanje, sortiranje i kreiranje novih pozicija sipki.", PozS, 0,
     true, L"Sipka", L"Baza pozicija", 560, true, L"Sipka", L"Baza pozicija", L"BazaPozicija", 560, L"Baza pozicija"},
    {nullptr, nullptr, nullptr, 0, true, L"Sipka", L"", 570, false, nullptr, nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, false, nullptr, nullptr, 0, true, L"Sipka", L"", L"", 570, L""},
    {L"SBaza", L"Baza tipskih sipki - pregled, menjanje i dodavanje novih tipskih sipki.", SBaza, 0,
     true, L"Baze", L"Baza tipskih sipki", 3510, true, L"Baze", L"Baza tipskih sipki", L"BazaTipskihSipki", 3510, L""},
    {L"OBaza", L"Baza tipskih oplata.", OBaza, 0,
     true, L"Baze", L"Baza tipskih oplata", 3520, true, L"Baze", L"Baza tipskih oplata", L"BazaTipskihOplata", 3520, L""},
    {L"MPBaza", L"Baza tipskih mreza u preseku", MPBaza, 0,
     true, L"Baze", L"Baza tipskih mreza u preseku", 3542, true, L"Baze", L"Baza tipskih mreza u preseku", L"BazaTipskihMrezaPres", 3542, L""},
    {L"TOplata", L"Crtanje oplate, predefinisane u bazi tipskih oplata.", TOplata, 0,
     true, L"Oplata", L"Tipska oplata", 20, true, L"Oplata", L"Tipska oplata", L"TipskaOplata", 20, L""},
    {L"LPom", L"Crtanje pomocnih linija.", LPom, 0,
     true, L"Oplata", L"Pomocne linije", 30, true, L"Oplata", L"Pomocne linije", L"PomocneLinije", 30, L""},
    {L"Preopl", L"Pregledac oplata", Preopl, 0,
     true, L"Oplata", L"Pregledac oplata", 40, true, L"Oplata", L"Pregledac oplata", L"IzborOplate", 40, L""},
    {L"Izgled", L"Podesavanje izgleda entiteta.", Izgled, 0,
     true, L"", L"Izgled entiteta", 3040, true, L"Uredjivanje", L"Izgled entiteta", L"IzgledEntiteta", 3040, L"Izgled entiteta"},
    {L"Vident", L"Podesavanje vidljivosti entiteta.", Vident, 1,
     true, L"", L"Vidljivost entiteta", 3050, true, L"Uredjivanje", L"Vidljivost entiteta", L"VidljivostEntiteta", 3050, L""},
    {L"Sakr", L"Sakrivanje selektovanih entiteta.", Sakr, 1,
     true, L"", L"Sakrivanje entiteta", 3060, true, L"Uredjivanje", L"Sakrivanje entiteta", L"SakrivanjeEntiteta", 3060, L""},
    {L"SKalk", L"Mali kalkulator za proracun precnika i broja komada sipki.", SKalk, 1,
     true, L"", L"Proracun sipki", 5030, true, L"Razno", L"Proracun sipki", L"ProracunSipki", 5030, L""},
    {L"Sidr", L"Sidrenje armature - produzavanje i oblikovanje.", Sidr, 0,
     true, L"Sipka", L"Sidrenje armature", 580, true, L"Sipka", L"Sidrenje armature", L"SidrenjeArmature", 580, L""},
    {L"Dodseg", L"Dodavanje segmenata na kraj sipke.", Dodseg, 0,
     true, L"Sipka", L"Dodavanje segmenata", 595, true, L"Sipka", L"Dodavanje segmenata", L"DodavanjeSegmenata", 595, L""},
    {L"Dodseg", L"Dodavanje segmenata na kraj sipke.", Dodseg, 0,
     true, L"Mreza", L"Dodavanje segmenata", 2595, true, L"Mreza", L"Dodavanje segmenata", L"DodavanjeSegmenata", 2595, L""},
    {L"OCrt", L"Postavljanje okvira crteza", OCrt, 0,
     true, L"", L"Okvir crteza", 5020, true, L"Razno", L"Okvir crteza", L"OkvirCrteza", 5020, L""},
    {L"GOplata", L"Grupisanje oplata za koje ce se formirati zajednicka rekapitulacija.", GOplata, 0,
     true, L"", L"Grupisanje oplata", 5035, true, L"Razno", L"Grupisanje oplata", L"GrupisanjeOplata", 5035, L"Grupisanje oplata"},
    {L"$$ZVXPKOPL", L"", ZVXPKOPL, 1, false, nullptr, nullptr, 0, false, nullptr, nullptr, nullptr, 0, nullptr},
    {L"$$QZTTEXT", L"", CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg, 0,
     false, nullptr, nullptr, 0, false, nullptr, nullptr, nullptr, 0, nullptr},
};
// clang-format on

void RegistrujKomande()
{
    for (const SKomanda& red : kKomande)
    {
        CAcadCmndInfo komanda;
        CAcadMenuInfo meni;
        CAcadToolbarInfo tulbar;
        if (red.ime)
        {
            komanda.m_strName = red.ime;
            komanda.m_strDescription = red.opis;
            komanda.m_pfnHandler = red.funkcija;
            komanda.m_bTransparent = red.transparentna;
        }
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
        CAcadCmndRegistry::Instance()->Add(red.ime ? &komanda : nullptr, red.imaMeni ? &meni : nullptr,
                                           red.imaTulbar ? &tulbar : nullptr);
    }
}

// The formwork browser's reactor, one for all drawings.
CDocReactor* gpDocReactor = nullptr;

void UkloniDocReactor()
{
    if (!gpDocReactor) return;
    acDocManager->removeReactor(gpDocReactor);
    delete gpDocReactor;
    gpDocReactor = nullptr;
}

class CCommandInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        RegistrujKomande();
        NovaVerzija::Registruj();
        CMisc::UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
        return 1;
    }
    void Cleanup(void*) override
    {
        CMisc::SnimiPodatkeOtklonaCitljivihTekstovaUReg();
        RemoveEditorReactor();
        UkloniDocReactor();
        CloseFormworkBrowser();
    }
    void InitDocument(void*) override
    {
        UkloniDocReactor();
        gpDocReactor = new CDocReactor;
        acDocManager->addReactor(gpDocReactor);
    }
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CCommandInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
