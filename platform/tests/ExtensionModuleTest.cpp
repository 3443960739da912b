// Extension modules: the module record and the chain of library entries.
#include "classlib/CDynLinkLibrary.h"

#include <gtest/gtest.h>

namespace ExtensionModuleTests
{
namespace
{
TEST(ExtensionModule, InitChainAndTerm)
{
    HMODULE module = (HMODULE)0x1234, other = (HMODULE)0x5678;
    AFX_EXTENSION_MODULE state = {};
    ASSERT_TRUE(AfxInitExtensionModule(state, module));
    EXPECT_TRUE(state.bInitialized);
    EXPECT_EQ(state.hModule, module);
    EXPECT_EQ(state.hResource, module);
    // A record already initialised stays as it is.
    EXPECT_TRUE(AfxInitExtensionModule(state, other));
    EXPECT_EQ(state.hModule, module);

    EXPECT_EQ(CDynLinkLibrary::Find(module), nullptr);
    new CDynLinkLibrary(state);
    new CDynLinkLibrary(state);
    AFX_EXTENSION_MODULE otherState = {};
    AfxInitExtensionModule(otherState, other);
    CDynLinkLibrary* kept = new CDynLinkLibrary(otherState);
    ASSERT_NE(CDynLinkLibrary::Find(module), nullptr);
    EXPECT_EQ(CDynLinkLibrary::Find(module)->m_hResource, module);

    // Ending the module deletes its entries only.
    AfxTermExtensionModule(state);
    EXPECT_EQ(CDynLinkLibrary::Find(module), nullptr);
    EXPECT_EQ(CDynLinkLibrary::Find(other), kept);
    delete kept;
    EXPECT_EQ(CDynLinkLibrary::Find(other), nullptr);
}
} // namespace

} // namespace ExtensionModuleTests
