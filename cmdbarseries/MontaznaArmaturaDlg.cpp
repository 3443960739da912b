/*
 * Edits constructive reinforcement along a line, in an area or in a section on a working entity
 * owned by the dialog, which NaOK copies into a new entity or into the changed ones. An Init
 * method has to run before the dialog opens, as it sets the kind that decides which controls and
 * calculations apply. For input in the drawing OnCommand notes the reason in m_nIzlaz and closes
 * the dialog, KorakUCrtezu takes the input, and OnInitDialog picks up the result on reopening. An
 * area keeps its entered outline in m_povOblast and one offset per segment in m_aOfseti, and the
 * shifted outline is computed from these two. The last width, spacing, count and scatter stay in
 * static members for the next dialog.
 */
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/core/DuzinaJig.h"
#include "command/core/Misc.h"
#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/UnitsConvertor.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/ZakonPromene.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

double CMontaznaArmaturaDlg::gm_dSirina = -1.0;
double CMontaznaArmaturaDlg::gm_dRazmak = -1.0;
// The value -1 means that no dialog was confirmed yet. NaOK writes width, spacing and count
// together, so testing the count is enough for all three.
int CMontaznaArmaturaDlg::gm_nBrojKomada = -1;
// A factor and not a percentage: 1.0 adds nothing and 1.05 adds five percent to the bar length.
double CMontaznaArmaturaDlg::gm_dRastur = 1.0;

namespace
{
const double kOfsetGranica = 1000000.0;
// Option masks of the appearance dialog.
const int kMaskaLinija = 1932, kMaskaOblast = 1966, kMaskaIzmenaOblasti = 46, kMaskaIzmenaLinije = 12;
const int kMaskaIzgled = 0x780;
const int kSirinaSlike = 14;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Builds the dialog template in code. Each lambda adds one kind of control, and the ids have to
// agree with those in DoDataExchange, OnCommand and the methods that hide or disable controls.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CMontaznaArmaturaDlg::IDD;
    t.caption = ZA_PREVOD(L"Konstruktivna armatura");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 480, 300};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON, edit = tab | WS_BORDER | ES_AUTOHSCROLL;
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h) {
        t.items.push_back({L"Button", tekst, id, dugme, 0, RECT{x, y, w, h}});
    };
    auto K = [&](int id, int x, int y, int w, DWORD stil = CBS_DROPDOWNLIST) {
        t.items.push_back({L"ComboBox", L"", id, tab | stil | WS_VSCROLL, 0, RECT{x, y, w, 12}});
    };
    auto E = [&](int id, int x, int y, int w) {
        t.items.push_back({L"Edit", L"", id, edit, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        // BS_3STATE does not change its mark by itself when clicked, unlike BS_AUTO3STATE.
        // NaProveru has to do it.
        t.items.push_back({L"Button", tekst, id, tab | BS_3STATE, 0, RECT{x, y, w, 10}});
    };
    // The frames are gathered apart and appended at the end, so in the template they follow the
    // controls they surround.
    std::vector<ui::DialogItem> grupe;
    auto G = [&](int id, const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, id, v | BS_GROUPBOX, 0, RECT{x, y, w, h}});
    };

    G(-1, ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    K(1000, 10, 12, 130);
    D(22009, L"", 146, 11, 24, 14);
    G(-1, ZA_PREVOD(L"Stil kotiranja"), 5, 32, 170, 28);
    K(1032, 10, 42, 130);
    D(22008, L"", 146, 41, 24, 14);
    G(-1, ZA_PREVOD(L"Tip armature"), 5, 62, 170, 28);
    K(1010, 10, 72, 78);
    K(1011, 92, 72, 78);
    C(1071, ZA_PREVOD(L"Specifikacija"), 10, 96, 80);
    C(1008, ZA_PREVOD(L"Obostrano"), 92, 96, 80);
    G(-1, ZA_PREVOD(L"Komentar"), 5, 110, 120, 28);
    K(1020, 10, 120, 110, CBS_DROPDOWN | CBS_SORT);
    G(-1, ZA_PREVOD(L"Izgled"), 129, 110, 46, 28);
    D(23079, L"", 138, 119, 28, 14);

    G(23103, ZA_PREVOD(L"Duzina sipke"), 5, 140, 170, 26);
    E(23076, 10, 150, 80);
    D(4, L"$$!", 94, 149, 14, 14);
    G(23107, ZA_PREVOD(L"Poplocavanje"), 5, 168, 170, 58);
    S(23108, ZA_PREVOD(L"L="), 10, 180, 14);
    E(1109, 26, 178, 60);
    D(3, L"$$!", 90, 177, 14, 14);
    S(23109, ZA_PREVOD(L"e="), 10, 196, 14);
    E(1110, 26, 194, 60);
    S(23078, L"", 90, 196, 60);
    S(23110, ZA_PREVOD(L"n="), 10, 212, 14);
    E(1124, 26, 210, 60);
    G(-1, ZA_PREVOD(L"Rastur"), 5, 228, 170, 26);
    S(-1, L"$$+", 10, 240, 8);
    E(1111, 20, 238, 50);
    S(-1, L"$$%", 72, 240, 8);

    // Only a placeholder of class Edit: DoDataExchange attaches m_preview to id 23077, and the
    // area is then the preview's.
    t.items.push_back({L"Edit", L"", 23077, v | WS_BORDER, 0, RECT{182, 5, 292, 190}});
    G(23104, ZA_PREVOD(L"Otvor"), 182, 198, 110, 26);
    D(23021, ZA_PREVOD(L"Dodaj"), 188, 208, 48, 14);
    D(23022, ZA_PREVOD(L"Brisi"), 240, 208, 48, 14);
    G(26116, ZA_PREVOD(L"Ofset"), 296, 198, 178, 26);
    S(23006, ZA_PREVOD(L"a = "), 300, 210, 16);
    E(23007, 318, 208, 60);
    S(2043, ZA_PREVOD(L"aseg = "), 382, 210, 26);
    E(2044, 410, 208, 60);
    t.items.push_back({L"Static", L"", 23105, v, 0, RECT{182, 230, 200, 10}});
    t.items.push_back({L"Static", L"", 23106, v, 0, RECT{182, 242, 200, 10}});

    G(23102, ZA_PREVOD(L"Pozicija"), 5, 256, 170, 26);
    K(23100, 10, 266, 150);

    // This hidden button takes the default style, so OK is not the template's default button.
    // OnCommand has no case for 1025 and passes it to the base class.
    D(1025, L"DEF", 0, 0, 10, 10);
    t.items.back().style = (t.items.back().style & ~(WS_VISIBLE | BS_PUSHBUTTON)) | BS_DEFPUSHBUTTON;
    D(IDOK, L"OK", 360, 278, 50, 16);
    D(IDCANCEL, L"Cancel", 420, 278, 50, 16);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}

// The formwork picture: a small slab in section over its props, grey background as the mask.
std::vector<BYTE> SlikaOplate()
{
    // On the 14 by 14 picture the slab fills rows 3 to 6 and columns 1 to 12, with the red line in
    // row 5. The props stand in columns 3 and 10, from row 7 to row 12. The grey background must
    // stay equal to the mask colour given to m_slikeOplata.Create, or it would show in the list.
    const int w = kSirinaSlike, h = kSirinaSlike;
    ui::RgbPixels slika(w, h, RGB(192, 192, 192));
    auto tacka = [&](int x, int y, COLORREF c) { slika.Dot(x, y, c); };
    for (int y = 3; y < 7; ++y)
        for (int x = 1; x < w - 1; ++x)
            tacka(x, y, RGB(120, 120, 120));
    for (int x = 2; x < w - 2; ++x)
        tacka(x, 5, RGB(200, 0, 0));
    for (int y = 7; y < h - 1; ++y)
    {
        tacka(3, y, RGB(150, 90, 30));
        tacka(w - 4, y, RGB(150, 90, 30));
    }
    return slika.Bits();
}

constexpr auto Tekst = &CKomboOplataIStilova::Tekst;

