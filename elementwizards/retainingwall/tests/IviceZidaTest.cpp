// The retaining wall's section: its derived points, its eight edges, its validity check, and the
// edges sorted into the groups of its four dimension chains.
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace IviceZidaTests
{
namespace
{
// Checks the wall's section against coordinates worked out by hand. The wall tests start from a
// factory wall, change it through its setters or by writing values straight into it, and then ask
// for edges, groups, outlines or a validity answer; each table row gets a wall of its own, so no
// change carries over to the next. Edges are numbered 0 to 7 around the outline, and the expected
// groups and face continuations use the same numbers. The calls that move a segment or measure a
// length need no wall and get small shapes built in the test.
constexpr double kStepen = std::numbers::pi / 180.0;

// The factory geometry, set without a drawing.
CWizardPotporniZid Podrazumevani()
{
    return ZidZaTest();
}

// Both ends are compared in order, so an edge returned in the opposite direction fails. The
// tolerance of 1e-4 leaves room for hand values rounded to five decimals. The trace adds the edge
// number to a failure message.
void OcekujIvicu(const CWizardPotporniZid& z, int i, double x1, double y1, double x2, double y2)
{
    CDuz2d d;
    z.GetEdge(d, i);
    SCOPED_TRACE(i);
    EXPECT_NEAR(x1, d.GetTeme1().GetX(), 1e-4);
    EXPECT_NEAR(y1, d.GetTeme1().GetY(), 1e-4);
    EXPECT_NEAR(x2, d.GetTeme2().GetX(), 1e-4);
    EXPECT_NEAR(y2, d.GetTeme2().GetY(), 1e-4);
}

// The edge numbers of a group, found by their first points.
std::vector<int> Ivice(const CWizardPotporniZid& z, const OCArray<CDuz>& grupa)
{
    // A segment that matches no edge adds no number, so the caller sees a list that is too short
    // rather than a failure here.
    std::vector<int> brojevi;
    for (int k = 0; k < grupa.GetSize(); ++k)
    {
        EXPECT_EQ(0.0, grupa[k].GetTeme1().GetZ());
        for (int i = 0; i < CWizardPotporniZid::kBrojIvica; ++i)
        {
            CDuz2d d;
            z.GetEdge(d, i);
            // The comparison is exact on purpose of the lookup: a group's segment is recognised
            // only by the very coordinates GetEdge returns, not by values that are merely close.
            if (d.GetTeme1().GetX() == grupa[k].GetTeme1().GetX() &&
                d.GetTeme1().GetY() == grupa[k].GetTeme1().GetY() &&
                d.GetTeme2().GetX() == grupa[k].GetTeme2().GetX())
            {
                brojevi.push_back(i);
                break;
            }
        }
    }
    return brojevi;
}
} // namespace

// By hand: xA = 0.2 + 1.4 / tan 80° = 0.2 + 0.24686 = 0.44686; xB = (1.4 + 0.28 - 0.35) / tan 85°
// + 0.44686 + 0.25 = 0.11636 + 0.69686 = 0.81322; W = 2.01322; W tan 3° = 0.10551, so
// yZ = 0.2 - 0.10551 = 0.09449 and y0 = -0.10551.
TEST(IviceZidaTest, TheDefaultSectionByHand)
{
    const CWizardPotporniZid z = Podrazumevani();
    EXPECT_EQ(1, z.IspravnaGeometrija());
    EXPECT_NEAR(0.4469, z.DajXVrhaPrednjeStrane(), 1e-4);
    EXPECT_NEAR(0.8132, z.DajXPodnozjaZadnjeStrane(), 1e-4);
    // The height of the foot involves no angle, hence the much tighter tolerance than for its
    // neighbours.
    EXPECT_NEAR(0.35, z.DajYPodnozjaZadnjeStrane(), 1e-12);
    EXPECT_NEAR(2.0132, z.DajSirinuStope(), 1e-4);
    EXPECT_NEAR(0.0945, z.DajYVrhaZadnjegKraja(), 1e-4);
    EXPECT_NEAR(-0.1055, z.DajYDnaZadnjegKraja(), 1e-4);
    // Clockwise from the toe's front face, each edge starting where the last ended.
    OcekujIvicu(z, 0, 0, 0, 0, 0.15);
    OcekujIvicu(z, 1, 0, 0.15, 0.2, 0.28);
    OcekujIvicu(z, 2, 0.2, 0.28, 0.44686, 1.68);
    OcekujIvicu(z, 3, 0.44686, 1.68, 0.69686, 1.68);
    OcekujIvicu(z, 4, 0.69686, 1.68, 0.81322, 0.35);
    OcekujIvicu(z, 5, 0.81322, 0.35, 2.01322, 0.09449);
    OcekujIvicu(z, 6, 2.01322, 0.09449, 2.01322, -0.10551);
    // The last edge ends at (0, 0), where edge 0 starts, so the outline is closed.
    OcekujIvicu(z, 7, 2.01322, -0.10551, 0, 0);
    for (int tip : {-1, 8})
    {
        // Numbers just outside 0 to 7 must leave the caller's segment alone. The 7s and 8s are
        // marks that would change if GetEdge wrote anything into it.
        CDuz2d d(CTacka2d(7, 7), CTacka2d(8, 8));
        z.GetEdge(d, tip);
        EXPECT_EQ(7.0, d.GetTeme1().GetX()) << tip;
        EXPECT_EQ(8.0, d.GetTeme2().GetY()) << tip;
    }
}

// Vertical faces: xA = LP = 0.2, xB = 0.45, W = 1.65, W tan 3° = 0.08647.
// A base rising toward the heel (C = -3°): y0 = +0.10551, yZ = 0.30551.
TEST(IviceZidaTest, TwoMoreWallsByHand)
{
    CWizardPotporniZid z = Podrazumevani();
    z.PostaviUgaoPrednjeStrane(90 * kStepen);
    z.PostaviUgaoZadnjeStrane(90 * kStepen);
    EXPECT_EQ(1, z.IspravnaGeometrija());
    OcekujIvicu(z, 2, 0.2, 0.28, 0.2, 1.68);
    OcekujIvicu(z, 4, 0.45, 1.68, 0.45, 0.35);
    // With a vertical back face the width is the plain sum 0.2 + 0.25 + 1.2 = 1.65, so it is held
    // to 1e-9.
    EXPECT_NEAR(1.65, z.DajSirinuStope(), 1e-9);
    EXPECT_NEAR(0.2 - 0.08647, z.DajYVrhaZadnjegKraja(), 1e-4);

    // Starting again from the factory wall drops the two vertical faces; the next hand values
    // count on the sloped ones.
    z = Podrazumevani();
    // The slope of the base moves heights only: the width stays 2.01322, while the heel's end goes
    // from 0.10551 below the origin to 0.10551 above it.
    z.PostaviNagibStope(-3 * kStepen);
    EXPECT_EQ(1, z.IspravnaGeometrija());
    OcekujIvicu(z, 6, 2.01322, 0.30551, 2.01322, 0.10551);
    OcekujIvicu(z, 7, 2.01322, 0.10551, 0, 0);
}

TEST(IviceZidaTest, SectionsThatAreNotValid)
{
    struct Slucaj
    {
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer.
        const char* opis;
        void (*izmeni)(CWizardPotporniZid&);
        int ispravna;
    };
    // Stored past the setters' checks, which refuse an invalid section.
    const Slucaj slucajevi[] = {
        {"back face 0.01 high", [](CWizardPotporniZid& z) { UpisiPresek(z, bpHZ2, 1.67); }, 0},
        {"back face exactly 0.02 high", [](CWizardPotporniZid& z) { UpisiPresek(z, bpHZ2, 1.66); }, 1},
        {"foot of the back face below the base", [](CWizardPotporniZid& z) { UpisiPresek(z, bpHZ2, -0.2); },
         0},
        {"foot of the back face on the base",
         [](CWizardPotporniZid& z)
         {
             // The base must be flat for the stored height to be the height above the base. With
             // the factory slope of 3° the base under this foot would lie about 0.044 below zero,
             // and a foot at 0 would still be above it.
             UpisiPresek(z, bpC, 0);
             UpisiPresek(z, bpHZ2, 0);
         },
         0},
        {"foot 0.015 above a flat base",
         [](CWizardPotporniZid& z)
         {
             // Together with the next row this brackets the least height of the foot above the
             // base: 0.015 is refused, 0.025 accepted.
             UpisiPresek(z, bpC, 0);
             UpisiPresek(z, bpHZ2, 0.015);
         },
         0},
        {"foot 0.025 above a flat base",
         [](CWizardPotporniZid& z)
         {
             UpisiPresek(z, bpC, 0);
             UpisiPresek(z, bpHZ2, 0.025);
         },
         1},
        {"no heel, its top above the foot",
         [](CWizardPotporniZid& z)
         {
             // Without a heel its top lies on the vertical through the foot. A height of 1.0 less
             // the base's drop of about 0.043 gives 0.957, above the foot at 0.35; the factory 0.2
             // gives about 0.157, below it, which the last row accepts.
             UpisiPresek(z, bpLZ, 0);
             UpisiPresek(z, bpHZ, 1.0);
         },
         0},
        {"no heel, its top below the foot", [](CWizardPotporniZid& z) { UpisiPresek(z, bpLZ, 0); }, 1},
    };
    for (const Slucaj& c : slucajevi)
    {
        CWizardPotporniZid z = Podrazumevani();
        c.izmeni(z);
        EXPECT_EQ(c.ispravna, z.IspravnaGeometrija()) << c.opis;
    }
}

TEST(IviceZidaTest, AMovedSegmentGoesIntoTheConcrete)
{
    // The segment runs upward and a positive distance moves it to its right, to x = 0.5. On an
    // outline walked clockwise the right-hand side is the inside.
    CDuz2d d(CTacka2d(0, 0), CTacka2d(0, 2));
    CWizardPotporniZid::PomeriDuz(d, 0.5);
    EXPECT_NEAR(0.5, d.GetTeme1().GetX(), 1e-12);
    EXPECT_NEAR(2.0, d.GetTeme2().GetY(), 1e-12);
    // A segment without length has no direction to move across, so it must stay where it is.
    CDuz2d prazna(CTacka2d(1, 1), CTacka2d(1, 1));
    CWizardPotporniZid::PomeriDuz(prazna, 0.5);
    EXPECT_EQ(1.0, prazna.GetTeme1().GetX());
}

TEST(IviceZidaTest, EdgesGoToTheirGroupsInOrder)
{
    struct Slucaj
    {
        const char* opis;
        void (*izmeni)(CWizardPotporniZid&);
        // Groups overlap: in the first row edges 1 and 2 stand in both g1 and g3, and edge 5 in
        // both g2 and g3. An edge without length drops out of every group that would hold it.
        std::vector<int> g1, g2, g3, g4;
    };
    const Slucaj slucajevi[] = {
        {"every edge with a length", [](CWizardPotporniZid&) {}, {0, 1, 2}, {4, 5, 6}, {1, 2, 3, 5}, {7}},
        {"edge 1 without length",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaPrednjegKraja(0);
             // The toe's top now ends at the height where its front face ends, 0.15, and has no
             // horizontal length either, so both ends of edge 1 coincide.
             z.PostaviVisinaPrednjegKraja2(0.15);
         },
         {0, 2},
         {4, 5, 6},
         {2, 3, 5},
         {7}},
        {"edge 5 without length",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaZadnjegKraja(0);
             z.PostaviNagibStope(0);
             // With no heel length and a flat base, a heel as high as the foot, 0.35, brings both
             // ends of edge 5 together.
             z.PostaviVisinaZadnjegKraja(0.35);
         },
         {0, 1, 2},
         {4, 6},
         {1, 2, 3},
         {7}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = Podrazumevani();
        c.izmeni(z);
        // Whatever the arrays held goes first.
        OCArray<CDuz> g1, g2, g3, g4;
        // The placeholder starts at z = 3, so one left behind would also fail the z check in
        // Ivice.
        for (OCArray<CDuz>* g : {&g1, &g2, &g3, &g4})
            g->Add(CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6)));
        z.DajIviceZaKotiranje(g1, g2, g3, g4);
        EXPECT_EQ(c.g1, Ivice(z, g1));
        EXPECT_EQ(c.g2, Ivice(z, g2));
        EXPECT_EQ(c.g3, Ivice(z, g3));
        EXPECT_EQ(c.g4, Ivice(z, g4));
    }
}
} // namespace IviceZidaTests

