/*
 * Runs three style pages: meshes, series marking and section symbols. RegistrujSablon builds a
 * page's template, DoDataExchange attaches the controls, OnInitPageDialog translates them and sets
 * up the radio groups, and BindControlsToSources fills them for the page it is given. From then on
 * each event handler looks the current style up again through Stil(), writes the changed value
 * straight into it and calls MyAttributeChanged. No style pointer is kept by the pages themselves,
 * though the template groups and the length format are bound to fields inside the style until the
 * next bind.
 */
#include "settingsdialogs/dimensionstyle/ui/PageDlgPosebnihStilova.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/TemplatePair.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/DokumentStilKote.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

namespace
{
namespace ss = StraneStilaKote;

constexpr const wchar_t* kOpisStila = ZA_PREVOD(L"Opis stila kotiranja");

// Hidden controls are disabled as well, so that they can't be reached by the keyboard; a control
// without a window is skipped.
void Prikazi(CWnd& w, bool prikazi)
{
    if (!HWND(w)) return;
    w.EnableWindow(prikazi);
    w.ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

void Natpis(CWnd& w, const wchar_t* tekst)
{
    if (HWND(w)) w.SetWindowText(gPyLang.Do(tekst));
}

void Tekst(CEditN& e, const CString& tekst)
{
    if (HWND(e)) e.SafeSetWindowText(tekst.GetString());
}

CString Tekst(CWnd& w)
{
    CString t;
    if (HWND(w)) w.GetWindowText(t);
    return t;
}

// A child template, 196 x 352 dialog units.
struct CSablonStrane : CSablonDijaloga
{
    explicit CSablonStrane(int id) : CSablonDijaloga(id, L"", 196, 352, 60)
    {
        // A page lies inside another dialog: WS_CHILD makes it a child window, and DS_CONTROL lets
        // the keyboard move between its controls and those of the parent.
        m_sablon.style = WS_CHILD | DS_CONTROL;
    }
    // A frame with a pair of template groups, each an edit and its "..." button.
    void Par(int okvir, const int (*grupe)[2], int n, int y)
    {
        // The height follows the rows: for n = 2 it is 12 + 28 = 40 units, with the edits at y +
        // 11 and y + 25. Callers that stack frames must leave at least that much.
        DodajGrupu(L"$$Static", 2, y, 192, 12 + 14 * n, okvir);
        for (int j = 0; j < n; ++j)
        {
            DodajPolje(grupe[j][0], 8, y + 11 + 14 * j, 158);
            DodajDugme(grupe[j][1], L"$$...", 170, y + 11 + 14 * j, 18, 12);
        }
    }
    void Radio(int id, const wchar_t* tekst, int x, int y, int w, bool prvi)
    {
        // Only the first radio gets WS_GROUP. Windows clears the other automatic radio buttons
        // from one WS_GROUP control up to the next, so the radios of one choice must be added one
        // after another with just the first marked.
        Dodaj({L"Button", tekst, id,
               DWORD(WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (prvi ? WS_GROUP | WS_TABSTOP : 0)), 0,
               RECT{x, y, w, 10}});
    }
    void Potvrda(int id, const wchar_t* tekst, int x, int y, int w)
    {
        // WS_GROUP on each check box also closes a radio group added before it; without it the
        // radios above and below a box could count as one choice.
        Dodaj({L"Button", tekst, id, DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX),
               0, RECT{x, y, w, 10}});
    }
};
} // namespace

int CPageDlgPosebnogStila::IdStrane() const
{
    // With no page bound yet the result is -1, which the handlers compare with the page ids they
    // serve.
    return m_pPage ? int(m_pPage->GetPageID()) : -1;
}

CFilerUser* CPageDlgPosebnogStila::Stil() const
{
    // Finds the style afresh on each call: the page id gives the class, the class its list, and
    // the current row the entry. Null comes back when nothing is bound, the class has no list, or
    // the row is outside 0 to Count() - 1, so callers must test the result, usually after a
    // dynamic_cast to the page's own style type.
    if (!m_pPage || !m_pStilovi || !m_pTekuca) return nullptr;
    AConfigList* lista = m_pStilovi->ConfigListW(ss::KlasaStrane(IdStrane()));
    const int r = m_pTekuca->DajTekucuKonfiguraciju();
    return lista && r >= 0 && r < lista->Count() ? lista->DataW(r) : nullptr;
}

