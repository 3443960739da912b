#include "geometryzvx/primitives/StabloGabarita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace StabloGabaritaTests
{
// The tree finds exactly the boxes (and the pairs of boxes) a search through all of them finds,
// touching edges included, for few boxes (one leaf), many, and boxes that are points, grouped by
// place or in the given order (scattered boxes too: the order only costs time).
TEST(StabloGabarita, IstoKaoPretragaSvih)
{
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> x(0, 100), w(0, 5);
    for (auto redosled : {CStabloGabarita::Redosled::PoMestu, CStabloGabarita::Redosled::KaoDati})
        for (int n : {0, 1, 5, 9, 300})
        {
            std::vector<CStabloGabarita::Okvir> okviri;
            for (int i = 0; i < n; i++)
            {
                const double x0 = x(g), y0 = x(g);
                const double sirina = i % 10 == 0 ? 0 : w(g);
                okviri.push_back({x0, y0, x0 + sirina, y0 + w(g)});
            }
            const CStabloGabarita stablo(okviri, redosled);
            std::vector<int> nadjeni;
            for (int q = 0; q < 200; q++)
            {
                CStabloGabarita::Okvir upit{x(g), x(g), 0, 0};
                upit.x1 = upit.x0 + 3 * w(g);
                upit.y1 = upit.y0 + 3 * w(g);
                // Now and then a query whose edge is exactly a box's edge.
                if (q % 7 == 0 && n > 0) upit.x0 = okviri[q % n].x1;
                stablo.Pretrazi(upit, nadjeni);
                std::vector<int> ocekivani;
                for (int i = 0; i < n; i++)
                    if (okviri[i].Sece(upit)) ocekivani.push_back(i);
                ASSERT_EQ(ocekivani, nadjeni) << n << " boxes, query " << q;
            }
            std::vector<std::pair<int, int>> parovi, ocekivaniParovi;
            stablo.Parovi(parovi);
            std::sort(parovi.begin(), parovi.end());
            for (int i = 0; i < n; i++)
                for (int k = i + 1; k < n; k++)
                    if (okviri[i].Sece(okviri[k])) ocekivaniParovi.emplace_back(i, k);
            ASSERT_EQ(ocekivaniParovi, parovi) << n << " boxes";
        }
}

// The pairs between two trees are exactly those a search through all boxes of both finds, for
// trees of one leaf, of many, and empty ones, in either order of grouping, with the first
// tree's boxes as they are and grown.
TEST(StabloGabarita, ParoviDvaStablaKaoPretragaSvih)
{
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> x(0, 100), w(0, 5);
    auto okviri = [&](int n)
    {
        std::vector<CStabloGabarita::Okvir> o;
        for (int i = 0; i < n; i++)
        {
            const double x0 = x(g), y0 = x(g);
            o.push_back({x0, y0, x0 + w(g), y0 + w(g)});
        }
        return o;
    };
    for (auto redosled : {CStabloGabarita::Redosled::PoMestu, CStabloGabarita::Redosled::KaoDati})
        for (auto [m, n] : {std::pair{0, 5}, {5, 0}, {3, 7}, {300, 6}, {250, 400}})
        {
            const auto oa = okviri(m), ob = okviri(n);
            const CStabloGabarita ta(oa, redosled), tb(ob, CStabloGabarita::Redosled::PoMestu);
            for (double d : {0.0, 1.5})
            {
                std::vector<std::pair<int, int>> parovi, ocekivani;
                ta.ParoviSa(tb, d, parovi);
                std::sort(parovi.begin(), parovi.end());
                for (int i = 0; i < m; i++)
                    for (int k = 0; k < n; k++)
                        if (oa[i].Prosiren(d).Sece(ob[k])) ocekivani.emplace_back(i, k);
                ASSERT_EQ(ocekivani, parovi) << m << " and " << n << " boxes, grown by " << d;
            }
        }
}

} // namespace StabloGabaritaTests
