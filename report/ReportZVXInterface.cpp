// The module interface of ReportZVX: its start-up as an extension module of the class library,
// the providers and the hook its Setup installs, its commands, and the command "Izv".
#include "report/ReportZVXInterface.h"
#include "report/model/TabliceSpecifikatora.h"
#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/DlgEksportRtf.h"
#include "report/ui/DlgEksportXML.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportTree.h"
#include "report/ui/ReportUtil.h"
#include "report/ui/StaticZaglavljePreview.h"
#include "report/ui/ZaglavljeCellBorderDlg.h"
#include "report/ui/ZbirnaRekapitulacija.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BlokReference.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/Specifikator.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "uicontrols/StavrixMessageBox.h"
#include "classlib/CDynLinkLibrary.h"
#include "host/AcEditor.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "os/DllMain.h"
#include "ui/RichEditInit.h"

namespace
{
// Shared by the two branches of DllMain: bInitialized tells the attach branch whether
// initialisation is still to do and the detach branch whether there is anything to end.
AFX_EXTENSION_MODULE gReportDLL = {};

// Thread notifications match neither branch and pass through with TRUE. Start-up and shutdown
// mirror each other: what attach creates last, the recapitulation data, detach releases before it
// ends the extension module.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        // The resource registrations below depend on both conditions: they run once, and not at
        // all when the extension module could not be initialised.
        if (!gReportDLL.bInitialized && AfxInitExtensionModule(gReportDLL, instance))
        {
            // The object is not kept here: in MFC its constructor links it into the module's chain
            // of resource libraries, and AfxTermExtensionModule deletes it.
            new CDynLinkLibrary(gReportDLL);
            CFormatHartijeDlg::RegistrujResurse(instance);
            CDlgEksportBVBS::RegistrujResurse(instance);
            CDlgEksportRtf::RegistrujResurse(instance);
            CDlgEksportXML::RegistrujResurse(instance);
            CDlgZbirnaRekapitulacija::RegistrujResurse(instance);
            CReportToolBar::RegistrujResurse(instance);
            CReportTree::RegistrujResurse(instance);
            CStaticZaglavljePreview::RegistrujResurse(instance);
            CZaglavljeCellBorderDlg::RegistrujResurse(instance);
        }
        AfxInitRichEdit();
        g_hReportModule = instance;
        // The null test keeps a single instance, read in before it can be used by a command.
        // Detach sets the pointer back to null, so another attach would create and read it anew.
        if (!gpPodaciZbirneRekapitulacije)
        {
            gpPodaciZbirneRekapitulacije = new CPodaciZbirneRekapitulacije;
            gpPodaciZbirneRekapitulacije->Procitaj();
        }
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        // A report window still open goes before the code it runs.
        if (CReportFrm* okvir = GetReportFrame(); okvir && okvir->m_hWnd) okvir->DestroyWindow();
        if (gpPodaciZbirneRekapitulacije)
        {
            // Written before the delete, since this object is what holds the data to be stored.
            gpPodaciZbirneRekapitulacije->Upisi();
            delete gpPodaciZbirneRekapitulacije;
            gpPodaciZbirneRekapitulacije = nullptr;
        }
        if (gReportDLL.bInitialized)
        {
            AfxTermExtensionModule(gReportDLL);
            gReportDLL.bInitialized = FALSE;
        }
    }
    return TRUE;
}

