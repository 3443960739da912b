/*
 * Lets the user reorder, copy, delete and edit entries through a grid of preview cells, where the
 * selected index is m_nPocetakStrane + m_idxActive. Buttons come in through OnCommand, keys and
 * clicks through the GCNotify callbacks, and both share the OnBnClicked handlers. A handler that
 * moves, adds or removes an entry changes m_arr first, then shifts the selection numbers with
 * Nazad or Napred where needed, and leaves the cells to PosleIzmene. The cells must be created
 * before they are filled, and the blink timer starts after both.
 */
#include "command/typical/DlgBazaTipskihObjekata.h"

#include "command/typical/DlgTipska.h"
#include "command/typical/DlgTipskaEdit.h"
#include "command/typical/DlgTipskaOplataEdit.h"
#include "command/typical/MatricaOblika.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "ui/DialogTemplate.h"

#include <utility>

IMPLEMENT_DYNAMIC(CDlgBazaTipskihObjekata, CDialog)

namespace
{
// The blink phase of the selected cell, one for the module, flipped at every tick.
int gBlinkFaza = 0;

constexpr int kVelicinaFonta = 85;

ui::DialogTemplate Sablon()
{
    using D = CDlgBazaTipskihObjekata;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Baza tipskih sipki");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 472, 255};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The RECT carries x, y, width and height, not edges: {392, 234, 16, 14} is a button 16 wide
    // and 14 high.
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // The hidden frame of the cells, the paging beside it and the buttons at the right.
    Dodaj(L"Static", L"Static", D::kIdMatrica, WS_CHILD | SS_LEFT, {7, 7, 380, 241});
    Dodaj(L"Button", L"", D::kIdPrethodna, tab | BS_PUSHBUTTON, {392, 7, 16, 14});
    Dodaj(L"Button", L"", D::kIdSledeca, tab | BS_PUSHBUTTON, {392, 234, 16, 14});
    Dodaj(L"Button", ZA_PREVOD(L"Levo"), D::kIdLevo, tab | BS_PUSHBUTTON, {414, 7, 51, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Desno"), D::kIdDesno, tab | BS_PUSHBUTTON, {414, 27, 51, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Kopiraj"), D::kIdKopiraj, tab | BS_PUSHBUTTON, {414, 55, 51, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Uredi"), D::kIdUredi, tab | BS_PUSHBUTTON, {414, 75, 51, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Brisi"), D::kIdBrisi, tab | BS_PUSHBUTTON, {414, 95, 51, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Dodaj"), D::kIdDodaj, tab | BS_PUSHBUTTON, {414, 123, 51, 16});
    Dodaj(L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, {414, 212, 51, 16});
    Dodaj(L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, {414, 232, 51, 16});
    return t;
}
} // namespace

void CDlgBazaTipskihObjekata::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

// Changes go to the copy in m_arr, so the caller has to take them from GetNiz. Polozaj splits the
// one index active into the page start and the cell.
CDlgBazaTipskihObjekata::CDlgBazaTipskihObjekata(OCArray<CTipskiLinEnt> const& list, int active,
                                                 ETipskiObjekat kind, CWnd* parent)
    : CDialog(IDD, parent), m_arr(list), m_eTip(kind)
{
    SMatricaOblika{nMatrixCols, kBrojCelija}.Polozaj(m_arr.GetSize(), active, m_nPocetakStrane, m_idxActive);
}

CDlgBazaTipskihObjekata::~CDlgBazaTipskihObjekata() = default;

// The formwork colour is stored ready as a COLORREF, while the mesh colour is a colour number that
// AcedGetRGB has to turn into RGB. The entry itself matters only in the default case.
COLORREF CDlgBazaTipskihObjekata::BojaCelije(ETipskiObjekat kind, CTipskiLinEnt const& tle)
{
    const CEntityPropertyDataSet& sett = gEntDrawSett.getR();
    switch (kind)
    {
    case etoOplata:
        return (COLORREF)sett.m_Dijalog.m_NormalnaLinija;
    case etoMrezaUPreseku:
        return AcedGetRGB(sett.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku);
    default:
        return CDlgTipska::BojaOblika(tle);
    }
}

void CDlgBazaTipskihObjekata::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIdLevo, m_btnLevo);
    DDX_Control(dx, kIdDesno, m_btnDesno);
    DDX_Control(dx, kIdDodaj, m_btnDodaj);
    DDX_Control(dx, kIdKopiraj, m_btnKopiraj);
    DDX_Control(dx, kIdUredi, m_btnUredi);
    DDX_Control(dx, kIdBrisi, m_btnBrisi);
    DDX_Control(dx, kIdPrethodna, m_btnPrethodna);
    DDX_Control(dx, kIdSledeca, m_btnSledeca);
    DDX_Control(dx, kIdMatrica, m_stMatrica);
}

