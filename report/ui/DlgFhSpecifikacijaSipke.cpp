/*
 * Runs the options page of either bar schedule, with m_bDruga choosing which schedule's own
 * settings are read and written. OnInitPageDialog and OnColumnShown carry values from the shared
 * CReportSettings and the selected column into the controls; Klik and OnEditNKillFocus carry them
 * back and report the change. The selected column's content decides which controls are enabled, so
 * OnColumnShown must run again after a change that affects this. UsloviRazvrstavanja edits copies
 * in a modal dialog and, after OK, writes back just the values that differ.
 */
#include "report/ui/DlgFhSpecifikacijaSipke.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/DlgPodesavanjaSpecifikacijaSipke.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/ReportFrm.h"
#include "settings/ReportSettings.h"
#include "uicontrols/ResourceScope.h"

namespace
{
// Both schedule types count alike, whichever of the two pages asks. The -1 that OnColumnShown uses
// for a column without content gives false.
bool KolonaSipki(int tip)
{
    return tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2;
}

void Stavi(CButton& box, int vrednost)
{
    // Settings are ints, so any nonzero value ticks the box, while Stanje gives back exactly 1 or
    // 0.
    box.SetCheck(vrednost ? BST_CHECKED : BST_UNCHECKED);
}

int Stanje(const CButton& box)
{
    return box.GetCheck() == BST_CHECKED ? 1 : 0;
}
} // namespace

CDlgFhSpecifikacijaSipke::CDlgFhSpecifikacijaSipke(bool second)
    : CDlgFhBaseIzvestaj(second ? eSpecifikacijaSipke2 : eSpecifikacijaSipke), m_bDruga(second),
      m_edFilter(this, kFilterDugme)
{
    // OnColumnShown replaces m_edFilter.m_Nazivi with a list extended by the column's own names.
    // This copy of the starting list lets each column begin from the drawing's names again instead
    // of inheriting those added for the column before.
    m_NaziviCrteza.Copy(m_edFilter.m_Nazivi);
}

void CDlgFhSpecifikacijaSipke::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(6007);
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    const DWORD box = WS_TABSTOP | BS_AUTOCHECKBOX;
    // The page's options take the area above the sample, moved down for them.
    SpustiPregled(t, 160);
    // The four numbers are x, y, width and height. The lowest control below ends at 144 + 12 =
    // 156, within the 160 passed to SpustiPregled, so a further row needs that number raised too.
    stavka(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, box, {250, 5, 160, 10});
    stavka(L"Button", ZA_PREVOD(L"Prikazuje se ispred rekapitulacije"), kIspredRekapitulacije, box,
           {180, 20, 230, 10});
    stavka(L"Button", ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana, box, {180, 31, 230, 10});
    stavka(L"Button", ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno, box, {180, 42, 230, 10});
    stavka(L"Button", ZA_PREVOD(L"Zaobljenost"), kZaobljenost, box, {180, 53, 110, 10});
    stavka(L"Button", ZA_PREVOD(L"Faktor oplate"), kFaktorOplate, box, {292, 53, 118, 10});
    stavka(L"Button", ZA_PREVOD(L"Obelezavanje precnika povijanja"), kPrecnikPovijanja, box,
           {180, 64, 230, 10});
    // The long label may wrap, hence BS_MULTILINE and a height of 18 instead of 10. It ends at 75
    // + 18 = 93, and the next row starts at 94.
    stavka(L"Button", ZA_PREVOD(L"Uvek prikazati sve duzine promenljivih segmenata"), kSveDuzine,
           box | BS_MULTILINE, {180, 75, 230, 18});
    stavka(L"Button", ZA_PREVOD(L"Radijalno obelezavanje lucnih segmenata"), kRadijalno, box,
           {180, 94, 230, 10});
    stavka(L"Button", ZA_PREVOD(L"Polarno obelezavanje kosih segmenata"), kPolarno, box, {180, 105, 230, 10});
    stavka(L"Button", ZA_PREVOD(L"Povijene sipke obeleziti zvezdicom (*)"), kZvezdica, box,
           {180, 116, 230, 10});
    stavka(L"Static", ZA_PREVOD(L"Filter armature"), -1, 0, {180, 131, 82, 9});
    stavka(L"Edit", L"", kFilter, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {264, 129, 126, 12});
    stavka(L"Button", L"", kFilterDugme, WS_TABSTOP | BS_PUSHBUTTON, {392, 128, 16, 14});
    stavka(L"Button", L"$$...", kUslovi, WS_TABSTOP | BS_PUSHBUTTON, {180, 144, 16, 12});
    stavka(L"Static", ZA_PREVOD(L"Uslovi za razvrstavanje u Specifikaciju 2"), -1, 0, {199, 146, 211, 9});
    RegistrujSablon(module, t);
    // The conditions dialog opens from this page, so its template is registered together with the
    // page's own.
    CDlgPodesavanjaSpecifikacijaSipke::RegistrujResurse(module);
}

