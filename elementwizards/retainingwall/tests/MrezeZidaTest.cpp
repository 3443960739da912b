// The meshes in section that the wall plans: one mesh per zone or wall part that asks for one,
// one position per typical mesh in order of first use with the formwork's free numbers, the
// length along the wall with its floor, nothing when numbers lack, a mesh whose typical mesh the
// base no longer holds left out, and the plan written into the drawing.
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace MrezeZidaTests
{
namespace
{
class MrezeZidaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        m_baza = gBazaTipskihMreza;
        ASSERT_GE(gBazaTipskihMreza.GetSize(), 4);
        for (int i = 0; i < 4; ++i)
            m_ime[i] = gBazaTipskihMreza.Get(i).GetNaziv();
        m_zid = ZidZaTest();
        // No mesh unless a test asks for one.
        m_zid.PostaviVrstaArmGornjeZone(0);
        m_zid.PostaviVrstaArmDonjeZone(0);
        m_zid.PostaviMrezaPrednjegDela(0);
        m_zid.PostaviMrezaZadnjegDela(0);
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        DokumentFixture::TearDown();
    }
    CId Oplata()
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    // Mesh positions of the current formwork numbered od to do.
    void ZauzmiBrojeve(int od, int doBroja)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (int b = od; b <= doBroja; ++b)
        {
            auto* p = new CPozicijaMreze;
            p->SetRedniBroj(b);
            lista->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }
    int BrojPozicijaMreza()
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<const COplata*>(mgr.getobjR(Oplata()));
        const int n = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->BrojElemenata();
        mgr.closeobj(o);
        return n;
    }
    const CMrezaUPreseku& Mreza(const CPlanKreiranja& plan, int i)
    {
        return *dynamic_cast<const CMrezaUPreseku*>(plan.Entitet(i));
    }

    CBazaTipskihMreza m_baza;
    CString m_ime[4];
    CWizardPotporniZid m_zid;
};

TEST_F(MrezeZidaTest, OneMeshPerZoneOnePositionPerTypicalMesh)
{
    m_zid.PostaviVrstaArmDonjeZone(1);
    m_zid.PostaviMrezaDonjeZone(m_ime[0]);
    m_zid.PostaviVrstaArmGornjeZone(2);
    m_zid.PostaviMrezaGornjeZone(m_ime[0]);
    m_zid.PostaviMrezaZadnjegDela(1);
    m_zid.PostaviImeMrezeZadnjegDela(m_ime[1]);
    ZauzmiBrojeve(1, 2);
    CPlanKreiranja plan;
    ASSERT_EQ(1, m_zid.MaterijalizujMrezeUPreseku(plan));
    ASSERT_EQ(2, plan.BrojPozicija());
    ASSERT_EQ(3, plan.BrojEntiteta());
    // Bottom zone, top zone, back part; the zones share the first position.
    EXPECT_EQ(0, plan.PozicijaEntiteta(0));
    EXPECT_EQ(0, plan.PozicijaEntiteta(1));
    EXPECT_EQ(1, plan.PozicijaEntiteta(2));
    const CKarakteristikeMreze& tipska = gBazaTipskihMreza.Get(0);
    const CPozicijaMreze* p = plan.PozicijaMreze(0);
    ASSERT_TRUE(p);
    EXPECT_EQ(3, p->GetRedniBroj());
    EXPECT_EQ(4, plan.PozicijaMreze(1)->GetRedniBroj());
    EXPECT_EQ(m_ime[0], p->GetKarakteristikeMreze1().GetNaziv());
    EXPECT_EQ(1, p->GetKolicina1());
    EXPECT_DOUBLE_EQ(tipska.GetB(), p->GetB());
    EXPECT_DOUBLE_EQ(tipska.GetL(), p->GetL());
    // In drawing units (0.01 m): the bottom zone's path scaled, the length along the wall.
    CPoliLinija3d donja;
    double precnik = 0;
    int a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(1, m_zid.DajLinijuDonjeZone(0, 0, donja, precnik, a, b, c, d, nullptr));
    const CPoliLinija3d& u = Mreza(plan, 0).GetGeometriju().GetPoliLinija3d();
    ASSERT_EQ(donja.BrojCvorova(), u.BrojCvorova());
    EXPECT_NEAR(donja.GetCvor(0).GetX() * 100, u.GetCvor(0).GetX(), 1e-9);
    EXPECT_NEAR((m_zid.DajDuzinuZida() - 2 * m_zid.DajZastitniSlojStope()) * 100,
                Mreza(plan, 0).GetUpravnuDuzinu(), 1e-9);

    // Written into the drawing: the positions join the formwork.
    CBaseManager mgr(&m_db);
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    EXPECT_TRUE(r) << r.greska;
    EXPECT_EQ(4, BrojPozicijaMreza());
    ASSERT_EQ(3u, r.entiteti.size());
    const auto* upisana = dynamic_cast<const CMrezaUPreseku*>(mgr.getentR(r.entiteti[1]));
    ASSERT_TRUE(upisana);
    EXPECT_EQ(r.pozicije[0], upisana->GetParent());
    mgr.closeent(upisana);
}

