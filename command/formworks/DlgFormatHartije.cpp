/*
 * Lets the user choose a sheet size, its margins and a folding plan, with a live picture of the
 * result. Values come from the registry when the dialog opens, are kept in metres in the members
 * and the picture, and return to the registry on OK. Radio and list choices travel through
 * UpdateData, while typed numbers enter through OnEditNKillFocus. Nearly every change ends in
 * OsveziSliku, which recomputes the folds with IzracunajPregibe and rewrites the edits from the
 * stored values.
 */
#include "command/formworks/DlgFormatHartije.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CDlgFormatHartije, CDialog)

namespace
{
// Reading and writing share this section and the value names under it; a name changed on one side
// alone makes the stored setting fall back to its default.
const wchar_t kSekcija[] = L"Okvir Crteza";

// ISO 216 (A, B) and ISO 269 (C), rounded to whole millimetres.
const SFormatHartije kFormati[] = {
    {L"A0", 1.189, 0.841}, {L"A1", 0.841, 0.594},  {L"A2", 0.594, 0.42},   {L"A3", 0.42, 0.297},
    {L"A4", 0.297, 0.21},  {L"A5", 0.21, 0.148},   {L"A6", 0.148, 0.105},  {L"A7", 0.105, 0.074},
    {L"A8", 0.074, 0.052}, {L"A9", 0.052, 0.037},  {L"A10", 0.037, 0.026}, {L"B0", 1.414, 1.0},
    {L"B1", 1.0, 0.707},   {L"B2", 0.707, 0.5},    {L"B3", 0.5, 0.353},    {L"B4", 0.353, 0.25},
    {L"B5", 0.25, 0.176},  {L"B6", 0.176, 0.125},  {L"B7", 0.125, 0.088},  {L"B8", 0.088, 0.062},
    {L"B9", 0.062, 0.044}, {L"B10", 0.044, 0.031}, {L"C0", 1.297, 0.917},  {L"C1", 0.917, 0.648},
    {L"C2", 0.648, 0.458}, {L"C3", 0.458, 0.324},  {L"C4", 0.324, 0.229},  {L"C5", 0.229, 0.162},
    {L"C6", 0.162, 0.114}, {L"C7", 0.114, 0.081},  {L"C8", 0.081, 0.057},  {L"C9", 0.057, 0.04},
    {L"C10", 0.04, 0.028},
};
const int kBrojFormata = (int)(sizeof kFormati / sizeof kFormati[0]);

// These numbers tie the template to DoDataExchange and OnEditNKillFocus, so an edit must carry the
// same one in all three.
const int kEditSirina = 1191, kEditVisina = 1074, kEditSirinaStrane = 1192, kEditVisinaStrane = 1076;
const int kEditLevo = 1159, kEditGore = 1157, kEditDesno = 1160, kEditDole = 1158;

// Builds the dialog layout in code. The order of the items matters: it sets the tab order, and
// together with WS_GROUP it decides which radio buttons belong together.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgFormatHartije::IDD;
    t.caption = ZA_PREVOD(L"Okvir crteza");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 282, 346};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto D = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, int x, int y, int w, int h) {
        t.items.push_back({klasa, tekst, id, stil, 0, RECT{x, y, w, h}});
    };
    auto Edit = [&](int id, int x, int y)
    { D(L"Edit", L"", id, tab | WS_BORDER | ES_AUTOHSCROLL, x, y, 40, 12); };
    // The first radio of each pair adds WS_GROUP, so DDX_Radio yields 0 or 1 within that pair. The
    // combo style carries WS_GROUP as well, which ends the radio group before it.
    const DWORD radio = tab | BS_AUTORADIOBUTTON, combo = tab | CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP;
    D(L"Button", ZA_PREVOD(L"Uspravno"), 1091, radio | WS_GROUP, 13, 24, 100, 10);
    D(L"Button", ZA_PREVOD(L"Polozeno"), 1092, radio, 13, 49, 100, 10);
    D(L"Static", L"", 1075, v | WS_GROUP, 175, 11, 93, 56);
    D(L"Button", ZA_PREVOD(L"Standardan format"), 1093, radio | WS_GROUP, 13, 88, 120, 10);
    D(L"Button", ZA_PREVOD(L"Proizvoljni format"), 1094, radio, 13, 107, 120, 10);
    D(L"ComboBox", L"", 1000, combo, 172, 86, 94, 12);
    Edit(kEditSirina, 172, 104);
    D(L"Static", L"$$X", -1, v, 215, 106, 8, 9);
    Edit(kEditVisina, 226, 104);
    // BS_CHECKBOX does not toggle by itself; OnCommand flips the flag and sets the check mark.
    D(L"Button", ZA_PREVOD(L"Plan savijanja crteza"), 1197, tab | BS_CHECKBOX | WS_GROUP, 13, 140, 150, 10);
    D(L"Static", ZA_PREVOD(L"Format okvira"), -1, v, 13, 159, 120, 9);
    D(L"Button", ZA_PREVOD(L"Standardan format"), 1095, radio | WS_GROUP, 13, 173, 120, 10);
    D(L"Button", ZA_PREVOD(L"Proizvoljni format"), 1096, radio, 13, 192, 120, 10);
    D(L"ComboBox", L"", 1001, combo, 171, 171, 94, 12);
    Edit(kEditSirinaStrane, 171, 189);
    D(L"Static", L"$$X", -1, v, 214, 191, 8, 9);
    Edit(kEditVisinaStrane, 225, 189);
    D(L"Static", ZA_PREVOD(L"Tip"), -1, v, 13, 216, 60, 9);
    D(L"ComboBox", L"", 1002, combo, 171, 213, 94, 12);
    D(L"Static", ZA_PREVOD(L"Levo"), -1, v, 23, 276, 40, 9);
    Edit(kEditLevo, 23, 286);
    D(L"Static", ZA_PREVOD(L"Gore"), -1, v, 105, 267, 25, 9);
    Edit(kEditGore, 132, 265);
    D(L"Static", ZA_PREVOD(L"Desno"), -1, v, 227, 276, 40, 9);
    Edit(kEditDesno, 227, 286);
    D(L"Static", ZA_PREVOD(L"Dole"), -1, v, 105, 301, 25, 9);
    Edit(kEditDole, 132, 299);
    // The default button is created without WS_VISIBLE, and OnCommand swallows its click, so an
    // Enter that goes to it does not close the dialog.
    D(L"Button", L"DEF", 1050, WS_CHILD | BS_DEFPUSHBUTTON | WS_GROUP, 7, 322, 1, 1);
    D(L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, 157, 323, 55, 16);
    D(L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 220, 323, 55, 16);
    // Group boxes last, under the controls they frame.
    D(L"Button", ZA_PREVOD(L"Orijentacija"), -1, v | BS_GROUPBOX, 7, 4, 266, 65);
    // The caption is a placeholder; OnInitDialog finds this box and the margins box by number and
    // writes the translated title with the unit.
    D(L"Button", L"$$Format", 1189, v | BS_GROUPBOX, 7, 75, 266, 51);
    D(L"Button", L"", -1, v | BS_GROUPBOX, 7, 130, 266, 119);
    D(L"Button", L"$$Margine", 1190, v | BS_GROUPBOX, 7, 253, 266, 66);
    return t;
}

