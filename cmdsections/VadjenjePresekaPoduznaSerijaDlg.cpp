/*
 * Runs the dialog that sets the formwork, bar order, scale and styles of a section, with a preview
 * beside the controls. Most choices live in static members, so they carry over to the next run,
 * and Izracunaj passes them to the preview, whose result decides whether some of the entered
 * values stay or are put back. RegistrujResurse has to run before Prikazi, because it registers
 * the template and stores the module. A turned series is changed in the drawing at once, so
 * cancelling has to restore its angle.
 */
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/RazmeraPreseka.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/Rec.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "command/core/KomboOplataIStilova.h"
#include "command/core/Misc.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/Roman.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Serija.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "uicontrols/ResourceScope.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

// Index into kTipovi, stored on OK. The slab section reads it as well when it makes its single-bar
// sections.
int gTipKotiranjaPoprecnogPreseka = 0;

int CVadjenjePresekaPoduznaSerijaDlg::gm_bCrtaSe = 1;
int CVadjenjePresekaPoduznaSerijaDlg::gm_bKote = 1;
// In drawing units. A negative value means not set, and the constructor then fills it in.
double CVadjenjePresekaPoduznaSerijaDlg::gm_dRastojanjeOplate = -1;
double CVadjenjePresekaPoduznaSerijaDlg::gm_dRazmera = -1;
// Index of the checked button of the first radio group: 0 Gore, 1 Dole, 2 Levo, 3 Desno, and -1
// while none is chosen.
int CVadjenjePresekaPoduznaSerijaDlg::gm_nPolozajPloce = -1;
// 0 is both sides, 1 left, 2 right, and -1 no choice yet.
int CVadjenjePresekaPoduznaSerijaDlg::gm_nStranePloce = -1;
int CVadjenjePresekaPoduznaSerijaDlg::gm_bPloca = 0;
double CVadjenjePresekaPoduznaSerijaDlg::gm_dDplLevo = 0;
double CVadjenjePresekaPoduznaSerijaDlg::gm_dDplDesno = 0;
int CVadjenjePresekaPoduznaSerijaDlg::gm_bRotacijaX = 0;
int CVadjenjePresekaPoduznaSerijaDlg::gm_bRotacijaY = 0;
int CVadjenjePresekaPoduznaSerijaDlg::gm_bGrupisanjePoCelomPreseku = 0;
HINSTANCE CVadjenjePresekaPoduznaSerijaDlg::s_hModul = nullptr;
// IzaberiStilKote calls the style dialog through this pointer. A negative result means that no
// style was chosen.
int (*CVadjenjePresekaPoduznaSerijaDlg::m_pfnStilKoteIzDijaloga)(EKlasaStilaKotiranja, CString const&) =
    gfnStartDlgStilKoteIzDijaloga;

namespace
{
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;

// The position equals the grouping mode of the engine, so the order must not change.
const wchar_t* const kGrupisanja[] = {ZA_PREVOD(L"Grupisanje po pravcu"),
                                      ZA_PREVOD(L"Grupisanje po celom preseku"),
                                      ZA_PREVOD(L"Proizvoljno grupisanje")};
// The position is also the direction given to PomeriSipku and the index of the button and its
// icon.
const int kRedosled[] = {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj};

// The position is the value kept in gTipKotiranjaPoprecnogPreseka, so the order must not change.
const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Pojedinacno"),
                                  ZA_PREVOD(L"Nepovezano"), ZA_PREVOD(L"Bez kote")};

// The metres per drawing unit of the current drawing (1 without one).
double MetaraPoJedinici()
{
    CBaseManager mgr;
    double m = 1;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        // Zero or a negative value in the document is replaced by 1, so a caller can divide by the
        // result.
        if (d->GetKolikoJeMetaraACADUnit() > 0) m = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    return m;
}

// The template with radio groups.
struct SSablon : CSablonDijaloga
{
    using CSablonDijaloga::CSablonDijaloga;
    // A control that starts a group (radio buttons, or what follows them).
    void Grupa(const wchar_t* klasa, int id, const wchar_t* tekst, int x, int y, int w, DWORD stil)
    {
        // WS_GROUP ends the radio group before this control and starts a new one.
        Dodaj({klasa, tekst, id, WS_CHILD | WS_VISIBLE | WS_GROUP | stil, 0, RECT{x, y, w, 10}});
    }
};
} // namespace

