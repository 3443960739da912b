// The drawing geometry of the continuous beam: its formwork in side view, the chain dimension of
// its supports, the cross sections and cut lines of its parts, and the slab of the flanged
// sections.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// A line of the outline; one without length is left out.
void DodajLiniju(std::vector<CPoliLinija2d>& konture, CTacka2d a, CTacka2d b, const CToler& tol)
{
    if (a.IsEqual(b, tol)) return;
    konture.emplace_back(CDuz2d(a, b), tol);
}

CPoliLinija3d Poli(std::initializer_list<CTacka2d> tacke, double s, const CToler& tol)
{
    std::vector<CTacka> t;
    for (const CTacka2d& p : tacke)
        t.emplace_back(p.GetX() * s, p.GetY() * s, 0);
    return PoliKrozTacke(t, tol);
}
} // namespace

double CWizardKontGreda::UkupnaDuzina() const
{
    double d = m_bLevaKonzola ? m_LevaKonzola.m_dDuzina : 0;
    for (int j = 0; j < GetBrojPolja(); ++j)
        d += m_arrPolja[j].m_dSirinaLevogOslonca + m_arrPolja[j].m_dDuzina;
    if (GetBrojPolja()) d += m_arrPolja[GetBrojPolja() - 1].m_dSirinaDesnogOslonca;
    return d + (m_bDesnaKonzola ? m_DesnaKonzola.m_dDuzina : 0);
}

double CWizardKontGreda::NajvecaVisina() const
{
    double h = 0;
    if (m_bLevaKonzola && m_LevaKonzola.m_dVisina > 0) h = m_LevaKonzola.m_dVisina;
    for (int deo : DajRedDelova())
        if (deo != -1) h = std::max(h, DajDeoPoRedu(deo).m_dVisina);
    return h;
}

double CWizardKontGreda::NajmanjaVisina() const
{
    double h = 1e6;
    for (int deo : DajRedDelova())
        h = std::min(h, DajDeoPoRedu(deo).m_dVisina);
    return h;
}

bool CWizardKontGreda::LinijaPreseka(int deo, int mesto, double s, double dubina, double pomak,
                                     CDuz& linija) const
{
    double a = 0, b = 0;
    if (deo > GetBrojPolja() || !GraniceDela(deo, a, b))
    {
        linija = CDuz(CTacka(0, 0, 0), CTacka(0, 0, 0));
        return false;
    }
    const double rho = m_dDuzinaOjacanja;
    const double x = mesto == -1  ? a + 0.5 * rho * (b - a)
                     : mesto == 0 ? (a + b) / 2
                                  : b - 0.5 * rho * (b - a);
    linija = CDuz(CTacka(x * s, -pomak - s * dubina, 0), CTacka(x * s, pomak, 0));
    return true;
}

bool CWizardKontGreda::PresekDela(int deo, double s, std::vector<CPoliLinija3d>& konture, CTacka& referentna,
                                  std::vector<CTacka>& kotaH, std::vector<CTacka>& kotaV,
                                  const CToler& tol) const
{
    konture.clear();
    kotaH.clear();
    kotaV.clear();
    referentna = CTacka(0, 0, 0);
    if (deo < -1 || deo > GetBrojPolja()) return false;
    const CDeoGrede& d = DajDeoPoRedu(deo);
    const double B = d.m_dSirina, H = d.m_dVisina, t = m_dDebljinaPloce;
    // The flanges of a section stand out 0.6 of the web: a drawing convention, the slab's real
    // width is not part of the beam's input.
    const double l = 0.6 * B, m = l + B;
    const int tip = d.m_nOblikUzengije;
    // Mirrors of the L shapes: in x = m/2 for types 1 and 3, in y = H/2 for types 2 and 3 and
    // the inverted T.
    const bool poX = tip == 1 || tip == 3, poY = tip == 2 || tip == 3 || tip == 5;
    auto P = [&](double x, double y) { return CTacka2d(poX ? m - x : x, poY ? H - y : y); };
    auto T = [&](double x, double y) { return CTacka(x * s, y * s, 0); };
    if (tip >= 0 && tip <= 3)
        konture.push_back(Poli({P(m, H), P(0, H), P(0, 0), P(B, 0), P(B, H - t), P(m, H - t)}, s, tol));
    else if (tip == 4 || tip == 5)
    {
        const double y0 = tip == 4 ? H : 0;
        konture.push_back(Poli({CTacka2d(0, y0), CTacka2d(2 * l + B, y0)}, s, tol));
        konture.push_back(
            Poli({P(0, H - t), P(l, H - t), P(l, 0), P(m, 0), P(m, H - t), P(2 * l + B, H - t)}, s, tol));
    }
    else
        konture.push_back(
            Poli({CTacka2d(0, 0), CTacka2d(B, 0), CTacka2d(B, H), CTacka2d(0, H), CTacka2d(0, 0)}, s, tol));
    const bool uvucena = tip == 1 || tip == 3 || tip == 4 || tip == 5;
    if (uvucena) referentna = T(l, 0);
    if (tip == 0 || tip == 2 || tip == 6 || tip < 0 || tip > 6)
        kotaH = {T(0, 0), T(B, 0)};
    else
        kotaH = {T(l, 0), T(m, 0)};
    switch (tip)
    {
    case 0:
        kotaV = {T(0, 0), T(0, H - t), T(0, H)};
        break;
    case 1:
    case 4:
        kotaV = {T(l, 0), T(0, H - t), T(0, H)};
        break;
    case 2:
        kotaV = {T(0, 0), T(0, t), T(0, H)};
        break;
    case 3:
    case 5:
        kotaV = {T(0, 0), T(0, t), T(l, H)};
        break;
    default:
        kotaV = {T(0, 0), T(0, H)};
        break;
    }
    return true;
}

