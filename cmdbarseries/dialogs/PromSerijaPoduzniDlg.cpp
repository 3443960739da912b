#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "coresvc/Translator.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "host/HostAppServices.h"
#include "command/ManagerZaPromenuPozicija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/StavrixMessageBox.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"

#include <memory>
#include <numbers>

int CPromSerijaPoduzniDlg::s_bProcentualno = 0;
int CPromSerijaPoduzniDlg::s_bObostrano = 0;
int CPromSerijaPoduzniDlg::s_bPreuzmiSaCrteza = 0;
int CPromSerijaPoduzniDlg::s_bRucnoPodesavanje = 0;
int CPromSerijaPoduzniDlg::s_bSpecifikacija = 1;
double CPromSerijaPoduzniDlg::s_dOfsetL = 0.0;
double CPromSerijaPoduzniDlg::s_dOfsetR = 0.0;
double CPromSerijaPoduzniDlg::s_dOfsetU = 0.0;
double CPromSerijaPoduzniDlg::s_dOfsetD = 0.0;
double CPromSerijaPoduzniDlg::s_dOfsetSvi = 0.0;

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CPromSerijaPoduzniDlg::IDD;
    t.caption = ZA_PREVOD(L"Promenljiva serija u poduznom preseku");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 663, 428};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON, edit = tab | WS_BORDER | ES_AUTOHSCROLL;
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h = 14, DWORD vidljiv = WS_VISIBLE) {
        t.items.push_back({L"Button", tekst, id, (dugme & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w, h}});
    };
    auto K = [&](int id, int x, int y, int w, DWORD stil = CBS_DROPDOWNLIST) {
        t.items.push_back({L"ComboBox", L"", id, tab | stil | WS_VSCROLL, 0, RECT{x, y, w, 12}});
    };
    auto E = [&](int id, int x, int y, int w = 50, DWORD vidljiv = WS_VISIBLE) {
        t.items.push_back({L"Edit", L"", id, (edit & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD vidljiv = WS_VISIBLE) {
        t.items.push_back({L"Static", tekst, id, WS_CHILD | vidljiv, 0, RECT{x, y, w, 9}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD stil = BS_3STATE) {
        t.items.push_back({L"Button", tekst, id, tab | stil, 0, RECT{x, y, w, 10}});
    };
    auto P = [&](int id, int x, int y, int w, int h) {
        t.items.push_back({L"Edit", L"", id, v | WS_BORDER, 0, RECT{x, y, w, h}});
    };
    std::vector<ui::DialogItem> grupe;
    auto G = [&](const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, -1, v | BS_GROUPBOX, 0, RECT{x, y, w, h}});
    };

    // Left column: positions, ends, comment, appearance, the area and its segments.
    G(ZA_PREVOD(L"Oplata"), 5, 2, 250, 38);
    K(1000, 10, 14, 210);
    D(22009, L"", 224, 13, 26, 14, 0);
    t.items.push_back({L"Static", L"", 10001, v | WS_BORDER, 0, RECT{7, 42, 245, 136}});
    D(10005, ZA_PREVOD(L"Tipska sipka"), 7, 184, 70);
    G(ZA_PREVOD(L"Krajevi"), 82, 180, 80, 26);
    D(22014, L"", 87, 189, 34);
    D(22015, L"", 124, 189, 34);
    C(23075, ZA_PREVOD(L"Rucno podesavanje prikaza"), 7, 212, 120);
    D(10008, L"", 130, 210, 26);
    G(ZA_PREVOD(L"Komentar"), 5, 226, 170, 30);
    K(1020, 10, 237, 124, CBS_DROPDOWN);
    D(23079, L"", 138, 236, 30);
    G(ZA_PREVOD(L"Izgled"), 180, 226, 72, 30);
    D(23101, L"", 185, 236, 40);
    P(CPromSerijaPoduzniDlg::kPrikazOblasti, 7, 278, 245, 78);
    G(ZA_PREVOD(L"Segmenti serije"), 5, 358, 250, 66);
    C(1009, ZA_PREVOD(L"Procentualno"), 10, 368, 80, BS_AUTOCHECKBOX);
    S(-1, L"L=", 10, 382, 12);
    E(1109, 24, 380);
    D(3, L"$$!", 76, 379, 14);
    S(-1, L"e=", 10, 396, 12);
    E(1110, 24, 394);
    S(1115, L"", 76, 396, 60);
    S(-1, L"n=", 10, 410, 12);
    E(1124, 24, 408);
    S(1142, L"", 76, 410, 20);
    C(1072, L"", 98, 408, 20, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    D(10003, ZA_PREVOD(L"Dodaj"), 140, 366, 50);
    D(10004, ZA_PREVOD(L"Brisi"), 195, 366, 50);
    S(1113, ZA_PREVOD(L"Suma L ="), 140, 396, 110);

    // Middle column: the two bar previews, quantity and dimension style.
    K(23016, 259, 10, 245);
    P(CPromSerijaPoduzniDlg::kPrikazGore, 259, 25, 245, 153);
    K(23017, 259, 188, 245);
    P(CPromSerijaPoduzniDlg::kPrikazDole, 259, 203, 245, 153);
    G(ZA_PREVOD(L"Kolicina"), 259, 358, 120, 66);
    C(1071, ZA_PREVOD(L"Specifikacija"), 264, 368, 100);
    C(1008, ZA_PREVOD(L"Obostrano"), 264, 380, 100);
    S(-1, ZA_PREVOD(L"Broj serija"), 264, 396, 50);
    E(1126, 316, 394, 40);
    G(ZA_PREVOD(L"Stil kotiranja"), 384, 358, 120, 30);
    K(1032, 389, 369, 86);
    D(22008, L"", 478, 368, 20);

    // Right column: the law of change, the offsets and the adjustments.
    G(ZA_PREVOD(L"Funkcija promene"), 510, 2, 148, 130);
    const struct
    {
        int oznaka, polje, pik;
        const wchar_t* tekst;
    } zakon[] = {{1129, 1116, 9, L"Dsp="},
                 {1131, 1117, 10, L"Dsk="},
                 {1133, 1120, 11, L"Fna="},
                 {1135, 1121, 12, L"Fnb="}};
    int y = 14;
    for (const auto& z : zakon)
    {
        S(z.oznaka, z.tekst, 515, y + 2, 24);
        E(z.polje, 541, y);
        D(z.pik, L"$$!", 594, y - 1, 14);
        y += 16;
    }
    C(1015, ZA_PREVOD(L"Procenat od Dp"), 515, 80, 130, BS_AUTOCHECKBOX);
    C(1013, ZA_PREVOD(L"Preuzmi sa crteza"), 515, 94, 130, BS_AUTOCHECKBOX);
    S(1136, ZA_PREVOD(L"Preklop ="), 515, 112, 40, 0);
    E(1122, 557, 110, 50, 0);
    G(ZA_PREVOD(L"Ofset"), 510, 136, 148, 70);
    S(-1, L"@1@U", 545, 148, 14);
    E(23004, 562, 146, 36);
    S(-1, L"@1@L", 513, 168, 10);
    E(23001, 523, 166, 36);
    E(23007, 562, 166, 36);
    E(23013, 601, 166, 36);
    S(-1, L"@1@R", 639, 168, 14);
    S(-1, L"@1@D", 545, 188, 14);
    E(23010, 562, 186, 36);
    G(ZA_PREVOD(L"Podesavanje "), 510, 210, 148, 62);
    C(1011, ZA_PREVOD(L"Obrtanje sipke oko poprecne ose"), 515, 222, 140, BS_AUTOCHECKBOX);
    C(1012, ZA_PREVOD(L"Obrtanje sipke oko poduzne ose"), 515, 236, 140, BS_AUTOCHECKBOX);
    D(10006, ZA_PREVOD(L"Ugao"), 515, 252, 60);
    D(10007, ZA_PREVOD(L"Zamena mesta"), 580, 252, 72);
    t.items.push_back({L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 10, 10}});
    D(IDOK, L"OK", 540, 406, 54, 16);
    D(IDCANCEL, L"Cancel", 600, 406, 54, 16);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}
} // namespace

void CPromSerijaPoduzniDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CPromSerijaPoduzniDlg::CPromSerijaPoduzniDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pSerija(new CPromSerijaUpoduznomPreseku), m_pPozicija(new CVarPozicijaSipke)
{
    m_prikazOblasti.m_pDijalog = this;
    m_prikazGore.m_pDijalog = this;
    m_prikazDole.m_pDijalog = this;
}

CPromSerijaPoduzniDlg::~CPromSerijaPoduzniDlg()
{
    delete m_pSerija;
    delete m_pPozicija;
}

void CPromSerijaPoduzniDlg::NadjiOplateSaPodobnimPozicijama(OCArray<CId>& oplate)
{
    CZajednickeGrupeSerije::NadjiOplate(oplate,
                                        [](CId const& pozicija) {
                                            return CZajednickeGrupePromSerije::PodobnaPozicija(
                                                pozicija, ePromSerijaUPoduznomPreseku, 2, CId());
                                        });
}

void CPromSerijaPoduzniDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, kPrikazOblasti, m_prikazOblasti);
    DDX_Control(dx, kPrikazGore, m_prikazGore);
    DDX_Control(dx, kPrikazDole, m_prikazDole);
    DDX_Control(dx, 23016, m_cbPrikazGore);
    DDX_Control(dx, 23017, m_cbPrikazDole);
    DDX_Check(dx, 1009, s_bProcentualno);
    DDX_Check(dx, 1013, s_bPreuzmiSaCrteza);
}

BOOL CPromSerijaPoduzniDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    const int strane[4] = {23001, 23013, 23004, 23010};
    for (int i = 0; i < 4; ++i)
        if (CWnd* e = GetDlgItem(strane[i]))
        {
            e->GetWindowRect(&m_rectStrane[i]);
            ScreenToClient(&m_rectStrane[i]);
        }
    OCArray<CId> oplate;
    if (!m_bEdit) NadjiOplateSaPodobnimPozicijama(oplate);
    if (m_bEdit || oplate.GetSize() > 0)
    {
        m_prikazGore.OrbitUkljuci(53, 7);
        m_prikazDole.OrbitUkljuci(53, 7);
        if (m_nZahtevZaUnos == 0) s_dOfsetL = s_dOfsetR = s_dOfsetU = s_dOfsetD = s_dOfsetSvi = 0.0;
        if (ViseSerija())
        {
            if (CWnd* izgled = GetDlgItem(23079)) izgled->ShowWindow(SW_HIDE);
            const int pojedinacne[] = {1109,  1110,  1124,  1072,  10008, 1009,  3,    10003, 10004,
                                       23001, 23013, 23004, 23010, 23007, 10005, 1116, 1117,  1120,
                                       1121,  9,     10,    11,    12,    10001, 1000, 22009, 1011,
                                       1012,  10006, 23016, 23017, 1013,  1015};
            for (int id : pojedinacne)
                if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
            for (int id : {1115, 1142})
                if (CWnd* w = GetDlgItem(id)) w->SetWindowText(L"");
            m_prikazGore.OrbitIskljuci();
            m_prikazDole.OrbitIskljuci();
            s_bProcentualno = s_bPreuzmiSaCrteza = 0;
            CheckDlgButton(1009, 0);
            CheckDlgButton(1013, 0);
        }
        // The view kinds kept by all variable series dialogs.
        m_cbPrikazGore.ResetContent();
        for (const wchar_t* t : {L"Geometrija pozicije", L"Sipke iz izabrane oplate", L"Sve sipke"})
            m_cbPrikazGore.AddString(gPyLang.Do(t));
        m_cbPrikazDole.ResetContent();
        for (const wchar_t* t : {L"Prikaz serije", L"3D Prikaz serije"})
            m_cbPrikazDole.AddString(gPyLang.Do(t));
        m_prikazGore.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1105);
        m_prikazDole.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1107);
        m_cbPrikazGore.SetCurSel(
            CZajednickeGrupePromSerije::StavkaPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1105));
        m_cbPrikazDole.SetCurSel(
            CZajednickeGrupePromSerije::StavkaPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1107));
        return TRUE;
    }
    const int kontrole[] = {1109,  1110,  1124, 1072,  1009,  3,     10003, 10004, 23001, 23013, 23004,
                            23010, 23007, 1116, 1117,  1120,  1121,  9,     10,    11,    12,    10001,
                            1000,  22009, 1011, 1012,  10006, 23016, 23017, 1013,  1071,  1008,  23075,
                            10008, 23079, 1032, 22008, 1020,  1015,  10007, IDOK,  1126};
    for (int id : kontrole)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
    for (int id : {1115, 1142})
        if (CWnd* w = GetDlgItem(id)) w->SetWindowText(L"");
    m_prikazGore.OrbitIskljuci();
    m_prikazDole.OrbitIskljuci();
    s_bProcentualno = s_bPreuzmiSaCrteza = 0;
    CheckDlgButton(1009, 0);
    CheckDlgButton(1013, 0);
    if (CWnd* kruzici = GetDlgItem(23101)) kruzici->ShowWindow(SW_HIDE);
    return TRUE;
}