void CVadjenjePresekaPoduznaSerijaDlg::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    SSablon s(IDD, ZA_PREVOD(L"Vadjenje preseka"), 420, 330, 40);
    s.DodajPregled(kPregled, 5, 5, 250, 200);
    s.DodajGrupu(ZA_PREVOD(L"Crtanje oplate"), 260, 5, 155, 150);
    // Plain BS_CHECKBOX does not change by itself on a click: OnCommand flips the value and sets
    // the mark. The BS_AUTOCHECKBOX boxes are switched by Windows and read through UpdateData.
    s.DodajPotvrdu(kCrtaSe, ZA_PREVOD(L"Crta se"), 265, 17, 60, BS_CHECKBOX);
    s.DodajPotvrdu(kKote, ZA_PREVOD(L"Kote"), 330, 17, 60, BS_CHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"a ="), 265, 32, 30);
    s.DodajPolje(kRastojanje, 300, 30);
    s.DodajTekst(-1, ZA_PREVOD(L"a seg ="), 345, 32, 30);
    s.DodajPolje(kRastojanjeSegmenta, 375, 30, 35);
    s.DodajKombo(kStilDimenzija, 265, 46, 145);
    // The mirror boxes stay hidden.
    s.Dodaj({L"Button", ZA_PREVOD(L"Rotacija oko X ose"), kRotacijaX, WS_CHILD | BS_AUTOCHECKBOX, 0,
             RECT{265, 62, 70, 10}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Rotacija oko Y ose"), kRotacijaY, WS_CHILD | BS_AUTOCHECKBOX, 0,
             RECT{340, 62, 70, 10}});
    s.DodajPotvrdu(kPloca, ZA_PREVOD(L"Ploca"), 265, 76, 60, BS_AUTOCHECKBOX);
    // The four buttons need consecutive ids and the group start on the first, since DDX_Radio and
    // OnCommand both count from kGore.
    s.Grupa(L"Button", kGore, ZA_PREVOD(L"Gore"), 265, 90, 35, BS_AUTORADIOBUTTON | WS_TABSTOP);
    s.DodajPotvrdu(kGore + 1, ZA_PREVOD(L"Dole"), 302, 90, 35, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kGore + 2, ZA_PREVOD(L"Levo"), 339, 90, 35, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kGore + 3, ZA_PREVOD(L"Desno"), 376, 90, 35, BS_AUTORADIOBUTTON);
    s.Grupa(L"Button", kLevoIDesno, ZA_PREVOD(L"Levo i desno"), 265, 104, 55,
            BS_AUTORADIOBUTTON | WS_TABSTOP);
    s.DodajPotvrdu(kLevoIDesno + 1, ZA_PREVOD(L"Levo"), 322, 104, 40, BS_AUTORADIOBUTTON);
    s.DodajPotvrdu(kLevoIDesno + 2, ZA_PREVOD(L"Desno"), 364, 104, 40, BS_AUTORADIOBUTTON);
    // A static text that starts a group, so that the second radio group ends before it.
    s.Grupa(L"Static", -1, ZA_PREVOD(L"Dpl, levo ="), 265, 120, 50, 0);
    s.DodajPolje(kDplLevo, 315, 118);
    s.DodajTekst(-1, ZA_PREVOD(L"Dpl, desno ="), 265, 136, 50);
    s.DodajPolje(kDplDesno, 315, 134);
    s.DodajGrupu(ZA_PREVOD(L"Uredjivanje redosleda"), 5, 210, 130, 30);
    s.DodajDugme(kNaPocetak, L"", 10, 220, 28, 14);
    s.DodajDugme(kNazad, L"", 40, 220, 28, 14);
    s.DodajDugme(kNapred, L"", 70, 220, 28, 14);
    s.DodajDugme(kNaKraj, L"", 100, 220, 28, 14);
    s.DodajGrupu(ZA_PREVOD(L"Rotacija"), 140, 210, 50, 30);
    s.DodajDugme(kRotacija, L"", 150, 220, 30, 14);
    s.DodajGrupu(ZA_PREVOD(L"Labela"), 195, 210, 60, 30);
    s.DodajPolje(kLabela, 200, 222, 50);
    s.DodajPotvrdu(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 265, 160, 80, BS_CHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 260, 175, 155, 30);
    s.DodajKombo(kStilKote, 265, 187, 110);
    s.DodajDugme(kStilovi, L"", 380, 186, 30, 14);
    s.DodajGrupu(ZA_PREVOD(L"Tip kotiranja"), 260, 210, 155, 30);
    s.DodajKombo(kTipKotiranja, 265, 222, 145);
    s.DodajKombo(kGrupisanje, 5, 248, 130);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmera"), 140, 250, 35);
    s.DodajTekst(-1, L"$$1 : ", 178, 250, 15);
    // CBS_DROPDOWN lets the user type a scale that is not in the list; OnOK checks what was
    // entered.
    s.DodajKombo(kRazmera, 195, 248, 60, CBS_DROPDOWN);
    s.DodajTekst(kPozicija, L"$$Pos", 5, 266, 200);
    s.DodajTekst(kSkupina, L"", 210, 266, 40);
    s.RegistrujSaOk(module, 295, 305);
}

CVadjenjePresekaPoduznaSerijaDlg::CVadjenjePresekaPoduznaSerijaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_edRastojanje(this), m_edRastojanjeSegmenta(this), m_edDplLevo(this),
      m_edDplDesno(this)
{
    m_pregled.m_pVlasnik = this;
    // Two centimetres in drawing units: 0.02 in a drawing in metres, 2 in one in centimetres. A
    // value already set is kept.
    if (gm_dRastojanjeOplate < 0) gm_dRastojanjeOplate = 0.02 / MetaraPoJedinici();
}

INT_PTR CVadjenjePresekaPoduznaSerijaDlg::Prikazi()
{
    // The registered module supplies the resources for as long as the modal dialog runs.
    CResourceScope resursi(s_hModul);
    return DoModal();
}

// Puts the remembered choices back to their first state. The negative distance makes the next
// constructor compute it again, which matters when the next drawing has another unit: 2 from
// centimetres would be two metres in a drawing in metres.
void CVadjenjePresekaPoduznaSerijaDlg::PonistiZapamceno()
{
    gm_bCrtaSe = gm_bKote = 1;
    gm_dRastojanjeOplate = gm_dRazmera = -1;
    gm_nPolozajPloce = gm_nStranePloce = -1;
    gm_bPloca = 0;
    gm_dDplLevo = gm_dDplDesno = 0;
    gm_bRotacijaX = gm_bRotacijaY = gm_bGrupisanjePoCelomPreseku = 0;
    gTipKotiranjaPoprecnogPreseka = 0;
}

void CVadjenjePresekaPoduznaSerijaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kRastojanje, m_edRastojanje);
    DDX_Control(dx, kRastojanjeSegmenta, m_edRastojanjeSegmenta);
    DDX_Control(dx, kDplLevo, m_edDplLevo);
    DDX_Control(dx, kDplDesno, m_edDplDesno);
    DDX_Control(dx, kTipKotiranja, m_cbTipKotiranja);
    DDX_Control(dx, kRazmera, m_cbRazmera);
    DDX_Control(dx, kGrupisanje, m_cbGrupisanje);
    DDX_Control(dx, kStilKote, m_cbStilKote);
    DDX_Control(dx, kStilDimenzija, m_cbStilDimenzija);
    DDX_Control(dx, kRotacija, m_btnRotacija);
    DDX_Control(dx, kStilovi, m_btnStilovi);
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kRedosled[i], m_btnRedosled[i]);
    // These boxes and the two radio groups are the values UpdateData moves. The boxes for drawing,
    // dimensions and specification are kept by their handlers.
    DDX_Check(dx, kRotacijaX, gm_bRotacijaX);
    DDX_Check(dx, kRotacijaY, gm_bRotacijaY);
    DDX_Check(dx, kPloca, gm_bPloca);
    // With -1 DDX_Radio leaves the whole group unchecked.
    DDX_Radio(dx, kGore, gm_nPolozajPloce);
    DDX_Radio(dx, kLevoIDesno, gm_nStranePloce);
}

void CVadjenjePresekaPoduznaSerijaDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// Recomputes the formwork from the remembered values. Zero means it could not be made with them,
// and the callers that have just changed a value use that to put the old one back. The argument is
// 1 where the formwork starts again from the common distance and 0 where the offsets of single
// segments must survive.
int CVadjenjePresekaPoduznaSerijaDlg::Izracunaj(int resetujOfsete)
{
    return m_pregled.IzracunajOplatu(gm_bCrtaSe, gm_dRastojanjeOplate, resetujOfsete, gm_bPloca, gm_dDplLevo,
                                     gm_dDplDesno, gm_nPolozajPloce, gm_nStranePloce);
}

BOOL CVadjenjePresekaPoduznaSerijaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_btnRotacija.SetIcon(CButtonST::hIconGoreDole);
    m_btnStilovi.SetIcon(CButtonST::hIconStiloviKot);
    // In the order of kRedosled, as the loop pairs them by index.
    const HICON redosled[] = {CButtonST::hIconLevoPoc, CButtonST::hIconLevo2, CButtonST::hIconDesno2,
                              CButtonST::hIconDesnoKraj};
    for (int i = 0; i < 4; ++i)
        m_btnRedosled[i].SetIcon(redosled[i]);
    CheckDlgButton(kCrtaSe, gm_bCrtaSe ? BST_CHECKED : BST_UNCHECKED);
    if (!gm_bCrtaSe)
    {
        // Without formwork there is nothing to dimension, so that choice is dropped too.
        gm_bKote = 0;
        Omoguci(kKote, false);
        Omoguci(kRastojanje, false);
    }
    const int decimale = gfnAcuEditBrojDecimala(MetaraPoJedinici());
    for (CEditDoubleWithRange* e : {&m_edRastojanje, &m_edRastojanjeSegmenta, &m_edDplLevo, &m_edDplDesno})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
    CheckDlgButton(kKote, gm_bKote ? BST_CHECKED : BST_UNCHECKED);
    m_edRastojanje.SetRange(-100000, 100000);
    m_edRastojanje.SetValue(gm_dRastojanjeOplate);
    m_edRastojanjeSegmenta.SetRange(-100000, 100000);
    // Has a value just while a formwork segment is selected; PromenjenIzborSegmenta fills and
    // enables it.
    m_edRastojanjeSegmenta.SetEmpty();
    Omoguci(kRastojanjeSegmenta, false);
    CheckDlgButton(kSpecifikacija, m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    for (const wchar_t* t : kTipovi)
        m_cbTipKotiranja.AddString(gPyLang.Do(t));
    m_cbTipKotiranja.SetCurSel(gTipKotiranjaPoprecnogPreseka);
    CMisc::PostaviPoljeZaRazmeru(m_cbRazmera, gm_dRazmera);
    Izracunaj(1);
    // The formwork style list first: a remembered style is an item of it.
    CEntityStoreUtils::InitComboStilDimenz(m_cbStilDimenzija, m_idoviStilova, gm_bKote);
    // May replace the distance, the slab values and the offsets, so the slab fields below are
    // filled after it.
    ZapamcenaOplata();
    m_pregled.SetZoomAllGabarit(1);
    for (CEditDoubleWithRange* e : {&m_edDplLevo, &m_edDplDesno})
        e->SetRange(0, 100000);
    m_edDplLevo.SetValue(gm_dDplLevo);
    m_edDplDesno.SetValue(gm_dDplDesno);
    OmoguciPlocu();
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CString ime = d ? d->GetStilKoteR().DajDefaultNazivStila(PoprecniPresek, 0) : CString();
        // The name is copied into a string first, so the document can be closed before the list is
        // filled.
        if (d) mgr.closeobj(d);
        PopuniStiloveKote(ime);
    }
    m_pregled.OsveziRaspored(1, gm_bGrupisanjePoCelomPreseku);
    m_pregled.OsveziRaspored(0, 0);
    PopuniGrupisanje();
    PonudiRotaciju();
    PredloziLabelu();
    OmoguciRedosled();
    SipkaPodKursorom(CId(), 0);
    // Shows the boxes and radio buttons last, after the steps above may have changed their values.
    UpdateData(FALSE);
    return TRUE;
}

