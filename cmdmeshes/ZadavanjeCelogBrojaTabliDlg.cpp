#include "cmdmeshes/ZadavanjeCelogBrojaTabliDlg.h"
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BazaTipskihMreza.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

double TekuciPreklop(int pravac)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = z.m_dMetaraPoJedinici > 0 ? z.m_dMetaraPoJedinici : 1.0;
    return (pravac == 0 ? z.m_dDB : z.m_dDL) / u;
}

double StandardniPreklop(int pravac)
{
    const SZadnjiUnosMreza& z = gZadnjiUnosSerijeMreza;
    const double u = z.m_dMetaraPoJedinici > 0 ? z.m_dMetaraPoJedinici : 1.0;
    if (z.m_nMreza1 < 0 || z.m_nMreza1 >= gBazaTipskihMreza.GetSize()) return 0;
    const CKarakteristikeMreze& k = gBazaTipskihMreza.Get(z.m_nMreza1);
    return (pravac == 0 ? k.GetDB() : k.GetDL()) / u;
}

const CEditMrezeData& PrviZapis(CSerijaMrezeDlg* roditelj)
{
    static const CEditMrezeData prazan;
    return roditelj && roditelj->m_pregled.m_mreze.GetSize() > 0 ? roditelj->m_pregled.m_mreze[0] : prazan;
}

double Mpj()
{
    const double u = gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici;
    return u > 0 ? u : 1.0;
}
} // namespace

void CZadavanjeCelogBrojaTabliDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Zadavanje celog broja tabli"), 150, 84, 50);
    s.DodajTekst(2110, L"$$nB = ", 8, 10, 34);
    s.DodajPolje(2111, 44, 8, 40);
    s.DodajTekst(2109, L"$$1 - 5", 90, 10, 50);
    s.DodajTekst(2107, L"$$dB = ", 8, 28, 34);
    s.DodajPolje(2108, 44, 26, 40);
    s.DodajTekst(2112, L"$$45.00", 90, 28, 50);
    s.Registruj(module, 20, 60);
}

CZadavanjeCelogBrojaTabliDlg::CZadavanjeCelogBrojaTabliDlg(int pravac, CSerijaMrezeDlg* roditelj)
    : CZadavanjeCelogBrojaTabliDlg(pravac, PrviZapis(roditelj), Mpj(),
                                   gZadnjiUnosSerijeMreza.m_dKorakPreklopa, TekuciPreklop(pravac),
                                   StandardniPreklop(pravac), roditelj)
{
    if (!roditelj || roditelj->m_pregled.m_mreze.GetSize() == 0) m_bIspravno = false;
}

CZadavanjeCelogBrojaTabliDlg::CZadavanjeCelogBrojaTabliDlg(int pravac, const CEditMrezeData& zapis, double u,
                                                           double korak, double tekuciPreklop,
                                                           double standardniPreklop, CWnd* roditelj)
    : CDialog(IDD, roditelj), m_nPravac(pravac), m_edBroj(this), m_edPreklop(this), m_dU(u > 0 ? u : 1.0),
      m_dKorak(korak), m_dTekuciPreklop(tekuciPreklop), m_dStandardniPreklop(standardniPreklop)
{
    Izracunaj(zapis);
}

void CZadavanjeCelogBrojaTabliDlg::Izracunaj(const CEditMrezeData& zapis)
{
    m_bIspravno = false;
    const bool poB = m_nPravac == 0;
    m_dS = (poB ? zapis.m_dB : zapis.m_dL) / m_dU;
    m_dNajveciPreklop = m_dS * 0.5 - m_dKorak;
    const CReferentnaTabla& ref = zapis.m_refTabla;
    CVektor2d o(ref.GetOrijentacija().GetX(), ref.GetOrijentacija().GetY());
    const CVektor2d up(ref.GetUpravan().GetX(), ref.GetUpravan().GetY());
    // A null orientation gives no frame.
    if (o.Duzina() <= Tol().GetVektorToler() || m_dS <= 0) return;
    o = o * (1.0 / o.Duzina());
    const CVektor2d refOse[2] = {o, CVektor2d(-o.GetY(), o.GetX())};
    const CVektor2d jedinicne[2] = {CVektor2d(1, 0), CVektor2d(0, 1)};
    if (!m_okvir.PrevediSistemUSistem(jedinicne, CTacka2d(0, 0), refOse, ref.GetRefTacka())) return;
    m_refTacka = ref.GetRefTacka();
    m_refTacka.Transformisi(m_okvir);
    CVektor2d upravan = up, orijentacija = o * ref.GetOrijentacija().Duzina();
    upravan.Transformisi(m_okvir);
    orijentacija.Transformisi(m_okvir);
    CPovrsina2d oblast = zapis.m_oblast.GetPovrsina2d();
    oblast.Transformisi(m_okvir);

    // The strip of the reference sheet's row (B) or column (L): on the line through its near
    // edge, or its far edge when that misses the area.
    const double sirina = poB ? upravan.GetY() : orijentacija.GetX();
    const CGabarit2d gabarit = oblast.GetGabarit();
    CDuz2d presek;
    bool ima = false;
    for (double d : {0.0, sirina})
    {
        int greska = 0;
        const CPrava2d prava(poB ? CTacka2d(0, d) : CTacka2d(d, 0), poB ? CVektor2d(1, 0) : CVektor2d(0, 1),
                             greska, Tol());
        if (!greska && prava.PresekSaGabaritom(gabarit, presek, Tol()))
        {
            ima = true;
            break;
        }
    }
    if (!ima) return;
    auto duz = [poB](const CTacka2d& t) { return poB ? t.GetX() : t.GetY(); };
    const double a = std::min(duz(presek.GetTeme1()), duz(presek.GetTeme2()));
    const double b = std::max(duz(presek.GetTeme1()), duz(presek.GetTeme2()));
    const double c0 = std::min(0.0, sirina), c1 = std::max(0.0, sirina);
    const CGabarit2d pojas =
        poB ? CGabarit2d(CTacka2d(a, c0), CTacka2d(b, c1)) : CGabarit2d(CTacka2d(c0, a), CTacka2d(c1, b));
    OCArray<CPovrsina2d> delovi;
    OdnosPoliLinija odnos;
    if (!CPovrsina2d::NadjiPresek(oblast, CPoliLinija2d(pojas), delovi, odnos, Tol()) ||
        delovi.GetSize() == 0)
        return;
    int izbor = 0;
    double najmanja = duz(delovi[0].GetTeziste(Tol()));
    for (int i = 1; i < delovi.GetSize(); ++i)
    {
        const double t = duz(delovi[i].GetTeziste(Tol()));
        if (t < najmanja)
        {
            najmanja = t;
            izbor = i;
        }
    }
    m_gabarit = delovi[izbor].GetGabarit();
    m_dRaspon = poB ? m_gabarit.GetDeltaX() : m_gabarit.GetDeltaY();
    if (m_dRaspon > m_dS && m_dRaspon - m_dS < Tol().GetMatToler()) m_dRaspon = m_dS;
    m_nMin = (int)std::ceil(m_dRaspon / m_dS);
    m_nMax = (int)std::floor((m_dRaspon - m_dNajveciPreklop) / (m_dS - m_dNajveciPreklop));
    m_bIspravno = m_nMax >= m_nMin;
    if (m_bIspravno) m_nBroj = PocetniBroj();
}

