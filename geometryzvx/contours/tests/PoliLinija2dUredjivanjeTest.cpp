/*
 * Checks how CPoliLinija2d behaves when its segments and nodes are replaced, deleted, moved or
 * divided, when a contour gets a new start, and when short lines are dropped. Most tests are
 * tables: each row names a starting polyline, an edit and the nodes expected afterwards, and a
 * loop runs the edit on a copy so rows cannot affect each other. Edits that should warn go through
 * a helper that uses the global message box log, which it clears before and after a completed
 * check. Results are compared through nodes, arc points and arc indices, since an edit can get the
 * nodes right and still leave an arc point behind.
 */
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace PoliLinija2dUredjivanjeTests
{
namespace
{
using std::numbers::pi;
using S = PoliLinija2dStanje;
// tol is what the edits work with. tacna is far tighter and is used to show that a polyline has
// not changed at all, or that a contour closes on the same point and not merely on a near one.
CToler const& tol = CToler::gDefltTol;
const CToler tacna(1e-12, 1e-12, 1e-12, nullptr);
// Sine and cosine of 45 degrees, so (r2, r2) is the middle of the unit quarter arc from (1, 0) to
// (0, 1).
const double r2 = std::sqrt(0.5);

// (0, 0) to (2, 0) stored as an arc entry through (1, 0), then a line to (2, 2).
CPoliLinija2d SaKolinearnimLukom()
{
    return IzZapisa({{0, 0}, {2, 0, true, 1, 0}, {2, 2}});
}

// Runs edit, which must refuse after exactly one warning with the given text, and checks
// that p is as it was.
void Upozorenje(CPoliLinija2d& p, std::function<bool()> edit, std::wstring const& poruka)
{
    // The copy has to be taken before edit runs, because edit works on p itself through its
    // capture.
    const CPoliLinija2d pre(p);
    os::ClearMessageBoxLog();
    // The answer must be queued before the edit asks for it. It is Yes on purpose: even when told
    // to continue, the edit has to return false.
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_FALSE(edit());
    // A fatal check, because the next line reads entry 0 of the log.
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(poruka + L"\n\nContinue anyway?"));
    EXPECT_EQ(1, p.Jednaki(pre, tacna));
    os::ClearMessageBoxLog();
}

// One row of a table. The edit is stored as a function, so calls with different arguments fit the
// same row type; p is held by value and serves both as the input and, for a refusal, as the
// expected result.
struct Slucaj
{
    const char* ime;
    CPoliLinija2d p;
    std::function<bool(CPoliLinija2d&)> edit;
    bool uspeh;
    std::vector<CTacka2d> cvorovi; // the result; empty for a refusal
};

// Each case edits a copy; a refusal leaves the polyline as it was.
void Proveri(std::vector<Slucaj> const& slucajevi)
{
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        // Non-fatal checks labelled with the case name, so one failing row does not hide those
        // after it.
        EXPECT_EQ(s.uspeh, s.edit(p)) << s.ime;
        if (s.uspeh)
            EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        else
            EXPECT_EQ(1, p.Jednaki(s.p, tacna)) << s.ime;
    }
}
} // namespace

