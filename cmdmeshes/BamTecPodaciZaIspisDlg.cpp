/*
 * Edits a copy of the project's output texts in a grid and keeps named copies of the whole set.
 * m_podaci holds the set being edited and m_nIzabrana the saved configuration equal to it, or -1.
 * Picking a configuration overwrites m_podaci and refills the grid; editing a cell writes through
 * to m_podaci and looks for a matching configuration again. Saving and deleting write the
 * configuration file at once, so Cancel takes back the edited texts but not those.
 */
#include "cmdmeshes/BamTecPodaciZaIspisDlg.h"
#include "coresvc/FileUtil.h"
#include "cmdmeshes/ResursiMreza.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/System.h"
#include "uicontrols/NazivComboDlg.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>

namespace
{
// The data row last seen by the grid's selection notice.
int gnZadnjiRed = -1;

const wchar_t* const kUpozorenje = ZA_PREVOD(L"Upozorenje");
} // namespace

void CBamTecPodaciZaIspisDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"BamTec podaci projekta"), 330, 300, 60);
    s.Dodaj({L"Static", L"", kMesto, WS_CHILD | WS_BORDER, 0, RECT{5, 5, 320, 230}});
    s.DodajPotvrdu(10046, ZA_PREVOD(L"Ne raditi plan secenja"), 5, 240, 120, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Konfiguracija"), 5, 248, 200, 30);
    s.DodajKombo(kKombo, 10, 260, 140);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 155, 259, 20, 16);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 178, 259, 20, 16);
    s.Registruj(module, 215, 280, 10050, L"DEF");
}

CBamTecPodaciZaIspisDlg::CBamTecPodaciZaIspisDlg(CWnd* parent) : CDialog(IDD, parent), m_kombo(this) {}

// Accepts codes 32 to 255: a tab (9) or U+010D (269) is refused, U+00E9 (233) passes, and an empty
// text passes because the loop does not run.
bool CBamTecPodaciZaIspisDlg::DozvoljenaVrednost(const CString& tekst)
{
    // Control characters would break the lines of the machine file.
    for (int i = 0; i < tekst.GetLength(); ++i)
        if ((unsigned)tekst[i] < 32 || (unsigned)tekst[i] > 255) return false;
    return true;
}

void CBamTecPodaciZaIspisDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kKombo, m_kombo);
    DDX_Control(dx, kSnimi, m_btnSnimi);
    DDX_Control(dx, kBrisi, m_btnBrisi);
}

BOOL CBamTecPodaciZaIspisDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    if (CWnd* c = GetDlgItem(10046)) c->ShowWindow(SW_HIDE);
    m_btnSnimi.SetIcon(CButtonST::hIconSnimi);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    m_tooltip.Create(this);
    m_tooltip.AddTool(&m_btnSnimi, gPyLang.Do(L"Snimanje konfiguracije"));
    m_tooltip.AddTool(&m_btnBrisi, gPyLang.Do(L"Brisanje konfiguracije"));
    m_tooltip.Activate(TRUE);
    // The order matters: NapuniKonfiguracije ends with nothing selected, so the search for the
    // configuration equal to m_podaci has to come last, after the combo is filled. The caller must
    // have handed over the data with PostaviPodatke before this runs, because the grid shows
    // m_podaci.
    CBamTecPodaciZaIspis::Ucitaj(m_konfiguracije);
    NapuniKonfiguracije();
    NapraviGridPodataka();
    NapuniGridPodataka();
    IzaberiOdgovarajucuKonfiguraciju();
    return TRUE;
}

