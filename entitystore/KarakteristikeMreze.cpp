#include "entitystore/KarakteristikeMreze.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>

bool CKarakteristikeMreze::IsIzotropna() const
{
    return CToler::Jednaki(m_dPrecnik1, m_dPrecnik2, CToler::gDefltTol) &&
           CToler::Jednaki(m_dRazmak1, m_dRazmak2, CToler::gDefltTol);
}

bool CKarakteristikeMreze::IstiTip(const CKarakteristikeMreze& k) const
{
    return m_strNaziv == k.m_strNaziv && m_dPrecnik1 == k.m_dPrecnik1 && m_dRazmak1 == k.m_dRazmak1 &&
           m_dPrecnik2 == k.m_dPrecnik2 && m_dRazmak2 == k.m_dRazmak2;
}

double CKarakteristikeMreze::TezinaSipki(double precnik1, double razmak1, double precnik2, double razmak2)
{
    auto presek = [](double precnik, double razmak) { return razmak > 0 ? precnik * precnik / razmak : 0.0; };
    const double tezina =
        7850 * std::numbers::pi / 4 * (presek(precnik1, razmak1) + presek(precnik2, razmak2));
    return std::round(tezina * 1000) / 1000;
}

double CKarakteristikeMreze::GetTezina() const
{
    return m_dTezina > 0 ? m_dTezina : TezinaSipki(m_dPrecnik1, m_dRazmak1, m_dPrecnik2, m_dRazmak2);
}
