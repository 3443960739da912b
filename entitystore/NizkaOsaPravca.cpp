#include "entitystore/NizkaOsaPravca.h"

#include <algorithm>
#include <cmath>

namespace
{
// Counts of spacings that fall a rounding short of a whole number are taken whole.
constexpr double kZaokruzenje = 1e-9;
} // namespace

void CNizkaOsaPravca::DajSracunatePomerajeL(double E, double& a0, double& duzina, double& a1, double& razmak,
                                            int& brojKomada) const
{
    CNizkaOsaPravca n(*this);
    n.Izracunaj(E);
    n.m_nBrojKomada = std::clamp(n.m_nBrojKomada, 1, kNajveciBrojKomada);
    a0 = n.m_dA0;
    duzina = n.m_dDuzina;
    a1 = n.m_dA1;
    razmak = n.m_dRazmak;
    brojKomada = n.m_nBrojKomada;
}

std::vector<double> CNizkaOsaPravca::DajKoordinateSipaka(double E) const
{
    double a0 = 0, duzina = 0, a1 = 0, razmak = 0;
    int n = 0;
    DajSracunatePomerajeL(E, a0, duzina, a1, razmak, n);
    std::vector<double> koordinate;
    if (n == 1)
        koordinate.push_back(a0 + duzina / 2);
    else
        for (int k = 0; k < n; ++k)
            koordinate.push_back(a0 + k * razmak);
    return koordinate;
}

bool CNizkaOsaPravca::Izracunaj(double E)
{
    switch (m_nNezadat)
    {
    case enPomerajOdPocetka:
        m_dA0 = E - m_dDuzina - m_dA1;
        break;
    case enDuzina:
        m_dDuzina = E - m_dA0 - m_dA1;
        break;
    default:
        m_dA1 = E - m_dA0 - m_dDuzina;
        break;
    }
    const double duzina = std::max(0.0, m_dDuzina);
    if (m_nZadat == ezRazmak)
    {
        const double broj = std::floor(duzina / m_dRazmak + kZaokruzenje) + 1;
        m_nBrojKomada = (int)std::min<double>(broj, kNajveciBrojKomada + 1);
    }
    else if (m_nBrojKomada > 1)
        m_dRazmak = duzina / (m_nBrojKomada - 1);
    return UGranicama(m_dA0) && UGranicama(m_dDuzina) && UGranicama(m_dA1) &&
           m_dRazmak >= kNajmanjiRazmak - 1e-12 && m_dRazmak <= kNajvecaDuzina && m_nBrojKomada >= 1 &&
           m_nBrojKomada <= kNajveciBrojKomada;
}

bool CNizkaOsaPravca::Postavi(double CNizkaOsaPravca::*polje, int koji, int postajeNezadat, double v,
                              double E)
{
    if (!UGranicama(v)) return false;
    CNizkaOsaPravca n(*this);
    n.*polje = v;
    if (n.m_nNezadat == koji) n.m_nNezadat = postajeNezadat;
    if (!n.Izracunaj(E)) return false;
    *this = n;
    return true;
}

bool CNizkaOsaPravca::PostaviPomerajOdPocetkaM(double v, double E)
{
    return Postavi(&CNizkaOsaPravca::m_dA0, enPomerajOdPocetka, enDuzina, v, E);
}

bool CNizkaOsaPravca::PostaviPomerajOdKrajaM(double v, double E)
{
    return Postavi(&CNizkaOsaPravca::m_dA1, enPomerajOdKraja, enDuzina, v, E);
}

bool CNizkaOsaPravca::PostaviDuzinuM(double v, double E)
{
    return Postavi(&CNizkaOsaPravca::m_dDuzina, enDuzina, enPomerajOdKraja, v, E);
}

bool CNizkaOsaPravca::PostaviRazmakM(double v, double E)
{
    if (!(v >= kNajmanjiRazmak - 1e-12 && v <= kNajvecaDuzina)) return false;
    CNizkaOsaPravca n(*this);
    n.m_dRazmak = v;
    n.m_nZadat = ezRazmak;
    if (!n.Izracunaj(E)) return false;
    *this = n;
    return true;
}

bool CNizkaOsaPravca::PostaviBrojKomada(int broj, double E)
{
    if (broj < 1 || broj > kNajveciBrojKomada) return false;
    CNizkaOsaPravca n(*this);
    n.m_nBrojKomada = broj;
    n.m_nZadat = ezBrojKomada;
    if (!n.Izracunaj(E)) return false;
    *this = n;
    return true;
}

bool CNizkaOsaPravca::OsveziZbogPromeneDuzineOpsega(double E, double tol)
{
    const CNizkaOsaPravca staro(*this);
    Izracunaj(E);
    // A stored band stays within its limits.
    auto uGranice = [](double& d) { d = std::clamp(d, 0.0, kNajvecaDuzina); };
    uGranice(m_dA0);
    uGranice(m_dDuzina);
    uGranice(m_dA1);
    m_dRazmak = std::clamp(m_dRazmak, kNajmanjiRazmak, kNajvecaDuzina);
    m_nBrojKomada = std::clamp(m_nBrojKomada, 1, kNajveciBrojKomada);
    return std::fabs(staro.m_dA0 - m_dA0) > tol || std::fabs(staro.m_dDuzina - m_dDuzina) > tol ||
           std::fabs(staro.m_dA1 - m_dA1) > tol || std::fabs(staro.m_dRazmak - m_dRazmak) > tol ||
           staro.m_nBrojKomada != m_nBrojKomada;
}

bool CNizkaOsaPravca::operator==(const CNizkaOsaPravca& n) const
{
    return m_strOpis == n.m_strOpis && m_strCelik == n.m_strCelik && m_strFiArm == n.m_strFiArm &&
           m_nNezadat == n.m_nNezadat && m_nZadat == n.m_nZadat && m_dA0 == n.m_dA0 &&
           m_dDuzina == n.m_dDuzina && m_dA1 == n.m_dA1 && m_dRazmak == n.m_dRazmak &&
           m_nBrojKomada == n.m_nBrojKomada && m_bImaGranicu == n.m_bImaGranicu &&
           (!m_bImaGranicu || m_granica == n.m_granica);
}
