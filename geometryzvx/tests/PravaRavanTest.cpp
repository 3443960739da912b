#include "geometryzvx/Luk.h"
#include "geometryzvx/Prava.h"
#include "geometryzvx/Ravan.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor.h"
#include "geometryzvx/tests/Zapis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

TEST(Prava, ConstructionAndRelations)
{
    const CPrava x;
    EXPECT_TRUE(x.PripadaTacka(CTacka(5, 0, 0), kTol));
    EXPECT_FALSE(x.PripadaTacka(CTacka(0, 1, 0), kTol));
    EXPECT_TRUE(x.GetVektor().IsEqual(CVektor(1, 0, 0), kFina));

    int err = 9;
    const CPrava p(CTacka(1, 1, 1), CTacka(1, 4, 5), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(p.GetTacka().IsEqual(CTacka(1, 1, 1), kFina));
    EXPECT_TRUE(p.GetVektor().IsEqual(CVektor(0, 0.6, 0.8), kFina));
    EXPECT_TRUE(p.IsEqual(CPrava(CTacka(1, 7, 9), CTacka(1, -2, -3), err), kTol));
    EXPECT_FALSE(p.IsEqual(CPrava(CTacka(1, 7, 9.001), CTacka(1, -2, -2.999), err), kTol));
    EXPECT_FALSE(p.IsEqual(x, kTol));

    CPrava q(CTacka(2, 2, 2), CTacka(2, 2, 2.00005), err);
    EXPECT_EQ(err, 1);
    q = p;
    EXPECT_TRUE(q.IsEqual(p, kFina));
    q.Set(CTacka(0, 0, 3), CVektor(0, 2, 0));
    EXPECT_TRUE(q.PripadaTacka(CTacka(0, -5, 3), kTol));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 1, 0), kFina));
}

TEST(Prava, OdnosSaPravom)
{
    const CPrava x;
    CPrava ista, paralelna, mimoilazna, y;
    ista.Set(CTacka(4, 0, 0), CVektor(-2, 0, 0));
    paralelna.Set(CTacka(0, 1, 0), CVektor(1, 0, 0));
    mimoilazna.Set(CTacka(0, 1, 1), CVektor(0, 1, 0));
    y.Set(CTacka(0, 3, 0), CVektor(0, 1, 0));
    struct Slucaj
    {
        CPrava const& druga;
        int odnos;
    } const slucajevi[] = {{ista, 0}, {paralelna, 1}, {mimoilazna, 2}, {y, 3}};
    for (auto const& s : slucajevi)
    {
        CTacka t(9, 9, 9);
        EXPECT_EQ(x.OdnosSaPravom(s.druga, t, kTol), s.odnos);
        EXPECT_TRUE(t.IsEqual(s.odnos == 3 ? CTacka(0, 0, 0) : CTacka(9, 9, 9), kFina));
    }
}

TEST(Prava, Filer)
{
    CPrava p;
    p.Set(CTacka(1, 2, 3), CVektor(0, 0, -2));
    EXPECT_EQ(Slika([&](AFiler& f) { p.ToFiler(f); }), CZapis().I(1).D(1).D(2).D(3).D(1).D(2).D(2).Bajtovi());
    CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler2005(f); }));
    CPrava q;
    EXPECT_EQ(q.FromFiler(f), 1);
    EXPECT_TRUE(q.GetTacka().IsEqual(CTacka(1, 2, 3), kFina));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 0, -1), kFina));

    CUcitanFiler isto(CZapis().I(1).D(3).D(3).D(3).D(3).D(3).D(3).Bajtovi());
    EXPECT_EQ(q.FromFiler(isto), 0);
    EXPECT_TRUE(q.GetTacka().IsEqual(CTacka(1, 2, 3), kFina));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 0, -1), kFina));
}

