/*
 * Shows the formwork database as a matrix of small previews, lets the user adopt one entry into
 * the large preview, and there mirrors it and edits its values. The selected entry is always
 * m_nPocetakStrane + m_idxActive; paging, clicks and keys change these two numbers through
 * SMatricaOblika. A double click copies the entry into m_pregled, and later edits touch that copy
 * and not m_arr. OK keeps the shape, the box states and the index in static members, from which
 * OnInitDialog restores the dialog at the next opening.
 */
#include "command/typical/DlgTipskaOplata.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "command/typical/MatricaOblika.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/EntityStoreUtils.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CDlgTipskaOplata, CDialog)

int CDlgTipskaOplata::m_bInitSimX = 0;
int CDlgTipskaOplata::m_bInitSimY = 0;
// Starts with empty position arrays, by which OnInitDialog knows that no shape has been confirmed
// yet.
CTipskiLinEnt CDlgTipskaOplata::m_initTLE;

namespace
{
ui::DialogTemplate Sablon()
{
    using D = CDlgTipskaOplata;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Tipska oplata");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 405, 321};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // The matrix with its paging, the large preview under it.
    Dodaj(L"Static", ZA_PREVOD(L"Ovde ce biti rasporedjeno 15 slicica za izbor sipki i uzengija."),
          D::kIdMatrica, v | SS_LEFT, {7, 7, 370, 150});
    Dodaj(L"Button", L"", D::kIdPrethodna, tab | BS_PUSHBUTTON, {382, 20, 16, 14});
    Dodaj(L"Button", L"", D::kIdSledeca, tab | BS_PUSHBUTTON, {382, 120, 16, 14});
    Dodaj(L"Edit", L"", D::kIdPregled, v | WS_BORDER, {7, 164, 260, 150});
    Dodaj(L"Static", L"", D::kIdLabelaUnosa, v | SS_RIGHT, {272, 166, 50, 9});
    Dodaj(L"Edit", L"", D::kIdUnos, tab | WS_BORDER | ES_AUTOHSCROLL, {326, 164, 72, 13});
    Dodaj(L"Button", ZA_PREVOD(L"Rotacija oko X ose"), D::kIdSimetrijaX, tab | BS_AUTOCHECKBOX,
          {274, 186, 120, 10});
    Dodaj(L"Button", ZA_PREVOD(L"Rotacija oko Y ose"), D::kIdSimetrijaY, tab | BS_AUTOCHECKBOX,
          {274, 200, 120, 10});
    // For a drop-down list the height of 90 includes the opened list, not just the closed field.
    Dodaj(L"ComboBox", L"", D::kIdStilKote, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {278, 232, 116, 90});
    Dodaj(L"Button", L"OK", IDOK, tab | BS_PUSHBUTTON, {286, 298, 54, 16});
    Dodaj(L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, {344, 298, 54, 16});
    // An invisible default button. Enter pressed in a field arrives as kIdDef, which OnCommand
    // swallows, so finishing a value with Enter does not close the dialog. OK is an ordinary push
    // button for the same reason.
    Dodaj(L"Button", L"DEF", D::kIdDef, WS_CHILD | BS_DEFPUSHBUTTON, {0, 0, 1, 1});
    Dodaj(L"Button", ZA_PREVOD(L"Stil kotiranja"), -1, v | BS_GROUPBOX, {272, 220, 128, 32});
    return t;
}
} // namespace

void CDlgTipskaOplata::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgTipskaOplata::CDlgTipskaOplata(CWnd* parent) : CDialog(IDD, parent) {}

CDlgTipskaOplata::~CDlgTipskaOplata() = default;

void CDlgTipskaOplata::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIdPrethodna, m_btnPrethodna);
    DDX_Control(dx, kIdSledeca, m_btnSledeca);
    DDX_Control(dx, kIdMatrica, m_stMatrica);
    DDX_Control(dx, kIdPregled, m_pregled);
    DDX_Control(dx, kIdUnos, m_edUnos);
    DDX_Control(dx, kIdLabelaUnosa, m_stLabelaUnosa);
    DDX_Control(dx, kIdSimetrijaX, m_chkSimX);
    DDX_Control(dx, kIdSimetrijaY, m_chkSimY);
    DDX_Control(dx, kIdStilKote, m_cmbStilKote);
}