void CVadjenjePresekaPoduznaSerijaDlg::PredloziLabelu()
{
    CWnd* labela = GetDlgItem(kLabela);
    if (!labela) return;
    if (!CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka)
    {
        // OnOK looks at the visibility of this field, so hiding it leaves the label of the section
        // empty.
        labela->ShowWindow(SW_HIDE);
        return;
    }
    // The label after the last one placed, when that one is valid in the alphabet.
    const CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
    CRec rec(CString(), simbol.m_nTipAlfabeta);
    // The first label of the alphabet is the starting point and stays when nothing has been placed
    // yet or the last label does not belong to the alphabet. Otherwise the next one is offered:
    // after A, in an alphabet of letters, B.
    ResetSectionLabel(rec);
    if (!simbol.m_strLabela.IsEmpty() && SetSectionLabelIfValid(rec, simbol.m_strLabela))
        AdvanceSectionLabel(rec);
    labela->SetWindowText(rec.m_strTekst);
}

// Brings the slab controls in line with the formwork and slab boxes. It can write to the controls
// through UpdateData, so a handler must read them first or the user's latest click would be
// overwritten.
void CVadjenjePresekaPoduznaSerijaDlg::OmoguciPlocu()
{
    Omoguci(kPloca, gm_bCrtaSe != 0);
    if (!gm_bCrtaSe)
    {
        // A slab cannot stay on without the formwork it belongs to.
        gm_bPloca = 0;
        CheckDlgButton(kPloca, BST_UNCHECKED);
    }
    for (int i = 0; i < 4; ++i)
        Omoguci(kGore + i, gm_bPloca != 0);
    for (int i = 0; i < 3; ++i)
        Omoguci(kLevoIDesno + i, gm_bPloca != 0);
    // Turning the slab on needs a definite choice in both groups, so an unset one falls to its
    // first button.
    if (gm_bPloca && (gm_nPolozajPloce < 0 || gm_nStranePloce < 0))
    {
        if (gm_nPolozajPloce < 0) gm_nPolozajPloce = 0;
        if (gm_nStranePloce < 0) gm_nStranePloce = 0;
        UpdateData(FALSE);
    }
    // A side left out has its thickness field disabled: choice 1 leaves the left field open,
    // choice 2 the right one and choice 0 both.
    Omoguci(kDplLevo, gm_bPloca && gm_nStranePloce != 2);
    Omoguci(kDplDesno, gm_bPloca && gm_nStranePloce != 1);
}

void CVadjenjePresekaPoduznaSerijaDlg::CrtaSe()
{
    gm_bCrtaSe = !gm_bCrtaSe;
    CheckDlgButton(kCrtaSe, gm_bCrtaSe ? BST_CHECKED : BST_UNCHECKED);
    if (!gm_bCrtaSe)
    {
        // Turning the formwork off also clears the dimensions, and turning it on again does not
        // bring them back.
        gm_bKote = 0;
        CheckDlgButton(kKote, BST_UNCHECKED);
    }
    Omoguci(kKote, gm_bCrtaSe != 0);
    Omoguci(kRastojanje, gm_bCrtaSe != 0);
    // The dimension style is needed just when both the formwork and its dimensions are drawn.
    Omoguci(kStilDimenzija, gm_bCrtaSe && gm_bKote);
    OmoguciPlocu();
    // Takes the distance standing in the field, which may not be in the remembered value yet; an
    // empty field falls back to the remembered one. The offsets of the segments start again.
    m_pregled.IzracunajOplatu(gm_bCrtaSe,
                              m_edRastojanje.IsEmpty() ? gm_dRastojanjeOplate : m_edRastojanje.GetValue(), 1,
                              gm_bPloca, gm_dDplLevo, gm_dDplDesno, gm_nPolozajPloce, gm_nStranePloce);
    OsveziRastojanje();
    m_pregled.RequestRedraw();
}

void CVadjenjePresekaPoduznaSerijaDlg::OsveziRastojanje()
{
    // A nonzero result means that the segments have no common distance, so the field goes empty.
    // Otherwise the passed variable holds the common distance, which is then shown.
    if (m_pregled.SaberiOfsete(gm_dRastojanjeOplate))
    {
        m_edRastojanje.SetEmpty();
        return;
    }
    m_edRastojanje.SetValue(gm_dRastojanjeOplate);
    if (m_pregled.DajIzabraniSegment() >= 0) m_edRastojanjeSegmenta.SetValue(gm_dRastojanjeOplate);
}

