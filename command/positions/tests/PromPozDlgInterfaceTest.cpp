/*
 * Tests a dialog interface whose implementation is made by a registered function, so that callers
 * need no concrete dialog type. One test follows the registration, the other the link between the
 * answer and the out id.
 */
#include "command/positions/PromPozDlgInterface.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace PromPozDlgInterfaceTests
{
namespace
{
// The number makes two types with different answers, 0 for false and 1 for true, so the answer
// tells which one the factory made.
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
    // The registration outlives the test, so it is cleared again.
    APromPozDlgInterface::Register(nullptr);
}

// An implementation that forms a position on OK and leaves the out id on Cancel.
class COtkazani : public APromPozDlgInterface
{
public:
    explicit COtkazani(bool ok) : m_bOk(ok) {}
    bool RucnoZadajPromenljivuPoziciju(CId pozicija, CId& nova) override
    {
        if (!m_bOk) return false;
        nova = pozicija;
        return true;
    }
    bool m_bOk;
};

TEST(PromPozDlgInterfaceTest, CancelledAnswersFalseAndLeavesTheOutId)
{
    AcDbDatabase db;
    AcDbBlockTable* tabela = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(tabela, AcDb::kForRead));
    // A non-null id is needed here, otherwise an untouched out id would look the same as a cleared
    // one.
    const CId pocetna(tabela->objectId());
    tabela->close();
    ASSERT_FALSE(pocetna.IsNull());
    CId nova = pocetna;
    std::unique_ptr<APromPozDlgInterface> otkazani = std::make_unique<COtkazani>(false);
    EXPECT_FALSE(otkazani->RucnoZadajPromenljivuPoziciju(CId(), nova));
    EXPECT_EQ(pocetna, nova);
    std::unique_ptr<APromPozDlgInterface> potvrdjeni = std::make_unique<COtkazani>(true);
    // Passing a null position shows that OK really writes the out id.
    EXPECT_TRUE(potvrdjeni->RucnoZadajPromenljivuPoziciju(CId(), nova));
    EXPECT_TRUE(nova.IsNull());
}
} // namespace
} // namespace PromPozDlgInterfaceTests
