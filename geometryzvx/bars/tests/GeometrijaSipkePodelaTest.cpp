/*
 * Checks two ways of dividing a ring into lapped arc pieces, mostly on a ring of radius 100 with a
 * lap of 50. PodeliKruznuNaDelove computes one common piece and a placement for each copy, while
 * PreuzmiPodeluKruzne turns straight pieces laid out along x into arcs at the same distances along
 * the ring. The tests move the pieces by their placements and compare them with the polyline drawn
 * for the ring. Refusals must empty the outputs of the first method but leave the caller's arrays
 * of the second as they were.
 */
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GeometrijaSipkePodelaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CGeometrijaSipke Prsten(CVektor const& normala)
{
    CGeometrijaSipke g;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), 50, normala));
    return g;
}

// Takes the polyline by value, so one common piece can be placed again and again without being
// changed itself.
CPoliLinija3d Postavljen(CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    return p;
}

TEST(GeometrijaSipkePodela, RingInEqualLappedPieces)
{
    // Opposite normals run the ring in opposite directions; the placements must follow the drawn
    // polyline in both.
    for (CVektor const& normala : {CVektor(0, 0, 1), CVektor(0, 0, -1)})
    {
        const CGeometrijaSipke g = Prsten(normala);
        CPoliLinija3d crtez;
        g.GetPoliLinijuKrugaZaCrtanje(crtez);
        const double L = crtez.Duzina();
        ASSERT_NEAR(L, 200 * M_PI + 50, 1e-6);

        CPoliLinija3d deo;
        CArray<CTransform, CTransform const&> polozaji;
        // Starts at a value that is not expected back, which shows that the call itself writes 0
        // on success.
        int greska = 5;
        ASSERT_EQ(1, g.PodeliKruznuNaDelove(3, 40, deo, polozaji, tol, 0.0, &greska));
        EXPECT_EQ(0, greska);
        // Three pieces with two laps between them must cover L, so 3b - 2 * 40 = L. With L about
        // 678.32, b is about 252.77.
        const double b = (L - 40) / 3 + 40;
        EXPECT_NEAR(deo.Duzina(), b, 1e-6);
        ASSERT_EQ(3, polozaji.GetSize());
        CPoliLinija3d komadi[3];
        for (int i = 0; i < 3; i++)
        {
            komadi[i] = Postavljen(deo, polozaji[i]);
            EXPECT_TRUE(crtez.PripadaTacka(komadi[i].GetCvor(1), tol));
        }
        EXPECT_TRUE(komadi[0].GetCvor(0).IsEqual(crtez.GetCvor(0), tol));
        EXPECT_TRUE(komadi[2].GetCvor(1).IsEqual(crtez.GetCvor(crtez.BrojCvorova() - 1), tol));
        // Neighbours overlap by the lap: the chord from a piece's start to the previous end.
        const double tetivaPreklopa = 2 * 100 * std::sin(40 / 200.0);
        for (int i = 1; i < 3; i++)
            EXPECT_NEAR(CTacka::OdstojanjeTacaka(komadi[i].GetCvor(0), komadi[i - 1].GetCvor(1)),
                        tetivaPreklopa, 1e-6);
    }
}

TEST(GeometrijaSipkePodela, HalfTurnPiecesAreStillPlacedAlongTheRing)
{
    // Pieces of exactly half a turn span no plane of their own.
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), 0, CVektor(0, 0, 1)));
    CPoliLinija3d crtez;
    g.GetPoliLinijuKrugaZaCrtanje(crtez);
    CPoliLinija3d deo;
    CArray<CTransform, CTransform const&> polozaji;
    ASSERT_EQ(1, g.PodeliKruznuNaDelove(2, 0, deo, polozaji, tol));
    ASSERT_EQ(2, polozaji.GetSize());
    const CPoliLinija3d prvi = Postavljen(deo, polozaji[0]), drugi = Postavljen(deo, polozaji[1]);
    EXPECT_TRUE(prvi.GetCvor(0).IsEqual(crtez.GetCvor(0), tol));
    // Without a lap the halves meet at both ends: the second starts where the first stops and
    // stops where the first starts.
    EXPECT_TRUE(drugi.GetCvor(0).IsEqual(prvi.GetCvor(1), tol));
    EXPECT_TRUE(drugi.GetCvor(1).IsEqual(prvi.GetCvor(0), tol));
    CDuz duz;
    CLuk luk1, luk2;
    ASSERT_EQ(ASegment3d::SG_LUK3D, prvi.GetSegment(0, duz, luk1, tol));
    ASSERT_EQ(ASegment3d::SG_LUK3D, drugi.GetSegment(0, duz, luk2, tol));
    // The second half bulges the other way.
    const CVektor m1 = luk1.SrednjaTacka() - luk1.GetCentar(), m2 = luk2.SrednjaTacka() - luk2.GetCentar();
    EXPECT_TRUE(Blizu3d(m1 + m2, 0, 0, 0, 1e-6));
}

