// The storey wizards' formworks in a real document: found by name or made with the smallest free
// ordinal and made current, a name checked against a quantity, and the names of level formworks.
#include "elementwizards/framework/OplateWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

namespace OplateWizardaTests
{
namespace
{
class OplateWizardaTest : public DokumentFixture
{
};

const std::vector<SOplataUCrtezu> kTri = {{L"A", 1, 0}, {L"B", 2, 1}, {L"D", 4, 3}};
} // namespace

TEST_F(OplateWizardaTest, AFormworkIsFoundByItsExactNameOrMadeWithTheSmallestFreeOrdinal)
{
    const struct
    {
        const char* ime;
        std::vector<SOplataUCrtezu> pre;
        const wchar_t* naziv;
        int kolicina;
        EDrugaKolicina druga;
        int rezultat;
        int bNova;
        int tekuca; // index in the document's order after the call; -1 none current
        std::vector<SOplataUCrtezu> posle;
    } slucajevi[] = {
        {"a gap in the ordinals",
         kTri,
         L"C",
         3,
         EDrugaKolicina::ePreuzmi,
         1,
         1,
         3,
         {{L"A", 1, 0}, {L"B", 2, 1}, {L"D", 4, 3}, {L"C", 3, 2}}},
        {"no formworks", {}, L"C", 3, EDrugaKolicina::ePreuzmi, 1, 1, 0, {{L"C", 3, 0}}},
        {"ordinals 0..n-1",
         {{L"A", 1, 0}, {L"B", 2, 1}},
         L"C",
         5,
         EDrugaKolicina::eOdbij,
         1,
         1,
         2,
         {{L"A", 1, 0}, {L"B", 2, 1}, {L"C", 5, 2}}},
        {"another letter case",
         kTri,
         L"b",
         2,
         EDrugaKolicina::eOdbij,
         1,
         1,
         3,
         {{L"A", 1, 0}, {L"B", 2, 1}, {L"D", 4, 3}, {L"b", 2, 2}}},
        {"the same quantity", kTri, L"B", 2, EDrugaKolicina::eOdbij, 1, 0, 1, kTri},
        {"another quantity taken", kTri, L"D", 9, EDrugaKolicina::ePreuzmi, 1, 0, 2, kTri},
        {"another quantity refused", kTri, L"D", 9, EDrugaKolicina::eOdbij, 0, 7, -1, kTri},
        {"the first of two of the name",
         {{L"A", 1, 0}, {L"A", 2, 1}},
         L"A",
         2,
         EDrugaKolicina::eOdbij,
         0,
         7,
         -1,
         {{L"A", 1, 0}, {L"A", 2, 1}}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        PostaviOplate(s.pre);
        SOplataWizarda oplata{IdoviOplata().empty() ? CId() : IdoviOplata()[0], 7};
        const SOplataWizarda pre = oplata;
        EXPECT_EQ(s.rezultat, NadjiIliNapraviOplatuWizarda(s.naziv, s.kolicina, s.druga, oplata));
        EXPECT_EQ(s.posle, OplateCrteza());
        const std::vector<CId> ids = IdoviOplata();
        if (s.tekuca < 0)
        {
            EXPECT_TRUE(TekucaOplata().IsNull()) << "none made current";
            EXPECT_EQ(pre.id, oplata.id);
        }
        else
        {
            ASSERT_LT(s.tekuca, (int)ids.size());
            EXPECT_EQ(ids[s.tekuca], TekucaOplata());
            EXPECT_EQ(ids[s.tekuca], oplata.id);
        }
        EXPECT_EQ(s.bNova, oplata.bNova);
    }
}

TEST_F(OplateWizardaTest, ANameIsCheckedAgainstTheFirstFormworkOfItsName)
{
    PostaviOplate({{L"A", 1, 0}, {L"B", 2, 1}, {L"B", 5, 2}});
    const struct
    {
        const wchar_t* naziv;
        int kolicina;
        int rezultat;
    } slucajevi[] = {
        {L"C", 3, 1}, {L"A", 1, 1}, {L"A", 2, 0}, {L"B", 2, 1}, {L"B", 5, 0}, {L"a", 7, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(s.naziv)) + " x" + std::to_string(s.kolicina));
        EXPECT_EQ(s.rezultat, ProveriKolicinuOplate(s.naziv, s.kolicina));
    }
    EXPECT_EQ((std::vector<SOplataUCrtezu>{{L"A", 1, 0}, {L"B", 2, 1}, {L"B", 5, 2}}), OplateCrteza());
    EXPECT_TRUE(TekucaOplata().IsNull());
}

TEST_F(OplateWizardaTest, ANameMapRunFillsTheOrdinalGapsInTurnAndFindsWhatItMade)
{
    PostaviOplate({{L"A", 1, 0}, {L"B", 2, 2}, {L"A", 5, 4}});
    CImenikOplata imenik;
    SOplataWizarda oplata;
    EXPECT_EQ(0, imenik.NadjiIliNapravi(L"X", 1, EDrugaKolicina::ePreuzmi, oplata)) << "not loaded";
    ASSERT_TRUE(imenik.Ucitaj());
    EXPECT_EQ(0, imenik.ProveriKolicinu(L"A", 5)) << "the first A counts";
    EXPECT_EQ(0, imenik.NadjiIliNapravi(L"A", 5, EDrugaKolicina::eOdbij, oplata));
    ASSERT_EQ(1, imenik.NadjiIliNapravi(L"C", 3, EDrugaKolicina::eOdbij, oplata));
    const CId c = oplata.id;
    EXPECT_EQ(1, oplata.bNova);
    ASSERT_EQ(1, imenik.NadjiIliNapravi(L"D", 4, EDrugaKolicina::eOdbij, oplata));
    ASSERT_EQ(1, imenik.NadjiIliNapravi(L"E", 6, EDrugaKolicina::eOdbij, oplata));
    EXPECT_EQ(0, imenik.ProveriKolicinu(L"C", 4)) << "what it made it knows";
    ASSERT_EQ(1, imenik.NadjiIliNapravi(L"C", 9, EDrugaKolicina::ePreuzmi, oplata));
    EXPECT_EQ(c, oplata.id);
    EXPECT_EQ(0, oplata.bNova);
    EXPECT_EQ(c, TekucaOplata());
    EXPECT_EQ((std::vector<SOplataUCrtezu>{
                  {L"A", 1, 0}, {L"B", 2, 2}, {L"A", 5, 4}, {L"C", 3, 1}, {L"D", 4, 3}, {L"E", 6, 5}}),
              OplateCrteza());
    imenik.Isprazni();
    EXPECT_FALSE(imenik.Ucitan());
}

TEST(NazivOplateNivoaTest, ALevelIsNamedWithTwoDecimalsAndNoNegativeZero)
{
    const struct
    {
        double nivo;
        const wchar_t* naziv;
    } slucajevi[] = {
        {0.0, L"Nivo (0.00)"},      {-0.0, L"Nivo (0.00)"},     {-0.004999, L"Nivo (0.00)"},
        {-0.0051, L"Nivo (-0.01)"}, {0.004999, L"Nivo (0.00)"}, {0.005001, L"Nivo (0.01)"},
        {3.0, L"Nivo (3.00)"},      {-2.755, L"Nivo (-2.75)"},  {12.345678, L"Nivo (12.35)"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.nivo);
        EXPECT_EQ(CString(s.naziv), NazivOplateNivoa(s.nivo));
    }
}
} // namespace OplateWizardaTests
