// The corner bars of a whole section: in the bend of a stirrup, in the overlap of two hooks, off a
// free end, in a crossing of two legs, and how they follow the current position and assignments.
#include "CeoPresekFixture.h"
#include "cmdsections/kernel/KljucMesta.h"

#include <cmath>

namespace UgaoneSipkeTests
{
namespace
{
class UgaoneSipke : public CeoPresekFixture
{
};

// From a corner of the axes on the bisector: R sqrt2 - R + G/2 with R 2.0 and G = 0.8 + d.
double Od(double d)
{
    return (2.0 * std::sqrt(2.0) - 2.0 + (0.8 + d) / 2) / std::sqrt(2.0);
}
} // namespace

TEST_F(UgaoneSipke, EachCornerBarTouchesTheBendOfItsCorner)
{
    // Without hooks the closing corner is not bent: the bar sits in the angle of the legs.
    double const a = Od(2.0);
    struct
    {
        char const* ime;
        int kuka1, kuka2;
        double x0;
    } const slucajevi[] = {{"two hooks overlapping at (0,0)", etkKuka, etkKuka, a},
                           {"no hooks", etkSlobodan, etkSlobodan, 1.4}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Raspored(Pravougaonik(), Uzengija(Pravougaonik(), s.kuka1, s.kuka2), r));
        r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
        EXPECT_NEAR(2.0, r.m_dFiGlavne, 1e-9);
        EXPECT_NEAR(1.5757, a, 1e-4);
        struct
        {
            double x, y, bx, by;
        } const uglovi[] = {
            {0, 0, s.x0, s.x0}, {30, 0, 30 - a, a}, {30, 50, 30 - a, 50 - a}, {0, 50, a, 50 - a}};
        for (auto const& u : uglovi)
        {
            int const k = Krstic(r, CTacka2d(u.x, u.y));
            ASSERT_LE(0, k);
            EXPECT_NA_TACKI(u.bx, u.by, r.m_aKrstici[k].GetTacka());
            EXPECT_EQ(2.0, r.m_aKrstici[k].GetFi());
        }
    }
}

TEST_F(UgaoneSipke, ABarThickerThanTheRollTouchesBothLegs)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(Pravougaonik(), Uzengija(Pravougaonik()), r));
    int const k = Krstic(r, CTacka2d(30, 50));
    ASSERT_LE(0, k);
    // d 3.2 = 2R - ds: the bar just fills the bend; thicker ones sit at G/2 from both legs.
    struct
    {
        double d, od;
    } const slucajevi[] = {
        {2.0, Od(2.0) * std::sqrt(2.0)}, {3.2, 2.0 * std::sqrt(2.0)}, {4.0, 4.8 / std::sqrt(2.0)}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.d);
        r.PostaviUgaonuSipku(k, s.d, m_tol);
        CTacka2d const& p = r.m_aKrstici[k].GetTacka();
        EXPECT_NEAR(s.od, std::hypot(30 - p.GetX(), 50 - p.GetY()), kEps);
        EXPECT_NEAR(p.GetX() - 30, p.GetY() - 50, kEps);
        // Never into the legs: at least G/2 from each.
        EXPECT_LE((0.8 + s.d) / 2 - kEps, 30 - p.GetX());
    }
}

TEST_F(UgaoneSipke, FreeEndsWithoutAHookBendTakeTheBarBesideTheEndIntoTheStirrup)
{
    CPoliLinija3d const u = Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)});
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(u, Uzengija(u), r));
    r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
    int const pocetak = Krstic(r, CTacka2d(0, 50)), kraj = Krstic(r, CTacka2d(30, 50));
    ASSERT_LE(0, pocetak);
    ASSERT_LE(0, kraj);
    EXPECT_NA_TACKI(1.4, 50, r.m_aKrstici[pocetak].GetTacka());
    EXPECT_NA_TACKI(28.6, 50, r.m_aKrstici[kraj].GetTacka());
    // The bends between them are ordinary corners.
    EXPECT_NA_TACKI(Od(2.0), Od(2.0), r.m_aKrstici[Krstic(r, CTacka2d(0, 0))].GetTacka());
}

