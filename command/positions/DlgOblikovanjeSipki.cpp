/*
 * Compares the standard's seven shaping values with the user's own for one steel grade and item;
 * m_podaciPropisa and m_podaci hold the two columns. A new grade or item goes through
 * OsveziPropis, which sets the keys, reads the standard's values and loads the saved sets, and
 * then PrikaziKolone writes both records into the edits. Typed numbers travel the other way,
 * through OnEditNChange into m_podaci, after which IzaberiOdgovarajuci looks for the saved set
 * they match. OnOK copies both records into the two items that the caller reads.
 */
#include "command/positions/DlgOblikovanjeSipki.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

IMPLEMENT_DYNAMIC(CDlgOblikovanjeSipki, CDialog)

namespace
{
// Rows: label, standard edit, user edit; angles are the rows 0 and 4.
const int kLabele[7] = {1214, 1215, 1216, 1217, 1218, 1219, 1220};
const int kPropisa[7] = {1213, 1201, 1202, 1203, 1204, 1205, 1206};
// The three id arrays, kNazivi and the pointers in Vrednost share one row order: row 2 is R1, with
// label 1216 and edits 1202 and 1208. A row moved in one of them must move in the others.
const int kKorisnika[7] = {1003, 1207, 1208, 1209, 1210, 1211, 1212};
const wchar_t* const kNazivi[7] = {L"#ga#g1", L"L1", L"R1", L"R2", L"#ga#g2", L"L2", L"R3"};

bool JeUgao(int red)
{
    return red == 0 || red == 4;
}

// Returns a reference into p, so the same call serves PrikaziKolone for reading and OnEditNChange
// for writing. red must be 0 to 6, as it is not checked.
double& Vrednost(CPodaciOblikovanjaSipke& p, int red)
{
    double* polja[7] = {&p.m_dAlfa1, &p.m_dL1, &p.m_dR1, &p.m_dR2, &p.m_dAlfa2, &p.m_dL2, &p.m_dR3};
    return *polja[red];
}

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgOblikovanjeSipki::IDD;
    t.caption = ZA_PREVOD(L"Oblikovanje");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 330, 230};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };
    S(-1, ZA_PREVOD(L"Celik"), 8, 8, 40);
    t.items.push_back({L"ComboBox", L"", 1225, kombo, 0, RECT{50, 6, 80, 12}});
    S(-1, ZA_PREVOD(L"Precnik"), 140, 8, 40);
    t.items.push_back({L"ComboBox", L"", 1226, kombo, 0, RECT{182, 6, 60, 12}});
    S(-1, ZA_PREVOD(L"Propisima definisani"), 60, 26, 80);
    S(-1, ZA_PREVOD(L"Korisnicki definisani"), 150, 26, 80);
    // Row 4 lies at y = 40 + 4 * 16 = 104. Labels sit 2 units lower than the edits so that the
    // texts line up.
    for (int i = 0; i < 7; ++i)
    {
        const int y = 40 + i * 16;
        S(kLabele[i], kNazivi[i], 8, y + 2, 40);
        t.items.push_back(
            {L"Edit", L"", kPropisa[i], tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{60, y, 70, 12}});
        t.items.push_back(
            {L"Edit", L"", kKorisnika[i], tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{150, y, 70, 12}});
    }
    t.items.push_back({L"Static", L"", 1200, v | WS_BORDER, 0, RECT{230, 26, 92, 124}});
    S(-1, ZA_PREVOD(L"Sacuvana oblikovanja"), 8, 162, 80);
    t.items.push_back({L"ComboBox", L"", 1221, kombo, 0, RECT{90, 160, 130, 12}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Snimi"), 1222, tab | BS_PUSHBUTTON, 0, RECT{226, 159, 45, 14}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Brisi"), 10004, tab | BS_PUSHBUTTON, 0, RECT{276, 159, 45, 14}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{206, 206, 55, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{266, 206, 55, 16}});
    return t;
}
} // namespace

