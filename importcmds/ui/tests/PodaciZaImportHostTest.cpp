// The exchange record's members above the engine: the tiling record of an area's segment and
// the formwork lines in model space.
#include "command/tiling/PodaciSegmentaOblArm.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/CrtezFixture.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

namespace PodaciZaImportHostTests
{
TEST(PodaciZaImportHostTest, SegmentDataGoesToTheTilingRecord)
{
    CPodaciSegmentaOblArmImp s;
    s.m_nizSusednihOblasti.Add(3);
    s.m_bOslonac = 1;
    s.m_dSirinaOslUnutra = 0.3;
    s.m_dSirinaOslSpolja = 0.4;
    s.m_bIvicaPloce = 0;
    s.m_bUnutarPloce = 1;
    s.m_bSmanjenaDebljina = 1;
    s.m_nDodatak = 7;
    CPodaciSegmentaOblArm p;
    s.DajPodatkeSegmenta(p);
    EXPECT_TRUE(p.m_bDodir);
    EXPECT_TRUE(p.m_bOslonac);
    EXPECT_EQ(0.3, p.m_dSirinaOslUnutra);
    EXPECT_EQ(0.4, p.m_dSirinaOslSpolja);
    EXPECT_FALSE(p.m_bIvica);
    EXPECT_TRUE(p.m_bUnutar);
    EXPECT_TRUE(p.m_bSmanjenaDebljina);
    EXPECT_EQ(7, p.m_bBezKonstruktivne);
    EXPECT_EQ(0.0, p.m_dOfset);
    CPodaciSegmentaOblArmImp bez;
    CPodaciSegmentaOblArm q;
    bez.DajPodatkeSegmenta(q);
    EXPECT_FALSE(q.m_bDodir);
    EXPECT_FALSE(q.m_bIvica);
}

class LinijeOplateTest : public CrtezFixture
{
};

TEST_F(LinijeOplateTest, OneTransformedPolylinePerSegmentOnTheFormworkLayer)
{
    CPodaciZaImport r;
    const double tacke[][4] = {{0, 0, 4, 0}, {4, 0, 4, 0}, {4, 0, 4, 2}, {4, 2, 0, 2}};
    for (const auto& t : tacke)
    {
        CSegment s;
        s.m_duz.SetTemena(CTacka(t[0], t[1], 0), CTacka(t[2], t[3], 0));
        r.m_nizSegmenataOplate.Add(s);
    }
    CTransform T;
    T.Transliraj(CVektor(CTacka(0, 0, 0), CTacka(10, 5, 0)));
    Output();
    r.MaterijalizujLinijeOplate(T);
    EXPECT_EQ(L"", Output());
    const std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
    ASSERT_EQ(3u, ids.size());
    const double ocekivano[][4] = {{10, 5, 14, 5}, {14, 5, 14, 7}, {14, 7, 10, 7}};
    for (size_t i = 0; i < ids.size(); ++i)
    {
        AcDbPolyline* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, ids[i], AcDb::kForRead));
        EXPECT_STREQ(L"S4_OP", p->layer());
        EXPECT_EQ(256, p->colorIndex());
        ASSERT_EQ(2u, p->numVerts());
        AcGePoint3d a, b;
        p->getPointAt(0, a);
        p->getPointAt(1, b);
        EXPECT_NEAR(ocekivano[i][0], a.x, 1e-9);
        EXPECT_NEAR(ocekivano[i][1], a.y, 1e-9);
        EXPECT_NEAR(ocekivano[i][2], b.x, 1e-9);
        EXPECT_NEAR(ocekivano[i][3], b.y, 1e-9);
        p->close();
    }
}
} // namespace PodaciZaImportHostTests
