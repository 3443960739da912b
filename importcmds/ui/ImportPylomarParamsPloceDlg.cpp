/*
 * Runs the options dialog of a slab import: OnInitDialog loads the remembered options from the
 * registry, fills the controls from them and from the drawing's regulation, and sets which
 * controls are usable. While the dialog is open, OnCommand and the edit and combo notifications
 * copy each change into the members at once and refresh the dependent controls. OnOK picks up what
 * the notifications may have missed and writes the options back. The caller supplies the presence
 * flags and the import data beforehand, because the initial enabling and the zone methods depend
 * on them.
 */
#include "importcmds/ui/ImportPylomarParamsPloceDlg.h"

#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/ui/IzborNacinaArmOblDlg.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include <vector>

#ifndef CBS_NOINTEGRALHEIGHT
#define CBS_NOINTEGRALHEIGHT 0x0400
#endif

namespace
{
const wchar_t kInit[] = L"Init";
const int kJedinicaDuzine = 0;

// The entries of the splicing-mode combo with their modes.
struct SNacin
{
    const wchar_t* tekst;
    APozicijaSipke::eNacinNastavljanja nacin;
};
// The combo shows these rows in this order, and OnInitDialog fills m_arrNacini in step with it, so
// a combo index can be turned back into a mode. The last row is kept differently from the others:
// it sets m_bBezVarPoz and leaves m_nNacinNastavljanja at -1.
const SNacin kNacini[] = {
    {ZA_PREVOD(L"Bez ogranicenja duzine"), APozicijaSipke::ennBezOgranicenja},
    {ZA_PREVOD(L"Naizmenicno na pocetku i kraju"), APozicijaSipke::ennNaizmenicnoPocetakKraj},
    {ZA_PREVOD(L"Secene u sredini, cele na krajevima"), APozicijaSipke::ennSeceneSredinaCeleKrajevi},
    {ZA_PREVOD(L"Secene na krajevima, cele u sredini"), APozicijaSipke::ennSeceneKrajeviCeleSredina},
    {ZA_PREVOD(L"Naizmenicno u sredini i krajevima"), APozicijaSipke::ennNaizmenicnoSredinaKrajevi},
    {ZA_PREVOD(L"Naizmenicno pola na pocetku"), APozicijaSipke::ennNaizmenicnoPolaPocetak},
    {ZA_PREVOD(L"Naizmenicno pola na kraju"), APozicijaSipke::ennNaizmenicnoPolaKraj},
    {ZA_PREVOD(L"Bez varijabilnih pozicija"), APozicijaSipke::ennBezVarijabilnihPozicija},
};
// What is stored for B and L is the index into this table, not the text. Moving or inserting
// entries would change the meaning of saved choices: a stored 3 selects "1/4" today.
const wchar_t* const kUdeli[] = {L"", L"1/4;1/3", L"1/3;1/2", L"1/4", L"1/3", L"1/2", L"1"};
// The index is the method number held in m_nNacinGornje and m_nNacinDonje: 0 for series, 1 for
// meshes, 2 for the choice per mesh set. The settings buttons are enabled by comparing with 2, so
// the order matters.
const wchar_t* const kMetode[] = {ZA_PREVOD(L"Serija"), ZA_PREVOD(L"Mreza"), ZA_PREVOD(L"Podesavanje")};
} // namespace

