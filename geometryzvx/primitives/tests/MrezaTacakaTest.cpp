#include "geometryzvx/primitives/MrezaTacaka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace MrezaTacakaTests
{
// Every point within the distance is found, also across cell borders and at negative
// coordinates; far points are not. The table grows as points come, or has its room at once.
TEST(MrezaTacaka, NalaziSveBlizu)
{
    for (bool rezervisi : {false, true})
    {
        const double d = 1e-4;
        CMrezaTacaka mreza(d);
        if (rezervisi) mreza.Rezervisi(2000);
        std::mt19937_64 g(3);
        std::uniform_real_distribution<double> x(-3e-3, 3e-3);
        std::vector<std::pair<double, double>> tacke;
        for (int i = 0; i < 2000; i++)
        {
            tacke.emplace_back(x(g), x(g));
            mreza.Dodaj(tacke.back().first, tacke.back().second, i);
        }
        std::vector<int> nadjeni;
        for (int q = 0; q < 500; q++)
        {
            const double qx = x(g), qy = x(g);
            mreza.Pretrazi(qx, qy, nadjeni);
            ASSERT_TRUE(std::is_sorted(nadjeni.begin(), nadjeni.end()));
            for (int i = 0; i < (int)tacke.size(); i++)
            {
                const double r = std::hypot(tacke[i].first - qx, tacke[i].second - qy);
                const bool nadjen = std::binary_search(nadjeni.begin(), nadjeni.end(), i);
                if (r <= d)
                {
                    ASSERT_TRUE(nadjen) << "point " << i << " at " << r;
                }
                if (r > 3 * d)
                {
                    ASSERT_FALSE(nadjen) << "point " << i << " at " << r;
                }
            }
        }
    }
}

// Points beyond the outermost cells are still found where they are; a point that is no number
// is never found.
TEST(MrezaTacaka, DalekeTackeINebrojevi)
{
    CMrezaTacaka mreza(1e-4);
    mreza.Dodaj(1e30, -1e30, 0);
    mreza.Dodaj(-1e30, 1e30, 1);
    mreza.Dodaj(std::nan(""), 0, 2);
    mreza.Dodaj(-0.5e-4, 0.5e-4, 3);
    std::vector<int> nadjeni;
    mreza.Pretrazi(1e30, -1e30, nadjeni);
    EXPECT_EQ(std::vector<int>{0}, nadjeni);
    mreza.Pretrazi(-1e30, 1e30, nadjeni);
    EXPECT_EQ(std::vector<int>{1}, nadjeni);
    mreza.Pretrazi(0, 0, nadjeni);
    EXPECT_EQ(std::vector<int>{3}, nadjeni);
    mreza.Pretrazi(std::nan(""), 0, nadjeni);
    EXPECT_TRUE(nadjeni.empty());
}

} // namespace MrezaTacakaTests
