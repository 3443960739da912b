/*
 * Offers one operation at a time on bar positions and runs it on the parent's current formwork or
 * on a group of formworks. m_operacije holds the chosen operation: the handlers change it and then
 * call OsveziKontrole, which sets the boxes, edits and OK from it. PostaviOpsege derives the
 * limits of the number edits from the positions in scope. The sort criteria live in three parallel
 * arrays shown row by row in a grid, where grid row i is array index i - 1. OnOK starts the
 * operation through the parent or COperacijeNadPozicijama.
 */
#include "command/positions/DlgSortPozicija.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/OperacijeNadPozicijama.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "ui/CMenu.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <set>

// Keeps the formwork choice and the criteria between openings of the dialog: the constructor reads
// it and OnOK writes it, so Cancel leaves it as it was. Empty arrays mean nothing has been stored
// yet.
SSortPodesavanja gSortPodesavanja;

namespace
{
// The number edits: 1148, 1149, 1150 (shift), 1151, 1152 (consecutive), 1153 (first number).
constexpr int kEditi[6] = {1148, 1149, 1150, 1151, 1152, 1153};

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgSortPozicija::IDD;
    t.caption = ZA_PREVOD(L"Sort");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 373, 376};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The three radio buttons form one group because only 1271 gets WS_GROUP; the combo 1255
    // carries it again and so ends the group.
    auto R = [&](int id, const wchar_t* tekst, int y, DWORD grupa) {
        t.items.push_back({L"Button", tekst, id, tab | BS_AUTORADIOBUTTON | grupa, 0, RECT{12, y, 150, 10}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Button", tekst, id, tab | BS_AUTOCHECKBOX, 0, RECT{x, y, w, 10}});
    };
    auto E = [&](int id, int x, int y) {
        t.items.push_back({L"Edit", L"", id, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{x, y, 40, 12}});
    };
    // A label sits 2 units lower than its row so that its text lines up with the 12-unit edit: in
    // the row at 100 the label is at 102 and the edit at 100.
    auto S = [&](const wchar_t* tekst, int x, int y) {
        t.items.push_back({L"Static", tekst, -1, v, 0, RECT{x, y + 2, 22, 9}});
    };
    R(1271, ZA_PREVOD(L"Tekuca oplata"), 14, WS_GROUP);
    R(1272, ZA_PREVOD(L"Grupa oplata - pojedinacno"), 26, 0);
    R(1273, ZA_PREVOD(L"Grupa oplata - zbirno"), 38, 0);
    t.items.push_back(
        {L"ComboBox", L"", 1255, tab | CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP, 0, RECT{180, 24, 180, 12}});
    C(1247, ZA_PREVOD(L"Izbaci prazne pozicije (n=0)"), 12, 58, 200);
    C(1248, ZA_PREVOD(L"Izbaci nekoriscene pozicije"), 12, 72, 200);
    C(1249, ZA_PREVOD(L"Spoji iste pozicije"), 12, 86, 200);
    C(1250, ZA_PREVOD(L"Uvecaj redni broj pozicije za"), 12, 100, 120);
    S(L"$$n1 =", 136, 100), E(1148, 158, 100), S(L"$$n2 =", 202, 100), E(1149, 224, 100);
    S(L"$$=>", 268, 100), S(L"$$n1 =", 290, 100), E(1150, 312, 100);
    C(1251, ZA_PREVOD(L"Oznaci uzastopnim brojevima"), 12, 116, 120);
    S(L"$$n1 =", 136, 116), E(1151, 158, 116), S(L"$$n2 =", 202, 116), E(1152, 224, 116);
    C(1265, ZA_PREVOD(L"Jedinstveno numerisanje"), 12, 132, 120);
    S(L"$$n1 =", 136, 132), E(1153, 158, 132);
    C(1266, ZA_PREVOD(L"Jednakim pozicijama iz razlicitih oplata dodeliti isti broj"), 12, 148, 300);
    C(1267, ZA_PREVOD(L"Zanemariti razlicitost napomena pozicija"), 24, 162, 300);
    C(1268, ZA_PREVOD(L"Zanemariti razlicitost dodatnih oznaka"), 24, 176, 300);
    C(1264, ZA_PREVOD(L"Sortiraj"), 12, 204, 100);
    // A placeholder: OnInitDialog creates the grid in its place, and OnNotify recognises the grid
    // by this id.
    t.items.push_back({L"Static", L"", 10001, v | WS_BORDER, 0, RECT{12, 218, 300, 120}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Gore"), 1253, tab | BS_PUSHBUTTON, 0, RECT{318, 218, 45, 16}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Dole"), 1252, tab | BS_PUSHBUTTON, 0, RECT{318, 238, 45, 16}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{250, 352, 55, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{310, 352, 55, 16}});
    // Group boxes last, under the controls they frame.
    t.items.push_back({L"Button", ZA_PREVOD(L"Izbor oplata"), -1, v | BS_GROUPBOX, 0, RECT{5, 3, 363, 48}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Redosled kriterijuma sortiranja"), -1, v | BS_GROUPBOX, 0,
                       RECT{5, 194, 363, 150}});
    return t;
}

// The order is fixed: the constructor gives entry k to criterion code k. A name moved here would
// describe another criterion.
const wchar_t* const kNazivi[4] = {
    ZA_PREVOD(L"Uzengije stavi na kraj liste"), ZA_PREVOD(L"Sortirati prema tipu armature"),
    ZA_PREVOD(L"Sortirati prema precniku armature"), ZA_PREVOD(L"Sortirati prema duzini sipke")};
} // namespace

