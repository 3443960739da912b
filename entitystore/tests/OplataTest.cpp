#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "testkit/PozicijeOplataFixture.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <memory>

namespace OplataTests
{
namespace
{
// To the formworks of the fixture, A gets a mesh position with a mesh and a mesh in section, and
// assembly reinforcement.
class ObrisiSvePrikazeTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PozicijeOplataFixture::SetUp());
        {
            CBaseManager mgr(&m_db);
            auto* o = static_cast<COplata*>(mgr.getobjW(m_oplataA));
            m_mrezeA =
                std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
            mgr.closeobj(o);
        }
        ASSERT_FALSE(m_mrezeA.IsNull());
        m_mrezaA = U(m_mrezeA, 0, new CMreza);
        m_mrezaUPresekuA = U(m_mrezeA, 1, new CMrezaUPreseku);
        m_montaznaA = U(m_oplataA, 0, new CMontaznaArmatura);
        m_sipkaB = U(m_pozicijaB, 0, new CSipka);
    }

    CId Dodaj(AReferenca* r)
    {
        CBaseManager mgr(&m_db);
        CId id;
        EXPECT_TRUE(mgr.addent(id, r));
        return id;
    }
    CId Kota(std::initializer_list<CId> entiteti)
    {
        auto* k = new CKota;
        for (const CId& id : entiteti)
            k->AddEntity(id, AcGePoint3d());
        return Dodaj(k);
    }
    CId Specifikator(const CId& entitet)
    {
        auto* s = new CSpecifikator;
        s->SetEntity(entitet);
        return Dodaj(s);
    }
    static bool Postoji(const CId& id) { return !id.GetObjectId().isErased(); }
    int BrojEntiteta(const CId& vlasnik)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(vlasnik));
        const int broj = s ? s->BrojEntiteta() : -1;
        mgr.closeobj(s);
        return broj;
    }
    void ObrisiPrikazeA()
    {
        CBaseManager mgr(&m_db);
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_oplataA));
        ASSERT_TRUE(o);
        o->ObrisiSvePrikaze();
        mgr.closeobj(o);
    }

    CId m_mrezeA, m_mrezaA, m_mrezaUPresekuA, m_montaznaA, m_sipkaB;
};

// Every drawn instance of the formwork goes with its dimensions and specifiers; its positions,
// the other formwork and a dimension that still labels an entity of it stay.
TEST_F(ObrisiSvePrikazeTest, ErasesTheInstancesAndTheirLabelsButKeepsThePositions)
{
    const CId kotaA = Kota({m_sipka, m_serije[0]});
    const CId specifikatorA = Specifikator(m_mrezaA);
    const CId kotaMontazne = Kota({m_montaznaA});
    const CId kotaAB = Kota({m_sipka, m_sipkaB});
    const CId specifikatorB = Specifikator(m_sipkaB);

    ObrisiPrikazeA();

    std::vector<CId> obrisani = {m_sipka,     m_reprezent, m_presek,     m_mrezaA,     m_mrezaUPresekuA,
                                 m_montaznaA, kotaA,       kotaMontazne, specifikatorA};
    obrisani.insert(obrisani.end(), m_serije.begin(), m_serije.end());
    for (const CId& id : obrisani)
        EXPECT_FALSE(Postoji(id));
    for (const CId& id : {m_konst, m_prom, m_krug, m_spirala, m_prazna, m_mrezeA, m_oplataA, m_oplataB,
                          m_pozicijaB, m_sipkaB, kotaAB, specifikatorB})
        EXPECT_TRUE(Postoji(id));
    for (const CId& id : {m_konst, m_mrezeA, m_oplataA})
        EXPECT_EQ(0, BrojEntiteta(id));
    EXPECT_EQ(1, BrojEntiteta(m_pozicijaB));
    CBaseManager mgr(&m_db);
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_oplataA));
    ASSERT_TRUE(o);
    EXPECT_EQ(5, o->GetBrojIskoriscenihPozSipki());
    EXPECT_EQ(1, o->GetBrojIskoriscenihPozMreza());
    mgr.closeobj(o);
}

