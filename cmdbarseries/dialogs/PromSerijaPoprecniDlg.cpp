#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "host/HostAppServices.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

int CPromSerijaPoprecniDlg::s_bProcentualno = 0;
int CPromSerijaPoprecniDlg::s_bObostrano = 0;
int CPromSerijaPoprecniDlg::s_bRucnoPodesavanje = 0;
int CPromSerijaPoprecniDlg::s_bSpecifikacija = 1;
SOfsetiPromSerije CPromSerijaPoprecniDlg::s_ofseti;

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

constexpr double kPi = std::numbers::pi;

double UPrvihKrug(double ugao)
{
    ugao = std::fmod(ugao, 2 * kPi);
    return ugao < 0 ? ugao + 2 * kPi : ugao;
}
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CPromSerijaPoprecniDlg::IDD;
    t.caption = ZA_PREVOD(L"Promenljiva serija u poprecnom preseku");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 560, 340};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h = 14) {
        t.items.push_back({L"Button", tekst, id, tab | BS_PUSHBUTTON, 0, RECT{x, y, w, h}});
    };
    auto E = [&](int id, int x, int y, int w = 36) {
        t.items.push_back({L"Edit", L"", id, edit, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Button", tekst, id, tab | BS_AUTOCHECKBOX, 0, RECT{x, y, w, 10}});
    };
    std::vector<ui::DialogItem> grupe;
    auto G = [&](const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, -1, v | BS_GROUPBOX, 0, RECT{x, y, w, h}});
    };

    G(ZA_PREVOD(L"Ofset"), 180, 192, 120, 64);
    S(1150, L"@1@L", 185, 204, 14);
    E(23001, 185, 214);
    S(1151, L"@1@R", 260, 204, 14);
    E(23013, 260, 214);
    S(1152, L"@1@U", 222, 194, 14);
    E(23004, 222, 202);
    S(1153, L"@1@D", 222, 232, 14);
    E(23010, 222, 240);
    E(23007, 222, 221);

    G(ZA_PREVOD(L"Segmenti serije"), 180, 2, 120, 60);
    C(CPromSerijaPoprecniDlg::kProcentualno, ZA_PREVOD(L"Procentualno"), 185, 12, 90);
    D(3, L"$$!", 244, 41, 14);
    G(ZA_PREVOD(L"Linija serije"), 5, 240, 170, 80);
    D(7, L"$$!", 96, 249, 14);
    D(4, L"$$!", 96, 265, 14);
    D(6, L"$$!", 96, 281, 14);
    D(5, L"$$!", 96, 297, 14);
    G(ZA_PREVOD(L"Zakon promene"), 180, 64, 120, 126);
    D(9, L"$$!", 244, 76, 14);
    D(10, L"$$!", 244, 92, 14);
    D(11, L"$$!", 244, 108, 14);
    D(12, L"$$!", 244, 124, 14);
    D(CPromSerijaPoprecniDlg::kTipskaSipka, ZA_PREVOD(L"Tipska sipka"), 5, 138, 80);
    t.items.push_back({L"Edit", L"", 1106, v | WS_BORDER, 0, RECT{305, 5, 250, 110}});
    t.items.push_back({L"Edit", L"", 1105, v | WS_BORDER, 0, RECT{305, 136, 120, 170}});
    t.items.push_back({L"Edit", L"", 1107, v | WS_BORDER, 0, RECT{435, 136, 120, 170}});
    t.items.push_back({L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 10, 10}});
    D(IDOK, L"OK", 440, 318, 54, 16);
    D(IDCANCEL, L"Cancel", 500, 318, 54, 16);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}
} // namespace

void CPromSerijaPoprecniDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CPromSerijaPoprecniDlg::CPromSerijaPoprecniDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pSerija(new CPromSerijaUpoprecnomPreseku), m_pPozicija(new CVarPozicijaSipke)
{
    m_prikazLinije.m_pDijalog = &m_zaLiniju;
    m_prikaz1105.m_pDijalog = &m_zaPrikaz;
    m_prikaz1107.m_pDijalog = &m_zaPrikaz;
}

