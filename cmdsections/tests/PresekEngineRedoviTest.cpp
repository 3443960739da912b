// Rows of the section engine: bars laid on the primary points, moved into a stirrup of Ø8 with
// 135° hooks bent round its closing corner, secondary places moved off the sides and re-spaced,
// and the engine's corrections of rows that touch no stirrup.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "PresekFixture.h"
#include "testkit/Uzorak.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace PresekEngineRedoviTests
{
// Reaches the engine's row array and its row correction for the tests. It stands outside the
// unnamed namespace, so a class declared in another file can name it. Redovi returns the array
// itself, so rows added through it are the engine's own.
class Proba
{
public:
    static OCArray<CPravac>& Redovi(CPreseciSipkiSaUzengijom& e) { return e.m_nizPravaca; }
    static void Popravi(CPreseciSipkiSaUzengijom& e) { e.PopravkaRastojanjaPravaca(CToler::gDefltTol); }
};

namespace
{
const double kS2 = std::numbers::sqrt2;

CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

// A failed ASSERT needs a void function and leaves just this one, so the caller goes on with a
// polyline that lacks the segment.
void Dodaj(CPoliLinija3d& p, const ASegment3d& s)
{
    ASSERT_EQ(1, p.DodajSegment(s, TPL_KRAJ, 0, CToler::gDefltTol));
}

// The arc about c of radius r from angle a to angle b (degrees, counter-clockwise).
CLuk Luk(CTacka c, double r, double a, double b)
{
    // The arc is built through three points, the second at the mean angle, so b has to be larger
    // than a even past a full turn: 270 to 450 has its middle at 360 and gives the right half,
    // while 270 to 90 would give the left half.
    auto na = [&](double u)
    {
        const double x = u * std::numbers::pi / 180;
        return T(c.GetX() + r * std::cos(x), c.GetY() + r * std::sin(x));
    };
    int err = 0;
    CLuk l(na(a), na((a + b) / 2), na(b), err);
    EXPECT_EQ(0, err);
    return l;
}

// The stirrup (0,44) -> (0,0) -> (24,0) -> (24,44) -> (0,44) bent with axis radius r at the
// inner corners, with or without 135° hooks round the closing corner; the map gives per bent
// segment its straight segment, -4 for a bend, -3 for a hook's straight end.
struct Uzengija
{
    // Straight segments 0 to 3 are the left, bottom, right and top sides. The last point repeats
    // the first, so the corner (0,44) closes the stirrup between segments 3 and 0.
    CPoliLinija3d prava = Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)});
    CPoliLinija3d savijena;
    OCArray<int> mapa;

    // Appends the bent segments in running order. Each added segment needs its entry in the map at
    // the same index: seven without hooks, eleven with them.
    Uzengija(double r, bool kuke)
    {
        // Centre of the bend at the closing corner; both hooks turn about it, and ugao gives the
        // point at an angle on that circle.
        const CTacka c0(r, 44 - r, 0);
        auto ugao = [&](double u)
        {
            return T(r + r * std::cos(u * std::numbers::pi / 180),
                     44 - r + r * std::sin(u * std::numbers::pi / 180));
        };
        if (kuke)
        {
            // The straight end runs in the direction (-1, 1), the tangent of the circle at 45°, so
            // it meets the arc without a kink. The arc from 45° to 180° is the 135° hook and ends
            // where the left side starts.
            Dodaj(savijena, CDuz(ugao(45) + CVektor(4, -4, 0), ugao(45)));
            Dodaj(savijena, Luk(c0, r, 45, 180));
            Mapa({-3, -4});
        }
        // Without hooks the first and last sides reach the sharp corner (0,44) instead of stopping
        // at the ends of a bend.
        Dodaj(savijena, CDuz(kuke ? T(0, 44 - r) : T(0, 44), T(0, r)));
        Dodaj(savijena, Luk(T(r, r), r, 180, 270));
        Dodaj(savijena, CDuz(T(r, 0), T(24 - r, 0)));
        Dodaj(savijena, Luk(T(24 - r, r), r, 270, 360));
        Dodaj(savijena, CDuz(T(24, r), T(24, 44 - r)));
        Dodaj(savijena, Luk(T(24 - r, 44 - r), r, 0, 90));
        Dodaj(savijena, CDuz(T(24 - r, 44), kuke ? T(r, 44) : T(0, 44)));
        Mapa({0, -4, 1, -4, 2, -4, 3});
        if (kuke)
        {
            // The second hook turns from 90° to 225°, so the two hooks share the quarter from 90°
            // to 180°. The corner test takes the middle of that quarter, at 135°, as its contact
            // point.
            Dodaj(savijena, Luk(c0, r, 90, 225));
            Dodaj(savijena, CDuz(ugao(225), ugao(225) + CVektor(4, -4, 0)));
            Mapa({-4, -3});
        }
    }
    void Mapa(std::initializer_list<int> l)
    {
        for (int x : l)
            mapa.Add(x);
    }
};

// The segments are those before and after the point, -1 standing for none. Without a second
// stirrup both belong to the first; the crossing test passes two different ones. Type 1 is a
// corner, 2 a crossing, 3 a side and 4 a secondary place.
CPrimarnaTacka Pt(int tip, CTacka p, int f1, int f2 = -1, int s1 = 0, int s2 = -1)
{
    CPrimarnaTacka t;
    t.m_nTip = tip;
    t.m_tacka = p;
    t.m_nPrviSegment = f1;
    t.m_nDrugiSegment = f2;
    t.m_nPrvaUzengija = s1;
    t.m_nDrugaUzengija = s2 < 0 ? s1 : s2;
    return t;
}

// Sets both points of a place alike. After a move DajTacku gives the place reached, while
// DajPomerenuTacku still gives the base point from which the next run starts, the reverse of what
// the names suggest.
CPodaciTackePravca Mesto(int sipka, int tip, CTacka p)
{
    CPodaciTackePravca m;
    m.m_nSipka = sipka;
    m.PostaviTipTacke(tip);
    m.PostaviTacku(p);
    m.PostaviPomerenuTacku(p);
    return m;
}

