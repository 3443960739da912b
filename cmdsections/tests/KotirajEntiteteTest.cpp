// Dimensioning of new section entities: one fresh interface per entity, stirrups only with the
// option on, nothing without a registered interface.
#include "cmdsections/engine/KotirajEntitete.h"
#include "PresekFixture.h"
#include "entitystore/Sipka.h"
#include "command/core/KotiranjeInterface.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace KotirajEntiteteTests
{
namespace
{
// The calls are kept outside the interface object because KotirajEntitete gets a new one for each
// entity, and it is destroyed before the test looks.
std::vector<std::pair<CId, bool>> gPozivi;
int gNapravljeno = 0;
int gObrisano = 0;

class CKotiranje : public AKotiranjeInterface
{
public:
    CKotiranje() { ++gNapravljeno; }
    ~CKotiranje() override { ++gObrisano; }
    void Kotiraj(const CId& entitet, bool varijanta) override { gPozivi.push_back({entitet, varijanta}); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

class KotirajEntiteteTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        gPozivi.clear();
        gNapravljeno = gObrisano = 0;
        // Kept so that TearDown can put the option back; the test below overwrites it in every
        // case.
        m_pre = CFunkcionalnost::getR().m_PoprecniPresek.m_CeoPresek.m_bUzengije;
        // The factory hands over a new heap object at each call, and the caller has to delete it.
        // The two counters check that.
        AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CKotiranje); });
    }
    void TearDown() override
    {
        AKotiranjeInterface::Register(nullptr);
        CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije = m_pre;
        PresekFixture::TearDown();
    }
    // The initial 1 matters only if the base SetUp fails before the option is read, since
    // GoogleTest runs TearDown even then.
    int m_pre = 1;
};

TEST_F(KotirajEntiteteTest, StirrupsOnlyWithTheOptionAndEachEntityByAFreshInterface)
{
    OCArray<AcDbObjectId> ids;
    // The same two bars serve for every case: it is the second argument of KotirajEntitete, not
    // the entity, that says whether they count as stirrups.
    ids.Add(U(m_pozicija, 0, new CSipka).GetObjectId());
    ids.Add(U(m_pozicija, 0, new CSipka).GetObjectId());
    struct Slucaj
    {
        const char* ime;
        int opcija, uzengije;
        size_t pozvano;
    };
    const Slucaj slucajevi[] = {
        {"stirrups with the option off", 0, 1, 0},
        {"other entities with the option off", 0, 0, 2},
        {"stirrups with the option on", 1, 1, 2},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        gPozivi.clear();
        gNapravljeno = gObrisano = 0;
        CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije = s.opcija;
        KotirajEntitete(ids, s.uzengije);
        ASSERT_EQ(s.pozvano, gPozivi.size());
        // Two entities must take two objects, so reusing one interface for the whole list would
        // fail here.
        EXPECT_EQ((int)s.pozvano, gNapravljeno);
        EXPECT_EQ(gNapravljeno, gObrisano);
        for (size_t i = 0; i < gPozivi.size(); ++i)
        {
            EXPECT_EQ(CId(ids[(int)i]), gPozivi[i].first);
            EXPECT_TRUE(gPozivi[i].second);
        }
    }
    AKotiranjeInterface::Register(nullptr);
    gPozivi.clear();
    // Passed as other entities, which need no option, so the missing interface is the only reason
    // for no calls.
    KotirajEntitete(ids, 0);
    EXPECT_TRUE(gPozivi.empty());
}
} // namespace
} // namespace KotirajEntiteteTests
