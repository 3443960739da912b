/*
 * Checks the operations that edit an area: adding nodes, replacing an outline, moving or deleting
 * a node, dragging grips, stretching in a direction, and offsetting single segments with optional
 * arcs. An outline is named by index, -1 for the contour and 0 upwards for the holes, while grips
 * and segment offsets are numbered straight through, contour first and then each hole. An edit
 * that would make outlines touch or cross is refused, and the tests then compare the area with its
 * state before the call. Table rows work on a fresh area or result, so one row cannot affect the
 * next.
 */
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Povrsina2dUredjivanjeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The square 0 .. 10 with the holes 2 .. 4 and 6 .. 8.
CPovrsina2d DveRupe()
{
    return Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4), Pravougaonik(6, 6, 8, 8)});
}

CArray<int, int> Indeksi(std::vector<int> const& v)
{
    CArray<int, int> a;
    for (int i : v)
        a.Add(i);
    return a;
}

CArray<double, double> Vrednosti(std::vector<double> const& v)
{
    CArray<double, double> a;
    for (double d : v)
        a.Add(d);
    return a;
}

// The same region as the expected polyline, extra collinear nodes aside.
testing::AssertionResult IstaKontura(CPoliLinija2d const* p, CPoliLinija2d const& ocekivana)
{
    // Works on copies, because Peglanje changes the polyline it is called on. Both sides go
    // through it, so nodes left over on a straight edge do not count as a difference.
    CPoliLinija2d a(*p), b(ocekivana);
    a.Peglanje(tol);
    b.Peglanje(tol);
    if (CPoliLinija2d::JednakeKonture(a, b, tol)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.Dump().GetString() << " is not " << b.Dump().GetString();
}
} // namespace

TEST(Povrsina2dUredjivanje, UsitniSaTackom)
{
    struct
    {
        double x, y;
        bool rezultat;
        // The counts include the closing node, so a plain square has 5. A point that already is a
        // node gives true without adding one; false means that the point lies on no outline.
        int cvoroviKonture, cvoroviRupe;
    } const slucajevi[] = {
        {3, 2, true, 5, 6},  // on a hole's edge only
        {5, 0, true, 6, 5},  // on the contour's edge
        {0, 0, true, 5, 5},  // already a node
        {5, 5, false, 5, 5}, // on no boundary
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
        EXPECT_EQ(s.rezultat, p.UsitniSaTackom(CTacka2d(s.x, s.y), tol)) << s.x << "," << s.y;
        EXPECT_EQ(s.cvoroviKonture, p.GetKontura()->BrojCvorova()) << s.x << "," << s.y;
        EXPECT_EQ(s.cvoroviRupe, p.GetRupu(0)->BrojCvorova()) << s.x << "," << s.y;
    }
}

