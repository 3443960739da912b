/*
 * Builds the dialog template of the display settings page at run time and runs the page over the
 * working data of the current default set. Two tables of member pointers, m_grupe and m_editi, tie
 * each label template and each numeric edit to its settings field, so showing and storing are
 * loops over them. Values go into the controls when the dialog opens and when another set is
 * chosen, and come back as an edit loses focus, a template changes or a combo selection moves. The
 * preview draws from the same data and is redrawn after such changes. Finish and back both close
 * with OK, so the caller tells them apart by m_nRezultat.
 */
#include "elementwizards/column/ui/StubDlg2.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "settings/KlasaStilaKotiranja.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <memory>

namespace
{
class CSablonStrane : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    // Must be the last call on a template: it adds the bottom buttons, appends the collected group
    // boxes and registers the result.
    void Zavrsi(HINSTANCE module)
    {
        // The button has no WS_VISIBLE, so it is never seen, but as the default button it receives
        // the Enter key. OnCommand swallows its click, which keeps Enter in an edit from closing
        // the page.
        Dodaj({L"Button", L"DEF", CStubDlg2::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
               RECT{0, 0, 10, 10}});
        DodajDugme(CStubDlg2::kNazad, ZA_PREVOD(L"Nazad"), 400, 240, 54, 16);
        DodajDugme(CStubDlg2::kKraj, ZA_PREVOD(L"Kraj"), 458, 240, 54, 16);
        DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), 516, 240, 54, 16);
        // The group boxes go in behind all other items, so in the template's order, which sets tab
        // and stacking order, they follow the controls they surround.
        m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
        ui::RegisterDialogTemplates(module, &m_sablon, 1);
    }
};
} // namespace

