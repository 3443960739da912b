/*
 * Runs the dialog that picks a typical mesh shape for a cross-section, edits its dimensions,
 * covers and mirroring, and tiles it with sheets from a chosen formwork position. The controls are
 * declared in a template, bound in DoDataExchange and filled in OnInitDialog; after that
 * OnCommand, OnNotify and the focus and grid callbacks route each action to a small handler. Most
 * handlers change the shape held by m_pregled or a panel value, then call
 * OsveziPodatkePoplocavanja, which rebuilds the tiling record from the controls. OnOK copies that
 * record and the chosen position into m_bafer. Static members carry the last accepted shape,
 * covers and mirroring to the next opening, so the load order in OnInitDialog matters.
 */
#include "cmdmeshes/DlgMrezaUPresekuTipska.h"
#include "coresvc/FileUtil.h"
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "cmdmeshes/UzorakKoteMreze.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/core/KomboOplataIStilova.h"

#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/MatricaOblika.h"
#include "command/typical/UnosTipskogOblika.h"
#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/Dokument.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"

#include <algorithm>

// Static, so it outlives the dialog: OnOK stores the accepted shape here and the next OnInitDialog
// prefers it to the active catalogue shape. It holds no polylines until a first OK.
CTipskiLinEnt CDlgMrezaUPresekuTipska::m_zadnjiOblik;
// Shared by every opening of the dialog; its laps feed the label sample, and each tiling record
// starts as a copy of it.
CPodaciPoplocavanja CDlgMrezaUPresekuTipska::m_poplocavanje;
// Order is common, top, bottom, left, right. The edit arrays in OnInitDialog and OnOK must keep
// the same order, since both go by index.
double CDlgMrezaUPresekuTipska::m_zastite[5] = {0, 0, 0, 0, 0};
int CDlgMrezaUPresekuTipska::m_bRotacijaX = 0;
int CDlgMrezaUPresekuTipska::m_bRotacijaY = 0;

namespace
{
using D = CDlgMrezaUPresekuTipska;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Unlike the auto styles, BS_3STATE does not change its own check mark on a click, so every box
// made with it needs a handler that sets the state.
const DWORD kTroStanje = BS_3STATE;

// Coordinates are dialog units, not pixels. The tiling column is laid out to the right of the
// covers at full width, which lets both be edited without overlap; Suzi brings them together at
// run time.
void Sablon(HINSTANCE module)
{
    CSablonDijaloga s(D::IDD, ZA_PREVOD(L"Mreza u poprecnom preseku - tipska"), 720, 302, 50);
    // The formwork, its positions, the comment, the style and the cutting index.
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    s.DodajKombo(1096, 10, 12, 130);
    s.DodajDugme(22012, L"", 146, 11, 24, 14, 0);
    s.Dodaj({L"Static", L"", 10001, WS_CHILD | WS_VISIBLE, 0, RECT{5, 34, 170, 118}});
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 5, 156, 120, 28);
    s.DodajKombo(1033, 10, 166, 110, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 129, 156, 46, 28);
    s.DodajDugme(2028, L"", 138, 165, 28);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 5, 186, 170, 74);
    s.DodajKombo(1032, 10, 196, 130);
    s.DodajDugme(22011, L"", 146, 195, 24);
    s.DodajPregled(1026, 10, 212, 160, 44);
    s.DodajDugme(2030, L"", 5, 266, 40, 16);
    s.DodajPotvrdu(D::kIdIndeksSecenja, ZA_PREVOD(L"Indeks secenja"), 48, 269, 88, kTroStanje);
    s.DodajPolje(2014, 137, 268, 38);

    // The shape page, the view and the preview.
    s.Dodaj({L"Static", ZA_PREVOD(L"Ovde ce biti rasporedjeno 5 slicica za izbor tipskih mreza u preseku."),
             D::kIdMatrica, WS_CHILD | WS_VISIBLE, 0, RECT{180, 4, 262, 92}});
    s.DodajDugme(D::kIdPrethodna, L"", 446, 8, 14);
    s.DodajDugme(D::kIdSledeca, L"", 446, 78, 14);
    s.DodajKombo(D::kIdPrikaz, 180, 101, 200);
    s.DodajPregled(D::kIdPregled, 180, 116, 280, 148);
    s.DodajPotvrdu(D::kIdOblast, ZA_PREVOD(L"Oblast poplocavanja"), 180, 270, 120, kTroStanje);
    s.DodajPolje(2015, 302, 269, 46);

    // The covers, the value of the pick and the mirroring.
    struct SZastita
    {
        int labela, edit;
        const wchar_t* tekst;
    };
    const SZastita zastite[] = {{2041, D::kIdZajednicki, ZA_PREVOD(L"a =")},
                                {2129, D::kIdGore, ZA_PREVOD(L"a gore =")},
                                {2130, D::kIdDole, ZA_PREVOD(L"a dole =")},
                                {2131, D::kIdLevo, ZA_PREVOD(L"a levo =")},
                                {2132, D::kIdDesno, ZA_PREVOD(L"a desno =")}};
    for (int i = 0; i < 5; ++i)
    {
        // Rows step by 16 units, so the five covers stand at y = 14, 30, 46, 62 and 78, inside the
        // group box that ends at 100.
        const int y = 14 + 16 * i;
        s.DodajTekst(zastite[i].labela, zastite[i].tekst, 470, y + 2, 50);
        s.DodajPolje(zastite[i].edit, 524, y, 56);
    }
    s.DodajPolje(D::kIdVrednost, 470, 114, 70);
    s.DodajTekst(1049, L"", 544, 116, 36);
    // The two mirroring boxes are automatic: Windows has already flipped the mark when the click
    // arrives, so NaRotaciju does not toggle them.
    s.DodajPotvrdu(D::kIdRotacijaX, ZA_PREVOD(L"Rotacija oko X ose"), 470, 146, 110, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(D::kIdRotacijaY, ZA_PREVOD(L"Rotacija oko Y ose"), 470, 160, 110, BS_AUTOCHECKBOX);

    // The tiling column, moved over the covers when the dialog opens.
    s.DodajTekst(2095, ZA_PREVOD(L"Tolerancija"), 596, 16, 56);
    s.DodajPolje(2094, 654, 14, 52);
    s.DodajPotvrdu(2096, ZA_PREVOD(L"Auto"), 596, 32, 40, kTroStanje);
    s.DodajTekst(2098, L"$$B", 596, 46, 12);
    s.DodajKombo(2097, 610, 44, 38);
    s.DodajTekst(2100, L"$$L", 652, 46, 12);
    s.DodajKombo(2099, 666, 44, 38);
    s.DodajPotvrdu(2101, ZA_PREVOD(L"Cik - cak"), 596, 62, 58, kTroStanje);
    // WS_GROUP starts a new radio group here, so choosing one of these two buttons clears the
    // other.
    s.DodajPotvrdu(2085, L"$$B", 656, 62, 24, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(2087, L"$$L", 682, 62, 24, BS_AUTORADIOBUTTON);
    s.DodajTekst(2089, L"$$B = ", 598, 92, 20);
    s.DodajPolje(2040, 622, 90, 60);
    s.DodajTekst(2090, L"$$L = ", 598, 108, 20);
    s.DodajPolje(2018, 622, 106, 60);
    s.DodajTekst(2079, L"$$dB = ", 598, 138, 22);
    s.DodajPolje(2073, 622, 136, 60);
    s.DodajTekst(2072, L"$$dL = ", 598, 154, 22);
    s.DodajPolje(2074, 622, 152, 60);
    s.DodajPotvrdu(D::kIdUpravno, ZA_PREVOD(L"Upravno"), 596, 176, 100, kTroStanje);
    s.DodajPotvrdu(D::kIdObrnuto, ZA_PREVOD(L"Obrnuti smer"), 596, 190, 100, kTroStanje);

    // The group boxes the dialog reaches by id.
    const DWORD grupa = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    // Suzi measures this box and the tiling box by id to find how far the column must move, so the
    // right edges of the two decide the final layout.
    s.Dodaj({L"Button", ZA_PREVOD(L"Zastitni sloj"), D::kIdGrupaZastite, grupa, 0, RECT{465, 2, 120, 98}});
    s.Dodaj({L"Button", L"", D::kIdGrupaVrednosti, grupa, 0, RECT{465, 102, 120, 30}});
    s.Dodaj({L"Button", L"", 2135, grupa, 0, RECT{465, 136, 120, 38}});
    s.Dodaj(
        {L"Button", ZA_PREVOD(L"Poplocavanje"), D::kIdGrupaPoplocavanja, grupa, 0, RECT{590, 2, 120, 76}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Dimenzije table"), 2114, grupa, 0, RECT{590, 80, 120, 44}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Preklopi"), 2115, grupa, 0, RECT{590, 126, 120, 44}});
    s.Registruj(module, 470, 280);
}

