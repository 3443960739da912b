#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeKotnaLinijaKomadiTests
{
namespace kotna_komadi_test
{
CToler const& kTol = CToler::gDefltTol;

void OcekujKomadTacku(CTacka const& ocekivana, CTacka const& t)
{
    EXPECT_NEAR(ocekivana.GetX(), t.GetX(), 1e-6);
    EXPECT_NEAR(ocekivana.GetY(), t.GetY(), 1e-6);
    EXPECT_NEAR(ocekivana.GetZ(), t.GetZ(), 1e-6);
}

void OcekujDuz(CPoliLinija3d const& p, CTacka const& a, CTacka const& b)
{
    ASSERT_EQ(1, p.BrojSegmenata());
    EXPECT_EQ(0, p.BrojLukova());
    OcekujKomadTacku(a, p.GetCvor(0));
    OcekujKomadTacku(b, p.GetCvor(1));
}

// The angle of a stroke from +X, folded to [0, pi).
double UgaoPoteza(CPoliLinija3d const& p)
{
    const CVektor v(p.GetCvor(0), p.GetCvor(1));
    double u = std::atan2(v.GetY(), v.GetX());
    if (u < 0) u += kPi;
    return u >= kPi - 1e-9 ? u - kPi : u;
}

// The default straight line (0,0,0)-(100,0,0), bars at pi/2, its dimension line through p.
CLinijaSerije KotnaKroz(CTacka const& p)
{
    CLinijaSerije l = Prava(100);
    l.SetRefTackuKotneLinije(p, 1, kTol);
    return l;
}

TEST(LinijaSerijeKotnaLinijaKomadi, DefaultLineAndItsExtensionLines)
{
    CLinijaSerije l = KotnaKroz(CTacka(0, -5, 0));
    OCArray<CPoliLinija3d> komadi;
    l.GetKotnuLinijuPodeljenuNaSegmente(komadi, kTol);
    ASSERT_EQ(1, komadi.GetSize());
    OcekujDuz(komadi[0], CTacka(0, -5, 0), CTacka(100, -5, 0));

    // Towards the series line from the dimension line, or centred on it.
    for (int odKotne : {1, 0})
    {
        SCOPED_TRACE(odKotne);
        OCArray<CPoliLinija3d> linije, oznake;
        l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 1, 2.0, 1.0, oznake, odKotne, kTol, 0);
        ASSERT_EQ(1, linije.GetSize());
        OcekujDuz(linije[0], CTacka(0, -5, 0), CTacka(100, -5, 0));
        ASSERT_EQ(2, oznake.GetSize());
        const double od = odKotne ? -5 : -6, doY = odKotne ? -3 : -4;
        OcekujDuz(oznake[0], CTacka(0, od, 0), CTacka(0, doY, 0));
        OcekujDuz(oznake[1], CTacka(100, od, 0), CTacka(100, doY, 0));
    }

    // m 0: the pieces only.
    OCArray<CPoliLinija3d> linije, oznake;
    l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 0, 2.0, 1.0, oznake, 1, kTol, 0);
    EXPECT_EQ(1, linije.GetSize());
    EXPECT_EQ(0, oznake.GetSize());
}

TEST(LinijaSerijeKotnaLinijaKomadi, SegmentWithASingleOwnBar)
{
    // Two segments of 2 pieces; the first leaves its end bar to the second.
    CLinijaSerije l = KotnaKroz(CTacka(0, -5, 0));
    Podeli(l, {0.0, 0.5}, {2, 2});
    LinijaSerijeStanje::Segmenti(l)[0].SetPripadaKrajSipka(0);
    OCArray<CPoliLinija3d> komadi;
    l.GetKotnuLinijuPodeljenuNaSegmente(komadi, kTol);
    ASSERT_EQ(2, komadi.GetSize());
    OcekujDuz(komadi[0], CTacka(0, -5, 0), CTacka(50, -5, 0));
    OcekujDuz(komadi[1], CTacka(50, -5, 0), CTacka(100, -5, 0));

    OCArray<CPoliLinija3d> linije, oznake;
    l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 1, 2.0, 1.0, oznake, 1, kTol, 0);
    ASSERT_EQ(1, linije.GetSize());
    OcekujDuz(linije[0], CTacka(50, -5, 0), CTacka(100, -5, 0));
    // Every bar is marked once, the shared one too.
    EXPECT_EQ(3, oznake.GetSize());

    // A zero-piece segment spans its whole extent as well, and gives no piece.
    LinijaSerijeStanje::Segmenti(l)[0].SetPripadaKrajSipka(1);
    LinijaSerijeStanje::Segmenti(l)[1].SetNulaKomada(50);
    l.GetKotnuLinijuPodeljenuNaSegmente(komadi, kTol);
    ASSERT_EQ(2, komadi.GetSize());
    OcekujDuz(komadi[1], CTacka(50, -5, 0), CTacka(100, -5, 0));
    l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 0, 2.0, 1.0, oznake, 1, kTol, 0);
    ASSERT_EQ(1, linije.GetSize());
    OcekujDuz(linije[0], CTacka(0, -5, 0), CTacka(50, -5, 0));
}