void CDlgSortPozicija::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgSortPozicija::CDlgSortPozicija(CWnd* parent)
    : CDialog(IDD, parent), m_pParent(dynamic_cast<CDlgBazaPozicija*>(parent))
{
    S4_ASSERT(m_pParent);
    m_nIzborOplata = gSortPodesavanja.m_nIzborOplata;
    m_KriterijumiArr = gSortPodesavanja.m_kriterijumi;
    m_NaziviKriterijumaArr = gSortPodesavanja.m_nazivi;
    m_ObrnutoArr = gSortPodesavanja.m_obrnuto;
    // Nothing stored yet: the criteria start in the order of their codes, none reversed. kNazivi
    // has four entries, so m_nBrojKriterijuma must not exceed 4.
    if (m_KriterijumiArr.empty())
        for (int k = 0; k < m_nBrojKriterijuma; ++k)
        {
            m_KriterijumiArr.push_back(k);
            m_NaziviKriterijumaArr.push_back(gPyLang.Do(kNazivi[k]));
            m_ObrnutoArr.push_back(0);
        }
    // This text serves as the "all formworks" entry of the group combo and also stands in for the
    // name of a formwork without a group.
    m_strSveOplate = COperacijeNadPozicijama::SveOplate();
}

void CDlgSortPozicija::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1255, m_cmbGrupa);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, kEditi[i], m_edit[i]);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1253, m_btnGore);
    DDX_Control(dx, 1252, m_btnDole);
}

BOOL CDlgSortPozicija::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_btnGore.SetIcon(CButtonST::hIconGore);
    m_btnDole.SetIcon(CButtonST::hIconDole);
    m_grid.CreateInPlaceOf(this, 10001, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid.SetColumnCount(2);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetEditable(FALSE);
    m_grid.SetListMode(FALSE);
    m_grid.SetSingleRowSelection(TRUE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 35);
    // The text column takes what is left beside the numbers and a vertical scroll bar. With a
    // client width of 300 and a bar of 17 it gets 300 - 35 - 17 = 248.
    m_grid.SetColumnWidth(1, klijent.Width() - 35 - GetSystemMetrics(SM_CXVSCROLL));
    m_slike.Create(CDlgBazaPozicija::kBitmapaIkona, 16, 1, RGB(255, 0, 255));
    m_grid.SetImageList(&m_slike);
    m_grid.SetItemImage(0, 0, 2);
    m_grid.SetItemFormat(0, 0, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"Kriterijumi sortiranja"));
    m_grid.SetItemFormat(0, 1, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    PopuniKriterijume(-1);
    for (CEditDoubleWithRange& e : m_edit)
        e.SetFormat(CEditDoubleWithRange::Fixed, 0);
    // The buttons have consecutive ids, so choice 0, 1 or 2 is 1271, 1272 or 1273; the clamp keeps
    // a value outside that range on an existing button.
    CheckRadioButton(1271, 1273, 1271 + std::clamp(m_nIzborOplata, 0, 2));
    // The groups come before the ranges, because PostaviOpsege reads the chosen group when the
    // choice is not the current formwork. OsveziKontrole comes last, as it needs the m_bPrazno set
    // there.
    PopuniGrupe();
    PostaviOpsege();
    m_cmbGrupa.EnableWindow(m_nIzborOplata > 0);
    OsveziKontrole();
    return TRUE;
}

