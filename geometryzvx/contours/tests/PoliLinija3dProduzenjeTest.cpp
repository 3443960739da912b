/*
 * Runs the operations that trim, extend, split, resize and rebuild a 3D polyline and compares
 * their return values and resulting nodes with worked-out ones. Most tests walk a table of cases
 * on fresh polylines from P(), Polukrug() or Linije(), so no case sees the changes of another. A
 * refused operation is expected to leave the polyline as it was. Where arcs are involved,
 * SredinaLuka or the arc count is checked too, since nodes alone do not tell an arc from its
 * chord. The message box log is state shared beyond a single test, so ZameniSegment clears it
 * before and after use.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace PoliLinija3dProduzenjeTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// (0,0,0)-(4,0,0)-(4,6,0): two lines, length 10.
CPoliLinija3d P()
{
    return Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 6, 0)});
}

// The upper half of the unit circle from (1,0,0) to (-1,0,0).
CPoliLinija3d Polukrug()
{
    CPoliLinija3d p;
    // EXPECT_EQ, because the ASSERT macros return without a value and do not compile in a function
    // that returns one. After a failed add the test therefore goes on with whatever p holds.
    EXPECT_EQ(1, p.DodajSegment(Luk3(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)), TPL_KRAJ, 0, tol));
    return p;
}

// The angle is in radians from the x axis. On Polukrug() a parameter t lies at angle t * pi, so
// 0.5 is (0,1,0), and a negative angle lies before its start.
CTacka NaKrugu(double ugao, double r = 1)
{
    return CTacka(r * std::cos(ugao), r * std::sin(ugao), 0);
}

// The middle point of the only arc of p.
CTacka SredinaLuka(CPoliLinija3d const& p)
{
    CDuz duz;
    CLuk luk;
    // The return value tells which of the two outputs was filled. The check does not stop the
    // function, so if segment 0 is a line the point returned below means nothing.
    EXPECT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(0, duz, luk, tol));
    return luk.SrednjaTacka();
}

struct Slucaj
{
    const char* ime;
    // Gets a copy it may change and hands back the operation's own result, which is compared with
    // uspeh.
    std::function<bool(CPoliLinija3d&)> radnja;
    bool uspeh;
    std::vector<CTacka> cvorovi; // when it fails: the polyline unchanged
};

// Each row works on its own copy of pocetna, so the order of rows does not matter. A row with
// uspeh false is compared with pocetna by ==, which also looks at segment kinds and arc middle
// points; its cvorovi are not read and may stay empty.
void Proveri(CPoliLinija3d const& pocetna, std::vector<Slucaj> const& slucajevi)
{
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p(pocetna);
        EXPECT_EQ(s.uspeh, s.radnja(p)) << s.ime;
        if (s.uspeh)
            EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.ime;
        else
            EXPECT_TRUE(p == pocetna) << s.ime;
    }
}
} // namespace

// Trimming at one or two normalised parameters and extending to a point or by a fraction.
TEST(PoliLinija3dProduzenje, SkratiIProduzi)
{
    // Parameters are fractions of the whole length 10: 0.2 is length 2, at (2,0,0); 0.4 is the
    // joint A; 0.8 is length 8, 4 up the second line, at (4,4,0). With one parameter the flag true
    // removes the start and false the end. With two, true removes the stretch between them and
    // joins the remaining pieces with a segment from (2,0,0) to (4,4,0), while false keeps that
    // stretch. The order of the two does not matter.
    const CTacka O(0, 0, 0), A(4, 0, 0), B(4, 6, 0);
    // Produzi with a number extends the start when it is below 0 and the end when it is above 1.
    // So -0.5 moves the start back by 0.5 * 10 = 5 to (-5,0,0), and 1.5 moves the end on by the
    // same 5, from (4,6,0) to (4,11,0).
    Proveri(
        P(),
        {
            {"cut end at 0.2",
             [](CPoliLinija3d& p) { return p.Skrati(false, 0.2, tol); },
             true,
             {O, {2, 0, 0}}},
            {"cut start at 0.2",
             [](CPoliLinija3d& p) { return p.Skrati(true, 0.2, tol); },
             true,
             {{2, 0, 0}, A, B}},
            {"cut end at the joint",
             [](CPoliLinija3d& p) { return p.Skrati(false, 0.4, tol); },
             true,
             {O, A}},
            {"cut start at the joint",
             [](CPoliLinija3d& p) { return p.Skrati(true, 0.4, tol); },
             true,
             {A, B}},
            {"cut at 0", [](CPoliLinija3d& p) { return p.Skrati(false, 0, tol); }, false, {}},
            {"cut at 1", [](CPoliLinija3d& p) { return p.Skrati(true, 1, tol); }, false, {}},
            {"cut out the middle",
             [](CPoliLinija3d& p) { return p.Skrati(true, 0.2, 0.8, tol); },
             true,
             {O, {2, 0, 0}, {4, 4, 0}, B}},
            {"cut out, parameters swapped",
             [](CPoliLinija3d& p) { return p.Skrati(true, 0.8, 0.2, tol); },
             true,
             {O, {2, 0, 0}, {4, 4, 0}, B}},
            {"keep the middle",
             [](CPoliLinija3d& p) { return p.Skrati(false, 0.2, 0.8, tol); },
             true,
             {{2, 0, 0}, A, {4, 4, 0}}},
            {"keep, parameters swapped",
             [](CPoliLinija3d& p) { return p.Skrati(false, 0.8, 0.2, tol); },
             true,
             {{2, 0, 0}, A, {4, 4, 0}}},
            {"two cuts, one at 0", [](CPoliLinija3d& p) { return p.Skrati(true, 0, 0.5, tol); }, false, {}},
            {"two equal cuts", [](CPoliLinija3d& p) { return p.Skrati(false, 0.3, 0.3, tol); }, false, {}},
            {"start to a point before it",
             [](CPoliLinija3d& p) { return p.Produzi(true, CTacka(-3, 0, 0), tol); },
             true,
             {{-3, 0, 0}, A, B}},
            {"start back to a point on it",
             [](CPoliLinija3d& p) { return p.Produzi(true, CTacka(2, 0, 0), tol); },
             true,
             {{2, 0, 0}, A, B}},
            {"end back to a point on it",
             [](CPoliLinija3d& p) { return p.Produzi(false, CTacka(4, 2, 0), tol); },
             true,
             {O, A, {4, 2, 0}}},
            {"end back to the joint",
             [](CPoliLinija3d& p) { return p.Produzi(false, CTacka(4, 0, 0), tol); },
             true,
             {O, A}},
            // Nothing would be left.
            {"start to the last node",
             [](CPoliLinija3d& p) { return p.Produzi(true, CTacka(4, 6, 0), tol); },
             false,
             {}},
            {"end to the first node",
             [](CPoliLinija3d& p) { return p.Produzi(false, CTacka(0, 0, 0), tol); },
             false,
             {}},
            {"end to a point out of reach",
             [](CPoliLinija3d& p) { return p.Produzi(false, CTacka(7, 7, 0), tol); },
             false,
             {}},
            {"start by half the length",
             [](CPoliLinija3d& p) { return p.Produzi(-0.5, tol); },
             true,
             {{-5, 0, 0}, A, B}},
            {"end by half the length",
             [](CPoliLinija3d& p) { return p.Produzi(1.5, tol); },
             true,
             {O, A, {4, 11, 0}}},
            {"parameter inside", [](CPoliLinija3d& p) { return p.Produzi(0.5, tol); }, false, {}},
        });
}

// An arc at the end is cut and extended along its circle, its middle point following.
TEST(PoliLinija3dProduzenje, LukNaKraju)
{
    CPoliLinija3d p = Polukrug();
    // Half of the sweep pi is left, so the arc ends at pi / 2 and its middle point moves from pi /
    // 2 to pi / 4.
    ASSERT_TRUE(p.Skrati(false, 0.5, tol));
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(1, 0, 0), CTacka(0, 1, 0)}));
    EXPECT_TRUE(SredinaLuka(p).IsEqual(NaKrugu(pi / 4), tol));

    p = Polukrug();
    // The start goes back by a quarter of the length, from angle 0 to -pi / 4. The arc now runs
    // from -pi / 4 to pi, with its middle at 3 * pi / 8.
    ASSERT_TRUE(p.Produzi(-0.25, tol));
    EXPECT_TRUE(Cvorovi3d(p, {NaKrugu(-pi / 4), CTacka(-1, 0, 0)}));
    EXPECT_TRUE(SredinaLuka(p).IsEqual(NaKrugu(3 * pi / 8), tol));

    p = Polukrug();
    // An arc cannot run to infinity as a line can. It grows along its circle until its end is 100
    // point tolerances of arc length from its start, so the two do not meet, and it stays a single
    // arc.
    p.ProduziDoBeskonacnosti(false, tol);
    EXPECT_EQ(1, p.BrojLukova());
    EXPECT_NEAR(2 * pi - 100 * tol.GetTackaToler(), p.Duzina(), 1e-6); // just short of the full circle
    EXPECT_TRUE(p.GetCvor(0).IsEqual(CTacka(1, 0, 0), tol));
}

// A closed polyline is never extended or trimmed.
TEST(PoliLinija3dProduzenje, ZatvorenaSeNeMenja)
{
    // The last node repeats the first, which is what makes the polyline closed.
    const CPoliLinija3d pravougaonik =
        Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0), CTacka(0, 2, 0), CTacka(0, 0, 0)});
    // Calls of the same kinds succeed on the open P() in SkratiIProduzi, so the refusals here come
    // from the closure and not from the arguments.
    const std::function<bool(CPoliLinija3d&)> radnje[] = {
        [](CPoliLinija3d& p) { return p.Produzi(true, CTacka(-1, 0, 0), tol); },
        [](CPoliLinija3d& p) { return p.Produzi(false, CTacka(2, 0, 0), tol); },
        [](CPoliLinija3d& p) { return p.Produzi(-0.5, tol); },
        [](CPoliLinija3d& p) { return p.Produzi(1.5, tol); },
        [](CPoliLinija3d& p) { return p.Skrati(true, 0.5, tol); },
        [](CPoliLinija3d& p) { return p.Skrati(false, 0.2, 0.6, tol); },
        [](CPoliLinija3d& p) { return p.Skrati(true, 0.2, 0.6, tol); },
    };
    for (size_t i = 0; i < std::size(radnje); i++)
    {
        CPoliLinija3d p(pravougaonik);
        EXPECT_FALSE(radnje[i](p)) << i;
        EXPECT_TRUE(p == pravougaonik) << i;
    }
}

// The stretch between two lengths; a start on a node gives no empty piece.
TEST(PoliLinija3dProduzenje, DajPodPoliLiniju3d)
{
    const struct
    {
        // Lengths along the polyline, not fractions. Values outside 0 to 10 are cut to the ends:
        // -1 to 20 gives the whole polyline, and 10 to 12 leaves nothing, which still counts as
        // success.
        double od, doDuzine;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {2, 8, {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}}},
        {4, 8, {{4, 0, 0}, {4, 4, 0}}},
        {-1, 20, {{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}},
        {10, 12, {}},
    };
    for (auto const& s : slucajevi)
    {
        // Filled beforehand with an unrelated line, to show that the output is replaced and not
        // added to, also when the piece is empty.
        CPoliLinija3d deo = Linije({CTacka(9, 9, 9), CTacka(9, 9, 8)});
        EXPECT_EQ(1, P().DajPodPoliLiniju3d(s.od, s.doDuzine, deo, tol)) << s.od;
        EXPECT_TRUE(Cvorovi3d(deo, s.cvorovi)) << s.od;
    }
    // An arc piece keeps its circle.
    CPoliLinija3d deo;
    // On the unit circle length equals angle, so the piece runs from pi / 4 to 3 * pi / 4 and its
    // middle is the top of the circle.
    EXPECT_EQ(1, Polukrug().DajPodPoliLiniju3d(pi / 4, 3 * pi / 4, deo, tol));
    EXPECT_TRUE(Cvorovi3d(deo, {NaKrugu(pi / 4), NaKrugu(3 * pi / 4)}));
    EXPECT_TRUE(SredinaLuka(deo).IsEqual(CTacka(0, 1, 0), tol));
    // The polyline itself may receive the piece.
    CPoliLinija3d p = P();
    // Source and output are one object here, so the output must not be emptied before the stretch
    // has been read from it.
    EXPECT_EQ(1, p.DajPodPoliLiniju3d(2, 8, p, tol));
    EXPECT_TRUE(Cvorovi3d(p, {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}}));
}

// Two parts before a segment: -1 splits after the last, an index out of range does nothing.
TEST(PoliLinija3dProduzenje, RastaviNa2Dela)
{
    const CTacka O(0, 0, 0), A(4, 0, 0), B(4, 6, 0), X(9, 9, 0), Y(9, 8, 0);
    const struct
    {
        // Index of the segment that opens the second part. P() has segments 0 and 1, so 2 and -2
        // are out of range, while 0 leaves the first part empty.
        int k;
        std::vector<CTacka> prvi, drugi;
    } slucajevi[] = {
        {1, {O, A}, {A, B}}, {-1, {O, A, B}, {}},  {0, {}, {O, A, B}},
        {2, {X, Y}, {X, Y}}, {-2, {X, Y}, {X, Y}},
    };
    for (auto const& s : slucajevi)
    {
        // Both parts start as the line X-Y. This separates a part that was emptied (k = 0 or -1)
        // from one that was not touched (k = 2 or -2).
        CPoliLinija3d prvi = Linije({X, Y}), drugi = Linije({X, Y});
        P().RastaviNa2Dela(s.k, &prvi, &drugi);
        EXPECT_TRUE(Cvorovi3d(prvi, s.prvi)) << s.k;
        EXPECT_TRUE(Cvorovi3d(drugi, s.drugi)) << s.k;
    }
    CPoliLinija3d p = P();
    // A null part is skipped, and the polyline being split may itself receive the other part.
    p.RastaviNa2Dela(1, nullptr, &p);
    EXPECT_TRUE(Cvorovi3d(p, {A, B}));
}

// A node inserted inside a segment; nothing too near a node or off the polyline.
TEST(PoliLinija3dProduzenje, PodeliSegment)
{
    const struct
    {
        CTacka tacka;
        // 1 when a node was inserted, 0 when not. The point 0.0005 from the joint is taken as the
        // joint itself and gives 0.
        int rezultat;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {{2, 0, 0}, 1, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 6, 0}}},
        {{4, 3, 0}, 1, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, 6, 0}}},
        {{4, 0, 0}, 0, {}},
        {{4, 0.0005, 0}, 0, {}},
        {{5, 5, 0}, 0, {}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = P();
        EXPECT_EQ(s.rezultat, p.PodeliSegment(s.tacka, tol)) << s.tacka.GetX() << " " << s.tacka.GetY();
        // Rows with result 0 have no nodes of their own; they are compared with the nodes of P().
        EXPECT_TRUE(s.rezultat ? Cvorovi3d(p, s.cvorovi) : Cvorovi3d(p, {{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}));
    }
    CPoliLinija3d luk = Polukrug();
    ASSERT_EQ(1, luk.PodeliSegment(CTacka(0, 1, 0), tol));
    EXPECT_TRUE(Cvorovi3d(luk, {CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)}));
    // Both halves must still be arcs; the node check above would also pass if they had become
    // chords.
    EXPECT_EQ(2, luk.BrojLukova());
}

// The replacement segment is placed at its node and the rest follows its end.
TEST(PoliLinija3dProduzenje, ZameniSegment)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 6, 0), CTacka(0, 6, 0)});
    CPoliLinija3d q(p);
    // The segment shrinks from 6 to 3, so its end moves by (0,-3,0) and the last node goes with
    // it, from (0,6,0) to (0,3,0).
    EXPECT_TRUE(q.ZameniSegment(1, CDuz(CTacka(4, 0, 0), CTacka(4, 3, 0)), tol));
    EXPECT_TRUE(Cvorovi3d(q, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}));
    // Given elsewhere, it is moved to its node.
    q = p;
    // The replacement is shifted by (-6,-10,0) to begin at (4,0,0) and keeps its direction, ending
    // at (6,0,0). The old end was (4,6,0), so the tail is shifted by (2,-6,0) and not turned:
    // (0,6,0) becomes (2,0,0).
    EXPECT_TRUE(q.ZameniSegment(1, CDuz(CTacka(10, 10, 0), CTacka(12, 10, 0)), tol));
    EXPECT_TRUE(Cvorovi3d(q, {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {2, 0, 0}}));
    // The first one stays where it is given.
    q = p;
    // With no node before it to fit, the segment is taken as given. Its end lies (-2,1,0) from the
    // old one, and the later nodes shift by that much.
    EXPECT_TRUE(q.ZameniSegment(0, CDuz(CTacka(0, 1, 0), CTacka(2, 1, 0)), tol));
    EXPECT_TRUE(Cvorovi3d(q, {{0, 1, 0}, {2, 1, 0}, {2, 7, 0}, {-2, 7, 0}}));
    // An empty replacement is refused with the internal warning and loses nothing.
    os::ClearMessageBoxLog();
    // The answer has to be queued before the call, because the warning is raised inside it. The
    // log is cleared first so that the count of 1 below is this warning alone.
    os::PushMessageBoxAnswer(IDYES);
    q = p;
    EXPECT_FALSE(q.ZameniSegment(1, CDuz(CTacka(1, 1, 0), CTacka(1, 1, 0)), tol));
    EXPECT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_TRUE(q == p);
    os::ClearMessageBoxLog();
}

// Moving a node drops what follows it; an arc before it goes through the new end or is dropped.
TEST(PoliLinija3dProduzenje, PomeriCvor)
{
    // Moving node 1 also drops (4,6,0), and moving node 0 leaves nothing, yet both return 1.
    // Moving node 2 onto node 1 would give a segment without length, so it returns 0 and the nodes
    // stay.
    const struct
    {
        int i;
        CTacka nova;
        int rezultat;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {2, {5, 0, 0}, 1, {{0, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {1, {1, 1, 0}, 1, {{0, 0, 0}, {1, 1, 0}}},
        {0, {1, 1, 0}, 1, {}},
        {2, {4, 0, 0}, 0, {{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = P();
        EXPECT_EQ(s.rezultat, p.PomeriCvor(s.i, s.nova, tol, 0)) << s.i;
        EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.i;
    }
    CPoliLinija3d luk = Polukrug();
    // With 0 as the last argument the arc is kept and ends at the new point, here on the same
    // circle, so its middle is at pi / 4.
    EXPECT_EQ(1, luk.PomeriCvor(1, CTacka(0, 1, 0), tol, 0));
    EXPECT_TRUE(Cvorovi3d(luk, {CTacka(1, 0, 0), CTacka(0, 1, 0)}));
    EXPECT_TRUE(SredinaLuka(luk).IsEqual(NaKrugu(pi / 4), tol));
    luk = Polukrug();
    // With 1 the arc before the node is dropped instead. It was the only segment, so the polyline
    // ends up empty and the call still returns 1.
    EXPECT_EQ(1, luk.PomeriCvor(1, CTacka(0, 1, 0), tol, 1));
    EXPECT_EQ(0, luk.BrojSegmenata());
}

// A segment gets a new length and the rest follows; the X extent is reached through one segment.
TEST(PoliLinija3dProduzenje, PostaviDuzinu)
{
    CPoliLinija3d p = P();
    // The first line grows from 4 to 6 and the next node shifts by the same 2, from (4,6,0) to
    // (6,6,0).
    EXPECT_EQ(1, p.PostaviDuzinuSegmenta(0, 6, tol));
    EXPECT_TRUE(Cvorovi3d(p, {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}}));
    // An arc keeps its start, start tangent and sweep; its radius scales.
    CPoliLinija3d luk = Polukrug();
    // The length doubles from pi to 2 * pi at the same sweep, so the radius becomes 2. With the
    // start and its tangent fixed, the centre moves to (-1,0,0), which puts the end at (-3,0,0)
    // and the middle at (-1,2,0).
    EXPECT_EQ(1, luk.PostaviDuzinuSegmenta(0, 2 * pi, tol));
    EXPECT_TRUE(Cvorovi3d(luk, {CTacka(1, 0, 0), CTacka(-3, 0, 0)}));
    EXPECT_TRUE(SredinaLuka(luk).IsEqual(CTacka(-1, 2, 0), tol));

    const struct
    {
        const char* ime;
        std::vector<CTacka> pocetna;
        int i;
        // Wanted X extent of the whole polyline, not of the segment. In "part before reaches back"
        // the nodes begin at x = -1, so an extent of 10 puts the end at 9 and the segment gets
        // length 9. An extent of 0.5 is refused, since the part before already spans 1.
        double duzinaX;
        // Matters for a segment running to -x. With 0 its end at x = 0 stays and the part before
        // it moves from x = 4 to 8; with 1 the start stays at 4 and the end goes to -4.
        int zadrziPocetak;
        int rezultat;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"first segment", {{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}, 0, 8, 0, 1, {{0, 0, 0}, {8, 0, 0}, {8, 6, 0}}},
        {"no extent along x", {{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}, 1, 8, 0, 0, {}},
        {"running to -x", {{4, 6, 0}, {4, 0, 0}, {0, 0, 0}}, 1, 8, 0, 1, {{8, 6, 0}, {8, 0, 0}, {0, 0, 0}}},
        {"running to -x, start kept",
         {{4, 6, 0}, {4, 0, 0}, {0, 0, 0}},
         1,
         8,
         1,
         1,
         {{4, 6, 0}, {4, 0, 0}, {-4, 0, 0}}},
        {"part before reaches back",
         {{-1, 1, 0}, {0, 0, 0}, {4, 0, 0}},
         1,
         10,
         0,
         1,
         {{-1, 1, 0}, {0, 0, 0}, {9, 0, 0}}},
        {"part before wider than the extent", {{-1, 1, 0}, {0, 0, 0}, {4, 0, 0}}, 1, 0.5, 0, 0, {}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d q = Linije(s.pocetna);
        EXPECT_EQ(s.rezultat, q.PostaviDuzinuGabaritaPoli(s.i, s.duzinaX, s.zadrziPocetak, tol)) << s.ime;
        // After a refusal the nodes must equal pocetna, so refused rows leave cvorovi empty.
        EXPECT_TRUE(Cvorovi3d(q, s.rezultat ? s.cvorovi : s.pocetna)) << s.ime;
    }
}

} // namespace PoliLinija3dProduzenjeTests