// ---- Meshes

namespace
{
// Each entry is an edit id and the id of its "..." button. Entries 2k and 2k + 1 belong to frame k
// of kOkviriMreze: frame 1 holds entries 2 and 3. The template, the groups in the constructor and
// the binding all index by this rule, so the order has to be kept.
constexpr int kGrupeMreze[6][2] = {{17031, 17032}, {17033, 17034}, {17037, 17038},
                                   {17039, 17040}, {17043, 17044}, {17045, 17046}};
constexpr int kOkviriMreze[3] = {17036, 17042, 17048};
// In the order the CFormatJediniceCtrlGroup constructor takes them: unit combo, symbol check box,
// decimals edit.
constexpr int kFormatMreze[3] = {17051, 17065, 17067};
} // namespace

CPageDlgStilKoteMreze::CPageDlgStilKoteMreze(CDokumentStilKote* stilovi,
                                             APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent)
    : CPageDlgPosebnogStila(IDD, stilovi, tekuca, parent),
      m_grupe{{kGrupeMreze[0][0], kGrupeMreze[0][1], this}, {kGrupeMreze[1][0], kGrupeMreze[1][1], this},
              {kGrupeMreze[2][0], kGrupeMreze[2][1], this}, {kGrupeMreze[3][0], kGrupeMreze[3][1], this},
              {kGrupeMreze[4][0], kGrupeMreze[4][1], this}, {kGrupeMreze[5][0], kGrupeMreze[5][1], this}},
      m_editObostrano(this), m_format(kFormatMreze[0], kFormatMreze[1], kFormatMreze[2], this),
      m_chkSkriven(this), m_chkRavnanje(this), m_chkZajednickaDijag(this), m_chkSamoKontura(this),
      m_editOpis(this)
{
}

void CPageDlgStilKoteMreze::RegistrujSablon(HINSTANCE modul)
{
    CSablonStrane s(IDD);
    // Frames start at 2, 44 and 86; each is 40 units high, which leaves a gap of 2 between them.
    for (int k = 0; k < 3; ++k)
        s.Par(kOkviriMreze[k], &kGrupeMreze[2 * k], 2, 2 + 42 * k);
    s.DodajTekst(kObostranoNatpis, L"$$Static", 4, 132, 124);
    s.DodajPolje(kObostrano, 132, 130, 60);
    s.DodajGrupu(L"$$Static", 2, 146, 192, 28, kFormatOkvir);
    s.DodajKombo(kFormatMreze[0], 8, 156, 50);
    s.DodajPotvrdu(kFormatMreze[1], ZA_PREVOD(L"Jedinica"), 80, 158, 56, BS_AUTOCHECKBOX);
    s.DodajPolje(kFormatMreze[2], 140, 156, 30);
    // This box stays out of sight: binding hides it and OnButtonClicked has no case for it, so its
    // placeholder caption is not replaced.
    s.Potvrda(kSkriven, L"$$Check1", 8, 178, 90);
    s.Potvrda(kRavnanje, L"$$Check2", 8, 190, 120);
    s.Potvrda(kZajednickaDijag, ZA_PREVOD(L"Zajednicka dijagonala"), 8, 202, 120);
    // Indented under the common diagonal because it can be used only while that box is checked;
    // see Omoguci.
    s.Potvrda(kSamoKontura, ZA_PREVOD(L"Samo kontura"), 20, 214, 108);
    s.DodajTekst(kOpisNatpis, L"$$Static", 4, 230, 188);
    s.DodajPolje(kOpis, 8, 240, 180);
    s.RegistrujKakoJe(modul);
}

void CPageDlgStilKoteMreze::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (auto& g : m_grupe)
        g.DoDataExchange(dx);
    for (int k = 0; k < 3; ++k)
        DDX_Control(dx, kOkviriMreze[k], m_okviri[k]);
    DDX_Control(dx, kObostranoNatpis, m_natpisObostrano);
    DDX_Control(dx, kObostrano, m_editObostrano);
    DDX_Control(dx, kFormatOkvir, m_okvirFormata);
    m_format.DoDataExchange(dx);
    DDX_Control(dx, kSkriven, m_chkSkriven);
    DDX_Control(dx, kRavnanje, m_chkRavnanje);
    DDX_Control(dx, kZajednickaDijag, m_chkZajednickaDijag);
    DDX_Control(dx, kSamoKontura, m_chkSamoKontura);
    DDX_Control(dx, kOpisNatpis, m_natpisOpisa);
    DDX_Control(dx, kOpis, m_editOpis);
}

