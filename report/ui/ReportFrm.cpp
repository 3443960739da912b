/*
 * Runs the single report window, from collecting the formwork to building the tables and keeping
 * view, tree and status bar in step. CreateReportFrame constructs the frame, and the constructor
 * loads the settings and does the first RebuildReport before any window exists; OnCreate then
 * makes the panes and bars. Toolbar commands arrive in OnCommand, and a changed format goes
 * through rebuild, page breaking and redraw in that order. OnClose puts back what opening changed
 * in the host, and the destructor writes the settings to the drawing and frees the side drawings.
 */
#include "report/ui/ReportFrm.h"
#include "report/ui/RtfHeaderPicture.h"
#include "report/ui/RtfSketchPicture.h"
#include "report/Rtf/RtfTabela.h"
#include "report/ui/ZbirnaRekapitulacija.h"
#include "report/model/CitacDokumenta.h"
#include "report/model/ObnovaIzvestaja.h"
#include "report/Rtf/RTFHeader.h"
#include "report/Rtf/RtfPaper.h"
#include "report/tables/CrtezTabele.h"
#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/ExportReportTables.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/ReportTree.h"
#include "report/ui/XMLExport.h"
#include "report/ui/RtfExport.h"
#include "report/ui/ReportUtil.h"
#include "command/core/ZakljucavanjeDokumenta.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/StavrixMessageBox.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/IdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/S4Entity.h"
#include "entitystore/creation/Otvoreno.h"
#include "gfxcontext/GraphicStyle.h"
#include "hostcadsvc/AcadToolbarState.h"
#include "settings/AcadTextStyle.h"
#include "uicontrols/ButtonST.h"
#include "host/AcEditor.h"
#include "host/Aced.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/DwgFiler.h"
#include "host/DbSymbolTable.h"
#include "host/CWinApp.h"
#include "host/HostAppServices.h"
#include "ui/CMenu.h"
#include "ui/CStatic.h"

#include <algorithm>
#include <memory>
#include <vector>

// Run-time creation calls a constructor without arguments, so CReportFrm() has to exist beside the
// one that takes side drawings.
IMPLEMENT_DYNCREATE(CReportFrm, CFrameWnd)

HINSTANCE g_hReportModule = nullptr;

// RebuildReport gets its data source through this pointer, so another factory can be set without
// touching the frame. The caller owns the returned source; after a null result RebuildReport only
// prepares the table lists.
AIzvorPodatakaIzvestaja* (*CReportFrm::s_pfnNapraviIzvor)(const OCArray<AcDbDatabase*>&) =
    &NapraviIzvorPodatakaIzvestaja;

namespace
{
// Does not own the frame. CreateReportFrame sets it, OnClose and the destructor clear it, and
// while it is set no second report window can be opened.
CReportFrm* gpOkvir = nullptr;
HWND ghDomacin = nullptr;
// The autosave interval, in minutes, that OnClose puts back.
short gnSnimanje = 10;
// A request for one formwork, used up by the next frame's constructor.
CId gidZahtevanaOplata;

// Frees the drawings and then empties the array, so a second call on the same array finds nothing
// left to free.
void OslobodiSporedneCrteze(OCArray<AcDbDatabase*>& crtezi)
{
    for (int i = 0; i < crtezi.GetSize(); ++i)
        OslobodiCrtez(crtezi[i]);
    crtezi.RemoveAll();
}

// Gives 0 both when autosave is off and when the variable cannot be read as a short;
// CreateReportFrame treats the two alike.
short ProcitajSnimanje()
{
    resbuf rb{};
    return acedGetVar(L"SAVETIME", &rb) == RTNORM && rb.restype == RTSHORT ? (short)rb.resval.rint : 0;
}

void PostaviSnimanje(short vrednost)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = vrednost;
    acedSetVar(L"SAVETIME", &rb);
}

// The application's wait cursor for the life of the object.
class CCekanje
{
public:
    CCekanje() { AfxGetApp()->BeginWaitCursor(); }
    ~CCekanje() { AfxGetApp()->EndWaitCursor(); }
    // The begin and end calls must pair up: a copy would end the wait cursor twice after one
    // start.
    CCekanje(const CCekanje&) = delete;
    CCekanje& operator=(const CCekanje&) = delete;
};

