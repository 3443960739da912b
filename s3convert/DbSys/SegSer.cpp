/*
 * Keeps a stretch's length, spacing and bar count in step and files them. Both setters test their
 * argument before they touch a field, then derive the count anew, so a refused value leaves the
 * stretch as it was. Reading takes the filed count as it stands and does not derive it from length
 * and spacing.
 */
#include "s3convert/DbSys/SegSer.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRecord.h"

#include <cmath>
#include <cstdint>

namespace
{
// The legacy rounding of a count: a stretch's bars with both ends.
int32_t Broj(double duzina, double razmak)
{
    // Rounds to the nearest count, an exact half going down: 1000 / 300 gives 3.33 + 1.49999 =
    // 4.83, so 4 bars, while a quotient of 2.5 gives 3.99999, so 3.
    const double broj = std::trunc(duzina / razmak + 1 + 0.49999);
    // A length or spacing that no count fits (a damaged record's) gives none.
    if (!(broj >= 0 && broj <= INT32_MAX)) return 0;
    return (int32_t)broj;
}

bool Ispravna(double vrednost)
{
    return std::isfinite(vrednost) && vrednost > 0;
}
} // namespace

int ClSegSer::SetDuzina(double duzina)
{
    const double tol = gLegacyTol.equalPoint();
    if (!std::isfinite(duzina) || duzina < tol) return 0;
    if (std::fabs(duzina - m_dDuzina) <= tol) return 1;
    // An unusable spacing becomes one longer than the stretch, which sends it into the quantum
    // branch.
    double razmak = Ispravna(m_dRazmak) ? m_dRazmak : duzina + 1;
    if (razmak - duzina > tol)
    {
        // A length of 6 gives 2.4 + 0.4999, so 2 quanta or 5; a length of 1 gives 0.8999, so 0,
        // and is refused.
        razmak = std::trunc(duzina / 2.5 + 0.4999) * 2.5;
        // Too short for a spacing of the quantum: a count would divide by zero.
        if (razmak < tol) return 0;
    }
    m_dDuzina = duzina;
    m_dRazmak = razmak;
    m_nBroj = Broj(m_dDuzina, m_dRazmak);
    return 1;
}

int ClSegSer::SetRazmak(double razmak)
{
    const double tol = gLegacyTol.equalPoint();
    if (!std::isfinite(razmak) || razmak < tol) return 0;
    if (std::fabs(razmak - m_dRazmak) <= tol) return 1;
    m_dRazmak = razmak;
    m_nBroj = Broj(m_dDuzina, razmak);
    return 1;
}

Acad::ErrorStatus ClSegSer::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 2) return RefuseLegacyRecord(filer);
    AcGeVector3d smer = m_vSmer;
    double duzina = 0, razmak = 0;
    int32_t broj = 0;
    if (verzija >= 2) filer->readVector3d(&smer);
    filer->readDouble(&duzina);
    filer->readDouble(&razmak);
    filer->readInt32(&broj);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Nothing is stored until the whole record has been read without error.
    m_vSmer = smer;
    m_dDuzina = duzina;
    m_dRazmak = razmak;
    m_nBroj = broj;
    return Acad::eOk;
}

Acad::ErrorStatus ClSegSer::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeInt32(2);
    filer->writeVector3d(m_vSmer);
    filer->writeDouble(m_dDuzina);
    filer->writeDouble(m_dRazmak);
    filer->writeInt32(m_nBroj);
    return filer->filerStatus();
}