void CDlgOblikovanjeSipki::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgOblikovanjeSipki::CDlgOblikovanjeSipki(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgOblikovanjeSipki::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 7; ++i)
    {
        DDX_Control(dx, kPropisa[i], m_editPropisa[i]);
        DDX_Control(dx, kKorisnika[i], m_editKorisnika[i]);
    }
    DDX_Control(dx, 1221, m_cmbSacuvana);
    DDX_Control(dx, 1225, m_cmbCelik);
    DDX_Control(dx, 1226, m_cmbOblikovanje);
    DDX_Control(dx, 1222, m_btnSnimi);
    DDX_Control(dx, 10004, m_btnBrisi);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1214, m_lblAlfa1);
    DDX_Control(dx, 1218, m_lblAlfa2);
}

BOOL CDlgOblikovanjeSipki::OnInitDialog()
{
    // Raised before the edits are touched and lowered after PrikaziKolone; otherwise filling them
    // could write half-filled columns back into m_podaci.
    m_bPunjenje = true;
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_btnSnimi.SetIcon(CButtonST::hIconSnimi);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    for (int i = 0; i < 7; ++i)
        GetDlgItem(kLabele[i])->SetWindowText(kNazivi[i]);
    for (int i = 0; i < 7; ++i)
    {
        const CComplexUnit jedinica(JeUgao(i) ? CMeasurementUnit(1, 5) : CMeasurementUnit(1, 0));
        for (CEditDoubleWithRange* e : {&m_editPropisa[i], &m_editKorisnika[i]})
        {
            e->SetComplexUnit(jedinica);
            e->SetFormat(CEditDoubleWithRange::Fixed, 2);
        }
        m_editPropisa[i].EnableWindow(FALSE);
    }

    // A grade or item that the standard does not hold: its first ones, said on the command line.
    const OCArray<CCelikItem>& celici = m_propis.m_celikItemArr;
    // The search does not stop at a match, so of two grades with the same name the later one is
    // selected. Without a match the index keeps its initial -1.
    for (int i = 0; i < celici.GetSize(); ++i)
    {
        m_cmbCelik.AddString(celici[i].GetNaziv());
        if (celici[i].GetNaziv() == m_strCelik) m_nIzabraniCelik = i;
    }
    // Noted before the fallback to 0, because afterwards a missing grade could not be told from
    // one found at place 0. The item below is handled the same way, and one message covers both.
    bool zamena = m_nIzabraniCelik < 0;
    if (m_nIzabraniCelik < 0 && celici.GetSize() > 0) m_nIzabraniCelik = 0;
    m_cmbCelik.SetCurSel(m_nIzabraniCelik);
    if (m_nIzabraniCelik >= 0)
    {
        const CCelikItem& c = celici[m_nIzabraniCelik];
        for (int i = 0; i < c.m_oaiArr.GetSize(); ++i)
        {
            m_cmbOblikovanje.AddString(c.m_oaiArr[i].GetNaziv());
            if (c.m_oaiArr[i].GetNaziv() == m_oblikovanjePropisa.GetNaziv()) m_nIzabranoOblikovanje = i;
        }
        zamena = zamena || m_nIzabranoOblikovanje < 0;
        if (m_nIzabranoOblikovanje < 0 && c.m_oaiArr.GetSize() > 0) m_nIzabranoOblikovanje = 0;
        m_cmbOblikovanje.SetCurSel(m_nIzabranoOblikovanje);
    }
    if (zamena)
        acutPrintf(
            L"\n%s\n",
            gPyLang.Do(
                L"Celik ili precnik pozicije nije u propisu: prikazane su vrednosti prvog iz propisa."));
    m_cmbCelik.EnableWindow(m_bIzborPropisa);
    m_cmbOblikovanje.EnableWindow(m_bIzborPropisa);

    // The values handed in are taken first, and OsveziPropis gets false so that it sets the keys
    // but leaves these values alone; true would replace them by the standard's.
    m_podaci.PreuzmiIzOblikovanja(m_oblikovanje);
    OsveziPropis(false);
    PrikaziKolone();
    m_bPunjenje = false;
    OmoguciDugmad();
    return TRUE;
}

