/*
 * Builds the templates of seven settings pages and moves values between their controls and a
 * settings record that the page points to but does not own. A constructor lists the numeric edits,
 * DoDataExchange attaches them to their windows, and OnInitPageDialog translates and configures
 * them. PostaviIzvor then keeps the record pointer, and BindControlsToSources(true) hands field
 * addresses to the controls, so it has to come second. From there a user's change goes straight
 * into the record and MyAttributeChanged is called. Binding with false takes the addresses back,
 * which must happen before the record goes away.
 */
#include "settingsdialogs/parameters/ui/DlgKoteILinije.h"

#include "settingsdialogs/parameters/ui/SablonStrane.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"

namespace sp
{
namespace
{
// Handed to the constructor of each numeric edit. Code that needs an edit's spin asks the edit
// through GetSpinCtrlId() instead of working the ID out from this number.
const unsigned int kSpinIzPula = 11000;

// IDs need to be unique only within one page, and several names share a number on purpose of
// different pages: 17015 is the symbol size of a dimension line but the dash size of a fishbone,
// and 17017 is the arrow angle, the dot size or the stop size. Before a control is added to a
// page, check its number against that page's whole template, because VeziEdit and OnEditNKillFocus
// find an edit by ID alone.
enum : int
{
    kBoja = 17007,
    kNatpisBoje = 17008,
    kBojaPokazivaca = 17009,
    kNatpisTipa = 17011,
    kTipSimbola = 17012,
    kNatpisVelicine = 17014,
    kVelicinaSimbola = 17015,
    kNatpisUgla = 17016,
    kUgao = 17017,
    kNatpisZazora = 17130,
    kZazor = 17019,
    kZaSve = 17034,
    kNatpisBojePokazivaca = 17107,
    kVelicinaCrtica = 17015,
    kVelicinaTackica = 17017,
    kVelicinaRibljeKosti = 17030,
    kGranicnik = 17017,
    // The dimension text.
    kTipOznake = 17021,
    kNatpisTipaOznake = 17022,
    kBojaOznake = 17023,
    kNatpisBojeOznake = 17024,
    kRelVelicina = 17030,
    kNatpisRelVelicine = 17031,
    kMaliSimbol = 17036,
    kNatpisMalogSimbola = 17111,
    kRazmak = 17068,
    kNatpisRazmaka = 17108,
    kGrupaFormata = 17069,
    kRimski = 17070,
    kSeparator = 17071,
    kNatpisSeparatora = 17072,
    kIndeksSecenja = 17073,
    kNatpisDodatneOznake = 17109,
    kDodatnaOznaka = 17132,
};

// Both font groups sit on the same page, so the two sets may not overlap each other or the mark
// and format IDs above. The constructor of CDlgTekstKote passes the same members to its font
// groups that the template was built from.
constexpr SIdFonta kFontPozicije{17000, 17016, 17032, 17017, 17018, 17019, 17020, 17034, 17124};
constexpr SIdFonta kFontTeksta{17001, 17025, 17037, 17026, 17027, 17028, 17029, 17035, 17125};

// Settings for the relative sizes, where just the limits differ from edit to edit. The limits are
// in the unit of the stored field: Procenat(0.8, 2.0) bounds a factor between 0.8 and 2.0.
constexpr SPodesavanjeEdita Procenat(double min, double max)
{
    return {1, 6, min, max, 10, 0};
}

// A control that the page's template lacks is skipped without an error, so a wrong ID shows up
// merely as a label that keeps its template text.
void Natpis(CWnd& dijalog, int id, const CString& tekst)
{
    if (CWnd* w = dijalog.GetDlgItem(id)) w->SetWindowText(tekst);
}

// Shows or hides a label together with its control. IDs without a window are passed over. A spin
// is a window of its own and is not reached unless its ID is in the list.
void Prikazi(CWnd& dijalog, std::initializer_list<int> id, bool prikazi)
{
    for (int i : id)
        if (CWnd* w = dijalog.GetDlgItem(i)) w->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

// Builds the text page for both the general and the mesh dialog. The mesh variant creates the
// small mark and the additional mark hidden and gains the separator and the cutting index; the
// remaining controls are the same, which lets CDlgTekstKoteMreze reuse the base class's exchange
// and binding.
ui::DialogTemplate SablonTeksta(UINT id, bool mreza)
{
    CSablonStrane s(id);
    s.GrupaFonta(kFontPozicije, 5, ZA_PREVOD(L"Redni broj pozicije"));
    s.GrupaFonta(kFontTeksta, 72, ZA_PREVOD(L"Tekst kote"));
    s.Slika(kNatpisTipaOznake, ZA_PREVOD(L"Tip simbola"), kTipOznake, 140);
    s.Boja(kNatpisBojeOznake, ZA_PREVOD(L"Boja simbola"), kBojaOznake, 162);
    s.Vrednost(kNatpisRelVelicine, ZA_PREVOD(L"Relativna velicina simbola"), kRelVelicina, 178);
    s.Vrednost(kNatpisMalogSimbola, ZA_PREVOD(L"Rel. velicina malog simbola"), kMaliSimbol, 194,
               mreza ? 0 : WS_VISIBLE);
    s.Vrednost(kNatpisRazmaka, ZA_PREVOD(L"Relativni razmak simbola"), kRazmak, 210);
    s.DodajGrupu(L"$$Format pozicije", 5, 226, 240, 42, kGrupaFormata);
    s.DodajPotvrdu(kRimski, ZA_PREVOD(L"Rimski brojevi"), 12, 237, 70, BS_AUTOCHECKBOX);
    s.DodajTekst(kNatpisDodatneOznake, ZA_PREVOD(L"Dodatna oznaka"), 86, 238, 76, mreza ? 0 : WS_VISIBLE);
    // The list exists in both variants even where it starts hidden, because CDlgTekstKote attaches
    // it with DDX_Control, which throws when the window is missing. CBS_SORT must stay out of the
    // style: the position of an entry is used as its enumeration value.
    s.Dodaj({L"ComboBox", L"", kDodatnaOznaka,
             WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | (mreza ? 0 : WS_VISIBLE), 0,
             RECT{164, 236, 76, 12}});
    // These IDs exist in the mesh template alone, so only CDlgTekstKoteMreze may attach them.
    if (mreza)
    {
        s.DodajTekst(kNatpisSeparatora, L"$$Separator", 12, 253, 40);
        s.DodajPolje(kSeparator, 55, 251, 30);
        s.DodajPotvrdu(kIndeksSecenja, ZA_PREVOD(L"Prikaz indeksa secenja"), 95, 253, 140, BS_AUTOCHECKBOX);
    }
    return s.Sablon();
}
} // namespace

// The template IDs are the ones the dialog constructors pass to their base, and the control IDs
// have to agree with those used in each DoDataExchange. A control added to a dialog class
// therefore needs its entry here too. Each block keeps its builder local, so nothing carries over
// from one page to the next.
void RegistrujSabloneKota(HINSTANCE modul)
{
    std::vector<ui::DialogTemplate> sabloni;
    {
        CSablonStrane s(kDlgKotnaLinija);
        // Texts that begin with $$ are placeholders: OnInitPageDialog replaces them with
        // translated text through the label's ID. Such a label therefore needs a real ID, whereas
        // labels given -1 are not looked up by this code.
        s.Boja(kNatpisBoje, L"$$Boja", kBoja, 10);
        s.Slika(kNatpisTipa, L"$$Tip simbola", kTipSimbola, 28);
        s.Vrednost(kNatpisVelicine, L"$$Velicina simbola", kVelicinaSimbola, 52);
        s.Vrednost(kNatpisUgla, ZA_PREVOD(L"Ugao strelice"), kUgao, 70);
        s.Boja(kNatpisBojePokazivaca, ZA_PREVOD(L"Boja pokazivaca"), kBojaPokazivaca, 88);
        s.Vrednost(kNatpisZazora, L"$$Zazor", kZazor, 106);
        s.DodajDugme(kZaSve, L"", 212, 126, 24, 16);
        sabloni.push_back(s.Sablon());
    }
    {
        // Labels here carry ZA_PREVOD texts and no ID of their own, so this page gets by with the
        // base class's OnInitPageDialog.
        CSablonStrane s(kDlgLinijaSerije);
        s.Boja(-1, ZA_PREVOD(L"Boja"), kBoja, 10);
        s.Slika(-1, ZA_PREVOD(L"Tip simbola"), kTipSimbola, 28);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina simbola"), kVelicinaSimbola, 52);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina granicnika"), kGranicnik, 70);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgRibljaKost);
        s.Boja(-1, ZA_PREVOD(L"Boja"), kBoja, 10);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina simbola"), kVelicinaRibljeKosti, 28);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina crtica"), kVelicinaCrtica, 46);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina tackica"), kVelicinaTackica, 64);
        sabloni.push_back(s.Sablon());
    }
    {
        CSablonStrane s(kDlgVezaSipkeISerije);
        s.Boja(-1, ZA_PREVOD(L"Boja"), kBoja, 10);
        s.Slika(-1, ZA_PREVOD(L"Tip simbola"), kTipSimbola, 28);
        s.Vrednost(-1, ZA_PREVOD(L"Velicina simbola"), kVelicinaSimbola, 52);
        sabloni.push_back(s.Sablon());
    }
    {
        // The gap of the cross section's dimension line is kept, neither shown nor edited.
        CSablonStrane s(kDlgKotnaLinijaPoprPresek);
        s.Boja(kNatpisBoje, L"$$Boja", kBoja, 10);
        s.Vrednost(kNatpisZazora, L"$$Boja", kZazor, 28, 0);
        sabloni.push_back(s.Sablon());
    }
    // The same builder serves both text pages; the flag decides which optional controls exist and
    // which start out visible.
    sabloni.push_back(SablonTeksta(kDlgTekstKote, false));
    sabloni.push_back(SablonTeksta(kDlgTekstKoteMreze, true));
    ui::RegisterDialogTemplates(modul, sabloni.data(), int(sabloni.size()));
}

