/*
 * Finds stock lengths by a linear search on grade and shaping item together; PostaviDuzinu
 * replaces a matching entry, so it adds no second one for the same pair.
 */
#include "entitystore/PodaciSipkiPlanaSecenja.h"

int CPodaciSipkiPlanaSecenja::NagjiDuzinu(const CString& celik, const CString& oblArm, double& duzina) const
{
    for (int i = 0; i < m_duzine.GetSize(); ++i)
        if (m_duzine[i].m_strCelik == celik && m_duzine[i].m_strOblArm == oblArm)
        {
            duzina = m_duzine[i].m_dDuzina;
            return 1;
        }
    return 0;
}

bool CPodaciSipkiPlanaSecenja::PostaviDuzinu(const CString& celik, const CString& oblArm, double duzina)
{
    // Written as a negation so that NaN is refused too.
    if (!(duzina > 0)) return false;
    for (int i = 0; i < m_duzine.GetSize(); ++i)
        if (m_duzine[i].m_strCelik == celik && m_duzine[i].m_strOblArm == oblArm)
        {
            m_duzine[i].m_dDuzina = duzina;
            return true;
        }
    m_duzine.Add({celik, oblArm, duzina});
    return true;
}