// A row whose place i lies on primary point i with bar i.
CPravac Red(const std::vector<CPrimarnaTacka>& tacke, const std::vector<CId>& sipke)
{
    // Place i refers to bar i by index, so sipke needs at least as many entries as tacke, even
    // when the same bar is repeated.
    CPravac r;
    for (size_t i = 0; i < tacke.size(); ++i)
    {
        r.m_nizPrimarnihTacaka.Add(tacke[i]);
        r.m_nizSipki.Add(sipke[i]);
        r.m_nizPodatakaTacaka.Add(Mesto((int)i, tacke[i].m_nTip, tacke[i].m_tacka));
    }
    return r;
}

::testing::AssertionResult Blizu(const CTacka& o, const CTacka& s)
{
    // Compares X and Y with a fixed limit of 1e-9, independent of the tolerance handed to the
    // engine; Z is not looked at.
    if (std::fabs(o.GetX() - s.GetX()) < 1e-9 && std::fabs(o.GetY() - s.GetY()) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << o.GetX() << ", " << o.GetY() << "), got ("
                                         << s.GetX() << ", " << s.GetY() << ")";
}
// A macro keeps a failure reported at the line of the test, and lets the caller append text with
// <<.
#define EXPECT_TACKA(ocekivana, stvarna) EXPECT_TRUE(Blizu(ocekivana, stvarna))

class PresekEngineRedoviTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        // Diameters in drawing units are 1.6 and 3.2; the fixture's own m_pozicija enters the
        // expected values with 1.2.
        m_fi16 = Pozicija(L"B500B", L"16");
        m_fi32 = Pozicija(L"B500B", L"32");
    }

    CId Sipka(const CId& pozicija, int kolicina = 1, int obostrano = 0)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        s->SetObostrano(obostrano);
        return U(pozicija, 0, s);
    }

    // Moves the primary places of the row in the one stirrup u of Ø fiS.
    static void Pomeri(CPravac& r, const Uzengija& u, int mesto = -1, double fiS = 0.8)
    {
        // The arrays are indexed by stirrup, so all three hold one entry here and the primary
        // points have to name stirrup 0. With mesto -1 the whole row is moved, otherwise the one
        // place of that index.
        CPravac::Poligoni prave, savijene;
        prave.Add(u.prava);
        savijene.Add(u.savijena);
        CPravac::Precnici fi;
        fi.Add(fiS);
        r.PomeranjePrimarnihTacaka(prave, savijene, &u.mapa, fi, CToler::gDefltTol, mesto);
    }

    CId m_fi16;
    CId m_fi32;
};

