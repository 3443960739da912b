// The host's entity intersection: lines, arcs, circles and lightweight polylines, the
// extension kinds, the projection onto a plane, and entities it does not know.
#include "host/AcArray.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

namespace EntityIntersectTests
{
namespace
{
// An entity of a class the host knows nothing of.
class CTude : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

TEST(EntityIntersectTest, PointsOfEveryPairOfKnownEntities)
{
    auto kvadrat = std::make_shared<AcDbPolyline>();
    for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 4), AcGePoint2d(0, 4)})
        kvadrat->addVertexAt(kvadrat->numVerts(), p);
    kvadrat->setClosed(true);
    auto polukrug = std::make_shared<AcDbPolyline>();
    polukrug->addVertexAt(0, AcGePoint2d(-1, 0), 1.0); // counter-clockwise: the lower half
    polukrug->addVertexAt(1, AcGePoint2d(1, 0));
    const double pi = std::numbers::pi;
    struct SSlucaj
    {
        const char* sta;
        std::shared_ptr<AcDbEntity> a, b;
        AcDb::Intersect vrsta;
        std::vector<AcGePoint3d> tacke;
    };
    auto linija = [](double x1, double y1, double x2, double y2)
    { return std::make_shared<AcDbLine>(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)); };
    const SSlucaj slucajevi[] = {
        {"two lines crossing", linija(0, 0, 2, 2), linija(0, 2, 2, 0), AcDb::kOnBothOperands, {{1, 1, 0}}},
        {"two lines apart", linija(0, 0, 1, 0), linija(3, -1, 3, 1), AcDb::kOnBothOperands, {}},
        {"this one extended", linija(0, 0, 1, 0), linija(3, -1, 3, 1), AcDb::kExtendThis, {{3, 0, 0}}},
        {"the other extended", linija(3, -1, 3, 1), linija(0, 0, 1, 0), AcDb::kExtendArg, {{3, 0, 0}}},
        {"the other one not extended", linija(0, 0, 1, 0), linija(3, 1, 3, 2), AcDb::kExtendThis, {}},
        {"both extended", linija(0, 0, 1, 0), linija(3, 1, 3, 2), AcDb::kExtendBoth, {{3, 0, 0}}},
        {"a line through an arc",
         linija(-2, 0.5, 2, 0.5),
         std::make_shared<AcDbArc>(AcGePoint3d(), 1, 0, pi),
         AcDb::kOnBothOperands,
         {{-std::sqrt(0.75), 0.5, 0}, {std::sqrt(0.75), 0.5, 0}}},
        {"a line past the arc",
         linija(-2, -0.5, 2, -0.5),
         std::make_shared<AcDbArc>(AcGePoint3d(), 1, 0, pi),
         AcDb::kOnBothOperands,
         {}},
        {"the arc's circle",
         linija(-2, -0.5, 2, -0.5),
         std::make_shared<AcDbArc>(AcGePoint3d(), 1, 0, pi),
         AcDb::kExtendArg,
         {{-std::sqrt(0.75), -0.5, 0}, {std::sqrt(0.75), -0.5, 0}}},
        {"a circle",
         linija(0, -2, 0, 2),
         std::make_shared<AcDbCircle>(AcGePoint3d(), AcGeVector3d(0, 0, 1), 1),
         AcDb::kOnBothOperands,
         {{0, -1, 0}, {0, 1, 0}}},
        {"a closed polyline", linija(-1, 1, 5, 1), kvadrat, AcDb::kOnBothOperands, {{0, 1, 0}, {4, 1, 0}}},
        {"a polyline's arc", linija(0, -2, 0, 2), polukrug, AcDb::kOnBothOperands, {{0, -1, 0}}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        AcGePoint3dArray tacke;
        ASSERT_EQ(Acad::eOk, s.a->intersectWith(s.b.get(), s.vrsta, tacke));
        ASSERT_EQ(s.tacke.size(), (size_t)tacke.length());
        for (const AcGePoint3d& t : s.tacke)
        {
            bool nadjena = false;
            for (int i = 0; i < tacke.length(); ++i)
                nadjena = nadjena || tacke[i].isEqualTo(t);
            EXPECT_TRUE(nadjena) << t.x << " " << t.y;
        }
    }
}

TEST(EntityIntersectTest, ProjectionsOntoAPlaneAndUnknownEntities)
{
    // Skew lines: one at z 0, one at z 5; seen along z they cross at (1, 1).
    const AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)),
        b(AcGePoint3d(0, 2, 5), AcGePoint3d(2, 0, 5));
    AcGePoint3dArray tacke;
    ASSERT_EQ(Acad::eOk, a.intersectWith(&b, AcDb::kOnBothOperands, tacke));
    EXPECT_EQ(0, tacke.length());
    const AcGePlane ravan(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 1));
    ASSERT_EQ(Acad::eOk, a.intersectWith(&b, AcDb::kOnBothOperands, ravan, tacke));
    ASSERT_EQ(1, tacke.length());
    EXPECT_TRUE(tacke[0].isEqualTo(AcGePoint3d(1, 1, 1)));
    // An arc standing across the plane is passed over.
    const AcDbArc stoji(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0), 1, 0, std::numbers::pi);
    AcGePoint3dArray nista;
    EXPECT_EQ(Acad::eOk, a.intersectWith(&stoji, AcDb::kOnBothOperands, ravan, nista));
    EXPECT_EQ(0, nista.length());

    const CTude tudje;
    EXPECT_EQ(Acad::eNotApplicable, a.intersectWith(&tudje, AcDb::kOnBothOperands, nista));
    EXPECT_EQ(Acad::eNotApplicable, tudje.intersectWith(&a, AcDb::kOnBothOperands, nista));
    EXPECT_EQ(Acad::eInvalidInput, a.intersectWith(nullptr, AcDb::kOnBothOperands, nista));
    EXPECT_EQ(0, nista.length());
}
} // namespace
} // namespace EntityIntersectTests
