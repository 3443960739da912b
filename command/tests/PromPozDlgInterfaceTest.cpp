/*
 * Checks the process-wide factory of the dialog interface: with nothing registered it gives null,
 * and a second registration replaces the first. Instance 0 answers false and instance 1 true,
 * which tells the two makers apart.
 */
#include "command/PromPozDlgInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace PromPozDlgInterfaceTests
{
namespace
{
template <int Oznaka> class CDijalog : public APromPozDlgInterface
{
public:
    bool RucnoZadajPromenljivuPoziciju(CId, CId&) override { return Oznaka != 0; }
};

template <int Oznaka> APromPozDlgInterface* Napravi()
{
    return new CDijalog<Oznaka>;
}

TEST(PromPozDlgInterfaceTest, FactoryUsesTheLastRegistrationAndIsNullWithout)
{
    APromPozDlgInterface::Register(nullptr);
    EXPECT_EQ(nullptr, APromPozDlgInterface::Factory());

    APromPozDlgInterface::Register(&Napravi<0>);
    APromPozDlgInterface::Register(&Napravi<1>);
    std::unique_ptr<APromPozDlgInterface> dijalog(APromPozDlgInterface::Factory());
    ASSERT_NE(nullptr, dijalog);
    CId nova;
    EXPECT_TRUE(dijalog->RucnoZadajPromenljivuPoziciju(CId(), nova));
    // Clears the shared registration, so that later tests do not inherit this one.
    APromPozDlgInterface::Register(nullptr);
}
} // namespace
} // namespace PromPozDlgInterfaceTests
