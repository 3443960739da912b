/*
 * Checks the host's 2D and 3D matrices against results worked out by hand and against a second way
 * of computing them. Products, elementary transforms and comparisons use small matrices whose
 * effect on a point is known. Inversion also runs over a table of ordinary, singular and
 * non-finite matrices and is compared with a plain elimination kept here. The last test sets the
 * host's UCS and view matrices, which outlive a test, so a guard object puts both back.
 */
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>
#include <numbers>

namespace GeMatrixTests
{
using std::numbers::pi;

namespace
{
void ExpectPoint(const AcGePoint3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

AcGeMatrix3d Sample()
{
    // The rotation acts first, then the scaling, then the shear. Rotation and shear have
    // determinant 1, so the product has 2.5^3 = 15.625, and the last row stays 0 0 0 1.
    AcGeMatrix3d m = AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3), AcGePoint3d(4, -1, 2));
    m.preMultiplyBy(AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 1)));
    AcGeMatrix3d shear; // so that the inverse is no transpose
    shear(0, 1) = 0.7;
    return m.preMultiplyBy(shear);
}

TEST(AcGeMatrix, ProductDeterminantAndInverse)
{
    const AcGeMatrix3d m = Sample();
    EXPECT_NEAR(m.det(), std::pow(2.5, 3), 1e-9);
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d(), AcGeTol()));
    AcGeMatrix3d inv = m;
    inv.invert();
    EXPECT_TRUE((inv * m).isEqualTo(AcGeMatrix3d(), AcGeTol()));

    // Products apply the right operand first; preMultiplyBy puts its operand on the left.
    const AcGeMatrix3d r = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(0, 0, 1));
    // t moves by 1 along x. So t * r takes (1, 0, 0) to (0, 1, 0) and on to (1, 1, 0), while r * t
    // takes it to (2, 0, 0) and on to (0, 2, 0).
    AcGeMatrix3d t;
    t(0, 3) = 1;
    AcGePoint3d p(1, 0, 0);
    ExpectPoint(p.transformBy(t * r), 1, 1, 0);
    p = AcGePoint3d(1, 0, 0);
    ExpectPoint(p.transformBy(r * t), 0, 2, 0);
    AcGeMatrix3d pre = r;
    pre.preMultiplyBy(t);
    EXPECT_TRUE(pre.isEqualTo(t * r));
    AcGeMatrix3d post = r;
    post *= t;
    EXPECT_TRUE(post.isEqualTo(r * t));

    // A singular matrix has no inverse and stays as it is.
    AcGeMatrix3d flat = m;
    flat(2, 0) = flat(2, 1) = flat(2, 2) = 0;
    EXPECT_EQ(flat.det(), 0.0);
    EXPECT_TRUE(flat.inverse().isEqualTo(flat, AcGeTol()));
    AcGeMatrix3d same = flat;
    EXPECT_TRUE(same.invert().isEqualTo(flat, AcGeTol()));

    AcGeMatrix2d m2 = AcGeMatrix2d::rotation(1.1, AcGePoint2d(3, -2));
    m2.preMultiplyBy(AcGeMatrix2d::scaling(-0.5, AcGePoint2d(1, 1)));
    EXPECT_NEAR(m2.det(), 0.25, 1e-12);
    EXPECT_TRUE((m2.inverse() * m2).isEqualTo(AcGeMatrix2d(), AcGeTol()));
    AcGeMatrix2d line;
    // The linear part now has the rows 1 0 and 2 0 and the determinant 1 * 0 - 0 * 2 = 0.
    line(1, 0) = 2, line(1, 1) = 0;
    EXPECT_TRUE(line.inverse().isEqualTo(line, AcGeTol()));
}

