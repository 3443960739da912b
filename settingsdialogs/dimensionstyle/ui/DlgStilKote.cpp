/*
 * Runs the dimension style dialog: a page chooser, the style list of the class that the current
 * page belongs to, a preview, replacement of one style by another, and the settings groups. The
 * pages and the list work on one shared working copy, and the current page together with the
 * list's current row decides which style is shown. A page change or a row change goes through
 * PageSelected and OnConfigListSelChanged, which bring the pages, title, preview, replacement box
 * and group grid into step. Group edits are made on a copy of the group array, which is put back
 * into m_groups before the grid is rebuilt from it. OnOK saves the styles, and OnOK and OnCancel
 * both set the flag that decides whether the styles are applied on closing.
 */
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "settingsdialogs/dimensionstyle/ui/StraneSaPregledom.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "ui/System.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgStilKote, CDialog)

namespace
{
namespace ss = StraneStilaKote;

// Static, so it outlives the dialog: the next dialog opens on the page stored here, and it stands
// in for the current page while the chooser has none.
int s_nLastPageId = ss::kSipka;

// Style name per class, indexed by the class value. The array is filled on the first call and not
// at program start, because the default text needs the translator.
CString* PoslednjiStilovi()
{
    static CString imena[CDokumentStilKote::kBrojKlasa];
    static bool postavljena = false;
    if (!postavljena)
    {
        for (CString& ime : imena)
            ime = gPyLang.Do(ZA_PREVOD(L"Default"));
        postavljena = true;
    }
    return imena;
}

// True just for an explicit Yes; closing the box in another way counts as refusal.
bool Pitaj(const CString& tekst, const CString& naslov, UINT ikona)
{
    return CStavrixMessageBox::MessageBoxW(tekst, naslov, MB_YESNO | ikona) == IDYES;
}

// The handle test lets callers use this for controls that are not attached or created yet.
void Omoguci(CWnd& w, bool omoguci)
{
    if (HWND(w)) w.EnableWindow(omoguci);
}
} // namespace

int CDlgStilKote::ZapamcenaStrana()
{
    return s_nLastPageId;
}

void CDlgStilKote::PostaviZapamcenuStranu(int id)
{
    s_nLastPageId = id;
}

// Returns a reference into the static array, so callers also assign through it. The clamp keeps a
// value outside the classes within the array: -1 gives the entry of class 0.
CString& CDlgStilKote::LastStyleName(EKlasaStilaKotiranja klasa)
{
    return PoslednjiStilovi()[std::clamp(int(klasa), 0, CDokumentStilKote::kBrojKlasa - 1)];
}

EKlasaStilaKotiranja CDlgStilKote::ClassOfPageId(int id)
{
    return ss::KlasaStrane(id);
}

void CDlgStilKote::RegistrujResurse(HINSTANCE modul)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Stilovi kotiranja"), 615, 407, 60);
    s.DodajKombo(kStrane, 7, 7, 128);
    s.DodajDugme(kStranaDugme, L"$$btn", 139, 6, 81, 14);
    s.DodajGrupu(ZA_PREVOD(L"Konfiguracija"), 7, 24, 213, 186);
    // kLista, kOkvir and kGrupeMesto are created without WS_VISIBLE: they are placeholders that
    // supply a rectangle for the style grid, the pages and the group grid.
    s.Dodaj({L"Static", L"", kLista, WS_CHILD, 0, RECT{13, 36, 178, 168}});
    s.DodajDugme(kDodaj, ZA_PREVOD(L"Dodaj"), 196, 36, 18, 15);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 196, 54, 18, 15);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 196, 72, 18, 15);
    s.Dodaj({L"Static", L"$$Static", kNaslov, WS_CHILD | WS_VISIBLE, 0, RECT{228, 7, 196, 12}});
    s.Dodaj({L"Static", L"", kOkvir, WS_CHILD, 0, RECT{228, 22, 196, 352}});
    s.DodajPregled(kPregled, 430, 7, 178, 367);
    s.DodajGrupu(ZA_PREVOD(L"Grupe"), 7, 214, 213, 100);
    s.Dodaj({L"Static", L"", kGrupeMesto, WS_CHILD, 0, RECT{13, 226, 170, 66}});
    s.DodajDugme(kGrupaDodaj, L"", 196, 226, 18, 15);
    s.DodajDugme(kGrupaBrisi, L"", 196, 244, 18, 15);
    s.DodajDugme(kGrupaGore, L"", 196, 262, 18, 15);
    s.DodajDugme(kGrupaDole, L"", 196, 280, 18, 15);
    s.DodajDugme(kGrupaTekuca, ZA_PREVOD(L"Postavi za tekuce"), 13, 296, 100, 14);
    s.DodajGrupu(L"", 7, 318, 213, 58, kZamenaOkvir);
    s.DodajTekst(kZamenaOpis,
                 ZA_PREVOD(L"Zamena stila kotiranja svim entitetima koji koriste izabrani stil kotiranja."),
                 13, 328, 200);
    s.Dodaj({L"Static", ZA_PREVOD(L"Stil kotiranja koji se dodeljuje:"), kZamenaNatpis, WS_CHILD | WS_VISIBLE,
             0, RECT{13, 344, 200, 9}});
    s.DodajKombo(kZamenaKombo, 13, 357, 150);
    s.DodajDugme(kZameni, ZA_PREVOD(L"Zameni"), 168, 356, 46, 14);
    s.RegistrujSaOk(modul, 500, 386);
    ss::RegistrujSablone(modul);
}