// A plain function, because the constructor installs it through a function pointer that carries no
// object.
int PlanoviPoOplatama(const CReportFrm& okvir)
{
    return okvir.GetCuttingPlansPerFormwork();
}

// Looks the frame up on every call instead of remembering it, so after the window has closed
// callers get null and not a stale pointer.
const CReportSettings* PodesavanjaOkvira()
{
    const CReportFrm* okvir = GetReportFrame();
    return okvir ? &okvir->GetReportSettings() : nullptr;
}

// Host notation converted to the report language's code page, transliterated when the display
// shows another character set.
CString ZaPrikaz(const CString& tekst)
{
    CString rezultat = ConvertAcadUnicodeToANSI(tekst, gPySubLang.GetCurrentCodePage());
    if (gPySubLang.GetCurrentCharacterSet() != ClTranslator::GetDisplayCharacterSet())
        rezultat = Latinizator(rezultat, (unsigned)gPySubLang.GetCurrentCodePage());
    return rezultat;
}

// The drawing's text styles as filed, one record after another: what the product entities draw
// their texts with.
std::vector<BYTE> ZapisStilovaTeksta(AcDbDatabase* crtez)
{
    std::vector<BYTE> zapis;
    AcDbTextStyleTable* tabela = nullptr;
    // An empty result means there is no drawing or its style table cannot be opened.
    if (!crtez || crtez->getTextStyleTable(tabela, AcDb::kForRead) != Acad::eOk) return zapis;
    AcDbSymbolTableIterator* it = nullptr;
    tabela->newIterator(it);
    std::unique_ptr<AcDbSymbolTableIterator> vlasnik(it);
    for (it->start(); it && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* zapisStila = nullptr;
        if (it->getRecord(zapisStila, AcDb::kForRead) != Acad::eOk) continue;
        AcDbDwgFiler filer(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
        filer.setDatabase(crtez);
        zapisStila->dwgOutFields(&filer);
        zapisStila->close();
        const std::vector<BYTE>& bajtovi = filer.bytes();
        const size_t duzina = bajtovi.size();
        // The length is written before the bytes so that record boundaries count in the
        // comparison. Without it, records "ab" and "c" would give the same bytes as "a" and "bc".
        zapis.insert(zapis.end(), (const BYTE*)&duzina, (const BYTE*)&duzina + sizeof duzina);
        zapis.insert(zapis.end(), bajtovi.begin(), bajtovi.end());
    }
    tabela->close();
    return zapis;
}
} // namespace

// Forgets the report's drawing when the host destroys it.
class CReportFrm::CPracenjeCrteza : public AcDbDatabaseReactor
{
public:
    explicit CPracenjeCrteza(AcDbDatabase* crtez) : m_pCrtez(crtez)
    {
        if (m_pCrtez) m_pCrtez->addReactor(this);
    }
    ~CPracenjeCrteza() override
    {
        if (m_pCrtez) m_pCrtez->removeReactor(this);
    }
    CPracenjeCrteza(const CPracenjeCrteza&) = delete;
    CPracenjeCrteza& operator=(const CPracenjeCrteza&) = delete;
    // Once the host destroys the drawing the pointer is null, so the destructor does not
    // unregister from a dead object and GetReportDatabase reports that there is no drawing.
    void goodbye(const AcDbDatabase*) override { m_pCrtez = nullptr; }

    AcDbDatabase* m_pCrtez;
};

CReportFrm* GetReportFrame()
{
    return gpOkvir;
}

// Has to be called before the frame is constructed. The constructor copies the id and clears it,
// so one request limits one report only.
void SetRequestedFormwork(const CId& formwork)
{
    gidZahtevanaOplata = formwork;
}

const CId& GetModuleRequestedFormwork()
{
    return gidZahtevanaOplata;
}

CReportFrm::CReportFrm() : CReportFrm(nullptr) {}

