/*
 * Runs the drawing-parameters dialog, which edits the global gEntDrawSett directly.
 * RegistrujResurse must come first, as it registers the templates and the preview drawers. The
 * constructor then links tree, page manager, title and preview through notifications, and
 * OnInitDialog creates the child dialogs and builds the pages from a table. Selecting a page
 * reaches the manager, the title and the preview; an attribute change reaches the preview. When
 * the whole data set is replaced, by a configuration or by Prethodni, the shown page is bound
 * again and the preview redrawn.
 */
#include "settingsdialogs/parameters/ui/DlgEntityDrawSettings.h"

#include "settingsdialogs/parameters/ui/DlgBojeIFontovi.h"
#include "settingsdialogs/parameters/ui/DlgKoteILinije.h"
#include "settingsdialogs/parameters/ui/DlgSimboli.h"
#include "settingsdialogs/parameters/ui/PregledMontArm.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"
#include "settingsdialogs/parameters/ui/PregledSerije.h"
#include "settingsdialogs/parameters/ui/PregledSipke.h"
#include "settingsdialogs/parameters/ui/TabelaStrana.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/S4Entity.h"
#include "settings/AcadTextStyle.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <algorithm>
#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(CDlgEntityDrawSettings, CDialog)

namespace
{
// Shared by all instances of the dialog in the process; the bar page is the start value.
CPage::EPageID s_nZapamcenaStrana = sp::kSipka;

// The name of the settings file that OK writes.
struct SImeFajla : CEntityDrawSettings
{
    static CString Ime() { return DefaultFileName(nullptr); }
};
} // namespace

CPage::EPageID CDlgEntityDrawSettings::ZapamcenaStrana()
{
    return s_nZapamcenaStrana;
}

void CDlgEntityDrawSettings::PostaviZapamcenuStranu(CPage::EPageID id)
{
    s_nZapamcenaStrana = id;
}

void CDlgEntityDrawSettings::RegistrujResurse(HINSTANCE modul)
{
    // IDD and kKonfiguracija have the same value, 17000, without clashing: one identifies the
    // template, the other a control inside it.
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Parametri"), 623, 331, 60);
    // The RECT values are x, y, width and height, not corners: the tree ends at 7 + 150 = 157, and
    // the page area runs from 163 to 163 + 250 = 413, just before the preview at 419.
    s.Dodaj({L"SysTreeView32", L"", kStablo,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                 TVS_LINESATROOT | TVS_SHOWSELALWAYS,
             0, RECT{7, 7, 150, 287}});
    s.Dodaj({L"Static", L"$$Static", kNaslov, WS_CHILD | WS_VISIBLE, 0, RECT{163, 7, 250, 14}});
    // Created without WS_VISIBLE on purpose of layout: it is never drawn and only marks the area
    // that GetPageFrame reports for the child dialogs.
    s.Dodaj({L"Static", L"", kOkvir, WS_CHILD, 0, RECT{163, 24, 250, 270}});
    s.DodajPregled(kPregled, 419, 7, 197, 287);
    s.DodajGrupu(L"", 7, 298, 300, 27);
    s.DodajKombo(kKonfiguracija, 13, 309, 160);
    s.DodajDugme(kSnimiKonfiguraciju, L"", 177, 307, 18, 15);
    s.DodajDugme(kObrisiKonfiguraciju, L"", 198, 307, 18, 15);
    s.DodajDugme(kPrethodni, ZA_PREVOD(L"Prethodni"), 230, 307, 70, 15);
    s.RegistrujSaOk(modul, 496, 308);
    sp::RegistrujSablonePodDijaloga(modul);
    sp::RegistrujSabloneKota(modul);
    sp::RegistrujSabloneSimbola(modul);
    // This drawer takes only the graphics context, so a lambda drops the page id that the callback
    // also receives. The other drawers are passed directly.
    sp::PostaviCrtacPregleda(sp::kPregledSipka,
                             [](CCmndGfxContext* gc, CPage::EPageID) { sp::CrtajPregledSipke(gc); });
    sp::PostaviCrtacPregleda(sp::kPregledSerijaUOsnovi, &sp::CrtajPregledSerijeUOsnovi);
    sp::PostaviCrtacPregleda(sp::kPregledSerijaUPoduznomPreseku, &sp::CrtajPregledSerijeUPoduznomPreseku);
    sp::PostaviCrtacPregleda(sp::kPregledSerijaUPoprecnomPreseku, &sp::CrtajPregledSerijeUPoprecnomPreseku);
    sp::PostaviCrtacPregleda(sp::kPregledPoprecniPresek, &sp::CrtajPregledPoprecnogPreseka);
    sp::PostaviCrtacPregleda(sp::kPregledSimbolPreseka, &sp::CrtajPregledSimbolaPreseka);
    sp::PostaviCrtacPregleda(sp::kPregledBojeUDijalogu, &sp::CrtajPregledBojaUDijalogu);
    sp::PostaviCrtacPregleda(sp::kPregledMontArm, &sp::CrtajPregledMontArm);
}

