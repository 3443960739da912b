/*
 * Runs the dialog that splits a reinforcement bar, or the bars of a position, into spliced pieces.
 * Inicijalizuj copies the caller's data and reads the document and position, OnInitDialog fills
 * the controls, and from then on a user action updates m_podaci, calls Preracunaj to divide the
 * bar again and usually Osvezi to set which controls may be used. The edits hold metres while most
 * lengths in m_podaci are in drawing units, so values pass through UJedinice or
 * m_dMetaraPoJedinici on the way. Defaults are edited in the copy m_def and reach the global
 * object only when OnOk succeeds. The caller's data is likewise replaced only after OK.
 */
#include "command/splicing/DlgNastavljanjeArmature.h"

#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PomocNastavljanja.h"
#include "command/core/PoljaZaKuke.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/ResourceScope.h"
#include "ui/DialogTemplate.h"

#include <vector>

// Used when the document has no purchase length for the bar's steel and shape. A length typed in
// the dialog replaces it, so the next dialog of the same run starts from that value, even after
// Cancel.
double CDlgNastavljanjeArmature::s_dPoslednjaNabavnaDuzina = 10.0;

namespace
{
using D = CDlgNastavljanjeArmature;

const wchar_t kSekcija[] = L"NastavArm";
const wchar_t kKljuc[] = L"KukaUnutr";
// The stored hook value keeps the end code in its low byte and the state of the side button in
// this bit: code 3 with the button pressed is 0x8003.
const int kObrnutoBit = 0x8000;

// The end codes of the short list of mode 8.
const int kKratkaLista[] = {1, 2, 3, 4, 5, 8};
// Must equal the number of entries in kKratkaLista, since KodKraja and PopuniKrajeve index the
// array up to it.
const int kBrojKratke = 6;

// One entry of the fractions combo: the text shown and the denominators copied into m_razlomci
// when it is picked.
struct SRazlomci
{
    const wchar_t* tekst;
    std::vector<int> imenioci;
};
// The position in this array is also the combo index, so the strings have to be added in this
// order.
const SRazlomci kListeRazlomaka[] = {
    {L"1/4; 1/3", {4, 3}}, {L"1/3; 1/2", {3, 2}}, {L"1/4", {4}}, {L"1/3", {3}}, {L"1/2", {2}}, {L"1", {1}},
};

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Builds the dialog in memory. The order of the items is the tab order and also decides which
// control gets a click where rectangles overlap.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Nastavljanje armature");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 420, 280};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto S = [&](int id, const wchar_t* text, RECT r) { t.items.push_back({L"Static", text, id, v, 0, r}); };
    auto B = [&](int id, const wchar_t* text, DWORD stil, RECT r) {
        t.items.push_back({L"Button", text, id, tab | stil, 0, r});
    };
    auto E = [&](int id, RECT r) {
        t.items.push_back({L"Edit", L"", id, tab | WS_BORDER | ES_AUTOHSCROLL, 0, r});
    };
    // Combo boxes as high as closed, so that they take no clicks of what lies below.
    auto C = [&](int id, RECT r) {
        t.items.push_back({L"ComboBox", L"", id, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0, r});
    };
    S(D::kNaslov, L"", RECT{5, 5, 410, 10});
    // WS_GROUP here starts the radio group; the next control with that style is OK, so the three
    // length choices exclude each other.
    B(D::kLs1, ZA_PREVOD(L"ls = ls1"), BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 28, 70, 10});
    B(D::kLs2, ZA_PREVOD(L"ls = ls2"), BS_AUTORADIOBUTTON, RECT{10, 40, 70, 10});
    B(D::kLsN, L"", BS_AUTORADIOBUTTON, RECT{10, 52, 10, 10});
    // The third radio button has no text of its own. SS_NOTIFY makes this label report clicks, so
    // that OnCommand can treat it as part of the button.
    t.items.push_back(
        {L"Static", ZA_PREVOD(L"ls = n x fi"), D::kLsNOznaka, v | SS_NOTIFY, 0, RECT{22, 52, 60, 10}});
    S(D::kBetonNaslov, ZA_PREVOD(L"Tip sidrenja"), RECT{10, 68, 50, 10});
    C(D::kBeton, RECT{62, 66, 90, 14});
    // Created without WS_VISIBLE, so it is neither seen nor reached by Tab.
    t.items.push_back({L"Button", L"DEF", D::kDef, WS_CHILD | BS_PUSHBUTTON, 0, RECT{0, 0, 1, 1}});
    S(D::kNNaslov, ZA_PREVOD(L"n = "), RECT{10, 84, 20, 10});
    E(D::kN, RECT{32, 82, 40, 12});
    S(-1, ZA_PREVOD(L"ls = "), RECT{10, 100, 20, 10});
    E(D::kLs, RECT{32, 98, 60, 12});
    S(D::kLsJedinica, L"", RECT{96, 100, 20, 10});
    S(D::kLinijaDuzine, L"", RECT{170, 18, 245, 10});
    // This edit only reserves the place and the window for the preview; DoDataExchange attaches
    // m_pregled to it.
    t.items.push_back({L"Edit", L"", D::kPregled, v | WS_BORDER | ES_READONLY, 0, RECT{170, 30, 245, 110}});
    C(D::kNacin, RECT{10, 132, 145, 14});
    S(D::kNabavnaNaslov, ZA_PREVOD(L"Nabavna duzina"), RECT{10, 150, 55, 10});
    E(D::kNabavna, RECT{66, 148, 50, 12});
    S(D::kNabavnaJedinica, L"", RECT{118, 150, 18, 10});
    B(D::kPlanSecenja, L"", BS_PUSHBUTTON, RECT{138, 147, 16, 14});
    S(D::kPoruka, ZA_PREVOD(L"Poruka"), RECT{10, 164, 145, 18});
    B(D::kAuto, ZA_PREVOD(L"Auto"), BS_AUTOCHECKBOX, RECT{10, 184, 40, 10});
    C(D::kRazlomci, RECT{52, 182, 60, 14});
    S(D::kBrojNaslov, ZA_PREVOD(L"d1 ="), RECT{10, 200, 70, 10});
    E(D::kBroj, RECT{82, 198, 50, 12});
    S(D::kBrojJedinica, L"", RECT{134, 200, 18, 10});
    S(D::kDeoNaslov, ZA_PREVOD(L"d2 ="), RECT{10, 214, 70, 10});
    E(D::kDeo, RECT{82, 212, 50, 12});
    S(D::kDeoJedinica, L"", RECT{134, 214, 18, 10});
    S(-1, L"$$dls =", RECT{176, 158, 30, 10});
    E(D::kUmanjenje, RECT{208, 156, 50, 12});
    S(D::kUmanjenjeJedinica, L"", RECT{262, 158, 20, 10});
    C(D::kKraj, RECT{300, 156, 80, 14});
    // The hook button and the next one share a rectangle. PostaviKrajNastavka shows exactly one of
    // them, depending on the end code.
    B(D::kKuka, L"", BS_AUTOCHECKBOX | BS_PUSHLIKE, RECT{384, 154, 26, 16});
    B(D::kSpojnica, L"", BS_PUSHBUTTON, RECT{384, 154, 26, 16});
    B(D::kDefault, ZA_PREVOD(L"Postavi za default"), BS_AUTOCHECKBOX, RECT{170, 182, 90, 10});
    B(D::kCelaPozicija, ZA_PREVOD(L"Cela pozicija"), BS_AUTOCHECKBOX, RECT{170, 196, 90, 10});
    B(IDOK, ZA_PREVOD(L"OK"), BS_DEFPUSHBUTTON | WS_GROUP, RECT{300, 254, 55, 16});
    B(IDCANCEL, ZA_PREVOD(L"Cancel"), BS_PUSHBUTTON, RECT{360, 254, 55, 16});
    // The frames last: a frame first in the order would take the clicks of what it holds.
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Duzina preklopa"), D::kLsOkvir, v | BS_GROUPBOX, 0, RECT{5, 16, 155, 100}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Ogranicavanje duzina sipki"), -1, v | BS_GROUPBOX, 0,
                       RECT{5, 120, 155, 110}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Dozvoljeno umanjenje preklopa"), D::kUmanjenjeOkvir,
                       v | BS_GROUPBOX, 0, RECT{170, 144, 120, 30}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Krajevi"), -1, v | BS_GROUPBOX, 0, RECT{295, 144, 120, 30}});
    return t;
}

