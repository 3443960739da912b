/*
 * Runs the settings page for a mesh schedule, with m_bDruga choosing between the first and the
 * second table. Some switches have a separate setting for each table, others are shared by both,
 * and the formwork factor and the filter belong to the selected column. OnColumnShown refreshes
 * all of them and enables just what the column's content allows. OnCommand and OnEditNKillFocus
 * store the edits, reporting column data through OnColumnChanged and the rest through
 * MyAttributeChanged.
 */
#include "report/ui/DlgFhSpecifikacijaMreze.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

namespace
{
ui::DialogItem StavkaSpecMreze(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}

UINT StanjeSpecMreze(int da)
{
    return da ? BST_CHECKED : BST_UNCHECKED;
}
} // namespace

// The flag sets the table type for the base and is kept to pick the matching settings later.
CDlgFhSpecifikacijaMreze::CDlgFhSpecifikacijaMreze(bool second)
    : CDlgFhBaseIzvestaj(second ? eSpecifikacijaMreze2 : eSpecifikacijaMreze), m_bDruga(second),
      m_edFiltar(this, kFiltarDugme), m_edTekstZbira(this)
{
}

void CDlgFhSpecifikacijaMreze::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(6012);
    const DWORD prekidac = WS_TABSTOP | BS_AUTOCHECKBOX;
    const DWORD polje = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    // The order of the entries is the order of the boxes on the page, from top to bottom.
    const struct
    {
        const wchar_t* tekst;
        int id;
    } prekidaci[] = {
        {ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi},
        {ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana},
        {ZA_PREVOD(L"Prikazuje se ispred rekapitulacije"), kIspredRekapitulacije},
        {ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno},
        {ZA_PREVOD(L"Ravne mreze"), kRavne},
        {ZA_PREVOD(L"Savijene mreze"), kSavijene},
        {ZA_PREVOD(L"Polarno obelezavanje kosih segmenata"), kPolarno},
        {ZA_PREVOD(L"Faktor oplate"), kFaktorOplate},
    };
    // Beside the title the first; the rest from the column list's right, over the sample table.
    int y = 20;
    // The inclusion box has a fixed place and does not move y. The other seven stand at 20, 31, 42
    // and so on to 86, so the last ends at 96, just above the filter edit at 99. One more entry
    // would run into the filter row.
    for (const auto& p : prekidaci)
    {
        const bool prvi = p.id == kUlazi;
        t.items.push_back(StavkaSpecMreze(L"Button", p.tekst, p.id, prekidac,
                                          prvi ? RECT{250, 5, 160, 10} : RECT{180, y, 230, 10}));
        if (!prvi) y += 11;
    }
    t.items.push_back(StavkaSpecMreze(L"Static", ZA_PREVOD(L"Filter"), -1, 0, {180, 101, 60, 9}));
    t.items.push_back(StavkaSpecMreze(L"Edit", L"", kFiltar, polje, {242, 99, 150, 11}));
    t.items.push_back(
        StavkaSpecMreze(L"Button", L"$$...", kFiltarDugme, WS_TABSTOP | BS_PUSHBUTTON, {394, 99, 16, 11}));
    t.items.push_back(StavkaSpecMreze(L"Static", ZA_PREVOD(L"Tekst zbira"), -1, 0, {180, 114, 60, 9}));
    t.items.push_back(StavkaSpecMreze(L"Edit", L"", kTekstZbira, polje, {242, 112, 168, 11}));
    // The lowest option, the sum text, ends at 112 + 11 = 123, so the sample is moved down to
    // clear it.
    SpustiPregled(t, 128);
    RegistrujSablon(module, t);
}

void CDlgFhSpecifikacijaMreze::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kFiltar, m_edFiltar);
    DDX_Control(dx, kTekstZbira, m_edTekstZbira);
}

// The single bounds check for columns: -1 and an index past the end both give null. The pointer
// goes into the array itself, so writing through it changes the format.
CFormatKolone* CDlgFhSpecifikacijaMreze::Kolona(int index) const
{
    CFormatTabele& format = Format();
    return index >= 0 && index < format.m_Kolone.GetSize() ? &format.m_Kolone[index] : nullptr;
}