// The order matters: the value field is bound before a pick can reach it, the entries are loaded
// before the page position is computed, and the cells are created before they are filled.
BOOL CDlgTipskaOplata::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    // The static's text is a placeholder, and its window marks the area where the cells are laid
    // out.
    m_stMatrica.SetWindowText(L"");
    m_pregled.m_pParentDlg = this;
    m_polje.Povezi(&m_pregled, &m_edUnos, &m_stLabelaUnosa);
    m_btnPrethodna.SetIcon(CButtonST::hIconGore2);
    m_btnSledeca.SetIcon(CButtonST::hIconDole2);

    // SetCheck sends no BN_CLICKED, so the shape is not turned again. That is needed because
    // m_initTLE was saved already turned.
    if (m_bInitSimX) m_chkSimX.SetCheck(BST_CHECKED);
    if (m_bInitSimY) m_chkSimY.SetCheck(BST_CHECKED);
    m_edUnos.EnableWindow(FALSE);
    PopuniStiloveKotiranja();

    CBazaTipskihObjekata baza;
    baza.Load(etoOplata);
    m_arr = baza.m_niz;
    int& aktivna = CBazaTipskihObjekata::idxActiveOplata;
    // Splits the remembered index into page start and cell; page start 15 with cell 2 stands for
    // entry 17.
    SMatricaOblika{nMatrixCols, kBrojCelija}.Polozaj(m_arr.GetSize(), aktivna, m_nPocetakStrane, m_idxActive);

    // The last confirmed shape, with its typed values, goes before the database entry. The index
    // check covers an empty database and an index past its end; then the preview keeps what it
    // has.
    if (m_initTLE.GetNizPozX().GetSize() > 0 && m_initTLE.GetNizPozY().GetSize() > 0)
        m_pregled.SetTipskiLinEnt(m_initTLE);
    else if (aktivna < m_arr.GetSize())
        m_pregled.SetTipskiLinEnt(m_arr[aktivna]);
    m_pregled.SetZoomAllGabarit(1);

    CreateGCMatrix();
    InitGCMatrix();
    UpdateButtons();
    m_edUnos.EnableWindow(FALSE);
    return TRUE;
}

// Fills the list and m_idStilova side by side; OnBnClickedOk relies on the same index meaning the
// same style in both.
void CDlgTipskaOplata::PopuniStiloveKotiranja()
{
    CEntityStoreUtils::InitComboStilDimenz(m_cmbStilKote, m_idStilova, 1);
}

void CDlgTipskaOplata::CreateGCMatrix()
{
    SMatricaOblika{nMatrixCols, kBrojCelija}.NapraviCelije(*this, kIdMatrica, kIdPrvaCelija, this, m_celije,
                                                           m_idCelija, m_idxActive);
}

void CDlgTipskaOplata::InitGCMatrix()
{
    const COLORREF boja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    SMatricaOblika{nMatrixCols, kBrojCelija}.Popuni(m_celije, m_arr, m_nPocetakStrane,
                                                    [boja](CTipskiLinEnt const&) { return boja; });
}

// With 32 entries and page start 15, 15 + 15 = 30 is below 32, so the next page is offered. At
// page start 30 the sum is 45 and the button is disabled.
void CDlgTipskaOplata::UpdateButtons()
{
    m_btnPrethodna.EnableWindow(m_nPocetakStrane > 0);
    m_btnSledeca.EnableWindow(m_nPocetakStrane + kBrojCelija < m_arr.GetSize());
}

void CDlgTipskaOplata::PromenaSelektovanog(int celija)
{
    SMatricaOblika::Aktiviraj(m_celije, m_idxActive, celija);
}

// Selects a cell without touching the large preview; an entry is adopted by a double click.
void CDlgTipskaOplata::GCNotify_OnLeftMouseButton(int celija)
{
    SMatricaOblika::Klik(m_celije, m_idxActive, celija);
    UpdateButtons();
}

void CDlgTipskaOplata::GCNotify_OnSetFocus(int)
{
    SMatricaOblika::Fokus(m_celije[m_idxActive]);
}