// True for the hook kinds 1 to 4, the ones for which Osvezi lets the bar's own two ends decide
// instead of the end combo.
bool Kuke14(int t)
{
    return t >= 1 && t <= 4;
}
} // namespace

void CDlgNastavljanjeArmature::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgNastavljanjeArmature::CDlgNastavljanjeArmature()
    : CDialog(IDD, nullptr), m_editN(this), m_editBroj(this), m_editLs(this, kLsJedinica),
      m_editNabavna(this, kNabavnaJedinica), m_editDeo(this, kDeoJedinica),
      m_editUmanjenje(this, kUmanjenjeJedinica), m_btnSpojnica(this)
{
}

// Only attaches the controls. No values travel here: they are read when an edit loses focus and
// once more in OnOk.
void CDlgNastavljanjeArmature::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaslov, m_txtNaslov);
    DDX_Control(dx, kBeton, m_cmbBeton);
    DDX_Control(dx, kNacin, m_cmbNacin);
    DDX_Control(dx, kRazlomci, m_cmbRazlomci);
    DDX_Control(dx, kKraj, m_cmbKraj);
    DDX_Control(dx, kN, m_editN);
    DDX_Control(dx, kBroj, m_editBroj);
    DDX_Control(dx, kLs, m_editLs);
    DDX_Control(dx, kNabavna, m_editNabavna);
    DDX_Control(dx, kDeo, m_editDeo);
    DDX_Control(dx, kUmanjenje, m_editUmanjenje);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPlanSecenja, m_btnPlanSecenja);
    DDX_Control(dx, kKuka, m_btnKuka);
    DDX_Control(dx, kSpojnica, m_btnSpojnica);
    DDX_Control(dx, kPregled, m_pregled);
}

// Has to run before DoModal, because OnInitDialog relies on the mode, the unit factor and the
// flags set here.
void CDlgNastavljanjeArmature::Inicijalizuj(const CPodaciZaDlgNastavljanjeArm& podaci)
{
    m_podaci = podaci;
    // Works on the dialog's own copy, so the caller's geometry keeps its form unless OK is
    // pressed.
    m_podaci.m_geomSipke.PoliLinearizuj();
    m_def = gDefaultNastavljanjeArm;
    // The built-in code stands in when no document can be opened; otherwise the document's code
    // replaces it below.
    m_propis = CPropis::Ugradjeni();
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        m_nJedinica = d->GetJedinicaDuzineZaAcu();
        m_propis = d->GetPropis();
        mgr.closeobj(d);
    }
    // Straight means a single segment, counted after the polyline was linearized.
    m_bPrava = m_podaci.m_geomSipke.GetPoliLinija3d().BrojSegmenata() == 1;
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_podaci.m_idPozicije)))
    {
        m_bPromenljiva = !p->Konstantna();
        m_bKruzna = p->GetGeometrijuSipke().GetTip() == tgsKrug;
        mgr.closeobj(p);
    }
    // A null id or an entity that can't be opened counts as no series. The entity is closed before
    // the result is returned.
    auto jeSerija = [&mgr](const CId& id)
    {
        S4Entity* e = id.IsNull() ? nullptr : mgr.getentR(id);
        const bool da = e && e->TipEntiteta() == 4;
        if (e) mgr.closeent(e);
        return da;
    };
    m_bEntitetSerija = jeSerija(m_podaci.m_idEntiteta);
    std::vector<CId> instance[2];
    PomocNastavljanja::InstancePozicije(m_podaci.m_idPozicije, instance);
    m_bNekaSerija = 0;
    for (const auto& lista : instance)
        for (const CId& id : lista)
            if (!m_bNekaSerija && jeSerija(id)) m_bNekaSerija = 1;

    int nacin = m_def.m_eNacinNastavljanja;
    // Mode 8 cuts the bar into equal parts by number or length, which is offered only for a
    // straight bar of constant length; a remembered 8 falls back to 0 for others.
    if (nacin == 8 && (!m_bPrava || m_bPromenljiva)) nacin = 0;
    m_podaci.m_eNacinNastavljanja = nacin;
    NaizmenicniUObicne(KontekstSerije());
    // Comes after the two corrections above so that a circular bar ends up in mode 8 whatever the
    // default was.
    if (m_bKruzna) m_podaci.m_eNacinNastavljanja = 8;
    m_podaci.m_nBrojDelova = 1;
}

