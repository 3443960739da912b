#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeOfsetTests
{
CToler const& kTol = CToler::gDefltTol;

// The line (0,0,0)-(10,0,0) at the bar angle (degrees) in two segments of 5 along the line,
// with the spacing.
CLinijaSerije DvaPoPet(double ugao = 90, double razmak = 2)
{
    CLinijaSerije l = Prava(10);
    LinijaSerijeStanje::Ugao(l, Stepeni(ugao));
    PodeliSaRazmacima(l, {0.0, 0.5}, {razmak, razmak});
    return l;
}

CLuk Luk(CLinijaSerije const& l)
{
    CDuz duz;
    CLuk luk;
    EXPECT_EQ(ASegment3d::SG_LUK3D, l.GetPoli3d().GetSegment(0, duz, luk, kTol));
    return luk;
}

TEST(LinijaSerijeOfset, EndsOfAStraightSeries)
{
    CRazmaciKakoSuZadati razmaci;
    struct
    {
        double ugao, razmak, a;
        int e;
        double pocetak, kraj, granica;
    } slucajevi[] = {
        {90, 2, 2, 1, 2, 10, 5},   // the start moves in, the border stays
        {90, 2, 2, 0, 0, 8, 5},    // the end
        {90, 2, -3, 1, -3, 10, 5}, // outwards
        {30, 1, 1, 0, 0, 8, 5},    // along the line twice as far
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ugao << " " << s.a << " " << s.e);
        CLinijaSerije l = DvaPoPet(s.ugao, s.razmak);
        l.SetPodatkeMedjukoteSegmenta(0, 0.2, 7);
        ASSERT_EQ(1, l.OfsetujHorz(s.a, s.e, 0, kTol));
        OcekujTacke(CTacka(s.pocetak, 0, 0), l.GetPoli3d().GetCvor(0));
        OcekujTacke(CTacka(s.kraj, 0, 0), l.GetPoli3d().GetCvor(1));
        EXPECT_NEAR((s.granica - s.pocetak) / (s.kraj - s.pocetak), l.GetSegmenteLS()[1].GetPocParam(),
                    1e-12);
        EXPECT_EQ(0.5, l.GetSegmenteLS()[0].GetParamMKnaSegmentu());
    }
    // The end segment keeps one spacing: 5 - 3.5 < 2, and at 30 degrees 5 - 2 < 2 / sin 30.
    CLinijaSerije l = DvaPoPet();
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.OfsetujHorz(3.5, 1, 0, kTol); }));
    l = DvaPoPet(30);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.OfsetujHorz(1, 0, 0, kTol); }));
    CLinijaSerije duz = DvaPoPet(0);
    EXPECT_TRUE(Nepromenjena(duz, [](CLinijaSerije& x) { return x.OfsetujHorz(1, 1, 0, kTol); }));
    CLinijaSerije krug = Krug(5);
    EXPECT_TRUE(Nepromenjena(krug, [](CLinijaSerije& x) { return x.OfsetujHorz(1, 1, 0, kTol); }));
}

TEST(LinijaSerijeOfset, EndsOfARadialArc)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = RadijalniLuk(10, 90);
    PodeliSaRazmacima(l, {0.0, 0.5}, {1, 1});
    const double L = 5 * kPi;
    ASSERT_EQ(1, l.OfsetujHorz(1, 1, 0, kTol));
    EXPECT_NEAR(L - 1, l.GetSumaL(kTol, 0), 1e-9);
    OcekujTacke(CTacka(0, 10, 0), l.GetPoli3d().GetCvor(1));
    // The border stays at the middle of the old arc.
    EXPECT_NEAR((L / 2 - 1) / (L - 1), l.GetSegmenteLS()[1].GetPocParam(), 1e-12);
}

TEST(LinijaSerijeOfset, EndsOfAParallelArc)
{
    CRazmaciKakoSuZadati razmaci;
    // Bars across the chord of a half circle of radius 50 about the origin.
    CLinijaSerije l = Polukrug(0);
    const CVektor sipke(0, 1, 0);
    ASSERT_EQ(1, l.OfsetujHorz(10, 1, 0, kTol));
    CLuk luk = Luk(l);
    EXPECT_NEAR(50, luk.GetRadius(), 1e-9);
    OcekujTacke(CTacka(0, 0, 0), luk.GetCentar());
    OcekujTacke(CTacka(-40, 30, 0), luk.GetTeme1());
    OcekujTacke(CTacka(50, 0, 0), luk.GetTeme2());
    // The bars keep their direction; the angle follows the chord.
    CVektor pravac(luk.GetTeme1(), luk.GetTeme2());
    pravac.Normalizuj(kTol);
    CVektor ocekivan;
    CVektor::GetVektorIzRavniPodUglom(pravac, ocekivan, l.GetNormaluNaRavan(), l.GetUgao(), kTol);
    EXPECT_TRUE(ocekivan.Kolinearan(sipke, kTol));
    EXPECT_NE(kPi / 2, l.GetUgao());

    // An arc of 120 degrees grows at its end to where the bar meets the circle.
    const double c = 50 * std::cos(Stepeni(30)), s = 50 * std::sin(Stepeni(30));
    CLinijaSerije manji;
    ASSERT_EQ(1, manji.SetLuk(Luk3(CTacka(-c, s, 0), CTacka(0, 50, 0), CTacka(c, s, 0)), kTol));
    ASSERT_EQ(1, manji.OfsetujHorz(-5, 0, 0, kTol));
    luk = Luk(manji);
    EXPECT_NEAR(50, luk.GetRadius(), 1e-9);
    OcekujTacke(CTacka(c + 5, std::sqrt(2500 - (c + 5) * (c + 5)), 0), luk.GetTeme2());
    OcekujTacke(CTacka(-c, s, 0), luk.GetTeme1());

    // Past the circle, or past the other end.
    CLinijaSerije pola = Polukrug(0);
    EXPECT_TRUE(Nepromenjena(pola, [](CLinijaSerije& x) { return x.OfsetujHorz(-10, 0, 0, kTol); }));
    EXPECT_TRUE(Nepromenjena(pola, [](CLinijaSerije& x) { return x.OfsetujHorz(100, 0, 0, kTol); }));
}

