#include "report/ui/DlgFhPodupiraci.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "settings/Funkcionalnost.h"
#include "settings/Podupiraci.h"
#include "uicontrols/PatternBkgndGridCell.h"

#include <algorithm>
#include <string>

namespace
{
ui::DialogItem Stavka(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}

void Omoguci(CWnd& prozor, bool da)
{
    if (prozor.m_hWnd) prozor.EnableWindow(da ? TRUE : FALSE);
}

// Width of a grid column the grid did not have before, in pixels.
constexpr int kSirinaKolone = 60;
constexpr UINT kJedanRed = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
} // namespace

// ---- columns

CPodupiraciKoloneCtrlGroup::CPodupiraciKoloneCtrlGroup(int dodaj, int brisi, int levo, int desno, int sirina,
                                                       int nepoznata, int ravnanjeLevo, int ravnanjeCentar,
                                                       int ravnanjeDesno,
                                                       APodupiraciKoloneNotificationHandler* handler)
    : m_btnDodaj(this), m_btnBrisi(this), m_btnLevo(this), m_btnDesno(this), m_edSirina(this),
      m_chkNepoznata(this), m_Ravnanje(ravnanjeLevo, ravnanjeCentar, ravnanjeDesno, this), m_nDodaj(dodaj),
      m_nBrisi(brisi), m_nLevo(levo), m_nDesno(desno), m_nSirina(sirina), m_nNepoznata(nepoznata),
      m_pHandler(handler)
{
}

void CPodupiraciKoloneCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nDodaj, m_btnDodaj);
    DDX_Control(dx, m_nBrisi, m_btnBrisi);
    DDX_Control(dx, m_nLevo, m_btnLevo);
    DDX_Control(dx, m_nDesno, m_btnDesno);
    DDX_Control(dx, m_nSirina, m_edSirina);
    DDX_Control(dx, m_nNepoznata, m_chkNepoznata);
    m_Ravnanje.DoDataExchange(dx);
}

void CPodupiraciKoloneCtrlGroup::InitControls()
{
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnLevo.SetIcon(CButtonST::hIconLevo);
    m_btnDesno.SetIcon(CButtonST::hIconDesno);
    m_edSirina.SetComplexUnit(CComplexUnit(CMeasurementUnit(1, 0)));
    m_edSirina.SetRange(0.001, 1.0);
    m_edSirina.SetSpinStep(0.1);
    m_Ravnanje.OnInitDialog();
}

int CPodupiraciKoloneCtrlGroup::SelectedColumn() const
{
    if (!m_pTabela || !m_pHandler || m_pTabela->BrojKolona() == 0) return -1;
    return std::clamp(m_pHandler->GetSelectedColumn(), 0, m_pTabela->BrojKolona() - 1);
}

void CPodupiraciKoloneCtrlGroup::RefreshControls()
{
    const int c = SelectedColumn();
    const int n = m_pTabela ? m_pTabela->BrojKolona() : 0;
    Omoguci(m_btnDodaj, m_pTabela != nullptr);
    Omoguci(m_btnBrisi, c >= 0);
    Omoguci(m_btnLevo, c > 0);
    Omoguci(m_btnDesno, c >= 0 && c < n - 1);
    if (c >= 0)
    {
        CKolonaPodupiraca& k = m_pTabela->m_aKolone[c];
        if (k.m_dSirina > 0)
        {
            Omoguci(m_edSirina, true);
            m_edSirina.SetValue(k.m_dSirina, true);
            m_chkNepoznata.SetCheck(BST_UNCHECKED);
        }
        else
        {
            m_edSirina.SetEmpty(true);
            Omoguci(m_edSirina, false);
            m_chkNepoznata.SetCheck(BST_CHECKED);
        }
        Omoguci(m_chkNepoznata, true);
        m_Ravnanje.SetRavnanjeSource(&k.m_nRavnanje);
    }
    else
    {
        m_edSirina.SetEmpty(true);
        Omoguci(m_edSirina, false);
        m_chkNepoznata.SetCheck(BST_UNCHECKED);
        Omoguci(m_chkNepoznata, false);
        m_Ravnanje.SetRavnanjeSource(nullptr);
    }
    m_Ravnanje.Refresh();
}