// Listeners are connected here, before a page exists, so that the chooser hears of the pages
// DodajStrane adds later. The selection listeners are registered in the order dialog, manager,
// title, preview, the same order in which OnConfigListSelChanged calls them.
CDlgStilKote::CDlgStilKote(CWnd* parent)
    : CDialog(IDD, parent), m_manager(this), m_birac(kStrane, kStranaDugme), m_naslov(m_birac),
      m_pregled(&m_birac), m_lista(kLista, kDodaj, kBrisi, kSnimi, this, this),
      m_groups(DajSkupinePodesavanja())
{
    m_manager.RegisterAddPageNotification(&m_birac, true);
    m_manager.RegisterAttributeChangedNotification(&m_pregled, true);
    m_manager.RegisterAttributeChangedNotification(&m_lista, true);
    m_birac.RegisterSelectPageNotification(this, true);
    m_birac.RegisterSelectPageNotification(&m_manager, true);
    m_birac.RegisterSelectPageNotification(&m_naslov, true);
    m_birac.RegisterSelectPageNotification(&m_pregled, true);
    m_lista.PostaviVlasnika(this);
    // -1 stands for no highlighted group; valid values start at 1, since row 0 of the grid is its
    // header.
    m_nGroupRow = -1;
}

// Undoes the registrations in reverse order while the members are still alive. Members are
// destroyed after this body, and m_lista closes the working copy then, so the flag set by OnOK or
// OnCancel must still stand at that point.
CDlgStilKote::~CDlgStilKote()
{
    m_birac.RegisterSelectPageNotification(&m_pregled, false);
    m_birac.RegisterSelectPageNotification(&m_naslov, false);
    m_birac.RegisterSelectPageNotification(&m_manager, false);
    m_birac.RegisterSelectPageNotification(this, false);
    m_manager.RegisterAttributeChangedNotification(&m_lista, false);
    m_manager.RegisterAttributeChangedNotification(&m_pregled, false);
    m_manager.RegisterAddPageNotification(&m_birac, false);
}

void CDlgStilKote::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kOkvir, m_okvir);
    DDX_Control(dx, kNaslov, m_naslov);
    DDX_Control(dx, kPregled, m_pregled);
    m_birac.DoDataExchange(dx);
    m_lista.DoDataExchange(dx);
    DDX_Control(dx, kZamenaKombo, m_zamena);
    DDX_Control(dx, kZameni, m_btnZameni);
    DDX_Control(dx, kZamenaOkvir, m_okvirZamene);
    DDX_Control(dx, kGrupaDodaj, m_btnGrupaDodaj);
    DDX_Control(dx, kGrupaBrisi, m_btnGrupaBrisi);
    DDX_Control(dx, kGrupaGore, m_btnGrupaGore);
    DDX_Control(dx, kGrupaDole, m_btnGrupaDole);
    DDX_Control(dx, kGrupaTekuca, m_btnGrupaTekuca);
}

