// Members of the segment and extents classes that lines, planes and polylines rely on,
// beyond those tested with their own classes.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

namespace SegmentClanoviTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The line y = x, given by points off the segment tested below and listed the other way: from (0,
// 0) to (-1, -1), while the segment runs from (1, 1) to (3, 3). Equality of lines must therefore
// not depend on which points define them or in what order.
CPrava2d Kosa()
{
    int err = 0;
    return CPrava2d(CTacka2d(0, 0), CTacka2d(-1, -1), err, tol);
}

TEST(SegmentKontrakt, Duz2dGetPravaIntoOutput)
{
    struct
    {
        const char* name;
        CDuz2d duz;
        CPrava2d prava;
    } const slucajevi[] = {
        {"a segment", CDuz2d(CTacka2d(1, 1), CTacka2d(3, 3)), Kosa()},
        {"an empty segment gives the x axis", CDuz2d(CTacka2d(2, 2), CTacka2d(2, 2)), CPrava2d::xOsa},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        // Starts as the y axis, which is neither expected line, so a call that leaves the output
        // untouched fails.
        CPrava2d out = CPrava2d::yOsa;
        c.duz.GetPrava(out, tol);
        EXPECT_TRUE(out.IsEqual(c.prava, tol));
        EXPECT_TRUE(out.GetVektor().IsEqual(c.duz.GetPrava(tol).GetVektor(), tol));
    }
}

TEST(SegmentKontrakt, Gabarit2dDisjunktniMember)
{
    CGabarit2d a;
    a.SetTemena(CTacka2d(0, 0), CTacka2d(2, 2));
    // Box a spans 0 to 2 on both axes. A gap on one axis is enough to be disjoint; 2.00005 leaves
    // a gap of 5e-5, inside the default point tolerance of 1e-4, and counts as touching.
    struct
    {
        const char* name;
        CTacka2d min, max;
        bool disjunktni;
    } const slucajevi[] = {
        {"apart in x", CTacka2d(3, 0), CTacka2d(4, 1), true},
        {"apart in y", CTacka2d(0, -3), CTacka2d(1, -1), true},
        {"touching", CTacka2d(2, 0), CTacka2d(3, 1), false},
        {"within the tolerance", CTacka2d(2.00005, 0), CTacka2d(3, 1), false},
        {"overlapping", CTacka2d(1, 1), CTacka2d(3, 3), false},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        CGabarit2d b;
        b.SetTemena(c.min, c.max);
        EXPECT_EQ(a.Disjunktni(b, tol), c.disjunktni);
        EXPECT_EQ(b.Disjunktni(a, tol), c.disjunktni);
    }
}
} // namespace

} // namespace SegmentClanoviTests