TEST(GeometrijaSipkePodela, RefusedDivisionsLeaveEmptyOutputs)
{
    const CGeometrijaSipke g = Prsten(CVektor(0, 0, 1));
    const double L = 200 * M_PI + 50;
    // Here a is the lap and b a given piece length; with b at 0 the length follows from n and the
    // lap. The flag is 1 where the piece would be the whole bar and 0 for the other refusals. The
    // last b is about 649.78, more than a full turn of 628.32 yet shorter than the ring's 678.32.
    const struct
    {
        int n;
        double a, b;
        int greska;
    } slucajevi[] = {
        {3, 40, L, 1},                             // one piece as long as the ring
        {1, 0, 0, 1},                              // a single piece is the whole bar
        {3, L, 0, 0},                              // no length left for a piece
        {0, 10, 0, 0},                             // no pieces
        {2, 0, 7.0 / 8 * 2 * M_PI * 100 + 100, 0}, // a piece of more than a full turn
    };
    for (auto const& s : slucajevi)
    {
        // The outputs are filled beforehand, so finding them empty afterwards proves that the
        // refused call cleared them.
        CPoliLinija3d deo = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
        CArray<CTransform, CTransform const&> polozaji;
        polozaji.Add(CTransform());
        int greska = 5;
        EXPECT_EQ(0, g.PodeliKruznuNaDelove(s.n, s.a, deo, polozaji, tol, s.b, &greska)) << s.n << " " << s.b;
        EXPECT_EQ(s.greska, greska) << s.n << " " << s.b;
        EXPECT_EQ(0, deo.BrojSegmenata());
        EXPECT_EQ(0, polozaji.GetSize());
    }
    CPoliLinija3d deo;
    CArray<CTransform, CTransform const&> polozaji;
    EXPECT_EQ(0, g.PodeliKruznuNaDelove(3, 40, deo, polozaji, tol, L)); // no flag asked for
}

// A straight piece along x from od to do.
CGeometrijaSipke Komad(double od, double doX)
{
    return CGeometrijaSipke(Linije({CTacka(od, 0, 0), CTacka(doX, 0, 0)}));
}

TEST(GeometrijaSipkePodela, TakesOverADivisionOfTheStraightenedBar)
{
    const CGeometrijaSipke g = Prsten(CVektor(0, 0, 1));
    CPoliLinija3d crtez;
    g.GetPoliLinijuKrugaZaCrtanje(crtez);
    // The two arrays run in parallel: polozaji[i] places delovi[i], on input along x and on output
    // on the ring.
    OCArray<CGeometrijaSipke> delovi;
    OCArray<CTransform> polozaji;
    delovi.Add(Komad(0, 300));
    delovi.Add(Komad(600, 250)); // drawn backwards: the start is the smaller x
    polozaji.Add(CTransform());
    polozaji.Add(CTransform());
    // The arrays are replaced in place, and a distance x along the straight bar becomes an angle
    // of x / 100 rad on the ring.
    ASSERT_EQ(1, g.PreuzmiPodeluKruzne(delovi, polozaji, tol));
    ASSERT_EQ(2, delovi.GetSize());
    ASSERT_EQ(2, polozaji.GetSize());
    EXPECT_NEAR(delovi[0].Duzina(), 300, 1e-6);
    EXPECT_NEAR(delovi[1].Duzina(), 350, 1e-6);
    const CPoliLinija3d prvi = Postavljen(delovi[0].GetPoliLinija3d(), polozaji[0]);
    const CPoliLinija3d drugi = Postavljen(delovi[1].GetPoliLinija3d(), polozaji[1]);
    EXPECT_TRUE(prvi.GetCvor(0).IsEqual(crtez.GetCvor(0), tol));
    // The second starts 250 along the ring, 50 before the first ends.
    EXPECT_NEAR(CTacka::OdstojanjeTacaka(drugi.GetCvor(0), crtez.GetCvor(0)), 2 * 100 * std::sin(1.25), 1e-6);
    EXPECT_NEAR(CTacka::OdstojanjeTacaka(drugi.GetCvor(0), prvi.GetCvor(1)), 2 * 100 * std::sin(0.25), 1e-6);
    EXPECT_TRUE(crtez.PripadaTacka(drugi.GetCvor(1), tol));
}

TEST(GeometrijaSipkePodela, AFailedTakeOverKeepsTheCallersDivision)
{
    const CGeometrijaSipke g = Prsten(CVektor(0, 0, 1));
    CTransform uspravno;
    // A quarter turn about z lays a piece drawn along x along y, so both its ends get the same x.
    uspravno.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), M_PI / 2);
    const struct
    {
        char const* opis;
        int brojPolozaja;
        CTransform drugi;
        double duzinaDrugog;
    } slucajevi[] = {
        {"a piece without length along x", 2, uspravno, 100},
        {"a piece of a full turn", 2, CTransform(), 2 * M_PI * 100},
        {"placements missing", 1, CTransform(), 100},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CGeometrijaSipke> delovi;
        OCArray<CTransform> polozaji;
        // The first piece is valid in each case, so the check of its nodes below shows that it is
        // not converted before the division is refused.
        delovi.Add(Komad(0, 300));
        delovi.Add(Komad(250, 250 + s.duzinaDrugog));
        polozaji.Add(CTransform());
        if (s.brojPolozaja == 2) polozaji.Add(s.drugi);
        EXPECT_EQ(0, g.PreuzmiPodeluKruzne(delovi, polozaji, tol)) << s.opis;
        ASSERT_EQ(2, delovi.GetSize()) << s.opis;
        EXPECT_TRUE(Cvorovi3d(delovi[0].GetPoliLinija3d(), {CTacka(0, 0, 0), CTacka(300, 0, 0)})) << s.opis;
        EXPECT_EQ(s.brojPolozaja, polozaji.GetSize()) << s.opis;
    }

    // An empty division is taken over successfully and stays empty, whereas asking
    // PodeliKruznuNaDelove for no pieces is refused.
    OCArray<CGeometrijaSipke> prazni;
    OCArray<CTransform> bezPolozaja;
    EXPECT_EQ(1, g.PreuzmiPodeluKruzne(prazni, bezPolozaja, tol));
    EXPECT_EQ(0, prazni.GetSize());
}
} // namespace

} // namespace GeometrijaSipkePodelaTests
