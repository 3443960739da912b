/*
 * Edits the report's fonts, line widths, colours and first page number, directly in the settings
 * of the global format dialog. Tables of control ids and the helpers that return pointers into the
 * settings share their indices, so one loop index links label, control and stored field.
 * OnInitPageDialog fills the lists and sets units, ranges and colour sources;
 * BindControlsToSources then shows the stored values whenever the page is shown. The focus, combo
 * and click handlers find the row by control id, write through the same pointers and report the
 * change.
 */
#include "report/ui/DlgFhText.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/ReportUtil.h"
#include "settings/ReportSettings.h"

#include <cmath>

// Rows 0 to 3 are the printed title, header, table and drawing fonts, rows 4 to 7 the same four
// for the AutoCAD drawing. The order must match the cases in Font.
const CDlgFhText::SRedFonta CDlgFhText::kRedovi[kFontova] = {
    {2047, 2090, 2068, 2069, 2070, 2071, 25079}, {2048, 2099, 2072, 2073, 2074, 2075, 25080},
    {2043, 2082, 2052, 2053, 2054, 2055, 25081}, {2044, 2083, 2056, 2057, 2058, 2059, 25082},
    {2049, 2100, 2076, 2077, 2078, 2079, 25083}, {2050, 2101, 2080, 2081, 2102, 2103, 25084},
    {2045, 2084, 2060, 2061, 2062, 2063, 25085}, {2046, 2085, 2064, 2065, 2066, 2067, 25086},
};
const int CDlgFhText::kBojeLinija[kLinija] = {2091, 2093, 2094, 2095};
const int CDlgFhText::kDebljineLinija[kLinija] = {25023, 25024, 25025, 25026};
// The first four entries follow the line order of kBojeLinija; the table and the report
// discrepancy come after them.
const int CDlgFhText::kIndeksiBoja[kIndeksa] = {2092, 2096, 2097, 2098, 2104, 2105};

namespace
{
// Used in pairs for the edits' units: kMilimetar with kDuzina, kProcenat with kOdnos.
constexpr int kMilimetar = 2, kProcenat = 1, kDuzina = 0, kOdnos = 6;

// The fields of one font, printed or in the drawing, in the settings.
struct SFont
{
    // These point into the settings, so writing through them changes the stored font at once. An
    // SFont must not outlive the settings object it was made from.
    CString* lice;
    double* visina;
    double* sirina;
    // Bold, italic, underline, in the order of m_chkStil[i][0..2].
    int* stil[3];
};

SFont Font(CReportBojeIFontovi& b, int red)
{
    // The printed and the AutoCAD fonts are different classes with differently named fields. The
    // two lambdas bring both to one form, so the loops below need not tell them apart.
    auto win = [](pgPersistentWinFont& f)
    {
        return SFont{
            &f.m_strImeFonta, &f.m_dVisina, &f.m_dFaktorSirine, {&f.m_bBold, &f.m_bItalic, &f.m_bUnderline}};
    };
    auto acad = [](epgPersistentAcadFont& f)
    {
        return SFont{&f.m_strImeFonta,
                     &f.m_dVisina,
                     &f.m_dFaktorSirine,
                     {&f.m_bPodebljan, &f.m_bKurziv, &f.m_bPodvucen}};
    };
    switch (red)
    {
    case 0:
        return win(b.m_fontNaslova);
    case 1:
        return win(b.m_fontZaglavlja);
    case 2:
        return win(b.m_fontTabela);
    case 3:
        return win(b.m_fontCrteza);
    case 4:
        return acad(b.m_acadFontNaslova);
    case 5:
        return acad(b.m_acadFontZaglavlja);
    case 6:
        return acad(b.m_acadFontTabela);
    // Row 7. Any other number would also land here unnoticed, so callers must keep to 0 to 7.
    default:
        return acad(b.m_acadFontCrteza);
    }
}

CReportBojeIFontovi& Boje()
{
    return gpFormatHartijeDlg->m_ReportSettings.m_BojeIFontovi;
}

double* Debljina(CReportBojeIFontovi& b, int i)
{
    // Bar, dimension, whole mesh, cut mesh: the order of kDebljineLinija and of the labels in the
    // template. The index is not checked and must be 0 to 3.
    double* d[] = {&b.m_dDebljinaSipke, &b.m_dDebljinaKote, &b.m_dDebljinaCeleMreze,
                   &b.m_dDebljinaSeceneMreze};
    return d[i];
}

COLORREF* BojaLinije(CReportBojeIFontovi& b, int i)
{
    COLORREF* c[] = {&b.m_bojaSipke, &b.m_bojaKote, &b.m_bojaCeleMreze, &b.m_bojaSeceneMreze};
    return c[i];
}

int* Indeks(CReportBojeIFontovi& b, int i)
{
    // Same order as kIndeksiBoja, index 0 to 5. These are AutoCAD colour numbers, held as int,
    // unlike the COLORREF values of BojaLinije.
    int* c[] = {&b.m_nAcadBojaSipke,       &b.m_nAcadBojaKote,   &b.m_nAcadBojaCeleMreze,
                &b.m_nAcadBojaSeceneMreze, &b.m_nAcadBojaTabele, &b.m_nAcadBojaNeusaglasenosti};
    return c[i];
}

ui::DialogItem Stavka(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    // The RECT carries x, y, width and height, not right and bottom: {5, 2, 100, 9} is 100 wide
    // and 9 high.
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}
} // namespace