TEST_F(PresekEngineRedoviTest, BarsLaidOnThePrimaryPointsFromBothEndsInwards)
{
    // In raspored each character is the bar index at one place, with '-' for an empty place;
    // preostalo is what is left of each bar's quantity.
    struct Slucaj
    {
        const char* ime;
        int mesta;
        std::vector<int> kolicine;
        int obostrano;
        std::string raspored;
        std::vector<int> preostalo;
    };
    // With A 3 and B 2 on five places, A takes both ends, B the next pair and A's third piece the
    // middle: 01010. A two-sided bar of quantity 2 fills four places, so each piece counts twice.
    // With A 4 and B 1 on three places A fills them all, which leaves one piece of each.
    const Slucaj slucajevi[] = {
        {"one bar of 4 on 4", 4, {4}, 0, "0000", {0}},
        {"A 2, B 2", 4, {2, 2}, 0, "0110", {0, 0}},
        {"A, B, C of 1", 3, {1, 1, 1}, 0, "021", {0, 0, 0}},
        {"A 3, B 2 on 5", 5, {3, 2}, 0, "01010", {0, 0}},
        {"two-sided, quantity 2", 4, {2}, 1, "0000", {0}},
        {"surplus: A pairs the ends, then leads", 3, {4, 1}, 0, "000", {1, 1}},
        {"fewer pieces than places", 3, {1}, 0, "0--", {0}},
        {"no places", 0, {2}, 0, "", {2}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPravac r;
        // Types alternate between corner and side so that the check below can tell whether each
        // place took the type of its own point.
        for (int i = 0; i < s.mesta; ++i)
            r.m_nizPrimarnihTacaka.Add(Pt(i % 2 ? 3 : 1, T(i * 10, 0), 1));
        for (int k : s.kolicine)
            r.m_nizSipki.Add(Sipka(m_pozicija, k, s.obostrano));
        r.RasporediPrimarneTacke();
        // Written as one string so that a failure shows the whole row at once; one digit is
        // enough, as no case has more than three bars.
        std::string raspored;
        for (int i = 0; i < r.DajNizPodatakaTacaka().GetSize(); ++i)
        {
            const CPodaciTackePravca& m = r.DajNizPodatakaTacaka()[i];
            raspored += m.m_nSipka < 0 ? '-' : char('0' + m.m_nSipka);
            EXPECT_EQ(i % 2 ? 3 : 1, m.DajTipTacke());
            EXPECT_TACKA(T(i * 10, 0), m.DajPomerenuTacku());
        }
        EXPECT_EQ(s.raspored, raspored);
        ASSERT_EQ((int)s.preostalo.size(), r.m_nizPreostalihKomada.GetSize());
        for (size_t i = 0; i < s.preostalo.size(); ++i)
            EXPECT_EQ(s.preostalo[i], r.m_nizPreostalihKomada[(int)i]);
    }
}

TEST_F(PresekEngineRedoviTest, CornerBarsMoveIntoTheBendsAndTheClosingCorner)
{
    // Half the bar plus half the stirrup diameter, the distance from the stirrup's axis to the
    // bar's centre: 1.2 for Ø16 and 1.0 for Ø12.
    const double pola16 = (1.6 + 0.8) / 2, pola12 = (1.2 + 0.8) / 2;
    // Along the corner's diagonal the bend of radius 2 lies 2 / sin 45° - 2 = 0.828 from the sharp
    // corner. Adding 1.2 gives 2.028, and dividing by √2 gives 1.434 on each axis. For Ø12 it is
    // 1.828 / √2 = 1.293.
    const double d16 = (2 / std::sin(std::numbers::pi / 4) - 2 + pola16) / kS2;
    const double d12 = (2 / std::sin(std::numbers::pi / 4) - 2 + pola12) / kS2;
    const CTacka preklop(2 - kS2, 42 + kS2, 0); // the middle of the hooks' common quarter
    const CId a = Sipka(m_fi16), b = Sipka(m_pozicija);
    // A fresh row for each case: Ø16 in the bottom corners, Ø12 in the top ones. The last point
    // lies between segments 3 and 0, where the stirrup closes.
    auto red = [&]
    {
        return Red(
            {Pt(1, T(0, 0), 0, 1), Pt(1, T(24, 0), 1, 2), Pt(1, T(24, 44), 2, 3), Pt(1, T(0, 44), 3, 0)},
            {a, a, b, b});
    };
    struct Slucaj
    {
        const char* ime;
        bool kuke;
        std::vector<CTacka> ocekivane;
    };
    // With hooks the closing corner's bar rests against the shared quarter and lands 1.293 from
    // both sides, as in a plain bend. Without them no bend is there, so the bar is simply 1.0 from
    // both sides, at (1, 43).
    const Slucaj slucajevi[] = {
        {"hooks at the closing corner",
         true,
         {T(d16, d16), T(24 - d16, d16), T(24 - d12, 44 - d12),
          preklop + CVektor(1, -1, 0) * (pola12 / kS2)}},
        {"without hooks the closing corner is sharp",
         false,
         {T(d16, d16), T(24 - d16, d16), T(24 - d12, 44 - d12), T(0, 44) + CVektor(1, -1, 0) * pola12}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const Uzengija u(2, s.kuke);
        CPravac r = red();
        // This shift has to stay out of the runs over the whole row; it enters when a single place
        // is moved again.
        r.m_dPomak = 0.5;
        for (int prolaz = 0; prolaz < 2; ++prolaz) // a second run starts again from the base points
        {
            Pomeri(r, u);
            for (int i = 0; i < 4; ++i)
                EXPECT_TACKA(s.ocekivane[i], r.DajNizPodatakaTacaka()[i].DajTacku());
        }
        // A moved corner does not leave its distance here but a small mark of five point
        // tolerances, by which the row counts as touching a stirrup.
        EXPECT_EQ(5 * CToler::gDefltTol.GetTackaToler(), r.m_dPomeraj);
        // One place moved again gets the row's shift.
        Pomeri(r, u, 0);
        // The place starts from its base point once more and then gets the shift of 0.5 in Y, so
        // the earlier result is not added to.
        EXPECT_TACKA(s.ocekivane[0] + CVektor(0, 0.5, 0), r.DajNizPodatakaTacaka()[0].DajTacku());
        EXPECT_TACKA(s.ocekivane[1], r.DajNizPodatakaTacaka()[1].DajTacku());
    }
    // The derived values are pinned to plain numbers as well, so an error shared by the formulas
    // above would still show.
    EXPECT_NEAR(1.434, d16, 5e-4);
    EXPECT_NEAR(1.293, (preklop + CVektor(1, -1, 0) * (pola12 / kS2)).GetX(), 5e-4);
}

TEST_F(PresekEngineRedoviTest, PlacesPairWithPrimaryPointsByCountingTheNonSecondaryOnes)
{
    const Uzengija u(2, true);
    CPravac r;
    r.m_nizSipki.Add(Sipka(m_fi16));
    // Two primary points serve three places. The secondary place in between uses up no point, so
    // the third place pairs with the second point; pairing by plain index would look for a third
    // point that the row does not have.
    r.m_nizPrimarnihTacaka.Add(Pt(1, T(0, 0), 0, 1));
    r.m_nizPrimarnihTacaka.Add(Pt(1, T(24, 0), 1, 2));
    r.m_nizPodatakaTacaka.Add(Mesto(0, 1, T(0, 0)));
    r.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(8, 0)));
    r.m_nizPodatakaTacaka.Add(Mesto(0, 1, T(24, 0)));
    Pomeri(r, u);
    const double d = (2 * kS2 - 2 + 1.2) / kS2;
    EXPECT_TACKA(T(d, d), r.DajNizPodatakaTacaka()[0].DajTacku());
    EXPECT_TACKA(T(8, 0), r.DajNizPodatakaTacaka()[1].DajTacku()); // secondary: not moved here
    EXPECT_TACKA(T(24 - d, d), r.DajNizPodatakaTacaka()[2].DajTacku());
}

TEST_F(PresekEngineRedoviTest, ABarThickerThanTheBendLandsPastTheArcCentre)
{
    // Ø32 in a Ø6 stirrup bent with r = 1.5 < (3.2 + 0.6) / 2: kept as the formula gives it.
    const Uzengija u(1.5, true);
    // The sum of the half diameters is 1.9, so the bar does not fit into the bend. The result is
    // (0.621 + 1.9) / √2 = 1.783, beyond the arc's centre at 1.5, and it is expected without any
    // clamping.
    CPravac r = Red({Pt(1, T(0, 0), 0, 1)}, {Sipka(m_fi32)});
    Pomeri(r, u, -1, 0.6);
    const double d = (1.5 * kS2 - 1.5 + 1.9) / kS2;
    EXPECT_GT(d, 1.5);
    EXPECT_TACKA(T(d, d), r.DajNizPodatakaTacaka()[0].DajTacku());
}

TEST_F(PresekEngineRedoviTest, SideBarsMoveInAndWhatCannotMoveStays)
{
    const Uzengija u(2, true);
    const CId a = Sipka(m_fi16);
    // The first four lie on the bottom, top, left and right sides and move 1.2 towards the inside.
    // The fifth names segments 7 and 8, which a stirrup of four sides does not have, so it keeps
    // its point.
    CPravac r = Red({Pt(3, T(8, 0), 1), Pt(3, T(8, 44), 3), Pt(3, T(0, 20), 0), Pt(3, T(24, 20), 2),
                     Pt(1, T(0, 20), 7, 8), Pt(1, T(0, 0), 0, 1)},
                    {a, a, a, a, a, a});
    // The corner itself is valid, so it is the missing bar alone that keeps this place where it
    // was.
    r.m_nizPodatakaTacaka[5].m_nSipka = -1; // an empty place
    Pomeri(r, u);
    const std::vector<CTacka> ocekivane = {T(8, 1.2), T(8, 42.8), T(1.2, 20), T(22.8, 20), T(0, 20), T(0, 0)};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TACKA(ocekivane[i], r.DajNizPodatakaTacaka()[i].DajTacku());
    }
    EXPECT_EQ(0, r.m_dPomeraj); // sides leave the displacement alone; the corner did not move
}