// The 2D part of the plane's transform (identity when it turns the z axis), without scale.
CTransform2d Transform2dRavni(CTransform const& ravan)
{
    if (ravan.DaLiRotiraZ(Tol())) return CTransform2d();
    CTransform2d t(ravan);
    const double s = ravan.GetScale();
    // Dividing by the scale brings it back to 1: a plane with scale 50 is multiplied by 0.02. A
    // zero or negative scale is left as it is, which also avoids a division by zero.
    if (s > 0 && !CToler::Jednaki(s, 1.0, Tol())) t.Skaliraj(CTacka2d(0, 0), 1.0 / s);
    return t;
}

// Contours are numbered from -1 for the outer one, with the openings from 0 on. A number past the
// last opening gives 0 segments, so callers can loop over it without a test.
int BrojSegmenataKonture(CPovrsina2d const& p, int kontura)
{
    if (kontura < 0) return p.GetKontura()->BrojSegmenata();
    if (kontura >= p.BrojRupa()) return 0;
    return p.GetRupu(kontura)->BrojSegmenata();
}
} // namespace

void CMontaznaArmaturaDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    // The buffer is static because the resource record holds a bare pointer to its bytes, and a
    // local vector would be gone when this function returns.
    static const std::vector<BYTE> slika = SlikaOplate();
    const ui::SBitmapResource r{kSlikaOplate, kSirinaSlike, kSirinaSlike, 24, slika.data(), slika.size()};
    ui::RegisterBitmapResources(module, &r, 1);
}

CMontaznaArmaturaDlg::CMontaznaArmaturaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edDuzina(this), m_edSirina(this), m_edRazmak(this),
      m_edRastur(this), m_edA(this), m_edAseg(this), m_edBroj(this), m_pArmatura(new CMontaznaArmatura),
      m_duzPravac(CTacka2d(0, 0), CTacka2d(0, 0))
{
    m_preview.m_pDlg = this;
    // A new dialog starts from the values of the last confirmed one. The Init methods run later
    // and may replace them.
    if (gm_nBrojKomada != -1) m_pArmatura->SetLEN(gm_dSirina, gm_dRazmak, gm_nBrojKomada);
    m_parametriPrikaza = g_parametriIzgledaKonstruktArm;
    m_tekstKote = gEntDrawSett.getR().m_MontArm.m_TekstKote;
    // An own text colour replaces the colour of both fonts in the dialog's copy of the settings.
    // The stored settings are not changed.
    if (m_parametriPrikaza.m_bSopstvenaBojaTekstaKote == 1)
        m_tekstKote.m_FontKote.m_nBoja = m_tekstKote.m_FontPozicije.m_nBoja =
            m_parametriPrikaza.m_nSopstvenaBojaTekstaKote;
}

CMontaznaArmaturaDlg::~CMontaznaArmaturaDlg()
{
    delete m_pArmatura;
}

double CMontaznaArmaturaDlg::Mpj() const
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    // Metres per drawing unit. Without a document a unit counts as a centimetre, so 250 units make
    // 2.5 m.
    const double m = dok ? dok->GetKolikoJeMetaraACADUnit() : 0.01;
    mgr.closeobj(dok);
    return m;
}

// The last step of the three Init methods for new reinforcement. It gives the working entity the
// current steel and bar shape, the display parameters and the default dimension style, and takes
// the current formwork as the target.
void CMontaznaArmaturaDlg::ZajednickaPriprema()
{
    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    m_pArmatura->SetCelikOblArm(celik, oblArm);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*m_pArmatura);
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        m_pArmatura->SetStilKotiranja(dok->GetStilKoteR().DajDefaultNazivStila(MontArm, 0));
        m_idOplata = dok->GetTekucaOplata();
        mgr.closeobj(dok);
    }
    m_bIzmena = 0;
}

void CMontaznaArmaturaDlg::PostaviPocetniRazmak()
{
    // With no remembered values the spacing is the one last entered for a series. Otherwise
    // spacing and count are restored, while 0 is passed for the width, so the width of an earlier
    // line is not carried into an area or a section.
    if (gm_nBrojKomada == -1)
        m_pArmatura->SetRazmak(CLinijaSerije::gm_dPoslednjiZadatRazmak);
    else
        m_pArmatura->SetLEN(0, gm_dRazmak, gm_nBrojKomada);
}

void CMontaznaArmaturaDlg::InitZaLiniju(CDuz const& duz, CVektor const& normala)
{
    m_nVrsta = CMontaznaArmatura::evLinija;
    m_pArmatura->PostaviVrstu(m_nVrsta);
    m_pArmatura->SetDuz(duz, normala);
    // The bar length starts out equal to the length of the drawn line, for example 600 for a line
    // of 600 units, and can then be changed in the dialog.
    m_pArmatura->SetDuzinaSipke(duz.Duzina());
    m_parametriPrikaza.m_nImaPodatke = kMaskaLinija;
    ZajednickaPriprema();
}

void CMontaznaArmaturaDlg::InitZaOblast(CDuz2d const& pravac, CPovrsina3d const& oblast)
{
    m_nVrsta = CMontaznaArmatura::evOblast;
    m_pArmatura->PostaviVrstu(m_nVrsta);
    m_duzPravac = pravac;
    m_pArmatura->PostaviPov3dOblasti(oblast);
    m_pArmatura->OdrediPocetnuDuz2dLinijeSerije(pravac);
    PostaviPocetniRazmak();
    if (m_parametriPrikaza.m_dKoefVelKote > 0) m_pArmatura->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    m_pArmatura->PostaviPunPrikaz(m_parametriPrikaza.m_bPunPrikaz == 1);
    m_pArmatura->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir == 1);
    m_pArmatura->PostaviRastur(gm_dRastur);
    m_parametriPrikaza.m_nImaPodatke = kMaskaOblast;
    // Comes after the spacing and the scatter are set, because PostaviOblast computes the bar
    // lines. Done earlier, it would lay them out with the old spacing.
    PostaviOblast(oblast);
    ZajednickaPriprema();
}

void CMontaznaArmaturaDlg::InitZaPresek(CPoliLinija3d const& presek, CVektor const& normala)
{
    m_nVrsta = CMontaznaArmatura::evPresek;
    m_pArmatura->PostaviVrstu(m_nVrsta);
    m_pArmatura->PostaviPoli3dPreseka3(presek, normala);
    PostaviPocetniRazmak();
    // The bar parameters of a section depend on the spacing, so they are refreshed after it is
    // set, just as when the user edits the spacing later.
    m_pArmatura->OsveziParametreSipakaZaSlucaj3();
    m_parametriPrikaza.m_nImaPodatke = kMaskaLinija;
    // A section is never two-sided: the flag is cleared here, its check box is hidden by
    // PrikaziKontrolePoVrsti, and UpisiUIzmenjene does not write it to sections.
    m_pArmatura->SetObostrano(0);
    ZajednickaPriprema();
}

// Loads the working entity from a single selected entity. With several of them, or one of another
// class, the kind stays 0 and no values are copied here. For several, OnInitDialog collects the
// common values through ZajednickeVrednosti.
void CMontaznaArmaturaDlg::InitZaIzmenu(CArray<CId, const CId&> const& ids)
{
    m_bIzmena = 1;
    m_aIdIzmena.RemoveAll();
    for (int i = 0; i < ids.GetSize(); ++i)
        m_aIdIzmena.Add(ids[i]);
    if (ids.GetSize() != 1)
    {
        m_nVrsta = 0;
        return;
    }
    CBaseManager mgr;
    S4Entity* e = mgr.getentR(ids[0]);
    auto* m = dynamic_cast<CMontaznaArmatura*>(e);
    if (!m)
    {
        mgr.closeent(e);
        m_nVrsta = 0;
        return;
    }
    m_pArmatura->PrekopirajBitneClanove(*m);
    // The parent is set separately, because OnInitDialog reads the formwork of the edited entity
    // from the working entity.
    m_pArmatura->SetParent(m->GetParent());
    m_pArmatura->SetSopstvenaBoja(m->GetSopstvenaBoja());
    m_parametriPrikaza.PrebaciSopstvenePodatkePrikaza(*m);
    m_parametriPrikaza.m_dKoefVelKote = m->GetKoefVelKote();
    m_nVrsta = m->DajVrstu();
    if (m_nVrsta == CMontaznaArmatura::evOblast)
    {
        m_parametriPrikaza.m_bPunPrikaz = m->DajPunPrikaz();
        m_parametriPrikaza.m_bCrtajOkvir = m->DajCrtajOkvir();
        m_parametriPrikaza.m_nImaPodatke = kMaskaIzmenaOblasti;
        // The area is copied by value so that the entity can be closed before PostaviOblast does
        // its calculations.
        const CPovrsina3d oblast = m->DajPov3dOblasti();
        mgr.closeent(m);
        PostaviOblast(oblast);
        return;
    }
    if (m_nVrsta == CMontaznaArmatura::evLinija) m_parametriPrikaza.m_nImaPodatke = kMaskaIzmenaLinije;
    mgr.closeent(m);
}

