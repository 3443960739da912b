/*
 * Keeps one drawn flag per bar in m_crtane and shows it three ways: as check boxes in the grid, as
 * a list of bar numbers and in the series preview. SetLinijaSerije fills the working line and the
 * bar arrays before DoModal. A click, a preset or typed text changes m_crtane, and the other views
 * are then refreshed from it. OnOK writes the flags into m_linija, which the caller reads
 * afterwards. RegistrujResurse has to run before the dialog opens, because the template and the
 * image strip are built in code.
 */
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "uicontrols/grid/GridCellCheck.h"

#include <algorithm>
#include <vector>

namespace
{
// The images of the grids: 16 of 16 pixels on the mask colour; 2 the mark of the number
// column, 12 a ticked box.
std::vector<BYTE> Slike()
{
    // The images lie side by side in one strip of 256 by 16 pixels, so a dot of image 12 at x = 3
    // lands in strip column 12 * 16 + 3 = 195.
    const int n = 16, s = 16, w = n * s;
    ui::RgbPixels slike(w, s, RGB(0xC0, 0xC0, 0xC0));
    auto tacka = [&](int slika, int x, int y, COLORREF c) { slike.Dot(slika * s + x, y, c); };
    const COLORREF crna = RGB(0, 0, 0), plava = RGB(0, 80, 200);
    for (int k = 3; k < 13; ++k)
    {
        // 2: the hash of numbers.
        tacka(2, 6, k, plava), tacka(2, 10, k, plava), tacka(2, k, 6, plava), tacka(2, k, 10, plava);
        // 12: a box with a tick.
        tacka(12, k, 3, crna), tacka(12, k, 12, crna), tacka(12, 3, k, crna), tacka(12, 12, k, crna);
    }
    // The short stroke of the tick goes down through (5,7), (6,8) and (7,9); the next loop climbs
    // from (8,8) to (11,5).
    for (int k = 0; k < 3; ++k)
        tacka(12, 5 + k, 7 + k, crna);
    for (int k = 0; k < 4; ++k)
        tacka(12, 8 + k, 8 - k, crna);
    return slike.Bits();
}

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CIzborCrtaZaPrikazDlg::IDD;
    t.caption = ZA_PREVOD(L"Izbor crta za prikaz");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 409, 209};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // This static control only reserves the place; OnInitDialog creates the grid over it under the
    // same id.
    t.items.push_back({L"Static", L"$$Grid", CIzborCrtaZaPrikazDlg::kGrid, v, 0, RECT{7, 7, 162, 165}});
    t.items.push_back(
        {L"Edit", L"", CIzborCrtaZaPrikazDlg::kPrikaz, v | WS_BORDER, 0, RECT{177, 7, 223, 165}});
    t.items.push_back({L"Edit", L"", CIzborCrtaZaPrikazDlg::kSpisak, tab | WS_BORDER | ES_AUTOHSCROLL, 0,
                       RECT{7, 180, 103, 14}});
    // The default button is hidden and has its own id, so Enter in the text field sends command
    // 1025 instead of IDOK and does not close the dialog.
    t.items.push_back({L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{194, 178, 18, 14}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, 0, RECT{284, 189, 54, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{346, 189, 54, 16}});
    return t;
}

CToler const& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

void CIzborCrtaZaPrikazDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    // Drawn when the grids first show.
    const ui::SBitmapDrawer slike{kBitmapaSlika, 16 * 16, 16, 24, [](UINT) { return Slike(); }};
    ui::RegisterBitmapDrawers(module, &slike, 1);
}

CIzborCrtaZaPrikazDlg::CIzborCrtaZaPrikazDlg(CWnd* parent)
    : CDialog(IDD, parent), m_btnOk(nullptr), m_btnCancel(nullptr), m_spisak(this)
{
    m_prikaz.m_pDijalog = this;
}

// Call before DoModal. The preview gets its mode and kind before its cache is filled, and the bar
// arrays are taken from the stored copy, so later edits leave the caller's line alone.
void CIzborCrtaZaPrikazDlg::SetLinijaSerije(CLinijaSerije const& linija, EtipSerije tip)
{
    m_linija = linija;
    m_eTip = tip;
    m_prikaz.PostaviIzborCrta();
    m_prikaz.SetTipPrikaza(tip);
    m_prikaz.NapuniKesh(m_linija);
    m_linija.DajPodatkeCrtaZaIzbor(m_segmenti, m_sipkeUSegmentu, m_mesta, m_crtane, m_krajnje);
}