BOOL CVadjenjePresekaPoduznaSerijaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (id == kGrupisanje && kod == CBN_SELCHANGE)
    {
        Grupisanje();
        return TRUE;
    }
    // Other notifications, such as those of the edit fields and the remaining lists, go to the
    // base class.
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    for (int i = 0; i < 4; ++i)
        if (id == kRedosled[i])
        {
            if (m_pregled.DajIzabranuTacku() >= 0) m_pregled.PomeriSipku(i);
            // The move changes the place of the bar in its row, and with it which directions
            // remain open.
            OmoguciRedosled();
            return TRUE;
        }
    switch (id)
    {
    case kCrtaSe:
        CrtaSe();
        return TRUE;
    case kKote:
        gm_bKote = !gm_bKote;
        CheckDlgButton(kKote, gm_bKote ? BST_CHECKED : BST_UNCHECKED);
        Omoguci(kStilDimenzija, gm_bKote != 0);
        return TRUE;
    case kSpecifikacija:
        m_bSpecifikacija = !m_bSpecifikacija;
        CheckDlgButton(kSpecifikacija, m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    case kStilovi:
        IzaberiStilKote();
        return TRUE;
    case kRotacija:
        Rotiraj();
        return TRUE;
    case kRotacijaX:
    case kRotacijaY:
        Ogledalo();
        return TRUE;
    case kPloca:
        // Has to come before OmoguciPlocu, which may write the remembered values back to the
        // controls.
        UpdateData(TRUE);
        OmoguciPlocu();
        Izracunaj(0);
        m_pregled.SetZoomAllGabarit(1);
        return TRUE;
    default:
        break;
    }
    // The ids of each group are consecutive, so a range test is enough to recognise a button.
    const bool polozaj = id >= kGore && id < kGore + 4, strane = id >= kLevoIDesno && id < kLevoIDesno + 3;
    if (polozaj || strane)
    {
        UpdateData(TRUE);
        if (Izracunaj(0)) m_pregled.SetZoomAllGabarit(1);
        // The choice of sides decides which thickness fields are open; the position of the slab
        // does not.
        if (strane) OmoguciPlocu();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The preview stores offsets from the common distance, while the field shows the full one: a
// distance of 2 and an offset of 0.5 appear as 2.5.
void CVadjenjePresekaPoduznaSerijaDlg::PromenjenIzborSegmenta(bool fokus)
{
    const int k = m_pregled.DajIzabranuOplatu(), s = m_pregled.DajIzabraniSegment();
    if (s < 0)
    {
        m_edRastojanjeSegmenta.SetEmpty();
        Omoguci(kRastojanjeSegmenta, false);
        return;
    }
    Omoguci(kRastojanjeSegmenta, true);
    m_edRastojanjeSegmenta.SetValue(gm_dRastojanjeOplate + m_pregled.DajOfset(k, s));
    // Selecting the whole text lets the next typed digit replace the old value.
    if (fokus)
    {
        m_edRastojanjeSegmenta.SetFocus();
        m_edRastojanjeSegmenta.SetSel(0, -1);
    }
}

// Turns the typed distance back into an offset and keeps it if the formwork can be made. With a
// common distance of 2, typing 3 stores an offset of 1.
void CVadjenjePresekaPoduznaSerijaDlg::RastojanjeSegmenta()
{
    const int k = m_pregled.DajIzabranuOplatu(), s = m_pregled.DajIzabraniSegment();
    if (s < 0 || m_edRastojanjeSegmenta.IsEmpty()) return;
    const double staro = m_pregled.DajOfset(k, s),
                 novo = m_edRastojanjeSegmenta.GetValue() - gm_dRastojanjeOplate;
    // Leaving the field without a real change must not cause a new calculation.
    if (CToler::Jednaki(staro, novo, CToler::gDefltTol)) return;
    // The offset has to be in the preview before Izracunaj, which works from it.
    m_pregled.PostaviOfset(k, s, novo);
    if (Izracunaj(0))
    {
        OsveziRastojanje();
        m_pregled.RequestRedraw();
        return;
    }
    // The old offset goes back to the preview and the field, and the second calculation restores
    // the formwork that belongs to it.
    m_pregled.PostaviOfset(k, s, staro);
    m_edRastojanjeSegmenta.SetValue(gm_dRastojanjeOplate + staro);
    Izracunaj(0);
}

// Serves both thickness fields; the references choose the side, so the code below writes straight
// to the remembered values.
void CVadjenjePresekaPoduznaSerijaDlg::DebljinaPloce(bool levo)
{
    double& ovaj = levo ? gm_dDplLevo : gm_dDplDesno;
    double& drugi = levo ? gm_dDplDesno : gm_dDplLevo;
    CEditDoubleWithRange& ed = levo ? m_edDplLevo : m_edDplDesno;
    CEditDoubleWithRange& edDrugi = levo ? m_edDplDesno : m_edDplLevo;
    const double staro = ovaj;
    ovaj = ed.GetValue();
    // With both sides chosen and the other one still 0, the first thickness entered counts for
    // both: 20 on the left also gives 20 on the right. A side that already has a value is not
    // touched.
    const bool kopija = ovaj != 0 && gm_nStranePloce == 0 && drugi == 0;
    if (kopija) drugi = ovaj;
    if (Izracunaj(0))
    {
        if (kopija) edDrugi.SetValue(drugi);
        m_pregled.SetZoomAllGabarit(1);
        return;
    }
    // The copy was made only over a 0, so 0 is its old value.
    if (kopija) drugi = 0;
    ovaj = staro;
    ed.SetValue(staro);
    // Brings the preview back to the thicknesses that were just restored.
    Izracunaj(0);
}

void CVadjenjePresekaPoduznaSerijaDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kRastojanje:
        if (m_edRastojanje.IsEmpty())
        {
            // Works on a copy, because SaberiOfsete can change its argument and the remembered
            // distance must stay as it is when the segments still differ.
            double a = gm_dRastojanjeOplate;
            if (m_pregled.SaberiOfsete(a)) return;
            gm_dRastojanjeOplate = a;
            m_edRastojanje.SetValue(gm_dRastojanjeOplate);
            return;
        }
        // An unchanged value ends here, since the calculation below would reset the offsets of
        // single segments.
        if (m_edRastojanje.GetValue() == gm_dRastojanjeOplate) return;
        gm_dRastojanjeOplate = m_edRastojanje.GetValue();
        Izracunaj(1);
        m_pregled.RequestRedraw();
        return;
    case kRastojanjeSegmenta:
        RastojanjeSegmenta();
        return;
    case kDplLevo:
    case kDplDesno:
        DebljinaPloce(id == kDplLevo);
        return;
    default:
        return;
    }
}

