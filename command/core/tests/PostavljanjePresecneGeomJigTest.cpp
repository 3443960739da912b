#include "command/core/PostavljanjePresecneGeomJig.h"
#include "testkit/CommandLineFixture.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>
#include <string>

namespace PostavljanjePresecneGeomJigTests
{
namespace
{
class PostavljanjePresecneGeomJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
        m_boja = gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije;
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaUzengije = 5;
        // The first set: a segment from (1, 0) to (3, 2); the second: the segment back.
        CPoliLinija3d p;
        p.DodajSegment(CDuz(CTacka(1, 0, 0), CTacka(3, 2, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        m_prvi.Add(p);
        p.Obrni();
        m_drugi.Add(p);
    }
    void TearDown() override
    {
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaUzengije = m_boja;
        host::SetUcsMatrix(AcGeMatrix3d());
        CommandLineFixture::TearDown();
    }

    int m_boja = 7;
    OCArray<CPoliLinija3d> m_prvi, m_drugi;
};

// The vertex (1, 0) and (3, 2) of the drawn sets, for scales, angles and a moved UCS.
TEST_F(PostavljanjePresecneGeomJigTest, TheGeometryFollowsTheReferencePointScaledAndTurned)
{
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const AcGeMatrix3d ucs =
        AcGeMatrix3d::alignCoordSys(AcGePoint3d(), x, y, z, AcGePoint3d(100, 0, 0), y, -x, z);
    const struct
    {
        AcGeMatrix3d ucs;
        double scale;
        const wchar_t* angle;
        AcGePoint3d reference, first, second; // where (1, 0) and (3, 2) are drawn, in the world
        double resultAngle;
    } cases[] = {
        {AcGeMatrix3d(), 1, L"drag 10,21", {10, 20, 0}, {10, 21, 0}, {8, 23, 0}, std::numbers::pi / 2},
        {AcGeMatrix3d(), 2, L"drag 11,20", {10, 20, 0}, {12, 20, 0}, {16, 24, 0}, 0},
        // A UCS at (100, 0) turned a quarter: its x axis is the world's y axis.
        {ucs, 1, L"drag 11,20", {80, 10, 0}, {80, 11, 0}, {78, 13, 0}, 0},
    };
    for (const auto& c : cases)
    {
        host::SetUcsMatrix(c.ucs);
        host::TakeJigDrawings();
        // The point is in the UCS; the turn is sampled by a point from the reference point.
        const std::wstring final = std::wstring(L"pt") + (c.angle + 4);
        Answer({L"drag 10,20", L"pt 10,20", c.angle, final.c_str()});
        CPostavljanjePresecneGeomJig jig(m_prvi, m_drugi, c.scale);
        ASSERT_EQ(1, jig.DoIt());
        EXPECT_TRUE(jig.GetTacku() == CTacka(c.reference));
        EXPECT_NEAR(c.resultAngle, jig.GetUgao(), 1e-12);
        const auto drawings = host::TakeJigDrawings();
        // The point, then the angle when it changed.
        ASSERT_EQ(c.resultAngle ? 2u : 1u, drawings.size());
        const auto& last = drawings.back();
        ASSERT_EQ(2u, last.size());
        EXPECT_TRUE(last[0].points[0].isEqualTo(c.first)) << c.scale << " " << c.angle;
        EXPECT_TRUE(last[0].points[1].isEqualTo(c.second)) << c.scale << " " << c.angle;
        EXPECT_EQ(5, last[0].color);
        EXPECT_TRUE(last[1].points[1].isEqualTo(c.first));
        EXPECT_EQ(256, last[1].color);
        // The placement keeps the origin on the reference point, without the scale.
        CTacka o(0, 0, 0);
        o.Transformisi(jig.GetTransform());
        EXPECT_TRUE(o == jig.GetTacku());
    }
    EXPECT_EQ(L"\nReferentna tacka:", Output().substr(0, 18));
}

TEST_F(PostavljanjePresecneGeomJigTest, WithoutTheAngleItEndsAfterThePointAndCancelPlacesNothing)
{
    Answer({L"drag 10,20", L"pt 10,20", L"angle 30"});
    CPostavljanjePresecneGeomJig jig(m_prvi, m_drugi, 1);
    jig.SetTraziUgao(0);
    EXPECT_EQ(1, jig.DoIt());
    EXPECT_EQ(0.0, jig.GetUgao());
    EXPECT_TRUE(jig.GetTacku() == CTacka(10, 20, 0));
    EXPECT_EQ(L"\nReferentna tacka:", Output());

    host::Input().Clear();
    for (std::initializer_list<const wchar_t*> answers :
         {std::initializer_list<const wchar_t*>{L"esc"}, {L"pt 1,2", L"esc"}})
    {
        host::Input().Clear();
        for (const wchar_t* a : answers)
            host::Input().Push(a);
        CPostavljanjePresecneGeomJig cancelled(m_prvi, OCArray<CPoliLinija3d>(), 1);
        EXPECT_EQ(0, cancelled.DoIt());
    }
}
} // namespace

} // namespace PostavljanjePresecneGeomJigTests