// Brings both records in line with the chosen grade and item. With reset the user's values become
// the standard's; without it they stay and just their keys change. Nothing happens while either
// index is -1. The edits are not refreshed here, so callers follow with PrikaziKolone.
void CDlgOblikovanjeSipki::OsveziPropis(bool reset)
{
    if (m_nIzabraniCelik < 0 || m_nIzabranoOblikovanje < 0) return;
    const CCelikItem& c = m_propis.m_celikItemArr[m_nIzabraniCelik];
    m_podaci.m_strKljuc1 = m_podaciPropisa.m_strKljuc1 = c.GetNaziv();
    m_podaci.m_strKljuc2 = m_podaciPropisa.m_strKljuc2 = c.m_oaiArr[m_nIzabranoOblikovanje].GetNaziv();
    m_oblikovanjePropisa = *c.GetOblArm(m_podaci.m_strKljuc2);
    m_podaciPropisa.PreuzmiIzOblikovanja(m_oblikovanjePropisa);
    if (reset) m_podaci = m_podaciPropisa;
    if (!UcitajSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), m_podaci.m_strKljuc1, m_podaci.m_strKljuc2,
                                   m_sacuvana))
    {
        // The records kept from before stay only where they belong to this grade and item.
        for (int i = m_sacuvana.GetSize() - 1; i >= 0; --i)
            if (m_sacuvana[i].m_strKljuc1 != m_podaci.m_strKljuc1 ||
                m_sacuvana[i].m_strKljuc2 != m_podaci.m_strKljuc2)
                m_sacuvana.RemoveAt(i);
    }
    // The list is rebuilt before the selection is made, since ResetContent also drops the
    // selection.
    NapuniSacuvana();
    IzaberiOdgovarajuci();
}

// Entry 0 stands for the standard's values, so m_sacuvana[i] is entry i + 1. IzaberiOdgovarajuci,
// OnSacuvana and OnBrisi rely on this shift. No entry is selected afterwards; that is left to
// IzaberiOdgovarajuci.
void CDlgOblikovanjeSipki::NapuniSacuvana()
{
    m_cmbSacuvana.ResetContent();
    m_cmbSacuvana.AddString(gPyLang.Do(L"Default"));
    for (int i = 0; i < m_sacuvana.GetSize(); ++i)
        m_cmbSacuvana.AddString(m_sacuvana[i].GetNaziv());
}

// Selects the entry by values, not by name. The standard is tried first, then the saved sets in
// order, and the first equal one wins: a match at m_sacuvana[2] selects entry 3. Without a match
// -1 clears the selection, which also disables deleting.
void CDlgOblikovanjeSipki::IzaberiOdgovarajuci()
{
    int izbor = -1;
    if (m_podaci.JednakiPodaci(m_podaciPropisa))
        izbor = 0;
    else
        for (int i = 0; i < m_sacuvana.GetSize() && izbor < 0; ++i)
            if (m_sacuvana[i].JednakiPodaci(m_podaci)) izbor = i + 1;
    m_cmbSacuvana.SetCurSel(izbor);
    OmoguciDugmad();
}

// Saving needs the seven user edits filled, because an empty one may stand for a value that
// differs between positions. Deleting needs an entry above 0: 0 is the standard and -1 is no
// selection.
void CDlgOblikovanjeSipki::OmoguciDugmad()
{
    bool sve = true;
    for (const CEditDoubleWithRange& e : m_editKorisnika)
        sve = sve && !e.IsEmpty();
    m_btnSnimi.EnableWindow(sve);
    m_btnBrisi.EnableWindow(m_cmbSacuvana.GetCurSel() > 0);
}

