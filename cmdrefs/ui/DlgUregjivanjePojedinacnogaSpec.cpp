#include "cmdrefs/ui/DlgUregjivanjePojedinacnogaSpec.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <cmath>
#include <numbers>

namespace
{
typedef CDlgUregjivanjePojedinacnogaSpec Dlg;

constexpr double kPi = std::numbers::pi;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

double Stepeni(double radijani)
{
    return radijani * 180 / kPi;
}

CTransform Inverz(CTransform t)
{
    t.InvertujTransformaciju();
    return t;
}

// A scale that cannot be inverted leaves the view at its size.
double Razmera(const CTransform& t)
{
    const double r = t.GetScale();
    return std::isfinite(r) && r > 0 ? r : 1.0;
}
} // namespace

HINSTANCE Dlg::s_hModul = nullptr;

CDlgUregjivanjePojedinacnogaSpec::CDlgUregjivanjePojedinacnogaSpec(
    const CId& specifikator, const SKlaseStilaKotiranja& klase,
    const CString (&stilovi)[kBrojKlasaStilaKotiranja], CWnd* parent)
    : CDialog(IDD, parent), m_klase(klase), m_idSpecifikatora(specifikator),
      m_birac(Specifikator, klase.refInfo[Specifikator].tipInstance,
              klase.refInfo[Specifikator].tipGeometrije, 1066, 1074, nullptr),
      m_edUgao(this)
{
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        m_stilovi[i] = stilovi[i];
    Procitaj();
    m_prikaz.m_pDlg = this;
}

void CDlgUregjivanjePojedinacnogaSpec::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Specifikator"), 379, 253, 60);
    s.DodajPregled(21003, 5, 7, 190, 220);
    s.DodajPregled(1074, 206, 17, 162, 62);
    s.DodajKombo(1066, 206, 84, 162);
    s.DodajTekst(1127, ZA_PREVOD(L"a1="), 206, 122, 40);
    s.DodajPolje(1112, 248, 120, 60);
    s.DodajTekst(1123, L"$$\u00b0", 311, 122, 10);
    s.DodajDugme(6, L"$$!", 324, 120, 14, 14, 0);
    s.DodajPotvrdu(21018, ZA_PREVOD(L"Rotacija oko X ose"), 206, 140, 162);
    s.DodajDugme(10006, ZA_PREVOD(L"Ugao"), 206, 156, 60);
    s.DodajDugme(10007, ZA_PREVOD(L"Postavi podrazumevano"), 206, 176, 162);
    s.DodajDugme(10008, ZA_PREVOD(L"Postavi tekucu transformaciju"), 206, 194, 162);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 200, 5, 174, 98, 1065);
    s.DodajGrupu(ZA_PREVOD(L"Orijentacija"), 200, 108, 174, 106);
    s.RegistrujSaOk(module, 259, 232);
}

bool CDlgUregjivanjePojedinacnogaSpec::UgaoIzStepeni(double stepeni, double& radijani)
{
    if (!std::isfinite(stepeni)) return false;
    // One turn first, then the range 0..360 of the edit holds.
    const double a = stepeni * kPi / 180;
    double u = a - 2 * kPi * std::floor(a / (2 * kPi));
    if (u >= 2 * kPi || u < 0) u = 0;
    radijani = u;
    return true;
}