// True when the picked entity is a series, when the position has a series among its instances, or
// when its bars vary. The state of the whole-position box plays no part here, unlike in Osvezi and
// Ispravno.
bool CDlgNastavljanjeArmature::KontekstSerije() const
{
    return m_bEntitetSerija || m_bNekaSerija || m_bPromenljiva;
}

// Outside a series the alternating modes are swapped for plain ones: 2 and 7 become 0, 5 becomes 4
// and 6 becomes 1. Other modes stay, so calling it twice changes nothing more.
void CDlgNastavljanjeArmature::NaizmenicniUObicne(bool kontekst)
{
    if (kontekst) return;
    int& n = m_podaci.m_eNacinNastavljanja;
    n = n == 2 || n == 7 ? 0 : n == 5 ? 4 : n == 6 ? 1 : n;
}

// The hook button is asked through its own control class, the other boxes through the dialog.
bool CDlgNastavljanjeArmature::Cekirano(int id) const
{
    if (id == kKuka) return m_btnKuka.GetCheck() != 0;
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CDlgNastavljanjeArmature::Prikazi(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

void CDlgNastavljanjeArmature::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// Returns 0, 1 or 2 for ls1, ls2 and n times the diameter. It relies on kLs1, kLs2 and kLsN having
// consecutive ids; with none checked it returns 0.
int CDlgNastavljanjeArmature::IzborDuzine() const
{
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kLs1 + i) == BST_CHECKED) return i;
    return 0;
}

CString CDlgNastavljanjeArmature::ImeBetona() const
{
    CString ime;
    const int i = m_cmbBeton.GetCurSel();
    if (i >= 0) m_cmbBeton.GetLBText(i, ime);
    return ime;
}

// A length from the code depends on the anchorage type, while a free length depends on n or ls, so
// only one of the two sets can be edited at a time.
void CDlgNastavljanjeArmature::OmoguciIzbor()
{
    const bool n = IzborDuzine() == 2;
    for (int id : {kNNaslov, kN, kLs})
        Omoguci(id, n);
    for (int id : {kBetonNaslov, kBeton})
        Omoguci(id, !n);
}

// Looks up the purchase length for the current steel and shape in the document's cutting plan. 0
// means not found and shows the message; the result is also kept in m_dNadjenaNabavna, from which
// Osvezi decides later whether the message stays.
double CDlgNastavljanjeArmature::NagjiNabavnuDuzinu()
{
    double duzina = 0;
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        if (!d->DajPodatkePlanaSecenja().NagjiDuzinu(m_podaci.m_strCelik, m_podaci.m_strOblArm, duzina))
            duzina = 0;
        mgr.closeobj(d);
    }
    Prikazi(kPoruka, duzina == 0);
    if (duzina == 0)
        SetDlgItemText(kPoruka, gPyLang.Do(L"Za ovu vrstu armature u bazi nije odredjena nabavna duzina"));
    m_dNadjenaNabavna = duzina;
    return duzina;
}

// Turns the combo selection into an end code. In the full list the index is the code; in the short
// list it goes through kKratkaLista, so index 5 gives code 8. No selection gives 0.
int CDlgNastavljanjeArmature::KodKraja() const
{
    const int i = m_cmbKraj.GetCurSel();
    if (i < 0) return 0;
    if (m_bPunaListaKrajeva) return i;
    return i < kBrojKratke ? kKratkaLista[i] : kKratkaLista[0];
}

// Refills the end combo for the current mode and selects kod again. KodKraja depends on the list
// flag set here, so a caller that wants to keep the selection must read the code before calling
// this.
void CDlgNastavljanjeArmature::PopuniKrajeve(int kod)
{
    m_bPunaListaKrajeva = m_podaci.m_eNacinNastavljanja != 8;
    PopuniPoljaZaKuke(m_cmbKraj);
    if (m_bPunaListaKrajeva)
    {
        m_cmbKraj.SetCurSel(kod);
        return;
    }
    // The short list leaves out "Kuka", "Navoj" and "Spojnica".
    for (int i : {7, 6, 0})
        m_cmbKraj.DeleteString(i);
    // A code that the short list lacks, such as 6, selects the first entry and so becomes code 1.
    int izbor = 0;
    for (int i = 0; i < kBrojKratke; ++i)
        if (kKratkaLista[i] == kod) izbor = i;
    m_cmbKraj.SetCurSel(izbor);
}

// Derives the hook kind and pointer kind of the splice end from the combo and the side button, and
// updates the button's icon. Call it after any change of either and before Preracunaj, which reads
// the hook kind.
void CDlgNastavljanjeArmature::PostaviKrajNastavka()
{
    const int kod = KodKraja();
    const bool obrnut = Cekirano(kKuka);
    // The icons of the hook side: unchecked, checked.
    static HICON* const kIkone[5][2] = {
        {&CButtonST::hIconKuka, &CButtonST::hIconKukaDole},
        {&CButtonST::hIconPokazivac, &CButtonST::hIconPokazivacDole},
        {&CButtonST::hIconPokazivacOzn, &CButtonST::hIconPokazivacDoleOzn},
        {&CButtonST::hIconKontraPokazivac, &CButtonST::hIconKontraPokazivacDole},
        {&CButtonST::hIconKontraPokazivacOzn, &CButtonST::hIconKontraPokazivacDoleOzn},
    };
    Prikazi(kKuka, kod != 6);
    Prikazi(kSpojnica, kod == 6);
    if (kod <= 4)
        m_btnKuka.SetIcon(*kIkone[kod][obrnut ? 1 : 0]);
    else if (kod == 5 || kod == 8)
    {
        // These two ends have no side, so the check is cleared before it is read again below.
        m_btnKuka.SetCheck(0);
        m_btnKuka.SetIcon(kod == 5 ? CButtonST::hIconKruzic : CButtonST::hIconSlobodan);
        Omoguci(kKuka, false);
    }
    else if (kod == 7)
        m_btnKuka.SetIcon(nullptr);
    // Read a second time because the branch above may have cleared it. Code 0 gives kind 1, or 2
    // when pressed; codes 6 and 7 give 3 and 4; the rest give 0.
    const bool cek = Cekirano(kKuka);
    m_podaci.m_tipKukeNastavka = kod == 0 ? (cek ? 2 : 1) : kod == 6 ? 3 : kod == 7 ? 4 : 0;
    m_podaci.m_tipPokazivacaNastavka = ASipka::DajVrstuPokazivacaOdOdabira(kod, m_nVrstaSpojnice, cek);
}