CDlgVrednosti::CDlgVrednosti(UINT sablon, CWnd* parent) : CPageDialog(sablon, parent) {}

// The edits are created with new in DodajEdit and kept as raw pointers, so this class owns them
// and frees them here. The bound fields belong to the record and are left alone.
CDlgVrednosti::~CDlgVrednosti()
{
    for (SEdit& e : m_editi)
        delete e.edit;
}

// Has to be called from the constructor of the derived page, since DoDataExchange and
// OnInitPageDialog walk the list and an edit added later would miss both. The edit starts with no
// field, so a notification that arrives before binding stores nothing.
void CDlgVrednosti::DodajEdit(int id, SPodesavanjeEdita const& podesavanje)
{
    m_editi.push_back({id, podesavanje, new CEditDoubleWithRange(this, 0, kSpinIzPula), nullptr});
}

// Attaches each listed edit to its window by ID, so derived pages exchange just their other
// controls. DDX_Control attaches a control once; a repeated exchange leaves it as it is.
void CDlgVrednosti::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (SEdit& e : m_editi)
        DDX_Control(dx, e.id, *e.edit);
}

// Translates first, so derived pages call this before they write their own labels; in the other
// order the translation pass would run over texts already set.
int CDlgVrednosti::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    for (SEdit& e : m_editi)
        PodesiEdit(*e.edit, e.podesavanje);
    return 1;
}

