/*
 * Connects the controls of the settings pages to the live settings. A page attaches its controls,
 * sets up lists, units and ranges once, and refills the controls whenever it is bound to a group.
 * User input then goes straight into that group through the page's pointer, and handlers that find
 * the pointer null change no settings group. Two helpers, for display with thickness and for the
 * dimensioning procedure, hold pointers of their own, so the pages that use them also unbind them.
 */
#include "settingsdialogs/functionality/ui/StraneFunkcionalnosti.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "settings/Funkcionalnost.h"
#include "ui/CDialog.h"

#include <cmath>
#include <numbers>

namespace
{
// These ids appear on several pages, which compare against them to forward combo and edit events
// to the helper. On the general page 17000 is the language list instead.
constexpr int kMod = 17000, kDebljina = 17069;
// The position in the list is the stored mode, so the order is part of the settings' meaning: 0
// turns the diameter field off, 1 and 2 use the mm diameter and 3 the ACU one.
constexpr const wchar_t* kModovi[] = {ZA_PREVOD(L"Stvarni precnik"), ZA_PREVOD(L"Minimalni precnik"),
                                      ZA_PREVOD(L"Jedinstveni precnik"),
                                      ZA_PREVOD(L"Jedinstveni precnik (ACU)")};
// The position is the number stored as LoadOnDwg, which the general page accepts only from 0 to 2.
constexpr const wchar_t* kPokretanje[] = {ZA_PREVOD(L"ne pokretati Stavrix"),
                                          ZA_PREVOD(L"uvek pokretati Stavrix"),
                                          ZA_PREVOD(L"pitati za pokretanje Stavrix-a")};
const wchar_t* const kSekcijaGeneralno = L"Funkcionalnost\\Generalno";

// BN_CLICKED is zero, so other commands with a zero code pass as well. The handlers therefore
// still decide by id.
bool Klik(WPARAM wParam)
{
    return HIWORD(wParam) == BN_CLICKED;
}

// Gives exactly 1 or 0 for the integer flags; an indeterminate box would count as 0.
int Cekirano(CDialog& dijalog, int id)
{
    return dijalog.IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

void Cekiraj(CDialog& dijalog, int id, int vrednost)
{
    dijalog.CheckDlgButton(id, vrednost ? BST_CHECKED : BST_UNCHECKED);
}

// The length unit of the working drawing; metres without one.
int JedinicaDuzineCrteza()
{
    // Read through a manager of its own that is gone on return. Callers ask once while the page is
    // being set up.
    CBaseManager manager(nullptr, etlLevel1);
    int jedinica = eLength_m;
    if (const CDokument* dokument = CDokument::getR(manager))
    {
        jedinica = dokument->GetJedinicaDuzineZaAcu();
        manager.closeobj(dokument);
    }
    return jedinica;
}

// Degrees of a tangent as the page shows them.
int Stepeni(double tangens)
{
    // Turns a tangent into whole degrees, with halves going down. A tangent of 0.017455 is 1
    // degree, so floor(1.499) gives 1; 44.6 degrees gives floor(45.099), which is 45; 0.5 gives
    // floor(0.999), which is 0.
    return (int)std::floor(std::atan(tangens) * 180 / std::numbers::pi + 0.499);
}
} // namespace

// Takes two handlers because the combo and the edit report through different interfaces. The pages
// implement both and pass themselves twice.
CPrikazSaDebljinomCtrlGroup::CPrikazSaDebljinomCtrlGroup(AExtComboBoxNotificationHandler* combo,
                                                         CEditNNotificationHandler* edit)
    : m_cbMod(combo), m_edDebljina(edit, 11000, 0)
{
}

void CPrikazSaDebljinomCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, kMod, m_cbMod);
    DDX_Control(dx, kDebljina, m_edDebljina);
}

void CPrikazSaDebljinomCtrlGroup::OnInitDialog()
{
    // Emptied first so that the positions start from 0 and stay equal to the mode numbers.
    m_cbMod.ResetContent();
    for (const wchar_t* mod : kModovi)
        m_cbMod.AddString(gPyLang.Do(mod));
}