void CPodupiraciKoloneCtrlGroup::OnButtonClicked(int id)
{
    if (!m_pTabela || !m_pHandler) return;
    const int c = SelectedColumn();
    if (id == m_nDodaj)
        m_pHandler->ColumnAdded(m_pTabela->DodajKolonu(c));
    else if (id == m_nBrisi)
    {
        if (c >= 0) m_pHandler->ColumnDeleted(m_pTabela->ObrisiKolonu(c));
    }
    else if (id == m_nLevo || id == m_nDesno)
    {
        if (c >= 0)
            m_pHandler->ColumnMoved(c, id == m_nLevo ? m_pTabela->KolonaLevo(c) : m_pTabela->KolonaDesno(c));
    }
    else if (id == m_nNepoznata && c >= 0)
    {
        double& sirina = m_pTabela->m_aKolone[c].m_dSirina;
        // Checked again, the column gets the new column's width, not its former one.
        sirina = sirina > 0 ? -1.0 : 0.02;
        RefreshControls();
        m_pHandler->ColumnWidthChanged(c, sirina);
    }
}

void CPodupiraciKoloneCtrlGroup::OnEditNKillFocus(int id)
{
    if (id != m_nSirina || !m_pTabela || !m_pHandler) return;
    const int c = SelectedColumn();
    // An emptied edit stands for no width: the column keeps its own.
    if (c < 0 || m_edSirina.IsEmpty()) return;
    m_pTabela->m_aKolone[c].m_dSirina = m_edSirina.GetValue();
    m_pHandler->ColumnWidthChanged(c, m_edSirina.GetValue());
}

void CPodupiraciKoloneCtrlGroup::Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli*, int ravnanje)
{
    const int c = SelectedColumn();
    if (c >= 0 && m_pHandler) m_pHandler->ColumnAlignmentChanged(c, ravnanje);
}

// ---- rows

CPodupiraciRedoviCtrlGroup::CPodupiraciRedoviCtrlGroup(int dodaj, int brisi, int gore, int dole,
                                                       int zaglavlje,
                                                       APodupiraciRedoviNotificationHandler* handler)
    : m_btnDodaj(this), m_btnBrisi(this), m_btnGore(this), m_btnDole(this), m_edZaglavlje(this),
      m_nDodaj(dodaj), m_nBrisi(brisi), m_nGore(gore), m_nDole(dole), m_nZaglavlje(zaglavlje),
      m_pHandler(handler)
{
}

void CPodupiraciRedoviCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nDodaj, m_btnDodaj);
    DDX_Control(dx, m_nBrisi, m_btnBrisi);
    DDX_Control(dx, m_nGore, m_btnGore);
    DDX_Control(dx, m_nDole, m_btnDole);
    DDX_Control(dx, m_nZaglavlje, m_edZaglavlje);
}

void CPodupiraciRedoviCtrlGroup::InitControls()
{
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnGore.SetIcon(CButtonST::hIconGore);
    m_btnDole.SetIcon(CButtonST::hIconDole);
    m_edZaglavlje.SetRange(0, 5);
}

void CPodupiraciRedoviCtrlGroup::RefreshControls()
{
    if (!m_pTabela || !m_pHandler) return;
    m_edZaglavlje.SetValue(m_pTabela->m_nBrojRedovaZaglavlja, true);
    const int s = m_pHandler->GetSelectedRow();
    Omoguci(m_btnDodaj, m_pTabela->MozeDodajRed(s));
    Omoguci(m_btnBrisi, m_pTabela->MozeObrisiRed(s));
    Omoguci(m_btnGore, m_pTabela->MozeRedGore(s));
    Omoguci(m_btnDole, m_pTabela->MozeRedDole(s));
}

void CPodupiraciRedoviCtrlGroup::OnButtonClicked(int id)
{
    if (!m_pTabela || !m_pHandler) return;
    const int s = m_pHandler->GetSelectedRow();
    if (id == m_nDodaj)
    {
        if (m_pTabela->MozeDodajRed(s)) m_pHandler->RowAdded(m_pTabela->DodajRed(s));
    }
    else if (id == m_nBrisi)
    {
        if (m_pTabela->MozeObrisiRed(s)) m_pHandler->RowDeleted(m_pTabela->ObrisiRed(s));
    }
    else if (id == m_nGore)
        m_pHandler->RowMoved(s, m_pTabela->RedGore(s));
    else if (id == m_nDole)
        m_pHandler->RowMoved(s, m_pTabela->RedDole(s));
}