void CStubDlg2::RegistrujResurse(HINSTANCE module)
{
    CSablonStrane s(IDD, ZA_PREVOD(L"Armirano-betonski stub - podesavanje prikaza"), 600, 262, 45);
    s.DodajPregled(kPregled, 5, 5, 250, 185);

    // The table's sizes.
    s.DodajTekst(kTabela, ZA_PREVOD(L"Tabela"), 262, 5, 70);
    // One row per size: the label's id, its text and the id of its edit. A label that no code
    // addresses has the id -1.
    const struct
    {
        int naslov;
        const wchar_t* tekst;
        int edit;
    } tabela[] = {{kNaslovSirine, ZA_PREVOD(L"Sirina tabele"), kSirinaTabele},
                  {kNaslovVisine, ZA_PREVOD(L"Visina tabele"), kVisinaTabele},
                  {kNaslovZaglavlja, ZA_PREVOD(L"Visina zaglavlja"), kVisinaZaglavlja},
                  {-1, ZA_PREVOD(L"Visina kolone"), kVisinaKolone}};
    int y = 18;
    // Rows are 15 units apart, so the edits stand at y = 18, 33, 48 and 63, each label 2 units
    // lower to line up with the text in its edit.
    for (const auto& t : tabela)
    {
        s.DodajTekst(t.naslov, t.tekst, 262, y + 2, 82);
        s.DodajPolje(t.edit, 345, y);
        y += 15;
    }

    // The bend of main bars at a splice.
    s.Dodaj({L"Static", L"", kSlikaPovijanja, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{430, 14, 50, 54}});
    s.DodajTekst(-1, L"$$a =", 485, 16, 20);
    s.DodajPolje(kA, 507, 14, 40);
    s.DodajTekst(-1, L"$$b =", 485, 34, 20);
    s.DodajPolje(kB, 507, 32, 40);
    s.DodajGrupu(ZA_PREVOD(L"Povijanje sipke na mestu nastavljanja"), 425, 2, 170, 72);

    // The scale of the bars stays hidden.
    s.DodajTekst(-1, ZA_PREVOD(L"Procenat skaliranja sipki"), 262, 80, 82, 0);
    // Although hidden, the edit has to exist: DoDataExchange attaches m_edProcenat to it, and the
    // value is still loaded and stored like the other seven.
    s.DodajPolje(kProcenatSkaliranja, 345, 78, 45, 0);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz poprecnog preseka"), 262, 76, 160, 28);
    s.DodajTekst(-1, ZA_PREVOD(L"Rastojanje kote"), 267, 89, 84);
    s.DodajPolje(kRastojanjeKote, 353, 87);
    s.DodajGrupu(ZA_PREVOD(L"Specifikator"), 425, 76, 170, 28);
    s.DodajTekst(-1, ZA_PREVOD(L"Stil kotiranja"), 430, 89, 78);
    s.DodajKombo(kStilSpecifikatora, 510, 87, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL);

    // The label templates, two in a row.
    const struct
    {
        const wchar_t* naslov;
        int prvi, drugi;
    } sabloni[] = {{ZA_PREVOD(L"Glavna armatura"), 17031, 17033},
                   {ZA_PREVOD(L"Uzengije"), 17038, 17040},
                   {ZA_PREVOD(L"\"S\" armatura"), 17044, 17046}};
    y = 108;
    // The button beside an edit takes the edit's id plus one, as in 17031 and 17032; the
    // constructor passes the same pairs to the template groups, so both places must change
    // together. The boxes start at y = 108, 140 and 172, and being 30 high they leave a gap of 2.
    for (const auto& t : sabloni)
    {
        s.DodajPolje(t.prvi, 267, y + 12, 130);
        s.DodajDugme(t.prvi + 1, L"$$...", 399, y + 11, 16, 14);
        s.DodajPolje(t.drugi, 420, y + 12, 130);
        s.DodajDugme(t.drugi + 1, L"$$...", 552, y + 11, 16, 14);
        s.DodajGrupu(t.naslov, 262, y, 313, 30);
        y += 32;
    }

    // The scheme, the default sets.
    s.DodajPotvrdu(kPrikazSheme, ZA_PREVOD(L"Prikaz sheme"), 10, 207, 80, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Stil kotiranja"), 95, 208, 78);
    // CBS_SORT makes a list position differ from the order in which names were added, so the
    // filling code has to look styles up by name.
    s.DodajKombo(kStilSheme, 175, 206, 75, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz sheme"), 5, 194, 250, 36);
    // The ids 17000 to 17002 are the ones the constructor gives to m_skupovi.
    s.DodajKombo(17000, 262, 210, 170);
    s.DodajDugme(17001, ZA_PREVOD(L"Snimi"), 436, 209, 55, 14);
    s.DodajDugme(17002, ZA_PREVOD(L"Brisi"), 495, 209, 55, 14);
    s.Zavrsi(module);
}

// The address from getW() is taken once and used for the page's whole life, also after another set
// is chosen, so a set change must refill that object and not replace it. m_pWizard has to stay
// declared before m_pregled, which is constructed from it. The sequence of m_editi must match the
// id array in DoDataExchange.
CStubDlg2::CStubDlg2(CConfigSetStub* skupovi, CWnd* parent)
    : CDialog(IDD, parent), m_pSkupovi(skupovi), m_pWizard(&skupovi->getW()), m_pregled(m_pWizard),
      m_skupovi(17000, 17001, 17002, skupovi, this), m_glavna1(17031, 17032, this),
      m_glavna2(17033, 17034, this), m_uzengije1(17038, 17039, this), m_uzengije2(17040, 17041, this),
      m_s1(17044, 17045, this), m_s2(17046, 17047, this), m_edVisinaZaglavlja(this, 11000),
      m_edSirinaTabele(this, 11000), m_edVisinaTabele(this, 11000), m_edVisinaKolone(this, 11000),
      m_edA(this, 11000), m_edB(this, 11000), m_edProcenat(this, 11000),
      m_edRastojanjeKote(this, 11000), m_grupe{{&m_glavna1, &CWizardStubSettings::m_fmtGlavna1, ejskSipka},
                                               {&m_glavna2, &CWizardStubSettings::m_fmtGlavna2, ejskSipka},
                                               {&m_uzengije1, &CWizardStubSettings::m_fmtUzengije1,
                                                ejskSerija},
                                               {&m_uzengije2, &CWizardStubSettings::m_fmtUzengije2,
                                                ejskSerija},
                                               {&m_s1, &CWizardStubSettings::m_fmtS1, ejskSerija},
                                               {&m_s2, &CWizardStubSettings::m_fmtS2, ejskSerija}},
      m_editi{{&m_edVisinaZaglavlja, &CWizardStubSettings::m_dVisinaZaglavlja},
              {&m_edSirinaTabele, &CWizardStubSettings::m_dSirinaTabele},
              {&m_edVisinaTabele, &CWizardStubSettings::m_dVisinaTabele},
              {&m_edVisinaKolone, &CWizardStubSettings::m_dVisinaKolone},
              {&m_edA, &CWizardStubSettings::m_dA},
              {&m_edB, &CWizardStubSettings::m_dB},
              {&m_edProcenat, &CWizardStubSettings::m_dProcenatSkaliranjaSipki},
              {&m_edRastojanjeKote, &CWizardStubSettings::m_dRastojanjeKote}}
{
}

CStubDlg2::~CStubDlg2() = default;

void CStubDlg2::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_pregled);
    m_skupovi.DoDataExchange(dx);
    for (const SGrupa& g : m_grupe)
        g.grupa->DoDataExchange(dx);
    // Paired with m_editi by index: entry 0 is the header height in both, entry 7 the dimension
    // distance. Reordering one alone would attach edits to the wrong windows and store values in
    // the wrong fields.
    const int idovi[8] = {kVisinaZaglavlja,    kSirinaTabele,  kVisinaTabele, kVisinaKolone, kA, kB,
                          kProcenatSkaliranja, kRastojanjeKote};
    for (int i = 0; i < 8; ++i)
        DDX_Control(dx, idovi[i], *m_editi[i].edit);
    DDX_Control(dx, kStilSheme, m_cbStilSheme);
    DDX_Control(dx, kStilSpecifikatora, m_cbStilSpecifikatora);
    DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kKraj, m_btnKraj);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Check(dx, kPrikazSheme, m_bPrikazSheme);
}