// Fits the one edit field to the diameter it is about to show. The mode is read from the combo and
// not from the bound value, so the combo must already have its selection, and callers set the
// field's value only afterwards.
void CPrikazSaDebljinomCtrlGroup::PodesiPoljeDebljine()
{
    if (m_cbMod.GetCurSel() == 3)
    {
        m_edDebljina.SetComplexUnit(CComplexUnit(CMeasurementUnit(0, 7)));
        m_edDebljina.SetFormat(CEditDoubleWithRange::Fixed, 4);
        m_edDebljina.SetRange(0.0001, 100);
    }
    else
    {
        m_edDebljina.SetComplexUnit(CComplexUnit(CMeasurementUnit(2, 0)));
        m_edDebljina.SetFormat(CEditDoubleWithRange::Fixed, 2);
        m_edDebljina.SetRange(0.0001, 1);
    }
}

// Keeps the addresses of the group's fields, so the group must outlive the binding. A null mode
// unbinds and leaves the controls as they are; otherwise both diameter pointers must be valid,
// since either may be read.
void CPrikazSaDebljinomCtrlGroup::Bind(int* mod, double* mm, double* acu)
{
    m_pMod = mod;
    m_pMM = mm;
    m_pACU = acu;
    if (!mod) return;
    m_cbMod.SetCurSel(*mod);
    PodesiPoljeDebljine();
    // The two diameters are separate fields. Switching from mode 1 to 3 shows the ACU value, and
    // switching back brings the mm value again unchanged.
    m_edDebljina.SetValue(*mod == 3 ? *acu : *mm, true);
    m_edDebljina.EnableWindow(*mod != 0);
}

void CPrikazSaDebljinomCtrlGroup::OnModChanged()
{
    // The combo can report while no group is bound, and then there is nothing to write to.
    if (!m_pMod) return;
    *m_pMod = m_cbMod.GetCurSel();
    m_edDebljina.EnableWindow(*m_pMod != 0);
    PodesiPoljeDebljine();
    m_edDebljina.SetValue(*m_pMod == 3 ? *m_pACU : *m_pMM, true);
}

void CPrikazSaDebljinomCtrlGroup::OnDebljinaKillFocus()
{
    // Otherwise the value goes to the field that the current mode shows: ACU in mode 3, mm in the
    // others.
    if (!m_pMod) return;
    (*m_pMod == 3 ? *m_pACU : *m_pMM) = m_edDebljina.GetValue();
}

CDlgFnGeneralno::CDlgFnGeneralno()
    : CPageDialog(fn::kGeneralno, nullptr), m_cbJezik(this), m_cbJezikIzvestaja(this),
      m_edGranica(this, 11000, 0), m_edOtklon90(this), m_edOtklon270(this)
{
}

void CDlgFnGeneralno::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, 17000, m_cbJezik);
    DDX_Control(dx, 17001, m_cbJezikIzvestaja);
    DDX_Control(dx, 17002, m_cbPokretanje);
    DDX_Control(dx, 17116, m_edGranica);
    DDX_Control(dx, 17117, m_edOtklon90);
    DDX_Control(dx, 17118, m_edOtklon270);
}

