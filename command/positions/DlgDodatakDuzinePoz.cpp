/*
 * Lets the user set the multipliers Kr and Kd that correct the length of one or several bar
 * positions. PostaviPozicije runs before the dialog opens: it reads the positions into m_mnozioci
 * and notes in the m_bZajednicko flags which values they share. OnInitDialog turns that state into
 * controls, and the click, combo and focus handlers write user changes back to m_mnozioci and set
 * the flag of each value they settle. The handlers leave the positions themselves untouched, so
 * m_mnozioci together with the flags is the result. The table of shape codes feeds the combo, the
 * automatic multipliers and the sketches, which are tied together by row number.
 */
#include "command/positions/DlgDodatakDuzinePoz.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CBitmap.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <cmath>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CDlgDodatakDuzinePoz, CDialog)

namespace
{
const wchar_t kFormula[] = L"dL = Kr \u00b7 r + Kd \u00b7 d";

// One row of the table: the text for the combo, the code compared with the one a position reports,
// and the two multipliers of the formula.
struct SKod
{
    const wchar_t* tekst;
    int kod;
    // Multipliers of the radius and of the diameter; negative ones shorten the bar. Code 21 has -1
    // and -2, so with r = 20 and d = 10 the correction is -1 * 20 - 2 * 10 = -40.
    double kr, kd;
};
// The shape codes in the order of the combo; row i shows picture kPrvaSlika + i.
const SKod kTabela[] = {
    {L"00", 0, 0, 0},      {L"01", 1, 0, 0},      {L"11", 11, -0.5, -1}, {L"12", 12, -0.43, -1.2},
    {L"13", 13, 0, -1.6},  {L"14", 14, 0, -4},    {L"15", 15, 0, 0},     {L"21", 21, -1, -2},
    {L"22", 22, -1.5, -3}, {L"23", 23, -1, -2},   {L"24", 24, 0, 0},     {L"25", 25, 0, 0},
    {L"26", 26, 0, 0},     {L"27", 27, -0.5, -1}, {L"28", 28, -0.5, -1}, {L"29", 29, -1, -2},
    {L"31", 31, -1.5, -3}, {L"32", 32, -1.5, -3}, {L"33", 33, 0, -4},    {L"34", 34, -0.5, -1},
    {L"35", 35, -0.5, -1}, {L"36", 36, -1, -2},   {L"41", 41, -2, -4},   {L"44", 44, -2, -4},
    {L"46", 46, 0, 0},     {L"47", 47, 1.5, -3},  {L"51", 51, -2.5, -5}, {L"56", 56, -2.5, -5},
    {L"63", 63, -3, -6},   {L"64", 64, -3, -6},   {L"67", 67, 0, 0},     {L"75", 75, 0, -3.14159},
    {L"77", 77, 0, 0},     {L"98", 98, -2, -4},
};
const int kBrojKodova = (int)(sizeof kTabela / sizeof kTabela[0]);
// Size of each sketch in pixels, unlike the rectangles of the template, which are in dialog units.
const int kSirina = 210, kVisina = 139;

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgDodatakDuzinePoz::IDD;
    t.caption = ZA_PREVOD(L"Popravka duzine sipke");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 300, 230};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };
    // BS_3STATE gives both check boxes a third look for positions that differ. It is not the
    // automatic style, so a click leaves the box as it was and the handlers set the new state
    // themselves; with BS_AUTO3STATE their toggling would start from an already changed box.
    t.items.push_back({L"Button", ZA_PREVOD(L"Racunati sa popravkom duzine sipke"), 1281, tab | BS_3STATE, 0,
                       RECT{10, 8, 200, 10}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Automatsko odredjivanje"), 1283, tab | BS_3STATE, 0, RECT{15, 34, 150, 10}});
    t.items.push_back({L"ComboBox", L"", 1282, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0, RECT{15, 50, 60, 12}});
    t.items.push_back({L"Static", L"", 1290, v | SS_BITMAP, 0, RECT{140, 46, 140, 93}});
    S(-1, ZA_PREVOD(L"Kr - Mnozilac poluprecnika povijanja"), 15, 146, 180);
    t.items.push_back({L"Edit", L"", 1280, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{200, 144, 50, 12}});
    S(-1, ZA_PREVOD(L"Kd - Mnozilac precnika sipke"), 15, 162, 180);
    t.items.push_back({L"Edit", L"", 1279, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{200, 160, 50, 12}});
    // The text is a placeholder: PrikaziFormulu finds this label by its number 1291 and writes the
    // formula into it. The width leaves room for the version with numbers.
    S(1291, L"$$dL = A \u00b7 r + B \u00b7 d", 15, 180, 275);
    // Has the default style but not WS_VISIBLE, which leaves OK an ordinary push button rather
    // than the default one.
    t.items.push_back({L"Button", L"DEF", 1050, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 1, 1}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, 0, RECT{180, 206, 55, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{240, 206, 55, 16}});
    // Group boxes last, under the controls they frame.
    t.items.push_back({L"Button", ZA_PREVOD(L"Popravka duzine sipke prema obliku savijanja"), -1,
                       v | BS_GROUPBOX, 0, RECT{5, 22, 290, 176}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Kod geometrije sipke (BS 8666)"), -1, v | BS_GROUPBOX, 0,
                       RECT{10, 38, 280, 104}});
    return t;
}

// A line sketch of the code on white: first digit the number of bends, second their turn; 75
// and 77 a ring and a spiral; the picture without a code a plain outline.
std::vector<BYTE> Skica(int kod)
{
    // Three bytes per pixel, rows packed without padding: 210 * 3 = 630 bytes a row. Filling with
    // 255 makes the background white.
    std::vector<BYTE> rgb((size_t)kSirina * kVisina * 3, 255);
    auto tacka = [&](int x, int y)
    {
        // Points outside the picture are dropped, as a shape with many bends may leave the frame
        // and would otherwise write outside the buffer.
        if (x < 0 || y < 0 || x >= kSirina || y >= kVisina) return;
        BYTE* p = &rgb[((size_t)y * kSirina + x) * 3];
        p[0] = p[1] = p[2] = 0;
    };
    auto linija = [&](double x0, double y0, double x1, double y1)
    {
        // The longer side sets the number of steps, so neighbouring points are at most a pixel
        // apart and the line has no gaps. The added 1 also keeps n above zero for a line of no
        // length, which the division below relies on.
        const int n = (int)std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) + 1;
        for (int i = 0; i <= n; ++i)
            tacka((int)std::lround(x0 + (x1 - x0) * i / n), (int)std::lround(y0 + (y1 - y0) * i / n));
    };
    if (kod < 0)
    {
        linija(2, 2, kSirina - 3, 2), linija(kSirina - 3, 2, kSirina - 3, kVisina - 3);
        linija(kSirina - 3, kVisina - 3, 2, kVisina - 3), linija(2, kVisina - 3, 2, 2);
        return rgb;
    }
    const double cx = kSirina / 2.0, cy = kVisina / 2.0;
    if (kod == 75 || kod == 77)
    {
        const int krugova = kod == 75 ? 1 : 4;
        const double pi = 3.14159265358979;
        for (int i = 0; i < 360 * krugova; ++i)
        {
            const double a = i * pi / 180, b = (i + 1) * pi / 180;
            // For 77 the radius shrinks from 50 to about 14 over the four turns, while the centre
            // moves from 24 pixels left of the middle to 24 right of it. For 75 both stay fixed.
            const double r = 50 - (kod == 77 ? i / 40.0 : 0), pomak = kod == 77 ? i / 30.0 - 24 : 0;
            linija(cx + pomak + r * std::cos(a), cy + r * 0.6 * std::sin(a), cx + pomak + r * std::cos(b),
                   cy + r * 0.6 * std::sin(b));
        }
        return rgb;
    }
    const int savijanja = kod / 10, okret = kod % 10;
    double x = 20, y = cy + 30, ugao = 0;
    // The segments share 160 pixels, so even a straight bar, starting at x = 20, ends at 180 and
    // fits the width of 210.
    const double korak = 160.0 / (savijanja + 1);
    for (int i = 0; i <= savijanja; ++i)
    {
        const double x1 = x + korak * std::cos(ugao), y1 = y - korak * 0.5 * std::sin(ugao);
        linija(x, y, x1, y1);
        x = x1, y = y1;
        // Even steps add the turn and odd ones take the same amount back, so the direction
        // alternates between level and slanted. Code 21 has two bends and a turn of 0.6 + 0.2 * 1
        // = 0.8 radians: its three segments run at 0, 0.8 and 0.
        ugao += (i % 2 ? -1 : 1) * (0.6 + 0.2 * okret);
    }
    return rgb;
}
} // namespace