// A free end on an arc leg without a hook bend: the bar G/2 off the end towards the arc's
// centre, walked either way; the free end on the straight leg stays beside that leg.
TEST_F(UgaoneSipke, AFreeEndOnAnArcTakesTheBarTowardsTheArcsCentre)
{
    // The half circle about (30,25) from (30,0) to (30,50), counter-clockwise.
    int err = 0;
    CLuk const luk(CTacka(30, 0, 0), CTacka(55, 25, 0), CTacka(30, 50, 0), err);
    ASSERT_EQ(0, err);
    CLuk nazad(luk);
    nazad.Obrni();
    CPoliLinija3d napred;
    napred.DodajSegment(CDuz(CTacka(0, 50, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, m_tol);
    napred.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(30, 0, 0)), TPL_KRAJ, 0, m_tol);
    napred.DodajSegment(luk, TPL_KRAJ, 0, m_tol);
    CPoliLinija3d unazad;
    unazad.DodajSegment(nazad, TPL_KRAJ, 0, m_tol);
    unazad.DodajSegment(CDuz(CTacka(30, 0, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, m_tol);
    unazad.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 50, 0)), TPL_KRAJ, 0, m_tol);
    for (CPoliLinija3d const* u : {&napred, &unazad})
    {
        SCOPED_TRACE(u == &napred ? "arc last" : "arc first");
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Raspored(*u, Uzengija(*u), r));
        r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
        int const naLuku = Krstic(r, CTacka2d(30, 50)), naDuzi = Krstic(r, CTacka2d(0, 50));
        ASSERT_LE(0, naLuku);
        ASSERT_LE(0, naDuzi);
        EXPECT_NA_TACKI(30, 48.6, r.m_aKrstici[naLuku].GetTacka());
        EXPECT_NA_TACKI(1.4, 50, r.m_aKrstici[naDuzi].GetTacka());
    }
}

