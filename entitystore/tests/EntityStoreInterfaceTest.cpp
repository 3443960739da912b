// Setup registers the classes of the entity model once: a class that is there already stays as
// it is, one that is missing is registered again.
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"
#include "host/RxObject.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <vector>

namespace EntityStoreInterfaceTests
{
namespace
{
TvDllInterface* Interfejs()
{
    void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
    auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
    return dajInterfejs ? dajInterfejs() : nullptr;
}

// Bases first, then the model's classes with their parents.
const wchar_t* const kKlase[] = {L"S4Object",
                                 L"S4Entity",
                                 L"APozicijaSipke",
                                 L"AInstanca",
                                 L"ASipka",
                                 L"ASerija",
                                 L"AKonstSerijaPresek",
                                 L"APromSerija",
                                 L"AReferenca",
                                 L"ASimbol",
                                 L"ASimbolSaStilomKotiranja",
                                 L"COplata",
                                 L"CDokument",
                                 L"CPozicijaSipke",
                                 L"CSipka",
                                 L"CKonstSerijaUosnovi",
                                 L"CPromSerijaUpoprecnomPreseku",
                                 L"CKota",
                                 L"CSimbolPresekaOdrediste",
                                 L"CMrezaUPreseku",
                                 L"COblastZaPravljenjeBamTecProstiraka"};

std::vector<AcRxClass*> Nadjene()
{
    std::vector<AcRxClass*> nadjene;
    for (const wchar_t* ime : kKlase)
        nadjene.push_back(acrxFindClass(ime));
    return nadjene;
}
} // namespace

TEST(EntityStoreInterfaceTest, SetupAgainKeepsTheClassesAndRegistersAMissingOneAnew)
{
    TvDllInterface* interfejs = Interfejs();
    ASSERT_NE(nullptr, interfejs);
    ASSERT_EQ(1, interfejs->Setup(nullptr));
    const std::vector<AcRxClass*> pre = Nadjene();
    for (size_t i = 0; i < pre.size(); ++i)
        EXPECT_NE(nullptr, pre[i]) << kKlase[i];

    EXPECT_EQ(1, interfejs->Setup(nullptr));
    EXPECT_EQ(pre, Nadjene());

    // A class without children goes; the next Setup brings it back with its DXF name and parent.
    AcRxClass* mreza = acrxFindClass(L"CMrezaUPreseku");
    ASSERT_NE(nullptr, mreza);
    const std::wstring dxf = mreza->dxfName();
    AcRxClass* roditelj = mreza->myParent();
    deleteAcRxClass(mreza);
    ASSERT_EQ(nullptr, acrxFindClass(L"CMrezaUPreseku"));
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    AcRxClass* opet = acrxFindClass(L"CMrezaUPreseku");
    ASSERT_NE(nullptr, opet);
    EXPECT_EQ(opet, acrxFindClassByDxfName(dxf.c_str()));
    EXPECT_EQ(roditelj, opet->myParent());
}
} // namespace EntityStoreInterfaceTests