CDlgFhText::CDlgFhText()
    : CPageDialog(IDD, nullptr), m_pTooltip(std::make_unique<CZvxTooltipManager_Text>(this))
{
    // The edits and combos must exist before DoDataExchange, which dereferences each pointer to
    // bind it to its window.
    for (int i = 0; i < kFontova; ++i)
    {
        m_cbLice[i] = std::make_unique<CExtComboBox>(this);
        m_edVelicina[i] = std::make_unique<CEditDoubleWithRange>(this, 0, 11000);
        m_edSirina[i] = std::make_unique<CEditDoubleWithRange>(this, 0, 11000);
    }
    for (auto& edit : m_edDebljina)
        edit = std::make_unique<CEditDoubleWithRange>(this, 0, 11000);
}

CDlgFhText::~CDlgFhText() = default;

void CDlgFhText::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    const DWORD tab = WS_TABSTOP;
    const DWORD polje = tab | WS_BORDER | ES_AUTOHSCROLL;
    const DWORD kutija = tab | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    const DWORD dugme = tab | BS_PUSHBUTTON;
    const wchar_t* oznake[] = {ZA_PREVOD(L"Tekst u naslovu"), ZA_PREVOD(L"Tekst u zaglavlju"),
                               ZA_PREVOD(L"Tekst u tabeli"), ZA_PREVOD(L"Tekst na crtezima")};
    // Adds one font row at height y. The label index wraps with i % 4, so row 5 takes the same
    // label as row 1, the header text.
    auto redFonta = [&](int i, int y)
    {
        const SRedFonta& r = kRedovi[i];
        t.items.push_back(Stavka(L"Static", oznake[i % 4], -1, 0, {5, y + 2, 100, 9}));
        t.items.push_back(Stavka(L"ComboBox", L"", r.lice, tab | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
                                 {107, y, 68, 12}));
        t.items.push_back(Stavka(L"Edit", L"", r.velicina, polje, {178, y, 55, 12}));
        t.items.push_back(Stavka(L"Button", L"$$B", r.podebljan, kutija, {245, y - 1, 14, 14}));
        t.items.push_back(Stavka(L"Button", L"$$I", r.kurziv, kutija, {260, y - 1, 14, 14}));
        t.items.push_back(Stavka(L"Button", L"$$U", r.podvucen, kutija, {275, y - 1, 14, 14}));
        t.items.push_back(Stavka(L"Button", L"$$C", r.boja, dugme, {293, y - 1, 16, 14}));
        t.items.push_back(Stavka(L"Edit", L"", r.sirina, polje, {325, y, 48, 12}));
    };
    // The pictures above the size and width factor columns.
    t.items.push_back(Stavka(L"Static", L"", -1, 0, {178, 2, 55, 9}));
    t.items.push_back(Stavka(L"Static", L"", -1, 0, {325, 2, 48, 9}));
    t.items.push_back(Stavka(L"Static", ZA_PREVOD(L"Stampanje"), -1, 0, {5, 2, 100, 9}));
    // The rows start at 13, 27, 41 and 55. The last one's controls end by 68, above the line
    // settings at 71.
    for (int i = 0; i < 4; ++i)
        redFonta(i, 13 + 14 * i);
    const wchar_t* linije[] = {ZA_PREVOD(L"Sipka"), ZA_PREVOD(L"Kota"), ZA_PREVOD(L"Cela mreza"),
                               ZA_PREVOD(L"Secena mreza")};
    for (int i = 0; i < kLinija; ++i)
    {
        // Two columns, filled row by row: i = 3 gives x = 5 + 200 = 205 and y = 71 + 15 = 86.
        const int x = 5 + 200 * (i % 2), y = 71 + 15 * (i / 2);
        t.items.push_back(Stavka(L"Static", linije[i], -1, 0, {x, y + 2, 88, 9}));
        t.items.push_back(Stavka(L"Button", L"$$C", kBojeLinija[i], dugme, {x + 90, y, 16, 14}));
        t.items.push_back(Stavka(L"Edit", L"", kDebljineLinija[i], polje, {x + 110, y + 1, 62, 12}));
    }
    t.items.push_back(Stavka(L"Static", ZA_PREVOD(L"AutoCAD crtez"), -1, 0, {5, 104, 100, 9}));
    // Rows 4 to 7 restart the count under the AutoCAD heading: row 7 lies at 115 + 14 * 3 = 157.
    for (int i = 4; i < kFontova; ++i)
        redFonta(i, 115 + 14 * (i - 4));
    const wchar_t* indeksi[] = {ZA_PREVOD(L"Sipka"),      ZA_PREVOD(L"Kota"),
                                ZA_PREVOD(L"Cela mreza"), ZA_PREVOD(L"Secena mreza"),
                                ZA_PREVOD(L"Tabela"),     ZA_PREVOD(L"Neusaglasenost izvestaja")};
    for (int i = 0; i < kIndeksa; ++i)
    {
        // The same two-column layout over three rows: i = 5 gives x = 205 and y = 174 + 30 = 204,
        // which leaves room for the page number at 222.
        const int x = 5 + 200 * (i % 2), y = 174 + 15 * (i / 2);
        t.items.push_back(Stavka(L"Static", indeksi[i], -1, 0, {x, y + 2, 118, 9}));
        t.items.push_back(Stavka(L"Button", L"$$C", kIndeksiBoja[i], dugme, {x + 120, y, 16, 14}));
    }
    t.items.push_back(Stavka(L"Static", ZA_PREVOD(L"Broj prve stranice"), -1, 0, {5, 224, 100, 9}));
    t.items.push_back(Stavka(L"Edit", L"", kPrvaStrana, polje, {110, 222, 40, 12}));
    // Built without Stavka, which would add WS_VISIBLE: this default button is created hidden.
    t.items.push_back(
        ui::DialogItem{L"Button", L"$$DEF", kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0, {0, 0, 10, 10}});
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}