int CDlgFnGeneralno::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    // The language of index 0 is never listed.
    auto napuni = [](ClTranslator& prevodilac, CExtComboBox& combo, std::map<int, int>& mapa, int& pozicija)
    {
        // Position 0 stays selected when the current language is not in the list, for example when
        // it has index 0.
        pozicija = 0;
        for (int j = 1; j < prevodilac.GetLanguagesCount(); ++j)
        {
            CString ime;
            prevodilac.GetLanguageName(j, ime);
            const int p = combo.AddString(ime);
            // The position returned by the combo is the key, so later lookups do not depend on how
            // positions relate to language indexes. When the first name lands at position 0, the
            // entry maps 0 to language 1.
            mapa[p] = j;
            if (j == prevodilac.GetCurrentLanguage()) pozicija = p;
        }
        combo.SetCurSel(pozicija);
    };
    napuni(gPyLang, m_cbJezik, m_mapJezik, m_nPozicijaJezika);
    napuni(gPySubLang, m_cbJezikIzvestaja, m_mapJezikIzvestaja, m_nPozicijaJezikaIzvestaja);
    CPodaciFunk_Generalno& g = CFunkcionalnost::getW().m_Generalno;
    // Brings the live settings in line with what the two lists now show. If the selection has no
    // entry in the map, as with an empty list, the language already set is kept.
    int jezik = g.GetLang();
    if (auto p = m_mapJezik.find(m_cbJezik.GetCurSel()); p != m_mapJezik.end()) jezik = p->second;
    g.SetLang(jezik);
    int podJezik = g.GetSubLang();
    if (auto p = m_mapJezikIzvestaja.find(m_cbJezikIzvestaja.GetCurSel()); p != m_mapJezikIzvestaja.end())
        podJezik = p->second;
    g.SetSubLang(podJezik);

    CString tekst;
    // The range in the label repeats the limits 0 and 45 given to the edits below and checked
    // again in OnEditNKillFocus, so the three must change together.
    tekst.Format(L"%s [0-45]", (const wchar_t*)gPyLang.Do(L"Otklon granice obrtanja tekstova kod +Y ose"));
    SetDlgItemText(17129, tekst);
    tekst.Format(L"%s [0-45]", (const wchar_t*)gPyLang.Do(L"Otklon granice obrtanja tekstova kod -Y ose"));
    SetDlgItemText(17128, tekst);

    int pokretanje = 1;
    CRegUtility().ReadInt(kSekcijaGeneralno, L"LoadOnDwg", pokretanje, 1, 1);
    // A stored number outside the list becomes 1, the same value used when nothing is stored.
    if (pokretanje < 0 || pokretanje > 2) pokretanje = 1;
    m_cbPokretanje.ResetContent();
    for (const wchar_t* t : kPokretanje)
        m_cbPokretanje.AddString(gPyLang.Do(t));
    m_cbPokretanje.SetCurSel(pokretanje);

    m_edGranica.SetComplexUnit(CComplexUnit(CMeasurementUnit(0, 7)));
    m_edGranica.SetRange(100, 1000000);
    m_edGranica.SetFormat(CEditDoubleWithRange::Fixed, 0);
    m_edOtklon90.SetRange(0, 45);
    m_edOtklon270.SetRange(0, 45);
    return 1;
}

void CDlgFnGeneralno::BindControlsToSources(bool bind, CPage*)
{
    // Unbinding needs no work here, because this page uses no helper with pointers of its own and
    // its setting handlers test m_pPodaci.
    if (!bind || !m_pPodaci) return;
    const CPodaciFunk_Generalno& g = *m_pPodaci;
    Cekiraj(*this, 17082, g.m_bDijalogRazmera);
    Cekiraj(*this, 17083, g.m_bTultipEntiteta);
    Cekiraj(*this, 17096, g.m_bViseSegKota);
    Cekiraj(*this, 17085, g.JeLiProveraVelikihKoord());
    m_edGranica.SetValue(g.DajGranicuVelikihKoordACU(), true);
    // The limit can be edited only while its check is on. OnCommand repeats this when the box is
    // clicked, to keep the field in step.
    m_edGranica.EnableWindow(g.JeLiProveraVelikihKoord() != 0);
    Cekiraj(*this, 17097, g.DajOdvojenPoslKoriscenUzengija());
    Cekiraj(*this, 17098, g.GetDX9());
    Cekiraj(*this, 17099, g.GetVelikiOrbitUDijalozima());
    Cekiraj(*this, 17100, g.DajProveruIspravnostiCrteza());
    // The rotation limits are not part of the bound group; they are read from the shared
    // CPravciTekstova values and converted to degrees for display.
    m_edOtklon90.SetValue(Stepeni(CPravciTekstova::sd_TgOtklonaOko90), true);
    m_edOtklon270.SetValue(Stepeni(CPravciTekstova::sd_TgOtklonaOko270), true);
}

