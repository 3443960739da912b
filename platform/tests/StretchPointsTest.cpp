// The stretch points of an entity: none by default; an entity with its own is asked and moved
// through the entity's interface.
#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/ge/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct SPrazan : AcDbEntity
{
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

// Two points of its own; moving refuses an index outside them and moves nothing then.
struct SDveTacke : SPrazan
{
    AcGePoint3d m_t[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const override
    {
        points.append(m_t[0]).append(m_t[1]);
        return Acad::eOk;
    }
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override
    {
        for (int i = 0; i < indices.length(); ++i)
            if (indices[i] < 0 || indices[i] > 1) return Acad::eInvalidIndex;
        for (int i = 0; i < indices.length(); ++i)
            m_t[indices[i]] = m_t[indices[i]] + offset;
        return Acad::eOk;
    }
};
} // namespace

TEST(StretchPointsTest, TheDefaultHasNoneAndMovesNone)
{
    SPrazan e;
    AcGePoint3dArray t;
    t.append(AcGePoint3d(7, 7, 7));
    ASSERT_EQ(Acad::eOk, e.getStretchPoints(t));
    EXPECT_EQ(1, t.length());
    EXPECT_EQ(Acad::eOk, e.moveStretchPointsAt(AcDbIntArray(), AcGeVector3d(1, 0, 0)));
    AcDbIntArray nula;
    nula.append(0);
    EXPECT_EQ(Acad::eInvalidIndex, e.moveStretchPointsAt(nula, AcGeVector3d(1, 0, 0)));
}

TEST(StretchPointsTest, AnEntitysOwnPointsAreReachedThroughTheEntity)
{
    SDveTacke d;
    AcDbEntity& e = d;
    AcDbIntArray druga;
    druga.append(1);
    ASSERT_EQ(Acad::eOk, e.moveStretchPointsAt(druga, AcGeVector3d(0, 2, 0)));
    AcGePoint3dArray t;
    ASSERT_EQ(Acad::eOk, e.getStretchPoints(t));
    ASSERT_EQ(2, t.length());
    EXPECT_EQ((std::vector<double>{0, 0, 0, 1, 2, 0}),
              (std::vector<double>{t[0].x, t[0].y, t[0].z, t[1].x, t[1].y, t[1].z}));
}
