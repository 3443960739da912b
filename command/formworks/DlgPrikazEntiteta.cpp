/*
 * Edits one set of entity display parameters through a state struct, m_v, that stands between the
 * set and the controls. A set goes in through PostaviIzParametara and reaches the controls through
 * PostaviKontrole; CitajKontrole takes the controls back into m_v, and PopuniParametre builds a
 * set from it. The display mask decides which controls are enabled and read, while the writing
 * mask decides which groups the resulting set claims to hold. After a change the state is compared
 * with the saved configurations of the dialog's kind, so the list shows the one that matches. The
 * kind, the writing mask and the state must be set before DoModal, because OnInitDialog already
 * uses them.
 */
#include "command/formworks/DlgPrikazEntiteta.h"
#include "coresvc/FileUtil.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
using P = CParametriPrikazaEntiteta;
using V = SVrednostiPrikaza;

// The three-state check boxes: control, mask bit and value, in the order of m_chk.
struct SPrekidac
{
    int id;
    int bit;
    int V::*vrednost;
};
// The position in this table is also the index into m_chk, and OmoguciDugmad refers to rows 6 to 9
// by plain number. A row inserted or moved here therefore needs the enum below and those numbers
// changed with it.
constexpr SPrekidac kPrekidaci[10] = {
    {CDlgPrikazEntiteta::kZaobljen, P::eipDebljinaIZaobljenost, &V::zaobljen},
    {CDlgPrikazEntiteta::kSopstvenaBoja, P::eipSopstvenaBoja, &V::sopstvenaBoja},
    {CDlgPrikazEntiteta::kPun, P::eipPunPrikaz, &V::pun},
    {CDlgPrikazEntiteta::kRetko, P::eipRetko, &V::retko},
    {CDlgPrikazEntiteta::kSavijanje, P::eipSavijanjeURavni, &V::savijanje},
    {CDlgPrikazEntiteta::kOkvir, P::eipOkvir, &V::okvir},
    {1199, P::eipBojaRBRPoz, &V::rbr},
    {1201, P::eipVrstaSimbola, &V::simbol},
    {1203, P::eipBojaSimbola, &V::simbolBoja},
    {1205, P::eipBojaTekstaKote, &V::tekstKote},
};
// Indices of the first six rows of kPrekidaci, so their order must stay the same as in the table.
enum
{
    iZaobljen,
    iSopstvenaBoja,
    iPun,
    iRetko,
    iSavijanje,
    iOkvir,
};

// The switches that -1 sets indeterminate (the others count -1 as set), with their fields.
struct STrostruki
{
    int V::*vrednost;
    int P::*polje;
};
// A field holding -1 means "not determined" for these, and Trostruki turns it into the mixed check
// state.
constexpr STrostruki kTrostruki[] = {
    {&V::zaobljen, &P::m_bPrikazZaobljen},         {&V::sopstvenaBoja, &P::m_bFarbajSopstvenomBojom},
    {&V::rbr, &P::m_bSopstvenaBojaRBRPoz},         {&V::simbol, &P::m_bSopstvenaVrstaSimbola},
    {&V::simbolBoja, &P::m_bSopstvenaBojaSimbola}, {&V::tekstKote, &P::m_bSopstvenaBojaTekstaKote},
};
// For these any non-zero field, -1 included, is loaded as checked, so loading a set never gives
// them the mixed state.
constexpr STrostruki kDvostruki[] = {
    {&V::pun, &P::m_bPunPrikaz},
    {&V::retko, &P::m_bRetko},
    {&V::savijanje, &P::m_bPravaGeometrijaReprezenta},
    {&V::okvir, &P::m_bCrtajOkvir},
};
// The colours, 0 when not determined.
constexpr STrostruki kBoje[] = {
    {&V::boja, &P::m_nSopstvenaBoja},
    {&V::bojaRBR, &P::m_nSopstvenaBojaRBRPoz},
    {&V::bojaSimbola, &P::m_nSopstvenaBojaSimbola},
    {&V::bojaTekstaKote, &P::m_nSopstvenaBojaTekstaKote},
};

} // namespace