void CImportPylomarParamsPloceDlg::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Import armature");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 495, 234};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD lista = tab | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT | WS_VSCROLL;
    const DWORD edit = tab | ES_AUTOHSCROLL | WS_BORDER;
    const DWORD grupa = v | BS_GROUPBOX;
    // The edits kOdstupanje and kKoeficijent have the same rectangle on purpose: PoljePreklopa
    // shows one and hides the other. The sign and percent labels beside them belong to kOdstupanje
    // and are hidden with it.
    t.items = {
        {L"Static", ZA_PREVOD(L"Sipke"), -1, v | SS_CENTER, 0, RECT{8, 10, 216, 11}},
        {L"Button", L"", -1, grupa, 0, RECT{8, 20, 216, 54}},
        {L"Static", ZA_PREVOD(L"Povijanje sipki gornje zone"), -1, v, 0, RECT{13, 35, 135, 8}},
        {L"Button", L"", kPovijanjeGore, tab | BS_PUSHBUTTON, 0, RECT{153, 29, 67, 19}},
        {L"Static", ZA_PREVOD(L"Povijanje sipki donje zone"), -1, v, 0, RECT{13, 57, 135, 8}},
        {L"Button", L"", kPovijanjeDole, tab | BS_PUSHBUTTON, 0, RECT{153, 51, 67, 19}},
        {L"Button", L"", -1, grupa, 0, RECT{8, 84, 248, 122}},
        {L"Static", ZA_PREVOD(L"Ogranicavanje duzina sipki"), -1, v, 0, RECT{15, 92, 157, 8}},
        {L"Button", ZA_PREVOD(L"Koristiti plan secenja"), kPlanSecenja, tab | BS_AUTOCHECKBOX, 0,
         RECT{12, 107, 151, 11}},
        {L"Static", ZA_PREVOD(L"Konfiguracija"), -1, v, 0, RECT{15, 123, 157, 8}},
        {L"ComboBox", L"", kKonfiguracija, lista, 0, RECT{12, 138, 150, 56}},
        {L"Button", L"", kNabavnaPodesavanje, tab | BS_PUSHBUTTON, 0, RECT{217, 137, 16, 14}},
        {L"ComboBox", L"", kNastavljanje, lista, 0, RECT{12, 169, 150, 60}},
        {L"Edit", L"", kNabavna, edit, 0, RECT{195, 168, 37, 14}},
        {L"Static", L"$$Static", kLabelaPreklopa, v, 0, RECT{17, 187, 155, 8}},
        {L"Static", L"$$\u00b1", kZnak, v, 0, RECT{183, 187, 8, 8}},
        {L"Edit", L"", kOdstupanje, edit, 0, RECT{195, 185, 37, 14}},
        {L"Static", L"$$%", kProcenat, v, 0, RECT{234, 187, 15, 8}},
        {L"Edit", L"", kKoeficijent, edit, 0, RECT{195, 185, 37, 14}},
        {L"Static", ZA_PREVOD(L"Tip sidrenja"), 1021, v | SS_RIGHT, 0, RECT{11, 213, 104, 12}},
        {L"ComboBox", L"", kSidrenje, lista, 0, RECT{119, 213, 85, 54}},
        {L"Button", L"", 27007, grupa, 0, RECT{262, 4, 1, 219}},
        {L"Static", ZA_PREVOD(L"Mreze"), -1, v | SS_CENTER, 0, RECT{273, 10, 216, 11}},
        {L"Button", L"", -1, grupa, 0, RECT{273, 22, 216, 97}},
        {L"Static", ZA_PREVOD(L"Donja zona - naleganje preko oslonca"), 23011, v, 0, RECT{279, 35, 158, 8}},
        {L"Edit", L"", kNaleganje, edit, 0, RECT{441, 32, 43, 14}},
        {L"Button", ZA_PREVOD(L"Auto"), kAuto, tab | BS_AUTOCHECKBOX, 0, RECT{282, 59, 81, 11}},
        {L"Static", L"$$B", 2098, v | SS_RIGHT, 0, RECT{420, 54, 15, 8}},
        {L"ComboBox", L"", kAutoB, lista, 0, RECT{441, 52, 40, 57}},
        {L"Static", L"$$L", 2100, v | SS_RIGHT, 0, RECT{423, 74, 13, 8}},
        {L"ComboBox", L"", kAutoL, lista, 0, RECT{441, 72, 40, 56}},
        {L"Button", ZA_PREVOD(L"Cik - cak"), kCikCak, tab | BS_AUTOCHECKBOX, 0, RECT{282, 91, 81, 11}},
        {L"Button", L"$$B", kCikCakB, tab | BS_AUTORADIOBUTTON, 0, RECT{440, 91, 33, 9}},
        {L"Button", L"$$L", kCikCakL, tab | BS_AUTORADIOBUTTON, 0, RECT{440, 104, 34, 9}},
        {L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{372, 211, 54, 16}},
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{434, 211, 54, 16}},
        {L"Button", L"", -1, grupa, 0, RECT{273, 123, 214, 84}},
        {L"Static", ZA_PREVOD(L"Gornja zona"), 23012, v, 0, RECT{279, 131, 69, 8}},
        {L"ComboBox", L"", kNacinGornje, lista, 0, RECT{278, 147, 106, 57}},
        {L"Button", ZA_PREVOD(L"Podesavanje"), kPodesavanjeGornje, tab | BS_PUSHBUTTON, 0,
         RECT{401, 145, 54, 16}},
        {L"Static", ZA_PREVOD(L"Donja zona"), 23014, v, 0, RECT{279, 168, 69, 8}},
        {L"ComboBox", L"", kNacinDonje, lista, 0, RECT{277, 184, 106, 57}},
        {L"Button", ZA_PREVOD(L"Podesavanje"), kPodesavanjeDonje, tab | BS_PUSHBUTTON, 0,
         RECT{401, 182, 54, 16}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

CImportPylomarParamsPloceDlg::CImportPylomarParamsPloceDlg(CWnd* parent)
    : CDialog(IDD, parent), m_cbKonfiguracija(this)
{
}

void CImportPylomarParamsPloceDlg::PostaviStanje(int imaSipki, int imaMreza, int kukeDole)
{
    m_bImaSipki = imaSipki;
    m_bImaMreza = imaMreza;
    m_bKukeDole = kukeDole;
}

// The row is the shape and the column the variant. Shape 1 gives 2 without hooks and 3 with them;
// shape 2 gives 0 and 4. A shape outside 0..3 counts as shape 0, which gives 1 in both columns,
// and a variant other than 1 counts as no hooks.
int CImportPylomarParamsPloceDlg::KodDole(int oblik, int varijanta)
{
    static const int kodovi[4][2] = {{1, 1}, {2, 3}, {0, 4}, {5, 0}};
    if (oblik < 0 || oblik > 3) oblik = 0;
    return kodovi[oblik][varijanta == 1 ? 1 : 0];
}

// The code runs opposite to the shape: shape 1 gives 0, while shape 0 and any other value give 1.
int CImportPylomarParamsPloceDlg::KodGore(int oblik)
{
    return oblik == 1 ? 0 : 1;
}

// Binds controls only and moves no option values. The UpdateData(TRUE) calls in this class
// therefore do not refresh the option members; each handler reads its control itself.
void CImportPylomarParamsPloceDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kSidrenje, m_cbSidrenje);
    DDX_Control(dx, kAuto, m_chkAuto);
    DDX_Control(dx, kCikCak, m_chkCikCak);
    DDX_Control(dx, kAutoB, m_cbAutoB);
    DDX_Control(dx, kAutoL, m_cbAutoL);
    DDX_Control(dx, kNaleganje, m_edNaleganje);
    DDX_Control(dx, kPovijanjeDole, m_btnPovijanjeDole);
    DDX_Control(dx, kPovijanjeGore, m_btnPovijanjeGore);
    DDX_Control(dx, kNastavljanje, m_cbNastavljanje);
    DDX_Control(dx, kNabavna, m_edNabavna);
    DDX_Control(dx, kOdstupanje, m_edOdstupanje);
    DDX_Control(dx, kKoeficijent, m_edKoeficijent);
    DDX_Control(dx, kNabavnaPodesavanje, m_btnNabavna);
    DDX_Control(dx, kPlanSecenja, m_chkPlanSecenja);
    DDX_Control(dx, kKonfiguracija, m_cbKonfiguracija);
    DDX_Control(dx, kNacinGornje, m_cbNacinGornje);
    DDX_Control(dx, kPodesavanjeGornje, m_btnPodesavanjeGornje);
    DDX_Control(dx, kNacinDonje, m_cbNacinDonje);
    DDX_Control(dx, kPodesavanjeDonje, m_btnPodesavanjeDonje);
}