BOOL CDlgNastavljanjeArmature::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOk.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_btnPlanSecenja.SetIcon(CButtonST::hIconTransportnaDuzina);

    // Number and length of parts make sense only for a constant bar that is straight or circular.
    // The unit label of the count stays hidden in every case, since a count has no unit.
    const bool delovi = !m_bPromenljiva && (m_bPrava || m_bKruzna);
    for (int id : {kBroj, kBrojNaslov, kBrojJedinica, kDeo, kDeoNaslov, kDeoJedinica})
        Prikazi(id, delovi && id != kBrojJedinica);
    SetDlgItemText(kDeoNaslov, gPyLang.Do(L"Duzina jednog dela ="));
    SetDlgItemText(kBrojNaslov, gPyLang.Do(L"Broj delova ="));

    int zapamceno = 0;
    CRegUtility().ReadInt(kSekcija, kKljuc, zapamceno, 0, 1);
    // Only the low byte is the code; a value beyond the last list entry falls back to 0. Any of
    // the top four bits counts as a pressed button.
    int kod = zapamceno & 0xFF;
    if (kod > 8) kod = 0;
    PopuniKrajeve(kod);
    m_btnKuka.SetCheck((zapamceno & 0xF000) ? 1 : 0);

    // If the remembered anchorage type is not in the current code, the first one stays selected.
    int izabran = 0;
    for (int i = 0; i < m_propis.m_betonArr.GetSize(); ++i)
    {
        m_cmbBeton.AddString(m_propis.m_betonArr[i].GetNaziv());
        if (m_propis.m_betonArr[i].GetNaziv() == m_def.m_strTipSidrenja) izabran = i;
    }
    m_cmbBeton.SetCurSel(izabran);

    // When either name is missing both are chosen anew, the shape from the list of the steel just
    // found, so that the two belong together. If nothing is found the names stay as they were.
    if (m_podaci.m_strCelik.IsEmpty() || m_podaci.m_strOblArm.IsEmpty())
    {
        const CCelikItem* celik = m_propis.NajslicnijiCelik(CCelikItem(L"", 400000.0, 0, L""));
        const COblikovanjeArmatureItem* oblArm =
            celik ? celik->NajslicnijiOblArm(COblikovanjeArmatureItem(L"", 0.01, 0), 0) : nullptr;
        if (celik && oblArm)
        {
            m_podaci.m_strCelik = celik->GetNaziv();
            m_podaci.m_strOblArm = oblArm->GetNaziv();
        }
    }
    // Needs the final steel and shape names. This diameter converts n into a lap length throughout
    // the dialog.
    m_dPrecnik = m_propis.GetOblArm(m_podaci.m_strCelik, m_podaci.m_strOblArm).GetPrecnik();

    const CComplexUnit jedinica(CMeasurementUnit(m_nJedinica, 0));
    for (CEditDoubleWithRange* e : {&m_editLs, &m_editDeo, &m_editNabavna, &m_editUmanjenje})
        e->SetComplexUnit(jedinica);

    double nabavna = NagjiNabavnuDuzinu();
    if (nabavna == 0) nabavna = s_dPoslednjaNabavnaDuzina;
    // Unlike the lap and part lengths, the purchase length is stored as entered, without
    // conversion to drawing units.
    m_podaci.m_dNabavnaDuzina = nabavna;
    m_editNabavna.SetMinRange(0);
    m_editNabavna.SetValue(nabavna);

    CheckDlgButton(kAuto, m_podaci.m_bAuto ? BST_CHECKED : BST_UNCHECKED);
    // The entry must match in count, values and order: denominators 4, 3 select the first entry,
    // while 3, 4 match none and leave the combo empty.
    int razlomak = -1;
    for (int i = 0; i < (int)std::size(kListeRazlomaka); ++i)
    {
        m_cmbRazlomci.AddString(kListeRazlomaka[i].tekst);
        const std::vector<int>& r = kListeRazlomaka[i].imenioci;
        bool isti = (int)r.size() == m_podaci.m_razlomci.GetSize();
        for (size_t k = 0; isti && k < r.size(); ++k)
            isti = r[k] == m_podaci.m_razlomci[(int)k];
        if (isti) razlomak = i;
    }
    m_cmbRazlomci.SetCurSel(razlomak);

    CPodaciZaDlgTipSidrenja naslov;
    naslov.m_nBrojPozicije = m_podaci.m_nBrojPozicije;
    naslov.m_nKolicina = m_podaci.m_nBrojKomada;
    naslov.m_strCelik = m_podaci.m_strCelik;
    naslov.m_strOblArm = m_podaci.m_strOblArm;
    m_txtNaslov.SetWindowText(CDlgTipSidrenjaArmature::NaslovnaLinija(naslov));
    CString oznaka;
    oznaka.Format(gPyLang.Do(L"ls = n x %s"), L"\u00d8");
    SetDlgItemText(kLsNOznaka, oznaka);

    const int izbor = m_def.m_nNacinPreklopa < 0 || m_def.m_nNacinPreklopa > 2 ? 0 : m_def.m_nNacinPreklopa;
    CheckRadioButton(kLs1, kLsN, kLs1 + izbor);
    OmoguciIzbor();

    m_editDeo.SetMinRange(0);
    m_editN.SetMinRange(0);
    m_editUmanjenje.SetRange(0, 1);
    m_editBroj.SetMinRange(1);
    m_editUmanjenje.SetValue(m_def.m_dUmanjenjePreklopa);
    m_podaci.m_dUmanjenjePreklopa = UJedinice(m_def.m_dUmanjenjePreklopa);
    // A default kept as n follows the diameter: n = 40 gives 0.48 m for a 12 mm bar and 0.64 m for
    // a 16 mm one. Otherwise the length itself is reused and n shows 0.
    if (m_def.m_bPrekoN)
    {
        PostaviN(m_def.m_nN);
        m_dLs = m_def.m_nN * m_dPrecnik;
    }
    else
    {
        PostaviN(0);
        m_dLs = m_def.m_dDuzinaPreklopa;
    }
    PostaviLs(m_dLs);

    CString naslovProzora = gPyLang.Do(L"Visestruko nastavljanje armature");
    naslovProzora += L" (" + m_propis.GetNaziv() + L")";
    SetWindowText(naslovProzora);

    // When the whole position is obligatory the box is ticked and locked; when it is neither
    // allowed nor obligatory it is hidden.
    if (m_podaci.m_bCelaPozicija || m_podaci.m_bCelaPozicijaObavezna)
    {
        const bool cek = m_podaci.m_bCelaPozicijaObavezna || m_def.m_bCelaPozicija;
        CheckDlgButton(kCelaPozicija, cek ? BST_CHECKED : BST_UNCHECKED);
        Omoguci(kCelaPozicija, !(m_podaci.m_bCelaPozicijaObavezna && cek));
    }
    else
        Prikazi(kCelaPozicija, false);

    // For a drawing in millimetres the factor is 0.001, so a bar of 6000 units is shown as 6 m.
    m_dDuzinaSipke = m_podaci.m_dDuzinaSipke * m_dMetaraPoJedinici;
    m_editDeo.SetValue(m_dDuzinaSipke);
    m_podaci.m_dDuzinaDela = m_podaci.m_dDuzinaSipke;
    m_editBroj.SetValue(m_podaci.m_nBrojDelova);
    CRect pregled, linija;
    GetDlgItem(kPregled)->GetWindowRect(&pregled);
    GetDlgItem(kLinijaDuzine)->GetWindowRect(&linija);
    ScreenToClient(&pregled);
    ScreenToClient(&linija);
    // Lines the text up with the left edge of the preview in pixels; its height and size stay as
    // in the template.
    GetDlgItem(kLinijaDuzine)
        ->SetWindowPos(nullptr, pregled.left, linija.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Prikazi(kLinijaDuzine, true);

    if (m_propis.GetSidrenjeIliPreklop())
    {
        SetDlgItemText(kLs1, L"ls = ls3");
        SetDlgItemText(kLs2, L"ls = ls4");
    }
    m_btnSpojnica.SetEnumSource(&m_nVrstaSpojnice);
    m_btnSpojnica.PostaviZaLevuStranu(1);
    PostaviKrajNastavka();

    m_pregled.PostaviDijalog(this);
    // Preracunaj returns at once until this is set, so no division is made from half-filled
    // controls.
    m_bInicijalizovan = 1;
    Preracunaj(0, 1);
    Osvezi();
    // Replaces the provisional lap by the one of the selected choice. For the free choice
    // LsPoIzboru returns m_dLs, which is why it was set above.
    PrimeniIzborDuzine(1);
    return TRUE;
}