void CDlgFhText::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (int i = 0; i < kFontova; ++i)
    {
        const SRedFonta& r = kRedovi[i];
        DDX_Control(dx, r.lice, *m_cbLice[i]);
        DDX_Control(dx, r.velicina, *m_edVelicina[i]);
        DDX_Control(dx, r.podebljan, m_chkStil[i][0]);
        DDX_Control(dx, r.kurziv, m_chkStil[i][1]);
        DDX_Control(dx, r.podvucen, m_chkStil[i][2]);
        // Printed fonts have a button for an RGB colour, AutoCAD fonts one for a colour index. The
        // two arrays hold four each, hence i - 4.
        if (i < 4)
            DDX_Control(dx, r.boja, m_btnBojaFonta[i]);
        else
            DDX_Control(dx, r.boja, m_btnIndeksFonta[i - 4]);
        DDX_Control(dx, r.sirina, *m_edSirina[i]);
    }
    for (int i = 0; i < kLinija; ++i)
    {
        DDX_Control(dx, kBojeLinija[i], m_btnBojaLinije[i]);
        DDX_Control(dx, kDebljineLinija[i], *m_edDebljina[i]);
    }
    for (int i = 0; i < kIndeksa; ++i)
        DDX_Control(dx, kIndeksiBoja[i], m_btnIndeks[i]);
    DDX_Control(dx, kPrvaStrana, m_edPrvaStrana);
}