void CPromSerijaPoduzniDlg::PostaviLinijuIOblastSerije(CLinijaSerije const& linija,
                                                       COblastSerije const& oblast)
{
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
    m_prikazOblasti.SetTipPrikaza(ePromSerijaUPoduznomPreseku);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazOblasti.NapuniKesh(linija, oblast);
}

void CPromSerijaPoduzniDlg::PostaviSerijeZaIzmenu(CArray<CId> const& ids)
{
    m_prikazOblasti.SetTipPrikaza(ePromSerijaUPoduznomPreseku);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_bEdit = 1;
    m_aIdSerija.RemoveAll();
    for (int i = 0; i < ids.GetSize(); ++i)
        m_aIdSerija.Add(ids[i]);
    if (m_aIdSerija.GetSize() != 1) return;
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(m_aIdSerija[0]));
    if (!s) return;
    // A defining series' line and area are its position's.
    CLinijaSerije linija = s->GetLinijaSerije();
    COblastSerije oblast = s->GetOblastSerije();
    if (s->GetOriginalna())
        if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent())))
        {
            linija = p->GetLinijaSerije();
            oblast = p->GetOblastSerije();
            mgr.closeobj(p);
        }
    m_idPozicija = s->GetParent();
    m_pSerija->SetParent(s->GetParent());
    m_pSerija->PrekopirajBitneClanove(s);
    PostaviLinijuSerije(linija);
    PostaviOblastSerije(oblast);
    m_prikazOblasti.NapuniKesh(linija, oblast);
    s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
    s_bObostrano = s->GetObostrano() ? 1 : 0;
    mgr.closeent(s);
    ProcitajSpojnice();
}

