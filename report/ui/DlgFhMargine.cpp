#include "report/ui/DlgFhMargine.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/FormatHartijeDlg.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"

#include <algorithm>
#include <cmath>

CDlgFhMargine::CDlgFhMargine()
    : CPageDialog(IDD, nullptr), m_edGore(this, 0, 2021), m_edLevo(this, 0, 2025), m_edDesno(this, 0, 2027),
      m_edDole(this, 0, 2023), m_edZaglavlje(this, 0, 2029)
{
}

void CDlgFhMargine::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    // The edit, its spin and its unit under or beside the label.
    auto polje = [&](const wchar_t* oznaka, int id, int x, int y, bool pored)
    {
        stavka(L"Static", oznaka, -1, 0, {x, y, pored ? 80 : 50, 9});
        const int ex = pored ? x + 82 : x, ey = pored ? y - 2 : y + 10;
        stavka(L"Edit", L"", id, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {ex, ey, 45, 12});
        stavka(L"msctls_updown32", L"", id + 1, UDS_ALIGNRIGHT | UDS_ARROWKEYS, {ex + 45, ey, 10, 12});
        stavka(L"Static", L"$$mm", -1, 0, {ex + 57, ey + 2, 20, 9});
    };
    polje(ZA_PREVOD(L"Gore"), kGore, 90, 5, false);
    polje(ZA_PREVOD(L"Levo"), kLevo, 5, 60, false);
    polje(ZA_PREVOD(L"Desno"), kDesno, 175, 60, false);
    polje(ZA_PREVOD(L"Dole"), kDole, 90, 120, false);
    polje(ZA_PREVOD(L"Visina zaglavlja"), kZaglavlje, 5, 160, true);
    stavka(L"Static", L"", kSlika, 0, {90, 32, 75, 85});
    t.items.push_back(
        ui::DialogItem{L"Button", L"$$DEF", kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0, {0, 0, 10, 10}});
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}

void CDlgFhMargine::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, kGore, m_edGore);
    DDX_Control(dx, kLevo, m_edLevo);
    DDX_Control(dx, kDesno, m_edDesno);
    DDX_Control(dx, kDole, m_edDole);
    DDX_Control(dx, kZaglavlje, m_edZaglavlje);
    DDX_Control(dx, kSlika, m_Slika);
}

int CDlgFhMargine::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    for (CEditDoubleWithRange* edit : {&m_edGore, &m_edLevo, &m_edDesno, &m_edDole, &m_edZaglavlje})
        edit->SetSpinStep(1);
    return 1;
}

void CDlgFhMargine::BindControlsToSources(bool show, CPage*)
{
    if (show) Prikazi();
}

void CDlgFhMargine::Prikazi()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    m_edGore.SetValue(s.GetMarginTop() * 1000, true);
    m_edLevo.SetValue(s.GetMarginLeft() * 1000, true);
    m_edDesno.SetValue(s.GetMarginRight() * 1000, true);
    m_edDole.SetValue(s.GetMarginBottom() * 1000, true);
    m_edZaglavlje.SetValue(s.GetHeaderHeight() * 1000, true);
    m_Slika.SetSettings(&s);
}

void CDlgFhMargine::OnEditNKillFocus(int id)
{
    CEditDoubleWithRange* edit = nullptr;
    EMarginType tip = emtLeft;
    switch (id)
    {
    case kGore:
        edit = &m_edGore;
        tip = emtTop;
        break;
    case kDole:
        edit = &m_edDole;
        tip = emtBottom;
        break;
    case kDesno:
        edit = &m_edDesno;
        tip = emtRight;
        break;
    case kZaglavlje:
        edit = &m_edZaglavlje;
        tip = emtHeader;
        break;
    case kLevo:
        edit = &m_edLevo;
        break;
    default:
        return;
    }
    if (!edit->HasChangedSinceLastSetFocus()) return;
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // A value shown again is no change.
    if (std::fabs(edit->GetValue() / 1000 - s.GetMargin(tip)) < 1e-9) return;
    const CPaperMargins pre = s.m_Margine;
    s.m_Margine.SetMargin(tip, edit->GetValue() / 1000);
    s.m_Margine.AdjustMargins(tip, s.m_Format);
    if (!s.m_Format.HasFreeSpace(s.m_Margine))
    {
        // The margin gives way so that a millimetre of the page stays to write on; when even
        // that is not enough the margins stay as they were.
        const bool popreko = tip == emtLeft || tip == emtRight;
        const double manjak = 0.001 - (popreko ? s.GetFreeWidth() : s.GetFreeHeight());
        s.m_Margine.SetMargin(tip, std::max(0.0, s.GetMargin(tip) - manjak));
        if (!s.m_Format.HasFreeSpace(s.m_Margine))
        {
            s.m_Margine = pre;
            Prikazi();
            return;
        }
    }
    MyAttributeChanged();
    Prikazi();
}
