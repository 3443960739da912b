#include "CrtezTest.h"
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
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"

#include <gtest/gtest.h>

#include <memory>

namespace OplataTests
{
namespace
{
// Formwork A holds a bar position with a bar and a series, a mesh position with a mesh and a
// mesh in section, and assembly reinforcement; formwork B a bar position with a bar.
class ObrisiSvePrikazeTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CCrtezTest::SetUp());
        m_a = Oplata();
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            m_b = d->DodajOplatu(mgr, new COplata);
            mgr.closeobj(d);
        }
        m_pozA = Objekat(m_a, 0, new CPozicijaSipke);
        m_mrezeA = Objekat(m_a, 1, new CPozicijaMreze);
        m_pozB = Objekat(m_b, 0, new CPozicijaSipke);
        m_sipkaA = Entitet(m_pozA, 0, new CSipka);
        m_serijaA = Entitet(m_pozA, 1, new CKonstSerijaUosnovi);
        m_mrezaA = Entitet(m_mrezeA, 0, new CMreza);
        m_mrezaUPresekuA = Entitet(m_mrezeA, 1, new CMrezaUPreseku);
        m_montaznaA = Entitet(m_a, 0, new CMontaznaArmatura);
        m_sipkaB = Entitet(m_pozB, 0, new CSipka);
    }

    CId Objekat(const CId& vlasnik, int lista, S4Object* o)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(vlasnik));
        CId id = std::unique_ptr<AObjectIdArray>(s->ObjectArrayW(lista))->DodajNovi(o, mgr);
        mgr.closeobj(s);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    CId Entitet(const CId& vlasnik, int lista, S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(vlasnik));
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(lista))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        EXPECT_FALSE(id.IsNull());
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
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_a));
        ASSERT_TRUE(o);
        o->ObrisiSvePrikaze();
        mgr.closeobj(o);
    }

    CId m_a, m_b, m_pozA, m_mrezeA, m_pozB;
    CId m_sipkaA, m_serijaA, m_mrezaA, m_mrezaUPresekuA, m_montaznaA, m_sipkaB;
};

// Every drawn instance of the formwork goes with its dimensions and specifiers; its positions,
// the other formwork and a dimension that still labels an entity of it stay.
TEST_F(ObrisiSvePrikazeTest, ErasesTheInstancesAndTheirLabelsButKeepsThePositions)
{
    const CId kotaA = Kota({m_sipkaA, m_serijaA});
    const CId specifikatorA = Specifikator(m_mrezaA);
    const CId kotaMontazne = Kota({m_montaznaA});
    const CId kotaAB = Kota({m_sipkaA, m_sipkaB});
    const CId specifikatorB = Specifikator(m_sipkaB);

    ObrisiPrikazeA();

    for (const CId& id :
         {m_sipkaA, m_serijaA, m_mrezaA, m_mrezaUPresekuA, m_montaznaA, kotaA, specifikatorA, kotaMontazne})
        EXPECT_FALSE(Postoji(id));
    for (const CId& id : {m_pozA, m_mrezeA, m_a, m_b, m_pozB, m_sipkaB, kotaAB, specifikatorB})
        EXPECT_TRUE(Postoji(id));
    EXPECT_EQ(0, BrojEntiteta(m_pozA));
    EXPECT_EQ(0, BrojEntiteta(m_mrezeA));
    EXPECT_EQ(0, BrojEntiteta(m_a));
    EXPECT_EQ(1, BrojEntiteta(m_pozB));
    CBaseManager mgr(&m_db);
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_a));
    ASSERT_TRUE(o);
    EXPECT_EQ(1, o->GetBrojIskoriscenihPozSipki());
    EXPECT_EQ(1, o->GetBrojIskoriscenihPozMreza());
    mgr.closeobj(o);
}

// A formwork without displays, and one outside a drawing, are left as they are.
TEST_F(ObrisiSvePrikazeTest, AFormworkWithNothingDrawnKeepsEverything)
{
    ObrisiPrikazeA();
    ObrisiPrikazeA();
    EXPECT_TRUE(Postoji(m_pozA));
    EXPECT_TRUE(Postoji(m_sipkaB));
    COplata nova;
    nova.ObrisiSvePrikaze();
    EXPECT_EQ(0, nova.GetBrojIskoriscenihPozSipki());
}
} // namespace
} // namespace OplataTests