void CDlgFhSpecifikacijaSipke::DoDataExchange(CDataExchange* dx)
{
    // The base binds the controls of the common table page first. Each id bound below must have an
    // item in the template built by RegistrujResurse.
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kUlazi, m_chkUlazi);
    DDX_Control(dx, kIspredRekapitulacije, m_chkIspred);
    DDX_Control(dx, kZaobljenost, m_chkZaobljenost);
    DDX_Control(dx, kSveDuzine, m_chkSveDuzine);
    DDX_Control(dx, kRadijalno, m_chkRadijalno);
    DDX_Control(dx, kPrecnikPovijanja, m_chkPrecnik);
    DDX_Control(dx, kPolarno, m_chkPolarno);
    DDX_Control(dx, kZvezdica, m_chkZvezdica);
    DDX_Control(dx, kFaktorOplate, m_chkFaktorOplate);
    DDX_Control(dx, kFilter, m_edFilter);
    DDX_Control(dx, kNovaStrana, m_chkNovaStrana);
    DDX_Control(dx, kRazdvojeno, m_chkRazdvojeno);
}

CReportSettings& CDlgFhSpecifikacijaSipke::Podesavanja() const
{
    // The page keeps no settings of its own: it works directly on those of the global dialog, so
    // gpFormatHartijeDlg must point to a live dialog before a handler here runs. The reference is
    // writable even though the method is const.
    return gpFormatHartijeDlg->m_ReportSettings;
}

int& CDlgFhSpecifikacijaSipke::Ukljucena() const
{
    // Returning a reference lets the same choice between the two schedules serve reading, as in
    // GetSelectedMark, and writing, as in Klik.
    return m_bDruga ? Podesavanja().m_bUlaziSpecSipke2 : Podesavanja().m_bUlaziSpecSipke;
}

int CDlgFhSpecifikacijaSipke::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    const CReportSettings& s = Podesavanja();
    // The setting and the box have opposite senses: the setting says that the recapitulation
    // precedes the schedule, the box that the schedule comes first. A stored 0 therefore shows as
    // ticked, and Klik inverts it again when storing.
    Stavi(m_chkIspred, s.m_bRekapSipkeIspredSpec == 0);
    Stavi(m_chkZaobljenost, s.m_bZaobljenost);
    Stavi(m_chkPrecnik, s.m_bObelezavanjePrecnikaPovijanja);
    Stavi(m_chkSveDuzine, s.m_bSveDuzinePromenljivihSeg);
    Stavi(m_chkRadijalno, s.m_bRadijalnoObelezavanjeLukova);
    Stavi(m_chkPolarno, s.m_bPolarnoObelezavanjeKosihSeg);
    Stavi(m_chkZvezdica, m_bDruga ? s.DajZvezdicuZaPovijeneSpec2() : s.DajZvezdicuZaPovijeneSpec1());
    Stavi(m_chkUlazi, Ukljucena());
    // One new-page switch serves both schedules; the second only shows it.
    Stavi(m_chkNovaStrana, s.m_bNovaStranaSpecSipke);
    m_chkNovaStrana.EnableWindow(!m_bDruga);
    Stavi(m_chkRazdvojeno, m_bDruga ? s.DajSpecSipke2Razdvojeno() : s.DajSpecSipkeRazdvojeno());
    return 1;
}

int CDlgFhSpecifikacijaSipke::GetSelectedMark(int& mark) const
{
    // An excluded schedule is reported as -1, not 0.
    mark = Ukljucena() ? 1 : -1;
    return 1;
}