// An id without a control is passed over, so callers need no check of their own.
void CImportPylomarParamsPloceDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

void CImportPylomarParamsPloceDlg::Prikazi(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

// The fallback values repeat the initializers of the members, so a first run starts from the same
// options as a freshly built object. The names have to match those written in OnOK, or an option
// would silently return to its default.
void CImportPylomarParamsPloceDlg::CitajRegistar()
{
    CRegUtility r;
    r.ReadInt(kInit, L"Default ImportAuto", m_bAuto, 0, 1);
    r.ReadInt(kInit, L"Default ImportCikCak", m_bCikCak, 0, 1);
    r.ReadInt(kInit, L"Default AutoB", m_nAutoB, 0, 1);
    r.ReadInt(kInit, L"Default AutoL", m_nAutoL, 0, 1);
    r.ReadInt(kInit, L"Default CikCakBL", m_nCikCakBL, 1, 1);
    r.ReadDouble(kInit, L"Default dA", m_dA, 0.05, 1);
    r.ReadInt(kInit, L"Default OblGore", m_nOblikGore, 0, 1);
    r.ReadInt(kInit, L"Default OblDole", m_nOblikDole, 0, 1);
    r.ReadInt(kInit, L"Default KoristitiPlanSecenja", m_bKoristitiPlanSecenja, 0, 1);
    r.ReadInt(kInit, L"Default ImportPravac1Nast", m_nNacinNastavljanja, -1, 1);
    r.ReadInt(kInit, L"Default ImportBezVarPoz1", m_bBezVarPoz, 0, 1);
    r.ReadDouble(kInit, L"Default ImportNabDuz", m_dNabavnaDuzina, 12.0, 1);
    r.ReadDouble(kInit, L"Default ImportDozvSmanjenjeLS1", m_dDozvSmanjenje, 0.0, 1);
    r.ReadDouble(kInit, L"Default ImportKoefPovecPrekl", m_dKoefPovecPrekl, 2.0, 1);
    // Only the shapes are limited here. The indices for B and L are checked in OnInitDialog, where
    // the size of their table is at hand.
    if (m_nOblikGore < 0 || m_nOblikGore > 1) m_nOblikGore = 0;
    if (m_nOblikDole < 0 || m_nOblikDole > 3) m_nOblikDole = 0;
}

BOOL CImportPylomarParamsPloceDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_btnNabavna.SetIcon(CButtonST::hIconTransportnaDuzina);

    // These values stay in force when no document can be opened; the concrete list is then empty
    // as well.
    int decimale = 2, jedinica = 0;
    CArray<CString> betoni;
    {
        // The names are copied out inside this block, so the document is closed and the manager
        // gone before the controls are filled.
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            decimale = gfnAcuEditBrojDecimala(dok->GetKolikoJeMetaraACADUnit());
            jedinica = dok->GetJedinicaDuzineZaAcu();
            const CPropis& propis = dok->GetPropis();
            for (int i = 0; i < propis.m_betonArr.GetSize(); ++i)
                betoni.Add(propis.m_betonArr[i].GetNaziv());
            mgr.closeobj(dok);
        }
    }
    const CComplexUnit duzina(CMeasurementUnit(jedinica, kJedinicaDuzine));

    // This has to come before the controls are filled, since they show the members. It also
    // overwrites whatever a caller has put into the remembered options before running the dialog.
    CitajRegistar();
    // The buttons receive the addresses of the shape members. No handler here copies a shape back;
    // OnOK stores the two members as they stand at that moment.
    m_btnPovijanjeDole.SetEnumSource(&m_nOblikDole);
    m_btnPovijanjeGore.SetEnumSource(&m_nOblikGore);
    // The variant set on the lower button is read back by DajKodDole, where it picks the column of
    // KodDole.
    m_btnPovijanjeDole.SetVarijantu(m_bKukeDole ? 1 : 0);
    m_btnPovijanjeGore.SetVarijantu(m_bKukeDole ? 1 : 0);

    m_chkAuto.SetCheck(m_bAuto ? BST_CHECKED : BST_UNCHECKED);
    m_chkCikCak.SetCheck(m_bCikCak ? BST_CHECKED : BST_UNCHECKED);
    for (CComboBox* c : {&m_cbAutoB, &m_cbAutoL})
        for (const wchar_t* u : kUdeli)
            c->AddString(u);
    // A stored index that names no entry selects the first.
    const int brojUdela = (int)std::size(kUdeli);
    if (m_nAutoB < 0 || m_nAutoB >= brojUdela) m_nAutoB = 0;
    if (m_nAutoL < 0 || m_nAutoL >= brojUdela) m_nAutoL = 0;
    m_cbAutoB.SetCurSel(m_nAutoB);
    m_cbAutoL.SetCurSel(m_nAutoL);
    // Any stored value other than 0 selects L.
    CheckRadioButton(kCikCakB, kCikCakL, m_nCikCakBL != 0 ? kCikCakL : kCikCakB);
    // Both methods read the check boxes back into the members, so they may run only after the
    // boxes have been set above. Called earlier, they would replace the loaded options with the
    // unchecked state.
    PravilaAuto();
    PravilaCikCak();

    PopuniKonfiguracije();
    m_chkPlanSecenja.SetCheck(m_bKoristitiPlanSecenja ? BST_CHECKED : BST_UNCHECKED);

    std::vector<wchar_t> zapamceno(kDuzinaImena + 1, L'\0');
    CRegUtility().ReadText(kInit, L"Default sidrenje", zapamceno.data(), (DWORD)zapamceno.size(), L"", 1);
    const CString ime(zapamceno.data());
    int izabran = 0;
    for (int i = 0; i < betoni.GetSize(); ++i)
    {
        m_cbSidrenje.AddString(betoni[i]);
        if (betoni[i] == ime) izabran = i;
    }
    // With concretes present, an unknown stored name selects the first one and the later of two
    // equal names wins. With none, the combo is left without a selection.
    m_cbSidrenje.SetCurSel(betoni.GetSize() ? izabran : -1);

    m_edNaleganje.SetComplexUnit(duzina);
    m_edNaleganje.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    // Negative values are accepted here, unlike in the stock length and tolerance fields below.
    m_edNaleganje.SetRange(-10000.0, 10000.0);
    m_edNaleganje.SetValue(m_dA);

    // Anchorage applies to bars only, the three controls below to meshes only. The combos and
    // radio buttons that depend on kAuto and kCikCak are already disabled, because PravilaAuto and
    // PravilaCikCak test m_bImaMreza too.
    if (!m_bImaSipki) Omoguci(kSidrenje, false);
    if (!m_bImaMreza)
        for (int id : {kAuto, kCikCak, kNaleganje})
            Omoguci(id, false);

    m_arrNacini.RemoveAll();
    int nastavljanje = -1;
    for (int i = 0; i < (int)std::size(kNacini); ++i)
    {
        m_cbNastavljanje.AddString(gPyLang.Do(kNacini[i].tekst));
        m_arrNacini.Add(kNacini[i].nacin);
        // The flag takes precedence over the stored mode. When neither matches a row, the index
        // stays -1 and the combo shows no selection, while the stored mode remains in the member.
        const bool izabrana = m_bBezVarPoz ? kNacini[i].nacin == APozicijaSipke::ennBezVarijabilnihPozicija
                                           : kNacini[i].nacin == m_nNacinNastavljanja;
        if (izabrana && nastavljanje < 0) nastavljanje = i;
    }
    m_cbNastavljanje.SetCurSel(nastavljanje);

    m_edNabavna.SetComplexUnit(duzina);
    m_edNabavna.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edNabavna.SetRange(0.0, 1000000.0);
    m_edNabavna.SetValue(m_dNabavnaDuzina);
    m_edOdstupanje.SetRange(0.0, 1000.0);
    // The tolerance is held as a fraction and shown in percent: 0.05 appears as 5.
    // OnEditNKillFocus divides by 100 on the way back.
    m_edOdstupanje.SetValue(m_dDozvSmanjenje * 100.0);
    m_edKoeficijent.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edKoeficijent.SetRange(2.0, 100.0);
    m_edKoeficijent.SetValue(m_dKoefPovecPrekl);
    // The order of these two calls matters. PoljePreklopa enables kOdstupanje whenever it is
    // shown, and Omogucavanje then disables it again if bar lengths are not limited.
    PoljePreklopa();
    Omogucavanje();

    PopuniNacin(m_cbNacinGornje, 0, m_nNacinGornje, kPodesavanjeGornje);
    PopuniNacin(m_cbNacinDonje, 1, m_nNacinDonje, kPodesavanjeDonje);
    return TRUE;
}