void CDlgOblikovanjeSipki::PrikaziKolone()
{
    // The former state is put back at the end instead of false, so a call from OnInitDialog does
    // not end the guard that is raised there.
    const bool punjenje = m_bPunjenje;
    m_bPunjenje = true;
    for (int i = 0; i < 7; ++i)
    {
        m_editPropisa[i].SetValue(Vrednost(m_podaciPropisa, i));
        const double v = Vrednost(m_podaci, i);
        // The -1 stays in m_podaci behind the empty edit until a number is typed. The comparison
        // uses the tolerance because the value is a double.
        if (CToler::Jednaki(v, -1, CToler::gDefltTol))
            m_editKorisnika[i].SetEmpty();
        else
            m_editKorisnika[i].SetValue(v);
    }
    m_bPunjenje = punjenje;
    OmoguciDugmad();
}

void CDlgOblikovanjeSipki::OnEditNChange(int id)
{
    if (m_bPunjenje || std::find(std::begin(kKorisnika), std::end(kKorisnika), id) == std::end(kKorisnika))
        return;
    // An empty edit is skipped, so its field keeps what it held before, be it -1 or the last
    // number read.
    for (int i = 0; i < 7; ++i)
        if (!m_editKorisnika[i].IsEmpty()) Vrednost(m_podaci, i) = m_editKorisnika[i].GetValue();
    // Typing may reach or leave a known set: a value typed back to the standard's brings the
    // selection back to entry 0.
    IzaberiOdgovarajuci();
}

// Keeps the item of the same name when the new grade has one, whatever its place in the list. The
// name is looked up in m_strKljuc2, which still holds the old choice because OsveziPropis runs
// later. If the name is missing, the first item is taken, and a grade without items gives -1.
void CDlgOblikovanjeSipki::OnCelik()
{
    m_nIzabraniCelik = m_cmbCelik.GetCurSel();
    if (m_nIzabraniCelik < 0) return;
    const CCelikItem& c = m_propis.m_celikItemArr[m_nIzabraniCelik];
    m_nIzabranoOblikovanje = 0;
    m_cmbOblikovanje.ResetContent();
    for (int i = 0; i < c.m_oaiArr.GetSize(); ++i)
    {
        m_cmbOblikovanje.AddString(c.m_oaiArr[i].GetNaziv());
        if (c.m_oaiArr[i].GetNaziv() == m_podaci.m_strKljuc2) m_nIzabranoOblikovanje = i;
    }
    if (c.m_oaiArr.GetSize() == 0) m_nIzabranoOblikovanje = -1;
    m_cmbOblikovanje.SetCurSel(m_nIzabranoOblikovanje);
    OsveziPropis(true);
    PrikaziKolone();
}

void CDlgOblikovanjeSipki::OnOblikovanje()
{
    m_nIzabranoOblikovanje = m_cmbOblikovanje.GetCurSel();
    // Values typed for the former item are dropped in favour of the new item's standard values.
    OsveziPropis(true);
    PrikaziKolone();
}

// Entry 3 loads m_sacuvana[2], and entry 0 loads the standard's values. With no selection m_podaci
// stays and is just shown again.
void CDlgOblikovanjeSipki::OnSacuvana()
{
    const int k = m_cmbSacuvana.GetCurSel();
    if (k == 0)
        m_podaci = m_podaciPropisa;
    else if (k > 0 && k <= m_sacuvana.GetSize())
        m_podaci = m_sacuvana[k - 1];
    PrikaziKolone();
}