CArray<int> Niz(std::initializer_list<int> ids)
{
    CArray<int> niz;
    for (int id : ids)
        niz.Add(id);
    return niz;
}

// Unchecked from any other state, else checked.
bool Prebaci(CButton& check)
{
    // Returns the new state, so callers can enable or fill the dependent field from it. An
    // indeterminate box becomes checked.
    const bool sada = check.GetCheck() != BST_CHECKED;
    check.SetCheck(sada ? BST_CHECKED : BST_UNCHECKED);
    return sada;
}

// Swaps two fields together with their emptiness: 3 and an empty field become an empty field and
// 3, rather than 3 turning into some number read from an empty field.
void Zameni(CEditDoubleWithRange& a, CEditDoubleWithRange& b)
{
    // Both fields are read in full before either is written; otherwise the second write would copy
    // back the value just set.
    const bool praznoA = a.IsEmpty(), praznoB = b.IsEmpty();
    const double va = a.GetValue(), vb = b.GetValue();
    praznoB ? a.SetEmpty(true) : a.SetValue(vb, true);
    praznoA ? b.SetEmpty(true) : b.SetValue(va, true);
}
} // namespace

// Ids that Suzi shifts and PrikaziKontrole shows in the tiling view. Both skip an id that has no
// window, but a tiling control left out of the list would stay at its template place and ignore
// the view.
CArray<int> const& CDlgMrezaUPresekuTipska::KontroleKolonePoplocavanja()
{
    static const CArray<int> ids =
        Niz({2113, 2095, 2094, 2098, 2100, 2096, 2101, 2085, 2087, 2097, 2099, 2114,
             2089, 2090, 2040, 2018, 2115, 2079, 2072, 2074, 2073, 1073, 1081});
    return ids;
}

// Ids shown only in the geometry view, in the area that the tiling column takes over in its own
// view. A control added to the covers or the picked value belongs here too.
CArray<int> const& CDlgMrezaUPresekuTipska::KontroleGeometrije()
{
    static const CArray<int> ids = Niz({1044, 1045, 2041, 1074, 2129, 1077, 2130, 1080, 2131, 1078, 2132,
                                        1079, 2133, 2134, 1049, 1048, 2135, 1075, 1076});
    return ids;
}

void CDlgMrezaUPresekuTipska::RegistrujResurse(HINSTANCE module)
{
    Sablon(module);
}

CDlgMrezaUPresekuTipska::CDlgMrezaUPresekuTipska(STipskaMrezaUPresekuTrBuffer& bafer, CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_previewKota(Mreza, tiNema, tgsPoli), m_btnBocneTacke(this),
      m_edZajednicki(this), m_edGore(this), m_edDole(this), m_edLevo(this), m_edDesno(this),
      m_edVrednost(this), m_edIndeks(this), m_edOblast(this), m_edB(this), m_edL(this), m_edDB(this),
      m_edDL(this), m_edToler(this), m_bafer(bafer), m_fnIzgled(gfnStartDlgPrikazEntitetaIzDijaloga)
{
    m_pregled.m_pDlg = this;
    m_pregled.m_pTipskiRoditelj = this;
}

CDlgMrezaUPresekuTipska::~CDlgMrezaUPresekuTipska() = default;

// Binds controls to members and transfers no values; the handlers read and write the controls
// directly. Nothing may touch a bound member before the base OnInitDialog has run this.
void CDlgMrezaUPresekuTipska::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1096, m_cbOplata);
    DDX_Control(dx, 22012, m_btnOplate);
    DDX_Control(dx, 1033, m_cbKomentar);
    DDX_Control(dx, 2028, m_btnIzgled);
    DDX_Control(dx, 1026, m_previewKota);
    DDX_Control(dx, 1032, m_cbStil);
    DDX_Control(dx, 22011, m_btnStilovi);
    DDX_Control(dx, 2030, m_btnBocneTacke);
    DDX_Control(dx, kIdMatrica, m_stMatrica);
    DDX_Control(dx, kIdPrethodna, m_btnPrethodna);
    DDX_Control(dx, kIdSledeca, m_btnSledeca);
    DDX_Control(dx, kIdPrikaz, m_cbPrikaz);
    DDX_Control(dx, kIdPregled, m_pregled);
    DDX_Control(dx, kIdZajednicki, m_edZajednicki);
    DDX_Control(dx, kIdGore, m_edGore);
    DDX_Control(dx, kIdDole, m_edDole);
    DDX_Control(dx, kIdLevo, m_edLevo);
    DDX_Control(dx, kIdDesno, m_edDesno);
    DDX_Control(dx, kIdVrednost, m_edVrednost);
    DDX_Control(dx, 1049, m_stVrednost);
    DDX_Control(dx, kIdRotacijaX, m_chkRotacijaX);
    DDX_Control(dx, kIdRotacijaY, m_chkRotacijaY);
    DDX_Control(dx, kIdIndeksSecenja, m_chkIndeks);
    DDX_Control(dx, 2014, m_edIndeks);
    DDX_Control(dx, kIdOblast, m_chkOblast);
    DDX_Control(dx, 2015, m_edOblast);
    DDX_Control(dx, 2040, m_edB);
    DDX_Control(dx, 2018, m_edL);
    DDX_Control(dx, 2073, m_edDB);
    DDX_Control(dx, 2074, m_edDL);
    DDX_Control(dx, 2094, m_edToler);
    DDX_Control(dx, 2096, m_chkAuto);
    DDX_Control(dx, 2097, m_cbAutoB);
    DDX_Control(dx, 2099, m_cbAutoL);
    DDX_Control(dx, 2101, m_chkCikCak);
    DDX_Control(dx, 2085, m_rbCikCakB);
    DDX_Control(dx, 2087, m_rbCikCakL);
    DDX_Control(dx, kIdUpravno, m_chkUpravno);
    DDX_Control(dx, kIdObrnuto, m_chkObrnuto);
}