void CVadjenjePresekaPoduznaSerijaDlg::OnOK()
{
    UpdateData(TRUE);
    double razmera = 0;
    // A scale that cannot be read keeps the dialog open before the styles, the scale or the type
    // of dimensions are stored.
    if (!ProcitajRazmeruIzKomboa(*this, m_cbRazmera, razmera)) return;
    // A formwork dimensioned needs a style of the drawing; without dimensions none is made current.
    const int stil = m_cbStilDimenzija.GetCurSel();
    // The selection is -1 when nothing is chosen, so both limits are tested before it is used as
    // an index.
    const bool imaStil = stil >= 0 && stil < m_idoviStilova.GetSize();
    // The list is enabled when dimensions are drawn. When it is disabled, a missing style does not
    // hold the dialog open.
    if (!imaStil && m_cbStilDimenzija.IsWindowEnabled())
    {
        GotoDlgCtrl(&m_cbStilDimenzija);
        return;
    }
    // An empty field means the segments have different distances; the remembered one stays as the
    // base for their offsets.
    if (!m_edRastojanje.IsEmpty()) gm_dRastojanjeOplate = m_edRastojanje.GetValue();
    gTipKotiranjaPoprecnogPreseka = m_cbTipKotiranja.GetCurSel();
    gm_dRazmera = razmera;
    m_strStilKote = CKomboOplataIStilova::TekstKomboa(m_cbStilKote);
    CDefaultStilKoteEntiteta::Objekat().Postavi(PoprecniPresek, m_strStilKote, 0);
    m_strStilDimenzija = CKomboOplataIStilova::TekstKomboa(m_cbStilDimenzija);
    m_idStilDimenzija = imaStil ? m_idoviStilova[stil] : AcDbObjectId();
    // The chosen style becomes the current dimension style of the drawing; without a choice the
    // current one is left alone.
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase(); db && imaStil)
        db->setDimstyle(m_idStilDimenzija);
    // Reads the control's own visibility bit, which PredloziLabelu clears when section symbols are
    // switched off.
    if (CWnd* w = GetDlgItem(kLabela); w && (::GetWindowLongPtrW(w->m_hWnd, GWL_STYLE) & WS_VISIBLE))
        w->GetWindowText(m_strLabela);
    else
        m_strLabela.Empty();
    // Ends the dialog directly instead of through CDialog::OnOK, which would read the controls a
    // second time.
    EndDialog(IDOK);
}

void CVadjenjePresekaPoduznaSerijaDlg::PopuniGrupisanje()
{
    const int nacin = m_pregled.DajEngine().DajNacinGrupisanjaIstihPoz();
    m_cbGrupisanje.ResetContent();
    // The third item appears just while the engine is in mode 2, which the user can see here but
    // not choose.
    for (int i = 0; i < (nacin == 2 ? 3 : 2); ++i)
        m_cbGrupisanje.AddString(gPyLang.Do(kGrupisanja[i]));
    m_cbGrupisanje.SetCurSel(nacin);
}

void CVadjenjePresekaPoduznaSerijaDlg::Grupisanje()
{
    const int izbor = m_cbGrupisanje.GetCurSel();
    // Choosing the third item, or nothing, changes neither the engine nor the remembered grouping.
    if (izbor != 0 && izbor != 1) return;
    CPreseciSipkiSaUzengijom& engine = m_pregled.DajEngineW();
    engine.OdrediSkupineTacakaIstePozicije(izbor == 1);
    m_pregled.OsveziRaspored(0, 0);
    m_pregled.RequestRedraw();
    // Refilled because the mode is now 0 or 1 and the third item must disappear.
    PopuniGrupisanje();
    gm_bGrupisanjePoCelomPreseku = izbor == 1;
}

// Opens the order buttons according to the place of the selected bar in its row. It has to run
// after each selection or move, or the buttons would allow a step past the end.
void CVadjenjePresekaPoduznaSerijaDlg::OmoguciRedosled()
{
    // A section of this kind has no order to change, so the buttons are hidden and grouping is
    // closed.
    if (m_pregled.JePosebanPresek())
    {
        for (int id : kRedosled)
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
        Omoguci(kGrupisanje, false);
        return;
    }
    // With no bar selected, or a row outside the list, these values disable the four buttons.
    int k = -1, n = 0;
    const int i = m_pregled.DajIzabranuTacku();
    if (i >= 0)
    {
        const CPodaciTackeZaCrtanje& t = m_pregled.DajTacke()[i];
        const auto& pravci = m_pregled.DajEngine().DajNizPravaca();
        if (t.m_nRed >= 0 && t.m_nRed < pravci.GetSize())
        {
            k = t.m_nIndeksURedu;
            n = pravci[t.m_nRed].DajNizPodatakaTacaka().GetSize();
        }
    }
    // In a row of 3, place 0 allows the forward steps alone, place 1 both ways and place 2 the
    // backward steps alone. A row of 1 allows neither.
    Omoguci(kNaPocetak, k > 0);
    Omoguci(kNazad, k > 0);
    Omoguci(kNapred, k >= 0 && k + 1 < n);
    Omoguci(kNaKraj, k >= 0 && k + 1 < n);
}

void CVadjenjePresekaPoduznaSerijaDlg::PromenjenIzborSipke()
{
    OmoguciRedosled();
}

void CVadjenjePresekaPoduznaSerijaDlg::PromenjeneSkupine()
{
    PopuniGrupisanje();
}

