#include "cmdsections/CeoPresekDlg.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "command/Misc.h"
#include "command/dialogs/IkoneDijaloga.h"
#include "command/dialogs/KomboOplataIStilova.h"
#include "command/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "uicontrols/ResourceScope.h"

double CCeoPresekDlg::gm_dRazmera = -1;
int CCeoPresekDlg::gm_bCrtaSe = 1;
int CCeoPresekDlg::gm_bKote = 1;
double CCeoPresekDlg::gm_dRastojanje = 2.0;
int CCeoPresekDlg::gm_nStranaPloce = -1;
int CCeoPresekDlg::gm_nObimPloce = -1;
int CCeoPresekDlg::gm_bGrupisi = 0;
int CCeoPresekDlg::gm_bPloca = 0;
double CCeoPresekDlg::gm_dDebljinaPloce = 0.0;
int CCeoPresekDlg::gm_nNacinPrikaza = 0;
int CCeoPresekDlg::gm_nTipKotiranja = 0;
CTransform CCeoPresekDlg::gm_pogled;
CTransform CCeoPresekDlg::gm_kandidat;
HINSTANCE CCeoPresekDlg::s_hModul = nullptr;

namespace
{
typedef CCeoPresekDlg Dlg;

const wchar_t* const kPrikazi[] = {ZA_PREVOD(L"Poprecni presek"), ZA_PREVOD(L"Geometrija pozicije"),
                                   ZA_PREVOD(L"Sipke iz izabrane oplate"), ZA_PREVOD(L"Sve sipke")};
const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Pojedinacno"),
                                  ZA_PREVOD(L"Nepovezano"), ZA_PREVOD(L"Bez kote")};

struct SSablon : CSablonDijaloga
{
    using CSablonDijaloga::CSablonDijaloga;
    // A control that starts a group of radio buttons.
    void Grupa(int id, const wchar_t* tekst, int x, int y, int w)
    {
        Dodaj({L"Button", tekst, id, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 0,
               RECT{x, y, w, 10}});
    }
    // The placeholder of a position grid.
    void Mesto(int id, int x, int y, int w, int h)
    {
        Dodaj({L"Static", L"", id, WS_CHILD, 0, RECT{x, y, w, h}});
    }
};
} // namespace

CRasporedSipkiPreseka& CCeoPresekDlg::ZapamcenRaspored()
{
    static CRasporedSipkiPreseka raspored;
    return raspored;
}

