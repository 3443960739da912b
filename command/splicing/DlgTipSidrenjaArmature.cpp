/*
 * Runs one dialog in three modes: anchoring a bar end, obtaining a single length, and dividing a
 * bar into lapped parts. The length ls comes from the standard, by concrete, steel and bar, or
 * from n times the diameter, and passes through the edit fields into m_pregled, whose m_bIspravno
 * decides in the anchorage mode whether OK is enabled. Edit fields, m_defaults and m_dDuzinaSipke
 * hold metres, while the lengths in m_pregled and m_data are in drawing units, with UJedinice
 * converting between them. Settings are kept in m_defaults, a copy of gDefaultSidrenjeData that
 * returns to the global in OnOK, so Cancel discards them.
 */
#include "command/splicing/DlgTipSidrenjaArmature.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>

namespace
{
enum
{
    kNaslov = 1075,
    kOblikNaslov = 1179,
    kOblik = 1050,
    kObrni = 1173,
    // The three length choices need consecutive ids: OnInitDialog selects one as kLs1 plus the
    // choice 0 to 2, and CheckRadioButton takes kLs1 to kLsN as a range.
    kLs1 = 1091,
    kLs2 = 1092,
    kLsN = 1093,
    kLsNOznaka = 1182,
    kBetonNaslov = 1171,
    kBeton = 1169,
    kNNaslov = 1142,
    kN = 1124,
    kPregled = 1172,
    kLsOkvir = 1180,
    kLs = 1074,
    kLsJedinica = 1174,
    kDefault = 1161,
    kCelaPozicija = 1162,
    kDrugiPar = 1164,
    kUniformno = 1165,
    kLinijaDuzine = 1076,
    kD1Naslov = 1177,
    kD1 = 1159,
    kD1Jedinica = 1175,
    kD2Naslov = 1178,
    kD2 = 1160,
    kD2Jedinica = 1176,
    kDelovi = 1163,
};

// Length comparisons go through this tolerance, so a value that has been converted to drawing
// units and back still counts as unchanged.
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Builds the layout for the three modes together; OnInitDialog then hides, relabels or moves what
// the current mode does not use. The rectangles hold x, y, width and height rather than the right
// and bottom edges that RECT names suggest.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgTipSidrenjaArmature::IDD;
    t.caption = ZA_PREVOD(L"Sidrenje armature");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 330, 196};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto S = [&](int id, const wchar_t* text, RECT r) { t.items.push_back({L"Static", text, id, v, 0, r}); };
    S(kNaslov, L"", RECT{5, 5, 320, 10});
    S(kOblikNaslov, ZA_PREVOD(L"Oblik sidrenja"), RECT{5, 20, 60, 10});
    t.items.push_back({L"Button", L"", kOblik, tab | BS_PUSHBUTTON, 0, RECT{5, 32, 50, 26}});
    t.items.push_back({L"Button", L"", kObrni, tab | BS_PUSHBUTTON, 0, RECT{58, 32, 16, 16}});
    // WS_GROUP starts the radio group here, and the two buttons after it join by leaving the style
    // out, so checking one clears the others.
    t.items.push_back({L"Button", ZA_PREVOD(L"ls = ls1"), kLs1, tab | BS_AUTORADIOBUTTON | WS_GROUP, 0,
                       RECT{80, 20, 70, 10}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"ls = ls2"), kLs2, tab | BS_AUTORADIOBUTTON, 0, RECT{80, 32, 70, 10}});
    t.items.push_back({L"Button", L"", kLsN, tab | BS_AUTORADIOBUTTON, 0, RECT{80, 44, 10, 10}});
    // The radio button before it has no text of its own, so this label stands in for it. SS_NOTIFY
    // is what makes a static control send its clicks to OnCommand.
    t.items.push_back({L"Static", L"", kLsNOznaka, v | SS_NOTIFY, 0, RECT{92, 44, 60, 10}});
    S(kBetonNaslov, ZA_PREVOD(L"Tip sidrenja"), RECT{5, 78, 50, 10});
    t.items.push_back(
        {L"ComboBox", L"", kBeton, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0, RECT{60, 76, 95, 80}});
    S(kNNaslov, ZA_PREVOD(L"n = "), RECT{5, 94, 20, 10});
    t.items.push_back({L"Edit", L"", kN, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{30, 92, 40, 12}});
    t.items.push_back({L"Button", L"", kLsOkvir, v | BS_GROUPBOX, 0, RECT{5, 108, 150, 26}});
    S(-1, ZA_PREVOD(L"ls = "), RECT{10, 119, 20, 10});
    t.items.push_back({L"Edit", L"", kLs, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{30, 117, 60, 12}});
    S(kLsJedinica, L"", RECT{94, 119, 20, 10});
    S(kD1Naslov, ZA_PREVOD(L"d1 ="), RECT{5, 140, 70, 10});
    t.items.push_back({L"Edit", L"", kD1, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{78, 138, 50, 12}});
    // Lies exactly over kD1 and starts hidden. The division mode shows it and hides kD1, so the
    // two must not be visible together.
    t.items.push_back({L"Edit", L"", kDelovi, WS_CHILD | WS_TABSTOP | WS_BORDER, 0, RECT{78, 138, 50, 12}});
    S(kD1Jedinica, L"", RECT{132, 140, 20, 10});
    S(kD2Naslov, ZA_PREVOD(L"d2 ="), RECT{5, 154, 70, 10});
    t.items.push_back({L"Edit", L"", kD2, tab | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{78, 152, 50, 12}});
    S(kD2Jedinica, L"", RECT{132, 154, 20, 10});
    auto C = [&](int id, const wchar_t* text, RECT r) {
        t.items.push_back({L"Button", text, id, tab | BS_AUTOCHECKBOX, 0, r});
    };
    C(kDrugiPar, ZA_PREVOD(L"Nastavljanje armature"), RECT{5, 62, 80, 10});
    C(kUniformno, ZA_PREVOD(L"Uniformna podela"), RECT{88, 62, 70, 10});
    C(kDefault, ZA_PREVOD(L"Postavi za default"), RECT{5, 168, 90, 10});
    C(kCelaPozicija, ZA_PREVOD(L"Cela pozicija"), RECT{5, 180, 90, 10});
    t.items.push_back({L"Edit", L"", kPregled, v | WS_BORDER | ES_READONLY, 0, RECT{165, 20, 160, 150}});
    S(kLinijaDuzine, L"", RECT{165, 5, 160, 10});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON | WS_GROUP, 0, RECT{210, 176, 55, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{270, 176, 55, 16}});
    return t;
}
} // namespace

