#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/KontroleDijalogaPreseka.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/PozicijaSipke.h"
#include "host/HostAppServices.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "uicontrols/ResourceScope.h"

bool CDlgPoprecniPresek::s_bZapamcenaSpecifikacija = false;
HINSTANCE CDlgPoprecniPresek::s_hModul = nullptr;

namespace
{
typedef CDlgPoprecniPresek Dlg;
typedef CPodaciPojedinacnogPreseka P;

const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Pojedinacno"),
                                  ZA_PREVOD(L"Nepovezano"), ZA_PREVOD(L"Bez kote")};
const wchar_t* const kSadrzaji[] = {ZA_PREVOD(L"Geometrija pozicije"), ZA_PREVOD(L"Sipke iz izabrane oplate"),
                                    ZA_PREVOD(L"Sve sipke")};
const int kBezKote = 4;

CString TekstKomboa(const CComboBox& cb)
{
    CString t;
    cb.GetWindowText(t);
    return t;
}
} // namespace

void CDlgPoprecniPresek::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Poprecni presek"), 472, 299, 40);
    s.DodajKombo(kOplata, 16, 16, 180);
    s.DodajDugme(kListaOplata, L"", 201, 15, 16, 14, 0);
    // The placeholder of the picker's grid.
    s.Dodaj({L"Static", L"", kPozicije, WS_CHILD, 0, RECT{9, 43, 213, 135}});
    s.DodajDugme(kTipska, ZA_PREVOD(L"Tipska sipka"), 9, 185, 91, 16);
    s.DodajPotvrdu(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 119, 188, 96);
    s.DodajKombo(kKomentar, 15, 219, 143, CBS_DROPDOWN);
    s.DodajDugme(kIzgled, L"", 188, 218, 16, 14);
    s.DodajPregled(kPregledStila, 14, 250, 103, 33);
    s.DodajKombo(kStilKote, 122, 251, 93);
    s.DodajDugme(kStilovi, L"", 122, 267, 16, 14);
    s.DodajKombo(kSadrzaj, 231, 13, 230);
    s.DodajPregled(kPregled, 231, 30, 230, 207);
    s.DodajKombo(kTipKotiranja, 241, 252, 89);
    s.Dodaj(
        {L"Static", ZA_PREVOD(L"Kolicina"), -1, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, RECT{355, 251, 59, 12}});
    s.DodajPolje(kKolicina, 417, 251, 40);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 9, 6, 213, 29);
    s.DodajGrupu(L"", 112, 180, 112, 23);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 9, 208, 157, 30);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 172, 208, 50, 30);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 9, 241, 213, 48);
    s.DodajGrupu(ZA_PREVOD(L"Tip kotiranja"), 232, 241, 112, 30);
    s.DodajGrupu(L"", 349, 241, 112, 30);
    s.Registruj(module, 349, 278, kDef, L"DEF");
}

CDlgPoprecniPresek::CDlgPoprecniPresek(CWnd* parent)
    : CDialog(IDD, parent), m_fnIzgled(gfnStartDlgPrikazEntitetaIzDijaloga),
      m_fnStilovi(gfnStartDlgStilKoteIzDijaloga), m_fnListaOplata(gfnStartDlgPozicijeIzDijaloga),
      m_biracStila(kStilKote, kPregledStila, this), m_biracPozicije(this, kOplata, kPozicije, kTipska),
      m_edKolicina(this)
{
    m_strRazlicitiKomentari = CString(L"<") + gPyLang.Do(L"Razliciti komentari") + L">";
}

bool CDlgPoprecniPresek::Pokreni(CPodaciPojedinacnogPreseka& podaci)
{
    CDlgPoprecniPresek dlg;
    dlg.m_podaci = podaci;
    if (dlg.Prikazi() != IDOK) return false;
    podaci = dlg.m_podaci;
    return true;
}

INT_PTR CDlgPoprecniPresek::Prikazi()
{
    CResourceScope resursi(s_hModul);
    return DoModal();
}

