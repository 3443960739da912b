/*
 * Runs the settings dialog from opening to OK or Cancel. A table describes the pages; showing a
 * page points its dialog at the live settings and hiding it clears those pointers, so edits land
 * directly in the live object. The constructor copies the settings before OnInitDialog loads the
 * drawing's display values into them. OnOK saves the live object, hands it to the drawing and uses
 * the copy to decide what to refresh, while OnCancel writes the copy back.
 */
#include "settingsdialogs/functionality/ui/DlgFunkcionalnost.h"
#include "settingsdialogs/functionality/RegeneracijaFunkcionalnosti.h"
#include "settingsdialogs/functionality/ui/StraneFunkcionalnosti.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

CPage::EPageID CDlgFunkcionalnost::s_ePoslednjaStrana = CPage::EPageID(43);
double CDlgFunkcionalnost::s_dTgOtklonaOko90 = 0;
double CDlgFunkcionalnost::s_dTgOtklonaOko270 = 0;

namespace
{
// The page dialogs in the order they are added.
enum EDijalog
{
    // The values index the dijalozi array in OnInitDialog, whose initialisers must keep this same
    // order. The last one is the array size.
    edPrazan,
    edGeneralno,
    edSipka,
    edSerija,
    edPoprecniPresek,
    edMreza,
    edMrezaUPoprecnomPreseku,
    edIzvestaj,
    edSpecifikator,
    kBrojDijaloga
};

// Points the page's dialog to its groups of the live settings, or to none.
using FVezi = void (*)(CPageDialog* dijalog, CPodaciFunkcionalnosti* f);

// The cast is unchecked, so D must be the class that OnInitDialog creates in the slot named by the
// same table row.
template <class D, class G> void Vezi(CPageDialog* dijalog, G* grupa)
{
    static_cast<D*>(dijalog)->m_pPodaci = grupa;
}

// Both pointers are set or cleared together, because the series page treats itself as bound only
// when it has both.
void VeziSeriju(CPageDialog* dijalog, CPodaciFunk_Serija* serija, CPodaciFunkcionalnosti* f)
{
    auto* d = static_cast<CDlgFnSerija*>(dijalog);
    d->m_pSveSerije = f ? &f->m_SveSerije : nullptr;
    d->m_pSerija = f ? serija : nullptr;
}

// Three rows name edSerija and therefore share a single dialog object, which is pointed at another
// series whenever one of those pages is shown. The id is what GetPageID returns and what the last
// used page is remembered by, so it must be unique and is independent of the row's position.
const struct SStrana
{
    const wchar_t* ime;
    EDijalog dijalog;
    int id;
    FVezi vezi;
} kStrane[] = {
    {ZA_PREVOD(L"Generalno"), edGeneralno, 43,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { Vezi<CDlgFnGeneralno>(d, f ? &f->m_Generalno : nullptr); }},
    {ZA_PREVOD(L"Sipka"), edSipka, 0,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f) { Vezi<CDlgFnSipka>(d, f ? &f->m_Sipka : nullptr); }},
    {ZA_PREVOD(L"Serija u osnovi"), edSerija, 7,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f) { VeziSeriju(d, f ? &f->m_SerijaUOsnovi : nullptr, f); }},
    {ZA_PREVOD(L"Serija u poduznom preseku"), edSerija, 18,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { VeziSeriju(d, f ? &f->m_SerijaUPoduznomPreseku : nullptr, f); }},
    {ZA_PREVOD(L"Serija u poprecnom preseku"), edSerija, 24,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { VeziSeriju(d, f ? &f->m_SerijaUPoprecnomPreseku : nullptr, f); }},
    {ZA_PREVOD(L"Poprecni presek"), edPoprecniPresek, 30,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { Vezi<CDlgFnPoprecniPresek>(d, f ? &f->m_PoprecniPresek : nullptr); }},
    {ZA_PREVOD(L"Mreza"), edMreza, 34,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f) { Vezi<CDlgFnMreza>(d, f ? &f->m_Mreza : nullptr); }},
    {ZA_PREVOD(L"Mreza u poprecnom preseku"), edMrezaUPoprecnomPreseku, 44,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { Vezi<CDlgFnMrezaUPoprecnomPreseku>(d, f ? &f->m_MrezaUPoprecnomPreseku : nullptr); }},
    {ZA_PREVOD(L"Izvestaj"), edIzvestaj, 64,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { Vezi<CDlgFnIzvestaj>(d, f ? &f->m_Izvestaj : nullptr); }},
    {ZA_PREVOD(L"Specifikator"), edSpecifikator, 17,
     [](CPageDialog* d, CPodaciFunkcionalnosti* f)
     { Vezi<CDlgFnSpecifikator>(d, f ? &f->m_Specifikator : nullptr); }},
};