// Makes this the new entered outline and sets all offsets back to 0. It has to be called whenever
// the number of segments changes, as after adding or deleting an opening, because the offsets are
// matched to segments by index only.
void CMontaznaArmaturaDlg::PostaviOblast(CPovrsina3d const& oblast)
{
    m_povOblast = oblast;
    m_preview.PostaviTransformaciju(Transform2dRavni(oblast.GetTransform()));
    m_povPomerena = oblast.GetPovrsina2d();
    m_pArmatura->PostaviPov3dOblasti(oblast);
    m_pArmatura->SracunajDuzi2dSipaka();
    // One offset for each segment of the outer contour and of the openings. A four-sided area with
    // one triangular opening gets 4 + 3 = 7.
    int n = BrojSegmenataKonture(m_povPomerena, -1);
    for (int k = 0; k < m_povPomerena.BrojRupa(); ++k)
        n += BrojSegmenataKonture(m_povPomerena, k);
    m_aOfseti.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_aOfseti[i] = 0.0;
}

void CMontaznaArmaturaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 22009, m_btnOplate);
    DDX_Control(dx, 22008, m_btnStilovi);
    DDX_Control(dx, 23079, m_btnIzgled);
    DDX_Control(dx, 23021, m_btnDodaj);
    DDX_Control(dx, 23022, m_btnBrisi);
    DDX_Control(dx, 1000, m_cbOplata);
    DDX_Control(dx, 1032, m_cbStil);
    DDX_Control(dx, 1020, m_cbKomentar);
    DDX_Control(dx, 1010, m_cbCelik);
    DDX_Control(dx, 1011, m_cbOblArm);
    DDX_Control(dx, 1071, m_chkSpecifikacija);
    DDX_Control(dx, 1008, m_chkObostrano);
    DDX_Control(dx, 23076, m_edDuzina);
    DDX_Control(dx, 1109, m_edSirina);
    DDX_Control(dx, 1110, m_edRazmak);
    DDX_Control(dx, 1124, m_edBroj);
    DDX_Control(dx, 1111, m_edRastur);
    DDX_Control(dx, 23007, m_edA);
    DDX_Control(dx, 2044, m_edAseg);
    DDX_Control(dx, 23078, m_stStvarniRazmak);
    DDX_Control(dx, 23105, m_stDuzine);
    DDX_Control(dx, 23106, m_stPovrsina);
    DDX_Control(dx, 23077, m_preview);
}

void CMontaznaArmaturaDlg::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

void CMontaznaArmaturaDlg::Prikazi(int id, bool prikazi)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

// Runs for the first opening and again after every step in the drawing, so it must not overwrite
// what the user has already entered. The state of m_nIzlaz tells the cases apart: eIzlazOK means
// that the values are to be read from the entities again.
BOOL CMontaznaArmaturaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);
    Prikazi(23102, false);
    Prikazi(23100, false);
    m_slikeOplata.DeleteImageList();
    m_slikeOplata.Create(kSlikaOplate, kSirinaSlike, 1, RGB(192, 192, 192));
    m_cbOplata.SetImageList(&m_slikeOplata);
    const bool vise = m_bIzmena && m_aIdIzmena.GetSize() > 1;
    if (vise) Prikazi(23079, false);

    if (m_nIzlaz == eIzlazDuzinaSipke)
    {
        m_pArmatura->SetDuzinaSipke(m_dUnetaDuzina);
        // The displayed length follows the measured one only when that is positive. It is read
        // back from the working entity, so the field shows what the entity accepted.
        if (m_dUnetaDuzina > 0) m_dDuzinaSipke = m_pArmatura->GetDuzinaSipke();
    }
    else if (m_nIzlaz == eIzlazSirina)
        m_pArmatura->SetSirina(m_dUnetaDuzina);

    const double mpj = Mpj();
    const int decimale = gfnAcuEditBrojDecimala(mpj);
    for (CEditDoubleWithRange* e : {&m_edDuzina, &m_edSirina})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        // The limits are given in metres and turned into drawing units. At 0.01 m per unit the
        // least length or width is 0.1 / 0.01 = 10 units, and the least spacing below is 0.5.
        e->SetRange(0.1 / mpj, 1e12);
    }
    m_edRazmak.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edRazmak.SetRange(0.005 / mpj, 1e12);
    m_edBroj.SetRange(1, 1000);
    m_edRastur.SetFormat(CEditDoubleWithRange::Fixed, 1);
    m_edRastur.SetRange(0.0, 99.0);
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            m_propis = dok->GetPropis();
            mgr.closeobj(dok);
        }
    }

    // With several entities the common values are collected only at the first opening. After a
    // measurement in the drawing m_nIzlaz differs, and the user's entries are kept.
    if (m_nIzlaz == eIzlazOK && vise)
        ZajednickeVrednosti();
    else
    {
        if (!(m_bIzmena && vise))
        {
            m_nSpecifikacija = m_pArmatura->GetSpecifikacija() ? BST_CHECKED : BST_UNCHECKED;
            m_nObostrano = m_pArmatura->GetObostrano() ? BST_CHECKED : BST_UNCHECKED;
        }
        if (m_nIzlaz == eIzlazOK)
        {
            if (m_bIzmena)
                m_idOplata = m_pArmatura->GetParent();
            else
            {
                CBaseManager mgr;
                if (const CDokument* dok = CDokument::getR(mgr))
                {
                    m_idOplata = dok->GetTekucaOplata();
                    mgr.closeobj(dok);
                }
            }
            m_dDuzinaSipke = m_pArmatura->GetDuzinaSipke();
            m_dRastur = m_pArmatura->DajRastur();
        }
    }
    m_chkSpecifikacija.SetCheck(m_nSpecifikacija);
    m_chkObostrano.SetCheck(m_nObostrano);
    OsveziPolja(false);

    // This dialog has no combo boxes for the bar ends, so two unattached ones are passed just to
    // fill the parameters.
    CComboBox pocetak, kraj;
    CMisc::SetKontroleArmature(m_propis, m_pArmatura->GetStrCelik(), m_pArmatura->GetStrOblArm(), -100, -100,
                               m_cbCelik, m_cbOblArm, pocetak, kraj, m_dPrecnik);
    // No steel means that the selected entities differ in it. The shape list stays disabled until
    // a steel is chosen, as NaCelik fills and enables it.
    if (m_pArmatura->GetStrCelik().IsEmpty())
    {
        m_cbCelik.SetCurSel(-1);
        m_cbOblArm.EnableWindow(FALSE);
    }
    else if (m_pArmatura->GetStrOblArm().IsEmpty())
        m_cbOblArm.SetCurSel(-1);

    PopuniOplate(false);
    // Setting a combo box selection from code sends no CBN_SELCHANGE, so the handler is called
    // directly to bring m_idOplata and the buttons in line with the list.
    OnExtComboBoxSelChanged(1000, m_cbOplata.GetCurSel());
    PopuniKomentare();
    CZajednickeGrupeSerije::PopuniStilove(m_cbStil, MontArm, m_pArmatura->GetStilKotiranja());

    for (CEditDoubleWithRange* e : {&m_edA, &m_edAseg})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(-kOfsetGranica, kOfsetGranica);
    }
    m_edA.SetValue(0.0);
    // An area opens with the first segment of the outer contour shown and its offset field ready
    // for typing. For the other kinds the call returns at once.
    if (!vise) PrikaziOfsetSegmenta(0, -1, true);

    m_preview.m_nBoja =
        m_parametriPrikaza.m_bFarbajSopstvenomBojom == 1 ? m_parametriPrikaza.m_nSopstvenaBoja : -1;
    m_preview.SetZoomAllGabarit(1);
    PrikaziKontrolePoVrsti();
    OsveziBrisi();
    OsveziZbirove();
    OsveziOK();
    return TRUE;
}

