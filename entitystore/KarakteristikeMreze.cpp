#include "entitystore/KarakteristikeMreze.h"
#include "geometryzvx/primitives/Toler.h"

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