namespace IviceZidaTests
{
namespace
{
// Joins consecutive points, so n points give n - 1 segments and a single point gives none. The
// line is closed only if the caller repeats the first point at the end.
CPoliLinija2d Linija(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d p;
    // Points into the list's own storage, which outlives this call.
    const CTacka2d* prethodna = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (prethodna) p.DodajSegment(CDuz2d(*prethodna, t), CToler::gDefltTol, true);
        prethodna = &t;
    }
    return p;
}
} // namespace

TEST(IviceZidaTest, TheLimiterOfTheBottomZone)
{
    struct Slucaj
    {
        const char* opis;
        int bUvek;
        int vrsta;
        double sloj;
        double ocekivaniSloj;
    };
    const Slucaj slucajevi[] = {
        {"a cover that folds the toe", 1, 0, 0.2, 0.01},
        {"bars and no switch: nothing", 0, 0, 0.2, 0.2},
        {"a mesh without the switch", 0, 1, 0.2, 0.01},
        {"the default cover", 1, 0, 0.02, 0.02},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = Podrazumevani();
        z.PostaviD1(0.4);
        z.PostaviD2(0.5);
        z.PostaviVrstaArmDonjeZone(c.vrsta);
        UpisiSlojStope(z, c.sloj);
        z.OgraniciDuzineDonjeZone(c.bUvek);
        EXPECT_EQ(c.ocekivaniSloj, z.DajZastitniSlojStope());
        // Legs of 0.4 and 0.5 fit, so they must come through unchanged even when the cover is
        // reduced.
        EXPECT_EQ(0.4, z.DajD1());
        EXPECT_EQ(0.5, z.DajD2());
    }
    // Legs longer than the footing end where the inner outline does.
    CWizardPotporniZid z = Podrazumevani();
    // Far beyond the footing's width of about 2.013. The bounds below only show that the legs were
    // cut, not to what exact length.
    z.PostaviD1(10);
    z.PostaviD2(10);
    z.PostaviZastitniSlojStope(0.02);
    z.OgraniciDuzineDonjeZone(1);
    EXPECT_EQ(0.02, z.DajZastitniSlojStope());
    EXPECT_GT(z.DajD1(), 0.4);
    EXPECT_LT(z.DajD1(), 2.0);
    EXPECT_GT(z.DajD2(), 0.5);
    EXPECT_LT(z.DajD2(), 2.0);
}

