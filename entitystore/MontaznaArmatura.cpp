#include "entitystore/MontaznaArmatura.h"

ACRX_DXF_DEFINE_MEMBERS(CMontaznaArmatura, AInstanca, 0, L"S4MONTARM", L"Stavrix7")

bool CMontaznaArmatura::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = MontArm;
    return true;
}

void CMontaznaArmatura::PostaviVrstu(int vrsta)
{
    if (IspravnaVrsta(vrsta)) m_nVrsta = vrsta;
}
