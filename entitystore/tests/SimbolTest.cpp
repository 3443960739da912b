#include "CrtezTest.h"
#include "entitystore/Simbol.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <memory>

namespace SimbolTests
{
namespace
{
TEST(SimbolTest, BothSectionSymbolsAreSymbolsOnlyTheTargetHasAStyle)
{
    const AcRxClass* kSimbol = acrxFindClass(L"ASimbol");
    const AcRxClass* kSaStilom = acrxFindClass(L"ASimbolSaStilomKotiranja");
    ASSERT_TRUE(kSimbol && kSaStilom);
    struct
    {
        const wchar_t *ime, *dxf;
        int tip;
        bool saStilom;
    } const klase[] = {{L"CSimbolPresekaIzvoriste", L"S4SIMBOLPRESEKAIZVORISTE", 16, false},
                       {L"CSimbolPresekaOdrediste", L"S4SIMBOLPRESEKAODREDISTE", 18, true}};
    for (const auto& k : klase)
    {
        SCOPED_TRACE(CString(k.ime).GetString());
        const AcRxClass* cls = acrxFindClassByDxfName(k.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(k.ime), cls->name());
        EXPECT_TRUE(cls->isDerivedFrom(kSimbol));
        EXPECT_EQ(k.saStilom, cls->isDerivedFrom(kSaStilom));
        std::unique_ptr<S4Entity> s(dynamic_cast<S4Entity*>(cls->create()));
        ASSERT_TRUE(s);
        EXPECT_EQ(k.tip, s->TipEntiteta());
        EXPECT_EQ(S4Entity::ekSimbol, s->KarakterEntiteta());
    }
    EXPECT_EQ(SimbolPreseka, CSimbolPresekaOdrediste().GetKlasaStilaKotiranja());
}

class SimbolCrtezTest : public CCrtezTest
{
};

TEST_F(SimbolCrtezTest, ALinkedPairKeepsItsLinksLabelAndStyle)
{
    CId izvoriste = Dodaj(new CSimbolPresekaIzvoriste);
    auto* o = new CSimbolPresekaOdrediste;
    o->SetIzvoriste(izvoriste);
    o->SetLabela(L"A");
    o->SetStilKotiranja(L"Presek 1:50");
    CId odrediste = Dodaj(o);
    {
        CBaseManager mgr(&m_db);
        auto* i = static_cast<CSimbolPresekaIzvoriste*>(mgr.getentW(izvoriste));
        i->SetOdrediste(odrediste);
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);

    CBaseManager mgr(&db);
    auto* i = Prvi<CSimbolPresekaIzvoriste>(mgr);
    auto* t = Prvi<CSimbolPresekaOdrediste>(mgr);
    ASSERT_TRUE(i && t);
    EXPECT_EQ(L"A", t->GetLabela());
    EXPECT_EQ(L"Presek 1:50", t->GetStilKotiranja());
    EXPECT_EQ(t->objectId(), i->GetOdrediste().GetObjectId());
    EXPECT_EQ(i->objectId(), t->GetIzvoriste().GetObjectId());
}
} // namespace

} // namespace SimbolTests
