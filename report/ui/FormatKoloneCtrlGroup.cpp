/*
 * Edits the columns of one table format in place: a grid lists the columns and the controls beside
 * it show and change the selected one. DoDataExchange must run before OnInitDialog, which builds
 * the grid in the dialog remembered there; after SetFormatSource a Refresh is needed to show the
 * new format. Structural changes follow one path: the format's arrays are changed, FillGrid
 * rebuilds the rows, ShowColumn reloads the controls, and then the handler is told. Columns are
 * counted from 0, while grid rows and group bounds count from 1 because row 0 is the header. The
 * handler may be null.
 */
#include "report/ui/FormatKoloneCtrlGroup.h"
#include "report/ui/GrupeIzvestajDlg.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "report/tables/CrtezTabele.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/grid/GridCellCombo.h"
#include "ui/System.h"

#include <algorithm>

const COLORREF CFormatKoloneCtrlGroup::kBojeGrupa[10] = {
    RGB(248, 220, 109), RGB(159, 248, 130), RGB(249, 170, 139), RGB(157, 209, 251), RGB(221, 158, 250),
    RGB(213, 239, 169), RGB(188, 161, 247), RGB(222, 191, 186), RGB(163, 245, 238), RGB(228, 207, 88)};

namespace
{
constexpr int kSlikeTabele = 25004;

// The two arrays run in parallel: entry i of one describes the index at entry i of the other. An
// index that is not listed gives an empty string, so its cell shows blank.
CString Opis(const CStringArray& opisi, const CArray<int, int>& indeksi, int gui)
{
    for (int i = 0; i < indeksi.GetSize() && i < opisi.GetSize(); ++i)
        if (indeksi[i] == gui) return opisi[i];
    return CString();
}
} // namespace

CFormatKoloneCtrlGroup::CFormatKoloneCtrlGroup(int tabela, int dodaj, int brisi, int gore, int dole,
                                               int brojilac, int kosaCrta, int imenilac, int naslov1,
                                               int naslov1Dugme, int naslov2, int naslov2Dugme, int sirina,
                                               int nepoznata, int decimale, int levo, int centar, int desno,
                                               AFormatKoloneNotificationHandler* handler)
    : m_nTabela(tabela), m_nDodaj(dodaj), m_nBrisi(brisi), m_nGore(gore), m_nDole(dole),
      m_nBrojilac(brojilac), m_nKosaCrta(kosaCrta), m_nImenilac(imenilac), m_nNaslov1(naslov1),
      m_nNaslov1Dugme(naslov1Dugme), m_nNaslov2(naslov2), m_nNaslov2Dugme(naslov2Dugme), m_nSirina(sirina),
      m_nNepoznata(nepoznata), m_nDecimale(decimale), m_nLevo(levo), m_nCentar(centar), m_nDesno(desno),
      m_pHandler(handler), m_Tabela(this), m_btnDodaj(this), m_btnBrisi(this), m_btnGore(this),
      m_btnDole(this), m_cbBrojilac(this), m_cbImenilac(this), m_edNaslov1(this, naslov1Dugme),
      m_edNaslov2(this, naslov2Dugme), m_edSirina(this), m_chkNepoznata(this),
      m_Ravnanje(levo, centar, desno, this), m_edDecimale(this)
{
}

void CFormatKoloneCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    // CreateGrid needs this dialog to find the grid's place. The owner is filled in only when
    // still null, so one set earlier by the page is kept.
    m_pDialog = dx->m_pDlgWnd;
    if (!m_pOwner) m_pOwner = m_pDialog;
    DDX_Control(dx, m_nDodaj, m_btnDodaj);
    DDX_Control(dx, m_nBrisi, m_btnBrisi);
    DDX_Control(dx, m_nGore, m_btnGore);
    DDX_Control(dx, m_nDole, m_btnDole);
    DDX_Control(dx, m_nBrojilac, m_cbBrojilac);
    DDX_Control(dx, m_nKosaCrta, m_stKosaCrta);
    DDX_Control(dx, m_nImenilac, m_cbImenilac);
    DDX_Control(dx, m_nNaslov1, m_edNaslov1);
    DDX_Control(dx, m_nNaslov2, m_edNaslov2);
    DDX_Control(dx, m_nSirina, m_edSirina);
    DDX_Control(dx, m_nNepoznata, m_chkNepoznata);
    m_Ravnanje.DoDataExchange(dx);
    DDX_Control(dx, m_nDecimale, m_edDecimale);
}

