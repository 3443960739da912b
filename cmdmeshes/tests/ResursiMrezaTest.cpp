// The module's dialogs run with its resources pushed, and the handle is popped however the
// modal loop ends.
#include "cmdmeshes/ResursiMreza.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ResursiMrezaTests
{
namespace
{
// A dialog that sees the depth of the stack while it runs and may fail out of its loop.
struct SProbniDijalog
{
    bool baci = false;
    int dubinaUPetlji = -1;
    int DoModal()
    {
        dubinaUPetlji = acDocManager->resourceHandleDepth();
        if (baci) throw std::runtime_error("modal loop failed");
        return 1;
    }
};

TEST(ResursiMrezaTest, TheDialogRunsWithTheHandlePushedAndTheStackIsRestoredEitherWay)
{
    ASSERT_NE(nullptr, ghCmdMeshesInstance);
    const int pre = acDocManager->resourceHandleDepth();
    for (bool baci : {false, true})
    {
        SCOPED_TRACE(baci);
        SProbniDijalog dlg{baci};
        if (baci)
            EXPECT_THROW(PrikaziDijalogMreza(dlg), std::runtime_error);
        else
            EXPECT_EQ(1, PrikaziDijalogMreza(dlg));
        EXPECT_EQ(pre + 1, dlg.dubinaUPetlji);
        EXPECT_EQ(pre, acDocManager->resourceHandleDepth());
    }
}

TEST(ResursiMrezaTest, PopResourceHandlePopsOneEntryWhateverItIsGiven)
{
    const int pre = acDocManager->resourceHandleDepth();
    int podatak = 0;
    for (void* argument : {static_cast<void*>(nullptr), static_cast<void*>(&podatak)})
    {
        acDocManager->pushResourceHandle(ghCmdMeshesInstance);
        acDocManager->pushResourceHandle(ghCmdMeshesInstance);
        PopResourceHandle(argument);
        EXPECT_EQ(pre + 1, acDocManager->resourceHandleDepth());
        PopResourceHandle(argument);
        EXPECT_EQ(pre, acDocManager->resourceHandleDepth());
    }
}
} // namespace
} // namespace ResursiMrezaTests