BOOL CDlgBazaTipskihObjekata::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which attaches the control members
    // used below.
    CDialog::OnInitDialog();
    if (m_eTip == etoOplata)
        SetWindowText(ZA_PREVOD(L"Baza tipskih oplata"));
    else if (m_eTip == etoMrezaUPreseku)
        SetWindowText(ZA_PREVOD(L"Baza tipskih mreza u preseku"));
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOk.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_btnLevo.SetIcon(CButtonST::hIconLevo);
    m_btnDesno.SetIcon(CButtonST::hIconDesno);
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnKopiraj.SetIcon(CButtonST::hIconKopiraj);
    m_btnUredi.SetIcon(CButtonST::hIconEdit);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_btnPrethodna.SetIcon(CButtonST::hIconGore2);
    m_btnSledeca.SetIcon(CButtonST::hIconDole2);

    CreateGCMatrix();
    InitGCMatrix();
    UpdateButtons();
    SetTimer(kIdTajmera, 500, nullptr);
    m_celije[m_idxActive].SetFocus();
    // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it
    // from the cell to the first tab stop.
    return FALSE;
}

void CDlgBazaTipskihObjekata::CreateGCMatrix()
{
    SMatricaOblika{nMatrixCols, kBrojCelija}.NapraviCelije(*this, kIdMatrica, kIdPrvaCelija, this, m_celije,
                                                           m_idCelija, m_idxActive);
    for (CEditWithCmndGCTipskaGeometrija& c : m_celije)
        c.m_nVelicinaFonta = kVelicinaFonta;
}

void CDlgBazaTipskihObjekata::InitGCMatrix()
{
    const ETipskiObjekat tip = m_eTip;
    SMatricaOblika{nMatrixCols, kBrojCelija}.Popuni(
        m_celije, m_arr, m_nPocetakStrane, [tip](CTipskiLinEnt const& t) { return BojaCelije(tip, t); });
}

// The selection may stand on an empty cell past the last entry. With 18 entries, page start 16 and
// cell 5, s is 21, so only the button for the previous page stays enabled.
void CDlgBazaTipskihObjekata::UpdateButtons()
{
    const int s = m_nPocetakStrane + m_idxActive, n = m_arr.GetSize();
    m_btnLevo.EnableWindow(0 < s && s < n);
    m_btnDesno.EnableWindow(s < n - 1);
    m_btnBrisi.EnableWindow(s < n);
    m_btnUredi.EnableWindow(s < n);
    m_btnKopiraj.EnableWindow(s < n);
    m_btnPrethodna.EnableWindow(m_nPocetakStrane > 0);
    m_btnSledeca.EnableWindow(m_nPocetakStrane + kBrojCelija < n);
}

void CDlgBazaTipskihObjekata::PromenaSelektovanog(int celija)
{
    if (celija < 0 || m_idxActive < 0) gfnAssertFailed("idx > -1 && m_idxActive > -1", __FILE__, __LINE__);
    if (celija == m_idxActive) return;
    CEditWithCmndGCTipskaGeometrija& stara = m_celije[m_idxActive];
    // Set before the mark moves, because GCNotify_OnSetFocus pulls the focus to
    // m_celije[m_idxActive] and would otherwise pull it back to the old cell.
    m_idxActive = celija;
    SMatricaOblika::Premesti(stara, m_celije[celija]);
}

