/*
 * Shows and edits the paper of the format dialog's working settings. A click or a choice in the
 * list arrives in OnCommand, whose handlers return when nothing would change and otherwise write
 * the setting, call MyAttributeChanged and let Prikazi fill the controls again. A typed size comes
 * through OnEditNKillFocus instead. The settings hold metres and the edits show millimetres, so
 * sizes cross with a factor of 1000. A custom size is stored as for an upright sheet and changes
 * sides in landscape.
 */
#include "report/ui/DlgFhVelicinaStrane.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/FormatHartijeDlg.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"

#include <cmath>

CDlgFhVelicinaStrane::CDlgFhVelicinaStrane()
    : CPageDialog(IDD, nullptr), m_edSirina(this, 0, kSpinSirine), m_edVisina(this, 0, kSpinVisine)
{
}

// The radio buttons are plain BS_RADIOBUTTON, not automatic: a click leaves the marks alone until
// Prikazi sets them from the settings. WS_GROUP on the first button of each pair starts a new
// group for the arrow keys.
void CDlgFhVelicinaStrane::RegistrujResurse(HINSTANCE module)
{
    auto stavka = [](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
    { return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r}; };
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    t.items = {
        stavka(L"Button", ZA_PREVOD(L"Uspravno"), kUspravno, WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON,
               {15, 20, 80, 10}),
        stavka(L"Static", L"", 2004, 0, {100, 18, 14, 14}),
        stavka(L"Button", ZA_PREVOD(L"Polozeno"), kPolozeno, BS_RADIOBUTTON, {15, 40, 80, 10}),
        stavka(L"Static", L"", 2003, 0, {100, 38, 14, 14}),
        stavka(L"Button", ZA_PREVOD(L"Standardan format"), kStandardan,
               WS_TABSTOP | WS_GROUP | BS_RADIOBUTTON, {15, 87, 120, 10}),
        stavka(L"ComboBox", L"", kFormati, WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
               {25, 100, 170, 12}),
        stavka(L"Button", ZA_PREVOD(L"Proizvoljni format"), kProizvoljan, BS_RADIOBUTTON, {15, 120, 120, 10}),
        stavka(L"Static", ZA_PREVOD(L"Sirina"), -1, 0, {25, 137, 40, 9}),
        stavka(L"Edit", L"", kSirina, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {70, 135, 60, 12}),
        stavka(L"msctls_updown32", L"", kSpinSirine, UDS_ALIGNRIGHT | UDS_ARROWKEYS, {130, 135, 10, 12}),
        stavka(L"Static", L"$$mm", -1, 0, {145, 137, 20, 9}),
        stavka(L"Static", ZA_PREVOD(L"Visina"), -1, 0, {25, 155, 40, 9}),
        stavka(L"Edit", L"", kVisina, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {70, 153, 60, 12}),
        stavka(L"msctls_updown32", L"", kSpinVisine, UDS_ALIGNRIGHT | UDS_ARROWKEYS, {130, 153, 10, 12}),
        stavka(L"Static", L"$$mm", -1, 0, {145, 155, 20, 9}),
        ui::DialogItem{L"Button", L"$$DEF", kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0, {0, 0, 10, 10}},
        // The group boxes last, under the controls they frame.
        stavka(L"Button", ZA_PREVOD(L"Orijentacija"), -1, BS_GROUPBOX, {5, 5, 200, 60}),
        stavka(L"Button", ZA_PREVOD(L"Velicina"), -1, BS_GROUPBOX, {5, 72, 200, 110}),
    };
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}

void CDlgFhVelicinaStrane::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, kUspravno, m_rbUspravno);
    DDX_Control(dx, kPolozeno, m_rbPolozeno);
    DDX_Control(dx, kStandardan, m_rbStandardan);
    DDX_Control(dx, kProizvoljan, m_rbProizvoljan);
    DDX_Control(dx, kFormati, m_cbFormati);
    DDX_Control(dx, kSirina, m_edSirina);
    DDX_Control(dx, kVisina, m_edVisina);
}

int CDlgFhVelicinaStrane::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    for (CEditDoubleWithRange* edit : {&m_edSirina, &m_edVisina})
    {
        edit->SetFormat(CEditDoubleWithRange::Fixed, 2);
        edit->SetSpinStep(1);
    }
    m_cbFormati.SetRedraw(FALSE);
    OCArray<EPaperStandard> formati;
    CPaperSize::StdEnum(formati);
    for (INT_PTR i = 0; i < formati.GetSize(); ++i)
    {
        // The list sorts itself, so the new item's place is the index AddString returns, not i.
        // The enum value travels with the item as its data, and later lookups go by that data, not
        // by position.
        const int indeks = m_cbFormati.AddString(CPaperSize::StdName(formati[i]));
        m_cbFormati.SetItemData(indeks, (DWORD_PTR)formati[i]);
    }
    m_cbFormati.SetRedraw(TRUE);
    return 1;
}

void CDlgFhVelicinaStrane::BindControlsToSources(bool show, CPage*)
{
    // Nothing is collected when the page is hidden, because the handlers store a change as soon as
    // it is made.
    if (show) Prikazi();
}