// The tracker of the working drawing is made in the initializer list because the body reaches the
// drawing through GetReportDatabase, which reads it.
CReportFrm::CReportFrm(const OCArray<AcDbDatabase*>* sideDrawings)
    : m_pCrtez(std::make_unique<CPracenjeCrteza>(acdbHostApplicationServices()->workingDatabase()))
{
    // Paired with the popResourceHandle at the end of the destructor.
    acDocManager->pushResourceHandle(g_hReportModule);
    g_pfnPlanoviPoOplatamaOkvira = &PlanoviPoOplatama;
    g_pfnRtfReportSettings = &PodesavanjaOkvira;
    g_pfnRtfHeaderPicture = &RtfHeaderPicture;
    g_pfnRtfHeaderCellText = &RtfHeaderCellText;
    g_pfnRtfSketchPicture = &RtfSketchPicture;
    // Taken over before NapraviSkupOplata, which reads it, and cleared at the source so that the
    // next report is not limited to the same formwork.
    m_idRequestedFormwork = gidZahtevanaOplata;
    gidZahtevanaOplata = CId();
    // With side drawings the frame takes over their pointers and m_pFormworkSet stays null. A null
    // or an empty array both mean a report on the working drawing's own formwork.
    if (sideDrawings && sideDrawings->GetSize() > 0)
        m_sideDrawings = *sideDrawings;
    else
        NapraviSkupOplata();

    // The character set is a static shared by all graphic styles; the old value is kept for the
    // destructor to put back.
    m_byOldCharset = CGraphicStyle::s_byCharset;
    CGraphicStyle::s_byCharset = gPySubLang.GetCurrentCharacterSet();

    if (AcDbDatabase* crtez = GetReportDatabase())
    {
        CBaseManager mgr(crtez, etlLevel1);
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            m_nCuttingPlansPerFormwork = dokument->DajPodatkePlanaSecenja().m_nPlanoviPoOplatama;
            m_nSingleMeshCuttingPlan = dokument->GetJedinstvenPlanSecenjaMreza();
            mgr.closeobj(dokument);
        }
    }
    m_nMultiPageCount = 2;
    m_nSettingsCrc = 0;
    CCitacDokumenta(GetReportDatabase()).LoadReportSettings(m_settings);
    // The settings must be loaded by now, since the rebuild reads them. There is no view yet, so
    // this first build takes no lock.
    RebuildReport(true);
}

void CReportFrm::RebuildReport(bool full)
{
    // PartialDirty stands to the left of the || so that the settings check also runs when full is
    // true.
    const bool obnoviti = m_settings.PartialDirty(egaSadrzaj, m_nSettingsCrc) || full;
    const CCekanje cekanje;
    // The view's drawing reads the report's tables.
    std::unique_lock<std::shared_mutex> zakljucano;
    if (m_pView) zakljucano = m_pView->LockForChange();
    if (!obnoviti)
    {
        // The content settings are unchanged, so no data source is created and only the table
        // lists are prepared again.
        PripremiListeTabela(m_report, false);
        return;
    }
    std::unique_ptr<AIzvorPodatakaIzvestaja> izvor(s_pfnNapraviIzvor(m_sideDrawings));
    if (izvor)
    {
        // The source borrows the set. The frame keeps ownership and outlives the source, which
        // ends with this method.
        izvor->m_pOplateZaIzvestaj = m_pFormworkSet.get();
        SParametriObnove parametri;
        parametri.m_pSettings = &m_settings;
        parametri.m_bSporedniCrtezi = m_sideDrawings.GetSize() > 0;
        parametri.m_idZahtevanaOplata = m_idRequestedFormwork;
        parametri.m_nPlanoviPoOplatama = m_nCuttingPlansPerFormwork;
        parametri.m_nJedinstvenPlanMreza = m_nSingleMeshCuttingPlan;
        parametri.m_bFull = full;
        ObnoviIzvestaj(m_report, *izvor, parametri);
        // What did not open is left out of the report and told once, the view free again.
        std::vector<CString> nedostupni = m_nedostupneOplate;
        // The source's findings go into a copy, so the frame's own list stays as NapraviSkupOplata
        // left it.
        izvor->DajNedostupne(nedostupni);
        if (!nedostupni.empty())
        {
            // The message box runs its own message loop. With the exclusive lock still held,
            // drawing that needs the tables would be stuck until the box closes.
            if (zakljucano.owns_lock()) zakljucano.unlock();
            CString tekst = CString(L"$$") + gPyLang.Do(ZA_PREVOD(L"Objekat nije dostupan."));
            for (const CString& opis : nedostupni)
                tekst += L"\n" + opis;
            CStavrixMessageBox::MessageBoxW(tekst, ZA_PREVOD(L"Greska"), MB_OK | MB_ICONERROR);
        }
    }
    else
        PripremiListeTabela(m_report, true);
}