// Rewrites all criterion rows from the arrays and highlights one. A value below 1 means the
// focused row, and if that is not a criterion row either, the first one is taken.
void CDlgSortPozicija::PopuniKriterijume(int red)
{
    if (red < 1) red = m_grid.GetFocusCell().row;
    if (red < 1 || red > m_nBrojKriterijuma) red = 1;
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(m_nBrojKriterijuma + 1);
    for (int i = 1; i <= m_nBrojKriterijuma; ++i)
    {
        CString broj;
        broj.Format(L"%d.", i);
        m_grid.SetItemText(i, 0, broj);
        const int k = m_KriterijumiArr[i - 1];
        const bool obrnut = m_ObrnutoArr[i - 1] != 0;
        // Diameter and length show a direction in both states, down when reversed and up
        // otherwise. The other criteria have no direction to show and get only a star when
        // reversed.
        CString znak;
        if (k == eskPrecnik || k == eskDuzina)
            znak = obrnut ? L"\u02C5" : L"\u02C4";
        else if (obrnut)
            znak = L"*";
        m_grid.SetItemText(i, 1, m_NaziviKriterijumaArr[i - 1] + L"  " + znak);
        m_grid.SetItemImage(i, 1, 21);
        Istakni(i, i == red);
    }
    // Stored before the focus moves, so that a selection notice for this row finds nothing changed
    // in OnNotify.
    m_nIzabraniKriterijum = red;
    m_grid.SetRedraw(TRUE);
    m_grid.SetFocusCell(red, 1);
}

// Highlighting also sets the two move buttons: the first row cannot go up, nor the last one down.
// Removing a highlight leaves the buttons alone, since they follow the row that gets it next.
void CDlgSortPozicija::Istakni(int red, bool istaknut)
{
    m_grid.SetItemBkColour(red, 1, istaknut ? RGB(0xE0, 0xE0, 0xFF) : RGB(0xFF, 0xFF, 0xFF));
    if (!istaknut) return;
    m_btnGore.EnableWindow(red != 1);
    m_btnDole.EnableWindow(red != m_nBrojKriterijuma);
}

// Collects the distinct group names in order of first appearance, after the "all" entry at index
// 0. Formworks with groups A, none, B and A give "all", A, B. The document's current group is
// preselected, or index 0 when it is not in the list.
void CDlgSortPozicija::PopuniGrupe()
{
    m_GrupeArr.assign(1, m_strSveOplate);
    CBaseManager& mgr = m_pParent->m_manager;
    CDokument* d = CDokument::getR(mgr);
    const CString tekuca = d->GetImeTekGrupe();
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int k = 0; k < oplate->BrojElemenata(); ++k)
    {
        COplata* o = nullptr;
        Strict_OpenObjectR(mgr, oplate->DajId(k), o, __FILE__, __LINE__);
        // The name is copied into a CString because the formwork is closed on the next line.
        const CString grupa = o->GetImeGrupe().IsEmpty() ? m_strSveOplate : o->GetImeGrupe();
        mgr.closeobj(o);
        if (std::find(m_GrupeArr.begin(), m_GrupeArr.end(), grupa) == m_GrupeArr.end())
            m_GrupeArr.push_back(grupa);
    }
    oplate.reset();
    mgr.closeobj(d);
    m_cmbGrupa.ResetContent();
    int izbor = 0;
    for (size_t i = 0; i < m_GrupeArr.size(); ++i)
    {
        m_cmbGrupa.AddString(m_GrupeArr[i]);
        if (m_GrupeArr[i] == tekuca) izbor = (int)i;
    }
    m_cmbGrupa.SetCurSel(izbor);
}