void CDlgUregjivanjePojedinacnogaSpec::Procitaj()
{
    CBaseManager mgr;
    TOtvoreno<const CSpecifikator> s{mgr, m_idSpecifikatora};
    if (!s) return;
    m_idInstance = s->GetEntity();
    TOtvoreno<const AInstanca> instanca{mgr, m_idInstance};
    const CId idPozicije = instanca ? instanca->GetParent() : CId();
    TOtvoreno<const APozicijaSipke> pozicija{mgr, idPozicije};
    CGeometrijaSipke g;
    CSpecifikator::GetKanonskuGeometriju(g, instanca ? &*instanca : nullptr, pozicija ? &*pozicija : nullptr);
    const bool poli = g.GetTip() == tgsPoli && g.GetPoliLinija3d().BrojCvorova() > 0;

    if (pozicija)
    {
        CTransform t = pozicija->GetStvoriteljskuTr();
        const double r = Razmera(t);
        if (CToler::Razliciti(r, 1, Tol())) t.Skaliraj(CTacka(), 1 / r);
        CTransform ravan;
        if (poli && !g.GetPoliLinija3d().Ravanska(ravan, Tol())) m_trPozicije = t;
    }
    if (poli && g.GetPoliLinija3d().DaLiJeLinija(Tol())) g.SetNormala(CVektor::zVektor, Tol());

    CGeometrijaSipke postavljena = g;
    postavljena.PoliLinearizuj();
    postavljena.Transformisi(s->GetTransform());
    m_b3D =
        poli && CToler::Razliciti(postavljena.GetPoliLinija3d().GetGabarit().GetDeltaZ(), 0, Tol()) ? 1 : 0;
    if (m_b3D)
    {
        m_trTekuca = s->GetTransform();
        m_geometrija = g;
        m_centar = Gabarit(CTransform()).GetCentar();
    }
    else
        g.Transformisi(s->GetTransform());

    g.PoliLinearizuj();
    int indeks = -1;
    APozicijaSipke::InitNizUglova(idPozicije, g.GetPoliLinija3d(), m_dNoviUgao, 0, OCArray<CId>(),
                                  OCArray<CTransform>(), m_uglovi, indeks, 1, Tol(), nullptr, 0);
    const bool tekuci = indeks >= 0 && indeks < m_uglovi.GetSize() &&
                        CToler::Jednaki(m_uglovi[indeks].m_dUgao, m_dNoviUgao, Tol()) &&
                        (m_uglovi[indeks].m_bOkrenut != 0) == (m_bNoviObrt != 0);
    m_nUgao = tekuci ? indeks : -1;
}

CGabarit CDlgUregjivanjePojedinacnogaSpec::Gabarit(const CTransform& t) const
{
    CGeometrijaSipke g = m_geometrija;
    g.PoliLinearizuj();
    g.Transformisi(t);
    return g.GetPoliLinija3d().GetGabarit();
}

void CDlgUregjivanjePojedinacnogaSpec::ZadrziPolozaj(const CTransform& staro)
{
    const CTacka od = Gabarit(m_trTekuca).GetMinTeme();
    m_trTekuca.Transliraj(Gabarit(staro).GetMinTeme() - od);
}

CTransform CDlgUregjivanjePojedinacnogaSpec::Pogled(CTransform t) const
{
    t.InvertujTransformaciju();
    t.Skaliraj(m_centar, 1 / m_dRazmera);
    return t;
}

void CDlgUregjivanjePojedinacnogaSpec::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 21003, m_prikaz);
    DDX_Control(dx, 1112, m_edUgao);
    DDX_Control(dx, 21018, m_chkObrt);
    DDX_Control(dx, 10006, m_btnUgao);
    m_birac.DoDataExchange(dx);
}

BOOL CDlgUregjivanjePojedinacnogaSpec::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_birac.OnInitDialog();
    const bool prisutna = m_klase.bPrisutna[Specifikator];
    m_birac.PostaviStil(prisutna ? m_stilovi[Specifikator].GetString() : L"");
    m_birac.Enable(prisutna);
    m_birac.SetZoomAllGabarit(1.0, 1.5);
    m_birac.AzurirajPreview();
    if (m_b3D)
    {
        for (int id : {1112, 21018, 1127, 1123, 10006})
            GetDlgItem(id)->EnableWindow(FALSE);
        CTransform pogled = Inverz(m_trPozicije);
        pogled.DodajTransform(m_trTekuca);
        pogled.InvertujTransformaciju();
        m_dRazmera = Razmera(pogled);
        pogled.Skaliraj(m_centar, 1 / m_dRazmera);
        m_prikaz.OrbitUkljuci(53, 7);
        m_prikaz.OrbitSetCentar(m_centar);
        m_prikaz.OrbitPostaviTr(pogled);
    }
    else
    {
        m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, 2);
        SetDlgItemText(1127, CString(gPyLang.Do(ZA_PREVOD(L"Ugao"))) + L" =");
        m_edUgao.SetValue(Stepeni(m_dNoviUgao));
        m_chkObrt.SetCheck(m_bNoviObrt ? BST_CHECKED : BST_UNCHECKED);
        GetDlgItem(10007)->EnableWindow(FALSE);
        GetDlgItem(10008)->EnableWindow(FALSE);
        m_btnUgao.SetIcon(CButtonST::hIconPromenaUgla);
    }
    GetDlgItem(6)->ShowWindow(SW_HIDE);
    OsveziPrikaz();
    return TRUE;
}