namespace
{
// Gauss-Jordan with partial pivoting that carries every column of both halves along.
bool FullInverse(const double (&e)[4][4], double (&out)[4][4])
{
    // Works on copies, and out is written only after the last pivot, so for a singular matrix out
    // keeps what the caller put there.
    double a[4][4], inv[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a[r][c] = e[r][c], inv[r][c] = r == c ? 1.0 : 0.0;
    for (int k = 0; k < 4; ++k)
    {
        // The strict comparison keeps the upper row on a tie. The row chosen affects rounding and
        // the signs of zeros, so the inversion under test must choose alike for the bits to agree.
        int p = k;
        for (int r = k + 1; r < 4; ++r)
            if (std::fabs(a[r][k]) > std::fabs(a[p][k])) p = r;
        // The negated comparison stops at a NaN pivot as well as at a zero one.
        if (!(std::fabs(a[p][k]) > 0.0)) return false;
        std::swap(a[p], a[k]);
        std::swap(inv[p], inv[k]);
        // d, and f below, are copies because the loops overwrite the entry they come from: once c
        // reaches k the pivot is 1, and later columns would be divided by 1.
        const double d = a[k][k];
        for (int c = 0; c < 4; ++c)
            a[k][c] /= d, inv[k][c] /= d;
        for (int r = 0; r < 4; ++r)
        {
            if (r == k) continue;
            const double f = a[r][k];
            for (int c = 0; c < 4; ++c)
                a[r][c] -= f * a[k][c], inv[r][c] -= f * inv[k][c];
        }
    }
    std::memcpy(out, inv, sizeof inv);
    return true;
}
} // namespace

// The inverse skips the columns it has done with, and an affine matrix its last row and last
// pivot, and still gives every bit, the signs of zeros, infinities and NaNs included, that the
// whole elimination gives.
TEST(AcGeMatrix, InverseBitForBitWithTheWholeElimination)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    std::vector<AcGeMatrix3d> table = {
        AcGeMatrix3d(), Sample(), AcGeMatrix3d::rotation(0.6, AcGeVector3d(1, 1, 0), AcGePoint3d(3, 0, 0))};
    // Adds a copy of Sample() with some entries replaced. The key is row * 4 + column, so 6 is
    // entry[1][2], 3, 7 and 11 are the translation and 12 to 15 the last row.
    auto with = [&](std::initializer_list<std::pair<int, double>> entries)
    {
        AcGeMatrix3d m = Sample();
        for (auto [i, v] : entries)
            m.entry[i / 4][i % 4] = v;
        table.push_back(m);
    };
    with({{1, -0.0}, {4, -0.0}, {12, -0.0}}); // signed zeros
    with({{0, 0.0}, {5, 0.0}});               // pivots taken from other rows
    with({{0, 1e-300}, {6, 1e300}});          // overflow to infinity on the way
    with({{3, inf}}), with({{7, nan}}), with({{15, -1.0}, {12, 2.0}});
    with({{8, 0.0}, {9, 0.0}, {10, 0.0}, {11, 0.0}}); // singular
    std::mt19937 random(17);
    std::uniform_real_distribution<double> value(-3, 3);
    for (int n = 0; n < 200; ++n)
    {
        AcGeMatrix3d m;
        for (int i = 0; i < 16; ++i)
            m.entry[i / 4][i % 4] = n % 3 == 0 && i % 5 == 1 ? -0.0 : value(random);
        table.push_back(m);
    }
    // Affine: random, with signed zeros and zero pivots; orthonormal frames; a pivot that
    // overflows on the way; a last row with a negative zero, which the whole elimination takes.
    for (int n = 0; n < 300; ++n)
    {
        AcGeMatrix3d m;
        // The last row keeps the identity's 0 0 0 1. For n % 4 == 1 entries 2 and 7 are -0.0; for
        // n % 4 == 2 entries 0, 5 and 10, the diagonal of the linear part, are zero, so the first
        // pivot comes from another row.
        for (int i = 0; i < 12; ++i)
            m.entry[i / 4][i % 4] = n % 4 == 1 && i % 5 == 2   ? -0.0
                                    : n % 4 == 2 && i % 5 == 0 ? 0.0
                                                               : value(random);
        // Replaces the linear part by three perpendicular unit vectors as columns; the random
        // translation stays.
        if (n % 4 == 3)
        {
            AcGeVector3d x(value(random), value(random), value(random)), y(value(random), value(random), 0);
            x.normalize();
            AcGeVector3d z = x.crossProduct(y).normal();
            y = z.crossProduct(x).normal();
            const AcGeVector3d ose[3] = {x, y, z};
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    m.entry[r][c] = r == 0 ? ose[c].x : r == 1 ? ose[c].y : ose[c].z;
        }
        table.push_back(m);
    }
    with({{0, 1e-300}, {5, 1e300}, {3, 1e300}});
    with({{4, 0.0}, {8, 0.0}, {0, 0.0}});
    with({{12, -0.0}});
    with({{14, -0.0}, {15, 1.0}});
    for (size_t n = 0; n < table.size(); ++n)
    {
        double expected[4][4];
        // Preset to the input, because FullInverse leaves it alone for a singular matrix and
        // invert() must then change nothing.
        std::memcpy(expected, table[n].entry, sizeof expected);
        FullInverse(table[n].entry, expected);
        AcGeMatrix3d m = table[n];
        m.invert();
        // memcmp tells -0.0 from 0.0 and accepts NaNs with the same bits, where == does neither.
        // The printed index finds the case: 10 to 209 are the random full matrices, 210 to 509 the
        // affine ones.
        EXPECT_EQ(std::memcmp(m.entry, expected, sizeof expected), 0) << n;
    }
}