// The steps depend on one another: shapes are loaded before cells are filled, the formwork before
// its positions, and the row before sheet sizes and tiling. Moving one up makes it work on empty
// data.
BOOL CDlgMrezaUPresekuTipska::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_stMatrica.SetWindowText(L"");
    // Runs while both columns still have their template positions, because the shift is measured
    // from them.
    Suzi();
    gPyLang.TranslateDialog(m_hWnd, 1);

    CIkoneDijaloga::Ikone(*this, true, m_btnOk, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    m_btnPrethodna.SetIcon(CButtonST::hIconGore2);
    m_btnSledeca.SetIcon(CButtonST::hIconDole2);
    m_btnIzgled.ShowWindow(SW_SHOW);

    m_pregled.m_pDlg = this;
    m_pregled.m_pTipskiRoditelj = this;
    PozicijeMrezeUPreseku::PostaviOlovke(m_pregled.m_crtezMreza);
    NapraviGrid();

    UcitajOblike();
    // Indexes m_oblici, which UcitajOblike has just filled and which holds at least one shape by
    // then.
    const int aktivni = CBazaTipskihObjekata::gm_nActiveMrezaUPreseku;
    // The shape accepted last time wins over the catalogue; on the first opening it has no
    // polylines, so the active catalogue shape is taken.
    UcitajOblik(m_zadnjiOblik.DajBrojPoliLinija() > 0 ? m_zadnjiOblik : m_oblici[aktivni]);
    NapraviCelije();
    PopuniStranu();
    Omoguci();

    const int decimala = gfnAcuEditBrojDecimala(Mpj());
    for (CEditDoubleWithRange* e : {&m_edZajednicki, &m_edGore, &m_edDole, &m_edLevo, &m_edDesno})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimala);

    m_edIndeks.SetRange(1, 9999);
    m_edIndeks.SetValue(m_nIndeksSecenja);
    m_edB.EnableWindow(FALSE);
    m_edL.EnableWindow(FALSE);
    // The index and area fields follow one rule from here on: a field is enabled and filled only
    // while its box is checked.
    m_chkIndeks.SetCheck(BST_UNCHECKED);
    m_edIndeks.EnableWindow(FALSE);
    m_edIndeks.SetEmpty(true);
    m_edOblast.SetMinRange(0);
    m_chkOblast.SetCheck(BST_UNCHECKED);
    m_edOblast.EnableWindow(FALSE);
    m_edOblast.SetEmpty(true);

    // Both lists get the same seven entries, the first of them empty.
    for (CComboBox* c : {&m_cbAutoB, &m_cbAutoL})
        for (const wchar_t* t : {L"", L"1/4;1/3", L"1/3;1/2", L"1/4", L"1/3", L"1/2", L"1"})
            c->AddString(t);
    m_chkUpravno.SetCheck(BST_CHECKED);
    m_chkObrnuto.SetCheck(BST_UNCHECKED);
    PrikaziOpcijePoplocavanja();

    // PopuniOplate settles m_idOplata, which PopuniPozicije then uses to list the positions and
    // choose a row.
    PopuniOplate();
    PopuniStilove(PozicijeMrezeUPreseku::PodrazumevaniStil());
    PopuniKomentare();
    if (m_cbOplata.GetCurSel() >= 0) PopuniPozicije();

    // The area box starts unchecked, so the view list opens without the tiling entry and on the
    // geometry view.
    PopuniPrikaze(false, 0);
    m_pregled.m_nSadrzaj = 0;

    CEditDoubleWithRange* edits[5] = {&m_edZajednicki, &m_edGore, &m_edDole, &m_edLevo, &m_edDesno};
    for (int i = 0; i < 5; ++i)
        edits[i]->SetValue(m_zastite[i], true);
    CTipskiLinEnt& oblik = m_pregled.m_tipskiOblik;
    // UcitajOblik has already pushed the cover fields into the shape, but before they were filled;
    // the remembered covers are therefore written into it here.
    oblik.SetOfsetGore(m_zastite[1]);
    oblik.SetOfsetDole(m_zastite[2]);
    oblik.SetOfsetLevo(m_zastite[3]);
    oblik.SetOfsetDesno(m_zastite[4]);
    // Remembers the common cover already applied, so leaving that field unchanged does not
    // overwrite the four sides.
    m_dZajednicki = m_zastite[0];

    // Only the marks are restored. The shape in m_zadnjiOblik was saved after mirroring, so
    // mirroring it again here would turn it back. SetCheck sends no click, so NaRotaciju does not
    // run.
    m_chkRotacijaX.SetCheck(m_bRotacijaX ? BST_CHECKED : BST_UNCHECKED);
    m_chkRotacijaY.SetCheck(m_bRotacijaY ? BST_CHECKED : BST_UNCHECKED);

    // Sheet sizes must reach the panel first, because the tiling below reads them from the edit
    // fields.
    PreuzmiDimenzijeTable();
    OsveziPodatkePoplocavanja();

    // Ties the button to m_nBocneTacke, which OnEnumChosen reads later instead of its own
    // argument.
    m_btnBocneTacke.SetEnumSource(&m_nBocneTacke);
    m_btnBocneTacke.PostaviOsveziRoditelja(0);

    OsveziPregledKote();
    PrikaziKontrole();
    m_pregled.SetZoomAllGabarit(1);
    m_previewKota.PopuniKorisnickiZadatePodatkeCrtanja(g_parametriIzgledaMrezePopPresek);
    m_previewKota.RequestRedraw();
    // TRUE lets Windows put the focus on the first control.
    return TRUE;
}

// Slides the tiling column over the covers and narrows the window by the same amount. In template
// units the right edges are 710 and 585, so the shift is 125: the group box at 590 lands on 465
// and the width 720 becomes 595.
void CDlgMrezaUPresekuTipska::Suzi()
{
    CWnd* poplocavanje = GetDlgItem(kIdGrupaPoplocavanja);
    CWnd* zastita = GetDlgItem(kIdGrupaZastite);
    S4_ASSERT(poplocavanje && zastita);
    CRect a, b;
    poplocavanje->GetWindowRect(&a);
    zastita->GetWindowRect(&b);
    // Both rectangles are in screen pixels, so their difference can be used as a client distance
    // as well.
    m_nSuzenje = a.right - b.right;
    CArray<int> const& ids = KontroleKolonePoplocavanja();
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CWnd* w = GetDlgItem(ids[i]);
        if (!w) continue;
        CRect r;
        w->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates while MoveWindow expects those of the parent's
        // client area; without the conversion the controls would land off by the window's
        // position.
        ScreenToClient(&r);
        w->MoveWindow(r.left - m_nSuzenje, r.top, r.Width(), r.Height());
    }
    CRect prozor;
    GetWindowRect(&prozor);
    // SWP_NOMOVE makes the zero position ignored, so only the width changes.
    SetWindowPos(nullptr, 0, 0, prozor.Width() - m_nSuzenje, prozor.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

// View 0 shows the covers and the picked value, the tiling view shows its column, and the two mesh
// views in between show neither. The two sets share the same space, so they must never be visible
// together.
void CDlgMrezaUPresekuTipska::PrikaziKontrole()
{
    const int prikaz = m_pregled.m_nSadrzaj;
    CArray<int> const& geometrija = KontroleGeometrije();
    for (int i = 0; i < geometrija.GetSize(); ++i)
        if (CWnd* w = GetDlgItem(geometrija[i])) w->ShowWindow(prikaz == 0 ? SW_SHOW : SW_HIDE);
    // Stays 0 when no document can be opened, which keeps the reverse direction box hidden.
    int savijanje = 0;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            savijanje = d->DajSavijanjeMrezUPreseku();
            mgr.closeobj(d);
        }
    }
    CArray<int> const& kolona = KontroleKolonePoplocavanja();
    for (int i = 0; i < kolona.GetSize(); ++i)
    {
        // The reverse direction box needs both the tiling view and a nonzero bending setting in
        // the document.
        const bool vidljiv = prikaz == kPrikazPoplocavanja && (kolona[i] != kIdObrnuto || savijanje);
        if (CWnd* w = GetDlgItem(kolona[i])) w->ShowWindow(vidljiv ? SW_SHOW : SW_HIDE);
    }
}