void CDlgFhSpecifikacijaSipke::OnColumnShown(int column)
{
    const CReportSettings& s = Podesavanja();
    const CFormatTabele& format = Format();
    // Both stay -1 for an index out of range or a column without content, which switches off
    // everything below that depends on the column.
    int tip = -1, sadrzaj = -1;
    if (column >= 0 && column < format.m_Kolone.GetSize() && format.m_Kolone[column].m_pSadrzaj)
    {
        tip = format.m_Kolone[column].m_pSadrzaj->TipTabele();
        sadrzaj = format.m_Kolone[column].m_pSadrzaj->Sadrzaj();
    }
    // Null when no content was found. Later uses of kolona are guarded by filter or faktor, and
    // neither can be true while tip is -1; a new use needs the same guard.
    const CFormatKolone* kolona = tip == -1 ? nullptr : &format.m_Kolone[column];
    const bool sipke = KolonaSipki(tip);

    // The content number selects the controls on a bar column: 0 the asterisk, 1 the sketch
    // switches, 3 the filter and 5 the formwork factor.
    const bool filter = sipke && sadrzaj == 3;
    if (filter)
    {
        // The stored names stay acceptable to the edit even when the drawing has none of them.
        OCArray<CString> nazivi;
        nazivi.Copy(m_NaziviCrteza);
        for (int i = 0; i < kolona->m_Filtar.m_Imena.GetSize(); ++i)
        {
            // Adds just the names not yet listed. With A and B from the drawing and B and C stored
            // in the column, the edit gets A, B, C.
            bool ima = false;
            for (int j = 0; j < nazivi.GetSize() && !ima; ++j)
                ima = nazivi[j] == kolona->m_Filtar.m_Imena[i];
            if (!ima) nazivi.Add(kolona->m_Filtar.m_Imena[i]);
        }
        // The extended list must be in place before SetValue, so that the edit already knows the
        // names in the text it is given.
        m_edFilter.m_Nazivi.Copy(nazivi);
        m_edFilter.SetValue(kolona->m_Filtar.DajTekst(), true);
    }
    else
        m_edFilter.SetValue(CString(), true);
    m_edFilter.EnableWindow(filter);

    const bool faktor = (sipke && sadrzaj == 5) || (tip == eSpecifikacijaMreze && sadrzaj == 4);
    m_chkFaktorOplate.EnableWindow(faktor);
    // The factor belongs to the column, not to the report settings, so the box is cleared where it
    // does not apply. Testing faktor first also keeps a null kolona from being read.
    Stavi(m_chkFaktorOplate, faktor && kolona->m_bFaktorOplate);

    // These five switches have one setting each for both schedules, so a change made on one page
    // also applies to the other. They show the stored values even while disabled.
    const bool skica = sipke && sadrzaj == 1;
    for (CButton* b : {&m_chkZaobljenost, &m_chkSveDuzine, &m_chkRadijalno, &m_chkPrecnik, &m_chkPolarno})
        b->EnableWindow(skica);
    Stavi(m_chkZaobljenost, s.m_bZaobljenost);
    Stavi(m_chkSveDuzine, s.m_bSveDuzinePromenljivihSeg);
    Stavi(m_chkRadijalno, s.m_bRadijalnoObelezavanjeLukova);
    Stavi(m_chkPrecnik, s.m_bObelezavanjePrecnikaPovijanja);
    Stavi(m_chkPolarno, s.m_bPolarnoObelezavanjeKosihSeg);

    // Split into straight and bent bars, the schedules need no asterisk.
    m_chkZvezdica.EnableWindow(sipke && sadrzaj == 0 && !s.DajSpecSipakaNaOsnovuPovijenosti());
    Stavi(m_chkZvezdica, m_bDruga ? s.DajZvezdicuZaPovijeneSpec2() : s.DajZvezdicuZaPovijeneSpec1());

    // This narrows the state set in OnInitPageDialog: on the first schedule's page the box also
    // needs a bar column to be enabled.
    m_chkNovaStrana.EnableWindow(sipke && !m_bDruga);
    Stavi(m_chkNovaStrana, s.m_bNovaStranaSpecSipke);

    // Read again at every column change, because the other schedule's page writes some of the same
    // settings.
    Stavi(m_chkIspred, s.m_bRekapSipkeIspredSpec == 0);
    Stavi(m_chkUlazi, Ukljucena());
    Stavi(m_chkRazdvojeno, m_bDruga ? s.DajSpecSipke2Razdvojeno() : s.DajSpecSipkeRazdvojeno());
}

