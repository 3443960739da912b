/*
 * Edits the group and cutting-plan order of formworks on rows held in memory and writes them to
 * the drawing only on OK. Loading fills the rows, the group list is gathered from them, and the
 * grid is refilled from both, with grid row r standing for element r - 1. Menu commands and cell
 * edits change the rows first and then refill the grid. An empty string means no group; the
 * controls show a pseudo-entry for it, and Prikaz and Grupa convert between the two. OK compares
 * the rows with the stored values and, after a change, may renew the mesh cutting plan.
 */
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/formworks/GridOplata.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/S4Entity.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/grid/GridCellCombo.h"

#include <memory>

namespace
{
ui::DialogTemplate Sablon()
{
    using Dlg = CGrupisanjeOplataDlg;
    ui::DialogTemplate t;
    t.id = Dlg::IDD;
    t.caption = ZA_PREVOD(L"Grupisanje oplata");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 484, 197};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The four RECT numbers are x, y, width and height, not right and bottom: OK starts at 366
    // with width 54 and ends at 420, three units before Cancel at 423.
    t.items.push_back({L"Static", L"$$Grid", Dlg::kGrid, v | WS_BORDER, 0, RECT{7, 7, 470, 132}});
    // The combo at its closed height; its list drops over what lies below.
    t.items.push_back(
        {L"ComboBox", L"", Dlg::kGrupa, tab | CBS_DROPDOWNLIST | WS_VSCROLL, 0, RECT{13, 152, 144, 12}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Brisi"), Dlg::kBrisi, tab | BS_PUSHBUTTON, 0, RECT{13, 171, 54, 16}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, 0, RECT{366, 177, 54, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{423, 177, 54, 16}});
    // Enter presses this hidden default button, not OK.
    t.items.push_back(
        {L"Button", L"DEF", Dlg::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{460, 143, 17, 14}});
    // The group box last, under the controls it frames.
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Tekuca grupa oplata"), -1, v | BS_GROUPBOX, 0, RECT{7, 140, 155, 52}});
    return t;
}

int ResetIndeksa()
{
    return CPozicijaMreze::ResetSvihIndeksaSecenja();
}
} // namespace

int (*CGrupisanjeOplataDlg::gm_fnResetIndeksaSecenja)() = ResetIndeksa;

void KomandaGrupisanjeOplata()
{
    CResourceScope resursi(AfxGetInstanceHandle());
    CGrupisanjeOplataDlg dlg;
    dlg.DoModal();
}

CGrupisanjeOplataDlg::CGrupisanjeOplataDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CGrupisanjeOplataDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

int CGrupisanjeOplataDlg::ProcitajRedosled(const CString& tekst)
{
    const int n = tekst.GetLength();
    // Nine digits give at most 999999999, which fits a 32-bit int, so the loop below cannot
    // overflow.
    if (n < 1 || n > 9) return 0;
    int vrednost = 0;
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = tekst[i];
        // One character that is not a digit voids the whole text: "-5" and "1 2" give 0, while
        // "007" gives 7.
        if (c < L'0' || c > L'9') return 0;
        vrednost = vrednost * 10 + (c - L'0');
    }
    return vrednost;
}

void CGrupisanjeOplataDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGrupa, m_comboGrupa);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kBrisi, m_btnBrisi);
}

BOOL CGrupisanjeOplataDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    const int sirina = NapraviGridOplata(*this, m_grid, m_imageList, kGrid, 4, 1, TRUE);
    // The menus work on several rows at once, so multiple selection must stay on.
    m_grid.SetSingleRowSelection(FALSE);
    m_grid.SetColumnWidth(kKolBroj, 25);
    // The other three columns take 25 + 200 + 70 = 295, and the name gets the rest: 400 of a width
    // of 695.
    m_grid.SetColumnWidth(kKolNaziv, sirina - 295);
    m_grid.SetColumnWidth(kKolGrupa, 200);
    m_grid.SetColumnWidth(kKolRedosled, 70);
    const UINT sredina = DT_CENTER | DT_VCENTER | DT_SINGLELINE, levo = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    m_grid.SetItemImage(0, kKolBroj, 2);
    m_grid.SetItemFormat(0, kKolBroj, sredina);
    m_grid.SetItemText(0, kKolNaziv, gPyLang.Do(L"Naziv"));
    m_grid.SetItemFormat(0, kKolNaziv, levo);
    m_grid.SetItemText(0, kKolGrupa, gPyLang.Do(L"Grupa"));
    m_grid.SetItemFormat(0, kKolGrupa, levo);
    m_grid.SetItemText(0, kKolRedosled, gPyLang.Do(L"Redosled"));
    m_grid.SetItemFormat(0, kKolRedosled, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);

    // The text must be set before the groups are built: OsveziGrupe puts it first in the list, and
    // Prikaz shows it for an empty group.
    m_strSveOplate = CString(L"<") + gPyLang.Do(L"sve oplate") + L">";
    // The order of these calls matters: groups are gathered from the loaded rows, and the grid's
    // combo cells take their options from the groups.
    UcitajOplate();
    OsveziGrupe();
    PopuniTabelu();
    return TRUE;
}