// Returns null for an ID that was not added with DodajEdit, so callers test the result.
CEditDoubleWithRange* CDlgVrednosti::Edit(int id)
{
    for (SEdit& e : m_editi)
        if (e.id == id) return e.edit;
    return nullptr;
}

// Keeps the address of the field, not a copy, so the field must stay in place until the edit is
// bound again or released with null. The pointer is replaced before the value is shown; a
// notification raised meanwhile would already reach the new field and not the old one.
void CDlgVrednosti::VeziEdit(int id, double* polje)
{
    for (SEdit& e : m_editi)
        if (e.id == id)
        {
            e.polje = polje;
            if (polje) e.edit->SetValue(*polje, false);
        }
}

// An edit that has no field is ignored, which makes late notifications after unbinding harmless to
// the record. The value is written and the change reported even if the number is the same as
// before. Spin moves come through here as well, so an override sees both.
void CDlgVrednosti::OnEditNKillFocus(int id)
{
    for (SEdit& e : m_editi)
        if (e.id == id && e.polje)
        {
            *e.polje = e.edit->GetValue();
            // Reported after the store, so that whatever reads the record in response finds the
            // new value.
            MyAttributeChanged();
        }
}

// The hook runs last and gets the chosen value directly, so a page can adjust dependent controls
// without reading the record.
void CDlgVrednosti::OnEnumChosen(int id, int value)
{
    MyAttributeChanged();
    PosleSlike(id, value);
}