void CDlgOblikovanjeSipki::OnSnimi()
{
    CString naziv;
    m_cmbSacuvana.GetWindowText(naziv);
    CStringArray nazivi;
    for (int i = 0; i < m_sacuvana.GetSize(); ++i)
        nazivi.Add(m_sacuvana[i].GetNaziv());
    // Asks until the name is usable or the user cancels. The translated "Default" is refused
    // because entry 0 of the combo already bears it.
    for (;;)
    {
        if (gfnStartNazivComboDlg(naziv, nazivi, L"", this) != IDOK) return;
        if (!naziv.IsEmpty() && naziv != gPyLang.Do(L"Default")) break;
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Neodgovarajuci naziv"), gPyLang.Do(L"Upozorenje"),
                                        MB_ICONWARNING | MB_OK);
    }
    // A name already in use is overwritten in its place after a confirmation; a new one is added
    // at the end.
    int postojeci = -1;
    for (int i = 0; i < m_sacuvana.GetSize() && postojeci < 0; ++i)
        if (m_sacuvana[i].GetNaziv() == naziv) postojeci = i;
    if (postojeci >= 0 && CStavrixMessageBox::MessageBoxW(
                              gPyLang.Do(L"Da li zelite da prethodna konfiguracija bude prepisana?"),
                              gPyLang.Do(L"Upozorenje"), MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // Named after the confirmation, so an answer other than Yes leaves m_podaci and the list
    // unchanged.
    m_podaci.PostaviNaziv(naziv);
    if (postojeci >= 0)
        m_sacuvana[postojeci] = m_podaci;
    else
        m_sacuvana.Add(m_podaci);
    // The complete list for this grade and item is passed on, not just the set that changed.
    SnimiSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), m_podaci.m_strKljuc1, m_podaci.m_strKljuc2,
                             m_sacuvana);
    NapuniSacuvana();
    IzaberiOdgovarajuci();
}

void CDlgOblikovanjeSipki::OnBrisi()
{
    const int k = m_cmbSacuvana.GetCurSel();
    // The standard's entry has no record in m_sacuvana, so it cannot be deleted.
    if (k <= 0 || k > m_sacuvana.GetSize()) return;
    m_sacuvana.RemoveAt(k - 1);
    SnimiSacuvanaOblikovanja(PutanjaFajlaOblikovanja(), m_podaci.m_strKljuc1, m_podaci.m_strKljuc2,
                             m_sacuvana);
    NapuniSacuvana();
    // The user's values stay in the edits. The selection moves to the standard or another set with
    // equal values, or is cleared.
    IzaberiOdgovarajuci();
}

// The edits are not read again, as OnEditNChange has kept m_podaci up to date. The grade and item
// names come from the current choice, so a fallback made in OnInitDialog is also what the caller
// gets back.
void CDlgOblikovanjeSipki::OnOK()
{
    m_podaci.PrenesiUOblikovanje(m_oblikovanje);
    m_podaciPropisa.PrenesiUOblikovanje(m_oblikovanjePropisa);
    if (m_nIzabraniCelik >= 0)
    {
        const CCelikItem& c = m_propis.m_celikItemArr[m_nIzabraniCelik];
        m_strCelik = c.GetNaziv();
        if (m_nIzabranoOblikovanje >= 0)
        {
            m_oblikovanje.SetNaziv(c.m_oaiArr[m_nIzabranoOblikovanje].GetNaziv());
            m_oblikovanjePropisa.SetNaziv(c.m_oaiArr[m_nIzabranoOblikovanje].GetNaziv());
        }
    }
    EndDialog(IDOK);
}

BOOL CDlgOblikovanjeSipki::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // SetCurSel does not send CBN_SELCHANGE, so the handlers can set the combos without being
    // called again.
    if (kod == CBN_SELCHANGE)
    {
        if (id == 1221) return OnSacuvana(), TRUE;
        if (id == 1225) return OnCelik(), TRUE;
        if (id == 1226) return OnOblikovanje(), TRUE;
    }
    if (kod == BN_CLICKED)
    {
        if (id == 1222) return OnSnimi(), TRUE;
        if (id == 10004) return OnBrisi(), TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