void CDlgFhSpecifikacijaSipke::OnEditNKillFocus(int id)
{
    // The base handles its own edits first; the rest concerns the filter alone and needs a
    // selected column to store it in.
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    if (id != kFilter) return;
    const int i = m_FormatKolone.GetSelectedColumn();
    if (i == -1) return;
    CFormatKolone& kolona = Format().m_Kolone[i];
    const CString tekst = m_edFilter.GetValue();
    // Compared before the separator is touched, so leaving the field without an edit changes
    // nothing in the column.
    if (tekst == kolona.m_Filtar.DajTekst()) return;
    const CString podrazumevani = CFiltarArmature().m_strSeparator;
    // The separator is put back to the default of a new CFiltarArmature before the text is handed
    // over, so the typed text and the filter's separator are set as a pair.
    if (kolona.m_Filtar.m_strSeparator != podrazumevani) kolona.m_Filtar.m_strSeparator = podrazumevani;
    kolona.m_Filtar.PostaviTekst(tekst, nullptr);
    OnColumnChanged(i);
}

// Stores the state of the clicked control and returns true if the id is one of this page's, which
// tells OnCommand to stop there. The check boxes are automatic: Windows has already toggled them
// when the click arrives, so Stanje reads the new state.
bool CDlgFhSpecifikacijaSipke::Klik(int id)
{
    CReportSettings& s = Podesavanja();
    const int i = m_FormatKolone.GetSelectedColumn();
    // Stores a sketch switch and reports it through the selected column, whose index
    // OnColumnChanged takes. Without a selection the setting is left as it was.
    auto sketch = [&](CButton& box, int& vrednost)
    {
        if (i == -1) return;
        vrednost = Stanje(box);
        OnColumnChanged(i);
    };
    switch (id)
    {
    case kUlazi:
        // Assigns through the returned reference, so the flag of this page's schedule changes in
        // the settings themselves.
        Ukljucena() = Stanje(m_chkUlazi);
        MyAttributeChanged();
        return true;
    case kIspredRekapitulacije:
        // Inverted as in OnInitPageDialog: a ticked box stores 0.
        s.m_bRekapSipkeIspredSpec = Stanje(m_chkIspred) ? 0 : 1;
        MyAttributeChanged();
        m_Pregled.Refresh();
        return true;
    case kZaobljenost:
        sketch(m_chkZaobljenost, s.m_bZaobljenost);
        return true;
    case kSveDuzine:
        sketch(m_chkSveDuzine, s.m_bSveDuzinePromenljivihSeg);
        return true;
    case kRadijalno:
        sketch(m_chkRadijalno, s.m_bRadijalnoObelezavanjeLukova);
        return true;
    case kPrecnikPovijanja:
    case kPolarno:
        // Both conditional expressions test the same id and must stay in step, or one box would be
        // stored in the other's setting.
        sketch(id == kPolarno ? m_chkPolarno : m_chkPrecnik,
               id == kPolarno ? s.m_bPolarnoObelezavanjeKosihSeg : s.m_bObelezavanjePrecnikaPovijanja);
        MyAttributeChanged();
        m_Pregled.Refresh();
        return true;
    case kZvezdica:
        if (m_bDruga)
            s.PostaviZvezdicuZaPovijeneSpec2(Stanje(m_chkZvezdica));
        else
            s.PostaviZvezdicuZaPovijeneSpec1(Stanje(m_chkZvezdica));
        MyAttributeChanged();
        m_Pregled.Refresh();
        return true;
    case kFaktorOplate:
        // The factor is stored in a column, so without one there is nothing to write; the click
        // still counts as handled.
        if (i == -1) return true;
        Format().m_Kolone[i].m_bFaktorOplate = Stanje(m_chkFaktorOplate);
        OnColumnChanged(i);
        return true;
    case kNovaStrana:
        // The switch belongs to the first schedule; the second's box only shows it.
        if (m_bDruga)
        {
            // The automatic box has toggled itself by now, so it is set back from the setting.
            // With 1 stored, the click shows it cleared and this line ticks it again.
            Stavi(m_chkNovaStrana, s.m_bNovaStranaSpecSipke);
            return true;
        }
        s.m_bNovaStranaSpecSipke = Stanje(m_chkNovaStrana);
        MyAttributeChanged();
        return true;
    case kRazdvojeno:
        if (m_bDruga)
            s.PostaviSpecSipke2Razdvojeno(Stanje(m_chkRazdvojeno));
        else
            s.PostaviSpecSipkeRazdvojeno(Stanje(m_chkRazdvojeno));
        MyAttributeChanged();
        return true;
    case kUslovi:
        UsloviRazvrstavanja();
        return true;
    default:
        return false;
    }
}