// Rebuilds the list and selects izbor. The tiling entry goes last, at index 3, because the
// selected index is used directly as m_nSadrzaj. SetCurSel sends no CBN_SELCHANGE, so a caller
// that changes the view must call PromenaPrikaza itself.
void CDlgMrezaUPresekuTipska::PopuniPrikaze(bool saPoplocavanjem, int izbor)
{
    m_cbPrikaz.ResetContent();
    m_cbPrikaz.AddString(gPyLang.Do(ZA_PREVOD(L"Geometrija mreze u preseku")));
    m_cbPrikaz.AddString(gPyLang.Do(ZA_PREVOD(L"Mreze iz izabrane oplate")));
    m_cbPrikaz.AddString(gPyLang.Do(ZA_PREVOD(L"Sve mreze")));
    if (saPoplocavanjem) m_cbPrikaz.AddString(gPyLang.Do(ZA_PREVOD(L"Poplocavanje")));
    m_cbPrikaz.SetCurSel(izbor);
}

void CDlgMrezaUPresekuTipska::PromenaPrikaza()
{
    // With nothing selected GetCurSel returns -1, which is taken as the geometry view.
    m_pregled.m_nSadrzaj = std::max(0, m_cbPrikaz.GetCurSel());
    m_pregled.m_idOplate = m_idOplata;
    if (ImaRed()) m_pregled.m_idPozicije = m_pozicije[m_nIzabraniRed - 1];
    m_pregled.SetZoomAllGabarit(1);
    PrikaziKontrole();
}

// Toggles the area box and everything that hangs on it. UcitajOblik and ProcitajVrednost also call
// it to switch the area off, and they check first that the box is on, since a call with it off
// would switch it on.
void CDlgMrezaUPresekuTipska::NaOblast()
{
    const bool sada = Prebaci(m_chkOblast);
    m_edOblast.EnableWindow(sada);
    // Read before PopuniPrikaze empties the list, so the current view can be selected again.
    const int c = m_cbPrikaz.GetCurSel();
    if (sada)
    {
        // A negative m_dOblast means that no length is stored, and the field is then left empty.
        m_dOblast >= 0 ? m_edOblast.SetValue(m_dOblast, true) : m_edOblast.SetEmpty(true);
        // A length above the tolerance opens the tiling view at once; with none or zero, the
        // current view stays and only the extra entry appears.
        PopuniPrikaze(true, m_dOblast > Tol().GetTackaToler() ? kPrikazPoplocavanja : c);
        OsveziPodatkePoplocavanja();
    }
    else
    {
        // The length is parked while the box is off. With 250 in the field, unchecking stores 250
        // and empties the field; checking again brings 250 back and shows the tiling.
        m_dOblast = m_edOblast.IsEmpty() ? -1 : m_edOblast.GetValue();
        m_edOblast.SetEmpty(true);
        // The tiling entry disappears with the area, so that view falls back to geometry while the
        // others keep their index.
        PopuniPrikaze(false, c == kPrikazPoplocavanja ? 0 : c);
    }
    PromenaPrikaza();
}

// Both directions must be resolved. Tiling along the shape's own lines and the area box depend on
// this.
bool CDlgMrezaUPresekuTipska::OdredjenOblik() const
{
    const CTipskiLinEnt& t = m_pregled.m_tipskiOblik;
    return t.JeliOdredjenaDuzinaPoX() && t.JeliOdredjenaDuzinaPoY();
}

// The shape page.

void CDlgMrezaUPresekuTipska::UcitajOblike()
{
    CBazaTipskihObjekata baza;
    baza.Load(etoMrezaUPreseku);
    m_oblici = baza.m_niz;
    // An empty catalogue gets one straight line from (0,0) to (10,0), so that the code indexing
    // m_oblici finds a shape.
    if (m_oblici.GetSize() == 0)
    {
        CPoliLinija2d linija;
        linija.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), Tol(), false);
        OCArray<CPoliLinija2d> poli;
        poli.Add(linija);
        CTipskiLinEnt prava;
        prava.Init(poli, 1, Tol());
        m_oblici.Add(prava);
        baza.m_niz.Add(prava);
        // A failed save is only reported; the new shape is already in m_oblici and the dialog
        // works with it.
        if (!baza.Save(etoMrezaUPreseku))
            file_util::ReportNotSaved(CBazaTipskihObjekata::ImeFajla(etoMrezaUPreseku));
    }
    int& aktivni = CBazaTipskihObjekata::gm_nActiveMrezaUPreseku;
    // Turns the active catalogue index into the start of a page and a cell on it, which together
    // give back the index as m_nPocetakStrane + m_idxActive.
    SMatricaOblika{kKolona, kBrojCelija}.Polozaj(baza.m_niz.GetSize(), aktivni, m_nPocetakStrane,
                                                 m_idxActive);
}