// An instance draws nothing while its position or its formwork is switched invisible, and a
// label while every entity it labels is hidden so; a label of nothing, or of one entity still
// shown, keeps drawing.
TEST_F(ObrisiSvePrikazeTest, InstancesAndTheirLabelsHideWithTheirPositionOrFormwork)
{
    const CId kotaA = Kota({m_sipka, m_serije[0]});
    const CId kotaAB = Kota({m_sipka, m_sipkaB});
    const CId specifikatorMreze = Specifikator(m_mrezaA);
    const CId kotaNicega = Kota({});
    const struct
    {
        const char* opis;
        int oplataA, pozicija, mreze;
        bool sipka, montazna, mreza, sipkaB, kota, kotaAB, specifikator;
    } slucajevi[] = {
        {"all shown", 1, 1, 1, false, false, false, false, false, false, false},
        {"bar position hidden", 1, 0, 1, true, false, false, false, true, false, false},
        {"mesh position hidden", 1, 1, 0, false, false, true, false, false, false, true},
        {"formwork hidden", 0, 1, 1, true, true, true, false, true, false, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        MenjajObjekat<S4Object>(m_oplataA, [&](S4Object& o) { o.SetVidljiv(c.oplataA); });
        MenjajObjekat<S4Object>(m_konst, [&](S4Object& o) { o.SetVidljiv(c.pozicija); });
        MenjajObjekat<S4Object>(m_mrezeA, [&](S4Object& o) { o.SetVidljiv(c.mreze); });
        CBaseManager mgr(&m_db);
        auto sakriven = [&](const CId& id)
        {
            S4Entity* e = mgr.getentR(id);
            const bool s = e && e->SakrivenSRoditeljem();
            mgr.closeent(e);
            return s;
        };
        EXPECT_EQ(c.sipka, sakriven(m_sipka));
        EXPECT_EQ(c.sipka, sakriven(m_serije[3]));
        EXPECT_EQ(c.montazna, sakriven(m_montaznaA));
        EXPECT_EQ(c.mreza, sakriven(m_mrezaUPresekuA));
        EXPECT_EQ(c.sipkaB, sakriven(m_sipkaB));
        EXPECT_EQ(c.kota, sakriven(kotaA));
        EXPECT_EQ(c.kotaAB, sakriven(kotaAB));
        EXPECT_EQ(c.specifikator, sakriven(specifikatorMreze));
        EXPECT_FALSE(sakriven(kotaNicega));
        // What the drawing gets: nothing from a hidden entity.
        S4Entity* e = mgr.getentR(m_sipka);
        ASSERT_TRUE(e);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        EXPECT_EQ(c.sipka, wd.geometry().primitives().empty());
        mgr.closeent(e);
    }
}

// A second erasing finds nothing; a formwork outside a drawing is left as it is.
TEST_F(ObrisiSvePrikazeTest, ErasingAgainOrOutsideADrawingChangesNothing)
{
    ObrisiPrikazeA();
    ObrisiPrikazeA();
    EXPECT_TRUE(Postoji(m_konst));
    EXPECT_TRUE(Postoji(m_sipkaB));
    COplata nova;
    nova.ObrisiSvePrikaze();
    EXPECT_EQ(0, nova.GetBrojIskoriscenihPozSipki());
}
// A formwork takes up to 9999 bar positions and 500 mesh positions: the next mesh position is
// refused and the list keeps its 500.
class OplataKapacitetTest : public PozicijeOplataFixture
{
};

TEST_F(OplataKapacitetTest, AFormworkHoldsAtMostFiveHundredMeshPositions)
{
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjW(m_oplataB));
    ASSERT_TRUE(o);
    std::unique_ptr<AObjectIdArray> sipke(o->ObjectArrayW(0)), mreze(o->ObjectArrayW(1));
    EXPECT_EQ(9999, sipke->Kapacitet());
    EXPECT_EQ(500, mreze->Kapacitet());
    for (int i = mreze->BrojElemenata(); i < 500; ++i)
        ASSERT_FALSE(mreze->DodajNovi(new CPozicijaMreze, mgr).IsNull()) << i;
    EXPECT_TRUE(mreze->DodajNovi(new CPozicijaMreze, mgr).IsNull());
    EXPECT_EQ(500, mreze->BrojElemenata());
    EXPECT_FALSE(sipke->DodajNovi(new CPozicijaSipke, mgr).IsNull()) << "the bar positions' list is apart";
    mgr.closeobj(o);
}
} // namespace
} // namespace OplataTests
