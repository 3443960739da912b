/*
 * Checks what a polyline reports about its own shape: the copy in which chords replace arcs,
 * whether it is a circle or a right trapezoid, and the transform into its canonical position.
 * Apart from the cache test, the tests walk tables of named cases, so a failure message tells
 * which row broke. The arc-free copy is reached through a pointer that the polyline hands out, and
 * its chord count depends on a division angle shared by the whole program. A test that changes
 * that angle must put it back, because other tests here count chords at the initial 5 degrees.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija2dOblikTests
{
namespace
{
using std::numbers::pi;
// Binding a reference reads nothing from the tolerance object, so it does not matter whether that
// global is constructed before or after this file's own statics.
CToler const& tol = CToler::gDefltTol;

// The arc of radius 10 about the origin from angle a to angle b (degrees).
CLuk2d KruzniLuk(double a, double b)
{
    // The trigonometric functions take radians. With b greater than a, the point at the mean angle
    // makes the arc run counter-clockwise: 0 to 90 degrees passes through 45.
    a *= pi / 180;
    b *= pi / 180;
    auto tacka = [](double u) { return CTacka2d(10 * std::cos(u), 10 * std::sin(u)); };
    return Luk(tacka(a), tacka((a + b) / 2), tacka(b));
}

// A line to the arc's start, the arc, and a line on from its end.
CPoliLinija2d DuzLukDuz(CLuk2d const& luk)
{
    // The order of the three additions fixes the segment indices the tests rely on: 0 is the line
    // in, 1 the arc, 2 the line out. Each piece starts at the previous end, so the chain has no
    // gaps.
    CPoliLinija2d p(CDuz2d(luk.GetTeme1() - CVektor2d(0, 5), luk.GetTeme1()), tol);
    p.DodajLukBezProvereSamopresec(luk, tol, false);
    p.DodajDuzBezProvereSamopresec(CDuz2d(luk.GetTeme2(), luk.GetTeme2() + CVektor2d(-5, 0)), tol, false);
    return p;
}

// Restores the initial arc-division angle when a test ends.
struct UgaoPodele
{
    // Works only through a named local: an unnamed temporary would be destroyed at once and reset
    // the angle before the test had changed it. Being a destructor, it also runs when a fatal
    // assertion returns from the test early.
    ~UgaoPodele() { SetUgaoPodeleLukova(0.0); }
};

// Copies the values in order, so that tables can be written as brace lists while the calls get the
// array type they take.
CArray<double, double> Niz(std::vector<double> const& v)
{
    CArray<double, double> a;
    for (double x : v)
        a.Add(x);
    return a;
}
} // namespace

// n = trunc(sweep / angle + 0.5) chords, at least 2, ending exactly at the arc's end; each chord
// names the segment it came from.
TEST(PoliLinija2dOblik, ArcFreeCopy)
{
    // Guards the counts in the table, which hold only for this angle of 5 degrees. A test that
    // left another angle behind would be noticed here.
    ASSERT_DOUBLE_EQ(pi / 36, GetUgaoPodeleLukova());
    // At 5 degrees per chord, 90 gives trunc(18.5) = 18, 12 gives trunc(2.9) = 2 and 13 gives
    // trunc(3.1) = 3. A sweep of 2 gives trunc(0.9) = 0 and is raised to the minimum of 2.
    const struct
    {
        double stepeni;
        int tetive;
    } slucajevi[] = {{90, 18}, {7.5, 2}, {2, 2}, {180, 36}, {12, 2}, {13, 3}};
    for (auto const& s : slucajevi)
    {
        const CLuk2d luk = KruzniLuk(0, s.stepeni);
        const CPoliLinija2d p = DuzLukDuz(luk);
        CPoliLinija2d const* bez = nullptr;
        p.GetPoliLinijuBezLukova(bez);
        ASSERT_NE(bez, &p);
        // The two lines pass into the copy unchanged, hence the 2 added to the chords.
        ASSERT_EQ(s.tetive + 2, bez->BrojSegmenata()) << s.stepeni;
        EXPECT_EQ(0, bez->BrojLukova());
        // Node 0 is the start of the first line, so the arc's nodes are 1 to tetive + 1, one more
        // than there are chords.
        for (int i = 1; i <= s.tetive + 1; i++)
            EXPECT_TRUE(luk.PripadaTacka(bez->GetCvor(i), tol)) << s.stepeni << " node " << i;
        // A far tighter tolerance than tol: the last node has to be the arc's end itself and not a
        // point computed near it, or the following line would no longer join exactly.
        EXPECT_TRUE(bez->GetCvor(s.tetive + 1).IsEqual(luk.GetTeme2(), CToler(1e-12, 1e-12, 1e-12, nullptr)));
        EXPECT_EQ(0, bez->GetParentSegmentIndex(0));
        for (int i = 1; i <= s.tetive; i++)
            EXPECT_EQ(1, bez->GetParentSegmentIndex(i));
        EXPECT_EQ(2, bez->GetParentSegmentIndex(s.tetive + 1));
        // Bit 8 is the mark of a stale copy; building the copy has to leave it clear.
        EXPECT_EQ(0u, PoliLinija2dStanje::Bitovi(p) & 8u);
    }
    const CPoliLinija2d prava = Linije({{0, 0}, {1, 0}, {1, 1}});
    CPoliLinija2d const* bez = nullptr;
    prava.GetPoliLinijuBezLukova(bez);
    // With no arcs to replace, the polyline hands out itself instead of a copy, so a caller may be
    // holding the original.
    EXPECT_EQ(bez, &prava);
}

// The copy is reused until the polyline or the angle changes; a copy handed out before the
// angle changed stays readable.
TEST(PoliLinija2dOblik, ArcFreeCopyCache)
{
    // Declared before the angle is changed, so the angle is restored however the test ends.
    const UgaoPodele vrati;
    CPoliLinija2d p = DuzLukDuz(KruzniLuk(0, 30));
    CPoliLinija2d const *prvi = nullptr, *opet = nullptr;
    p.GetPoliLinijuBezLukova(prvi);
    p.GetPoliLinijuBezLukova(opet);
    EXPECT_EQ(prvi, opet);
    // 30 degrees at 5 per chord makes 6 chords, plus the two lines.
    EXPECT_EQ(8, prvi->BrojSegmenata());

    // 30 / 7 + 0.5 is about 4.79, so 4 chords and 6 segments are expected at the new angle. The
    // polyline itself is untouched, so the copy must notice the changed angle on its own.
    ASSERT_TRUE(SetUgaoPodeleLukova(7 * pi / 180));
    CPoliLinija2d const* nov = nullptr;
    p.GetPoliLinijuBezLukova(nov);
    EXPECT_EQ(6, nov->BrojSegmenata());
    // The pointer obtained earlier still leads to the old 8 segments; replacing the copy must not
    // destroy or rewrite it.
    EXPECT_EQ(8, prvi->BrojSegmenata());

    // A change marks the copy stale: the next request rebuilds it.
    p.Transformisi(CTransform2d());
    // Read before the next request, since that request rebuilds the copy and clears the bit again.
    EXPECT_NE(0u, PoliLinija2dStanje::Bitovi(p) & 8u);
    p.GetPoliLinijuBezLukova(nov);
    EXPECT_EQ(6, nov->BrojSegmenata());
    EXPECT_EQ(0u, PoliLinija2dStanje::Bitovi(p) & 8u);
}

// Values per segment, read as positions at each segment's start, spread over the chords of arcs
// towards the next value, or towards 1 after the last segment or before a value 0.
TEST(PoliLinija2dOblik, ArcFreeCopyValues)
{
    const CLuk2d luk = KruzniLuk(0, 30);
    // The number of chords for 30 degrees at the initial angle; the expected lists are wrong for
    // any other angle.
    const int n = 6;
    // Ends with the arc, so there is no next segment to supply the value towards which the chords
    // rise.
    CPoliLinija2d lukNaKraju(CDuz2d(CTacka2d(10, -5), CTacka2d(10, 0)), tol);
    lukNaKraju.DodajLukBezProvereSamopresec(luk, tol, false);
    std::vector<double> usred = {0}, naKraju = {0}, predNulom = {0.5};
    for (int j = 0; j < n; j++)
    {
        // Chord j starts j/6 of the way along the arc. For j = 3 the three lists get 0.6 halfway
        // from 0.4 to 0.8, 0.8 halfway from 0.6 to 1, and 0.7 halfway from 0.4 to 1.
        usred.push_back(0.4 + j * 0.4 / n);
        naKraju.push_back(0.6 + j * 0.4 / n);
        predNulom.push_back(0.4 + j * 0.6 / n);
    }
    usred.push_back(0.8);
    // The 0 of the line after the arc is kept as it is; it is merely not used as the target for
    // the chords, which would otherwise fall from 0.4 instead of rising.
    predNulom.push_back(0);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::vector<double> vrednosti, ocekivane;
    } slucajevi[] = {
        {"arc in the middle", DuzLukDuz(luk), {0, 0.4, 0.8}, usred},
        {"arc last", lukNaKraju, {0, 0.6}, naKraju},
        {"next value 0", DuzLukDuz(luk), {0.5, 0.4, 0}, predNulom},
        {"no arcs", Linije({{0, 0}, {1, 0}, {1, 1}}), {0.25, 0.75}, {0.25, 0.75}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d const* bez = nullptr;
        CArray<double, double> nove;
        // A leftover entry shows that the output is replaced, not appended to: if it survived, the
        // size check below would fail.
        nove.Add(9);
        s.p.GetPoliLinijuBezLukova(bez, Niz(s.vrednosti), nove);
        // Fatal, because the loop below indexes the expected values by the size of the result.
        ASSERT_EQ((int)s.ocekivane.size(), nove.GetSize()) << s.ime;
        EXPECT_EQ(bez->BrojSegmenata(), nove.GetSize()) << s.ime;
        for (int i = 0; i < nove.GetSize(); i++)
            EXPECT_NEAR(s.ocekivane[i], nove[i], 1e-12) << s.ime << " " << i;
    }
}

TEST(PoliLinija2dOblik, JeLiKrug)
{
    // Closed and containing an arc, yet half of it is straight, so neither closure nor the
    // presence of an arc may be enough for a circle.
    CPoliLinija2d poluKrugSaPrecnikom(Luk({-1, 0}, {0, 1}, {1, 0}), tol);
    poluKrugSaPrecnikom.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 0), CTacka2d(-1, 0)), tol, false);
    // A lens of two arcs of different centres.
    CPoliLinija2d sociivo(Luk({-1, 0}, {0, 1}, {1, 0}), tol);
    // The first arc has its centre at (0, 0) and radius 1, the second its centre at (0, 0.75) and
    // radius 1.25. They share both ends, so only comparing the circles tells the lens from a
    // circle.
    sociivo.DodajLukBezProvereSamopresec(Luk({1, 0}, {0, -0.5}, {-1, 0}), tol, false);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        bool krug;
    } slucajevi[] = {
        {"circle of two half arcs", CPoliLinija2d(CKrug2d(CTacka2d(4, 4), 2), tol), true},
        {"half arc and its diameter", poluKrugSaPrecnikom, false},
        {"arcs of different centres", sociivo, false},
        {"open arc", CPoliLinija2d(Luk({-1, 0}, {0, 1}, {1, 0}), tol), false},
        {"square", Linije({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), false},
        {"empty", CPoliLinija2d(), false},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.krug, s.p.JeLiKrug(tol)) << s.ime;
}

// Right trapezoids and triangles with their parallel sides along either axis.
TEST(PoliLinija2dOblik, Trapezi)
{
    // The same outline as the first trapezoid in the table, but with a bulging bottom, so that the
    // arc alone is the reason for refusal.
    CPoliLinija2d saLukom(Luk({0, 0}, {5, -1}, {10, 0}), tol);
    for (CTacka2d t : {CTacka2d(10, 4), CTacka2d(0, 8), CTacka2d(0, 0)})
        saLukom.DodajDuzBezProvereSamopresec(CDuz2d(saLukom.GetZadnjiCvor(), t), tol, false);
    const struct
    {
        const char* ime;
        // Selects the question: true asks for vertical parallel sides, false for horizontal ones.
        bool uspravan;
        CPoliLinija2d p;
        // In the accepted rows strana is 1 when the side square to the parallel ones lies at the
        // bottom or the left, and 0 when it lies at the top or the right.
        int rezultat, strana;
        // The distance between the parallel sides, not the length of one: 10 for sides at x = 0
        // and x = 10. In a triangle one of the sides has shrunk to a point, and the distance is
        // measured to it.
        double mera;
        // The ends of the slanted side, ordered by position and not by the direction of the
        // contour: smaller x first for vertical sides, smaller y first for horizontal ones. The
        // first row runs from (10, 4) to (0, 8) but reports (0, 8) first.
        CTacka2d kosa1, kosa2;
    } slucajevi[] = {
        {"vertical sides, bottom horizontal",
         true,
         Linije({{0, 0}, {10, 0}, {10, 4}, {0, 8}, {0, 0}}),
         1,
         1,
         10,
         {0, 8},
         {10, 4}},
        {"vertical sides, top horizontal",
         true,
         Linije({{0, 0}, {10, 4}, {10, 10}, {0, 10}, {0, 0}}),
         1,
         0,
         10,
         {0, 0},
         {10, 4}},
        {"two vertical sides are not horizontal ones",
         false,
         Linije({{0, 0}, {10, 0}, {10, 4}, {0, 8}, {0, 0}}),
         0,
         0,
         0,
         {},
         {}},
        {"triangle, horizontal leg at the bottom",
         true,
         Linije({{0, 0}, {10, 0}, {0, 5}, {0, 0}}),
         1,
         1,
         10,
         {0, 5},
         {10, 0}},
        {"triangle, horizontal leg on top",
         true,
         Linije({{0, 5}, {0, 0}, {10, 5}, {0, 5}}),
         1,
         0,
         10,
         {0, 0},
         {10, 5}},
        {"horizontal sides, vertical at the left",
         false,
         Linije({{0, 0}, {0, 10}, {4, 10}, {8, 0}, {0, 0}}),
         1,
         1,
         10,
         {8, 0},
         {4, 10}},
        {"horizontal sides, vertical at the right",
         false,
         Linije({{8, 0}, {8, 10}, {4, 10}, {0, 0}, {8, 0}}),
         1,
         0,
         10,
         {0, 0},
         {4, 10}},
        {"triangle, vertical leg at the left",
         false,
         Linije({{0, 0}, {6, 0}, {0, 9}, {0, 0}}),
         1,
         1,
         9,
         {6, 0},
         {0, 9}},
        {"rectangle", true, Linije({{0, 0}, {10, 0}, {10, 4}, {0, 4}, {0, 0}}), 0, 0, 0, {}, {}},
        {"two slanted sides", true, Linije({{0, 0}, {10, 0}, {8, 4}, {2, 4}, {0, 0}}), 0, 0, 0, {}, {}},
        {"with an arc", true, saLukom, 0, 0, 0, {}, {}},
        {"open", true, Linije({{0, 0}, {10, 0}, {10, 4}, {0, 8}}), 0, 0, 0, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        // No accepted row expects -1, so an output that was never written cannot pass as a result.
        int strana = -1;
        double mera = -1;
        CTacka2d kosa1, kosa2;
        const int r = s.uspravan ? s.p.JeLiUspravanTrapez(strana, mera, kosa1, kosa2, tol)
                                 : s.p.JeLiVodoravanTrapez(strana, mera, kosa1, kosa2, tol);
        ASSERT_EQ(s.rezultat, r) << s.ime;
        // The outputs are compared only for a recognised shape; the zeros and empty points in the
        // refused rows are placeholders.
        if (r == 0) continue;
        EXPECT_EQ(s.strana, strana) << s.ime;
        EXPECT_DOUBLE_EQ(s.mera, mera) << s.ime;
        EXPECT_TRUE(Blizu(kosa1, s.kosa1.GetX(), s.kosa1.GetY())) << s.ime;
        EXPECT_TRUE(Blizu(kosa2, s.kosa2.GetX(), s.kosa2.GetY())) << s.ime;
    }
}

// The canonical position lays the contour's longest extent along +x from p; a polyline that is
// no valid contour leaves t as it was.
TEST(PoliLinija2dOblik, KanonskiPolozaj)
{
    const CPoliLinija2d pravougaonik = Linije({{0, 0}, {10, 0}, {10, 2}, {0, 2}, {0, 0}});
    CPoliLinija2d nagnut = pravougaonik;
    CTransform2d nagib;
    nagib.SetJed();
    // Turning about the origin leaves node 0 in place, so the tilted rectangle can use the same
    // point and the same expected nodes as the straight one.
    nagib.Rotiraj(CTacka2d(0, 0), pi / 6);
    nagnut.Transformisi(nagib);
    const struct
    {
        const char* ime;
        // A reference, so the rows must name polylines that outlive the table; the two locals
        // above do.
        CPoliLinija2d const& p;
        CTacka2d tacka;
        // Where nodes 0 and 2 go.
        CTacka2d t0, t2;
    } slucajevi[] = {
        {"p at the start", pravougaonik, {0, 0}, {0, 0}, {10, 2}},
        {"p at the far end", pravougaonik, {10, 0}, {10, 0}, {0, -2}},
        {"p in the middle", pravougaonik, {5, 0}, {5, 0}, {-5, -2}},
        {"turned rectangle", nagnut, {0, 0}, {0, 0}, {10, 2}},
    };
    for (auto const& s : slucajevi)
    {
        CTransform2d t;
        ASSERT_EQ(1, s.p.GetTransformacijuUkanonskiPolozaj(t, s.tacka, tol)) << s.ime;
        // Copies, because Transformisi changes a point in place. Nodes 0 and 2 are opposite
        // corners, which together reveal a wrong turn or a mirrored result.
        CTacka2d a = s.p.GetCvor(0), c = s.p.GetCvor(2), p = s.tacka;
        a.Transformisi(t);
        c.Transformisi(t);
        p.Transformisi(t);
        EXPECT_TRUE(Blizu(a, s.t0.GetX(), s.t0.GetY())) << s.ime;
        EXPECT_TRUE(Blizu(c, s.t2.GetX(), s.t2.GetY())) << s.ime;
        // The chosen point goes to the origin. From the far end or the middle the rectangle is
        // turned by half a turn: with p at (10, 0), the corner (10, 2) lands at (0, -2).
        EXPECT_TRUE(Blizu(p, 0, 0)) << s.ime;
    }
    // One polyline is open; the other is closed, but its two diagonals cross at (5, 5).
    for (CPoliLinija2d const& p :
         {Linije({{0, 0}, {10, 0}, {10, 2}}), Linije({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}})})
    {
        CTransform2d t;
        t.SetJed();
        // A shift that is not the identity, so that resetting t on failure would be seen as a
        // change.
        t.Transliraj(CVektor2d(1, 2));
        const CTransform2d pre = t;
        EXPECT_EQ(0, p.GetTransformacijuUkanonskiPolozaj(t, CTacka2d(0, 0), tol));
        EXPECT_TRUE(t == pre);
    }
}

} // namespace PoliLinija2dOblikTests