CPromSerijaPoprecniDlg::~CPromSerijaPoprecniDlg()
{
    delete m_pSerija;
    delete m_pPozicija;
}

CLinijaSerije const& CPromSerijaPoprecniDlg::Linija() const
{
    return m_pSerija->GetLinijaSerije();
}

double CPromSerijaPoprecniDlg::Velicina() const
{
    return ASerija::VertGabKote(5, 1.0);
}

int CPromSerijaPoprecniDlg::TekuciSegment() const
{
    return m_prikazLinije.m_nTekuciSegment;
}

int CPromSerijaPoprecniDlg::TekuciSegmentFunkcije() const
{
    return m_prikaz1105.DajTekuciSegment();
}

void CPromSerijaPoprecniDlg::UcitajLinijuSerije(CLinijaSerije const& linija)
{
    PostaviLiniju(linija);
}

void CPromSerijaPoprecniDlg::PostaviLiniju(CLinijaSerije const& linija)
{
    m_pSerija->SetLinijaSerije(linija);
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(COblastSerije(), linija, 0, 0);
    m_prikazLinije.SetTipPrikaza(ePromSerijaUPoprecnomPreseku);
    m_prikazLinije.NapuniKesh(linija);
    m_prikaz1105.PostaviVrstuSerije(5);
    m_prikaz1107.PostaviVrstuSerije(5);
}

void CPromSerijaPoprecniDlg::PostaviLinijuIOsvezi(CLinijaSerije const& linija)
{
    PostaviLiniju(linija);
    m_zaLiniju.ZumirajLinijuSerije(1);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
        if (p->DajNacinPrikaza() == 1 && p->m_hWnd) p->RequestRedraw();
}

double CPromSerijaPoprecniDlg::OfsetGore() const
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazLinije.DajKesh().SredinaLukaIznad(),
                                                   s_ofseti.gore, s_ofseti.dole);
}

double CPromSerijaPoprecniDlg::OfsetDole() const
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazLinije.DajKesh().SredinaLukaIznad(),
                                                   s_ofseti.gore, s_ofseti.dole);
}

void CPromSerijaPoprecniDlg::ZahtevajUnos(int zahtev)
{
    m_nZahtevZaUnos = zahtev;
    if (zahtev == 2 || zahtev == 9) s_bProcentualno = 0;
}