int CPageDlgStilKoteMreze::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CPageDlgStilKoteMreze::BindControlsToSources(bool bind, CPage* page)
{
    // Unbinding leaves the page and the sources as they were; the next bind replaces them.
    if (!bind) return;
    // The page must be stored before the test below, since IdStrane and Stil both read it.
    m_pPage = page;
    if (IdStrane() != ss::kMreza) return;
    // Null when there is no current style or it is of another type. The page is still laid out
    // then, with null templates, empty texts and cleared option boxes.
    auto* s = dynamic_cast<CPodaciStilaKote_Mreza*>(Stil());
    const struct
    {
        const wchar_t* naslov;
        EJezikStilaKote jezik;
        CDvaFormataTekstaKote* par;
    } parovi[3] = {{ZA_PREVOD(L"Zajednicka kota"), ejskMreza, s ? &s->m_zajednickaKota : nullptr},
                   {ZA_PREVOD(L"Posebna kota"), ejskMreza, s ? &s->m_posebnaKota : nullptr},
                   {ZA_PREVOD(L"Kota u poprecnom preseku"), ejskMrezaUPoprecnomPreseku,
                    s ? &s->m_kotaUPreseku : nullptr}};
    // Pair k takes groups 2k and 2k + 1, so k = 2 gives groups 4 and 5 to the cross-section
    // dimension, the one pair parsed in its own language.
    for (int k = 0; k < 3; ++k)
        gfnShowTemplatePair(true, &m_okviri[k], &m_grupe[2 * k], &m_grupe[2 * k + 1], parovi[k].naslov,
                            parovi[k].jezik, parovi[k].par ? &parovi[k].par->m_prviFormat : nullptr,
                            parovi[k].par ? &parovi[k].par->m_drugiFormat : nullptr);
    Prikazi(m_natpisObostrano, true);
    Natpis(m_natpisObostrano, ZA_PREVOD(L"Oznaka za obostrano (\u00B1)"));
    Prikazi(m_editObostrano, true);
    Tekst(m_editObostrano, s ? s->m_strObostrano : CString());
    Prikazi(m_natpisOpisa, true);
    Natpis(m_natpisOpisa, kOpisStila);
    Prikazi(m_editOpis, true);
    Tekst(m_editOpis, s ? s->m_zajednicki.DajStrOpis() : CString());
    Prikazi(m_okvirFormata, true);
    Natpis(m_okvirFormata, ZA_PREVOD(L"Format za duzine"));
    m_format.Display(true);
    // The source has to be set before Update, which returns at once without one and otherwise
    // reads the values from it.
    m_format.SetFormatSource(s ? &s->m_formatDuzine : nullptr);
    m_format.Update(true);
    Prikazi(m_chkSkriven, false);
    Prikazi(m_chkRavnanje, true);
    Natpis(m_chkRavnanje, ZA_PREVOD(L"Ravnanje po sredini"));
    const struct
    {
        CExtButton* dugme;
        int vrednost;
    } opcije[3] = {{&m_chkRavnanje, s ? s->DajJeLiRavnanjePoSredini() : 0},
                   {&m_chkZajednickaDijag, s ? s->DajJeLiZajednickaDijag() : 0},
                   {&m_chkSamoKontura, s ? s->DajJeLiSamoKontura() : 0}};
    for (const auto& o : opcije)
        if (HWND(*o.dugme)) o.dugme->SetCheck(o.vrednost ? BST_CHECKED : BST_UNCHECKED);
    // Comes last because it reads the common-diagonal box that the loop above has just set.
    Omoguci();
}

void CPageDlgStilKoteMreze::Omoguci()
{
    gfnEnableTemplatePair(true, &m_okviri[0], &m_grupe[0], &m_grupe[1]);
    gfnEnableTemplatePair(true, &m_okviri[1], &m_grupe[2], &m_grupe[3]);
    // Contour-only makes sense to the page only with a common diagonal. Unchecking that box
    // disables this one but leaves its check mark and the stored value alone.
    if (HWND(m_chkSamoKontura) && HWND(m_chkZajednickaDijag))
        m_chkSamoKontura.EnableWindow(m_chkZajednickaDijag.GetCheck() == BST_CHECKED);
}