void CGrupisanjeOplataDlg::UcitajOplate()
{
    m_arrRedovi.RemoveAll();
    m_nBrojOplata = 0;
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getR(mgr);
    // Without a document the count stays 0 and the grid shows only its header.
    if (!d) return;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        SGridRow red;
        red.m_id = oplate->DajId(i);
        // An id that does not yield a formwork still gets a row, with empty texts and order 0;
        // OnOK passes over it.
        if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(red.m_id)))
        {
            red.m_strNaziv = o->GetNaziv();
            red.m_strGrupa = o->GetImeGrupe();
            red.m_nRedosled = o->DajFazuOdregjivanjaPlanaSecenja();
            mgr.closeobj(o);
        }
        m_arrRedovi.Add(red);
    }
    m_nBrojOplata = (int)m_arrRedovi.GetSize();
    m_strTekucaGrupa = d->GetImeTekGrupe();
    // The id array is owned here and is released before the document it came from is closed.
    oplate.reset();
    mgr.closeobj(d);
}

int CGrupisanjeOplataDlg::IndeksGrupe(const CString& prikaz) const
{
    for (int i = 0; i < m_arrGrupe.GetSize(); ++i)
        if (m_arrGrupe[i] == prikaz) return i;
    return -1;
}

void CGrupisanjeOplataDlg::OsveziGrupe()
{
    m_arrGrupe.RemoveAll();
    // The pseudo-entry must stay at index 0, because the combo handlers read that index as no
    // group.
    m_arrGrupe.Add(m_strSveOplate);
    // Rows without a group map to the pseudo-entry, which is already present, so they add nothing.
    // Groups A, none, B, A give the pseudo-entry, A, B.
    for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
        if (IndeksGrupe(Prikaz(m_arrRedovi[i].m_strGrupa)) < 0)
            m_arrGrupe.Add(Prikaz(m_arrRedovi[i].m_strGrupa));
    // This combo has no CBS_SORT, so its indices match those of m_arrGrupe, and
    // OnCbnSelchangeComboGrupa depends on that.
    m_comboGrupa.ResetContent();
    for (int i = 0; i < m_arrGrupe.GetSize(); ++i)
        m_comboGrupa.AddString(m_arrGrupe[i]);
    // An empty current group, or one that no row carries, is not found and gives -1, so the
    // pseudo-entry is selected. The stored name itself is left as it was.
    const int izbor = std::max(0, IndeksGrupe(m_strTekucaGrupa));
    m_comboGrupa.SetCurSel(izbor);
    m_btnBrisi.EnableWindow(izbor != 0);
}