// The data is checked before anything reads it. The base call then runs the first data exchange,
// which attaches the control members to their windows; formats, ranges, icons and values can be
// set only after that.
BOOL CStubDlg2::OnInitDialog()
{
    m_pWizard->ProveriPodatke();
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);

    // These defaults stay in force when there is no document; a unit factor that is zero or
    // negative also leaves 1.0.
    double metaraPoJedinici = 1.0;
    int jedinicaDuzine = 0;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            jedinicaDuzine = d->GetJedinicaDuzineZaAcu();
            m_Propis = d->GetPropis();
            mgr.closeobj(d);
        }
    }
    // Read back after the translation, so the standard's name and the page number are appended to
    // the translated title.
    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + m_Propis.GetNaziv() + L") - (2/2)");

    m_skupovi.OnInitDialog();
    m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnKraj.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);

    const CComplexUnit jedinica(CMeasurementUnit(jedinicaDuzine, 0));
    const int decimale = gfnAcuEditBrojDecimala(metaraPoJedinici);
    // All eight edits get the length unit and fixed decimals first; the percentage and the
    // dimension distance have the unit switched off further down, so that part must stay after
    // this loop.
    for (const SEdit& e : m_editi)
    {
        e.edit->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e.edit->SetComplexUnit(jedinica);
    }
    for (CEditDoubleWithRange* e :
         {&m_edVisinaZaglavlja, &m_edSirinaTabele, &m_edVisinaTabele, &m_edVisinaKolone})
        e->SetRange(0.005, 100);
    m_edA.SetRange(0, 0.5);
    m_edB.SetRange(0, 0.05);
    m_edProcenat.DisableComplexUnit();
    m_edProcenat.SetFormat(CEditDoubleWithRange::General, 0);
    m_edProcenat.SetRange(1, 1000);
    // Only the unit is removed here; the fixed number of decimals from the loop remains, unlike
    // for the percentage, which gets the general format.
    m_edRastojanjeKote.DisableComplexUnit();
    m_edRastojanjeKote.SetRange(0.001, 1000);
    PrikaziVrednosti();
    m_bPrikazSheme = m_pWizard->m_podesavanja.m_bPrikazSheme;
    // The base call had exchanged m_bPrikazSheme while it was still 0, so a second exchange is
    // needed to show the stored state in the check box.
    UpdateData(FALSE);

    PrikaziSablone();
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.m_bPrimeriOznaka = true;

    PopuniStiloveSheme();
    PopuniStiloveSpecifikatora();
    return TRUE;
}

