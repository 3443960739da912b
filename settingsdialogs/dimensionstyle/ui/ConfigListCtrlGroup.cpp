/*
 * Runs the list of dimension styles in the dialog: a grid for the styles of one class, with add,
 * delete and save buttons, on top of a working copy. The constructor loads the copy, Init builds
 * the grid and the destructor closes the copy, which is when the drawing may be written. Grid rows
 * are indices of the working list, so adding, deleting and reverting refill the grid, while
 * smaller edits just renew a row's mark. Saving also writes the settings files and commits. The
 * undo command of the context menu comes back through a hook on the grid window.
 */
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "settings/SkupinePodesavanja.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/ObjektiStilaKote.h"
#include "settings/ZajednickiPodaciStila.h"
#include "settings/ZajednickiPodaciStilaKote.h"
#include "coresvc/Translator.h"
#include "uicontrols/ImageGridCell.h"
#include "uicontrols/LimitedTextCell.h"
#include "uicontrols/MarkedTextCell.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/CMenu.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/CDialog.h"

#include <algorithm>

namespace
{
// The settings file of a class's style list.
CString ImeFajla(int klasa)
{
    // The name serves the message about a failed write; a class outside the nine gives an empty
    // one.
    switch (klasa)
    {
    case Sipka:
        return CKonfigListaStilaKote_Sipka::DajImeFajla();
    case SerijaUOsnovi:
        return CKonfigListaStilaKote_SerijaUOsnovi::DajImeFajla();
    case SerijaUPoduznomPreseku:
        return CKonfigListaStilaKote_SerijaUPoduznomPreseku::DajImeFajla();
    case SerijaUPoprecnomPreseku:
        return CKonfigListaStilaKote_SerijaUPoprecnomPreseku::DajImeFajla();
    case PoprecniPresek:
        return CKonfigListaStilaKote_PoprecniPresek::DajImeFajla();
    case Specifikator:
        return CKonfigListaStilaKote_Specifikator::DajImeFajla();
    case Mreza:
        return CKonfigListaStilaKote_Mreza::DajImeFajla();
    case SimbolPreseka:
        return CKonfigListaStilaKote_SimbolPreseka::DajImeFajla();
    case MontArm:
        return CKonfigListaStilaKote_MontArm::DajImeFajla();
    }
    return CString();
}

// A file that could not be written, told by its name.
void NijeSnimljen(const wchar_t* sta, const CString& fajl)
{
    CString tekst;
    tekst.Format(L"$$%s\n%s", gPyLang.Do(sta), fajl.GetString());
    CStavrixMessageBox::MessageBoxW(tekst, L"", MB_OK | MB_ICONEXCLAMATION);
}

bool Pitaj(const CString& tekst)
{
    // Anything but Yes counts as a refusal.
    return CStavrixMessageBox::MessageBoxW(tekst, L"", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void PostaviStanje(CGridCtrl& grid, int red, int kolona, bool samoCitanje)
{
    // Only the read-only bit is changed; the cell's other state bits are kept.
    const UINT stanje = grid.GetItemState(red, kolona);
    grid.SetItemState(red, kolona, samoCitanje ? stanje | GVIS_READONLY : stanje & ~GVIS_READONLY);
}
} // namespace

LRESULT CConfigListMsgHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // A row of 0 or more means that GridRClick has opened the menu for it; without one the command
    // is just passed on.
    if (message == WM_COMMAND && id >= CConfigListCtrlGroup::kKomandaUndo &&
        id < CConfigListCtrlGroup::kKomandaUndo + CConfigListCtrlGroup::kBrojKomandi && m_nRow >= 0)
    {
        const int red = m_nRow;
        // Cleared before the call, because RevertStyle shows a question and messages keep arriving
        // meanwhile; a repeated command then finds no row.
        m_nRow = -1;
        m_grupa.RevertStyle(id - CConfigListCtrlGroup::kKomandaUndo, red);
    }
    return CMsgHook::WindowProc(message, wParam, lParam);
}

CConfigListCtrlGroup::CConfigListCtrlGroup(int idGrida, int idDodaj, int idBrisi, int idSnimi,
                                           APoznavalacKlaseStilaKotiranja* klasa,
                                           AConfigListCtrlGroupNotificationHandler* handler)
    : m_btnDodaj(this), m_btnBrisi(this), m_btnSnimi(this), m_nIdGrida(idGrida), m_nIdDodaj(idDodaj),
      m_nIdBrisi(idBrisi), m_nIdSnimi(idSnimi), m_grid(this), m_pHandler(handler), m_pKlasa(klasa)
{
    // The copy is taken before any control exists, so the dialog works on the drawing's styles as
    // they were at this moment.
    gfnInitDimStyleWorkingCopy(m_copy);
}

CConfigListCtrlGroup::~CConfigListCtrlGroup()
{
    delete m_pHook;
    // The apply flag decides what is written, and it starts out true: unless
    // gfnSetApplyDimStylesOnClose has cleared it, destroying the group applies the working styles.
    gfnCloseDimStyleWorkingCopy(m_copy);
}

void CConfigListCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    // The grid is not attached here, because Init creates it in place of a placeholder control.
    DDX_Control(dx, m_nIdDodaj, m_btnDodaj);
    DDX_Control(dx, m_nIdBrisi, m_btnBrisi);
    DDX_Control(dx, m_nIdSnimi, m_btnSnimi);
}

