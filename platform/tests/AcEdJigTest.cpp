/*
 * Plays scripted input lines into a drag and into the single point, distance and angle requests,
 * then checks the status, the value, the entity and the command line text. Answer queues the
 * lines; drag() takes them one by one through sampler(), and update() then moves the line to the
 * point the sampler stored. Input, output, recorded drawings, cursors and the UCS are host-wide
 * state shared by the tests, so the fixture clears or restores it around them.
 */
#include "host/AcEdJig.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "host/ge/AcGeMatrix3d.h"
#include "testkit/PromptFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace AcEdJigTests
{
namespace
{
// A rubber line from a base point to the sampled point, with two keywords.
class CRubberJig : public AcEdJig
{
public:
    // A status other than kNormal goes straight back to the drag with m_last untouched, so a
    // keyword or Esc cannot move the line. A point equal to the stored one becomes kNoChange,
    // which saves an update.
    DragStatus sampler() override
    {
        ++m_samples;
        // Keywords are separated by spaces, with the short form after the comma. Their order gives
        // the status: luk answers kKW1 and k, for the second one, kKW1 + 1.
        setKeywordList(L"LUK,L KRAJ,K ");
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p, m_line.startPoint());
        if (status != kNormal) return status;
        if (p.isEqualTo(m_last)) return kNoChange;
        m_last = p;
        return kNormal;
    }
    // Works from m_last alone, so it relies on sampler() having stored the point first.
    Adesk::Boolean update() override
    {
        ++m_updates;
        m_line.setEndPoint(m_last);
        return true;
    }
    // The method is const but must hand out a writable entity, hence the cast. The line stays a
    // member of the jig, so the pointer is valid only as long as the jig.
    AcDbEntity* entity() const override { return const_cast<AcDbLine*>(&m_line); }

    // The line starts with no length and m_last starts on its end, so a first sample at 1,1 would
    // count as no change.
    AcDbLine m_line{AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)};
    AcGePoint3d m_last{1, 1, 0};
    int m_samples = 0, m_updates = 0;
};

class AcEdJigTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        // The results are dropped on purpose: what was recorded before must not count in the
        // drawings and cursors a test expects.
        host::TakeJigDrawings();
        host::TakeJigCursors();
    }
    void TearDown() override
    {
        PromptFixture::TearDown();
        // The UCS outlives a test, so it goes back to the identity for the tests that read points
        // in world coordinates.
        host::SetUcsMatrix(AcGeMatrix3d());
    }
};

TEST_F(AcEdJigTest, DragSamplesUntilAnAnswerEndsIt)
{
    // The status is an int because kKW1 + 1 has no name of its own here; invalid is the number of
    // refusals expected before the drag ends.
    struct Case
    {
        std::initializer_list<const wchar_t*> lines;
        int controls;
        int status;
        int invalid;
    };
    // In the last case the angle, the distance and the drag with a single coordinate are refused
    // in turn, giving 3, and the full point then ends the drag. Enter ends it as kNull with
    // controls 2, but is refused once with 128.
    const Case cases[] = {
        {{L"kw k"}, 0, AcEdJig::kKW1 + 1, 0},
        {{L"kw luk"}, 0, AcEdJig::kKW1, 0},
        {{L"kw zid"}, 0, AcEdJig::kOther, 0},
        {{L"text \"a b\""}, 0, AcEdJig::kOther, 0},
        {{L"enter"}, 2, AcEdJig::kNull, 0},
        {{L"enter", L"esc"}, 128, AcEdJig::kCancel, 1}, // Enter only with null input allowed
        {{L"esc"}, 130, AcEdJig::kCancel, 0},
        {{}, 0, AcEdJig::kCancel, 0}, // an exhausted script cancels
        {{L"angle 30", L"dist 2", L"drag 1", L"pt 2,2"}, 0, AcEdJig::kNormal, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::wstring>(c.lines.begin(), c.lines.end())));
        // The framework has run SetUp once for the whole test; running it again per case keeps one
        // case's output out of the next, as the prompt is expected at position 0.
        SetUp();
        Answer(c.lines);
        CRubberJig jig;
        jig.setDispPrompt(L"\nDo:");
        jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(c.controls));
        EXPECT_EQ(c.status, jig.drag());
        const std::wstring out = host::CommandLineOutput();
        EXPECT_EQ(0u, out.find(L"\nDo:"));
        size_t invalid = 0;
        // The search includes the prompt after the message, so a refusal counts only if the
        // question was asked again.
        for (size_t p = out.find(L"\nInvalid input.\nDo:"); p != std::wstring::npos;
             p = out.find(L"\nInvalid input.\nDo:", p + 1))
            ++invalid;
        EXPECT_EQ(static_cast<size_t>(c.invalid), invalid) << out;
        EXPECT_TRUE(host::Input().Empty());
    }
}