int CDlgFhSpecifikacijaMreze::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    PrikaziPrekidace();
    return 1;
}

// The mark is 1 or -1 according to the inclusion setting of this page's own table.
int CDlgFhSpecifikacijaMreze::GetSelectedMark(int& mark) const
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    mark = (m_bDruga ? s.m_bUlaziSpecMreze2 : s.m_bUlaziSpecMreze) ? 1 : -1;
    return 1;
}

void CDlgFhSpecifikacijaMreze::BindControlsToSources(bool show, CPage* page)
{
    CDlgFhBaseIzvestaj::BindControlsToSources(show, page);
    // A format without columns shows no column to the editor's handler.
    if (show && m_FormatKolone.GetSelectedColumn() == -1) OnColumnShown(-1);
}

void CDlgFhSpecifikacijaMreze::PrikaziPrekidace()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // The setting has the opposite sense to the box: it says that the recapitulation comes first.
    // A stored 0 shows as ticked, and OnCommand turns the state round again when storing.
    CheckDlgButton(kIspredRekapitulacije, StanjeSpecMreze(s.m_bRekapMrezeIspredSpec == 0));
    CheckDlgButton(kUlazi, StanjeSpecMreze(m_bDruga ? s.m_bUlaziSpecMreze2 : s.m_bUlaziSpecMreze));
    // The new page switch and the polar marking below it are shared by both mesh schedules, so
    // changing them on one page affects the other.
    CheckDlgButton(kNovaStrana, StanjeSpecMreze(s.m_bNovaStranaSpecMreze));
    CheckDlgButton(kPolarno, StanjeSpecMreze(s.DajPolarnoObelezKosihSegSavijenihMrezaUPreseku()));
    CheckDlgButton(kRazdvojeno,
                   StanjeSpecMreze(m_bDruga ? s.DajSpec2MrezeRazdvojeno() : s.DajSpecMrezeRazdvojeno()));
    CheckDlgButton(kSavijene, StanjeSpecMreze(m_bDruga ? s.DajSavijeneMrezeUDrugomIzvestaju()
                                                       : s.DajSavijeneMrezeUPrvomIzvestaju()));
    CheckDlgButton(kRavne, StanjeSpecMreze(m_bDruga ? s.DajPraveMrezeUDrugomIzvestaju()
                                                    : s.DajPraveMrezeUPrvomIzvestaju()));
}

void CDlgFhSpecifikacijaMreze::OnColumnSelected(int index)
{
    // The last column went.
    if (index == -1) OnColumnShown(-1);
}

void CDlgFhSpecifikacijaMreze::OnColumnShown(int index)
{
    ShowColumnFilter(index);
    ShowColumnFormworkFactor(index);
    ShowSumText(index);
    PrikaziPrekidace();
    if (index != -1)
    {
        const CFormatKolone* k = Kolona(index);
        // The polar marking box is open just for a column with content 10, though the value behind
        // it is a report setting and not the column's.
        GetDlgItem(kPolarno)->EnableWindow(k && k->m_pSadrzaj->Sadrzaj() == 10);
    }
}

void CDlgFhSpecifikacijaMreze::ShowColumnFilter(int index)
{
    const CFormatKolone* k = Kolona(index);
    // The type given for a missing column is a mere placeholder; the test of k below already rules
    // that case out.
    const ETipTabele tip = k ? k->m_pSadrzaj->TipTabele() : eSpecifikacijaMreze;
    const bool ima =
        k && (tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2) && k->m_pSadrzaj->Sadrzaj() == 3;
    m_edFiltar.EnableWindow(ima);
    // The edit is emptied for columns that take no filter, so another column's filter is not left
    // on show.
    m_edFiltar.SetValue(ima ? k->m_Filtar.DajTekst() : CString(), true);
}

void CDlgFhSpecifikacijaMreze::ShowColumnFormworkFactor(int index)
{
    const CFormatKolone* k = Kolona(index);
    bool ima = false;
    if (k)
    {
        const ETipTabele tip = k->m_pSadrzaj->TipTabele();
        const int sadrzaj = k->m_pSadrzaj->Sadrzaj();
        // The content number has a meaning only together with the table type it comes from: 5 is
        // accepted for the two bar schedules and 4 for the mesh schedule. A mesh content of 5
        // leaves the box disabled.
        ima = ((tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2) && sadrzaj == 5) ||
              (tip == eSpecifikacijaMreze && sadrzaj == 4);
    }
    GetDlgItem(kFaktorOplate)->EnableWindow(ima);
    // ima can be true just when k is set, so testing it first keeps a null column from being
    // followed.
    CheckDlgButton(kFaktorOplate, StanjeSpecMreze(ima && k->m_bFaktorOplate));
}

