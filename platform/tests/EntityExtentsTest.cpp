// The world box of an entity is the box of what it draws; an entity that draws no point has none.
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/DbExtents.h"

#include <gtest/gtest.h>

namespace
{
struct SPrazan : AcDbEntity
{
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

void OcekujTacku(const AcGePoint3d& ocekivana, const AcGePoint3d& p)
{
    EXPECT_NEAR(ocekivana.x, p.x, 1e-9);
    EXPECT_NEAR(ocekivana.y, p.y, 1e-9);
    EXPECT_NEAR(ocekivana.z, p.z, 1e-9);
}
} // namespace

TEST(EntityExtentsTest, TheBoxOfWhatTheEntityDraws)
{
    AcDbLine linija(AcGePoint3d(5, -1, 2), AcGePoint3d(-3, 4, 2));
    AcDbExtents e;
    ASSERT_EQ(Acad::eOk, linija.getGeomExtents(e));
    OcekujTacku(AcGePoint3d(-3, -1, 2), e.minPoint());
    OcekujTacku(AcGePoint3d(5, 4, 2), e.maxPoint());

    AcDbCircle krug(AcGePoint3d(10, 10, 0), AcGeVector3d(0, 0, 1), 2);
    ASSERT_EQ(Acad::eOk, krug.getGeomExtents(e));
    OcekujTacku(AcGePoint3d(8, 8, 0), e.minPoint());
    OcekujTacku(AcGePoint3d(12, 12, 0), e.maxPoint());

    // Nothing drawn: no box, the one given stays.
    SPrazan prazan;
    EXPECT_EQ(Acad::eNotApplicable, prazan.getGeomExtents(e));
    OcekujTacku(AcGePoint3d(8, 8, 0), e.minPoint());

    AcDbExtents okvir;
    okvir.addPoint(AcGePoint3d(1, 2, 3));
    OcekujTacku(AcGePoint3d(1, 2, 3), okvir.minPoint());
    OcekujTacku(AcGePoint3d(1, 2, 3), okvir.maxPoint());
    okvir.addPoint(AcGePoint3d(-1, 5, 0));
    OcekujTacku(AcGePoint3d(-1, 2, 0), okvir.minPoint());
    OcekujTacku(AcGePoint3d(1, 5, 3), okvir.maxPoint());
}