void CFormatKoloneCtrlGroup::OnInitDialog()
{
    // The grid is no DDX control: it is created here, in the place of a placeholder control.
    CreateGrid();
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnGore.SetIcon(CButtonST::hIconGore);
    m_btnDole.SetIcon(CButtonST::hIconDole);
    m_edSirina.SetComplexUnit(CComplexUnit(CMeasurementUnit(1, 0)));
    // The lower bound lies above zero because a width of zero or less marks a column whose width
    // is unknown, see ShowColumn.
    m_edSirina.SetRange(0.001, 1.0);
    m_edSirina.SetSpinStep(0.1);
    m_edDecimale.SetRange(0, 8);
    if (m_stKosaCrta.GetSafeHwnd()) m_stKosaCrta.SetWindowText(L"$$/"); // the page's translation shows "/"
    m_Ravnanje.OnInitDialog();
}

// Without a dialog or a placeholder with the table's id, no grid window is made. The placeholder's
// rectangle is converted to client coordinates, since the grid becomes a child of the same dialog.
void CFormatKoloneCtrlGroup::CreateGrid()
{
    if (!m_pDialog) return;
    CWnd* mesto = m_pDialog->GetDlgItem(m_nTabela);
    if (!mesto) return;
    CRect r;
    mesto->GetWindowRect(&r);
    m_pDialog->ScreenToClient(&r);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // This first window exists only to learn the default row height; it is destroyed and the grid
    // is created again at the adjusted size.
    m_Tabela.Create(r, m_pDialog, m_nTabela, stil);
    const int h = m_Tabela.GetDefCellHeight();
    m_Tabela.DestroyWindow();
    // The height is cut to whole rows plus 5 pixels, so that no row is shown in part. With rows of
    // 20 a place 207 high becomes 10 * 20 + 5 = 205. A row height of zero skips this and so avoids
    // dividing by it.
    if (h > 0) r.bottom = r.top + (r.Height() / h) * h + 5;
    mesto->MoveWindow(r.left, r.top, r.Width(), r.Height());
    m_Tabela.Create(r, m_pDialog, m_nTabela, stil);
    m_Tabela.SetColumnCount(2);
    m_Tabela.SetRowCount(1);
    m_Tabela.SetFixedRowCount(1);
    m_Tabela.SetFixedColumnCount(1);
    m_Tabela.SetListMode(TRUE);
    CRect klijent;
    m_Tabela.GetClientRect(&klijent);
    m_Tabela.SetColumnWidth(0, 25);
    // Room for the vertical scroll bar is left free from the start, so its appearance does not
    // push the columns past the client width. A client width of 300 and a bar of 17 leave 258.
    m_Tabela.SetColumnWidth(1, klijent.Width() - 25 - GetSystemMetrics(SM_CXVSCROLL));
    m_Slike.DeleteImageList();
    m_Slike.Create(kSlikeTabele, 16, 1, RGB(192, 192, 192));
    m_Tabela.SetImageList(&m_Slike);
    m_Tabela.SetItemImage(0, 0, 0);
    m_Tabela.SetItemText(0, 1, gPyLang.Do(ZA_PREVOD(L"Kolona")));
    for (int c : {0, 1})
        m_Tabela.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Takes a grid row, not a column index: column 2 is row 3. m_bPuni is not set here, so a focus
// notification from the grid is handled like a selection by the user.
void CFormatKoloneCtrlGroup::SetFocusRow(int row)
{
    m_Tabela.SetFocusCell(row, 0);
}

int CFormatKoloneCtrlGroup::GetFocusRow() const
{
    // The result may still be 0 when the header has the focus; GetSelectedColumn clamps that to
    // the first column.
    const CCellID c = m_Tabela.GetFocusCell();
    return c.IsValid() && c.row < m_Tabela.GetRowCount() ? c.row : 1;
}

void CFormatKoloneCtrlGroup::Refresh()
{
    // Row -1 keeps the focus where it is as far as the new format has such a row. With no format
    // bound nothing happens, and the controls keep what they show.
    if (m_pFormat) ShowColumn(FillGrid(-1));
}

int CFormatKoloneCtrlGroup::GetSelectedColumn() const
{
    if (!m_pFormat || m_pFormat->m_Kolone.GetSize() == 0) return -1;
    // The upper bound matters after another format is bound but before the grid is refilled: focus
    // row 5 over a format of 3 columns gives 4, clamped to 2. An empty format has returned above,
    // as the clamp needs a valid range.
    return std::clamp(GetFocusRow() - 1, 0, (int)m_pFormat->m_Kolone.GetSize() - 1);
}

// Any index is accepted, -1 included, so callers test only the result. The pointer leads into the
// format's own array: writes change the format at once, and it must not be kept over adding or
// removing columns.
CFormatKolone* CFormatKoloneCtrlGroup::Kolona(int index) const
{
    if (!m_pFormat || index < 0 || index >= m_pFormat->m_Kolone.GetSize()) return nullptr;
    return &m_pFormat->m_Kolone[index];
}

ETipTabele CFormatKoloneCtrlGroup::TipTabele() const
{
    // The first column's content speaks for the whole table. The handler is asked only when there
    // is no column, and without a handler a fixed type is returned.
    if (const CFormatKolone* k = Kolona(0)) return k->m_pSadrzaj->TipTabele();
    return m_pHandler ? m_pHandler->GetTableType() : eSpecifikacijaSipke;
}

int CFormatKoloneCtrlGroup::FillGrid(int select)
{
    // Changing rows and focus below can raise focus notifications; while this is set
    // GridFocusChanged ignores them, so the half-filled grid is not read back. Each way out must
    // clear it.
    m_bPuni = true;
    if (!m_pFormat)
    {
        m_Tabela.SetRowCount(1);
        m_Tabela.SetFocusCell(0, 1);
        m_bPuni = false;
        return -1;
    }
    // The focus row is read before the row count changes, since GetFocusRow judges validity by the
    // current count.
    const int wanted = select == -1 ? GetFocusRow() : select + 1;
    const int n = (int)m_pFormat->m_Kolone.GetSize();
    m_Tabela.SetRedraw(FALSE);
    m_Tabela.SetRowCount(n + 1);
    for (int i = 0; i < n; ++i)
    {
        CString broj;
        broj.Format(L"%d", i + 1);
        m_Tabela.SetItemText(i + 1, 0, broj);
        // Clears the colour left by a group that has since been moved or dissolved; current groups
        // are coloured after this loop.
        m_Tabela.SetItemBkColour(i + 1, 0, CLR_DEFAULT);
        // The cell must become a combo cell before the cast below can succeed. The choices depend
        // on the table type, the shown text on the column's own content.
        m_Tabela.SetCellType(i + 1, 1, RUNTIME_CLASS(CGridCellCombo));
        const ASadrzajKolone& sadrzaj = *m_pFormat->m_Kolone[i].m_pSadrzaj;
        CStringArray opisi;
        CArray<int, int> indeksi;
        ASadrzajKolone::SpisakOpisa(sadrzaj.TipTabele(), opisi, indeksi);
        if (auto* cell = dynamic_cast<CGridCellCombo*>(m_Tabela.GetCell(i + 1, 1)))
        {
            CArray<CString> opcije;
            for (int k = 0; k < opisi.GetSize(); ++k)
                opcije.Add(opisi[k]);
            cell->SetStyle(CBS_DROPDOWNLIST);
            cell->SetOptions(opcije);
        }
        m_Tabela.SetItemText(i + 1, 1, Opis(opisi, indeksi, sadrzaj.GuiIndeks()));
    }
    // Groups naming rows past the last are not coloured.
    for (int g = 0; g < m_pFormat->m_GrupeOd.GetSize() && g < m_pFormat->m_GrupeDo.GetSize(); ++g)
        for (int r = std::max(1, m_pFormat->m_GrupeOd[g]); r <= std::min(n, m_pFormat->m_GrupeDo[g]); ++r)
            m_Tabela.SetItemBkColour(r, 0, kBojeGrupa[g % 10]);
    m_Tabela.SetRedraw(TRUE);
    // Without columns row 0 stands for no selection and the function returns -1. Otherwise the
    // wanted row is brought into range: wanted 6 with 4 columns selects row 4 and returns 3.
    const int row = n == 0 ? 0 : std::clamp(wanted, 1, n);
    if (row > 0)
    {
        m_Tabela.EnsureVisible(row, 1);
        m_Tabela.SetFocusCell(row, 1);
        m_Tabela.SelectRowEx(row, 1);
    }
    m_bPuni = false;
    return row - 1;
}

// An index of -1 empties and disables the column's controls. For one table type the buttons depend
// on the grid's row count and focus, so FillGrid must have run before.
void CFormatKoloneCtrlGroup::ShowColumn(int index)
{
    const int n = m_pFormat ? (int)m_pFormat->m_Kolone.GetSize() : 0;
    const ETipTabele t = TipTabele();
    auto omoguci = [](CWnd& w, bool da)
    {
        if (w.GetSafeHwnd()) w.EnableWindow(da);
    };
    if (t == eRekapitulacijaSipkeSNIP)
    {
        // The count includes the header: 3 rows are two columns, 4 rows are three. So this type
        // can only gain a third column and lose that same one while it has the focus, and its
        // columns cannot be moved.
        const int redova = m_Tabela.GetRowCount();
        omoguci(m_btnDodaj, m_pFormat && redova == 3);
        omoguci(m_btnBrisi, m_pFormat && redova == 4 && GetFocusRow() == 3);
        omoguci(m_btnGore, false);
        omoguci(m_btnDole, false);
    }
    else
    {
        omoguci(m_btnDodaj, m_pFormat != nullptr);
        omoguci(m_btnBrisi, n > 0 && index != -1);
        omoguci(m_btnGore, n > 0 && index > 0);
        omoguci(m_btnDole, n > 0 && index != -1 && index < n - 1);
    }
    UpdateUnitControls(index);

    CFormatKolone* k = n > 0 && index != -1 ? Kolona(index) : nullptr;
    omoguci(m_edNaslov1, k != nullptr);
    omoguci(m_edNaslov2, k != nullptr);
    m_edNaslov1.SetValue(k ? k->m_strNaslov : CString(), true);
    m_edNaslov2.SetValue(k ? k->m_strNaslov2 : CString(), true);

    if (k)
    {
        // The check box has no state of its own: it is derived from the width, and a width that is
        // not positive leaves the edit empty and disabled.
        if (k->m_dSirina > 0)
        {
            omoguci(m_edSirina, true);
            m_edSirina.SetValue(k->m_dSirina, true);
            m_chkNepoznata.SetCheck(BST_UNCHECKED);
        }
        else
        {
            m_edSirina.SetEmpty(true);
            omoguci(m_edSirina, false);
            m_chkNepoznata.SetCheck(BST_CHECKED);
        }
        omoguci(m_chkNepoznata, true);
    }
    else
    {
        m_edSirina.SetEmpty(true);
        omoguci(m_edSirina, false);
        m_chkNepoznata.SetCheck(BST_UNCHECKED);
        omoguci(m_chkNepoznata, false);
    }
    // The alignment picker is bound to the field inside the column, so it must be bound again
    // whenever the array may have moved its elements. Every add, remove and swap therefore ends in
    // a call of this function.
    m_Ravnanje.SetRavnanjeSource(k ? &k->m_nRavnanje : nullptr);
    m_Ravnanje.Refresh();
    if (index >= 0 && m_pHandler) m_pHandler->OnColumnShown(index);
}

// A kind not listed here, -1 for a missing unit included, has no units, and FillUnitCombo then
// leaves the combo empty.
int CFormatKoloneCtrlGroup::UnitCount(int kind)
{
    switch (kind)
    {
    case 0:
        return 6;
    case 1:
    case 4:
    case 5:
        return 3;
    case 2:
        return 4;
    case 3:
    case 6:
        return 2;
    case 7:
        return 1;
    default:
        return 0;
    }
}

void CFormatKoloneCtrlGroup::FillUnitCombo(CComboBox& combo, const CMeasurementUnit& unit)
{
    if (!combo.GetSafeHwnd()) return;
    combo.ResetContent();
    const int n = UnitCount(unit.m_kind);
    // Entry i is unit i of the kind. OnExtComboBoxSelChanged relies on this order when it takes
    // the selection as the unit's index.
    for (int i = 0; i < n; ++i)
        combo.AddString(CComplexUnit(CMeasurementUnit(i, unit.m_kind)).Symbol());
    if (n > 0) combo.SetCurSel(unit.m_unit);
}

void CFormatKoloneCtrlGroup::UpdateUnitControls(int index)
{
    auto omoguci = [](CWnd& w, bool da)
    {
        if (w.GetSafeHwnd()) w.EnableWindow(da);
    };
    const CFormatKolone* k = Kolona(index);
    if (k)
    {
        // Kind -1 means that part of the unit is absent. A unit with only an upper part keeps its
        // first combo and the decimals enabled, while the slash and the lower combo are disabled.
        const CComplexUnit& j = k->m_JedinicaMere.m_Jedinica;
        omoguci(m_cbBrojilac, j.GetUp().m_kind != -1);
        omoguci(m_stKosaCrta, j.GetDown().m_kind != -1);
        omoguci(m_cbImenilac, j.GetDown().m_kind != -1);
        FillUnitCombo(m_cbBrojilac, j.GetUp());
        FillUnitCombo(m_cbImenilac, j.GetDown());
    }
    else
    {
        omoguci(m_cbBrojilac, false);
        omoguci(m_stKosaCrta, false);
        omoguci(m_cbImenilac, false);
        if (m_cbBrojilac.GetSafeHwnd()) m_cbBrojilac.ResetContent();
        if (m_cbImenilac.GetSafeHwnd()) m_cbImenilac.ResetContent();
    }
    if (k && k->m_JedinicaMere.m_Jedinica.GetUp().m_kind != -1)
    {
        omoguci(m_edDecimale, true);
        m_edDecimale.SetValue(k->m_nBrojDecimala, true);
    }
    else
    {
        m_edDecimale.SetEmpty(true);
        omoguci(m_edDecimale, false);
    }
}

// Turns the chosen description back into a content index; the first equal text wins. The column
// comes from the focus row, not from the arguments. Returns true only when the content really
// changed.
bool CFormatKoloneCtrlGroup::GridEndEdit(int, int, int, CString text)
{
    const int s = GetSelectedColumn();
    CFormatKolone* k = Kolona(s);
    if (!k) return false;
    CStringArray opisi;
    CArray<int, int> indeksi;
    ASadrzajKolone::SpisakOpisa(k->m_pSadrzaj->TipTabele(), opisi, indeksi);
    int gui = -1;
    bool nadjen = false;
    for (int i = 0; i < opisi.GetSize() && i < indeksi.GetSize(); ++i)
        if (opisi[i] == text)
        {
            gui = indeksi[i];
            nadjen = true;
            break;
        }
    if (!nadjen || gui == -1 || gui == k->m_pSadrzaj->GuiIndeks()) return false;
    k->m_pSadrzaj->PostaviGuiIndeks(gui);
    // The old unit and decimals belonged to the previous content, so both restart from the new
    // content's defaults. Titles, width and alignment are kept.
    k->m_JedinicaMere = CPersistentComplexUnit(k->m_pSadrzaj->DefaultJedinicaMere());
    k->m_nBrojDecimala = k->m_pSadrzaj->DefaultBrojDecimala();
    UpdateUnitControls(s);
    if (m_pHandler)
    {
        m_pHandler->OnColumnShown(s);
        m_pHandler->OnColumnChanged(s);
    }
    return true;
}

void CFormatKoloneCtrlGroup::GridFocusChanged(int, int, int)
{
    if (m_bPuni) return;
    const int s = GetSelectedColumn();
    ShowColumn(s);
    if (s != -1 && m_pHandler) m_pHandler->OnColumnSelected(s);
}

// Needs a bound format. With column 3 removed, group 2-4 becomes 2-3 and group 5-6 becomes 4-5. A
// group left with one column is dropped: 2-3 without column 2 shrinks to 2-2 and goes.
void CFormatKoloneCtrlGroup::PrilagodiGrupe(int uklonjena)
{
    OCArray<int>& od = m_pFormat->m_GrupeOd;
    OCArray<int>& doo = m_pFormat->m_GrupeDo;
    OCArray<CString>& nazivi = m_pFormat->m_NasloviGrupa;
    // Runs from the last group down, so that removing one does not shift those still to be
    // visited. The titles may be fewer than the groups, hence the separate check before one is
    // removed.
    for (int g = (int)std::min(od.GetSize(), doo.GetSize()) - 1; g >= 0; --g)
    {
        if (od[g] > uklonjena) --od[g];
        if (doo[g] >= uklonjena) --doo[g];
        if (od[g] >= doo[g])
        {
            od.RemoveAt(g);
            doo.RemoveAt(g);
            if (g < nazivi.GetSize()) nazivi.RemoveAt(g);
        }
    }
}

void CFormatKoloneCtrlGroup::OnButtonClicked(int id)
{
    if (!m_pFormat) return;
    OCArray<CFormatKolone>& kolone = m_pFormat->m_Kolone;
    const int n = (int)kolone.GetSize();
    // Taken before any change: the branches below use the old count and the old selection.
    const int s = GetSelectedColumn();
    const ETipTabele t = TipTabele();
    if (id == m_nDodaj)
    {
        CFormatKolone nova(t);
        if (t == eRekapitulacijaSipkeSNIP)
        {
            // For this type the added column has fixed content, titles and alignment instead of
            // being a copy of the selected one.
            nova.m_pSadrzaj->PostaviSadrzaj(2);
            nova.m_dSirina = 0.02;
            nova.m_JedinicaMere = CPersistentComplexUnit(nova.m_pSadrzaj->DefaultJedinicaMere());
            nova.m_nBrojDecimala = nova.m_pSadrzaj->DefaultBrojDecimala();
            nova.m_strNaslov = gPyLang.Do(ZA_PREVOD(L"Beton"));
            nova.m_strNaslov2 = L"[m3]";
            nova.m_strNaslovZbira = gPyLang.Do(ZA_PREVOD(L"Ukupno"));
            nova.m_nRavnanje = 2;
            nova.m_nRavnanjeZbira = 1;
        }
        else if (s == -1)
        {
            // With no column to copy, the first one starts from content index 0 and its default
            // unit and decimals.
            nova.m_pSadrzaj->PostaviGuiIndeks(0);
            nova.m_JedinicaMere = CPersistentComplexUnit(nova.m_pSadrzaj->DefaultJedinicaMere());
            nova.m_nBrojDecimala = nova.m_pSadrzaj->DefaultBrojDecimala();
        }
        else
            nova = kolone[s];
        // The column goes to the end wherever the selection is, so the existing group bounds stay
        // valid. The old count n is its index: with 4 columns the copy becomes index 4, in grid
        // row 5.
        kolone.Add(nova);
        FillGrid(n);
        ShowColumn(n);
        if (m_pHandler)
        {
            m_pHandler->OnColumnAdded(n);
            m_pHandler->OnColumnSelected(n);
        }
    }
    else if (id == m_nBrisi)
    {
        // This type can lose only its third column, whatever the selection says.
        const int r = t == eRekapitulacijaSipkeSNIP ? 2 : s;
        if (r < 0 || r >= n) return;
        kolone.RemoveAt(r);
        PrilagodiGrupe(r + 1);
        // n - 2 is the last index after the removal. Of 5 columns, removing index 2 selects the
        // one that moved into its place; removing index 4 selects 3; removing the only column
        // gives -1, which leaves the controls empty.
        const int sel = std::min(r, n - 2);
        FillGrid(sel);
        ShowColumn(sel);
        if (m_pHandler)
        {
            m_pHandler->OnColumnRemoved(r);
            // When the index stays the same no selection is reported, although another column now
            // stands there; OnColumnRemoved has to cover that case.
            if (sel != r) m_pHandler->OnColumnSelected(sel);
        }
    }
    else if (id == m_nGore || id == m_nDole)
    {
        // Groups hold positions and are not changed by a move, so a column carried over a group's
        // edge joins or leaves that group.
        const int d = id == m_nGore ? s - 1 : s + 1;
        if (s < 0 || d < 0 || d >= n) return;
        std::swap(kolone[s], kolone[d]);
        FillGrid(d);
        ShowColumn(d);
        if (m_pHandler)
        {
            m_pHandler->OnColumnsSwapped(s, d);
            m_pHandler->OnColumnSelected(d);
        }
    }
    else if (id == m_nNepoznata)
    {
        CFormatKolone* k = Kolona(s);
        if (!k) return;
        // Toggles between unknown, stored as -1, and a starting width of 0.02; the earlier width
        // is not remembered. ShowColumn then sets the check box and the edit to match.
        k->m_dSirina = k->m_dSirina > 0 ? -1 : 0.02;
        ShowColumn(s);
        if (m_pHandler) m_pHandler->OnColumnChanged(s);
    }
}

void CFormatKoloneCtrlGroup::OnExtComboBoxSelChanged(int id, int selection)
{
    const int s = GetSelectedColumn();
    CFormatKolone* k = Kolona(s);
    if (!k) return;
    // A reference, so the new unit lands in the column itself. Only the unit within its kind
    // changes; the kind stays that of the content.
    CComplexUnit& j = k->m_JedinicaMere.m_Jedinica;
    if (id == m_nBrojilac)
        j.SetUp(CMeasurementUnit(selection, j.GetUp().m_kind));
    else if (id == m_nImenilac)
        j.SetDown(CMeasurementUnit(selection, j.GetDown().m_kind));
    else
        return;
    if (m_pHandler) m_pHandler->OnColumnChanged(s);
}

// Typed values are stored when an edit loses the focus, into the column selected at that moment.
// An id that is not one of these four edits changes and reports nothing.
void CFormatKoloneCtrlGroup::OnEditNKillFocus(int id)
{
    const int s = GetSelectedColumn();
    CFormatKolone* k = Kolona(s);
    if (!k) return;
    if (id == m_nNaslov1)
        k->m_strNaslov = m_edNaslov1.GetValue();
    else if (id == m_nNaslov2)
        k->m_strNaslov2 = m_edNaslov2.GetValue();
    else if (id == m_nSirina)
        k->m_dSirina = m_edSirina.GetValue();
    else if (id == m_nDecimale)
        k->m_nBrojDecimala = m_edDecimale.GetValue();
    else
        return;
    if (m_pHandler) m_pHandler->OnColumnChanged(s);
}

void CFormatKoloneCtrlGroup::OnEditDWRSpinDeltaPos(int id)
{
    const int s = GetSelectedColumn();
    CFormatKolone* k = Kolona(s);
    if (!k || id != m_nSirina) return;
    // A spin step is stored at once, without waiting for the edit to lose the focus.
    k->m_dSirina = m_edSirina.GetValue();
    if (m_pHandler) m_pHandler->OnColumnChanged(s);
}

void CFormatKoloneCtrlGroup::Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli*, int)
{
    const int s = GetSelectedColumn();
    // The alignment passed in is not used: ShowColumn has bound the picker to the column's field,
    // so only the report to the page is left to do.
    if (s != -1 && m_pHandler) m_pHandler->OnColumnChanged(s);
}

