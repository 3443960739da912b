/*
 * Runs the settings page for the three bar recapitulation tables: bars, threads and couplers, and
 * bars by formwork. Two stores lie behind it: the inclusion and formwork switches live in the
 * report settings, and the totals options live in the m_Rekapitulacija part of the table's format.
 * OnColumnShown copies the totals options into the controls, and OnButtonClicked and
 * OnEditNKillFocus copy them back. The inclusion and formwork switches are stored by OnCommand
 * instead. Each stored edit ends in MyAttributeChanged.
 */
#include "report/ui/DlgFhRekapitulacijaSipke.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

#include <cmath>

namespace
{
const int kDuzina = 0;
const int kMilimetar = 2;

void Stavi(CButton& box, int vrednost)
{
    box.SetCheck(vrednost ? BST_CHECKED : BST_UNCHECKED);
}

// Anything other than BST_CHECKED gives 0, so the settings receive just 0 or 1 from here.
int Stanje(const CButton& box)
{
    return box.GetCheck() == BST_CHECKED ? 1 : 0;
}
} // namespace

// Kinds 0 and 1 are tested by value; 2 and any other number give the table by formwork. The later
// choices on this page go by m_eTip, not by the kind.
CDlgFhRekapitulacijaSipke::CDlgFhRekapitulacijaSipke(int kind)
    : CDlgFhBaseIzvestaj(kind == 0   ? eRekapitulacijaSipke
                         : kind == 1 ? eRekapitulacijaSipke2
                                     : eRekapitulacijaSipkePoOpl),
      m_chkRazdvojiPoFiltru(this), m_chkRazdvojiPoPrecniku(this), m_edGranica(this, 0, kSpinGranice),
      m_edTekstZbira(this)
{
}

void CDlgFhRekapitulacijaSipke::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(6008);
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    const DWORD box = WS_TABSTOP | BS_AUTOCHECKBOX;
    const DWORD polje = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    // The page's options take the area above the sample, moved down for them.
    SpustiPregled(t, 128);
    stavka(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, box, {250, 5, 160, 10});
    // WS_GROUP starts a radio group here, and the next WS_GROUP, on the filter box, ends it.
    // Without the pair the automatic radio buttons would not be limited to excluding each other.
    stavka(L"Button", ZA_PREVOD(L"Svi precnici"), kSviPrecnici, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
           {180, 22, 76, 10});
    stavka(L"Button", ZA_PREVOD(L"Samo upotrebljeni"), kSamoUpotrebljeni, BS_AUTORADIOBUTTON,
           {258, 22, 120, 10});
    stavka(L"Button", ZA_PREVOD(L"Razdvoji po filteru specifikacije"), kRazdvojiPoFiltru, WS_GROUP | box,
           {180, 34, 200, 10});
    // The text of the split at a diameter is set with its diameter sign.
    stavka(L"Button", L"", kRazdvojiPoPrecniku, box, {180, 47, 88, 10});
    stavka(L"Static", L"", kOznakaGranice, 0, {270, 48, 16, 9});
    stavka(L"Edit", L"", kGranica, polje, {288, 46, 40, 12});
    stavka(L"msctls_updown32", L"", kSpinGranice, UDS_ALIGNRIGHT | UDS_ARROWKEYS, {328, 46, 10, 12});
    stavka(L"Static", L"$$mm", -1, 0, {341, 48, 20, 9});
    stavka(L"Edit", L"", kTekstZbira, polje, {186, 72, 218, 12});
    stavka(L"Button", ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana, box, {186, 99, 200, 10});
    stavka(L"Button", ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno, box, {186, 111, 200, 10});
    // The group boxes last, under the controls they frame.
    stavka(L"Button", ZA_PREVOD(L"Tekst zbira"), kGrupaTekstaZbira, BS_GROUPBOX, {180, 61, 230, 27});
    stavka(L"Button", L"", kGrupaOplata, BS_GROUPBOX, {180, 90, 230, 34});
    RegistrujSablon(module, t);
}

