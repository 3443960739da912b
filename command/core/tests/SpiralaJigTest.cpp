/*
 * Drives the spiral jig with scripted points, distances and drags, then checks the resulting bar
 * geometry, the drawn sample and the prompts. The answers must be queued before Do runs, and the
 * geometry is read from the jig afterwards.
 */
#include "command/core/SpiralaJig.h"
#include "testkit/CommandLineFixture.h"
#include "geometryzvx/contours/PoliLinija3d.h"

#include <string>
#include <vector>

namespace SpiralaJigTests
{
namespace
{
class SpiralaJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        // Takes and drops drawings left by earlier jigs, so that a test sees its own samples only.
        host::TakeJigDrawings();
    }
};

struct SSpirala
{
    CTacka pocetak, kraj;
    double r = 0.0, hod = 0.0;
    CVektor normala;
};

SSpirala Spirala(const CGeometrijaSipke& g)
{
    SSpirala s;
    g.GetSpirala(s.pocetak, s.kraj, s.r, s.hod, s.normala);
    return s;
}

// The diameter point is projected onto the line through the second point; pitches longer than
// the axis are not taken.
TEST_F(SpiralaJigTest, TheDiameterPointFixesAxisAndRadiusAndTheLastValidPitchStays)
{
    // Both diameter points lie 20 from the line y = 0, which gives radius 10 and moves the axis to
    // y = 10. How far along the line the point lies does not matter.
    const struct
    {
        const wchar_t* diameter;
        std::vector<const wchar_t*> pitch;
        double hod;
    } cases[] = {
        {L"pt 50,20", {L"dist 10"}, 10},
        {L"pt 100,20", {L"drag 0,30", L"dist 150"}, 10}, // on the diameter line; 150 is refused
    };
    for (const auto& c : cases)
    {
        // Answers the previous row did not use would otherwise be read by this one.
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 100,0", c.diameter});
        for (const wchar_t* a : c.pitch)
            Answer({a});
        CSpiralaJig jig;
        EXPECT_EQ(0, jig.Do()) << c.diameter;
        const CGeometrijaSipke g = jig.GetSpiralnuSipku();
        ASSERT_EQ(tgsSpirala, g.GetTip()) << c.diameter;
        const SSpirala s = Spirala(g);
        EXPECT_TRUE(s.pocetak.GetAcGePoint().isEqualTo(AcGePoint3d(0, 10, 0))) << c.diameter;
        EXPECT_TRUE(s.kraj.GetAcGePoint().isEqualTo(AcGePoint3d(100, 10, 0))) << c.diameter;
        EXPECT_DOUBLE_EQ(10.0, s.r);
        EXPECT_DOUBLE_EQ(c.hod, s.hod);
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPrva tacka:\nDruga tacka:\nPrecnik:\nHod spirale:"));
}

TEST_F(SpiralaJigTest, BeforeThePitchTheSampleShowsOneTurnOverTheLength)
{
    Answer({L"pt 0,0", L"pt 100,0", L"drag 50,20", L"esc"});
    CSpiralaJig jig;
    EXPECT_EQ(-4, jig.Do());
    const auto drawings = host::TakeJigDrawings();
    ASSERT_FALSE(drawings.empty());
    CGeometrijaSipke jedanKrug;
    // A pitch of 100 over an axis 100 long is exactly one turn.
    ASSERT_TRUE(jedanKrug.SetSpirala(CTacka(0, 10, 0), CTacka(100, 10, 0), 10, 100, CVektor(0, 0, 1)));
    CPoliLinija3d ocekivana;
    jedanKrug.GetPoliLinijuSpiraleZaCrtanje(ocekivana);
    std::vector<AcGePoint3d> nacrtane;
    for (const auto& p : drawings.back())
        nacrtane.insert(nacrtane.end(), p.points.begin(), p.points.end());
    ASSERT_FALSE(nacrtane.empty());
    EXPECT_TRUE(nacrtane.front().isEqualTo(ocekivana.GetCvor(0).GetAcGePoint()));
    // Nodes are numbered from 0, so the index of the last one equals the number of segments.
    EXPECT_TRUE(nacrtane.back().isEqualTo(ocekivana.GetCvor(ocekivana.BrojSegmenata()).GetAcGePoint()));
}

TEST_F(SpiralaJigTest, WithoutAValidPitchTheGeometryStaysEmpty)
{
    Answer({L"pt 0,0", L"pt 100,0", L"pt 50,20", L"dist 150"});
    CSpiralaJig jig;
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ(CGeometrijaSipke().GetTip(), jig.GetSpiralnuSipku().GetTip());
    // Shows that the empty type is not itself the spiral type; otherwise the check above would
    // prove nothing.
    EXPECT_NE(tgsSpirala, jig.GetSpiralnuSipku().GetTip());
}
} // namespace

} // namespace SpiralaJigTests