// A switch and the value it governs share one bit, for example m_bFarbajSopstvenomBojom and
// m_nSopstvenaBoja, so either of them being undetermined makes the whole group incomplete. A field
// not listed here falls through to the bit of the dimension text colour, so a new int field
// outside that group needs its own line.
int CDlgPrikazEntiteta::BitPolja(int P::*polje)
{
    if (polje == &P::m_nPrikazSaDebljinom || polje == &P::m_bPrikazZaobljen)
        return P::eipDebljinaIZaobljenost;
    if (polje == &P::m_bFarbajSopstvenomBojom || polje == &P::m_nSopstvenaBoja) return P::eipSopstvenaBoja;
    if (polje == &P::m_bPunPrikaz) return P::eipPunPrikaz;
    if (polje == &P::m_bRetko) return P::eipRetko;
    if (polje == &P::m_bPravaGeometrijaReprezenta) return P::eipSavijanjeURavni;
    if (polje == &P::m_bCrtajOkvir) return P::eipOkvir;
    if (polje == &P::m_bSopstvenaBojaRBRPoz || polje == &P::m_nSopstvenaBojaRBRPoz) return P::eipBojaRBRPoz;
    if (polje == &P::m_bSopstvenaVrstaSimbola || polje == &P::m_nVrstaSimbola) return P::eipVrstaSimbola;
    if (polje == &P::m_bSopstvenaBojaSimbola || polje == &P::m_nSopstvenaBojaSimbola)
        return P::eipBojaSimbola;
    return P::eipBojaTekstaKote;
}

namespace
{

// Indexed directly by the kind number in DajNazivVrste, so the order must follow the values of the
// kinds.
const wchar_t* const kNaziviVrsta[P::kBrojVrsta] = {
    ZA_PREVOD(L"Sipka"),
    ZA_PREVOD(L"Reprezent"),
    ZA_PREVOD(L"Poprecni presek"),
    ZA_PREVOD(L"Mreza"),
    ZA_PREVOD(L"Mreza u poprecnom preseku"),
    ZA_PREVOD(L"Serija u osnovi"),
    ZA_PREVOD(L"Serija u poprecnom preseku"),
    ZA_PREVOD(L"Serija u poduznom preseku"),
    ZA_PREVOD(L"Specifikator"),
    ZA_PREVOD(L"Konstruktivna armatura"),
};

// The lists are as high as their closed box: a control's rectangle is what it covers.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgPrikazEntiteta::IDD;
    t.caption = ZA_PREVOD(L"Izgled entiteta");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 247, 351};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The rectangle is used as x, y, width and height, not as left, top, right and bottom: {16,
    // 15, 213, 14} is a box 213 wide and 14 high.
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // BS_AUTO3STATE lets the check box show the mixed state, but it also makes clicks cycle
    // through it; NaKlik takes that third step out.
    auto Prekidac = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        Dodaj(L"Button", tekst, id, tab | BS_AUTO3STATE, {x, y, w, 10});
    };
    auto Dugme = [&](int id, int x, int y) {
        Dodaj(L"Button", L"", id, tab | BS_PUSHBUTTON, {x, y, 50, 14});
    };
    Dodaj(L"ComboBox", L"", CDlgPrikazEntiteta::kDebljina, tab | CBS_DROPDOWNLIST | WS_VSCROLL,
          {16, 15, 213, 14});
    Prekidac(CDlgPrikazEntiteta::kZaobljen, ZA_PREVOD(L"Zaobljenost"), 16, 35, 140);
    Prekidac(CDlgPrikazEntiteta::kSopstvenaBoja, ZA_PREVOD(L"Sopstvena boja"), 16, 52, 140);
    Dugme(CDlgPrikazEntiteta::kBoja, 166, 49);
    Prekidac(CDlgPrikazEntiteta::kPun, ZA_PREVOD(L"Pun prikaz"), 16, 89, 100);
    Prekidac(CDlgPrikazEntiteta::kRetko, ZA_PREVOD(L"Retko"), 127, 89, 100);
    Prekidac(CDlgPrikazEntiteta::kSavijanje, ZA_PREVOD(L"Savijanje u ravni"), 16, 106, 200);
    Prekidac(CDlgPrikazEntiteta::kOkvir, ZA_PREVOD(L"Okvir oko oblasti"), 16, 123, 200);
    const wchar_t* const kota[] = {ZA_PREVOD(L"Sopstvena boja rednog broja pozicije"),
                                   ZA_PREVOD(L"Sopstveni tip simbola"), ZA_PREVOD(L"Sopstvena boja simbola"),
                                   ZA_PREVOD(L"Sopstvena boja teksta kote")};
    // Each pass makes a switch with an odd id and its button with the next even one: i = 0 gives
    // 1199 and 1200 at the top, i = 3 gives 1205 and 1206 at y = 232 and 230. The same ids are
    // written out in kPrekidaci and DoDataExchange and must stay in step.
    for (int i = 0; i < 4; ++i)
    {
        Prekidac(1199 + 2 * i, kota[i], 16, 163 + 23 * i, 145);
        Dugme(1200 + 2 * i, 166, 161 + 23 * i);
    }
    Dodaj(L"Static", ZA_PREVOD(L"Mnozilac velicine kota"), -1, v, {16, 256, 145, 9});
    Dodaj(L"Edit", L"", CDlgPrikazEntiteta::kKoef, tab | WS_BORDER | ES_AUTOHSCROLL, {166, 253, 50, 14});
    Dodaj(L"ComboBox", L"", CDlgPrikazEntiteta::kKonfiguracije, tab | CBS_DROPDOWNLIST | WS_VSCROLL,
          {16, 297, 163, 14});
    Dodaj(L"Button", L"", CDlgPrikazEntiteta::kSnimi, tab | BS_PUSHBUTTON, {191, 296, 18, 16});
    Dodaj(L"Button", L"", CDlgPrikazEntiteta::kBrisi, tab | BS_PUSHBUTTON, {215, 296, 18, 16});
    // Created without WS_VISIBLE and WS_TABSTOP, so it is hidden unless something shows it.
    Dodaj(L"Button", ZA_PREVOD(L"Iskljuci sve"), CDlgPrikazEntiteta::kIskljuciSve, WS_CHILD | BS_PUSHBUTTON,
          {9, 326, 60, 16});
    Dodaj(L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, {129, 329, 55, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, {188, 329, 55, 16});
    // Group boxes last, under the controls they frame.
    Dodaj(L"Button", L"", -1, v | BS_GROUPBOX, {5, 3, 236, 67});
    Dodaj(L"Button", ZA_PREVOD(L"Serija u osnovi"), 1267, v | BS_GROUPBOX, {5, 76, 236, 63});
    Dodaj(L"Button", ZA_PREVOD(L"Kota"), 1268, v | BS_GROUPBOX, {5, 147, 236, 130});
    Dodaj(L"Button", L"", 1289, v | BS_GROUPBOX, {5, 283, 236, 37});
    return t;
}