void CDlgDodatakDuzinePoz::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    // Each sketch is drawn when it is first shown.
    std::vector<ui::SBitmapDrawer> skice;
    // Runs one past the last row on purpose: that extra id gets the picture without a code.
    for (int i = 0; i <= kBrojKodova; ++i)
        skice.push_back({(UINT)(kPrvaSlika + i), kSirina, kVisina, 24,
                         [](UINT id)
                         {
                             // The lambda captures nothing, so the row has to be recovered from
                             // the picture id. This must stay the reverse of the ids given out in
                             // the loop above and in NapraviTabelu.
                             const int i = (int)id - kPrvaSlika;
                             return Skica(i < kBrojKodova ? kTabela[i].kod : -1);
                         }});
    ui::RegisterBitmapDrawers(module, skice.data(), (int)skice.size());
}

CDlgDodatakDuzinePoz::CDlgDodatakDuzinePoz(CWnd* parent) : CDialog(IDD, parent), m_cmbKod(this) {}

CDlgDodatakDuzinePoz::~CDlgDodatakDuzinePoz()
{
    // The static control only displays the bitmap; the handle belongs to the dialog since
    // PrikaziSliku detached it.
    if (m_hSlika) ::DeleteObject(m_hSlika);
}

void CDlgDodatakDuzinePoz::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1280, m_editKr);
    DDX_Control(dx, 1279, m_editKd);
    DDX_Control(dx, 1282, m_cmbKod);
    DDX_Control(dx, 1281, m_btn1281);
    DDX_Control(dx, 1283, m_btn1283);
    DDX_Control(dx, 1290, m_slika);
}