TEST(Ravan, ConstructionAndRelations)
{
    const CRavan xy;
    EXPECT_TRUE(xy.PripadaTacka(CTacka(3, -4, 0), kTol));
    EXPECT_FALSE(xy.PripadaTacka(CTacka(0, 0, 0.001), kTol));
    EXPECT_TRUE(xy.GetNormal().Kolinearan(CVektor(0, 0, 1), kFina));
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(0, 0, 1)), pi / 2, 1e-12);
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(1, 0, 0)), 0, 1e-12);
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(1, 0, -1)), pi / 4, 1e-12);
    EXPECT_TRUE(xy.PripadaVektor(CVektor(1, 1, 0), kTol));
    EXPECT_FALSE(xy.PripadaVektor(CVektor(1, 1, 1), kTol));

    int err = 9;
    const CRavan r(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(r.GetNormal().IsUnit(kFina));
    EXPECT_TRUE(r.GetNormal().Kolinearan(CVektor(1, 1, 1), kFina));
    EXPECT_NEAR(r.OdstojanjeDoTacke(CTacka(0, 0, 0), kTol), 1 / std::sqrt(3.0), 1e-12);
    EXPECT_TRUE(r.PripadaTacka(r.GetTacka(), kFina));
    CRavan s;
    s = r;
    EXPECT_TRUE(s.PripadaTacka(CTacka(0.5, 0.5, 0), kFina));

    const CRavan los(CTacka(0, 0, 0), CTacka(1, 1, 1), CTacka(2, 2, 2.00005), err);
    EXPECT_EQ(err, 1);
}

// Three points: the first is the origin and the normal turns from the second towards the
// third, so an arc's plane has the normal about which the arc turns.
TEST(Ravan, ThreePointOrientation)
{
    EXPECT_TRUE(CVektor(CRavan().GetNormal()).IsEqual(CVektor(0, 0, 1), kFina));
    int err = 9;
    const CRavan r(CTacka(1, 1, 2), CTacka(1, 3, 2), CTacka(1, 1, 5), err);
    EXPECT_TRUE(r.GetTacka().IsEqual(CTacka(1, 1, 2), kFina));
    EXPECT_TRUE(r.GetNormal().IsEqual(CVektor(1, 0, 0), kFina));
    for (double smer : {1.0, -1.0})
    {
        const CLuk luk(CTacka(1, 0, 0), CTacka(0, smer, 0), CTacka(-1, 0, 0), err);
        CRavan ravan;
        luk.GetRavan(ravan);
        EXPECT_TRUE(ravan.GetNormal().IsEqual(luk.Normala(kFina), kFina)) << smer;
    }
}

TEST(Tacka, Nekolinearne)
{
    const CTacka a(0, 0, 0);
    struct
    {
        const char* name;
        CTacka b, c;
        bool result;
    } const cases[] = {
        {"two equal points", CTacka(0, 0, 0), CTacka(1, 0, 0), false},
        {"the third on the start", CTacka(1, 0, 0), CTacka(0, 0, 0), false},
        {"a triangle", CTacka(1, 0, 0), CTacka(0, 1, 0), true},
        {"equal sides", CTacka(1, 0, 0), CTacka(0.5, std::sqrt(0.75), 0), true},
        {"collinear, a in the middle", CTacka(1, 1, 1), CTacka(-2, -2, -2), false},
        {"off the line within the tolerance", CTacka(2, 0, 0), CTacka(1, 5e-5, 0), false},
        {"off the line beyond the tolerance", CTacka(2, 0, 0), CTacka(1, 2e-4, 0), true},
        // Measured from the longest side: the short sides are nearly parallel to it.
        {"a flat triangle", CTacka(1000, 0, 0), CTacka(999, 5e-5, 0), false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CTacka::Nekolinearne(a, c.b, c.c, kTol), c.result);
        const CTacka p[3] = {a, c.b, c.c};
        EXPECT_EQ(CTacka::Nekolinearne(p, kTol), c.result);
    }
}
} // namespace