double Stranica(double v)
{
    return std::clamp(v, CDlgFormatHartije::kMinStranica, CDlgFormatHartije::kMaxStranica);
}
double Margina(double v)
{
    // Limits the upper end only; callers deal with negative values themselves.
    return std::min(v, CDlgFormatHartije::kMaxMargina);
}

// A side read from the registry: not greater than 0 (or not a number) gives the default.
double ProcitajStranicu(const wchar_t* ime, double podrazumevana)
{
    double v = podrazumevana;
    CRegUtility().ReadDouble(kSekcija, ime, v, podrazumevana, 1);
    return v > 0 ? Stranica(v) : podrazumevana;
}
// A margin read from the registry: below 0 (or not a number) gives 0.
double ProcitajMarginu(const wchar_t* ime, double podrazumevana)
{
    double v = podrazumevana;
    CRegUtility().ReadDouble(kSekcija, ime, v, podrazumevana, 1);
    return v >= 0 ? Margina(v) : 0.0;
}

// The format nearest to the size by |a - long side| + |b - short side| (the first of equal
// ones), and whether it matches within the tolerance.
int NajbliziFormat(double duza, double kraca, bool& tacan)
{
    int najbolji = 0;
    double najmanja = 0;
    for (int i = 0; i < kBrojFormata; ++i)
    {
        const double d = std::fabs(duza - kFormati[i].duza) + std::fabs(kraca - kFormati[i].kraca);
        // The strict comparison keeps the earlier format on a tie. For 0.43 x 0.30 the nearest is
        // A3, at 0.01 + 0.003 = 0.013, and the match is then not exact.
        if (i == 0 || d < najmanja) najbolji = i, najmanja = d;
    }
    tacan = CToler::Jednaki(najmanja, 0, CToler::gDefltTol);
    return najbolji;
}