void CStubDlg2::PrikaziVrednosti()
{
    for (const SEdit& e : m_editi)
        e.edit->SetValue(m_pWizard->m_podesavanja.*e.polje, true);
}

// Each group is unbound before its language is set and bound to its field afterwards, so the
// language never changes while a field is attached. Running it again after a set change is fine,
// since it starts by unbinding.
void CStubDlg2::PrikaziSablone()
{
    for (const SGrupa& g : m_grupe)
    {
        g.grupa->SetFormatSource(nullptr);
        g.grupa->PostaviJezik(g.jezik);
        g.grupa->SetFormatSource(&(m_pWizard->m_podesavanja.*g.format));
        g.grupa->Update(true);
    }
}

// Lists the dimension styles of the working database and preselects its current one, whose name
// replaces the stored scheme style. If the database, the table or the current style can't be
// obtained, nothing is selected and the stored name is kept.
void CStubDlg2::PopuniStiloveSheme()
{
    m_cbStilSheme.ResetContent();
    m_idoviStilova.RemoveAll();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* stilovi = nullptr;
    if (db && db->getDimStyleTable(stilovi, AcDb::kForRead) == Acad::eOk)
    {
        const AcDbObjectId tekuci = db->dimstyle();
        CString imeTekuceg;
        bool imaTekuci = false;
        AcDbSymbolTable::Iterator* it = nullptr;
        stilovi->newIterator(it);
        std::unique_ptr<AcDbSymbolTable::Iterator> vlasnik(it);
        for (; it && !it->done(); it->step())
        {
            AcDbSymbolTableRecord* stil = nullptr;
            // A record that fails to open is skipped; one that opens is closed at the end of the
            // pass, after its name has been copied.
            if (it->getRecord(stil, AcDb::kForRead) != Acad::eOk) continue;
            const wchar_t* ime = stil->name();
            if (ime)
            {
                m_cbStilSheme.AddString(ime);
                // Ids are kept in table order while the combo sorts its names, so a combo index
                // must not be used as an index into this array.
                m_idoviStilova.Add(stil->objectId());
                if (stil->objectId() == tekuci)
                {
                    imeTekuceg = ime;
                    imaTekuci = true;
                }
            }
            stil->close();
        }
        stilovi->close();
        // The list is sorted: the current style is found by its name.
        const int i = imaTekuci ? m_cbStilSheme.FindStringExact(-1, imeTekuceg) : -1;
        if (i >= 0)
        {
            m_cbStilSheme.SetCurSel(i);
            // SetCurSel sends no CBN_SELCHANGE, so OnCommand won't store the name and it has to be
            // done here.
            m_cbStilSheme.GetLBText(i, m_pWizard->m_podesavanja.m_strStilKoteSheme);
        }
    }
    m_cbStilSheme.EnableWindow(m_pWizard->m_podesavanja.m_bPrikazSheme != 0);
}

// Selects the first entry after sorting, which need not be the first of the configuration list,
// and stores its name over the previous one.
void CStubDlg2::PopuniStiloveSpecifikatora()
{
    m_cbStilSpecifikatora.ResetContent();
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (const AConfigList* lista =
                    d->GetStilKoteR().ConfigListR((int)EKlasaStilaKotiranja::Specifikator))
                for (int i = 0; i < lista->Count(); ++i)
                    m_cbStilSpecifikatora.AddString(lista->Name(i).GetString());
            mgr.closeobj(d);
        }
    }
    // Without a specifier style the name stays empty.
    CString prvi;
    if (m_cbStilSpecifikatora.GetCount() > 0)
    {
        m_cbStilSpecifikatora.SetCurSel(0);
        m_cbStilSpecifikatora.GetLBText(0, prvi);
    }
    m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora = prvi;
}