double CZadavanjeCelogBrojaTabliDlg::PreklopZaBrojTabli(int n) const
{
    return n < 2 ? m_dS - m_dRaspon : (n * m_dS - m_dRaspon) / (n - 1);
}

int CZadavanjeCelogBrojaTabliDlg::PocetniBroj() const
{
    for (int n = m_nMin; n <= m_nMax; ++n)
        if (CToler::ManjiJednak(m_dTekuciPreklop, PreklopZaBrojTabli(n), Tol())) return n;
    return m_nMin;
}

CTacka2d CZadavanjeCelogBrojaTabliDlg::NovaRefTacka() const
{
    const bool poB = m_nPravac == 0;
    const double korak = m_dS - PreklopZaBrojTabli(m_nBroj);
    const double p = poB ? m_refTacka.GetX() : m_refTacka.GetY();
    const double od = poB ? m_gabarit.GetMinTeme().GetX() : m_gabarit.GetMinTeme().GetY();
    const double doKraja = poB ? m_gabarit.GetMaxTeme().GetX() : m_gabarit.GetMaxTeme().GetY();
    double najbliza = od;
    if (korak > 0)
        for (int k = 1;; ++k)
        {
            const double x = od + k * korak;
            if (CToler::Manji(std::fabs(x - p), std::fabs(najbliza - p), Tol())) najbliza = x;
            if (x > doKraja) break;
        }
    CTacka2d t = m_refTacka;
    t = poB ? CTacka2d(najbliza, t.GetY()) : CTacka2d(t.GetX(), najbliza);
    CTransform2d nazad = m_okvir;
    // The frame comes from a unit orientation, so it always inverts.
    if (nazad.InvertujTransformaciju()) t.Transformisi(nazad);
    return t;
}

void CZadavanjeCelogBrojaTabliDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 2111, m_edBroj);
    DDX_Control(dx, 2108, m_edPreklop);
}

BOOL CZadavanjeCelogBrojaTabliDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    if (!m_bIspravno)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const bool poB = m_nPravac == 0;
    SetDlgItemText(2110, poB ? L"nB = " : L"nL = ");
    SetDlgItemText(2107, poB ? L"dB = " : L"dL = ");
    m_edBroj.SetRange(m_nMin, m_nMax);
    CString opseg;
    opseg.Format(L"%d - %d", m_nMin, m_nMax);
    SetDlgItemText(2109, opseg);
    m_nBroj = PocetniBroj();
    m_edBroj.SetValue(m_nBroj);
    const int k = gfnAcuEditBrojDecimala(m_dU);
    m_edPreklop.SetFormat(CEditDoubleWithRange::Fixed, k);
    m_edPreklop.SetRange(PreklopZaBrojTabli(m_nMin), PreklopZaBrojTabli(m_nMax));
    m_edPreklop.SetValue(PreklopZaBrojTabli(m_nBroj));
    m_edPreklop.EnableWindow(FALSE);
    CString format, standard;
    format.Format(L"%%.%df", k);
    standard.Format(format.GetString(), m_dStandardniPreklop);
    SetDlgItemText(2112, standard);
    return TRUE;
}

void CZadavanjeCelogBrojaTabliDlg::OnEditNKillFocus(int id)
{
    if (id != 2111 || m_edBroj.IsEmpty()) return;
    m_nBroj = std::clamp(m_edBroj.GetValue(), m_nMin, m_nMax);
    m_edPreklop.SetValue(PreklopZaBrojTabli(m_nBroj));
}

void CZadavanjeCelogBrojaTabliDlg::OnOK()
{
    OnEditNKillFocus(2111);
    m_dPreklop = PreklopZaBrojTabli(m_nBroj);
    CDialog::OnOK();
}