// Must be called before the dialog is shown, because OnInitDialog reads what is gathered here.
// Each flag starts at 1 and is cleared by the first position that differs; with an empty list they
// all stay 1 and the code stays -1.
void CDlgDodatakDuzinePoz::PostaviPozicije(const OCArray<CId>& pozicije)
{
    m_pozicije = pozicije;
    m_bZajednickoKoristeSe = m_bZajednickoKr = m_bZajednickoKd = m_bZajednickoAutomatsko = 1;
    m_nKodOblika = -1;
    CBaseManager mgr;
    for (int i = 0; i < m_pozicije.GetSize(); ++i)
    {
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_pozicije[i]));
        if (!p) continue;
        CGeometrijaSipke skica;
        OCArray<double> parametri;
        int kod = -1;
        // A bar whose shape has no code counts as -1, the same value that stands for differing
        // codes.
        if (!p->DajBritanskiKodSipke(skica, kod, parametri, CToler::gDefltTol, 1)) kod = -1;
        const CMnoziociPopravkeDuzineSipke& m = p->DajMnoziocePopravkeDuzineSipke();
        if (i == 0)
        {
            // Index 0 supplies the values that the later positions are compared with, and they are
            // what the dialog starts from.
            m_mnozioci = m;
            m_nKodOblika = kod;
        }
        else
        {
            if (m.DajKoristeSeMnozioci() != m_mnozioci.DajKoristeSeMnozioci()) m_bZajednickoKoristeSe = 0;
            if (m.DajMnozilacUzPoluprecnikKrivineKuke() != m_mnozioci.DajMnozilacUzPoluprecnikKrivineKuke())
                m_bZajednickoKr = 0;
            if (m.DajMnozilacUzPrecnikSipke() != m_mnozioci.DajMnozilacUzPrecnikSipke()) m_bZajednickoKd = 0;
            if (m.DajAutomatskoOdregjivanje() != m_mnozioci.DajAutomatskoOdregjivanje())
                m_bZajednickoAutomatsko = 0;
            // Once the codes differ, -1 sticks. For 21, 11, 21 the second sets -1, and the third,
            // differing from -1, sets it again.
            if (kod != m_nKodOblika) m_nKodOblika = -1;
        }
        // Closed only here, since m refers to data inside the position.
        mgr.closeobj(p);
    }
}

