#include "cmdsections/DlgEditSimbolaPreseka.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Simbol.h"

namespace
{
typedef CDlgEditSimbolaPreseka Dlg;
const char* const kIzvor = "DlgEditSimbolaPreseka";

// The checked open for writing of the system convention.
template <class T> void OtvoriZaPisanje(CBaseManager& mgr, const CId& id, T*& p, int linija)
{
    p = dynamic_cast<T*>(mgr.getentW(id));
    if (!p) S4_STRICT_FAIL("Strict_OpenEntityW failed [2] for id=%s,\n%s (%d)", &id, kIzvor, linija);
}

// 0 or 1 when all values are alike, 2 otherwise (none: 2).
template <class F> int Zajednicko(const OCArray<CId>& ids, F vrednost)
{
    int stanje = -1;
    CBaseManager mgr;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        const CSimbolPresekaIzvoriste* s = nullptr;
        Strict_OpenEntityR(mgr, ids[i], s, kIzvor, __LINE__);
        const int v = vrednost(*s);
        Strict_CloseEntity(mgr, s, kIzvor, __LINE__);
        if (stanje < 0)
            stanje = v;
        else if (stanje != v)
            stanje = 2;
    }
    return stanje < 0 ? 2 : stanje;
}
} // namespace

HINSTANCE CDlgEditSimbolaPreseka::s_hModul = nullptr;

CDlgEditSimbolaPreseka::CDlgEditSimbolaPreseka(CWnd* parent)
    : CDialog(IDD, parent), m_biracStila(kStil, this), m_pocetak(kPrikazi1, kObrni1, this),
      m_kraj(kPrikazi2, kObrni2, this), m_btnUpravanTekst(this), m_btnJednodelan(this),
      m_btnPostaviZaDefault(this), m_labela(kLabela, kDekadni, kSlova, this),
      m_podrazumevano(CPerzistentniPodaciSimbolaPreseka::Instance())
{
}

void CDlgEditSimbolaPreseka::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    // The right column is wide enough for the two check boxes of an end side by side.
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Editovanje simbola preseka"), 401, 253, 40);
    s.DodajPregled(kPregled, 5, 5, 200, 220);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 210, 5, 186, 30);
    s.DodajKombo(kStil, 215, 17, 175);
    s.DodajGrupu(ZA_PREVOD(L"Labela"), 210, 38, 186, 30);
    s.DodajPolje(kLabela, 215, 50, 120);
    s.DodajPotvrdu(kDekadni, L"$$5!", 340, 50, 22, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kSlova, L"$$A!", 365, 50, 22, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Pocetak"), 210, 71, 186, 30);
    s.DodajPotvrdu(kPrikazi1, ZA_PREVOD(L"Prikazi simbol"), 215, 83, 86, BS_AUTO3STATE);
    s.DodajPotvrdu(kObrni1, ZA_PREVOD(L"Obrni stranu"), 305, 83, 86, BS_AUTO3STATE);
    s.DodajGrupu(ZA_PREVOD(L"Kraj"), 210, 104, 186, 30);
    s.DodajPotvrdu(kPrikazi2, ZA_PREVOD(L"Prikazi simbol"), 215, 116, 86, BS_AUTO3STATE);
    s.DodajPotvrdu(kObrni2, ZA_PREVOD(L"Obrni stranu"), 305, 116, 86, BS_AUTO3STATE);
    s.DodajPotvrdu(kUpravanTekst, ZA_PREVOD(L"Upravan tekst"), 215, 140, 175, BS_3STATE);
    s.DodajPotvrdu(kJednodelan, ZA_PREVOD(L"Jednodelan"), 215, 155, 175, BS_3STATE);
    s.DodajPotvrdu(kPostaviZaDefault, ZA_PREVOD(L"Postavi za default"), 215, 175, 175, BS_AUTOCHECKBOX);
    // OK is the default button: no hidden one.
    s.RegistrujSaOk(module, 282, 232);
}

void CDlgEditSimbolaPreseka::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_pregled);
    m_biracStila.DoDataExchange(dx);
    m_pocetak.DoDataExchange(dx);
    m_kraj.DoDataExchange(dx);
    DDX_Control(dx, kUpravanTekst, m_btnUpravanTekst);
    DDX_Control(dx, kJednodelan, m_btnJednodelan);
    DDX_Control(dx, kPostaviZaDefault, m_btnPostaviZaDefault);
    m_labela.DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