// Compares the selected entities. The first one that opens gives the reference values, and each
// later one can only clear a flag. A differing property ends up empty, indeterminate or -1, which
// UpisiUIzmenjene reads as an order to leave it alone. For example, scatters of 1.05 and 1.10 give
// -1, and each entity keeps its own.
void CMontaznaArmaturaDlg::ZajednickeVrednosti()
{
    CBaseManager mgr;
    bool prvi = true, isteSpec = true, isteObostrano = true, istiKomentar = true, istiCelik = true,
         istiStil = true;
    bool istaOplata = true, istiRastur = true, istaDuzina = true;
    int spec = 0, obostrano = 0;
    CString komentar, celik, oblArm, stil;
    CId oplata;
    double rastur = -1, duzina = -1;
    m_bDuzinaPoznata = 0;
    for (int i = 0; i < m_aIdIzmena.GetSize(); ++i)
    {
        auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(m_aIdIzmena[i]));
        if (!m) continue;
        if (prvi)
        {
            spec = m->GetSpecifikacija(), obostrano = m->GetObostrano();
            komentar = m->GetKomentar(), celik = m->GetStrCelik(), oblArm = m->GetStrOblArm();
            stil = m->GetStilKotiranja(), oplata = m->GetParent(), rastur = m->DajRastur();
            prvi = false;
        }
        else
        {
            isteSpec = isteSpec && spec == m->GetSpecifikacija();
            isteObostrano = isteObostrano && obostrano == m->GetObostrano();
            istiKomentar = istiKomentar && komentar == m->GetKomentar();
            istiCelik = istiCelik && celik == m->GetStrCelik() && oblArm == m->GetStrOblArm();
            istiStil = istiStil && stil == m->GetStilKotiranja();
            istaOplata = istaOplata && oplata == m->GetParent();
            istiRastur = istiRastur && CToler::Jednaki(rastur, m->DajRastur(), Tol());
        }
        // Areas are left out, since their bars have no single length. The reference is therefore
        // the first entity of another kind, which need not be the first in the selection.
        if (m->DajVrstu() != CMontaznaArmatura::evOblast)
        {
            if (!m_bDuzinaPoznata)
            {
                duzina = m->GetDuzinaSipke();
                m_bDuzinaPoznata = 1;
            }
            else
                istaDuzina = istaDuzina && CToler::Jednaki(duzina, m->GetDuzinaSipke(), Tol());
        }
        mgr.closeent(m);
    }
    m_nSpecifikacija = isteSpec ? (spec ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE;
    m_nObostrano = isteObostrano ? (obostrano ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE;
    if (!istiKomentar) komentar.Empty();
    // Steel and shape are compared and cleared as a pair, because a shape has a meaning only
    // within its steel.
    if (!istiCelik) celik.Empty(), oblArm.Empty();
    if (!istiStil) stil.Empty();
    m_idOplata = istaOplata ? oplata : CId();
    m_dRastur = istiRastur ? rastur : -1.0;
    m_dDuzinaSipke = m_bDuzinaPoznata && istaDuzina ? duzina : -1.0;
    if (istiKomentar) m_pArmatura->SetKomentar(komentar);
    if (!celik.IsEmpty()) m_pArmatura->SetCelikOblArm(celik, oblArm);
    m_pArmatura->SetStilKotiranja(stil);
    if (m_dDuzinaSipke > 0) m_pArmatura->SetDuzinaSipke(m_dDuzinaSipke);
}

// Fills the fields from the working entity, except for length and scatter, which have their own
// members where a negative value stands for an empty field. It does nothing before the window
// exists.
void CMontaznaArmaturaDlg::OsveziPolja(bool obavesti)
{
    if (!m_hWnd) return;
    m_stStvarniRazmak.SetWindowText(L"");
    if (m_dDuzinaSipke < 0)
        m_edDuzina.SetEmpty(obavesti);
    else
        m_edDuzina.SetValue(m_dDuzinaSipke, obavesti);
    if (m_dRastur < 0)
        m_edRastur.SetEmpty(obavesti);
    else
        m_edRastur.SetValue((m_dRastur - 1.0) * 100.0, obavesti);
    if (m_bIzmena && m_aIdIzmena.GetSize() > 1)
    {
        // Width, spacing and count are not edited for several entities at once, and
        // UpisiUIzmenjene does not write them either.
        for (int id : {1109, 1110, 1124, 3})
            Omoguci(id, false);
        m_edSirina.SetEmpty(obavesti);
        m_edRazmak.SetEmpty(obavesti);
        m_edBroj.SetEmpty(obavesti);
        return;
    }
    const int n = m_pArmatura->DajBrojKomada();
    m_edSirina.SetValue(m_pArmatura->GetSirina(), obavesti);
    m_edRazmak.SetValue(m_pArmatura->GetRazmak(), obavesti);
    m_edBroj.SetValue(n, obavesti);
    // A single bar has neither spacing nor width, so both fields need at least two. The width of
    // an area follows from its outline and is never typed in.
    Omoguci(1110, n > 1);
    Omoguci(1109, n > 1 && m_nVrsta != CMontaznaArmatura::evOblast);
    Omoguci(3, n > 1 && m_nVrsta != CMontaznaArmatura::evOblast);
    if (n >= 2)
    {
        CString t;
        // The spacing that results in the entity is shown beside the entered one, as the two can
        // differ.
        t.Format(L"(%.2f)", m_pArmatura->GetStvarniRazmak());
        m_stStvarniRazmak.SetWindowText(t);
    }
}

void CMontaznaArmaturaDlg::PrikaziKontrolePoVrsti()
{
    const bool vise = m_bIzmena && m_aIdIzmena.GetSize() > 1;
    // Offsets and openings make sense for one area only. With several entities the kind is 0, so
    // the two tests below hide nothing then.
    if (m_nVrsta != CMontaznaArmatura::evOblast || vise)
        for (int id : {23007, 2044, 26116, 23104, 23006, 2043, 23021, 23022})
            Prikazi(id, false);
    if (m_nVrsta == CMontaznaArmatura::evOblast)
        for (int id : {23076, 23103, 4, 3, 1109, 1124, 23108, 23110, 23078})
            Prikazi(id, false);
    if (m_nVrsta == CMontaznaArmatura::evPresek)
        for (int id : {1008, 3, 1109, 1124, 23108, 23110, 23078})
            Prikazi(id, false);
    // The selection consists of areas only, so there is no bar length to enter or measure.
    if (vise && !m_bDuzinaPoznata)
    {
        Omoguci(23076, false);
        Omoguci(4, false);
    }
}

void CMontaznaArmaturaDlg::OsveziBrisi()
{
    // The outer contour has index -1 and can never be deleted, so a segment of an opening has to
    // be selected.
    const bool omoguci = !(m_bIzmena && m_aIdIzmena.GetSize() > 1) && m_preview.m_nIzabraniSeg >= 0 &&
                         m_preview.m_nIzabranaKontura >= 0;
    Omoguci(23022, omoguci);
}

// OK needs a formwork to put a new entity in.
void CMontaznaArmaturaDlg::OsveziOK()
{
    if (m_btnOK.m_hWnd) m_btnOK.EnableWindow(m_bIzmena || m_cbOplata.GetCurSel() >= 0);
}

void CMontaznaArmaturaDlg::OsveziZbirove()
{
    if (!m_hWnd || (m_bIzmena && m_aIdIzmena.GetSize() > 1)) return;
    const double mpj = Mpj();
    const CUnitsConvertor& u = CUnitsConvertor::Object;
    CString t;
    // An area needs the unit factor twice: 20000 square units at 0.01 m per unit give 2 square
    // metres.
    const double povrsina = u.ToLocal(m_pArmatura->DajPovrshinuOblasti() * mpj * mpj, (EAreaUnit)0);
    t.Format(L"#gS#gP = %.2f %s", povrsina, u.Symbol((EAreaUnit)0).GetString());
    m_stPovrsina.SetWindowText(t);
    const double duzina = u.ToLocal(m_pArmatura->DajPribliznuDuzinuSipaka() * mpj, (ELengthUnit)0);
    const double f = m_pArmatura->DajRastur();
    const CString& jedinica = u.Symbol((ELengthUnit)0);
    if (CToler::Jednaki(f, 1.0, Tol()))
        t.Format(L"#gS#gL = %.2f %s", duzina, jedinica.GetString());
    else
        t.Format(L"#gS#gL(+%.1f%%) = %.2f %s", (f - 1.0) * 100.0, duzina * f, jedinica.GetString());
    m_stDuzine.SetWindowText(t);
}

void CMontaznaArmaturaDlg::Osvezi()
{
    if (m_preview.m_hWnd) m_preview.RequestRedraw();
}

void CMontaznaArmaturaDlg::PopuniOplate(bool tekuca)
{
    CId tekucaOplata;
    if (!CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_arrOplate, false, &tekucaOplata)) return;
    // After the formwork dialog the list moves to the formwork that is now current. On the first
    // filling the formwork already chosen is kept.
    if (tekuca) m_idOplata = tekucaOplata;
    m_cbOplata.SetCurSel(CKomboOplataIStilova::Indeks(m_arrOplate, m_idOplata));
}