// Has to run before the dialog is created, because the constructor refers to the template by IDD
// alone.
void CDlgTipSidrenjaArmature::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

// Takes the bar length L and the required lap ls, keeps either the part length p or the count n,
// and works out the other together with o, the lap actually made. poBroju matters in uniform
// division only; otherwise n is derived from p. On false, o may already have been overwritten, so
// callers pass local variables and drop them.
bool CDlgTipSidrenjaArmature::DivideUniformly(double L, double ls, int& n, double& p, double& o, int poBroju,
                                              int uniformno)
{
    const CToler& tol = Tol();
    o = 0;
    if (!uniformno)
    {
        o = ls;
        // A part not longer than the lap leaves nothing to advance by.
        if (CToler::Veci(ls, L, tol) || CToler::Veci(p, L, tol) || CToler::ManjiJednak(p, ls, tol))
            return false;
        // The first part covers p and each further one advances by p - ls, so the count is rounded
        // up while p stays as typed and the last part may be shorter. With L = 12, p = 5 and ls =
        // 1, 7 / 4 + 1 = 2.75 gives n = 3.
        const double c = (L - p) / (p - ls) + 1;
        n = (int)c;
        if (c > n) ++n;
        // Reached when p equals L within the tolerance: a single part has no neighbour to lap
        // with, so the lap set above is taken back.
        if (n <= 1)
        {
            n = 1;
            o = 0;
        }
        return true;
    }
    if (poBroju)
    {
        if (n < 1) return false;
        if (n == 1)
        {
            p = L;
            return true;
        }
        // The laps alone must not use up more than the bar: with L = 10 and ls = 1, n = 11 is
        // still accepted and n = 12 is refused.
        if (CToler::Veci((n - 1) * ls, L, tol)) return false;
        // The parts together are longer than the bar by n - 1 laps. For L = 10, n = 3 and ls = 1,
        // each part is (10 + 2) / 3 = 4.
        p = (L + (n - 1) * ls) / n;
        o = ls;
        return true;
    }
    if (CToler::Veci(p, L, tol) || CToler::ManjiJednak(p, ls, tol)) return false;
    // One part covers the bar, and o stays 0 from the top of the method.
    if (CToler::Jednaki(p, L, tol))
    {
        n = 1;
        return true;
    }
    // Without a lap the parts only have to cover the bar.
    if (CToler::Jednaki(ls, 0, tol))
    {
        // Taking the tolerance off before rounding up keeps noise from adding a part: 2.5 becomes
        // 3, but a quotient a hair above 2 stays 2. This case must be settled before the search
        // below, which divides by ls.
        n = (int)std::ceil(L / p - tol.GetTackaToler());
        return true;
    }
    // The search starts at 2 because the lap formula divides by k - 1, and just below L / p
    // because fewer parts cannot cover the bar. It ends at the largest k for which k - 1 laps
    // still fit into L, the same limit as in division by count.
    const int prvi = std::max(2, (int)(L / p) - 1), poslednji = (int)(L / ls) + 1;
    for (int k = prvi; k <= poslednji; ++k)
    {
        // With p fixed, the surplus k * p - L is shared evenly among the k - 1 laps, and the first
        // k whose lap reaches ls wins. For L = 10, p = 4 and ls = 0.5, k = 2 gives -2 and k = 3
        // gives 1, so n = 3 and o = 1, more than was required.
        const double x = (k * p - L) / (k - 1);
        if (CToler::VeciJednak(x, ls, tol))
        {
            n = k;
            o = x;
            return true;
        }
    }
    return false;
}

// The position number is left out when negative, though 0 is shown; the quantity is left out when
// it is 0 or less.
CString CDlgTipSidrenjaArmature::NaslovnaLinija(CPodaciZaDlgTipSidrenja const& data)
{
    CString naslov, deo;
    if (data.m_nBrojPozicije >= 0)
    {
        deo.Format(L"%s:%d, ", gPyLang.Do(L"POZ"), data.m_nBrojPozicije);
        naslov += deo;
    }
    if (data.m_nKolicina > 0)
    {
        deo.Format(L"%s=%d, ", gPyLang.Do(L"n"), data.m_nKolicina);
        naslov += deo;
    }
    deo.Format(L"\u00d8 %s  [%s]", data.m_strOblArm.GetString(), data.m_strCelik.GetString());
    return naslov + deo;
}