void CPromSerijaPoprecniDlg::PrimeniZahtev()
{
    const double p = m_dUnetaVrednost;
    const double v = Velicina();
    CLinijaSerije kopija(Linija());
    bool prihvaceno = false, ponisti = true;
    switch (m_nZahtevZaUnos)
    {
    case 2:
        ponisti = kopija.GetSegmenteLS().GetSize() == 1;
        prihvaceno = kopija.SetDuzinaSegmenta(TekuciSegment(), p, 1, v, Tol());
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    {
        const int j = TekuciSegmentFunkcije();
        CFunkcijaSegmenta const* f = m_pPozicija->GetFunSeg(j);
        if (!f) return;
        double vrednosti[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
        vrednosti[m_nZahtevZaUnos - 3] = p;
        CFunkcijaSegmenta nova(*f);
        if (nova.Init(vrednosti[0], vrednosti[1], vrednosti[2], vrednosti[3], f->GetL(), Tol()))
            m_pPozicija->SetFunSeg(j, nova);
        return;
    }
    case 7:
        prihvaceno = kopija.GetTipGeomLinije() == CLinijaSerije::eKrug
                         ? kopija.SetRadijusKruga(p, v, Tol(), 0)
                         : kopija.SetFn(p, v, Tol());
        break;
    case 8:
        prihvaceno = kopija.SetDuzinaVisine(p, ePromSerijaUPoprecnomPreseku, Tol());
        break;
    case 9:
        prihvaceno = kopija.SetDuzinaSerije(p, v, Tol(), 0);
        break;
    case 10:
    {
        double ugao = 0.0;
        prihvaceno =
            CZajednickeGrupeSerije::UgaoOdPrvogSegmenta(kopija, p, ugao) && kopija.SetUgao(ugao, v, Tol(), 1);
        break;
    }
    default:
        return;
    }
    if (!prihvaceno) return;
    if (ponisti) PonistiOfsete();
    PostaviLiniju(kopija);
}

bool CPromSerijaPoprecniDlg::PromeniOfset(int strana, double vrednost)
{
    double* staticke[4] = {&s_ofseti.levo, &s_ofseti.desno, &s_ofseti.gore, &s_ofseti.dole};
    double& s = *staticke[strana];
    if (vrednost == s) return false;
    CLinijaSerije kopija(Linija());
    if (!CZajednickeGrupeSerije::OfsetujStranu(kopija, strana, vrednost - s,
                                               m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
        return false;
    s = vrednost;
    PostaviLinijuIOsvezi(kopija);
    double prikaz[5];
    PrikazaniOfseti(prikaz);
    return true;
}

void CPromSerijaPoprecniDlg::PrikazaniOfseti(double prikaz[5]) const
{
    const double prazno = std::numeric_limits<double>::quiet_NaN();
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    prikaz[0] = krug ? prazno : s_ofseti.levo;
    prikaz[1] = krug ? prazno : s_ofseti.desno;
    prikaz[2] = Linija().GetOznacenaVisina() != 0 ? s_ofseti.gore : prazno;
    prikaz[3] = s_ofseti.dole;
    bool svi = true;
    for (int i = 0; i < 3; ++i)
        if (!std::isnan(prikaz[i]) && prikaz[i] != s_ofseti.dole) svi = false;
    s_ofseti.svi = svi ? s_ofseti.dole : SOfsetiPromSerije::kRazliciti;
    prikaz[4] = svi ? s_ofseti.dole : prazno;
}

bool CPromSerijaPoprecniDlg::PromeniSveOfsete(double vrednost)
{
    if (vrednost == s_ofseti.svi) return false;
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const bool imaGore = Linija().GetOznacenaVisina() != 0;
    CLinijaSerije kopija(Linija());
    double* const ofseti[4] = {&s_ofseti.levo, &s_ofseti.desno, &s_ofseti.gore, &s_ofseti.dole};
    const bool otvorene[4] = {!krug, !krug, imaGore, true};
    if (!CZajednickeGrupeSerije::OfsetujSve(kopija, vrednost, s_ofseti.svi, ofseti, otvorene,
                                            m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
        return false;
    s_ofseti.svi = vrednost;
    PostaviLinijuIOsvezi(kopija);
    double prikaz[5];
    PrikazaniOfseti(prikaz);
    return true;
}

bool CPromSerijaPoprecniDlg::PromeniUgao(double stepeni)
{
    CLinijaSerije kopija(Linija());
    const double tekuci = UPrvihKrug(kopija.GetUgao()) * 180 / kPi;
    if (std::fabs(stepeni - tekuci) < 0.01) return false;
    const double v = Velicina();
    if (kopija.GetRadijalno())
    {
        const double ugao = UPrvihKrug(stepeni * kPi / 180) < kPi ? kPi / 2 : 3 * kPi / 2;
        kopija.SetUgao(ugao, v, Tol(), 1);
        PostaviLinijuIOsvezi(kopija);
        return true;
    }
    if (!kopija.SetUgao(stepeni * kPi / 180, v, Tol(), 1)) return false;
    PonistiOfsete();
    PostaviLinijuIOsvezi(kopija);
    return true;
}

bool CPromSerijaPoprecniDlg::PromeniDuzinuSegmenta(double vrednost)
{
    CLinijaSerije kopija(Linija());
    const int i = TekuciSegment();
    const int n = kopija.GetSegmenteLS().GetSize();
    if (i < 0 || i >= n) return false;
    if (s_bProcentualno)
    {
        if (n == 1) return false;
        vrednost = vrednost * kopija.GetSumaL(Tol(), 0) / 100;
    }
    if (!CToler::Razliciti(vrednost, kopija.GetDuzinaSegmenta(i, 0, Tol()), Tol())) return false;
    if (!kopija.SetDuzinaSegmenta(i, vrednost, 1, Velicina(), Tol())) return false;
    if (n == 1) PonistiOfsete();
    PostaviLinijuIOsvezi(kopija);
    return true;
}

int CPromSerijaPoprecniDlg::TipPokazivacaZaStanje(int stanje)
{
    if (stanje < 0) return -1;
    return stanje >= 1 && stanje <= 3 ? 9 + stanje : 0;
}

int CPromSerijaPoprecniDlg::StanjeZaTipPokazivaca(int tip)
{
    return tip >= 10 && tip <= 12 ? tip - 9 : 0;
}

void CPromSerijaPoprecniDlg::PromenaStanjaKraja(int kraj, int stanje)
{
    const int tip = TipPokazivacaZaStanje(stanje);
    (kraj == 1 ? m_nStanjePoc : m_nStanjeKraj) = stanje;
    if (tip < 0) return;
    m_pSerija->PostaviTipPokazivaca(kraj, tip);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
        if (p->m_hWnd) p->RequestRedraw();
}

CLinijaSerije* CPromSerijaPoprecniDlg::CZaLiniju::DajLinijuSerije()
{
    return const_cast<CLinijaSerije*>(&m_d.Linija());
}

ASerija* CPromSerijaPoprecniDlg::CZaLiniju::DajSerijuUPreseku()
{
    return m_d.m_pSerija;
}

void CPromSerijaPoprecniDlg::CZaLiniju::ZumirajOstalePrikaze(int recompute)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_d.m_prikaz1105, &m_d.m_prikaz1107})
        if (p->m_hWnd) p->SetZoomAllGabarit(recompute);
}

void CPromSerijaPoprecniDlg::CZaLiniju::ZumirajLinijuSerije(int recompute)
{
    if (m_d.m_prikazLinije.m_hWnd) m_d.m_prikazLinije.SetZoomAllGabarit(recompute);
}

void CPromSerijaPoprecniDlg::CZaPrikaz::PromenaSegmenta(int)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_d.m_prikaz1105, &m_d.m_prikaz1107})
        if (p->m_hWnd) p->RequestRedraw();
}