void CWizardKontGreda::TackeKoteOslonaca(std::vector<CTacka>& tacke) const
{
    tacke.clear();
    const double s = FaktorCrteza(), y = -2 * NajvecaVisina() * s;
    if (m_bLevaKonzola) tacke.emplace_back(0, -m_LevaKonzola.m_dVisina * s, 0);
    for (int j = 0; j < GetBrojPolja(); ++j)
    {
        double a = 0, b = 0;
        GraniceDela(j, a, b);
        tacke.emplace_back((a - m_arrPolja[j].m_dSirinaLevogOslonca) * s, y, 0);
        tacke.emplace_back(a * s, y, 0);
        if (j == GetBrojPolja() - 1)
        {
            tacke.emplace_back(b * s, y, 0);
            tacke.emplace_back((b + m_arrPolja[j].m_dSirinaDesnogOslonca) * s, y, 0);
        }
    }
    if (m_bDesnaKonzola) tacke.emplace_back(UkupnaDuzina() * s, -m_DesnaKonzola.m_dVisina * s, 0);
}

void CWizardKontGreda::KonturaGrede(std::vector<CPoliLinija2d>& konture, const CToler& tol) const
{
    konture.clear();
    const double ukupno = UkupnaDuzina(), dno = -2 * NajvecaVisina();
    const int n = GetBrojPolja();
    DodajLiniju(konture, {0, 0}, {ukupno, 0}, tol);
    const double hc = m_LevaKonzola.m_dVisina, hr = m_DesnaKonzola.m_dVisina;
    if (m_bLevaKonzola)
    {
        DodajLiniju(konture, {0, 0}, {0, -hc}, tol);
        DodajLiniju(konture, {0, -hc}, {m_LevaKonzola.m_dDuzina, -hc}, tol);
    }
    double yPrev = m_bLevaKonzola ? -hc : 0;
    for (int j = 0; j < n; ++j)
    {
        const CPoljeGrede& p = m_arrPolja[j];
        double a = 0, b = 0;
        GraniceDela(j, a, b);
        const double xl = a - p.m_dSirinaLevogOslonca;
        DodajLiniju(konture, {xl, yPrev}, {xl, dno}, tol);
        DodajLiniju(konture, {a, -p.m_dVisina}, {a, dno}, tol);
        DodajLiniju(konture, {a, -p.m_dVisina}, {b, -p.m_dVisina}, tol);
        yPrev = -p.m_dVisina;
        if (j == n - 1)
        {
            const double yNext = m_bDesnaKonzola ? -hr : 0, xr = b + p.m_dSirinaDesnogOslonca;
            DodajLiniju(konture, {b, yPrev}, {b, dno}, tol);
            DodajLiniju(konture, {xr, yNext}, {xr, dno}, tol);
        }
    }
    if (m_bDesnaKonzola)
    {
        DodajLiniju(konture, {ukupno, 0}, {ukupno, -hr}, tol);
        DodajLiniju(konture, {ukupno - m_DesnaKonzola.m_dDuzina, -hr}, {ukupno, -hr}, tol);
    }
    for (int deo : DajRedDelova())
        KonturaSekundarnihGreda(DajDeoPoRedu(deo).m_arrSekundarneGrede, DajPocetakSekundarnih(deo), konture,
                                tol);
}

void CWizardKontGreda::KonturaSekundarnihGreda(const OCArray<CSekundarnaGreda>& grede, double pomak,
                                               std::vector<CPoliLinija2d>& konture, const CToler& tol) const
{
    for (int i = 0; i < grede.GetSize(); ++i)
    {
        const CSekundarnaGreda& g = grede[i];
        const double xc = g.m_dPolozaj + pomak, b = g.m_dSirina / 2, hs = g.m_dVisina;
        DodajLiniju(konture, {xc - b, 0}, {xc - b, -hs}, tol);
        DodajLiniju(konture, {xc + b, 0}, {xc + b, -hs}, tol);
        DodajLiniju(konture, {xc - b, -hs}, {xc + b, -hs}, tol);
    }
}

int CWizardKontGreda::PostaviDebljinuPloce(double t)
{
    const CToler& tol = CToler::gDefltTol;
    if (CToler::Manji(t, 0.01, tol) || CToler::Veci(t, 0.95 * NajmanjaVisina(), tol)) return 0;
    m_dDebljinaPloce = t;
    return 1;
}

bool CWizardKontGreda::KorigujDebljinuPloce()
{
    const double hMin = NajmanjaVisina();
    if (!CToler::Veci(m_dDebljinaPloce, 0.95 * hMin, CToler::gDefltTol)) return false;
    m_dDebljinaPloce = 0.5 * hMin;
    return true;
}

bool CWizardKontGreda::ImaPresekSaPlocom() const
{
    for (int deo : DajRedDelova())
        if (DajDeoPoRedu(deo).m_nOblikUzengije != 6) return true;
    return false;
}