BOOL CDlgDodatakDuzinePoz::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    for (CEditDoubleWithRange* e : {&m_editKr, &m_editKd})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, 3);
        e->SetRange(-1000, 1000);
    }
    // An empty edit stands for positions with different values; OnEditNKillFocus skips it, so
    // leaving it untouched does not make the value common.
    if (m_bZajednickoKr)
        m_editKr.SetValue(m_mnozioci.DajMnozilacUzPoluprecnikKrivineKuke());
    else
        m_editKr.SetEmpty();
    if (m_bZajednickoKd)
        m_editKd.SetValue(m_mnozioci.DajMnozilacUzPrecnikSipke());
    else
        m_editKd.SetEmpty();
    m_btn1281.SetCheck(!m_bZajednickoKoristeSe             ? BST_INDETERMINATE
                       : m_mnozioci.DajKoristeSeMnozioci() ? BST_CHECKED
                                                           : BST_UNCHECKED);
    m_btn1283.SetCheck(!m_bZajednickoAutomatsko                 ? BST_INDETERMINATE
                       : m_mnozioci.DajAutomatskoOdregjivanje() ? BST_CHECKED
                                                                : BST_UNCHECKED);
    // The order matters: NapuniKombo reads the arrays built by NapraviTabelu and may change the
    // multipliers, which the formula then has to show.
    NapraviTabelu();
    NapuniKombo();
    Omoguci();
    PrikaziFormulu();
    return TRUE;
}

// Fills parallel arrays in table order, so one index serves as combo row, code, multipliers and
// picture.
void CDlgDodatakDuzinePoz::NapraviTabelu()
{
    m_kodovi.RemoveAll(), m_nKodovi.RemoveAll(), m_Kr.RemoveAll(), m_Kd.RemoveAll(),
        m_slikeKodova.RemoveAll();
    for (int i = 0; i < kBrojKodova; ++i)
    {
        m_kodovi.Add(kTabela[i].tekst);
        m_nKodovi.Add(kTabela[i].kod);
        m_Kr.Add(kTabela[i].kr);
        m_Kd.Add(kTabela[i].kd);
        m_slikeKodova.Add(kPrvaSlika + i);
    }
}

// Gives -1 when the positions have no common code or the table lacks it; the callers use that to
// clear the combo's selection and show the plain picture.
int CDlgDodatakDuzinePoz::RedKoda() const
{
    for (int i = 0; i < m_nKodovi.GetSize(); ++i)
        if (m_nKodovi[i] == m_nKodOblika) return i;
    return -1;
}

void CDlgDodatakDuzinePoz::NapuniKombo()
{
    m_cmbKod.ResetContent();
    for (int i = 0; i < m_kodovi.GetSize(); ++i)
    {
        CString tekst;
        tekst.Format(L" %s", m_kodovi[i].GetString());
        m_cmbKod.AddString(tekst);
    }
    const int red = RedKoda();
    // The code of the bars is shown only when all positions determine it automatically; otherwise
    // the combo has no selection.
    if (m_bZajednickoAutomatsko && m_mnozioci.DajAutomatskoOdregjivanje())
    {
        m_cmbKod.SetCurSel(red);
        // Automatic positions with the correction off and both multipliers zero take the table's
        // values at once: a bar of code 21 gets -1 and -2. OnKod reads the selected row, so
        // SetCurSel has to come first; setting the selection from code sends no change
        // notification, hence the direct call.
        if (red >= 0 && !m_mnozioci.DajKoristeSeMnozioci() &&
            m_mnozioci.DajMnozilacUzPoluprecnikKrivineKuke() == 0 &&
            m_mnozioci.DajMnozilacUzPrecnikSipke() == 0)
        {
            m_mnozioci.PostaviMnozilacUzPoluprecnikKrivineKuke(m_Kr[red]);
            m_mnozioci.PostaviMnozilacUzPrecnikSipke(m_Kd[red]);
            OnKod();
            return;
        }
        PrikaziSliku(red >= 0 ? m_slikeKodova[red] : kSlikaBezKoda);
        return;
    }
    m_cmbKod.SetCurSel(-1);
    PrikaziSliku(kSlikaBezKoda);
}