// Chooses the formwork in steps: the members of the drawing's current group, or all when no group
// is set; all again when the group has no members; and at the end a requested formwork alone. With
// 5 formworks, 2 of them in the group, the set holds 2; with none in the group it holds 5; with a
// request it holds 1.
void CReportFrm::NapraviSkupOplata()
{
    m_pFormworkSet = std::make_unique<CSkupIdova>(10);
    m_nedostupneOplate.clear();
    AcDbDatabase* crtez = GetReportDatabase();
    if (!crtez) return;
    CBaseManager mgr(crtez, etlLevel1);
    CDokument* dokument = CDokument::getR(mgr);
    if (!dokument) return;
    const CString grupa = dokument->GetImeTekGrupe();
    // Holds every formwork that opened, whatever its group, so the fallback below need not walk
    // the document again.
    OCArray<CId> sve;
    if (std::unique_ptr<AObjectIdArray> lista{dokument->ObjectArrayR(0)})
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const CId id = lista->DajId(i);
            TOtvoreno<const COplata> oplata(mgr, id);
            if (!oplata)
            {
                // Only the description is kept; RebuildReport shows it to the user.
                m_nedostupneOplate.push_back(id.GetDesc());
                continue;
            }
            sve.Add(id);
            if (grupa.IsEmpty() || oplata->GetImeGrupe() == grupa) m_pFormworkSet->SetAt(id, 1);
        }
    // The document is open for reading and is closed here before getW opens it for writing.
    mgr.closeobj(dokument);
    if (m_pFormworkSet->IsEmpty() && !grupa.IsEmpty())
    {
        // A group that no formwork has is cleared; the report covers them all.
        if (CDokument* upis = CDokument::getW(mgr))
        {
            upis->SetImeTekGrupe(CString());
            mgr.closeobj(upis);
        }
        for (int i = 0; i < sve.GetSize(); ++i)
            m_pFormworkSet->SetAt(sve[i], 1);
    }
    if (!m_idRequestedFormwork.IsNull())
    {
        // Comes last so that the request overrides whatever the group rules put in the set.
        m_pFormworkSet->RemoveAll();
        m_pFormworkSet->SetAt(m_idRequestedFormwork, 1);
    }
}

// Null when there was no working drawing at construction, and again once the host has destroyed
// it, so callers test the result each time.
AcDbDatabase* CReportFrm::GetReportDatabase() const
{
    return m_pCrtez ? m_pCrtez->m_pCrtez : nullptr;
}

CReportFrm::~CReportFrm()
{
    // Drawing stops before the data it reads goes away. The settings are written next, while
    // m_pCrtez still exists, because VratiPodesavanjaUCrtez finds the drawing through it.
    if (m_pView) m_pView->StopDrawing();
    VratiPodesavanjaUCrtez();
    CGraphicStyle::s_byCharset = m_byOldCharset;
    OslobodiSporedneCrteze(m_sideDrawings);
    m_pFormworkSet.reset();
    COplata::gm_bUTokuIzvestajKolicine1 = 0;
    m_pCrtez.reset();
    // OnClose normally clears the pointer earlier; this covers a frame destroyed without it.
    if (gpOkvir == this) gpOkvir = nullptr;
    acDocManager->popResourceHandle();
}