// The label texts are translated once, when the dialog object is constructed, and written to the
// windows later. The language therefore has to be set before construction; a later switch does not
// reach these strings.
CDlgKotnaLinija::CDlgKotnaLinija(CWnd* parent)
    : CDlgVrednosti(kDlgKotnaLinija, parent), m_strBoja(gPyLang.Do(ZA_PREVOD(L"Boja"))),
      m_strTipSimbola(gPyLang.Do(ZA_PREVOD(L"Tip simbola"))),
      m_strVelicinaSimbola(gPyLang.Do(ZA_PREVOD(L"Velicina simbola"))),
      m_strZazor(gPyLang.Do(ZA_PREVOD(L"Zazor"))), m_btnBoja(this), m_btnTipSimbola(this),
      m_btnBojaPokazivaca(this)
{
    DodajEdit(kVelicinaSimbola, kEditDuzineSimbola);
    DodajEdit(kUgao, kEditUglaStrelice);
    DodajEdit(kZazor, kEditDuzineSimbola);
}

void CDlgKotnaLinija::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    DDX_Control(dx, kBoja, m_btnBoja);
    DDX_Control(dx, kTipSimbola, m_btnTipSimbola);
    DDX_Control(dx, kBojaPokazivaca, m_btnBojaPokazivaca);
    // Unlike the colour and picture buttons, this one is constructed without a notification
    // handler; its click arrives in OnCommand.
    DDX_Control(dx, kZaSve, m_btnZaSve);
}

// The base call translates the page and sets up the edits; the stored texts then replace the $$
// placeholders.
int CDlgKotnaLinija::OnInitPageDialog()
{
    CDlgVrednosti::OnInitPageDialog();
    Natpis(*this, kNatpisBoje, m_strBoja);
    Natpis(*this, kNatpisTipa, m_strTipSimbola);
    Natpis(*this, kNatpisVelicine, m_strVelicinaSimbola);
    Natpis(*this, kNatpisZazora, m_strZazor);
    m_btnZaSve.SetIcon(CButtonST::hApplyToAll);
    m_btnZaSve.SetWindowText(L"");
    return 1;
}

// Merely keeps the pointer; the controls follow at the next bind. The cast checks nothing at run
// time, so the caller must pair this page with an epgKotnaLinija record.
void CDlgKotnaLinija::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pKotnaLinija = static_cast<epgKotnaLinija*>(izvor.zapis);
}

// A missing record is treated just like bind == false: every source becomes null. The step that
// enables the angle stays at the end, because it reads the kind from the picture button, which
// gets its source a few lines earlier.
void CDlgKotnaLinija::BindControlsToSources(bool bind, CPage*)
{
    epgKotnaLinija* k = bind ? m_pKotnaLinija : nullptr;
    m_btnBoja.SetColorSource(k ? &k->m_nBoja : nullptr);
    m_btnTipSimbola.SetEnumSource(k ? &k->m_nTipSimbola : nullptr);
    m_btnBojaPokazivaca.SetColorSource(k ? &k->m_nBojaPokazivaca : nullptr);
    VeziEdit(kVelicinaSimbola, k ? &k->m_dVelicinaSimbola : nullptr);
    VeziEdit(kUgao, k ? &k->m_dUgaoStrelice : nullptr);
    VeziEdit(kZazor, k ? &k->m_dZazor : nullptr);
    OmoguciUgao(m_btnTipSimbola.GetEnumSource());
}

// Keeps the angle in step when the user picks another symbol; binding covers the case where the
// record changes.
void CDlgKotnaLinija::PosleSlike(int id, int value)
{
    if (id == kTipSimbola) OmoguciUgao(value);
}

void CDlgKotnaLinija::OmoguciUgao(int tipSimbola)
{
    // Both ends count: kinds 2 and 7 enable the angle and its label, kinds 1 and 8 grey them out.
    // The stored angle is not changed, so it is still there when an arrow is chosen again.
    const BOOL strelica = tipSimbola >= 2 && tipSimbola <= 7;
    for (int id : {int(kUgao), int(kNatpisUgla)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(strelica);
}

// Takes just the click of the apply-to-all button and reports it as handled with TRUE. Other
// commands must go on to the base class, or the remaining controls would lose their processing.
BOOL CDlgKotnaLinija::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kZaSve && HIWORD(wParam) == BN_CLICKED)
    {
        DodeliSvima();
        return TRUE;
    }
    return CDlgVrednosti::OnCommand(wParam, lParam);
}

