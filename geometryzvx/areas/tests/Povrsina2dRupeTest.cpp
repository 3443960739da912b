/*
 * Checks the static operations that combine an area with a polyline: cutting out one hole or a
 * list of holes, taking the common part, and putting in another contour. The source area goes in
 * as const, and the answer comes back as a list of areas, a success flag and, for some calls, a
 * relation code. The tables compare that list by position through Oblasti, by net area and number
 * of holes, so the order of the areas returned matters. DodajRupu, NadjiPresek, SafePreseci and
 * SetKontura alike refuse an open polyline.
 */
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

namespace Povrsina2dRupeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The U-shaped hole 2 .. 8 with a slot 4 .. 6 open at the top.
CPoliLinija2d RupaU()
{
    // The last point repeats the first, which closes the outline. The U covers 6 x 6 less the slot
    // of 2 x 4, that is 28.
    return Linije({{2, 2}, {8, 2}, {8, 8}, {6, 8}, {6, 4}, {4, 4}, {4, 8}, {2, 8}, {2, 2}});
}

struct Ocekivano
{
    // Net area, with the holes already taken off: the 10 x 10 square with a 2 x 2 hole counts 96.
    double povrsina;
    int rupa;
};

testing::AssertionResult Oblasti(OCArray<CPovrsina2d> const& r, std::vector<Ocekivano> const& o)
{
    // The sizes are compared first, so that o[i] stays in range in the loop below.
    if (r.GetSize() != (int)o.size())
        return testing::AssertionFailure() << r.GetSize() << " areas, not " << o.size();
    for (int i = 0; i < r.GetSize(); i++)
        if (std::fabs(r[i].Povrsina(tol) - o[i].povrsina) > 1e-6 || r[i].BrojRupa() != o[i].rupa)
            return testing::AssertionFailure()
                   << "area " << i << ": " << r[i].Povrsina(tol) << " with " << r[i].BrojRupa() << " holes";
    return testing::AssertionSuccess();
}
} // namespace