// A page of the table: shown, its dialog edits the page's groups of the live settings.
class CPageFn : public CPage
{
public:
    // Keeps a reference to the row, which is sound because kStrane has static lifetime. The name
    // is translated here, when the page is built, and not in the table.
    CPageFn(const SStrana& strana, CPageDialog* dijalog)
        : CPage(gPyLang.Do(strana.ime), dijalog), m_strana(strana)
    {
    }
    void ChangeVisibility(bool show) override
    {
        // The pointers are changed before the base class acts, so whatever it triggers on the page
        // already sees the new state. After hiding, the page's handlers find null and leave the
        // settings alone.
        if (m_pDialog) m_strana.vezi(m_pDialog, show ? &CFunkcionalnost::getW() : nullptr);
        CPage::ChangeVisibility(show);
    }
    EPageID GetPageID() const override { return EPageID(m_strana.id); }

private:
    const SStrana& m_strana;
};

void Upozori(const wchar_t* tekst)
{
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(tekst), gPyLang.Do(L"Upozorenje"), MB_ICONINFORMATION);
}
} // namespace

CDlgFunkcionalnost::CDlgFunkcionalnost(CWnd* parent)
    : CDialog(IDD, parent), m_PageManager(this), m_PageCaption(m_PageTree)
{
    // The manager tells the tree about added pages, and the tree tells the manager and the caption
    // about a selection. These links must exist before OnInitDialog adds the pages and selects
    // one.
    m_PageManager.RegisterAddPageNotification(&m_PageTree, true);
    m_PageTree.RegisterSelectPageNotification(&m_PageManager, true);
    m_PageTree.RegisterSelectPageNotification(&m_PageCaption, true);
    // A full copy and not a reference, since the pages write into the live object and the copy
    // must stay as it was for OnOK and OnCancel.
    m_PodaciNaPocetku = CFunkcionalnost::getR();
}

CDlgFunkcionalnost::~CDlgFunkcionalnost()
{
    // Undoes the constructor's registrations in reverse order while the members are still alive.
    m_PageTree.RegisterSelectPageNotification(&m_PageCaption, false);
    m_PageTree.RegisterSelectPageNotification(&m_PageManager, false);
    m_PageManager.RegisterAddPageNotification(&m_PageTree, false);
}

// Gives the area for the pages in the dialog's client coordinates. It comes from the static
// control 17006, which is invisible but still has a rectangle.
CRect CDlgFunkcionalnost::GetPageFrame() const
{
    CRect okvir;
    m_PageFrame.GetWindowRect(&okvir);
    ScreenToClient(&okvir);
    return okvir;
}