void CDlgKotnaLinija::DodeliSvima()
{
    // The record is tested first, so without one no question appears. Any answer other than Yes
    // leaves the settings untouched.
    if (!m_pKotnaLinija ||
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Dodeliti podesavanje svim entitetima"),
                                        ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // A copy taken before the writable settings are fetched: the values stay fixed during the loop
    // even if the page's record is itself one of the five targets.
    const epgKotnaLinija izvor = *m_pKotnaLinija;
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    for (epgKotnaLinija* k : {&s.m_Sipka.m_KotnaLinija, &s.m_SerijaUOsnovi.m_KotnaLinija,
                              &s.m_SerijaUPoduznomPreseku.m_KotnaLinija,
                              &s.m_SerijaUPoprecnomPreseku.m_KotnaLinija, &s.m_Mreza.m_KotnaLinija})
    {
        // Fields are copied one by one, so a field added to the page has to be added here too, or
        // apply-to-all will leave it out.
        k->m_nBoja = izvor.m_nBoja;
        k->m_nTipSimbola = izvor.m_nTipSimbola;
        k->m_dVelicinaSimbola = izvor.m_dVelicinaSimbola;
        k->m_dUgaoStrelice = izvor.m_dUgaoStrelice;
        k->m_nBojaPokazivaca = izvor.m_nBojaPokazivaca;
        k->m_dZazor = izvor.m_dZazor;
    }
}

CDlgKotnaLinijaPoprPresek::CDlgKotnaLinijaPoprPresek(CWnd* parent)
    : CDlgVrednosti(kDlgKotnaLinijaPoprPresek, parent), m_strBoja(gPyLang.Do(ZA_PREVOD(L"Boja"))),
      m_strZazor(gPyLang.Do(ZA_PREVOD(L"Zazor"))), m_btnBoja(this)
{
    DodajEdit(kZazor, kEditDuzineSimbola);
}

void CDlgKotnaLinijaPoprPresek::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    DDX_Control(dx, kBoja, m_btnBoja);
}

// The spin is a separate window from its edit, so hiding the label and the edit is not enough; its
// ID is taken from the edit, and a missing window is skipped.
int CDlgKotnaLinijaPoprPresek::OnInitPageDialog()
{
    CDlgVrednosti::OnInitPageDialog();
    Natpis(*this, kNatpisBoje, m_strBoja);
    Natpis(*this, kNatpisZazora, m_strZazor);
    for (int id : {int(kNatpisZazora), int(kZazor)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
    if (CEditDoubleWithRange* e = Edit(kZazor))
        if (CWnd* spin = GetDlgItem(int(e->GetSpinCtrlId()))) spin->ShowWindow(SW_HIDE);
    return 1;
}

// The record type differs from the one of CDlgKotnaLinija, so the two pages cannot take each
// other's records although both deal with a dimension line.
void CDlgKotnaLinijaPoprPresek::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pKotnaLinija = static_cast<epgPoprecniPresekKotnaLinijaBoja*>(izvor.zapis);
}

void CDlgKotnaLinijaPoprPresek::BindControlsToSources(bool bind, CPage*)
{
    epgPoprecniPresekKotnaLinijaBoja* k = bind ? m_pKotnaLinija : nullptr;
    m_btnBoja.SetColorSource(k ? &k->m_nBoja : nullptr);
    VeziEdit(kZazor, k ? &k->m_dZazor : nullptr);
}

// Both sizes use the same length settings as the dimension line's symbol size.
CDlgLinijaSerije::CDlgLinijaSerije(CWnd* parent)
    : CDlgVrednosti(kDlgLinijaSerije, parent), m_btnBoja(this), m_btnTipSimbola(this)
{
    DodajEdit(kVelicinaSimbola, kEditDuzineSimbola);
    DodajEdit(kGranicnik, kEditDuzineSimbola);
}

void CDlgLinijaSerije::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    DDX_Control(dx, kBoja, m_btnBoja);
    DDX_Control(dx, kTipSimbola, m_btnTipSimbola);
}

void CDlgLinijaSerije::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pLinijaSerije = static_cast<epgLinijaSerije*>(izvor.zapis);
}

// The stop size is bound through kGranicnik, whose number on the dimension-line page belongs to
// the arrow angle; the edits do not mix because each page keeps its own list.
void CDlgLinijaSerije::BindControlsToSources(bool bind, CPage*)
{
    epgLinijaSerije* l = bind ? m_pLinijaSerije : nullptr;
    m_btnBoja.SetColorSource(l ? &l->m_nBoja : nullptr);
    m_btnTipSimbola.SetEnumSource(l ? &l->m_nTipSimbola : nullptr);
    VeziEdit(kVelicinaSimbola, l ? &l->m_dVelicinaSimbola : nullptr);
    VeziEdit(kGranicnik, l ? &l->m_dVelicinaGranicnika : nullptr);
}

