// The frame placement: its prompt, the four sides right of and below the cursor, a move to the
// same point drawing nothing, Esc and Enter, a pick of the starting point, a frame of no size.
#include "elementwizards/framework/ui/ArmBetJig.h"
#include "testkit/CommandLineFixture.h"
#include "host/DocManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ArmBetJigTests
{
namespace
{
class ArmBetJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
        m_dubina = acDocManager->resourceHandleDepth();
    }
    void TearDown() override
    {
        EXPECT_EQ(m_dubina, acDocManager->resourceHandleDepth());
        CommandLineFixture::TearDown();
    }

    int m_dubina = 0;
};

// The sides drawn, each as its two points.
std::vector<std::vector<AcGePoint3d>> Stranice(const std::vector<AcGiWorldGeometry::Primitive>& crtez)
{
    std::vector<std::vector<AcGePoint3d>> stranice;
    for (const auto& p : crtez)
    {
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kPolyline, p.kind);
        EXPECT_FALSE(p.hasNormal);
        EXPECT_EQ(-1, p.baseSubEntMarker);
        stranice.push_back(p.points);
    }
    return stranice;
}

bool Isti(const std::vector<std::vector<AcGePoint3d>>& a, const std::vector<std::vector<AcGePoint3d>>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].size() != b[i].size()) return false;
        for (size_t j = 0; j < a[i].size(); ++j)
            if (!a[i][j].isEqualTo(b[i][j])) return false;
    }
    return true;
}
} // namespace

TEST_F(ArmBetJigTest, TheFrameHangsRightOfAndBelowTheCursorAndThePickIsItsCorner)
{
    CArmBetJig jig(CTacka2d(4.0, 1.5));
    Answer({L"drag 10,20", L"drag 10,20", L"drag 12,25", L"pt 12,25"});
    EXPECT_EQ(1, jig.AcquirePoint());
    EXPECT_TRUE(jig.m_tacka.isEqualTo(AcGePoint3d(12, 25, 0)));
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj okvira :"));

    // The second move to the same point draws nothing new.
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_EQ(2u, crtezi.size());
    const std::vector<std::vector<AcGePoint3d>> ocekivano = {
        {AcGePoint3d(10, 20, 0), AcGePoint3d(14, 20, 0)},
        {AcGePoint3d(14, 20, 0), AcGePoint3d(14, 18.5, 0)},
        {AcGePoint3d(14, 18.5, 0), AcGePoint3d(10, 18.5, 0)},
        {AcGePoint3d(10, 18.5, 0), AcGePoint3d(10, 20, 0)},
    };
    EXPECT_TRUE(Isti(ocekivano, Stranice(crtezi[0])));
    EXPECT_EQ(4u, Stranice(crtezi[1]).size());
    EXPECT_TRUE(crtezi[1][0].points[0].isEqualTo(AcGePoint3d(12, 25, 0)));
}

TEST_F(ArmBetJigTest, EscapeAndEnterGiveNoPointAndAPickOfTheStartStillEndsIt)
{
    const struct
    {
        const char* ime;
        std::vector<const wchar_t*> odgovori;
        int rezultat;
        AcGePoint3d tacka; // the point picked
    } slucajevi[] = {
        {"Esc", {L"esc"}, 0, AcGePoint3d(0, 0, 0)},
        {"Esc after a move", {L"drag 3,4", L"esc"}, 0, AcGePoint3d(3, 4, 0)},
        {"Enter", {L"drag 3,4", L"enter"}, 0, AcGePoint3d(3, 4, 0)},
        {"no answer", {}, 0, AcGePoint3d(0, 0, 0)},
        {"the starting point at once", {L"pt 0,0"}, 1, AcGePoint3d(0, 0, 0)},
        {"back to the start", {L"drag 3,4", L"pt 0,0"}, 1, AcGePoint3d(0, 0, 0)},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArmBetJig jig(CTacka2d(1.0, 1.0));
        for (const wchar_t* odgovor : s.odgovori)
            Answer({odgovor});
        EXPECT_EQ(s.rezultat, jig.AcquirePoint());
        if (s.rezultat)
        {
            EXPECT_TRUE(jig.m_tacka.isEqualTo(s.tacka));
        }
        host::TakeJigDrawings();
        Output();
    }
}

TEST_F(ArmBetJigTest, AFrameOfNoSizeStillDragsAndAnswersItsPoint)
{
    CArmBetJig jig(CTacka2d(0.0, 0.0));
    Answer({L"drag 5,6", L"pt 7,8"});
    EXPECT_EQ(1, jig.AcquirePoint());
    EXPECT_TRUE(jig.m_tacka.isEqualTo(AcGePoint3d(7, 8, 0)));
    const auto crtezi = host::TakeJigDrawings();
    ASSERT_FALSE(crtezi.empty());
    const std::vector<std::vector<AcGePoint3d>> stranice = Stranice(crtezi[0]);
    ASSERT_EQ(4u, stranice.size());
    for (const auto& s : stranice)
        for (const AcGePoint3d& t : s)
            EXPECT_TRUE(t.isEqualTo(AcGePoint3d(5, 6, 0)));
}
} // namespace ArmBetJigTests