BOOL CBamTecPodaciZaIspisDlg::PreTranslateMessage(MSG* msg)
{
    // The tooltip sees mouse messages only when they are relayed here; the handle test covers
    // messages that arrive before OnInitDialog creates it.
    if (m_tooltip.m_hWnd) m_tooltip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CBamTecPodaciZaIspisDlg::NapraviGridPodataka()
{
    CWnd* mesto = GetDlgItem(kMesto);
    CRect r;
    mesto->GetWindowRect(&r);
    ScreenToClient(&r);
    // At least 1, so that the division below cannot fail on a cell height of 0. The height is cut
    // to whole rows: 230 pixels with cells of 20 give 11 rows, 220 + 5 = 225.
    const int visina = std::max(m_grid.GetDefCellHeight(), 1);
    r.bottom = r.top + r.Height() / visina * visina + 5;
    m_grid.Create(r, this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetListMode(FALSE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 35);
    m_grid.SetColumnWidth(1, 210);
    // What the first two columns (35 + 210 = 245) and a vertical scroll bar leave, so that the bar
    // does not cover the text column.
    m_grid.SetColumnWidth(2, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 245);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"Naziv"));
    m_grid.SetItemText(0, 2, gPyLang.Do(L"Podatak"));
    m_grid.SetItemFormat(0, 0, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    for (int c = 1; c < 3; ++c)
        m_grid.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CBamTecPodaciZaIspisDlg::NapuniGridPodataka()
{
    CCellID fokus = m_grid.GetFocusCell();
    m_grid.SetRedraw(FALSE);
    // Cutting the grid to its header first discards the old data rows with their colours and
    // states.
    m_grid.SetRowCount(1);
    m_grid.SetRowCount(CBamTecPodaciZaIspis::kBrojPodataka + 1);
    for (int r = 1; r <= CBamTecPodaciZaIspis::kBrojPodataka; ++r)
    {
        CString broj;
        broj.Format(L"%d.", r);
        m_grid.SetItemText(r, 0, broj);
        // Row 10 shows group 9 / 8 = 1, item 9 % 8 = 1.
        m_grid.SetItemText(r, 1, CBamTecPodaciZaIspis::DajNazivZaIspis(Grupa(r), Stavka(r)));
        m_grid.SetItemText(r, 2, m_podaci.DajPodatak(Grupa(r), Stavka(r)));
        for (int c = 0; c < 2; ++c)
            m_grid.SetItemState(r, c, m_grid.GetItemState(r, c) | GVIS_READONLY);
    }
    m_grid.SetRedraw(TRUE);
    // The refill keeps the user's place; with no focus yet (-1) the clamps give row 1, column 0.
    fokus.row = std::clamp(fokus.row, 1, CBamTecPodaciZaIspis::kBrojPodataka);
    fokus.col = std::clamp(fokus.col, 0, m_grid.GetColumnCount() - 1);
    m_grid.SetFocusCell(fokus);
    OznaciTekuciRed();
}

void CBamTecPodaciZaIspisDlg::OznaciTekuciRed()
{
    const CCellID fokus = m_grid.GetFocusCell();
    if (fokus.row < 1 || fokus.row >= m_grid.GetRowCount()) return;
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        for (int c = 1; c < 3; ++c)
            m_grid.SetItemBkColour(r, c, r == fokus.row ? kBojaTekucegReda : kBojaReda);
    m_grid.Invalidate();
    if (!m_grid.IsCellVisible(fokus.row, std::max(fokus.col, 0))) m_grid.EnsureVisible(fokus);
}

void CBamTecPodaciZaIspisDlg::NapuniKonfiguracije()
{
    m_kombo.ResetContent();
    for (int i = 0; i < (int)m_konfiguracije.GetSize(); ++i)
        m_kombo.AddString(m_konfiguracije[i].DajNaziv());
    m_nIzabrana = -1;
    m_kombo.SetCurSel(-1);
    OmoguciBrisanje();
}

void CBamTecPodaciZaIspisDlg::IzaberiOdgovarajucuKonfiguraciju()
{
    // Searched from the end, so of several equal configurations the one saved last is chosen; -1
    // when none matches, which empties the combo selection and disables deleting.
    m_nIzabrana = -1;
    for (int i = (int)m_konfiguracije.GetSize() - 1; i >= 0 && m_nIzabrana < 0; --i)
        if (m_konfiguracije[i].Jednaki(m_podaci)) m_nIzabrana = i;
    m_kombo.SetCurSel(m_nIzabrana);
    OmoguciBrisanje();
}

void CBamTecPodaciZaIspisDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id != kKombo || index < 0 || index >= (int)m_konfiguracije.GetSize()) return;
    m_nIzabrana = index;
    // Replaces the whole working set; texts typed but not saved under a name are gone.
    m_podaci = m_konfiguracije[index];
    NapuniGridPodataka();
    CString tekst;
    m_kombo.GetWindowText(tekst);
    // Default is not remembered, because OnSnimi refuses it as a name.
    if (!tekst.IsEmpty() && tekst != gPyLang.Do(L"Default")) m_strZadnjiNaziv = tekst;
    OmoguciBrisanje();
}

int CBamTecPodaciZaIspisDlg::Pitaj(const CString& tekst, UINT stil)
{
    // Disabled while the box is open so that it takes no input; it must be enabled again
    // afterwards or the dialog would stay dead.
    EnableWindow(FALSE);
    const int odgovor = CStavrixMessageBox::MessageBoxW(tekst, kUpozorenje, stil);
    EnableWindow(TRUE);
    return odgovor;
}

