// The storey blocks' copy and the formworks of levels that the rows make current.
#include "elementwizards/column/BlokEtaznihStubova.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"

#include <gtest/gtest.h>

namespace BlokEtaznihStubovaTests
{
namespace
{
CBlokEtaznihStubova Blok(const wchar_t* naziv, std::initializer_list<std::pair<const wchar_t*, int>> grupe,
                         bool uZidu)
{
    CBlokEtaznihStubova b;
    b.m_strNaziv = naziv;
    b.m_nKomada = 2;
    b.DodajNivo(0.0);
    b.DodajNivo(3.0);
    for (const auto& [n, k] : grupe)
    {
        b.m_aNazivi.Add(n);
        b.m_aKolicine.Add(k);
    }
    b.m_bUZidu = uZidu;
    return b;
}

TEST(BlokEtaznihStubovaTest, AssignmentLeavesExactlyTheSourcesNamesAndQuantities)
{
    const CBlokEtaznihStubova izvor = Blok(L"S1", {{L"S1", 2}, {L"S4", 3}}, true);
    CBlokEtaznihStubova cilj = Blok(L"S9", {{L"S7", 1}, {L"S8", 5}, {L"S9", 6}}, false);
    cilj = izvor;
    ASSERT_EQ(2, cilj.m_aNazivi.GetSize());
    ASSERT_EQ(2, cilj.m_aKolicine.GetSize());
    EXPECT_EQ(CString(L"S1"), cilj.m_aNazivi[0]);
    EXPECT_EQ(CString(L"S4"), cilj.m_aNazivi[1]);
    EXPECT_EQ(2, cilj.m_aKolicine[0]);
    EXPECT_EQ(3, cilj.m_aKolicine[1]);
    EXPECT_EQ(1, cilj.m_bUZidu);
    EXPECT_EQ(CString(L"S1"), cilj.m_strNaziv);
    EXPECT_EQ(izvor.m_Nivoi.m_aKote.GetSize(), cilj.m_Nivoi.m_aKote.GetSize());
    EXPECT_EQ(izvor.m_aObjekti.GetSize(), cilj.m_aObjekti.GetSize());

    // A copy and an assignment to itself keep the same.
    CBlokEtaznihStubova kopija(izvor);
    CBlokEtaznihStubova& ista = kopija;
    kopija = ista;
    ASSERT_EQ(2, kopija.m_aNazivi.GetSize());
    EXPECT_EQ(CString(L"S4"), kopija.m_aNazivi[1]);
}

class OplataNivoaTest : public CCrtezSaLokalnimFolderomTest
{
};

// A foundation row under a first level of 0 with a footing of 0.25 makes "Nivo (-0.25)" current;
// the next row of that level finds it again.
TEST_F(OplataNivoaTest, TheLevelsFormworkIsMadeOnceAndMadeCurrent)
{
    PostaviOplate({});
    CWizardStub w;
    CStubMaterijalizator m(&w);
    ASSERT_EQ(1, m.PostaviOplatuNivoa(0.0 - 0.25, 1));
    const CId prva = w.m_idOplata;
    EXPECT_EQ(prva, TekucaOplata());
    ASSERT_EQ(1, m.PostaviOplatuNivoa(3.0, 1));
    EXPECT_NE(prva, w.m_idOplata);
    ASSERT_EQ(1, m.PostaviOplatuNivoa(-0.25, 1));
    EXPECT_EQ(prva, w.m_idOplata);
    const std::vector<SOplataUCrtezu> oplate = OplateCrteza();
    ASSERT_EQ(2u, oplate.size());
    EXPECT_EQ(CString(L"Nivo (-0.25)"), CString(oplate[0].naziv.c_str()));
    EXPECT_EQ(CString(L"Nivo (3.00)"), CString(oplate[1].naziv.c_str()));
    EXPECT_EQ(1, oplate[0].kolicina);
}
} // namespace
} // namespace BlokEtaznihStubovaTests