TEST_F(PresekEngineRedoviTest, ACrossingFollowsTheCandidateOfItsNeighbours)
{
    // Side 1 of A runs up through the origin, side 2 of B to the right; their neighbours decide
    // the quadrant. Φs is B's for c and c2, A's for c1 and c3.
    struct Slucaj
    {
        const char* ime;
        std::vector<CTacka> A, B;
        CVektor c;
        double fiS;
    };
    // The crossing and the two sides through it are the same in all four cases; only the outer
    // points differ. A change in the expected quadrant therefore comes from the neighbouring sides
    // alone.
    const Slucaj slucajevi[] = {
        {"c",
         {T(-5, -5), T(0, -5), T(0, 5), T(-5, 5)},
         {T(-5, 5), T(-5, 0), T(5, 0), T(5, 5)},
         CVektor(-1, -1, 0),
         0.6},
        {"c1",
         {T(-5, -5), T(0, -5), T(0, 5), T(-5, 5)},
         {T(-5, -5), T(-5, 0), T(5, 0), T(5, 5)},
         CVektor(-1, 1, 0),
         0.8},
        {"c2",
         {T(-5, -5), T(0, -5), T(0, 5), T(5, 5)},
         {T(-5, -5), T(-5, 0), T(5, 0), T(5, 5)},
         CVektor(1, 1, 0),
         0.6},
        {"c3",
         {T(-5, -5), T(0, -5), T(0, 5), T(5, 5)},
         {T(-5, -5), T(-5, 0), T(5, 0), T(5, -5)},
         CVektor(1, -1, 0),
         0.8},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPravac::Poligoni prave;
        CPoliLinija3d a, b;
        // One loop fills both polylines, which relies on A and B having the same number of points.
        for (size_t i = 1; i < s.A.size(); ++i)
        {
            Dodaj(a, CDuz(s.A[i - 1], s.A[i]));
            Dodaj(b, CDuz(s.B[i - 1], s.B[i]));
        }
        prave.Add(a);
        prave.Add(b);
        CPravac::Precnici fi;
        fi.Add(0.8);
        fi.Add(0.6);
        // Segment 1 of stirrup 0 crosses segment 1 of stirrup 1, so the point needs both stirrup
        // indices.
        CPravac r = Red({Pt(2, T(0, 0), 1, 1, 0, 1)}, {Sipka(m_pozicija)});
        // The straight polylines also serve as the bent ones and no map is given, as no bend takes
        // part in a crossing.
        r.PomeranjePrimarnihTacaka(prave, prave, nullptr, fi, CToler::gDefltTol, -1);
        // Half of bar and stirrup together: 0.9 with the Ø6 stirrup and 1.0 with the Ø8 one, so
        // the expected point also shows which of the two diameters was used.
        const double h = (1.2 + s.fiS) / 2; // β is 45°: h away from both sides
        EXPECT_TACKA(T(s.c.GetX() * h, s.c.GetY() * h), r.DajNizPodatakaTacaka()[0].DajTacku());
        // A crossing leaves the same mark as a corner, so its row counts as touching a stirrup.
        EXPECT_EQ(5 * CToler::gDefltTol.GetTackaToler(), r.m_dPomeraj);
    }
}

TEST_F(PresekEngineRedoviTest, SecondaryPlacesMoveOffTheirSideAndGiveTheMeanDisplacement)
{
    const Uzengija u(2, true);
    CPravac::Poligoni prave;
    prave.Add(u.prava);
    CPravac::Precnici fi;
    fi.Add(0.8);
    CPravac r;
    r.m_nizSipki.Add(Sipka(m_fi16));
    // A corner place among the secondary ones: this run must leave it alone and keep it out of the
    // mean.
    r.m_nizPodatakaTacaka.Add(Mesto(0, 1, T(0, 0)));
    r.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(8.478, 0))); // bottom side: next side runs +y
    r.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(16, 0)));
    r.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(12, 20))); // on no side
    r.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(8, 44)));  // top side
    // A stale displacement and a shift are set on purpose: the run over the whole row has to
    // replace the first and ignore the second.
    r.m_dPomeraj = 7;
    r.m_dPomak = 0.5;
    r.PomeranjeSekundarnihTacaka(prave, fi, CToler::gDefltTol, -1);
    const std::vector<CTacka> ocekivane = {T(0, 0), T(8.478, 1.2), T(16, 1.2), T(12, 20), T(8, 42.8)};
    for (int i = 0; i < 5; ++i)
        EXPECT_TACKA(ocekivane[i], r.DajNizPodatakaTacaka()[i].DajTacku()) << i;
    // The mean is taken over the four secondary places with signs: 1.2 twice upwards, 0 for the
    // place on no side and -1.2 for the top one, which gives 0.3.
    EXPECT_NEAR((1.2 + 1.2 + 0 - 1.2) / 4, r.m_dPomeraj, 1e-12);
    // One place again: from its base point, with the row's shift, the displacement kept.
    r.PomeranjeSekundarnihTacaka(prave, fi, CToler::gDefltTol, 1);
    EXPECT_TACKA(T(8.478, 1.7), r.DajNizPodatakaTacaka()[1].DajTacku());
    EXPECT_NEAR(0.3, r.m_dPomeraj, 1e-12);
}