double CDlgNastavljanjeArmature::LsPoIzboru() const
{
    const int izbor = IzborDuzine();
    if (izbor == 2) return m_dLs;
    return CDlgTipSidrenjaArmature::DuzinaIzPropisa(m_propis, ImeBetona(), m_podaci.m_strCelik,
                                                    m_podaci.m_strOblArm, izbor, 1);
}

// Keeps the three copies of the lap in step: metres in m_dLs and in the edit, drawing units in
// m_podaci.
void CDlgNastavljanjeArmature::PostaviLs(double ls)
{
    m_dLs = ls;
    m_editLs.SetValue(ls);
    m_podaci.m_dDuzinaPreklopa = UJedinice(ls);
}

// Also records n as the last known value, so OnEditNKillFocus does not take it for something the
// user typed.
void CDlgNastavljanjeArmature::PostaviN(int n)
{
    m_nPoslednjeN = n;
    m_editN.SetValue(n);
}

// Goes back to one part as long as the whole bar, dropping an earlier division.
void CDlgNastavljanjeArmature::PonistiDelove()
{
    m_podaci.m_dDuzinaDela = m_podaci.m_dDuzinaSipke;
    if (m_podaci.m_eNacinNastavljanja == 8) m_editDeo.SetValue(m_dDuzinaSipke);
    m_podaci.m_nBrojDelova = 1;
    m_editBroj.SetValue(1);
}

void CDlgNastavljanjeArmature::PrimeniIzborDuzine(int zoom)
{
    PostaviLs(LsPoIzboru());
    if (IzborDuzine() == 2) Osvezi();
    AzurirajDefault();
    // Mode 8 repeats the last kind of request, by length or by number; the other modes start again
    // from the undivided bar.
    if (m_podaci.m_eNacinNastavljanja == 8)
        Preracunaj(m_bZahtevDela, zoom);
    else
    {
        PonistiDelove();
        Preracunaj(0, zoom);
    }
    Osvezi();
}