TEST(AcGeMatrix, ElementaryMatricesAboutACentre)
{
    const AcGePoint3d c(1, 2, 3);
    struct
    {
        const char* name;
        AcGeMatrix3d m;
        AcGePoint3d from, to;
    } const cases[] = {
        {"rotation about z", AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(0, 0, 5), c), AcGePoint3d(2, 2, 7),
         AcGePoint3d(1, 3, 7)},
        {"rotation about x", AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(1, 0, 0)), AcGePoint3d(0, 1, 0),
         AcGePoint3d(0, 0, 1)},
        {"rotation about a diagonal", AcGeMatrix3d::rotation(2 * pi / 3, AcGeVector3d(1, 1, 1)),
         AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)},
        {"zero axis", AcGeMatrix3d::rotation(1.0, AcGeVector3d(), c), AcGePoint3d(4, 5, 6),
         AcGePoint3d(4, 5, 6)},
        {"scaling", AcGeMatrix3d::scaling(3, c), AcGePoint3d(2, 2, 3), AcGePoint3d(4, 2, 3)},
        {"point reflection", AcGeMatrix3d::mirroring(c), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 4, 6)},
    };
    for (auto const& k : cases)
    {
        SCOPED_TRACE(k.name);
        AcGePoint3d p = k.from;
        ExpectPoint(p.transformBy(k.m), k.to.x, k.to.y, k.to.z);
        // A vector takes only the linear part.
        AcGeVector3d v(k.from.x, k.from.y, k.from.z);
        v.transformBy(k.m);
        // The image of the origin is the translation, and taking it away leaves the linear part.
        // In the first case (1, 3, 7) - (3, 1, 0) = (-2, 2, 7), which is (2, 2, 7) after a quarter
        // turn.
        const AcGePoint3d o = AcGePoint3d().transformBy(k.m);
        const AcGePoint3d q = AcGePoint3d(k.from.x, k.from.y, k.from.z).transformBy(k.m);
        ExpectPoint(AcGePoint3d() + v, q.x - o.x, q.y - o.y, q.z - o.z);
    }

    const AcGePoint2d c2(1, 2);
    // The slanted line y = x + 1 takes (x, y) to (y - 1, x + 1), so (2, 0) goes to (-1, 3).
    struct
    {
        const char* name;
        AcGeMatrix2d m;
        AcGePoint2d from, to;
    } const cases2[] = {
        {"rotation", AcGeMatrix2d::rotation(pi / 2, c2), AcGePoint2d(2, 2), AcGePoint2d(1, 3)},
        {"scaling", AcGeMatrix2d::scaling(0.5, c2), AcGePoint2d(3, 4), AcGePoint2d(2, 3)},
        {"point reflection", AcGeMatrix2d::mirroring(c2), AcGePoint2d(3, 4), AcGePoint2d(-1, 0)},
        {"reflection in a level line",
         AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(0, 3), AcGeVector2d(1, 0))), AcGePoint2d(1, 1),
         AcGePoint2d(1, 5)},
        {"reflection in an upright line",
         AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(5, 0), AcGeVector2d(0, 1))), AcGePoint2d(1, 2),
         AcGePoint2d(9, 2)},
        {"reflection in y = x + 1",
         AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(0, 1), AcGeVector2d(std::sqrt(0.5), std::sqrt(0.5)))),
         AcGePoint2d(2, 0), AcGePoint2d(-1, 3)},
    };
    for (auto const& k : cases2)
    {
        SCOPED_TRACE(k.name);
        AcGePoint2d p = k.from;
        p.transformBy(k.m);
        EXPECT_NEAR(p.x, k.to.x, 1e-12);
        EXPECT_NEAR(p.y, k.to.y, 1e-12);
    }
    AcGeVector2d v(1, 0);
    v.transformBy(AcGeMatrix2d::rotation(pi / 2, c2));
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
}