BOOL CDlgFnGeneralno::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == 17002 && HIWORD(wParam) == CBN_SELCHANGE)
    {
        // The start-up policy goes to the user's store at once; OK and Cancel leave it.
        const int izbor = m_cbPokretanje.GetCurSel();
        // With nothing selected GetCurSel gives -1, and the stored choice is left alone. This
        // branch comes before the m_pPodaci test because it does not touch the settings group.
        if (izbor >= 0 && izbor <= 2) CRegUtility().WriteInt(kSekcijaGeneralno, L"LoadOnDwg", izbor, 2, 1);
        return TRUE;
    }
    if (!Klik(wParam) || !m_pPodaci) return CPageDialog::OnCommand(wParam, lParam);
    CPodaciFunk_Generalno& g = *m_pPodaci;
    // An automatic check box has already changed its state when the click arrives, so this reads
    // the new value.
    const int b = Cekirano(*this, id);
    switch (id)
    {
    case 17082:
        g.m_bDijalogRazmera = b;
        break;
    case 17083:
        g.m_bTultipEntiteta = b;
        break;
    case 17096:
        g.m_bViseSegKota = b;
        break;
    case 17085:
        g.PostaviProveruVelikihKoord(b);
        m_edGranica.EnableWindow(b);
        break;
    case 17097:
        g.PostaviOdvojenPoslKoriscenUzengija(b);
        break;
    case 17098:
        g.SetDX9(b);
        break;
    case 17099:
        g.SetVelikiOrbitUDijalozima(b);
        break;
    case 17100:
        g.PostaviProveruIspravnostiCrteza(b);
        break;
    // Clicks from other controls go to the base class and do not report a changed attribute.
    default:
        return CPageDialog::OnCommand(wParam, lParam);
    }
    MyAttributeChanged();
    return TRUE;
}

void CDlgFnGeneralno::OnExtComboBoxSelChanged(int id, int position)
{
    if (!m_pPodaci) return;
    if (id == 17000)
    {
        int jezik = m_pPodaci->GetLang();
        // The map turns the list position into a language index; a position without an entry sets
        // the current language again. OnOK later asks the group whether the language was modified.
        if (auto p = m_mapJezik.find(position); p != m_mapJezik.end()) jezik = p->second;
        m_pPodaci->SetLang(jezik);
    }
    else if (id == 17001)
    {
        int jezik = m_pPodaci->GetSubLang();
        if (auto p = m_mapJezikIzvestaja.find(position); p != m_mapJezikIzvestaja.end()) jezik = p->second;
        m_pPodaci->SetSubLang(jezik);
    }
}

void CDlgFnGeneralno::OnEditNKillFocus(int id)
{
    if (!m_pPodaci) return;
    if (id == 17116)
    {
        // Stored as the edit returns it, within the range set in OnInitPageDialog.
        m_pPodaci->PostaviGranicuVelikihKoordACU(m_edGranica.GetValue());
        MyAttributeChanged();
        return;
    }
    if (id != 17117 && id != 17118) return;
    const int v = (id == 17117 ? m_edOtklon90 : m_edOtklon270).GetValue();
    // A value out of range leaves the earlier limit in force. Accepted degrees are stored as a
    // tangent, so 1 becomes about 0.017455 and 45 becomes 1. OnCancel restores these shared
    // values.
    if (v < 0 || v > 45) return;
    (id == 17117 ? CPravciTekstova::sd_TgOtklonaOko90 : CPravciTekstova::sd_TgOtklonaOko270) =
        std::tan(v * std::numbers::pi / 180);
    MyAttributeChanged();
}

// The three ids are the check box and the first button of each radio pair in the template's
// dimensioning box. The helper finds the remaining buttons through its radio groups.
CDlgFnSipka::CDlgFnSipka()
    : CPageDialog(fn::kSipka, nullptr), m_ProcKot(this, 17086, 17087, 17089), m_edDuzinaSeg(this),
      m_Prikaz(this, this)
{
}

void CDlgFnSipka::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    // The helpers attach their own controls, and this must happen before OnInitPageDialog fills or
    // configures them.
    m_ProcKot.DoDataExchange(dx);
    DDX_Control(dx, 17095, m_edDuzinaSeg);
    m_Prikaz.DoDataExchange(dx);
}

int CDlgFnSipka::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_rgSpajanje.Set(this, 17091);
    m_ProcKot.OnInitDialog();
    // The unit comes from the working drawing as it is when the page is set up, not when the page
    // is shown again.
    m_edDuzinaSeg.SetComplexUnit(CComplexUnit(CMeasurementUnit(JedinicaDuzineCrteza(), 0)));
    m_edDuzinaSeg.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edDuzinaSeg.SetRange(0.001, 10);
    m_Prikaz.OnInitDialog();
    return 1;
}