void CBamTecPodaciZaIspisDlg::OnSnimi()
{
    CString naziv;
    m_kombo.GetWindowText(naziv);
    // With no text in the combo, the last name picked or saved is offered.
    if (naziv.IsEmpty()) naziv = m_strZadnjiNaziv;
    CStringArray nazivi;
    for (int i = 0; i < (int)m_konfiguracije.GetSize(); ++i)
        nazivi.Add(m_konfiguracije[i].DajNaziv());
    for (;;)
    {
        EnableWindow(FALSE);
        const int potvrda = gfnStartNazivComboDlg(naziv, nazivi, L"", this);
        EnableWindow(TRUE);
        if (potvrda != IDOK) return;
        if (!naziv.IsEmpty() && naziv != gPyLang.Do(L"Default")) break;
        Pitaj(ZA_PREVOD(L"Neodgovarajuci naziv"), MB_ICONEXCLAMATION);
    }
    // A configuration of the same name is replaced, not doubled: the old one goes out and the new
    // one is added at the end, so its index after the save is the last one. Answering no leaves
    // everything as it was.
    for (int i = 0; i < (int)m_konfiguracije.GetSize(); ++i)
        if (m_konfiguracije[i].DajNaziv() == naziv)
        {
            if (Pitaj(ZA_PREVOD(L"Da li zelite da prethodna konfiguracija bude prepisana?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
            m_konfiguracije.RemoveAt(i);
            break;
        }
    CBamTecPodaciZaIspis nova = m_podaci;
    nova.PostaviNaziv(naziv);
    m_konfiguracije.Add(nova);
    if (!CBamTecPodaciZaIspis::Snimi(m_konfiguracije))
        file_util::ReportNotSaved(CBamTecPodaciZaIspis::ImeFajla());
    m_strZadnjiNaziv = naziv;
    NapuniKonfiguracije();
    m_nIzabrana = (int)m_konfiguracije.GetSize() - 1;
    m_kombo.SetCurSel(m_nIzabrana);
    OmoguciBrisanje();
}

void CBamTecPodaciZaIspisDlg::OnBrisi()
{
    if (Pitaj(ZA_PREVOD(L"Brisanje tekuce konfiguracije?"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    if (m_nIzabrana < 0 || m_nIzabrana >= (int)m_konfiguracije.GetSize()) return;
    m_konfiguracije.RemoveAt(m_nIzabrana);
    if (!CBamTecPodaciZaIspis::Snimi(m_konfiguracije))
        file_util::ReportNotSaved(CBamTecPodaciZaIspis::ImeFajla());
    // Refilling also clears the selection, so m_podaci and the grid keep their texts while no
    // configuration is selected.
    NapuniKonfiguracije();
}

void CBamTecPodaciZaIspisDlg::KrajUnosa(int red, int kolona)
{
    if (kolona != 2 || red < 1 || red > CBamTecPodaciZaIspis::kBrojPodataka) return;
    // The grid already holds the new text here. If it is refused, the cell is set back from
    // m_podaci, so grid and data agree either way.
    const CString tekst = m_grid.GetItemText(red, 2);
    if (DozvoljenaVrednost(tekst) && m_podaci.PostaviPodatak(Grupa(red), Stavka(red), tekst))
        IzaberiOdgovarajucuKonfiguraciju();
    else
    {
        Pitaj(ZA_PREVOD(L"Uneseni podatak mora biti ASCII, jer se upisuje u .TEC datoteku, koja mora biti u "
                        L"ASCII obliku"),
              MB_ICONEXCLAMATION);
        m_grid.SetItemText(red, 2, m_podaci.DajPodatak(Grupa(red), Stavka(red)));
    }
    m_grid.Invalidate();
}

BOOL CBamTecPodaciZaIspisDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kGrid && hdr->code == GVN_ENDLABELEDIT)
    {
        const GV_ITEM& item = reinterpret_cast<const GV_DISPINFO*>(hdr)->item;
        KrajUnosa(item.row, item.col);
        *result = 0;
        return TRUE;
    }
    if (hdr && (int)hdr->idFrom == kGrid && hdr->code == GVN_SELCHANGED)
    {
        const int red = m_grid.GetFocusCell().row;
        // Moves within one row need no recolouring of the grid.
        if (red != gnZadnjiRed)
        {
            gnZadnjiRed = red;
            OznaciTekuciRed();
        }
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CBamTecPodaciZaIspisDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED && id == kSnimi)
    {
        OnSnimi();
        return TRUE;
    }
    if (kod == BN_CLICKED && id == kBrisi)
    {
        OnBrisi();
        return TRUE;
    }
    // Clicks of 10050 end here and have no effect.
    if (kod == BN_CLICKED && id == 10050) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

int gfnStartDlgBamTecPodaciZaIspis(CBamTecPodaciZaIspis& podaci)
{
    CBamTecPodaciZaIspisDlg dlg;
    dlg.PostaviPodatke(podaci);
    if (PrikaziDijalogMreza(dlg) != IDOK) return 0;
    dlg.KopirajPodatke(podaci);
    return 1;
}
