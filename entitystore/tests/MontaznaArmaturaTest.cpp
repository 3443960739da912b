#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <memory>

namespace MontaznaArmaturaTests
{
namespace
{
TEST(MontaznaArmaturaTest, IsAnInstanceOfItsOwnKindAndStyleClass)
{
    const AcRxClass* cls = acrxFindClassByDxfName(L"S4MONTARM");
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::wstring(L"CMontaznaArmatura"), cls->name());
    CMontaznaArmatura m;
    EXPECT_EQ(17, m.TipEntiteta());
    EXPECT_EQ(tiMontArm, m.TipInstance());
    EXPECT_EQ(S4Entity::ekInstanca, m.KarakterEntiteta());
    EKlasaStilaKotiranja klasa = Sipka;
    EXPECT_TRUE(m.KlasaStilaKotiranja(&klasa));
    EXPECT_EQ(MontArm, klasa);
    EXPECT_EQ(CMontaznaArmatura::evLinija, m.DajVrstu());
    for (int vrsta : {3, 0, 4, -1})
        m.PostaviVrstu(vrsta);
    EXPECT_EQ(CMontaznaArmatura::evPresek, m.DajVrstu());
}

// Assembly reinforcement of kind 2 in entity list 0 of the current formwork.
class MontaznaArmaturaCrtezTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_oplata = Oplata();
        CBaseManager mgr(&m_db);
        auto* m = new CMontaznaArmatura;
        m->PostaviVrstu(CMontaznaArmatura::evOblast);
        m->SetStilKotiranja(L"Konstruktivna");
        m->SetObostrano(1);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        ASSERT_TRUE(o);
        m_armatura = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(m, mgr);
        ASSERT_FALSE(m_armatura.IsNull());
    }

    CId m_oplata, m_armatura;
};

TEST_F(MontaznaArmaturaCrtezTest, SavingAndOpeningKeepsItInItsFormwork)
{
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    auto* m = Prvi<CMontaznaArmatura>(mgr);
    ASSERT_TRUE(m);
    EXPECT_EQ(CMontaznaArmatura::evOblast, m->DajVrstu());
    EXPECT_EQ(L"Konstruktivna", m->GetStilKotiranja());
    EXPECT_EQ(1, m->GetObostrano());
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(m->GetParent()));
    ASSERT_TRUE(o);
    std::unique_ptr<AEntityIdArray> lista(o->EntityArrayR(0));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(m->objectId(), lista->DajId(0).GetObjectId());
}

TEST_F(MontaznaArmaturaCrtezTest, AnUnknownKindStaysAProxy)
{
    ZapisiOstajuProksi(
        m_dir, Tekst(m_db),
        {{"kind 4", "CMontaznaArmatura\n 70\n1\n 90\n2\n", "CMontaznaArmatura\n 70\n1\n 90\n4\n"},
         {"kind 0", "CMontaznaArmatura\n 70\n1\n 90\n2\n", "CMontaznaArmatura\n 70\n1\n 90\n0\n"}});
}
} // namespace

} // namespace MontaznaArmaturaTests