void CDlgFnSipka::BindControlsToSources(bool bind, CPage*)
{
    // The helpers would otherwise go on writing through their old pointers after the page's own
    // pointer has been cleared.
    if (!bind || !m_pPodaci)
    {
        m_ProcKot.SetValueSource(nullptr);
        m_Prikaz.Bind(nullptr, nullptr, nullptr);
        return;
    }
    CPodaciFunk_Sipka& s = *m_pPodaci;
    Cekiraj(*this, 17085, s.m_bPostojecaPozicija);
    m_ProcKot.SetValueSource(&s.m_eProceduraKotiranja);
    Cekiraj(*this, 17094, s.m_bProceduraKotiranjaSpirale);
    // Option 0 is the first button, a single row, and stands for the flag being set. The click
    // handler uses the same inversion.
    m_rgSpajanje.SetOption(s.m_bSpajanjeKota ? 0 : 1);
    m_edDuzinaSeg.SetValue(s.m_dDuzinaSeg, true);
    m_Prikaz.Bind(&s.m_nPrikazSaDeb, &s.m_dDebljinaMM, &s.m_dDebljinaACU);
}

BOOL CDlgFnSipka::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Clicks in the dimensioning box are not handled in the switch below; the m_ProcKot helper
    // receives them itself and writes the value.
    if (!Klik(wParam) || !m_pPodaci) return CPageDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case 17085:
        m_pPodaci->m_bPostojecaPozicija = Cekirano(*this, id);
        break;
    case 17094:
        m_pPodaci->m_bProceduraKotiranjaSpirale = Cekirano(*this, id);
        break;
    case 17091:
    case 17092:
    {
        const int opcija = m_rgSpajanje.GetOption();
        m_pPodaci->m_bSpajanjeKota = opcija == 0 ? 1 : 0;
        m_rgSpajanje.SetOption(opcija);
        break;
    }
    default:
        return CPageDialog::OnCommand(wParam, lParam);
    }
    MyAttributeChanged();
    return TRUE;
}

void CDlgFnSipka::OnEditNKillFocus(int id)
{
    if (!m_pPodaci) return;
    if (id == 17095)
        m_pPodaci->m_dDuzinaSeg = m_edDuzinaSeg.GetValue();
    else if (id == kDebljina)
        m_Prikaz.OnDebljinaKillFocus();
    else
        return;
    // Reached only when a known field was stored, because the last branch returns.
    MyAttributeChanged();
}

void CDlgFnSipka::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kMod) m_Prikaz.OnModChanged();
}

// The grip box reports to the page, while the check box and the radio buttons of the dimensioning
// box report to the helper.
CDlgFnSerija::CDlgFnSerija()
    : CPageDialog(fn::kSerija, nullptr), m_ProcKot(this, 17086, 17087, 17089), m_edRazmak(this),
      m_Prikaz(this, this), m_chkGrip(this)
{
}

void CDlgFnSerija::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    m_ProcKot.DoDataExchange(dx);
    DDX_Control(dx, 17068, m_edRazmak);
    m_Prikaz.DoDataExchange(dx);
    DDX_Control(dx, 17096, m_chkGrip);
}

int CDlgFnSerija::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_edRazmak.SetComplexUnit(CComplexUnit(CMeasurementUnit(JedinicaDuzineCrteza(), 0)));
    m_edRazmak.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edRazmak.SetRange(0.001, 100);
    m_Prikaz.OnInitDialog();
    m_ProcKot.OnInitDialog();
    return 1;
}

void CDlgFnSerija::BindControlsToSources(bool bind, CPage*)
{
    // Both pointers are needed: the spacing lives in the settings shared by the series, the rest
    // in the one shown.
    if (!bind || !m_pSveSerije || !m_pSerija)
    {
        m_ProcKot.SetValueSource(nullptr);
        m_Prikaz.Bind(nullptr, nullptr, nullptr);
        return;
    }
    m_edRazmak.SetValue(m_pSveSerije->m_dRazmak, true);
    m_Prikaz.Bind(&m_pSerija->m_nPrikazSaDeb, &m_pSerija->m_dDebljinaMM, &m_pSerija->m_dDebljinaACU);
    // The actual type of the series decides where the dimensioning value is stored and whether the
    // grip option exists. It is tested on each binding because one dialog serves the plan series
    // and both section series.
    if (auto* osnova = dynamic_cast<CPodaciFunk_SerijaUOsnovi*>(m_pSerija))
    {
        m_ProcKot.SetValueSource(&osnova->m_eProceduraKotiranja);
        // The box may have been disabled and hidden by an earlier section series, so both states
        // are restored here.
        m_chkGrip.EnableWindow(TRUE);
        m_chkGrip.ShowWindow(SW_SHOW);
        m_chkGrip.SetCheck(osnova->m_bGripGeomPoz ? BST_CHECKED : BST_UNCHECKED);
    }
    else if (auto* presek = dynamic_cast<CPodaciFunk_SerijaUPreseku*>(m_pSerija))
    {
        m_ProcKot.SetValueSource(&presek->m_eProceduraKotiranja);
        m_chkGrip.EnableWindow(FALSE);
        m_chkGrip.ShowWindow(SW_HIDE);
    }
}