void CMontaznaArmaturaDlg::PopuniKomentare()
{
    // The drawing keeps no collection of stored comments yet: the combo offers the comment.
    m_cbKomentar.ResetContent();
    m_cbKomentar.SetWindowText(m_pArmatura->GetKomentar());
}

int CMontaznaArmaturaDlg::BrojSegmenata(int kontura) const
{
    return BrojSegmenataKonture(m_povOblast.GetPovrsina2d(), kontura);
}

// Gives the place of a contour's first segment in m_aOfseti, where the outer contour comes first
// and the openings follow in order. With 4 outer segments and a first opening of 3, contour -1
// starts at 0, contour 0 at 4 and contour 1 at 7.
int CMontaznaArmaturaDlg::PrviSegment(int kontura) const
{
    int prvi = 0;
    for (int k = -1; k < kontura; ++k)
        prvi += BrojSegmenata(k);
    return prvi;
}

void CMontaznaArmaturaDlg::PrikaziOfsetSegmenta(int seg, int kontura, bool fokus)
{
    if ((m_bIzmena && m_aIdIzmena.GetSize() > 1) || m_nVrsta != CMontaznaArmatura::evOblast || !m_hWnd)
        return;
    m_edAseg.EnableWindow(seg != -1);
    const int prvi = PrviSegment(kontura), broj = BrojSegmenata(kontura);
    // The contour field shows a number only when all segments of the contour have the same offset.
    // With offsets of 5, 5, 5 and 8 it is empty, and an empty field is ignored by
    // PostaviOfsetKonture.
    bool iste = broj > 0 && prvi + broj <= m_aOfseti.GetSize();
    for (int i = 1; iste && i < broj; ++i)
        iste = CToler::Jednaki(m_aOfseti[prvi + i], m_aOfseti[prvi], Tol());
    if (iste)
        m_edA.SetValue(m_aOfseti[prvi]);
    else
        m_edA.SetEmpty();
    if (seg >= 0 && prvi + seg < m_aOfseti.GetSize())
        m_edAseg.SetValue(m_aOfseti[prvi + seg]);
    else
        m_edAseg.SetEmpty();
    if (fokus && seg >= 0)
    {
        m_edAseg.SetFocus();
        m_edAseg.SetSel(0, -1);
    }
    OsveziBrisi();
}

// Computes the shifted outline without changing the dialog, so a caller can try offsets and drop
// them when the result is false.
bool CMontaznaArmaturaDlg::Pomeri(CArray<double, double> const& ofseti, CPovrsina2d& rezultat) const
{
    // A positive offset moves a segment into the area.
    CArray<double, double> pomeraji;
    pomeraji.SetSize(ofseti.GetSize());
    for (int i = 0; i < ofseti.GetSize(); ++i)
        pomeraji[i] = -ofseti[i];
    // The shift always starts from the entered outline and not from the last result, so offsets do
    // not add up: 5 followed by 8 gives 8, not 13.
    const CPovrsina2d& uneta = m_povOblast.GetPovrsina2d();
    if (!uneta.UradiPomerajPov2d(pomeraji, rezultat, m_aLukovi, Tol())) return false;
    // An opening dropped by the offsets would shift every later segment's offset.
    return rezultat.BrojRupa() == uneta.BrojRupa();
}

void CMontaznaArmaturaDlg::PostaviPomerenuOblast(CPovrsina2d const& pomerena)
{
    m_povPomerena = pomerena;
    CMontaznaArmatura& m = *m_pArmatura;
    // The count and spacing are read before the new area goes in, because one of them has to be
    // put back after the line of the series is recomputed.
    const int n = m.DajBrojKomada();
    const double e = m.GetRazmak();
    m.PostaviPov3dOblasti(CPovrsina3d(pomerena, m_povOblast.GetTransform()));
    // The width follows the new area; the bar parameter the user set last is applied again.
    m.OsveziDuz2dLinijeSerije(m_bBrojZadnji);
    if (m_bBrojZadnji)
        m.PostaviBrojKomada(n);
    else
        m.SetRazmak(e);
    OsveziPolja(true);
    OsveziZbirove();
}

void CMontaznaArmaturaDlg::PostaviOfsetKonture()
{
    if (m_edA.IsEmpty()) return;
    const double a = m_edA.GetValue();
    const int k = m_preview.m_nIzabranaKontura;
    const int prvi = PrviSegment(k), broj = BrojSegmenata(k);
    // The new offsets are tried on a copy. Only a shift that succeeds replaces m_aOfseti, so the
    // list and the shown outline always belong together.
    CArray<double, double> novi;
    novi.Copy(m_aOfseti);
    bool promena = false;
    for (int i = prvi; i < prvi + broj && i < novi.GetSize(); ++i)
        if (!CToler::Jednaki(novi[i], a, Tol()))
        {
            novi[i] = a;
            promena = true;
        }
    // Leaving the field without a real change ends here, with no new calculation.
    if (!promena) return;
    CPovrsina2d rezultat;
    if (Pomeri(novi, rezultat))
    {
        m_aOfseti.Copy(novi);
        if (m_preview.m_nIzabraniSeg >= 0) m_edAseg.SetValue(a);
        PostaviPomerenuOblast(rezultat);
        OsveziBrisi();
        Osvezi();
        return;
    }
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Zadana transformacija geometrije nije moguca"), L"Greska",
                                    48);
    // Fills both fields again from the unchanged offsets, which removes the refused number.
    PrikaziOfsetSegmenta(m_preview.m_nIzabraniSeg, k, true);
}