// Builds the page tree. In pick mode just the page of the picked class is added, with its marking
// page if it has one; otherwise the pages of all classes are added, and several of them share one
// dialog object.
void CDlgStilKote::DodajStrane()
{
    // Pages keep pointers to the list's working styles and to the list as the source of the
    // current row, so a row change needs no new pages, just a new PageSelected.
    CDokumentStilKote* stilovi = &m_lista.WorkingCopy().m_working;
    APoznavalacTekuceKonfiguracije* tekuca = &m_lista;
    auto strana = [&](int id, const wchar_t* naziv, CPageDialog* d, CPage* roditelj)
    {
        auto* p = ss::NovaStrana(gPyLang.Do(naziv), d, id, stilovi, tekuca);
        m_manager.AddPage(p, roditelj);
        return p;
    };
    auto dijalog = [&](CPageDialog* d)
    {
        m_manager.AddDialog(d);
        return d;
    };
    const wchar_t* kOznaka = ZA_PREVOD(L"Stil oznacavanja serije");
    if (m_bPickMode)
    {
        // This local table hides the control id of the same name. It is indexed by the class
        // value, so the order of its rows must follow the enumeration; a class added there needs
        // its row here. In the second column -1 means that the class has no marking page.
        const struct
        {
            int id, oznaka;
            const wchar_t* naziv;
        } kStrane[] = {
            {ss::kSipka, -1, ZA_PREVOD(L"Sipka")},
            {ss::kSerijaUOsnovi, ss::kOznakaUOsnovi, ZA_PREVOD(L"Serija u osnovi")},
            {ss::kSerijaUPoduznomPreseku, ss::kOznakaUPoduznomPreseku,
             ZA_PREVOD(L"Serija u poduznom preseku")},
            {ss::kSerijaUPoprecnomPreseku, ss::kOznakaUPoprecnomPreseku,
             ZA_PREVOD(L"Serija u poprecnom preseku")},
            {ss::kPoprecniPresek, -1, ZA_PREVOD(L"Poprecni presek")},
            {ss::kSpecifikator, -1, ZA_PREVOD(L"Specifikator")},
            {ss::kMreza, -1, ZA_PREVOD(L"Mreza")},
            {ss::kSimbolPreseka, -1, ZA_PREVOD(L"Simbol preseka")},
            {ss::kMontArm, -1, ZA_PREVOD(L"Konstruktivna armatura")},
        };
        const auto& k = kStrane[int(m_ePickClass)];
        CPageDialog* d = m_ePickClass == Mreza ? dijalog(new CPageDlgStilKoteMreze(stilovi, tekuca, nullptr))
                         : m_ePickClass == SimbolPreseka
                             ? dijalog(new CPageDlgStilSimbolPreseka(stilovi, tekuca, nullptr))
                             : dijalog(new CPageDlgStilKote(stilovi, tekuca, nullptr));
        CPage* p = strana(k.id, k.naziv, d, nullptr);
        if (k.oznaka >= 0)
            strana(k.oznaka, kOznaka, dijalog(new CPageDlgStilOznSerije(stilovi, tekuca, nullptr)), p);
        m_birac.SetCurrentPage(p);
        // Remembered in pick mode too, so that code falling back on the stored page id finds the
        // picked class.
        s_nLastPageId = k.id;
        return;
    }
    // Dialog a serves four pages, b the three series pages and oznaka their three marking pages.
    // State kept in one of these dialogs is therefore common to its pages and must be reloaded
    // when the page changes.
    CPageDialog* a = dijalog(new CPageDlgStilKote(stilovi, tekuca, nullptr));
    CPageDialog* b = dijalog(new CPageDlgStilKote(stilovi, tekuca, nullptr));
    CPageDialog* oznaka = dijalog(new CPageDlgStilOznSerije(stilovi, tekuca, nullptr));
    CPageDialog* mreza = dijalog(new CPageDlgStilKoteMreze(stilovi, tekuca, nullptr));
    CPageDialog* simbol = dijalog(new CPageDlgStilSimbolPreseka(stilovi, tekuca, nullptr));
    strana(ss::kSipka, ZA_PREVOD(L"Sipka"), a, nullptr);
    // The inner call is an argument, so the series page is added to the manager before the marking
    // page that hangs under it.
    strana(ss::kOznakaUOsnovi, kOznaka, oznaka,
           strana(ss::kSerijaUOsnovi, ZA_PREVOD(L"Serija u osnovi"), b, nullptr));
    strana(ss::kOznakaUPoduznomPreseku, kOznaka, oznaka,
           strana(ss::kSerijaUPoduznomPreseku, ZA_PREVOD(L"Serija u poduznom preseku"), b, nullptr));
    strana(ss::kOznakaUPoprecnomPreseku, kOznaka, oznaka,
           strana(ss::kSerijaUPoprecnomPreseku, ZA_PREVOD(L"Serija u poprecnom preseku"), b, nullptr));
    strana(ss::kPoprecniPresek, ZA_PREVOD(L"Poprecni presek"), a, nullptr);
    strana(ss::kSpecifikator, ZA_PREVOD(L"Specifikator"), a, nullptr);
    strana(ss::kMreza, ZA_PREVOD(L"Mreza"), mreza, nullptr);
    strana(ss::kSimbolPreseka, ZA_PREVOD(L"Simbol preseka"), simbol, nullptr);
    strana(ss::kMontArm, ZA_PREVOD(L"Konstruktivna armatura"), a, nullptr);
    m_birac.SetCurrentPage(m_manager.GetPage(CPage::EPageID(s_nLastPageId)));
}