// Changes the numbers only, not the cells. From page start 16, cell 0, it goes to page start 0,
// cell 15. The caller must make sure that the selection is not on entry 0, or the page start would
// become -16.
void CDlgBazaTipskihObjekata::Nazad()
{
    if (m_idxActive > 0)
        --m_idxActive;
    else
        m_nPocetakStrane -= kBrojCelija, m_idxActive = kBrojCelija - 1;
}

// Does not look at the end of the list: the callers go forward only when an entry follows the
// selected one.
void CDlgBazaTipskihObjekata::Napred()
{
    if (m_idxActive < kBrojCelija - 1)
        ++m_idxActive;
    else
        m_nPocetakStrane += kBrojCelija, m_idxActive = 0;
}

// The page refilled and the selection mark moved onto the cell m_idxActive names now.
void CDlgBazaTipskihObjekata::PosleIzmene()
{
    // Nazad and Napred have changed the number while the mark is still on the old cell. The loop
    // puts m_idxActive back to the marked cell, since PromenaSelektovanog moves the mark away from
    // m_idxActive and returns at once when both cells are equal.
    const int celija = m_idxActive;
    for (int k = 0; k < kBrojCelija; ++k)
        if (m_celije[k].m_bAktivna) m_idxActive = k;
    InitGCMatrix();
    PromenaSelektovanog(celija);
    UpdateButtons();
}

void CDlgBazaTipskihObjekata::OnBnClickedLevo()
{
    const int s = m_nPocetakStrane + m_idxActive;
    if (s <= 0 || s >= m_arr.GetSize()) return;
    std::swap(m_arr[s - 1], m_arr[s]);
    Nazad();
    PosleIzmene();
}

void CDlgBazaTipskihObjekata::OnBnClickedDesno()
{
    const int s = m_nPocetakStrane + m_idxActive;
    if (s >= m_arr.GetSize() - 1) return;
    std::swap(m_arr[s], m_arr[s + 1]);
    Napred();
    PosleIzmene();
}

void CDlgBazaTipskihObjekata::OnBnClickedKopiraj()
{
    const int s = m_nPocetakStrane + m_idxActive;
    if (s >= m_arr.GetSize()) return;
    // Copied out by value first, as inserting into m_arr can move the element it is taken from.
    // The copy lands right behind the original and Napred selects it.
    const CTipskiLinEnt kopija = m_arr[s];
    if (s + 1 < m_arr.GetSize())
        m_arr.InsertAt(s + 1, kopija);
    else
        m_arr.Add(kopija);
    Napred();
    PosleIzmene();
}

void CDlgBazaTipskihObjekata::OnBnClickedBrisi()
{
    const int s = m_nPocetakStrane + m_idxActive;
    if (s >= m_arr.GetSize()) return;
    m_arr.RemoveAt(s);
    // Keeps the selection on an entry when the last one goes. Of 17 entries with s = 16, 16
    // remain, so Nazad leads from page start 16, cell 0, to cell 15 of the first page. An emptied
    // list stays at 0.
    if (s == m_arr.GetSize() && s > 0) Nazad();
    PosleIzmene();
    // UpdateButtons may have just disabled the pressed button, which could then no longer hold the
    // keyboard focus.
    m_celije[m_idxActive].SetFocus();
}

void CDlgBazaTipskihObjekata::OnBnClickedUredi()
{
    const int s = m_nPocetakStrane + m_idxActive;
    if (s >= m_arr.GetSize()) return;
    if (m_eTip == etoSipka)
    {
        CDlgTipskaEdit dlg(nullptr);
        dlg.m_pregled.SetTipskiLinEnt(m_arr[s]);
        if (dlg.DoModal() == IDOK)
        {
            // The entry is replaced only after OK. The number of entries stays the same, so
            // refilling the page is enough and the buttons need no update.
            m_arr[s] = dlg.m_pregled.GetTipskiLinEnt();
            InitGCMatrix();
        }
    }
    else
    {
        CDlgTipskaOplataEdit dlg(nullptr);
        dlg.m_pregled.m_bMrezaUPreseku = m_eTip == etoMrezaUPreseku ? 1 : 0;
        dlg.m_pregled.SetTipskiLinEnt(m_arr[s]);
        if (dlg.DoModal() == IDOK)
        {
            m_arr[s] = dlg.m_pregled.GetTipskiLinEnt();
            InitGCMatrix();
        }
    }
    m_celije[m_idxActive].SetFocus();
}