// Called with the id of the edit that lost focus, which may belong to a template group or to one
// of the eight numeric edits; both tables are searched, and the preview is refitted and redrawn in
// either case.
void CStubDlg2::OnEditNKillFocus(int id)
{
    CWizardStubSettings& p = m_pWizard->m_podesavanja;
    for (const SGrupa& g : m_grupe)
        if (g.grupa->IdEdita() == id) g.grupa->Update(false);
    for (const SEdit& e : m_editi)
    {
        if (e.edit->GetDlgCtrlID() != id) continue;
        const double v = e.edit->GetValue();
        // The column height must be greater than header plus table height, otherwise the stored
        // value is put back into the edit. With a header of 0.75 and a table of 2.25, an entry of
        // 3 is refused and 3.5 is taken. The negated comparison also refuses a NaN.
        if (e.edit == &m_edVisinaKolone && !(v > p.m_dVisinaZaglavlja + p.m_dVisinaTabele))
            e.edit->SetValue(p.m_dVisinaKolone, true);
        else
            p.*e.polje = v;
    }
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.RequestRedraw();
}

// The group updates its own bound field, so the format argument isn't needed. The preview keeps
// its zoom, since only label text changes.
void CStubDlg2::OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const&)
{
    grupa->Update(false);
    m_pregled.RequestRedraw();
}

void CStubDlg2::OnPrikazSheme()
{
    // Brings the new check box state into m_bPrikazSheme, which still holds the old one when the
    // click arrives.
    UpdateData(TRUE);
    m_pWizard->m_podesavanja.m_bPrikazSheme = m_bPrikazSheme ? 1 : 0;
    m_cbStilSheme.EnableWindow(m_bPrikazSheme != 0);
}

// The chosen set may bring data without columns, so it is checked and completed before the
// controls are loaded from it.
void CStubDlg2::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriPodatke();
    if (m_pWizard->m_stubovi.GetSize() == 0)
    {
        m_pWizard->DodajPodrazumevaniStub();
        // Relies on the default column being at index 0 with at least one storey, whose steel and
        // bar shapes are then checked against the document's standard.
        m_pWizard->m_stubovi[0].m_aObjekti[0].ProveriCelikIOblArm(m_Propis);
    }
    PrikaziSablone();
    PrikaziVrednosti();
    m_bPrikazSheme = m_pWizard->m_podesavanja.m_bPrikazSheme;
    UpdateData(FALSE);
    m_cbStilSheme.EnableWindow(m_bPrikazSheme != 0);
    m_pregled.SetZoomAllGabarit(1);
}

void CStubDlg2::OnKraj()
{
    // Updates all six template groups before closing, whichever of them was edited last.
    for (const SGrupa& g : m_grupe)
        g.grupa->Update(false);
    m_nRezultat = erKraj;
    OnOK();
}

void CStubDlg2::OnNazad()
{
    // Edits already written to the working data stay there, so the other page sees them.
    m_nRezultat = erNazad;
    OnOK();
}

void CStubDlg2::OnCancel()
{
    // Sets only the result code; values already written to the working data are not rolled back
    // here.
    m_nRezultat = erOdustani;
    CDialog::OnCancel();
}

BOOL CStubDlg2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // IDCANCEL is not handled here and passes to the base class, which leads to OnCancel.
    if (kod == BN_CLICKED) switch (id)
        {
        case kKraj:
            OnKraj();
            return TRUE;
        case kNazad:
            OnNazad();
            return TRUE;
        case kPrikazSheme:
            OnPrikazSheme();
            return TRUE;
        case kPodrazumevano:
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE && (id == kStilSheme || id == kStilSpecifikatora))
    {
        CComboBox& kombo = id == kStilSheme ? m_cbStilSheme : m_cbStilSpecifikatora;
        CString& ime = id == kStilSheme ? m_pWizard->m_podesavanja.m_strStilKoteSheme
                                        : m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora;
        const int i = kombo.GetCurSel();
        // With no selection the index is -1 and the stored style name is left alone.
        if (i >= 0) kombo.GetLBText(i, ime);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