// Maps a stored field to a check state: -1 gives 2 (mixed), 0 gives 0, and any other value gives
// 1.
int Trostruki(int polje)
{
    return polje == -1 ? 2 : (polje ? 1 : 0);
}
} // namespace

void CDlgPrikazEntiteta::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgPrikazEntiteta::CDlgPrikazEntiteta(CWnd* parent)
    : CDialog(IDD, parent), m_cmbDebljina(this), m_cmbKonfiguracije(this), m_btnBoja(this),
      m_btnBojaRBR(this), m_btnBojaSimbola(this), m_btnBojaTeksta(this), m_btnSimbol(this)
{
}

// The kind evpNema is kept even when the settings are shared, because the dialog turns its
// configurations off for that kind.
CDlgPrikazEntiteta::SVrstaIMaska CDlgPrikazEntiteta::ZajednickaPodesavanja(int vrsta, int maska,
                                                                           int samoPodaciTekstaKote,
                                                                           int sviPodaciPodesavZajedno)
{
    if (samoPodaciTekstaKote && sviPodaciPodesavZajedno)
        return {vrsta == P::evpNema ? P::evpNema : P::evpSve, P::DajImaSve()};
    return {vrsta, maska};
}

// Several entity types share one kind, such as 4 and 7. Types not listed give evpNema, which
// leaves the dialog without configurations.
int CDlgPrikazEntiteta::VrstaEntiteta(int tipEntiteta)
{
    switch (tipEntiteta)
    {
    case 1:
        return P::evpSipka;
    case 2:
        return P::evpReprezent;
    case 3:
        return P::evpPoprecniPresek;
    case 4:
    case 7:
        return P::evpSerijaUOsnovi;
    case 5:
    case 8:
        return P::evpSerijaUPoduznomPreseku;
    case 6:
    case 9:
        return P::evpSerijaUPoprecnomPreseku;
    case 10:
        return P::evpMreza;
    case 11:
        return P::evpMrezaUPoprecnomPreseku;
    case 14:
        return P::evpSpecifikator;
    case 17:
        return P::evpKonstruktivnaArmatura;
    default:
        return P::evpNema;
    }
}

// The range check matters because evpNema and evpSve are valid kinds of the dialog but have no
// entry in the name table.
CString CDlgPrikazEntiteta::DajNazivVrste(int vrsta)
{
    return vrsta >= 0 && vrsta < P::kBrojVrsta ? CString(kNaziviVrsta[vrsta]) : CString();
}

