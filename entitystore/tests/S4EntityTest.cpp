#include "entitystore/Instanca.h"
#include "entitystore/S4Entity.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace S4EntityTests
{
namespace
{
// The host's type filter selects the product's entities by these names: all entities, and the
// drawn reinforcement among them (instances short of assembly reinforcement and BAMTEC areas).
// Each name makes an entity of the model that answers it; the entity types 1 to 18 are each
// taken once.
TEST(S4EntityTest, TheSelectionFilterNamesMakeTheModelsEntities)
{
    const wchar_t* const entiteti[] = {
        L"S4SIPKA",
        L"S4REPREZENT",
        L"S4KOTA",
        L"S4SPECIFIKATOR",
        L"S4KONSTSERIJAOSNOVA",
        L"S4KONSTSERIJAPODUZNIPRESEK",
        L"S4KONSTSERIJAPOPRECNIPRESEK",
        L"S4PROMSERIJAOSNOVA",
        L"S4PROMSERIJAPODUZNIPRESEK",
        L"S4PROMSERIJAPOPRECNIPRESEK",
        L"S4POPRECNIPRESEK",
        L"S4MREZA",
        L"S4MREZAUPRESEKU",
        L"S4SIMBOLPRESEKAIZVORISTE",
        L"S4SIMBOLPRESEKAODREDISTE",
        L"S4MONTARM",
        L"S4ISPRAVNOSTTABLICE",
        L"S6OBLASTZABAMTEC",
    };
    const std::set<std::wstring> instance = {
        L"S4SIPKA",
        L"S4REPREZENT",
        L"S4KONSTSERIJAOSNOVA",
        L"S4KONSTSERIJAPODUZNIPRESEK",
        L"S4KONSTSERIJAPOPRECNIPRESEK",
        L"S4PROMSERIJAOSNOVA",
        L"S4PROMSERIJAPODUZNIPRESEK",
        L"S4PROMSERIJAPOPRECNIPRESEK",
        L"S4POPRECNIPRESEK",
        L"S4MREZA",
        L"S4MREZAUPRESEKU",
    };
    std::set<int> tipovi;
    for (const wchar_t* ime : entiteti)
    {
        SCOPED_TRACE(CString(ime).GetString());
        const AcRxClass* cls = acrxFindClassByDxfName(ime);
        ASSERT_TRUE(cls);
        std::unique_ptr<AcRxObject> objekat(cls->create());
        auto* e = dynamic_cast<S4Entity*>(objekat.get());
        ASSERT_TRUE(e);
        EXPECT_EQ(std::wstring(ime), e->isA()->dxfName());
        auto* i = dynamic_cast<AInstanca*>(e);
        EXPECT_EQ(instance.count(ime) == 1, i && i->TipInstance() <= tiMrezaUPreseku);
        tipovi.insert(e->TipEntiteta());
    }
    EXPECT_EQ(18u, tipovi.size());
    EXPECT_EQ(1, *tipovi.begin());
    EXPECT_EQ(18, *tipovi.rbegin());
}

// Setting the hiding mode redraws the drawing only when it asks to and the reveal mode starts or
// ends; any other change, or a repeat, redraws nothing.
TEST(S4EntityTest, TheHidingModeRedrawsOnlyWhenRevealStartsOrEnds)
{
    using E = S4Entity;
    ASSERT_EQ(E::essNeRadi, E::TekuciStatusSakrivanja());
    const struct
    {
        E::EStatusSakrivanja status;
        bool regen;
        int regenerisano;
    } koraci[] = {
        {E::essIzbor, true, 0},      {E::essOtkrivanje, true, 1},  {E::essOtkrivanje, true, 0},
        {E::essSakrivanje, true, 1}, {E::essOtkrivanje, false, 0}, {E::essNeRadi, true, 1},
        {E::essSakrivanje, true, 0}, {E::essNeRadi, true, 0},
    };
    int i = 0;
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(i++);
        const int pre = BrojRegenerisanja();
        E::StatusSakrivanja(k.status, k.regen);
        EXPECT_EQ(k.status, E::TekuciStatusSakrivanja());
        EXPECT_EQ(k.regenerisano, BrojRegenerisanja() - pre);
    }
}
} // namespace

} // namespace S4EntityTests