// Reads the name from m_GrupeArr, whose order matches the combo rows, and returns an empty string
// without a choice.
CString CDlgSortPozicija::Grupa() const
{
    const int i = m_cmbGrupa.GetCurSel();
    return i >= 0 && i < (int)m_GrupeArr.size() ? m_GrupeArr[i] : CString();
}

// Finds the lowest and highest number in scope and sets the limits and starting values of the six
// edits. It must run after m_nIzborOplata or the group changes and before OsveziKontrole, which
// reads m_bPrazno.
void CDlgSortPozicija::PostaviOpsege()
{
    // The starting values lie at opposite ends, so the first position read replaces them both.
    int najmanji = 10000, najveci = 0;
    CBaseManager& mgr = m_pParent->m_manager;
    auto uzmi = [&](const CId& id)
    {
        APozicijaSipke* p = nullptr;
        Strict_OpenObjectR(mgr, id, p, __FILE__, __LINE__);
        najmanji = std::min(najmanji, p->GetRedniBroj());
        najveci = std::max(najveci, p->GetRedniBroj());
        mgr.closeobj(p);
    };
    bool prazno = false;
    // For the current formwork only the first and last entries are opened, which relies on the
    // parent's list being ordered by number. Groups are read in full, because numbers from several
    // formworks have no common order.
    if (m_nIzborOplata == 0)
    {
        const auto& lista = m_pParent->m_PozicijeIdArr;
        prazno = lista.GetSize() == 0;
        if (!prazno) uzmi(lista[0]), uzmi(lista[lista.GetSize() - 1]);
    }
    else
    {
        m_nUkupnoPozicija = 0;
        for (const CId& oplata : COperacijeNadPozicijama::OplateGrupe(mgr, Grupa()))
        {
            COplata* o = nullptr;
            Strict_OpenObjectR(mgr, oplata, o, __FILE__, __LINE__);
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
            std::vector<CId> ids;
            for (int k = 0; k < lista->BrojElemenata(); ++k)
                ids.push_back(lista->DajId(k));
            // The ids are copied out so that the list and the formwork can be closed before the
            // positions are opened.
            lista.reset();
            mgr.closeobj(o);
            m_nUkupnoPozicija += (int)ids.size();
            for (const CId& id : ids)
                uzmi(id);
        }
        prazno = m_nUkupnoPozicija == 0;
    }
    // Without positions there is no range to offer.
    if (prazno) najmanji = najveci = 1;
    // The rows follow kEditi and the columns are minimum, maximum and value. For numbers 5 to 20
    // the shifted first number may reach 5 - 20 + 9999 = 9984, which takes 20 to 9999. With 30
    // positions joint numbering may start at 9970 at most, so the last one gets 9999. The last
    // edit keeps the number it already holds.
    const double opsezi[6][3] = {{(double)najmanji, (double)najveci, (double)najmanji},
                                 {(double)najmanji, (double)najveci, (double)najveci},
                                 {1, (double)(najmanji - najveci + 9999), (double)najmanji},
                                 {(double)najmanji, (double)najveci, (double)najmanji},
                                 {(double)najmanji, (double)najveci, (double)najveci},
                                 {1, (double)(10000 - m_nUkupnoPozicija), m_edit[5].GetValue()}};
    for (int i = 0; i < 6; ++i)
    {
        // The limits go in before the value, so the new value meets the new range and not the
        // previous one.
        m_edit[i].SetRange(opsezi[i][0], opsezi[i][1]);
        m_edit[i].SetValue(opsezi[i][2]);
    }
    m_bPrazno = prazno;
}

// Repeats the shift limit of PostaviOpsege for the bounds now typed in. With 10 and 20 the new
// first number may be at most 10 + 9999 - 20 = 9989, which moves 20 to 9999.
void CDlgSortPozicija::OnEditNKillFocus(int id)
{
    if (id != 1148 && id != 1149) return;
    m_edit[2].SetRange(1, m_edit[0].GetValue() + 9999 - m_edit[1].GetValue());
}

