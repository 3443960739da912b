#include "command/core/Ads.h"
#include "command/core/DuzinaJig.h"
#include "command/core/Misc.h"
#include "command/core/PointJig.h"
#include "command/core/UgaoJig.h"
#include "testkit/CommandLineFixture.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcEdJig.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace PointInputTests
{
namespace
{
using PointInputTest = CommandLineFixture;

// How many times the text stands in the output.
size_t Count(const std::wstring& output, const std::wstring& text)
{
    size_t n = 0;
    for (size_t p = output.find(text); p != std::wstring::npos; p = output.find(text, p + 1))
        ++n;
    return n;
}

TEST_F(PointInputTest, PointPromptAnswersPointsKeywordsAndEmptyInput)
{
    struct Case
    {
        const wchar_t* answer;
        int index, rc, expectedIndex;
        double x, y; // the point after the call
    };
    const Case cases[] = {
        {L"pt 1,2", 2, RTNORM, 2, 1, 2},  {L"kw n", -1, RTKWORD, 1, 9, 9},
        {L"enter", 2, RTKWORD, 2, 9, 9}, // Enter chooses the default keyword
        {L"enter", -1, RTNONE, -1, 9, 9}, {L"esc", 0, RTCAN, 0, 9, 9},
        {L"kw zid", -1, RTCAN, -1, 9, 9}, // no keyword: the jig drags on until the script ends
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        host::Input().Clear();
        Answer({c.answer});
        int index = c.index;
        CTacka point(9, 9, 0);
        EXPECT_EQ(c.rc, CAds::GetPoint3d(L"Sledeca tacka", L"Luk/Nazad/Kraj", index, point, nullptr));
        EXPECT_EQ(c.expectedIndex, index);
        EXPECT_EQ(c.x, point.GetX());
        EXPECT_EQ(c.y, point.GetY());
    }
    Output();
    int index = 2;
    CTacka point;
    CAds::GetPoint3d(L"Sledeca tacka", L"Luk/Nazad/Kraj", index, point, nullptr);
    EXPECT_EQ(L"\nSledeca tacka [Luk/Nazad/Kraj] <Kraj>:", Output());
}

class CShift : public CPointModifierBase
{
public:
    double dx() override { return 2.0; }
    double dy() override { return -3.0; }
};

TEST_F(PointInputTest, GivenPointIsMovedByTheActivePointModifier)
{
    CShift shift;
    CMisc::pointModifier = &shift;
    Answer({L"pt 1,1,4"});
    int index = -1;
    CTacka point;
    const int rc = CAds::GetPoint3d(L"Tacka", L"", index, point, nullptr);
    CMisc::pointModifier = nullptr;
    EXPECT_EQ(RTNORM, rc);
    EXPECT_TRUE(point.IsEqual(CTacka(3, -2, 4), CToler::gDefltTol));
}

TEST_F(PointInputTest, PointJigDragsFromTheBasePointAndReportsKeywords)
{
    const CTacka base(1, 1, 0);
    // Forget what earlier jigs of this process left.
    host::TakeJigCursors();
    host::TakeJigDrawings();
    Answer({L"drag 3,1", L"drag 3,1", L"pt 5,1"});
    CPointJig rubber(L"Druga tacka", L"", -1, &base);
    EXPECT_EQ(0, rubber.Do());
    EXPECT_TRUE(rubber.Tacka().IsEqual(CTacka(5, 1, 0), CToler::gDefltTol));
    // The rubber band at every sample; the sample entity draws nothing.
    EXPECT_EQ((std::vector<int>{2, 2, 2}), host::TakeJigCursors());
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    EXPECT_TRUE(drawings[0].empty());

    Answer({L"kw Nazad"});
    CPointJig keyword(L"Tacka", L"Luk/Nazad/Kraj", 2, nullptr);
    EXPECT_EQ(1, keyword.Do());
    EXPECT_EQ(1, keyword.Opcija());
    EXPECT_TRUE(host::TakeJigCursors().empty()); // no base point, no rubber band

    Answer({L"enter", L"pt 0,0"});
    CPointJig empty(L"Tacka", L"", -1, nullptr);
    EXPECT_EQ(-1, empty.Do());
    CPointJig origin(L"Tacka", L"", -1, nullptr);
    EXPECT_EQ(0, origin.Do()); // the origin, equal to the start, is accepted all the same
    EXPECT_TRUE(origin.Tacka().IsEqual(CTacka(0, 0, 0), CToler::gDefltTol));
}

TEST_F(PointInputTest, LengthAsksAgainForEqualPointsUnlessAllowed)
{
    struct Case
    {
        std::initializer_list<const wchar_t*> lines;
        int allowEqual, result;
        double length;
        size_t firstPrompts, secondPrompts;
    };
    const Case cases[] = {
        {{L"pt 1,1", L"pt 1,1", L"pt 4,5"}, 0, 1, 5.0, 1, 2},
        {{L"pt 1,1", L"pt 1,1"}, 1, 1, 0.0, 1, 1},
        // Closer than the tolerance: exactly 0 when allowed, refused otherwise.
        {{L"pt 1,1", L"pt 1.00001,1"}, 1, 1, 0.0, 1, 1},
        {{L"pt 1,1", L"pt 1.00001,1", L"esc"}, 0, 0, -1, 1, 2},
        // Enter at the first point asks it again.
        {{L"enter", L"pt 0,0", L"pt 3,4"}, 0, 1, 5.0, 2, 1},
        {{L"pt 0,0", L"enter", L"pt 0,2"}, 0, 1, 2.0, 1, 2},
        {{L"esc"}, 0, 0, -1, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::wstring>(c.lines.begin(), c.lines.end())));
        host::Input().Clear();
        Output();
        Answer(c.lines);
        CDuzinaJig jig;
        EXPECT_EQ(c.result, jig.Unos(c.allowEqual));
        if (c.length >= 0)
        {
            EXPECT_EQ(c.length, jig.GetDuzina());
        }
        const std::wstring output = Output();
        EXPECT_EQ(c.firstPrompts, Count(output, L"\nPrva tacka:"));
        EXPECT_EQ(c.secondPrompts, Count(output, L"\nDruga tacka:"));
    }

    Answer({L"pt 1,2,3", L"pt 4,6,3"});
    CDuzinaJig jig;
    ASSERT_EQ(1, jig.Unos(0));
    const CDuz duz = jig.GetDuz();
    EXPECT_TRUE(duz.GetTeme1().IsEqual(CTacka(1, 2, 3), CToler::gDefltTol));
    EXPECT_TRUE(duz.GetTeme2().IsEqual(CTacka(4, 6, 3), CToler::gDefltTol));
}

TEST_F(PointInputTest, AngleFromItsVertex)
{
    Answer({L"enter", L"pt 1,1", L"pt 1,3"});
    CUgaoJig jig;
    EXPECT_EQ(1, jig.Unos());
    EXPECT_NEAR(std::numbers::pi / 2, jig.GetUgao(), 1e-12);
    EXPECT_EQ(2u, Count(Output(), L"\nTeme ugla:"));

    Answer({L"pt 1,1", L"kw x", L"angle 45"});
    CUgaoJig other;
    EXPECT_EQ(1, other.Unos());
    EXPECT_NEAR(std::numbers::pi / 4, other.GetUgao(), 1e-12);

    // Cancelled at the angle although the vertex was given.
    Answer({L"pt 1,1", L"esc"});
    CUgaoJig cancelled;
    EXPECT_EQ(0, cancelled.Unos());
    EXPECT_EQ(0.0, cancelled.GetUgao());
}
} // namespace

} // namespace PointInputTests