// Adds one separator, then one entry for each row of the table. The order numbers rise from 5010
// for the separator to 5040 and 5050 for the commands, and the same number serves a command's menu
// item and its toolbar button.
void Registruj()
{
    CAcadCmndRegistry* registar = CAcadCmndRegistry::Instance();
    CAcadMenuInfo separator;
    separator.m_nOrder = 5010;
    separator.m_bShowCommandName = 1;
    registar->Add(nullptr, &separator, nullptr);

    // A further command needs only another row here. The initialisers are positional, so they must
    // follow the order of the fields: name, description, item, handler, order, image, extra.
    struct SKomanda
    {
        const wchar_t *naziv, *opis, *stavka;
        TCmndHandler rukovalac;
        int red;
        const wchar_t *slika, *dodatak;
    } const komande[] = {
        {ZA_PREVOD(L"Izv"), ZA_PREVOD(L"Prelazak u modul za pravljenje izvestaja."), ZA_PREVOD(L"Izvestaj"),
         &Izv, 5040, ZA_PREVOD(L"Izvestaj"), ZA_PREVOD(L"Izvestaj")},
        {ZA_PREVOD(L"ZbRek"), ZA_PREVOD(L"Pravljenje zbirne rekapitulacije vise dokumenata."),
         ZA_PREVOD(L"Zbirna rekapitulacija"), &ZbRek, 5050, ZA_PREVOD(L"ZbirnaRekapitulacija"), L""},
    };
    for (const SKomanda& k : komande)
    {
        // The three descriptions are built afresh for each row, so no value set for one command
        // carries over to the next.
        CAcadCmndInfo komanda;
        komanda.m_strName = k.naziv;
        komanda.m_strDescription = k.opis;
        komanda.m_pfnHandler = k.rukovalac;
        CAcadMenuInfo meni;
        meni.m_strItem = k.stavka;
        meni.m_nOrder = k.red;
        meni.m_bShowCommandName = 1;
        CAcadToolbarInfo tulbar;
        tulbar.m_strToolbar = ZA_PREVOD(L"Razno");
        // The button bears the menu item's text, and the one image name of the row serves both the
        // small and the large picture.
        tulbar.m_strButton = k.stavka;
        tulbar.m_strSmallImage = k.slika;
        tulbar.m_strLargeImage = k.slika;
        tulbar.m_nOrder = k.red;
        tulbar.m_strExtra = k.dodatak;
        registar->Add(&komanda, &meni, &tulbar);
    }
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

CReportInterface::CReportInterface() = default;

// The three static pointers are set before the commands are registered, so the other classes can
// already reach this module's functions once its commands exist.
int CReportInterface::Setup(void*)
{
    CSpecifikator::fnVratiTablicuSpecifikatora = &VratiTablicuSpecifikatora;
    CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca = &VratiTablicuBamTeca;
    CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = &PokreniIzvestajOplate;
    Registruj();
    return 1;
}

// Without a report frame, or with a frame that has no view yet, this does nothing. It stops only
// the drawing; the window itself is destroyed in the detach branch of DllMain.
void CReportInterface::Cleanup(void*)
{
    // A report window still open when the module goes: its drawing thread ends first.
    if (CReportFrm* okvir = GetReportFrame())
        if (okvir->HasView()) okvir->GetView().StopDrawing();
}

void CReportInterface::InitDocument(void*) {}

ACommandRegistry* CReportInterface::GetCommandRegistry()
{
    return nullptr;
}

AClassRegistry* CReportInterface::GetClassRegistry()
{
    return nullptr;
}

// Prepares the drawing in two steps, each of which may ask the user. Declining the first question
// only leaves the block references as they are and goes on; declining the second gives up the
// report and returns false. The explosion comes first so that the entities it frees are in the
// drawing when the document is checked.
bool Izvestaj()
{
    AcDbDatabase* crtez = acdbHostApplicationServices()->workingDatabase();
    if (HasS4BlockRefs(crtez) &&
        CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(
                L"Na crtezu postoje blok reference sa Stavrix-ovim entitima. Oni nece uci u specifikaciju i "
                L"rekapitulaciju. Da li zelite da program eksplodira takve blok reference, da bi njihovi "
                L"entiteti usli u izvestaj?"),
            ZA_PREVOD(L"Upozorenje"), 0x24) == IDYES)
        ExplodeS4BlockRefs(crtez);

    {
        // The inner braces end the manager's life before the report window is created, on the
        // early return as well.
        CBaseManager mgr(crtez, etlLevel1);
        CString poruka;
        int preklapanje = 0;
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            dokument->DopunjavanjeRedBrojevaMontArm(mgr);
            preklapanje = dokument->ProveraPreklapanjaRedBrojevSipakaMontArm(mgr, poruka);
            // Closed before the question below waits for the user; from here on only the message
            // text and the result of the check are needed.
            mgr.closeobj(dokument);
        }
        // Without a document the result stays 0, so no question is asked and the report opens.
        if (preklapanje &&
            CStavrixMessageBox::MessageBoxW(L"$$" + poruka, ZA_PREVOD(L"Upozorenje"), 0x24) != IDYES)
            return false;
    }
    HWND domacin = acedGetAcadFrame()->m_hWnd;
    CReportUtil::InitNizKesiranihFontova();
    return CreateReportFrame(domacin);
}

// The handler the command table points to; it takes nothing and returns nothing, so the result of
// Izvestaj is dropped.
void Izv()
{
    Izvestaj();
}

void PokreniIzvestajOplate(const CId& oplata, int jedanKomad)
{
    // A window already open keeps its own report; nothing is requested then.
    if (GetReportFrame()) return;
    // Izvestaj takes no arguments, so the formwork and the flag travel through shared state and
    // must be set before the call.
    SetRequestedFormwork(oplata);
    COplata::gm_bUTokuIzvestajKolicine1 = jedanKomad;
    // When no window opened, both are put back, or the next plain "Izv" would still find this
    // formwork requested. After a success this function leaves them set.
    if (!Izvestaj())
    {
        SetRequestedFormwork(CId());
        COplata::gm_bUTokuIzvestajKolicine1 = 0;
    }
}

TV_DLL_INTERFACE_EXPORT
{
    static CReportInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