void CDlgUregjivanjePojedinacnogaSpec::OsveziPrikaz()
{
    if (m_prikaz.GetSafeHwnd()) m_prikaz.SetZoomAllGabarit(1);
}

void CDlgUregjivanjePojedinacnogaSpec::OnEditNKillFocus(int id)
{
    if (id != 1112) return;
    double ugao = 0;
    if (m_edUgao.IsEmpty() || !UgaoIzStepeni(m_edUgao.GetValue(), ugao))
    {
        // What is no angle gives way to the present one.
        m_edUgao.SetValue(Stepeni(m_dNoviUgao));
        return;
    }
    m_edUgao.SetValue(Stepeni(ugao));
    if (!CToler::Razliciti(ugao, m_dNoviUgao, Tol())) return;
    m_dNoviUgao = ugao;
    OsveziPrikaz();
}

void CDlgUregjivanjePojedinacnogaSpec::SledeciUgao()
{
    if (m_uglovi.GetSize() == 0) return;
    m_nUgao = m_nUgao + 1 < m_uglovi.GetSize() ? m_nUgao + 1 : 0;
    const CUgaoSimY& u = m_uglovi[m_nUgao];
    m_dNoviUgao = u.m_dUgao < 0 ? u.m_dUgao + 2 * kPi : u.m_dUgao;
    m_bNoviObrt = u.m_bOkrenut ? 1 : 0;
    m_edUgao.SetValue(Stepeni(m_dNoviUgao));
    m_chkObrt.SetCheck(m_bNoviObrt ? BST_CHECKED : BST_UNCHECKED);
    OsveziPrikaz();
}

void CDlgUregjivanjePojedinacnogaSpec::PostaviPodrazumevano()
{
    const CTransform staro = m_trTekuca;
    int a = 0, b = 0, c = 0, d = 0;
    CSpecifikator::DajPodatkeZaSpecifikatora(m_idInstance, CTacka(), m_trTekuca, a, b, c, d, 0);
    ZadrziPolozaj(staro);
    m_prikaz.OrbitPostaviTr(Pogled(m_trTekuca));
    OsveziPrikaz();
}

void CDlgUregjivanjePojedinacnogaSpec::PostaviTekucu()
{
    CTransform t = m_prikaz.DajTr();
    t.DodajTransform(Inverz(m_trPozicije));
    t.Skaliraj(m_centar, m_dRazmera);
    t.InvertujTransformaciju();
    const CTransform staro = m_trTekuca;
    m_trTekuca = t;
    ZadrziPolozaj(staro);
}

BOOL CDlgUregjivanjePojedinacnogaSpec::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam))
        {
        case 21018:
            m_chkObrt.SetCheck(m_chkObrt.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            m_bNoviObrt = m_chkObrt.GetCheck() == BST_CHECKED;
            OsveziPrikaz();
            return TRUE;
        case 10006:
            SledeciUgao();
            return TRUE;
        case 10007:
            if (m_b3D) PostaviPodrazumevano();
            return TRUE;
        case 10008:
            if (m_b3D) PostaviTekucu();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgUregjivanjePojedinacnogaSpec::OnOK()
{
    m_stilovi[Specifikator] = m_birac.UzmiIzabraniStil();
    m_birac.ZapamtiIzabraniStil();
    CDialog::OnOK();
}

bool gfnUrediPojedinacniSpecifikator(const CId& specifikator, const SKlaseStilaKotiranja& klase,
                                     CString (&stilovi)[kBrojKlasaStilaKotiranja], double& stariUgao,
                                     double& noviUgao, int& stariObrt, int& noviObrt, int& triD,
                                     CTransform& transform)
{
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg(specifikator, klase, stilovi);
    if (dlg.DoModal() != IDOK) return false;
    for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        stilovi[i] = dlg.m_stilovi[i];
    stariUgao = dlg.m_dStariUgao;
    noviUgao = dlg.m_dNoviUgao;
    stariObrt = dlg.m_bStariObrt;
    noviObrt = dlg.m_bNoviObrt;
    triD = dlg.m_b3D;
    transform = dlg.m_trTekuca;
    return true;
}