// The end that the new segment shares with the old one decides which side of the polyline follows.
// If the start is shared, the nodes after the segment shift by the movement of its end: (10, 10)
// to (12, 10) is (2, 0), so (0, 10) becomes (2, 10). If the end is shared, the nodes before it
// shift: (10, 10) to (11, 11) takes (0, 0) to (1, 1).
TEST(PoliLinija2dUredjivanje, ZameniSegment)
{
    const CPoliLinija2d otvoren = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The inner lambda captures by value because it outlives this call; references to n, a and b
    // would dangle by the time Proveri runs it.
    auto zameni = [](int n, CTacka2d a, CTacka2d b)
    { return [=](CPoliLinija2d& p) { return p.ZameniSegment(n, CDuz2d(a, b), tol); }; };
    Proveri({
        {"the part after moves",
         otvoren,
         zameni(1, {10, 0}, {12, 10}),
         true,
         {{0, 0}, {10, 0}, {12, 10}, {2, 10}}},
        {"the part before moves",
         otvoren,
         zameni(2, {11, 11}, {0, 10}),
         true,
         {{1, 1}, {11, 1}, {11, 11}, {0, 10}}},
        {"same vertices", otvoren, zameni(1, {10, 0}, {10, 10}), true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"new start of segment 0",
         otvoren,
         zameni(0, {1, 1}, {10, 0}),
         true,
         {{1, 1}, {10, 0}, {10, 10}, {0, 10}}},
        // The moved closing segment would touch segment 0 at (2, 0).
        {"closed square", Kvadrat(), zameni(1, {10, 0}, {12, 10}), false, {}},
    });

    // The stored arc point of a moved arc moves exactly with it.
    CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(p.DodajSegment(Luk({10, 10}, {5, 15}, {0, 10}), tol, false));
    ASSERT_TRUE(p.ZameniSegment(1, CDuz2d(CTacka2d(10, 0), CTacka2d(12, 10)), tol));
    EXPECT_TRUE(Cvorovi(p, {{0, 0}, {10, 0}, {12, 10}, {2, 10}}));
    ASSERT_EQ(1, p.BrojLukova());
    // The arc follows the replaced segment, so its point shifts by the same (2, 0) as its ends:
    // (5, 15) becomes (7, 15).
    EXPECT_TRUE(Blizu(p.GetTackaSaLuka(0), 7, 15));
}

TEST(PoliLinija2dUredjivanje, ZameniSegmentWithoutCommonVertex)
{
    CPoliLinija2d p = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The results of these two calls are dropped. They are made so that cached values exist before
    // the refused edit, which the check of the bits at the end depends on.
    p.ImaSamopresecanja(tol);
    p.GetGabarit();
    // Neither (11, 1) nor (12, 10) is an end of the current segment from (10, 0) to (10, 10), so
    // there is no fixed end to move the rest around.
    Upozorenje(
        p, [&] { return p.ZameniSegment(1, CDuz2d(CTacka2d(11, 1), CTacka2d(12, 10)), tol); },
        L"Wrong argument seg in CPoliLinija2d::ZameniSegment(int n,...)\nSegment has no one common vertex "
        L"with "
        L"current segment");
    // Refused, but its caches are no longer trusted.
    EXPECT_EQ(0xDu, S::Bitovi(p) & 0xDu);
}