TEST(AcGeMatrix, ComparisonAndScale)
{
    AcGeTol tol;
    // The two values are a factor of 1000 apart, so a difference of 9e-4 passes one and fails the
    // other, which shows which of them an entry is held to.
    tol.setEqualPoint(1e-3);
    tol.setEqualVector(1e-6);
    AcGeMatrix3d a, b;
    b(1, 3) = 9e-4; // translation: within the point value
    EXPECT_TRUE(a.isEqualTo(b, tol));
    b(1, 3) = 2e-3;
    EXPECT_FALSE(a.isEqualTo(b, tol));
    b = a;
    b(1, 2) = 9e-4; // linear part: the vector value
    EXPECT_FALSE(a.isEqualTo(b, tol));
    b(1, 2) = 9e-7;
    EXPECT_TRUE(a.isEqualTo(b, tol));
    AcGeMatrix2d a2, b2;
    b2(0, 2) = 9e-4;
    EXPECT_TRUE(a2.isEqualTo(b2, tol));
    // The last row goes by the vector value too: 9e-4 would pass the point value.
    b2(2, 0) = 9e-4;
    EXPECT_FALSE(a2.isEqualTo(b2, tol));

    AcGeMatrix3d s;
    // The largest stretch counts, whatever its sign, and the translation of 100 does not. The
    // rotation below has no entry as large as 1, so its scale comes from lengths and not from a
    // single entry.
    s(0, 0) = 2, s(1, 1) = -4, s(2, 2) = 3, s(0, 3) = 100;
    EXPECT_DOUBLE_EQ(s.scale(), 4);
    EXPECT_NEAR(AcGeMatrix3d::rotation(0.4, AcGeVector3d(1, 2, 2)).scale(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(AcGeMatrix2d::scaling(-3, AcGePoint2d(5, 5)).scale(), 3);
}

// Puts the UCS and the view back to the world when a test ends.
struct SWorldSystems
{
    // Runs on a failed ASSERT too, which returns from the test at once.
    ~SWorldSystems()
    {
        host::SetUcsMatrix(AcGeMatrix3d());
        host::SetViewMatrix(AcGeMatrix3d());
    }
};

TEST(AcGeMatrix, HostCoordinateSystems)
{
    SWorldSystems restore;
    AcGeMatrix3d m;
    // Spoils m, so that the identity expected below must have been written by acdbUcsMatrix.
    m(0, 0) = 5;
    ASSERT_TRUE(acdbUcsMatrix(m));
    EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d(), AcGeTol()));

    // UCS: rotated a quarter turn about z and moved to (10, 0, 0); DCS: moved to (0, 0, 5).
    AcGeMatrix3d ucs = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d(0, 0, 1));
    ucs(0, 3) = 10;
    AcGeMatrix3d dcs;
    dcs(2, 3) = 5;
    host::SetUcsMatrix(ucs);
    host::SetViewMatrix(dcs);
    ASSERT_TRUE(acdbUcsMatrix(m));
    EXPECT_TRUE(m.isEqualTo(ucs, AcGeTol()));

    // A zeroed resval is code 0, the world; 1 is the current UCS and 2 the display system. 7 is a
    // code that acedTrans must refuse.
    resbuf wcs = {}, user = {}, display = {}, bad = {};
    wcs.restype = user.restype = display.restype = RTSHORT;
    user.resval.rint = 1, display.resval.rint = 2;
    bad.restype = RTSHORT, bad.resval.rint = 7;
    const ads_point p = {1, 0, 0};
    ads_point out;
    // (1, 0, 0) turns to (0, 1, 0) and moves to (10, 1, 0). With 1 as the fourth argument it is a
    // displacement and only turns. On the way to the display system the inverse of dcs takes 5
    // from z.
    ASSERT_EQ(RTNORM, acedTrans(p, &user, &wcs, 0, out));
    ExpectPoint(AcGePoint3d(out[0], out[1], out[2]), 10, 1, 0);
    ASSERT_EQ(RTNORM, acedTrans(p, &user, &wcs, 1, out));
    ExpectPoint(AcGePoint3d(out[0], out[1], out[2]), 0, 1, 0);
    ASSERT_EQ(RTNORM, acedTrans(p, &user, &display, 0, out));
    ExpectPoint(AcGePoint3d(out[0], out[1], out[2]), 10, 1, -5);
    EXPECT_EQ(RTERROR, acedTrans(p, &bad, &wcs, 0, out));
    EXPECT_EQ(RTERROR, acedTrans(p, nullptr, &wcs, 0, out));
}
} // namespace

} // namespace GeMatrixTests