void CDlgFunkcionalnost::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 17006, m_PageFrame);
    DDX_Control(dx, 17005, m_PageCaption);
    DDX_Control(dx, 17003, m_PageTree);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgFunkcionalnost::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    // The pages show the drawing's display with thickness; the snapshot keeps the values before.
    {
        // Opened for reading only, and the block ends the manager before the pages are created.
        // Without a drawing the live settings keep their own display values.
        CBaseManager manager(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(manager))
        {
            dokument->DajPodatkePrikazaDeb().SnimiPodatkeURegistri(CFunkcionalnost::getW());
            manager.closeobj(dokument);
        }
    }
    m_PageCaption.SetWindowText(gPyLang.Do(L"Naslov stranice"));

    // Position must match EDijalog. The first entry, the empty page, is added as a dialog although
    // no row of kStrane uses it.
    CPageDialog* dijalozi[kBrojDijaloga] = {new CDlgEmptyPage,
                                            new CDlgFnGeneralno,
                                            new CDlgFnSipka,
                                            new CDlgFnSerija,
                                            new CDlgFnPoprecniPresek,
                                            new CDlgFnMreza,
                                            new CDlgFnMrezaUPoprecnomPreseku,
                                            new CDlgFnIzvestaj,
                                            new CDlgFnSpecifikator};
    for (CPageDialog* dijalog : dijalozi)
        m_PageManager.AddDialog(dijalog);
    for (const SStrana& strana : kStrane)
        m_PageManager.AddPage(new CPageFn(strana, dijalozi[strana.dijalog]), nullptr);
    m_PageTree.SetCurrentPage(m_PageManager.GetPage(s_ePoslednjaStrana));
    m_PageTree.SetFocus();
    // FALSE tells the dialog manager that the focus has already been set, here to the tree, so it
    // does not move it to the first control.
    return FALSE;
}

void CDlgFunkcionalnost::OnOK()
{
    // A value typed last is taken as leaving its edit would.
    if (CPage* strana = m_PageTree.GetCurrentPage()) strana->SendFocusedControlKillFocusMessage();
    // Taken after the focused edit has delivered its value, so the save and the comparisons below
    // include it.
    CPodaciFunkcionalnosti& zivi = CFunkcionalnost::getW();
    {
        CRegFiler filer(L"", nullptr);
        zivi.ToRegistry(filer, L"Funkcionalnost");
    }
    if (CPage* strana = m_PageTree.GetCurrentPage()) s_ePoslednjaStrana = strana->GetPageID();
    // DirectX is compared with the copy, whereas the two languages are asked whether they were
    // modified. Only the report language is reinitialised at once; the other two changes just tell
    // the user to restart.
    if (zivi.m_Generalno.GetDX9() != m_PodaciNaPocetku.m_Generalno.GetDX9())
        Upozori(ZA_PREVOD(L"Odabrani DirectX ce biti primenjen prilikom novog pokretanja aplikacije."));
    if (zivi.m_Generalno.IsModifiedSubLang()) zivi.m_Generalno.ReinitSubLang();
    if (zivi.m_Generalno.IsModifiedLang())
        Upozori(ZA_PREVOD(L"Jezik aplikacije ce biti promenjen tek kada se ponovo startuje aplikacija !"));
    // The drawing takes its display with thickness before it is regenerated with it.
    {
        CBaseManager manager;
        if (CDokument* dokument = CDokument::getW(manager))
        {
            dokument->DajPodatkePrikazaDebP()->PreuzmiPodatkeIzRegistrija(zivi);
            manager.closeobj(dokument);
        }
    }
    // The old limits come from the dialog's statics and the new ones from CPravciTekstova, which
    // the general page writes directly. Both pairs are listed as 90 then 270, the order of the
    // struct's fields.
    if (gfnTrebaRegenerisati(m_PodaciNaPocetku, zivi, {s_dTgOtklonaOko90, s_dTgOtklonaOko270},
                             {CPravciTekstova::sd_TgOtklonaOko90, CPravciTekstova::sd_TgOtklonaOko270}))
        RegenEntities(false);
    // Decided apart from the regeneration above, so either step, both or neither can run.
    if (gfnPromenjeneGraniceBamTec(m_PodaciNaPocetku, zivi))
    {
        CBaseManager manager(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(manager))
        {
            dokument->OsveziSveBamTecePoslePromenePodesavanja();
            manager.closeobj(dokument);
        }
    }
    CDialog::OnOK();
}

// The rotation limits live outside the settings object and need their own restoring. The start-up
// choice of the general page was already written when it was picked and is not undone here.
void CDlgFunkcionalnost::OnCancel()
{
    CFunkcionalnost::getW() = m_PodaciNaPocetku;
    CPravciTekstova::sd_TgOtklonaOko90 = s_dTgOtklonaOko90;
    CPravciTekstova::sd_TgOtklonaOko270 = s_dTgOtklonaOko270;
    CDialog::OnCancel();
}
