/*
 * Checks how CNizPov2d::ProveriJesteLiUNizu sorts plane areas into groups of one shape. The
 * labels, groups and surfaces are parallel arrays passed from call to call, so entry 0 of each
 * describes the same group. An area that matches a group adds nothing to them, while one that
 * matches none opens a new entry, which is why the tables expect 1 or 2. The first test feeds two
 * areas in turn; the second fills the arrays by hand to control the stored surface.
 */
#include "geometryzvx/areas/NizPov2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace NizPov2dTests
{
namespace
{
CPovrsina2dSDuzimaSavijanja Pov(CPoliLinija2d const& kontura, bool saSavijanjem = false)
{
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(Oblast(kontura));
    if (saSavijanjem)
    {
        // The bend line is the diagonal of the extents, from (10,20) to (14,22) for the rectangle
        // in the table. It leaves the contour as it was, so only the bend line can set the two
        // areas apart.
        CArray<CDuz2d, CDuz2d const&> niz;
        niz.Add(CDuz2d(kontura.GetGabarit().GetMinTeme(), kontura.GetGabarit().GetMaxTeme()));
        p.PostaviNizDuzijSavijanja2d(niz);
    }
    return p;
}

CTransform2d Rotacija90()
{
    CTransform2d t;
    // acos(-1) is pi, so this is a quarter turn about the origin.
    t.Rotiraj(CTacka2d(0, 0), std::acos(-1.0) / 2);
    return t;
}
} // namespace

TEST(NizPov2d, ProveriJesteLiUNizu)
{
    const CPoliLinija2d prav = Pravougaonik(0, 0, 4, 2);
    // Each area here has the surface 8, even the 8 by 1 one, so the surface cannot be what
    // separates a pair.
    const struct
    {
        const char* ime;
        CPovrsina2dSDuzimaSavijanja druga;
        bool saRotacijom;
        int grupa;
    } slucajevi[] = {
        {"equal, elsewhere", Pov(Pravougaonik(10, 20, 14, 22)), false, 1},
        {"turned, the turn given", Pov(Pravougaonik(10, 20, 12, 24)), true, 1},
        {"turned, no turn given", Pov(Pravougaonik(10, 20, 12, 24)), false, 2},
        {"with a bend line", Pov(Pravougaonik(10, 20, 14, 22), true), false, 2},
        {"another shape", Pov(Pravougaonik(0, 0, 8, 1)), false, 2},
    };
    for (auto const& s : slucajevi)
    {
        CArray<int, int> oznake;
        OCArray<CNizPov2d> grupe;
        CArray<double, double> povrsine;
        OCArray<CTransform2d> transformacije;
        if (s.saRotacijom) transformacije.Add(Rotacija90());
        CPovrsina2dSDuzimaSavijanja prva = Pov(prav);
        CNizPov2d::ProveriJesteLiUNizu(prva, oznake, grupe, povrsine, transformacije, 7);
        // The call moves the area it is given, so it gets a copy of the const table entry.
        CPovrsina2dSDuzimaSavijanja druga = s.druga;
        CNizPov2d::ProveriJesteLiUNizu(druga, oznake, grupe, povrsine, transformacije, 8);
        // These stop the test on a wrong count, since entry 0 is read next.
        ASSERT_EQ(s.grupa, grupe.GetSize()) << s.ime;
        ASSERT_EQ(s.grupa, oznake.GetSize()) << s.ime;
        ASSERT_EQ(s.grupa, povrsine.GetSize()) << s.ime;
        EXPECT_EQ(7, oznake[0]) << s.ime;
        EXPECT_DOUBLE_EQ(8, povrsine[0]) << s.ime;
        // The group holds the shape and its variants, each with its extents at the origin.
        ASSERT_EQ(1 + transformacije.GetSize(), grupe[0].GetSize()) << s.ime;
        for (int j = 0; j < grupe[0].GetSize(); j++)
            EXPECT_TRUE(Blizu(grupe[0][j].DajPovrsinu2d().GetGabarit().GetMinTeme(), 0, 0)) << s.ime;
        // pov stays moved to the origin.
        EXPECT_TRUE(Blizu(druga.DajPovrsinu2d().GetGabarit().GetMinTeme(), 0, 0)) << s.ime;
    }
}

// Shapes are compared only when their surfaces are within a factor 1.2, that bound included.
TEST(NizPov2d, SurfaceFactor)
{
    // The tested area has the surface 8: a group at 8 / 1.2 = 6.67 or at 9.6 still takes it, one
    // at 6.61 or 9.68 does not.
    const struct
    {
        const char* ime;
        double povrsinaGrupe;
        int grupa;
    } slucajevi[] = {
        {"the same", 8, 1},
        {"1.2 times the group's", 8 / 1.2, 1},
        {"the group 1.2 times", 8 * 1.2, 1},
        {"beyond 1.2", 8 / 1.21, 2},
        {"the group beyond 1.2", 8 * 1.21, 2},
    };
    for (auto const& s : slucajevi)
    {
        // A group of the same rectangle under a given surface.
        CArray<int, int> oznake;
        OCArray<CNizPov2d> grupe;
        CArray<double, double> povrsine;
        CNizPov2d grupa;
        grupa.Add(Pov(Pravougaonik(0, 0, 4, 2)));
        oznake.Add(1);
        grupe.Add(grupa);
        povrsine.Add(s.povrsinaGrupe);
        CPovrsina2dSDuzimaSavijanja p = Pov(Pravougaonik(5, 5, 9, 7));
        CNizPov2d::ProveriJesteLiUNizu(p, oznake, grupe, povrsine, OCArray<CTransform2d>(), 2);
        EXPECT_EQ(s.grupa, grupe.GetSize()) << s.ime;
    }
}

} // namespace NizPov2dTests
