#include "entitystore/PodaciVagjenjePresekaPloce.h"

#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kEps = 1e-9;

int Znak(double v)
{
    return v > kEps ? 1 : (v < -kEps ? -1 : 0);
}
} // namespace

CPodaciVagjenjePresekaPloce::CPodaciVagjenjePresekaPloce()
{
    m_aTransformacije.Add(CTransform());
}

void CPodaciVagjenjePresekaPloce::SetObostrano(int obostrano)
{
    m_bObostrano = obostrano ? 1 : 0;
    m_nZona = m_bObostrano ? 3 : 1;
}

void CPodaciVagjenjePresekaPloce::SetPrecniciZica(double d1, double d2)
{
    m_dPrecnik = std::max(d1, d2);
    m_dDebljinaZica = d1 + d2;
}

void CPodaciVagjenjePresekaPloce::SetPoliLinije(CPoliLinija3d const& nesavijena,
                                                CPoliLinija3d const& savijena)
{
    m_poliLinija = nesavijena;
    m_poliLinijaSav = savijena;
}

bool CPodaciVagjenjePresekaPloce::Okvir(std::vector<CPoliLinija3d> const& objekti, CVektor const& normala,
                                        CDuz const& linija, CDuz& linijaUravni)
{
    if (objekti.empty() || objekti.front().BrojCvorova() == 0) return false;
    CVektor n = normala;
    n.Normalizuj(CToler::gDefltTol);
    if (n.Duzina() < kEps) return false;
    CVektor d = linija.GetTeme2() - linija.GetTeme1();
    d = d - n * CVektor::SkalarniProizvod(d, n);
    if (d.Duzina() < CToler::gDefltTol.GetTackaToler()) return false;
    m_normala = n;
    m_u = d / d.Duzina();
    m_v = n * m_u;
    m_O =
        linija.GetTeme1() - n * CVektor::SkalarniProizvod(linija.GetTeme1() - objekti.front().GetCvor(0), n);
    linijaUravni = CDuz(m_O, m_O + d);
    return true;
}

int CPodaciVagjenjePresekaPloce::PresekPopreko(std::vector<CPoliLinija3d> const& sipke,
                                               CVektor const& normala, CDuz const& linija, double tolUgla,
                                               CDuz& linijaUravni)
{
    m_nVrsta = evPopreko;
    m_aTacke.RemoveAll();
    if (!Okvir(sipke, normala, linija, linijaUravni)) return 0;
    double const L = linijaUravni.Duzina();
    double const sinTol = std::sin(tolUgla);
    std::vector<double> xs;
    for (CPoliLinija3d const& s : sipke)
    {
        int const n = s.BrojCvorova();
        std::vector<double> u(n), v(n);
        for (int i = 0; i < n; ++i)
        {
            CVektor r = s.GetCvor(i) - m_O;
            u[i] = CVektor::SkalarniProizvod(r, m_u);
            v[i] = CVektor::SkalarniProizvod(r, m_v);
        }
        auto dodaj = [&](double x, double du, double dv)
        {
            double const len = std::hypot(du, dv);
            if (len < kEps || std::fabs(dv) / len <= sinTol) return;
            if (x >= -kEps && x <= L + kEps) xs.push_back(x);
        };
        for (int i = 0; i + 1 < n; ++i)
        {
            int const a = Znak(v[i]), b = Znak(v[i + 1]);
            if (a * b < 0)
            {
                double const t = v[i] / (v[i] - v[i + 1]);
                dodaj(u[i] + t * (u[i + 1] - u[i]), u[i + 1] - u[i], v[i + 1] - v[i]);
            }
            // A corner on the line counts when the bar passes through it; an end point never.
            if (b == 0 && i + 2 < n && a * Znak(v[i + 2]) < 0)
                dodaj(u[i + 1], u[i + 2] - u[i], v[i + 2] - v[i]);
        }
    }
    std::sort(xs.begin(), xs.end());
    for (double x : xs)
        m_aTacke.Add(CTacka(x, 0.0, 0.0));
    return m_aTacke.GetSize() > 0 ? 1 : 0;
}

int CPodaciVagjenjePresekaPloce::VagjenjePresekaSipke(CSipka const& sipka, CDuz const& linija)
{
    m_idEntiteta = CId(sipka.objectId());
    m_idPoz = sipka.GetParent();
    m_bKonstSerija = 0;
    m_dPrecnik = 0.0;
    if (APozicijaSipke const* pozicija = sipka.Pozicija())
    {
        SDokumentSavijanja const d = SDokumentSavijanja::Procitaj(*pozicija);
        if (d.metaraPoJedinici > 0) m_dPrecnik = d.Oblikovanje(*pozicija).GetPrecnik() / d.metaraPoJedinici;
    }
    CPoliLinija3d osa = sipka.GetGeometrijuSipke().GetPoliLinija3d();
    osa.Transformisi(sipka.GetTransform());
    CVektor n(0.0, 0.0, 1.0);
    n.Transformisi(sipka.GetTransform());
    CDuz uRavni;
    return PresekPopreko({osa}, n, linija, kTolUgla, uRavni);
}

