#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "command/tests/CrtezFixture.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <numbers>
#include <string>

namespace UnosSerijeJigTests
{
namespace
{
class UnosSerijeJigTest : public CrtezFixture
{
protected:
    // How often the prompt was shown in the output since the last call.
    static int Puta(const std::wstring& izlaz, const wchar_t* prompt)
    {
        int n = 0;
        for (size_t i = izlaz.find(prompt); i != std::wstring::npos; i = izlaz.find(prompt, i + 1))
            ++n;
        return n;
    }
};

const wchar_t kGranica[] = L"\nGranica izmedju segmenata [Nazad/Kraj]<Kraj>:";

TEST_F(UnosSerijeJigTest, LongitudinalSectionLineHeightAndTwoBoundaries)
{
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"pt 30,20", L"pt 60,20", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoduznomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    EXPECT_EQ(CLinijaSerije::eDuz, jig.m_linija.GetTipGeomLinije());
    EXPECT_NEAR(50, jig.m_linija.GetDuzinaVisine(), 1e-9);
    ASSERT_EQ(3, jig.m_linija.GetSegmenteLS().GetSize());
    EXPECT_NEAR(0.3, jig.m_linija.GetSegmenteLS()[1].GetPocParam(), 1e-9);
    EXPECT_NEAR(0.6, jig.m_linija.GetSegmenteLS()[2].GetPocParam(), 1e-9);
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nVisina serije (Nazad):"));
    EXPECT_EQ(3, Puta(izlaz, kGranica));
}

TEST_F(UnosSerijeJigTest, BackRemovesTheBoundariesOneByOneThenReturnsToTheHeight)
{
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"pt 30,20", L"pt 60,20", L"kw Nazad", L"kw Nazad",
            L"kw Nazad",
            // the height again, then one boundary
            L"pt 100,40", L"pt 50,20", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoduznomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    EXPECT_EQ(2, Puta(izlaz, L"\nVisina serije (Nazad):"));
    EXPECT_EQ(1, Puta(izlaz, L"Krajnja tacka"));
    EXPECT_NEAR(40, jig.m_linija.GetDuzinaVisine(), 1e-9);
    ASSERT_EQ(2, jig.m_linija.GetSegmenteLS().GetSize());
    EXPECT_NEAR(0.5, jig.m_linija.GetSegmenteLS()[1].GetPocParam(), 1e-9);
}

TEST_F(UnosSerijeJigTest, SecondRowEndedByKrajGoesBackToTheLineNotTheSecondRow)
{
    Answer({L"pt 0,0", L"pt 100,0", L"kw Kraj", L"kw Nazad",
            // the kept line resumes at its end point
            L"pt 80,0", L"enter", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoprecnomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    const wchar_t drugiRed[] = L"\nPolozaj drugog reda [Nazad/Kraj] <Kraj>:";
    EXPECT_EQ(2, Puta(izlaz, drugiRed));
    EXPECT_EQ(2, Puta(izlaz, L"Krajnja tacka"));
    EXPECT_EQ(1, Puta(izlaz, L"Prva tacka"));
    EXPECT_EQ(0.0, jig.m_linija.GetOznacenaVisina());
    EXPECT_NEAR(80, CTacka::OdstojanjeTacaka(jig.m_unosLinije.m_prvaTacka, jig.m_unosLinije.m_krajnjaTacka),
                1e-9);
}

TEST_F(UnosSerijeJigTest, CircleRepeatsForAPointAtTheCentreAndItsHeightPromptHasNoBack)
{
    Answer({L"kw Krug", L"pt 10,10", L"pt 10.0001,10", L"pt 30,10", L"pt 40,10", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoduznomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    EXPECT_EQ(CLinijaSerije::eKrug, jig.m_linija.GetTipGeomLinije());
    EXPECT_NEAR(20, jig.m_linija.GetRadijusKruga(), 1e-9);
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nVisina serije:"));
    EXPECT_EQ(std::wstring::npos, izlaz.find(L"\nVisina serije ("));
}

TEST_F(UnosSerijeJigTest, CancelAtEveryStepEndsWithZero)
{
    const std::initializer_list<const wchar_t*> ulazi[] = {
        {L"esc"},
        {L"pt 0,0", L"esc"},
        {L"pt 0,0", L"pt 100,0", L"esc"},
        {L"pt 0,0", L"pt 100,0", L"pt 100,50", L"esc"},
    };
    for (const auto& ulaz : ulazi)
    {
        host::Input().Clear();
        Answer(ulaz);
        CUnosSerijeJig jig(eKonstSerijaUPoduznomPreseku);
        EXPECT_EQ(0, jig.Unos()) << ulaz.size();
    }
}

TEST_F(UnosSerijeJigTest, DefaultDimensionLineOffsetUsesTheDrawingScale)
{
    // Scale 25 and 0.01 m per unit: (0.002 + 0.005) * 2 * 25 / 0.01.
    Answer({L"pt 0,0", L"pt 100,0", L"kw Kraj", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoprecnomPreseku);
    ASSERT_EQ(1, jig.Unos());
    CLinijaSerije ocekivana = jig.m_linija;
    ocekivana.PostaviPolozajKotneLinijeNaDefault(35);
    EXPECT_DOUBLE_EQ(ocekivana.GetParamKL1(), jig.m_linija.GetParamKL1());
    EXPECT_DOUBLE_EQ(ocekivana.GetParamKL2(), jig.m_linija.GetParamKL2());
    EXPECT_NE(0.0, jig.m_linija.GetParamKL2());
}
} // namespace
} // namespace UnosSerijeJigTests
