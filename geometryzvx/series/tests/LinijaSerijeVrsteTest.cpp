#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeVrsteTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

testing::AssertionResult Blizu(CTacka const& p, double x, double y, double z, double e = 1e-9)
{
    if (std::fabs(p.GetX() - x) <= e && std::fabs(p.GetY() - y) <= e && std::fabs(p.GetZ() - z) <= e)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ() << ")";
}

testing::AssertionResult Blizu(CVektor const& v, double x, double y, double z, double e = 1e-9)
{
    return Blizu(v.ToTacka(), x, y, z, e);
}

TEST(LinijaSerijeVrste, StraightLine)
{
    CLinijaSerije l = Polukrug(1);
    LinijaSerijeStanje::Visina(l, 5);
    l.SetParamKL2(3);
    Podeli(l, {0, 0.5}, {3, 4});
    // A slanted normal keeps its part across the line.
    ASSERT_EQ(1, l.SetDuz(CDuz(CTacka(1, 2, 0), CTacka(11, 2, 0)), CVektor(3, 0, 4), tol));
    EXPECT_EQ(CLinijaSerije::eDuz, l.GetTipGeomLinije());
    EXPECT_TRUE(Blizu(l.GetNormala(), 0, 0, 1));
    EXPECT_EQ(kPi / 2, l.GetUgao());
    EXPECT_EQ(0, l.GetRadijalno());
    EXPECT_EQ(0.0, l.GetDuzinaVisine());
    // The rest of the line stays.
    EXPECT_EQ(3.0, l.GetParamKL2());
    EXPECT_EQ(2, l.GetSegmenteLS().GetSize());

    const CLinijaSerije pre = l;
    EXPECT_EQ(0, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), CVektor(-2, 0, 0), tol));
    EXPECT_EQ(0, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), CVektor(0, 0, 0), tol));
    EXPECT_EQ(0, l.SetDuz(CDuz(CTacka(4, 4, 4), CTacka(4, 4, 4)), CVektor(0, 0, 1), tol));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, l));
}

// An arc of half a circle can carry parallel bars, a larger one only radial bars.
TEST(LinijaSerijeVrste, Arc)
{
    CLinijaSerije l = Prava();
    ASSERT_EQ(1, l.SetLuk(Luk3(CTacka(-50, 0, 0), CTacka(0, 50, 0), CTacka(50, 0, 0)), tol));
    EXPECT_EQ(CLinijaSerije::eLuk, l.GetTipGeomLinije());
    EXPECT_EQ(0, l.GetRadijalno());
    EXPECT_TRUE(Blizu(l.GetNormala(), 0, 0, 0));
    EXPECT_TRUE(l.GetNormaluNaRavan().Kolinearan(CVektor(0, 0, 1), tol));
    EXPECT_NEAR(1.0, l.GetNormaluNaRavan().Duzina(), 1e-12);
    ASSERT_EQ(1, l.SetLuk(Luk3(CTacka(-50, 0, 0), CTacka(0, 50, 0), CTacka(0, -50, 0)), tol));
    EXPECT_EQ(1, l.GetRadijalno());
    EXPECT_EQ(kPi / 2, l.GetUgao());
}

TEST(LinijaSerijeVrste, Circle)
{
    // 1.8 pi R = 100: the one segment gets the spacing 10 and 11 pieces.
    const double R = 1000 / (18 * kPi);
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetKrug(CTacka(1, 1, 0), CTacka(1 + R, 1, 0), CVektor(0, 0, 2), tol));
    EXPECT_EQ(CLinijaSerije::eKrug, l.GetTipGeomLinije());
    EXPECT_EQ(1, l.GetRadijalno());
    EXPECT_EQ(2, l.GetPoli3d().BrojLukova());
    EXPECT_TRUE(l.GetPoli3d().Zatvorena(tol));
    EXPECT_TRUE(Blizu(l.GetPoli3d().GetCvor(1), 1 - R, 1, 0));
    EXPECT_EQ(10.0, l.GetSegmenteLS()[0].GetRazmak());
    EXPECT_EQ(11, l.GetSegmenteLS()[0].GetBrojKomada());

    // More segments stay as they are.
    CLinijaSerije tri = Prava();
    Podeli(tri, {0, 0.3, 0.6}, {4, 5, 6});
    const CLinijaSerije pre = tri;
    ASSERT_EQ(1, tri.SetKrug(CTacka(0, 0, 0), CTacka(0, 20, 0), CVektor(0, 0, 1), tol));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(1, tri.GetSegmenteLS()[i].Jednake(pre.GetSegmenteLS()[i], tol));

    CLinijaSerije odbijena = pre;
    EXPECT_EQ(0, odbijena.SetKrug(CTacka(0, 0, 0), CTacka(0, 0, 0), CVektor(0, 0, 1), tol));
    EXPECT_EQ(0, odbijena.SetKrug(CTacka(0, 0, 0), CTacka(0, 20, 0), CVektor(0, -3, 0), tol));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(pre, odbijena));
}