void CDlgFnSerija::OnEditNKillFocus(int id)
{
    if (!m_pSveSerije || !m_pSerija) return;
    if (id == 17068)
        // The edit's value, never its rounded text.
        m_pSveSerije->m_dRazmak = m_edRazmak.GetValue();
    else if (id == kDebljina)
        m_Prikaz.OnDebljinaKillFocus();
    else
        return;
    MyAttributeChanged();
}

void CDlgFnSerija::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kMod) m_Prikaz.OnModChanged();
}

// Handles a click on the grip box. The helper's value is stored first, and the flag is written
// only for the plan series; for a section series or a null pointer the cast gives null and the
// hidden box is ignored.
void CDlgFnSerija::OnButtonClicked(int)
{
    m_ProcKot.UpdateFromControls();
    if (auto* osnova = dynamic_cast<CPodaciFunk_SerijaUOsnovi*>(m_pSerija))
        osnova->m_bGripGeomPoz = m_chkGrip.GetCheck() == BST_CHECKED ? 1 : 0;
    MyAttributeChanged();
}

CDlgFnPoprecniPresek::CDlgFnPoprecniPresek()
    : CPageDialog(fn::kPoprecniPresek, nullptr), m_edTolerancija(this, 0, 11000), m_Prikaz(this, this)
{
}

void CDlgFnPoprecniPresek::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, 17049, m_edTolerancija);
    m_Prikaz.DoDataExchange(dx);
}

int CDlgFnPoprecniPresek::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    // The unit is set before the format and range, in the same order as for the other edits on
    // these pages.
    m_edTolerancija.SetComplexUnit(CComplexUnit(CMeasurementUnit(1, 6)));
    m_edTolerancija.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edTolerancija.SetRange(0, 0.4);
    m_edTolerancija.SetSpinStep(1);
    m_Prikaz.OnInitDialog();
    return 1;
}

void CDlgFnPoprecniPresek::BindControlsToSources(bool bind, CPage*)
{
    if (!bind || !m_pPodaci)
    {
        // The check boxes and the tolerance need no unbinding, since their handlers test m_pPodaci
        // first.
        m_Prikaz.Bind(nullptr, nullptr, nullptr);
        return;
    }
    CPodaciFunk_PoprecniPresek& p = *m_pPodaci;
    Cekiraj(*this, 17093, p.m_CeoPresek.m_bUzengije);
    Cekiraj(*this, 17096, p.m_VadjenjePreseka.m_bSimbolPreseka);
    m_edTolerancija.SetValue(p.m_VadjenjePreseka.m_dTolerancija, true);
    m_Prikaz.Bind(&p.m_nPrikazSaDeb, &p.m_dDebljinaMM, &p.m_dDebljinaACU);
}

BOOL CDlgFnPoprecniPresek::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // The test for the two known ids matters, because the choice below treats whatever is not
    // 17093 as the section symbol.
    if (!Klik(wParam) || !m_pPodaci || (id != 17093 && id != 17096))
        return CPageDialog::OnCommand(wParam, lParam);
    (id == 17093 ? m_pPodaci->m_CeoPresek.m_bUzengije : m_pPodaci->m_VadjenjePreseka.m_bSimbolPreseka) =
        Cekirano(*this, id);
    MyAttributeChanged();
    return TRUE;
}

void CDlgFnPoprecniPresek::OnEditNKillFocus(int id)
{
    if (!m_pPodaci) return;
    if (id == 17049)
        m_pPodaci->m_VadjenjePreseka.m_dTolerancija = m_edTolerancija.GetValue();
    else if (id == kDebljina)
        m_Prikaz.OnDebljinaKillFocus();
    else
        return;
    // The tolerance and the diameter both lead here; an unknown id has returned without reporting
    // a change.
    MyAttributeChanged();
}