// Takes both lengths in metres and writes them in the drawing's unit. The lap in brackets appears
// only when it is above 0, so an undivided bar shows its length alone.
CString CDlgTipSidrenjaArmature::LinijaDuzine(double duzina, double preklop, int jedinica,
                                              double metaraPoJedinici)
{
    const CComplexUnit unit(CMeasurementUnit(jedinica, 0));
    const int decimale = gfnAcuEditBrojDecimala(metaraPoJedinici);
    auto broj = [&](double m)
    {
        CString s;
        s.Format(L"%.*f", decimale, unit.ToLocal(m));
        gfnDoubleFormatMinimizer(s);
        return s;
    };
    const CString simbol = unit.Symbol();
    CString tekst;
    if (preklop > 0)
        tekst.Format(L"%s = %s %s  [%s = %s %s]", gPyLang.Do(L"Duzina"), broj(duzina).GetString(),
                     simbol.GetString(), gPyLang.Do(L"ls,ef"), broj(preklop).GetString(), simbol.GetString());
    else
        tekst.Format(L"%s = %s %s", gPyLang.Do(L"Duzina"), broj(duzina).GetString(), simbol.GetString());
    return tekst;
}

// Returns 0 when the concrete is not in the standard or the standard gives no length. In the
// anchorage mode that 0 keeps OK disabled through OmoguciOk. With preklop set, the standard's own
// lap code is passed on; without it, 0 asks for plain anchorage. izbor 1 picks the second of the
// two lengths, other values the first.
double CDlgTipSidrenjaArmature::DuzinaIzPropisa(CPropis const& propis, CString const& beton,
                                                CString const& celik, CString const& oblArm, int izbor,
                                                int preklop)
{
    const CBeton* b = propis.GetBeton(beton);
    double a = 0, c = 0;
    if (!b ||
        !b->GetDuzineSidrenja(celik, oblArm, a, c, preklop ? propis.GetSidrenjeIliPreklop() : 0, 1, &propis))
        return 0;
    return izbor == 1 ? c : a;
}

CDlgTipSidrenjaArmature::CDlgTipSidrenjaArmature(CPodaciZaDlgTipSidrenja& data, CWnd* parent)
    : CDialog(IDD, parent), m_data(data), m_btnOblik(this), m_editN(this), m_editDelovi(this),
      m_editLs(this, kLsJedinica), m_editD1(this, kD1Jedinica), m_editD2(this, kD2Jedinica),
      m_pregled(this, &data)
{
}

void CDlgTipSidrenjaArmature::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaslov, m_txtNaslov);
    DDX_Control(dx, kOblik, m_btnOblik);
    DDX_Control(dx, kBeton, m_cmbBeton);
    DDX_Control(dx, kN, m_editN);
    DDX_Control(dx, kDelovi, m_editDelovi);
    DDX_Control(dx, kLs, m_editLs);
    DDX_Control(dx, kD1, m_editD1);
    DDX_Control(dx, kD2, m_editD2);
    DDX_Control(dx, kPregled, m_pregled);
}