// The crossing of the first and the last leg at each corner of the stirrup (no node there),
// walked either way: the bar goes into the quadrant the neighbours turn into, on the bisector,
// (ds + d) / 2 / sin 45 from the crossing.
TEST_F(UgaoneSipke, ACrossingAtAnyCornerWalkedEitherWayPutsTheBarInsideTheStirrup)
{
    const struct
    {
        const char* ime;
        CTacka t[5];
        double x, y;
    } slucajevi[] = {
        {"lower left",
         {CTacka(-5, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 0), CTacka(0, -5, 0)},
         1.4,
         1.4},
        {"lower left back",
         {CTacka(0, -5, 0), CTacka(0, 50, 0), CTacka(30, 50, 0), CTacka(30, 0, 0), CTacka(-5, 0, 0)},
         1.4,
         1.4},
        {"lower right",
         {CTacka(35, 0, 0), CTacka(0, 0, 0), CTacka(0, 50, 0), CTacka(30, 50, 0), CTacka(30, -5, 0)},
         28.6,
         1.4},
        {"lower right back",
         {CTacka(30, -5, 0), CTacka(30, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(35, 0, 0)},
         28.6,
         1.4},
        {"upper right",
         {CTacka(30, 55, 0), CTacka(30, 0, 0), CTacka(0, 0, 0), CTacka(0, 50, 0), CTacka(35, 50, 0)},
         28.6,
         48.6},
        {"upper right back",
         {CTacka(35, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 55, 0)},
         28.6,
         48.6},
        {"upper left",
         {CTacka(-5, 50, 0), CTacka(30, 50, 0), CTacka(30, 0, 0), CTacka(0, 0, 0), CTacka(0, 55, 0)},
         1.4,
         48.6},
        {"upper left back",
         {CTacka(0, 55, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(-5, 50, 0)},
         1.4,
         48.6},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPoliLinija3d const u = Poli({s.t[0], s.t[1], s.t[2], s.t[3], s.t[4]});
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Raspored(u, Uzengija(u), r));
        r.PostaviPozicijuUglova(Sipka(20), m_tol, false);
        int k = -1;
        for (int i = 0; i < r.m_aKrstici.GetSize(); ++i)
            if (r.m_aKrstici[i].GetCvor() < 0) k = i;
        ASSERT_LE(0, k);
        EXPECT_NA_TACKI(s.x, s.y, r.m_aKrstici[k].GetTacka());
    }
}

TEST_F(UgaoneSipke, CornersFollowTheCurrentPositionUnlessAssignedAndARemovedAssignmentTakesItAgain)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Raspored(Pravougaonik(), Uzengija(Pravougaonik(), etkKuka, etkKuka), r));
    CId const fi20 = Sipka(20), fi25 = Sipka(25);
    r.PostaviPozicijuUglova(fi20, m_tol, false);
    int const slobodan = Krstic(r, CTacka2d(0, 0)), dodeljen = Krstic(r, CTacka2d(30, 0));
    // The assigned corner holds a 12 mm bar but was placed for 20 mm.
    r.m_Dodela.Postavi(KljucMesta::Ugao(dodeljen), m_pozicija, 1.2, 0);

    r.PostaviPozicijuUglova(fi25, m_tol, false);
    EXPECT_NEAR(2.5, r.m_dFiGlavne, 1e-9);
    EXPECT_NA_TACKI(Od(2.5), Od(2.5), r.m_aKrstici[slobodan].GetTacka());
    EXPECT_NEAR(2.5, r.m_aKrstici[slobodan].GetFi(), 1e-9);
    EXPECT_NA_TACKI(30 - Od(2.0), Od(2.0), r.m_aKrstici[dodeljen].GetTacka());

    r.PostaviPozicijuUglova(fi25, m_tol, true);
    EXPECT_NA_TACKI(30 - Od(1.2), Od(1.2), r.m_aKrstici[dodeljen].GetTacka());
    EXPECT_NEAR(1.2, r.m_aKrstici[dodeljen].GetFi(), 1e-9);

    r.UkloniDodelu(KljucMesta::Ugao(dodeljen), m_tol);
    EXPECT_EQ(0, r.m_Dodela.GetSize());
    EXPECT_NA_TACKI(30 - Od(2.5), Od(2.5), r.m_aKrstici[dodeljen].GetTacka());

    // A reset puts every corner bar back to the current diameter.
    r.PostaviUgaonuSipku(slobodan, 1.2, m_tol);
    r.PonistiRaspored();
    EXPECT_NA_TACKI(Od(2.5), Od(2.5), r.m_aKrstici[slobodan].GetTacka());
}

TEST_F(UgaoneSipke, WithoutAReadableStirrupPositionTheLegsStillPlaceTheBar)
{
    // No bend: the bar sits in the angle of the two legs, at G/2 from each.
    OCArray<CPoliLinija3d> u;
    u.Add(Pravougaonik());
    OCArray<CId> ids;
    ids.SetSize(1);
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(r.NapraviOdUzengija(u, ids, m_tol));
    r.m_aFi[0] = 0.8;
    int const k = Krstic(r, CTacka2d(30, 0));
    r.PostaviUgaonuSipku(k, 2.0, m_tol);
    EXPECT_NA_TACKI(28.6, 1.4, r.m_aKrstici[k].GetTacka());
    // An index outside the crosses changes nothing.
    r.PostaviUgaonuSipku(r.m_aKrstici.GetSize(), 2.0, m_tol);
    r.PostaviUgaonuSipku(-1, 2.0, m_tol);
}
} // namespace UgaoneSipkeTests