double CPromSerijaPoduzniDlg::DajOfsetStrane0()
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazOblasti.NultiSegmentGore(), s_dOfsetU,
                                                   s_dOfsetD);
}

double CPromSerijaPoduzniDlg::DajOfsetStrane2()
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazOblasti.NultiSegmentGore(), s_dOfsetU,
                                                   s_dOfsetD);
}

CLinijaSerije const& CPromSerijaPoduzniDlg::DajLinijuSerije()
{
    return m_pSerija->GetLinijaSerije();
}

COblastSerije const* CPromSerijaPoduzniDlg::DajOblastSerije()
{
    return &m_pSerija->GetOblastSerije();
}

void CPromSerijaPoduzniDlg::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    CZajednickeGrupePromSerije::PostaviLinijuSerije(*m_pSerija, *m_pPozicija, linija, m_prikazGore,
                                                    m_prikazDole);
}

void CPromSerijaPoduzniDlg::PostaviOblastSerije(COblastSerije const& oblast)
{
    CZajednickeGrupePromSerije::PostaviOblastSerije(*m_pSerija, *m_pPozicija, oblast, m_prikazGore,
                                                    m_prikazDole);
}

ASerija* CPromSerijaPoduzniDlg::DajSeriju()
{
    return m_pSerija;
}

void CPromSerijaPoduzniDlg::CrtajSeriju(CCmndGfxContext* gc)
{
    CZajednickeGrupePromSerije::CrtajSeriju<CPodaciZaDCCrtanjePSPod>(*m_pSerija, m_pPozicija, m_bEdit, gc);
}

void CPromSerijaPoduzniDlg::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = m_pSerija->GetOkoXose();
    okoYose = m_pSerija->GetOkoYose();
}

int CPromSerijaPoduzniDlg::DajBojuSerije()
{
    if (ViseSerija()) return -1;
    return m_pSerija->GetSopstvenaBoja() >= 0 ? m_pSerija->GetSopstvenaBoja() : -1;
}