// On an arc side a secondary place moves into the stirrup by half the bar and stirrup diameters:
// towards the arc's centre, or away from it for an arc bulging inwards, whichever way it runs.
TEST_F(PresekEngineRedoviTest, SecondaryPlacesOnAnArcSideMoveTowardsItsCentre)
{
    const double r = 20, h = (1.6 + 0.8) / 2;
    // Cosine and sine of 45°, for the place halfway down the lower part of the arc.
    const double k = std::sqrt(0.5);
    for (bool obrnuta : {false, true})
    {
        SCOPED_TRACE(obrnuta);
        CPoliLinija3d prava;
        Dodaj(prava, CDuz(T(0, 0), T(20, 0)));
        // The end angle of 450 makes the arc pass through (40, 20); together with the three lines
        // it closes a shape with a round right end.
        Dodaj(prava, Luk(T(20, 20), r, 270, 450));
        Dodaj(prava, CDuz(T(20, 40), T(0, 40)));
        Dodaj(prava, CDuz(T(0, 40), T(0, 0)));
        // Reversing the polyline swaps the start and end of each segment, so the inward side has
        // to be found from the shape and not from the direction of the arc.
        if (obrnuta) prava.Obrni();
        CPravac::Poligoni prave;
        prave.Add(prava);
        CPravac::Precnici fi;
        fi.Add(0.8);
        CPravac red;
        red.m_nizSipki.Add(Sipka(m_fi16));
        red.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(40, 20)));
        red.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(20 + r * k, 20 - r * k)));
        red.PomeranjeSekundarnihTacaka(prave, fi, CToler::gDefltTol, -1);
        // The place goes from radius 20 to radius 18.8 on its own ray: (40, 20) becomes (38.8,
        // 20), and the place at 45° ends at about (33.29, 6.71).
        EXPECT_TACKA(T(40 - h, 20), red.DajNizPodatakaTacaka()[0].DajTacku());
        EXPECT_TACKA(T(20 + (r - h) * k, 20 - (r - h) * k), red.DajNizPodatakaTacaka()[1].DajTacku());
    }
    // An arc bulging into the stirrup: the place moves away from its centre.
    const double R = 20 * std::numbers::sqrt2;
    for (bool obrnuta : {false, true})
    {
        SCOPED_TRACE(obrnuta);
        CPoliLinija3d prava;
        // With the centre at (20, 60) the arc joins (0, 40) and (40, 40) and dips to Y = 31.72.
        // The inside of the stirrup is below it, so the bar goes down to 30.52, farther from the
        // centre.
        Dodaj(prava, Luk(T(20, 60), R, 225, 315));
        Dodaj(prava, CDuz(T(40, 40), T(40, 0)));
        Dodaj(prava, CDuz(T(40, 0), T(0, 0)));
        Dodaj(prava, CDuz(T(0, 0), T(0, 40)));
        if (obrnuta) prava.Obrni();
        CPravac::Poligoni prave;
        prave.Add(prava);
        CPravac::Precnici fi;
        fi.Add(0.8);
        CPravac red;
        red.m_nizSipki.Add(Sipka(m_fi16));
        red.m_nizPodatakaTacaka.Add(Mesto(0, 4, T(20, 60 - R)));
        red.PomeranjeSekundarnihTacaka(prave, fi, CToler::gDefltTol, -1);
        EXPECT_TACKA(T(20, 60 - R - h), red.DajNizPodatakaTacaka()[0].DajTacku());
    }
}