void CDlgPoprecniPresek::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kStilovi, m_btnStilovi);
    DDX_Control(dx, kListaOplata, m_btnOplate);
    DDX_Control(dx, kIzgled, m_btnIzgled);
    DDX_Control(dx, kSadrzaj, m_cbSadrzaj);
    DDX_Control(dx, kKomentar, m_cbKomentar);
    DDX_Control(dx, kTipKotiranja, m_cbTip);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kKolicina, m_edKolicina);
    m_biracStila.DoDataExchange(dx);
    m_biracPozicije.DoDataExchange(dx);
}

void CDlgPoprecniPresek::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

int CDlgPoprecniPresek::BojaIzgleda(const CParametriPrikazaEntiteta& p)
{
    return p.m_bFarbajSopstvenomBojom > 0 && p.m_nSopstvenaBoja > 0 ? p.m_nSopstvenaBoja : -1;
}

void CDlgPoprecniPresek::Dodaj(int tip)
{
    m_indeksTipa.SetAt(tip, (int)m_tipovi.GetSize());
    m_tipovi.Add(tip);
    m_tekstoviTipova.Add(CString(gPyLang.Do(kTipovi[tip])));
}

void CDlgPoprecniPresek::PonudiTipove()
{
    m_tipovi.RemoveAll();
    m_tekstoviTipova.RemoveAll();
    m_indeksTipa.RemoveAll();
    const int stanje = m_podaci.m_nStanjeTipaKotiranja;
    if (stanje == P::esNeizmenljiv)
        Dodaj(kBezKote);
    else if ((stanje == P::esPoznat || stanje == P::esPodrazumevan) && m_podaci.m_nBrojSpojenih == 1)
        for (int t = 0; t <= kBezKote; ++t)
            Dodaj(t);
    else
        switch (P::Familija(m_podaci.m_nTipKotiranja))
        {
        case 0:
            for (int t : {0, 1, 3, kBezKote})
                Dodaj(t);
            break;
        case 1:
            Dodaj(2);
            Dodaj(kBezKote);
            break;
        default:
            Dodaj(kBezKote);
            break;
        }
    m_cbTip.ResetContent();
    for (int i = 0; i < m_tekstoviTipova.GetSize(); ++i)
        m_cbTip.AddString(m_tekstoviTipova[i]);
}

BOOL CDlgPoprecniPresek::OnInitDialog()
{
    m_bInicijalizovan = false;
    m_idPocetnaPozicija = m_podaci.m_idPozicije;
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    m_pregled.PostaviBoju(m_podaci.m_bUredjivanjePostojecih ? BojaIzgleda(m_podaci.m_parametriPrikaza)
                          : g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom > 0
                              ? g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja
                              : -1);
    PonudiTipove();
    const bool ima = CBiracOplateIPozicije::ImaLiPogodnihPozicija() != 0;
    PopuniSadrzaj(ima);
    if (ima)
    {
        m_biracStila.PopuniKorisnickiZadatePodatkeCrtanja(m_podaci.m_parametriPrikaza);
        OsveziUzorakStila();
    }
    return TRUE;
}

void CDlgPoprecniPresek::InicijalizujBiracPozicije()
{
    const int stanje = m_podaci.m_nStanjePozicije;
    m_biracPozicije.OnInitDialog(stanje == P::esPoznat ? m_podaci.m_idPozicije : CId(),
                                 stanje != P::esRazliciti && stanje != P::esNeizmenljiv);
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
}