int CDlgFhText::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_pTooltip->Initialize();

    // The cached list of font names must be filled before the combos are loaded from it.
    CReportUtil::InitNizKesiranihFontova();
    for (auto& kombo : m_cbLice)
    {
        // Redrawing stays off while the names are added and is switched on again at the end of
        // this method; a return in between would leave the combos without repainting.
        kombo->SetRedraw(FALSE);
        kombo->ResetContent();
        for (int i = 0; i < CReportUtil::m_nizKesiranihFontova.GetSize(); ++i)
            kombo->AddString(CReportUtil::m_nizKesiranihFontova[i]);
    }
    CReportBojeIFontovi& b = Boje();
    for (int i = 0; i < kFontova; ++i)
    {
        const SFont f = Font(b, i);
        CEditDoubleWithRange& v = *m_edVelicina[i];
        v.SetShowUnitInsideControl(1);
        // Heights and line widths are shown in millimetres with 1 and 2 decimals, width factors as
        // whole percentages.
        v.SetComplexUnit(CComplexUnit(CMeasurementUnit(kMilimetar, kDuzina)));
        v.SetRange(0.001, 0.01);
        v.SetSpinStep(0.1);
        v.SetFormat(CEditDoubleWithRange::Fixed, 1);
        // The edits get their values here already, but the combos, the style boxes and the first
        // page number are left to BindControlsToSources.
        v.SetValue(*f.visina, true);
        CEditDoubleWithRange& s = *m_edSirina[i];
        s.SetShowUnitInsideControl(1);
        s.SetComplexUnit(CComplexUnit(CMeasurementUnit(kProcenat, kOdnos)));
        s.SetRange(0.2, 2);
        s.SetSpinStep(5);
        s.SetFormat(CEditDoubleWithRange::Fixed, 0);
        s.SetValue(*f.sirina, true);
    }
    for (int i = 0; i < kLinija; ++i)
    {
        CEditDoubleWithRange& d = *m_edDebljina[i];
        d.SetShowUnitInsideControl(1);
        d.SetComplexUnit(CComplexUnit(CMeasurementUnit(kMilimetar, kDuzina)));
        d.SetRange(0.00005, 0.005);
        d.SetSpinStep(0.05);
        d.SetFormat(CEditDoubleWithRange::Fixed, 2);
        d.SetValue(*Debljina(b, i), true);
    }
    for (int i = 0; i < kFontova; ++i)
    {
        const HICON ikone[3] = {CButtonST::hIconFontBold, CButtonST::hIconFontItalic,
                                CButtonST::hIconFontUnderline};
        for (int s = 0; s < 3; ++s)
        {
            // The template's captions give way to icons; s runs in the same bold, italic,
            // underline order as SFont::stil.
            m_chkStil[i][s].SetWindowText(L"");
            m_chkStil[i][s].SetIcon(ikone[s]);
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        m_btnBojaFonta[i].SetWindowText(L"");
        m_btnIndeksFonta[i].SetWindowText(L"");
        m_btnBojaLinije[i].SetWindowText(L"");
    }
    for (auto& dugme : m_btnIndeks)
        dugme.SetWindowText(L"");
    // The buttons receive the addresses of the settings' fields, not colours. The handlers of this
    // page therefore have no case for colour clicks, and the fields must stay where they are while
    // the buttons use them.
    m_btnBojaFonta[0].SetColorSource(&b.m_fontNaslova.m_crBoja);
    m_btnBojaFonta[1].SetColorSource(&b.m_fontZaglavlja.m_crBoja);
    m_btnBojaFonta[2].SetColorSource(&b.m_fontTabela.m_crBoja);
    m_btnBojaFonta[3].SetColorSource(&b.m_fontCrteza.m_crBoja);
    m_btnIndeksFonta[0].SetColorSource(&b.m_acadFontNaslova.m_nBoja);
    m_btnIndeksFonta[1].SetColorSource(&b.m_acadFontZaglavlja.m_nBoja);
    m_btnIndeksFonta[2].SetColorSource(&b.m_acadFontTabela.m_nBoja);
    m_btnIndeksFonta[3].SetColorSource(&b.m_acadFontCrteza.m_nBoja);
    for (int i = 0; i < kLinija; ++i)
        m_btnBojaLinije[i].SetColorSource(BojaLinije(b, i));
    for (int i = 0; i < kIndeksa; ++i)
        m_btnIndeks[i].SetColorSource(Indeks(b, i));
    m_edPrvaStrana.SetRange(1, 1000);

    m_pTooltip->OnInitComplete();
    for (auto& kombo : m_cbLice)
    {
        kombo->SetRedraw(TRUE);
        kombo->Invalidate();
    }
    return 1;
}

