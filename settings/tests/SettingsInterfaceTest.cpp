#include "settings/SettingsDocumentInterface.h"
#include "tvdll/TvDllInterface.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>

namespace SettingsInterfaceTests
{
namespace
{
class CDokumentTest : public ASettingsDocumentInterface
{
public:
    double GetKolikoJeMetaraACADUnit() const override { return 0.01; }
    double GetRazmera() const override { return 50; }
    epgFont GetFont(int) override { return epgFont(); }
    void SetFont(int, const epgFont&) override {}
};

TEST(SettingsInterfaceTest, ModuleInterfaceIsOneObjectThatSetsUpWithoutRegistries)
{
    void* modul = dlopen(STV_BIN_DIR "/Settings.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, modul);
    auto dajInterfejs = (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface");
    ASSERT_NE(nullptr, dajInterfejs);
    TvDllInterface* interfejs = dajInterfejs();
    ASSERT_NE(nullptr, interfejs);
    EXPECT_EQ(interfejs, dajInterfejs());
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
    dlclose(modul);
}

TEST(SettingsInterfaceTest, DocumentFactory)
{
    ASettingsDocumentInterface::RegisterFactory(nullptr);
    EXPECT_EQ(nullptr, ASettingsDocumentInterface::Factory());
    ASettingsDocumentInterface::RegisterFactory([]() -> ASettingsDocumentInterface*
                                                { return new CDokumentTest; });
    std::unique_ptr<ASettingsDocumentInterface> a(ASettingsDocumentInterface::Factory());
    std::unique_ptr<ASettingsDocumentInterface> b(ASettingsDocumentInterface::Factory());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(50, a->GetRazmera());
    ASettingsDocumentInterface::RegisterFactory(nullptr);
}
} // namespace

} // namespace SettingsInterfaceTests