bool CPromSerijaPoduzniDlg::NoviKrug(CGeometrijaSipke const& stari, double preklop, CToler const& tol,
                                     CGeometrijaSipke& novi)
{
    if (stari.GetTip() != tgsKrug) return false;
    double r = stari.GetPoluprecnikKruga();
    const double stariPreklop = stari.GetDuzinaPreklopa();
    if (stariPreklop > tol.GetTackaToler() && preklop > tol.GetTackaToler()) r = r * preklop / stariPreklop;
    const double obim = 2.0 * std::numbers::pi * r;
    if (CToler::VeciJednak(preklop, 0.9 * obim, tol)) preklop = 0.899 * obim;
    novi = stari;
    return novi.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), preklop, CVektor(0, 0, 1)) != 0;
}

bool CPromSerijaPoduzniDlg::PromeniPreklop(double preklop)
{
    const CGeometrijaSipke sacuvana = m_pPozicija->GetGeometrijuSipke();
    CGeometrijaSipke nova;
    if (!NoviKrug(sacuvana, preklop, CToler::gDefltTol, nova)) return false;
    m_pPozicija->SetGeometrijuSipke(nova);
    if (m_pPozicija->ProveraPreklopaKruznih()) return true;
    m_pPozicija->SetGeometrijuSipke(sacuvana);
    return false;
}

bool CPromSerijaPoduzniDlg::OkOmogucen() const
{
    if (m_pSerija->GetOriginalna() && !(m_bEdit && m_aIdSerija.GetSize() > 1))
        return m_pPozicija->DaLiOdgovaraFunkciji() != 0;
    return true;
}

void CPromSerijaPoduzniDlg::AzurirajOrbite()
{
    CZajednickeGrupePromSerije::AzurirajOrbite(m_prikazGore, m_prikazDole);
}

void CPromSerijaPoduzniDlg::PromenaPozicije(CId const& pozicija)
{
    m_aSegmentiSaCrteza.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    if (p->Konstantna())
    {
        m_pSerija->SetOriginalna(1);
        s_bSpecifikacija = 1;
        m_pSerija->SetSpecifikacija(1);
    }
    else if (m_bEdit && m_aIdSerija.GetSize() > 0)
    {
        if (auto* s = dynamic_cast<APromSerija*>(mgr.getentR(m_aIdSerija[0])))
        {
            const bool svoja = s->GetParent() == pozicija;
            m_pSerija->SetOriginalna(svoja && s->GetOriginalna());
            s_bSpecifikacija = svoja ? (s->GetSpecifikacija() ? 1 : 0) : 0;
            m_pSerija->SetSpecifikacija(s_bSpecifikacija);
            m_pSerija->SetOkoXose(s->GetOkoXose());
            m_pSerija->SetOkoYose(s->GetOkoYose());
            mgr.closeent(s);
        }
    }
    else
    {
        m_pSerija->SetOriginalna(0);
        s_bSpecifikacija = 0;
    }
    m_idPozicija = pozicija;
    m_pSerija->SetParent(pozicija);
    m_pPozicija->PrekopirajBitneClanove(p);
    if (p->Konstantna() && m_pSerija->GetOriginalna())
        m_pPozicija->SetOblastLinijuSerije(m_pSerija->GetOblastSerije(), m_pSerija->GetLinijaSerije(), 1, 0);
    mgr.closeobj(p);
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
}

void CPromSerijaPoduzniDlg::IzborReda(CId const& pozicija)
{
    PromenaPozicije(pozicija);
    bool svoja = false;
    if (m_bEdit && m_aIdSerija.GetSize() > 0)
    {
        CBaseManager mgr;
        if (auto* s = mgr.getentR(m_aIdSerija[0]))
        {
            svoja = s->GetParent() == pozicija;
            mgr.closeent(s);
        }
    }
    if (!svoja) m_pPozicija->InitFunSeg();
    ProcitajSpojnice();
    {
        CBaseManager mgr;
        if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_pSerija->GetParent())))
        {
            m_pPozicija->PostaviStrDodatnuOznaku(p->DajStrDodatnuOznaku());
            mgr.closeobj(p);
        }
    }
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    AzurirajOrbite();
}

void CPromSerijaPoduzniDlg::ProcitajSpojnice()
{
    if (CZajednickeGrupeSerije::ProcitajSpojnice(m_pSerija->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj))
        return;
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
}

