/*
 * Lays out the second page of the wall wizard and moves the display settings between its controls
 * and the working data of the current set. The constructor pairs the template groups and number
 * edits with settings fields through pointers to members, and loops over those two tables do the
 * showing and storing. OnInitDialog fills the controls; afterwards a lost focus, a click or a
 * selection writes straight into the data. When another set is chosen, OnConfigChanged moves the
 * page and the preview to its data. Finish and back both close with OnOK, so the caller has to
 * read m_nRezultat.
 */
#include "elementwizards/wall/ui/ArmBetZid2Dlg.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

// The ids must agree with DoDataExchange and with the pairs in the constructor, such as edit 17031
// and button 17032 for m_hv1; a control left out here could not be bound to its member.
void CArmBetZid2Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Armirano-betonski zid - podesavanje prikaza"), 600, 262, 45);
    s.DodajPregled(kPregled, 5, 5, 250, 185);
    const struct
    {
        int naslov;
        const wchar_t* tekst;
        int edit;
    } tabela[] = {{kNaslovZaglavlja, ZA_PREVOD(L"Visina zaglavlja"), kVisinaZaglavlja},
                  {kNaslovSirine, ZA_PREVOD(L"Sirina tabele"), kSirinaTabele},
                  {kNaslovVisine, ZA_PREVOD(L"Visina  tabele"), kVisinaTabele}};
    int y = 18;
    for (const auto& t : tabela)
    {
        s.DodajTekst(t.naslov, t.tekst, 267, y + 2, 82);
        s.DodajPolje(t.edit, 350, y);
        y += 15;
    }
    s.DodajGrupu(ZA_PREVOD(L"Tabela"), 262, 5, 160, 66, kTabela);
    s.DodajTekst(17042, ZA_PREVOD(L"Procenat skaliranja sipki"), 430, 20, 118);
    s.DodajPolje(kProcenatSkaliranja, 550, 18, 40);

    s.DodajTekst(17035, ZA_PREVOD(L"Horizontalna i vertikalna armatura"), 267, 88, 200);
    s.DodajPolje(17031, 267, 100, 130);
    s.DodajDugme(17032, L"$$...", 399, 99, 16, 14);
    s.DodajPolje(17033, 420, 100, 130);
    s.DodajDugme(17034, L"$$...", 552, 99, 16, 14);
    s.DodajTekst(17037, ZA_PREVOD(L"\"S\" armatura"), 267, 120, 200);
    s.DodajPolje(17038, 267, 132, 130);
    s.DodajDugme(17039, L"$$...", 399, 131, 16, 14);
    s.DodajPolje(17040, 420, 132, 130);
    s.DodajDugme(17041, L"$$...", 552, 131, 16, 14);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 262, 76, 313, 76, 17036);

    s.DodajPotvrdu(kPrikazSheme, ZA_PREVOD(L"Prikaz sheme"), 10, 207, 80, BS_AUTOCHECKBOX);
    s.DodajTekst(26379, ZA_PREVOD(L"Stil kotiranja"), 95, 208, 78);
    s.DodajKombo(kStilSheme, 175, 206, 75, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz sheme"), 5, 194, 250, 36);
    s.DodajKombo(17000, 262, 210, 170);
    s.DodajDugme(17001, ZA_PREVOD(L"Snimi"), 436, 209, 55, 14);
    s.DodajDugme(17002, ZA_PREVOD(L"Brisi"), 495, 209, 55, 14);
    // As the default button it takes Enter; OnCommand answers its click without doing anything, so
    // Enter in an edit does not finish the wizard.
    s.Dodaj({L"Button", L"DEF", kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 10, 10}});
    s.DodajDugme(kNazad, ZA_PREVOD(L"Nazad"), 400, 240, 54, 16);
    s.DodajDugme(kKraj, ZA_PREVOD(L"Kraj"), 458, 240, 54, 16);
    s.DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), 516, 240, 54, 16);
    s.RegistrujKakoJe(module);
}