void CDlgFhRekapitulacijaSipke::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kUlazi, m_chkUlazi);
    DDX_Control(dx, kRazdvojiPoFiltru, m_chkRazdvojiPoFiltru);
    DDX_Control(dx, kRazdvojiPoPrecniku, m_chkRazdvojiPoPrecniku);
    DDX_Control(dx, kGranica, m_edGranica);
    DDX_Control(dx, kTekstZbira, m_edTekstZbira);
    DDX_Control(dx, kNovaStrana, m_chkNovaStrana);
    DDX_Control(dx, kRazdvojeno, m_chkRazdvojeno);
}

// Gives the inclusion setting of this page's table by reference, so OnCommand can assign through
// it. The default case is the plain bar table.
int& CDlgFhRekapitulacijaSipke::Ukljucena() const
{
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    switch (m_eTip)
    {
    case eRekapitulacijaSipke2:
        return s.m_bUlaziRekapNavojaISpojnica;
    case eRekapitulacijaSipkePoOpl:
        return s.m_bUlaziRekapSipkePoOpl;
    default:
        return s.m_bUlaziRekapSipke;
    }
}

int CDlgFhRekapitulacijaSipke::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_Precnici.Set(this, kSviPrecnici);
    // The page is the handler for the radio group and, through the constructor, for the two split
    // boxes. OnButtonClicked sorts their ids out.
    m_Precnici.SetNotificationHandler(this);
    // The caption is translated with its %%c code still inside and converted to the diameter sign
    // afterwards, so it has to be set here and not in the template.
    SetDlgItemText(kRazdvojiPoPrecniku,
                   ConvertAcadEscSeq(gPyLang.Do(ZA_PREVOD(L"Razdvojeno do %%c")), 238, true));
    SetDlgItemText(kOznakaGranice, L"\u00D8=");
    m_edGranica.SetComplexUnit(CComplexUnit(CMeasurementUnit(kMilimetar, kDuzina)));
    m_edGranica.SetRange(0.001, 0.1);
    m_edGranica.SetSpinStep(1);
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    Stavi(m_chkUlazi, Ukljucena());
    const bool poOplatama = m_eTip == eRekapitulacijaSipkePoOpl;
    // The formwork switches are loaded just for the table by formwork; on the other two kinds they
    // are hidden below.
    if (poOplatama)
    {
        Stavi(m_chkNovaStrana, s.m_bNovaStranaRekapSipkePoOpl);
        Stavi(m_chkRazdvojeno, s.DajRekapOplateSipkeRazdvojeno());
    }
    for (int id : {(int)kNovaStrana, (int)kGrupaOplata, (int)kRazdvojeno})
        GetDlgItem(id)->ShowWindow(poOplatama ? SW_SHOW : SW_HIDE);
    // The threads and couplers page offers no sum text, so the edit goes together with the group
    // box that frames it.
    if (m_eTip == eRekapitulacijaSipke2)
        for (int id : {(int)kTekstZbira, (int)kGrupaTekstaZbira})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return 1;
}

int CDlgFhRekapitulacijaSipke::GetSelectedMark(int& mark) const
{
    mark = Ukljucena() ? 1 : -1;
    return 1;
}