void CIzborCrtaZaPrikazDlg::NapraviMeniIzboraCrta(CMenu& meni)
{
    static const struct
    {
        int id;
        const wchar_t* tekst;
    } stavke[] = {
        {kDodeliSvima, ZA_PREVOD(L"Dodeli svima")},
        {kObrisiSvima, ZA_PREVOD(L"Obrisi svima")},
        {kJedanIzSredine, ZA_PREVOD(L"Jedan iz sredine")},
        {kDvaIzSredine, ZA_PREVOD(L"Dva iz sredine")},
        {kPrviIPoslednji, ZA_PREVOD(L"Prvi i poslednji")},
        {kPrvaIPoslednjaDva, ZA_PREVOD(L"Prva i poslednja dva")},
    };
    // The texts are translated here, at each creation, while the static table keeps the source
    // wording.
    meni.CreatePopupMenu();
    for (const auto& s : stavke)
        meni.AppendMenu(MF_STRING, s.id, gPyLang.Do(s.tekst));
}

bool CIzborCrtaZaPrikazDlg::PrimeniIzborCrta(int komanda, CArray<int> const& izabrani,
                                             CArray<int> const& segmenti, CArray<int>& crtane,
                                             CArray<int> const& krajnje)
{
    // Bars beyond the shorter of the two arrays are left alone, and the copy of the old flags
    // serves the comparison at the end.
    const int n = std::min(segmenti.GetSize(), crtane.GetSize());
    const std::vector<int> pre(crtane.GetData(), crtane.GetData() + crtane.GetSize());
    auto postavi = [&](int i, int d)
    {
        if (i >= 0 && i < n) crtane[i] = d;
    };

    if (komanda == kDodeliSvima || komanda == kObrisiSvima)
    {
        const int d = komanda == kDodeliSvima ? 1 : 0;
        // With fewer than two selected bars the command covers the whole series; with two or more
        // it touches just those. A single selected cell therefore counts as no selection.
        if (izabrani.GetSize() < 2)
            for (int i = 0; i < n; ++i)
                crtane[i] = d;
        else
            for (int k = 0; k < izabrani.GetSize(); ++k)
                postavi(izabrani[k], d);
    }
    else if (komanda >= kJedanIzSredine && komanda <= kPrvaIPoslednjaDva)
    {
        // The remaining presets ignore the selection: they clear the flags and then mark bars run
        // by run.
        for (int i = 0; i < n; ++i)
            crtane[i] = 0;
        // Runs of bars of one segment: a run starts where the segment index grows.
        std::vector<std::pair<int, int>> nizovi;
        // Segment indices 0,0,0,1,1 give the runs (0,2) and (3,4). The test is for growth, so an
        // equal or smaller index continues the current run.
        for (int i = 0; i < n; ++i)
            if (i == 0 || segmenti[i] > segmenti[i - 1])
                nizovi.push_back({i, i});
            else
                nizovi.back().second = i;
        for (size_t r = 0; r < nizovi.size(); ++r)
        {
            const int poc = nizovi[r].first, kraj = nizovi[r].second, duzina = kraj - poc + 1;
            // Bars of the run only.
            auto crtaj = [&](int i)
            {
                if (i >= poc && i <= kraj) crtane[i] = 1;
            };
            switch (komanda)
            {
            case kJedanIzSredine:
                // With an even count this takes the later of the two middle bars: a run of 4 marks
                // its third bar, a run of 5 also its third.
                crtaj(poc + duzina / 2);
                break;
            case kDvaIzSredine:
                // Two middle bars need a run of at least four. Runs of 2 and 3 mark their second
                // bar, a run of 4 its second and third, a run of 5 its third and fourth.
                if (duzina == 1)
                    crtaj(poc);
                else if (duzina <= 3)
                    crtaj(poc + 1);
                else
                {
                    crtaj(poc + (duzina - 1) / 2);
                    crtaj(poc + (duzina - 1) / 2 + 1);
                }
                break;
            case kPrviIPoslednji:
                // The ends come from krajnje and not from the run's limits, so a run without
                // flagged bars stays undrawn.
                for (int i = poc; i <= kraj; ++i)
                    if (i < krajnje.GetSize() && krajnje[i]) crtaj(i);
                break;
            case kPrvaIPoslednjaDva:
                // Both ends of a run are marked; the neighbour of an end is added at the outer
                // ends of the series and where krajnje flags that end. One run of 6 bars gives
                // bars 1, 2, 5 and 6. In a one-bar run crtaj drops the neighbours, which fall
                // outside it.
                crtaj(poc);
                if (r == 0 || (poc < krajnje.GetSize() && krajnje[poc])) crtaj(poc + 1);
                crtaj(kraj);
                if (r + 1 == nizovi.size() || (kraj < krajnje.GetSize() && krajnje[kraj])) crtaj(kraj - 1);
                break;
            default:
                break;
            }
        }
    }
    // Presets clear flags before setting them again, so a change can only be told by comparing the
    // final state with the old one.
    for (int i = 0; i < crtane.GetSize(); ++i)
        if (crtane[i] != pre[(size_t)i]) return true;
    return false;
}