void CGrupisanjeOplataDlg::PopuniTabelu()
{
    // The focus is read before the row count is set so that it can be restored after the refill.
    const CCellID fokus = m_grid.GetFocusCell();
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(m_nBrojOplata + 1);
    CArray<CString> opcije;
    for (int i = 0; i < m_arrGrupe.GetSize(); ++i)
        opcije.Add(m_arrGrupe[i]);
    for (int i = 0; i < m_nBrojOplata; ++i)
    {
        const SGridRow& red = m_arrRedovi[i];
        const int r = i + 1;
        CString broj;
        broj.Format(L"%d", r);
        m_grid.SetItemText(r, kKolBroj, broj);
        m_grid.SetItemText(r, kKolNaziv, red.m_strNaziv);
        m_grid.SetItemState(r, kKolNaziv, m_grid.GetItemState(r, kKolNaziv) | GVIS_READONLY);
        // Cells survive from one refill to the next, so only those not yet of the combo type are
        // converted. The static cast below relies on this check.
        if (!dynamic_cast<CGridCellCombo*>(m_grid.GetCell(r, kKolGrupa)))
            m_grid.SetCellType(r, kKolGrupa, RUNTIME_CLASS(CGridCellCombo));
        auto* grupa = static_cast<CGridCellCombo*>(m_grid.GetCell(r, kKolGrupa));
        // CBS_DROPDOWN allows typing, which is how a new group name enters. The list is sorted, so
        // its positions differ from m_arrGrupe and only the cell's text is used.
        grupa->SetStyle(CBS_DROPDOWN | CBS_SORT | WS_TABSTOP);
        grupa->SetOptions(opcije);
        m_grid.SetItemText(r, kKolGrupa, Prikaz(red.m_strGrupa));
        CString redosled;
        // Order 0 shows as an empty cell, and ProcitajRedosled reads an empty text back as 0.
        if (red.m_nRedosled > 0) redosled.Format(L"%d", red.m_nRedosled);
        m_grid.SetItemText(r, kKolRedosled, redosled);
        m_grid.SetItemFormat(r, kKolRedosled, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        for (int k = kKolNaziv; k <= kKolRedosled; ++k)
            m_grid.SetItemBkColour(r, k, RGB(255, 255, 255));
    }
    m_grid.SetRedraw(TRUE);
    if (m_nBrojOplata > 0)
    {
        // With 8 formworks a focus at (5, 2) is kept; one in the header row or the number column
        // moves to (1, 1).
        const bool postoji = fokus.row >= 1 && fokus.row <= m_nBrojOplata && fokus.col >= 1;
        const CCellID novi = postoji ? fokus : CCellID(1, 1);
        m_grid.SetFocusCell(novi);
        m_grid.EnsureVisible(novi.row, novi.col);
    }
    else
        m_grid.SetFocusCell(1, 1);
    m_grid.Invalidate();
}

void CGrupisanjeOplataDlg::DajOdabraneRedove()
{
    m_arrOdabraniRedovi.RemoveAll();
    // The name cell decides whether a row counts as selected. The numbers kept are grid rows from
    // 1, hence the - 1 wherever they index m_arrRedovi.
    for (int r = 1; r <= m_nBrojOplata; ++r)
        if (m_grid.IsCellSelected(r, kKolNaziv)) m_arrOdabraniRedovi.Add(r);
}

void CGrupisanjeOplataDlg::OnCbnSelchangeComboGrupa()
{
    const int izbor = m_comboGrupa.GetCurSel();
    m_strTekucaGrupa.Empty();
    // No selection (-1) and the pseudo-entry (0) both leave the current group empty.
    if (izbor > 0 && izbor < m_arrGrupe.GetSize()) m_strTekucaGrupa = m_arrGrupe[izbor];
    m_btnBrisi.EnableWindow(izbor > 0);
}

void CGrupisanjeOplataDlg::OnBnClickedButtonBrisi()
{
    // Deleting a group only empties it on its rows; the name then drops out when OsveziGrupe
    // gathers the list again. The current name is the search key, so it is emptied after this
    // loop.
    for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
        if (m_arrRedovi[i].m_strGrupa == m_strTekucaGrupa) m_arrRedovi[i].m_strGrupa.Empty();
    m_strTekucaGrupa.Empty();
    OsveziGrupe();
    PopuniTabelu();
}

void CGrupisanjeOplataDlg::OnGridEndLabelEdit(int red, int kolona)
{
    // Row 0 is the header and has no element behind it.
    if (red < 1 || red > m_nBrojOplata) return;
    SGridRow& stavka = m_arrRedovi[red - 1];
    const CString tekst = m_grid.GetItemText(red, kolona);
    if (kolona == kKolGrupa)
    {
        stavka.m_strGrupa = Grupa(tekst);
        OsveziGrupe();
        CString tekuca = Prikaz(m_strTekucaGrupa);
        // If the edited row was the last one in the current group, that group has just left the
        // list, and the current group follows the new text. With A current and on one row only,
        // typing B there makes B current.
        if (IndeksGrupe(tekuca) < 0) tekuca = tekst;
        m_strTekucaGrupa = Grupa(tekuca);
        // The second pass moves the combo's selection to the group settled above.
        OsveziGrupe();
    }
    else if (kolona == kKolRedosled)
        stavka.m_nRedosled = ProcitajRedosled(tekst);
    // The refill also tidies what was typed: an order of "007" becomes 7 and "abc" becomes blank.
    PopuniTabelu();
}

void CGrupisanjeOplataDlg::OnGridRClick(int red, int kolona)
{
    if (red < 1 || red > m_nBrojOplata) return;
    DajOdabraneRedove();
    if (m_arrOdabraniRedovi.GetSize() == 0) return;
    CMenu meni;
    meni.CreatePopupMenu();
    if (kolona == kKolNaziv || kolona == kKolGrupa)
    {
        // The cap keeps group ids within 30000 to 30099, clear of the order commands that start at
        // 30200.
        for (int i = 0; i < m_arrGrupe.GetSize() && i < kNajviseGrupaUMeniju; ++i)
            meni.AppendMenu(MF_STRING, kMeniGrupa + i, m_arrGrupe[i]);
    }
    else if (kolona == kKolRedosled)
    {
        const SGridRow& prvi = m_arrRedovi[m_arrOdabraniRedovi[0] - 1];
        // Finds the order and group shared by the selection. One differing row sets the value to 0
        // or empty, and later rows cannot bring it back: orders 3, 3, 5 give 0, which grays the
        // commands that need a common order.
        int redosled = ProcitajRedosled(m_grid.GetItemText(m_arrOdabraniRedovi[0], kKolRedosled));
        CString grupa = prvi.m_strGrupa;
        for (int i = 1; i < m_arrOdabraniRedovi.GetSize(); ++i)
        {
            const int r = m_arrOdabraniRedovi[i];
            if (ProcitajRedosled(m_grid.GetItemText(r, kKolRedosled)) != redosled) redosled = 0;
            if (m_arrRedovi[r - 1].m_strGrupa != grupa) grupa.Empty();
        }
        // The clicked row is remembered because OnCommand takes from it the order to hand out.
        m_nRedMenija = red;
        const UINT saRedosledom = MF_STRING | (redosled > 0 ? 0 : MF_GRAYED);
        meni.AppendMenu(saRedosledom, kBrisiRedosled, gPyLang.Do(L"Brisi"));
        meni.AppendMenu(MF_STRING, kBrisiSveRedoslede, gPyLang.Do(L"Brisi sve"));
        meni.AppendMenu(MF_STRING | (grupa.IsEmpty() ? MF_GRAYED : 0), kDodeliGrupi,
                        gPyLang.Do(L"Dodeli grupi"));
        meni.AppendMenu(saRedosledom, kDodeliSvima, gPyLang.Do(L"Dodeli svima"));
        meni.AppendMenu(MF_STRING, kDodeliOdabranima, gPyLang.Do(L"Dodeli odabranima"));
    }
    else
        return;
    CPoint p;
    ::GetCursorPos(&p);
    // The choice returns as a command message to this window, so the rows are changed in
    // OnCommand, not here.
    meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
}

BOOL CGrupisanjeOplataDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // Menu commands carry 0 in the high word, which sets them apart from control notifications
    // with other codes.
    if (kod == 0 && id >= kMeniGrupa && id < kMeniGrupa + kNajviseGrupaUMeniju)
    {
        DajOdabraneRedove();
        if (id - kMeniGrupa < m_arrGrupe.GetSize())
        {
            // Choosing the pseudo-entry gives an empty string here and so takes the rows out of
            // their group.
            const CString grupa = Grupa(m_arrGrupe[id - kMeniGrupa]);
            for (int i = 0; i < m_arrOdabraniRedovi.GetSize(); ++i)
                m_arrRedovi[m_arrOdabraniRedovi[i] - 1].m_strGrupa = grupa;
        }
        PopuniTabelu();
        return TRUE;
    }
    if (kod == 0 && id >= kBrisiRedosled && id <= kDodeliOdabranima)
    {
        const bool imaRed = m_nRedMenija >= 1 && m_nRedMenija <= m_nBrojOplata;
        // The source row is copied because the loops below may overwrite that same element.
        // Without a valid row imaRed is false and the assigning loops do not run.
        const SGridRow izvor = imaRed ? m_arrRedovi[m_nRedMenija - 1] : SGridRow();
        if (id == kBrisiRedosled || id == kDodeliOdabranima) DajOdabraneRedove();
        switch (id)
        {
        case kBrisiRedosled:
            for (int i = 0; i < m_arrOdabraniRedovi.GetSize(); ++i)
                m_arrRedovi[m_arrOdabraniRedovi[i] - 1].m_nRedosled = 0;
            break;
        case kBrisiSveRedoslede:
            // This clears the order of the rows outside the selection as well.
            for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
                m_arrRedovi[i].m_nRedosled = 0;
            break;
        case kDodeliGrupi:
            // With the clicked row in group A and order 2, the rows of A get order 2 and the rest
            // keep theirs.
            for (int i = 0; imaRed && i < m_arrRedovi.GetSize(); ++i)
                if (m_arrRedovi[i].m_strGrupa == izvor.m_strGrupa)
                    m_arrRedovi[i].m_nRedosled = izvor.m_nRedosled;
            break;
        case kDodeliSvima:
            for (int i = 0; imaRed && i < m_arrRedovi.GetSize(); ++i)
                m_arrRedovi[i].m_nRedosled = izvor.m_nRedosled;
            break;
        // Only kDodeliOdabranima is left of the ids let in by the range test.
        default:
            for (int i = 0; imaRed && i < m_arrOdabraniRedovi.GetSize(); ++i)
                m_arrRedovi[m_arrOdabraniRedovi[i] - 1].m_nRedosled = izvor.m_nRedosled;
            break;
        }
        PopuniTabelu();
        return TRUE;
    }
    if (id == kGrupa && kod == CBN_SELCHANGE) return OnCbnSelchangeComboGrupa(), TRUE;
    if (id == kBrisi && kod == BN_CLICKED) return OnBnClickedButtonBrisi(), TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CGrupisanjeOplataDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kGrid)
    {
        // The structure is read as the grid's only once the sender's id has matched.
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            OnGridEndLabelEdit(nm->iRow, nm->iColumn);
            *result = 0;
            return TRUE;
        }
        if (hdr->code == NM_RCLICK)
        {
            OnGridRClick(nm->iRow, nm->iColumn);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CGrupisanjeOplataDlg::OnOK()
{
    m_nUpisanihOplata = 0;
    int jedinstven = 0, bolji = 0;
    {
        // The inner block ends this manager's life before the indices are renewed and the plan is
        // computed.
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < m_arrRedovi.GetSize(); ++i)
        {
            const SGridRow& red = m_arrRedovi[i];
            auto* o = dynamic_cast<COplata*>(mgr.getobjR(red.m_id));
            if (!o) continue;
            // Formworks whose group and order are unchanged are not opened for writing or counted,
            // so OK without edits does not trigger a new plan.
            const bool promenjena =
                o->GetImeGrupe() != red.m_strGrupa || o->DajFazuOdregjivanjaPlanaSecenja() != red.m_nRedosled;
            // A formwork that cannot be upgraded to write access keeps its old values and is not
            // counted.
            if (promenjena && o->upgradeOpen() == Acad::eOk)
            {
                o->SetImeGrupe(red.m_strGrupa);
                o->PostaviFazuOdregjivanjaPlanaSecenja(red.m_nRedosled);
                o->downgradeOpen();
                ++m_nUpisanihOplata;
            }
            mgr.closeobj(o);
        }
        if (CDokument* d = CDokument::getW(mgr))
        {
            jedinstven = d->GetJedinstvenPlanSecenjaMreza();
            // The current group is stored even when no formwork was written.
            d->SetImeTekGrupe(m_strTekucaGrupa);
            bolji = d->DajBoljiAliSporAlgZaPlanSec();
            mgr.closeobj(d);
        }
    }
    // The order of the conditions matters, since the last one does work: the indices are renewed
    // only with a single mesh plan and at least one written formwork. The message and the new plan
    // follow only if an index changed.
    if (jedinstven && m_nUpisanihOplata > 0 && gm_fnResetIndeksaSecenja())
    {
        RegenEntities(false);
        CStavrixMessageBox::MessageBoxW(
            gPyLang.Do(L"Izazvali ste promenu u planu secenja mreza. Indeksi secenja "
                       L"tabli ce biti azurirani u skladu sa novim planom secenja mreza."),
            gPyLang.Do(L"Obavestenje"), MB_ICONINFORMATION);
        CWaitCursor cekanje;
        // The object is created for what its constructor does; nothing reads it afterwards.
        CPlanSecenja plan(CId(), bolji ? 1 : 0, 0, 0, CId(), CId());
    }
    CDialog::OnOK();
}