void CPodupiraciRedoviCtrlGroup::OnEditNKillFocus(int id)
{
    if (id != m_nZaglavlje || !m_pTabela || !m_pHandler || m_edZaglavlje.IsEmpty()) return;
    const int n = m_edZaglavlje.GetValue();
    if (n == m_pTabela->m_nBrojRedovaZaglavlja) return;
    m_pTabela->m_nBrojRedovaZaglavlja = n;
    m_pHandler->HeaderRowsChanged(n);
}

// ---- the page

CDlgFhPodupiraci::CDlgFhPodupiraci(CTabelaPodupiraca* tabela)
    : CPageDialog(IDD, nullptr), m_pTabela(tabela), m_pBaza(CTabelaPodupiraca::UcitajBazu(tabela)),
      m_chkUlazi(this), m_edNaziv(this), m_RavnanjeNaziva(kNazivLevo, kNazivCentar, kNazivDesno, this),
      m_Grid(this, this), m_Kolone(kKolonaDodaj, kKolonaBrisi, kKolonaLevo, kKolonaDesno, kSirina, kNepoznata,
                                   kKolonaRavnanjeLevo, kKolonaRavnanjeCentar, kKolonaRavnanjeDesno, this),
      m_Redovi(kRedDodaj, kRedBrisi, kRedGore, kRedDole, kZaglavlje, this),
      m_Baza(kBaza, kBazaSnimi, kBazaBrisi, m_pBaza.get(), this)
{
}

CDlgFhPodupiraci::~CDlgFhPodupiraci() = default;

void CDlgFhPodupiraci::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    const DWORD tab = WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON;
    const DWORD ravnanje = tab | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    const DWORD polje = tab | WS_BORDER | ES_AUTOHSCROLL;
    t.items = {
        Stavka(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, tab | BS_AUTOCHECKBOX, {5, 5, 120, 10}),
        Stavka(L"Static", ZA_PREVOD(L"Naziv tabele"), -1, 0, {5, 20, 100, 9}),
        Stavka(L"Edit", L"", kNaziv, polje, {5, 30, 190, 12}),
        Stavka(L"Button", L"", kNazivLevo, ravnanje, {199, 29, 16, 14}),
        Stavka(L"Button", L"", kNazivCentar, ravnanje, {216, 29, 16, 14}),
        Stavka(L"Button", L"", kNazivDesno, ravnanje, {233, 29, 16, 14}),
        // The grid's place, hidden: the grid is made over it.
        ui::DialogItem{L"Static", L"", kGrid, WS_CHILD, 0, {5, 48, 250, 140}},
        Stavka(L"Static", ZA_PREVOD(L"Kolone tabele"), -1, 0, {262, 48, 120, 9}),
        Stavka(L"Button", L"", kKolonaDodaj, dugme, {262, 58, 16, 14}),
        Stavka(L"Button", L"", kKolonaBrisi, dugme, {280, 58, 16, 14}),
        Stavka(L"Button", L"", kKolonaLevo, dugme, {298, 58, 16, 14}),
        Stavka(L"Button", L"", kKolonaDesno, dugme, {316, 58, 16, 14}),
        Stavka(L"Static", ZA_PREVOD(L"Sirina kolone"), -1, 0, {262, 78, 120, 9}),
        Stavka(L"Edit", L"", kSirina, polje, {262, 88, 50, 12}),
        Stavka(L"Button", ZA_PREVOD(L"Nepoznata"), kNepoznata, tab | BS_AUTOCHECKBOX, {318, 89, 80, 10}),
        Stavka(L"Static", ZA_PREVOD(L"Ravnanje kolone"), -1, 0, {262, 106, 120, 9}),
        Stavka(L"Button", L"", kKolonaRavnanjeLevo, ravnanje, {262, 116, 16, 14}),
        Stavka(L"Button", L"", kKolonaRavnanjeCentar, ravnanje, {279, 116, 16, 14}),
        Stavka(L"Button", L"", kKolonaRavnanjeDesno, ravnanje, {296, 116, 16, 14}),
        Stavka(L"Static", ZA_PREVOD(L"Redovi tabele"), -1, 0, {262, 136, 120, 9}),
        Stavka(L"Button", L"", kRedDodaj, dugme, {262, 146, 16, 14}),
        Stavka(L"Button", L"", kRedBrisi, dugme, {280, 146, 16, 14}),
        Stavka(L"Button", L"", kRedGore, dugme, {298, 146, 16, 14}),
        Stavka(L"Button", L"", kRedDole, dugme, {316, 146, 16, 14}),
        Stavka(L"Static", ZA_PREVOD(L"Broj redova u zaglavlju"), -1, 0, {262, 166, 140, 9}),
        Stavka(L"Edit", L"", kZaglavlje, polje, {262, 177, 30, 12}),
        Stavka(L"Static", ZA_PREVOD(L"Baza podupiraca"), -1, 0, {5, 196, 120, 9}),
        Stavka(L"ComboBox", L"", kBaza, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {5, 206, 150, 12}),
        Stavka(L"Button", L"", kBazaSnimi, dugme, {158, 205, 16, 14}),
        Stavka(L"Button", L"", kBazaBrisi, dugme, {176, 205, 16, 14}),
        Stavka(L"Static", ZA_PREVOD(L"Snimanje"), -1, 0, {262, 196, 120, 9}),
        Stavka(L"Button", ZA_PREVOD(L"Snimi celu tabelu"), kSnimiCelu, tab | WS_GROUP | BS_AUTORADIOBUTTON,
               {262, 206, 130, 10}),
        Stavka(L"Button", ZA_PREVOD(L"Snimi samo zaglavlje"), kSnimiZaglavlje, BS_AUTORADIOBUTTON,
               {262, 218, 130, 10}),
    };
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}