int CPodaciVagjenjePresekaPloce::PresekTabli(std::vector<CPoliLinija3d> const& table, CVektor const& normala,
                                             CDuz const& linija, CDuz& linijaUravni)
{
    m_nVrsta = evMreza;
    m_aDuzi.RemoveAll();
    if (!Okvir(table, normala, linija, linijaUravni)) return 0;
    double const L = linijaUravni.Duzina();
    for (CPoliLinija3d const& t : table)
    {
        int const n = t.BrojCvorova();
        double lo = 1e300, hi = -1e300;
        for (int i = 0; i < n; ++i)
        {
            CVektor p = t.GetCvor(i) - m_O, q = t.GetCvor((i + 1) % n) - m_O;
            double const up = CVektor::SkalarniProizvod(p, m_u), vp = CVektor::SkalarniProizvod(p, m_v);
            double const uq = CVektor::SkalarniProizvod(q, m_u), vq = CVektor::SkalarniProizvod(q, m_v);
            if (Znak(vp) * Znak(vq) > 0 || (Znak(vp) == 0 && Znak(vq) == 0)) continue;
            double const x = up + (uq - up) * (vp / (vp - vq));
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        lo = std::max(lo, 0.0), hi = std::min(hi, L);
        if (hi - lo > kEps) m_aDuzi.Add(CDuz(CTacka(lo, 0.0, 0.0), CTacka(hi, 0.0, 0.0)));
    }
    return m_aDuzi.GetSize() > 0 ? 1 : 0;
}

int CPodaciVagjenjePresekaPloce::ProveriModifikujZbogNagibaKSO(
    OCArray<CPodaciVagjenjePresekaPloce> const& podaci)
{
    CVektor const* prva = nullptr;
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        CPodaciVagjenjePresekaPloce const& p = podaci[i];
        if (!p.m_bKonstSerija || p.m_nVrsta == evMreza) continue;
        if (!prva)
            prva = &p.m_normala;
        else if (!prva->Kolinearan(p.m_normala, CToler::gDefltTol))
            return 0;
    }
    return 1;
}

void CPodaciVagjenjePresekaPloce::GetDelimicneTacke(OCArray<CTacka>& out) const
{
    out.RemoveAll();
    int const n = m_aTacke.GetSize();
    for (int i = 0; i < n; ++i)
        if (n <= 4 || i < 2 || i >= n - 2) out.Add(m_aTacke[i]);
}

void CPodaciVagjenjePresekaPloce::GetNizDuziDelimicni(OCArray<CDuz>& out, double metaraPoJedinici) const
{
    out.RemoveAll();
    int const n = m_aDuzi.GetSize();
    if (n == 0 || metaraPoJedinici <= 0.0) return;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; ++i)
    {
        lo = std::min({lo, m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX()});
        hi = std::max({hi, m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX()});
    }
    double const kraj = 0.5 / metaraPoJedinici;
    for (int i = 0; i < n; ++i)
    {
        double const a = std::min(m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX());
        double const b = std::max(m_aDuzi[i].GetTeme1().GetX(), m_aDuzi[i].GetTeme2().GetX());
        if (a < lo + kraj || b > hi - kraj) out.Add(m_aDuzi[i]);
    }
}

bool CPodaciVagjenjePresekaPloce::JednakKorak(double& korak) const
{
    int const n = m_aTacke.GetSize();
    if (n < 2) return false;
    double const mean = (m_aTacke[n - 1].GetX() - m_aTacke[0].GetX()) / (n - 1);
    if (mean <= kEps) return false;
    for (int i = 0; i + 1 < n; ++i)
        if (std::fabs(m_aTacke[i + 1].GetX() - m_aTacke[i].GetX() - mean) >= 0.01 * mean) return false;
    korak = mean;
    return true;
}

double CPodaciVagjenjePresekaPloce::GetDebljinaPloce() const
{
    if (m_nVrsta == evMreza) return m_dDebljinaZica;
    if (m_nVrsta == evPopreko || m_poliLinijaSav.BrojCvorova() == 0) return m_dPrecnik;
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < m_poliLinijaSav.BrojCvorova(); ++i)
    {
        lo = std::min(lo, m_poliLinijaSav.GetCvor(i).GetY());
        hi = std::max(hi, m_poliLinijaSav.GetCvor(i).GetY());
    }
    return hi - lo + m_dPrecnik;
}
