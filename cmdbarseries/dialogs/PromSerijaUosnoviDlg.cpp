#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/UpisPromSerijeUosnovi.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

#include <vector>

int CPromSerijaUosnoviDlg::s_bProcentualno = 0;
int CPromSerijaUosnoviDlg::s_bPunPrikaz = 0;
int CPromSerijaUosnoviDlg::s_bRetko = 0;
int CPromSerijaUosnoviDlg::s_bObostrano = 0;
int CPromSerijaUosnoviDlg::s_bPreuzmiSaCrteza = 0;
int CPromSerijaUosnoviDlg::s_bSavijanjeURavni = 0;
int CPromSerijaUosnoviDlg::s_bSpecifikacija = 1;
double CPromSerijaUosnoviDlg::s_dOfsetL = 0.0;
double CPromSerijaUosnoviDlg::s_dOfsetR = 0.0;
double CPromSerijaUosnoviDlg::s_dOfsetU = 0.0;
double CPromSerijaUosnoviDlg::s_dOfsetD = 0.0;
double CPromSerijaUosnoviDlg::s_dOfsetSvi = 0.0;

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CPromSerijaUosnoviDlg::IDD;
    t.caption = ZA_PREVOD(L"Promenljiva serija u osnovi");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 663, 440};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON, edit = tab | WS_BORDER | ES_AUTOHSCROLL;
    std::vector<ui::DialogItem> grupe;
    auto G = [&](const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, -1, v | BS_GROUPBOX, 0, RECT{x, y, w, h}});
    };
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h = 14) {
        t.items.push_back({L"Button", tekst, id, dugme, 0, RECT{x, y, w, h}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD stil = BS_3STATE) {
        t.items.push_back({L"Button", tekst, id, tab | stil, 0, RECT{x, y, w, 10}});
    };
    auto E = [&](int id, int x, int y, int w = 44) {
        t.items.push_back({L"Edit", L"", id, edit, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };

    G(ZA_PREVOD(L"Kolicina"), 5, 62, 170, 44);
    C(1071, ZA_PREVOD(L"Specifikacija"), 10, 72, 80);
    C(1008, ZA_PREVOD(L"Obostrano"), 92, 72, 78);
    S(-1, ZA_PREVOD(L"Broj serija"), 10, 88, 50);
    E(1126, 62, 86);
    G(ZA_PREVOD(L"Prikaz"), 179, 62, 110, 78);
    C(1010, ZA_PREVOD(L"Pun prikaz"), 184, 72, 100);
    C(23075, ZA_PREVOD(L"Retko"), 184, 84, 60);
    D(10008, L"", 250, 82, 30);
    C(23085, ZA_PREVOD(L"Savijanje u ravni"), 184, 100, 100);
    G(ZA_PREVOD(L"Segmenti unutar oblasti"), 5, 300, 170, 44);
    E(1127, 10, 312, 100);
    D(10009, L"", 114, 311, 30);

    t.items.push_back({L"Edit", L"", 1106, v | WS_BORDER, 0, RECT{295, 5, 363, 130}});
    t.items.push_back({L"Edit", L"", 1105, v | WS_BORDER, 0, RECT{295, 140, 363, 130}});
    t.items.push_back({L"Edit", L"", 1107, v | WS_BORDER, 0, RECT{295, 275, 363, 130}});
    D(IDOK, L"OK", 540, 418, 54, 16);
    D(IDCANCEL, L"Cancel", 600, 418, 54, 16);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}
} // namespace

void CPromSerijaUosnoviDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CPromSerijaUosnoviDlg::CPromSerijaUosnoviDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pSerija(new CPromSerijaUosnovi), m_pPozicija(new CVarPozicijaSipke),
      m_pDrugaSerija(new CPromSerijaUosnovi), m_pDrugaPozicija(new CVarPozicijaSipke)
{
    m_prikazOblasti.m_pDijalog = this;
    m_prikazGore.m_pDijalog = this;
    m_prikazDole.m_pDijalog = this;
}

CPromSerijaUosnoviDlg::~CPromSerijaUosnoviDlg()
{
    delete m_pSerija;
    delete m_pPozicija;
    delete m_pDrugaSerija;
    delete m_pDrugaPozicija;
}

void CPromSerijaUosnoviDlg::PostaviVrstePrikaza()
{
    // The area preview draws the plan series as kind 0, the bar previews as kind 3.
    m_prikazOblasti.SetTipPrikaza(eKonstSerijaUOsnovi);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUOsnovi);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUOsnovi);
}

void CPromSerijaUosnoviDlg::PostaviLinijuIOblastSerije(CLinijaSerije const& linija,
                                                       COblastSerije const& oblast)
{
    m_prosirenaOblast = oblast;
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
    PostaviVrstePrikaza();
    m_prikazOblasti.NapuniKesh(linija, oblast);
    m_bSpojnicaPoc = m_bSpojnicaKraj = 0;
    if (m_pSerija->GetOriginalna())
    {
        m_bSpojnicaPoc = m_pPozicija->GetTipKuke(1) == 3;
        m_bSpojnicaKraj = m_pPozicija->GetTipKuke(2) == 3;
    }
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
}