// Shows the position under the cursor and its group. A null id leaves just the word for position
// and an empty group, which is also the state at the start.
void CVadjenjePresekaPoduznaSerijaDlg::SipkaPodKursorom(const CId& pozicija, int skupina)
{
    CString tekst(gPyLang.Do(L"Pozicija")), grupa;
    CBaseManager mgr;
    const CDokument* dokument = pozicija.IsNull() ? nullptr : CDokument::getR(mgr);
    const S4Object* o = dokument ? mgr.getobjR(pozicija) : nullptr;
    if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        const CPropis& propis = dokument->GetPropis();
        // The steel and then its bending item are looked up by the names kept in the position. If
        // either is missing, the diameter is shown as 0.
        const CCelikItem* celik = propis.GetCelik(p->GetStrCelik());
        const COblikovanjeArmatureItem* oblik = celik ? celik->GetOblArm(p->GetStrOblArm()) : nullptr;
        // The stored value is in metres: 0.012 becomes 12.
        const int precnik = oblik ? static_cast<int>(oblik->GetPrecnik() * 1000) : 0;
        const CString uzengija = p->GetUzengija() ? propis.GetCelikOznakaZaUzengijuUKotiStr() : CString();
        tekst.Format(L"%s (%d) %s\u00D8%d", static_cast<const wchar_t*>(CString(gPyLang.Do(L"Pozicija"))),
                     p->GetRedniBroj(), static_cast<const wchar_t*>(uzengija), precnik);
        grupa = CRomanNumber(skupina + 1).GetRomanValue();
    }
    // Closed after the texts are built, because they read from both the position and the document.
    if (o) mgr.closeobj(o);
    if (dokument) mgr.closeobj(dokument);
    if (CWnd* w = GetDlgItem(kPozicija)) w->SetWindowText(tekst);
    if (CWnd* w = GetDlgItem(kSkupina)) w->SetWindowText(grupa);
}

void CVadjenjePresekaPoduznaSerijaDlg::OnCancel()
{
    // Rotiraj writes the angle to the series at once, so cancelling puts the first one back. The
    // flag is tested first, since UgaoSerije relies on a series being in the list.
    if (m_bRotacija && UgaoSerije(nullptr) != m_dPocetniUgao) UgaoSerije(&m_dPocetniUgao);
    CDialog::OnCancel();
}

void CVadjenjePresekaPoduznaSerijaDlg::PopuniStiloveKote(const CString& ime)
{
    CKomboOplataIStilova::PopuniStilove(m_cbStilKote, PoprecniPresek, ime);
}

void CVadjenjePresekaPoduznaSerijaDlg::IzaberiStilKote()
{
    const int i = m_pfnStilKoteIzDijaloga(PoprecniPresek, CKomboOplataIStilova::TekstKomboa(m_cbStilKote));
    // A negative index leaves the list and its selection as they were.
    if (i >= 0) PopuniStiloveKote(CKomboOplataIStilova::ImeStila(PoprecniPresek, i));
}

void CVadjenjePresekaPoduznaSerijaDlg::PopuniPodatkeZaOplatu(CPodaciZaOplatu& podaci) const
{
    CArray<double> ofseti;
    const CArray<double, double>& uPregledu = m_pregled.DajOfsete();
    // Copied one by one, because the two array types differ in their second argument and cannot be
    // assigned.
    for (int i = 0; i < uPregledu.GetSize(); ++i)
        ofseti.Add(uPregledu[i]);
    // While the list has a window its text is used; afterwards the text stored by OnOK takes its
    // place, so the method also works once the dialog has closed.
    const CString stil = ::IsWindow(m_cbStilDimenzija.m_hWnd)
                             ? CKomboOplataIStilova::TekstKomboa(m_cbStilDimenzija)
                             : m_strStilDimenzija;
    podaci.PostaviPodatkeDijaloga(ofseti, gm_dRastojanjeOplate, gm_bPloca, gm_dDplLevo, gm_dDplDesno,
                                  gm_nPolozajPloce, gm_nStranePloce, stil);
}

// The reverse of PopuniPodatkeZaOplatu. The radio buttons are not set here; the UpdateData at the
// end of OnInitDialog shows them.
void CVadjenjePresekaPoduznaSerijaDlg::PreuzmiPodatkeZaOplatu(const CPodaciZaOplatu& podaci)
{
    CArray<double, double> ofseti;
    for (int i = 0; i < podaci.DajRastojanjaSegmenata().GetSize(); ++i)
        ofseti.Add(podaci.DajRastojanjaSegmenata()[i]);
    m_pregled.PostaviOfsete(ofseti);
    gm_dRastojanjeOplate = podaci.DajRastojanje();
    gm_bPloca = podaci.DajPlocu();
    gm_dDplLevo = podaci.DajPlocuLevo();
    gm_dDplDesno = podaci.DajPlocuDesno();
    gm_nPolozajPloce = podaci.DajPolozajPloce();
    gm_nStranePloce = podaci.DajStranePloce();
    // Without a window the values alone are taken over.
    if (!::IsWindow(m_hWnd)) return;
    m_edRastojanje.SetValue(gm_dRastojanjeOplate);
    CheckDlgButton(kPloca, gm_bPloca ? BST_CHECKED : BST_UNCHECKED);
    m_edDplLevo.SetValue(gm_dDplLevo);
    m_edDplDesno.SetValue(gm_dDplDesno);
    // A style that is not in the list leaves no selection, and OnOK then asks for one if the list
    // is enabled.
    int izabran = -1;
    for (int i = 0; i < m_cbStilDimenzija.GetCount() && izabran < 0; ++i)
        if (CKomboOplataIStilova::Tekst(m_cbStilDimenzija, i) == podaci.DajStilKote()) izabran = i;
    m_cbStilDimenzija.SetCurSel(izabran);
}

