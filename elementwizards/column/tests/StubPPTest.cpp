// The section types of a column storey: the factory of the eight classes, the stored bytes, the
// stored values no page makes, and a storey record's change of type.
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubPP.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace StubPPTests
{
namespace
{
std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}

// Spells out the stored form by hand: three integers of 4 bytes, two doubles of 8 and the flag
// byte, 12 + 16 + 1 = 29. Versions and type are free, so it also builds records that no section
// writes. m_tekstKote has no place in it, so the tests check that member on its own.
std::string SlikaPreseka(int verzija, int verzijaOsnove, int tip, double hc, double bc, uint8_t s)
{
    return CZapis().I(verzija).I(verzijaOsnove).I(tip).D(hc).D(bc).B(s).Bajtovi();
}
} // namespace

TEST(StubPPTest, TheFactoryMakesTheClassOfEachTypeWithTheBaseValues)
{
    // The index is the type and the class number is one higher: type 4 is CStubPPTip5.
    const std::vector<std::type_index> klase = {typeid(CStubPPTip1), typeid(CStubPPTip2), typeid(CStubPPTip3),
                                                typeid(CStubPPTip4), typeid(CStubPPTip5), typeid(CStubPPTip6),
                                                typeid(CStubPPTip7), typeid(CStubPPTip8)};
    for (int tip = 0; tip < 8; ++tip)
    {
        SCOPED_TRACE(tip);
        std::unique_ptr<CStubPP> p(gfnNapraviStubPP(tip));
        ASSERT_TRUE(p);
        // typeid gives the class the factory made only through the object itself; on the pointer
        // it would be the same for all eight.
        const CStubPP& presek = *p;
        EXPECT_EQ(klase[tip], std::type_index(typeid(presek)));
        EXPECT_EQ(tip, p->m_nTip);
        EXPECT_EQ(0.5, p->m_dHc);
        EXPECT_EQ(0.4, p->m_dBc);
        EXPECT_TRUE(p->m_bSArmatura);
        EXPECT_EQ(170, p->m_tekstKote.m_dVisina);
    }
    EXPECT_EQ(nullptr, gfnNapraviStubPP(8));
    EXPECT_EQ(nullptr, gfnNapraviStubPP(-1));
}

TEST(StubPPTest, ASectionStoresBothVersionsTheTypeTheDimensionsAndTheFlagByte)
{
    CStubPPTip5 p;
    const std::string slika = SlikaPreseka(1, 1, 4, 0.5, 0.4, 1);
    EXPECT_EQ(29u, slika.size());
    EXPECT_EQ(slika, Bajtovi(p));
    EXPECT_EQ(slika, Slika([&](AFiler& f) { EXPECT_EQ(1, p.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(slika, Bajtovi(p));
    }
    // The values read go into the object, which keeps its class.
    CStubPPTip1 procitan;
    CUcitanFiler f(SlikaPreseka(1, 1, 7, 0.6, 12.0, 0));
    ASSERT_EQ(1, procitan.FromFiler(f));
    // m_nTip is now 7 in a CStubPPTip1, so a reader that needs the two to agree must first make
    // the object for the stored type.
    EXPECT_EQ(7, procitan.m_nTip);
    EXPECT_EQ(0.6, procitan.m_dHc);
    EXPECT_EQ(12.0, procitan.m_dBc);
    EXPECT_FALSE(procitan.m_bSArmatura);
}

TEST(StubPPTest, AStoredSectionOfAnUnknownVersionOrTypeIsRefused)
{
    const struct
    {
        const char* ime;
        std::string slika;
        int verzija; // told to the user; 0 none
    } slucajevi[] = {
        {"class version 2", SlikaPreseka(2, 1, 0, 0.5, 0.4, 1), 2},
        {"base version 0", SlikaPreseka(1, 0, 0, 0.5, 0.4, 1), 0},
        {"type 8", SlikaPreseka(1, 1, 8, 0.5, 0.4, 1), -1},
        {"type -1", SlikaPreseka(1, 1, -1, 0.5, 0.4, 1), -1},
        {"short", SlikaPreseka(1, 1, 0, 0.5, 0.4, 1).substr(0, 28), -1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The log outlasts a case, and the check below wants exactly one message.
        os::ClearMessageBoxLog();
        CStubPPTip2 p;
        // Height 0.7 and type 1 differ from every record above, so a refused read that had already
        // set either would change the image. The short record lacks only its last byte, the flag.
        p.m_dHc = 0.7;
        const std::string pre = Bajtovi(p);
        CUcitanFiler f(s.slika);
        EXPECT_EQ(0, p.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(p));
        // -1 marks a refusal without a message; 0 is a version the message has to name.
        if (s.verzija >= 0)
        {
            ASSERT_EQ(1u, os::MessageBoxLog().size());
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: " +
                                                       std::to_wstring(s.verzija)));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
}

TEST(StubPPTest, ChangingTheTypeKeepsNoValueOfTheOldSection)
{
    CEtazniStub e;
    ASSERT_TRUE(e.PostaviTipPreseka(3, 0.9, 0.8));
    // PostaviTipPreseka does not take the flag or the text height, so these two show that it makes
    // a new section: the true and 170 expected below are the factory's values.
    e.m_pPresek->m_bSArmatura = false;
    e.m_pPresek->m_tekstKote.m_dVisina = 5;
    ASSERT_TRUE(e.PostaviTipPreseka(5, 0.7, 0.3));
    const CStubPP& p = *e.m_pPresek;
    EXPECT_EQ(typeid(CStubPPTip6), typeid(p));
    EXPECT_EQ(5, p.m_nTip);
    EXPECT_EQ(0.7, p.m_dHc);
    EXPECT_EQ(0.3, p.m_dBc);
    EXPECT_TRUE(p.m_bSArmatura);
    EXPECT_EQ(170, p.m_tekstKote.m_dVisina);
    // A type outside 0 to 7 leaves the section as it was.
    for (int tip : {8, -1})
    {
        EXPECT_FALSE(e.PostaviTipPreseka(tip, 1.0, 1.0));
        // The same address shows that the refused call did not replace the section.
        EXPECT_EQ(&p, e.m_pPresek.get());
        EXPECT_EQ(0.7, e.m_pPresek->m_dHc);
    }
}
} // namespace StubPPTests