void CPageDlgStilKoteMreze::OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const&)
{
    // The sender is matched by address, and only that group copies its controls back; the other
    // five keep what they have.
    for (auto& g : m_grupe)
        if (&g == grupa) g.Update(false);
    MyAttributeChanged();
}

void CPageDlgStilKoteMreze::OnEditNChange(int id)
{
    // Typing is stored at once, not just on leaving the edit, so the style is current at each
    // keystroke.
    OnEditNKillFocus(id);
}

void CPageDlgStilKoteMreze::OnEditNKillFocus(int id)
{
    if (IdStrane() != ss::kMreza) return;
    auto* s = dynamic_cast<CPodaciStilaKote_Mreza*>(Stil());
    if (!s) return;
    if (id == kObostrano)
        s->m_strObostrano = Tekst(m_editObostrano);
    else if (id == kOpis)
        s->m_zajednicki.PostaviStrOpis(Tekst(m_editOpis));
    else
        return;
    MyAttributeChanged();
}

void CPageDlgStilKoteMreze::OnFormatJediniceChanged(CFormatJediniceCtrlGroup* grupa, CFormatJedinice const&)
{
    auto* s = dynamic_cast<CPodaciStilaKote_Mreza*>(Stil());
    if (IdStrane() == ss::kMreza && grupa == &m_format && s)
    {
        // The format is read from the controls, not from the second argument: while decimals are
        // being typed the group reports before storing them, so the argument would still carry the
        // old number.
        const CFormatJedinice f = grupa->DajFormat();
        s->m_formatDuzine.m_eJedinica = f.m_eJedinica;
        s->m_formatDuzine.m_bPrikazSimbola = f.m_bPrikazSimbola;
        s->m_formatDuzine.m_iBrojDecimala = f.m_iBrojDecimala;
    }
    MyAttributeChanged();
}

void CPageDlgStilKoteMreze::OnButtonClicked(int id)
{
    auto* s = dynamic_cast<CPodaciStilaKote_Mreza*>(Stil());
    if (!s) return;
    // The style setters take 1 or 0; a button that has no window counts as unchecked.
    auto stanje = [](CExtButton& b) { return HWND(b) && b.GetCheck() == BST_CHECKED ? 1 : 0; };
    switch (id)
    {
    case kRavnanje:
        s->PostaviJeLiRavnanjePoSredini(stanje(m_chkRavnanje));
        break;
    case kZajednickaDijag:
        s->PostaviJeLiZajednickaDijag(stanje(m_chkZajednickaDijag));
        // The contour-only box depends on this one, so its enabled state has to follow the click
        // immediately.
        Omoguci();
        break;
    case kSamoKontura:
        s->PostaviJeLiSamoKontura(stanje(m_chkSamoKontura));
        Omoguci();
        break;
    default:
        // Leaves without MyAttributeChanged, as a button with no case has changed nothing in the
        // style.
        return;
    }
    MyAttributeChanged();
}

// ---- Series marking

struct CPageDlgStilOznSerije::SDugme
{
    // The control id under which the button is attached in DoDataExchange and found by Dugme.
    int id;
    std::unique_ptr<CExtButton> dugme;
};

namespace
{
// The check boxes of the marking page. The constructor makes a button object for each id here, and
// Razmeni dereferences what Dugme finds, so a check box used there must be listed. Radio buttons
// are left out; m_grupaA and m_grupaB handle them.
constexpr int kDugmadOznake[] = {17056, 17057, 17096, 17058, 17059, 17067,
                                 17071, 17063, 17068, 17069, 17070, 17072};
}

CPageDlgStilOznSerije::CPageDlgStilOznSerije(CDokumentStilKote* stilovi,
                                             APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent)
    : CPageDlgPosebnogStila(IDD, stilovi, tekuca, parent)
{
    for (int id : kDugmadOznake)
        m_dugmad.push_back({id, std::make_unique<CExtButton>(this)});
}

// Defined here because destroying the buttons needs the complete SDugme, whose definition is in
// this file.
CPageDlgStilOznSerije::~CPageDlgStilOznSerije() = default;

CExtButton* CPageDlgStilOznSerije::Dugme(int id)
{
    for (auto& d : m_dugmad)
        if (d.id == id) return d.dugme.get();
    // Null means the id is not one of the listed check boxes; OnButtonClicked uses that to ignore
    // foreign ids.
    return nullptr;
}