// The number of panels of a length folded to a panel: the ratio rounded up, a length within
// the tolerance above a multiple not counting; kept between 1 and one panel more than folds.
int BrojPanela(double duzina, double panel, double tolerancija)
{
    // Taking the tolerance off first keeps 0.594 over panels of 0.297 at 2, even if rounding puts
    // the ratio slightly above 2.
    double n = std::ceil((duzina - tolerancija) / panel);
    // Written as a negation so that a ratio that is not a number also ends up as 1.
    if (!(n >= 1)) n = 1;
    return (int)std::min(n, (double)kMaxPregiba + 1);
}
} // namespace

// Fills the two lists with fold positions measured from the start of the width and of the height.
// All lengths must be in one unit, and unitsPerMetre says how many of them make a metre, so 1
// means metres.
void IzracunajPregibe(double W, double H, double w, double h, double leftMargin, bool filingStrip,
                      CArray<double, double>& pregibiX, CArray<double, double>& pregibiY,
                      double unitsPerMetre)
{
    // Both lists are emptied first, so a sheet that needs no folds returns empty lists and not
    // those of an earlier call.
    pregibiX.RemoveAll();
    pregibiY.RemoveAll();
    const CToler& tol = CToler::gDefltTol;
    const double tolerancija = tol.GetTackaToler() * unitsPerMetre;

    // Across the height: the top strip no narrower than g.
    int n = BrojPanela(H, h, tolerancija);
    const double g = std::min(0.05 * unitsPerMetre, 0.5 * h);
    // What is left above the last regular fold. For H = 0.62 and h = 0.297 there are 3 panels and
    // r = 0.026, less than g = 0.05, so the folds go to 0.297 and 0.57 and not to 0.297 and 0.594.
    const double r = H - (n - 1) * h;
    if (!CToler::Manji(r, g, tol) || n < 2)
    {
        for (int i = 1; i < n; ++i)
            pregibiY.Add(i * h);
    }
    else
    {
        for (int i = 1; i < n - 1; ++i)
            pregibiY.Add(i * h);
        // Moving the last fold down widens the top strip to g and shortens the panel below it. As
        // g is at most half of h, that panel keeps at least about half its height.
        pregibiY.Add(H - g);
    }

    // Across the width, without the filing strip of form A.
    double f = 0;
    if (filingStrip && CToler::ManjiJednak(leftMargin, w / 2, tol) &&
        CToler::ManjiJednak(leftMargin, W / 2, tol))
    {
        // The strip is taken off both sheet and panel and added back as the offset f. With w =
        // 0.21 and a margin of 0.025, a full first panel is 0.185 wide after the strip, so its
        // fold falls at 0.21 from the sheet's edge.
        W -= leftMargin;
        w -= leftMargin;
        f = leftMargin;
    }
    n = BrojPanela(W, w, tolerancija);
    // An odd number of panels means an even number of folds, so the last panel faces the same way
    // as the first.
    if (n % 2 == 0) ++n;
    if (n == 1) return;
    const double L = W - w, q = 0.33 * w;
    // Even shared equally, the folded part would give panels narrower than a third of w. The folds
    // are then set q apart and the last panel takes what remains: for W = 0.25 and w = 0.21
    // without a strip they fall at 0.0693 and 0.1386, leaving 0.1114.
    if (CToler::Manji(L / (n - 1), q, tol))
    {
        for (int i = 1; i < n; ++i)
            pregibiX.Add(f + i * q);
        return;
    }
    // Starts with i panels of full width, then j = 2 equal narrower ones of width s, then a last
    // panel of full width w; i + j + 1 stays equal to n.
    int i = n - 3, j = 2;
    double s = (L - i * w) / j;
    // While the narrow panels are too thin, two full ones are given up to them. For W = 0.7 and w
    // = 0.21, n is 5 and s is 0.035, below 0.0693, so i drops to 0, j rises to 4 and s becomes
    // 0.1225. At i = 0, s is L / (n - 1), which the check above has already found wide enough.
    while (CToler::Manji(s, q, tol) && i >= 2)
    {
        i -= 2, j += 2;
        s = (L - i * w) / j;
    }
    for (int k = 1; k <= i; ++k)
        pregibiX.Add(f + k * w);
    for (int k = 1; k <= j; ++k)
        pregibiX.Add(f + i * w + k * s);
}