// Reads first, and opens the document for writing only if its report flag is not set or its stored
// settings differ from m_settings. Closing an unchanged report therefore writes nothing to the
// drawing.
void CReportFrm::VratiPodesavanjaUCrtez()
{
    AcDbDatabase* crtez = GetReportDatabase();
    if (!crtez) return;
    CBaseManager mgr(crtez, etlLevel1);
    bool upisati = true;
    if (CDokument* dokument = CDokument::getR(mgr))
    {
        upisati = !dokument->GetInitReport() ||
                  !CReportSettings::AreEqual(dokument->GetReportSettingsR(), m_settings);
        mgr.closeobj(dokument);
    }
    else
        return;
    if (!upisati) return;

    // The text styles and entities of the report's drawing, also when another one is current.
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* radni = servisi->workingDatabase();
    BYTE zakljucao = 0;
    // The lock is asked for only when the report's drawing is the working one. Otherwise zakljucao
    // stays 0, and that value goes to the unlock call at the end.
    if (radni == crtez) LockCurrentDocumentIfUnlocked(zakljucao);
    if (CDokument* dokument = CDokument::getW(mgr))
    {
        if (!dokument->GetInitReport()) dokument->SetInitReport(1);
        dokument->GetReportSettingsW() = m_settings;
        // Both values are copied out because the document is closed before the text styles are
        // updated.
        const double razmera = dokument->GetRazmera();
        const double metara = dokument->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(dokument);
        servisi->setWorkingDatabase(crtez);
        // The entities draw nothing of the report's settings: those that draw texts are drawn
        // again only when the text styles changed.
        const std::vector<BYTE> stilovi = ZapisStilovaTeksta(crtez);
        UpdateDatabaseTextStyles(metara, razmera);
        if (ZapisStilovaTeksta(crtez) != stilovi) RegenEntitiesWithTexts();
        servisi->setWorkingDatabase(radni);
    }
    UnlockCurrentDocumentIfLocked(zakljucao);
}

// The splitter creates the tree pane from this run-time class, so the class can be exchanged
// without changing OnCreateClient.
const CRuntimeClass* CReportFrm::s_pTreeClass = RUNTIME_CLASS(CReportTree);

// Runs inside CFrameWnd::OnCreate, so both panes exist when OnCreate continues. Until m_pView is
// set here, OnCommand and OnUpdateCmdUI do nothing.
BOOL CReportFrm::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    CRect klijent;
    GetClientRect(&klijent);
    if (!m_splitter.CreatePanes(this, klijent, context, s_pTreeClass)) return FALSE;
    m_pView = m_splitter.GetReportView();
    return TRUE;
}

int CReportFrm::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    // The bars come before RecalcLayout, which places them, and the status bar before
    // UpdateReportStatus, because without its window SetStatus merely stores the texts.
    m_statusBar.Create(this);
    m_mainBar.Create(this);
    m_sideBar.Create(this);
    RecalcLayout();
    UpdateReportStatus(this);
    CReportTree* stablo = m_splitter.GetReportTree();
    stablo->OnInitialUpdate();
    // The tree is filled before its pages are mapped, the same order as after a format change.
    stablo->RebuildTree();
    stablo->MapPages();
    stablo->SetFocus();
    return 0;
}

// Reports the background as erased without painting it, which avoids flicker behind the panes and
// bars.
BOOL CReportFrm::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CReportFrm::SetStatus(const CString& text, const CString& pages)
{
    m_strStatusText = text;
    m_strStatusPages = pages;
    if (m_statusBar.m_hWnd)
    {
        m_statusBar.SetText(text);
        m_statusBar.SetPaneText(1, pages);
    }
}