void CDlgPrikazEntiteta::OdrediVrstuParametara(const OCArray<CId>& entiteti)
{
    m_nVrsta = P::evpNema;
    CBaseManager mgr;
    for (int i = 0; i < entiteti.GetSize(); ++i)
    {
        // An entity that cannot be opened counts as evpNema, so it makes the result evpNema for
        // the whole selection.
        const S4Entity* e = mgr.getentR(entiteti[i]);
        const int vrsta = e ? VrstaEntiteta(e->TipEntiteta()) : P::evpNema;
        mgr.closeent(e);
        // The first entity needs its own branch because evpNema is both the starting value and a
        // possible kind; comparing with the starting value would make every selection look mixed.
        // A bar followed by a mesh stops here with evpNema.
        if (i == 0)
            m_nVrsta = vrsta;
        else if (vrsta != m_nVrsta)
        {
            m_nVrsta = P::evpNema;
            break;
        }
    }
    // Only the kind of the result is used, so the mask passed in is a dummy 0.
    m_nVrsta =
        ZajednickaPodesavanja(m_nVrsta, 0, P::gm_cbSamoPodaciTekstaKote, P::gm_cbSviPodaciPodesavZajedno)
            .vrsta;
}

void CDlgPrikazEntiteta::PostaviIzParametara(const P& p, bool kontrole)
{
    // A configuration of dimension-text data only leaves the display of the entity as it is.
    const bool samoKota = kontrole && P::gm_cbSamoPodaciTekstaKote;
    // Copied before the fields are overwritten, so that the display values can be put back below.
    const V staro = m_v;
    m_v.debljina = p.m_nPrikazSaDebljinom;
    for (const STrostruki& t : kTrostruki)
        m_v.*t.vrednost = Trostruki(p.*t.polje);
    for (const STrostruki& t : kDvostruki)
        m_v.*t.vrednost = p.*t.polje != 0 ? 1 : 0;
    // A colour of -1 in the set becomes 0 in the state, and PopuniParametre treats 0 as
    // undetermined in turn. An undetermined colour thus stays undetermined on the way back.
    for (const STrostruki& t : kBoje)
        m_v.*t.vrednost = p.*t.polje == -1 ? 0 : p.*t.polje;
    m_v.vrstaSimbola = p.m_nVrstaSimbola;
    m_v.koef = p.m_dKoefVelKote;
    m_nMaskaPrikaza = p.m_nImaPodatke;
    if (samoKota)
    {
        m_v.debljina = staro.debljina, m_v.zaobljen = staro.zaobljen, m_v.pun = staro.pun;
        m_v.retko = staro.retko, m_v.savijanje = staro.savijanje, m_v.okvir = staro.okvir;
    }
    if (kontrole) PostaviKontrole();
}

// Works from m_v alone and never touches the controls, so it can run after the window is closed,
// but a caller that wants the current input must call CitajKontrole first. Undetermined values
// keep what PostaviPocetneVrednosti gave them.
bool CDlgPrikazEntiteta::PopuniParametre(P& p) const
{
    p.PostaviPocetneVrednosti();
    p.m_nImaPodatke = m_nMaskaUpisa;
    bool potpuna = true;
    // An undetermined value counts only when its group is in the writing mask. A colour of 0 makes
    // the set incomplete if eipSopstvenaBoja is being written, and is ignored otherwise.
    auto nedefinisano = [&](int bit) { potpuna = potpuna && !(m_nMaskaUpisa & bit); };
    if (m_v.debljina != -1)
        p.m_nPrikazSaDebljinom = m_v.debljina;
    else
        nedefinisano(P::eipDebljinaIZaobljenost);
    // Generic because the two tables are arrays of different lengths. The value 2 is the mixed
    // state and must not reach the set, where it would read as switched on.
    auto prekidaci = [&](const auto& tabela)
    {
        for (const STrostruki& t : tabela)
            if (m_v.*t.vrednost != 2)
                p.*t.polje = m_v.*t.vrednost;
            else
                nedefinisano(BitPolja(t.polje));
    };
    prekidaci(kTrostruki);
    prekidaci(kDvostruki);
    for (const STrostruki& t : kBoje)
        if (m_v.*t.vrednost != 0)
            p.*t.polje = m_v.*t.vrednost;
        else
            nedefinisano(BitPolja(t.polje));
    if (m_v.vrstaSimbola != -1)
        p.m_nVrstaSimbola = m_v.vrstaSimbola;
    else
        nedefinisano(P::eipVrstaSimbola);
    // The multiplier is a double, so the "not set" mark of -1 is compared within a tolerance.
    if (!CToler::Jednaki(m_v.koef, -1, CToler::gDefltTol))
        p.m_dKoefVelKote = m_v.koef;
    else
        nedefinisano(P::eipKoefVelKote);
    return potpuna;
}

