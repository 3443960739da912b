// A seeded family of rebar-like groups of pieces for the cutting plan: stock bars of 12, 6 and 14
// m in turn, lengths in whole centimetres from 0.5 m to 11.5 m (at most the stock), a third each
// short (stirrups and ties), middling and long, many of them with two hooks of ten diameters
// (8 to 32 mm). The same number always gives the same group, on every compiler: only the raw
// output of the standard's Mersenne twister is used.
#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

struct SPrimerPlana
{
    int duzinaSipkeCm = 0;
    // (length in cm, pieces) of each kind.
    std::vector<std::pair<int, int>> vrste;

    long long ZbirCm() const
    {
        long long z = 0;
        for (const auto& [d, n] : vrste)
            z += (long long)d * n;
        return z;
    }
    int Komada() const
    {
        int k = 0;
        for (const auto& v : vrste)
            k += v.second;
        return k;
    }
};

// Group number broj of the family, of 2 to najviseVrsta kinds of 1 to najviseKomada pieces each.
inline SPrimerPlana PrimerPlana(unsigned broj, int najviseVrsta, int najviseKomada)
{
    std::mt19937 slucajni(20240611u + broj * 7919u);
    auto izmedju = [&](int a, int b) { return a + (int)(slucajni() % (unsigned)(b - a + 1)); };
    static const int sipke[] = {1200, 600, 1400};
    static const int precnici[] = {8, 10, 12, 14, 16, 20, 25, 28, 32};
    SPrimerPlana p;
    p.duzinaSipkeCm = sipke[broj % 3];
    const int najduza = std::min(1150, p.duzinaSipkeCm), pola = p.duzinaSipkeCm / 2;
    const int vrsta = izmedju(2, najviseVrsta);
    for (int i = 0; i < vrsta; ++i)
    {
        const int fi = precnici[izmedju(0, 8)];
        int d = 0;
        switch (izmedju(0, 2))
        {
        case 0:
            d = izmedju(50, 200);
            break;
        case 1:
            d = izmedju(200, pola);
            break;
        default:
            d = izmedju(pola, najduza);
            break;
        }
        // Two hooks of ten diameters: fi mm each ten times is fi cm.
        if (izmedju(0, 1)) d = std::min(najduza, d + 2 * fi);
        p.vrste.emplace_back(d, izmedju(1, najviseKomada));
    }
    return p;
}