// The column index is ignored because the totals options belong to the whole table: every column
// shows the same values.
void CDlgFhRekapitulacijaSipke::OnColumnShown(int)
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    const CFormatRekapitulacije& r = Format().m_Rekapitulacija;
    m_Precnici.Enable(true);
    // Option 0 stands for all diameters and option 1 for those in use, in the order of the two
    // radio buttons.
    m_Precnici.SetOption(r.m_bSviPrecnici ? 0 : 1);
    m_chkRazdvojiPoFiltru.EnableWindow(TRUE);
    Stavi(m_chkRazdvojiPoFiltru, r.m_bRazdvojiPoFiltru);
    m_chkRazdvojiPoPrecniku.EnableWindow(TRUE);
    Stavi(m_chkRazdvojiPoPrecniku, r.m_bRazdvojiPoPrecniku);
    // The limit is shown just while the split is on. Switching the split off empties the edit but
    // leaves m_dGranicniPrecnik alone, so a stored 0.012 comes back when the box is ticked again.
    if (r.m_bRazdvojiPoPrecniku)
    {
        m_edGranica.EnableWindow(TRUE);
        m_edGranica.SetValue(r.m_dGranicniPrecnik, true);
    }
    else
    {
        m_edGranica.SetEmpty(true);
        m_edGranica.EnableWindow(FALSE);
    }
    m_edTekstZbira.EnableWindow(TRUE);
    m_edTekstZbira.SafeSetWindowText(r.m_strTekstZbira);
    Stavi(m_chkUlazi, Ukljucena());
    Stavi(m_chkNovaStrana, s.m_bNovaStranaRekapSipkePoOpl);
}

void CDlgFhRekapitulacijaSipke::OnButtonClicked(int id)
{
    const int i = m_FormatKolone.GetSelectedColumn();
    // With no column selected the click changes nothing in the format.
    if (i == -1) return;
    CFormatRekapitulacije& r = Format().m_Rekapitulacija;
    switch (id)
    {
    case kSviPrecnici:
        r.m_bSviPrecnici = 1;
        break;
    case kSamoUpotrebljeni:
        r.m_bSviPrecnici = 0;
        break;
    case kRazdvojiPoFiltru:
        r.m_bRazdvojiPoFiltru = Stanje(m_chkRazdvojiPoFiltru);
        break;
    case kRazdvojiPoPrecniku:
        r.m_bRazdvojiPoPrecniku = Stanje(m_chkRazdvojiPoPrecniku);
        break;
    default:
        return;
    }
    // The format is stored first and then read back into the controls. That is how ticking the
    // diameter split enables the limit edit and unticking it clears and disables it.
    OnColumnShown(i);
    MyAttributeChanged();
}

void CDlgFhRekapitulacijaSipke::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    if (id != kGranica && id != kTekstZbira) return;
    if (m_FormatKolone.GetSelectedColumn() == -1) return;
    CFormatRekapitulacije& r = Format().m_Rekapitulacija;
    // An empty edit keeps the stored diameter, which matters because OnColumnShown empties it when
    // the split is off. The doubles are compared with a small tolerance: 0.012 over a stored 0.012
    // is no change, while 0.014 is stored and reported.
    if (id == kGranica)
    {
        // The focus passing through the edit is no change.
        if (m_edGranica.IsEmpty() || std::fabs(m_edGranica.GetValue() - r.m_dGranicniPrecnik) < 1e-12) return;
        r.m_dGranicniPrecnik = m_edGranica.GetValue();
        MyAttributeChanged();
        return;
    }
    CString tekst;
    m_edTekstZbira.GetWindowText(tekst);
    if (tekst == r.m_strTekstZbira) return;
    r.m_strTekstZbira = tekst;
    MyAttributeChanged();
}

BOOL CDlgFhRekapitulacijaSipke::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
        switch (LOWORD(wParam))
        {
        case kUlazi:
            // Assigns through the returned reference, so the setting of this page's own table is
            // the one that changes.
            Ukljucena() = Stanje(m_chkUlazi);
            MyAttributeChanged();
            return TRUE;
        case kNovaStrana:
            s.m_bNovaStranaRekapSipkePoOpl = Stanje(m_chkNovaStrana);
            MyAttributeChanged();
            return TRUE;
        case kRazdvojeno:
            // On the other kinds the click counts as handled but neither the setting nor the
            // changed state is touched.
            if (m_eTip != eRekapitulacijaSipkePoOpl) return TRUE;
            s.PostaviRekapOplateSipkeRazdvojeno(Stanje(m_chkRazdvojeno));
            MyAttributeChanged();
            return TRUE;
        default:
            break;
        }
    }
    // Clicks with other ids and all other notifications go on to the base.
    return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
}