void CIzborCrtaZaPrikazDlg::ZumirajLinijuSerije(int recompute)
{
    // The preview may have no window yet when this is called.
    if (m_prikaz.m_hWnd) m_prikaz.SetZoomAllGabarit(recompute);
}

void CIzborCrtaZaPrikazDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPrikaz, m_prikaz);
    DDX_Control(dx, kSpisak, m_spisak);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CIzborCrtaZaPrikazDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);

    m_grid.CreateInPlaceOf(this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_slike.Create(kBitmapaSlika, 16, 1, RGB(0xC0, 0xC0, 0xC0));
    m_grid.SetImageList(&m_slike);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetEditable(FALSE);
    m_grid.SetListMode(TRUE);
    // Several rows can be selected at once, which the assign and clear presets rely on.
    m_grid.SetSingleRowSelection(FALSE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 30);
    m_grid.SetColumnWidth(1, 95);
    // The last column takes what the first two (30 + 95 = 125) and a vertical scroll bar leave: a
    // client width of 300 with a bar of 17 gives 158.
    m_grid.SetColumnWidth(2, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 125);
    m_grid.SetItemImage(0, 0, 2);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"Polozaj"));
    m_grid.SetItemText(0, 2, gPyLang.Do(L"Retki prikaz"));
    m_grid.SetItemImage(0, 2, 12);
    m_grid.SetItemFormat(0, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    PopuniTabelu();
    NapraviMeniIzboraCrta(m_meni);
    UpdateData(FALSE);
    OsveziTekst();
    m_prikaz.SetZoomAllGabarit(1);
    return TRUE;
}

// Row 0 is the header, so row i shows bar i - 1. The focused row is remembered before the row
// count changes and is restored afterwards, cut to the new last row.
void CIzborCrtaZaPrikazDlg::PopuniTabelu()
{
    int red = m_grid.GetFocusCell().row;
    if (red < 1) red = 1;
    m_grid.SetRedraw(FALSE);
    const int n = m_crtane.GetSize();
    m_grid.SetRowCount(n + 1);
    const double suma = m_linija.GetSumaLzaDlg(Tol());
    const DWORD desno = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    for (int i = 1; i <= n; ++i)
    {
        CString tekst;
        tekst.Format(L"%d", i);
        m_grid.SetItemText(i, 0, tekst);
        // The entries of m_mesta are scaled by the total length: 0.25 of 400 is shown as 100.00.
        tekst.Format(L"%.2f", m_mesta[i - 1] * suma);
        m_grid.SetItemText(i, 1, tekst);
        m_grid.SetItemFormat(i, 1, desno);
        m_grid.SetItemState(i, 1, m_grid.GetItemState(i, 1) | GVIS_READONLY);
        // A refill keeps cells that already are check boxes. The static_cast below depends on this
        // step.
        if (!dynamic_cast<CGridCellCheck*>(m_grid.GetCell(i, 2)))
            m_grid.SetCellType(i, 2, RUNTIME_CLASS(CGridCellCheck));
        static_cast<CGridCellCheck*>(m_grid.GetCell(i, 2))->SetCheck(m_crtane[i - 1]);
        m_grid.SetItemFormat(i, 2, desno);
        m_grid.SetItemState(i, 2, m_grid.GetItemState(i, 2) | GVIS_READONLY);
        m_grid.SetItemBkColour(i, 1, RGB(255, 255, 255));
        m_grid.SetItemBkColour(i, 2, RGB(255, 255, 255));
    }
    m_grid.SetRedraw(TRUE);
    // Without bars the row becomes 0 and no cell gets the focus.
    if (red > n) red = n;
    m_nFokusRed = red;
    if (red >= 1)
    {
        m_grid.SetFocusCell(red, 1);
        m_grid.EnsureVisible(red, 1);
    }
}