void CPageDlgStilOznSerije::RegistrujSablon(HINSTANCE modul)
{
    CSablonStrane s(IDD);
    s.Potvrda(kSimbol, L"$$Check1", 8, 6, 180);
    s.Potvrda(kRetko, ZA_PREVOD(L"Retko"), 20, 18, 160);
    s.Potvrda(kNaKrajevima, ZA_PREVOD(L"Prikaz simbola sipke na krajevima"), 8, 30, 180);
    s.Potvrda(kNaGranicama, ZA_PREVOD(L"Prikaz simbola sipke na granicama segmenta"), 8, 42, 180);
    s.Potvrda(kPovezanaKota, ZA_PREVOD(L"Povezana kota"), 8, 58, 180);
    s.Potvrda(kMedjukota, ZA_PREVOD(L"Medjukota"), 8, 74, 180);
    // The ids run on from kUvek, the one id OnInitPageDialog gives to the radio group; the three
    // at kBezIcega follow the same pattern. Renumbering one radio alone would break its link with
    // the group.
    s.Radio(kUvek, ZA_PREVOD(L"Uvek"), 20, 86, 160, true);
    s.Radio(kUvek + 1, ZA_PREVOD(L"Samo za vise segmenata"), 20, 98, 160, false);
    s.Radio(kUvek + 2, ZA_PREVOD(L"Samo za jedan segment"), 20, 110, 160, false);
    s.Potvrda(kPovezanaMedjukota, ZA_PREVOD(L"Povezana medjukota"), 20, 122, 160);
    s.Potvrda(kAutomatskaMedjukota, ZA_PREVOD(L"Automatska medjukota"), 20, 134, 160);
    s.Potvrda(kRibljaKost, ZA_PREVOD(L"Riblja kost"), 8, 150, 180);
    s.Radio(kBezIcega, ZA_PREVOD(L"Bez icega"), 20, 162, 160, true);
    s.Radio(kBezIcega + 1, ZA_PREVOD(L"Sa crticama"), 20, 174, 160, false);
    s.Radio(kBezIcega + 2, ZA_PREVOD(L"Sa kruzicima"), 20, 186, 160, false);
    s.Potvrda(kJednostrano, ZA_PREVOD(L"Jednostrano"), 20, 198, 160);
    s.Potvrda(kPunPrikaz, ZA_PREVOD(L"Prikaz riblje kosti u punom prikazu"), 20, 210, 160);
    s.Potvrda(kKotnaLinija, ZA_PREVOD(L"Prikaz kotne linije"), 8, 226, 180);
    s.RegistrujKakoJe(modul);
}

void CPageDlgStilOznSerije::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (auto& d : m_dugmad)
        DDX_Control(dx, d.id, *d.dugme);
}

int CPageDlgStilOznSerije::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    // The groups must be set up before the first bind, because Razmeni passes them on when it
    // fills the controls.
    m_grupaA.Set(this, kUvek);
    m_grupaB.Set(this, kBezIcega);
    return 1;
}

void CPageDlgStilOznSerije::BindControlsToSources(bool bind, CPage* page)
{
    if (!bind) return;
    m_pPage = page;
    const int strana = IdStrane();
    // One dialog serves three pages: the plan marking and two section markings. Any other page
    // leaves the controls untouched.
    if (strana != ss::kOznakaUOsnovi && strana != ss::kOznakaUPoduznomPreseku &&
        strana != ss::kOznakaUPoprecnomPreseku)
        return;
    const bool osnova = strana == ss::kOznakaUOsnovi;
    if (CExtButton* b = Dugme(kSimbol); b && HWND(*b))
        b->SetWindowText(gPyLang.Do(osnova ? ZA_PREVOD(L"Prikaz simbola sipke (unutar serije)")
                                           : ZA_PREVOD(L"Prikaz simbola sipke")));
    const struct
    {
        int id;
        bool osnova, presek;
    } vidljivost[] = {{kRetko, false, true},        {kJednostrano, false, true}, {kNaKrajevima, true, false},
                      {kNaGranicama, false, false}, {kPunPrikaz, false, false},  {kKotnaLinija, false, true}};
    // A box not listed in the table is shown on both kinds of page. For example, kRetko is hidden
    // in plan and shown in section, kNaKrajevima the other way round, and kNaGranicama is hidden
    // in both. Hidden boxes still take part in Razmeni.
    for (auto& d : m_dugmad)
    {
        if (!HWND(*d.dugme)) continue;
        bool prikazi = true;
        for (const auto& v : vidljivost)
            if (v.id == d.id) prikazi = osnova ? v.osnova : v.presek;
        d.dugme->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
    }
    // Id 0 stands for the whole page, so every block that fits the style kind loads its controls.
    Razmeni(true, 0);
}