TEST_F(MrezeZidaTest, TooFewFreeNumbersLeaveThePlanAsItWasNoMeshesAnEmptyOne)
{
    // Four typical meshes, three free numbers.
    m_zid.PostaviVrstaArmDonjeZone(1);
    m_zid.PostaviMrezaDonjeZone(m_ime[0]);
    m_zid.PostaviVrstaArmGornjeZone(1);
    m_zid.PostaviMrezaGornjeZone(m_ime[1]);
    m_zid.PostaviMrezaPrednjegDela(1);
    m_zid.PostaviImeMrezePrednjegDela(m_ime[2]);
    m_zid.PostaviMrezaZadnjegDela(1);
    m_zid.PostaviImeMrezeZadnjegDela(m_ime[3]);
    ZauzmiBrojeve(1, 497);
    CPlanKreiranja plan;
    EXPECT_EQ(0, m_zid.MaterijalizujMrezeUPreseku(plan));
    EXPECT_TRUE(plan.Prazan());
    EXPECT_EQ(497, BrojPozicijaMreza());
    // Nothing stays open: the formwork opens for writing.
    {
        CBaseManager mgr(&m_db);
        EXPECT_TRUE(TOtvoreno<COplata>(mgr, Oplata(), true));
    }
    // Three distinct ones fit.
    m_zid.PostaviImeMrezeZadnjegDela(m_ime[0]);
    EXPECT_EQ(1, m_zid.MaterijalizujMrezeUPreseku(plan));
    EXPECT_EQ(3, plan.BrojPozicija());
    EXPECT_EQ(4, plan.BrojEntiteta());

    CWizardPotporniZid bez = ZidZaTest();
    bez.PostaviVrstaArmGornjeZone(0);
    bez.PostaviVrstaArmDonjeZone(0);
    bez.PostaviMrezaPrednjegDela(0);
    bez.PostaviMrezaZadnjegDela(0);
    CPlanKreiranja prazan;
    EXPECT_EQ(1, bez.MaterijalizujMrezeUPreseku(prazan));
    EXPECT_TRUE(prazan.Prazan());
}

TEST_F(MrezeZidaTest, AShortWallsMeshesTakeTheFloorAMissingTypicalMeshIsLeftOut)
{
    ASSERT_EQ(1, m_zid.PostaviDuzinuZida(0.1));
    ASSERT_EQ(1, m_zid.PostaviZastitniSlojStope(0.03));
    m_zid.PostaviVrstaArmDonjeZone(1);
    m_zid.PostaviMrezaDonjeZone(m_ime[0]);
    m_zid.PostaviVrstaArmGornjeZone(1);
    m_zid.PostaviMrezaGornjeZone(m_ime[1]);
    // The top zone's typical mesh left the base after the pages.
    CBazaTipskihMreza bez;
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() != m_ime[1]) bez.DodajNaKraj(gBazaTipskihMreza.Get(i));
    gBazaTipskihMreza = bez;
    CPlanKreiranja plan;
    ASSERT_EQ(1, m_zid.MaterijalizujMrezeUPreseku(plan));
    ASSERT_EQ(1, plan.BrojPozicija());
    ASSERT_EQ(1, plan.BrojEntiteta());
    EXPECT_EQ(1, plan.PozicijaMreze(0)->GetRedniBroj());
    EXPECT_NEAR(5, Mreza(plan, 0).GetUpravnuDuzinu(), 1e-9);
}
// A created mesh in section filled with its position's sheets: B along the developed line,
// zig-zag on the L side, the sheets' diagonal of kind 1, the cutting indices renewed; a factor
// not above 0 leaves it as it was. The short wall's mesh of 5 units across is tiled as well.
TEST_F(MrezeZidaTest, ACreatedMeshIsTiledWithItsPositionsSheets)
{
    struct Slucaj
    {
        const char* gde;
        double duzina, sloj;
    };
    const Slucaj slucajevi[] = {{"factory wall", 0, 0}, {"a wall 0.1 long", 0.1, 0.03}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.gde);
        CWizardPotporniZid z = m_zid;
        if (c.duzina > 0)
        {
            ASSERT_EQ(1, z.PostaviDuzinuZida(c.duzina));
            ASSERT_EQ(1, z.PostaviZastitniSlojStope(c.sloj));
        }
        z.PostaviVrstaArmDonjeZone(1);
        z.PostaviMrezaDonjeZone(m_ime[0]);
        CPlanKreiranja plan;
        ASSERT_EQ(1, z.MaterijalizujMrezeUPreseku(plan));
        CBaseManager mgr(&m_db);
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        ASSERT_TRUE(r);
        ASSERT_EQ(1u, r.entiteti.size());
        TOtvoreno<const CPozicijaMreze> pozicija(mgr, r.pozicije[0]);
        TOtvoreno<CMrezaUPreseku> mreza(mgr, r.entiteti[0], true);
        ASSERT_TRUE(pozicija && mreza);
        PoplocajMrezuUPreseku(*mreza, *pozicija, 0);
        EXPECT_EQ(0, mreza->GetArrayTabli().GetSize());
        EXPECT_EQ(0, mreza->GetStanjePoplocanosti());
        CMrezaUPreseku::gm_generisaniIndeksi.clear();
        PoplocajMrezuUPreseku(*mreza, *pozicija, 100);
        ASSERT_GT(mreza->GetArrayTabli().GetSize(), 0);
        EXPECT_EQ(1, mreza->GetStanjePoplocanosti());
        EXPECT_EQ(1, mreza->GetUpravno());
        EXPECT_EQ(1, mreza->GetPodatkePoplocavanja().GetCikCakPop());
        EXPECT_EQ(1, mreza->GetPodatkePoplocavanja().GetCikCakStrana());
        EXPECT_DOUBLE_EQ(pozicija->GetDB(), mreza->GetPodatkePoplocavanja().GetDB());
        EXPECT_DOUBLE_EQ(pozicija->GetDL(), mreza->GetPodatkePoplocavanja().GetDL());
        for (int i = 0; i < mreza->GetArrayTabli().GetSize(); ++i)
            EXPECT_EQ(CTabla::edTDD, mreza->GetArrayTabli()[i].GetDijagonala());
        EXPECT_EQ(std::vector<CId>{r.entiteti[0]}, CMrezaUPreseku::gm_generisaniIndeksi);
    }
}
} // namespace
} // namespace MrezeZidaTests