// The sum text belongs to the table; the column merely has to exist for the edit to be open.
void CDlgFhSpecifikacijaMreze::ShowSumText(int index)
{
    const bool ima = Kolona(index) != nullptr;
    m_edTekstZbira.SafeSetWindowText(ima ? Format().m_Rekapitulacija.m_strTekstZbira : CString());
    m_edTekstZbira.EnableWindow(ima);
}

BOOL CDlgFhSpecifikacijaMreze::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // The box has already changed by itself when the click arrives, so this is its new state.
    const int stanje = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    switch (id)
    {
    case kFaktorOplate:
    {
        const int kolona = m_FormatKolone.GetSelectedColumn();
        CFormatKolone* k = Kolona(kolona);
        if (!k) return TRUE;
        k->m_bFaktorOplate = stanje;
        // The factor is stored in the column, so the change is reported for that column and the
        // shared ending of the switch is skipped.
        OnColumnChanged(kolona);
        return TRUE;
    }
    case kIspredRekapitulacije:
        // Inverted to match PrikaziPrekidace: ticking the box stores 0 and clearing it stores 1.
        s.m_bRekapMrezeIspredSpec = stanje ? 0 : 1;
        MyAttributeChanged();
        // The order of the tables is the one switch here that also redraws the sample directly.
        m_Pregled.Refresh();
        return TRUE;
    case kUlazi:
        (m_bDruga ? s.m_bUlaziSpecMreze2 : s.m_bUlaziSpecMreze) = stanje;
        break;
    case kNovaStrana:
        s.m_bNovaStranaSpecMreze = stanje;
        break;
    case kPolarno:
        s.PostaviPolarnoObelezKosihSegSavijenihMrezaUPreseku(stanje);
        break;
    case kRazdvojeno:
        // The conditional expression serves as a statement: just the setter of this page's table
        // is called.
        m_bDruga ? s.PostaviSpec2MrezeRazdvojeno(stanje) : s.PostaviSpecMrezeRazdvojeno(stanje);
        break;
    case kRavne:
        m_bDruga ? s.PostaviPraveMrezeUDrugomIzvestaju(stanje) : s.PostaviPraveMrezeUPrvomIzvestaju(stanje);
        break;
    case kSavijene:
        m_bDruga ? s.PostaviSavijeneMrezeUDrugomIzvestaju(stanje)
                 : s.PostaviSavijeneMrezeUPrvomIzvestaju(stanje);
        break;
    default:
        return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    }
    MyAttributeChanged();
    return TRUE;
}

void CDlgFhSpecifikacijaMreze::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    const int s = m_FormatKolone.GetSelectedColumn();
    CFormatKolone* k = Kolona(s);
    // Both edits need a selected column. Without one they have been emptied, and their blank text
    // must not replace stored values.
    if (!k) return;
    if (id == kFiltar)
    {
        const CString tekst = m_edFiltar.GetValue();
        // The comparison is with the filter's own text form, the same one ShowColumnFilter put in
        // the edit, so an untouched filter is not set again.
        if (tekst == k->m_Filtar.DajTekst()) return;
        // A new filter's separator; the edit has checked the names already.
        k->m_Filtar.m_strSeparator = CFiltarArmature().m_strSeparator;
        k->m_Filtar.PostaviTekst(tekst, nullptr);
        // A filter belongs to one column and is reported with its index; the sum text below
        // belongs to the table and is reported as a general change.
        OnColumnChanged(s);
    }
    else if (id == kTekstZbira)
    {
        CString tekst;
        m_edTekstZbira.GetWindowText(tekst);
        CString& zbir = Format().m_Rekapitulacija.m_strTekstZbira;
        if (tekst == zbir) return;
        zbir = tekst;
        MyAttributeChanged();
    }
}