void CIzborCrtaZaPrikazDlg::OsveziTekst()
{
    CArray<int, int> brojevi;
    // The text counts bars from 1: flags 1,0,1 give the numbers 1 and 3.
    for (int i = 0; i < m_crtane.GetSize(); ++i)
        if (m_crtane[i]) brojevi.Add(i + 1);
    m_spisak.SafeSetWindowText(ClTranslator::IntArray2String(brojevi));
}

int CIzborCrtaZaPrikazDlg::ProcitajTekst(CArray<int, int>& crtane) const
{
    CString tekst;
    m_spisak.GetWindowText(tekst);
    return ClTranslator::Str2FlagsArray(tekst, crtane, m_crtane.GetSize());
}

void CIzborCrtaZaPrikazDlg::OznaceneSipke(CArray<int>& izabrani) const
{
    izabrani.RemoveAll();
    // Only column 2 counts as a selection of bars; row numbers are turned into bar indices by
    // subtracting one.
    for (int i = 1; i < m_grid.GetRowCount(); ++i)
        if (m_grid.IsCellSelected(i, 2)) izabrani.Add(i - 1);
}

void CIzborCrtaZaPrikazDlg::OsveziPrikaz()
{
    // The flags must reach the line before the cache is filled, because the preview draws from
    // what NapuniKesh takes out of the line.
    m_linija.PostaviPodatkeCrtaZaIzbor(m_segmenti, m_sipkeUSegmentu, m_crtane);
    m_prikaz.NapuniKesh(m_linija);
    m_prikaz.RequestRedraw();
}

void CIzborCrtaZaPrikazDlg::OnEditNKillFocus(int id)
{
    if (id != kSpisak) return;
    CArray<int, int> procitane;
    // A text that is not read whole changes no flag. The call at the end then writes the text anew
    // from m_crtane, which puts back the old list after bad input and the usual form after good
    // input.
    if (ProcitajTekst(procitane) == 1)
    {
        bool razlika = false;
        for (int i = 0; i < m_crtane.GetSize(); ++i)
            razlika = razlika || procitane[i] != m_crtane[i];
        if (razlika)
        {
            for (int i = 0; i < m_crtane.GetSize(); ++i)
                m_crtane[i] = procitane[i];
            PopuniTabelu();
            OsveziPrikaz();
        }
    }
    OsveziTekst();
}

void CIzborCrtaZaPrikazDlg::OnOK()
{
    UpdateData(TRUE);
    // The line is written here as well, so it holds the current flags even when no view was
    // refreshed since the last change.
    m_linija.PostaviPodatkeCrtaZaIzbor(m_segmenti, m_sipkeUSegmentu, m_crtane);
    CDialog::OnOK();
}

BOOL CIzborCrtaZaPrikazDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // A menu command arrives with lParam 0, while a control's notification carries its window
    // handle. The range test needs the preset ids to stay consecutive.
    if (id >= kDodeliSvima && id <= kPrvaIPoslednjaDva && lParam == 0)
    {
        CArray<int> izabrani;
        OznaceneSipke(izabrani);
        if (PrimeniIzborCrta(id, izabrani, m_segmenti, m_crtane, m_krajnje))
        {
            PopuniTabelu();
            OsveziPrikaz();
            OsveziTekst();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CIzborCrtaZaPrikazDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (!hdr || (int)hdr->idFrom != kGrid) return CDialog::OnNotify(wParam, lParam, result);
    const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    if (hdr->code == NM_RCLICK && nm->iColumn == 2)
    {
        CPoint p;
        ::GetCursorPos(&p);
        // The menu opens at the cursor in screen coordinates and sends its choice to this dialog
        // as WM_COMMAND, where OnCommand applies the preset.
        m_meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
    }
    else if (hdr->code == GVN_CHECKCHANGED && nm->iColumn == 2 && nm->iRow >= 1 &&
             nm->iRow <= m_crtane.GetSize())
    {
        const auto* celija = dynamic_cast<CGridCellCheck*>(m_grid.GetCell(nm->iRow, 2));
        const int crtana = celija && celija->GetCheck() ? 1 : 0;
        // The preview and the text are rebuilt only when the flag really differs. The grid itself
        // already shows the new state, so PopuniTabelu is not needed here.
        if (crtana != m_crtane[nm->iRow - 1])
        {
            m_crtane[nm->iRow - 1] = crtana;
            OsveziPrikaz();
            OsveziTekst();
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}