// m_pPodaci is declared before m_pregled and m_nPrikazSheme, so it is already set when their
// initialisers read it; that order in the class has to stay. The tables hold pointers to members,
// not addresses of fields, because m_pPodaci moves when the set changes.
CArmBetZid2Dlg::CArmBetZid2Dlg(CConfigSetArmBetZid* skup, CWnd* parent)
    : CDialog(IDD, parent), m_skupovi(17000, 17001, 17002, skup, this), m_pPodaci(&skup->getW()),
      m_pregled(m_pPodaci), m_nPrikazSheme(m_pPodaci->m_settings.m_bPrikazSheme), m_hv1(17031, 17032, this),
      m_hv2(17033, 17034, this), m_s1(17038, 17039, this), m_s2(17040, 17041, this),
      m_edVisinaTabele(this, 11000), m_edSirinaTabele(this, 11000), m_edVisinaZaglavlja(this, 11000),
      m_edProcenat(this, 11000), m_pSkup(skup), m_grupe{{&m_hv1, &CWizardArmBetZidSettings::m_formatHV1},
                                                        {&m_hv2, &CWizardArmBetZidSettings::m_formatHV2},
                                                        {&m_s1, &CWizardArmBetZidSettings::m_formatS1},
                                                        {&m_s2, &CWizardArmBetZidSettings::m_formatS2}},
      m_editi{{&m_edVisinaTabele, &CWizardArmBetZidSettings::m_dVisinaTabele},
              {&m_edProcenat, &CWizardArmBetZidSettings::m_dProcenatSkaliranja},
              {&m_edSirinaTabele, &CWizardArmBetZidSettings::m_dSirinaTabele},
              {&m_edVisinaZaglavlja, &CWizardArmBetZidSettings::m_dVisinaZaglavlja}}
{
}

CArmBetZid2Dlg::~CArmBetZid2Dlg() = default;

void CArmBetZid2Dlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kKraj, m_btnKraj);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kVisinaZaglavlja, m_edVisinaZaglavlja);
    DDX_Control(dx, kVisinaTabele, m_edVisinaTabele);
    DDX_Control(dx, kSirinaTabele, m_edSirinaTabele);
    DDX_Control(dx, kProcenatSkaliranja, m_edProcenat);
    DDX_Check(dx, kPrikazSheme, m_nPrikazSheme);
    for (const SGrupa& g : m_grupe)
        g.grupa->DoDataExchange(dx);
    m_skupovi.DoDataExchange(dx);
    DDX_Control(dx, kStilSheme, m_cbStilSheme);
}

BOOL CArmBetZid2Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    double metaraPoJedinici = 1.0;
    int jedinicaDuzine = 0;
    CString propis;
    {
        // The document is open only within this block. Without one the page works with 1 metre per
        // unit, unit 0 and an empty regulation name, so the title ends in "() - (2/2)".
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d)
            {
                // A zero or negative factor is passed over and leaves 1.0, since the number of
                // decimals is worked out from it below.
                if (d->GetKolikoJeMetaraACADUnit() > 0) metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
                jedinicaDuzine = d->GetJedinicaDuzineZaAcu();
                propis = d->GetPropis().GetNaziv();
            }
    }
    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + propis + L") - (2/2)");
    // Comes before the controls are filled, so they show the values as this check leaves them.
    m_pPodaci->ProveriZaCrtez();
    m_skupovi.OnInitDialog();
    m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnKraj.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);

    const CComplexUnit jedinica(CMeasurementUnit(jedinicaDuzine, 0));
    const int decimale = gfnAcuEditBrojDecimala(metaraPoJedinici);
    for (CEditDoubleWithRange* e : {&m_edVisinaTabele, &m_edSirinaTabele, &m_edVisinaZaglavlja})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetComplexUnit(jedinica);
        e->SetRange(0.005, 100);
    }
    m_edProcenat.DisableComplexUnit();
    m_edProcenat.SetFormat(CEditDoubleWithRange::General, 0);
    m_edProcenat.SetRange(1, 1000);
    PrikaziVrednosti();
    m_nPrikazSheme = m_pPodaci->m_settings.m_bPrikazSheme;
    UpdateData(FALSE);
    PrikaziSablone();
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.m_bPrikaziOznake = true;
    PopuniStiloveKotiranja();
    return TRUE;
}

void CArmBetZid2Dlg::PrikaziVrednosti()
{
    for (const SEdit& e : m_editi)
        e.edit->SetValue(m_pPodaci->m_settings.*e.polje, true);
}