// The dialog is constructed from IDD alone, so this has to run before it is first shown.
void CDlgFormatHartije::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

// Returns the shared constant table and its length; the caller must not free it.
const SFormatHartije* CDlgFormatHartije::Formati(int& broj)
{
    broj = kBrojFormata;
    return kFormati;
}

CDlgFormatHartije::CDlgFormatHartije(CWnd* parent) : CDialog(IDD, parent) {}

// The edits are bound as controls without values, so UpdateData neither reads nor writes the typed
// sizes and margins.
void CDlgFormatHartije::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1075, m_Slika);
    DDX_Control(dx, 1000, m_cmbFormat);
    DDX_Control(dx, 1001, m_cmbFormatStrane);
    DDX_Control(dx, 1002, m_cmbDin);
    DDX_Control(dx, kEditSirina, m_editSirina);
    DDX_Control(dx, kEditVisina, m_editVisina);
    DDX_Control(dx, kEditSirinaStrane, m_editSirinaStrane);
    DDX_Control(dx, kEditVisinaStrane, m_editVisinaStrane);
    DDX_Control(dx, kEditLevo, m_editLevo);
    DDX_Control(dx, kEditGore, m_editGore);
    DDX_Control(dx, kEditDesno, m_editDesno);
    DDX_Control(dx, kEditDole, m_editDole);
    DDX_Radio(dx, 1091, m_nOrijentacija);
    DDX_Radio(dx, 1093, m_nVrstaFormata);
    DDX_Radio(dx, 1095, m_nVrstaFormataStrane);
    DDX_CBIndex(dx, 1000, m_nFormat);
    DDX_CBIndex(dx, 1001, m_nFormatStrane);
    DDX_CBIndex(dx, 1002, m_nVrstaDin);
}

void CDlgFormatHartije::UcitajIzRegistra()
{
    m_Velicina.Set(ProcitajStranicu(L"Sirina", 0.42), ProcitajStranicu(L"Visina", 0.297));
    m_Slika.m_dMarginaGore = ProcitajMarginu(L"Margina Gore", 0.005);
    m_Slika.m_dMarginaDole = ProcitajMarginu(L"Margina Dole", 0.005);
    m_Slika.m_dMarginaLevo = ProcitajMarginu(L"Margina Levo", 0.025);
    m_Slika.m_dMarginaDesno = ProcitajMarginu(L"Margina Desno", 0.005);
    CRegUtility reg;
    int polozeno = 1;
    reg.ReadInt(kSekcija, L"Polozeno", polozeno, 1, 1);
    // Any stored value other than 1 counts as upright, which keeps the radio index at 0 or 1.
    m_nOrijentacija = polozeno == 1 ? 1 : 0;
    m_dSirinaStrane = ProcitajStranicu(L"SirinaStrane", 0.42);
    m_dVisinaStrane = ProcitajStranicu(L"VisinaStrane", 0.297);
    reg.ReadInt(kSekcija, L"VrstaDin", m_nVrstaDin, 0, 1);
    int plan = 0;
    reg.ReadInt(kSekcija, L"PlanSav", plan, 0, 1);
    m_bPlanSavijanja = plan != 0;
}

