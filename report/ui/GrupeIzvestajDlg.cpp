/*
 * Lets the user choose an unbroken range of table columns around a fixed one and give the range a
 * name. Columns count from 1 and row 0 of the grid is the header, so a grid row number is also a
 * column number. RegistrujResurse must run before the dialog is created; PostaviGrupu may then
 * replace the one-column range set by the constructor. OnInitDialog builds the grid, whose
 * selection changes travel through OnNotify to KlikNaRed. The range changes at the click and not
 * at OK, so a caller has to look at the dialog's result before using the getters.
 */
#include "report/ui/GrupeIzvestajDlg.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"

// The group starts as the given column alone: first, last, clicked row and anchor are the same
// number.
GrupeIzvestajDlg::GrupeIzvestajDlg(const CStringArray& naslovi, int kolona, CWnd* parent)
    : CDialog(IDD, parent), m_edNaziv(this), m_nKliknutRed(kolona), m_nPrva(kolona), m_nPoslednja(kolona),
      m_nSidro(kolona)
{
    m_Naslovi.Copy(naslovi);
}

void GrupeIzvestajDlg::RegistrujResurse(HINSTANCE module)
{
    using ui::DialogItem;
    const DWORD dugme = WS_VISIBLE | WS_TABSTOP;
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Grupisanje kolona");
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.rect = RECT{0, 0, 220, 190};
    // The empty static is a placeholder: NapraviTabelu gives its rectangle and its id to the grid.
    t.items = {
        DialogItem{L"Static", L"", kTabela, WS_VISIBLE, 0, RECT{5, 5, 210, 136}},
        DialogItem{L"Static", ZA_PREVOD(L"Naziv Grupe:"), -1, WS_VISIBLE, 0, RECT{5, 148, 50, 10}},
        DialogItem{L"Edit", L"", kNaziv, dugme | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{58, 146, 157, 13}},
        DialogItem{L"Button", ZA_PREVOD(L"OK"), IDOK, dugme | BS_DEFPUSHBUTTON, 0, RECT{106, 168, 50, 16}},
        DialogItem{L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, dugme, 0, RECT{161, 168, 54, 16}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

// The anchor stays as constructed, so the range passed here has to contain it; KlikNaRed protects
// the anchor only while it lies inside.
void GrupeIzvestajDlg::PostaviGrupu(int prva, int poslednja, CString naziv)
{
    m_nPrva = prva;
    m_nPoslednja = poslednja;
    m_strNaziv = naziv;
}

void GrupeIzvestajDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaziv, m_edNaziv);
    DDX_Control(dx, kTabela, m_stTabela);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL GrupeIzvestajDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    NapraviTabelu();
    return TRUE;
}

void GrupeIzvestajDlg::NapraviTabelu()
{
    CRect r;
    m_stTabela.GetWindowRect(&r);
    ScreenToClient(&r);
    m_Tabela.Create(r, this, kTabela, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    const int visina = m_Tabela.GetDefCellHeight();
    // The height is cut to whole rows plus 5 pixels: 210 pixels with rows of 20 give 20 * 10 + 5 =
    // 205. The test keeps a zero row height out of the division.
    if (visina > 0) m_Tabela.MoveWindow(r.left, r.top, r.Width(), visina * (r.Height() / visina) + 5);
    m_Tabela.SetColumnCount(3);
    m_Tabela.SetFixedRowCount(1);
    m_Tabela.SetFixedColumnCount(2);
    m_Tabela.SetEditable(FALSE);
    m_Tabela.SetRowResize(FALSE);
    m_Tabela.SetColumnResize(FALSE);
    m_Tabela.SetListMode(FALSE);
    m_Tabela.EnableTitleTips(FALSE);
    m_Tabela.EnableSelection(FALSE);
    m_Tabela.SetTrackFocusCell(FALSE);
    CRect klijent;
    m_Tabela.GetClientRect(&klijent);
    m_Tabela.SetColumnWidth(0, 35);
    m_Tabela.SetColumnWidth(1, 50);
    // 85 is the width of the first two columns, 35 + 50. With a client width of 300 and a scroll
    // bar of 17 the titles get 198, so a vertical scroll bar does not cover them.
    m_Tabela.SetColumnWidth(2, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 85);
    m_Slike.DeleteImageList();
    m_Slike.Create(kSlike, 16, 1, RGB(192, 192, 192));
    m_Tabela.SetImageList(&m_Slike);
    m_Tabela.SetItemImage(0, 0, 0);
    m_Tabela.SetItemFormat(0, 0, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_Tabela.SetItemText(0, 1, L"+/-");
    m_Tabela.SetItemText(0, 2, gPyLang.Do(ZA_PREVOD(L"Kolona")));
    for (int c : {1, 2})
        m_Tabela.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    PopuniRedove(m_nKliknutRed);
}

void GrupeIzvestajDlg::PopuniRedove(int red)
{
    // Filling moves the focus cell, which can raise selection notifications. While the flag is set
    // OnNotify swallows them; otherwise they would count as clicks and change the group.
    m_bPuni = true;
    m_Tabela.SetRedraw(FALSE);
    const int n = (int)m_Naslovi.GetSize();
    m_Tabela.SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i)
    {
        CString broj;
        broj.Format(L"%d.", i);
        m_Tabela.SetItemText(i, 0, broj);
        m_Tabela.SetItemText(i, 2, m_Naslovi[i - 1]);
        m_Tabela.SetItemBkColour(i, 2, i == red ? kIstaknuto : RGB(255, 255, 255));
        m_Tabela.SetItemBkColour(i, 0, i == m_nSidro ? kIstaknuto : CLR_DEFAULT);
        // Image 1 marks a member of the group, -1 means no image: with a group of 2 to 4, rows 2,
        // 3 and 4 are marked.
        m_Tabela.SetItemImage(i, 1, i >= m_nPrva && i <= m_nPoslednja ? 1 : -1);
    }
    if (m_edNaziv.GetSafeHwnd()) m_edNaziv.SetWindowText(m_strNaziv);
    m_Tabela.SetRedraw(TRUE);
    if (red >= 1 && red <= n)
        m_Tabela.SetFocusCell(red, 1);
    else if (!m_Tabela.GetFocusCell().IsValid() || m_Tabela.GetFocusCell().row > n)
        m_Tabela.SetFocusCell(1, 1);
    m_bPuni = false;
}

BOOL GrupeIzvestajDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    // The header is tested first, since iRow exists only in the grid's own notifications.
    if (nm && nm->hdr.idFrom == (UINT_PTR)kTabela && nm->hdr.code == GVN_SELCHANGED)
    {
        if (!m_bPuni) KlikNaRed(nm->iRow);
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// With a group of 3 to 5 and anchor 4, a click on 2 gives 2 to 5, a click on 5 gives 3 to 4, and
// clicks on 4 or 7 only move the highlight. Growing by neighbours and shrinking at the ends keeps
// the range without gaps.
void GrupeIzvestajDlg::KlikNaRed(int red)
{
    const int n = (int)m_Naslovi.GetSize();
    if (red <= 0 || red > n || n == 0) return;
    // The old row is whitened before the new one is coloured, so a second click on the same row
    // leaves it highlighted.
    if (m_nKliknutRed >= 1 && m_nKliknutRed <= n)
        m_Tabela.SetItemBkColour(m_nKliknutRed, 2, RGB(255, 255, 255));
    m_Tabela.SetItemBkColour(red, 2, kIstaknuto);
    m_nKliknutRed = red;
    if (red >= m_nPrva - 1 && red <= m_nPoslednja + 1)
    {
        if (red < m_nPrva || red > m_nPoslednja)
        {
            m_Tabela.SetItemImage(red, 1, 1);
            if (red < m_nPrva)
                m_nPrva = red;
            else
                m_nPoslednja = red;
        }
        else if (red != m_nSidro && (red == m_nPrva || red == m_nPoslednja))
        {
            m_Tabela.SetItemImage(red, 1, -1);
            if (red == m_nPrva)
                ++m_nPrva;
            else
                --m_nPoslednja;
        }
    }
    if (m_Tabela.GetSafeHwnd()) m_Tabela.Invalidate();
}

void GrupeIzvestajDlg::OnEditNKillFocus(int)
{
    if (m_edNaziv.GetSafeHwnd()) m_edNaziv.GetWindowText(m_strNaziv);
}

void GrupeIzvestajDlg::OnOK()
{
    // Enter presses the default button without taking the focus from the edit box, so no focus
    // loss has stored the text yet.
    if (m_edNaziv.GetSafeHwnd() && ::GetFocus() == m_edNaziv.m_hWnd) m_edNaziv.GetWindowText(m_strNaziv);
    CDialog::OnOK();
}