void CPromSerijaPoprecniDlg::CZaPrikaz::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    m_d.PostaviLiniju(linija);
    m_d.m_prikaz1105.AzurirajOrbitu();
    m_d.m_prikaz1107.AzurirajOrbitu();
}

ASerija* CPromSerijaPoprecniDlg::CZaPrikaz::DajSeriju()
{
    return m_d.m_pSerija;
}

void CPromSerijaPoprecniDlg::CZaPrikaz::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = 0;
    okoYose = m_d.m_nObrtanjeUgla;
}

void CPromSerijaPoprecniDlg::IzracunajUgaoPozicije(CId const& pozicija)
{
    m_nizUglova.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    CPoliLinija3d poli;
    p->DajKanonizovanuPolilinijuPozicije(poli);
    mgr.closeobj(p);
    APozicijaSipke::InitNizUglova(pozicija, poli, kBezUgla, 0, m_nizNovihPozicija, m_nizTransformacija,
                                  m_nizUglova, m_nUgao, 1, Tol(), nullptr, 0);
    if (m_nUgao < 0 || m_nUgao >= m_nizUglova.GetSize()) return;
    m_dUgaoUnosa = m_nizUglova[m_nUgao].m_dUgao;
    m_nObrtanjeUgla = m_nizUglova[m_nUgao].m_bOkrenut;
}

void CPromSerijaPoprecniDlg::PostaviVelicinuTacke(CId const& pozicija)
{
    if (ViseSerija()) return;
    // A grade or item the standard lacks keeps the dots.
    const double r = CZajednickeGrupeSerije::PoluprecnikSipke(pozicija);
    if (r < 0) return;
    m_prikazLinije.PostaviVelicinuTacke(r);
    for (CEditWithCmndGCPrikazSipke* v : {&m_prikaz1105, &m_prikaz1107})
        if (v->m_hWnd && v->DajNacinPrikaza() <= 1) v->RequestRedraw();
}

