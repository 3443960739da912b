#include "command/core/ArcJig.h"
#include "command/core/CircleJig.h"
#include "testkit/CrtezFixture.h"
#include "host/DxfDrawingWriter.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace ArcCircleJigTests
{
namespace
{
using P = AcGiWorldGeometry::Primitive;

class ArcCircleJigTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        host::TakeJigDrawings();
        host::TakeJigCursors();
    }
    // The DXF type names of model space, erased entities left out.
    std::vector<std::wstring> Types()
    {
        std::vector<std::wstring> types;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            if (!id.isErased()) types.push_back(DxfDrawingWriter::typeName(id.object()));
        return types;
    }
    // The DXF type names of what model space ever held, erased entities too.
    std::vector<std::wstring> TypesEver()
    {
        std::vector<std::wstring> types;
        AcDbBlockTable* blocks = nullptr;
        m_db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blocks->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it, true, false);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getEntityId(id);
            types.push_back(DxfDrawingWriter::typeName(id.object()));
        }
        delete it;
        model->close();
        return types;
    }
    // Makes the current layer "A", locked.
    void LockedCurrentLayer()
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(Acad::eOk, m_db->getLayerTable(layers, AcDb::kForWrite));
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"A");
        layer->setIsLocked(true);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, layers->add(id, layer));
        layer->close();
        layers->close();
        m_db->setClayer(id);
    }
};

TEST_F(ArcCircleJigTest, ThreePointsGiveTheArcAndTheSampleTurnsFromLineToArc)
{
    Answer({L"pt 0,0", L"drag 5,5", L"pt 5,5", L"drag 5,-5", L"pt 10,0"});
    CArcJig jig;
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ(L"\nPrva tacka:\nTacka sa luka:\nKrajnja tacka:", Output());
    const AcGeCircArc3d arc = jig.GetArc();
    EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_NEAR(5.0, arc.radius(), 1e-9);
    EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));

    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(2u, drawings.size());
    // The point on the arc drags a line from the start; the end point an arc.
    ASSERT_EQ(1u, drawings[0].size());
    EXPECT_EQ(P::kPolyline, drawings[0][0].kind);
    EXPECT_TRUE(drawings[0][0].points[1].isEqualTo(AcGePoint3d(5, 5, 0)));
    ASSERT_EQ(1u, drawings[1].size());
    EXPECT_EQ(P::kCircularArc, drawings[1][0].kind);
    EXPECT_TRUE(drawings[1][0].points[2].isEqualTo(AcGePoint3d(5, -5, 0)));
}

TEST_F(ArcCircleJigTest, FromAStartThePointOnTheArcMustLeaveItAndTheEndMustLeaveTheLine)
{
    // The point on the arc at the start asks again; an end on the line keeps the previous end.
    Answer({L"pt 1,1", L"pt 5,5", L"drag 10,0", L"pt 10,10"});
    CArcJig jig(AcGePoint3d(1, 1, 0));
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ(L"\nTacka sa luka:\nTacka sa luka:\nKrajnja tacka:", Output());
    const AcGeCircArc3d arc = jig.GetArc();
    EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(1, 1, 0)));
}

// From a start, nothing is drawn while the point on the arc is dragged over the start itself; the
// line follows once it leaves.
TEST_F(ArcCircleJigTest, FromAStartNothingIsDrawnWhileThePointOnTheArcIsAtTheStart)
{
    Answer({L"drag 1,1", L"drag 4,1", L"pt 5,5", L"pt 9,1"});
    CArcJig jig(AcGePoint3d(1, 1, 0));
    EXPECT_EQ(0, jig.Do());
    EXPECT_TRUE(jig.GetArc().center().isEqualTo(AcGePoint3d(5, 1, 0)));
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(2u, drawings.size());
    EXPECT_TRUE(drawings[0].empty());
    ASSERT_EQ(1u, drawings[1].size());
    EXPECT_EQ(P::kPolyline, drawings[1][0].kind);
    EXPECT_TRUE(drawings[1][0].points[0].isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(drawings[1][0].points[1].isEqualTo(AcGePoint3d(4, 1, 0)));
}

// Off the origin, whether the start comes with the jig or is picked: nothing is drawn while the
// start is picked, a point on the arc at the start itself asks again, and the arc runs through
// the points taken, not through the origin.
TEST_F(ArcCircleJigTest, APickedStartOffTheOriginIsLeftByThePointOnTheArcToo)
{
    for (bool picked : {false, true})
    {
        SCOPED_TRACE(picked);
        if (picked)
            Answer({L"drag 6,1", L"pt 3,1", L"drag 3,1", L"pt 3,1", L"pt 7,5", L"pt 11,1"});
        else
            Answer({L"drag 3,1", L"pt 3,1", L"pt 7,5", L"pt 11,1"});
        std::unique_ptr<CArcJig> jig(picked ? new CArcJig : new CArcJig(AcGePoint3d(3, 1, 0)));
        EXPECT_EQ(0, jig->Do());
        EXPECT_EQ(std::wstring(picked ? L"\nPrva tacka:" : L"") +
                      L"\nTacka sa luka:\nTacka sa luka:\nKrajnja tacka:",
                  Output());
        const AcGeCircArc3d arc = jig->GetArc();
        EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(3, 1, 0)));
        EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(11, 1, 0)));
        EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(7, 1, 0)));
        EXPECT_NEAR(4.0, arc.radius(), 1e-9);
        // Every drag before the point on the arc leaves the start draws nothing.
        for (const auto& drawing : host::TakeJigDrawings())
            for (const P& p : drawing)
                for (const AcGePoint3d& q : p.points)
                    EXPECT_FALSE(q.isEqualTo(AcGePoint3d(0, 0, 0)));
    }
}