void CDlgFhPodupiraci::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, kUlazi, m_chkUlazi);
    DDX_Control(dx, kNaziv, m_edNaziv);
    m_RavnanjeNaziva.DoDataExchange(dx);
    m_Kolone.DoDataExchange(dx);
    m_Redovi.DoDataExchange(dx);
    m_Baza.DoDataExchange(dx);
}

int CDlgFhPodupiraci::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_RavnanjeNaziva.OnInitDialog();
    static_cast<CConfigSetPodupiraca*>(m_pBaza.get())->AttachData(m_pTabela);
    m_edNaziv.SafeSetWindowText(m_pTabela->m_strNaziv);
    m_RavnanjeNaziva.SetRavnanjeSource(&m_pTabela->m_nRavnanjeNaziva);
    m_Snimanje.Set(this, kSnimiCelu);
    m_Snimanje.SetNotificationHandler(this);
    m_Snimanje.SetOption(CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje == 0 ? 0 : 1);
    m_Baza.OnInitDialog();
    CreateGrid();
    m_Redovi.SetTable(m_pTabela);
    m_Redovi.InitControls();
    m_Kolone.SetTable(m_pTabela);
    m_Kolone.InitControls();
    return 1;
}

void CDlgFhPodupiraci::CreateGrid()
{
    CWnd* mesto = GetDlgItem(kGrid);
    if (!mesto) return;
    CRect r;
    mesto->GetWindowRect(&r);
    ScreenToClient(&r);
    // The grid takes the place's id: the place goes.
    mesto->DestroyWindow();
    m_Grid.Create(r, this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_Grid.SetColumnCount(1);
    m_Grid.SetRowCount(1);
    m_Grid.SetFixedRowCount(1);
    m_Grid.SetFixedColumnCount(1);
    m_Grid.SetColumnResize(TRUE);
    m_Grid.SetRowResize(FALSE);
    m_Grid.SetSingleRowSelection(TRUE);
    m_Grid.SetHandleTabKey(FALSE);
    m_Grid.SetListMode(TRUE);
    m_Grid.EnableTitleTips(FALSE);
    m_Grid.EnableSelection(FALSE);
    m_Grid.SetTrackFocusCell(FALSE);
    m_Grid.SetColumnWidth(0, 25);
}

CCellID CDlgFhPodupiraci::RefreshGrid(int row, int col)
{
    if (!m_Grid.m_hWnd) return CCellID(-1, -1);
    const CTabelaPodupiraca& t = *m_pTabela;
    const int C = t.BrojKolona(), R = t.UkupanBrojRedova(), H = t.m_nBrojRedovaZaglavlja;
    const bool restyle = H != m_nZaglavljeStila ||
                         (m_Grid.GetRowCount() < R + 1 && m_Grid.GetRowCount() <= m_nZaglavljeStila) ||
                         m_Grid.GetColumnCount() < C + 1;
    m_Grid.SetRedraw(FALSE);
    if (m_Grid.GetColumnCount() != C + 1)
    {
        const int bilo = m_Grid.GetColumnCount();
        m_Grid.SetColumnCount(C + 1);
        for (int c = 1; c <= C; ++c)
        {
            m_Grid.SetItemText(0, c, std::to_wstring(c).c_str());
            m_Grid.SetItemFormat(0, c, DT_CENTER | kJedanRed);
            if (c >= bilo) m_Grid.SetColumnWidth(c, kSirinaKolone);
        }
    }
    if (restyle) m_nZaglavljeStila = H;
    LOGFONTW podebljan = *m_Grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    podebljan.lfWeight = FW_BOLD;
    if (m_Grid.GetRowCount() != R + 1 || restyle)
    {
        m_Grid.SetRowCount(R + 1);
        for (int r = 1; r <= R; ++r)
        {
            m_Grid.SetItemText(r, 0, std::to_wstring(r).c_str());
            m_Grid.SetItemFormat(r, 0, DT_RIGHT | kJedanRed);
            if (restyle) m_Grid.SetItemFont(r, 0, r - 1 < H ? &podebljan : nullptr);
        }
    }
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
        {
            const bool zaglavlje = r < H;
            if (restyle)
            {
                if (zaglavlje)
                {
                    m_Grid.SetCellType(r + 1, c + 1, RUNTIME_CLASS(CPatternBkgndGridCell));
                    auto* celija = static_cast<CPatternBkgndGridCell*>(m_Grid.GetCell(r + 1, c + 1));
                    celija->SetPatternColor(RGB(222, 222, 222));
                    celija->SetPatternStyle(3);
                    m_Grid.SetItemBkColour(r + 1, c + 1, GetExtraHeaderColor());
                    m_Grid.SetItemFont(r + 1, c + 1, &podebljan);
                }
                else
                {
                    if (m_Grid.GetCell(r + 1, c + 1)->IsKindOf(RUNTIME_CLASS(CPatternBkgndGridCell)))
                        m_Grid.SetCellType(r + 1, c + 1, RUNTIME_CLASS(CGridCell));
                    m_Grid.SetItemBkColour(r + 1, c + 1, GetRowColor());
                    m_Grid.SetItemFont(r + 1, c + 1, nullptr);
                }
            }
            const CKolonaPodupiraca& k = t.m_aKolone[c];
            m_Grid.SetItemText(r + 1, c + 1, k.m_aCelije[r].m_strTekst);
            UINT ravnanje = DT_CENTER;
            if (!zaglavlje)
                ravnanje = k.m_nRavnanje == 0 ? DT_LEFT : k.m_nRavnanje == 2 ? DT_RIGHT : DT_CENTER;
            m_Grid.SetItemFormat(r + 1, c + 1, ravnanje | kJedanRed);
        }
    m_Grid.SetRedraw(TRUE);
    m_Grid.Invalidate();

    const CCellID fokus = m_Grid.GetFocusCell();
    if (row < 0) row = fokus.row;
    if (col < 0) col = fokus.col;
    row = R == 0 ? 0 : std::clamp(row, 1, R);
    col = C == 0 ? 0 : std::clamp(col, 1, C);
    m_Grid.EnsureVisible(row, col);
    m_Grid.SetFocusCell(row, col);
    m_Grid.SelectCellEx(row, col);
    return CCellID(row - 1, col - 1);
}

int CDlgFhPodupiraci::GetSelectedMark(int& mark) const
{
    mark = m_pTabela->m_bUlaziUIzvestaj ? 1 : -1;
    return 1;
}

void CDlgFhPodupiraci::BindControlsToSources(bool show, CPage*)
{
    if (show) Osvezi();
}

void CDlgFhPodupiraci::Osvezi()
{
    if (!m_hWnd) return;
    m_edNaziv.SafeSetWindowText(m_pTabela->m_strNaziv);
    m_RavnanjeNaziva.Refresh();
    m_chkUlazi.SetCheck(m_pTabela->m_bUlaziUIzvestaj ? BST_CHECKED : BST_UNCHECKED);
    m_Baza.Refresh();
    AzurirajBrisiBaze();
    RefreshGrid();
    m_Kolone.RefreshControls();
    m_Redovi.RefreshControls();
}

void CDlgFhPodupiraci::AzurirajBrisiBaze()
{
    CWnd* kombo = GetDlgItem(kBaza);
    CWnd* brisi = GetDlgItem(kBazaBrisi);
    if (kombo && brisi) brisi->EnableWindow((int)kombo->SendMessage(CB_GETCURSEL) > 0);
}

void CDlgFhPodupiraci::Zavrsi()
{
    m_Baza.Refresh();
    AzurirajBrisiBaze();
    MyAttributeChanged();
}

void CDlgFhPodupiraci::OnEditNKillFocus(int id)
{
    if (id != kNaziv) return;
    CString naziv;
    m_edNaziv.GetWindowText(naziv);
    m_pTabela->m_strNaziv = naziv;
    Zavrsi();
}

void CDlgFhPodupiraci::Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli*, int)
{
    Zavrsi();
}