void CDlgEditSimbolaPreseka::Prikazi(CExtButton& dugme, int stanje)
{
    dugme.SetCheck(stanje == 2 ? BST_INDETERMINATE : stanje ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CDlgEditSimbolaPreseka::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_pregled.Postavi(m_izvorista, m_odredista);

    m_biracStila.OnInitDialog();
    CString stil;
    {
        CBaseManager mgr;
        for (int i = 0; i < m_odredista.GetSize(); ++i)
        {
            const CSimbolPresekaOdrediste* o = nullptr;
            Strict_OpenEntityR(mgr, m_odredista[i], o, kIzvor, __LINE__);
            if (i == 0)
                stil = o->GetStilKotiranja();
            else if (stil != o->GetStilKotiranja())
                stil.Empty();
            Strict_CloseEntity(mgr, o, kIzvor, __LINE__);
        }
    }
    m_biracStila.PostaviStil(stil);
    if (!stil.IsEmpty()) m_pregled.PostaviStil(stil);

    // The end marks take 0 to 2 themselves: differing ones are told apart otherwise.
    auto isti = [&](auto vrednost)
    {
        CBaseManager mgr;
        int prva = -1;
        for (int i = 0; i < m_izvorista.GetSize(); ++i)
        {
            const CSimbolPresekaIzvoriste* s = nullptr;
            Strict_OpenEntityR(mgr, m_izvorista[i], s, kIzvor, __LINE__);
            const int v = vrednost(*s);
            Strict_CloseEntity(mgr, s, kIzvor, __LINE__);
            if (prva < 0)
                prva = v;
            else if (prva != v)
                return -1;
        }
        return prva;
    };
    const int z1 = isti([](const CSimbolPresekaIzvoriste& s) { return (int)s.GetZavrsetak1(); });
    const int z2 = isti([](const CSimbolPresekaIzvoriste& s) { return (int)s.GetZavrsetak2(); });
    if (z1 >= 0)
        m_pocetak.PostaviZavrsetak(z1);
    else
        m_pocetak.PostaviNeodredjeno();
    if (z2 >= 0)
        m_kraj.PostaviZavrsetak(z2);
    else
        m_kraj.PostaviNeodredjeno();

    m_nJednodelan =
        Zajednicko(m_izvorista, [](const CSimbolPresekaIzvoriste& s)
                   { return JePravaRupa(s.GetParamPocetkaRupe(), s.GetParamDuzinaRupe()) ? 0 : 1; });
    m_nUpravanTekst =
        Zajednicko(m_izvorista, [](const CSimbolPresekaIzvoriste& s) { return s.GetUpravanTekst(); });
    Prikazi(m_btnJednodelan, m_nJednodelan);
    Prikazi(m_btnUpravanTekst, m_nUpravanTekst);

    m_labela.Postavi(m_odredista);
    OsveziDefault();
    m_pregled.SetZoomAllGabarit(1);
    return TRUE;
}

bool CDlgEditSimbolaPreseka::ProcitajStanje(CPodaciSimbolaPreseka& podaci) const
{
    if (!m_pocetak.GetZavrsetak(podaci.m_nZavrsetak1)) return false;
    if (!m_kraj.GetZavrsetak(podaci.m_nZavrsetak2)) return false;
    if (m_nJednodelan == 2) return false;
    podaci.m_bJednodelan = m_nJednodelan;
    if (m_nUpravanTekst == 2) return false;
    podaci.m_bUpravanTekst = m_nUpravanTekst;
    const int tip = m_labela.GetTip();
    if (tip == 1) podaci.m_nTipAlfabeta = 0;
    if (tip == 2) podaci.m_nTipAlfabeta = 1;
    return true;
}

void CDlgEditSimbolaPreseka::OsveziDefault()
{
    CPodaciSimbolaPreseka stanje = m_podrazumevano;
    if (ProcitajStanje(stanje))
    {
        m_btnPostaviZaDefault.EnableWindow(TRUE);
        m_btnPostaviZaDefault.SetCheck(stanje == m_podrazumevano ? BST_CHECKED : BST_UNCHECKED);
    }
    else
    {
        m_btnPostaviZaDefault.SetCheck(BST_UNCHECKED);
        m_btnPostaviZaDefault.EnableWindow(FALSE);
    }
}

void CDlgEditSimbolaPreseka::Obavestenje_IzabranStil(EKlasaStilaKotiranja, int, CString naziv)
{
    m_bStilIzabran = true;
    m_pregled.PostaviStil(naziv);
}

void CDlgEditSimbolaPreseka::OnZavrsetakChanged(CZavrsetakCtrlGroup* grupa, int zavrsetak)
{
    if (grupa == &m_pocetak)
        m_pregled.PostaviZavrsetak1(zavrsetak);
    else if (grupa == &m_kraj)
        m_pregled.PostaviZavrsetak2(zavrsetak);
    OsveziDefault();
}

void CDlgEditSimbolaPreseka::OnButtonClicked(int id)
{
    switch (id)
    {
    case kJednodelan:
        m_nJednodelan = m_nJednodelan == 1 ? 0 : 1;
        Prikazi(m_btnJednodelan, m_nJednodelan);
        m_pregled.PostaviJednodelan(m_nJednodelan);
        OsveziDefault();
        break;
    case kUpravanTekst:
        m_nUpravanTekst = m_nUpravanTekst == 1 ? 0 : 1;
        Prikazi(m_btnUpravanTekst, m_nUpravanTekst);
        m_pregled.PostaviUpravanTekst(m_nUpravanTekst);
        OsveziDefault();
        break;
    case kPostaviZaDefault:
        if (m_btnPostaviZaDefault.GetCheck() == BST_CHECKED) ProcitajStanje(m_podrazumevano);
        break;
    default:
        break;
    }
}

void CDlgEditSimbolaPreseka::OnLabelaChanged(CLabelaCtrlGroup* grupa)
{
    const CStringArray& labele = grupa->Labele();
    for (int i = 0; i < labele.GetSize(); ++i)
        m_pregled.PostaviLabelu(i, labele[i]);
    OsveziDefault();
}

void CDlgEditSimbolaPreseka::OnOK()
{
    // A style only when the user chose one: with differing styles the picker merely shows its
    // first row.
    CString stil;
    if (m_bStilIzabran)
    {
        stil = m_biracStila.UzmiIzabraniStil();
        if (!stil.IsEmpty()) m_biracStila.ZapamtiIzabraniStil();
    }
    int z1 = 0, z2 = 0;
    const bool imaZ1 = m_pocetak.GetZavrsetak(z1), imaZ2 = m_kraj.GetZavrsetak(z2);
    {
        CBaseManager mgr;
        for (int i = 0; i < m_izvorista.GetSize(); ++i)
        {
            CSimbolPresekaIzvoriste* s = nullptr;
            OtvoriZaPisanje(mgr, m_izvorista[i], s, __LINE__);
            if (!stil.IsEmpty()) s->recordGraphicsModified();
            if (imaZ1) s->SetZavrsetak1((EZavrsetakIzvorista)z1);
            if (imaZ2) s->SetZavrsetak2((EZavrsetakIzvorista)z2);
            if (m_nJednodelan == 1 && s->ImaRupu())
                s->SetParamRupe();
            else if (m_nJednodelan == 0 && !s->ImaRupu())
                s->SetParamRupe(0.2, 0.6);
            if (m_nUpravanTekst != 2) s->SetUpravanTekst(m_nUpravanTekst);
            Strict_CloseEntity(mgr, s, kIzvor, __LINE__);
        }
        const CStringArray& labele = m_labela.Labele();
        for (int i = 0; i < m_odredista.GetSize(); ++i)
        {
            CSimbolPresekaOdrediste* o = nullptr;
            OtvoriZaPisanje(mgr, m_odredista[i], o, __LINE__);
            if (!stil.IsEmpty()) o->SetStilKotiranja(stil);
            if (i < labele.GetSize()) o->SetLabela(labele[i]);
            Strict_CloseEntity(mgr, o, kIzvor, __LINE__);
        }
    }
    if (m_btnPostaviZaDefault.IsWindowEnabled() && m_btnPostaviZaDefault.GetCheck() == BST_CHECKED)
    {
        CPodaciSimbolaPreseka stanje = m_podrazumevano;
        if (ProcitajStanje(stanje))
        {
            CPodaciSimbolaPreseka& podesavanja = CPerzistentniPodaciSimbolaPreseka::Instance();
            const CString labela = podesavanja.m_strLabela;
            podesavanja = stanje;
            podesavanja.m_strLabela = labela;
        }
    }
    RegenEntities(false);
    CDialog::OnOK();
}