bool CDlgTipSidrenjaArmature::Cekirano(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CDlgTipSidrenjaArmature::Cekiraj(int id, bool da)
{
    CheckDlgButton(id, da ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgTipSidrenjaArmature::Prikazi(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

void CDlgTipSidrenjaArmature::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// Gives 0 for ls1, 1 for ls2 and 2 for n times the diameter. The number is stored in the defaults
// and handed to DuzinaIzPropisa, so its meaning must stay fixed.
int CDlgTipSidrenjaArmature::IzborDuzine() const
{
    if (Cekirano(kLs2)) return 1;
    return Cekirano(kLsN) ? 2 : 0;
}

// Tells whether the standard is asked for a lap or an anchorage length. The same check box means
// opposite things in two modes: in kSidrenje a tick asks for a lap, in kDuzina a tick asks for
// anchorage. Division needs laps, so it does not look at the box, and a standard without laps
// overrides the mode.
int CDlgTipSidrenjaArmature::TraziPreklop() const
{
    if (!m_nPreklopPropisa) return 0;
    switch (m_data.m_nMod)
    {
    case CPodaciZaDlgTipSidrenja::kSidrenje:
        return Cekirano(kDrugiPar) ? 1 : 0;
    case CPodaciZaDlgTipSidrenja::kDuzina:
        return Cekirano(kDrugiPar) ? 0 : 1;
    default:
        return 1;
    }
}

// Laps are labelled ls3 and ls4 and anchorage ls1 and ls2, while the choice stays 0 or 1. Needs
// m_nPreklopPropisa and the check box to be set beforehand.
void CDlgTipSidrenjaArmature::OznakeRadio()
{
    const bool preklop = TraziPreklop() != 0;
    SetDlgItemText(kLs1, preklop ? L"ls = ls3" : L"ls = ls1");
    SetDlgItemText(kLs2, preklop ? L"ls = ls4" : L"ls = ls2");
}

// The ls field accepts typing only under the n choice; under the other two the value belongs to
// the standard and depends on the concrete.
void CDlgTipSidrenjaArmature::OmoguciIzbor()
{
    const bool n = IzborDuzine() == 2;
    for (int id : {kNNaslov, kN, kLs})
        Omoguci(id, n);
    for (int id : {kBetonNaslov, kBeton})
        Omoguci(id, !n);
}

// Shapes 1 and 2 have no leg to enter, shape 3 has d1, and shape 4 has both d1 and d2.
void CDlgTipSidrenjaArmature::PrikaziKrake()
{
    const int oblik = m_pregled.m_nOblik;
    for (int id : {kD1Naslov, kD1Jedinica, kD1})
        Prikazi(id, oblik >= 3);
    for (int id : {kD2Naslov, kD2Jedinica, kD2})
        Prikazi(id, oblik == 4);
}

// Fills the controls from the defaults, then adapts them to the mode. The final OsveziDuzinu
// relies on the standard, diameter, choice, check boxes and bar length being in place.
BOOL CDlgTipSidrenjaArmature::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_defaults = gDefaultSidrenjeData;
    // The built-in standard stays in use when no document can be opened; otherwise the document
    // supplies both the standard and the unit.
    m_propis = CPropis::Ugradjeni();
    {
        CBaseManager mgr;
        if (CDokument* d = CDokument::getR(mgr))
        {
            m_propis = d->GetPropis();
            m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            m_nJedinica = d->GetJedinicaDuzineZaAcu();
            mgr.closeobj(d);
        }
    }
    const CPropis& propis = m_propis;
    // If the remembered concrete is not in this standard, the first one is selected.
    int izabran = 0;
    for (int i = 0; i < propis.m_betonArr.GetSize(); ++i)
    {
        m_cmbBeton.AddString(propis.m_betonArr[i].GetNaziv());
        if (propis.m_betonArr[i].GetNaziv() == m_defaults.m_strBeton) izabran = i;
    }
    m_cmbBeton.SetCurSel(izabran);
    // The diameter and the standard's lengths are looked up by both names. If either is missing,
    // the steel nearest the reference is taken together with its nearest bar, and both names are
    // replaced as a pair so that they belong together.
    if (m_data.m_strCelik.IsEmpty() || m_data.m_strOblArm.IsEmpty())
    {
        CCelikItem refCelik(L"", 400000.0, 0, L"");
        const CCelikItem* celik = propis.NajslicnijiCelik(refCelik);
        const COblikovanjeArmatureItem* oblArm =
            celik ? celik->NajslicnijiOblArm(COblikovanjeArmatureItem(L"", 0.01, 0), 0) : nullptr;
        if (celik && oblArm)
        {
            m_data.m_strCelik = celik->GetNaziv();
            m_data.m_strOblArm = oblArm->GetNaziv();
        }
    }
    m_dPrecnik = propis.GetOblArm(m_data.m_strCelik, m_data.m_strOblArm).GetPrecnik();
    m_pregled.m_dMetaraPoJedinici = m_dMetaraPoJedinici;
    const CComplexUnit jedinica(CMeasurementUnit(m_nJedinica, 0));
    for (CEditDoubleWithRange* e : {&m_editLs, &m_editD1, &m_editD2})
    {
        e->SetComplexUnit(jedinica);
        e->SetMinRange(0);
    }
    // Here 0 is a valid entry that stands for an ls not derived from n, whereas the number of
    // parts starts at 1.
    m_editN.SetMinRange(0);
    m_editDelovi.SetMinRange(1);
    m_strPropis = propis.GetNaziv();
    m_nPreklopPropisa = propis.GetSidrenjeIliPreklop();
    m_txtNaslov.SetWindowText(NaslovnaLinija(m_data));
    CString oznaka;
    oznaka.Format(gPyLang.Do(L"ls = n x %s"), L"\u00d8");
    SetDlgItemText(kLsNOznaka, oznaka);

    // A stored choice outside 0 to 2 falls back to 0, since it would otherwise point at an id
    // outside the radio group.
    m_nIzborDuzine =
        m_defaults.m_nIzborDuzine < 0 || m_defaults.m_nIzborDuzine > 2 ? 0 : m_defaults.m_nIzborDuzine;
    CheckRadioButton(kLs1, kLsN, kLs1 + m_nIzborDuzine);
    OmoguciIzbor();
    m_editD1.SetValue(m_defaults.m_dD1);
    m_editD2.SetValue(m_defaults.m_dD2);
    m_pregled.m_dD1 = UJedinice(m_defaults.m_dD1);
    m_pregled.m_dD2 = UJedinice(m_defaults.m_dD2);
    double ls = m_defaults.m_dLs;
    // A default made from n is recomputed for the present bar instead of reusing the stored
    // length: n = 40 gives 0.48 for a diameter of 0.012 and 0.64 for 0.016.
    if (m_defaults.m_bLsOdN)
    {
        m_editN.SetValue(m_defaults.m_nN);
        m_nPoslednjeN = m_defaults.m_nN;
        ls = m_defaults.m_nN * m_dPrecnik;
    }
    else
        m_editN.SetValue(0);
    m_editLs.SetValue(ls);
    // Kept apart from the field, so that the value for the n choice survives a switch to the
    // standard's lengths and back.
    m_dLsOdN = ls;
    m_pregled.m_dLs = UJedinice(ls);
    m_pregled.m_bObrni = m_defaults.m_bObrni;

    const int mod = m_data.m_nMod;
    Prikazi(kCelaPozicija, m_data.m_bPrikaziCeluPoziciju != 0);
    const int zapamceno = mod == 0   ? m_defaults.m_bCelaPozicijaMod0
                          : mod == 1 ? m_defaults.m_bCelaPozicijaMod1
                                     : m_defaults.m_bCelaPozicijaMod2;
    // The tick comes from the record's obligation or from what was remembered for this mode. When
    // obligatory, the box is also locked.
    Cekiraj(kCelaPozicija, m_data.m_bCelaPozicijaObavezno || zapamceno);
    if (m_data.m_bPrikaziCeluPoziciju && m_data.m_bCelaPozicijaObavezno) Omoguci(kCelaPozicija, false);

    CString naslov;
    GetWindowText(naslov);
    if (mod == CPodaciZaDlgTipSidrenja::kSidrenje)
    {
        Prikazi(kUniformno, false);
        Prikazi(kLinijaDuzine, false);
        // The button counts shapes from 0 and the preview from 1. Clamping keeps a stored shape
        // within 1 to 4 before the shift.
        m_nOblikDugme = std::clamp(m_defaults.m_nOblik, 1, 4) - 1;
        m_btnOblik.SetEnumSource(&m_nOblikDugme);
        m_pregled.m_nOblik = m_nOblikDugme + 1;
        PrikaziKrake();
        SetDlgItemText(kDrugiPar, gPyLang.Do(L"Nastavljanje armature"));
        Cekiraj(kDrugiPar, m_defaults.m_bPreklopMod0 != 0);
    }
    else
    {
        for (int id : {kOblik, kOblikNaslov, kObrni})
            Prikazi(id, false);
    }
    if (mod == CPodaciZaDlgTipSidrenja::kDuzina)
    {
        naslov = gPyLang.Do(L"Nastavljanje armature");
        Prikazi(kUniformno, false);
        Prikazi(kLinijaDuzine, false);
        for (int id : {kPregled, kD1Naslov, kD1Jedinica, kD1, kD2Naslov, kD2Jedinica, kD2})
            Prikazi(id, false);
        CRect okvir, pregled, dugme, dijalog;
        GetDlgItem(kLsOkvir)->GetWindowRect(&okvir);
        GetDlgItem(kPregled)->GetWindowRect(&pregled);
        // Without the preview the dialog ends at the ls frame, so the buttons and the right edge
        // move left by the distance between the two right edges. In template units that is 325 -
        // 155 = 170, which brings OK from 210 to 40 and the width from 330 to 160.
        const int pomak = pregled.right - okvir.right;
        for (int id : {IDOK, IDCANCEL})
        {
            CWnd* w = GetDlgItem(id);
            w->GetWindowRect(&dugme);
            // GetWindowRect gives screen coordinates, but a child window is moved in those of its
            // parent.
            ScreenToClient(&dugme);
            w->MoveWindow(dugme.left - pomak, dugme.top, dugme.Width(), dugme.Height());
        }
        GetWindowRect(&dijalog);
        MoveWindow(dijalog.left, dijalog.top, dijalog.Width() - pomak, dijalog.Height());
        SetDlgItemText(kDrugiPar, gPyLang.Do(L"Sidrenje armature"));
        Cekiraj(kDrugiPar, m_defaults.m_bSidrenjeMod1 != 0);
    }
    if (mod == CPodaciZaDlgTipSidrenja::kRavnomernaPodela)
    {
        naslov = gPyLang.Do(L"Nastavljanje armature - ravnomerno");
        Cekiraj(kUniformno, m_defaults.m_bUniformnoMod2 != 0);
        // The geometry is measured in drawing units, while the division works in metres.
        m_dDuzinaSipke = m_data.m_geometrija.Duzina() * m_dMetaraPoJedinici;
        Prikazi(kLinijaDuzine, true);
        Prikazi(kD1, false);
        Prikazi(kD1Jedinica, false);
        Prikazi(kDelovi, true);
        // The two leg rows are reused here: the first for the number of parts, the second for the
        // length of one part. The old d2 value in the second is replaced when OsveziDuzinu calls
        // JedanDeo.
        SetDlgItemText(kD1Naslov, gPyLang.Do(L"Broj delova ="));
        SetDlgItemText(kD2Naslov, gPyLang.Do(L"Duzina jednog dela ="));
        Prikazi(kDrugiPar, false);
        m_data.m_dDuzinaDela = UJedinice(m_dDuzinaSipke);
    }
    if (!m_nPreklopPropisa && mod != CPodaciZaDlgTipSidrenja::kRavnomernaPodela) Prikazi(kDrugiPar, false);
    OznakeRadio();
    SetWindowText(naslov + L" (" + m_strPropis + L")");
    OsveziDuzinu();
    return TRUE;
}

// Brings ls up to date after a change of concrete, choice or check box and passes it to the field
// and the preview. In the division mode a new lap makes the previous division invalid, so it
// returns to one part.
void CDlgTipSidrenjaArmature::OsveziDuzinu()
{
    const int izbor = IzborDuzine();
    double ls = m_dLsOdN;
    if (izbor != 2)
    {
        CString beton;
        if (m_cmbBeton.GetCurSel() >= 0) m_cmbBeton.GetLBText(m_cmbBeton.GetCurSel(), beton);
        ls = DuzinaIzPropisa(m_propis, beton, m_data.m_strCelik, m_data.m_strOblArm, izbor, TraziPreklop());
    }
    m_editLs.SetValue(ls);
    m_pregled.m_dLs = UJedinice(ls);
    m_pregled.SetZoomAllGabarit(1);
    ProveriDefault();
    if (m_data.m_nMod == CPodaciZaDlgTipSidrenja::kSidrenje) OmoguciOk();
    if (m_data.m_nMod == CPodaciZaDlgTipSidrenja::kRavnomernaPodela) JedanDeo();
}

void CDlgTipSidrenjaArmature::OmoguciOk()
{
    Omoguci(IDOK, m_pregled.m_bIspravno && m_pregled.m_dLs > 0);
}

// Tells whether the present settings equal the defaults; settings of other modes are left out of
// the comparison. An invalid anchorage does not match.
bool CDlgTipSidrenjaArmature::OdgovaraDefaultu() const
{
    if (m_data.m_nMod == CPodaciZaDlgTipSidrenja::kSidrenje && !m_pregled.m_bIspravno) return false;
    const int izbor = IzborDuzine();
    if (izbor != m_defaults.m_nIzborDuzine) return false;
    CString beton;
    if (m_cmbBeton.GetCurSel() >= 0) m_cmbBeton.GetLBText(m_cmbBeton.GetCurSel(), beton);
    if (beton != m_defaults.m_strBeton) return false;
    const CToler& tol = Tol();
    if (izbor == 2)
    {
        // When ls is a multiple of the diameter, n is compared instead of the length, so a default
        // of n = 40 still matches on a bar of another diameter.
        const bool odN = CToler::Jednaki(m_editN.GetValue() * m_dPrecnik, m_editLs.GetValue(), tol);
        if (odN ? m_editN.GetValue() != m_defaults.m_nN
                : !CToler::Jednaki(m_editLs.GetValue(), m_defaults.m_dLs, tol))
            return false;
    }
    switch (m_data.m_nMod)
    {
    case CPodaciZaDlgTipSidrenja::kSidrenje:
        return m_pregled.m_bObrni == m_defaults.m_bObrni && m_pregled.m_nOblik == m_defaults.m_nOblik &&
               CToler::Jednaki(m_editD1.GetValue(), m_defaults.m_dD1, tol) &&
               CToler::Jednaki(m_editD2.GetValue(), m_defaults.m_dD2, tol) &&
               (int)Cekirano(kDrugiPar) == m_defaults.m_bPreklopMod0;
    case CPodaciZaDlgTipSidrenja::kDuzina:
        return (int)Cekirano(kDrugiPar) == m_defaults.m_bSidrenjeMod1;
    default:
        return (int)Cekirano(kUniformno) == m_defaults.m_bUniformnoMod2;
    }
}

// The box shows a comparison rather than a stored choice, so it has to be refreshed after changes
// to the settings compared.
void CDlgTipSidrenjaArmature::ProveriDefault()
{
    Cekiraj(kDefault, OdgovaraDefaultu());
}

// Writes into the dialog's copy; the global defaults change on OK. The shared values are replaced
// in each mode, but the flags of the other modes stay as they were.
void CDlgTipSidrenjaArmature::SacuvajDefault()
{
    m_defaults.m_nIzborDuzine = IzborDuzine();
    CString beton;
    if (m_cmbBeton.GetCurSel() >= 0) m_cmbBeton.GetLBText(m_cmbBeton.GetCurSel(), beton);
    m_defaults.m_strBeton = beton;
    m_defaults.m_dD1 = m_editD1.GetValue();
    m_defaults.m_dD2 = m_editD2.GetValue();
    m_defaults.m_dLs = m_editLs.GetValue();
    m_defaults.m_nN = m_editN.GetValue();
    // Under the standard's choices the earlier origin of ls is left alone.
    if (m_defaults.m_nIzborDuzine == 2)
        m_defaults.m_bLsOdN = CToler::Jednaki(m_editN.GetValue() * m_dPrecnik, m_editLs.GetValue(), Tol());
    switch (m_data.m_nMod)
    {
    case CPodaciZaDlgTipSidrenja::kSidrenje:
        m_defaults.m_bObrni = m_pregled.m_bObrni;
        m_defaults.m_nOblik = m_pregled.m_nOblik;
        m_defaults.m_bPreklopMod0 = Cekirano(kDrugiPar);
        break;
    case CPodaciZaDlgTipSidrenja::kDuzina:
        m_defaults.m_bSidrenjeMod1 = Cekirano(kDrugiPar);
        break;
    default:
        m_defaults.m_bUniformnoMod2 = Cekirano(kUniformno);
    }
}

void CDlgTipSidrenjaArmature::PisiLinijuDuzine()
{
    SetDlgItemText(kLinijaDuzine, LinijaDuzine(m_dDuzinaSipke, m_dPreklop, m_nJedinica, m_dMetaraPoJedinici));
}

// Puts the division back to one part as long as the bar, with no lap. The number of parts can be
// typed only in uniform division, because otherwise it follows from the part length.
void CDlgTipSidrenjaArmature::JedanDeo()
{
    m_editDelovi.SetValue(1);
    m_editD2.SetValue(m_dDuzinaSipke);
    m_pregled.m_nBrojDelova = 1;
    m_pregled.m_dDuzinaDela = UJedinice(m_dDuzinaSipke);
    m_data.m_bUniformno = Cekirano(kUniformno);
    m_dPreklop = 0;
    m_pregled.m_dPreklop = 0;
    Omoguci(kDelovi, Cekirano(kUniformno));
    PisiLinijuDuzine();
}

// Takes over a successful result of DivideUniformly in metres and spreads it to the fields, the
// preview and the length line.
void CDlgTipSidrenjaArmature::PreuzmiPodelu(int n, double p, double o)
{
    m_dPreklop = o;
    m_pregled.m_nBrojDelova = n;
    m_pregled.m_dPreklop = UJedinice(o);
    m_pregled.m_dDuzinaDela = UJedinice(p);
    m_editDelovi.SetValue(n);
    m_editD2.SetValue(p);
    const int uniformno = Cekirano(kUniformno);
    m_data.m_bUniformno = uniformno;
    if (!uniformno)
    {
        // In non-uniform division the record keeps the typed part length and the required lap, not
        // o, which is 0 when a single part is enough.
        m_data.m_dDuzinaDela = UJedinice(p);
        m_data.m_dPreklop = UJedinice(m_editLs.GetValue());
    }
    m_pregled.SetZoomAllGabarit(1);
    PisiLinijuDuzine();
}

// Returns false when the leg has not really changed, which lets the caller stop before refreshing.
// krak refers to the preview's own value, so assigning it is enough to update the drawing data.
bool CDlgTipSidrenjaArmature::PreuzmiKrak(CEditDoubleWithRange const& edit, double& krak)
{
    if (!CToler::Razliciti(UJedinice(edit.GetValue()), krak, Tol())) return false;
    krak = UJedinice(edit.GetValue());
    m_pregled.SetZoomAllGabarit(1);
    return true;
}

// Handles a changed field by mode. Input that fails validation, or equals the value already in
// use, ends the handling early, so programmatic updates of a field do not start a further round.
void CDlgTipSidrenjaArmature::OnEditNChange(int id)
{
    const CToler& tol = Tol();
    const bool mod2 = m_data.m_nMod == CPodaciZaDlgTipSidrenja::kRavnomernaPodela;
    switch (id)
    {
    case kLs:
    {
        if (!m_editLs.ValidateAndStoreDataFromGUI()) return;
        const double ls = m_editLs.GetValue();
        if (!CToler::Razliciti(UJedinice(ls), m_pregled.m_dLs, tol)) return;
        m_pregled.m_dLs = UJedinice(ls);
        m_dLsOdN = ls;
        // n is cleared when the typed length is no longer n diameters: with 0.012, typing 0.5 over
        // 0.48 turns 40 into 0.
        if (!CToler::Jednaki(m_editN.GetValue() * m_dPrecnik, ls, tol)) m_editN.SetValue(0);
        m_pregled.SetZoomAllGabarit(1);
        break;
    }
    case kN:
    {
        if (!m_editN.ValidateAndStoreDataFromGUI()) return;
        const int n = m_editN.GetValue();
        if (n == m_nPoslednjeN) return;
        m_dLsOdN = n * m_dPrecnik;
        m_editLs.SetValue(m_dLsOdN);
        m_pregled.m_dLs = UJedinice(m_dLsOdN);
        m_nPoslednjeN = n;
        m_pregled.SetZoomAllGabarit(1);
        break;
    }
    case kD1:
        if (!m_editD1.ValidateAndStoreDataFromGUI() || !PreuzmiKrak(m_editD1, m_pregled.m_dD1)) return;
        break;
    case kD2:
        if (!m_editD2.ValidateAndStoreDataFromGUI()) return;
        // In the division mode this field holds the part length. A refused length is replaced by
        // the last accepted one, converted back to metres, so field and preview stay in agreement.
        if (mod2)
        {
            double p = m_editD2.GetValue();
            if (!CToler::Razliciti(p, m_pregled.m_dDuzinaDela * m_dMetaraPoJedinici, tol)) return;
            int n = m_pregled.m_nBrojDelova;
            double o = 0;
            if (DivideUniformly(m_dDuzinaSipke, m_editLs.GetValue(), n, p, o, 0, Cekirano(kUniformno)))
                PreuzmiPodelu(n, p, o);
            else
                m_editD2.SetValue(m_pregled.m_dDuzinaDela * m_dMetaraPoJedinici);
            return;
        }
        if (!PreuzmiKrak(m_editD2, m_pregled.m_dD2)) return;
        break;
    case kDelovi:
    {
        if (!m_editDelovi.ValidateAndStoreDataFromGUI()) return;
        int n = m_editDelovi.GetValue();
        if (n == m_pregled.m_nBrojDelova) return;
        double p = m_editD2.GetValue(), o = 0;
        // Here the count is kept and the part length computed; on refusal the last accepted count
        // returns to the field.
        if (DivideUniformly(m_dDuzinaSipke, m_editLs.GetValue(), n, p, o, 1, Cekirano(kUniformno)))
            PreuzmiPodelu(n, p, o);
        else
            m_editDelovi.SetValue(m_pregled.m_nBrojDelova);
        return;
    }
    default:
        return;
    }
    ProveriDefault();
    if (m_data.m_nMod == CPodaciZaDlgTipSidrenja::kSidrenje) OmoguciOk();
    // Only changes of ls or n get here in the division mode, and a new lap invalidates the
    // existing division.
    if (mod2) JedanDeo();
}

void CDlgTipSidrenjaArmature::OnEnumChosen(int id, int value)
{
    if (id != kOblik || m_data.m_nMod != CPodaciZaDlgTipSidrenja::kSidrenje) return;
    m_nOblikDugme = value;
    m_pregled.m_nOblik = value + 1;
    m_pregled.SetZoomAllGabarit(1);
    PrikaziKrake();
    ProveriDefault();
}

// Aligns OK and the default box with the preview's present validity, since the shape may have
// proved impossible after they were last set.
void CDlgTipSidrenjaArmature::OnTipSidrenjaNacrtan()
{
    OmoguciOk();
    if (!m_pregled.m_bIspravno) Cekiraj(kDefault, false);
}

BOOL CDlgTipSidrenjaArmature::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE && id == kBeton) return OsveziDuzinu(), TRUE;
    if (kod != BN_CLICKED && !(kod == STN_CLICKED && id == kLsNOznaka))
        return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    // A click on the label has to select the radio button itself, and then continues as a click on
    // that button would.
    case kLsNOznaka:
        CheckRadioButton(kLs1, kLsN, kLsN);
        GetDlgItem(kLsN)->SetFocus();
        [[fallthrough]];
    case kLs1:
    case kLs2:
    case kLsN:
        OmoguciIzbor();
        OsveziDuzinu();
        return TRUE;
    case kDrugiPar:
        OznakeRadio();
        OsveziDuzinu();
        return TRUE;
    case kObrni:
        m_pregled.m_bObrni = !m_pregled.m_bObrni;
        m_pregled.SetZoomAllGabarit(1);
        ProveriDefault();
        return TRUE;
    // Ticking stores the settings. Unticking has no lasting effect, because the comparison that
    // follows finds them still equal and restores the tick.
    case kDefault:
        if (Cekirano(kDefault)) SacuvajDefault();
        ProveriDefault();
        return TRUE;
    case kUniformno:
    {
        if (m_data.m_nMod != CPodaciZaDlgTipSidrenja::kRavnomernaPodela) return TRUE;
        m_data.m_bUniformno = Cekirano(kUniformno);
        int n = m_pregled.m_nBrojDelova;
        double p = m_editD2.GetValue(), o = 0;
        // Keeps the part length and derives the count again under the new rule. For L = 10, p = 4
        // and ls = 0.5 both rules give 3 parts, but the lap is 0.5 without uniform division and 1
        // with it. If the length does not suit the new rule, the bar returns to one part.
        if (DivideUniformly(m_dDuzinaSipke, m_editLs.GetValue(), n, p, o, 0, m_data.m_bUniformno))
            PreuzmiPodelu(n, p, o);
        else
            JedanDeo();
        Omoguci(kDelovi, Cekirano(kUniformno));
        ProveriDefault();
        return TRUE;
    }
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

// Moves the results into the record by mode and publishes the defaults. The whole-position tick is
// remembered for its mode even when the default box was not used.
void CDlgTipSidrenjaArmature::OnOK()
{
    m_data.m_bCelaPozicija = Cekirano(kCelaPozicija);
    switch (m_data.m_nMod)
    {
    case CPodaciZaDlgTipSidrenja::kSidrenje:
    {
        m_defaults.m_bCelaPozicijaMod0 = m_data.m_bCelaPozicija;
        // The values of now, not of the last paint.
        m_pregled.IzgradiSidrenje();
        const CPoliLinija3d& poli = m_data.m_geometrija.GetPoliLinija3d();
        // The end segment is read from the old geometry, so this must come before the geometry is
        // replaced below. An empty polyline gives -1 at the far end, which the check on seg
        // catches. The flag is set when shape 3 is applied to an end that is already an arc.
        const int seg = m_data.m_bNaPocetku ? 0 : poli.BrojSegmenata() - 1;
        m_data.m_bZameniKuku =
            m_pregled.m_nOblik == 3 && seg >= 0 && poli.GetTipSegmenta(seg) == ASegment3d::SG_LUK3D;
        m_data.m_geometrija = m_pregled.m_geometrija;
        break;
    }
    case CPodaciZaDlgTipSidrenja::kDuzina:
        m_defaults.m_bCelaPozicijaMod1 = m_data.m_bCelaPozicija;
        m_data.m_dDuzina = UJedinice(m_editLs.GetValue());
        break;
    default:
        m_defaults.m_bCelaPozicijaMod2 = m_data.m_bCelaPozicija;
        m_defaults.m_bUniformnoMod2 = Cekirano(kUniformno);
        m_data.m_nBrojDelova = m_editDelovi.GetValue();
        // Uniform division hands over the lap actually made; the non-uniform branch below replaces
        // it with the required lap and adds the part length.
        m_data.m_dPreklop = UJedinice(m_dPreklop);
        m_data.m_bUniformno = Cekirano(kUniformno);
        if (!m_data.m_bUniformno)
        {
            m_data.m_dDuzinaDela = UJedinice(m_editD2.GetValue());
            m_data.m_dPreklop = UJedinice(m_editLs.GetValue());
        }
    }
    gDefaultSidrenjeData = m_defaults;
    CDialog::OnOK();
}
