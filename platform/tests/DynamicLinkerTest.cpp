// The host's dynamic linker: modules it is told to refuse, by their names in any case.
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <string>

namespace DynamicLinkerTests
{
namespace
{
// A refused module does not load, whatever the case of its name, and says so only when asked to
// print; let go again, it loads; other modules load all along.
TEST(DynamicLinker, RefusedModulesDoNotLoadUntilLetGo)
{
    host::ClearCommandLineOutput();
    EXPECT_TRUE(acrxDynamicLinker->loadModule(L"Drugi.dbx", true, false));
    acrxDynamicLinker->setModuleRefused(L"Odbijen.DBX", true);
    EXPECT_FALSE(acrxDynamicLinker->loadModule(L"odbijen.dbx", false, false));
    EXPECT_EQ(L"", host::CommandLineOutput());
    EXPECT_FALSE(acrxDynamicLinker->loadModule(L"ODBIJEN.dbx", true, false));
    EXPECT_EQ(L"\nUnable to load ODBIJEN.dbx.\n", host::CommandLineOutput());
    EXPECT_TRUE(acrxDynamicLinker->loadModule(L"Drugi.dbx", true, false));
    acrxDynamicLinker->setModuleRefused(L"odbijen.dbx", false);
    host::ClearCommandLineOutput();
    EXPECT_TRUE(acrxDynamicLinker->loadModule(L"Odbijen.dbx", true, false));
    EXPECT_EQ(L"", host::CommandLineOutput());
}
} // namespace

} // namespace DynamicLinkerTests