// The title and the preview are given the tree, which works because m_stablo is declared before
// them and members are constructed in declaration order. Keep that order in the class.
CDlgEntityDrawSettings::CDlgEntityDrawSettings(CWnd* parent)
    : CDialog(IDD, parent), m_manager(this),
      m_konfiguracija(kKonfiguracija, kSnimiKonfiguraciju, kObrisiKonfiguraciju, &gEntDrawSett, this),
      m_naslov(m_stablo), m_pregled(&m_stablo)
{
    // The links are made here, before OnInitDialog adds the pages, so that the tree hears of each
    // page as it is added.
    m_manager.RegisterAddPageNotification(&m_stablo, true);
    m_manager.RegisterAttributeChangedNotification(&m_pregled, true);
    m_stablo.RegisterSelectPageNotification(&m_manager, true);
    m_stablo.RegisterSelectPageNotification(&m_naslov, true);
    m_stablo.RegisterSelectPageNotification(&m_pregled, true);
}

CDlgEntityDrawSettings::~CDlgEntityDrawSettings()
{
    // Undoes the registrations of the constructor in reverse. The destructor body runs before the
    // members are destroyed, so both ends of each link still exist.
    m_stablo.RegisterSelectPageNotification(&m_pregled, false);
    m_stablo.RegisterSelectPageNotification(&m_naslov, false);
    m_stablo.RegisterSelectPageNotification(&m_manager, false);
    m_manager.RegisterAttributeChangedNotification(&m_pregled, false);
    m_manager.RegisterAddPageNotification(&m_stablo, false);
}

void CDlgEntityDrawSettings::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_konfiguracija.DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kNaslov, m_naslov);
    DDX_Control(dx, kStablo, m_stablo);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kOkvir, m_okvir);
    DDX_Control(dx, kPrethodni, m_btnPrethodni);
}

BOOL CDlgEntityDrawSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    CIkoneDijaloga::Ikone(*this, true, m_btnOK, m_btnCancel);
    m_btnPrethodni.SetIcon(CButtonST::hDocument);
    m_naslov.SetWindowText(gPyLang.Do(ZA_PREVOD(L"Naslov stranice")));

    // One instance of each child dialog, in this order, four of the thread and coupler symbol;
    // the pages bind them to their records.
    std::map<UINT, CPageDialog*> dijalozi;
    // Kept apart from the map because these four share one template id, and emplace would keep
    // only the first of them.
    std::vector<CPageDialog*> navoji;
    auto dodaj = [&](CPageDialog* d)
    {
        m_manager.AddDialog(d);
        // An id already present is not replaced, so the first dialog added for a template is the
        // one its pages get.
        dijalozi.emplace(d->GetDialogTemplateID(), d);
    };
    dodaj(new sp::CDlgEmptyPage);
    dodaj(new sp::CDlgKotnaLinija);
    dodaj(new sp::CDlgTekstKote);
    dodaj(new sp::CDlgFont1);
    dodaj(new sp::CDlgColor1);
    dodaj(new sp::CDlgLinijaSerije);
    dodaj(new sp::CDlgVezaSipkeISerije);
    dodaj(new sp::CDlgRibljaKost);
    dodaj(new sp::CDlgColor4);
    dodaj(new sp::CDlgColor4Pok);
    dodaj(new sp::CDlgRgbColor6);
    dodaj(new sp::CDlgTekstKoteMreze);
    dodaj(new sp::CDlgSimbolPresekaIzvoriste);
    for (int vrsta = 0; vrsta < 4; ++vrsta)
    {
        auto* navoj = new sp::CDlgSimbolNavojaSpojnice;
        // The kind equals the position in navoji, which is how the page table's index finds the
        // right instance below.
        navoj->m_nVrsta = vrsta;
        m_manager.AddDialog(navoj);
        navoji.push_back(navoj);
    }
    dodaj(new sp::CDlgSimbolSloja);
    dodaj(new sp::CDlgSimbolPresekaOdrediste);
    dodaj(new sp::CDlgFontKonstruktivna);
    dodaj(new sp::CDlgKotnaLinijaPoprPresek);
    // Built and kept, shown by no page.
    m_manager.AddDialog(new sp::CDlgColor3);
    m_manager.AddDialog(new sp::CDlgColor3);
    m_manager.AddDialog(new sp::CDlgColor4);
    // Relies on CDlgEmptyPage having been added above; operator[] would otherwise insert a null
    // pointer for the id.
    CPageDialog* prazan = dijalozi[sp::kDlgPrazan];
    sp::IzgradiStablo(m_manager, sp::TabelaStrana(),
                      [&](const sp::RedStrane& red) -> CPageDialog*
                      {
                          // The index is limited to the four instances: -1 gives the first and 5
                          // the last.
                          if (red.dijalog == sp::kDlgSimbolNavojaSpojnice)
                              return navoji[size_t(std::clamp(red.indeks, 0, 3))];
                          auto d = dijalozi.find(red.dijalog);
                          // A row whose template has no dialog here still becomes a page, with the
                          // empty one in it.
                          return d == dijalozi.end() ? prazan : d->second;
                      });

    m_konfiguracija.OnInitDialog();
    // Only possible once the pages are built, since the remembered id is looked up among them.
    m_stablo.SetCurrentPage(m_manager.GetPage(s_nZapamcenaStrana));
    m_stablo.SetFocus();
    // FALSE tells the dialog manager to keep the focus just set on the tree instead of moving it
    // to the first control.
    return FALSE;
}