// The three IDs must match the ones in this page's template block, where kVelicinaCrtica and
// kVelicinaTackica reuse numbers of other pages.
CDlgRibljaKost::CDlgRibljaKost(CWnd* parent) : CDlgVrednosti(kDlgRibljaKost, parent), m_btnBoja(this)
{
    DodajEdit(kVelicinaRibljeKosti, kEditDuzineSimbola);
    DodajEdit(kVelicinaCrtica, kEditDuzineSimbola);
    DodajEdit(kVelicinaTackica, kEditDuzineSimbola);
}

void CDlgRibljaKost::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    DDX_Control(dx, kBoja, m_btnBoja);
}

void CDlgRibljaKost::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pRibljaKost = static_cast<epgRibljaKost*>(izvor.zapis);
}

// With no record or with bind == false the colour and the three sizes are released together, so no
// control keeps an address into an old record.
void CDlgRibljaKost::BindControlsToSources(bool bind, CPage*)
{
    epgRibljaKost* r = bind ? m_pRibljaKost : nullptr;
    m_btnBoja.SetColorSource(r ? &r->m_nBoja : nullptr);
    VeziEdit(kVelicinaRibljeKosti, r ? &r->m_dVelicinaSimbola : nullptr);
    VeziEdit(kVelicinaCrtica, r ? &r->m_dVelicinaCrtica : nullptr);
    VeziEdit(kVelicinaTackica, r ? &r->m_dVelicinaTackica : nullptr);
}

CDlgVezaSipkeISerije::CDlgVezaSipkeISerije(CWnd* parent)
    : CDlgVrednosti(kDlgVezaSipkeISerije, parent), m_btnBoja(this), m_btnTipSimbola(this)
{
    DodajEdit(kVelicinaSimbola, kEditDuzineSimbola);
}

void CDlgVezaSipkeISerije::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    DDX_Control(dx, kBoja, m_btnBoja);
    DDX_Control(dx, kTipSimbola, m_btnTipSimbola);
}

void CDlgVezaSipkeISerije::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pVezaSipkeISerije = static_cast<epgVezaSipkeISerije*>(izvor.zapis);
}

// Three fields make up this page; the base class stores the size, while the colour and picture
// buttons work on the addresses given here.
void CDlgVezaSipkeISerije::BindControlsToSources(bool bind, CPage*)
{
    epgVezaSipkeISerije* v = bind ? m_pVezaSipkeISerije : nullptr;
    m_btnBoja.SetColorSource(v ? &v->m_nBoja : nullptr);
    m_btnTipSimbola.SetEnumSource(v ? &v->m_nTipSimbola : nullptr);
    VeziEdit(kVelicinaSimbola, v ? &v->m_dVelicinaSimbola : nullptr);
}

CDlgTekstKote::CDlgTekstKote(CWnd* parent) : CDlgTekstKote(kDlgTekstKote, parent) {}

// Shared by the general and the mesh page, so the template passed in must contain each control
// that DoDataExchange attaches. The three factors have their own limits; for instance the spacing
// may run from 1.0 to 4.0, while the small mark stays between 0.1 and 1.0.
CDlgTekstKote::CDlgTekstKote(unsigned templateId, CWnd* parent)
    : CDlgVrednosti(templateId, parent), m_chkRimski(this), m_listaDodatnaOznaka(this),
      m_grupaPozicije(kFontPozicije.font, kFontPozicije.visina, kFontPozicije.sirina, kFontPozicije.boja,
                      kFontPozicije.podebljan, kFontPozicije.kurziv, kFontPozicije.podvucen,
                      kFontPozicije.zaSve, this),
      m_grupaTeksta(kFontTeksta.font, kFontTeksta.visina, kFontTeksta.sirina, kFontTeksta.boja,
                    kFontTeksta.podebljan, kFontTeksta.kurziv, kFontTeksta.podvucen, kFontTeksta.zaSve, this),
      m_btnTipSimbola(this), m_btnBojaSimbola(this)
{
    DodajEdit(kRelVelicina, Procenat(0.8, 2.0));
    DodajEdit(kMaliSimbol, Procenat(0.1, 1.0));
    DodajEdit(kRazmak, Procenat(1.0, 4.0));
}

void CDlgTekstKote::DoDataExchange(CDataExchange* dx)
{
    CDlgVrednosti::DoDataExchange(dx);
    m_grupaPozicije.DoDataExchange(dx);
    m_grupaTeksta.DoDataExchange(dx);
    DDX_Control(dx, kTipOznake, m_btnTipSimbola);
    DDX_Control(dx, kBojaOznake, m_btnBojaSimbola);
    DDX_Control(dx, kRimski, m_chkRimski);
    DDX_Control(dx, kDodatnaOznaka, m_listaDodatnaOznaka);
}