// Zone 0 upper, 1 lower: the three methods when the zone has areas and sets, else nothing.
void CImportPylomarParamsPloceDlg::PopuniNacin(CComboBox& combo, int zona, int& nacin, int podesavanje)
{
    // The value -1 tells the caller that the zone offers no method. It remains so unless the zone
    // is imported, has at least one set, and there are bars or meshes at all.
    nacin = -1;
    const CPodaciZaImport* p = m_pPodaci;
    const bool uvozi = p && (zona == 0 ? p->m_bGornjaZona : p->m_bDonjaZona);
    const bool skupovi = p && (zona == 0 ? p->m_nizSkupovaGornje : p->m_nizSkupovaDonje).GetSize() > 0;
    if ((m_bImaSipki || m_bImaMreza) && uvozi && skupovi)
    {
        for (const wchar_t* m : kMetode)
            combo.AddString(gPyLang.Do(m));
        // The starting method comes from the import data and is not remembered in the registry. It
        // can only be 0 or 1, so the settings button starts disabled until the user picks method
        // 2.
        nacin = (zona == 0 ? p->m_bGornjaZonaMrezama : p->m_bDonjaZonaMrezama) ? 1 : 0;
        combo.SetCurSel(nacin);
        Omoguci(podesavanje, nacin == 2);
        return;
    }
    combo.EnableWindow(FALSE);
    Omoguci(podesavanje, false);
}