BOOL CDlgFormatHartije::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_Slika.Invalidate();

    UcitajIzRegistra();
    bool tacan = false;
    for (int i = 0; i < kBrojFormata; ++i)
        m_cmbFormat.AddString(kFormati[i].ime);
    // The list is created without CBS_SORT and filled in table order, so a list index is also an
    // index into kFormati.
    m_nFormat = NajbliziFormat(m_Velicina.GetX(), m_Velicina.GetY(), tacan);
    m_nVrstaFormata = tacan ? 0 : 1;

    int jedinica = 0;
    // Used when no document can be opened: unit 0 and a hundredth of a metre per drawing unit.
    double metaraPoJedinici = 0.01;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            jedinica = d->GetJedinicaDuzineZaAcu();
            metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            // An object opened for reading must be closed again; this is done only when the open
            // succeeded.
            mgr.closeobj(d);
        }
    }
    const CComplexUnit duzina(CMeasurementUnit(jedinica, 0));
    const int decimale = gfnAcuEditBrojDecimala(metaraPoJedinici);
    for (CEditDoubleWithRange* e : {&m_editSirina, &m_editVisina, &m_editSirinaStrane, &m_editVisinaStrane,
                                    &m_editLevo, &m_editGore, &m_editDesno, &m_editDole})
    {
        e->SetComplexUnit(duzina);
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        // Sides and margins get the same lower bound here; the stricter rule for sides, above 0,
        // is applied in OnEditNKillFocus.
        e->SetMinRange(0);
    }
    CString naslov;
    naslov.Format(L"%s [%s]", gPyLang.Do(L"Format okvira"), duzina.Symbol().GetString());
    GetDlgItem(1189)->SetWindowText(naslov);
    naslov.Format(L"%s [%s]", gPyLang.Do(L"Margine"), duzina.Symbol().GetString());
    GetDlgItem(1190)->SetWindowText(naslov);

    CheckDlgButton(1197, m_bPlanSavijanja ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < kBrojFormata; ++i)
        m_cmbFormatStrane.AddString(kFormati[i].ime);
    // The panel's height is passed as the long side, in line with OnFormatStrane, which sets an A4
    // panel to 0.21 wide and 0.297 high.
    m_nFormatStrane = NajbliziFormat(m_dVisinaStrane, m_dSirinaStrane, tacan);
    m_nVrstaFormataStrane = tacan ? 0 : 1;
    m_cmbDin.AddString(L"DIN 824 - A");
    m_cmbDin.AddString(L"DIN 824 - C");

    // Must come before OsveziSliku and after the lists are filled. OsveziSliku begins by reading
    // the controls, so the chosen indexes would be overwritten by those of untouched radios and
    // lists.
    UpdateData(FALSE);
    OsveziSliku();
    OsveziKontrole();
    return TRUE;
}

void CDlgFormatHartije::OsveziSliku()
{
    UpdateData(TRUE);
    const bool polozeno = m_nOrijentacija == 1;
    // m_Velicina is kept as for a laid sheet and is swapped here when upright: A3, stored as 0.42
    // x 0.297, is shown 0.297 wide and 0.42 high. The stored value does not change with the
    // orientation.
    const double sirina = polozeno ? m_Velicina.GetX() : m_Velicina.GetY();
    const double visina = polozeno ? m_Velicina.GetY() : m_Velicina.GetX();
    m_Slika.m_Velicina.Set(sirina, visina);
    if (m_bPlanSavijanja)
    {
        m_Slika.m_dSirinaStrane = m_dSirinaStrane;
        m_Slika.m_dVisinaStrane = m_dVisinaStrane;
        // The left margin doubles as the filing strip, which applies to the first entry of the
        // list, form A. Margin and sizes are in metres, hence the scale of 1.
        IzracunajPregibe(sirina, visina, m_dSirinaStrane, m_dVisinaStrane, m_Slika.m_dMarginaLevo,
                         m_nVrstaDin == 0, m_Slika.m_PregibiX, m_Slika.m_PregibiY, 1);
    }
    else
    {
        // Zero panel sizes and empty lists remove the folding plan from the picture, while the
        // dialog's own panel size is kept for when the plan is turned on again.
        m_Slika.m_dSirinaStrane = m_Slika.m_dVisinaStrane = 0;
        m_Slika.m_PregibiX.RemoveAll();
        m_Slika.m_PregibiY.RemoveAll();
    }
    m_Slika.Invalidate();
    // The edits are rewritten on each refresh, so they follow a change of orientation or of format
    // as well as a value brought into range.
    m_editSirina.SetValue(sirina);
    m_editVisina.SetValue(visina);
    m_editLevo.SetValue(m_Slika.m_dMarginaLevo);
    m_editGore.SetValue(m_Slika.m_dMarginaGore);
    m_editDesno.SetValue(m_Slika.m_dMarginaDesno);
    m_editDole.SetValue(m_Slika.m_dMarginaDole);
    m_editSirinaStrane.SetValue(m_dSirinaStrane);
    m_editVisinaStrane.SetValue(m_dVisinaStrane);
}