void UpdateReportStatus(CReportFrm* frame)
{
    if (!frame || !frame->HasView()) return;
    CReportView& pogled = frame->GetView();
    const int broj = pogled.GetPageCount();
    int prva = 0, poslednja = 0;
    pogled.GetShownPageRange(prva, poslednja);
    if (broj < pogled.m_nPagesPerScreen) poslednja = prva;
    // Page indices count from 0 inside and from 1 for the user: a shown range of 0 to 1 is passed
    // on as 1 and 2.
    const CString strane = CReportStatusBar::PagesText(broj, prva + 1, poslednja + 1);

    CString imena;
    int prviTip = 0, poslednjiTip = 0, strana = 0, tabela = 0;
    // Names every table type from that of the first shown page to that of the last. Types 2 to 4
    // give three titles joined by commas; an empty title adds neither text nor comma. If either
    // page is not found, the names stay blank.
    if (pogled.FindPage(prva, prviTip, strana, tabela) &&
        pogled.FindPage(poslednja, poslednjiTip, strana, tabela))
        for (int tip = prviTip; tip <= poslednjiTip; ++tip)
        {
            const CString ime = frame->GetReportSettings().FormatTabele((ETipTabele)tip).m_strNaslov;
            if (!imena.IsEmpty() && !ime.IsEmpty()) imena += L", ";
            imena += ime;
        }
    frame->SetStatus(ZaPrikaz(imena), strane);
}

// With viseStrana the number is also remembered for the multi-page button. After choosing 4 and
// then a single page, that button brings back 4; before any choice it gives 2.
void CReportFrm::PostaviBrojStrana(int strane, bool viseStrana)
{
    if (viseStrana) m_nMultiPageCount = strane;
    GetView().SetPagesPerScreen(strane);
}

void CReportFrm::ShowPagesMenu(CPoint point)
{
    // A layout is offered when the report has at least one page fewer than it shows. With 3 pages,
    // the layouts 2, 3 and 4 are available and 6 is grey. OnUpdateCmdUI uses the same limits, so
    // change both together.
    const int strane = GetView().GetPageCount();
    struct
    {
        UINT id;
        int broj;
        bool sivo;
    } const stavke[] = {{eKomStrane2, 2, strane <= 0},
                        {eKomStrane3, 3, strane < 2},
                        {eKomStrane4, 4, strane < 3},
                        {eKomStrane6, 6, strane < 5}};
    CMenu meni;
    meni.CreatePopupMenu();
    for (const auto& s : stavke)
    {
        UINT zastavice = MF_STRING;
        if (s.sivo) zastavice |= MF_GRAYED;
        if (s.broj == GetView().m_nPagesPerScreen) zastavice |= MF_CHECKED;
        CString tekst;
        tekst.Format(L"%d", s.broj);
        meni.AppendMenu(zastavice, s.id, tekst);
    }
    // The chosen item comes back to this window as a command and is carried out in OnCommand.
    meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL CReportFrm::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* zaglavlje = (const NMHDR*)lParam;
    if (zaglavlje && zaglavlje->code == TBN_DROPDOWN)
    {
        *result = 0;
        if (zaglavlje->idFrom == kGlavniTulbar)
        {
            const auto* dugme = (const NMTOOLBARW*)lParam;
            // The button's rectangle is in toolbar coordinates, while the menu needs a screen
            // position, hence the conversion. The menu opens at the button's lower left corner.
            CPoint tacka(dugme->rcButton.left, dugme->rcButton.bottom);
            ::ClientToScreen(zaglavlje->hwndFrom, &tacka);
            ShowPagesMenu(tacka);
        }
        // Drop-down notices from other toolbars end here too, with no menu shown.
        return TRUE;
    }
    return CFrameWnd::OnNotify(wParam, lParam, result);
}

void CReportFrm::OnUpdateCmdUI(CCmdUI* ui)
{
    if (!m_pView) return;
    switch (ui->m_nID)
    {
    case eKomStranaGore:
        ui->Enable(GetView().CanPageUp());
        break;
    case eKomStranaDole:
        ui->Enable(GetView().CanPageDown());
        break;
    case eKomViseStrana:
        ui->Enable(GetView().GetPageCount() > 1);
        break;
    case eKomZumSve:
    case eKomZumProzor:
    case eKomZumDinamicki:
    case eKomZumPomeri:
        ui->Enable(GetView().IsIdle());
        break;
    case eKomZumPrethodni:
        ui->Enable(GetView().CanZoomPrevious());
        break;
    case eKomStrane2:
        ui->Enable(GetView().GetPageCount() > 0);
        break;
    case eKomStrane3:
        ui->Enable(GetView().GetPageCount() >= 2);
        break;
    case eKomStrane4:
        ui->Enable(GetView().GetPageCount() >= 3);
        break;
    case eKomStrane6:
        ui->Enable(GetView().GetPageCount() >= 5);
        break;
    default:
        break;
    }
}