bool CPromSerijaPoduzniDlg::NapraviNovuSeriju(CString const& stil, CString const& komentar)
{
    CBaseManager mgr;
    CId p = m_idPozicija;
    if (m_pSerija->GetOriginalna())
        p = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(p, m_pPozicija);
    if (p.IsNull()) return false;
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(p));
    if (!pozicija) return false;
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicija(p);
        mgr.closeobj(d);
    }
    auto* nova = new CPromSerijaUpoduznomPreseku;
    nova->PrekopirajBitneClanove(m_pSerija);
    nova->SetLinijaSerije(m_pSerija->GetLinijaSerije());
    nova->SetOblastSerije(m_pSerija->GetOblastSerije());
    nova->SetUgao(m_pSerija->GetUgao());
    nova->SetSpecifikacija(s_bSpecifikacija);
    nova->SetObostrano(s_bObostrano);
    nova->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    nova->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    nova->SetKomentar(komentar);
    nova->SetStilKotiranja(stil);
    CDefaultStilKoteEntiteta::Objekat().Postavi(kKlasaStila, stil, 0);
    // The array deletes an entity it refuses and answers a null id.
    m_idNoveSerije = std::unique_ptr<AEntityIdArray>(pozicija->EntityArrayW(1))->DodajNovi(nova, mgr);
    mgr.closeobj(pozicija);
    return !m_idNoveSerije.IsNull();
}

bool CPromSerijaPoduzniDlg::UpisiJednuSeriju(CString const& stil, CString const& komentar)
{
    if (m_aIdSerija.GetSize() != 1) return false;
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentW(m_aIdSerija[0]));
    if (!s) return false;
    const CId stara = s->GetParent();
    s->PrekopirajBitneClanove(m_pSerija);
    s->SetParent(stara);
    s->SetLinijaSerije(m_pSerija->GetLinijaSerije());
    s->SetOblastSerije(m_pSerija->GetOblastSerije());
    s->SetUgao(m_pSerija->GetUgao());
    s->SetSpecifikacija(s_bSpecifikacija);
    s->SetObostrano(s_bObostrano);
    if (m_bSpojnicaPoc) s->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    if (m_bSpojnicaKraj) s->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    s->SetKomentar(komentar);
    if (!stil.IsEmpty()) s->SetStilKotiranja(stil);
    const CId serija = s->objectId();
    mgr.closeent(s);
    bool ok = true;
    if (m_idPozicija != stara)
    {
        // A constant position cannot carry a variable series: the series stays where it is.
        CId cilj;
        if (CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(m_idPozicija))
            cilj = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(m_idPozicija, m_pPozicija);
        else if (auto* n = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(m_idPozicija)))
        {
            cilj = m_idPozicija;
            mgr.closeobj(n);
        }
        if (cilj.IsNull())
            ok = false;
        else
        {
            CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, cilj, serija);
            if (CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(stara,
                                                                                                    CId(), 1))
                CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(stara, CId());
            m_idPozicija = cilj;
        }
    }
    else if (m_pSerija->GetOriginalna())
        if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(stara)))
        {
            p->PrekopirajBitneClanove(m_pPozicija);
            p->OsveziPromenljiveSerije();
            mgr.closeobj(p);
        }
    if (ok)
        if (CDokument* d = CDokument::getW(mgr))
        {
            d->SetTekucaPozicija(m_idPozicija);
            mgr.closeobj(d);
        }
    return ok;
}

void CPromSerijaPoduzniDlg::DodajTipskuPoziciju(CId const& pozicija, CTransform const& t)
{
    CZajednickeGrupePromSerije::DodajTipskuPoziciju(m_aTipskePozicije, m_aTipskeTransformacije, pozicija, t);
}

void CPromSerijaPoduzniDlg::ObrisiTipskePozicije()
{
    CZajednickeGrupePromSerije::ObrisiTipskePozicije(m_aTipskePozicije, m_aTipskeTransformacije);
}

void CPromSerijaPoduzniDlg::OnOK()
{
    m_nZahtevZaUnos = 0;
    if (!m_bEdit)
    {
        if (!NapraviNovuSeriju(m_strStil, m_strKomentar))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
            return;
        }
    }
    else if (m_aIdSerija.GetSize() == 1)
        UpisiJednuSeriju(m_strStil, m_strKomentar);
    EndDialog(IDOK);
}

void CPromSerijaPoduzniDlg::OnCancel()
{
    m_nZahtevZaUnos = 1;
    ObrisiTipskePozicije();
    EndDialog(IDCANCEL);
}