void CDlgBazaTipskihObjekata::OnBnClickedDodaj()
{
    // DoModal ends with IDOK here as well as after OK, so only GetRezultat tells the two apart.
    m_nRezultat = erDodaj;
    OnOK();
}

void CDlgBazaTipskihObjekata::OnStrana(unsigned long long key)
{
    // The page buttons take the same path as the page keys; the cell argument is ignored there,
    // hence -1.
    GCNotify_OnKeyPressed(-1, key);
    m_celije[m_idxActive].SetFocus();
}

void CDlgBazaTipskihObjekata::GCNotify_OnLeftMouseButton(int celija)
{
    if (celija == m_idxActive)
    {
        m_celije[celija].RequestRedraw();
        m_celije[celija].SetFocus();
    }
    else
        PromenaSelektovanog(celija);
    UpdateButtons();
}

void CDlgBazaTipskihObjekata::GCNotify_OnSetFocus(int)
{
    CEditWithCmndGCTipskaGeometrija& c = m_celije[m_idxActive];
    c.RequestRedraw();
    // The test ends the chain: SetFocus raises this notification again, and the second time the
    // focus is already in place.
    if (::GetFocus() != c.m_hWnd) c.SetFocus();
}

void CDlgBazaTipskihObjekata::GCNotify_OnLButtonDblClk(int)
{
    OnBnClickedUredi();
}

void CDlgBazaTipskihObjekata::GCNotify_OnKeyPressed(int, unsigned long long key)
{
    const int p = m_nPocetakStrane, s = m_idxActive, n = m_arr.GetSize();
    if (key == VK_INSERT)
    {
        OnBnClickedDodaj();
        return;
    }
    if (key == VK_DELETE)
    {
        if (p + s < n) OnBnClickedBrisi();
        return;
    }
    // Both start at the present values, so a key that leads nowhere leaves them equal and nothing
    // is refilled or moved.
    int strana = p, celija = s;
    if (!SMatricaOblika{nMatrixCols, kBrojCelija}.Kljuc(key, n, p, s, strana, celija))
        gfnAssertFailed("Poslato dugme se ne hendluje.", __FILE__, __LINE__);
    if (strana != p)
    {
        m_nPocetakStrane = strana;
        InitGCMatrix();
    }
    if (celija != s) PromenaSelektovanog(celija);
    if (strana != p || celija != s) UpdateButtons();
}

void CDlgBazaTipskihObjekata::OnTimer(UINT_PTR id)
{
    if (id == kIdTajmera)
    {
        gBlinkFaza = !gBlinkFaza;
        CEditWithCmndGCTipskaGeometrija& c = m_celije[m_idxActive];
        c.m_bTreptanje = gBlinkFaza;
        c.RequestRedraw();
    }
    CDialog::OnTimer(id);
}

BOOL CDlgBazaTipskihObjekata::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case IDOK:
            // Cancel has no case here and goes to the base class, which leaves m_nRezultat at its
            // initial erOdustao.
            m_nRezultat = erOk;
            OnOK();
            return TRUE;
        case kIdDodaj:
            OnBnClickedDodaj();
            return TRUE;
        case kIdUredi:
            OnBnClickedUredi();
            return TRUE;
        case kIdPrethodna:
        case kIdSledeca:
            OnStrana(id == kIdPrethodna ? VK_PRIOR : VK_NEXT);
            return TRUE;
        case kIdLevo:
            OnBnClickedLevo();
            return TRUE;
        case kIdDesno:
            OnBnClickedDesno();
            return TRUE;
        case kIdKopiraj:
            OnBnClickedKopiraj();
            return TRUE;
        case kIdBrisi:
            OnBnClickedBrisi();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}