// The arc that stands for a circle ends one spacing of the last segment before the start.
TEST(LinijaSerijeVrste, ShortenedArcOfACircle)
{
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetKrug(CTacka(0, 0, 0), CTacka(50, 0, 0), CVektor(0, 0, 1), tol));
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(0, 2)); // three stored
    CLuk luk;
    l.NapraviSkraceniLukOdKruga(luk, tol);
    EXPECT_TRUE(Blizu(luk.GetTeme1(), 50, 0, 0));
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), 0, -50, 0));
    EXPECT_TRUE(Blizu(luk.GetTeme2(), -50, 0, 0));

    // Twelve stored pieces: eleven spacings, the last bar on the first. The circle runs
    // clockwise from (50, 0), so the arc ends 360/11 degrees counter-clockwise of its start.
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(0, 11));
    l.NapraviSkraceniLukOdKruga(luk, tol);
    EXPECT_TRUE(Blizu(luk.GetTeme1(), 50, 0, 0));
    EXPECT_TRUE(Blizu(luk.GetTeme2(), 50 * std::cos(2 * kPi / 11), 50 * std::sin(2 * kPi / 11), 0, 1e-9));
    EXPECT_NEAR(100 * kPi * 10 / 11, luk.Duzina(), 1e-9);

    // With two segments the last one's spacing counts from its own start.
    Podeli(l, {0, 0.5}, {4, 4});
    l.NapraviSkraceniLukOdKruga(luk, tol);
    EXPECT_TRUE(Blizu(luk.GetTeme2(), 50 * std::cos(kPi / 3), 50 * std::sin(kPi / 3), 0, 1e-9));
}

TEST(LinijaSerijeVrste, Transform)
{
    CLinijaSerije l = Prava();
    // A mirroring in plan, y to -y: the normal itself stays and is negated.
    int greska = 0;
    CTransform ogledalo;
    ogledalo.SetJed();
    ogledalo.Simetrija(CRavan(CTacka(0, 0, 0), CVektor(0, 1, 0), greska));
    ogledalo.Transliraj(CVektor(0, 5, 0));
    l.Transformisi(ogledalo);
    EXPECT_TRUE(Blizu(l.GetNormaluNaRavan(), 0, 0, -1));
    EXPECT_EQ(kPi / 2, l.GetUgao());
    EXPECT_TRUE(Blizu(l.GetPoli3d().GetCvor(1), 100, 5, 0));

    CTransform okret;
    okret.SetJed();
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), kPi / 2);
    l.Transformisi(okret);
    EXPECT_TRUE(Blizu(l.GetNormala(), 0, 1, 0));

    CLinijaSerije luk = Polukrug(0);
    luk.Transformisi(ogledalo);
    EXPECT_TRUE(Blizu(luk.GetNormala(), 0, 0, 0));
}

// Halfway between the series line and its second row.
TEST(LinijaSerijeVrste, MiddleLine)
{
    CLinijaSerije l = Prava();
    CTacka p(100, 0, 0);
    p.Transformisi(l.GetTransformZaSrednjuLiniju(tol));
    EXPECT_TRUE(Blizu(p, 100, 0, 0));
    LinijaSerijeStanje::Visina(l, 10);
    p.Transformisi(l.GetTransformZaSrednjuLiniju(tol));
    EXPECT_TRUE(Blizu(p, 100, 5, 0));

    CLinijaSerije luk = Polukrug(1);
    LinijaSerijeStanje::Visina(luk, 10);
    for (auto [ugao, radijus] : {std::pair{kPi / 2, 55.0}, {3 * kPi / 2, 45.0}})
    {
        LinijaSerijeStanje::Ugao(luk, ugao);
        CTacka q(0, 50, 0);
        q.Transformisi(luk.GetTransformZaSrednjuLiniju(tol));
        EXPECT_TRUE(Blizu(q, 0, radijus, 0)) << ugao;
    }
}

TEST(LinijaSerijeVrste, SnapToRightAngles)
{
    const double alfa = kPi / 6;
    const CVektor pravac(std::cos(alfa), std::sin(alfa), 0);
    struct
    {
        double ugao;
        CVektor normala;
        double ocekivan;
    } slucajevi[] = {
        {0.8, CVektor(1, 0, 0), -kPi / 2}, // pi/2 is nearest and comes back as -pi/2
        {0.3, CVektor(1, 0, 0), 0.0},
        {2.0, CVektor(1, 0, 0), -kPi / 2},
        {-0.5, CVektor(1, 0, 0), 0.0},
        {-0.5, CVektor(0, 0, -1), -alfa}, // the direction's own axes count under a Z normal
        {1.0, CVektor(0, 0, 1), -alfa + kPi / 2},
        {7 * kPi + 0.1, CVektor(1, 0, 0), 0.0},
    };
    for (auto const& c : slucajevi)
        EXPECT_NEAR(c.ocekivan, CLinijaSerije::SvediUgaoNaUpravne(c.ugao, pravac, c.normala, tol), 1e-12)
            << c.ugao;
}
} // namespace

} // namespace LinijaSerijeVrsteTests
