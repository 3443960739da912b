#include "settings/SettingsDocumentInterface.h"
#include "tvdll/TvDllInterface.h"

#include <gtest/gtest.h>

#include <memory>

// The module's entry, built into this test program with the module's objects.
extern "C" TvDllInterface* TvGetDllInterface();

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
    TvDllInterface* interfejs = TvGetDllInterface();
    ASSERT_NE(nullptr, interfejs);
    EXPECT_EQ(interfejs, TvGetDllInterface());
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    EXPECT_EQ(nullptr, interfejs->GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs->GetClassRegistry());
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