bool CDlgSortPozicija::Proveri(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CDlgSortPozicija::Oznaci(int id, bool oznacen)
{
    CheckDlgButton(id, oznacen ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgSortPozicija::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

// Brings the controls in line with m_operacije and the formwork choice. Entries 0 to 4 do not
// apply to the joint choice and are cleared there, 6 and 7 apply only to it, and sorting (5) is
// available for all three choices.
void CDlgSortPozicija::OsveziKontrole()
{
    const bool zbirno = m_nIzborOplata == 2;
    for (int i = 0; i < 5; ++i)
    {
        if (zbirno) m_operacije[i] = 0;
        Omoguci(kOperacije[i], !zbirno);
        Oznaci(kOperacije[i], m_operacije[i] != 0);
    }
    Omoguci(1265, zbirno);
    Omoguci(1266, zbirno);
    // The two "ignore differences" boxes refine operation 7 and can be used only while it is
    // chosen. Their flags keep their values when the boxes are disabled.
    Omoguci(1267, zbirno && m_operacije[7]);
    Omoguci(1268, zbirno && m_operacije[7]);
    Oznaci(1265, zbirno && m_operacije[6]);
    Oznaci(1266, zbirno && m_operacije[7]);
    Oznaci(1267, zbirno && m_bZanemaritiNapomene);
    Oznaci(1268, zbirno && m_bZanemaritiOznake);
    Oznaci(1264, m_operacije[5] != 0);
    // Without positions the shift and the consecutive numbers have no range.
    Omoguci(1250, !zbirno && !m_bPrazno);
    Omoguci(1251, !zbirno && !m_bPrazno);
    for (int i = 0; i < 3; ++i)
        Omoguci(kEditi[i], m_operacije[3] && !m_bPrazno);
    for (int i = 3; i < 5; ++i)
        Omoguci(kEditi[i], m_operacije[4] && !m_bPrazno);
    // Both joint numberings start from this one number.
    Omoguci(1153, zbirno && (m_operacije[6] || m_operacije[7]));
    m_cmbGrupa.EnableWindow(m_nIzborOplata > 0);
    // OK needs a chosen operation, so unchecking the last box disables it.
    m_btnOk.EnableWindow(
        std::any_of(std::begin(m_operacije), std::end(m_operacije), [](int f) { return f != 0; }));
}

// Allows one operation at a time: the loop gives the clicked box its own state and clears the
// others. Clicking 1249 while 1264 is checked leaves only 1249. Boxes 1267 and 1268 are options,
// not operations, so they leave m_operacije untouched.
void CDlgSortPozicija::OnKutija(int id)
{
    if (id == 1267)
        m_bZanemaritiNapomene = Proveri(1267);
    else if (id == 1268)
        m_bZanemaritiOznake = Proveri(1268);
    else
        for (int i = 0; i < 8; ++i)
            m_operacije[i] = kOperacije[i] == id ? Proveri(id) : 0;
    OsveziKontrole();
}

void CDlgSortPozicija::OnIzborOplata()
{
    const int izbor = GetCheckedRadioButton(1271, 1273) - 1271;
    // The boxes of the joint choice do not outlive it.
    if (m_nIzborOplata == 2 && izbor != 2) m_operacije[6] = m_operacije[7] = 0;
    // With no button checked GetCheckedRadioButton returns 0, and the clamp turns the resulting
    // -1271 into choice 0.
    m_nIzborOplata = std::clamp(izbor, 0, 2);
    // The operations are read back from the boxes before OsveziKontrole writes them again, and
    // that call then drops those the new choice does not allow.
    for (int i = 0; i < 5; ++i)
        m_operacije[i] = Proveri(kOperacije[i]);
    m_operacije[5] = Proveri(1264);
    PostaviOpsege();
    OsveziKontrole();
}

// Exchanges two criterion rows; both must lie within 1 to m_nBrojKriterijuma, which the callers
// check. All three arrays are swapped together, or a name and its direction would end up on
// another criterion.
void CDlgSortPozicija::Zameni(int red, int drugi)
{
    std::swap(m_KriterijumiArr[red - 1], m_KriterijumiArr[drugi - 1]);
    std::swap(m_NaziviKriterijumaArr[red - 1], m_NaziviKriterijumaArr[drugi - 1]);
    std::swap(m_ObrnutoArr[red - 1], m_ObrnutoArr[drugi - 1]);
    // The focus goes to the new row first because PopuniKriterijume(-1) takes the focused row. The
    // moved criterion thus stays selected and can be moved on with the next click.
    m_grid.SetFocusCell(drugi, 1);
    PopuniKriterijume(-1);
}

BOOL CDlgSortPozicija::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // A menu command arrives with code 0, the same value as BN_CLICKED, so it is told apart by its
    // id before the buttons are handled.
    if (id == kObrnutiPoredak && kod == 0)
    {
        const int red = m_grid.GetFocusCell().row;
        if (red >= 1 && red <= m_nBrojKriterijuma)
        {
            m_ObrnutoArr[red - 1] = !m_ObrnutoArr[red - 1];
            PopuniKriterijume(-1);
        }
        return TRUE;
    }
    if (kod == CBN_SELCHANGE && id == 1255) return PostaviOpsege(), TRUE;
    if (kod == BN_CLICKED)
    {
        const int red = m_grid.GetFocusCell().row;
        switch (id)
        {
        case 1271:
        case 1272:
        case 1273:
            return OnIzborOplata(), TRUE;
        case 1253:
            // Row 0 is the header. Moving up therefore needs row 2 or later, and moving down needs
            // a row before the last.
            if (red >= 2 && red <= m_nBrojKriterijuma) Zameni(red, red - 1);
            return TRUE;
        case 1252:
            if (red >= 1 && red < m_nBrojKriterijuma) Zameni(red, red + 1);
            return TRUE;
        case 1247:
        case 1248:
        case 1249:
        case 1250:
        case 1251:
        case 1264:
        case 1265:
        case 1266:
        case 1267:
        case 1268:
            return OnKutija(id), TRUE;
        // OK and Cancel also arrive as clicks; they fall through to the base class.
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Handles the notices of the grid and passes those of other controls to the base class. A new
// selection moves the highlight, and a right click on a criterion offers to reverse it.
BOOL CDlgSortPozicija::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr || (int)hdr->idFrom != 10001) return CDialog::OnNotify(wParam, lParam, result);
    *result = 1;
    const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    if (hdr->code == GVN_SELCHANGED)
    {
        const int red = m_grid.GetFocusCell().row;
        // The same row again, the header or a grid without criteria changes nothing. Returning
        // here also keeps the highlight on the last valid criterion.
        if (red == m_nIzabraniKriterijum || red < 1 || m_grid.GetRowCount() < 2) return TRUE;
        if (m_nIzabraniKriterijum >= 1 && m_nIzabraniKriterijum <= m_nBrojKriterijuma)
            Istakni(m_nIzabraniKriterijum, false);
        Istakni(red, true);
        m_nIzabraniKriterijum = red;
        m_grid.Invalidate();
    }
    else if (hdr->code == NM_RCLICK && nm->iRow >= 1 && nm->iRow <= m_nBrojKriterijuma)
    {
        CMenu meni;
        meni.CreatePopupMenu();
        // The choice comes back as a command with this id, and OnCommand then flips the direction
        // of the focused criterion.
        meni.AppendMenu(MF_STRING, kObrnutiPoredak, gPyLang.Do(L"Obrnuti poredak"));
        CPoint p;
        ::GetCursorPos(&p);
        meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
    }
    return TRUE;
}

// Runs the first operation found set, then stores the settings and closes. The parent receives
// operations 0 to 4 as codes 1 to 5, and 6 and 7 under their own numbers; arguments an operation
// does not use are -1. Sorting goes straight to COperacijeNadPozicijama.
void CDlgSortPozicija::OnOK()
{
    // An empty group name stands for the current formwork, and the shift below relies on that to
    // pick its positions.
    const CString grupa = m_nIzborOplata > 0 ? Grupa() : CString();
    auto vrednost = [&](int i) { return (int)m_edit[i].GetValue(); };
    if (m_operacije[0] || m_operacije[1] || m_operacije[2])
        m_pParent->IzvrsiOperacijuNadPozicijama(m_operacije[0]   ? 1
                                                : m_operacije[1] ? 2
                                                                 : 3,
                                                grupa, -1, -1, -1);
    else if (m_operacije[3])
    {
        // The third edit holds the new number of the first position, not the distance: 10 to 20
        // with 15 entered gives a shift of 5.
        const int prvi = vrednost(0), poslednji = vrednost(1), pomeraj = vrednost(2) - prvi;
        // Every formwork the shift applies to is tested.
        std::vector<std::vector<CId>> skupovi;
        CBaseManager& mgr = m_pParent->m_manager;
        if (grupa.IsEmpty())
            skupovi.emplace_back(m_pParent->m_PozicijeIdArr.GetData(),
                                 m_pParent->m_PozicijeIdArr.GetData() + m_pParent->m_PozicijeIdArr.GetSize());
        else
            for (const CId& oplata : COperacijeNadPozicijama::OplateGrupe(mgr, grupa))
            {
                COplata* o = nullptr;
                Strict_OpenObjectR(mgr, oplata, o, __FILE__, __LINE__);
                std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
                skupovi.emplace_back();
                for (int k = 0; k < lista->BrojElemenata(); ++k)
                    skupovi.back().push_back(lista->DajId(k));
                lista.reset();
                mgr.closeobj(o);
            }
        // A clash is a moved number landing on one that stays. With numbers 2, 3 and 10, moving 2
        // to 3 by 8 takes 2 onto 10 and is refused. Moving them by 1 is accepted, because the 3
        // that 2 lands on moves as well.
        bool sudar = false;
        for (const auto& skup : skupovi)
        {
            // Numbers are compared within one formwork at a time, so the same number in two
            // formworks of a group is not a clash.
            std::vector<int> brojevi;
            for (const CId& id : skup)
            {
                APozicijaSipke* p = nullptr;
                Strict_OpenObjectR(mgr, id, p, __FILE__, __LINE__);
                brojevi.push_back(p->GetRedniBroj());
                mgr.closeobj(p);
            }
            // Holds the numbers outside the moved range, the ones that keep their place.
            std::set<int> van;
            for (int b : brojevi)
                if (b < prvi || b > poslednji) van.insert(b);
            for (int b : brojevi)
                if (b >= prvi && b <= poslednji && van.count(b + pomeraj)) sudar = true;
        }
        if (sudar)
            CStavrixMessageBox::MessageBoxW(
                gPyLang.Do(L"Zadati pomeraj ne moze da se izvrsi jer dovodi do preklapanja rednih brojeva."),
                gPyLang.Do(L"Upozorenje"), MB_OK | MB_ICONINFORMATION);
        else
            m_pParent->IzvrsiOperacijuNadPozicijama(4, grupa, prvi, poslednji, pomeraj);
    }
    else if (m_operacije[4])
        m_pParent->IzvrsiOperacijuNadPozicijama(5, grupa, vrednost(3), vrednost(4), -1);
    else if (m_operacije[6])
        m_pParent->IzvrsiOperacijuNadPozicijama(6, grupa, vrednost(5), -1, -1);
    else if (m_operacije[7])
        m_pParent->IzvrsiOperacijuNadPozicijama(7, grupa, vrednost(5), m_bZanemaritiNapomene,
                                                m_bZanemaritiOznake);
    else if (m_operacije[5])
        COperacijeNadPozicijama::Sortiraj(*m_pParent, m_KriterijumiArr, m_ObrnutoArr, grupa,
                                          m_nIzborOplata == 2);
    // The values are given by position, so their order must match the fields of SSortPodesavanja.
    // This runs after each of the branches above, sorting or not.
    gSortPodesavanja = {m_nIzborOplata, m_KriterijumiArr, m_NaziviKriterijumaArr, m_ObrnutoArr};
    EndDialog(IDOK);
}
