#include "command/core/NovaVerzija.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <string>

namespace NovaVerzijaTests
{
namespace
{
std::wstring Ispis()
{
    std::wstring ispis = host::CommandLineOutput();
    host::ClearCommandLineOutput();
    return ispis;
}

TEST(NovaVerzijaTest, PrintsTheProductOnceForEachNewVersion)
{
    CScratchFolder folder;
    host::ClearCommandLineOutput();
    const std::wstring proizvod = std::wstring(NovaVerzija::kProizvod) + L" " + NovaVerzija::kVerzija + L"\n";

    NovaVerzija::Komanda();
    EXPECT_EQ(proizvod, Ispis());
    NovaVerzija::Komanda();
    EXPECT_EQ(L"", Ispis());

    // The registry holds the version shown; an older one recorded there counts as a new install.
    CRegUtility registar;
    wchar_t prikazana[64] = {};
    registar.ReadText(L"Init", L"PrikazanaVerzija", prikazana, 64, L"", 1);
    EXPECT_STREQ(NovaVerzija::kVerzija, prikazana);
    registar.WriteText(L"Init", L"PrikazanaVerzija", L"6.5", 2, 1);
    NovaVerzija::Komanda();
    EXPECT_EQ(proizvod, Ispis());
}

TEST(NovaVerzijaTest, IsAddedToTheHostCommandRegistry)
{
    NovaVerzija::Registruj();
    bool nadjena = false;
    for (const CAcadInfo& info : CAcadCmndRegistry::Instance()->GetEntries())
        if (info.m_strName == L"ZVXNEWVER" && info.m_pfnHandler == &NovaVerzija::Komanda) nadjena = true;
    EXPECT_TRUE(nadjena);
}
} // namespace

} // namespace NovaVerzijaTests