void CDlgFormatHartije::OsveziKontrole()
{
    UpdateData(TRUE);
    const BOOL slobodan = m_nVrstaFormata == 1;
    m_editSirina.EnableWindow(slobodan);
    m_editVisina.EnableWindow(slobodan);
    m_cmbFormat.EnableWindow(!slobodan);
    // An index of -1 means nothing is selected; the size then stays as it is. Otherwise going back
    // to a standard format replaces a typed size with the one from the table.
    if (!slobodan && m_nFormat >= 0 && m_nFormat < kBrojFormata)
    {
        m_Velicina.Set(kFormati[m_nFormat].duza, kFormati[m_nFormat].kraca);
        OsveziSliku();
    }
    const BOOL plan = m_bPlanSavijanja != 0, slobodnaStrana = m_nVrstaFormataStrane == 1;
    // A panel edit needs both the folding plan and the free format; the panel list needs the plan
    // and the standard format.
    m_editSirinaStrane.EnableWindow(plan && slobodnaStrana);
    m_editVisinaStrane.EnableWindow(plan && slobodnaStrana);
    m_cmbFormatStrane.EnableWindow(plan && !slobodnaStrana);
    m_cmbDin.EnableWindow(plan);
    GetDlgItem(1095)->EnableWindow(plan);
    GetDlgItem(1096)->EnableWindow(plan);
}

void CDlgFormatHartije::OnFormatStrane()
{
    UpdateData(TRUE);
    if (m_nFormatStrane >= 0 && m_nFormatStrane < kBrojFormata)
    {
        m_dSirinaStrane = kFormati[m_nFormatStrane].kraca;
        m_dVisinaStrane = kFormati[m_nFormatStrane].duza;
    }
    // Runs even without a valid selection, so the picture is refreshed with the previous panel
    // size.
    OsveziSliku();
}