void CDlgDodatakDuzinePoz::PrikaziSliku(int slika)
{
    CBitmap nova;
    nova.LoadBitmap(slika);
    // Detach keeps the destructor of nova from deleting the bitmap that the control is about to
    // show.
    HBITMAP h = (HBITMAP)nova.Detach();
    m_slika.SetBitmap(h);
    // The old bitmap is deleted only after the control has received the new one, so it never
    // displays a deleted handle.
    if (m_hSlika) ::DeleteObject(m_hSlika);
    m_hSlika = h;
}

// Puts the multipliers of the selected row into the edits and m_mnozioci and marks them as common.
// Without a selection they stay as they were and only the picture and formula are refreshed.
// m_nKodOblika keeps the code found on the bars, whatever row the user picks.
void CDlgDodatakDuzinePoz::OnKod()
{
    const int red = m_cmbKod.GetCurSel();
    if (red >= 0 && red < m_Kr.GetSize())
    {
        m_editKr.SetValue(m_Kr[red]);
        m_editKd.SetValue(m_Kd[red]);
        m_mnozioci.PostaviMnozilacUzPoluprecnikKrivineKuke(m_Kr[red]);
        m_mnozioci.PostaviMnozilacUzPrecnikSipke(m_Kd[red]);
        m_bZajednickoKr = m_bZajednickoKd = 1;
    }
    PrikaziSliku(red >= 0 && red < m_slikeKodova.GetSize() ? m_slikeKodova[red] : kSlikaBezKoda);
    PrikaziFormulu();
}

void CDlgDodatakDuzinePoz::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1282) OnKod();
}

void CDlgDodatakDuzinePoz::OnKoristeSe()
{
    if (m_bZajednickoKoristeSe)
    {
        // GetCheck still returns the state before the click, so the new value is its opposite.
        const int da = m_btn1281.GetCheck() == BST_CHECKED ? 0 : 1;
        m_btn1281.SetCheck(da ? BST_CHECKED : BST_UNCHECKED);
        m_mnozioci.PostaviKoristeSeMnozioci(da);
    }
    else
    {
        // When the positions differ, the first click ticks the box for all of them; from then on
        // it toggles.
        m_mnozioci.PostaviKoristeSeMnozioci(1);
        m_btn1281.SetCheck(BST_CHECKED);
        m_bZajednickoKoristeSe = 1;
    }
    PrikaziFormulu();
}

void CDlgDodatakDuzinePoz::OnAutomatsko()
{
    if (m_bZajednickoAutomatsko)
    {
        const int da = m_btn1283.GetCheck() == BST_CHECKED ? 0 : 1;
        m_btn1283.SetCheck(da ? BST_CHECKED : BST_UNCHECKED);
        // Stored before NapuniKombo runs, as that method reads it to decide whether to select a
        // code.
        m_mnozioci.PostaviAutomatskoOdregjivanje(da);
        if (da)
        {
            NapuniKombo();
            // Switching to automatic replaces multipliers entered by hand with those of the table.
            // With no common code there is no row, and the entered ones remain.
            if (const int red = RedKoda(); red >= 0)
            {
                m_mnozioci.PostaviMnozilacUzPoluprecnikKrivineKuke(m_Kr[red]);
                m_mnozioci.PostaviMnozilacUzPrecnikSipke(m_Kd[red]);
                m_editKr.SetValue(m_Kr[red]);
                m_editKd.SetValue(m_Kd[red]);
                m_bZajednickoKr = m_bZajednickoKd = 1;
            }
        }
    }
    else
    {
        m_mnozioci.PostaviAutomatskoOdregjivanje(1);
        m_btn1283.SetCheck(BST_CHECKED);
        m_bZajednickoAutomatsko = 1;
    }
    Omoguci();
    PrikaziFormulu();
}

