// The input a mesh dialog hands its command, one line per group of fields, for a record
// compared with uzorak::Proveri.
#pragma once

#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "testkit/Uzorak.h"

#include <cstdio>
#include <string>

namespace opisunosa
{
// Turns one mesh input record into three text lines that begin with "input", so a test can compare
// the whole record with a stored sample. Two formatted lines carry the values, and a last one
// lists the apply switches as ones and zeros. The text depends on the record alone, and field
// order and wording are part of the sample, so changing either changes the expected files.
inline std::string Opis(const SZadnjiUnosMreza& z)
{
    // Quotes keep an empty text visible as "" and show where one with spaces ends.
    const auto t = [](const CString& s) { return "\"" + uzorak::Utf8(s.GetString()) + "\""; };
    // Both formatted lines share this buffer, so each is appended to r before the next overwrites
    // it. At most 599 characters of a line fit.
    char b[600];
    std::string r;
    // The strings returned by t are temporaries that live until this call ends, so their c_str()
    // pointers stay valid while it formats.
    std::snprintf(b, sizeof b,
                  "input: formwork %d style %s meshes %s/%s/%s (%d,%d,%d) n %d,%d,%d ordinal %d mark %s "
                  "position %d comment %d %s\n",
                  z.m_nOplata, t(z.m_strStilKotiranja).c_str(), t(z.m_strMreza1).c_str(),
                  t(z.m_strMreza2).c_str(), t(z.m_strMreza3).c_str(), z.m_nMreza1, z.m_nMreza2, z.m_nMreza3,
                  z.m_nKolicina1, z.m_nKolicina2, z.m_nKolicina3, z.m_nRedniBroj,
                  t(z.m_strDodatnaOznaka).c_str(), z.m_nPozicija, z.m_nKomentar, t(z.m_strKomentar).c_str());
    r += b;
    // %g keeps six significant digits: a slope of pi/6 prints as 0.523599, and smaller differences
    // don't show.
    std::snprintf(b, sizeof b,
                  "input: both %d schedule %d bearing %d main dimension %d B %g L %g dB %g dL %g diagonal %d "
                  "offset %g side offset %g slope %d %g tolerance %g auto %d %d,%d zigzag %d %d retile %d "
                  "lap step %g reopened %d sheet possible %d\n",
                  z.m_bObostrano, z.m_bSpecifikacija, z.m_bPravacNosenja, z.m_nSvudaGlavnaKota, z.m_dB,
                  z.m_dL, z.m_dDB, z.m_dDL, z.m_nDijagonala, z.m_dOfset, z.m_dOfsetSegmenta,
                  z.m_nPravacNagiba, z.m_dUgaoNagiba, z.m_dToler, z.m_bAutoPop, z.m_nAutoL, z.m_nAutoB,
                  z.m_bCikCakPop, z.m_bCikCakPoB, z.m_bPonovoPoplocati, z.m_dKorakPreklopa,
                  z.m_bPonovoOtvoren, z.m_bRefTablaMoguca);
    r += b;
    // The switches print without names, so position alone identifies one: the seventh is B. Add
    // new ones at the end to keep the earlier places.
    const bool primeni[] = {z.m_bPrimeniStilKotiranja,
                            z.m_bPrimeniKomentar,
                            z.m_bPrimeniOplata,
                            z.m_bPrimeniMreza1,
                            z.m_bPrimeniMreza2,
                            z.m_bPrimeniMreza3,
                            z.m_bPrimeniB,
                            z.m_bPrimeniL,
                            z.m_bPrimeniDB,
                            z.m_bPrimeniDL,
                            z.m_bPrimeniKolicina1,
                            z.m_bPrimeniKolicina2,
                            z.m_bPrimeniKolicina3,
                            z.m_bPrimeniPozicija,
                            z.m_bPrimeniDodatnaOznaka,
                            z.m_bPrimeniUgaoNagiba,
                            z.m_bPrimeniPravacNagiba,
                            z.m_bPrimeniObostrano,
                            z.m_bPrimeniSpecifikacija,
                            z.m_bPrimeniPravacNosenja,
                            z.m_bPrimeniSvudaGlavnaKota,
                            z.m_bPrimeniToler,
                            z.m_bPrimeniAutoPop,
                            z.m_bPrimeniAutoB,
                            z.m_bPrimeniAutoL,
                            z.m_bPrimeniCikCakPop,
                            z.m_bPrimeniCikCakStrana,
                            z.m_bPrimeniDijagonala};
    r += "input applies:";
    for (bool p : primeni)
        r += p ? " 1" : " 0";
    return r + "\n";
}
} // namespace opisunosa