void CDlgFhText::BindControlsToSources(bool show, CPage*)
{
    // Nothing to show while the page is being hidden or before its window exists.
    if (!show || !m_hWnd) return;
    CReportBojeIFontovi& b = Boje();
    for (int i = 0; i < kFontova; ++i)
    {
        const SFont f = Font(b, i);
        CExtComboBox& kombo = *m_cbLice[i];
        // A face not installed here shows as Arial; the stored name stays.
        int nadjen = kombo.FindStringExact(-1, *f.lice);
        // The combo is sorted, so positions differ from the cached list and the face is looked up
        // by name. If Arial is missing too, the result is CB_ERR, which is -1, and SetCurSel
        // clears the selection.
        if (nadjen == CB_ERR) nadjen = kombo.FindStringExact(-1, L"Arial");
        if (nadjen != kombo.GetCurSel()) kombo.SetCurSel(nadjen);
        m_edVelicina[i]->SetValue(*f.visina, true);
        m_edSirina[i]->SetValue(*f.sirina, true);
        for (int s = 0; s < 3; ++s)
            m_chkStil[i][s].SetCheck(*f.stil[s] != 0 ? BST_CHECKED : BST_UNCHECKED);
        // The colour buttons get no new value, just a repaint, since they were given their sources
        // in OnInitPageDialog.
        if (i < 4)
            m_btnBojaFonta[i].Invalidate(FALSE);
        else
            RedrawAcadColorButton(&m_btnIndeksFonta[i - 4]);
    }
    for (int i = 0; i < kLinija; ++i)
    {
        m_btnBojaLinije[i].Invalidate(FALSE);
        m_edDebljina[i]->SetValue(*Debljina(b, i), true);
    }
    for (auto& dugme : m_btnIndeks)
        RedrawAcadColorButton(&dugme);
    m_edPrvaStrana.SetValue(b.m_nBrojPrveStrane, true);
}

BOOL CDlgFhText::PreTranslateMessage(MSG* msg)
{
    // The tooltip sees each message before the base, which may consume it and end its processing.
    m_pTooltip->RelayEvent(msg);
    return CPageDialog::PreTranslateMessage(msg);
}

void CDlgFhText::OnEditNKillFocus(int id)
{
    CReportBojeIFontovi& b = Boje();
    // Stores one edit's value and reports the change, for heights, width factors and line widths
    // alike.
    auto uzmi = [&](CEditDoubleWithRange& edit, double& vrednost)
    {
        // An emptied field is not read as zero: the stored value stays.
        if (edit.IsEmpty()) return;
        // The stored value and the one read back from the edit may differ by rounding, so a
        // difference within the point tolerance does not count as an edit.
        if (std::fabs(edit.GetValue() - vrednost) <= CToler::gDefltTol.GetTackaToler()) return;
        vrednost = edit.GetValue();
        MyAttributeChanged();
    };
    for (int i = 0; i < kFontova; ++i)
    {
        const SFont f = Font(b, i);
        // An id belongs to one edit, so the search ends at the first match.
        if (id == kRedovi[i].velicina) return uzmi(*m_edVelicina[i], *f.visina);
        if (id == kRedovi[i].sirina) return uzmi(*m_edSirina[i], *f.sirina);
    }
    for (int i = 0; i < kLinija; ++i)
        if (id == kDebljineLinija[i]) return uzmi(*m_edDebljina[i], *Debljina(b, i));
    // A page number is a whole number and is compared exactly; an empty field again keeps the old
    // value.
    if (id == kPrvaStrana && !m_edPrvaStrana.IsEmpty() && m_edPrvaStrana.GetValue() != b.m_nBrojPrveStrane)
    {
        b.m_nBrojPrveStrane = m_edPrvaStrana.GetValue();
        MyAttributeChanged();
    }
}

void CDlgFhText::OnExtComboBoxSelChanged(int id, int)
{
    for (int i = 0; i < kFontova; ++i)
        if (id == kRedovi[i].lice)
        {
            CString lice;
            // The name is stored as text, not as a list position, so it does not depend on which
            // fonts are installed. This is also what replaces a stored face that was shown as
            // Arial, once the user picks another.
            m_cbLice[i]->GetWindowText(lice);
            *Font(Boje(), i).lice = lice;
            MyAttributeChanged();
            return;
        }
}

BOOL CDlgFhText::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        const int id = LOWORD(wParam);
        for (int i = 0; i < kFontova; ++i)
        {
            // Listed in the order of SFont::stil, so s selects both the button and the field. The
            // boxes have toggled by the time of the click, so GetCheck gives the new state.
            const int stilovi[3] = {kRedovi[i].podebljan, kRedovi[i].kurziv, kRedovi[i].podvucen};
            for (int s = 0; s < 3; ++s)
                if (id == stilovi[s])
                {
                    *Font(Boje(), i).stil[s] = m_chkStil[i][s].GetCheck() == BST_CHECKED ? 1 : 0;
                    MyAttributeChanged();
                    return TRUE;
                }
        }
    }
    // Clicks on other controls, colour buttons included, and all other notifications go on to the
    // base.
    return CPageDialog::OnCommand(wParam, lParam);
}