void CPromSerijaUosnoviDlg::PostaviSerijeZaIzmenu(CArray<CId> const& ids)
{
    PostaviVrstePrikaza();
    m_bEdit = 1;
    m_aIdSerija.RemoveAll();
    for (int i = 0; i < ids.GetSize(); ++i)
        m_aIdSerija.Add(ids[i]);
    if (m_aIdSerija.GetSize() != 1) return;
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(m_aIdSerija[0]));
    if (!s) return;
    // A defining series' line and area are its position's.
    CLinijaSerije linija = s->GetLinijaSerije();
    COblastSerije oblast = s->GetOblastSerije();
    if (s->GetOriginalna())
        if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent())))
        {
            linija = p->GetLinijaSerije();
            oblast = p->GetOblastSerije();
            m_pPozicija->PrekopirajBitneClanove(p);
            mgr.closeobj(p);
        }
    m_idPozicija = s->GetParent();
    m_pSerija->PrekopirajBitneClanove(s);
    m_pSerija->SetParent(s->GetParent());
    PostaviLinijuSerije(linija);
    PostaviOblastSerije(oblast);
    m_prikazOblasti.NapuniKesh(linija, oblast);
    m_prosirenaOblast = oblast;
    s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
    s_bObostrano = s->GetObostrano() ? 1 : 0;
    mgr.closeent(s);
    ProcitajSpojnice();
}

void CPromSerijaUosnoviDlg::ProcitajSpojnice()
{
    CZajednickeGrupeSerije::ProcitajSpojnice(m_pSerija->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj);
}

double CPromSerijaUosnoviDlg::DajOfsetStrane0()
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazOblasti.NultiSegmentGore(), s_dOfsetU,
                                                   s_dOfsetD);
}

double CPromSerijaUosnoviDlg::DajOfsetStrane2()
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazOblasti.NultiSegmentGore(), s_dOfsetU,
                                                   s_dOfsetD);
}

CLinijaSerije const& CPromSerijaUosnoviDlg::DajLinijuSerije()
{
    return m_pSerija->GetLinijaSerije();
}

COblastSerije const* CPromSerijaUosnoviDlg::DajOblastSerije()
{
    return &m_pSerija->GetOblastSerije();
}

void CPromSerijaUosnoviDlg::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    CZajednickeGrupePromSerije::PostaviLinijuSerije(*m_pSerija, *m_pPozicija, linija, m_prikazGore,
                                                    m_prikazDole);
}

void CPromSerijaUosnoviDlg::PostaviOblastSerije(COblastSerije const& oblast)
{
    CZajednickeGrupePromSerije::PostaviOblastSerije(*m_pSerija, *m_pPozicija, oblast, m_prikazGore,
                                                    m_prikazDole);
}

ASerija* CPromSerijaUosnoviDlg::DajSeriju()
{
    return m_pSerija;
}

void CPromSerijaUosnoviDlg::CrtajSeriju(CCmndGfxContext* gc)
{
    CZajednickeGrupePromSerije::CrtajSeriju<CPodaciZaDCCrtanjePSO>(*m_pSerija, m_pPozicija, m_bEdit, gc);
}

void CPromSerijaUosnoviDlg::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = m_pSerija->GetOkoXose();
    okoYose = m_pSerija->GetOkoYose();
}

void CPromSerijaUosnoviDlg::AzurirajOrbite()
{
    CZajednickeGrupePromSerije::AzurirajOrbite(m_prikazGore, m_prikazDole);
}