// Reads the settings and writes nothing back, so a handler can call it after any change. It is
// also what moves the radio marks.
void CDlgFhVelicinaStrane::Prikazi()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    const bool polozeno = s.GetPaperOrientation() == 1;
    m_rbUspravno.SetCheck(polozeno ? BST_UNCHECKED : BST_CHECKED);
    m_rbPolozeno.SetCheck(polozeno ? BST_CHECKED : BST_UNCHECKED);
    // A paper format of -1 stands for a custom size; other values are looked up in the list.
    const bool proizvoljan = s.GetPaperFormat() == -1;
    m_rbStandardan.SetCheck(proizvoljan ? BST_UNCHECKED : BST_CHECKED);
    m_rbProizvoljan.SetCheck(proizvoljan ? BST_CHECKED : BST_UNCHECKED);
    m_cbFormati.EnableWindow(!proizvoljan);
    // Cleared first, so a custom size, or a format the list lacks, leaves no name selected.
    m_cbFormati.SetCurSel(-1);
    if (!proizvoljan)
        for (int i = 0; i < m_cbFormati.GetCount(); ++i)
            if ((int)m_cbFormati.GetItemData(i) == (int)s.GetPaperFormat()) m_cbFormati.SetCurSel(i);
    m_edSirina.SendMessage(EM_SETREADONLY, !proizvoljan, 0);
    m_edVisina.SendMessage(EM_SETREADONLY, !proizvoljan, 0);
    // The limits apply to custom sizes alone. A standard sheet is shown with checking off, as its
    // size need not lie within them. Either way this comes before SetValue, so the new value is
    // not held against the previous range.
    if (proizvoljan)
    {
        m_edSirina.SetRange(CPaperSize::s_MinCustomWidth * 1000, CPaperSize::s_MaxCustomWidth * 1000);
        m_edVisina.SetRange(CPaperSize::s_MinCustomHeight * 1000, CPaperSize::s_MaxCustomHeight * 1000);
    }
    else
    {
        m_edSirina.DisableRangeChecking();
        m_edVisina.DisableRangeChecking();
    }
    // GetPaperWidth gives the width of the sheet as it lies: A4 upright shows 210.00 for 0.21 m,
    // in landscape 297.00.
    m_edSirina.SetValue(s.GetPaperWidth() * 1000, true);
    m_edVisina.SetValue(s.GetPaperHeight() * 1000, true);
}

// Takes 0 for upright and 1 for landscape. Prikazi has to follow, since turning the sheet
// exchanges the two sizes on show.
void CDlgFhVelicinaStrane::Orijentacija(int orijentacija)
{
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    if (s.GetPaperOrientation() == orijentacija) return;
    s.SetPaperOrientation(EPaperOrientation(orijentacija));
    MyAttributeChanged();
    Prikazi();
}

// Switches between a listed format and a custom size; clicking the button already in force changes
// nothing.
void CDlgFhVelicinaStrane::Standardan(bool standardan)
{
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    if (s.IsStandardPaperFormat() == standardan) return;
    if (standardan)
        s.SetIsStandardPaperFormat(true);
    else
    {
        // Both sizes are read before the switch, so the custom size starts from the standard sheet
        // being left.
        const double w = s.GetPaperWidth(), h = s.GetPaperHeight();
        const bool polozeno = s.GetPaperOrientation() == 1;
        s.SetIsStandardPaperFormat(false);
        // Custom sizes are kept upright, so landscape swaps them back: A4 lying reads w = 0.297
        // and h = 0.21 and is stored as width 0.21, height 0.297.
        s.SetCustomPaperWidth(polozeno ? h : w);
        s.SetCustomPaperHeight(polozeno ? w : h);
    }
    MyAttributeChanged();
    Prikazi();
}

void CDlgFhVelicinaStrane::IzabranFormat()
{
    const int izbor = m_cbFormati.GetCurSel();
    // No selection means there is no item data to read.
    if (izbor == CB_ERR) return;
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    const auto format = EPaperStandard((int)m_cbFormati.GetItemData(izbor));
    if (format == s.GetPaperFormat()) return;
    s.SetPaperFormat(format);
    MyAttributeChanged();
    Prikazi();
}

void CDlgFhVelicinaStrane::OnEditNKillFocus(int id)
{
    if (id != kSirina && id != kVisina) return;
    CEditDoubleWithRange& edit = id == kSirina ? m_edSirina : m_edVisina;
    // A standard format's edits are read-only; a value shown again is no change.
    if (!edit.HasChangedSinceLastSetFocus() || (edit.GetStyle() & ES_READONLY)) return;
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // From millimetres to the metres of the settings: 300.00 becomes 0.3.
    const double vrednost = edit.GetValue() / 1000;
    // Compared with a tolerance in metres, because the conversion there and back can leave a
    // rounding difference that is no real change.
    if (std::fabs(vrednost - (id == kSirina ? s.GetPaperWidth() : s.GetPaperHeight())) < 1e-9) return;
    // The width edit holds the paper's width as it lies: its height in landscape.
    if ((id == kSirina) == (s.GetPaperOrientation() != 1))
        s.SetCustomPaperWidth(vrednost);
    else
        s.SetCustomPaperHeight(vrednost);
    MyAttributeChanged();
}

// Handled notifications return TRUE and end here; the others go on to the base class.
BOOL CDlgFhVelicinaStrane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case kUspravno:
            Orijentacija(0);
            return TRUE;
        case kPolozeno:
            Orijentacija(1);
            return TRUE;
        case kStandardan:
            Standardan(true);
            return TRUE;
        case kProizvoljan:
            Standardan(false);
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE && id == kFormati)
    {
        IzabranFormat();
        return TRUE;
    }
    return CPageDialog::OnCommand(wParam, lParam);
}