void CDlgPrikazEntiteta::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kDebljina, m_cmbDebljina);
    DDX_Control(dx, kKonfiguracije, m_cmbKonfiguracije);
    for (int i = 0; i < 10; ++i)
        DDX_Control(dx, kPrekidaci[i].id, m_chk[i]);
    DDX_Control(dx, kBoja, m_btnBoja);
    DDX_Control(dx, 1200, m_btnBojaRBR);
    DDX_Control(dx, 1202, m_btnSimbol);
    DDX_Control(dx, 1204, m_btnBojaSimbola);
    DDX_Control(dx, 1206, m_btnBojaTeksta);
    DDX_Control(dx, kKoef, m_editKoef);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kSnimi, m_btnSnimi);
    DDX_Control(dx, kBrisi, m_btnBrisi);
    DDX_Control(dx, kIskljuciSve, m_btnIskljuci);
}

// The order matters: the combo needs its strings before PostaviKontrole can select one, and the
// controls must be filled before anything that calls TrenutnaPodesavanja, which reads them back
// into m_v.
BOOL CDlgPrikazEntiteta::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnSnimi.SetIcon(CButtonST::hIconSnimi);
    for (const wchar_t* d :
         {ZA_PREVOD(L"Bez debljine"), ZA_PREVOD(L"Sa debljinom"), ZA_PREVOD(L"Sa debljinom - kontura"),
          ZA_PREVOD(L"Sa debljinom - kontura i ispuna")})
        m_cmbDebljina.AddString(gPyLang.Do(d));
    UcitajKonfiguracije();
    PopuniListuKonfiguracija();
    // The buttons get the addresses of fields in m_v, and CitajKontrole does not read them. The
    // state must therefore be changed in place, as PostaviIzParametara does, for the buttons to
    // keep pointing at live values.
    m_btnBoja.SetColorSource(&m_v.boja);
    m_btnBojaRBR.SetColorSource(&m_v.bojaRBR);
    m_btnBojaSimbola.SetColorSource(&m_v.bojaSimbola);
    m_btnBojaTeksta.SetColorSource(&m_v.bojaTekstaKote);
    m_btnSimbol.SetEnumSource(&m_v.vrstaSimbola);
    m_editKoef.SetRange(0.001, 1000);
    m_editKoef.SetFormat(CEditDoubleWithRange::Fixed, 3);
    PostaviKontrole();
    // Needed besides the next call, which returns early for the kind evpNema and would then leave
    // the configuration buttons enabled.
    OsveziNaslovIDugmad();
    IzaberiOdgovarajucuKonfiguraciju();
    return TRUE;
}

// The controls of the display mask's bits from the state; the others disabled.
void CDlgPrikazEntiteta::PostaviKontrole()
{
    const bool debljina = m_nMaskaPrikaza & P::eipDebljinaIZaobljenost;
    m_cmbDebljina.EnableWindow(debljina);
    // With a mixed thickness nothing is selected, whatever m_v.debljina holds. CitajKontrole then
    // reads -1 from the combo, which marks the thickness as undetermined until the user picks one.
    if (debljina) m_cmbDebljina.SetCurSel(m_bDebljinaMesovita ? -1 : m_v.debljina);
    for (int i = 0; i < 10; ++i)
    {
        const bool ima = m_nMaskaPrikaza & kPrekidaci[i].bit;
        m_chk[i].EnableWindow(ima);
        if (ima) m_chk[i].SetCheck(m_v.*kPrekidaci[i].vrednost);
    }
    // The mixed mark holds for the first filling only; a configuration applied later must show its
    // own thickness.
    m_bDebljinaMesovita = 0;
    const bool koef = m_nMaskaPrikaza & P::eipKoefVelKote;
    m_editKoef.EnableWindow(koef);
    // A multiplier that is not positive, such as the -1 of "not set", is shown as an empty field
    // instead of a number outside the edit's range.
    if (koef && CToler::Veci(m_v.koef, 0, CToler::gDefltTol))
        m_editKoef.SetValue(m_v.koef);
    else
        m_editKoef.SetEmpty();
    // Must come last, since it looks at the check states just set and may disable the bending
    // switch that the loop enabled.
    OmoguciDugmad();
}