void CDlgFhPodupiraci::OnButtonClicked(int id)
{
    if (id == kUlazi)
    {
        m_pTabela->m_bUlaziUIzvestaj = m_chkUlazi.GetCheck() == BST_CHECKED ? 1 : 0;
        Zavrsi();
    }
    else if (id == kSnimiCelu || id == kSnimiZaglavlje)
        CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = id == kSnimiCelu ? 0 : 1;
}

void CDlgFhPodupiraci::GridFocusChanged(int, CCellID, CCellID)
{
    m_Redovi.RefreshControls();
    m_Kolone.RefreshControls();
}

bool CDlgFhPodupiraci::GridEndEdit(int, CCellID cell, CString text)
{
    const int r = cell.row - 1, c = cell.col - 1;
    if (c < 0 || c >= m_pTabela->BrojKolona() || r < 0 || r >= m_pTabela->m_aKolone[c].BrojRedova())
        return false;
    CString& tekst = m_pTabela->m_aKolone[c].m_aCelije[r].m_strTekst;
    if (tekst == text) return false;
    tekst = text;
    Zavrsi();
    return true;
}

int CDlgFhPodupiraci::GetExtraHeaderRowCount()
{
    return m_pTabela->m_nBrojRedovaZaglavlja;
}

void CDlgFhPodupiraci::OnConfigChanged(CConfigCtrlGroup*)
{
    Osvezi();
    MyAttributeChanged();
}

