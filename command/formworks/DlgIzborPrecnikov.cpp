#include "command/formworks/DlgIzborPrecnikov.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/CMenu.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/grid/GridCellCheck.h"

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgIzborPrecnikov::IDD;
    t.caption = ZA_PREVOD(L"Izbor precnika");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 160, 210};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    t.items.push_back(
        {L"Static", L"$$Grid", CDlgIzborPrecnikov::kGrid, v | WS_BORDER, 0, RECT{7, 7, 146, 170}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{20, 187, 54, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{86, 187, 54, 16}});
    return t;
}

constexpr int kKolIzbor = 2;
} // namespace

void CDlgIzborPrecnikov::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgIzborPrecnikov::CDlgIzborPrecnikov(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgIzborPrecnikov::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgIzborPrecnikov::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);

    m_grid.CreateInPlaceOf(this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetColumnResize(FALSE);
    m_grid.SetRowResize(FALSE);
    m_grid.SetListMode(FALSE);
    m_grid.SetHandleTabKey(FALSE);
    m_grid.EnableTitleTips(FALSE);
    m_grid.EnableSelection(FALSE);
    m_grid.SetTrackFocusCell(FALSE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 25);
    m_grid.SetColumnWidth(1, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 55);
    m_grid.SetColumnWidth(kKolIzbor, 30);
    m_imageList.Create(kBitmapaIkona, 16, 1, RGB(255, 0, 255));
    m_grid.SetImageList(&m_imageList);
    const UINT sredina = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    m_grid.SetItemImage(0, 0, 2);
    m_grid.SetItemFormat(0, 0, sredina);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"Naziv"));
    m_grid.SetItemFormat(0, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_grid.SetItemImage(0, kKolIzbor, 22);
    m_grid.SetItemFormat(0, kKolIzbor, sredina);
    PopuniTabelu();
    m_grid.SetFocus();
    return FALSE;
}

void CDlgIzborPrecnikov::PopuniTabelu()
{
    const int n = (int)m_arrPrecnici.GetSize();
    int fokus = m_grid.GetFocusCell().row;
    if (fokus < 1) fokus = 1;
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    for (int i = 0; i < n; ++i)
    {
        const int r = i + 1;
        m_grid.SetItemText(r, 1, m_arrPrecnici[i].m_strNaziv);
        m_grid.SetItemState(r, 1, m_grid.GetItemState(r, 1) | GVIS_READONLY);
        m_grid.SetCellType(r, kKolIzbor, RUNTIME_CLASS(CGridCellCheck));
        m_grid.SetItemFormat(r, kKolIzbor, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        static_cast<CGridCellCheck*>(m_grid.GetCell(r, kKolIzbor))->SetCheck(m_arrPrecnici[i].m_bIzabran);
    }
    if (fokus > n) fokus = 1;
    m_grid.SetRedraw(TRUE);
    if (n > 0)
    {
        m_grid.SetFocusCell(fokus, 1);
        m_grid.EnsureVisible(fokus, 1);
    }
}

void CDlgIzborPrecnikov::PostaviSve(int izabran)
{
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
        m_arrPrecnici[i].m_bIzabran = izabran;
    PopuniTabelu();
}

BOOL CDlgIzborPrecnikov::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kGrid)
    {
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (hdr->code == GVN_CHECKCHANGED && nm->iColumn == kKolIzbor)
        {
            const int i = nm->iRow - 1;
            if (auto* c = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(nm->iRow, nm->iColumn));
                c && i >= 0 && i < m_arrPrecnici.GetSize())
                m_arrPrecnici[i].m_bIzabran = c->GetCheck() ? 1 : 0;
            return TRUE;
        }
        if (hdr->code == NM_RCLICK && nm->iRow == 0 && nm->iColumn == kKolIzbor)
        {
            bool svi = true, nijedan = true;
            for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
                (m_arrPrecnici[i].m_bIzabran ? nijedan : svi) = false;
            CMenu meni;
            meni.CreatePopupMenu();
            if (m_arrPrecnici.GetSize() > 0 && !svi)
                meni.AppendMenu(MF_STRING, kUkljuciSve, gPyLang.Do(L"Ukljuci sve"));
            if (m_arrPrecnici.GetSize() > 0 && !nijedan)
                meni.AppendMenu(MF_STRING, kIskljuciSve, gPyLang.Do(L"Iskljuci sve"));
            CPoint p;
            ::GetCursorPos(&p);
            meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgIzborPrecnikov::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == 0 && (id == kUkljuciSve || id == kIskljuciSve))
    {
        PostaviSve(id == kUkljuciSve ? 1 : 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgIzborPrecnikov::OnOK()
{
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
        if (m_arrPrecnici[i].m_bIzabran) return CDialog::OnOK();
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Bar jedan precnik mora biti odabran."), L"",
                                    MB_OK | MB_ICONINFORMATION);
}
