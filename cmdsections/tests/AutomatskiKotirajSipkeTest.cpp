// Automatic dimensioning of new bars: every entity once as a new bar, the stirrup option
// respected only on request, nothing without a registered interface.
#include "cmdsections/kernel/AutomatskiKotirajSipke.h"
#include "PresekFixture.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/Sipka.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <vector>

namespace AutomatskiKotirajSipkeTests
{
namespace
{
struct Poziv
{
    CId id;
    bool nova;
};
// The recorders are created by the registered factory, out of the test's reach, so their calls are
// kept in this global list, which is cleared for each case.
std::vector<Poziv> gZabelezeno;

class CBeleznik : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool novaSipka) override { gZabelezeno.push_back({entitet, novaSipka}); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

int& OpcijaUzengija()
{
    return CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije;
}
} // namespace

class AutomatskiKotirajSipkeTest : public PresekFixture
{
protected:
    // Runs even when an ASSERT leaves the test early, so the factory and the changed option do not
    // reach the next test.
    void TearDown() override
    {
        AKotiranjeInterface::Register(nullptr);
        OpcijaUzengija() = m_opcija;
        PresekFixture::TearDown();
    }
    // Read when the fixture is constructed, before the test body changes the option, and written
    // back by TearDown.
    int m_opcija = OpcijaUzengija();
};

TEST_F(AutomatskiKotirajSipkeTest, EveryEntityAsANewBarUnlessTheRespectedOptionIsOff)
{
    OCArray<AcDbObjectId> ids;
    for (int i = 0; i < 3; ++i)
        ids.Add(U(m_pozicija, 0, new CSipka).GetObjectId());
    struct Slucaj
    {
        char const* ime;
        bool fabrika;
        int opcija, postuj;
        bool kotira;
    };
    // The option counts only when postuj is 1, so the second row is the one case where a
    // registered interface gets no calls. The last row has the option on, which leaves the missing
    // factory as the only reason for silence.
    Slucaj const slucajevi[] = {
        {"option on, respected", true, 1, 1, true},      {"option off, respected", true, 0, 1, false},
        {"option off, ignored", true, 0, 0, true},       {"option on, ignored", true, 1, 0, true},
        {"no interface registered", false, 1, 0, false},
    };
    for (Slucaj const& s : slucajevi)
    {
        AKotiranjeInterface::Fabrika const beleznik = []
        { return static_cast<AKotiranjeInterface*>(new CBeleznik); };
        AKotiranjeInterface::Register(s.fabrika ? beleznik : nullptr);
        OpcijaUzengija() = s.opcija;
        gZabelezeno.clear();
        AutomatskiKotirajSipke(ids, s.postuj);
        // Ends the test on a wrong count, so the loop below cannot index ids past its three
        // entries.
        ASSERT_EQ(s.kotira ? 3u : 0u, gZabelezeno.size()) << s.ime;
        for (size_t i = 0; i < gZabelezeno.size(); ++i)
        {
            EXPECT_EQ(CId(ids[static_cast<int>(i)]), gZabelezeno[i].id) << s.ime;
            EXPECT_TRUE(gZabelezeno[i].nova) << s.ime;
        }
    }
}
} // namespace AutomatskiKotirajSipkeTests