void CDlgFnPoprecniPresek::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kMod) m_Prikaz.OnModChanged();
}

CDlgFnMreza::CDlgFnMreza() : CPageDialog(fn::kMreza, nullptr) {}

int CDlgFnMreza::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgFnMreza::BindControlsToSources(bool bind, CPage*)
{
    // The mesh page has a single flag, so binding only fills its box and hiding leaves the box as
    // it was.
    if (bind && m_pPodaci) Cekiraj(*this, 17085, m_pPodaci->m_bPostojecaPozicija);
}

BOOL CDlgFnMreza::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!Klik(wParam) || !m_pPodaci || LOWORD(wParam) != 17085) return CPageDialog::OnCommand(wParam, lParam);
    m_pPodaci->m_bPostojecaPozicija = Cekirano(*this, 17085);
    MyAttributeChanged();
    return TRUE;
}

CDlgFnMrezaUPoprecnomPreseku::CDlgFnMrezaUPoprecnomPreseku()
    : CPageDialog(fn::kMrezaUPoprecnomPreseku, nullptr), m_ProcKot(this, 17086, 17087, 17089)
{
}

void CDlgFnMrezaUPoprecnomPreseku::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    // The dimensioning helper holds the only controls this page attaches.
    m_ProcKot.DoDataExchange(dx);
}

int CDlgFnMrezaUPoprecnomPreseku::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_ProcKot.OnInitDialog();
    return 1;
}

void CDlgFnMrezaUPoprecnomPreseku::BindControlsToSources(bool bind, CPage*)
{
    // One call covers both directions: a null source unbinds, and clicks then store nothing.
    m_ProcKot.SetValueSource(bind && m_pPodaci ? &m_pPodaci->m_eProceduraKotiranja : nullptr);
}

CDlgFnIzvestaj::CDlgFnIzvestaj() : CPageDialog(fn::kIzvestaj, nullptr) {}

int CDlgFnIzvestaj::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

void CDlgFnIzvestaj::BindControlsToSources(bool bind, CPage*)
{
    if (!bind || !m_pPodaci) return;
    // Filled even though the template hides this box, so its state still agrees with the stored
    // flag.
    Cekiraj(*this, 17110, m_pPodaci->m_bOplataNaNovojStranici);
    Cekiraj(*this, 17096, m_pPodaci->m_bOznaciNeazurne);
}

BOOL CDlgFnIzvestaj::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // As only these two ids pass, the choice below can treat the second simply as not being 17096.
    if (!Klik(wParam) || !m_pPodaci || (id != 17096 && id != 17110))
        return CPageDialog::OnCommand(wParam, lParam);
    (id == 17096 ? m_pPodaci->m_bOznaciNeazurne : m_pPodaci->m_bOplataNaNovojStranici) = Cekirano(*this, id);
    MyAttributeChanged();
    return TRUE;
}

CDlgFnSpecifikator::CDlgFnSpecifikator() : CPageDialog(fn::kSpecifikator, nullptr), m_Prikaz(this, this) {}

void CDlgFnSpecifikator::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    m_Prikaz.DoDataExchange(dx);
}

int CDlgFnSpecifikator::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_Prikaz.OnInitDialog();
    return 1;
}

void CDlgFnSpecifikator::BindControlsToSources(bool bind, CPage*)
{
    // The three pointers go together and come from the same group, as the helper reads the mode
    // and one of the diameters at once.
    if (bind && m_pPodaci)
        m_Prikaz.Bind(&m_pPodaci->m_nPrikazSaDeb, &m_pPodaci->m_dDebljinaMM, &m_pPodaci->m_dDebljinaACU);
    else
        m_Prikaz.Bind(nullptr, nullptr, nullptr);
}

void CDlgFnSpecifikator::OnEditNKillFocus(int id)
{
    // The diameter is the page's only edit, so other ids are dropped before the helper stores the
    // value for the current mode.
    if (id != kDebljina || !m_pPodaci) return;
    m_Prikaz.OnDebljinaKillFocus();
    MyAttributeChanged();
}

void CDlgFnSpecifikator::OnExtComboBoxSelChanged(int id, int)
{
    // The helper tests its own binding, so no check of m_pPodaci is needed here.
    if (id == kMod) m_Prikaz.OnModChanged();
}
