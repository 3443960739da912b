#include "command/formworks/FormatHartijeJig.h"
#include "testkit/CommandLineFixture.h"

#include <gtest/gtest.h>

namespace FormatHartijeJigTests
{
namespace
{
class FormatHartijeJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
    }
};

// The jig answers no change for the point it has, and passes on a cancel.
TEST_F(FormatHartijeJigTest, TheJigRedrawsOnlyForANewPoint)
{
    Answer({L"drag 0,0", L"drag 5,5", L"drag 5,5", L"pt 7,7"});
    CFormatHartijeJig jig(CTacka2d(100, 50), 0, 0, 0, 10);
    EXPECT_TRUE(VuciOkvir(jig));
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(1u, crtezi.size());
    // The outline and the bottom side only.
    ASSERT_EQ(5u, crtezi[0].size());
    EXPECT_TRUE(crtezi[0][4].points[0].isEqualTo(AcGePoint3d(5, 15, 0)));
    EXPECT_TRUE(jig.m_poslednja.isEqualTo(AcGePoint3d(7, 7, 0)));
    Answer({L"esc"});
    CFormatHartijeJig drugi(CTacka2d(100, 50), 0, 0, 0, 0);
    EXPECT_FALSE(VuciOkvir(drugi));
}

// The sample draws the outline, then each inner side whose margin is above 0, at the cursor.
TEST_F(FormatHartijeJigTest, EachInnerSideFollowsItsMargin)
{
    const struct
    {
        double levo, desno, gore, dole;
        AcGePoint3d a, b;
    } slucajevi[] = {
        {10, 0, 0, 0, AcGePoint3d(11, 52, 0), AcGePoint3d(11, 2, 0)},
        {0, 0, 0, 10, AcGePoint3d(1, 12, 0), AcGePoint3d(101, 12, 0)},
        {0, 10, 0, 0, AcGePoint3d(91, 2, 0), AcGePoint3d(91, 52, 0)},
        {0, 0, 10, 0, AcGePoint3d(101, 42, 0), AcGePoint3d(1, 42, 0)},
        {0, 0, 0, 1e-5, AcGePoint3d(), AcGePoint3d()}, // within the tolerance of 0
    };
    for (const auto& c : slucajevi)
    {
        Answer({L"drag 1,2", L"pt 1,2"});
        CFormatHartijeJig jig(CTacka2d(100, 50), c.levo, c.desno, c.gore, c.dole);
        EXPECT_TRUE(VuciOkvir(jig));
        const auto crtezi = host::TakeJigDrawings();
        ASSERT_EQ(1u, crtezi.size());
        const bool strana = c.levo + c.desno + c.gore + c.dole > 1;
        ASSERT_EQ(strana ? 5u : 4u, crtezi[0].size());
        EXPECT_TRUE(crtezi[0][0].points[0].isEqualTo(AcGePoint3d(1, 2, 0)));
        EXPECT_TRUE(crtezi[0][2].points[0].isEqualTo(AcGePoint3d(101, 52, 0)));
        if (!strana) continue;
        EXPECT_TRUE(crtezi[0][4].points[0].isEqualTo(c.a)) << c.levo << c.desno << c.gore << c.dole;
        EXPECT_TRUE(crtezi[0][4].points[1].isEqualTo(c.b)) << c.levo << c.desno << c.gore << c.dole;
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj okvira :"));
}
} // namespace
} // namespace FormatHartijeJigTests