// The two deletions close the gap differently. BrisiSegment shifts the rest to the start of the
// deleted segment: without segment 1, (20, 10) moves by (0, -10) to (20, 0). BrisiCvor shifts
// nothing and joins the two neighbours by a line. Deleting an end node just shortens the polyline,
// and one without a segment left becomes empty.
TEST(PoliLinija2dUredjivanje, BrisiSegmentAndBrisiCvor)
{
    const CPoliLinija2d z = Linije({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    auto brisiSegment = [](int n) { return [=](CPoliLinija2d& p) { return p.BrisiSegment(n, tol); }; };
    auto brisiCvor = [](int n) { return [=](CPoliLinija2d& p) { return p.BrisiCvor(n, tol); }; };
    const CPoliLinija2d jedna = Linije({{0, 0}, {10, 0}});
    Proveri({
        {"segment 1", z, brisiSegment(1), true, {{0, 0}, {10, 0}, {20, 0}}},
        {"last segment", z, brisiSegment(2), true, {{0, 0}, {10, 0}, {10, 10}}},
        {"segment 0", z, brisiSegment(0), true, {{0, 0}, {0, 10}, {10, 10}}},
        {"only segment", jedna, brisiSegment(0), true, {}},
        {"a closed square opens", Kvadrat(), brisiSegment(3), true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"inner node", z, brisiCvor(2), true, {{0, 0}, {10, 0}, {20, 10}}},
        {"first node", z, brisiCvor(0), true, {{10, 0}, {10, 10}, {20, 10}}},
        {"last node", z, brisiCvor(3), true, {{0, 0}, {10, 0}, {10, 10}}},
        {"node of one segment", jedna, brisiCvor(1), true, {}},
        // The new line runs back over segment 0.
        {"line back onto a node", Linije({{0, 0}, {10, 0}, {20, 0}, {0, 0.00001}}), brisiCvor(2), false, {}},
    });

    // Both neighbours of the node, arc or line, become one line.
    CPoliLinija2d p = LukPaDuz();
    ASSERT_TRUE(p.BrisiCvor(1, tol));
    EXPECT_TRUE(Cvorovi(p, {{0, 0}, {2, 0}}));
    EXPECT_EQ(0, p.BrojLukova());
}

// In a closed contour the first and last nodes are the same point, so deleting node 0 or node 4 of
// the square must give the same result: it starts at the old node 1 and closes there again. An
// inner node is dropped without touching the ends. A triangle is refused, as only two distinct
// nodes would remain.
TEST(PoliLinija2dUredjivanje, BrisiCvorZatvoreneKonture)
{
    auto brisi = [](int n) { return [=](CPoliLinija2d& p) { return p.BrisiCvorZatvoreneKonture(n, tol); }; };
    const CPoliLinija2d trougao = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    Proveri({
        {"node 0", Kvadrat(), brisi(0), true, {{10, 0}, {10, 10}, {0, 10}, {10, 0}}},
        {"closing node", Kvadrat(), brisi(4), true, {{10, 0}, {10, 10}, {0, 10}, {10, 0}}},
        {"inner node", Kvadrat(), brisi(2), true, {{0, 0}, {10, 0}, {0, 10}, {0, 0}}},
        {"triangle", trougao, brisi(0), false, {}},
    });
    CPoliLinija2d p = Kvadrat();
    ASSERT_TRUE(p.BrisiCvorZatvoreneKonture(0, tol));
    EXPECT_TRUE(p.GetCvor(0).IsEqual(p.GetZadnjiCvor(), tacna));
    // An open polyline (a stored area can hold one as its boundary) is refused.
    CPoliLinija2d otvorena = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Upozorenje(
        otvorena, [&] { return otvorena.BrisiCvorZatvoreneKonture(0, tol); },
        L"The polyline is not closed in CPoliLinija2d::BrisiCvorZatvoreneKonture(int n,...)");
}

// Unlike BrisiSegment, this leaves the remaining nodes where they are. The end node of the segment
// goes and its start is joined to the next node: on the open polyline, removing segment 0 gives
// (0, 0), (10, 10), (20, 10), while BrisiSegment gives (0, 0), (0, 10), (10, 10). For the last
// segment of a contour the end node is also the first one, so the contour then starts and closes
// at (0, 10).
TEST(PoliLinija2dUredjivanje, IzbaciSegment)
{
    auto izbaci = [](int n) { return [=](CPoliLinija2d& p) { return p.IzbaciSegment(n, tol); }; };
    const CPoliLinija2d z = Linije({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    Proveri({
        {"inner segment of a contour", Kvadrat(), izbaci(1), true, {{0, 0}, {10, 0}, {0, 10}, {0, 0}}},
        {"last segment of a contour", Kvadrat(), izbaci(3), true, {{0, 10}, {10, 0}, {10, 10}, {0, 10}}},
        {"first segment of a contour", Kvadrat(), izbaci(0), true, {{0, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {"last segment of an open polyline", z, izbaci(2), true, {{0, 0}, {10, 0}, {10, 10}}},
        {"first segment of an open polyline", z, izbaci(0), true, {{0, 0}, {10, 10}, {20, 10}}},
    });
}

// A node may not land on its neighbour, as the segment between them would have no length. Node 0
// of a contour takes the closing node along, so node N-2 counts as a neighbour too: moving node 0
// of the square to (0, 10) would collapse the closing segment. The reverse does not hold: moving
// the closing node leaves node 0 in place and opens the contour.
TEST(PoliLinija2dUredjivanje, PomeriCvorLines)
{
    auto pomeri = [](int n, CTacka2d p)
    { return [=](CPoliLinija2d& q) { return q.PomeriCvor(n, p, tol, false); }; };
    const CPoliLinija2d z = Linije({{0, 0}, {10, 0}, {20, 0}});
    Proveri({
        {"inner node", z, pomeri(1, {10, 5}), true, {{0, 0}, {10, 5}, {20, 0}}},
        {"onto the previous node", z, pomeri(1, {0, 0}), false, {}},
        {"onto the next node", z, pomeri(1, {20, 0}), false, {}},
        {"node 0 of a contour moves the closing node",
         Kvadrat(),
         pomeri(0, {1, 1}),
         true,
         {{1, 1}, {10, 0}, {10, 10}, {0, 10}, {1, 1}}},
        {"the closing node opens the contour",
         Kvadrat(),
         pomeri(4, {1, 1}),
         true,
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {1, 1}}},
        {"node 0 of a contour onto node N-2", Kvadrat(), pomeri(0, {0, 10}), false, {}},
    });
}

TEST(PoliLinija2dUredjivanje, PomeriCvorArcs)
{
    // A counterclockwise quarter of the circle with radius 10 around the origin. The rows move one
    // of its ends.
    const CPoliLinija2d cetvrt(Luk({10, 0}, {10 * r2, 10 * r2}, {0, 10}), tol);
    CDuz2d duz;
    CLuk2d luk;
    const struct
    {
        const char* ime;
        int n;
        CTacka2d p;
        bool zadrzi;
        // With the end moved to 60 degrees the arc spans 0 to 60, so its middle is at 30. With the
        // start moved there it spans 60 to 90: a sweep of pi / 6 with its middle at 75 degrees, or
        // 5 * pi / 12.
        double ugao; // the sweep of the new arc
        CTacka2d sredina;
    } slucajevi[] = {
        // Beyond the arc on its circle: the arc through the old middle.
        {"end further along the circle", 1, {-10, 0}, false, pi, {0, 10}},
        // On the arc: the middle of the remaining piece.
        {"end back along the arc",
         1,
         {10 * std::cos(pi / 3), 10 * std::sin(pi / 3)},
         false,
         pi / 3,
         {10 * std::cos(pi / 6), 10 * std::sin(pi / 6)}},
        {"start along the arc",
         0,
         {10 * std::cos(pi / 3), 10 * std::sin(pi / 3)},
         false,
         pi / 6,
         {10 * std::cos(5 * pi / 12), 10 * std::sin(5 * pi / 12)}},
        // The bulge is kept: a quarter arc between the new ends.
        {"end with its bulge kept", 1, {-10, 0}, true, pi / 2, {0, 0}},
        {"end off the circle", 1, {0, 20}, false, pi / 2, {0, 0}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(cetvrt);
        ASSERT_TRUE(p.PomeriCvor(s.n, s.p, tol, s.zadrzi)) << s.ime;
        // Must be fatal: the checks below read luk, which only describes this segment if it is
        // reported as an arc.
        ASSERT_EQ(CSegment2d::SG_LUK2D, p.GetSegment(0, duz, luk, tol)) << s.ime;
        EXPECT_TRUE(Blizu(p.GetCvor(s.n), s.p.GetX(), s.p.GetY())) << s.ime;
        EXPECT_NEAR(s.ugao, luk.UgaonaDuzinaLuka(), 1e-9) << s.ime;
        EXPECT_TRUE(luk.GetSmer()) << s.ime;
        // Centre and middle are compared only where the arc stays on its old circle. The row with
        // the end off the circle has zadrzi false as well, so the angle is needed to leave it out;
        // the {0, 0} middles of the last two rows are fillers.
        if (!s.zadrzi && s.ugao != pi / 2)
        {
            EXPECT_TRUE(Blizu(luk.GetCentar(), 0, 0)) << s.ime;
            EXPECT_TRUE(Blizu(luk.SrednjaTacka(), s.sredina.GetX(), s.sredina.GetY())) << s.ime;
        }
    }
}

// An arc entry whose points are collinear is moved as its chord.
TEST(PoliLinija2dUredjivanje, PomeriCvorNextToCollinearArcEntry)
{
    CPoliLinija2d p = SaKolinearnimLukom();
    // If (1, 0) were kept as the arc point, segment 0 would turn into a real arc through (0, 0),
    // (1, 0) and (2, 1). The count of 0 arcs below rules that out.
    ASSERT_TRUE(p.PomeriCvor(1, {2, 1}, tol, false));
    EXPECT_TRUE(Cvorovi(p, {{0, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(0, p.BrojLukova());
}

// Positions are fractions of the segment's length, so 0.25 of the 8 long segment is (2, 0).
// Without sorting, a position behind the previous one adds no node: after 0.5 the 0.25 is passed
// over. Ends and repeats add none either. A position within the tolerance of the end moves the end
// node instead of adding one: 0.99999 puts it at (7.99992, 0), and the next segment starts there.
TEST(PoliLinija2dUredjivanje, PodeliSegment)
{
    const CPoliLinija2d z = Linije({{0, 0}, {8, 0}, {8, 8}});
    const struct
    {
        const char* ime;
        std::vector<double> pozicije;
        bool sortiraj;
        std::vector<CTacka2d> cvorovi;
        // The caller's array after the call: sorting is done in place, otherwise the array keeps
        // its order, including positions that added no node.
        std::vector<double> posle;
    } slucajevi[] = {
        {"sorted",
         {0.5, 0.25, 0.75},
         true,
         {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 8}},
         {0.25, 0.5, 0.75}},
        {"unsorted", {0.5, 0.25, 0.75}, false, {{0, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 8}}, {0.5, 0.25, 0.75}},
        {"ends and repeats", {0, 0.5, 0.5, 1}, false, {{0, 0}, {4, 0}, {8, 0}, {8, 8}}, {0, 0.5, 0.5, 1}},
        {"within the tolerance of the end", {0.99999}, false, {{0, 0}, {7.99992, 0}, {8, 8}}, {0.99999}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(z);
        std::vector<double> pd(s.pozicije);
        ASSERT_TRUE(p.PodeliSegment(0, (unsigned)pd.size(), pd.data(), s.sortiraj, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        EXPECT_EQ(s.posle, pd) << s.ime;
        EXPECT_EQ(0, p.BrojLukova()) << s.ime;
    }
    CPoliLinija2d p(z);
    // One position outside 0 to 1 refuses the whole call; the valid 0.5 must not be applied
    // either.
    double pd[] = {0.5, 1.5};
    Upozorenje(
        p, [&] { return p.PodeliSegment(1, 2, pd, true, tol); },
        L"Wrong argument in 'double pd[]' in CPoliLinija2d::PodeliSegment(int n,...)");
}

// Dividing many segments at once gives what dividing them one by one gives, the last first,
// whether the polyline takes the new nodes in place (a few segments) or is built again.
TEST(PoliLinija2dUredjivanje, PodeliSegmenteKaoJedanPoJedan)
{
    // A zigzag of 20 lines, open or closed, and the open one with every third segment an arc
    // bulging to its left.
    std::vector<CTacka2d> t;
    for (int i = 0; i <= 20; i++)
        t.emplace_back(i, i % 2 == 0 ? 0.0 : 3.0 + 0.1 * i);
    const CPoliLinija2d otvorena = Linije(t);
    CPoliLinija2d sLukovima;
    for (int i = 0; i < 20; i++)
    {
        const CTacka2d a = t[i], b = t[i + 1];
        // Segments 1, 4, 7, 10, 13, 16 and 19 become arcs, which is the count of 7 checked after
        // the loop.
        if (i % 3 == 1)
        {
            const double mx = (a.GetX() + b.GetX()) / 2, my = (a.GetY() + b.GetY()) / 2;
            // (-dy, dx) is the chord turned to its left, so the arc point lies a fifth of the
            // chord's length off its middle. Segment 1 from (1, 3.1) to (2, 0) has its middle at
            // (1.5, 1.55) and its arc point at (2.12, 1.75).
            const double dx = b.GetX() - a.GetX(), dy = b.GetY() - a.GetY();
            int err = 0;
            ASSERT_TRUE(sLukovima.DodajLukBezProvereSamopresec(
                CLuk2d(a, CTacka2d(mx - 0.2 * dy, my + 0.2 * dx), b, err), tol, false));
        }
        else
            ASSERT_TRUE(sLukovima.DodajDuzBezProvereSamopresec(CDuz2d(a, b), tol, false));
    }
    ASSERT_EQ(7, sLukovima.BrojLukova());
    // Overwritten only now, since the open polyline and the one with arcs need the original last
    // node. The contour still has 20 segments; the last one returns to (0, 0).
    t.back() = t.front();
    const CPoliLinija2d zatvorena = Linije(t);
    // The positions of segment i: unsorted, its ends, repeats, one within the tolerance of the end.
    const std::vector<std::vector<double>> vrste = {
        {0.7, 0.2}, {0, 1}, {0.5, 0.5}, {0.999999}, {0.25, 0.999999, 0.5}};
    for (CPoliLinija2d const* z : std::vector<CPoliLinija2d const*>{&otvorena, &zatvorena, &sLukovima})
        for (int podeljenih : {1, 15, 16, 17, 20})
        {
            const int s = z->BrojSegmenata();
            std::vector<std::vector<double>> pozicije(s);
            // 7 and 20 have no common factor, so k from 0 to 19 reaches each segment exactly once,
            // in scattered order: 0, 7, 14, 1, 8 and so on.
            for (int k = 0; k < podeljenih; k++)
                pozicije[(7 * k) % s] = vrste[k % vrste.size()];
            CPoliLinija2d jedanPoJedan(*z);
            std::vector<int> ocekivano(s, 0);
            // Going from the last segment to the first keeps the indices of the segments still to
            // be divided valid, because new nodes only shift what comes after them.
            for (int i = s - 1; i >= 0; i--)
            {
                if (pozicije[i].empty()) continue;
                std::vector<double> pd(pozicije[i]);
                const int pre = jedanPoJedan.BrojCvorova();
                ASSERT_TRUE(jedanPoJedan.PodeliSegment(i, (unsigned)pd.size(), pd.data(), true, tol));
                // Counts the nodes gained, not the positions given: {0.5, 0.5} gains one, while
                // {0, 1} gains none.
                ocekivano[i] = jedanPoJedan.BrojCvorova() - pre;
            }
            CPoliLinija2d p(*z);
            // Read before the division, so that extents remembered from the old nodes can show up
            // in the comparison at the end.
            const CGabarit2d pre = p.GetGabarit();
            std::vector<int> dodato;
            p.PodeliSegmente(pozicije, dodato, tol);
            const std::string ime = std::to_string(podeljenih) + (z == &otvorena    ? " open"
                                                                  : z == &zatvorena ? " closed"
                                                                                    : " with arcs");
            EXPECT_EQ(ocekivano, dodato) << ime;
            ASSERT_EQ(jedanPoJedan.BrojCvorova(), p.BrojCvorova()) << ime;
            for (int k = 0; k < p.BrojCvorova(); k++)
            {
                // Compared with plain equality, without a tolerance: both ways of dividing must
                // arrive at identical coordinates, not just close ones.
                EXPECT_EQ(jedanPoJedan.GetCvor(k).GetX(), p.GetCvor(k).GetX()) << ime << " node " << k;
                EXPECT_EQ(jedanPoJedan.GetCvor(k).GetY(), p.GetCvor(k).GetY()) << ime << " node " << k;
            }
            ASSERT_EQ(jedanPoJedan.BrojLukova(), p.BrojLukova()) << ime;
            EXPECT_EQ(S::Indeksi(jedanPoJedan), S::Indeksi(p)) << ime;
            for (int k = 0; k < p.BrojLukova(); k++)
            {
                EXPECT_EQ(jedanPoJedan.GetTackaSaLuka(k).GetX(), p.GetTackaSaLuka(k).GetX())
                    << ime << " arc " << k;
                EXPECT_EQ(jedanPoJedan.GetTackaSaLuka(k).GetY(), p.GetTackaSaLuka(k).GetY())
                    << ime << " arc " << k;
            }
            // The extents are those of the new nodes: the end moved within the tolerance counts.
            const CGabarit2d posle = p.GetGabarit(), ocekivani = jedanPoJedan.GetGabarit();
            EXPECT_EQ(ocekivani.GetMaxTeme().GetX(), posle.GetMaxTeme().GetX()) << ime;
            EXPECT_EQ(ocekivani.GetMaxTeme().GetY(), posle.GetMaxTeme().GetY()) << ime;
            // Compared with the corner from before the division, and only within tol, since an end
            // node moved by a position close to it may shift the extents slightly.
            EXPECT_TRUE(pre.GetMinTeme().IsEqual(posle.GetMinTeme(), tol)) << ime;
        }
}

TEST(PoliLinija2dUredjivanje, PodeliSegmentArcs)
{
    // A half circle divided at its middle: two quarter arcs with their middles as arc points.
    CPoliLinija2d p(Luk({1, 0}, {0, 1}, {-1, 0}), tol);
    double pd[] = {0.5};
    ASSERT_TRUE(p.PodeliSegment(0, 1, pd, true, tol));
    EXPECT_TRUE(Cvorovi(p, {{1, 0}, {0, 1}, {-1, 0}}));
    ASSERT_EQ(2, p.BrojLukova());
    EXPECT_TRUE(Blizu(p.GetTackaSaLuka(0), r2, r2));
    EXPECT_TRUE(Blizu(p.GetTackaSaLuka(1), -r2, r2));
    // One entry for each node: the index of the arc point of the segment ending there, or -1 for a
    // line. Node 0 ends no segment, so its entry is -1.
    EXPECT_EQ(std::vector<int>({-1, 0, 1}), S::Indeksi(p));

    // The arcs after the divided segment keep their arc points, re-indexed.
    CPoliLinija2d q = LukPaDuz();
    ASSERT_TRUE(q.DodajSegment(Luk({2, 0}, {2.5, -0.5}, {3, 0}), tol, false));
    double dva[] = {0.5};
    ASSERT_TRUE(q.PodeliSegment(1, 1, dva, false, tol));
    EXPECT_TRUE(Cvorovi(q, {{0, 0}, {1, 0}, {1.5, 0}, {2, 0}, {3, 0}}));
    // The new node at (1.5, 0) pushes the last arc from node 3 to node 4, and its entry has to
    // move along while still naming arc point 1.
    EXPECT_EQ(std::vector<int>({-1, 0, -1, -1, 1}), S::Indeksi(q));
    EXPECT_TRUE(Blizu(q.GetTackaSaLuka(1), 2.5, -0.5));

    // An arc entry whose points are collinear is divided as its chord.
    CPoliLinija2d k = SaKolinearnimLukom();
    // pd still holds 0.5, as sorting a single position changes nothing.
    ASSERT_TRUE(k.PodeliSegment(0, 1, pd, true, tol));
    EXPECT_TRUE(Cvorovi(k, {{0, 0}, {1, 0}, {2, 0}, {2, 2}}));
    EXPECT_EQ(0, k.BrojLukova());
}

TEST(PoliLinija2dUredjivanje, ShiftujPoli2d)
{
    // Shifting by 0, or by 4, the number of segments, brings the start back to the same node.
    for (int k : {0, 4})
    {
        CPoliLinija2d p = Kvadrat();
        S::ShiftujPoli2d(p, k, tol);
        EXPECT_EQ(1, p.Jednaki(Kvadrat(), tacna)) << k;
    }
    CPoliLinija2d p = Kvadrat();
    // The contour now starts at the old node 2. The old closing node must not survive as a
    // repeated (0, 0) in the middle, and a new one is needed at (10, 10).
    S::ShiftujPoli2d(p, 2, tol);
    EXPECT_TRUE(Cvorovi(p, {{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));
    EXPECT_TRUE(p.GetCvor(0).IsEqual(p.GetZadnjiCvor(), tacna));

    // Arcs travel with their segments.
    CPoliLinija2d krug(CKrug2d(CTacka2d(0, 0), 1), tol);
    // The circle is stored as two half arcs. After the shift the lower half through (0, -1) comes
    // first, so the arc points must change places together with the nodes.
    S::ShiftujPoli2d(krug, 1, tol);
    EXPECT_TRUE(Cvorovi(krug, {{1, 0}, {-1, 0}, {1, 0}}));
    ASSERT_EQ(2, krug.BrojLukova());
    EXPECT_TRUE(Blizu(krug.GetTackaSaLuka(0), 0, -1));
    EXPECT_TRUE(Blizu(krug.GetTackaSaLuka(1), 0, 1));
}

// A short line loses its start node and keeps its end, so of (10, 0) and (10, 0.0005) the second
// stays. At the beginning it is the other way round: the start point is kept, and without that a
// contour would no longer close.
TEST(PoliLinija2dUredjivanje, IzbaciKratkeDuzi)
{
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        // 1 does not mean that something was removed, as the row with nothing short shows. 0 comes
        // back for a polyline that would shrink to a point and for the one with an arc, and both
        // keep their nodes.
        int rezultat;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"inner short line",
         Linije({{0, 0}, {10, 0}, {10, 0.0005}, {20, 0}}),
         1,
         {{0, 0}, {10, 0.0005}, {20, 0}}},
        {"short first line",
         Linije({{0, 0}, {0.0005, 0}, {10, 0}, {10, 10}}),
         1,
         {{0, 0}, {10, 0}, {10, 10}}},
        {"two short lines in a row",
         Linije({{0, 0}, {10, 0}, {10, 0.0005}, {10, 0.001}, {20, 0}}),
         1,
         {{0, 0}, {10, 0.001}, {20, 0}}},
        {"two short lines at the start keep the start point",
         Linije({{0, 0}, {0.0005, 0}, {0.0005, 0.0005}, {10, 0}, {10, 10}}),
         1,
         {{0, 0}, {10, 0}, {10, 10}}},
        {"a contour starting with two short lines stays closed",
         Linije({{0, 0}, {0.0005, 0}, {0.0005, 0.0005}, {10, 0}, {10, 10}, {0, 0}}),
         1,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"nothing short", Linije({{0, 0}, {10, 0}, {10, 10}}), 1, {{0, 0}, {10, 0}, {10, 10}}},
        {"shrinks to a point", Linije({{0, 0}, {0.0005, 0}}), 0, {{0, 0}, {0.0005, 0}}},
        {"with an arc", LukPaDuz(), 0, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        EXPECT_EQ(s.rezultat, p.IzbaciKratkeDuzi(10, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
    }
}

} // namespace PoliLinija2dUredjivanjeTests