TEST_F(PresekEngineRedoviTest, RunsOfSecondaryPlacesAreSpacedBetweenTheirNeighbours)
{
    const CId a = Sipka(m_pozicija);
    // Types along the row: 's' secondary, 'p' primary; the points lie on no stirrup.
    auto red = [&](const char* tipovi, std::vector<double> x)
    {
        // All places share bar 0. Any character other than 's' gives a side place, which serves as
        // a fixed neighbour for the runs.
        CPravac r;
        r.m_nizSipki.Add(a);
        for (size_t i = 0; i < x.size(); ++i)
            r.m_nizPodatakaTacaka.Add(Mesto(0, tipovi[i] == 's' ? 4 : 3, T(x[i], 20)));
        return r;
    };
    // Without stirrups there is nothing to move away from, so the results show the spacing alone.
    const CPravac::Poligoni nista;
    const CPravac::Precnici fi;
    struct Slucaj
    {
        const char* ime;
        const char* tipovi;
        std::vector<double> x;
        int mesto;
        std::vector<double> posle;
        std::vector<int> preuredjena;
    };
    // Two secondary places between 0 and 30 divide the gap into three steps of 10. A run at the
    // start or end of the row has one neighbour: its outermost place keeps its point and the rest
    // are spread from there, so 0 and 30 give 15 for the second.
    const Slucaj slucajevi[] = {
        {"between primaries at 0 and 30", "pssp", {0, 3, 4, 30}, 2, {0, 10, 20, 30}, {1, 2}},
        {"at the start, before a primary at 30", "ssp", {0, 5, 30}, 0, {0, 15, 30}, {0, 1}},
        {"at the end, after a primary at 0", "pss", {0, 3, 40}, 1, {0, 20, 40}, {1, 2}},
        {"the only place: nothing to do", "s", {4}, 0, {4}, {7}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPravac r = red(s.tipovi, s.x);
        CArray<int> preuredjena;
        // A leftover entry: a run that is spaced replaces the list with its own indices, while the
        // lone place leaves the list untouched.
        preuredjena.Add(7);
        r.PreurediDrugostepene(s.mesto, nista, nista, nullptr, fi, preuredjena);
        for (size_t i = 0; i < s.posle.size(); ++i)
        {
            EXPECT_TACKA(T(s.posle[i], 20), r.DajNizPodatakaTacaka()[(int)i].DajTacku()) << i;
            // Spacing changes the base point too, unlike a move into the stirrup, so later moves
            // start from the new spacing.
            EXPECT_TACKA(T(s.posle[i], 20), r.DajNizPodatakaTacaka()[(int)i].DajPomerenuTacku()) << i;
        }
        ASSERT_EQ((int)s.preuredjena.size(), preuredjena.GetSize());
        for (size_t i = 0; i < s.preuredjena.size(); ++i)
            EXPECT_EQ(s.preuredjena[i], preuredjena[(int)i]);
    }

    // All runs of a row, through the engine's row of that index; a lone secondary row ends.
    CPreseciSipkiSaUzengijom engine;
    Proba::Redovi(engine).Add(red("s", {4}));
    // Two runs in one row: the first spreads from 0 to the primary place at 30, the second between
    // 30 and 60, at 40 and 50. The row sits at index 1 to show that the index picks the row.
    Proba::Redovi(engine).Add(red("sspssp", {0, 1, 30, 31, 32, 60}));
    engine.PreurediSveDrugostepene(0, nista, nista, nullptr, fi);
    engine.PreurediSveDrugostepene(1, nista, nista, nullptr, fi);
    EXPECT_TACKA(T(4, 20), engine.DajNizPravaca()[0].DajNizPodatakaTacaka()[0].DajTacku());
    const double ocekivane[] = {0, 15, 30, 40, 50, 60};
    for (int i = 0; i < 6; ++i)
        EXPECT_TACKA(T(ocekivane[i], 20), engine.DajNizPravaca()[1].DajNizPodatakaTacaka()[i].DajTacku())
            << i;
}

TEST_F(PresekEngineRedoviTest, PointsForDrawingDropTheEmptyPlacesAndForwardingReachesTheRow)
{
    const CId a = Sipka(m_pozicija), b = Sipka(m_fi16);
    CPravac r;
    r.m_nizSipki.Add(a);
    r.m_nizSipki.Add(b);
    r.m_nizPodatakaTacaka.Add(Mesto(0, 1, T(1, 2)));
    r.m_nizPodatakaTacaka.Add(Mesto(-1, 1, T(5, 2)));
    r.m_nizPodatakaTacaka.Add(Mesto(1, 1, T(9, 2)));
    r.m_nizPodatakaTacaka[2].PostaviIndeksSkupine(3);

    CPreseciSipkiSaUzengijom engine;
    // An empty row in front, so that forwarding to the wrong row could not pass unnoticed.
    Proba::Redovi(engine).Add(CPravac());
    Proba::Redovi(engine).Add(r);
    // Swaps the bars of places 0 and 2 together with their groups: group 3 comes along to place 0.
    engine.ZameniMestaSipkamNaPravcu(1, 0, 2);
    engine.ZameniSkupinu(1, 1, 5);
    const CPravac& red = engine.DajNizPravaca()[1];
    EXPECT_EQ(1, red.DajNizPodatakaTacaka()[0].m_nSipka);
    EXPECT_EQ(3, red.DajNizPodatakaTacaka()[0].DajIndeksSkupine());
    EXPECT_EQ(0, red.DajNizPodatakaTacaka()[2].m_nSipka);
    EXPECT_EQ(5, red.DajNizPodatakaTacaka()[1].DajIndeksSkupine());

    OCArray<CTacka> tacke;
    OCArray<CId> pozicije;
    CArray<int> indeksi, skupine;
    // The local row still has its first arrangement, because the changes above went to the
    // engine's copy. The call also removes the empty place from the row itself, and the position
    // it returns for a place is that of the place's bar.
    r.DajTackeZaCrtanje(tacke, pozicije, indeksi, skupine, CToler::gDefltTol);
    ASSERT_EQ(2, r.DajNizPodatakaTacaka().GetSize());
    ASSERT_EQ(2, tacke.GetSize());
    ASSERT_EQ(2, pozicije.GetSize());
    EXPECT_TACKA(T(1, 2), tacke[0]);
    EXPECT_TACKA(T(9, 2), tacke[1]);
    EXPECT_EQ(m_pozicija, pozicije[0]);
    EXPECT_EQ(m_fi16, pozicije[1]);
    EXPECT_EQ(0, indeksi[0]);
    EXPECT_EQ(1, indeksi[1]);
    EXPECT_EQ(0, skupine[0]);
    EXPECT_EQ(3, skupine[1]);
}

// Empty places go wherever they lie in the row, the first and the last too; the others keep
// their order.
TEST_F(PresekEngineRedoviTest, PointsForDrawingDropEmptyPlacesAtEitherEnd)
{
    const CId a = Sipka(m_pozicija);
    // Each list gives the bar index per place, -1 for an empty one. Neighbouring empty places are
    // included because removing one shifts the next into its index.
    const std::vector<std::vector<int>> slucajevi = {{-1, 0, 0, -1}, {-1, -1, 0}, {0, -1, -1},      {-1},
                                                     {-1, -1},       {0},         {0, -1, 0, -1, 0}};
    for (const std::vector<int>& sipke : slucajevi)
    {
        CPravac r;
        r.m_nizSipki.Add(a);
        std::vector<double> ostaju;
        for (size_t i = 0; i < sipke.size(); ++i)
        {
            r.m_nizPodatakaTacaka.Add(Mesto(sipke[i], 1, T(10.0 * i, 2)));
            if (sipke[i] >= 0) ostaju.push_back(10.0 * i);
        }
        OCArray<CTacka> tacke;
        OCArray<CId> pozicije;
        CArray<int> indeksi, skupine;
        r.DajTackeZaCrtanje(tacke, pozicije, indeksi, skupine, CToler::gDefltTol);
        const std::string ime = testing::PrintToString(sipke);
        ASSERT_EQ((int)ostaju.size(), r.DajNizPodatakaTacaka().GetSize()) << ime;
        ASSERT_EQ((int)ostaju.size(), tacke.GetSize()) << ime;
        for (size_t i = 0; i < ostaju.size(); ++i)
        {
            EXPECT_TACKA(T(ostaju[i], 2), tacke[(int)i]) << ime;
            EXPECT_EQ(m_pozicija, pozicije[(int)i]) << ime;
            // The index is that of the place in the shortened row, not of the bar: for 0, -1, 0,
            // -1, 0 the points at 0, 20 and 40 get 0, 1 and 2.
            EXPECT_EQ((int)i, indeksi[(int)i]) << ime;
        }
    }
}

TEST_F(PresekEngineRedoviTest, RowsWithoutStirrupContactFollowTheNearestMovedRow)
{
    // Per row: level, type of its one place (1 corner, 3 side, 4 secondary), displacement.
    struct Red
    {
        double nivo;
        int tip;
        double pomeraj;
    };
    struct Slucaj
    {
        const char* ime;
        std::vector<Red> redovi;
        std::vector<double> pomaci;
    };
    // A free row takes the displacement of the closer moved row: at level 10 it is 10 from the
    // first and 30 from the last, so it gets 0.8. In the fourth case both middle rows are settled
    // in one pass; if the new shift of the row at 10 already counted, the row at 20 would be
    // half-way between two moved rows and stay.
    const Slucaj slucajevi[] = {
        {"the nearer neighbour", {{0, 1, 0.8}, {10, 4, 0}, {40, 1, -0.8}}, {0, 0.8, 0}},
        {"half-way keeps its place", {{0, 1, 0.8}, {20, 4, 0}, {40, 1, -0.8}}, {0, 0, 0}},
        {"sides only count as free", {{0, 1, 0.8}, {10, 3, 0}, {40, 4, 0}}, {0, 0.8, 0.8}},
        {"each pass from the previous list",
         {{0, 1, 0.8}, {10, 4, 0}, {20, 4, 0}, {30, 1, -0.8}},
         {0, 0.8, -0.8, 0}},
        {"a touching row without displacement gets the mark",
         {{0, 1, 0}, {10, 4, 0}},
         {0, 5 * CToler::gDefltTol.GetTackaToler()}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPreseciSipkiSaUzengijom engine;
        // Red is the local struct here; it hides the helper function of the same name.
        for (const Red& z : s.redovi)
        {
            CPravac r;
            r.m_dNivo = z.nivo;
            r.m_dPomeraj = z.pomeraj;
            // A stale shift in each row, so the rows expected at 0 show that it is reset and not
            // merely skipped.
            r.m_dPomak = 9;
            r.m_nizPodatakaTacaka.Add(Mesto(0, z.tip, T(3, z.nivo)));
            Proba::Redovi(engine).Add(r);
        }
        Proba::Popravi(engine);
        for (size_t i = 0; i < s.redovi.size(); ++i)
        {
            const CPravac& r = engine.DajNizPravaca()[(int)i];
            EXPECT_NEAR(s.pomaci[i], r.m_dPomak, 1e-12) << i;
            // The place is its base point plus the row's shift in Y. The base point stays as it
            // was, so a repeated correction would not add up.
            EXPECT_TACKA(T(3, s.redovi[i].nivo + s.pomaci[i]), r.DajNizPodatakaTacaka()[0].DajTacku());
            EXPECT_TACKA(T(3, s.redovi[i].nivo), r.DajNizPodatakaTacaka()[0].DajPomerenuTacku());
        }
    }
}

TEST_F(PresekEngineRedoviTest, NodesOfPolylinesAndTheGroupsAPositionUses)
{
    OCArray<CPoliLinija3d> poli;
    poli.Add(Poli({T(50, 50), T(60, 50)}));
    poli.Add(Poli({T(0, 0), T(10, 0), T(10, 10)}));
    struct Slucaj
    {
        CTacka t;
        int nadjen, prvi, drugi, p;
    };
    // The expected values are the segment before the node, the one after it and the index of the
    // polyline, -1 where there is none. The point (5, 0) lies on a segment but is no node, so it
    // is not found.
    const Slucaj slucajevi[] = {
        {T(0, 0), 1, -1, 0, 1},   {T(10, 0), 1, 0, 1, 1},   {T(10, 10), 1, 1, -1, 1},
        {T(60, 50), 1, 0, -1, 0}, {T(5, 0), 0, -1, -1, -1},
    };
    for (const Slucaj& s : slucajevi)
    {
        // Start values that no case expects, so an output left unwritten shows, also when nothing
        // is found.
        int prvi = 7, drugi = 7, p = 7;
        EXPECT_EQ(s.nadjen,
                  CPreseciSipkiSaUzengijom::NagjiCvor(s.t, prvi, drugi, p, poli, CToler::gDefltTol));
        EXPECT_EQ(s.prvi, prvi);
        EXPECT_EQ(s.drugi, drugi);
        EXPECT_EQ(s.p, p);
    }

    CPreseciSipkiSaUzengijom engine;
    CPravac r;
    r.m_nizSipki.Add(Sipka(m_pozicija));
    r.m_nizSipki.Add(Sipka(m_fi16));
    // Pairs of bar index and group. Bar 0 has groups 0 and 2 twice each, bar 1 has group 0 once
    // and group 1 twice. The pair with bar -1 is an empty place, whose group 5 must not be
    // counted.
    const int skupine[][2] = {{0, 0}, {0, 2}, {1, 1}, {0, 2}, {-1, 5}, {0, 0}, {1, 0}, {1, 1}};
    for (const auto& z : skupine)
    {
        r.m_nizPodatakaTacaka.Add(Mesto(z[0], 1, T(0, 0)));
        r.m_nizPodatakaTacaka[r.m_nizPodatakaTacaka.GetSize() - 1].PostaviIndeksSkupine(z[1]);
    }
    Proba::Redovi(engine).Add(r);
    CArray<int> g, n;
    engine.DajKoristjeneSkupinePozicije(m_pozicija, g, n);
    // Group 1 is used by the other position alone, so it is left out here instead of appearing
    // with a count of 0.
    ASSERT_EQ(2, g.GetSize());
    EXPECT_EQ(0, g[0]);
    EXPECT_EQ(2, n[0]);
    EXPECT_EQ(2, g[1]);
    EXPECT_EQ(2, n[1]);
    engine.DajKoristjeneSkupinePozicije(m_fi16, g, n); // no gap: every group up to the largest
    ASSERT_EQ(2, g.GetSize());
    EXPECT_EQ(0, g[0]);
    EXPECT_EQ(1, n[0]);
    EXPECT_EQ(1, g[1]);
    EXPECT_EQ(2, n[1]);
    // No bar of the row belongs to this position; the arrays still hold the previous answer and
    // have to come back empty.
    engine.DajKoristjeneSkupinePozicije(m_fi32, g, n);
    EXPECT_EQ(0, g.GetSize());
}

TEST_F(PresekEngineRedoviTest, BarsInsideASpiralThatTheCutLineCrosses)
{
    // The limits chosen for the bars below depend on this value: a bar counts up to a tenth of the
    // width beyond either end.
    ASSERT_NEAR(0.1, CPreseciSipkiSaUzengijom::GetProcTol(), 1e-12);
    const CVektor z(0, 0, 1);
    auto spirala = [&](double r)
    {
        CGeometrijaSipke g;
        g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), r, 10, z);
        return U(Pozicija(L"B500B", L"8", &g), 0, new CSipka);
    };
    const CId sp = spirala(15);
    const CGeometrijaSipke uzduz(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}));
    const CId uzduzna = Pozicija(L"B500B", L"16", &uzduz);
    // The position's axis lies on X = 0, so the transform alone sets where a bar crosses the cut
    // line at Y = 150.
    auto sipka = [&](const CId& pozicija, double x, int kolicina = 1)
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(x, 0, 0));
        s->SetTransform(t);
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    };
    // Parameters on the width (15,0) -> (-15,0): p = (15 - x) / 30.
    const CId unutra = sipka(uzduzna, -12.4);              // p 0.913
    const CId uTolerancije = sipka(uzduzna, 17);           // p -0.067
    sipka(uzduzna, 19);                                    // p -0.133
    sipka(uzduzna, 0, 0);                                  // quantity 0
    // The skew bar crosses the cut line at X = 0, in the middle of the spiral, but rises just 30
    // tan 10° = 5.29 over 30. It is its direction that keeps it out of the result.
    const double d = 30 * std::tan(std::numbers::pi / 18); // 10° to the width
    const CGeometrijaSipke koso(Poli({CTacka(-30, 150 - d, 0), CTacka(30, 150 + d, 0)}));
    sipka(Pozicija(L"B500B", L"16", &koso), 0);
    CGeometrijaSipke krug;
    // A circular bar around the crossing point also has to be left out, although it meets the cut
    // line inside the spiral.
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 150, 0), CTacka(5, 150, 0), 0, z));
    sipka(Pozicija(L"B500B", L"16", &krug), 0);

    const CDuz linija(CTacka(-40, 150, 0), CTacka(40, 150, 0));
    OCArray<CId> nadjene;
    // An entry from before the call, so the count of 2 also shows that the list is emptied first.
    nadjene.Add(CId());
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(linija, sp, nadjene, CToler::gDefltTol);
    ASSERT_EQ(2, nadjene.GetSize());
    // The expected order is that in which the bars were made, not that of the parameter, where the
    // second bar would come first.
    EXPECT_EQ(unutra, nadjene[0]);
    EXPECT_EQ(uTolerancije, nadjene[1]);

    // A spiral of radius 0 has no width: nothing lies inside it.
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(linija, spirala(0), nadjene, CToler::gDefltTol);
    EXPECT_EQ(0, nadjene.GetSize());
    // A cut line without length.
    CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuSpiralu(CDuz(CTacka(1, 150, 0), CTacka(1, 150, 0)), sp,
                                                        nadjene, CToler::gDefltTol);
    EXPECT_EQ(0, nadjene.GetSize());

    CPoliLinija3d obris;
    double fi = 0;
    CPreseciSipkiSaUzengijom::GetGeometrijuPresekaSpirale(sp, obris, fi);
    // The diameter comes from the Ø8 position of the spiral, in drawing units.
    EXPECT_NEAR(0.8, fi, 1e-12);
    ASSERT_EQ(2, obris.BrojSegmenata());
    // The outline is two half circles across the width, through (0, 15) and back through (0, -15),
    // with the last node equal to the first.
    const CTacka cvorovi[] = {CTacka(15, 0, 0), CTacka(-15, 0, 0), CTacka(15, 0, 0)};
    for (int i = 0; i < 3; ++i)
        EXPECT_TACKA(cvorovi[i], obris.GetCvor(i)) << i;
    CDuz duz;
    CLuk luk;
    // GetSegment tells by its result which of the two outputs it filled, so luk is read after the
    // kind is known to be an arc.
    ASSERT_EQ(ASegment3d::SG_LUK3D, obris.GetSegment(0, duz, luk, CToler::gDefltTol));
    EXPECT_TACKA(CTacka(0, 15, 0), luk.SrednjaTacka());
    ASSERT_EQ(ASegment3d::SG_LUK3D, obris.GetSegment(1, duz, luk, CToler::gDefltTol));
    EXPECT_TACKA(CTacka(0, -15, 0), luk.SrednjaTacka());
}
// Every corner, free end and side a single bar lands on, in the stirrup with and without hooks
// and bent with two radii: where each place moves and whether the row counts as moved.
TEST_F(PresekEngineRedoviTest, EveryKindOfPlaceInTheStirrupRecorded)
{
    struct Slucaj
    {
        const char* ime;
        CPrimarnaTacka t;
    };
    // The cases with -1 stand for a stirrup that starts or ends at the point instead of turning
    // there. The last one is secondary, a kind the move of primary places passes over.
    const Slucaj slucajevi[] = {
        {"corner 0,1", Pt(1, T(0, 0), 0, 1)},
        {"corner 1,2", Pt(1, T(24, 0), 1, 2)},
        {"corner 2,3", Pt(1, T(24, 44), 2, 3)},
        {"closing corner 3,0", Pt(1, T(0, 44), 3, 0)},
        {"free start -,0", Pt(1, T(0, 44), -1, 0)},
        {"free start -,1", Pt(1, T(0, 0), -1, 1)},
        {"free end 3,-", Pt(1, T(0, 44), 3, -1)},
        {"free end 0,-", Pt(1, T(0, 0), 0, -1)},
        {"no segments", Pt(1, T(0, 0), -1, -1)},
        {"side 0", Pt(3, T(0, 20), 0)},
        {"side 1", Pt(3, T(12, 0), 1)},
        {"side 3", Pt(3, T(12, 44), 3)},
        {"secondary", Pt(4, T(8, 0), 1)},
    };
    auto broj = [](double v)
    {
        // Rounding noise and a negative zero would print as tiny numbers or "-0" and make the text
        // differ between machines; both become a plain 0.
        if (std::fabs(v) < 5e-10) v = 0;
        char b[40];
        std::snprintf(b, sizeof b, "%.6g", v);
        return std::string(b);
    };
    std::string zapis;
    // Radius 1.5 stands beside 2 to show how the bend alters the corners. With and without hooks
    // this makes four stirrups, each with a fresh row for every case.
    for (double r : {2.0, 1.5})
        for (bool kuke : {true, false})
        {
            const Uzengija u(r, kuke);
            zapis += "stirrup r " + broj(r) + (kuke ? " with hooks\n" : " without hooks\n");
            for (const Slucaj& s : slucajevi)
            {
                CPravac red = Red({s.t}, {Sipka(m_fi16)});
                Pomeri(red, u);
                const CTacka p = red.DajNizPodatakaTacaka()[0].DajTacku();
                // The name, six significant digits and the mark of a moved row form one line, so a
                // change of label or format alters the record just as a changed result does.
                zapis += "  " + std::string(s.ime) + ": (" + broj(p.GetX()) + " " + broj(p.GetY()) + ")" +
                         (red.m_dPomeraj > 0 ? " moved\n" : "\n");
            }
        }
    // Compared once at the end as a whole, so the stored sample has to be renewed when a case is
    // added, removed or put in another order.
    uzorak::Proveri("cmdsections/tests/uzorci/MestaUUzengiji.txt", zapis);
}
} // namespace
} // namespace PresekEngineRedoviTests