// The colour and symbol buttons while their switches are checked, bending in plane for a series
// that shows its bars.
void CDlgPrikazEntiteta::OmoguciDugmad()
{
    struct
    {
        CButtonST& dugme;
        int prekidac;
    } const dugmad[] = {{m_btnBoja, iSopstvenaBoja},
                        {m_btnBojaRBR, 6},
                        {m_btnSimbol, 7},
                        {m_btnBojaSimbola, 8},
                        {m_btnBojaTeksta, 9}};
    // A mixed switch is not BST_CHECKED, so its button stays disabled until the user checks the
    // switch.
    for (const auto& d : dugmad)
        d.dugme.EnableWindow((m_nMaskaPrikaza & kPrekidaci[d.prekidac].bit) &&
                             m_chk[d.prekidac].GetCheck() == BST_CHECKED);
    m_chk[iSavijanje].EnableWindow(
        (m_nMaskaPrikaza & P::eipSavijanjeURavni) && m_bSerija &&
        (m_chk[iPun].GetCheck() == BST_CHECKED || m_chk[iRetko].GetCheck() == BST_CHECKED));
}

// Only groups in the display mask are read, because a disabled control may show something
// unrelated to the state. An empty multiplier field leaves m_v.koef as it was, so "not set"
// survives the reading.
void CDlgPrikazEntiteta::CitajKontrole()
{
    if (m_nMaskaPrikaza & P::eipDebljinaIZaobljenost) m_v.debljina = m_cmbDebljina.GetCurSel();
    for (int i = 0; i < 10; ++i)
        if (m_nMaskaPrikaza & kPrekidaci[i].bit) m_v.*kPrekidaci[i].vrednost = m_chk[i].GetCheck();
    if ((m_nMaskaPrikaza & P::eipKoefVelKote) && !m_editKoef.IsEmpty()) m_v.koef = m_editKoef.GetValue();
}

// The controls must be read before the base class ends the dialog; the caller then takes the
// result from m_v.
void CDlgPrikazEntiteta::OnOK()
{
    CitajKontrole();
    CDialog::OnOK();
}

// Not a plain query: it first overwrites m_v from the controls, so it must not run while the
// controls are behind the state. The kind is set after PopuniParametre because that call resets
// the set.
bool CDlgPrikazEntiteta::TrenutnaPodesavanja(P& p)
{
    CitajKontrole();
    const bool potpuna = PopuniParametre(p);
    p.PostaviVrstuPodesavanja(P::EVrstaParam(m_nVrsta));
    return potpuna;
}

void CDlgPrikazEntiteta::OsveziNaslovIDugmad()
{
    const CString naziv = DajNazivVrste(m_nVrsta);
    // The shared kind evpSve has no name, so the title from the template stays. With a name it
    // takes a form like "Izgled entiteta (Sipka)", both parts being translated separately.
    if (m_nVrsta != P::evpNema && !naziv.IsEmpty())
    {
        CString naslov;
        naslov.Format(L"%s (%s)", gPyLang.Do(ZA_PREVOD(L"Izgled entiteta")), gPyLang.Do(naziv));
        SetWindowText(naslov);
    }
    bool potpuna = false;
    if (m_nVrsta != P::evpNema)
    {
        P p;
        potpuna = TrenutnaPodesavanja(p);
    }
    m_cmbKonfiguracije.EnableWindow(m_nVrsta != P::evpNema);
    // An incomplete set cannot be saved, so a configuration never stores a value that the dialog
    // shows as mixed. Deleting also needs a selected row.
    m_btnSnimi.EnableWindow(m_nVrsta != P::evpNema && potpuna);
    m_btnBrisi.EnableWindow(m_nVrsta != P::evpNema && potpuna && m_cmbKonfiguracije.GetCurSel() >= 0);
}

// The configurations of other kinds are kept aside in m_ostale because P::Snimi is always given
// the whole collection; without them saving one kind would drop the rest.
void CDlgPrikazEntiteta::UcitajKonfiguracije()
{
    m_konfiguracije.RemoveAll();
    m_ostale.RemoveAll();
    if (m_nVrsta == P::evpNema) return;
    P::CNiz sve;
    P::Ucitaj(sve);
    for (int i = 0; i < sve.GetSize(); ++i)
        (sve[i].DajVrstuPodesavanja() == m_nVrsta ? m_konfiguracije : m_ostale).Add(sve[i]);
}