TEST_F(ArcCircleJigTest, CancelAtEachArcStepEnds)
{
    for (int step = 0; step < 3; ++step)
    {
        host::Input().Clear();
        const wchar_t* points[] = {L"pt 0,0", L"pt 5,5"};
        for (int i = 0; i < step; ++i)
            Answer({points[i]});
        Answer({L"esc"});
        CArcJig jig;
        EXPECT_EQ(-4, jig.Do()) << step;
    }
}

TEST_F(ArcCircleJigTest, TheLapIsTakenUpToJustBelowTheCircumference)
{
    const double r = 2.0, lap = 2 * std::numbers::pi * r;
    const struct
    {
        std::wstring answers[2];
        double lap;
    } cases[] = {
        {{L"real " + std::to_wstring(lap), L"real 3"}, 3.0}, // the whole circumference is asked again
        {{L"real -1", L"real 0"}, 0.0},
        {{L"enter", L""}, 0.0},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Answer({L"drag 1,1", L"pt 2,0"});
        for (const auto& a : c.answers)
            if (!a.empty()) Answer({a.c_str()});
        CCircleJig jig(AcGePoint3d(0, 0, 0));
        EXPECT_EQ(0, jig.Do(0, nullptr));
        EXPECT_NEAR(c.lap, jig.GetDuzinaPreklopa(), 1e-9) << c.answers[0];
        EXPECT_TRUE(jig.Get_tr().isEqualTo(AcGePoint3d(2, 0, 0)));
    }
    // Just below the circumference.
    wchar_t almost[64];
    std::swprintf(almost, 64, L"real %.12f", lap - 2e-4);
    Answer({L"pt 2,0", almost});
    CCircleJig jig(AcGePoint3d(0, 0, 0));
    EXPECT_EQ(0, jig.Do(0, nullptr));
    EXPECT_NEAR(lap - 2e-4, jig.GetDuzinaPreklopa(), 1e-7);
}