// Unchecking the box only disables the two combos. Their indices stay in the members and are still
// stored by OnOK, so they come back when the box is checked again.
void CImportPylomarParamsPloceDlg::PravilaAuto()
{
    UpdateData(TRUE);
    m_bAuto = m_chkAuto.GetCheck() == BST_CHECKED ? 1 : 0;
    const bool da = m_bImaMreza && m_bAuto;
    m_cbAutoB.EnableWindow(da);
    m_cbAutoL.EnableWindow(da);
}

void CImportPylomarParamsPloceDlg::PravilaCikCak()
{
    UpdateData(TRUE);
    m_bCikCak = m_chkCikCak.GetCheck() == BST_CHECKED ? 1 : 0;
    const bool da = m_bImaMreza && m_bCikCak;
    Omoguci(kCikCakB, da);
    Omoguci(kCikCakL, da);
}

// With m_bBezVarPoz set, the field under the label holds the lap increase coefficient, otherwise
// the permitted deviation. The label text changes together with the edit shown.
void CImportPylomarParamsPloceDlg::PoljePreklopa()
{
    const bool bezVar = m_bBezVarPoz != 0;
    Prikazi(kKoeficijent, bezVar);
    Omoguci(kKoeficijent, bezVar);
    for (int id : {kOdstupanje, kZnak, kProcenat})
        Prikazi(id, !bezVar);
    Omoguci(kOdstupanje, !bezVar);
    SetDlgItemText(kLabelaPreklopa,
                   gPyLang.Do(bezVar ? L"Koeficijent povecanja preklopa" : L"Dozvoljeno odstupanje ls"));
}