// Divides the bar anew and refreshes the length line and the preview. With zahtevDela set, mode 8
// works from the part length; otherwise from the number of parts. The choice is remembered in
// m_bZahtevDela so that a change elsewhere, such as of the end type, can repeat it.
void CDlgNastavljanjeArmature::Preracunaj(int zahtevDela, int zoom)
{
    if (!m_bInicijalizovan) return;
    m_bZahtevDela = zahtevDela;
    CPodaciZaDlgNastavljanjeArm& P = m_podaci;
    const double ls = P.m_dDuzinaPreklopa;
    const int autom = P.m_bAuto;
    // Hook kinds 3 and 4 join the pieces without overlap, so the division runs with zero lap and
    // without automatic choice. The user's values are put back after the call.
    if (P.m_tipKukeNastavka == 3 || P.m_tipKukeNastavka == 4)
    {
        P.m_dDuzinaPreklopa = 0;
        P.m_bAuto = 0;
    }
    const bool osam = P.m_eNacinNastavljanja == 8;
    if (!m_bPromenljiva)
    {
        if (osam && zahtevDela)
        {
            if (ls < 0)
                P.m_nBrojDelova = 1;
            else
                P.m_nBrojDelova = -1;
        }
        P.NapraviPodeluSipke(m_nRezultat, m_nRezultat2, m_nGreska, m_preklopi, m_preklopi2,
                             1 / m_dMetaraPoJedinici, 1, 1);
        if (osam)
        {
            m_editDeo.SetValue(P.m_dDuzinaDela * m_dMetaraPoJedinici);
            m_editBroj.SetValue(P.m_nBrojDelova);
        }
        const bool lucni = m_bPromenljiva || !P.JeLiGlavniSegmentLucni();
        // With a series in the position, pieces whose canonical position turns get result 3. It
        // replaces only 0, so an earlier failure code is kept, and Ispravno decides whether 3
        // matters.
        if (m_nRezultat == 0 && m_bNekaSerija && P.ImaPromeneUglaKanonskogaPolozaja(1) && lucni)
            m_nRezultat = 3;
        if (m_nRezultat2 == 0 && m_bNekaSerija && P.ImaPromeneUglaKanonskogaPolozaja(0) && lucni)
            m_nRezultat2 = 3;
    }
    else
    {
        // Bars of varying length have one yes-or-no outcome in m_bPodelaProm and no single length
        // to show, so the length line is emptied.
        m_nGreska = 0;
        m_bPodelaProm = P.NapraviPodeluPromSerije(1 / m_dMetaraPoJedinici, m_nGreska, 1, Tol());
        SetDlgItemText(kLinijaDuzine, L"");
    }
    // Restores the lap and the automatic choice, so they reappear when the user goes back to a
    // lapped end.
    P.m_dDuzinaPreklopa = ls;
    P.m_bAuto = autom;
    if (!m_bPromenljiva)
    {
        // The line shows the smallest lap of the first division: 500, 420 and 480 give 420, and a
        // bar without laps gives 0.
        double najmanji = 0;
        for (int i = 0; i < m_preklopi.GetSize(); ++i)
            if (i == 0 || m_preklopi[i] < najmanji) najmanji = m_preklopi[i];
        SetDlgItemText(kLinijaDuzine,
                       CDlgTipSidrenjaArmature::LinijaDuzine(m_dDuzinaSipke, najmanji * m_dMetaraPoJedinici,
                                                             m_nJedinica, m_dMetaraPoJedinici));
    }
    if (!m_pregled.m_hWnd) return;
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

// Decides whether OK is allowed. Result 3 blocks only if a series is really affected: the picked
// entity is one, or the whole position is ticked and contains one.
bool CDlgNastavljanjeArmature::Ispravno() const
{
    if (m_bPromenljiva) return m_bPodelaProm != 0;
    const bool kontekst = m_bEntitetSerija || (Cekirano(kCelaPozicija) && m_bNekaSerija);
    return m_nRezultat != 1 && m_nGreska != -20 && m_nRezultat2 != 1 &&
           !(kontekst && (m_nRezultat == 3 || m_nRezultat2 == 3));
}

// Sets which controls can be used and rebuilds the list of modes from the current state. It
// changes no lengths and divides nothing, so run it after Preracunaj, whose results decide the OK
// button.
void CDlgNastavljanjeArmature::Osvezi()
{
    const CPodaciZaDlgNastavljanjeArm& P = m_podaci;
    const bool osam = P.m_eNacinNastavljanja == 8;
    Omoguci(kBroj, osam);
    bool navoj = false, spojnica = false;
    // In mode 8, when both ends of the bar already have a kind from 1 to 4, the bar dictates the
    // joint and the end combo is locked.
    if (osam && Kuke14(P.m_tipKukePocetka) && Kuke14(P.m_tipKukeKraja))
    {
        Omoguci(kKraj, false);
        Omoguci(kKuka, false);
        navoj = P.m_tipKukePocetka == etkNavoj && P.m_tipKukeKraja == etkNavoj;
        spojnica = P.m_tipKukePocetka == etkSpojnica && P.m_tipKukeKraja == etkSpojnica;
    }
    else
    {
        const int kod = KodKraja();
        Omoguci(kKraj, true);
        if (kod != 5 && kod != 6) Omoguci(kKuka, true);
        navoj = kod == 6;
        spojnica = kod == 7;
    }
    // A threaded or coupled joint has no overlap, so the fields for the lap length are disabled
    // below.
    const bool lap = !navoj && !spojnica;
    const bool ls = m_dLs >= 0;
    Omoguci(kUmanjenje, lap && (!osam || ls));
    Omoguci(kDeo, lap && osam && ls);
    const bool autom = !navoj && !m_bPromenljiva && !osam && ls;
    Omoguci(kAuto, autom);
    Omoguci(kRazlomci, autom && P.m_bAuto);
    Omoguci(kPlanSecenja, !osam);
    Omoguci(kNabavna, !osam);
    for (int id : {kLs1, kLs2, kLsN, kLsNOznaka})
        Omoguci(id, lap);
    Prikazi(kLsNOznaka, lap);
    if (lap)
        OmoguciIzbor();
    else
        for (int id : {kBeton, kLs, kN})
            Omoguci(id, false);
    Prikazi(kPoruka, m_dNadjenaNabavna == 0 && !osam);
    Omoguci(IDOK, Ispravno());

    // Uses the present state of the whole-position box, so unticking it over a single bar
    // withdraws the series from the choice of modes.
    const int naizmenicno = m_bEntitetSerija || m_bPromenljiva || (Cekirano(kCelaPozicija) && m_bNekaSerija);
    const int k1 = P.m_tipKukePocetka, k2 = P.m_tipKukeKraja;
    // Set for a constant straight or circular bar whose ends agree on thread and on coupler. A
    // thread at only one end makes it 0.
    const int sveIste = (m_bPrava || m_bKruzna) && !m_bPromenljiva &&
                        ((k1 == etkNavoj) == (k2 == etkNavoj)) &&
                        ((k1 == etkSpojnica) == (k2 == etkSpojnica));
    // Fills m_spisakNacina together with the combo; OnNacin uses the combo index to pick the mode
    // from that array.
    CNastavljanjeArmature::PopuniSpisakNacinPrekidanja(
        static_cast<APozicijaSipke::eNacinNastavljanja>(P.m_eNacinNastavljanja), m_spisakNacina, 0, m_bKruzna,
        m_cmbNacin, naizmenicno, sveIste, 0, 0, 1);
}

// Writes to the dialog's copy only; Cancel therefore discards it.
void CDlgNastavljanjeArmature::SacuvajDefault()
{
    m_def.m_nNacinPreklopa = IzborDuzine();
    m_def.m_strTipSidrenja = ImeBetona();
    m_def.m_dDuzinaDela = m_editDeo.GetValue();
    m_def.m_nN = m_editN.GetValue();
    m_def.m_dDuzinaPreklopa = m_editLs.GetValue();
    // The length is remembered as n unless a free length differs from n times the diameter: n = 40
    // and 12 mm with 0.48 m is kept as n, with 0.50 m as a length.
    m_def.m_bPrekoN = !(m_def.m_nNacinPreklopa == 2 &&
                        !CToler::Jednaki(m_def.m_nN * m_dPrecnik, m_def.m_dDuzinaPreklopa, Tol()));
    m_def.m_eNacinNastavljanja = m_podaci.m_eNacinNastavljanja;
    m_def.m_dUmanjenjePreklopa = m_editUmanjenje.GetValue();
}

bool CDlgNastavljanjeArmature::JednakoDefaultu() const
{
    const int izbor = IzborDuzine();
    if (izbor != m_def.m_nNacinPreklopa || ImeBetona() != m_def.m_strTipSidrenja) return false;
    const int n = m_editN.GetValue();
    // When the length comes from n, the n values are compared instead of metres, so the same
    // default is recognised for a bar of another diameter.
    if (izbor == 2 && CToler::Jednaki(n * m_dPrecnik, m_dLs, Tol()))
    {
        if (n != m_def.m_nN) return false;
    }
    else if (!CToler::Jednaki(m_dLs, m_def.m_dDuzinaPreklopa, Tol()))
        return false;
    return m_podaci.m_eNacinNastavljanja == m_def.m_eNacinNastavljanja &&
           CToler::Jednaki(m_editUmanjenje.GetValue(), m_def.m_dUmanjenjePreklopa, Tol());
}

// The box shows whether the current settings equal the defaults; it is recomputed after changes
// and does not keep a state of its own.
void CDlgNastavljanjeArmature::AzurirajDefault()
{
    CheckDlgButton(kDefault, JednakoDefaultu() ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgNastavljanjeArmature::OnNacin()
{
    const int i = m_cmbNacin.GetCurSel();
    if (i < 0 || i >= m_spisakNacina.GetSize()) return;
    // Must be read before the list is refilled: code 3 is at index 3 in the full list but at index
    // 2 in the short one.
    const int kod = KodKraja();
    m_podaci.m_eNacinNastavljanja = m_spisakNacina[i];
    PopuniKrajeve(kod);
    PostaviKrajNastavka();
    const int k1 = m_podaci.m_tipKukePocetka, k2 = m_podaci.m_tipKukeKraja;
    const bool osam = m_podaci.m_eNacinNastavljanja == 8;
    // Equal parts between two threaded or two coupled ends need no lap; in other cases the lap
    // follows the chosen rule again.
    if (osam && ((k1 == etkNavoj && k2 == etkNavoj) || (k1 == etkSpojnica && k2 == etkSpojnica)))
        PostaviLs(0);
    else
        PostaviLs(LsPoIzboru());
    Preracunaj(0, 1);
    Osvezi();
    AzurirajDefault();
}

// Takes over a typed value. Each case returns early if the value equals the stored one, so calling
// it again without a change starts no new division.
void CDlgNastavljanjeArmature::OnEditNKillFocus(int id)
{
    CPodaciZaDlgNastavljanjeArm& P = m_podaci;
    const bool osam = P.m_eNacinNastavljanja == 8;
    const CToler& tol = Tol();
    switch (id)
    {
    case kLs:
    {
        const double ls = m_editLs.GetValue();
        if (CToler::Jednaki(ls, m_dLs, tol)) return;
        PostaviLs(ls);
        // An n that no longer produces the typed length is shown as 0.
        if (!CToler::Jednaki(m_editN.GetValue() * m_dPrecnik, ls, tol)) PostaviN(0);
        // With a negative lap there is nothing to reduce, so the allowed reduction goes to zero in
        // both the data and the edit.
        if (ls < 0)
        {
            P.m_dUmanjenjePreklopa = 0;
            m_editUmanjenje.SetValue(0);
        }
        AzurirajDefault();
        if (!osam) PonistiDelove();
        Preracunaj(0, 0);
        Osvezi();
        return;
    }
    case kN:
    {
        const int n = m_editN.GetValue();
        if (n == m_nPoslednjeN) return;
        m_nPoslednjeN = n;
        PostaviLs(n * m_dPrecnik);
        AzurirajDefault();
        if (!osam) PonistiDelove();
        Preracunaj(0, 0);
        Osvezi();
        return;
    }
    case kUmanjenje:
    {
        const double dls = m_editUmanjenje.GetValue();
        if (CToler::Jednaki(UJedinice(dls), P.m_dUmanjenjePreklopa, tol))
        {
            m_editUmanjenje.SetValue(dls, true);
            return;
        }
        P.m_dUmanjenjePreklopa = UJedinice(dls);
        Preracunaj(m_bZahtevDela, 0);
        Osvezi();
        AzurirajDefault();
        return;
    }
    case kNabavna:
    {
        const double L = m_editNabavna.GetValue();
        if (CToler::Jednaki(L, P.m_dNabavnaDuzina, tol)) return;
        s_dPoslednjaNabavnaDuzina = L;
        P.m_dNabavnaDuzina = L;
        Preracunaj(1, 0);
        Osvezi();
        AzurirajDefault();
        return;
    }
    case kDeo:
    {
        const double d = UJedinice(m_editDeo.GetValue());
        if (CToler::Jednaki(d, P.m_dDuzinaDela, tol)) return;
        P.m_dDuzinaDela = d;
        // A typed part length asks for the count to be worked out; a typed count, in the next
        // case, does the opposite.
        Preracunaj(1, 1);
        Osvezi();
        AzurirajDefault();
        return;
    }
    case kBroj:
    {
        const int n = m_editBroj.GetValue();
        if (n == P.m_nBrojDelova) return;
        P.m_nBrojDelova = n;
        Preracunaj(0, 1);
        Osvezi();
        AzurirajDefault();
        return;
    }
    default:
        return;
    }
}

void CDlgNastavljanjeArmature::OnOk()
{
    // What is typed counts even when the focus has not left its edit.
    for (int id : {kLs, kN, kUmanjenje, kNabavna, kDeo, kBroj})
        OnEditNKillFocus(id);
    m_def.m_bCelaPozicija = Cekirano(kCelaPozicija);
    m_podaci.m_bCelaPozicija = m_def.m_bCelaPozicija;
    Preracunaj(m_bZahtevDela, 1);
    // An invalid division keeps the dialog open, and neither the registry nor the global defaults
    // are written.
    if (!Ispravno()) return;
    const int kod = KodKraja();
    CRegUtility().WriteInt(kSekcija, kKljuc, kod | (Cekirano(kKuka) ? kObrnutoBit : 0), 3, 1);
    const bool naizmenicnoUSeriji =
        PomocNastavljanja::Naizmenicno(m_podaci.m_eNacinNastavljanja) && KontekstSerije();
    // The second set of pieces serves only alternating splices in a series. In other cases it is
    // emptied, so the caller receives a single division.
    if (!naizmenicnoUSeriji)
    {
        m_podaci.m_geomDelova2.RemoveAll();
        m_podaci.m_trDelova2.RemoveAll();
        m_podaci.m_kukePocetka2.RemoveAll();
        m_podaci.m_kukeKraja2.RemoveAll();
        m_podaci.m_prviSegmentDelova2.RemoveAll();
    }
    gDefaultNastavljanjeArm = m_def;
    EndDialog(IDOK);
}

BOOL CDlgNastavljanjeArmature::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case kBeton:
            PrimeniIzborDuzine(1);
            return TRUE;
        case kNacin:
            OnNacin();
            return TRUE;
        case kKraj:
            PostaviKrajNastavka();
            Preracunaj(m_bZahtevDela, 1);
            Osvezi();
            return TRUE;
        case kRazlomci:
        {
            const int i = m_cmbRazlomci.GetCurSel();
            if (i < 0 || i >= (int)std::size(kListeRazlomaka)) return TRUE;
            m_podaci.m_razlomci.RemoveAll();
            for (int r : kListeRazlomaka[i].imenioci)
                m_podaci.m_razlomci.Add(r);
            // The fractions affect only the division, so the state of the controls needs no
            // refresh.
            Preracunaj(m_bZahtevDela, 1);
            return TRUE;
        }
        default:
            break;
        }
    }
    if (kod == BN_CLICKED)
    {
        switch (id)
        {
        case kLs1:
        case kLs2:
        case kLsN:
            OmoguciIzbor();
            PrimeniIzborDuzine(1);
            return TRUE;
        // A click on a static label arrives with the same code as a button click. The radio button
        // was not pressed itself, so it is checked here and the choice applied by hand.
        case kLsNOznaka:
            CheckRadioButton(kLs1, kLsN, kLsN);
            OmoguciIzbor();
            PrimeniIzborDuzine(1);
            GetDlgItem(kLsN)->SetFocus();
            return TRUE;
        case kKuka:
            PostaviKrajNastavka();
            Preracunaj(m_bZahtevDela, 1);
            Osvezi();
            return TRUE;
        case kAuto:
            m_podaci.m_bAuto = Cekirano(kAuto);
            Preracunaj(m_bZahtevDela, 1);
            Osvezi();
            return TRUE;
        case kPlanSecenja:
            // The cutting plan dialog is reached through a function pointer that may be null.
            // Unless it returns 2, the purchase length is looked up again; if none is found the
            // current one stays.
            if (CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja &&
                CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja() != 2)
            {
                const double L = NagjiNabavnuDuzinu();
                if (L != 0)
                {
                    m_podaci.m_dNabavnaDuzina = L;
                    m_editNabavna.SetValue(L);
                    Preracunaj(m_bZahtevDela, 1);
                    Osvezi();
                }
            }
            return TRUE;
        case kCelaPozicija:
            m_podaci.m_bCelaPozicija = Cekirano(kCelaPozicija);
            // Unticked over a bar, the series of its position no longer count.
            NaizmenicniUObicne(m_bEntitetSerija || m_bPromenljiva ||
                               (m_podaci.m_bCelaPozicija && m_bNekaSerija));
            Preracunaj(m_bZahtevDela, 1);
            Osvezi();
            AzurirajDefault();
            return TRUE;
        case kDefault:
            // Ticking stores the current settings. Unticking stores nothing, and the next call
            // ticks the box again if the settings still equal the defaults.
            if (Cekirano(kDefault)) SacuvajDefault();
            AzurirajDefault();
            return TRUE;
        // Handled here so that both the button and the Enter key go through the checks in OnOk;
        // Cancel is left to CDialog.
        case IDOK:
            OnOk();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Returns 1 after OK and 0 otherwise; on 0 the data and both results of the caller are left
// untouched.
int gfnPokreniDlgNastavljanjeArmature(CPodaciZaDlgNastavljanjeArm& podaci, int& rezultat, int& rezultat2)
{
    // Declared before the dialog, so it is still alive while the dialog runs and is destroyed.
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgNastavljanjeArmature dlg;
    dlg.Inicijalizuj(podaci);
    if (dlg.DoModal() != IDOK) return 0;
    podaci = dlg.m_podaci;
    rezultat = dlg.m_nRezultat;
    rezultat2 = dlg.m_nRezultat2;
    return 1;
}