// Goes through screen coordinates, because the marker's client rectangle starts at its own 0,0
// while the result has to be relative to this dialog.
CRect CDlgEntityDrawSettings::GetPageFrame() const
{
    CRect r;
    m_okvir.GetClientRect(&r);
    m_okvir.ClientToScreen(&r);
    ScreenToClient(&r);
    return r;
}

BOOL CDlgEntityDrawSettings::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kPrethodni && HIWORD(wParam) == BN_CLICKED)
    {
        Prethodni();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgEntityDrawSettings::OnOK()
{
    CPage* strana = m_stablo.GetCurrentPage();
    // A value still being typed belongs to the settings saved.
    if (strana) strana->SendFocusedControlKillFocusMessage();
    // Nothing is written when the settings are unchanged. A failed save only warns: the settings
    // stay in memory, the drawing is still updated and the dialog closes.
    if (gEntDrawSett.IsModified() && !gEntDrawSett.Save(nullptr))
    {
        CString poruka;
        poruka.Format(L"%s\n%s", gPyLang.Do(ZA_PREVOD(L"Parametri nisu snimljeni u fajl:")),
                      SImeFajla::Ime().GetString());
        CStavrixMessageBox::MessageBoxW(poruka, ZA_PREVOD(L"Upozorenje"), MB_OK | MB_ICONEXCLAMATION);
    }
    if (strana) s_nZapamcenaStrana = strana->GetPageID();
    // Neutral factors, used as they are when no document can be opened.
    double metara = 1, razmera = 1;
    {
        // The block ends the manager's life, with the document already closed, before the text
        // styles and entities are worked on.
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            metara = d->GetKolikoJeMetaraACADUnit();
            razmera = d->GetRazmera();
            mgr.closeobj(d);
        }
    }
    // Styles come before regeneration, so the entities are rebuilt against the updated ones.
    UpdateDatabaseTextStyles(metara, razmera);
    RegenEntities(false);
    CDialog::OnOK();
}

void CDlgEntityDrawSettings::Prethodni()
{
    if (CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(
                L"Da li zelite da postavite parametre sa kojima je tekuci crtez poslednji put snimljen?"),
            ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    {
        // The document is closed and the manager gone before the controls are refreshed. Without a
        // document the method leaves with the settings untouched.
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        // Overwrites the whole data set, so the edits made since the dialog opened are replaced
        // too.
        gEntDrawSett.getW() = d->GetDrawSettingsR();
        mgr.closeobj(d);
    }
    // The controls still show the old values; the page, the configuration list and the preview are
    // each brought up to date separately.
    PonovoVeziStranu();
    m_konfiguracija.Refresh();
    m_pregled.RequestRedraw();
}

// Called by the configuration group itself, so unlike in Prethodni the group is not refreshed from
// here.
void CDlgEntityDrawSettings::OnConfigChanged(CConfigCtrlGroup*)
{
    PonovoVeziStranu();
    m_pregled.RequestRedraw();
}

void CDlgEntityDrawSettings::PonovoVeziStranu()
{
    // The page is already visible; making it visible again is what repeats the binding to its
    // records. With no page selected there is nothing to bind.
    if (CPage* strana = m_stablo.GetCurrentPage()) strana->ChangeVisibility(true);
}
