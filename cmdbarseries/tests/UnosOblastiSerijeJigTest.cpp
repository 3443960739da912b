/*
 * Feeds points and keywords to the jig that takes a four-sided area, both alone and through
 * CUnosSerijeJig, which goes on to the boundaries between segments. The prompts are counted to
 * tell whether a step was skipped, repeated or resumed, and the outline or the series line shows
 * the result. Answers are consumed in order, so a step that asks once more or once less shifts the
 * ones after it.
 */
#include "cmdbarseries/jigs/UnosOblastiSerijeJig.h"
#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <string>

namespace UnosOblastiSerijeJigTests
{
namespace
{
int Puta(const std::wstring& izlaz, const wchar_t* prompt)
{
    int n = 0;
    for (size_t i = izlaz.find(prompt); i != std::wstring::npos; i = izlaz.find(prompt, i + 1))
        ++n;
    return n;
}

const wchar_t kZatvaranje[] = L"\nTacka sa luka [Povezi/Nazad] <Povezi>:";
const wchar_t kTreca[] = L"\nTreca tacka [Luk/Nazad]:";

using UnosOblastiSerijeJigTest = CrtezFixture;

TEST_F(UnosOblastiSerijeJigTest, ThreeStraightSidesOfferTheClosingArcAndEnterClosesStraight)
{
    // The final Enter takes the default Povezi, so the closing side is straight and no side is
    // marked as an arc.
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,100", L"pt 0,100", L"enter"});
    CUnosOblastiSerijeJig jig;
    ASSERT_EQ(1, jig.Unos(false));
    EXPECT_EQ(1, Puta(Output(), kZatvaranje));
    ASSERT_EQ(4, jig.m_obris.BrojSegmenata());
    EXPECT_TRUE(jig.m_obris.Zatvorena(CToler::gDefltTol));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0, jig.m_bLuk[i]) << i;
}

TEST_F(UnosOblastiSerijeJigTest, AfterAnArcFirstNeitherTheSecondNorTheClosingSideMayBeAnArc)
{
    // After Luk come a point on the arc and its end, then the two remaining corners. No Enter
    // follows, since there is no closing prompt to answer.
    Answer({L"pt 0,0", L"kw Luk", L"pt 50,-20", L"pt 100,0", L"pt 100,100", L"pt 0,100"});
    CUnosOblastiSerijeJig jig;
    ASSERT_EQ(1, jig.Unos(false));
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nTreca tacka [Nazad]:"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nCetvrta tacka [Luk/Nazad]:"));
    // Closed straight as soon as the fourth point is given.
    EXPECT_EQ(0, Puta(izlaz, kZatvaranje));
    ASSERT_EQ(4, jig.m_obris.BrojSegmenata());
    EXPECT_TRUE(jig.m_obris.Zatvorena(CToler::gDefltTol));
    EXPECT_EQ(1, jig.m_bLuk[0]);
}

TEST_F(UnosOblastiSerijeJigTest, CollinearOrCrossingSidesAreRefusedAndAskedAgain)
{
    // The second side along the first; then a fourth point that would cross the first side.
    Answer({L"pt 0,0", L"pt 50,0", L"pt 100,0", L"pt 50,50", L"pt 25,-50", L"pt 0,50", L"enter"});
    CUnosOblastiSerijeJig jig;
    ASSERT_EQ(1, jig.Unos(false));
    const std::wstring izlaz = Output();
    // (100, 0) continues the side from (0, 0) to (50, 0), so the third point is asked twice.
    EXPECT_EQ(2, Puta(izlaz, kTreca));
    // The side from (50, 50) to (25, -50) would meet y = 0 at x = 37.5, on the first side, so the
    // fourth point is asked twice as well.
    EXPECT_EQ(2, Puta(izlaz, L"\nCetvrta tacka [Luk/Nazad]:"));
    ASSERT_EQ(4, jig.m_obris.BrojSegmenata());
}

TEST_F(UnosOblastiSerijeJigTest, BackFromTheBoundariesResumesTheAreaWhereItEnded)
{
    struct Slucaj
    {
        std::initializer_list<const wchar_t*> ulaz;
        const wchar_t* nastavak;
    };
    // In the first case Nazad reopens the closing prompt, and the two Enters close the area and
    // end the boundaries. In the second there was no closing prompt, so Nazad takes back the
    // fourth point, which is then given again.
    const Slucaj slucajevi[] = {
        {{L"pt 0,0", L"pt 100,0", L"pt 100,100", L"pt 0,100", L"enter", L"kw Nazad", L"enter", L"enter"},
         kZatvaranje},
        {{L"pt 0,0", L"kw Luk", L"pt 50,-20", L"pt 100,0", L"pt 100,100", L"pt 0,100", L"kw Nazad",
          L"pt 0,100", L"enter"},
         L"\nCetvrta tacka [Luk/Nazad]:"},
    };
    for (const Slucaj& s : slucajevi)
    {
        host::Input().Clear();
        Answer(s.ulaz);
        CUnosSerijeJig jig(ePromSerijaUOsnovi);
        ASSERT_EQ(1, jig.Unos()) << s.nastavak;
        EXPECT_EQ(1, jig.m_bUnetaOblast);
        const std::wstring izlaz = Output();
        EXPECT_EQ(2, Puta(izlaz, s.nastavak));
        // A second first-point prompt would mean that the area was started afresh.
        EXPECT_EQ(1, Puta(izlaz, L"Prva tacka"));
        EXPECT_EQ(4, jig.m_unosOblasti.m_obris.BrojSegmenata());
    }
}
TEST_F(UnosOblastiSerijeJigTest, SwapExchangesTheSeriesLineAndTheBarsAndKrajStillEnds)
{
    auto pravac = [](std::initializer_list<const wchar_t*> granice)
    {
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 100,0", L"pt 100,50", L"pt 0,50", L"enter"});
        Answer(granice);
        CUnosSerijeJig jig(ePromSerijaUOsnovi);
        EXPECT_EQ(1, jig.Unos());
        const CPoliLinija3d& linija = jig.m_linija.GetPoli3d();
        // A polyline of n segments has nodes 0 to n, so the segment count is the index of the last
        // node.
        return CVektor(linija.GetCvor(0), linija.GetCvor(linija.BrojSegmenata()));
    };
    // This run comes first because the prompt checked next must be found in its output.
    const CVektor bez = pravac({L"enter"});
    EXPECT_NE(std::wstring::npos,
              Output().find(L"\nGranica izmedju segmenata [Nazad/Zamena mesta/Kraj]<Kraj>:"));
    const CVektor sa = pravac({L"kw Zamena", L"kw Kraj"});
    // The series line turns across its former direction.
    EXPECT_NEAR(0.0, bez.GetX() * sa.GetX() + bez.GetY() * sa.GetY(), 1e-6);
}

TEST_F(UnosOblastiSerijeJigTest, AnAreaThatIsNoSeriesAreaEndsWithoutArea)
{
    // A closed outline with a re-entrant corner.
    Answer({L"pt 0,0", L"pt 100,0", L"pt 100,100", L"pt 70,30", L"enter"});
    // (70, 30) lies inside the triangle of the other three corners, so the outline closes without
    // crossing itself and is refused for its shape.
    CUnosSerijeJig jig(ePromSerijaUOsnovi);
    EXPECT_EQ(0, jig.Unos());
    EXPECT_EQ(0, jig.m_bUnetaOblast);
}
} // namespace
} // namespace UnosOblastiSerijeJigTests
