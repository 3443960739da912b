#include "importcmds/ui/IzborNacinaArmOblDlg.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/grid/GridCellCombo.h"
#include "uicontrols/MixedFontGridCell.h"

#include <algorithm>

namespace
{
const COLORREF kBela = 0xFFFFFF;
const int kKolona = 8;
} // namespace

void CIzborNacinaArmOblDlg::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Podesavanje nacina armiranja");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 495, 234};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    t.items = {
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{434, 211, 54, 16}},
        {L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{372, 211, 54, 16}},
        {L"Static", L"$$Grid", kGrid, v, 0, RECT{8, 8, 479, 195}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

CIzborNacinaArmOblDlg::CIzborNacinaArmOblDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CIzborNacinaArmOblDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CIzborNacinaArmOblDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_grid.CreateInPlaceOf(this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    CGridCtrl& g = m_grid;
    g.SetColumnCount(kKolona);
    g.SetFixedRowCount(1);
    g.SetFixedColumnCount(1);
    g.SetListMode(FALSE);
    g.SetRowResize(FALSE);
    g.SetColumnResize(FALSE);
    g.SetHandleTabKey(FALSE);
    g.EnableTitleTips(FALSE);
    g.EnableSelection(FALSE);
    g.SetTrackFocusCell(FALSE);

    CRect klijent;
    GetClientRect(&klijent);
    struct SKolona
    {
        CString tekst;
        int sirina;
        const CComplexUnit* jedinica;
        bool mesanFont;
    };
    const CComplexUnit mm(CMeasurementUnit(2, 0)), cm(CMeasurementUnit(1, 0)), stepen(CMeasurementUnit(1, 5));
    const SKolona kolone[kKolona] = {
        {CString(), 25, nullptr, false},
        {gPyLang.Do(L"Naziv"), klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 500, nullptr, false},
        {L"$$\u00d8 1", 80, &mm, true},
        {L"$$e1", 80, &cm, false},
        {L"$$\u00d8 2", 80, &mm, true},
        {L"$$e2", 80, &cm, false},
        {gPyLang.Do(L"Ugao"), 80, &stepen, true},
        {gPyLang.Do(L"Mreza"), 75, nullptr, false},
    };
    for (int c = 0; c < kKolona; ++c)
    {
        const SKolona& k = kolone[c];
        g.SetColumnWidth(c, std::max(k.sirina, 10));
        if (k.mesanFont) g.SetCellType(0, c, RUNTIME_CLASS(CMixedFontGridCell));
        if (k.jedinica)
        {
            CComplexUnit jedinica = *k.jedinica;
            g.SetColDescription(c, &jedinica, k.tekst);
        }
        else
            g.SetItemText(0, c, k.tekst);
        g.SetItemFormat(0, c, (c == 1 ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE);
    }
    g.SetItemImage(0, 0, 2);
    Popuni();
    return TRUE;
}

void CIzborNacinaArmOblDlg::Popuni()
{
    CGridCtrl& g = m_grid;
    g.SetRedraw(FALSE);
    const int n = m_nizSkupova.GetSize();
    g.SetRowCount(n + 1);
    m_strNacini.RemoveAll();
    m_strNacini.Add(gPyLang.Do(L"Mreza"));
    m_strNacini.Add(gPyLang.Do(L"Serija"));
    for (int i = 0; i < n; ++i)
    {
        const CSkupIstihPodatakaMreze& s = m_nizSkupova[i];
        const int r = i + 1;
        CString broj;
        broj.Format(L"%d", r);
        g.SetItemText(r, 0, broj);
        g.SetItemText(r, 1, s.m_strMreza);
        g.SetItemState(r, 1, g.GetItemState(r, 1) | GVIS_READONLY);
        const double vrednosti[] = {s.m_dPrecnik1, s.m_dRazmak1, s.m_dPrecnik2, s.m_dRazmak2, s.m_dUgao};
        for (int c = 2; c <= 6; ++c)
        {
            g.SetCellType(r, c, RUNTIME_CLASS(CLimitedDoubleCell));
            auto* celija = static_cast<CLimitedDoubleCell*>(g.GetCell(r, c));
            celija->SetBrojDecimala(1);
            celija->Set(c, vrednosti[c - 2]);
            g.SetItemFormat(r, c, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            g.SetItemState(r, c, g.GetItemState(r, c) | GVIS_READONLY);
        }
        g.SetCellType(r, 7, RUNTIME_CLASS(CGridCellCombo));
        auto* izbor = static_cast<CGridCellCombo*>(g.GetCell(r, 7));
        izbor->SetOptions(m_strNacini);
        izbor->SetStyle(CBS_DROPDOWNLIST);
        g.SetItemText(r, 7, m_strNacini[s.DajMrezu() ? 0 : 1]);
    }
    const CCellID tekuca = g.GetFocusCell();
    m_nIstaknutiRed = g.IsValid(tekuca) && tekuca.row > 0 ? tekuca.row : 1;
    for (int r = 1; r <= n; ++r)
        ObojiRed(r, r == m_nIstaknutiRed ? kIstaknut : kBela);
    g.SetRedraw(TRUE);
    if (n > 0)
    {
        g.SetFocusCell(m_nIstaknutiRed, 1);
        g.EnsureVisible(m_nIstaknutiRed, 1);
    }
}

void CIzborNacinaArmOblDlg::ObojiRed(int red, COLORREF boja)
{
    for (int c = 1; c < kKolona; ++c)
        m_grid.SetItemBkColour(red, c, boja);
}

BOOL CIzborNacinaArmOblDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if ((int)hdr->idFrom != kGrid) return CDialog::OnNotify(wParam, lParam, result);
    *result = 1;
    if (hdr->code != GVN_SELCHANGED) return CDialog::OnNotify(wParam, lParam, result);
    const int r = reinterpret_cast<const NM_GRIDVIEW*>(lParam)->iRow;
    if (r == m_nIstaknutiRed) return TRUE;
    if (r <= 0) return FALSE;
    if (m_nIstaknutiRed != -1 && m_nIstaknutiRed < m_grid.GetRowCount()) ObojiRed(m_nIstaknutiRed, kBela);
    m_nIstaknutiRed = r;
    ObojiRed(r, kIstaknut);
    m_grid.Invalidate();
    return TRUE;
}

void CIzborNacinaArmOblDlg::OnOK()
{
    UpdateData(TRUE);
    // The choice compared with the translated method text, as the cell shows it.
    for (int i = 0; i < m_nizSkupova.GetSize(); ++i)
        m_nizSkupova[i].PostaviMrezu(m_grid.GetItemText(i + 1, 7) == m_strNacini[0] ? 1 : 0);
    CDialog::OnOK();
}