BOOL CReportFrm::OnCommand(WPARAM wParam, LPARAM)
{
    // The commands below work through the view, so none is accepted before the panes exist.
    if (!m_pView) return FALSE;
    switch (LOWORD(wParam))
    {
    case eKomStranaGore:
        GetView().PageUp();
        return TRUE;
    case eKomStranaDole:
        GetView().PageDown();
        return TRUE;
    case eKomJednaStrana:
        PostaviBrojStrana(1, false);
        return TRUE;
    case eKomViseStrana:
        PostaviBrojStrana(m_nMultiPageCount, false);
        return TRUE;
    case eKomStrane2:
        PostaviBrojStrana(2, true);
        return TRUE;
    case eKomStrane3:
        PostaviBrojStrana(3, true);
        return TRUE;
    case eKomStrane4:
        PostaviBrojStrana(4, true);
        return TRUE;
    case eKomStrane6:
        PostaviBrojStrana(6, true);
        return TRUE;
    case eKomZumSve:
        GetView().ZoomAll();
        return TRUE;
    case eKomZumProzor:
        GetView().ZoomWindow();
        return TRUE;
    case eKomZumPrethodni:
        GetView().ZoomPrevious();
        return TRUE;
    case eKomZumDinamicki:
        GetView().ToggleDynamicZoom();
        return TRUE;
    case eKomZumPomeri:
        GetView().ToggleDynamicPan();
        return TRUE;
    case eKomFormatiranje:
        FormatiranjeIzvestaja();
        return TRUE;
    case eKomStampa:
        GetView().Print();
        return TRUE;
    case eKomEksportNaCrtez:
        // The frame may already be deleted when this returns, so no member may be used after it.
        EksportNaCrtez();
        return TRUE;
    case eKomEksportRtf:
    {
        CRtfExportProgress napredak(m_hWnd);
        CRtfExportInterfaceProxy(napredak).Export();
        return TRUE;
    }
    case eKomEksportXml:
    {
        // The proxy keeps a reference to the progress object, so it must be a named local that
        // lives until Export returns.
        CXMLExportProgress napredak(m_hWnd);
        CXMLExportInterfaceProxy(napredak).Export();
        return TRUE;
    }
    case eKomIzvozBvbs:
        WriteBvbsFile(m_report, m_settings);
        return TRUE;
    case eKomPovratak:
        // Posted, not sent, so this handler returns before the window is destroyed.
        PostMessage(WM_CLOSE);
        return TRUE;
    default:
        return FALSE;
    }
}

void CReportFrm::FormatiranjeIzvestaja()
{
    // The header thread is stopped while the dialog is open and started again only if it was
    // running before.
    const bool nit = GetView().HasHeaderRenderThread();
    if (nit) GetView().StopHeaderRenderThread();
    acDocManager->pushResourceHandle(g_hReportModule);
    bool promena = false, hartija = false;
    {
        CFormatHartijeDlg dijalog(nullptr);
        if (dijalog.DoModal() == IDOK && dijalog.IsModified())
        {
            promena = true;
            hartija = dijalog.IsPaperSizeChanged();
        }
    }
    // Restarted before the redraw below, and also when the dialog was cancelled.
    if (nit) GetView().StartHeaderRenderThread();
    if (promena)
    {
        // The order follows the data: table contents first, then the page breaks, then what
        // depends on the pages, namely the scroll range, status text, tree and picture. Passing
        // false lets RebuildReport skip fetching data when only the layout changed.
        RebuildReport(false);
        GetView().BreakAllTables();
        GetView().UpdateScrollRange();
        UpdateReportStatus(this);
        m_splitter.GetReportTree()->RebuildTree();
        m_splitter.GetReportTree()->MapPages();
        GetView().Redraw(hartija ? 3 : 1);
        m_splitter.GetReportTree()->SetFocus();
    }
    acDocManager->popResourceHandle();
}

