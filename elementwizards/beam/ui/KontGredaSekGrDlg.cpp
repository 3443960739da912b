/*
 * Edits the secondary beams of one span or cantilever in a grid, with a preview beside it. Uredi
 * opens the dialog on a copy of the beam and assigns the copy back when it closes. The rows live
 * in three parallel vectors, in metres, while the grid shows drawing units and positions less
 * m_dPomak. An accepted edit, an added or a deleted row goes through Upisi into the copy, so the
 * preview follows; OK then checks the rows together, and Cancel puts back the state saved at
 * opening.
 */
#include "elementwizards/beam/ui/KontGredaSekGrDlg.h"
#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/Pictures.h"
#include "ui/System.h"

namespace
{
constexpr int kSlika = 16;
// Fills the background of the header images and is also given to the image list as its transparent
// colour, so the two must stay the same.
constexpr COLORREF kMaska = RGB(192, 192, 192);

// The header images: 2 is the mark of the row-number column.
std::vector<BYTE> Slike()
{
    // Three 16 by 16 images side by side, 48 by 16 pixels, all in the mask colour. The loop then
    // draws only in the third, at x 38 to 41 and y 4 to 11.
    ui::RgbPixels p(3 * kSlika, kSlika, kMaska);
    for (int k = 4; k <= 11; ++k)
        for (int j = 6; j <= 9; ++j)
            p.Dot(2 * kSlika + j, k, RGB(0, 0, 128));
    return p.Bits();
}

// Column c of the grid uses entry c - 1, because column 0 holds the row numbers.
struct SKolona
{
    const wchar_t* naslov;
    double min, max;
};
// Columns 1 to 3; the limits in metres.
const SKolona kKolone[] = {
    {ZA_PREVOD(L"Sirina"), 0.01, 5}, {ZA_PREVOD(L"Visina"), 0.01, 5}, {ZA_PREVOD(L"Polozaj"), 0, 50}};
} // namespace

// The dialog and its preview point to the same beam, so a change shows after a plain redraw
// request. The beam is not owned here and has to outlive the dialog.
CKontGredaSekGrDlg::CKontGredaSekGrDlg(int deo, CWizardKontGreda* greda, CWnd* parent)
    : CDialog(IDD, parent), m_pregled(greda), m_nDeo(deo), m_pGreda(greda)
{
    m_pregled.PostaviVrstuPrikaza(CEditWithGCKontGreda::evpOblik);
    m_pregled.PostaviTekuciDeo(deo);
}

void CKontGredaSekGrDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceKontGrede s(IDD, ZA_PREVOD(L"Kontinualna greda - sekundarne grede"), 400, 196, 50);
    // Only a placeholder that fixes the id and the place; OnInitDialog creates the grid in its
    // stead.
    s.Dodaj({L"Static", L"", kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{5, 5, 190, 150}});
    s.DodajPregled(kPregled, 202, 5, 193, 150);
    s.DodajDugme(kDodaj, ZA_PREVOD(L"Dodaj"), 5, 160, 54, 16);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 63, 160, 54, 16);
    s.Zavrsi(module, 176, false, ZA_PREVOD(L"OK"));
    // Static, because the resource description carries a bare pointer to these bytes and they must
    // not vanish when the method returns.
    static const std::vector<BYTE> slike = Slike();
    const ui::SBitmapResource slika{kSlike, 3 * kSlika, kSlika, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

// The result of DoModal needs no test: after OK the copy holds the checked rows, after Cancel the
// restored state, so assigning it back is right both times.
void CKontGredaSekGrDlg::Uredi(int deo, CWizardKontGreda& greda, CWnd* parent)
{
    CResourceScope resursi(ghElementWizardsInstance);
    CWizardKontGreda kopija(greda);
    CKontGredaSekGrDlg dlg(deo, &kopija, parent);
    dlg.DoModal();
    greda = kopija;
}

// The grid is not bound here, since kGrid is still a plain static control at this point.
void CKontGredaSekGrDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kDodaj, m_btnDodaj);
    DDX_Control(dx, kBrisi, m_btnBrisi);
    DDX_Control(dx, kOk, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CKontGredaSekGrDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);

    double duzina = 0, visina = 0;
    // Only the offset is kept. It is taken off each position for display and added again on entry:
    // with an offset of 2 m, a stored 3.5 m is shown as 1.5 m.
    m_pGreda->DajOkvirSekundarnih(m_nDeo, duzina, visina, m_dPomak);
    if (m_nDeo == -1)
        SetWindowText(gPyLang.Do(ZA_PREVOD(L"Sekundarne grede za konzolu sa leve strane")));
    else if (m_nDeo == -2)
        SetWindowText(gPyLang.Do(ZA_PREVOD(L"Sekundarne grede za konzolu sa desne strane")));
    else
    {
        CString naslov;
        naslov.Format(L"%s %d", gPyLang.Do(ZA_PREVOD(L"Sekundarne grede za polje")), m_nDeo + 1);
        SetWindowText(naslov);
    }

    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(mgr))
        {
            // The grid divides by this factor, so only a positive one is taken over; otherwise the
            // member keeps the value it had.
            if (dokument->GetKolikoJeMetaraACADUnit() > 0)
                m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(dokument);
        }
    }
    // Saved before any row can change, for OnCancel to restore.
    m_rezerva = *m_pGreda;
    m_btnOk.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);

    m_grid.CreateInPlaceOf(this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid.SetColumnCount(4);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetListMode(FALSE);
    m_grid.EnableSelection(FALSE);
    CRect r;
    m_grid.GetClientRect(&r);
    m_grid.SetColumnWidth(0, 25);
    m_grid.SetColumnWidth(1, 62);
    m_grid.SetColumnWidth(2, 62);
    // The last column takes what is left: 149 is the sum 25 + 62 + 62 of the others, and the width
    // of a vertical scroll bar is kept free.
    m_grid.SetColumnWidth(3, r.Width() - GetSystemMetrics(SM_CXVSCROLL) - 149);
    m_slike.Create(kSlike, kSlika, 1, kMaska);
    m_grid.SetImageList(&m_slike);
    m_grid.SetItemImage(0, 0, 2);
    for (int c = 1; c <= 3; ++c)
    {
        m_grid.SetItemText(0, c, gPyLang.Do(kKolone[c - 1].naslov));
        m_grid.SetItemFormat(0, c, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }

    const OCArray<CSekundarnaGreda>& grede = m_pGreda->DajSekundarneGrede(m_nDeo);
    for (int i = 0; i < grede.GetSize(); ++i)
    {
        m_sirine.push_back(grede[i].m_dSirina);
        m_visine.push_back(grede[i].m_dVisina);
        m_polozaji.push_back(grede[i].m_dPolozaj);
    }
    NapuniGrid();
    m_pregled.SetZoomAllGabarit(1);
    GotoDlgCtrl(&m_btnOk);
    return FALSE;
}

// Rebuilds the rows from the vectors, at opening and after a row is added or deleted. The row with
// the focus stays marked if it still exists, otherwise row 1 is. After deleting row 2 of 3 the
// mark thus stands on the former row 3. With no rows m_nOznacen remains -1, which Dodaj and Brisi
// test for.
void CKontGredaSekGrDlg::NapuniGrid()
{
    const int n = (int)m_sirine.size();
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    const CCellID fokus = m_grid.GetFocusCell();
    const int oznaci = m_grid.IsValid(fokus) ? fokus.row : 1;
    m_nOznacen = -1;
    const int decimala = CStranicaKontGrede::BrojDecimala(m_dMetaraPoJedinici);
    for (int i = 0; i < n; ++i)
    {
        const int red = i + 1;
        CString broj;
        broj.Format(L"%d", red);
        m_grid.SetItemText(red, 0, broj);
        const double vrednosti[] = {m_sirine[i], m_visine[i], m_polozaji[i] - m_dPomak};
        for (int c = 1; c <= 3; ++c)
        {
            // The cell type has to be set before the cell is fetched, as the static_cast below
            // relies on it.
            m_grid.SetCellType(red, c, RUNTIME_CLASS(CLimitedDoubleCell));
            auto* celija = static_cast<CLimitedDoubleCell*>(m_grid.GetCell(red, c));
            celija->SetBrojDecimala(decimala);
            // The limits turn into drawing units like the values: at 0.01 m per unit a width may
            // run from 1 to 500, and 0.3 m appears as 30. For the position they apply to the shown
            // number, without the offset.
            celija->SetLocalMin(kKolone[c - 1].min / m_dMetaraPoJedinici, 1);
            celija->SetLocalMax(kKolone[c - 1].max / m_dMetaraPoJedinici, 1);
            celija->Set(c, vrednosti[c - 1] / m_dMetaraPoJedinici);
            m_grid.SetItemFormat(red, c, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            m_grid.SetItemBkColour(red, c, red == oznaci ? kBojaOznacenog : kBojaReda);
        }
        if (red == oznaci) m_nOznacen = red;
    }
    m_grid.SetRedraw(TRUE);
    m_grid.SetFocusCell(oznaci, 1);
    m_grid.EnsureVisible(oznaci, 1);
    m_btnBrisi.EnableWindow(n > 0);
}

// Moves the mark, which is also the row that Dodaj copies and Brisi deletes. The heading row is
// ignored, and the old row is repainted only if it is still in the grid.
void CKontGredaSekGrDlg::OznaciRed(int red)
{
    if (red == m_nOznacen || red < 1) return;
    for (int c = 1; c <= 3 && m_nOznacen >= 1 && m_nOznacen < m_grid.GetRowCount(); ++c)
        m_grid.SetItemBkColour(m_nOznacen, c, kBojaReda);
    if (red <= (int)m_sirine.size())
    {
        for (int c = 1; c <= 3; ++c)
            m_grid.SetItemBkColour(red, c, kBojaOznacenog);
        m_nOznacen = red;
        m_grid.Invalidate();
    }
}

// Turns the typed text into metres and stores it if the beam's own setter accepts it. At 0.01 m
// per unit and an offset of 2 m, 150 typed as a position is stored as 3.5 m. Text that does not
// begin with a number is refused; anything after a leading number is ignored.
bool CKontGredaSekGrDlg::KrajUnosa(int red, int kolona, const CString& tekst)
{
    if (red < 1 || red > (int)m_sirine.size() || kolona < 1 || kolona > 3) return false;
    wchar_t* kraj = nullptr;
    double v = wcstod(tekst.GetString(), &kraj);
    if (kraj == tekst.GetString()) return false;
    v *= m_dMetaraPoJedinici;
    if (kolona == 3) v += m_dPomak;
    // A throwaway beam serves as the check, so a refused value never reaches the vectors. It
    // judges one value by itself; the rows as a whole are checked in OnOK.
    CSekundarnaGreda proba;
    const int i = red - 1;
    switch (kolona)
    {
    case 1:
        if (!proba.SetSirina(v)) return false;
        m_sirine[i] = v;
        break;
    case 2:
        if (!proba.SetVisina(v)) return false;
        m_visine[i] = v;
        break;
    default:
        if (!proba.SetPolozaj(v)) return false;
        m_polozaji[i] = v;
        break;
    }
    Upisi();
    return true;
}

// The fields are set directly, without the setters: the values come from the record, from a new
// beam's defaults or from entries that KrajUnosa has already checked.
OCArray<CSekundarnaGreda> CKontGredaSekGrDlg::Grede() const
{
    OCArray<CSekundarnaGreda> grede;
    for (size_t i = 0; i < m_sirine.size(); ++i)
    {
        CSekundarnaGreda g;
        g.m_dSirina = m_sirine[i];
        g.m_dVisina = m_visine[i];
        g.m_dPolozaj = m_polozaji[i];
        grede.Add(g);
    }
    return grede;
}

// Uses the setter without the check, so the preview can show a state that OK may still refuse.
void CKontGredaSekGrDlg::Upisi()
{
    m_pGreda->PostaviSekundarneGrede(m_nDeo, Grede());
    m_pregled.RequestRedraw();
}

// A new row starts as a copy of the marked one, position included, or with the defaults of a new
// beam when no row is marked.
void CKontGredaSekGrDlg::Dodaj()
{
    if (!m_sirine.empty() && m_nOznacen >= 1 && m_nOznacen <= (int)m_sirine.size())
    {
        const size_t i = (size_t)m_nOznacen - 1;
        m_sirine.push_back(m_sirine[i]);
        m_visine.push_back(m_visine[i]);
        m_polozaji.push_back(m_polozaji[i]);
    }
    else
    {
        const CSekundarnaGreda nova;
        m_sirine.push_back(nova.m_dSirina);
        m_visine.push_back(nova.m_dVisina);
        m_polozaji.push_back(nova.m_dPolozaj);
    }
    NapuniGrid();
    const int poslednji = (int)m_sirine.size();
    m_grid.SetFocusCell(poslednji, 2);
    m_grid.SetFocusCell(poslednji, 1);
    // NapuniGrid has marked the row that had the focus before, so the mark is moved to the new
    // last row.
    OznaciRed(poslednji);
    m_grid.EnsureVisible(poslednji, 1);
    GotoDlgCtrl(&m_grid);
    Upisi();
}

void CKontGredaSekGrDlg::Brisi()
{
    if (m_nOznacen < 1 || m_nOznacen > (int)m_sirine.size()) return;
    const auto i = (std::ptrdiff_t)m_nOznacen - 1;
    // The same index goes from all three vectors, or widths, heights and positions of different
    // beams would be paired.
    m_sirine.erase(m_sirine.begin() + i);
    m_visine.erase(m_visine.begin() + i);
    m_polozaji.erase(m_polozaji.begin() + i);
    // The focus leaves the delete button first, because NapuniGrid disables it when no rows
    // remain, and a disabled control holding the focus would leave the keyboard without a target.
    if (m_sirine.empty()) GotoDlgCtrl(&m_btnOk);
    NapuniGrid();
    Upisi();
}

BOOL CKontGredaSekGrDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam))
        {
        case kDodaj:
            Dodaj();
            return TRUE;
        case kBrisi:
            Brisi();
            return TRUE;
        case kOk:
            OnOK();
            return TRUE;
        case kPodrazumevano:
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CKontGredaSekGrDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom == kGrid)
    {
        if (hdr->code == GVN_SELCHANGED)
        {
            OznaciRed(reinterpret_cast<const NM_GRIDVIEW*>(lParam)->iRow);
            *result = 0;
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam);
            const int red = info->item.row, kolona = info->item.col;
            const bool prihvaceno = KrajUnosa(red, kolona, info->item.strText);
            // A refused value: the cell takes the stored one back with its text.
            if (!prihvaceno && red >= 1 && red <= (int)m_sirine.size())
                if (auto* celija = dynamic_cast<CLimitedDoubleCell*>(m_grid.GetCell(red, kolona)))
                {
                    // Only columns 1 to 3 are given this cell type, so the last branch is the
                    // position. The conversion has to match the one in NapuniGrid.
                    const std::vector<double>& niz = kolona == 1   ? m_sirine
                                                     : kolona == 2 ? m_visine
                                                                   : m_polozaji;
                    celija->Set(kolona,
                                (niz[(size_t)red - 1] - (kolona == 3 ? m_dPomak : 0)) / m_dMetaraPoJedinici);
                }
            *result = prihvaceno ? 0 : -1;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Only here are the rows checked together. On a refusal the dialog stays open with the entries
// intact, and the message names the first refused row, counted from 1: index 0 becomes row 1.
// Taking front() relies on a refusal listing at least one index.
void CKontGredaSekGrDlg::OnOK()
{
    std::vector<int> odbijene;
    if (m_pGreda->PostaviSekundarneGredeProvereno(m_nDeo, Grede(), odbijene, CToler::gDefltTol))
    {
        EndDialog(IDOK);
        return;
    }
    CString poruka;
    poruka.Format(L"$$%s (%d)", gPyLang.Do(ZA_PREVOD(L"Podaci nisu ispravni.")), odbijene.front() + 1);
    CStavrixMessageBox::MessageBoxW(poruka, gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK | MB_ICONERROR);
}

// The edits are already in the beam through Upisi, so the saved state has to be put back before
// closing; Uredi then hands it to the caller.
void CKontGredaSekGrDlg::OnCancel()
{
    *m_pGreda = m_rezerva;
    CDialog::OnCancel();
}