// Both directions share this one routine: true loads the controls from the style, false stores
// them. On a store, id names the clicked check box and limits the work to the blocks that involve
// it, so other fields are not rewritten by a click.
void CPageDlgStilOznSerije::Razmeni(bool uKontrole, int id)
{
    CFilerUser* stil = Stil();
    auto* osnova =
        IdStrane() == ss::kOznakaUOsnovi ? dynamic_cast<CPodaciStilaKote_SerijaUOsnovi*>(stil) : nullptr;
    auto* presek =
        IdStrane() != ss::kOznakaUOsnovi ? dynamic_cast<CPodaciStilaKote_SerijaUPreseku*>(stil) : nullptr;
    // The page id decides which cast is tried, so at most one pointer is set. With neither there
    // is nothing to exchange, and past this line a null osnova means presek is valid.
    if (!osnova && !presek) return;
    auto za = [&](std::initializer_list<int> ids)
    {
        // True for a full load, or when the clicked id is among those the block lists.
        if (id == 0) return true;
        for (int i : ids)
            if (i == id) return true;
        return false;
    };
    auto b = [this](int i) -> CExtButton& { return *Dugme(i); };
    // The fields the two kinds share, at their places in each.
    int* povezana = osnova ? &osnova->m_stilOznake.m_bPovezanaKota : &presek->m_stilOznake.m_bPovezanaKota;
    int* medjukota = osnova ? &osnova->m_stilOznake.m_nMedjukota : &presek->m_stilOznake.m_nMedjukota;
    int* povezanaMedjukota =
        osnova ? &osnova->m_stilOznake.m_bPovezanaMedjukota : &presek->m_stilOznake.m_bPovezanaMedjukota;
    int* automatska =
        osnova ? &osnova->m_stilOznake.m_bAutomatskaMedjukota : &presek->m_stilOznake.m_bAutomatskaMedjukota;
    int* ribljaKost = osnova ? &osnova->m_stilOznake.m_nRibljaKost : &presek->m_stilOznake.m_nRibljaKost;

    if (za({kSimbol, kRetko}))
    {
        if (osnova)
        {
            CPodaciStilaOznSerije_UOsnovi& o = osnova->m_stilOznake;
            // In plan the inside-series symbol is a field of its own, while in section both boxes
            // share m_nSimbolSipke. The sparse field loads 0 and 1 as unchecked and other values
            // as checked, but stores only 1 or 2: a 0 comes back as 1 after a click on kSimbol.
            gfnObradiCheckBox(b(kSimbol), uKontrole, &o.m_bSimbolUnutarSerije);
            // The hidden "Retko" holds the sparse field.
            if (uKontrole)
                b(kRetko).SetCheck(o.m_nRetko != 0 && o.m_nRetko != 1 ? BST_CHECKED : BST_UNCHECKED);
            else
                o.m_nRetko = b(kRetko).GetCheck() == BST_CHECKED ? 2 : 1;
        }
        else
            gfnObradiDvaCheckBoxa(b(kSimbol), b(kRetko), uKontrole, &presek->m_stilOznake.m_nSimbolSipke);
    }
    if (osnova && za({kNaKrajevima, kNaGranicama}))
    {
        gfnObradiCheckBox(b(kNaKrajevima), uKontrole, &osnova->m_stilOznake.m_bSimbolNaKrajevima);
        gfnObradiCheckBox(b(kNaGranicama), uKontrole, &osnova->m_stilOznake.m_bSimbolNaGranicamaSegmenta);
    }
    if (za({kPovezanaKota})) gfnObradiCheckBox(b(kPovezanaKota), uKontrole, povezana);
    if (za({kMedjukota, kPovezanaMedjukota}))
    {
        // The main box with its radios goes before the dependent box, which is handed the same
        // field as its condition; in the other order a store would judge it by the value from
        // before the click.
        gfnObradiChkBoxSaGrupomRadioDugmica(b(kMedjukota), m_grupaA, uKontrole, medjukota);
        gfnObradiUslovniCheckBox(b(kPovezanaMedjukota), uKontrole, medjukota, povezanaMedjukota);
    }
    if (za({kMedjukota, kAutomatskaMedjukota}))
    {
        // Repeated from the block above so that a click on kAutomatskaMedjukota alone also has the
        // main field exchanged first. A click on kMedjukota runs both blocks, so that both
        // dependent boxes follow it.
        gfnObradiChkBoxSaGrupomRadioDugmica(b(kMedjukota), m_grupaA, uKontrole, medjukota);
        gfnObradiUslovniCheckBox(b(kAutomatskaMedjukota), uKontrole, medjukota, automatska);
    }
    if (za({kRibljaKost, kJednostrano}))
    {
        // The same order again: the main value first, then the box that depends on it, which is
        // kPunPrikaz in plan and kJednostrano in section.
        gfnObradiChkBoxSaGrupomRadioDugmica(b(kRibljaKost), m_grupaB, uKontrole, ribljaKost);
        if (osnova)
            gfnObradiUslovniCheckBox(b(kPunPrikaz), uKontrole, ribljaKost,
                                     &osnova->m_stilOznake.m_bRibljaKostUPunomPrikazu);
        else
            gfnObradiUslovniCheckBox(b(kJednostrano), uKontrole, ribljaKost,
                                     &presek->m_stilOznake.m_bJednostranaRibljaKost);
    }
    // A click on kPunPrikaz is not listed in the block above, so it is stored here as a plain
    // check box. The test is on the id itself, not through za, because a full load has already
    // handled this box.
    if (osnova && id == kPunPrikaz)
        gfnObradiCheckBox(b(kPunPrikaz), uKontrole, &osnova->m_stilOznake.m_bRibljaKostUPunomPrikazu);
    if (presek && za({kKotnaLinija}))
        gfnObradiCheckBox(b(kKotnaLinija), uKontrole, &presek->m_stilOznake.m_bKotnaLinija);
}