BOOL CDlgStilKote::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    CIkoneDijaloga::Ikone(*this, true, m_btnOK, m_btnCancel);
    m_naslov.SetWindowText(gPyLang.Do(ZA_PREVOD(L"Naslov stranice")));
    m_btnGrupaBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnGrupaDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnGrupaGore.SetIcon(CButtonST::hIconGore);
    m_btnGrupaDole.SetIcon(CButtonST::hIconDole);
    m_birac.SetStateTexts(gPyLang.Do(ZA_PREVOD(L"Stil kotiranja")),
                          gPyLang.Do(ZA_PREVOD(L"Stil oznacavanja")));
    // Read again although the constructor did so, so that groups changed between construction and
    // opening are picked up.
    m_groups = DajSkupinePodesavanja();
    InitGroupsGrid();

    // The pages come before m_lista.Init because the list asks DajKlasuStilaKotiranja for its
    // class, and that answer comes from the chooser's current page.
    DodajStrane();
    RefreshGroupsGrid();
    m_lista.Init();
    const AConfigList* lista = nullptr;
    if (m_bPickMode)
    {
        // Row 0 is the fallback; a given name then moves the selection, and a negative result of
        // Find is raised to 0 as well.
        m_lista.PostaviTekucuKonfiguraciju(0);
        lista = m_lista.WorkingCopy().m_working.ConfigListR(m_ePickClass);
        if (!m_strPickName.IsEmpty())
            m_lista.PostaviTekucuKonfiguraciju(std::max(lista->Find(m_strPickName), 0));
    }
    else
    {
        // Outside pick mode the remembered names are overwritten with the default style names of
        // the working copy, so the list opens on the default style of its class and a page of
        // another class does so when first visited.
        for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
            LastStyleName(EKlasaStilaKotiranja(c)) =
                m_lista.WorkingCopy().m_working.DajDefaultNazivStila(c, 0);
        const EKlasaStilaKotiranja c = ClassOfPageId(s_nLastPageId);
        lista = m_lista.WorkingCopy().m_working.ConfigListR(c);
        m_lista.PostaviTekucuKonfiguraciju(std::max(lista->Find(LastStyleName(c)), 0));
    }
    m_nPickedRow = m_lista.DajTekucuKonfiguraciju();
    // The first current group highlighted, else the first group.
    const int prva = RefreshGroupsGrid();
    if (m_groups.DajNizSkupina().GetSize() > 0)
        m_gridGrupa.SetFocusCell(std::max(prva, 0) + 1, std::max(m_gridGrupa.GetFocusCell().col, 1));
    UpdateGroupButtons();
    UpdateCurrentGroupButton();
    Omoguci(m_btnZameni, HWND(m_zamena) && m_zamena.GetCurSel() >= 0);
    m_pregled.SetZoomAllGabarit(1);
    m_birac.SetFocus();
    // FALSE tells Windows that the focus has been set here; TRUE would move it to the first
    // control.
    return FALSE;
}

// The client area is taken, so the frame's border is left out, and it is converted through screen
// coordinates into those of the dialog.
CRect CDlgStilKote::GetPageFrame() const
{
    CRect r;
    m_okvir.GetClientRect(&r);
    m_okvir.ClientToScreen(&r);
    ScreenToClient(&r);
    return r;
}

EKlasaStilaKotiranja CDlgStilKote::DajKlasuStilaKotiranja()
{
    CPage* p = m_birac.GetCurrentPage();
    return ClassOfPageId(p ? int(p->GetPageID()) : s_nLastPageId);
}

// Handles a real page change and also the refresh from OnConfigListSelChanged, which passes the
// same page twice. The selected style's name is stored under the old class; when the class
// changes, the row is looked up again by the name remembered for the new class.
void CDlgStilKote::PageSelected(CPage* newPage, CPage* oldPage)
{
    if (!oldPage) return;
    const EKlasaStilaKotiranja c = ClassOfPageId(oldPage->GetPageID());
    const CDokumentStilKote& stilovi = m_lista.WorkingCopy().m_working;
    // Read before FillGrid, while the row still refers to the list of the old class.
    int r = m_lista.DajTekucuKonfiguraciju();
    m_nPickedRow = r;
    if (r < stilovi.ConfigListR(c)->Count()) LastStyleName(c) = stilovi.ConfigListR(c)->Name(r);
    if (HWND(m_lista.GetGrid())) m_lista.FillGrid();
    // Pages of one class share the selection, so nothing more is needed for them. This return also
    // ends the recursion: the call of OnConfigListSelChanged below comes back here with equal
    // pages and stops.
    if (!newPage || ClassOfPageId(newPage->GetPageID()) == c) return;
    const EKlasaStilaKotiranja nova = ClassOfPageId(newPage->GetPageID());
    r = std::max(stilovi.ConfigListR(nova)->Find(LastStyleName(nova)), 0);
    m_nPickedRow = r;
    m_lista.PostaviTekucuKonfiguraciju(r);
    OnConfigListSelChanged(-1, -1);
}

// The row numbers are ignored; the current row is read from the list. Announcing the current page
// as both new and old makes the listeners reload it for the newly selected style.
void CDlgStilKote::OnConfigListSelChanged(int, int)
{
    if (CPage* p = m_birac.GetCurrentPage())
    {
        PageSelected(p, p);
        m_manager.PageSelected(p, p);
        m_naslov.PageSelected(p, p);
        m_pregled.PageSelected(p, p);
    }
    const AConfigList* lista = m_lista.WorkingCopy().m_working.ConfigListR(DajKlasuStilaKotiranja());
    const int r = m_lista.DajTekucuKonfiguraciju();
    // Replacement is offered just for a style that is marked as referenced. The row is checked
    // first because an empty list still reports row 0.
    OsveziZamenu(r < lista->Count() && lista->RefStatus(r) == crsReferenced);
    RefreshGroupsGrid();
    UpdateGroupButtons();
}