// A sampler that takes a keyword or an empty answer as no change (a step back of its own):
// the answer still ends the drag, with what the sampler returned.
TEST_F(AcEdJigTest, AKeywordOrAnEmptyAnswerEndsTheDragWhateverTheSamplerMakesOfIt)
{
    // Still runs the base sampler, so the samples are counted and the keywords set as before; only
    // the returned status is changed.
    struct CBackJig : CRubberJig
    {
        DragStatus sampler() override
        {
            const DragStatus status = CRubberJig::sampler();
            return status == kKW1 || status == kNull ? kNoChange : status;
        }
    };
    for (const wchar_t* answer : {L"kw luk", L"enter"})
    {
        SetUp();
        Answer({answer, L"pt 2,2"});
        CBackJig jig;
        jig.setUserInputControls(AcEdJig::kNullResponseAccepted);
        EXPECT_EQ(AcEdJig::kNoChange, jig.drag());
        // One sample and a point left in the script show that the drag stopped at the first answer
        // and did not go on to 2,2.
        EXPECT_EQ(1, jig.m_samples);
        EXPECT_FALSE(host::Input().Empty());
    }
}

TEST_F(AcEdJigTest, SamplesThatChangeUpdateAndDrawTheEntity)
{
    Answer({L"drag 4,1", L"drag 4,1", L"drag 4,5", L"pt 7,1"});
    CRubberJig jig;
    EXPECT_EQ(AcEdJig::kNormal, jig.drag());
    EXPECT_EQ(4, jig.m_samples);
    // The repeated sample changed nothing; the final point updates without a drawing.
    EXPECT_EQ(3, jig.m_updates);
    EXPECT_TRUE(jig.m_line.endPoint().isEqualTo(AcGePoint3d(7, 1, 0)));
    // Entry 0 is the drawing for 4,1 and entry 1 the one for 4,5; in both, points[1] is the moving
    // end of the line.
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(2u, drawings.size());
    ASSERT_EQ(1u, drawings[1].size());
    ASSERT_EQ(2u, drawings[1][0].points.size());
    EXPECT_TRUE(drawings[0][0].points[1].isEqualTo(AcGePoint3d(4, 1, 0)));
    EXPECT_TRUE(drawings[1][0].points[1].isEqualTo(AcGePoint3d(4, 5, 0)));

    // A final point equal to the last sample is still accepted.
    Answer({L"drag 2,2", L"pt 2,2"});
    CRubberJig same;
    EXPECT_EQ(AcEdJig::kNormal, same.drag());
    // The sample at 2,2 makes the single update. For the final point the sampler returns
    // kNoChange, yet drag() reports kNormal, so callers see an accepted point.
    EXPECT_EQ(1, same.m_updates);
    EXPECT_TRUE(same.m_line.endPoint().isEqualTo(AcGePoint3d(2, 2, 0)));

    same.setSpecialCursorType(AcEdJig::kRubberBand);
    same.setSpecialCursorType(AcEdJig::kNoSpecialCursor);
    // Both calls are recorded in order, and the drags above added no cursor of their own.
    EXPECT_EQ((std::vector<int>{2, -1}), host::TakeJigCursors());
}

