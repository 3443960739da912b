/*
 * Each test queues scripted input, runs a series input jig of one kind through Unos(), and checks
 * the return value, the resulting m_linija and often the prompts written to the output. Return
 * value 1 means the line was accepted and 0 that input was cancelled or failed. The answers must
 * follow the jig's order of steps: the line or circle, then a height or second row where the kind
 * has one, then the segment boundaries. For a series in plan the bar and its placement are set
 * before Unos(), because the line is checked against that bar.
 */
#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "testkit/CrtezFixture.h"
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
        // The search resumes one character after each match, so overlapping matches count too; the
        // loop ends when find gives npos.
        for (size_t i = izlaz.find(prompt); i != std::wstring::npos; i = izlaz.find(prompt, i + 1))
            ++n;
        return n;
    }
};

// A series in plan across a straight bar from a to b; the placement turns the bar's own x axis
// along it and scales it.
void PostaviSipku(CUnosSerijeJig& jig, const CTacka& a, const CTacka& b, double skala = 1.0)
{
    CPoliLinija3d sipka;
    sipka.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
    jig.m_geomSipke = CGeometrijaSipke(sipka);
    // Both the rotation and the scaling keep a fixed, so the start of the bar stays where the test
    // put it. atan2 also covers vertical bars: from (50,-20) to (50,20) it gives atan2(40, 0), a
    // quarter turn.
    CTransform polozaj;
    polozaj.SetJed();
    polozaj.Rotiraj(a, CVektor(0, 0, 1), std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX()));
    if (skala != 1.0) polozaj.Skaliraj(a, skala);
    jig.m_transformSipke = polozaj;
}

// An arc of radius 50 about the origin from (50,0) to (0,50).
#define LUK_OKO_ISHODISTA L"pt 50,0", L"kw Luk", L"pt 35.35533906,35.35533906", L"pt 0,50"

// The full text matters: a series in plan that can switch between radial and parallel shows other
// options here, and those prompts do not match.
const wchar_t kGranica[] = L"\nGranica izmedju segmenata [Nazad/Kraj]<Kraj>:";

// The third point gives the height, 50 from the line; the next two are boundaries and Enter ends
// them. Two boundaries make three segments.
TEST_F(UnosSerijeJigTest, LongitudinalSectionLineHeightAndTwoBoundaries)
{
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"pt 30,20", L"pt 60,20", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoduznomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    EXPECT_EQ(CLinijaSerije::eDuz, jig.m_linija.GetTipGeomLinije());
    EXPECT_NEAR(50, jig.m_linija.GetDuzinaVisine(), 1e-9);
    ASSERT_EQ(3, jig.m_linija.GetSegmenteLS().GetSize());
    // Only the position along the line counts: x = 30 and 60 on a length of 100 give 0.3 and 0.6,
    // and y = 20 has no effect.
    EXPECT_NEAR(0.3, jig.m_linija.GetSegmenteLS()[1].GetPocParam(), 1e-9);
    EXPECT_NEAR(0.6, jig.m_linija.GetSegmenteLS()[2].GetPocParam(), 1e-9);
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nVisina serije (Nazad):"));
    // Shown once for each of the two points and once more for the Enter.
    EXPECT_EQ(3, Puta(izlaz, kGranica));
}

// The first two Backs take off the boundaries at 60 and 30. The third finds none left and reopens
// the height, where 40 replaces the earlier 50.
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
    // A single end point prompt shows that the third Back stopped at the height and did not reopen
    // the line.
    EXPECT_EQ(1, Puta(izlaz, L"Krajnja tacka"));
    EXPECT_NEAR(40, jig.m_linija.GetDuzinaVisine(), 1e-9);
    ASSERT_EQ(2, jig.m_linija.GetSegmenteLS().GetSize());
    EXPECT_NEAR(0.5, jig.m_linija.GetSegmenteLS()[1].GetPocParam(), 1e-9);
}

// Kraj gives a second row of zero and moves on to the boundaries. Back from there skips the second
// row and reopens the end point, so the second row is asked again only after the new point (80,0).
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
    // This count tells the two ways back apart: had Back led to the second row, the end point
    // would have been asked only once.
    EXPECT_EQ(2, Puta(izlaz, L"Krajnja tacka"));
    EXPECT_EQ(1, Puta(izlaz, L"Prva tacka"));
    EXPECT_EQ(0.0, jig.m_linija.GetOznacenaVisina());
    EXPECT_NEAR(80, CTacka::OdstojanjeTacaka(jig.m_unosLinije.m_prvaTacka, jig.m_unosLinije.m_krajnjaTacka),
                1e-9);
}

// The point 0.0001 from the centre is refused and asked for again, so the radius comes from
// (30,10): 30 - 10 = 20.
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