// A mode of -1 without the flag means unlimited lengths, so both the stock length and the
// deviation are disabled. With the flag set the stock length is usable although the mode is -1. A
// cutting plan disables the stock length in every case and enables the configuration controls
// instead.
void CImportPylomarParamsPloceDlg::Omogucavanje()
{
    const bool ogranicena = m_nNacinNastavljanja != -1;
    const bool plan = m_bKoristitiPlanSecenja != 0;
    Omoguci(kNabavna, (m_bBezVarPoz || ogranicena) && !plan);
    Omoguci(kOdstupanje, !m_bBezVarPoz && ogranicena);
    Omoguci(kKoeficijent, m_bBezVarPoz != 0);
    Omoguci(kNabavnaPodesavanje, plan);
    Omoguci(kKonfiguracija, plan);
}

void CImportPylomarParamsPloceDlg::IzborNastavljanja()
{
    UpdateData(TRUE);
    const int i = m_cbNastavljanje.GetCurSel();
    if (i >= 0 && i < m_arrNacini.GetSize())
    {
        const APozicijaSipke::eNacinNastavljanja nacin = m_arrNacini[i];
        m_bBezVarPoz = nacin == APozicijaSipke::ennBezVarijabilnihPozicija ? 1 : 0;
        // The flag and the mode are kept exclusive: with the flag set the mode is -1, the pair
        // that OnInitDialog expects when it restores the selection.
        m_nNacinNastavljanja = m_bBezVarPoz ? -1 : (int)nacin;
    }
    PoljePreklopa();
    Omogucavanje();
}

