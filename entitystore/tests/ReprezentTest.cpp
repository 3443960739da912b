#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ReprezentTests
{
namespace
{
using Prim = AcGiWorldGeometry::Primitive;

// A stirrup position of B500B Ø12 (free ends) and its representative bars: an L of legs 30 and
// 20 with a hook at its start and a coupler at its end.
class ReprezentTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_pozicija = NovaPozicija(1, L"B500B", L"12");
    }

    static CGeometrijaSipke Geometrija()
    {
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(30, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(30, 0, 0), CTacka(30, 20, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        return CGeometrijaSipke(poli);
    }

    CId Dodaj(CReprezent* r, int lista = 0)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(lista))->DodajNovi(r, mgr);
        mgr.closeobj(p);
        return id;
    }

    CId m_pozicija;
};

TEST_F(ReprezentTest, EveryFieldSavesTheSameBytesAfterOpening)
{
    auto* r = new CReprezent;
    EXPECT_EQ(2, r->TipEntiteta());
    EXPECT_EQ(tiSipka, r->TipInstance());
    r->SetPodatkeReprezenta(Geometrija(), etkKuka, etkSpojnica);
    r->SetTipPokazivaca(1, 3);
    r->SetTipPokazivaca(2, 5);
    r->SetWizard(Oplata());
    r->SetKomentar(L"/15");
    r->SetKolicina(0);
    r->SetSpecifikacija(0);
    r->SetPrikazZaobljen(1);
    // A representative is not a section: list 2 refuses it and deletes it.
    EXPECT_TRUE(Dodaj(new CReprezent, 2).IsNull());
    EXPECT_FALSE(Dodaj(r).IsNull());
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    auto* s = Prvi<CReprezent>(mgr);
    ASSERT_TRUE(s);
    EXPECT_EQ(etkKuka, s->GetTipKuke(1));
    EXPECT_EQ(etkSpojnica, s->GetTipKuke(2));
    EXPECT_EQ(3, s->GetTipPokazivaca(1));
    EXPECT_EQ(5, s->GetTipPokazivaca(2));
    EXPECT_FALSE(s->GetWizard().IsNull());
    EXPECT_EQ(L"/15", s->GetKomentar());
    EXPECT_EQ(0, s->GetKolicina());
    EXPECT_EQ(0, s->GetSpecifikacija());
    EXPECT_EQ(1, s->GetPrikazZaobljen());
    EXPECT_EQ(3, s->GetGeometrijuSipke().GetPoliLinija3d().BrojCvorova());
    mgr.closeent(s);
}

// A uniform scale goes into the scale factor, another one does not; the drawing of a
// representative scaled by 2 is the unscaled one's drawing scaled by 2: its bends and hook grow
// with it.
TEST_F(ReprezentTest, AUniformScaleBecomesItsScaleFactorAndScalesItsBends)
{
    CId ids[2];
    for (int i = 0; i < 2; ++i)
    {
        auto* r = new CReprezent;
        r->SetPodatkeReprezenta(Geometrija(), etkKuka, etkSlobodan);
        r->SetPrikazZaobljen(1);
        if (i == 1) r->transformBy(AcGeMatrix3d::scaling(2.0));
        ids[i] = Dodaj(r);
    }
    const std::vector<Prim> jedan = Primitivi(ids[0]), dva = Primitivi(ids[1]);
    // The hook and the rounded corner add to the two legs.
    ASSERT_GT(jedan.size(), 2u);
    ASSERT_EQ(jedan.size(), dva.size());
    for (size_t i = 0; i < jedan.size(); ++i)
    {
        ASSERT_EQ(jedan[i].points.size(), dva[i].points.size());
        for (size_t j = 0; j < jedan[i].points.size(); ++j)
            EXPECT_NEAR(0.0,
                        dva[i].points[j].distanceTo(AcGePoint3d(
                            2 * jedan[i].points[j].x, 2 * jedan[i].points[j].y, 2 * jedan[i].points[j].z)),
                        1e-6)
                << i << " " << j;
    }
    CBaseManager mgr(&m_db);
    auto* r = static_cast<CReprezent*>(mgr.getentW(ids[1]));
    EXPECT_EQ(2.0, r->GetScaleFactor());
    AcGeMatrix3d pomeraj;
    pomeraj(0, 3) = 1;
    r->transformBy(pomeraj);
    EXPECT_EQ(2.0, r->GetScaleFactor());
    AcGeMatrix3d razvucena;
    razvucena(0, 0) = 3;
    r->transformBy(razvucena);
    EXPECT_EQ(2.0, r->GetScaleFactor());
    mgr.closeent(r);
}

// A representative's record with a scale factor not above 0 or a hook kind outside 0..4 stays a
// proxy.
TEST_F(ReprezentTest, ARecordWithAFactorNotAbove0OrAnUnknownHookStaysAProxy)
{
    auto* r = new CReprezent;
    r->SetPodatkeReprezenta(Geometrija(), etkKuka, etkSpojnica);
    r->SetKomentar(L"reprezent");
    Dodaj(r);
    ZapisiOstajuProksi(
        m_dir, Tekst(m_db),
        {
            {"scale factor 0", "reprezent\n 90\n1\n 90\n-1\n 90\n0\n 90\n0\n330\n0\n 40\n1\n",
             "reprezent\n 90\n1\n 90\n-1\n 90\n0\n 90\n0\n330\n0\n 40\n0\n"},
            {"scale factor below 0", "reprezent\n 90\n1\n 90\n-1\n 90\n0\n 90\n0\n330\n0\n 40\n1\n",
             "reprezent\n 90\n1\n 90\n-1\n 90\n0\n 90\n0\n330\n0\n 40\n-1\n"},
            {"hook kind 5", "\n 90\n1\n 90\n4\n  0\nENDSEC\n", "\n 90\n1\n 90\n5\n  0\nENDSEC\n"},
        });
}
} // namespace
} // namespace ReprezentTests