void CCeoPresekDlg::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    SSablon s(IDD, ZA_PREVOD(L"Poprecni presek - ceo"), 520, 340, 40);
    s.G(ZA_PREVOD(L"Oplata"), 5, 5, 160, 30);
    s.K(kOplata, 10, 17, 120);
    s.D(kListaOplata, L"", 133, 16, 28, 14);
    s.Mesto(kMrezaUzengija, 5, 40, 160, 120);
    s.Mesto(kMrezaSipki, 5, 165, 160, 120);
    s.D(kTipska, ZA_PREVOD(L"Tipska sipka"), 5, 290, 78);
    s.D(kProracun, ZA_PREVOD(L"Proracun"), 87, 290, 78);
    s.P(kPregled, 170, 5, 210, 200);
    s.K(kNacinPrikaza, 170, 210, 120);
    s.C(kPromenaOse, ZA_PREVOD(L"Promena ose glavne armature"), 295, 212, 100, BS_AUTOCHECKBOX);
    s.S(-1, ZA_PREVOD(L"n ="), 170, 228, 20);
    s.E(kBrojSipki, 192, 226, 30);
    s.S(-1, ZA_PREVOD(L"Redovi ="), 228, 228, 32);
    s.E(kRedovi, 262, 226, 25);
    s.S(-1, ZA_PREVOD(L"e ="), 292, 228, 15);
    s.E(kRazmakRedova, 308, 226, 35);
    s.S(kJedinica, L"$$Static", 346, 228, 30);
    s.D(kReset, ZA_PREVOD(L"Reset"), 170, 244, 50);
    s.C(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 225, 246, 70, BS_CHECKBOX);
    s.C(kGrupisi, ZA_PREVOD(L"Grupisi iste pozicije"), 298, 246, 85, BS_AUTOCHECKBOX);
    s.S(kPozicija, L"$$Pos", 170, 262, 210);
    s.G(ZA_PREVOD(L"Crtanje oplate"), 385, 5, 130, 150);
    s.C(kCrtaSe, ZA_PREVOD(L"Crta se"), 390, 17, 55, BS_CHECKBOX);
    s.C(kKote, ZA_PREVOD(L"Kote"), 450, 17, 55, BS_CHECKBOX);
    s.S(-1, ZA_PREVOD(L"a ="), 390, 32, 25);
    s.E(kRastojanje, 415, 30, 30);
    s.S(-1, ZA_PREVOD(L"a seg ="), 448, 32, 30);
    s.E(kRastojanjeSegmenta, 478, 30, 32);
    s.K(kStilDimenzija, 390, 46, 120);
    s.C(kPloca, ZA_PREVOD(L"Ploca"), 390, 62, 50, BS_AUTOCHECKBOX);
    s.S(-1, ZA_PREVOD(L"Dpl ="), 445, 62, 25);
    s.E(kDpl, 472, 60, 38);
    s.Grupa(kGore, ZA_PREVOD(L"Gore"), 390, 78, 30);
    s.C(kGore + 1, ZA_PREVOD(L"Dole"), 420, 78, 30, BS_AUTORADIOBUTTON);
    s.C(kGore + 2, ZA_PREVOD(L"Levo"), 450, 78, 30, BS_AUTORADIOBUTTON);
    s.C(kGore + 3, ZA_PREVOD(L"Desno"), 480, 78, 32, BS_AUTORADIOBUTTON);
    s.Grupa(kLevoIDesno, ZA_PREVOD(L"Levo i desno"), 390, 92, 50);
    s.C(kLevoIDesno + 1, ZA_PREVOD(L"Levo"), 442, 92, 32, BS_AUTORADIOBUTTON);
    s.C(kLevoIDesno + 2, ZA_PREVOD(L"Desno"), 476, 92, 34, BS_AUTORADIOBUTTON);
    s.G(ZA_PREVOD(L"Stil kotiranja"), 385, 160, 130, 30);
    s.K(kStilKote, 390, 172, 90, CBS_DROPDOWN);
    s.D(kStilovi, L"", 483, 171, 28, 14);
    s.G(ZA_PREVOD(L"Tip kotiranja"), 385, 195, 130, 30);
    s.K(kTipKotiranja, 390, 207, 120);
    s.S(-1, ZA_PREVOD(L"Razmera"), 385, 232, 35);
    s.S(-1, L"$$1 : ", 422, 232, 15);
    s.K(kRazmera, 440, 230, 70, CBS_DROPDOWN);
    s.Registruj(module, 395, 315, kDef);
}

CCeoPresekDlg::CCeoPresekDlg(CWnd* parent)
    : CDialog(IDD, parent), m_mrezaUzengija(CMrezaPozicijaCeogPreseka::kUzengije, this),
      m_mrezaSipki(CMrezaPozicijaCeogPreseka::kSipke, this), m_edBrojSipki(this), m_edRedovi(this),
      m_edRazmakRedova(this), m_edRastojanje(this), m_edRastojanjeSegmenta(this), m_edDpl(this)
{
    m_pregled.m_pDijalog = this;
}

CCeoPresekDlg::~CCeoPresekDlg() = default;

INT_PTR CCeoPresekDlg::Prikazi()
{
    CResourceScope resursi(s_hModul);
    return DoModal();
}

void CCeoPresekDlg::PonistiZapamceno()
{
    gm_dRazmera = -1;
    gm_bCrtaSe = gm_bKote = 1;
    gm_dRastojanje = 2.0;
    gm_nStranaPloce = gm_nObimPloce = -1;
    gm_bGrupisi = gm_bPloca = 0;
    gm_dDebljinaPloce = 0.0;
    gm_nNacinPrikaza = gm_nTipKotiranja = 0;
    ZapamcenRaspored() = CRasporedSipkiPreseka();
    gm_pogled = gm_kandidat = CTransform();
}

void CCeoPresekDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kBrojSipki, m_edBrojSipki);
    DDX_Control(dx, kRedovi, m_edRedovi);
    DDX_Control(dx, kRazmakRedova, m_edRazmakRedova);
    DDX_Control(dx, kNacinPrikaza, m_cbNacinPrikaza);
    DDX_Control(dx, kTipKotiranja, m_cbTipKotiranja);
    DDX_Control(dx, kRazmera, m_cbRazmera);
    DDX_Control(dx, kStilKote, m_cbStilKote);
    DDX_Control(dx, kRastojanje, m_edRastojanje);
    DDX_Control(dx, kRastojanjeSegmenta, m_edRastojanjeSegmenta);
    DDX_Control(dx, kDpl, m_edDpl);
    DDX_Radio(dx, kGore, gm_nStranaPloce);
    DDX_Radio(dx, kLevoIDesno, gm_nObimPloce);
    DDX_Control(dx, kStilDimenzija, m_cbStilDimenzija);
    DDX_Control(dx, kListaOplata, m_btnOplate);
    DDX_Control(dx, kStilovi, m_btnStilovi);
}

void CCeoPresekDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

void CCeoPresekDlg::PrikaziPoziciju(CId const& pozicija)
{
    if (pozicija.IsNull()) SetDlgItemText(kPozicija, gPyLang.Do(L"Pozicija"));
}

BOOL CCeoPresekDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_btnStilovi.SetIcon(CButtonST::hIconStiloviKot);
    m_btnOplate.SetIcon(CButtonST::hIconOplata);
    CheckDlgButton(kCrtaSe, gm_bCrtaSe ? BST_CHECKED : BST_UNCHECKED);
    if (!gm_bCrtaSe)
    {
        gm_bKote = 0;
        Omoguci(kKote, false);
        Omoguci(kRastojanje, false);
    }
    PrikaziPoziciju(CId());
    CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplate, false, &m_idOplata);
    m_cbOplata.SetCurSel(CKomboOplataIStilova::Indeks(m_oplate, m_idOplata));
    m_mrezaUzengija.Napravi(this, kMrezaUzengija);
    m_mrezaSipki.Napravi(this, kMrezaSipki);
    m_idUzengija = m_mrezaUzengija.Popuni(m_idOplata, m_idUzengija);
    m_idSipka = m_mrezaSipki.Popuni(m_idOplata, m_idSipka);
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    for (CEditDoubleWithRange* e : {&m_edRazmakRedova, &m_edRastojanje, &m_edRastojanjeSegmenta, &m_edDpl})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edBrojSipki.SetRange(0, 400);
    m_edRedovi.SetRange(1, 20);
    m_edRazmakRedova.SetMinRange(0.01);
    for (const wchar_t* t : kPrikazi)
        m_cbNacinPrikaza.AddString(gPyLang.Do(t));
    m_cbNacinPrikaza.SetCurSel(gm_nNacinPrikaza);
    CheckDlgButton(kSpecifikacija, m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGrupisi, gm_bGrupisi ? BST_CHECKED : BST_UNCHECKED);
    for (const wchar_t* t : kTipovi)
        m_cbTipKotiranja.AddString(gPyLang.Do(t));
    m_cbTipKotiranja.SetCurSel(gm_nTipKotiranja);
    CMisc::PostaviPoljeZaRazmeru(m_cbRazmera, gm_dRazmera);
    CheckDlgButton(kKote, gm_bKote ? BST_CHECKED : BST_UNCHECKED);
    m_edRastojanje.SetRange(-100000, 100000);
    m_edRastojanje.SetValue(gm_dRastojanje);
    m_edRastojanjeSegmenta.SetRange(-100000, 100000);
    m_edRastojanjeSegmenta.SetEmpty();
    Omoguci(kRastojanjeSegmenta, false);
    CheckDlgButton(kPloca, gm_bPloca ? BST_CHECKED : BST_UNCHECKED);
    m_edDpl.SetRange(0, 100000);
    m_edDpl.SetValue(gm_dDebljinaPloce);
    UpdateData(FALSE);
    return TRUE;
}