// The combo has no CBS_SORT style, so row i is m_konfiguracije[i]. Applying and deleting rely on
// this.
void CDlgPrikazEntiteta::PopuniListuKonfiguracija()
{
    m_cmbKonfiguracije.ResetContent();
    for (int i = 0; i < m_konfiguracije.GetSize(); ++i)
        m_cmbKonfiguracije.AddString(m_konfiguracije[i].DajNaziv());
}

// The first configuration with equal settings wins. An incomplete state matches none, and the
// selection is then cleared with -1.
void CDlgPrikazEntiteta::IzaberiOdgovarajucuKonfiguraciju()
{
    if (m_nVrsta == P::evpNema) return;
    P p;
    int izabrana = -1;
    if (TrenutnaPodesavanja(p))
        for (int i = 0; i < m_konfiguracije.GetSize() && izabrana < 0; ++i)
            if (m_konfiguracije[i].JednakaPodesavanja(p)) izabrana = i;
    m_cmbKonfiguracije.SetCurSel(izabrana);
    OsveziNaslovIDugmad();
}

void CDlgPrikazEntiteta::PrimeniIzabranuKonfiguraciju()
{
    const int i = m_cmbKonfiguracije.GetCurSel();
    if (i < 0 || i >= m_konfiguracije.GetSize()) return;
    PostaviIzParametara(m_konfiguracije[i], true);
    // Only the title and buttons are refreshed here; searching for a match could move the
    // selection to an earlier configuration with the same settings.
    OsveziNaslovIDugmad();
}

void CDlgPrikazEntiteta::SnimiKonfiguraciju()
{
    CStringArray nazivi;
    for (int i = 0; i < m_konfiguracije.GetSize(); ++i)
        nazivi.Add(m_konfiguracije[i].DajNaziv());
    CString naziv;
    // Asks until the name is neither empty nor the translated "Default"; cancelling leaves without
    // saving. The name is cleared on each pass so that a rejected one is not offered again.
    for (;;)
    {
        naziv.Empty();
        if (gfnStartNazivComboDlg(naziv, nazivi, L"", this) != IDOK) return;
        if (!naziv.IsEmpty() && naziv != gPyLang.Do(ZA_PREVOD(L"Default"))) break;
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Neodgovarajuci naziv"), ZA_PREVOD(L"Upozorenje"),
                                        MB_ICONEXCLAMATION | MB_OK);
    }
    P nova;
    TrenutnaPodesavanja(nova);
    nova.PostaviNaziv(naziv);
    // The change is made on a copy, so refusing the overwrite or failing to write leaves the
    // dialog's list as it was.
    P::CNiz konfiguracije;
    konfiguracije.Copy(m_konfiguracije);
    int postojeca = -1;
    for (int i = 0; i < konfiguracije.GetSize() && postojeca < 0; ++i)
        if (konfiguracije[i].DajNaziv() == naziv) postojeca = i;
    // A name already in use replaces that entry in its place, after a confirmation, so names
    // within a kind are not duplicated by saving.
    if (postojeca >= 0)
    {
        if (CStavrixMessageBox::MessageBoxW(
                ZA_PREVOD(L"Da li zelite da prethodna konfiguracija bude prepisana?"),
                ZA_PREVOD(L"Upozorenje"), MB_ICONQUESTION | MB_YESNO) != IDYES)
            return;
        konfiguracije[postojeca] = nova;
    }
    else
        konfiguracije.Add(nova);
    P::CNiz sve;
    sve.Copy(konfiguracije);
    sve.Append(m_ostale);
    // The file is written first and the list in memory follows only on success, which keeps the
    // two equal.
    if (!P::Snimi(sve))
    {
        file_util::ReportNotSaved(P::ImeFajlaKonfiguracija());
        return;
    }
    m_konfiguracije.Copy(konfiguracije);
    PopuniListuKonfiguracija();
    IzaberiOdgovarajucuKonfiguraciju();
}