TEST(Povrsina2dUredjivanje, UsitniSaDrugomPovrsinom)
{
    // The other contour and its hole both cross this contour's right side.
    CPovrsina2d p = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
    // The other contour crosses the side x = 10 at y = 1 and 9, and its hole crosses it at y = 3
    // and 5. All four points become nodes here, while the hole 2 .. 4, which nothing crosses,
    // keeps its 5.
    const CPovrsina2d druga = Oblast(Pravougaonik(5, 1, 15, 9), {Pravougaonik(6, 3, 12, 5)});
    p.UsitniSa(druga, tol);
    EXPECT_TRUE(Cvorovi(*p.GetKontura(),
                        {{0, 0}, {10, 0}, {10, 1}, {10, 3}, {10, 5}, {10, 9}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(5, p.GetRupu(0)->BrojCvorova());

    // Areas whose extents are apart change nothing.
    CPovrsina2d q = DveRupe();
    q.UsitniSa(Oblast(Pravougaonik(20, 0, 30, 10)), tol);
    EXPECT_EQ(1, q == DveRupe());

    // A line across contour and hole divides both and gains nodes itself.
    CPovrsina2d r = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
    // At y = 3 the line meets the contour at x = 0 and 10 and the hole at x = 2 and 4. Each
    // outline gains two nodes, 5 to 7, and the line itself grows from 2 nodes to 6.
    CPoliLinija2d linija = Linije({{-1, 3}, {11, 3}});
    r.UzajamnoUsitniSa(linija, tol);
    EXPECT_EQ(7, r.GetKontura()->BrojCvorova());
    EXPECT_EQ(7, r.GetRupu(0)->BrojCvorova());
    EXPECT_TRUE(Cvorovi(linija, {{-1, 3}, {0, 3}, {2, 3}, {4, 3}, {10, 3}, {11, 3}}));
}

TEST(Povrsina2dUredjivanje, ZameniPoli)
{
    struct
    {
        char const* opis;
        // The sample has holes 0 and 1, so 2 is the first index that names no outline.
        int i;
        CPoliLinija2d p;
        // Contact counts as a collision: a contour ending at y = 8 touches the top of the hole 6
        // .. 8 and is refused. A hole left outside is a reason to refuse as well; it is not
        // dropped, as the static SetKontura does.
        bool rezultat;
    } const slucajevi[] = {
        {"larger contour", -1, Pravougaonik(-1, -1, 11, 11), true},
        {"contour crossing a hole", -1, Pravougaonik(3, 0, 10, 10), false},
        {"contour touching a hole", -1, Pravougaonik(0, 0, 10, 8), false},
        {"contour clear of a hole it leaves outside", -1, Pravougaonik(5, 0, 10, 10), false},
        {"open contour", -1, Linije({{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}), false},
        {"self-crossing contour", -1, Linije({{-1, -1}, {11, 11}, {11, -1}, {-1, 11}, {-1, -1}}), false},
        {"hole moved", 0, Pravougaonik(1, 1, 3, 3), true},
        {"hole touching another hole at a node", 0, Pravougaonik(4, 4, 6, 6), false},
        {"hole crossing the contour", 0, Pravougaonik(-1, 2, 3, 4), false},
        {"hole touching the contour", 0, Pravougaonik(0, 2, 3, 4), false},
        {"hole enclosing another hole", 0, Pravougaonik(1, 1, 9, 9), false},
        {"hole outside the area", 0, Pravougaonik(12, 2, 14, 4), false},
        {"open hole", 0, Linije({{1, 1}, {3, 1}, {3, 3}}), false},
        {"boundary index past the holes", 2, Pravougaonik(1, 1, 3, 3), false},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = DveRupe();
        EXPECT_EQ(s.rezultat, p.ZameniPoli(s.i, s.p, tol)) << s.opis;
        if (s.rezultat)
        {
            EXPECT_TRUE((s.i < 0 ? p.GetKontura() : p.GetRupu(s.i))->IsEqual(s.p, tol)) << s.opis;
            // The other hole must survive a replacement, and a replaced hole keeps its index.
            EXPECT_EQ(2, p.BrojRupa()) << s.opis;
        }
        else
            EXPECT_EQ(1, p == DveRupe()) << s.opis;
    }
}

TEST(Povrsina2dUredjivanje, PomeriCvor)
{
    struct
    {
        char const* opis;
        // Index of the outline and of the node in it. Contour node 2 is the corner (10, 10); a
        // hole has nodes 0 to 4, so 5 is past the end.
        int i, j;
        double x, y;
        bool rezultat;
    } const slucajevi[] = {
        {"contour corner outwards", -1, 2, 12, 12, true},
        {"contour corner into a hole", -1, 2, 7, 7, false},
        {"hole corner inside the area", 0, 0, 1, 1, true},
        {"hole corner out of the area", 0, 0, -1, 1, false},
        {"node index past the end", 0, 5, 1, 1, false},
        {"negative node index", -1, -1, 1, 1, false},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = DveRupe();
        // The edges on both sides of the node follow it, so the new outline has to be checked as a
        // whole. A refusal must put the node back where it was.
        EXPECT_EQ(s.rezultat, p.PomeriCvor(s.i, s.j, CTacka2d(s.x, s.y), tol, false)) << s.opis;
        if (s.rezultat)
            EXPECT_TRUE(Blizu(p.GetCvor(s.i, s.j), s.x, s.y)) << s.opis;
        else
            EXPECT_EQ(1, p == DveRupe()) << s.opis;
    }
}

TEST(Povrsina2dUredjivanje, ObrisiCvor)
{
    // A contour with a spike downwards and three holes.
    const CPoliLinija2d kontura = Linije({{0, 0}, {5, -2}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    const CPovrsina2d p0 =
        Oblast(kontura, {Pravougaonik(1, 1, 3, 3), Pravougaonik(4, 1, 6, 3), Pravougaonik(7, 1, 9, 3)});

    // A node of the second hole: the triangle left takes the last place.
    CPovrsina2d p = p0;
    // The holes behind the edited one move up, and the square 7 .. 9 goes from index 2 to 1. An
    // index kept from before the call can therefore name another hole afterwards.
    EXPECT_TRUE(p.ObrisiCvor(CTacka2d(6, 3), tol));
    ASSERT_EQ(3, p.BrojRupa());
    EXPECT_TRUE(p.GetRupu(0)->IsEqual(Pravougaonik(1, 1, 3, 3), tol));
    EXPECT_TRUE(p.GetRupu(1)->IsEqual(Pravougaonik(7, 1, 9, 3), tol));
    EXPECT_TRUE(Cvorovi(*p.GetRupu(2), {{4, 1}, {6, 1}, {4, 3}, {4, 1}}));

    // The spike of the contour.
    p = p0;
    // Without the spike the contour runs straight from (0, 0) to (10, 0), still clear of the
    // holes, which start at y = 1.
    EXPECT_TRUE(p.ObrisiCvor(CTacka2d(5, -2), tol));
    EXPECT_TRUE(IstaKontura(p.GetKontura(), Pravougaonik(0, 0, 10, 10)));
    EXPECT_EQ(3, p.BrojRupa());

    // A contour corner whose removal would cut through the holes, and a point that is no node.
    for (CTacka2d const& t : {CTacka2d(10, 10), CTacka2d(5, 5)})
    {
        p = p0;
        // Without the corner (10, 10) the contour would close along x + y = 10. The hole 7 .. 9 x
        // 1 .. 3 has corners on both sides of that line, with the sums 8 and 12, so the deletion
        // is refused.
        EXPECT_FALSE(p.ObrisiCvor(t, tol));
        EXPECT_EQ(1, p == p0);
    }
}

TEST(Povrsina2dUredjivanje, Gripovi)
{
    const CPovrsina2d p0 = DveRupe();
    OCArray<CTacka2d> gripovi;
    p0.GetGripTacke(gripovi, tol);
    // The closing node has no grip of its own: 4 for the contour and 4 for each hole make 12. The
    // contour has the numbers 0 to 3, the holes 4 to 7 and 8 to 11, and 12 is the first number out
    // of range.
    ASSERT_EQ(p0.BrojTacakaZaRazvlacenje(), gripovi.GetSize());
    EXPECT_TRUE(Blizu(gripovi[2], 10, 10));
    EXPECT_TRUE(Blizu(gripovi[4], 2, 2));
    EXPECT_TRUE(Blizu(gripovi[8], 6, 6));

    struct
    {
        char const* opis;
        double vx, vy;
        // The grips named here move together in one call, so all four of a hole shift it without
        // changing its shape. Moving the corner (10, 10) alone to (5, 5) puts the contour on x + y
        // = 10 and leaves the hole 6 .. 8 outside, hence the refusal.
        std::vector<int> indeksi;
        int rezultat;
    } const slucajevi[] = {
        {"contour corner outwards", 2, 2, {2}, 1},   {"contour corner across a hole", -5, -5, {2}, 0},
        {"hole moved whole", 1, 0, {4, 5, 6, 7}, 1}, {"hole corner out of the area", -3, -3, {4}, 0},
        {"index past the grips", 1, 0, {12}, 0},     {"negative index", 1, 0, {-1}, 0},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = p0;
        EXPECT_EQ(s.rezultat, p.GripujTacke(CVektor2d(s.vx, s.vy), Indeksi(s.indeksi), tol)) << s.opis;
        if (s.rezultat)
        {
            OCArray<CTacka2d> novi;
            // The grips are read again and compared by number, so an accepted drag must also keep
            // their order.
            p.GetGripTacke(novi, tol);
            for (int k : s.indeksi)
                EXPECT_TRUE(Blizu(novi[k], gripovi[k].GetX() + s.vx, gripovi[k].GetY() + s.vy)) << s.opis;
        }
        else
            EXPECT_EQ(1, p == p0) << s.opis;
    }
}

TEST(Povrsina2dUredjivanje, ProduziUZadatomPravcu)
{
    // Both upper edges of the L, at y = 1 and y = 3, face upwards. Stretching up has to move each
    // of them by the same distance, not just the highest one.
    const CPoliLinija2d elKontura = Linije({{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {0, 3}, {0, 0}});
    struct
    {
        char const* opis;
        CPoliLinija2d kontura;
        bool saRupom;
        // The vector gives the direction only and d the length: (-3, 0) with d = 2 moves the left
        // side by 2, not by 6. Edges facing the direction move, the opposite ones stay, and so the
        // area grows instead of shifting.
        double vx, vy, d;
        CPoliLinija2d ocekivana;
    } const slucajevi[] = {
        {"down", Pravougaonik(0, 0, 4, 2), false, 0, -1, 1, Pravougaonik(0, -1, 4, 2)},
        {"right", Pravougaonik(0, 0, 4, 2), false, 1, 0, 1, Pravougaonik(0, 0, 5, 2)},
        {"left, longer direction vector", Pravougaonik(0, 0, 4, 2), false, -3, 0, 2,
         Pravougaonik(-2, 0, 4, 2)},
        {"down, with a hole", Pravougaonik(0, 0, 4, 2), true, 0, -1, 1, Pravougaonik(0, -1, 4, 2)},
        {"right, with a hole", Pravougaonik(0, 0, 4, 2), true, 1, 0, 1, Pravougaonik(0, 0, 5, 2)},
        {"up, both steps of an L", elKontura, false, 0, 1, 1,
         Linije({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}})},
        {"right, the L's lower arm and upper edge", elKontura, false, 1, 0, 1,
         Linije({{0, 0}, {5, 0}, {5, 1}, {3, 1}, {3, 3}, {0, 3}, {0, 0}})},
    };
    for (auto const& s : slucajevi)
    {
        const CPoliLinija2d rupa = Pravougaonik(1, 0.5, 1.5, 1.5);
        CPovrsina2d p = s.saRupom ? Oblast(s.kontura, {rupa}) : Oblast(s.kontura);
        EXPECT_EQ(1, p.ProduziUZadatomPravcu(CVektor2d(s.vx, s.vy), s.d, tol)) << s.opis;
        EXPECT_TRUE(IstaKontura(p.GetKontura(), s.ocekivana)) << s.opis;
        if (s.saRupom)
        {
            // The hole does not take part in the stretch; it stays at 1 .. 1.5 x 0.5 .. 1.5.
            EXPECT_TRUE(p.GetRupu(0)->IsEqual(rupa, tol)) << s.opis;
        }
    }

    // A null direction and a zero distance change nothing.
    for (auto const& [v, d] : {std::pair{CVektor2d(0, 0), 1.0}, std::pair{CVektor2d(1, 0), 0.0}})
    {
        CPovrsina2d p = Oblast(Pravougaonik(0, 0, 4, 2));
        // The return value 0 means that nothing was done. A null vector has no direction that
        // could be scaled to the distance.
        EXPECT_EQ(0, p.ProduziUZadatomPravcu(v, d, tol));
        EXPECT_TRUE(p.GetKontura()->IsEqual(Pravougaonik(0, 0, 4, 2), tol));
    }
}

TEST(Povrsina2dUredjivanje, ProduziPrekoLuka)
{
    // A chord (0,0)-(4,0) closed by an arc of more than a half circle over it, centre (2, 5/6).
    const double r = 13.0 / 6;
    // The centre lies sqrt(4 + 25/36) = 13/6 from both ends of the chord, which is r, and the top
    // of the arc is at 5/6 + 13/6 = 3. The arc bulges out past the chord's ends and is widest at y
    // = 5/6.
    CPoliLinija2d k = Linije({{0, 0}, {4, 0}});
    ASSERT_TRUE(k.DodajSegment(Luk(CTacka2d(4, 0), CTacka2d(2, 3), CTacka2d(0, 0)), tol, false));
    CPovrsina2d p = Oblast(k);
    const double pre = p.Povrsina(tol);
    ASSERT_EQ(1, p.ProduziUZadatomPravcu(CVektor2d(0, 1), 1, tol));
    // Only the part between the extreme points moves: the area grows by the circle's width.
    EXPECT_NEAR(pre + 2 * r, p.Povrsina(tol), 1e-6);
    // The top moves from (2, 3) to (2, 4). At the widest point the moved and the fixed part of the
    // arc are joined by a straight piece of length 1, and the next point lies halfway up it.
    EXPECT_EQ(1, p.GetKontura()->TackaPripadaKonturi(CTacka2d(2, 4), tol));
    EXPECT_EQ(1, p.GetKontura()->TackaPripadaKonturi(CTacka2d(2 + r, 5.0 / 6 + 0.5), tol));
}

// A half circle bulging out of the right side, above the bottom: moving the area down, the
// lower quarter of it follows when the area has no holes, and stays with a hole.
TEST(Povrsina2dUredjivanje, ProduziIspodLuka)
{
    CPoliLinija2d k = Linije({{0, 0}, {4, 0}, {4, 1}});
    // The arc has its centre at (4, 2) and radius 1, so its lower quarter runs from (4, 1) to (5,
    // 2) and hangs over empty space next to the right side.
    ASSERT_TRUE(k.DodajSegment(Luk(CTacka2d(4, 1), CTacka2d(5, 2), CTacka2d(4, 3)), tol, false));
    ASSERT_TRUE(k.DodajSegment(CDuz2d(CTacka2d(4, 3), CTacka2d(0, 3)), tol, false));
    ASSERT_TRUE(k.DodajSegment(CDuz2d(CTacka2d(0, 3), CTacka2d(0, 0)), tol, false));
    struct
    {
        bool saRupom;
        // Growth for a move of 1 downwards: the bottom of width 4 sweeps 4, and the lower quarter
        // of the arc, 1 wide, sweeps 1 more when it follows.
        double prirastaj;
    } const slucajevi[] = {{false, 5}, {true, 4}};
    for (auto const& s : slucajevi)
    {
        CPovrsina2d p = s.saRupom ? Oblast(k, {Pravougaonik(1, 1, 2, 2)}) : Oblast(k);
        const double pre = p.Povrsina(tol);
        ASSERT_EQ(1, p.ProduziUZadatomPravcu(CVektor2d(0, -1), 1, tol)) << s.saRupom;
        EXPECT_NEAR(pre + s.prirastaj, p.Povrsina(tol), 1e-6) << s.saRupom;
    }
}

TEST(Povrsina2dUredjivanje, PomerajBezPromena)
{
    const CPovrsina2d p0 = DveRupe();
    // One offset for each segment: three outlines with four sides each.
    const CArray<double, double> nule = Vrednosti(std::vector<double>(12, 0.0));
    CPovrsina2d r = Oblast(Pravougaonik(0, 0, 1, 1));
    // The last list holds arc heights, and an empty one asks for no arcs. The square that r held
    // before must be replaced completely.
    EXPECT_EQ(1, p0.UradiPomerajPov2d(nule, r, CArray<double, double>(), tol));
    EXPECT_EQ(1, r == p0);

    r = CPovrsina2d();
    // Twelve heights of 0 must give the same result as no heights at all.
    EXPECT_EQ(1, p0.UradiPomerajPov2d(nule, r, nule, tol));
    EXPECT_EQ(1, r == p0);
}

TEST(Povrsina2dUredjivanje, PomerajSegmenata)
{
    const CPovrsina2d p0 = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 6, 6)});
    struct
    {
        char const* opis;
        // The offsets go bottom, right, top, left, for the contour first and then for the hole. A
        // positive value adds material: it pushes a contour side outwards and a hole side into the
        // hole. With 1 everywhere the contour becomes 12 x 12 and the hole 2 x 2, so 144 - 4 = 140
        // remains.
        std::vector<double> pomeraji;
        int rezultat;
        double povrsina;
    } const slucajevi[] = {
        {"everything by 1 enlarges contour and shrinks hole", {1, 1, 1, 1, 1, 1, 1, 1}, 1, 144 - 4},
        {"contour's right side out", {0, 1, 0, 0, 0, 0, 0, 0}, 1, 110 - 16},
        {"contour's right side in", {0, -2, 0, 0, 0, 0, 0, 0}, 1, 80 - 16},
        {"hole's top edge down", {0, 0, 0, 0, 0, 0, 1, 0}, 1, 100 - 12},
        {"hole grown across the contour", {0, 0, 0, 0, -3, -3, -3, -3}, 0, 0},
        {"contour shrunk onto the hole", {-2, -2, -2, -2, 0, 0, 0, 0}, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        CPovrsina2d r;
        // In the last row the contour shrinks to 2 .. 8 and meets the hole's sides at x = 2 and y
        // = 2, which is refused like a crossing.
        EXPECT_EQ(s.rezultat, p0.UradiPomerajPov2d(Vrednosti(s.pomeraji), r, CArray<double, double>(), tol))
            << s.opis;
        if (s.rezultat)
        {
            EXPECT_NEAR(s.povrsina, r.Povrsina(tol), 1e-9) << s.opis;
            EXPECT_EQ(1, r.BrojRupa()) << s.opis;
        }
    }
}

TEST(Povrsina2dUredjivanje, PomerajSaLukovima)
{
    const CPovrsina2d p0 = DveRupe();
    const CArray<double, double> nule = Vrednosti(std::vector<double>(12, 0.0));

    // A positive height bends the contour's bottom outwards.
    CPovrsina2d r;
    // The list of heights may be shorter than the number of segments; those past its end stay
    // straight.
    EXPECT_EQ(1, p0.UradiPomerajPov2d(nule, r, Vrednosti({1}), tol));
    EXPECT_EQ(1, r.GetKontura()->BrojLukova());
    // A chord of 10 with height 1 belongs to a circle of radius (25 + 1) / 2 = 13 with its centre
    // at (5, 12). The piece added has the area 169 * acos(12 / 13) - 12 * 5, on top of the 100 - 8
    // = 92 of the straight area.
    EXPECT_EQ(1, r.GetKontura()->TackaPripadaKonturi(CTacka2d(5, -1), tol));
    // Segment area of a chord 10 with height 1 on a circle of radius 13.
    EXPECT_NEAR(92 + 169 * std::acos(12.0 / 13) - 60, r.Povrsina(tol), 1e-6);

    // A valid arc on hole 1 after a failed one on hole 0: nothing of the arcs is kept, and both
    // holes stay.
    const std::vector<double> lukovi = {0, 0, 0, 0, 5, 0, 0, 0, 0.5};
    r = CPovrsina2d();
    // Position 4 is the bottom of hole 0 and position 8 the bottom of hole 1. The call returns 0,
    // yet r is filled with the result of the offsets without arcs, which for zero offsets equals
    // p0.
    EXPECT_EQ(0, p0.UradiPomerajPov2d(nule, r, Vrednosti(lukovi), tol));
    EXPECT_EQ(1, r == p0);

    // A contour arc that reaches into a hole.
    r = CPovrsina2d();
    // The fourth height belongs to the contour's left side, and a negative one bends it inwards.
    // Its middle would come to (4, 5), and on the way the arc cuts through the hole 2 .. 4.
    EXPECT_EQ(0, p0.UradiPomerajPov2d(nule, r, Vrednosti({0, 0, 0, -4}), tol));
    EXPECT_EQ(1, r == p0);
}

TEST(Povrsina2dUredjivanjeDeathTest, PomerajKratkaLista)
{
    const CScratchFolder folder;
    const CPovrsina2d p0 = DveRupe();
    CPovrsina2d r;
    // Unlike the heights, the offsets must cover every segment: three values for twelve segments
    // end the process. EXPECT_EXIT runs the call in a child process, so the test run itself goes
    // on.
    EXPECT_EXIT(p0.UradiPomerajPov2d(Vrednosti({0, 0, 0}), r, CArray<double, double>(), tol),
                testing::ExitedWithCode(kAssertExitCode), "fewer offsets than segments");
}

} // namespace Povrsina2dUredjivanjeTests