void CDlgMrezaUPresekuTipska::NapraviCelije()
{
    SMatricaOblika{kKolona, kBrojCelija}.NapraviCelije(*this, kIdMatrica, kIdPrvaCelija, this, m_celije,
                                                       m_idCelija, m_idxActive);
    // The cleared placeholder goes under the cells it holds.
    ::SetWindowPos(m_stMatrica.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDlgMrezaUPresekuTipska::PopuniStranu()
{
    const COLORREF boja = AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze);
    SMatricaOblika{kKolona, kBrojCelija}.Popuni(m_celije, m_oblici, m_nPocetakStrane,
                                                [boja](CTipskiLinEnt const& t)
                                                { return t.GetUzengija() ? RGB(255, 0, 0) : boja; });
}

// Has to run after each change of page or shape, since it derives the button states afresh.
void CDlgMrezaUPresekuTipska::Omoguci()
{
    m_chkOblast.EnableWindow(OdredjenOblik());
    m_btnPrethodna.EnableWindow(m_nPocetakStrane > 0);
    // There is a next page only if shapes remain past this one. With 5 cells and 12 shapes, start
    // 5 gives 10 < 12 and enables the button, while start 10 gives 15 and disables it.
    m_btnSledeca.EnableWindow(m_nPocetakStrane + kBrojCelija < m_oblici.GetSize());
}

// A single click only moves the active cell; the shape is loaded by a double click.
void CDlgMrezaUPresekuTipska::GCNotify_OnLeftMouseButton(int celija)
{
    SMatricaOblika::Klik(m_celije, m_idxActive, celija);
    Omoguci();
}

void CDlgMrezaUPresekuTipska::GCNotify_OnSetFocus(int)
{
    SMatricaOblika::Fokus(m_celije[m_idxActive]);
}

void CDlgMrezaUPresekuTipska::GCNotify_OnKeyPressed(int, unsigned long long key)
{
    // The page start and active cell can both change here, and the callback refills the cells when
    // the grid moves to another page.
    SMatricaOblika{kKolona, kBrojCelija}.Taster(key, m_oblici.GetSize(), m_nPocetakStrane, m_celije,
                                                m_idxActive, [this] { PopuniStranu(); });
    Omoguci();
}

// The arrow buttons replay a Page Up or Page Down key, so paging has one implementation.
void CDlgMrezaUPresekuTipska::NaStranu(unsigned long long key)
{
    GCNotify_OnKeyPressed(-1, key);
    // Omoguci may just have disabled the button that was clicked, so the focus is moved to the
    // active cell.
    m_celije[m_idxActive].SetFocus();
}

void CDlgMrezaUPresekuTipska::GCNotify_OnLButtonDblClk(int)
{
    const int n = m_nPocetakStrane + m_idxActive;
    // The last page may have cells with no shape behind them.
    if (n >= m_oblici.GetSize()) return;
    // A catalogue shape comes in as stored, so the marks of any earlier mirroring are cleared. The
    // covers in the fields stay and are applied to the new shape by UcitajOblik.
    m_bRotacijaX = m_bRotacijaY = 0;
    m_chkRotacijaX.SetCheck(BST_UNCHECKED);
    m_chkRotacijaY.SetCheck(BST_UNCHECKED);
    UcitajOblik(m_oblici[n]);
    CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = n;
    OsveziPregledKote();
    m_pregled.SetZoomAllGabarit(1);
}

// Shape editing.

void CDlgMrezaUPresekuTipska::OcistiIzbor()
{
    // The selection lives both in the preview and in m_izbor, and -1 means none. Clearing just one
    // of them would leave the value field bound to a place no longer highlighted.
    m_pregled.m_nIzabranaTipskaPoli = m_pregled.m_nIzabraniTipskiSegment = m_pregled.m_nIzabraniGabarit = -1;
    m_izbor[0] = m_izbor[1] = m_izbor[2] = -1;
    m_edVrednost.SetWindowText(L"");
    m_edVrednost.EnableWindow(FALSE);
    SetDlgItemText(kIdGrupaVrednosti, L"");
}

// Makes a shape current: stores it, derives its lines and segment geometry, reapplies the covers
// and drops the old selection, whose indices belong to the previous shape.
void CDlgMrezaUPresekuTipska::UcitajOblik(CTipskiLinEnt const& oblik)
{
    m_pregled.m_tipskiOblik = oblik;
    oblik.GetPoliesZaDialog(m_pregled.m_tipskePoli, Tol());
    if (m_pregled.m_tipskePoli.GetSize() > 0)
    {
        CGeometrijaSipke linija;
        // Only the first polyline becomes the preview geometry, even if the shape has several.
        linija.SetPoliLinija3d(CPoliLinija3d(m_pregled.m_tipskePoli[0], Tol()), Tol());
        m_pregled.PostaviGeometrijuPreseka(linija);
    }
    // A shape without determined lengths cannot keep the area, so the box is switched off. The
    // check guards the call because NaOblast toggles.
    if (!OdredjenOblik() && m_chkOblast.GetCheck() == BST_CHECKED) NaOblast();
    // The covers move the shape itself: the line is offset by nothing along each segment.
    const CGeometrijaSipke& ulazna = m_pregled.m_ulaznaGeometrija;
    // One entry per segment is required; a geometry that is not a polyline gets none.
    m_pregled.m_ofsetiSegmenata.SetSize(ulazna.GetTip() == tgsPoli ? ulazna.GetPoliLinija3d().BrojSegmenata()
                                                                   : 0);
    for (int i = 0; i < m_pregled.m_ofsetiSegmenata.GetSize(); ++i)
        m_pregled.m_ofsetiSegmenata[i] = 0;
    m_pregled.OsveziOfsetGeometrije();
    if (m_pregled.m_nSadrzaj == 0 && m_chkOblast.GetCheck() == BST_CHECKED) OsveziPodatkePoplocavanja();
    PostaviOfsete();
    OcistiIzbor();
    Omoguci();
}

void CDlgMrezaUPresekuTipska::SelectionChanged()
{
    m_izbor[0] = m_pregled.m_nIzabranaTipskaPoli;
    m_izbor[1] = m_pregled.m_nIzabraniTipskiSegment;
    m_izbor[2] = m_pregled.m_nIzabraniGabarit;
    // A segment index has no meaning without its polyline, so testing the polyline and the overall
    // dimension is enough.
    if (m_izbor[0] == -1 && m_izbor[2] == -1)
    {
        OcistiIzbor();
        return;
    }
    const CTipskiLinEnt& t = m_pregled.m_tipskiOblik;
    CString labela, tekst;
    UnosTipskogOblika::Tekstovi(t, UnosTipskogOblika::Odabrano(t, m_izbor[0], m_izbor[1], m_izbor[2], false),
                                labela, tekst);
    SetDlgItemText(kIdGrupaVrednosti, labela);
    m_edVrednost.SetWindowText(tekst);
    // The whole text is selected so that typing replaces the old value.
    m_edVrednost.SetSel(0, -1);
    m_edVrednost.EnableWindow(TRUE);
    m_edVrednost.SetFocus();
}

void CDlgMrezaUPresekuTipska::ProcitajVrednost()
{
    CTipskiLinEnt& t = m_pregled.m_tipskiOblik;
    // Uses m_izbor, the copy SelectionChanged took when it filled the field, so the text goes to
    // the place it was shown for.
    const SOdabranoMesto mesto = UnosTipskogOblika::Odabrano(t, m_izbor[0], m_izbor[1], m_izbor[2], false);
    if (mesto.vrsta == SOdabranoMesto::eoNista) return;
    CString tekst;
    m_edVrednost.GetWindowText(tekst);
    const SUnosVrednosti unos = UnosTipskogOblika::Procitaj(tekst, false);
    // A number of more digits than a double holds is refused whole.
    if (unos.predugacak) return;
    // When nothing was applied, the drawing and the tiling are left as they are.
    if (!UnosTipskogOblika::Primeni(t, mesto, unos)) return;
    t.GetPoliesZaDialog(m_pregled.m_tipskePoli, Tol());
    m_pregled.SetZoomAllGabarit(1);
    // After a projection is entered the selection is dropped, so the next value needs a new pick.
    if (mesto.vrsta == SOdabranoMesto::eoProjekcija) OcistiIzbor();
    Omoguci();
    // The new value may have completed the shape, which can then be tiled, or left it
    // undetermined, in which case a checked area is switched off.
    if (OdredjenOblik())
        OsveziPodatkePoplocavanja();
    else if (m_chkOblast.GetCheck() == BST_CHECKED)
        NaOblast();
}

// Covers and mirroring.

void CDlgMrezaUPresekuTipska::PostaviOfsete()
{
    CTipskiLinEnt& t = m_pregled.m_tipskiOblik;
    t.SetOfsetDesno(m_edDesno.GetValue());
    t.SetOfsetLevo(m_edLevo.GetValue());
    t.SetOfsetGore(m_edGore.GetValue());
    t.SetOfsetDole(m_edDole.GetValue());
}

void CDlgMrezaUPresekuTipska::NaZajednicki()
{
    // The common field is empty while the sides differ, so leaving it empty must not touch them.
    if (m_edZajednicki.IsEmpty()) return;
    const double v = m_edZajednicki.GetValue();
    // Compares with the last applied value: going from 2 to 3 sets all four sides to 3, while
    // tabbing through an unchanged 2 does nothing.
    if (CToler::Jednaki(v, m_dZajednicki, Tol())) return;
    m_dZajednicki = v;
    for (CEditDoubleWithRange* e : {&m_edGore, &m_edDole, &m_edLevo, &m_edDesno})
        e->SetValue(v, true);
    PostaviOfsete();
    m_pregled.SetZoomAllGabarit(1);
}

// Keeps the common field in step with the sides: it shows their value when all four agree within
// the tolerance and is emptied otherwise.
void CDlgMrezaUPresekuTipska::UskladiZajednicki(double gore, double dole, double levo, double desno)
{
    if (CToler::Jednaki(gore, dole, Tol()) && CToler::Jednaki(dole, levo, Tol()) &&
        CToler::Jednaki(levo, desno, Tol()))
    {
        m_edZajednicki.SetValue(gore, true);
        m_dZajednicki = gore;
    }
    else if (!m_edZajednicki.IsEmpty())
    {
        m_edZajednicki.SetEmpty(true);
        // A value no ordinary cover equals. With a common 2 and the top changed to 3, the field
        // empties; typing 2 again then differs from 1000000 and is applied, where a remembered 2
        // would have been skipped.
        m_dZajednicki = 1000000;
    }
}

void CDlgMrezaUPresekuTipska::NaStranicu()
{
    UskladiZajednicki(m_edGore.GetValue(), m_edDole.GetValue(), m_edLevo.GetValue(), m_edDesno.GetValue());
    PostaviOfsete();
    m_pregled.SetZoomAllGabarit(1);
}

// Each click mirrors the current shape once more, so unchecking the box undoes the earlier flip.
// The code does not look at the box's state.
void CDlgMrezaUPresekuTipska::NaRotaciju(bool x)
{
    m_izbor[0] = m_izbor[1] = m_izbor[2] = -1;
    CTipskiLinEnt& t = m_pregled.m_tipskiOblik;
    x ? t.ObrniPoY() : t.ObrniPoX();
    t.GetPoliesZaDialog(m_pregled.m_tipskePoli, Tol());
    // The cover fields change sides with the shape: top 3 and bottom 2 become top 2 and bottom 3.
    // The common field needs no change, as swapping keeps equal sides equal.
    x ? Zameni(m_edGore, m_edDole) : Zameni(m_edLevo, m_edDesno);
    m_pregled.SetZoomAllGabarit(1);
    OcistiIzbor();
}

// Notifications.

void CDlgMrezaUPresekuTipska::OsveziDuzineSegmenata()
{
    // OK is available only while the preview reports 1 as the result of offsetting the line.
    m_btnOk.EnableWindow(m_pregled.m_nRezultatOfseta == 1);
}

void CDlgMrezaUPresekuTipska::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kIdOplata) PromenaOplate();
}