// No stock-bar configurations are kept apart from the drawing's own data: the list is empty and
// the drawing's data stay as they are.
void CImportPylomarParamsPloceDlg::PopuniKonfiguracije()
{
    m_cbKonfiguracija.ResetContent();
    for (int i = 0; i < m_arrKonfiguracije.GetSize(); ++i)
        m_cbKonfiguracija.AddString(CString());
    m_cbKonfiguracija.SetCurSel(-1);
}

void CImportPylomarParamsPloceDlg::OnExtComboBoxSelChanged(int id, int index)
{
    // The range test also rejects every index while the configuration array is empty.
    if (id != kKonfiguracija || index < 0 || index >= m_arrKonfiguracije.GetSize()) return;
    CBaseManager mgr;
    if (CDokument* dok = CDokument::getW(mgr))
    {
        // The chosen configuration goes into the drawing at once, without waiting for OK, and
        // nothing in this class takes it back on Cancel.
        dok->PostaviPodatkePlanaSecenja(m_arrKonfiguracije[index]);
        mgr.closeobj(dok);
    }
}

void CImportPylomarParamsPloceDlg::NacinPoSkupu(int zona)
{
    if (!m_pPodaci) return;
    CArray<CSkupIstihPodatakaMreze>& skupovi =
        zona == 0 ? m_pPodaci->m_nizSkupovaGornje : m_pPodaci->m_nizSkupovaDonje;
    CIzborNacinaArmOblDlg dijalog;
    dijalog.PostaviPodatke(skupovi);
    // The sets in the import data change only when the inner dialog ends with OK. From then on
    // they stay changed, even if this dialog is cancelled.
    if (dijalog.DoModal() == IDOK) skupovi.Copy(dijalog.DajPodatke());
}

void CImportPylomarParamsPloceDlg::OnEditNKillFocus(int id)
{
    CEditDoubleWithRange* e = id == kNabavna       ? &m_edNabavna
                              : id == kOdstupanje  ? &m_edOdstupanje
                              : id == kKoeficijent ? &m_edKoeficijent
                                                   : nullptr;
    // An emptied field leaves the last value in its member. Ids other than the three above are
    // ignored, so the bearing field is read only in OnOK.
    if (!e || e->IsEmpty()) return;
    const double v = e->GetValue();
    if (id == kNabavna)
        m_dNabavnaDuzina = v;
    else if (id == kOdstupanje)
        m_dDozvSmanjenje = v / 100.0;
    else
        m_dKoefPovecPrekl = v;
}

BOOL CImportPylomarParamsPloceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // Combo boxes report only choices made by the user; SetCurSel sends no such notification. That
    // is why OnInitDialog and PopuniNacin set the dependent controls themselves.
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case kAutoB:
            m_nAutoB = m_cbAutoB.GetCurSel();
            return TRUE;
        case kAutoL:
            m_nAutoL = m_cbAutoL.GetCurSel();
            return TRUE;
        case kNastavljanje:
            IzborNastavljanja();
            return TRUE;
        case kNacinGornje:
            m_nNacinGornje = m_cbNacinGornje.GetCurSel();
            Omoguci(kPodesavanjeGornje, m_nNacinGornje == 2);
            return TRUE;
        case kNacinDonje:
            m_nNacinDonje = m_cbNacinDonje.GetCurSel();
            Omoguci(kPodesavanjeDonje, m_nNacinDonje == 2);
            return TRUE;
        default:
            break;
        }
    }
    // Notifications not handled above, among them selection changes of other combos, go to the
    // base class. So do OK and Cancel, through the default case below.
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case kAuto:
        PravilaAuto();
        return TRUE;
    case kCikCak:
        PravilaCikCak();
        // With neither radio button checked the result is 1, the same as for L.
        m_nCikCakBL = GetCheckedRadioButton(kCikCakB, kCikCakL) == kCikCakB ? 0 : 1;
        return TRUE;
    case kCikCakB:
    case kCikCakL:
        m_nCikCakBL = GetCheckedRadioButton(kCikCakB, kCikCakL) == kCikCakB ? 0 : 1;
        return TRUE;
    case kNabavnaPodesavanje:
        // The callback is optional, and without it the button does nothing. A result of 2 leaves
        // the configuration list as it is.
        if (CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja &&
            CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja() != 2)
            PopuniKonfiguracije();
        return TRUE;
    case kPlanSecenja:
        UpdateData(TRUE);
        m_bKoristitiPlanSecenja = m_chkPlanSecenja.GetCheck() == BST_CHECKED ? 1 : 0;
        Omogucavanje();
        return TRUE;
    case kPodesavanjeGornje:
        NacinPoSkupu(0);
        return TRUE;
    case kPodesavanjeDonje:
        NacinPoSkupu(1);
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CImportPylomarParamsPloceDlg::OnOK()
{
    UpdateData(TRUE);
    // Enter from an edit ends the dialog before the edit loses the focus: its value counts too.
    for (int id : {kNabavna, kOdstupanje, kKoeficijent})
        OnEditNKillFocus(id);
    // An empty bearing field keeps the value loaded at the start, which is then stored again.
    if (!m_edNaleganje.IsEmpty()) m_dA = m_edNaleganje.GetValue();
    m_bAuto = m_chkAuto.GetCheck() == BST_CHECKED ? 1 : 0;
    m_bCikCak = m_chkCikCak.GetCheck() == BST_CHECKED ? 1 : 0;

    CRegUtility r;
    // Both helpers write to the section that CitajRegistar reads, with the same flags for each
    // option. A new option needs a line here and a matching one there.
    auto I = [&](const wchar_t* ime, int v) { r.WriteInt(kInit, ime, v, 1 | 2, 1); };
    auto D = [&](const wchar_t* ime, double v) { r.WriteDouble(kInit, ime, v, 1 | 2, 1); };
    I(L"Default ImportAuto", m_bAuto);
    I(L"Default ImportCikCak", m_bCikCak);
    I(L"Default AutoB", m_nAutoB);
    I(L"Default AutoL", m_nAutoL);
    I(L"Default CikCakBL", m_nCikCakBL);
    D(L"Default dA", m_dA);
    I(L"Default OblGore", m_nOblikGore);
    I(L"Default OblDole", m_nOblikDole);
    I(L"Default KoristitiPlanSecenja", m_bKoristitiPlanSecenja);
    // This value and the flag on the next line belong together: -1 alone means unlimited lengths,
    // while -1 with the flag set means the last row of kNacini.
    I(L"Default ImportPravac1Nast", m_nNacinNastavljanja);
    I(L"Default ImportBezVarPoz1", m_bBezVarPoz);
    D(L"Default ImportNabDuz", m_dNabavnaDuzina);
    D(L"Default ImportDozvSmanjenjeLS1", m_dDozvSmanjenje);
    D(L"Default ImportKoefPovecPrekl", m_dKoefPovecPrekl);

    // Cleared first, so that a combo without a selection hands the caller an empty name and stores
    // an empty text.
    m_strTipSidrenja = CString();
    const int izabran = m_cbSidrenje.GetCurSel();
    if (izabran >= 0) m_cbSidrenje.GetLBText(izabran, m_strTipSidrenja);
    r.WriteText(kInit, L"Default sidrenje", m_strTipSidrenja, 1 | 2, 1);
    // The base class ends the dialog, so it is called last, once the members and the registry hold
    // the final values.
    CDialog::OnOK();
}