TEST(LinijaSerijeOfset, LongEdgesOfAStraightSeries)
{
    struct
    {
        double ugao, visina, a;
        int ivica;
        double y, visinaPosle; // where the line lies after, and the height
    } slucajevi[] = {
        {90, 5, 1, 0, 1, 4},                        // the series line moves towards the second row
        {90, 5, 1, 1, 0, 4},                        // the second row moves
        {270, 5, 1, 0, 0, 4},                       // bars to the right: edge 0 is the second row
        {270, 5, 1, 1, -1, 4}, {90, 0, 2, 1, 2, 0}, // no height: the line moves across
        {90, 0, -2, 0, -2, 0}, {30, 5, 1, 0, 1, 3}, // along the bars twice as far
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ugao << " " << s.visina << " " << s.a << " " << s.ivica);
        CLinijaSerije l = Prava(10);
        LinijaSerijeStanje::PostaviSve(l, s.visina, Stepeni(s.ugao), 0, 0, 0);
        ASSERT_EQ(1, l.OfsetujVert(s.a, s.ivica, 0, kTol));
        EXPECT_NEAR(s.visinaPosle, l.GetDuzinaVisine(), 1e-12);
        EXPECT_NEAR(s.y, l.GetPoli3d().GetCvor(0).GetY(), 1e-12);
        EXPECT_NEAR(10, l.GetSumaL(kTol, 1), 1e-12);
        EXPECT_NEAR(s.ugao == 30 ? std::sqrt(3.0) : 0.0, l.GetPoli3d().GetCvor(0).GetX(), 1e-12);
    }
    CLinijaSerije l = Prava(10);
    LinijaSerijeStanje::Visina(l, 5);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.OfsetujVert(5, 0, 0, kTol); }));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.OfsetujVert(5, 1, 0, kTol); }));
    LinijaSerijeStanje::Ugao(l, 0);
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.OfsetujVert(-1, 1, 0, kTol); }));
}

TEST(LinijaSerijeOfset, LongEdgesOfARadialSeries)
{
    struct
    {
        int unutra;
        double visina, a;
        int ivica;
        double R, visinaPosle;
    } slucajevi[] = {
        {0, 3, 1, 0, 11, 2}, {0, 3, 1, 1, 10, 2}, {1, 3, 1, 0, 10, 2},
        {1, 3, 1, 1, 9, 2},  {0, 0, -2, 0, 8, 0}, {0, 0, 2, 1, 12, 0},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.unutra << " " << s.visina << " " << s.a << " " << s.ivica);
        for (CLinijaSerije l : {RadijalniLuk(10, 90, s.visina, s.unutra), Krug(10, s.visina, s.unutra)})
        {
            ASSERT_EQ(1, l.OfsetujVert(s.a, s.ivica, 0, kTol));
            EXPECT_NEAR(s.R, l.GetRadijusKruga(), 1e-9);
            EXPECT_NEAR(s.visinaPosle, l.GetDuzinaVisine(), 1e-12);
            EXPECT_EQ(s.unutra ? 3 * kPi / 2 : kPi / 2, l.GetUgao());
            OcekujTacke(CTacka(s.R, 0, 0), l.GetPoli3d().GetCvor(0));
        }
    }
    struct
    {
        const char* opis;
        CLinijaSerije l;
        double a;
        int ivica;
    } odbijeni[] = {
        {"no radius left", RadijalniLuk(10, 90), -10, 0},
        {"no radius left on a circle", Krug(10), -10, 1},
        {"no height left", RadijalniLuk(10, 90, 3), 3, 0},
        {"no height left on the other edge", RadijalniLuk(10, 90, 3), 3, 1},
        {"no height left inwards", RadijalniLuk(10, 90, 3, 1), 3, 0},
        {"the band turned over inwards", RadijalniLuk(10, 90, 3, 1), 10, 1},
        // The inner row would reach past the centre.
        {"the inner row past the centre", RadijalniLuk(10, 90, 3, 1), -7, 0},
        {"the inner row past the centre of a circle", Krug(10, 3, 1), -8, 0},
    };
    for (auto& s : odbijeni)
        EXPECT_TRUE(Nepromenjena(s.l, [&](CLinijaSerije& x) { return x.OfsetujVert(s.a, s.ivica, 0, kTol); }))
            << s.opis;
    CLinijaSerije l = RadijalniLuk(10, 90, 3, 1);
    EXPECT_EQ(1, l.OfsetujVert(-6.9, 0, 0, kTol));
    EXPECT_NEAR(9.9, l.GetDuzinaVisine(), 1e-12);
}
} // namespace LinijaSerijeOfsetTests
