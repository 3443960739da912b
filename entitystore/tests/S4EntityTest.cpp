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
} // namespace

} // namespace S4EntityTests