// With this UCS a typed x,y lands at world (10 - y, x), while base points are passed in world
// coordinates.
TEST_F(AcEdJigTest, AnglesDistancesAndPointsOutsideADragInTheUcs)
{
    // The UCS turned a quarter about z and moved to (10, 0): its x axis is the world's y axis.
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)));
    AcEdJig jig;
    const AcGePoint3d base(10, 0, 0); // the UCS origin

    Answer({L"angle 30", L"pt 0,2", L"drag 1,1", L"kw x", L"esc"});
    double angle = 0;
    EXPECT_EQ(AcEdJig::kNormal, jig.acquireAngle(angle, base));
    // Angles are typed in degrees and returned in radians.
    EXPECT_NEAR(std::numbers::pi / 6, angle, 1e-12);
    EXPECT_EQ(AcEdJig::kNormal, jig.acquireAngle(angle, base));
    // The point 0,2 lies on the UCS y axis, so the angle is a quarter turn; measured from the
    // world x axis it would be a half turn.
    EXPECT_NEAR(std::numbers::pi / 2, angle, 1e-12);
    // No sample outside a drag; other text and Esc end the request.
    EXPECT_EQ(AcEdJig::kOther, jig.acquireAngle(angle, base));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Invalid input."));
    EXPECT_EQ(AcEdJig::kCancel, jig.acquireAngle(angle, base));
    // Neither kOther nor kCancel wrote to the angle, which keeps the value of the second call.
    EXPECT_NEAR(std::numbers::pi / 2, angle, 1e-12);

    Answer({L"dist 2.5", L"pt 3,4", L"dist -x", L"enter"});
    double distance = 0;
    EXPECT_EQ(AcEdJig::kNormal, jig.acquireDist(distance, base));
    EXPECT_EQ(2.5, distance);
    EXPECT_EQ(AcEdJig::kNormal, jig.acquireDist(distance, base));
    // The point 3,4 is world (6, 3), which lies sqrt(16 + 9) = 5 from the base.
    EXPECT_NEAR(5.0, distance, 1e-12);
    EXPECT_EQ(AcEdJig::kCancel, jig.acquireDist(distance, base)); // Enter is not taken here
    EXPECT_NEAR(5.0, distance, 1e-12);

    Answer({L"pt 2,1,3"});
    AcGePoint3d point;
    EXPECT_EQ(AcEdJig::kNormal, jig.acquirePoint(point));
    // 2,1,3 becomes (10 - 1, 2, 3).
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(9, 2, 3))) << point.x << "," << point.y << "," << point.z;
}
TEST_F(AcEdJigTest, AnswersWhoseValuesAreNotFiniteSaySoAndAskAgain)
{
    // The UCS origin at 1e308 on the world's x axis: a UCS x beyond 7.98e307 lies past the
    // largest double in the world.
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(1e308, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
    const AcGePoint3d base(-1e308, 0, 0);
    // Chooses the request a case makes; kDrag runs a whole drag with the rubber line instead of a
    // single request.
    enum Kind
    {
        kPoint,
        kDist,
        kAngle,
        kDrag
    };
    struct Case
    {
        const char* name;
        Kind kind;
        std::initializer_list<const wchar_t*> lines;
        const wchar_t* refusal; // null: the first line is taken
        double value;           // the point's world x, the distance or the angle
    };
    // A distance can overflow although its point does not: 0,0 is world 1e308, finite in itself,
    // but 2e308 from the base, and is refused as a point, not as a number. A value that was
    // refused is followed by a good one, so each case ends with kNormal.
    const Case cases[] = {
        {"a point just inside the largest double", kPoint, {L"pt 7.9e307,0"}, nullptr, 1e308 + 7.9e307},
        {"a point just beyond it", kPoint, {L"pt 8e307,0", L"pt 1,0"}, host::kPointOutOfRange, 1e308},
        {"a coordinate written too large", kPoint, {L"pt 0,1e999", L"pt 1,0"}, host::kPointOutOfRange, 1e308},
        {"a coordinate written as nan", kPoint, {L"pt nan,0", L"pt 1,0"}, host::kPointOutOfRange, 1e308},
        {"a malformed point stays invalid", kPoint, {L"pt 1,x", L"pt 1,0"}, L"Invalid input.", 1e308},
        {"a drag sample beyond", kDrag, {L"drag 8e307,0", L"pt 1,0"}, host::kPointOutOfRange, 1e308},
        {"a distance typed at the largest double", kDist, {L"dist 1.79e308"}, nullptr, 1.79e308},
        {"a distance typed too large", kDist, {L"dist 1e309", L"dist 2"}, host::kNumberOutOfRange, 2},
        {"a distance typed as inf", kDist, {L"dist inf", L"dist 2"}, host::kNumberOutOfRange, 2},
        // From the base at -1e308 a point at world 7e307 lies 1.7e308 away, one at 1e308 too far.
        {"a distance measured within the largest double", kDist, {L"pt -3e307,0"}, nullptr, 1.7e308},
        {"a distance measured beyond it", kDist, {L"pt 0,0", L"dist 2"}, host::kPointOutOfRange, 2},
        {"an angle typed as nan",
         kAngle,
         {L"angle nan", L"angle 90"},
         host::kNumberOutOfRange,
         std::numbers::pi / 2},
        {"an angle to a point beyond",
         kAngle,
         {L"pt 8e307,0", L"angle 90"},
         host::kPointOutOfRange,
         std::numbers::pi / 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Input and output are emptied by hand for each case, while the UCS set above has to stay.
        host::Input().Clear();
        host::ClearCommandLineOutput();
        Answer(c.lines);
        AcEdJig jig;
        AcGePoint3d point;
        double value = 0;
        if (c.kind == kDrag)
        {
            CRubberJig rubber;
            EXPECT_EQ(AcEdJig::kNormal, rubber.drag());
            value = rubber.m_line.endPoint().x;
        }
        else
        {
            const AcEdJig::DragStatus status = c.kind == kPoint  ? jig.acquirePoint(point)
                                               : c.kind == kDist ? jig.acquireDist(value, base)
                                                                 : jig.acquireAngle(value, base);
            // A refusal shows in the command line text alone; the status is that of the answer
            // finally taken.
            EXPECT_EQ(AcEdJig::kNormal, status);
            if (c.kind == kPoint) value = point.x;
        }
        EXPECT_DOUBLE_EQ(c.value, value);
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
        const std::wstring out = host::CommandLineOutput();
        // Checks the absence of the other messages too: a null refusal expects none of the three,
        // otherwise exactly the named one.
        for (const wchar_t* refusal : {L"Invalid input.", host::kPointOutOfRange, host::kNumberOutOfRange})
            EXPECT_EQ(c.refusal && std::wstring(refusal) == c.refusal,
                      out.find(refusal) != std::wstring::npos)
                << out;
        EXPECT_TRUE(host::Input().Empty());
    }
}
} // namespace

} // namespace AcEdJigTests