bool CPromSerijaPoprecniDlg::SviZakoniKonstantni(CVarPozicijaSipke const& pozicija)
{
    for (int j = 0; j < pozicija.GetBrojFunSeg(); ++j)
    {
        CFunkcijaSegmenta const* f = pozicija.GetFunSeg(j);
        if (f && (f->GetDsp() != f->GetDsk() || f->GetFna() != 0 || f->GetFnb() != 0)) return false;
    }
    return true;
}

void CPromSerijaPoprecniDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, 1106, m_prikazLinije);
    DDX_Control(dx, 1105, m_prikaz1105);
    DDX_Control(dx, 1107, m_prikaz1107);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kOfsetIds[i], m_edOfset[i]);
    DDX_Check(dx, kProcentualno, s_bProcentualno);
}

int CPromSerijaPoprecniDlg::ZahtevDugmeta(int id)
{
    switch (id)
    {
    case 3:
        return 2;
    case 9:
    case 10:
    case 11:
    case 12:
        return id - 6;
    case 4:
        return 7;
    case 5:
        return 8;
    case 7:
        return 9;
    case 6:
        return 10;
    default:
        return 0;
    }
}

BOOL CPromSerijaPoprecniDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int zahtev = HIWORD(wParam) == BN_CLICKED ? ZahtevDugmeta(LOWORD(wParam)) : 0;
    if (zahtev == 0) return CDialog::OnCommand(wParam, lParam);
    // A pick closes the dialog the way Cancel does; the command asks for the value.
    UpdateData(TRUE);
    ZahtevajUnos(zahtev);
    EndDialog(IDCANCEL);
    return TRUE;
}

BOOL CPromSerijaPoprecniDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 0);
    OCArray<CId> oplate;
    if (!m_bEdit) OplateSaPodobnimPozicijama(oplate);
    if (!m_bEdit && oplate.GetSize() == 0)
    {
        // Only a typical bar can give the series a position.
        for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        {
            const int id = ::GetDlgCtrlID(w);
            ::EnableWindow(w, id == kTipskaSipka || id == IDCANCEL);
        }
        s_bProcentualno = 0;
        m_prikaz1105.OrbitIskljuci();
        m_prikaz1107.OrbitIskljuci();
        return TRUE;
    }
    Inicijalizuj();
    return TRUE;
}

void CPromSerijaPoprecniDlg::OplateSaPodobnimPozicijama(OCArray<CId>& oplate)
{
    CZajednickeGrupeSerije::NadjiOplate(
        oplate, [](CId const& pozicija)
        { return CZajednickeGrupePromSerije::PodobnaPozicija(pozicija, 5, 2, CId()); });
}

void CPromSerijaPoprecniDlg::Inicijalizuj()
{
    if (m_nZahtevZaUnos == 0)
        PonistiOfsete();
    else
        PrimeniZahtev();
    m_prikaz1105.OrbitUkljuci(53, 7);
    m_prikaz1107.OrbitUkljuci(53, 7);
    OsveziOfsete();
}

void CPromSerijaPoprecniDlg::OsveziOfsete()
{
    if (!m_edOfset[0].m_hWnd) return;
    double prikaz[5];
    PrikazaniOfseti(prikaz);
    for (int i = 0; i < 5; ++i)
    {
        if (std::isnan(prikaz[i]))
            m_edOfset[i].SetEmpty(true);
        else
            m_edOfset[i].SetValue(prikaz[i], true);
    }
    const bool vise = ViseSerija() != 0;
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const bool omoguceno[5] = {!krug, !krug, Linija().GetOznacenaVisina() != 0, true, true};
    for (int i = 0; i < 5; ++i)
        m_edOfset[i].EnableWindow(!vise && omoguceno[i]);
}

void CPromSerijaPoprecniDlg::OnEditNKillFocus(int id)
{
    for (int i = 0; i < 5; ++i)
    {
        if (id != kOfsetIds[i]) continue;
        CEditDoubleWithRange& polje = m_edOfset[i];
        if (!polje.IsEmpty())
        {
            if (i < 4)
                PromeniOfset(i, polje.GetValue());
            else
                PromeniSveOfsete(polje.GetValue());
        }
        // A refused or empty entry shows the offsets as they are.
        OsveziOfsete();
        return;
    }
}