void CDlgPoprecniPresek::PopuniSadrzaj(bool omoguci)
{
    if (m_bInicijalizovan) return;
    m_biracStila.Enable(omoguci);
    for (int id : {(int)kSadrzaj, (int)kKolicina, (int)kKomentar, (int)kSpecifikacija, (int)kStilovi,
                   (int)kListaOplata, (int)IDOK})
        Omoguci(id, omoguci);
    if (!omoguci)
    {
        m_biracPozicije.OnInitDialog(CId(), true);
        return;
    }

    // The picker reports its formwork, which makes the position known.
    const int stanjePozicije = m_podaci.m_nStanjePozicije;
    InicijalizujBiracPozicije();

    m_biracStila.OnInitDialog();
    switch (m_podaci.m_nStanjeStila)
    {
    case P::esPoznat:
        m_biracStila.PostaviStil(m_podaci.m_strStilKotiranja);
        break;
    case P::esNeizmenljiv:
        m_biracStila.Enable(0);
        break;
    case P::esPodrazumevan:
        m_biracStila.PostaviStil(nullptr);
        m_podaci.m_strStilKotiranja = m_biracStila.UzmiIzabraniStil();
        break;
    default:
        break;
    }
    OsveziUzorakStila();

    m_cbSadrzaj.ResetContent();
    for (const wchar_t* t : kSadrzaji)
        m_cbSadrzaj.AddString(gPyLang.Do(t));
    if (stanjePozicije != P::esRazliciti)
        m_cbSadrzaj.SetCurSel(CEditWithCmndGCPoprecniPresek::kGeometrija);
    else
    {
        m_cbSadrzaj.SetCurSel(CEditWithCmndGCPoprecniPresek::kSveSipke);
        Omoguci(kSadrzaj, false);
    }

    m_edKolicina.SetRange(1, 1000000);
    switch (m_podaci.m_nStanjeBrojaPreseka)
    {
    case P::esRazliciti:
        m_edKolicina.SetEmpty();
        break;
    case P::esNeizmenljiv:
        Omoguci(kKolicina, false);
        break;
    case P::esPodrazumevan:
        m_edKolicina.SetValue(3);
        break;
    default:
        m_edKolicina.SetValue(m_podaci.m_nBrojPreseka);
        break;
    }
    if (!m_edKolicina.IsEmpty()) m_podaci.m_nBrojPreseka = m_edKolicina.GetValue();

    CKontroleDijalogaPreseka::PopuniKomentare(m_cbKomentar);
    switch (m_podaci.m_nStanjeKomentara)
    {
    case P::esRazliciti:
        m_cbKomentar.SetWindowText(m_strRazlicitiKomentari);
        break;
    case P::esNeizmenljiv:
        Omoguci(kKomentar, false);
        break;
    case P::esPodrazumevan:
        m_cbKomentar.SetWindowText(L"");
        break;
    default:
        m_cbKomentar.SetWindowText(m_podaci.m_strKomentar);
        break;
    }

    int indeks = -1;
    switch (m_podaci.m_nStanjeTipaKotiranja)
    {
    case P::esRazliciti:
        m_cbTip.SetCurSel(-1);
        break;
    case P::esPodrazumevan:
        if (m_indeksTipa.Lookup(0, indeks)) m_cbTip.SetCurSel(indeks);
        break;
    case P::esPoznat:
        m_cbTip.SetCurSel(m_indeksTipa.Lookup(m_podaci.m_nTipKotiranja, indeks) ? indeks : -1);
        break;
    default:
        break;
    }

    switch (m_podaci.m_nStanjeSpecifikacije)
    {
    case P::esRazliciti:
        CheckDlgButton(kSpecifikacija, BST_INDETERMINATE);
        break;
    case P::esNeizmenljiv:
        Omoguci(kSpecifikacija, false);
        break;
    case P::esPodrazumevan:
        CheckDlgButton(kSpecifikacija, BST_UNCHECKED);
        break;
    default:
        CheckDlgButton(kSpecifikacija, m_podaci.m_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
        break;
    }

    OsveziPregled(true);
    SpecifikacijaPoPoziciji();
    m_bInicijalizovan = true;
}

void CDlgPoprecniPresek::OsveziUzorakStila()
{
    m_biracStila.m_idPozicije = m_podaci.m_nStanjePozicije == P::esRazliciti ? CId() : m_podaci.m_idPozicije;
    m_biracStila.m_nBrojKomada =
        m_podaci.m_nStanjeBrojaPreseka == P::esRazliciti ? 3 : m_podaci.m_nBrojPreseka;
    m_biracStila.m_strKomentar =
        m_podaci.m_nStanjeKomentara == P::esRazliciti ? CString(L"txt") : m_podaci.m_strKomentar;
    m_biracStila.AzurirajPreview();
}

void CDlgPoprecniPresek::OsveziPregled(bool zoom)
{
    if (m_podaci.m_nStanjePozicije == P::esRazliciti)
        m_pregled.PostaviIstaknute(m_podaci.m_nizPozicija);
    else
    {
        if (m_biracPozicije.PozicijaId().IsNull()) return;
        m_pregled.PostaviOplatu(m_biracPozicije.OplataId());
        m_pregled.PostaviPoziciju(m_biracPozicije.PozicijaId());
        m_pregled.PostaviSadrzaj(m_cbSadrzaj.GetCurSel());
    }
    if (!m_pregled.m_hWnd) return;
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

void CDlgPoprecniPresek::SpecifikacijaPoPoziciji()
{
    if (!m_podaci.m_idPozicije.IsNull())
    {
        CKontroleDijalogaPreseka::SpecifikacijaPoPoziciji(
            *this, kSpecifikacija, m_biracPozicije.PozicijaKonstantna(), s_bZapamcenaSpecifikacija);
        return;
    }
    bool promenljiva = false;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        for (int i = 0; i < m_podaci.m_nizPozicija.GetSize() && !promenljiva; ++i)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_podaci.m_nizPozicija[i]));
            if (p && !p->Konstantna()) promenljiva = true;
            mgr.closeobj(p);
        }
    }
    if (!promenljiva) return;
    Omoguci(kSpecifikacija, false);
    const bool stikliran = m_podaci.m_nStanjeSpecifikacije == P::esRazliciti ||
                           (m_podaci.m_nStanjeSpecifikacije == P::esPoznat && m_podaci.m_bSpecifikacija);
    CheckDlgButton(kSpecifikacija, stikliran ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgPoprecniPresek::Specifikacija()
{
    m_podaci.m_nStanjeSpecifikacije = P::esPoznat;
    CheckDlgButton(kSpecifikacija,
                   IsDlgButtonChecked(kSpecifikacija) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CDlgPoprecniPresek::KomentarIzmenjen(bool izbor)
{
    CString tekst;
    if (izbor)
    {
        const int i = m_cbKomentar.GetCurSel();
        if (i < 0) return;
        m_cbKomentar.GetLBText(i, tekst);
    }
    else
    {
        tekst = TekstKomboa(m_cbKomentar);
        if (tekst == m_strRazlicitiKomentari) return;
    }
    m_podaci.m_nStanjeKomentara = P::esPoznat;
    m_podaci.m_strKomentar = tekst;
    OsveziUzorakStila();
}

void CDlgPoprecniPresek::Izgled()
{
    CParametriPrikazaEntiteta& p = m_podaci.m_parametriPrikaza;
    p.m_nImaPodatke |= 0x780;
    if (!m_fnIzgled || !m_fnIzgled(p, CParametriPrikazaEntiteta::evpPoprecniPresek)) return;
    m_pregled.PostaviBoju(BojaIzgleda(p));
    if (m_pregled.m_hWnd) m_pregled.RequestRedraw();
    m_biracStila.PopuniKorisnickiZadatePodatkeCrtanja(p);
    m_biracStila.AzurirajPreview();
    if (m_podaci.m_bUredjivanjePostojecih) return;
    g_parametriIzgledaSipkePopPresek = p;
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpPoprecniPresek);
}

void CDlgPoprecniPresek::Stilovi()
{
    if (CKontroleDijalogaPreseka::IzaberiStil(m_fnStilovi, m_biracStila, m_podaci.m_strStilKotiranja))
        OsveziUzorakStila();
}

void CDlgPoprecniPresek::ListaOplata()
{
    if (m_fnListaOplata) m_fnListaOplata();
    InicijalizujBiracPozicije();
}

BOOL CDlgPoprecniPresek::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    switch (id)
    {
    case kSadrzaj:
        if (kod != CBN_SELCHANGE) break;
        OsveziPregled(true);
        return TRUE;
    case kKomentar:
        if (kod == CBN_KILLFOCUS)
            KomentarIzmenjen(false);
        else if (kod == CBN_SELCHANGE)
            KomentarIzmenjen(true);
        else
            break;
        return TRUE;
    case kTipKotiranja:
        if (kod != CBN_SELCHANGE) break;
        m_podaci.m_nStanjeTipaKotiranja = P::esPoznat;
        return TRUE;
    case kSpecifikacija:
        if (kod != BN_CLICKED) break;
        Specifikacija();
        return TRUE;
    case kIzgled:
        if (kod != BN_CLICKED) break;
        Izgled();
        return TRUE;
    case kStilovi:
        if (kod != BN_CLICKED) break;
        Stilovi();
        return TRUE;
    case kListaOplata:
        if (kod != BN_CLICKED) break;
        ListaOplata();
        return TRUE;
    case kDef:
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgPoprecniPresek::Obavestenje_IzabranStil(EKlasaStilaKotiranja, int, CString naziv)
{
    m_podaci.m_nStanjeStila = P::esPoznat;
    m_podaci.m_strStilKotiranja = naziv;
    OsveziUzorakStila();
}

void CDlgPoprecniPresek::Obavestenje_IzabranaOplata(CId)
{
    OsveziPregled(true);
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
    m_podaci.m_nStanjePozicije = P::esPoznat;
    if (!m_biracStila.UzmiIzabraniStil().IsEmpty()) OsveziUzorakStila();
    SpecifikacijaPoPoziciji();
}

void CDlgPoprecniPresek::Obavestenje_IzabranaPozicija(CId const&)
{
    OsveziPregled(true);
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
    m_podaci.m_nStanjePozicije = P::esPoznat;
    OsveziUzorakStila();
    SpecifikacijaPoPoziciji();
}

void CDlgPoprecniPresek::Obavestenje_StvorenaPogodnaOplata(CId, CId pozicija, CTransform const&)
{
    m_podaci.m_idPozicije = pozicija;
    m_podaci.m_nStanjePozicije = P::esPoznat;
    PopuniSadrzaj(true);
}

void CDlgPoprecniPresek::Obavestenje_IzabranaTipskaSipka(CId, CId pozicija, CTransform const&)
{
    OsveziPregled(true);
    m_podaci.m_idPozicije = pozicija;
    m_podaci.m_nStanjePozicije = P::esPoznat;
    OsveziUzorakStila();
    SpecifikacijaPoPoziciji();
}

void CDlgPoprecniPresek::OnEditNKillFocus(int id)
{
    if (id != kKolicina || m_edKolicina.IsEmpty()) return;
    m_podaci.m_nStanjeBrojaPreseka = P::esPoznat;
    m_podaci.m_nBrojPreseka = m_edKolicina.GetValue();
    OsveziUzorakStila();
}

void CDlgPoprecniPresek::OnOK()
{
    if (m_podaci.m_nStanjeStila == P::esPoznat)
    {
        m_podaci.m_strStilKotiranja = m_biracStila.UzmiIzabraniStil();
        m_biracStila.ZapamtiIzabraniStil();
    }
    if (m_podaci.m_nStanjePozicije == P::esPoznat)
    {
        // Sections edited on a position they already have stay editable; a position chosen for
        // them needs its steel and diameter.
        const CId izabrana = m_biracPozicije.PozicijaId();
        bool svoja = m_podaci.m_bUredjivanjePostojecih && izabrana == m_idPocetnaPozicija;
        for (int i = 0; m_podaci.m_bUredjivanjePostojecih && i < m_podaci.m_nizPozicija.GetSize(); ++i)
            svoja = svoja || m_podaci.m_nizPozicija[i] == izabrana;
        if (!svoja && !CKontroleDijalogaPreseka::PozicijaZaPresek(izabrana)) return;
        m_podaci.m_idPozicije = izabrana;
    }
    if (m_podaci.m_nStanjeBrojaPreseka == P::esPoznat && !m_edKolicina.IsEmpty())
        m_podaci.m_nBrojPreseka = m_edKolicina.GetValue();
    if (m_podaci.m_nStanjeKomentara == P::esPoznat) m_podaci.m_strKomentar = TekstKomboa(m_cbKomentar);
    if (m_podaci.m_nStanjeTipaKotiranja == P::esPoznat)
    {
        const int i = m_cbTip.GetCurSel();
        if (i >= 0 && i < m_tipovi.GetSize()) m_podaci.m_nTipKotiranja = m_tipovi[i];
    }
    if (m_podaci.m_nStanjeSpecifikacije == P::esPoznat)
        m_podaci.m_bSpecifikacija = IsDlgButtonChecked(kSpecifikacija) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

void CDlgPoprecniPresek::OnCancel()
{
    m_biracPozicije.BrisiPozicijeTipskaSipka();
    CDialog::OnCancel();
}
