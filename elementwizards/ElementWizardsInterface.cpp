// The module interface of ElementWizards: its start-up as an extension module of the class
// library, the wizard data factories and the module-wide objects made at load, the two
// commands its Setup registers, and the table of the wizards' entries by kind.
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/beam/ui/KomandaKontGreda.h"
#include "elementwizards/beam/ui/KontGreda1Dlg.h"
#include "elementwizards/beam/ui/KontGreda3Dlg.h"
#include "elementwizards/beam/ui/KontGreda4Dlg.h"
#include "elementwizards/beam/ui/KontGredaKonz2Dlg.h"
#include "elementwizards/beam/ui/KontGredaSekGrDlg.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/column/ui/KomandaStub.h"
#include "elementwizards/column/ui/StubDlg1.h"
#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "elementwizards/wall/ui/ArmBetZid2Dlg.h"
#include "elementwizards/column/ui/StubDlg2.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaZSL.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaZSL.h"
#include "elementwizards/footing/ui/KomandeTemelja.h"
#include "elementwizards/framework/ParametarskiWizard.h"
#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/stair/ui/KomandaJednokrakoStepeniste.h"
#include "elementwizards/wall/WizardArmBetZid.h"
#include "elementwizards/wall/ui/KomandaArmBetZid.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/ZaPrevod.h"
#include "tvdll/TvDllInterface.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/Arx.h"
#include "os/DllMain.h"

#include <new>

