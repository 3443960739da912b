#include "entitystore/BamTecProstirka.h"

CString CBamTecProstirka::DajOpisGresakaZaIspis() const
{
    static const struct
    {
        int greska;
        const wchar_t* tekst;
    } opisi[] = {{egSipkaPreduga, L"Sipka duza od 15.00 m"},
                 {egMaliRazmak, L"Razmak sipki manji od 0.05 m"},
                 {egPrevelikaMasa, L"Masa veca od 2500 kg"}};
    CString s;
    for (const auto& o : opisi)
        if (m_nGreska & o.greska)
        {
            if (!s.IsEmpty()) s += L"; ";
            s += o.tekst;
        }
    return s;
}

bool CBamTecProstirka::operator==(const CBamTecProstirka& p) const
{
    if (m_nSerialElementNo != p.m_nSerialElementNo || m_nGreska != p.m_nGreska ||
        m_bPocetnaTackaDole != p.m_bPocetnaTackaDole || m_bCrtaSe != p.m_bCrtaSe ||
        m_indeksi.GetSize() != p.m_indeksi.GetSize())
        return false;
    for (int i = 0; i < m_indeksi.GetSize(); ++i)
        if (m_indeksi[i] != p.m_indeksi[i]) return false;
    return true;
}
