#include "elementwizards/framework/JednakePozicije.h"
#include "entitystore/PozicijaSipke.h"

#include <cmath>

CJednakePozicije::Kljuc CJednakePozicije::KljucOd(const CId& oplata, const APozicijaSipke& p,
                                                  long long pomak) const
{
    // Equal positions differ in length by a few point tolerances at most: a bucket of four, with
    // the neighbours searched too.
    const double sirina = 4 * std::max(m_tol.GetTackaToler(), 1e-12);
    const long long kofa = std::llround(p.GetGeometrijuSipke().Duzina() / sirina) + pomak;
    return {oplata, std::wstring(p.GetStrCelik().GetString()), std::wstring(p.GetStrOblArm().GetString()),
            kofa};
}

int CJednakePozicije::Nadji(const CId& oplata, const APozicijaSipke& p) const
{
    int nadjen = -1;
    for (long long pomak = -1; pomak <= 1; ++pomak)
    {
        const auto grupa = m_grupe.find(KljucOd(oplata, p, pomak));
        if (grupa == m_grupe.end()) continue;
        for (const auto& [planirana, indeks] : grupa->second)
            if ((nadjen < 0 || indeks < nadjen) && planirana->JednakaSa(&p, nullptr, nullptr, m_tol, 1))
            {
                nadjen = indeks;
                break;
            }
    }
    return nadjen;
}

void CJednakePozicije::Dodaj(const CId& oplata, const APozicijaSipke& p, int indeks)
{
    m_grupe[KljucOd(oplata, p, 0)].emplace_back(&p, indeks);
}