void CDlgPrikazEntiteta::ObrisiKonfiguraciju()
{
    const int izabrana = m_cmbKonfiguracije.GetCurSel();
    if (izabrana < 0 || izabrana >= m_konfiguracije.GetSize()) return;
    if (CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Brisanje tekuce konfiguracije"), L"",
                                        MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // As in saving, the row is removed from a copy that becomes the dialog's list only once the
    // file is written.
    P::CNiz konfiguracije, sve;
    konfiguracije.Copy(m_konfiguracije);
    konfiguracije.RemoveAt(izabrana);
    sve.Copy(konfiguracije);
    sve.Append(m_ostale);
    if (!P::Snimi(sve))
    {
        file_util::ReportNotSaved(P::ImeFajlaKonfiguracija());
        return;
    }
    m_konfiguracije.Copy(konfiguracije);
    PopuniListuKonfiguracija();
    OsveziNaslovIDugmad();
    // Another configuration may have the same settings as the deleted one, and it is then selected
    // instead.
    IzaberiOdgovarajucuKonfiguraciju();
}

void CDlgPrikazEntiteta::IskljuciSve()
{
    P p;
    // A default set may carry another mask; with the writing mask, the controls of all groups
    // being written are enabled and reset.
    p.m_nImaPodatke = m_nMaskaUpisa;
    PostaviIzParametara(p, true);
    OsveziNaslovIDugmad();
    IzaberiOdgovarajucuKonfiguraciju();
}

// Handles clicks on the ten switches and ignores every other id.
void CDlgPrikazEntiteta::NaKlik(int id)
{
    for (int i = 0; i < 10; ++i)
    {
        if (kPrekidaci[i].id != id) continue;
        // The mixed state is only the one a selection starts with.
        if (m_chk[i].GetCheck() == BST_INDETERMINATE) m_chk[i].SetCheck(BST_UNCHECKED);
        // Full and sparse display exclude each other: checking one clears the other, while both
        // may be off. SetCheck sends no click notification, so this does not call itself again.
        if ((i == iPun || i == iRetko) && m_chk[i].GetCheck() == BST_CHECKED)
        {
            m_chk[i == iPun ? iRetko : iPun].SetCheck(BST_UNCHECKED);
        }
        // The buttons are updated after the switches have settled, and the match is looked for
        // last because it reads the controls.
        OmoguciDugmad();
        IzaberiOdgovarajucuKonfiguraciju();
        return;
    }
}

BOOL CDlgPrikazEntiteta::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (const int id = LOWORD(wParam))
        {
        case kSnimi:
            return SnimiKonfiguraciju(), TRUE;
        case kBrisi:
            return ObrisiKonfiguraciju(), TRUE;
        case kIskljuciSve:
            return IskljuciSve(), TRUE;
        default:
            // Not returned from, so OK, Cancel and the other buttons still reach the base class.
            NaKlik(id);
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Choosing a configuration changes the other controls, while choosing a thickness only looks for
// the configuration that now matches.
void CDlgPrikazEntiteta::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kKonfiguracije)
        PrimeniIzabranuKonfiguraciju();
    else if (id == kDebljina)
        IzaberiOdgovarajucuKonfiguraciju();
}

void CDlgPrikazEntiteta::OnEditNKillFocus(int id)
{
    // The multiplier is matched when the edit loses focus, not on each keystroke. An empty field
    // is skipped, as it changes nothing in the state.
    if (id == kKoef && !m_editKoef.IsEmpty()) IzaberiOdgovarajucuKonfiguraciju();
}

void CDlgPrikazEntiteta::OnAcadColorChosen(int, int)
{
    IzaberiOdgovarajucuKonfiguraciju();
}

void CDlgPrikazEntiteta::OnEnumChosen(int, int)
{
    IzaberiOdgovarajucuKonfiguraciju();
}

bool gfnStartDlgPrikazEntitetaIzDijaloga(CParametriPrikazaEntiteta& parametri,
                                         CParametriPrikazaEntiteta::EVrstaParam vrsta)
{
    parametri.PostaviVrstuPodesavanja(vrsta);
    // Makes the module's own resources current while the dialog runs; it must be paired with the
    // pop below on every path.
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    bool potvrdjeno = false;
    {
        CDlgPrikazEntiteta dlg(nullptr);
        const auto vm = CDlgPrikazEntiteta::ZajednickaPodesavanja(
            vrsta, parametri.m_nImaPodatke, P::gm_cbSamoPodaciTekstaKote, P::gm_cbSviPodaciPodesavZajedno);
        dlg.m_nVrsta = vm.vrsta;
        dlg.m_nMaskaUpisa = vm.maska;
        // No controls exist before DoModal, so only the state is filled; OnInitDialog shows it
        // later.
        dlg.PostaviIzParametara(parametri, false);
        // Taken from the requested kind, because dlg.m_nVrsta may have become evpSve and would no
        // longer tell a series apart.
        dlg.m_bSerija = vrsta == P::evpSerijaUOsnovi || vrsta == P::evpSerijaUPoprecnomPreseku ||
                        vrsta == P::evpSerijaUPoduznomPreseku;
        if (dlg.DoModal() == IDOK)
        {
            dlg.PopuniParametre(parametri);
            potvrdjeno = true;
        }
    }
    acDocManager->popResourceHandle();
    return potvrdjeno;
}