TEST(LinijaSerijeKotnaLinijaKomadi, CircleEndsAtItsLastBar)
{
    // Radius 10, clockwise from (10,0,0), 8 pieces: seven bars, the last at 6/7 of the way.
    CLinijaSerije krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), CVektor(0, 0, 1), kTol));
    LinijaSerijeStanje::Komada(LinijaSerijeStanje::Segmenti(krug)[0], 8);
    const double a = -2 * kPi * 6 / 7;
    const CTacka poslednja(10 * std::cos(a), 10 * std::sin(a), 0);

    OCArray<CPoliLinija3d> komadi;
    krug.GetKotnuLinijuPodeljenuNaSegmente(komadi, kTol);
    ASSERT_EQ(1, komadi.GetSize());
    ASSERT_EQ(1, komadi[0].BrojLukova());
    OcekujKomadTacku(CTacka(10, 0, 0), komadi[0].GetCvor(0));
    OcekujKomadTacku(poslednja, komadi[0].GetCvor(komadi[0].BrojCvorova() - 1));

    // An extension line at each of the seven bars, the last one at the end of the arc.
    OCArray<CPoliLinija3d> linije, oznake;
    krug.PostaviPolozajKotneLinijeNaDefault(5);
    krug.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 1, 2.0, 1.0, oznake, 1, kTol, 0);
    ASSERT_EQ(7, oznake.GetSize());
    OcekujKomadTacku(CTacka(15 * std::cos(a), 15 * std::sin(a), 0), oznake[6].GetCvor(0));
    OcekujKomadTacku(CTacka(13 * std::cos(a), 13 * std::sin(a), 0), oznake[6].GetCvor(1));
}

TEST(LinijaSerijeKotnaLinijaKomadi, WholeLineMode)
{
    struct Slucaj
    {
        const char* opis;
        CLinijaSerije linija;
        int brojLinija;
    };
    CLinijaSerije radijalni = Polukrug(1);
    LinijaSerijeStanje::Ugao(radijalni, kPi / 2);
    radijalni.SetRefTackuKotneLinije(CTacka(-60, 0, 0), 0, kTol);
    const Slucaj slucajevi[] = {
        {"offset", KotnaKroz(CTacka(0, -5, 0)), 2},
        {"on the series line", KotnaKroz(CTacka(0, 0, 0)), 1},
        {"radial, offset", radijalni, 2},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        OCArray<CPoliLinija3d> linije, oznake;
        oznake.SetSize(3);
        s.linija.GetGeometrijuZaKotnuLinijuKSP(linije, 1, 0, 2, 2.0, 1.0, oznake, 1, kTol, 0);
        ASSERT_EQ(s.brojLinija, linije.GetSize());
        EXPECT_EQ(0, oznake.GetSize());
    }
    OCArray<CPoliLinija3d> linije, oznake;
    radijalni.GetGeometrijuZaKotnuLinijuKSP(linije, 1, 0, 0, 2.0, 1.0, oznake, 1, kTol, 0);
    ASSERT_EQ(2, linije.GetSize());
    OcekujKomadTacku(CTacka(-60, 0, 0), linije[0].GetCvor(0));
    OcekujKomadTacku(CTacka(60, 0, 0), linije[0].GetCvor(linije[0].BrojCvorova() - 1));
    OcekujDuz(linije[1], CTacka(-60, 0, 0), CTacka(-50, 0, 0));
}

TEST(LinijaSerijeKotnaLinijaKomadi, StrokesAndDots)
{
    struct Slucaj
    {
        const char* opis;
        CTacka kroz;
        int brojProduzenja;
        double ugao; // of every stroke from +X
    };
    // Below the line the extension points +Y (g = pi/2): 45 degrees; above it -Y (g = 3pi/2):
    // 135 degrees; on the line without height there is no extension line and the stroke stands
    // at 45 degrees to the tangent.
    const Slucaj slucajevi[] = {
        {"below", CTacka(0, -5, 0), 2, kPi / 4},
        {"above", CTacka(0, 5, 0), 2, 3 * kPi / 4},
        {"on the line", CTacka(0, 0, 0), 0, kPi / 4},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CLinijaSerije l = KotnaKroz(s.kroz);
        OCArray<CPoliLinija3d> linije, oznake;
        l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 2, 2.0, 1.0, oznake, 1, kTol, 0);
        ASSERT_EQ(s.brojProduzenja + 2, oznake.GetSize());
        for (int i = 0; i < oznake.GetSize(); ++i)
        {
            const CVektor v(oznake[i].GetCvor(0), oznake[i].GetCvor(1));
            if (std::fabs(v.GetX()) < 1e-9) continue; // an extension line
            EXPECT_NEAR(s.ugao, UgaoPoteza(oznake[i]), 1e-9);
            EXPECT_NEAR(1.0, v.Duzina(), 1e-9);
        }
    }

    // Dots: closed circles of two half arcs, diameter b, about each bar of the dimension line.
    CLinijaSerije l = KotnaKroz(CTacka(0, -5, 0));
    OCArray<CPoliLinija3d> linije, oznake;
    l.GetGeometrijuZaKotnuLinijuKSP(linije, 0, 0, 3, 2.0, 1.5, oznake, 1, kTol, 0);
    ASSERT_EQ(4, oznake.GetSize());
    for (int i : {1, 3})
    {
        CPoliLinija3d const& krug = oznake[i];
        ASSERT_EQ(2, krug.BrojLukova());
        EXPECT_TRUE(krug.Zatvorena(kTol));
        EXPECT_NEAR(1.5 * kPi, krug.Duzina(), 1e-9);
        const CTacka centar(i == 1 ? 0 : 100, -5, 0);
        EXPECT_NEAR(0.75, CTacka::OdstojanjeTacaka(centar, krug.GetCvor(0)), 1e-9);
    }
}
} // namespace kotna_komadi_test

} // namespace LinijaSerijeKotnaLinijaKomadiTests
