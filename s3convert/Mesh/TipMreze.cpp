/*
 * Stores a catalogue mesh and a position's counted entry of it as version-1 records, and compares
 * catalogue meshes exactly or by their bars. The entry's record wraps the mesh's: its own version,
 * the whole mesh record, then the count. Both readers gather everything in locals and assign
 * members only after the last read succeeds, so a failure halfway leaves the object as it was.
 * Field order in writer and reader must stay the same.
 */
#include "s3convert/Mesh/TipMreze.h"

#include "os/CodePage.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRecord.h"

#include <cmath>
#include <string>

void TipskaMreza::SetValues(const double (&v)[9])
{
    m_dD1 = v[0], m_dE1 = v[1], m_dD2 = v[2], m_dE2 = v[3], m_dB = v[4], m_dL = v[5];
    m_dDuzina7 = v[6], m_dDuzina8 = v[7], m_dTezina = v[8];
}

int TipskaMreza::IsIzotropna() const
{
    // Only the two bar pairs count; sheet sizes and weight play no part. The default 4/10 by 4/25
    // gives 0, because 10 and 25 differ.
    const double tol = gLegacyTol.equalPoint();
    return std::fabs(m_dD1 - m_dD2) <= tol && std::fabs(m_dE1 - m_dE2) <= tol ? 1 : 0;
}

bool TipskaMreza::operator==(const TipskaMreza& o) const
{
    return m_szNaziv == o.m_szNaziv && m_dD1 == o.m_dD1 && m_dE1 == o.m_dE1 && m_dD2 == o.m_dD2 &&
           m_dE2 == o.m_dE2 && m_dB == o.m_dB && m_dL == o.m_dL && m_dDuzina7 == o.m_dDuzina7 &&
           m_dDuzina8 == o.m_dDuzina8 && m_dTezina == o.m_dTezina;
}

Acad::ErrorStatus TipskaMreza::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeInt32(1);
    const std::string naziv = os::WideToAnsi((const wchar_t*)m_szNaziv);
    // The count includes the closing zero: "R-126" writes 6, then six bytes.
    filer->writeInt32((int32_t)naziv.size() + 1);
    filer->writeBytes(naziv.c_str(), naziv.size() + 1);
    for (double v : {m_dD1, m_dE1, m_dD2, m_dE2, m_dB, m_dL, m_dDuzina7, m_dDuzina8, m_dTezina})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus TipskaMreza::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    int32_t n = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    // Runs before the allocation, so a damaged count cannot demand a huge buffer; n < 1 also keeps
    // negatives out of the size_t cast.
    if (n < 1 || n > kMaxNaziv || (size_t)n > BytesLeft(filer)) return RefuseLegacyRecord(filer);
    std::string bajtovi((size_t)n, '\0');
    if (Acad::ErrorStatus es = filer->readBytes(bajtovi.data(), bajtovi.size())) return es;
    // The name ends at its first zero; bytes counted after it are dropped.
    const size_t kraj = bajtovi.find('\0');
    if (kraj == std::string::npos) return RefuseLegacyRecord(filer);
    bajtovi.resize(kraj);
    double v[9] = {};
    for (double& x : v)
        filer->readDouble(&x);
    // One check covers all nine reads and must precede the assignments below.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_szNaziv = os::AnsiToWide(bajtovi).c_str();
    SetValues(v);
    return Acad::eOk;
}

Acad::ErrorStatus ClTipMreze::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeInt32(1);
    if (Acad::ErrorStatus es = m_Tip.dwgOutFields(filer)) return es;
    filer->writeInt32(m_nKolicina);
    return filer->filerStatus();
}

Acad::ErrorStatus ClTipMreze::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    TipskaMreza tip;
    if (Acad::ErrorStatus es = tip.dwgInFields(filer)) return es;
    int32_t kolicina = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&kolicina)) return es;
    m_Tip = tip;
    m_nKolicina = kolicina;
    return Acad::eOk;
}