TEST(Povrsina2dRupe, DodajRupu)
{
    const CPoliLinija2d kv = Pravougaonik(0, 0, 10, 10);
    const struct
    {
        const char* ime;
        CPovrsina2d oblast;
        CPoliLinija2d rupa;
        // The return value expected. It is true even when nothing of the area is left, as with a
        // hole equal to the contour; it is false when the hole lies within an existing one,
        // outside the area, or is open.
        bool promenjeno;
        OdnosPoliLinija odnos;
        // Areas expected in the list. "across the right edge" gives 100 - 2 x 4 for the notch - 1
        // x 2 for the hole that stays = 90. For the U, the outer outline of U and bar encloses 28
        // + 8 - 2 (overlap) + 6 (island) = 40, so the main area keeps 60.
        std::vector<Ocekivano> oblasti;
    } slucajevi[] = {
        // The hole at 1 .. 2 stays, the one in the part cut off is lost with it.
        {"across the right edge",
         Oblast(kv, {Pravougaonik(1, 4, 2, 6), Pravougaonik(8.5, 4, 9.5, 6)}),
         Pravougaonik(8, 3, 12, 7),
         true,
         OPL_PREKLAPANJE,
         {{90, 1}}},
        {"inside", Oblast(kv), Pravougaonik(2, 2, 4, 4), true, OPL_DRUGA_U_PRVOJ, {{96, 1}}},
        {"apart from the other hole",
         Oblast(kv, {Pravougaonik(6, 6, 8, 8)}),
         Pravougaonik(2, 2, 4, 4),
         true,
         OPL_DRUGA_U_PRVOJ,
         {{92, 2}}},
        {"enclosing a hole",
         Oblast(kv, {Pravougaonik(3, 3, 4, 4)}),
         Pravougaonik(2, 2, 5, 5),
         true,
         OPL_DRUGA_U_PRVOJ,
         {{91, 1}}},
        // The U and the bar enclose 4 .. 6 x 4 .. 7: an island before the main area.
        {"closing a U-shaped hole",
         Oblast(kv, {RupaU()}),
         Pravougaonik(3, 7, 7, 9),
         true,
         OPL_DRUGA_U_PRVOJ,
         {{6, 0}, {60, 1}}},
        {"inside an existing hole",
         Oblast(kv, {Pravougaonik(2, 2, 4, 4)}),
         Pravougaonik(2.5, 2.5, 3.5, 3.5),
         false,
         OPL_DRUGA_U_PRVOJ,
         {}},
        {"equal to an existing hole",
         Oblast(kv, {Pravougaonik(2, 2, 4, 4)}),
         Pravougaonik(2, 2, 4, 4),
         false,
         OPL_DRUGA_U_PRVOJ,
         {}},
        {"equal to the contour", Oblast(kv, {Pravougaonik(2, 2, 4, 4)}), kv, true, OPL_JEDNAKE, {}},
        {"enclosing the contour", Oblast(kv), Pravougaonik(-1, -1, 11, 11), true, OPL_PRVA_U_DRUGOJ, {}},
        {"outside", Oblast(kv), Pravougaonik(20, 20, 30, 30), false, OPL_DISJUNKTNE, {{1, 0}}},
        {"open", Oblast(kv), Linije({{2, 2}, {4, 2}, {4, 4}}), false, OPL_NIJE_KONTURA, {{1, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        // A list that a refusal before any work leaves as it was.
        OCArray<CPovrsina2d> rezultat;
        // Once the hole is taken, this 1 x 1 entry must be gone: "inside" expects {96, 1} alone,
        // so the call replaces the list and does not append to it.
        rezultat.Add(Oblast(Pravougaonik(0, 0, 1, 1)));
        // No row expects this starting value, so a call that leaves the relation unset fails the
        // comparison.
        OdnosPoliLinija odnos = OPL_NEMA_REZULTATA;
        EXPECT_EQ(s.promenjeno, CPovrsina2d::DodajRupu(s.oblast, s.rupa, rezultat, odnos, tol)) << s.ime;
        EXPECT_EQ(s.odnos, odnos) << s.ime;
        // The two rows with a hole in or equal to an existing hole return false with
        // OPL_DRUGA_U_PRVOJ; what the list holds then is not part of the check.
        if (s.promenjeno || odnos == OPL_DISJUNKTNE || odnos == OPL_NIJE_KONTURA)
        {
            EXPECT_TRUE(Oblasti(rezultat, s.oblasti)) << s.ime;
        }
    }
}

TEST(Povrsina2dRupe, NotchKeepsTheHoleOutsideTheCut)
{
    const CPovrsina2d oblast =
        Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(1, 4, 2, 6), Pravougaonik(8.5, 4, 9.5, 6)});
    OCArray<CPovrsina2d> rezultat;
    OdnosPoliLinija odnos;
    ASSERT_TRUE(CPovrsina2d::DodajRupu(oblast, Pravougaonik(8, 3, 12, 7), rezultat, odnos, tol));
    ASSERT_EQ(1, rezultat.GetSize());
    // The hole that survives is checked by shape, since area and count alone would not tell which
    // of the two was kept.
    EXPECT_TRUE(rezultat[0].GetRupu(0)->IsEqual(Pravougaonik(1, 4, 2, 6), tol));
    // The point (9, 5) lies in the notch and is now outside, code 0; (9, 1) lies below the notch,
    // which starts at y = 3, and is still inside, code 2.
    EXPECT_EQ(0, rezultat[0].PripadaTackaEx(CTacka2d(9, 5), tol));
    EXPECT_EQ(2, rezultat[0].PripadaTackaEx(CTacka2d(9, 1), tol));
}

TEST(Povrsina2dRupe, DodajRupe)
{
    const CPovrsina2d oblast = Oblast(Pravougaonik(0, 0, 10, 10));
    OCArray<CPoliLinija2d> rupe;
    // A strip that cuts the square in two, then a hole in the left half.
    rupe.Add(Pravougaonik(4, -1, 6, 11));
    // Each hole has to be applied to the pieces left by the one before: the strip leaves two
    // halves of 4 x 10, and this hole takes 1 from the left half, hence 39 and 40.
    rupe.Add(Pravougaonik(1, 1, 2, 2));
    OCArray<CPovrsina2d> rezultat;
    EXPECT_TRUE(CPovrsina2d::DodajRupe(oblast, rupe, rezultat, tol));
    EXPECT_TRUE(Oblasti(rezultat, {{39, 1}, {40, 0}}));

    OCArray<CPoliLinija2d> nista;
    nista.Add(Pravougaonik(20, 20, 30, 30));
    // The list still holds the two halves from the call above. When no hole touches the area, it
    // must end up with the source area as its one entry.
    EXPECT_FALSE(CPovrsina2d::DodajRupe(oblast, nista, rezultat, tol));
    ASSERT_EQ(1, rezultat.GetSize());
    EXPECT_EQ(1, rezultat[0] == oblast);
}

TEST(Povrsina2dRupe, NadjiPresek)
{
    const CPovrsina2d oblast = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        OdnosPoliLinija odnos;
        // "overlapping" has the common square 3 .. 10, 49, less the corner 3 .. 4 x 3 .. 4 of the
        // hole, 48. That corner opens into the outline, so no hole is counted.
        std::vector<Ocekivano> oblasti;
    } slucajevi[] = {
        // The hole crosses the common part and notches it.
        {"overlapping", Pravougaonik(3, 3, 12, 12), OPL_PREKLAPANJE, {{48, 0}}},
        {"around the hole", Pravougaonik(1, 1, 5, 5), OPL_DRUGA_U_PRVOJ, {{12, 1}}},
        {"enclosing the area", Pravougaonik(-1, -1, 11, 11), OPL_PRVA_U_DRUGOJ, {{96, 1}}},
        {"apart", Pravougaonik(20, 20, 30, 30), OPL_DISJUNKTNE, {}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPovrsina2d> rezultat;
        OdnosPoliLinija odnos = OPL_NEMA_REZULTATA;
        // An empty common part is a success too: "apart" returns true with an empty list, while
        // false is what the open polyline below gets.
        EXPECT_TRUE(CPovrsina2d::NadjiPresek(oblast, s.p, rezultat, odnos, tol)) << s.ime;
        EXPECT_EQ(s.odnos, odnos) << s.ime;
        EXPECT_TRUE(Oblasti(rezultat, s.oblasti)) << s.ime;
    }
    OCArray<CPovrsina2d> rezultat;
    OdnosPoliLinija odnos;
    EXPECT_FALSE(CPovrsina2d::NadjiPresek(oblast, Linije({{1, 1}, {5, 1}, {5, 5}}), rezultat, odnos, tol));
    EXPECT_EQ(OPL_NIJE_KONTURA, odnos);
}

// An edge on the area's edge: the first trial moves the polyline 3 tolerances along +x.
TEST(Povrsina2dRupe, SafePreseci)
{
    const CPovrsina2d oblast = Oblast(Pravougaonik(0, 0, 10, 10));
    const double e = tol.GetTackaToler();
    OCArray<CPovrsina2d> rezultat;
    OdnosPoliLinija odnos = OPL_NEMA_REZULTATA;
    ASSERT_TRUE(CPovrsina2d::SafePreseci(oblast, Pravougaonik(5, 2, 10, 8), rezultat, odnos, tol));
    EXPECT_EQ(OPL_PREKLAPANJE, odnos);
    ASSERT_EQ(1, rezultat.GetSize());
    // The shifted polyline spans 5 + 3e to 10 + 3e and is cut off at the area's edge x = 10, so
    // the left side alone shows the shift.
    EXPECT_TRUE(Gabarit(rezultat[0], 5 + 3 * e, 2, 10, 8));

    EXPECT_FALSE(CPovrsina2d::SafePreseci(oblast, Linije({{1, 1}, {5, 1}, {5, 5}}), rezultat, odnos, tol));
    EXPECT_EQ(OPL_NIJE_KONTURA, odnos);
}

TEST(Povrsina2dRupe, SetKonturaStatic)
{
    const CPovrsina2d oblast =
        Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4), Pravougaonik(6, 6, 8, 8)});
    const struct
    {
        const char* ime;
        CPoliLinija2d kontura;
        // A hole outside the new contour is dropped and one across it becomes a notch: for the
        // width 7, 70 - 4 for the first hole - 1 x 2 for the part of the second = 64, with one
        // hole left.
        std::vector<Ocekivano> oblasti;
    } slucajevi[] = {
        {"leaving one hole out", Pravougaonik(0, 0, 5, 10), {{46, 1}}},
        {"notched by a hole", Pravougaonik(0, 0, 7, 10), {{64, 1}}},
        {"larger", Pravougaonik(-5, -5, 15, 15), {{392, 2}}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPovrsina2d> rezultat;
        EXPECT_TRUE(CPovrsina2d::SetKontura(oblast, s.kontura, rezultat, tol)) << s.ime;
        EXPECT_TRUE(Oblasti(rezultat, s.oblasti)) << s.ime;
    }
    OCArray<CPovrsina2d> rezultat;
    rezultat.Add(oblast);
    EXPECT_FALSE(CPovrsina2d::SetKontura(oblast, Linije({{0, 0}, {5, 0}, {5, 5}}), rezultat, tol));
    ASSERT_EQ(1, rezultat.GetSize());
    EXPECT_EQ(1, rezultat[0] == oblast);
}

} // namespace Povrsina2dRupeTests