void CPageDlgStilOznSerije::OnButtonClicked(int id)
{
    if (!Stil()) return;
    // A radio has no entry of its own in Razmeni, so its click is turned into one on the main box.
    // A click on kUvek + 1 becomes kMedjukota, and the store then reads box and radios together
    // and brings the dependent boxes along.
    if (m_grupaA.Find(id) >= 0)
        id = kMedjukota;
    else if (m_grupaB.Find(id) >= 0)
        id = kRibljaKost;
    else if (!Dugme(id))
        return;
    if (!HWND(*Dugme(id))) return;
    Razmeni(false, id);
    MyAttributeChanged();
}

// ---- Section symbols

namespace
{
// Entry 0 stands alone in the first frame; entries 1 and 2 share the second. This differs from the
// mesh page, where each frame has two.
constexpr int kGrupeSimbola[3][2] = {{17031, 17032}, {17037, 17038}, {17039, 17040}};
constexpr int kOkviriSimbola[2] = {17036, 17042};
} // namespace

CPageDlgStilSimbolPreseka::CPageDlgStilSimbolPreseka(CDokumentStilKote* stilovi,
                                                     APoznavalacTekuceKonfiguracije* tekuca, CWnd* parent)
    : CPageDlgPosebnogStila(IDD, stilovi, tekuca, parent),
      m_grupe{{kGrupeSimbola[0][0], kGrupeSimbola[0][1], this},
              {kGrupeSimbola[1][0], kGrupeSimbola[1][1], this},
              {kGrupeSimbola[2][0], kGrupeSimbola[2][1], this}},
      m_chkSeparator(this), m_editOpis(this)
{
}

void CPageDlgStilSimbolPreseka::RegistrujSablon(HINSTANCE modul)
{
    CSablonStrane s(IDD);
    s.Par(kOkviriSimbola[0], &kGrupeSimbola[0], 1, 2);
    s.DodajTekst(kPolozajNatpis, ZA_PREVOD(L"Polozaj"), 8, 32, 60);
    const wchar_t* polozaji[4] = {ZA_PREVOD(L"Ispred"), ZA_PREVOD(L"Napolje"), ZA_PREVOD(L"Iza"),
                                  ZA_PREVOD(L"Unutra")};
    // The order of the captions is part of the stored data: m_iPolozaj holds the radio's place in
    // the group, so swapping two captions would change what existing styles mean.
    for (int k = 0; k < 4; ++k)
        s.Radio(kIspred + k, polozaji[k], 20, 44 + 12 * k, 80, k == 0);
    s.Par(kOkviriSimbola[1], &kGrupeSimbola[1], 2, 94);
    s.Potvrda(kSeparator, ZA_PREVOD(L"Prikaz separatora"), 8, 140, 180);
    s.DodajTekst(kOpisNatpis, L"$$Static", 4, 156, 188);
    s.DodajPolje(kOpis, 8, 166, 180);
    s.RegistrujKakoJe(modul);
}