// Looks for formwork stored earlier for the same stirrups, outlines and current settings, and
// takes over its values when found.
void CVadjenjePresekaPoduznaSerijaDlg::ZapamcenaOplata()
{
    // The memory exists while the module is set up.
    if (m_pregled.JePosebanPresek() || !CZbirkaRasporeedaSipaka::gCritSec.Postoji()) return;
    const OCArray<CPodaciSerijeZaPresek>& serije = m_pregled.DajSerije();
    OCArray<CPodaciUzengijeRasporeda> uzengije;
    OCArray<CPoliLinija2d> obrisi;
    CPodaciUzengijeRasporeda::Napravi(uzengije, serije);
    CPodaciSerijeZaPresek::DajOplateU2d(serije, obrisi);
    CPodaciZaOplatu kljuc, nadjen;
    kljuc.PostaviOplate(uzengije, obrisi);
    // The key is completed with the current dialog values, so this must follow the filling of the
    // style list.
    PopuniPodatkeZaOplatu(kljuc);
    if (!CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.NagjiJednakePodatke(kljuc, nadjen)) return;
    PreuzmiPodatkeZaOplatu(nadjen);
    // The argument 0 keeps the offsets that have just been taken over.
    Izracunaj(0);
}

void CVadjenjePresekaPoduznaSerijaDlg::PonudiRotaciju()
{
    m_bRotacija = 0;
    const OCArray<CPodaciSerijeZaPresek>& serije = m_pregled.DajSerije();
    // Turning works on one stored series; several series, or one without an id, leave the button
    // hidden.
    if (serije.GetSize() == 1 && !serije[0].m_idSerije.IsNull())
    {
        CBaseManager mgr;
        const S4Entity* e = mgr.getentR(serije[0].m_idSerije);
        if (auto* serija = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e))
        {
            const S4Object* o = serija->GetParent().IsNull() ? nullptr : mgr.getobjR(serija->GetParent());
            if (auto* p = dynamic_cast<const CPozicijaSipke*>(o))
            {
                const CGeometrijaSipke& g = p->GetGeometrijuSipke();
                // A bar given as a straight polyline is not offered the turn; a bent polyline and
                // the other kinds of geometry are.
                m_bRotacija = g.GetTip() != tgsPoli || !g.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol);
            }
            if (o) mgr.closeobj(o);
            // Kept for OnCancel, so it is read before the user can turn anything.
            m_dPocetniUgao = serija->GetUgao();
        }
        if (e) mgr.closeent(e);
    }
    if (!m_bRotacija)
        if (CWnd* w = GetDlgItem(kRotacija)) w->ShowWindow(SW_HIDE);
}

// Reads the angle when given null and sets it first when given a value, opening the series for
// writing just in that case. The list of series must not be empty.
double CVadjenjePresekaPoduznaSerijaDlg::UgaoSerije(const double* postavi)
{
    const CId& id = m_pregled.DajSerije()[0].m_idSerije;
    CBaseManager mgr;
    S4Entity* e = postavi ? mgr.getentW(id) : mgr.getentR(id);
    auto* serija = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(e);
    // Returned when the entity is not a series of this type; it compares unequal to any number.
    double ugao = std::nan("");
    if (serija)
    {
        if (postavi) serija->SetUgao(*postavi);
        ugao = serija->GetUgao();
    }
    if (e) mgr.closeent(e);
    return ugao;
}

void CVadjenjePresekaPoduznaSerijaDlg::Rotiraj()
{
    if (!m_bRotacija) return;
    double ugao = UgaoSerije(nullptr) + std::numbers::pi / 2;
    // Keeps the angle at or below pi: 3/4 pi plus a quarter turn is 5/4 pi, which becomes -3/4 pi.
    if (ugao > std::numbers::pi) ugao -= 2 * std::numbers::pi;
    UgaoSerije(&ugao);
    // Taken as a copy, so that the preview is not handed its own array while it replaces its
    // series.
    const OCArray<CPodaciSerijeZaPresek> serije = m_pregled.DajSerije();
    m_pregled.PostaviSerije(serije, m_sipke, m_parametri);
    // Thicknesses entered for the earlier shape are cleared when the formwork cannot be made for
    // the turned one. With both sides chosen this happens just if both thicknesses are nonzero.
    if (!Izracunaj(1) && (gm_nStranePloce != 0 || (gm_dDplLevo != 0 && gm_dDplDesno != 0)))
    {
        gm_dDplLevo = gm_dDplDesno = 0;
        m_edDplLevo.SetValue(0);
        m_edDplDesno.SetValue(0);
    }
    // The turn can move bars to other places, so the arrangement is renewed before the order
    // buttons are set.
    m_pregled.OsveziRaspored(1, gm_bGrupisanjePoCelomPreseku);
    m_pregled.OsveziRaspored(0, 0);
    m_pregled.SetZoomAllGabarit(1);
    OmoguciRedosled();
}

void CVadjenjePresekaPoduznaSerijaDlg::Ogledalo()
{
    UpdateData(TRUE);
    CTransform t;
    // Mirroring over the XZ plane flips Y and over the YZ plane flips X; with both boxes checked
    // the view is turned by 180 degrees.
    if (gm_bRotacijaX) t.Simetrija(CRavan::ravanxz);
    if (gm_bRotacijaY) t.Simetrija(CRavan::ravanyz);
    // Changes how the preview is displayed; the series keep their geometry.
    m_pregled.m_prikaz = t;
    m_pregled.SetZoomAllGabarit(1);
}