// Points each group at its template inside the data m_pPodaci addresses now, so a change of
// m_pPodaci requires another call, as in OnConfigChanged. All four sources are set before the
// first Update.
void CArmBetZid2Dlg::PrikaziSablone()
{
    for (const SGrupa& g : m_grupe)
    {
        g.grupa->PostaviJezik(ejskSerija);
        g.grupa->SetFormatSource(&(m_pPodaci->m_settings.*g.format));
    }
    for (const SGrupa& g : m_grupe)
        g.grupa->Update(true);
}

void CArmBetZid2Dlg::PopuniStiloveKotiranja()
{
    // Without a style the name stays as it was and the list empty.
    const CString ime = FillSortedDimStyleCombo(m_cbStilSheme);
    if (m_cbStilSheme.GetCurSel() >= 0) m_pPodaci->m_settings.m_strStilKoteSheme = ime;
    m_cbStilSheme.EnableWindow(m_pPodaci->m_settings.m_bPrikazSheme != 0);
}

// Gets the ids of both kinds of edits: a template edit is matched through its group, a number edit
// through its control id. On this page a number reaches the settings only here, when its edit
// loses the focus.
void CArmBetZid2Dlg::OnEditNKillFocus(int id)
{
    for (const SGrupa& g : m_grupe)
        if (g.grupa->IdEdita() == id) g.grupa->Update(false);
    for (const SEdit& e : m_editi)
        if (e.edit->GetDlgCtrlID() == id) m_pPodaci->m_settings.*e.polje = e.edit->GetValue();
    m_pregled.SetZoomAllGabarit(1);
}

void CArmBetZid2Dlg::OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const&)
{
    for (const SGrupa& g : m_grupe)
        if (g.grupa == grupa) grupa->Update(false);
    m_pregled.RequestRedraw();
}

void CArmBetZid2Dlg::OnPrikazSheme()
{
    // Has to come first: it brings the check box into m_nPrikazSheme, from which the setting and
    // the enabled state of the style list are taken.
    UpdateData(TRUE);
    m_pPodaci->m_settings.m_bPrikazSheme = m_nPrikazSheme ? 1 : 0;
    m_cbStilSheme.EnableWindow(m_nPrikazSheme != 0);
}

void CArmBetZid2Dlg::OnStilKotiranjaSelChange()
{
    const int i = m_cbStilSheme.GetCurSel();
    if (i >= 0) m_cbStilSheme.GetLBText(i, m_pPodaci->m_settings.m_strStilKoteSheme);
}

void CArmBetZid2Dlg::OnConfigChanged(CConfigCtrlGroup*)
{
    // The working data may be another object now, and the preview keeps its own pointer, so both
    // pointers have to move together.
    m_pPodaci = &m_pSkup->getW();
    m_pregled.m_pPodaci = m_pPodaci;
    m_pPodaci->ProveriZaCrtez();
    if (m_pPodaci->m_zidovi.GetSize() == 0)
    {
        // A set without walls gets the defaults first, because the check below indexes wall 0 and
        // its storey 0. That check needs the regulation and is left out when there is no document.
        m_pPodaci->NapuniPodrazumevano();
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d)
                m_pPodaci->m_zidovi[0].m_aObjekti[0].ProveriCelikIPrecnike(d->GetPropis());
    }
    PrikaziSablone();
    PrikaziVrednosti();
    m_nPrikazSheme = m_pPodaci->m_settings.m_bPrikazSheme;
    UpdateData(FALSE);
    m_pregled.SetZoomAllGabarit(1);
}

void CArmBetZid2Dlg::OnKraj()
{
    // The same Update(false) that a lost focus runs, here for all four templates before the dialog
    // closes.
    for (const SGrupa& g : m_grupe)
        g.grupa->Update(false);
    m_nRezultat = erKraj;
    OnOK();
}

void CArmBetZid2Dlg::OnCancel()
{
    // m_nRezultat starts as erKraj, so without this line a cancelled page would read as finished.
    m_nRezultat = erOdustani;
    CDialog::OnCancel();
}

BOOL CArmBetZid2Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case kKraj:
            OnKraj();
            return TRUE;
        case kNazad:
            // Back also leaves through OnOK; only this code tells it apart from a finish.
            m_nRezultat = erNazad;
            OnOK();
            return TRUE;
        case kPrikazSheme:
            OnPrikazSheme();
            return TRUE;
        case kPodrazumevano:
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE && id == kStilSheme)
    {
        OnStilKotiranjaSelChange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