// The shorter prompt lists no options, yet the keywords still work. The first radius, 20, is
// replaced after Back by 40 - 10 = 30, with the centre kept.
TEST_F(UnosSerijeJigTest, CircleSecondRowStillTakesBackKrajAndEnter)
{
    // Back resumes the circle at its point; Enter sets the second row to zero.
    Answer({L"kw Krug", L"pt 10,10", L"pt 30,10", L"kw Nazad", L"pt 40,10", L"enter", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUPoprecnomPreseku);
    ASSERT_EQ(1, jig.Unos());
    const std::wstring izlaz = Output();
    EXPECT_EQ(2, Puta(izlaz, L"\nPolozaj drugog reda:"));
    EXPECT_EQ(1, Puta(izlaz, L"Centar"));
    EXPECT_NEAR(30, jig.m_linija.GetRadijusKruga(), 1e-9);
    EXPECT_EQ(0.0, jig.m_linija.GetOznacenaVisina());
}

// Escape comes in turn at the first point, the end point, the height and the boundaries.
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
        // Answers left over from one case must not feed the next. The number of answers in the
        // message below names the failing step.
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
    // The sum in the comment above comes to 35 drawing units. Setting the default again on a copy
    // of the result leaves the offset as the only thing that can differ.
    ocekivana.PostaviPolozajKotneLinijeNaDefault(35);
    EXPECT_DOUBLE_EQ(ocekivana.GetParamKL1(), jig.m_linija.GetParamKL1());
    EXPECT_DOUBLE_EQ(ocekivana.GetParamKL2(), jig.m_linija.GetParamKL2());
    // Equality alone would also hold if both offsets were zero.
    EXPECT_NE(0.0, jig.m_linija.GetParamKL2());
}
// The first line runs at y = 50 while the bar ends at y = 20, so Unos fails right after the end
// point. The second, at y = 0, meets the bar at x = 50, which is 0.5 of its length.
TEST_F(UnosSerijeJigTest, PlanSeriesLineMustCrossTheBar)
{
    Answer({L"pt 0,50", L"pt 100,50"});
    CUnosSerijeJig promasaj(eKonstSerijaUOsnovi);
    PostaviSipku(promasaj, CTacka(50, -20, 0), CTacka(50, 20, 0));
    EXPECT_EQ(0, promasaj.Unos());
    EXPECT_NE(std::wstring::npos, Output().find(L"\nGreska\n"));

    Answer({L"pt 0,0", L"pt 100,0", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUOsnovi);
    PostaviSipku(jig, CTacka(50, -20, 0), CTacka(50, 20, 0));
    ASSERT_EQ(1, jig.Unos());
    EXPECT_NEAR(0.5, jig.m_linija.GetParamPresekaLS(), 1e-9);
    EXPECT_NEAR(std::numbers::pi / 2, jig.m_linija.GetUgao(), 1e-9);
    // No height step for a series in plan.
    EXPECT_EQ(std::wstring::npos, Output().find(L"Visina"));
}

// The bar lies on the 45 degree ray from radius 40 to 60, so it crosses the arc of radius 50 at
// its middle.
TEST_F(UnosSerijeJigTest, PlanArcAcrossARadialBarBecomesRadialWithAnExactRightAngle)
{
    Answer({LUK_OKO_ISHODISTA, L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUOsnovi);
    PostaviSipku(jig, CTacka(28.28427125, 28.28427125, 0), CTacka(42.42640687, 42.42640687, 0));
    ASSERT_EQ(1, jig.Unos());
    EXPECT_EQ(CLinijaSerije::eLuk, jig.m_linija.GetTipGeomLinije());
    EXPECT_EQ(1, jig.m_linija.GetRadijalno());
    const double ugao = jig.m_linija.GetUgao();
    // The comparison is exact on purpose: an angle computed from the rounded coordinates could
    // miss a right angle by the last digits. Either sense of the bar is accepted.
    EXPECT_TRUE(ugao == std::numbers::pi / 2 || ugao == 3 * std::numbers::pi / 2) << ugao;
}

TEST_F(UnosSerijeJigTest, RadialThenParallelRestoresTheFirstBarAngle)
{
    // A vertical bar through the arc's middle point, 45 degrees off the radius there, so it does
    // not become radial by itself.
    const CTacka a(35.35533906, 20, 0), b(35.35533906, 60, 0);
    auto ugao = [&](std::initializer_list<const wchar_t*> kraj, int& radijalno)
    {
        host::Input().Clear();
        Answer({LUK_OKO_ISHODISTA});
        Answer(kraj);
        CUnosSerijeJig jig(eKonstSerijaUOsnovi);
        PostaviSipku(jig, a, b);
        EXPECT_EQ(1, jig.Unos());
        radijalno = jig.m_linija.GetRadijalno();
        return jig.m_linija.GetUgao();
    };
    // Neither valid value, so a result that was never written fails the check.
    int radijalno = -1;
    const double paralelno = ugao({L"enter"}, radijalno);
    EXPECT_EQ(0, radijalno);
    EXPECT_NE(std::wstring::npos,
              Output().find(L"\nGranica izmedju segmenata [Nazad/Radijalno/Kraj]<Kraj>:"));
    const double radijalan = ugao({L"kw Radijalno", L"enter"}, radijalno);
    EXPECT_EQ(1, radijalno);
    EXPECT_NE(std::wstring::npos,
              Output().find(L"\nGranica izmedju segmenata [Nazad/Paralelno/Kraj]<Kraj>:"));
    // Without a real difference between the two angles, the restored angle below would prove
    // nothing.
    EXPECT_GT(std::abs(radijalan - paralelno), 1e-6);
    EXPECT_DOUBLE_EQ(paralelno, ugao({L"kw Radijalno", L"kw Paralelno", L"enter"}, radijalno));
    EXPECT_EQ(0, radijalno);
}

// The crossing is at x = 50 and the scale is 2, so each half of 50 becomes 25 and the ends land on
// 25 and 75.
TEST_F(UnosSerijeJigTest, ScaledBarShrinksTheLineAboutTheCrossing)
{
    Answer({L"pt 0,0", L"pt 100,0", L"enter"});
    CUnosSerijeJig jig(eKonstSerijaUOsnovi);
    PostaviSipku(jig, CTacka(50, -20, 0), CTacka(50, 20, 0), 2.0);
    ASSERT_EQ(1, jig.Unos());
    const CPoliLinija3d& linija = jig.m_linija.GetPoli3d();
    EXPECT_TRUE(linija.GetCvor(0).IsEqual(CTacka(25, 0, 0), CToler::gDefltTol));
    EXPECT_TRUE(linija.GetCvor(1).IsEqual(CTacka(75, 0, 0), CToler::gDefltTol));
}
} // namespace
} // namespace UnosSerijeJigTests