// The base call has to attach nothing new here but does translate the page, so the group title is
// written after it. The list is emptied before filling, so running this again does not double its
// entries.
int CDlgTekstKote::OnInitPageDialog()
{
    CDlgVrednosti::OnInitPageDialog();
    m_grupaPozicije.OnInitDialog();
    m_grupaTeksta.OnInitDialog();
    Natpis(*this, kGrupaFormata, gPyLang.Do(ZA_PREVOD(L"Format pozicije")));
    m_listaDodatnaOznaka.ResetContent();
    // The order is part of the data: index 0 is none, 1 before, 2 after and 3 instead, and the
    // index is converted directly to and from EDodatnaOznaka. Reordering or inserting entries
    // would change the meaning of stored values.
    for (const wchar_t* stavka :
         {ZA_PREVOD(L"Nema"), ZA_PREVOD(L"Ispred"), ZA_PREVOD(L"Iza"), ZA_PREVOD(L"Umesto")})
        m_listaDodatnaOznaka.AddString(gPyLang.Do(stavka));
    return 1;
}

// Besides keeping the pointer this shows and hides child windows, so unlike the other pages'
// versions it needs the dialog's windows to exist already. A page that is neither the bar nor the
// mesh text ends up with the spacing alone out of the three optional settings.
void CDlgTekstKote::PostaviIzvor(const IzvorStrane& izvor)
{
    m_pTekstKote = static_cast<epgTekstKote*>(izvor.zapis);
    // Only the bar text shows the small mark; the bar and mesh texts show the additional mark.
    SakrijMaliSimbol(izvor.strana != kSipkaTekstKote);
    PrikaziRazmakSimbola(true);
    PrikaziDodatnuOznaku(izvor.strana == kSipkaTekstKote || izvor.strana == kMrezaTekstKote);
}

void CDlgTekstKote::BindControlsToSources(bool bind, CPage*)
{
    epgTekstKote* t = bind ? m_pTekstKote : nullptr;
    m_grupaPozicije.SetFontSource(t ? &t->m_FontPozicije : nullptr);
    m_grupaTeksta.SetFontSource(t ? &t->m_FontKote : nullptr);
    // The kind is an enumeration over int.
    m_btnTipSimbola.SetEnumSource(t ? reinterpret_cast<int*>(&t->m_eTipSimbola) : nullptr);
    m_btnBojaSimbola.SetColorSource(t ? &t->m_nBojaSimbola : nullptr);
    VeziEdit(kRelVelicina, t ? &t->m_dRelVelicinaSimbola : nullptr);
    VeziEdit(kMaliSimbol, t ? &t->m_dRelVelicinaMalogSimbola : nullptr);
    VeziEdit(kRazmak, t ? &t->m_dRelRazmakSimbola : nullptr);
    // The check box and the list hold no field address. They are filled here and written back by
    // OnButtonClicked and OnExtComboBoxSelChanged; on release they simply keep their last state.
    // SetCheck and SetCurSel send no click or selection notification, so filling them does not
    // count as a change.
    if (!t) return;
    m_chkRimski.SetCheck(t->m_FormatPozicije.m_bRimskiBrojevi ? BST_CHECKED : BST_UNCHECKED);
    m_listaDodatnaOznaka.SetCurSel(int(t->m_FormatPozicije.m_eDodatnaOznaka));
}

void CDlgTekstKote::SakrijMaliSimbol(bool sakrij)
{
    Prikazi(*this, {kNatpisMalogSimbola, kMaliSimbol}, !sakrij);
    // The spin has to follow its edit by hand, or it would stay on the page beside an empty place.
    if (CEditDoubleWithRange* e = Edit(kMaliSimbol))
        if (CWnd* spin = GetDlgItem(int(e->GetSpinCtrlId()))) spin->ShowWindow(sakrij ? SW_HIDE : SW_SHOW);
}

void CDlgTekstKote::PrikaziRazmakSimbola(bool prikazi)
{
    Prikazi(*this, {kNatpisRazmaka, kRazmak}, prikazi);
}

void CDlgTekstKote::PrikaziDodatnuOznaku(bool prikazi)
{
    Prikazi(*this, {kDodatnaOznaka, kNatpisDodatneOznake}, prikazi);
}