void CReportFrm::EksportNaCrtez()
{
    // The copies outlive the window, which is gone while the tables are placed.
    CReportSettings podesavanja(m_settings);
    CIzvestaj izvestaj(m_report);
    // SendMessage returns only after OnClose has run and the frame may be gone, so from here on
    // only the two local copies are used.
    SendMessage(WM_CLOSE);
    ExportReportTablesToDrawing(izvestaj, podesavanja);
}

void CReportFrm::OnClose()
{
    // The host takes over the report's position and size along with the focus, provided its window
    // still exists.
    if (ghDomacin && ::IsWindow(ghDomacin))
    {
        WINDOWPLACEMENT polozaj;
        GetWindowPlacement(&polozaj);
        ::SetWindowPlacement(ghDomacin, &polozaj);
        ::SetFocus(ghDomacin);
    }
    ghDomacin = nullptr;
    PostaviSnimanje(gnSnimanje);
    // The drawing finds the window through the pointer: it ends first.
    if (m_pView) m_pView->StopDrawing();
    m_splitter.StorePosition();
    if (gpOkvir == this) gpOkvir = nullptr;
    CAcadToolbarState::RestoreVisibleFloating();
    // Comes last because it destroys the window; the steps above still need the panes and members.
    CFrameWnd::OnClose();
}

// Takes charge of the side drawings in every case: they are freed when a report is already open,
// and otherwise passed to the frame, whose destructor frees them even if the window cannot be
// created.
bool CreateReportFrame(HWND host, OCArray<AcDbDatabase*>* sideDrawings)
{
    if (gpOkvir)
    {
        if (sideDrawings) OslobodiSporedneCrteze(*sideDrawings);
        return false;
    }
    const HICON ikona = CButtonST::hIconStavrix;
    WINDOWPLACEMENT polozaj;
    if (host) ::GetWindowPlacement(host, &polozaj);
    ghDomacin = host;

    auto* okvir = new CReportFrm(sideDrawings);
    // The frame holds the same pointers now; emptying the caller's array leaves a single owner.
    if (sideDrawings) sideDrawings->RemoveAll();
    // Set only after construction, so GetReportFrame gives null during the first RebuildReport,
    // but before Create, so code run while the window is being made can find the frame.
    gpOkvir = okvir;
    CString naslov = L"Stavrix 7 ";
    naslov += gPyLang.Do(L"Izvestaj");
    naslov += L" - [";
    naslov += GetActiveDrawingName();
    naslov += L"]";
    if (!okvir->Create(nullptr, naslov, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, CWnd::FromHandle(host)))
    {
        // A window refused at its creation deleted its frame.
        gpOkvir = nullptr;
        ghDomacin = nullptr;
        return false;
    }
    // The report opens where the host window stands; OnClose passes the placement back the other
    // way.
    if (host) okvir->SetWindowPlacement(&polozaj);
    okvir->SetIcon(ikona, FALSE);
    okvir->ShowWindow(SW_SHOW);
    if (host) CAcadToolbarState::SaveAndDockVisibleFloating();
    const short snimanje = ProcitajSnimanje();
    // An interval of 15 is kept and put back as 15 on closing; 0, also the result of a failed
    // read, is replaced by 10. Autosave is then switched off while the report is open.
    gnSnimanje = snimanje > 0 ? snimanje : 10;
    PostaviSnimanje(0);
    return true;
}

// Falls back to the host's main frame when the report window is absent or hidden, so a dialog does
// not get an invisible parent.
HWND GetReportParentWindow()
{
    if (gpOkvir && gpOkvir->m_hWnd && gpOkvir->IsWindowVisible()) return gpOkvir->m_hWnd;
    return acedGetAcadFrame()->m_hWnd;
}
