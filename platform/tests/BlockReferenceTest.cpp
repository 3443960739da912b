/*
 * Builds one block reference, checks where its matrix puts a sample point, then transforms the
 * reference itself and reads its parts back. The steps share one reference, so each expectation
 * depends on the state the step before left.
 */
#include "host/AcDbBlockReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Block coordinates are scaled, turned about z and moved to the insertion point; a transform of
// the reference keeps that form.
TEST(BlockReferenceTest, TransformScalesTurnsAndMovesTheBlock)
{
    AcDbBlockReference r(AcGePoint3d(5, 1, 0), AcDbObjectId());
    ASSERT_EQ(Acad::eOk, r.setScaleFactors(2, 3, 1));
    ASSERT_EQ(Acad::eOk, r.setRotation(std::numbers::pi / 2));
    AcGePoint3d p(1, 1, 0);
    // Scaling (1, 1) gives (2, 3), the quarter turn gives (-3, 2), and the move by (5, 1) gives
    // (2, 3).
    p.transformBy(r.blockTransform());
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(2, 3, 0))) << p.x << " " << p.y;

    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    ASSERT_EQ(Acad::eOk, r.transformBy(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), x, y, z,
                                                                   AcGePoint3d(1, 0, 0), x, y, z)));
    EXPECT_TRUE(r.position().isEqualTo(AcGePoint3d(6, 1, 0)));
    EXPECT_NEAR(2, r.scaleX(), 1e-12);
    EXPECT_NEAR(3, r.scaleY(), 1e-12);
    EXPECT_NEAR(std::numbers::pi / 2, r.rotation(), 1e-12);
    // The centre is the reference's present position, and the doubling reaches z too: 1 becomes 2.
    ASSERT_EQ(Acad::eOk, r.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(6, 1, 0))));
    EXPECT_NEAR(4, r.scaleX(), 1e-12);
    EXPECT_NEAR(2, r.scaleZ(), 1e-12);

    for (double f : {0.0, std::nan(""), HUGE_VAL})
        EXPECT_EQ(Acad::eInvalidInput, r.setScaleFactors(1, f, 1)) << f;
    EXPECT_EQ(Acad::eInvalidInput, r.setRotation(std::nan("")));
    EXPECT_NEAR(4, r.scaleX(), 1e-12) << "a refused value changes nothing";
}