namespace
{
template <class T> AWizardData* Napravi()
{
    return new (std::nothrow) T;
}

// In this order: built at load, destroyed at unload in reverse.
CRegisterWizardFactory gFabrikaTemeljnaStopa(ewiTemeljnaStopa, &NapraviWizardTemeljnaStopa);
CRegisterWizardFactory gFabrikaTemeljnaTraka(ewiTemeljnaTraka, &NapraviWizardTemeljnaTraka);
CRegisterWizardFactory gFabrikaJednokrakoStepeniste(ewiJednokrakoStepeniste,
                                                    &NapraviWizardJednokrakoStepeniste);
CRegisterWizardFactory gFabrikaPotporniZid(ewiPotporniZid, &NapraviWizardPotporniZid);
CRegisterWizardFactory gFabrikaParametarskiWizard(ewiParametarskiWizard, &Napravi<CParametarskiWizard>);
CRegisterWizardFactory gFabrikaKontGreda(ewiKontGreda, &Napravi<CWizardKontGreda>);
CRegisterWizardFactory gFabrikaArmBetZid(ewiArmBetZid, &NapraviWizardArmBetZid);
CRegisterWizardFactory gFabrikaStub(ewiStub, &NapraviWizardStub);

AFX_EXTENSION_MODULE gElementWizardsDLL = {};

const wchar_t kMeni[] = ZA_PREVOD(L"Radionica slozenih elemenata");
const wchar_t kTulbar[] = ZA_PREVOD(L"Radionica");

// One command with its menu item and toolbar button; the tooltip is the description.
void DodajKomandu(const wchar_t* naziv, const wchar_t* opis, TCmndHandler rukovalac, const wchar_t* stavka,
                  int red, const wchar_t* slika)
{
    CAcadCmndInfo komanda;
    komanda.m_strName = naziv;
    komanda.m_strDescription = opis;
    komanda.m_pfnHandler = rukovalac;
    CAcadMenuInfo meni;
    meni.m_strMenu = kMeni;
    meni.m_strItem = stavka;
    meni.m_nOrder = red;
    meni.m_bShowCommandName = 1;
    CAcadToolbarInfo tulbar;
    tulbar.m_strToolbar = kTulbar;
    tulbar.m_strButton = opis;
    tulbar.m_strSmallImage = slika;
    tulbar.m_strLargeImage = slika;
    tulbar.m_nOrder = red;
    CAcadCmndRegistry::Instance()->Add(&komanda, &meni, &tulbar);
}

class CElementWizardsInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        DodajKomandu(ZA_PREVOD(L"NElem"), ZA_PREVOD(L"Pravljenje novog slozenog elementa u radionici."),
                     &WizardNew, ZA_PREVOD(L"Pravljenje novog slozenog elementa"), 2810,
                     ZA_PREVOD(L"WizardNew"));
        DodajKomandu(ZA_PREVOD(L"EElem"),
                     ZA_PREVOD(L"Editovanje slozenog elementa napravljenog u radionici."), &WizardEdit,
                     ZA_PREVOD(L"Editovanje slozenog elementa"), 2820, ZA_PREVOD(L"WizardEdit"));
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
        if (!gElementWizardsDLL.bInitialized && AfxInitExtensionModule(gElementWizardsDLL, instance))
        {
            ghElementWizardsInstance = gElementWizardsDLL.hModule;
            new CDynLinkLibrary(gElementWizardsDLL);
            CDlgNoviWizard::RegistrujResurse(instance);
            CStubDlg1::RegistrujResurse(instance);
            CStubDlg2::RegistrujResurse(instance);
            CArmBetZid1Dlg::RegistrujResurse(instance);
            CArmBetZid2Dlg::RegistrujResurse(instance);
            CKontGreda1Dlg::RegistrujResurse(instance);
            CKontGredaKonz2Dlg::RegistrujResurse(instance);
            CKontGreda4Dlg::RegistrujResurse(instance);
            CKontGreda3Dlg::RegistrujResurse(instance);
            CKontGredaSekGrDlg::RegistrujResurse(instance);
            CDlgTemeljnaStopaOplata::RegistrujResurse(instance);
            CDlgTemeljnaStopaZSL::RegistrujResurse(instance);
            CDlgTemeljnaStopaArmatura::RegistrujResurse(instance);
            CDlgTemeljnaStopaPrikaz::RegistrujResurse(instance);
            CDlgTemeljnaTrakaOplata::RegistrujResurse(instance);
            CDlgTemeljnaTrakaZSL::RegistrujResurse(instance);
            CDlgTemeljnaTrakaArmatura::RegistrujResurse(instance);
            CDlgTemeljnaTrakaPrikaz::RegistrujResurse(instance);
            RegistrujStraniceStepenista(instance);
            RegistrujStranicePotpornogZida(instance);
        }
    }
    else if (reason == DLL_PROCESS_DETACH && gElementWizardsDLL.bInitialized)
    {
        AfxTermExtensionModule(gElementWizardsDLL);
        gElementWizardsDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

void PokreniNoviWizard(EWizardID id)
{
    switch (id)
    {
    case ewiTemeljnaStopa:
        NoviTemeljSamac();
        break;
    case ewiTemeljnaTraka:
        NovaTemeljnaTraka();
        break;
    case ewiJednokrakoStepeniste:
        KomandaJednokrakoStepeniste(nullptr);
        break;
    case ewiPotporniZid:
        KomandaPotporniZid(nullptr);
        break;
    case ewiKontGreda:
        KomandaKontGreda(nullptr);
        break;
    case ewiArmBetZid:
        KomandaArmBetZid(nullptr);
        break;
    case ewiStub:
        KomandaStub(nullptr);
        break;
    case ewiParametarskiWizard:
    case ewiNepoznat:
        break;
    }
}

void PokreniWizard(const AWizardData& podaci)
{
    switch (podaci.GetWizardID())
    {
    case ewiTemeljnaStopa:
    {
        SKontekstTemeljneStope kontekst;
        KomandaTemeljnaStopaWizard(kontekst, &podaci);
        break;
    }
    case ewiTemeljnaTraka:
    {
        CMaterijalizatorTemeljneTrake stanje(nullptr);
        KomandaTemeljnaTrakaWizard(stanje, &podaci);
        break;
    }
    case ewiJednokrakoStepeniste:
        KomandaJednokrakoStepeniste(&podaci);
        break;
    case ewiPotporniZid:
        KomandaPotporniZid(&podaci);
        break;
    case ewiKontGreda:
        KomandaKontGreda(&podaci);
        break;
    case ewiArmBetZid:
        KomandaArmBetZid(&podaci);
        break;
    case ewiStub:
        KomandaStub(&podaci);
        break;
    case ewiParametarskiWizard:
    case ewiNepoznat:
        break;
    }
}

TV_DLL_INTERFACE_EXPORT
{
    static CElementWizardsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