TEST(IviceZidaTest, WithoutTheToesTopTheInnerOutlineHasSevenSides)
{
    CWizardPotporniZid z = Podrazumevani();
    z.PostaviDuzinaPrednjegKraja(0);
    z.PostaviVisinaPrednjegKraja2(0.15);
    CPoliLinija2d unutra;
    ASSERT_TRUE(z.DajUnutrasnjuKonturu(unutra, 0.02));
    EXPECT_EQ(7, unutra.BrojSegmenata());
    // The outline from the first call is passed in again: a count of 8, not 15, shows that the old
    // sides are replaced.
    ASSERT_TRUE(Podrazumevani().DajUnutrasnjuKonturu(unutra, 0.02));
    EXPECT_EQ(8, unutra.BrojSegmenata());
    EXPECT_EQ(2, unutra.TackaPripadaKonturi(CTacka2d(1.0, 0.1), CToler::gDefltTol));
    // At x = 1 the base lies at about -0.0524, so this point is only some 0.005 above it, within
    // the 0.02 cover and hence outside the inner outline.
    EXPECT_EQ(0, unutra.TackaPripadaKonturi(CTacka2d(1.0, 0.005 - 0.0525), CToler::gDefltTol));
}

TEST(IviceZidaTest, LengthInsideAContour)
{
    const CPoliLinija2d kvadrat = Linija({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    // One segment, inside or out: its length.
    EXPECT_DOUBLE_EQ(0.5,
                     CWizardPotporniZid::DajDuzinuUnutarKonture(kvadrat, Linija({{0.2, 0.5}, {0.7, 0.5}})));
    // Only 0.5 of this segment lies in the square, yet the full 3.0 is expected.
    EXPECT_DOUBLE_EQ(3.0,
                     CWizardPotporniZid::DajDuzinuUnutarKonture(kvadrat, Linija({{0.5, 0.5}, {3.5, 0.5}})));
    // The first segment is not tested: the chord from node 0 to the last node.
    EXPECT_DOUBLE_EQ(std::hypot(1.0, 0.4), CWizardPotporniZid::DajDuzinuUnutarKonture(
                                               kvadrat, Linija({{-1, 0.5}, {0.5, 0.5}, {0, 0.9}})));
    // The second segment's midpoint outside: the chord to node 1.
    EXPECT_DOUBLE_EQ(0.5, CWizardPotporniZid::DajDuzinuUnutarKonture(
                              kvadrat, Linija({{0.5, 0.5}, {1, 0.5}, {2, 0.5}, {2, 2}})));
}

TEST(IviceZidaTest, WhereTheFacesContinueBelowTheWall)
{
    struct Slucaj
    {
        const char* opis;
        void (*izmeni)(CWizardPotporniZid&);
        // The numbers fit the edges' starting points. In front the answer steps back from 2 to 1
        // when edge 1 has no length, and at the back it steps on from 5 to 6 when edge 5 has none.
        int prednja, zadnja;
    };
    const Slucaj slucajevi[] = {
        {"the defaults", [](CWizardPotporniZid&) {}, 2, 5},
        {"no toe top, a sloped front face",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaPrednjegKraja(0);
             z.PostaviVisinaPrednjegKraja2(0.15);
         },
         1, 5},
        {"no toe top, a vertical front face",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaPrednjegKraja(0);
             z.PostaviVisinaPrednjegKraja2(0.15);
             // With no toe length a vertical front face lies on x = 0 in line with edge 0, so it
             // continues down to the start of that edge.
             z.PostaviUgaoPrednjeStrane(90 * kStepen);
         },
         0, 5},
        {"no heel top, a sloped back face",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaZadnjegKraja(0);
             z.PostaviNagibStope(0);
             z.PostaviVisinaZadnjegKraja(0.35);
         },
         2, 6},
        {"no heel top, a vertical back face",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaZadnjegKraja(0);
             z.PostaviNagibStope(0);
             z.PostaviVisinaZadnjegKraja(0.35);
             // A vertical back face lines up with edge 6, the heel's end, and so reaches the start
             // of edge 7 at the base.
             z.PostaviUgaoZadnjeStrane(90 * kStepen);
         },
         2, 7},
    };
    for (const Slucaj& c : slucajevi)
    {
        CWizardPotporniZid z = Podrazumevani();
        c.izmeni(z);
        EXPECT_EQ(c.prednja, z.DajNastavakPrednjeStrane()) << c.opis;
        EXPECT_EQ(c.zadnja, z.DajNastavakZadnjeStrane()) << c.opis;
    }
}
} // namespace IviceZidaTests