void CDlgMrezaUPresekuTipska::OnEnumChosen(int id, int)
{
    if (id != 2030) return;
    // Existing records are changed in place and redrawn, without recalculating the tiling. A
    // negative value counts as 0.
    for (int i = 0; i < m_pregled.m_zapisi.GetSize(); ++i)
        m_pregled.m_zapisi[i].m_nBocneTacke = std::max(0, m_nBocneTacke);
    m_pregled.RequestRedraw();
}

// Typed values take effect when a field loses focus, not on each key.
void CDlgMrezaUPresekuTipska::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kIdVrednost:
        ProcitajVrednost();
        break;
    case kIdZajednicki:
        NaZajednicki();
        break;
    case kIdGore:
    case kIdDole:
    case kIdLevo:
    case kIdDesno:
        NaStranicu();
        break;
    case kIdEdIndeks:
        // -1 stands for no cutting index, used both when the box is off and when the field is
        // empty.
        m_nIndeksUzorka =
            m_chkIndeks.GetCheck() == BST_CHECKED && !m_edIndeks.IsEmpty() ? m_edIndeks.GetValue() : -1;
        OsveziPregledKote();
        break;
    case kIdEdOblast:
        NaUpravnuDuzinu();
        break;
    case kIdDB:
    case kIdDL:
        NaPreklop(id);
        break;
    case kIdToler:
        // Leaving the field with the tolerance unchanged skips the recalculation.
        if (!m_edToler.IsEmpty() && CToler::Razliciti(m_edToler.GetValue(), m_poplocavanje.GetToler(), Tol()))
            OsveziPodatkePoplocavanja();
        break;
    default:
        break;
    }
}

// Rebuilds the tiling from the current state of the controls. It replaces all records with a
// single new one, the one OnOK later reads, so every handler that changes an input must end here.
void CDlgMrezaUPresekuTipska::OsveziPodatkePoplocavanja()
{
    const double u = Mpj();
    const SPanelPoplocavanjaUPreseku panel =
        PozicijeMrezeUPreseku::ProcitajPanel(KontrolePanela(), m_nBocneTacke);
    m_pregled.m_zapisi.RemoveAll();
    CMrezaUPresekuEditData z;
    // A shape of determined lengths is tiled along its own resolved lines.
    const bool odredjen = OdredjenOblik();
    OCArray<CPoliLinija2d> poli;
    if (odredjen) m_pregled.m_tipskiOblik.GetDobijenePoliLinije(poli, Tol());
    if (poli.GetSize() > 0)
        z.m_geometrija.SetPoliLinija3d(CPoliLinija3d(poli[0], Tol()), Tol());
    else
        z.m_geometrija = m_pregled.m_ofsetGeometrija;
    z.m_dFaktorRazmere = 1;
    z.m_poplocavanje = m_poplocavanje;
    // Mpj() scales the sheet size for the record: with a factor of 100, a field value of 2.15 is
    // stored as 215. PostaviRefTabluZapisa below takes the unscaled values.
    z.m_dB = m_edB.GetValue() * u;
    z.m_dL = m_edL.GetValue() * u;
    z.m_nBocneTacke = std::max(0, m_nBocneTacke);
    // The tolerance may not exceed the smaller lap, so laps of 20 and 30 give a range of 0 to 20.
    // The range is set before the value is read.
    m_edToler.SetRange(0, std::min(m_edDB.GetValue(), m_edDL.GetValue()));
    // Goes into the record's own copy of the tiling data, through which it reaches the result in
    // OnOK.
    z.m_poplocavanje.SetToler(m_edToler.GetValue());
    PostaviRefTabluZapisa(z, m_chkUpravno.GetCheck() == BST_CHECKED, m_edB.GetValue(), m_edL.GetValue());
    double E = z.m_geometrija.Duzina();
    if (odredjen)
    {
        // For a determined shape the length covers all its lines, not just the first one used as
        // geometry: lines of 3 and 4 give 7.
        E = 0;
        for (int i = 0; i < poli.GetSize(); ++i)
            E += poli[i].Duzina();
    }
    PostaviOblastZapisa(z, panel, E, u);
    m_pregled.DodajPodatkeMreze(z);
    m_pregled.m_bTablePrikazane = 0;
    m_pregled.IzracunajPoplocavanja();
    m_pregled.m_bTablePrikazane = 1;
    m_pregled.RequestRedraw();
}