void CMontaznaArmaturaDlg::PostaviOfsetSegmenta()
{
    if (m_edAseg.IsEmpty() || m_preview.m_nIzabraniSeg < 0) return;
    const int k = m_preview.m_nIzabranaKontura;
    // The preview numbers segments within their contour, so the start of the contour has to be
    // added. Segment 2 of the first opening, after 4 outer segments, is offset 6.
    const int i = PrviSegment(k) + m_preview.m_nIzabraniSeg;
    if (i >= m_aOfseti.GetSize()) return;
    const double v = m_edAseg.GetValue();
    if (CToler::Jednaki(m_aOfseti[i], v, Tol())) return;
    CArray<double, double> novi;
    novi.Copy(m_aOfseti);
    novi[i] = v;
    CPovrsina2d rezultat;
    if (Pomeri(novi, rezultat))
    {
        m_aOfseti.Copy(novi);
        PostaviPomerenuOblast(rezultat);
        PrikaziOfsetSegmenta(m_preview.m_nIzabraniSeg, k, false);
        Osvezi();
        return;
    }
    // The field returns to the stored offset before the message opens. If it loses the focus
    // again, the comparison above finds no change and returns.
    m_edAseg.SetValue(m_aOfseti[i]);
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Zadana transformacija geometrije nije moguca"), L"Greska",
                                    48);
}

// Takes over a field when the user leaves it. Empty or unchanged fields return early, so moving
// through the dialog recalculates nothing. The other cases end in the common refresh at the
// bottom, because one value can change the others.
void CMontaznaArmaturaDlg::OnEditNKillFocus(int id)
{
    CMontaznaArmatura& m = *m_pArmatura;
    switch (id)
    {
    case 1109:
        if (m_edSirina.IsEmpty() || CToler::Jednaki(m_edSirina.GetValue(), m.GetSirina(), Tol())) return;
        m.SetSirina(m_edSirina.GetValue());
        break;
    case 1110:
    {
        if (m_edRazmak.IsEmpty() || CToler::Jednaki(m_edRazmak.GetValue(), m.GetRazmak(), Tol())) return;
        const double e = m_edRazmak.GetValue();
        m.SetRazmak(e);
        // The new spacing changes the number of bars, so an area lays out its bar lines again and
        // a section refreshes its bar parameters.
        if (m_nVrsta == CMontaznaArmatura::evOblast) m.SracunajDuzi2dSipaka();
        if (m_nVrsta == CMontaznaArmatura::evPresek) m.OsveziParametreSipakaZaSlucaj3();
        CLinijaSerije::gm_dPoslednjiZadatRazmak = e;
        // Records which of spacing and count was entered last. PostaviPomerenuOblast keeps that
        // one when the outline changes and lets the other follow.
        m_bBrojZadnji = 0;
        break;
    }
    case 1124:
        if (m_edBroj.IsEmpty() || m_edBroj.GetValue() == m.DajBrojKomada()) return;
        m.PostaviBrojKomada(m_edBroj.GetValue());
        m_bBrojZadnji = 1;
        break;
    case 1111:
    {
        if (m_edRastur.IsEmpty()) return;
        // The field holds a percentage and the entity a factor, so 5 becomes 1.05.
        const double f = m_edRastur.GetValue() / 100.0 + 1.0;
        // A negative m_dRastur means that the selected entities differ. A number typed then counts
        // as a change even if the working entity happens to hold the same factor.
        if (m_dRastur >= 0 && CToler::Jednaki(f, m.DajRastur(), Tol())) return;
        m.PostaviRastur(f);
        m_dRastur = m.DajRastur();
        gm_dRastur = m_dRastur;
        break;
    }
    case 23076:
    {
        if (m_edDuzina.IsEmpty()) return;
        const double d = m_edDuzina.GetValue();
        if (!(d > 0) || (m_dDuzinaSipke >= 0 && CToler::Jednaki(d, m.GetDuzinaSipke(), Tol()))) return;
        m.SetDuzinaSipke(d);
        m_dDuzinaSipke = m.GetDuzinaSipke();
        break;
    }
    case 23007:
        // The two offset fields do their own refresh, and only after a successful shift, so they
        // leave before the common one.
        PostaviOfsetKonture();
        return;
    case 2044:
        PostaviOfsetSegmenta();
        return;
    default:
        return;
    }
    OsveziPolja(true);
    OsveziZbirove();
    Osvezi();
}

void CMontaznaArmaturaDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id != 1000) return;
    // An index outside the list gives a null id. For a new entity this disables OK, and for
    // changed ones it means that they stay in their formworks.
    m_idOplata = index >= 0 && index < m_arrOplate.GetSize() ? m_arrOplate[index] : CId();
    OsveziBrisi();
    OsveziOK();
}

// The shapes belong to the steel, so the list is filled again with the last diameter as a guide,
// and the working entity gets both values together.
void CMontaznaArmaturaDlg::NaCelik()
{
    const CString celik = Tekst(m_cbCelik, m_cbCelik.GetCurSel());
    const int izbor =
        CZajednickeGrupeSerije::PopuniOblikeArmature(m_cbOblArm, m_propis.GetCelik(celik), m_dPrecnik);
    m_pArmatura->SetCelikOblArm(celik, Tekst(m_cbOblArm, izbor));
    m_cbOblArm.EnableWindow(TRUE);
    Osvezi();
}

void CMontaznaArmaturaDlg::NaOblArm()
{
    const CString celik = Tekst(m_cbCelik, m_cbCelik.GetCurSel());
    const CString oblArm = Tekst(m_cbOblArm, m_cbOblArm.GetCurSel());
    m_pArmatura->SetCelikOblArm(celik, oblArm);
    if (const CCelikItem* c = m_propis.GetCelik(celik))
        if (const COblikovanjeArmatureItem* o = c->GetOblArm(oblArm)) m_dPrecnik = o->GetPrecnik();
    Osvezi();
}

void CMontaznaArmaturaDlg::NaKomentar()
{
    m_pArmatura->SetKomentar(CZajednickeGrupeSerije::Komentar(m_cbKomentar));
    Osvezi();
}

void CMontaznaArmaturaDlg::NaProveru(CButton& box, int& stanje, bool obostrano)
{
    CZajednickeGrupeSerije::KlikTrostanjsko(box, stanje);
    if (obostrano)
    {
        // The working entity knows only yes and no, so an indeterminate box becomes no in it. The
        // third state survives in the member behind stanje, which UpisiUIzmenjene uses for several
        // entities.
        m_pArmatura->SetObostrano(stanje == BST_CHECKED);
        Osvezi();
    }
    else
        m_pArmatura->SetSpecifikacija(stanje == BST_CHECKED);
}

void CMontaznaArmaturaDlg::NaIzgled()
{
    if (!CZajednickeGrupeSerije::IzgledIzDijaloga(m_parametriPrikaza, kMaskaIzgled,
                                                  CParametriPrikazaEntiteta::evpKonstruktivnaArmatura,
                                                  !m_bIzmena, *m_pArmatura))
        return;
    if (m_parametriPrikaza.m_dKoefVelKote > 0) m_pArmatura->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    m_preview.m_nBoja =
        m_parametriPrikaza.m_bFarbajSopstvenomBojom == 1 && m_parametriPrikaza.m_nSopstvenaBoja >= 0
            ? m_parametriPrikaza.m_nSopstvenaBoja
            : gEntDrawSett.getR().m_MontArm.m_BojaSipke.m_nBoja;
    if (m_nVrsta == CMontaznaArmatura::evOblast)
    {
        m_pArmatura->PostaviPunPrikaz(m_parametriPrikaza.m_bPunPrikaz == 1);
        m_pArmatura->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir == 1);
    }
    if (m_parametriPrikaza.m_bSopstvenaBojaTekstaKote == 1)
        m_tekstKote.m_FontKote.m_nBoja = m_tekstKote.m_FontPozicije.m_nBoja =
            m_parametriPrikaza.m_nSopstvenaBojaTekstaKote;
    Osvezi();
}

// Deletes the opening selected in the preview from the entered outline. The offsets of all
// remaining segments are lost, since their indexes change.
void CMontaznaArmaturaDlg::NaBrisi()
{
    const int k = m_preview.m_nIzabranaKontura;
    if ((m_bIzmena && m_aIdIzmena.GetSize() > 1) || m_preview.m_nIzabraniSeg < 0 || k < 0 ||
        k >= m_povOblast.GetPovrsina2d().BrojRupa())
        return;
    CPovrsina2d p = m_povOblast.GetPovrsina2d();
    p.BrisiRupu(k);
    PostaviOblast(CPovrsina3d(p, m_povOblast.GetTransform()));
    m_edA.SetValue(0.0);
    m_edAseg.SetValue(0.0);
    // No offsets are left, so the entered outline is also the shifted one. The call is still
    // needed to recompute the bars while keeping the count or spacing entered last.
    PostaviPomerenuOblast(m_povOblast.GetPovrsina2d());
    // The stored contour index would now point at the next opening or past the end, so the
    // selection is cleared before the buttons are updated.
    m_preview.ResetujIzbor();
    OsveziBrisi();
    Osvezi();
}