void CDlgDodatakDuzinePoz::OnEditNKillFocus(int id)
{
    CEditDoubleWithRange& e = id == 1279 ? m_editKd : m_editKr;
    // The reference above falls back to the Kr edit for any other id, so the id is checked before
    // anything is written.
    if ((id != 1279 && id != 1280) || e.IsEmpty()) return;
    if (id == 1279)
    {
        m_mnozioci.PostaviMnozilacUzPrecnikSipke(e.GetValue());
        m_bZajednickoKd = 1;
    }
    else
    {
        m_mnozioci.PostaviMnozilacUzPoluprecnikKrivineKuke(e.GetValue());
        m_bZajednickoKr = 1;
    }
    PrikaziFormulu();
}

void CDlgDodatakDuzinePoz::Omoguci()
{
    // Hand entry needs automatic mode to be off for all positions; a mixed state locks the fields
    // too. Call this again after every change of the automatic setting.
    const BOOL rucno = m_bZajednickoAutomatsko && !m_mnozioci.DajAutomatskoOdregjivanje();
    m_editKr.EnableWindow(rucno);
    m_editKd.EnableWindow(rucno);
    m_cmbKod.EnableWindow(rucno);
}

void CDlgDodatakDuzinePoz::PrikaziFormulu()
{
    CWnd* labela = GetDlgItem(1291);
    if (!labela) return;
    // Numbers make sense for a single bar only, since radius and diameter come from the position;
    // otherwise the bare formula is shown.
    if (m_pozicije.GetSize() != 1)
    {
        labela->SetWindowText(kFormula);
        return;
    }
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_pozicije[0]));
    if (!p) return;
    CDokument* d = CDokument::getR(mgr);
    COblikovanjeArmatureItem item;
    // Shaping data set on the position itself takes precedence over that of the regulations in the
    // document.
    if (!p->GetPosebnoOblikovanje(item)) item = d->GetPropis().GetOblArm(*p);
    // Reads the document's length unit, so it must stay ahead of closing d.
    const CComplexUnit jedinica(CMeasurementUnit(d->GetJedinicaDuzineZaAcu(), 0));
    mgr.closeobj(d);
    mgr.closeobj(p);
    const double r = jedinica.ToLocal(item.GetR2() / 2), dd = jedinica.ToLocal(item.GetPrecnik());
    const double kr = m_mnozioci.DajMnozilacUzPoluprecnikKrivineKuke(),
                 kd = m_mnozioci.DajMnozilacUzPrecnikSipke();
    CString tekst;
    // The sign of kd is printed as the operator and its absolute value after it, while the total
    // uses the signed value. With kr = -1, r = 20, kd = -2 and d = 10 the label ends in "-1 · 20 -
    // 2 · 10 = -40" and the unit.
    tekst.Format(L"%s = %g \u00b7 %g %s %g \u00b7 %g = %g %s", kFormula, kr, r,
                 CToler::Manji(kd, 0, CToler::gDefltTol) ? L"-" : L"+", std::fabs(kd), dd, kd * dd + kr * r,
                 jedinica.Symbol().GetString());
    labela->SetWindowText(tekst);
}

BOOL CDlgDodatakDuzinePoz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only clicks on the two check boxes are handled here; all other commands, OK and Cancel
    // included, go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED)
    {
        if (LOWORD(wParam) == 1281) return OnKoristeSe(), TRUE;
        if (LOWORD(wParam) == 1283) return OnAutomatsko(), TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