// PitajIPostaviSveFontove decides whether anything happens; on false the page stays as it is.
// After it succeeds both groups are given their sources again, so that they show what the record
// now holds, and the change is reported once.
void CDlgTekstKote::OnFontApplyToAll(CFontCtrlGroup*, epgFont* font)
{
    if (!font || !PitajIPostaviSveFontove(*font)) return;
    m_grupaPozicije.SetFontSource(m_pTekstKote ? &m_pTekstKote->m_FontPozicije : nullptr);
    m_grupaTeksta.SetFontSource(m_pTekstKote ? &m_pTekstKote->m_FontKote : nullptr);
    MyAttributeChanged();
}

void CDlgTekstKote::OnButtonClicked(int id)
{
    if (id != kRimski || !m_pTekstKote) return;
    // The flag is stored as 1 or 0 from the state the box has after the click.
    m_pTekstKote->m_FormatPozicije.m_bRimskiBrojevi = m_chkRimski.GetCheck() == BST_CHECKED ? 1 : 0;
    MyAttributeChanged();
}

// An index of -1 means no selection, and values above 3 have no list entry; both are dropped
// before the cast. The choice goes through the shared settings function, with m_bZaSveSipke
// setting its reach, instead of into m_pTekstKote, which serves here just as a test that a record
// is present.
void CDlgTekstKote::OnExtComboBoxSelChanged(int id, int index)
{
    if (id != kDodatnaOznaka || !m_pTekstKote || index < 0 || index > 3) return;
    CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(
        epgFormatPozicije::EDodatnaOznaka(index), m_bZaSveSipke);
    MyAttributeChanged();
}

CDlgTekstKoteMreze::CDlgTekstKoteMreze(CWnd* parent)
    : CDlgTekstKote(kDlgTekstKoteMreze, parent), m_editSeparator(this), m_chkIndeksSecenja(this)
{
    // Set in the body because the base class has already initialised it to 1.
    m_bZaSveSipke = 0;
}

// The base exchange attaches the shared controls; the two added here exist just in the mesh
// template.
void CDlgTekstKoteMreze::DoDataExchange(CDataExchange* dx)
{
    CDlgTekstKote::DoDataExchange(dx);
    DDX_Control(dx, kSeparator, m_editSeparator);
    DDX_Control(dx, kIndeksSecenja, m_chkIndeksSecenja);
}

int CDlgTekstKoteMreze::OnInitPageDialog()
{
    CDlgTekstKote::OnInitPageDialog();
    Natpis(*this, kNatpisSeparatora, gPyLang.Do(ZA_PREVOD(L"Separator")));
    return 1;
}

// The base part handles release as well, so the early return skips only the filling of the mesh's
// own controls, which hold no field address.
void CDlgTekstKoteMreze::BindControlsToSources(bool bind, CPage* page)
{
    CDlgTekstKote::BindControlsToSources(bind, page);
    if (!bind || !m_pTekstKote) return;
    m_editSeparator.SafeSetWindowText(m_pTekstKote->m_FormatPozicije.m_strSeparator);
    m_chkIndeksSecenja.SetCheck(m_pTekstKote->m_FormatPozicije.m_bPrikazIndeksaSecenja ? BST_CHECKED
                                                                                       : BST_UNCHECKED);
    // The mesh template creates this list without WS_VISIBLE, so it has to be shown explicitly.
    m_listaDodatnaOznaka.ShowWindow(SW_SHOW);
}

// Handles its own box and returns; other IDs, such as the Roman-numeral box, go to the base class.
void CDlgTekstKoteMreze::OnButtonClicked(int id)
{
    if (id == kIndeksSecenja && m_pTekstKote)
    {
        m_pTekstKote->m_FormatPozicije.m_bPrikazIndeksaSecenja =
            m_chkIndeksSecenja.GetCheck() == BST_CHECKED ? 1 : 0;
        MyAttributeChanged();
        return;
    }
    CDlgTekstKote::OnButtonClicked(id);
}

// The separator is text and not in the list of numeric edits, so the base loop would pass it by.
// It is stored exactly as typed, an empty text included. The relative sizes still take the base
// route, also when their spin moves.
void CDlgTekstKoteMreze::OnEditNKillFocus(int id)
{
    if (id == kSeparator && m_pTekstKote)
    {
        CString tekst;
        m_editSeparator.GetWindowText(tekst);
        m_pTekstKote->m_FormatPozicije.m_strSeparator = tekst;
        MyAttributeChanged();
        return;
    }
    CDlgTekstKote::OnEditNKillFocus(id);
}
} // namespace sp