// Selection -1 empties the choice, so Zameni finds nothing to do. The frame is not among these
// controls; OsveziZamenu sets it separately.
void CDlgStilKote::ZamenaIskljucena()
{
    if (HWND(m_zamena)) m_zamena.SetCurSel(-1);
    for (int id : {int(kZamenaKombo), int(kZameni), int(kZamenaOpis), int(kZamenaNatpis)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
}

// Rebuilds the list of possible replacements for the current style, leaving out that style itself
// and those with unsaved modifications.
void CDlgStilKote::OsveziZamenu(bool uUpotrebi)
{
    const bool nudi = uUpotrebi && !m_bPickMode;
    Omoguci(m_okvirZamene, nudi);
    if (!nudi)
    {
        ZamenaIskljucena();
        return;
    }
    for (int id : {int(kZamenaKombo), int(kZamenaOpis), int(kZamenaNatpis)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(TRUE);
    m_zamena.ResetContent();
    // Runs parallel to the combo: entry i holds the list row of combo item i. With four styles,
    // row 1 current and row 2 modified, the combo has two items and the array holds 0 and 3. This
    // holds as long as the combo keeps the order of insertion.
    m_arrReplaceRows.clear();
    const int c = DajKlasuStilaKotiranja();
    const int r = m_lista.DajTekucuKonfiguraciju();
    const AConfigList* lista = m_lista.WorkingCopy().m_working.ConfigListR(c);
    for (int i = 0; i < lista->Count(); ++i)
        if (i != r && !gfnIsDimStyleModified(m_lista.WorkingCopy(), c, i))
        {
            m_zamena.AddString(lista->Name(i));
            m_arrReplaceRows.push_back(i);
        }
    // ResetContent has cleared the selection, so the button stays disabled until a choice arrives
    // as CBN_SELCHANGE in OnCommand.
    Omoguci(m_btnZameni, m_zamena.GetCurSel() >= 0);
}

void CDlgStilKote::Zameni()
{
    const int c = DajKlasuStilaKotiranja();
    const int r = m_lista.DajTekucuKonfiguraciju();
    AConfigList* lista = m_lista.WorkingCopy().m_working.ConfigListW(c);
    const int i = m_zamena.GetCurSel();
    // Without a choice, or with an empty style list, nothing happens. The checks come before the
    // first access by either index.
    if (i < 0 || i >= int(m_arrReplaceRows.size()) || r >= lista->Count()) return;
    const CString staro = lista->Name(r);
    CString novo;
    m_zamena.GetLBText(i, novo);
    const int t = m_arrReplaceRows[size_t(i)];
    CString opis, tekst;
    opis.Format(
        gPyLang.Do(ZA_PREVOD(L"Izvrsice se zamena stila kotiranja. Entitetima koji koriste stil kotiranja "
                             L"[%s] bice dodeljen stil kotiranja [%s].")),
        staro.GetString(), novo.GetString());
    tekst.Format(L"$$%s\r\n\r\n%s", opis.GetString(), gPyLang.Do(ZA_PREVOD(L"Da li zelite da nastavite ?")));
    if (!Pitaj(tekst, ZA_PREVOD(L"Upozorenje"), MB_ICONEXCLAMATION)) return;
    gfnReplaceDimStyleInEntities(c, staro, novo);
    // The statuses follow the entities: the old style is no longer in use and the chosen one now
    // is. OsveziZamenu reads them, so the old style will not be offered for replacement again.
    lista->SetRefStatus(r, crsFree);
    lista->SetRefStatus(t, crsReferenced);
    ZamenaIskljucena();
    m_lista.FillGrid();
}

// Takes over the edit in progress, remembers page and style, saves, and then sets the apply flag.
// The base class ends the dialog, so its call comes last.
void CDlgStilKote::OnOK()
{
    if (CPage* p = m_birac.GetCurrentPage())
    {
        // A control may hand over its value on losing the focus, and pressing Enter does not move
        // the focus. The message is sent first so that such a value is in the working copy before
        // SaveStyles runs.
        p->SendFocusedControlKillFocusMessage();
        s_nLastPageId = p->GetPageID();
    }
    const EKlasaStilaKotiranja c = ClassOfPageId(s_nLastPageId);
    const AConfigList* lista = m_lista.WorkingCopy().m_working.ConfigListR(c);
    const int r = m_lista.DajTekucuKonfiguraciju();
    if (r < lista->Count()) LastStyleName(c) = lista->Name(r);
    m_nPickedRow = r;
    m_lista.SaveStyles();
    gfnSetApplyDimStylesOnClose(m_lista.WorkingCopy(), true);
    CDialog::OnOK();
}

void CDlgStilKote::OnCancel()
{
    // The working copy is still closed when m_lista is destroyed; with the flag off, its styles
    // are not applied.
    gfnSetApplyDimStylesOnClose(m_lista.WorkingCopy(), false);
    CDialog::OnCancel();
}

// Handles the replacement box and the group buttons; other commands, such as those of the style
// list's buttons, go on to the base class.
BOOL CDlgStilKote::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int kod = HIWORD(wParam);
    if (id == kZamenaKombo && kod == CBN_SELCHANGE)
    {
        Omoguci(m_btnZameni, m_zamena.GetCurSel() >= 0);
        return TRUE;
    }
    if (kod == BN_CLICKED) switch (id)
        {
        case kZameni:
            Zameni();
            return TRUE;
        case kGrupaDodaj:
            DodajGrupu();
            return TRUE;
        case kGrupaBrisi:
            BrisiGrupu();
            return TRUE;
        case kGrupaGore:
            PomeriGrupu(-1);
            return TRUE;
        case kGrupaDole:
            PomeriGrupu(1);
            return TRUE;
        case kGrupaTekuca:
            TekucaGrupa();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgStilKote::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* h = reinterpret_cast<NMHDR*>(lParam);
    if (h && h->idFrom == UINT_PTR(kGrupe) && h->hwndFrom == m_gridGrupa.m_hWnd)
    {
        if (h->code == GVN_SELCHANGED)
        {
            GrupaIstaknuta(reinterpret_cast<NM_GRIDVIEW*>(h)->iRow);
            return TRUE;
        }
        if (h->code == GVN_ENDLABELEDIT)
        {
            auto* info = reinterpret_cast<GV_DISPINFO*>(h);
            // The trimmed copy serves just for the test: a name of blanks is refused, while any
            // other is stored as typed, outer blanks included.
            CString naziv = info->item.strText;
            naziv.Trim();
            // An empty name is refused; any other, a duplicate too, is taken.
            if (naziv.IsEmpty())
            {
                // The grid reads the result: -1 rejects the edited text, 0 accepts it.
                if (result) *result = -1;
                return TRUE;
            }
            PreimenujGrupu(info->item.row, info->item.strText);
            if (result) *result = 0;
            return TRUE;
        }
    }
    // Clicks on the group check boxes of the style grid arrive at the dialog, its parent, and are
    // passed on to the list, which changes the mask of the style in that row.
    if (h && h->code == GVN_CHECKCHANGED && h->hwndFrom == m_lista.GetGrid().m_hWnd)
    {
        m_lista.OnGroupCheckChanged(h);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// ---- Settings groups

void CDlgStilKote::InitGroupsGrid()
{
    // Without the placeholder no grid is made; RefreshGroupsGrid tests the grid's window and
    // returns -1 in that case.
    CWnd* mesto = GetDlgItem(kGrupeMesto);
    if (!mesto) return;
    CRect okvir;
    mesto->GetWindowRect(&okvir);
    ScreenToClient(&okvir);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // The grid is created twice. The first window exists to learn the default cell height; the
    // second gets a height of whole rows plus 5 pixels. With rows of 20 and a placeholder of 107
    // pixels that is 20 * 5 + 5 = 105.
    m_gridGrupa.Create(okvir, this, kGrupe, stil);
    // Rows high enough for the tick.
    const int visina = std::max(m_gridGrupa.GetDefCellHeight(), SlikeStilova::kVisinaReda);
    m_gridGrupa.DestroyWindow();
    okvir.bottom = okvir.top + visina * (okvir.Height() / visina) + 5;
    m_gridGrupa.Create(okvir, this, kGrupe, stil);
    m_gridGrupa.SetDefCellHeight(visina);
    // In the placeholder's place among its siblings, just before it: above the frame around it,
    // and the window its id finds.
    m_gridGrupa.SetWindowPos(mesto, 0, 0, okvir.Width(), okvir.Height(), SWP_NOMOVE | SWP_NOACTIVATE);
    mesto->SetWindowPos(&m_gridGrupa, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_gridGrupa.SetColumnCount(2);
    // The header takes row 0 and the tick image column 0, so the group at index k is shown in row
    // k + 1. The other group methods rely on this offset.
    m_gridGrupa.SetFixedRowCount(1);
    m_gridGrupa.SetFixedColumnCount(1);
    m_gridGrupa.SetRowResize(FALSE);
    m_gridGrupa.SetColumnResize(FALSE);
    m_gridGrupa.SetListMode(FALSE);
    m_gridGrupa.EnableSelection(FALSE);
    CRect klijent;
    m_gridGrupa.GetClientRect(&klijent);
    m_gridGrupa.SetColumnWidth(0, 32);
    // Room for the vertical scroll bar is left from the start, so its appearance does not push the
    // name column out of view.
    m_gridGrupa.SetColumnWidth(1, klijent.Width() - ::GetSystemMetrics(SM_CXVSCROLL) - 32);
    m_slikeGrupa.DeleteImageList();
    m_slikeGrupa.Create(SlikeStilova::kBitmap, SlikeStilova::kStrana, 1, SlikeStilova::kProvidna);
    m_gridGrupa.SetImageList(&m_slikeGrupa);
    m_gridGrupa.SetItemText(0, 1, gPyLang.Do(ZA_PREVOD(L"Naziv")));
}

// Rebuilds the rows from m_groups and returns the zero-based index of the first current group, or
// -1 if there is none. The highlight stays on the focused row number, not on a particular group.
int CDlgStilKote::RefreshGroupsGrid()
{
    if (!HWND(m_gridGrupa)) return -1;
    const CNizSkupinaPodesavanja& niz = m_groups.DajNizSkupina();
    const int n = int(niz.GetSize());
    CCellID fokus = m_gridGrupa.GetFocusCell();
    if (!fokus.IsValid()) fokus = CCellID(1, 1);
    // After a deletion the focus may lie past the end: row 5 with four groups left becomes row 4.
    // Without groups it becomes 0, no row is highlighted and m_nGroupRow stays -1.
    fokus.row = std::min(fokus.row, n);
    m_gridGrupa.SetRedraw(FALSE);
    // Shrinking to the header first discards the old rows with their images and colours, so
    // nothing of them shows in the new ones.
    m_gridGrupa.SetRowCount(1);
    m_gridGrupa.SetRowCount(n + 1);
    m_nGroupRow = -1;
    int prva = -1;
    const unsigned tekuce = m_groups.DajTekuceSkupine();
    for (int k = 0; k < n; ++k)
    {
        const int red = k + 1;
        const int bit = niz[k].DajIndeksBita();
        // The range is tested before the shift, since shifting by a negative count or by 32 and
        // more is undefined. For bit 3 and a current mask of 10 (binary 1010), 1 << 3 is 8 and the
        // group is current.
        const bool tekuca = bit >= 0 && bit < 32 && (tekuce & (1u << bit));
        if (tekuca && prva < 0) prva = k;
        m_gridGrupa.SetItemImage(red, 0, tekuca ? kSlikaTekuce : -1);
        if (CGridCellBase* slika = m_gridGrupa.GetCell(red, 0))
        {
            slika->SetMargin(0);
            slika->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        m_gridGrupa.SetItemText(red, 1, niz[k].DajNazivSkupine());
        m_gridGrupa.SetItemFormat(red, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        m_gridGrupa.SetItemFgColour(red, 1, CLR_DEFAULT);
        m_gridGrupa.SetItemBkColour(red, 1, red == fokus.row ? kIstaknuta : RGB(255, 255, 255));
        if (red == fokus.row) m_nGroupRow = red;
    }
    m_gridGrupa.SetRedraw(TRUE);
    if (fokus.row >= 1)
    {
        // m_nGroupRow already holds this row, so a selection notice for it is ignored by
        // GrupaIstaknuta and does not refill the style list.
        m_gridGrupa.SetFocusCell(fokus);
        m_gridGrupa.EnsureVisible(fokus);
    }
    UpdateCurrentGroupButton();
    return prva;
}

// Turns the grid row into an array index, or -1. The upper bound matters while m_groups has
// changed and the grid has not been rebuilt yet.
int CDlgStilKote::HighlightedGroup() const
{
    const int k = m_nGroupRow - 1;
    return k >= 0 && k < int(m_groups.DajNizSkupina().GetSize()) ? k : -1;
}

// The array form holds at most one entry, because a single row can be highlighted.
int CDlgStilKote::GetSelectedGroups(CArray<int, int>& grupe) const
{
    grupe.RemoveAll();
    if (HighlightedGroup() >= 0) grupe.Add(HighlightedGroup());
    return int(grupe.GetSize());
}

// The mask comes from the group's own bit index, not from its position: the first group in the
// list with bit 5 gives 32. 0 means no highlighted group or a bit outside the mask.
unsigned CDlgStilKote::GetSelectedGroupsMask() const
{
    const int k = HighlightedGroup();
    if (k < 0) return 0;
    const int bit = m_groups.DajNizSkupina()[k].DajIndeksBita();
    return bit >= 0 && bit < 32 ? 1u << bit : 0;
}

bool CDlgStilKote::IsSelectedGroupCurrent() const
{
    const unsigned maska = GetSelectedGroupsMask();
    return maska && (m_groups.DajTekuceSkupine() & maska);
}

// Adding needs a free bit index, moving needs a neighbour in that direction: of three groups,
// index 0 can move just down and index 2 just up.
void CDlgStilKote::UpdateGroupButtons()
{
    const int n = int(m_groups.DajNizSkupina().GetSize());
    const int k = HighlightedGroup();
    Omoguci(m_btnGrupaDodaj, m_groups.DajSlobodanIndeksBita() >= 0);
    Omoguci(m_btnGrupaBrisi, n > 0 && k >= 0);
    Omoguci(m_btnGrupaGore, n > 0 && k > 0);
    Omoguci(m_btnGrupaDole, n > 0 && k >= 0 && k < n - 1);
    Omoguci(m_btnGrupaTekuca, n > 0);
}

// The button toggles, so its text must follow both the highlight and the current mask.
void CDlgStilKote::UpdateCurrentGroupButton()
{
    if (HWND(m_btnGrupaTekuca))
        m_btnGrupaTekuca.SetWindowText(gPyLang.Do(
            IsSelectedGroupCurrent() ? ZA_PREVOD(L"Ukloni tekuce") : ZA_PREVOD(L"Postavi za tekuce")));
}

void CDlgStilKote::SelectGroupRow(int row)
{
    m_gridGrupa.SetSelectedRange(row, 1, row, 1);
    m_gridGrupa.SetFocusCell(row, std::max(m_gridGrupa.GetFocusCell().col, 1));
    UpdateCurrentGroupButton();
}

// The header row and the row already highlighted are ignored, which also stops repeated notices
// from refilling the style list.
void CDlgStilKote::GrupaIstaknuta(int row)
{
    if (row < 1 || row == m_nGroupRow) return;
    // The former row may be gone by now, so it is repainted just when it still exists.
    if (m_nGroupRow >= 1 && m_nGroupRow < m_gridGrupa.GetRowCount())
        m_gridGrupa.SetItemBkColour(m_nGroupRow, 1, RGB(255, 255, 255));
    m_gridGrupa.SetItemBkColour(row, 1, kIstaknuta);
    m_nGroupRow = row;
    m_gridGrupa.Invalidate();
    // The group column of the style list shows the bit of the highlighted group, so it must be
    // filled again.
    if (HWND(m_lista.GetGrid())) m_lista.FillGrid();
    UpdateGroupButtons();
    UpdateCurrentGroupButton();
}

// Appends a group with a free bit and leaves its name to be typed in the grid. Without a free bit
// nothing is added.
void CDlgStilKote::DodajGrupu()
{
    const int bit = m_groups.DajSlobodanIndeksBita();
    if (bit < 0) return;
    CNizSkupinaPodesavanja niz;
    niz.Copy(m_groups.DajNizSkupina());
    CPodaciSkupinePodesavanja nova;
    nova.PostaviIndeksBita(bit);
    niz.Add(nova);
    m_groups.PostaviNizSkupina(niz);
    RefreshGroupsGrid();
    // Row 0 is the header, so the array's size is also the row of the last group: three groups,
    // row 3.
    m_gridGrupa.SetFocusCell(int(niz.GetSize()), std::max(m_gridGrupa.GetFocusCell().col, 1));
    if (HWND(m_lista.GetGrid())) m_lista.FillGrid();
    UpdateGroupButtons();
}

void CDlgStilKote::BrisiGrupu()
{
    const int k = HighlightedGroup();
    if (k < 0) return;
    CString tekst;
    tekst.Format(L"$$%s (%s)", gPyLang.Do(ZA_PREVOD(L"Brisanje tekuce grupe")),
                 m_groups.DajNizSkupina()[k].DajNazivSkupine().GetString());
    if (!Pitaj(tekst, L"", MB_ICONQUESTION)) return;
    // Taken while the highlighted group is still in the array; after the removal the same row
    // would give the bit of its successor.
    const unsigned maska = GetSelectedGroupsMask();
    CNizSkupinaPodesavanja niz;
    niz.Copy(m_groups.DajNizSkupina());
    niz.RemoveAt(k);
    // The bit becomes free with the removal and can be given to a new group. Clearing it in the
    // styles keeps them from belonging to that group unasked.
    m_lista.ClearGroupBits(maska);
    m_groups.PostaviNizSkupina(niz);
    m_groups.OsveziTekuciSkupine();
    RefreshGroupsGrid();
    if (HWND(m_lista.GetGrid())) m_lista.FillGrid();
    UpdateGroupButtons();
}

// Swaps the highlighted group with its neighbour; -1 moves up, 1 down. The bit index travels with
// the group, so neither the styles' masks nor the current mask need changing.
void CDlgStilKote::PomeriGrupu(int pomak)
{
    const int k = HighlightedGroup();
    const int n = int(m_groups.DajNizSkupina().GetSize());
    const int j = k + pomak;
    if (k < 0 || j < 0 || j >= n) return;
    CNizSkupinaPodesavanja niz;
    niz.Copy(m_groups.DajNizSkupina());
    const CPodaciSkupinePodesavanja g = niz[k];
    niz[k] = niz[j];
    niz[j] = g;
    m_groups.PostaviNizSkupina(niz);
    RefreshGroupsGrid();
    // RefreshGroupsGrid leaves the highlight on the old row, where the neighbour now stands.
    // Moving index 2 up gives j = 1, so row 2 is selected and the same group can be moved again.
    SelectGroupRow(j + 1);
    UpdateGroupButtons();
}

void CDlgStilKote::TekucaGrupa()
{
    if (HighlightedGroup() < 0) return;
    // The whole current mask is replaced, not one bit of it: setting a group leaves it as the sole
    // current one, and removing a current group leaves none.
    m_groups.PostaviTekuceSkupine(IsSelectedGroupCurrent() ? 0u : GetSelectedGroupsMask());
    RefreshGroupsGrid();
    UpdateGroupButtons();
}

void CDlgStilKote::PreimenujGrupu(int row, CString const& naziv)
{
    // Takes a grid row, not an index; the header row gives -1 and is rejected below. The group
    // keeps its bit, so renaming does not affect the styles that belong to it.
    const int k = row - 1;
    CNizSkupinaPodesavanja niz;
    niz.Copy(m_groups.DajNizSkupina());
    if (k < 0 || k >= int(niz.GetSize())) return;
    niz[k].PostaviNazivSkupine(naziv);
    m_groups.PostaviNizSkupina(niz);
    RefreshGroupsGrid();
    UpdateGroupButtons();
}