void CConfigListCtrlGroup::Init()
{
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnSnimi.SetIcon(CButtonST::hIconSnimi);

    CWnd* roditelj = m_btnDodaj.GetParent();
    CWnd* mesto = roditelj ? roditelj->GetDlgItem(m_nIdGrida) : nullptr;
    // Without the placeholder there is neither grid nor hook, and GridRClick later returns at
    // once.
    if (!mesto) return;
    CRect okvir;
    mesto->GetWindowRect(&okvir);
    roditelj->ScreenToClient(&okvir);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // This first grid exists only to report its default row height, then it is destroyed and
    // created again at its final size.
    m_grid.Create(okvir, roditelj, 9001, stil);
    // Rows high enough for the status images.
    const int visina = std::max(m_grid.GetDefCellHeight(), SlikeStilova::kVisinaReda);
    m_grid.DestroyWindow();
    // The height is cut to whole rows plus a margin: with rows of 20 and a placeholder 215 high,
    // 215 / 20 gives 10 rows and a grid 205 high.
    okvir.bottom = okvir.top + visina * (okvir.Height() / visina) + 5;
    mesto->SetWindowPos(nullptr, 0, 0, okvir.Width(), okvir.Height(), SWP_NOMOVE | SWP_NOZORDER);
    m_grid.Create(okvir, roditelj, m_nIdGrida, stil);
    m_grid.SetDefCellHeight(visina);
    // In the placeholder's place among its siblings, just before it: above the frame around it,
    // and the window its id finds.
    m_grid.SetWindowPos(mesto, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    mesto->SetWindowPos(&m_grid, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(0);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetRowResize(FALSE);
    m_grid.SetColumnResize(FALSE);
    m_grid.SetListMode(FALSE);
    m_grid.EnableSelection(FALSE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 32);
    // The name column takes what is left beside the two columns of 32 and a vertical scroll bar,
    // so the bar does not cover the last column when it appears.
    m_grid.SetColumnWidth(1, klijent.Width() - ::GetSystemMetrics(SM_CXVSCROLL) - 64);
    m_grid.SetColumnWidth(2, 32);
    // Create needs an image list object with nothing attached, so a previous list is released
    // first.
    m_slike.DeleteImageList();
    m_slike.Create(SlikeStilova::kBitmap, SlikeStilova::kStrana, 1, SlikeStilova::kProvidna);
    m_grid.SetImageList(&m_slike);

    FillGrid();
    m_pHook = new CConfigListMsgHook(*this);
    m_pHook->HookWindow(&m_grid);
    // The handle is tested because the dialog may have no such button.
    if (HWND(m_btnSnimi)) m_btnSnimi.ShowWindow(SW_HIDE);
}

int CConfigListCtrlGroup::Klasa() const
{
    // Without a class object the group works on class 0.
    return m_pKlasa ? (int)m_pKlasa->DajKlasuStilaKotiranja() : 0;
}

const AConfigList& CConfigListCtrlGroup::Lista() const
{
    return *m_copy.m_working.ConfigListR(Klasa());
}

int CConfigListCtrlGroup::DefaultRed() const
{
    // A default name that is not in the list falls back to row 0, so the first style is
    // underlined. An empty list gives 0 too, though it has no such row.
    const int red = Lista().Find(m_copy.m_working.DajDefaultNazivStila(Klasa(), 0));
    return red < 0 ? 0 : red;
}

bool CConfigListCtrlGroup::Zakljucan(int row) const
{
    // Locked rows cannot be renamed and get no group check box; GridEndEdit and FillGrid both ask
    // here.
    const AConfigList& lista = Lista();
    return lista.RefStatus(row) == crsReferenced || lista.Origin(row) == coDocument;
}

void CConfigListCtrlGroup::OznaciRed(int row)
{
    if (auto* celija = dynamic_cast<CMarkedTextCell*>(m_grid.GetCell(row, 1)))
        celija->Mark(gfnIsDimStyleModified(m_copy, Klasa(), row));
}

void CConfigListCtrlGroup::FillGrid()
{
    const AConfigList& lista = Lista();
    const int n = lista.Count();
    const int d = DefaultRed();
    // Zero, without the owning dialog or with no group highlighted, leaves the third column
    // without check boxes.
    const unsigned bit = m_pDlgStilKote ? m_pDlgStilKote->GetSelectedGroupsMask() : 0;
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n);
    for (int i = 0; i < n; ++i)
    {
        const bool zakljucan = Zakljucan(i);
        m_grid.SetCellType(i, 0, RUNTIME_CLASS(CImageGridCell));
        // The image number is 1 for a style not only of the drawing plus 2 for one not in use. A
        // settings-file style gives 1 in use and 3 when free; one only of the drawing gives 0 and
        // 2.
        m_grid.SetItemImage(
            i, 0, (lista.Origin(i) != coDocument ? 1 : 0) + (lista.RefStatus(i) == crsReferenced ? 0 : 2));
        m_grid.SetItemFormat(i, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        PostaviStanje(m_grid, i, 0, true);
        if (CGridCellBase* slika = m_grid.GetCell(i, 0)) slika->SetMargin(0);

        // The type has to be set before OznaciRed, which does nothing for a cell of another type.
        m_grid.SetCellType(i, 1, RUNTIME_CLASS(CMarkedTextCell));
        m_grid.SetItemText(i, 1, lista.Name(i));
        OznaciRed(i);
        PostaviStanje(m_grid, i, 1, zakljucan);
        m_grid.SetItemFgColour(i, 1, zakljucan ? kSivo : RGB(0, 0, 0));
        if (CGridCellBase* celija = m_grid.GetCell(i, 1))
            if (const LOGFONTW* font = celija->GetFont())
            {
                // The underline is written for every row, not just the default one, so a row that
                // has stopped being the default loses it.
                LOGFONTW podvucen = *font;
                podvucen.lfUnderline = i == d;
                m_grid.SetItemFont(i, 1, &podvucen);
            }
        m_grid.SetItemFormat(i, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

        // The highlighted settings group's membership, for the rows that may change.
        if (bit && !zakljucan)
        {
            m_grid.SetCellType(i, 2, RUNTIME_CLASS(CGridCellCheck));
            if (auto* box = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(i, 2)))
                box->SetCheck((GetGroupMask(i) & bit) != 0);
            m_grid.SetItemFormat(i, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        else
            m_grid.SetCellType(i, 2, RUNTIME_CLASS(CLimitedTextCell));
        PostaviStanje(m_grid, i, 2, zakljucan);
    }
    m_grid.SetRedraw(TRUE);
    // Until now AttributeChangedUsingGUI does nothing, as there are no rows to mark.
    m_bFilled = true;
}

int CConfigListCtrlGroup::DajTekucuKonfiguraciju()
{
    // With no focused cell the result is 0, even for an empty list, so callers still have to
    // compare it with the count.
    const int red = m_grid.GetFocusCell().row;
    return red >= 0 ? red : 0;
}

bool CConfigListCtrlGroup::PostaviTekucuKonfiguraciju(int red)
{
    const int n = m_grid.GetRowCount();
    // An empty grid accepts any row: there is nothing to focus, but the delete button still has to
    // be updated.
    if (n > 0 && (red < 0 || red >= n)) return false;
    if (n > 0)
    {
        m_grid.SetFocusCell(red, 1);
        m_grid.EnsureVisible(red, 1);
    }
    UpdateDeleteButton();
    return true;
}

void CConfigListCtrlGroup::UpdateDeleteButton()
{
    if (HWND(m_btnBrisi))
        m_btnBrisi.EnableWindow(gfnCanRemoveDimStyle(m_copy, Klasa(), DajTekucuKonfiguraciju()));
}

void CConfigListCtrlGroup::AddStyle()
{
    const int n = Lista().Count();
    // The new style is a copy of the current one. An empty class passes -1 and gets the built-in
    // default.
    const int s = n > 0 ? std::min(DajTekucuKonfiguraciju(), n - 1) : -1;
    gfnAddDimStyle(m_copy, Klasa(), s);
    FillGrid();
    // New styles are appended, so the last row is the one just added.
    PostaviTekucuKonfiguraciju(Lista().Count() - 1);
}

void CConfigListCtrlGroup::DeleteStyle()
{
    const int c = Klasa();
    const int r = DajTekucuKonfiguraciju();
    // In an empty list the current row is reported as 0, and this keeps Name from being read
    // there.
    if (r >= Lista().Count()) return;
    CString tekst;
    tekst.Format(L"$$%s (%s)", gPyLang.Do(L"Brisanje tekuce konfiguracije"), Lista().Name(r).GetString());
    if (!Pitaj(tekst)) return;
    // The process-wide default name goes only when the copy is applied.
    if (r == DefaultRed()) m_copy.m_bResetDefault[c] = true;
    // The test for the default has to come before this removal: once the style is gone its name is
    // not found, and DefaultRed answers 0.
    gfnRemoveDimStyle(m_copy, c, r);
    FillGrid();
    // The style after the deleted one moves up into its row and becomes current. Deleting the last
    // of four, row 3, selects row 2 instead.
    const int n = Lista().Count();
    if (n > 0)
        PostaviTekucuKonfiguraciju(std::min(r, n - 1));
    else
        UpdateDeleteButton();
}

void CConfigListCtrlGroup::SnimiKlasu(int c)
{
    AConfigList* globalna = GlobalConfigListStilKote((EKlasaStilaKotiranja)c);
    if (!globalna) return;
    // The list is copied whole and then thinned out in the global copy, so the working list keeps
    // its use statuses and the drawing's own styles.
    globalna->Copy(*m_copy.m_working.ConfigListR(c));
    // The row advances only when its style stays, since after a removal the next style stands in
    // the same row.
    for (int red = 0; red < globalna->Count();)
    {
        // Being in use is a matter of this drawing, so the status is not carried over to the
        // global list.
        globalna->SetRefStatus(red, crsFree);
        if (globalna->Origin(red) == coDocument)
            globalna->Remove(red);
        else
            ++red;
    }
    if (!globalna->Serialize()) NijeSnimljen(L"Stilovi kotiranja nisu snimljeni u fajl:", ImeFajla(c));
}

void CConfigListCtrlGroup::SaveStyles()
{
    const int c = Klasa();
    SnimiKlasu(c);
    // With the owning dialog the settings groups and the other classes are saved as well; without
    // it, just the current class.
    if (m_pDlgStilKote)
    {
        DajSkupinePodesavanja() = m_pDlgStilKote->Skupine();
        if (!DajSkupinePodesavanja().SaveFile())
            NijeSnimljen(L"Grupe podesavanja nisu snimljene u fajl:", CSkupinePodesavanja::ImeFajla());
        for (int druga = 0; druga < CDokumentStilKote::kBrojKlasa; ++druga)
            if (druga != c) SnimiKlasu(druga);
    }
    // The commit follows even after a failed write, which is only reported. From here a cancelled
    // dialog still brings this state into the drawing when it closes.
    gfnCommitDimStyleWorkingCopy(m_copy);
    // The rows themselves have not changed, so no refill is needed; against the new snapshot their
    // marks disappear.
    for (int i = 0; i < m_grid.GetRowCount(); ++i)
        OznaciRed(i);
}

void CConfigListCtrlGroup::RevertStyle(int nCommand, int row)
{
    if (nCommand != 0) return;
    if (!Pitaj(L"Da li zelite da ponistite napravljene izmene?")) return;
    gfnRevertDimStyle(m_copy, Klasa(), DajTekucuKonfiguraciju());
    // A revert can bring back the old name as well as the data, so the rows are filled again.
    FillGrid();
    // The focus has not moved, so the handler is called by hand with the same row twice to learn
    // that the data behind it is different now.
    GridFocusChanged(m_nIdGrida, row, row);
}

unsigned CConfigListCtrlGroup::GetGroupMask(int row) const
{
    const int c = Klasa();
    const AConfigList& lista = Lista();
    // A negative row means the current one. The cast is needed because DajTekucuKonfiguraciju is
    // not const, although it only reads the focus.
    const int r = row < 0 ? const_cast<CConfigListCtrlGroup*>(this)->DajTekucuKonfiguraciju() : row;
    if (r >= lista.Count()) return 0;
    const CZajednickiPodaciStilaKote* z = ZajednickiPodaciStila((EKlasaStilaKotiranja)c, lista.DataR(r));
    return z ? z->DajMaskuSkupina() : 0;
}

void CConfigListCtrlGroup::SetGroupMask(unsigned mask, int row)
{
    const int c = Klasa();
    AConfigList* lista = m_copy.m_working.ConfigListW(c);
    // A row past the end also falls back to the current one here, whereas GetGroupMask answers 0
    // for it.
    const int r = row < 0 || row >= lista->Count() ? DajTekucuKonfiguraciju() : row;
    if (r >= lista->Count()) return;
    if (CZajednickiPodaciStilaKote* z = ZajednickiPodaciStila((EKlasaStilaKotiranja)c, lista->DataW(r)))
        z->PostaviMaskuSkupina(mask);
}

void CConfigListCtrlGroup::ClearGroupBits(unsigned bits)
{
    // All classes are visited, not just the one shown, because the styles of any class can carry
    // the group's bit. A mask of 6 with bit 2 cleared becomes 4.
    for (int c = 0; c < CDokumentStilKote::kBrojKlasa; ++c)
    {
        AConfigList* lista = m_copy.m_working.ConfigListW(c);
        for (int i = 0; i < lista->Count(); ++i)
            if (CZajednickiPodaciStilaKote* z =
                    ZajednickiPodaciStila((EKlasaStilaKotiranja)c, lista->DataW(i)))
                z->PostaviMaskuSkupina(z->DajMaskuSkupina() & ~bits);
    }
}

void CConfigListCtrlGroup::OnGroupCheckChanged(NMHDR* nm)
{
    const auto* g = reinterpret_cast<const NM_GRIDVIEW*>(nm);
    if (!g || !m_pDlgStilKote || g->iColumn != 2) return;
    auto* box = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(g->iRow, 2));
    const unsigned bit = m_pDlgStilKote->GetSelectedGroupsMask();
    // The cell is a check box only in an unlocked row with a group highlighted; otherwise the cast
    // gives null and the notice is ignored.
    if (!box || !bit || g->iRow < 0 || g->iRow >= Lista().Count()) return;
    const unsigned maska = GetGroupMask(g->iRow);
    // Other groups keep their bits: with a mask of 5 and bit 2, checking gives 7 and unchecking
    // gives 5 again.
    SetGroupMask(box->GetCheck() ? maska | bit : maska & ~bit, g->iRow);
    OznaciRed(g->iRow);
}

void CConfigListCtrlGroup::OnButtonClicked(int id)
{
    if (id == m_nIdDodaj)
        AddStyle();
    else if (id == m_nIdBrisi)
        DeleteStyle();
    else if (id == m_nIdSnimi)
        SaveStyles();
}

void CConfigListCtrlGroup::GridFocusChanged(int, int newRow, int oldRow)
{
    if (m_pHandler) m_pHandler->OnConfigListSelChanged(newRow, oldRow);
    UpdateDeleteButton();
}

bool CConfigListCtrlGroup::GridEndEdit(int, int row, int col, CString text)
{
    const AConfigList& lista = Lista();
    if (col != 1 || row < 0 || row >= lista.Count()) return false;
    CString bezRazmaka = text;
    bezRazmaka.Trim();
    // The trimmed text only tests for a blank name; the text is looked up and stored as typed.
    // Find also meets the row's own name, so ending an edit without a change returns false.
    if (bezRazmaka.IsEmpty() || lista.Find(text) >= 0 || Zakljucan(row)) return false;
    // Only the list is renamed. Entities keep the old name, and on an applied close they are found
    // through the snapshot's name.
    if (!m_copy.m_working.ConfigListW(Klasa())->SetName(row, text)) return false;
    OznaciRed(row);
    return true;
}

void CConfigListCtrlGroup::GridRClick(int, int row)
{
    if (!m_pHook) return;
    m_grid.SetFocus();
    // The menu opens for the current row only, because RevertStyle works on the current style.
    if (row < 0 || row != DajTekucuKonfiguraciju() || row >= Lista().Count()) return;
    const bool moze = gfnCanRevertDimStyle(m_copy, Klasa(), row);
    // Recorded before the menu opens, since the hook accepts the command only when a row is set.
    m_pHook->m_nRow = row;
    CMenu meni;
    meni.CreatePopupMenu();
    // Greyed for a new style, which has no earlier state, and for one equal to its snapshot.
    meni.AppendMenu(MF_STRING | (moze ? 0 : MF_GRAYED), kKomandaUndo, gPyLang.Do(L"Undo"));
    CPoint tacka;
    ::GetCursorPos(&tacka);
    // The grid owns the menu, so the chosen command is sent to the grid window, where the hook
    // picks it up.
    meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, tacka.x, tacka.y, &m_grid);
}

void CConfigListCtrlGroup::AttributeChangedUsingGUI()
{
    // Controls may report changes while the dialog is still being filled; before the first
    // FillGrid there is no row to mark.
    if (m_bFilled) OznaciRed(DajTekucuKonfiguraciju());
}