void CPageDlgStilSimbolPreseka::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (auto& g : m_grupe)
        g.DoDataExchange(dx);
    for (int k = 0; k < 2; ++k)
        DDX_Control(dx, kOkviriSimbola[k], m_okviri[k]);
    DDX_Control(dx, kSeparator, m_chkSeparator);
    DDX_Control(dx, kOpisNatpis, m_natpisOpisa);
    DDX_Control(dx, kOpis, m_editOpis);
}

int CPageDlgStilSimbolPreseka::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_polozaj.Set(this, kIspred);
    return 1;
}

void CPageDlgStilSimbolPreseka::BindControlsToSources(bool bind, CPage* page)
{
    if (!bind) return;
    m_pPage = page;
    if (IdStrane() != ss::kSimbolPreseka) return;
    auto* s = dynamic_cast<CPodaciStilaKote_SimbolPreseka*>(Stil());
    CFormatTekstaKote* izvoriste = s ? &s->m_oznakaIzvorista : nullptr;
    // This frame has one edit, so the same group and the same template are passed as both halves
    // of the pair.
    gfnShowTemplatePair(true, &m_okviri[0], &m_grupe[0], &m_grupe[0], ZA_PREVOD(L"Oznaka na izvoristu"),
                        ejskSimbolPresekaIzvoriste, izvoriste, izvoriste);
    gfnShowTemplatePair(true, &m_okviri[1], &m_grupe[1], &m_grupe[2], ZA_PREVOD(L"Oznaka na odredistu"),
                        ejskSimbolPresekaOdrediste, s ? &s->m_oznakaOdredista.m_prviFormat : nullptr,
                        s ? &s->m_oznakaOdredista.m_drugiFormat : nullptr);
    Prikazi(m_natpisOpisa, true);
    Natpis(m_natpisOpisa, kOpisStila);
    Prikazi(m_editOpis, true);
    Tekst(m_editOpis, s ? s->m_zajednicki.DajStrOpis() : CString());
    if (HWND(m_chkSeparator))
        m_chkSeparator.SetCheck(s && s->m_bPrikazSeparatora ? BST_CHECKED : BST_UNCHECKED);
    // Without a style the option is -1, which is no radio's place in the group.
    m_polozaj.SetOption(s ? s->m_iPolozaj : -1);
}

void CPageDlgStilSimbolPreseka::OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const&)
{
    // As on the mesh page, only the group that reported copies its controls into its template.
    for (auto& g : m_grupe)
        if (&g == grupa) g.Update(false);
    MyAttributeChanged();
}

void CPageDlgStilSimbolPreseka::OnEditNChange(int id)
{
    OnEditNKillFocus(id);
}

void CPageDlgStilSimbolPreseka::OnEditNKillFocus(int id)
{
    auto* s = dynamic_cast<CPodaciStilaKote_SimbolPreseka*>(Stil());
    // The description is the one plain edit here; the template edits report through
    // OnStilKoteChanged instead.
    if (id != kOpis || IdStrane() != ss::kSimbolPreseka || !s) return;
    s->m_zajednicki.PostaviStrOpis(Tekst(m_editOpis));
    MyAttributeChanged();
}

void CPageDlgStilSimbolPreseka::OnButtonClicked(int id)
{
    auto* s = dynamic_cast<CPodaciStilaKote_SimbolPreseka*>(Stil());
    if (!s || IdStrane() != ss::kSimbolPreseka) return;
    if (id == kSeparator && HWND(m_chkSeparator))
        s->m_bPrikazSeparatora = m_chkSeparator.GetCheck() == BST_CHECKED ? 1 : 0;
    else if (m_polozaj.Find(id) >= 0)
        s->m_iPolozaj = m_polozaj.Find(id);
    else
        return;
    MyAttributeChanged();
}