void CPromSerijaUosnoviDlg::PromenaPozicije(CId const& pozicija)
{
    m_aSegmentiSaCrteza.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    if (p->Konstantna())
    {
        m_pSerija->SetOriginalna(1);
        s_bSpecifikacija = 1;
    }
    else
    {
        bool definise = false;
        if (m_bEdit && m_aIdSerija.GetSize() == 1)
            if (auto* s = dynamic_cast<APromSerija*>(mgr.getentR(m_aIdSerija[0])))
            {
                definise = s->GetParent() == pozicija && s->GetOriginalna();
                mgr.closeent(s);
            }
        m_pSerija->SetOriginalna(definise ? 1 : 0);
        if (!definise) s_bSpecifikacija = 0;
    }
    m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    m_idPozicija = pozicija;
    m_pSerija->SetParent(pozicija);
    m_pPozicija->PrekopirajBitneClanove(p);
    if (p->Konstantna())
        m_pPozicija->SetOblastLinijuSerije(m_pSerija->GetOblastSerije(), m_pSerija->GetLinijaSerije(), 1, 0);
    mgr.closeobj(p);
    ProcitajSpojnice();
    if (m_segmenti.Delimicno())
        m_segmenti.Resetuj(m_pPozicija->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    AzurirajOrbite();
}

bool CPromSerijaUosnoviDlg::OkOmogucen() const
{
    if (m_idPozicija.IsNull()) return false;
    if (m_pSerija->GetOriginalna() && !(m_bEdit && m_aIdSerija.GetSize() > 1))
        return m_pPozicija->DaLiOdgovaraFunkciji() != 0;
    return true;
}

void CPromSerijaUosnoviDlg::DodajTipskuPoziciju(CId const& pozicija, CTransform const& t)
{
    CZajednickeGrupePromSerije::DodajTipskuPoziciju(m_aTipskePozicije, m_aTipskeTransformacije, pozicija, t);
}

void CPromSerijaUosnoviDlg::OnOK()
{
    m_nZahtevZaUnos = 0;
    if (!m_bEdit)
    {
        m_pSerija->SetSpecifikacija(s_bSpecifikacija);
        m_pSerija->SetObostrano(s_bObostrano);
        m_pSerija->SetKomentar(m_strKomentar);
        m_pSerija->SetStilKotiranja(m_strStil);
        m_idNoveSerije = CUpisPromSerijeUosnovi::NovaSerija(m_idPozicija, m_pSerija->GetOriginalna() != 0,
                                                            *m_pSerija, *m_pPozicija);
        if (m_idNoveSerije.IsNull())
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
            return;
        }
    }
    else if (m_aIdSerija.GetSize() == 1)
    {
        CId stara;
        {
            CBaseManager mgr;
            if (auto* s = mgr.getentR(m_aIdSerija[0]))
            {
                stara = s->GetParent();
                mgr.closeent(s);
            }
        }
        if (m_idPozicija != stara)
        {
            if (!CUpisPromSerijeUosnovi::Premesti(m_aIdSerija[0], m_idPozicija, *m_pPozicija))
            {
                CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
                return;
            }
        }
        else
            CUpisPromSerijeUosnovi::OstajeNaPoziciji(m_aIdSerija[0], m_pSerija->GetOriginalna() != 0,
                                                     *m_pPozicija);
    }
    else if (m_aIdSerija.GetSize() > 1)
    {
        CUpisPromSerijeUosnovi::SViseSerija podaci;
        podaci.komentar = m_strKomentar;
        podaci.stil = m_strStil;
        podaci.preset = m_nPreset;
        CUpisPromSerijeUosnovi::ViseSerija(m_aIdSerija, podaci);
    }
    EndDialog(IDOK);
}

void CPromSerijaUosnoviDlg::OnCancel()
{
    m_nZahtevZaUnos = 1;
    CZajednickeGrupePromSerije::ObrisiTipskePozicije(m_aTipskePozicije, m_aTipskeTransformacije);
    EndDialog(IDCANCEL);
}

void CPromSerijaUosnoviDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPrikazOblasti, m_prikazOblasti);
    DDX_Control(dx, kPrikazGore, m_prikazGore);
    DDX_Control(dx, kPrikazDole, m_prikazDole);
}

BOOL CPromSerijaUosnoviDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const bool jedna = !ViseSerija();
    CheckDlgButton(1071, s_bSpecifikacija);
    CheckDlgButton(1008, s_bObostrano);
    CheckDlgButton(1010, s_bPunPrikaz);
    CheckDlgButton(23075, s_bRetko);
    CheckDlgButton(23085, s_bSavijanjeURavni);
    SetDlgItemText(1127, m_segmenti.Tekst());
    // A series that does not define its position takes neither the count nor "Specifikacija".
    const bool definise = m_pSerija->GetOriginalna() != 0;
    for (int id : {1071, 1126})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(definise || !jedna);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(OkOmogucen());
    AzurirajOrbite();
    return TRUE;
}

int CPromSerijaUosnoviDlg::DajIskljuceneSegmente(CArray<int>& iskljuceni)
{
    iskljuceni.RemoveAll();
    if (!m_segmenti.Delimicno()) return 0;
    for (int i = 0; i < m_segmenti.Iskljuceni().GetSize(); ++i)
        iskljuceni.Add(m_segmenti.Iskljuceni()[i]);
    return 1;
}

bool CPromSerijaUosnoviDlg::PrimeniSegmente(CString const& tekst)
{
    CArray<int, int> novi;
    bool ok = false;
    if (m_segmenti.Procitaj(tekst, novi) != CSegmentiUnutarOblasti::kOdbijen)
    {
        ok = m_segmenti.Primeni(novi, m_pSerija->GetOblastSerije(),
                                &m_pPozicija->GetGeometrijuSipke().GetPoliLinija3d(), m_pPozicija->GetUgao(),
                                m_pSerija->GetOkoXose(), CToler::gDefltTol);
        if (!ok) CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Oblast je neispravna"), L"Greska", 16);
    }
    if (m_hWnd) SetDlgItemText(1127, m_segmenti.Tekst());
    return ok;
}

BOOL CPromSerijaUosnoviDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == 10009 && HIWORD(wParam) == BN_CLICKED)
    {
        CString tekst;
        if (CWnd* w = GetDlgItem(1127)) w->GetWindowText(tekst);
        PrimeniSegmente(tekst);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