PozicijeMrezeUPreseku::SKontrolePanela CDlgMrezaUPresekuTipska::KontrolePanela()
{
    // The braces fill the structure by position, and several neighbours have the same type, so a
    // swapped pair would compile and quietly exchange two fields.
    return {m_chkOblast, m_chkUpravno, m_chkObrnuto, m_chkAuto, m_chkCikCak,
            m_rbCikCakB, m_rbCikCakL,  m_edOblast,   m_edB,     m_edL,
            m_edDB,      m_edDL,       m_edToler,    m_cbAutoB, m_cbAutoL};
}

void CDlgMrezaUPresekuTipska::PrikaziOpcijePoplocavanja()
{
    PozicijeMrezeUPreseku::PrikaziPanel(KontrolePanela(), m_poplocavanje, Mpj());
}

// The formwork, its positions and the label.

void CDlgMrezaUPresekuTipska::NapraviGrid()
{
    PozicijeMrezeUPreseku::NapraviGrid(*this, kIdGrid, m_grid, m_slike);
}

void CDlgMrezaUPresekuTipska::PopuniOplate()
{
    if (PozicijeMrezeUPreseku::PopuniOplate(m_cbOplata, m_oplate, m_idOplata))
    {
        m_pregled.m_idOplate = m_idOplata;
        return;
    }
    // With no formwork to offer, both the list and its button are disabled.
    m_cbOplata.EnableWindow(FALSE);
    m_btnOplate.EnableWindow(FALSE);
}

void CDlgMrezaUPresekuTipska::PopuniPozicije()
{
    // The row counts from 1, so its position is m_pozicije[m_nIzabraniRed - 1] everywhere in the
    // dialog.
    m_nIzabraniRed = PozicijeMrezeUPreseku::PopuniPozicije(m_grid, m_pozicije, m_idOplata, CId());
}

void CDlgMrezaUPresekuTipska::PopuniStilove(const CString& izabrani)
{
    const int i = CKomboOplataIStilova::PopuniStilove(m_cbStil, Mreza, izabrani);
    // If the wanted style is not found, the first style is used for the sample.
    UzorakKoteMreze::Stil(CKomboOplataIStilova::ImeStila(Mreza, std::max(i, 0)), m_stil);
}

void CDlgMrezaUPresekuTipska::PopuniKomentare()
{
    PozicijeMrezeUPreseku::PopuniKomentare(m_cbKomentar);
}

void CDlgMrezaUPresekuTipska::PreuzmiDimenzijeTable()
{
    // Without a selected row there is no position to read, and the sheet fields keep their
    // content.
    if (!ImaRed()) return;
    CBaseManager mgr;
    const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m_pozicije[m_nIzabraniRed - 1]));
    // The object may be absent or not be a mesh position; the fields then stay as they were.
    if (!p) return;
    // The tolerance may reach the smaller lap itself.
    const SDimenzijeTableUPreseku r =
        ::OsveziDimenzijeTable(p, Mpj(), true, std::nullopt, std::nullopt, m_poplocavanje, 1.0);
    mgr.closeobj(p);
    PozicijeMrezeUPreseku::PrikaziDimenzijeTable(KontrolePanela(), r);
}

// Redraws the sample label from the selected position, the laps, the comment text and the style;
// without a row the old sample stays.
void CDlgMrezaUPresekuTipska::OsveziPregledKote()
{
    if (!ImaRed()) return;
    PozicijeMrezeUPreseku::OsveziUzorak(m_previewKota, m_pozicije[m_nIzabraniRed - 1], m_poplocavanje.GetDB(),
                                        m_poplocavanje.GetDL(),
                                        CKomboOplataIStilova::TekstKomboa(m_cbKomentar), m_stil);
}

void CDlgMrezaUPresekuTipska::PromenaOplate()
{
    const int i = m_cbOplata.GetCurSel();
    S4_ASSERT(i >= 0 && i < m_oplate.GetSize());
    if (i < 0 || i >= m_oplate.GetSize()) return;
    // Must precede PopuniPozicije, which lists the positions of this formwork and picks a row
    // anew.
    m_idOplata = m_oplate[i];
    PopuniPozicije();
    m_pregled.m_idOplate = m_idOplata;
    if (ImaRed()) m_pregled.m_idPozicije = m_pozicije[m_nIzabraniRed - 1];
    // The row chosen anew brings its sheet size, as a click on it would.
    PreuzmiDimenzijeTable();
    // Follows the sheet sizes, since the tiling reads them from the fields just filled.
    OsveziPodatkePoplocavanja();
    m_pregled.SetZoomAllGabarit(1);
    OsveziPregledKote();
}

void CDlgMrezaUPresekuTipska::PromenaStila()
{
    if (m_cbStil.GetCurSel() >= 0) UzorakKoteMreze::Stil(CKomboOplataIStilova::TekstKomboa(m_cbStil), m_stil);
    OsveziPregledKote();
}

void CDlgMrezaUPresekuTipska::IzborReda(int red)
{
    // A refused row leaves the preview, the sheet size and the tiling untouched.
    if (!PozicijeMrezeUPreseku::IzaberiRed(m_grid, m_nIzabraniRed, red, (int)m_pozicije.GetSize())) return;
    m_pregled.m_idPozicije = m_pozicije[m_nIzabraniRed - 1];
    m_pregled.RequestRedraw();
    PreuzmiDimenzijeTable();
    OsveziPodatkePoplocavanja();
    OsveziPregledKote();
}

void CDlgMrezaUPresekuTipska::NaIndeksSecenja()
{
    const bool ukljucen = Prebaci(m_chkIndeks);
    m_edIndeks.EnableWindow(ukljucen);
    if (ukljucen)
        m_edIndeks.SetValue(m_nIndeksSecenja);
    else
        m_edIndeks.SetEmpty(true);
    // m_nIndeksUzorka is what the sample uses, with -1 for none, while m_nIndeksSecenja keeps the
    // number to offer when the box is checked again.
    m_nIndeksUzorka = ukljucen && !m_edIndeks.IsEmpty() ? m_edIndeks.GetValue() : -1;
    if (m_nIndeksUzorka != -1) m_nIndeksSecenja = m_nIndeksUzorka;
    OsveziPregledKote();
}

void CDlgMrezaUPresekuTipska::NaStilove()
{
    const int i = gfnStartDlgStilKoteIzDijaloga(Mreza, CKomboOplataIStilova::TekstKomboa(m_cbStil));
    if (i < 0) return;
    // The list is refilled before the choice is applied, because PromenaStila takes the style name
    // from the list's text.
    PopuniStilove(CKomboOplataIStilova::ImeStila(Mreza, i));
    PromenaStila();
}

void CDlgMrezaUPresekuTipska::NaOplate()
{
    gfnStartDlgPozicijeIzDijaloga();
    // The list is reloaded because formworks may have been changed in the dialog just closed.
    PopuniOplate();
}

void CDlgMrezaUPresekuTipska::NaIzgled()
{
    if (PozicijeMrezeUPreseku::Izgled(m_fnIzgled, m_pregled.m_crtezMreza, m_previewKota))
        m_pregled.RequestRedraw();
}