void CDlgFhPodupiraci::OnConfigSaved(CConfigCtrlGroup*)
{
    // A stored copy may have replaced the table: the grid shows the one really held.
    Osvezi();
    MyAttributeChanged();
}

void CDlgFhPodupiraci::ColumnAdded(int column)
{
    RefreshGrid(-1, column + 1);
    m_Kolone.RefreshControls();
    m_Redovi.RefreshControls();
    Zavrsi();
}

void CDlgFhPodupiraci::ColumnDeleted(int column)
{
    ColumnAdded(column);
}

void CDlgFhPodupiraci::ColumnMoved(int, int to)
{
    RefreshGrid(-1, to + 1);
    m_Kolone.RefreshControls();
    Zavrsi();
}

void CDlgFhPodupiraci::ColumnWidthChanged(int, double)
{
    Zavrsi();
}

void CDlgFhPodupiraci::ColumnAlignmentChanged(int, int)
{
    RefreshGrid();
    Zavrsi();
}

int CDlgFhPodupiraci::GetSelectedColumn()
{
    const CCellID f = m_Grid.GetFocusCell();
    return f.col >= 1 && f.col <= m_pTabela->BrojKolona() ? f.col - 1 : -1;
}

void CDlgFhPodupiraci::RowAdded(int row)
{
    RefreshGrid(row + 1, -1);
    m_Redovi.RefreshControls();
    Zavrsi();
}

void CDlgFhPodupiraci::RowDeleted(int row)
{
    RowAdded(row);
}

void CDlgFhPodupiraci::RowMoved(int, int to)
{
    RefreshGrid(to + 1, -1);
    m_Redovi.RefreshControls();
    Zavrsi();
}

void CDlgFhPodupiraci::HeaderRowsChanged(int)
{
    RefreshGrid();
    Zavrsi();
}

int CDlgFhPodupiraci::GetSelectedRow()
{
    const CCellID f = m_Grid.GetFocusCell();
    return f.row >= 1 && f.row <= m_pTabela->UkupanBrojRedova() ? f.row - 1 : -1;
}