void CFormatKoloneCtrlGroup::GridRClick(int, int row)
{
    if (!m_pFormat) return;
    if (const CFormatKolone* k = Kolona(0); k && k->m_pSadrzaj->TipTabele() == eRekapitulacijaSipkeSNIP)
        return;
    const int n = (int)m_pFormat->m_Kolone.GetSize();
    // Only rows of columns can be grouped; the header and the empty area below are ignored.
    if (row < 1 || row > n) return;
    CStringArray naslovi;
    for (int r = 1; r <= n; ++r)
        naslovi.Add(m_Tabela.GetItemText(r, 1));
    GrupeIzvestajDlg dlg(naslovi, row, m_pOwner);
    // A click inside an existing group opens the dialog with that group's bounds and title. The
    // first group containing the row is taken, and a missing title is passed as empty.
    for (int g = 0; g < m_pFormat->m_GrupeOd.GetSize() && g < m_pFormat->m_GrupeDo.GetSize(); ++g)
        if (m_pFormat->m_GrupeOd[g] <= row && row <= m_pFormat->m_GrupeDo[g])
        {
            dlg.PostaviGrupu(m_pFormat->m_GrupeOd[g], m_pFormat->m_GrupeDo[g],
                             g < m_pFormat->m_NasloviGrupa.GetSize() ? m_pFormat->m_NasloviGrupa[g]
                                                                     : CString());
            break;
        }
    if (dlg.DoModal() != IDOK) return;
    m_pFormat->GrupisiKolone(dlg.DajPrvuKolonu(), dlg.DajPoslednjuKolonu(), dlg.DajNazivGrupe());
    // Recolours the row numbers to show the new grouping and selects the clicked row: row 4 is
    // column index 3.
    FillGrid(row - 1);
    if (m_pHandler) m_pHandler->OnColumnChanged(row - 1);
    // The group header rows changed: the view lays its tables out anew. Never cleared here, so
    // that a new layout asked for earlier in the dialog stays asked for.
    if (CReportFrm* okvir = GetReportFrame(); okvir && okvir->HasView())
        okvir->GetView().m_bFormatsChanged = true;
}