BOOL CDlgFhSpecifikacijaSipke::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BN_CLICKED is 0, so the test alone does not prove that a button was clicked. Ids that Klik
    // does not know fall through to the base.
    if (HIWORD(wParam) == BN_CLICKED && Klik(LOWORD(wParam))) return TRUE;
    return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
}

void CDlgFhSpecifikacijaSipke::UsloviRazvrstavanja()
{
    // The host finds the module's resources first until the step ends, however it ends.
    CResourceScope resursi(g_hReportModule);
    CReportSettings& s = Podesavanja();
    CDlgPodesavanjaSpecifikacijaSipke dlg(this);
    // The dialog gets copies of the seven values. Cancelling returns before anything is written,
    // so the working settings stay as they were.
    dlg.m_bPoPovijenosti = s.DajSpecSipakaNaOsnovuPovijenosti();
    dlg.m_bPraveUSpec1 = s.DajPraveSipkeUSpec1();
    dlg.m_bPoNavoju = s.DajSpecSipakaNaOsnovuNavoja();
    dlg.m_bSaNavojemUSpec1 = s.DajSipkeSaNavojemUSpec1();
    dlg.m_bPoBritanskomKodu = s.DajSpecSipakaNaOsnovuBritanskogaKoda();
    dlg.m_bSaBritanskimKodomUSpec1 = s.DajSipkeSaBritanskimKodomUSpec1();
    dlg.m_bIliPravilo = s.DajIliPraviloZaSpec1();
    if (dlg.DoModal() != IDOK) return;

    bool izmena = false;
    // A rule switched off keeps its old choice.
    auto pravilo = [&](int ukljuceno, int izbor, int (CReportSettings::*dajU)() const,
                       void (CReportSettings::*postaviU)(int), int (CReportSettings::*dajI)() const,
                       void (CReportSettings::*postaviI)(int))
    {
        // Runs the same compare-and-store step for each of the three rules, with the getters and
        // setters passed as member pointers: first the pair for the rule itself, then the pair for
        // its choice.
        if (ukljuceno != (s.*dajU)())
        {
            (s.*postaviU)(ukljuceno);
            izmena = true;
        }
        // If a rule goes from 1 to 0 while its choice goes from 1 to 0, just the rule is stored
        // and the choice stays 1, ready for when the rule is switched on again.
        if (ukljuceno && izbor != (s.*dajI)())
        {
            (s.*postaviI)(izbor);
            izmena = true;
        }
    };
    pravilo(dlg.m_bPoPovijenosti, dlg.m_bPraveUSpec1, &CReportSettings::DajSpecSipakaNaOsnovuPovijenosti,
            &CReportSettings::PostaviSpecSipakaNaOsnovuPovijenosti, &CReportSettings::DajPraveSipkeUSpec1,
            &CReportSettings::PostaviPraveSipkeUSpec1);
    pravilo(dlg.m_bPoNavoju, dlg.m_bSaNavojemUSpec1, &CReportSettings::DajSpecSipakaNaOsnovuNavoja,
            &CReportSettings::PostaviSpecSipakaNaOsnovuNavoja, &CReportSettings::DajSipkeSaNavojemUSpec1,
            &CReportSettings::PostaviSipkeSaNavojemUSpec1);
    pravilo(dlg.m_bPoBritanskomKodu, dlg.m_bSaBritanskimKodomUSpec1,
            &CReportSettings::DajSpecSipakaNaOsnovuBritanskogaKoda,
            &CReportSettings::PostaviSpecSipakaNaOsnovuBritanskogaKoda,
            &CReportSettings::DajSipkeSaBritanskimKodomUSpec1,
            &CReportSettings::PostaviSipkeSaBritanskimKodomUSpec1);
    // The OR rule has no choice attached, so it is compared on its own.
    if (dlg.m_bIliPravilo != s.DajIliPraviloZaSpec1())
    {
        s.PostaviIliPraviloZaSpec1(dlg.m_bIliPravilo);
        izmena = true;
    }
    // OK without a real difference does not mark the settings as changed.
    if (!izmena) return;
    MyAttributeChanged();
    const int i = m_FormatKolone.GetSelectedColumn();
    // Sorting by bent bars decides whether the asterisk box is enabled, so the controls are worked
    // out again for the current column.
    if (i != -1) OnColumnShown(i);
    m_Pregled.Refresh();
}