// Moves the id from the array of the old formwork to that of the new one and marks the tables of
// both as out of date. Both callers close the entity first, since it is opened again here.
void CMontaznaArmaturaDlg::PremestiUOplatu(CBaseManager& mgr, CId const& id)
{
    auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(id));
    if (!m) return;
    const CId stara = m->GetParent();
    mgr.closeent(m);
    // A null formwork comes from a mixed selection or an empty list, and each entity then stays
    // where it is.
    if (m_idOplata.IsNull() || m_idOplata == stara) return;
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(stara)))
    {
        std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->UkloniId(id, mgr);
        o->ZaprljaneTablice(1);
        o->IzbaciSuvishneIzMapeKoristjenihMontArm();
        mgr.closeobj(o);
    }
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata)))
    {
        std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajId(id, mgr);
        o->ZaprljaneTablice(1);
        mgr.closeobj(o);
    }
}

void CMontaznaArmaturaDlg::UpisiUIzmenjene(CBaseManager& mgr)
{
    auto prljaj = [&](CMontaznaArmatura const& m)
    {
        // The formwork's tables are marked only when something they report has changed, so a mere
        // change of appearance does not make them stale.
        if (m.JednakiParametriZaIzvestaj(*m_pArmatura)) return;
        if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(m.GetParent())))
        {
            o->ZaprljaneTablice(1);
            mgr.closeobj(o);
        }
    };
    if (m_aIdIzmena.GetSize() == 1)
    {
        if (auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentW(m_aIdIzmena[0])))
        {
            // Has to come before the copy below. Afterwards the entity would equal the working
            // one, and the difference would not be seen.
            prljaj(*m);
            m->PrekopirajBitneClanove(*m_pArmatura);
            if (m_nVrsta == CMontaznaArmatura::evOblast)
                m->PostaviPov3dOblasti(CPovrsina3d(m_povPomerena, m_povOblast.GetTransform()));
            if (m_parametriPrikaza.m_dKoefVelKote > 0) m->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
            m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*m);
            mgr.closeent(m);
        }
        PremestiUOplatu(mgr, m_aIdIzmena[0]);
        return;
    }
    const CMontaznaArmatura& w = *m_pArmatura;
    for (int i = 0; i < m_aIdIzmena.GetSize(); ++i)
    {
        auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentW(m_aIdIzmena[i]));
        if (!m) continue;
        prljaj(*m);
        // From here on only values with a definite content are written. Whatever was mixed and not
        // touched by the user is empty, indeterminate or negative and is skipped.
        if (m_nSpecifikacija != BST_INDETERMINATE) m->SetSpecifikacija(m_nSpecifikacija == BST_CHECKED);
        if (m_nObostrano != BST_INDETERMINATE && m->DajVrstu() != CMontaznaArmatura::evPresek)
            m->SetObostrano(m_nObostrano == BST_CHECKED);
        if (!w.GetKomentar().IsEmpty()) m->SetKomentar(w.GetKomentar());
        if (!w.GetStrCelik().IsEmpty()) m->SetCelikOblArm(w.GetStrCelik(), w.GetStrOblArm());
        if (!w.GetStilKotiranja().IsEmpty()) m->SetStilKotiranja(w.GetStilKotiranja());
        // Areas are skipped because their bar lengths come from the outline.
        if (m_dDuzinaSipke > 0 && m->DajVrstu() != CMontaznaArmatura::evOblast)
            m->SetDuzinaSipke(m_dDuzinaSipke);
        if (m_dRastur > 0) m->PostaviRastur(m_dRastur);
        mgr.closeent(m);
        PremestiUOplatu(mgr, m_aIdIzmena[i]);
    }
}

void CMontaznaArmaturaDlg::NaOK()
{
    if (!m_bIzmena && m_idOplata.IsNull()) return;
    // These values become the starting point of the next dialog, after a change as well as after a
    // new entity.
    gm_dSirina = m_pArmatura->GetSirina();
    gm_nBrojKomada = m_pArmatura->DajBrojKomada();
    gm_dRazmak = m_pArmatura->GetRazmak();
    const int stil = m_cbStil.GetCurSel();
    if (stil >= 0)
        CDefaultStilKoteEntiteta::Objekat().Postavi(MontArm, Tekst(m_cbStil, stil),
                                                    (EPodRazredStilaKotiranja)0);
    {
        CBaseManager mgr;
        if (m_bIzmena)
            UpisiUIzmenjene(mgr);
        else if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_idOplata)))
        {
            auto* nova = new CMontaznaArmatura;
            nova->PrekopirajBitneClanove(*m_pArmatura);
            // The own colour is set apart from PrekopirajBitneClanove, here as in InitZaIzmenu.
            nova->SetSopstvenaBoja(m_pArmatura->GetSopstvenaBoja());
            if (m_nVrsta == CMontaznaArmatura::evOblast)
                nova->PostaviPov3dOblasti(CPovrsina3d(m_povPomerena, m_povOblast.GetTransform()));
            // The new entity is handed over to DodajNovi and is not deleted here. Its id is kept
            // in m_idNapravljene.
            m_idNapravljene = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(nova, mgr);
            o->ZaprljaneTablice(1);
            mgr.closeobj(o);
        }
    }
    const CString celik = Tekst(m_cbCelik, m_cbCelik.GetCurSel());
    const CString oblArm = Tekst(m_cbOblArm, m_cbOblArm.GetCurSel());
    // The current steel and shape are replaced only as a complete pair. A mixed selection with no
    // steel chosen leaves them unchanged.
    if (!celik.IsEmpty() && !oblArm.IsEmpty()) CPropis::SetTekuciCelikIOblArm(celik, oblArm);
    m_nIzlaz = eIzlazOK;
    EndDialog(IDOK);
}