// UnesiUpravnuDuzinu compares the new length with m_dOblast and decides whether to recalculate,
// and whether to switch to the tiling view as well.
void CDlgMrezaUPresekuTipska::NaUpravnuDuzinu()
{
    if (m_edOblast.IsEmpty()) return;
    switch (UnesiUpravnuDuzinu(m_edOblast.GetValue(), m_dOblast))
    {
    case euudObnovi:
        OsveziPodatkePoplocavanja();
        break;
    case euudObnoviIPrikaziPoplocavanje:
        OsveziPodatkePoplocavanja();
        // Adds the tiling entry only when it is missing: a list of three entries has count 3,
        // which is not above index 3.
        if (m_cbPrikaz.GetCount() <= kPrikazPoplocavanja) PopuniPrikaze(true, kPrikazPoplocavanja);
        m_cbPrikaz.SetCurSel(kPrikazPoplocavanja);
        // Needed because selecting an entry from code raises no notification.
        PromenaPrikaza();
        break;
    default:
        break;
    }
}

void CDlgMrezaUPresekuTipska::NaPreklop(int id)
{
    // Starts as true on each call and is not kept afterwards.
    bool zajednicki = true;
    const bool dB = id == kIdDB;
    CEditDoubleWithRange& e = dB ? m_edDB : m_edDL;
    // An empty field is passed as no value, which keeps it distinct from a lap of 0.
    const std::optional<double> v = e.IsEmpty() ? std::nullopt : std::optional<double>(e.GetValue());
    if (UnesiPreklop(v, dB ? m_poplocavanje.GetDB() : m_poplocavanje.GetDL(), Mpj(), zajednicki))
        OsveziPodatkePoplocavanja();
}

// Fills m_bafer from the controls and the tiling record, stores the statics for the next opening,
// and closes the dialog last.
void CDlgMrezaUPresekuTipska::OnOK()
{
    // Brings the record up to date with the controls, as it is copied below.
    OsveziPodatkePoplocavanja();
    // Without a position there is nothing to place, so the dialog stays open.
    if (!ImaRed()) return;
    const CId pozicija = m_pozicije[m_nIzabraniRed - 1];
    {
        // The block closes the document and ends the manager's scope before the buffer is filled.
        CBaseManager mgr;
        if (CDokument* d = CDokument::getW(mgr))
        {
            d->SetTekucaPozicijaMreze(pozicija);
            mgr.closeobj(d);
        }
    }
    STipskaMrezaUPresekuTrBuffer& b = m_bafer;
    if (m_chkIndeks.GetCheck() == BST_CHECKED)
        b.m_nIndeksSecenja = m_edIndeks.IsEmpty() ? -1 : m_edIndeks.GetValue();
    else
        b.m_nIndeksSecenja = -1;
    b.m_nBocneTacke = m_nBocneTacke;
    m_cbKomentar.GetWindowText(b.m_strKomentar);
    if (m_cbStil.GetCurSel() >= 0) m_cbStil.GetLBText(m_cbStil.GetCurSel(), b.m_strStilKote);
    // The tiling outputs are cleared first, so that a buffer used before does not carry old sheets
    // when the area is off, empty or within the tolerance of zero.
    b.m_dUpravnaDuzina = 0;
    b.m_tabli.RemoveAll();
    b.m_nStanjePoplocanosti = 0;
    b.m_bUpravnoPoplocavanje = 0;
    b.m_bObrniGeometrijuZaPopl = 0;
    S4_ASSERT(m_pregled.m_zapisi.GetSize() > 0);
    const CMrezaUPresekuEditData& zapis = m_pregled.m_zapisi[0];
    b.m_poplocavanje = zapis.m_poplocavanje;
    if (m_chkOblast.GetCheck() == BST_CHECKED && !m_edOblast.IsEmpty() &&
        m_edOblast.GetValue() > Tol().GetTackaToler())
    {
        b.m_dUpravnaDuzina = m_edOblast.GetValue();
        b.m_tabli = zapis.DajTable();
        b.m_nStanjePoplocanosti = zapis.m_nStanjePoplocanosti;
        b.m_bUpravnoPoplocavanje = zapis.m_bUpravno;
        b.m_bObrniGeometrijuZaPopl = zapis.m_bObrnutiSmer;
    }
    b.m_idPozicijaMreze = pozicija;
    b.m_idOplata = m_idOplata;

    CEditDoubleWithRange* edits[5] = {&m_edZajednicki, &m_edGore, &m_edDole, &m_edLevo, &m_edDesno};
    // The statics are written here, after the last early return, so covers from a cancelled dialog
    // are not remembered.
    for (int i = 0; i < 5; ++i)
        m_zastite[i] = edits[i]->GetValue();
    m_bRotacijaX = m_chkRotacijaX.GetCheck() == BST_CHECKED;
    m_bRotacijaY = m_chkRotacijaY.GetCheck() == BST_CHECKED;
    // Saved as mirrored and with its covers, which is why OnInitDialog restores the marks without
    // mirroring again.
    m_zadnjiOblik = m_pregled.m_tipskiOblik;
    CDialog::OnOK();
}

// Sorts by notification code first, since the same control can send several. Whatever is not
// handled, including OK and Cancel, goes on to CDialog.
BOOL CDlgMrezaUPresekuTipska::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        // Swallowed without any action.
        case kIdDef:
            return TRUE;
        case kIdPrethodna:
        case kIdSledeca:
            NaStranu(id == kIdPrethodna ? VK_PRIOR : VK_NEXT);
            return TRUE;
        case kIdRotacijaX:
        case kIdRotacijaY:
            NaRotaciju(id == kIdRotacijaX);
            return TRUE;
        case kIdOblast:
            NaOblast();
            return TRUE;
        case kIdUpravno:
        case kIdObrnuto:
            // These boxes do not toggle by themselves, so the state is flipped before the tiling
            // reads it.
            Prebaci(id == kIdUpravno ? m_chkUpravno : m_chkObrnuto);
            OsveziPodatkePoplocavanja();
            return TRUE;
        case kIdIndeksSecenja:
            NaIndeksSecenja();
            return TRUE;
        case kIdAuto:
            PozicijeMrezeUPreseku::NaAuto(KontrolePanela(), m_poplocavanje);
            OsveziPodatkePoplocavanja();
            return TRUE;
        case kIdCikCak:
            PozicijeMrezeUPreseku::NaCikCak(KontrolePanela(), m_poplocavanje);
            OsveziPodatkePoplocavanja();
            return TRUE;
        // The radio buttons have already changed their own state, so a recalculation is enough.
        case kIdCikCakB:
        case kIdCikCakL:
            OsveziPodatkePoplocavanja();
            return TRUE;
        case kIdStilovi:
            NaStilove();
            return TRUE;
        case kIdOplate:
            NaOplate();
            return TRUE;
        case kIdIzgled:
            NaIzgled();
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kIdPrikaz:
            PromenaPrikaza();
            return TRUE;
        case kIdOplata:
            PromenaOplate();
            return TRUE;
        case kIdStil:
            PromenaStila();
            return TRUE;
        case kIdKomentar:
            OsveziPregledKote();
            return TRUE;
        case kIdAutoB:
        case kIdAutoL:
            OsveziPodatkePoplocavanja();
            return TRUE;
        default:
            break;
        }
    // Text typed into the comment field raises no CBN_SELCHANGE, so it is picked up when the field
    // loses focus.
    if (kod == CBN_KILLFOCUS && id == kIdKomentar)
    {
        OsveziPregledKote();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgMrezaUPresekuTipska::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    int red = 0;
    // Messages that do not yield a row of the position grid go to the base class.
    if (!PozicijeMrezeUPreseku::RedIzPoruke(lParam, kIdGrid, red, result))
        return CDialog::OnNotify(wParam, lParam, result);
    IzborReda(red);
    return TRUE;
}