// Takes the active cell and not the argument. Windows sends a button press before the double
// click, so the clicked cell has already been made active.
void CDlgTipskaOplata::GCNotify_OnLButtonDblClk(int)
{
    const int i = m_nPocetakStrane + m_idxActive;
    // Cells after the last entry of an incomplete page have nothing to adopt.
    if (i >= m_arr.GetSize()) return;
    // The entry comes from the database unturned, so the boxes and their remembered states are
    // cleared to agree with it.
    m_bInitSimX = m_bInitSimY = 0;
    m_chkSimX.SetCheck(BST_UNCHECKED);
    m_chkSimY.SetCheck(BST_UNCHECKED);
    PostaviLinEnt(m_arr[i]);
    m_pregled.SetZoomAllGabarit(1);
}

// The keys may change the cell or the page. The lambda lets Taster refill the cells, and the
// buttons are updated afterwards from the new page start.
void CDlgTipskaOplata::GCNotify_OnKeyPressed(int, unsigned long long key)
{
    SMatricaOblika{nMatrixCols, kBrojCelija}.Taster(key, m_arr.GetSize(), m_nPocetakStrane, m_celije,
                                                    m_idxActive, [this] { InitGCMatrix(); });
    UpdateButtons();
}

// The paging buttons act as Page Up and Page Down. -1 stands for no cell, as the handler ignores
// that argument. Focus then returns from the button to the active cell, so the keys keep working
// there.
void CDlgTipskaOplata::OnStrana(unsigned long long key)
{
    GCNotify_OnKeyPressed(-1, key);
    m_celije[m_idxActive].SetFocus();
}

// The open value field refers to a place in the previous shape, so it is cleared after each
// replacement.
void CDlgTipskaOplata::PostaviLinEnt(CTipskiLinEnt const& tle)
{
    m_pregled.SetTipskiLinEnt(tle);
    UkloniPoljeZaUnos();
}

// Runs when a box is ticked and also when it is cleared, turning the current shape once more each
// time. The names cross: the box for the X axis calls ObrniPoY, since a half turn about X changes
// the sign of y in the plane.
void CDlgTipskaOplata::OnSimetrija(int x)
{
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    x ? t.ObrniPoY() : t.ObrniPoX();
    // The entry was changed in place, so the polylines drawn from it have to be rebuilt before
    // zooming.
    t.GetPoliesZaDialog(m_pregled.m_poliZaDijalog, CToler::gDefltTol);
    m_pregled.SetZoomAllGabarit(1);
    UkloniPoljeZaUnos();
}

void CDlgTipskaOplata::OnEditNKillFocus(int id)
{
    if (id == kIdUnos) m_polje.KillFocus();
}

// Saves the state for the next opening, then the dimension style, and closes last.
void CDlgTipskaOplata::OnBnClickedOk()
{
    m_bInitSimX = m_chkSimX.GetCheck() == BST_CHECKED;
    m_bInitSimY = m_chkSimY.GetCheck() == BST_CHECKED;
    m_initTLE = m_pregled.GetTipskiLinEnt();
    const int i = m_cmbStilKote.GetCurSel();
    m_strStilKote.Empty();
    if (i >= 0) m_cmbStilKote.GetLBText(i, m_strStilKote);
    // Without a selected style that has an id, OnOK is not reached and the dialog stays open.
    if (i < 0 || i >= m_idStilova.GetSize()) return;
    m_idStilKote = m_idStilova[i];
    // The chosen style also becomes the current dimension style of the working drawing, when there
    // is one.
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase()) db->setDimstyle(m_idStilKote);
    CBazaTipskihObjekata::idxActiveOplata = m_nPocetakStrane + m_idxActive;
    OnOK();
}

BOOL CDlgTipskaOplata::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case IDOK:
            OnBnClickedOk();
            return TRUE;
        case kIdDef:
            return TRUE;
        case kIdPrethodna:
        case kIdSledeca:
            OnStrana(id == kIdPrethodna ? VK_PRIOR : VK_NEXT);
            return TRUE;
        case kIdSimetrijaX:
        case kIdSimetrijaY:
            OnSimetrija(id == kIdSimetrijaX);
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}