// The low word of wParam is the control id and the high word the notification code. The combo box
// codes are handled first, and everything that is neither one of them nor a click goes to the base
// class.
BOOL CMontaznaArmaturaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1000:
            OnExtComboBoxSelChanged(id, m_cbOplata.GetCurSel());
            return TRUE;
        case 1010:
            NaCelik();
            return TRUE;
        case 1011:
            NaOblArm();
            return TRUE;
        case 1020:
            NaKomentar();
            return TRUE;
        case 1032:
            m_pArmatura->SetStilKotiranja(Tekst(m_cbStil, m_cbStil.GetCurSel()));
            Osvezi();
            return TRUE;
        default:
            break;
        }
    }
    // Typing a comment causes no selection change, so the text is taken when the field is left.
    if (kod == CBN_KILLFOCUS && id == 1020)
    {
        NaKomentar();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDOK:
        NaOK();
        return TRUE;
    case IDCANCEL:
        m_nIzlaz = eIzlazOdustani;
        OnCancel();
        return TRUE;
    case 4:
    case 3:
    case 23021:
        // These three buttons end the dialog like a cancel. Only m_nIzlaz tells that a step in the
        // drawing is wanted and that the dialog will open again.
        m_nIzlaz = id == 4 ? eIzlazDuzinaSipke : id == 3 ? eIzlazSirina : eIzlazOtvor;
        OnCancel();
        return TRUE;
    case 22009:
        gfnStartDlgPozicijeIzDijaloga();
        PopuniOplate(true);
        OnExtComboBoxSelChanged(1000, m_cbOplata.GetCurSel());
        return TRUE;
    case 22008:
    {
        CString stil = m_pArmatura->GetStilKotiranja();
        if (!CZajednickeGrupeSerije::StilIzDijaloga(m_cbStil, MontArm, stil)) return TRUE;
        m_pArmatura->SetStilKotiranja(stil);
        Osvezi();
        return TRUE;
    }
    case 23079:
        NaIzgled();
        return TRUE;
    case 1071:
        NaProveru(m_chkSpecifikacija, m_nSpecifikacija, false);
        return TRUE;
    case 1008:
        NaProveru(m_chkObostrano, m_nObostrano, true);
        return TRUE;
    case 23022:
        NaBrisi();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

// Takes the drawing input while the dialog is closed and leaves its result for the next
// OnInitDialog. Temporary graphics show the reinforcement meanwhile and vanish when the function
// ends.
void CMontaznaArmaturaDlg::KorakUCrtezu()
{
    if (m_nIzlaz == eIzlazDuzinaSipke)
    {
        CAcadGlobalGraphObj privremeni;
        if (!(m_bIzmena && m_aIdIzmena.GetSize() > 1))
        {
            CPoliLinija3d presek = m_pArmatura->DajPoli3dPreseka3();
            CTransform s;
            // The section is kept unscaled, so it is enlarged by the scale factor to lie where the
            // drawing shows it.
            s.Skaliraj(CTacka(0, 0, 0), m_pArmatura->GetScaleFactor());
            presek.Transformisi(s);
            if (presek.BrojSegmenata() > 0) privremeni.AddPoliLiniju3d(presek);
        }
        CDuzinaJig jig;
        if (jig.Unos(0))
            m_dUnetaDuzina = jig.GetDuzina();
        else
            m_nIzlaz = eIzlazOdustani;
        return;
    }
    if (m_nIzlaz != eIzlazOtvor) return;
    CAcadGlobalGraphObj privremeni;
    CTransform s;
    s.Skaliraj(CTacka(0, 0, 0), m_pArmatura->GetScaleFactor());
    // Starts at -1 so that the outer contour is drawn together with the openings.
    for (int k = -1; k < m_povOblast.GetPovrsina2d().BrojRupa(); ++k)
    {
        CPoliLinija3d p;
        m_povOblast.GetKaoPoli3d(k, p, Tol());
        p.Transformisi(s);
        privremeni.AddPoliLiniju3d(p);
    }
    CPovrsina3d otvor;
    const bool izabran = CAds::GetPovrsina3d(otvor, L"Oblast");
    // Set whether or not an opening was picked, so that the reopened dialog reads its values from
    // the working entity again.
    m_nIzlaz = eIzlazOK;
    if (izabran) DodajOtvor(*otvor.GetPovrsina2d().GetKontura(), otvor.GetTransform());
}

// Brings the picked contour into the plane of the area and adds it as an opening. Every test comes
// before PostaviOblast, so false means that the area and its offsets are unchanged. Success sets
// the offsets back to 0.
bool CMontaznaArmaturaDlg::DodajOtvor(CPoliLinija2d const& kontura, CTransform const& ravan)
{
    if (kontura.ImaSamopresecanja(Tol())) return false;
    CTransform t = ravan;
    // First from the contour's plane to the world, then from the world into the plane of the area.
    t.DodajTransform(m_povOblast.GetInvTransform());
    CPoliLinija2d k = kontura;
    k.Peglanje(Tol());
    // The stored area is unscaled: the world origin in the contour's plane is the scale centre.
    const double f = m_pArmatura->GetScaleFactor();
    if (f > 0 && !CToler::Jednaki(f, 1.0, Tol()))
    {
        CTransform inv = ravan;
        inv.InvertujTransformaciju();
        CTacka o(0, 0, 0);
        o.Transformisi(inv);
        CTransform2d s;
        // Scaling happens in the contour's own plane, so the world origin is first expressed in
        // its coordinates. With a factor of 50, a side drawn 500 long becomes 10.
        s.Skaliraj(CTacka2d(o.GetX(), o.GetY()), 1.0 / f);
        k.Transformisi(s);
    }
    CVektor z(0, 0, 1);
    z.Transformisi(t);
    CTacka o(0, 0, 0);
    o.Transformisi(t);
    // The planes have to coincide. The first test rejects a tilted contour, and the second a
    // parallel one at another height, whose origin would have a z other than 0.
    if (!z.Kolinearan(CVektor(0, 0, 1), Tol()) || !CToler::Jednaki(o.GetZ(), 0.0, Tol())) return false;
    k.Transformisi(CTransform2d(t));
    if (k.ImaSamopresecanja(Tol()) || !k.Zatvoren(Tol())) return false;
    CPovrsina2d p = m_povOblast.GetPovrsina2d();
    if (!p.MozeSeDodatiRupa(k, Tol())) return false;
    p.DodajRupu(k);
    PostaviOblast(CPovrsina3d(p, m_povOblast.GetTransform()));
    return true;
}

// Prepares the dimension texts from the chosen style and the working entity. False means that no
// style is selected, while true without texts means that the document or a usable style was not
// found.
bool CMontaznaArmaturaDlg::NapraviTekstoveKote(CCrtezKoteSipkeStd& kota) const
{
    const int izbor = m_cbStil.m_hWnd ? m_cbStil.GetCurSel() : -1;
    if (izbor < 0) return false;
    m_kotnaLinija = gEntDrawSett.getR().m_MontArm.m_KotnaLinija;
    // The drawing object gets addresses, so both settings are kept in members of the dialog.
    // Locals would be gone when the caller draws.
    kota.m_pKotnaLinija = &m_kotnaLinija;
    kota.m_pTekstKote = &m_tekstKote;
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return true;
    const double mpj = dok->GetKolikoJeMetaraACADUnit();
    kota.m_dRazmera = mpj;
    const auto* lista =
        dynamic_cast<const CKonfigListaStilaKote_MontArm*>(dok->GetStilKoteR().ConfigListR(MontArm));
    int i = lista ? lista->Find(Tekst(m_cbStil, izbor)) : -1;
    // A style name the list does not know is replaced by the default style of the document.
    if (lista && i < 0) i = lista->Find(dok->GetStilKoteR().DajDefaultNazivStila(MontArm, 0));
    if (!lista || i < 0)
    {
        mgr.closeobj(dok);
        return true;
    }
    const CPodaciStilaKote_MontArm& stil = lista->DataSetR(i);
    kota.m_bRavnanjePoSredini = stil.m_bRavnanjePoSredini;
    CTumacJezikaKote_MontArm tumac;
    tumac.m_FormatDuzine = stil.m_formatDuzine;
    tumac.m_FormatDuzineSerije = stil.m_formatDuzineSerije;
    tumac.m_FormatRazmaka = stil.m_formatRazmaka;
    tumac.m_sOznakaObostrano = stil.m_strObostrano;
    tumac.m_sPrecnik = m_pArmatura->GetStrOblArm();
    if (const CCelikItem* c = m_propis.GetCelik(m_pArmatura->GetStrCelik()))
        tumac.m_sVrstaArmature = c->GetNaziv();
    int n = 0;
    m_pArmatura->DajBrojKomadaDuzinuSerijeRazmakZaKote(mpj, n, tumac.m_dDuzinaSerije, tumac.m_dRazmak);
    tumac.m_nBrojKomada = n;
    tumac.m_ZakonDuzine = m_pArmatura->DajZakonPromeneSipke(mpj);
    tumac.m_bObostrano = m_pArmatura->GetObostrano() != 0;
    tumac.m_sKomentar = m_pArmatura->GetKomentar();
    // Without an open formwork its label and quantity keep their initial values, and the rest of
    // the text is still made.
    if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplata)))
    {
        tumac.m_sOznakaOplate = o->GetOpis();
        tumac.m_nBrojOplata = o->GetKolicina();
        mgr.closeobj(o);
    }
    tumac.DajNizOznacenihTekstova(stil.m_kota.m_prviFormat, kota.m_nizTekstovaGore, dok);
    tumac.DajNizOznacenihTekstova(stil.m_kota.m_drugiFormat, kota.m_nizTekstovaDole, dok);
    // The document is closed only now, because both calls above still read it.
    mgr.closeobj(dok);
    return true;
}
