#include "geometryzvx/series/OblastSerije.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <vector>

namespace OblastSerijeSipkeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;
const double kPi = 3.14159265358979323846;

struct Sipka
{
    double naNultoj, naDrugoj;
    CTacka2d od, doTacke;
};

std::vector<Sipka> Pruzanja(CPoliLinija2d const& kontura, CPoliLinija2d const& ls,
                            std::vector<double> const& l)
{
    CArray<double, double> parametri, naNultoj, naDrugoj;
    for (double p : l)
        parametri.Add(p);
    // Stale values that the call must replace.
    naNultoj.Add(7);
    OCArray<CDuz2d> sipke;
    sipke.Add(CDuz2d());
    COblastSerije::GetPruzanjaSipki(kontura, ls, parametri, naNultoj, naDrugoj, sipke, tol);
    EXPECT_EQ((int)l.size(), naNultoj.GetSize());
    EXPECT_EQ((int)l.size(), naDrugoj.GetSize());
    EXPECT_EQ((int)l.size(), sipke.GetSize());
    std::vector<Sipka> r;
    for (int i = 0; i < sipke.GetSize(); ++i)
        r.push_back({naNultoj[i], naDrugoj[i], sipke[i].GetTeme1(), sipke[i].GetTeme2()});
    return r;
}

void Ocekuj(Sipka const& s, double n0, double n2, CTacka2d const& a, CTacka2d const& b, const char* sta)
{
    EXPECT_NEAR(n0, s.naNultoj, 1e-9) << sta;
    EXPECT_NEAR(n2, s.naDrugoj, 1e-9) << sta;
    EXPECT_TRUE(s.od.IsEqual(a, tol)) << sta << " start " << s.od.GetX() << "," << s.od.GetY();
    EXPECT_TRUE(s.doTacke.IsEqual(b, tol)) << sta << " end " << s.doTacke.GetX() << "," << s.doTacke.GetY();
}

TEST(OblastSerijeSipke, AcrossARectangle)
{
    const std::vector<Sipka> s = Pruzanja(Pravougaonik(), Poli({{100, 20}, {0, 20}}), {0, 0.5, 1});
    ASSERT_EQ(3u, s.size());
    Ocekuj(s[0], 1, 0, {100, 0}, {100, 40}, "side 1");
    Ocekuj(s[1], 0.5, 0.5, {50, 0}, {50, 40}, "middle");
    Ocekuj(s[2], 0, 1, {0, 0}, {0, 40}, "side 3 reversed");

    // Just short of 1 the probe is intersected: the bar is not side 3.
    const std::vector<Sipka> blizu = Pruzanja(Pravougaonik(), Poli({{100, 20}, {0, 20}}), {1 - 1e-9});
    EXPECT_GT(blizu[0].od.GetX(), 0.0);
    EXPECT_NEAR(1e-7, blizu[0].od.GetX(), 1e-12);
    EXPECT_NEAR(40, blizu[0].doTacke.GetY(), 1e-9);
}

// A radial area: probes along the rays from the centre of the series line's arc.
TEST(OblastSerijeSipke, AcrossAHalfAnnulus)
{
    const CPoliLinija2d ls = Poli({{-7.5, 0}, {7.5, 0}}, {{0, {0, 7.5}}});
    const std::vector<Sipka> s = Pruzanja(PoluPrsten(), ls, {0.5, 0.25});
    ASSERT_EQ(2u, s.size());
    Ocekuj(s[0], 0.5, 0.5, {0, 10}, {0, 5}, "middle");
    const double c = std::cos(3 * kPi / 4), n = std::sin(3 * kPi / 4);
    Ocekuj(s[1], 0.75, 0.25, {10 * c, 10 * n}, {5 * c, 5 * n}, "at 135 degrees");
}

// A probe that misses a side gives -1 for it and a bar of no length at the probe's point.
TEST(OblastSerijeSipke, ProbeThatMisses)
{
    // Side 2 covers x 50 .. 100 only.
    const CPoliLinija2d kontura = Poli({{0, 0}, {100, 0}, {100, 40}, {50, 40}, {0, 0}});
    const std::vector<Sipka> s = Pruzanja(kontura, Poli({{100, 20}, {0, 20}}), {0.75, 1.5, 0.25});
    ASSERT_EQ(3u, s.size());
    Ocekuj(s[0], 0.25, -1, {25, 20}, {25, 20}, "misses side 2");
    Ocekuj(s[1], -1, -1, {-50, 20}, {-50, 20}, "outside the area");
    Ocekuj(s[2], 0.75, 0.5, {75, 0}, {75, 40}, "crosses both");
}

TEST(OblastSerijeSipke, NultiSegmentGore)
{
    const CPoliLinija2d ls = Poli({{0, 20}, {100, 20}});
    const CPoliLinija2d gore = Poli({{100, 40}, {0, 40}, {0, 0}, {100, 0}, {100, 40}});
    const CPoliLinija2d dole = Poli({{100, 0}, {0, 0}, {0, 40}, {100, 40}, {100, 0}});
    EXPECT_EQ(1, COblastSerije::NultiSegmentGore(gore, ls, kPi / 2, tol));
    EXPECT_EQ(0, COblastSerije::NultiSegmentGore(dole, ls, kPi / 2, tol));
    // The probe follows the bar angle: along the series line it meets neither side.
    EXPECT_EQ(0, COblastSerije::NultiSegmentGore(gore, ls, 0, tol));

    // An arc series line probes vertically through its middle.
    const CPoliLinija2d luk = Poli({{-7.5, 0}, {7.5, 0}}, {{0, {0, 7.5}}});
    EXPECT_EQ(1, COblastSerije::NultiSegmentGore(PoluPrsten(), luk, 0, tol));
    const CPoliLinija2d obrnut =
        Poli({{10, 0}, {-10, 0}, {-5, 0}, {5, 0}, {10, 0}}, {{0, {0, -10}}, {2, {0, -5}}});
    const CPoliLinija2d lukDole = Poli({{-7.5, 0}, {7.5, 0}}, {{0, {0, -7.5}}});
    EXPECT_EQ(0, COblastSerije::NultiSegmentGore(obrnut, lukDole, 0, tol));

    // A series without an area or a line (as read) has neither side up.
    const CPoliLinija2d prazna, dve = Poli({{0, 0}, {100, 0}, {100, 40}});
    for (const auto& [kontura, linija] :
         {std::pair{&prazna, &ls}, std::pair{&dve, &ls}, std::pair{&gore, &prazna}})
        EXPECT_EQ(0, COblastSerije::NultiSegmentGore(*kontura, *linija, kPi / 2, tol));
}
} // namespace

} // namespace OblastSerijeSipkeTests