BOOL CDlgFormatHartije::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        UpdateData(TRUE);
        if (id == 1000 && m_nFormat >= 0 && m_nFormat < kBrojFormata)
        {
            m_Velicina.Set(kFormati[m_nFormat].duza, kFormati[m_nFormat].kraca);
            OsveziSliku();
        }
        else if (id == 1001)
            OnFormatStrane();
        else if (id == 1002)
            OsveziSliku();
        // Selection changes end here for any list, so the base class does not see them.
        return TRUE;
    }
    if (kod == BN_CLICKED)
    {
        switch (id)
        {
        case 1091:
        case 1092:
            OsveziSliku();
            return TRUE;
        case 1093:
        case 1094:
            OsveziKontrole();
            return TRUE;
        case 1197:
            m_bPlanSavijanja = !m_bPlanSavijanja;
            CheckDlgButton(1197, m_bPlanSavijanja ? BST_CHECKED : BST_UNCHECKED);
            OsveziKontrole();
            OsveziSliku();
            return TRUE;
        case 1095:
            // The controls are switched first, then the panel takes its size from the list, which
            // discards a typed one. The free format below keeps the current size as the starting
            // point for typing.
            OsveziKontrole();
            OnFormatStrane();
            return TRUE;
        case 1096:
            OsveziKontrole();
            OsveziSliku();
            return TRUE;
        case 1050:
            return TRUE;
        }
    }
    // Clicks on OK and Cancel match no case and reach the base class, which leads to OnOK or to
    // closing without it.
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgFormatHartije::OnEditNKillFocus(int id)
{
    // A side not greater than 0 and a margin below 0 put the value back; the others are held to
    // their range.
    auto Nova = [](CEditDoubleWithRange& edit, double tekuca, bool stranica, double& nova)
    {
        const double v = edit.GetValue();
        const bool ispravna = stranica ? v > 0 : v >= 0;
        nova = stranica ? Stranica(v) : Margina(v);
        // A value that is invalid or equals the current one changes nothing, but the edit is
        // rewritten. So a side typed above the maximum, when the maximum is already set, shows the
        // maximum again.
        if (ispravna && nova != tekuca) return true;
        edit.SetValue(tekuca);
        return false;
    };
    double nova = 0;
    if (id == kEditSirina || id == kEditVisina)
    {
        // Finds which stored coordinate the edit shows. Laid, the width edit is axis 0 and the
        // height edit axis 1; upright it is the reverse, so typing 0.3 as the width of an upright
        // sheet changes Y.
        const unsigned osa = (id == kEditSirina) == (m_nOrijentacija == 1) ? 0 : 1;
        CEditDoubleWithRange& edit = id == kEditSirina ? m_editSirina : m_editVisina;
        if (!Nova(edit, osa == 0 ? m_Velicina.GetX() : m_Velicina.GetY(), true, nova)) return;
        m_Velicina.SetCoord(osa, nova);
        OsveziSliku();
        return;
    }
    struct SPolje
    {
        int id;
        CEditDoubleWithRange* edit;
        double* vrednost;
        bool stranica;
    };
    // Pairs each remaining edit with the value it changes and the rule it follows, a side or a
    // margin. A new edit of this kind needs a row here, or its typed value is ignored.
    const SPolje polja[] = {
        {kEditSirinaStrane, &m_editSirinaStrane, &m_dSirinaStrane, true},
        {kEditVisinaStrane, &m_editVisinaStrane, &m_dVisinaStrane, true},
        {kEditLevo, &m_editLevo, &m_Slika.m_dMarginaLevo, false},
        {kEditGore, &m_editGore, &m_Slika.m_dMarginaGore, false},
        {kEditDesno, &m_editDesno, &m_Slika.m_dMarginaDesno, false},
        {kEditDole, &m_editDole, &m_Slika.m_dMarginaDole, false},
    };
    for (const SPolje& p : polja)
        if (p.id == id)
        {
            if (!Nova(*p.edit, *p.vrednost, p.stranica, nova)) return;
            *p.vrednost = nova;
            // A margin needs the full refresh too, because the left one shifts the folds of form
            // A.
            OsveziSliku();
            return;
        }
}

void CDlgFormatHartije::OnOK()
{
    // Brings the orientation and the list choices up to date before they are stored.
    UpdateData(TRUE);
    CRegUtility reg;
    // The sides are stored as for a laid sheet and the orientation separately, so UcitajIzRegistra
    // can load them without swapping.
    reg.WriteDouble(kSekcija, L"Sirina", m_Velicina.GetX(), 3, 1);
    reg.WriteDouble(kSekcija, L"Visina", m_Velicina.GetY(), 3, 1);
    reg.WriteDouble(kSekcija, L"Margina Gore", m_Slika.m_dMarginaGore, 3, 1);
    reg.WriteDouble(kSekcija, L"Margina Dole", m_Slika.m_dMarginaDole, 3, 1);
    reg.WriteDouble(kSekcija, L"Margina Levo", m_Slika.m_dMarginaLevo, 3, 1);
    reg.WriteDouble(kSekcija, L"Margina Desno", m_Slika.m_dMarginaDesno, 3, 1);
    reg.WriteInt(kSekcija, L"Polozeno", m_nOrijentacija == 1 ? 1 : 0, 3, 1);
    reg.WriteDouble(kSekcija, L"SirinaStrane", m_dSirinaStrane, 3, 1);
    reg.WriteDouble(kSekcija, L"VisinaStrane", m_dVisinaStrane, 3, 1);
    reg.WriteInt(kSekcija, L"VrstaDin", m_nVrstaDin, 3, 1);
    reg.WriteInt(kSekcija, L"PlanSav", m_bPlanSavijanja ? 1 : 0, 3, 1);
    // Comes last, since the base class closes the dialog.
    CDialog::OnOK();
}