TEST_F(ArcCircleJigTest, TheCircleFollowsTheCursorWithTheNormalOfTheUcs)
{
    Answer({L"drag 3,4", L"pt 3,4"});
    CCircleJig jig(AcGePoint3d(0, 0, 0));
    wchar_t prompt[] = L"Poluprecnik";
    EXPECT_EQ(0, jig.Do(1, prompt));
    EXPECT_EQ(L"\nPoluprecnik:", Output());
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    ASSERT_EQ(1u, drawings[0].size());
    const P& circle = drawings[0][0];
    EXPECT_EQ(P::kCircle, circle.kind);
    EXPECT_DOUBLE_EQ(5.0, circle.radius);
    EXPECT_TRUE(circle.normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(1, circle.selectionMarker);
    EXPECT_EQ((std::vector<int>{AcEdJig::kRubberBand, AcEdJig::kRubberBand}), host::TakeJigCursors());
}

// In a UCS standing in the world's XZ plane the circle and the lap stay in that plane.
TEST_F(ArcCircleJigTest, InAStandingUcsTheCircleAndTheLapStayInItsPlane)
{
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGePoint3d(),
        AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
    wchar_t half[64];
    std::swprintf(half, 64, L"real %.12f", 2 * std::numbers::pi);
    Answer({L"drag 2,0", L"pt 2,0", half});
    CCircleJig jig(AcGePoint3d(0, 0, 0));
    const int rc = jig.Do(0, nullptr);
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_EQ(0, rc);
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    EXPECT_TRUE(drawings[0][0].normal.isEqualTo(AcGeVector3d(0, -1, 0)));
    // Half the circumference of radius 2 turns the radius point a quarter about the UCS Z axis.
    const auto* sample = static_cast<CCircleJigSample*>(jig.entity());
    EXPECT_TRUE(sample->Get_ts().isEqualTo(AcGePoint3d(0, 0, 2)));
    EXPECT_NEAR(2 * std::numbers::pi, jig.GetDuzinaPreklopa(), 1e-9);
}

TEST_F(ArcCircleJigTest, WithoutTheLapOrOnEnterNothingIsAddedToModelSpace)
{
    const std::vector<std::wstring> before = TypesEver();
    Answer({L"pt 2,0", L"enter", L"esc"});
    {
        CCircleJig jig(AcGePoint3d(0, 0, 0));
        EXPECT_EQ(0, jig.Do(1, nullptr));
        EXPECT_EQ(0.0, jig.GetDuzinaPreklopa());
    }
    CCircleJig enter(AcGePoint3d(0, 0, 0));
    EXPECT_EQ(-1, enter.Do(0, nullptr));
    CCircleJig cancel(AcGePoint3d(0, 0, 0));
    EXPECT_EQ(-4, cancel.Do(0, nullptr));
    EXPECT_EQ(before, TypesEver());
}

// The circle and radius line shown while the lap is typed are gone afterwards in every
// outcome, and a locked current layer stays locked.
TEST_F(ArcCircleJigTest, TheTemporaryCircleAndLineGoAndALockedLayerStaysLocked)
{
    LockedCurrentLayer();
    const std::vector<std::wstring> types = Types();
    std::vector<std::wstring> ever = TypesEver();
    for (const wchar_t* lap : {L"real 1", L"esc"})
    {
        host::Input().Clear();
        Answer({L"pt 2,0", lap});
        CCircleJig jig(AcGePoint3d(0, 0, 0));
        EXPECT_EQ(std::wstring(lap) == L"esc" ? -4 : 0, jig.Do(0, nullptr));
        EXPECT_EQ(types, Types()) << lap;
        EXPECT_TRUE(m_db->isLayerLocked(L"A")) << lap;
        // The run showed a circle and its radius line, erased since.
        ever.insert(ever.end(), {L"CIRCLE", L"LINE"});
        EXPECT_EQ(ever, TypesEver()) << lap;
    }
}

// Off the origin, in a UCS moved to (100, 50, 7) and turned 30 degrees: the jig starts with the
// point on the circle and the lap's end at its centre, the circle is drawn about that centre
// through the picked point, and the lap turns the picked point about the UCS Z axis there.
TEST_F(ArcCircleJigTest, OffTheOriginInATurnedUcsTheCircleAndTheLapKeepTheirCentre)
{
    const double a = std::numbers::pi / 6;
    const AcGeVector3d x(std::cos(a), std::sin(a), 0), y(-std::sin(a), std::cos(a), 0);
    const AcGePoint3d o(100, 50, 7);
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0),
                                                   AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), o, x, y,
                                                   AcGeVector3d(0, 0, 1)));
    const auto u = [&](double ux, double uy) { return o + x * ux + y * uy; };
    // Radius 5 from (1, 1) to (4, 5); a lap of half the circumference turns the point a quarter.
    wchar_t half[64];
    std::swprintf(half, 64, L"real %.12f", 5 * std::numbers::pi);
    Answer({L"drag 4,5", L"pt 4,5", half});
    CCircleJig jig(u(1, 1));
    const auto* sample = static_cast<CCircleJigSample*>(jig.entity());
    EXPECT_TRUE(sample->center().isEqualTo(u(1, 1)));
    EXPECT_TRUE(sample->Get_tr().isEqualTo(u(1, 1)));
    EXPECT_TRUE(sample->Get_ts().isEqualTo(u(1, 1)));
    EXPECT_EQ(0.0, jig.GetDuzinaPreklopa());
    const int rc = jig.Do(0, nullptr);
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_EQ(0, rc);
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    ASSERT_EQ(1u, drawings[0].size());
    const P& circle = drawings[0][0];
    EXPECT_EQ(P::kCircle, circle.kind);
    ASSERT_FALSE(circle.points.empty());
    EXPECT_TRUE(circle.points[0].isEqualTo(u(1, 1)));
    EXPECT_NEAR(5.0, circle.radius, 1e-9);
    EXPECT_TRUE(circle.normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(sample->center().isEqualTo(u(1, 1)));
    EXPECT_TRUE(jig.Get_tr().isEqualTo(u(4, 5)));
    // (3, 4) from the centre turned a quarter is (-4, 3).
    EXPECT_TRUE(sample->Get_ts().isEqualTo(u(-3, 4), AcGeContext::gTol));
    EXPECT_NEAR(5 * std::numbers::pi, jig.GetDuzinaPreklopa(), 1e-9);
}
} // namespace

} // namespace ArcCircleJigTests
