#include "command/typical/TipskaOplataKotaJig.h"
#include "testkit/CommandLineFixture.h"

#include <string>

namespace TipskaOplataKotaJigTests
{
namespace
{
class TipskaOplataKotaJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
    }
    const CTacka m_temena[3] = {CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(0, 50, 0)};
};

// The offset is the distance from the nearer side; the lines stay outside the formwork.
TEST_F(TipskaOplataKotaJigTest, TheCursorSetsTheOffsetOfBothDimensionLines)
{
    const struct
    {
        const wchar_t* cursor;
        double offset;
    } cases[] = {
        {L"30,-20", 20},
        {L"-10,25", 10},
        {L"30,10", 10}, // inside
        {L"50,0", 0},   // on a side
    };
    for (const auto& c : cases)
    {
        const std::wstring drag = std::wstring(L"drag ") + c.cursor, pt = std::wstring(L"pt ") + c.cursor;
        Answer({L"drag 70,-35", drag.c_str(), pt.c_str()});
        CTipskaOplataKotaJig jig(m_temena);
        EXPECT_EQ(0, jig.DoIt());
        EXPECT_DOUBLE_EQ(c.offset, jig.m_dOfset) << c.cursor;
        // The first sample at offset 35, then the cursor's.
        const auto drawings = host::TakeJigDrawings();
        ASSERT_EQ(2u, drawings.size());
        const auto& lines = drawings.back();
        ASSERT_EQ(2u, lines.size());
        const double drawn = c.offset;
        EXPECT_TRUE(lines[0].points[0].isEqualTo(AcGePoint3d(0, -drawn, 0))) << c.cursor;
        EXPECT_TRUE(lines[0].points[1].isEqualTo(AcGePoint3d(100, -drawn, 0))) << c.cursor;
        EXPECT_TRUE(lines[1].points[0].isEqualTo(AcGePoint3d(-drawn, 0, 0))) << c.cursor;
        EXPECT_TRUE(lines[1].points[1].isEqualTo(AcGePoint3d(-drawn, 50, 0))) << c.cursor;
        EXPECT_EQ((std::vector<Adesk::LongPtr>{1, 2}),
                  (std::vector<Adesk::LongPtr>{lines[0].selectionMarker, lines[1].selectionMarker}));
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj kota [Kraj]<Kraj>:"));
}

TEST_F(TipskaOplataKotaJigTest, TheKeywordEnterAndCancelEndWithoutDimensions)
{
    for (const wchar_t* answer : {L"kw Kraj", L"kw k", L"enter", L"esc"})
    {
        host::Input().Clear();
        Answer({L"drag 30,-20", answer});
        CTipskaOplataKotaJig jig(m_temena);
        EXPECT_EQ(-4, jig.DoIt()) << answer;
    }
}
} // namespace

} // namespace TipskaOplataKotaJigTests
