// The arc area input on the arc from (500, 0) through (353.553, 353.553) to (0, 500), centre at
// the origin: prompts, the mode keyword, samples and the outline of each mode.
#include "cmdbarseries/jigs/UnosLucneOblastiJig.h"
#include "testkit/CommandLineFixture.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcEdJig.h"

#include <cmath>
#include <string>
#include <vector>

namespace UnosLucneOblastiJigTests
{
namespace
{
using UnosLucneOblastiJigTest = CommandLineFixture;

void Luk(CUnosLucneOblastiJig& jig)
{
    int greska = 0;
    jig.m_luk = CLuk(CTacka(500, 0, 0), CTacka(353.553, 353.553, 0), CTacka(0, 500, 0), greska);
    ASSERT_EQ(0, greska);
}

TEST_F(UnosLucneOblastiJigTest, PromptsInOrderAndTheKeywordSwitchesTheMode)
{
    // The keyword offered is always the other mode; only the first end prompt starts a line.
    const wchar_t* const kKonst = L"Kraj duzi [Konstantna serija]: ";
    const wchar_t* const kProm = L"Kraj duzi [Promenljiva serija]: ";
    struct Slucaj
    {
        std::vector<const wchar_t*> kljucne;
        int konstantna;
        std::vector<const wchar_t*> promptovi;
    };
    const Slucaj slucajevi[] = {
        {{}, 0, {kKonst}},
        {{L"kw Konstantna"}, 1, {kKonst, kProm}},
        {{L"kw Konstantna", L"kw Promenljiva"}, 0, {kKonst, kProm, kKonst}},
    };
    for (const Slucaj& s : slucajevi)
    {
        host::Input().Clear();
        Answer({L"pt 500,0", L"pt 353.553,353.553", L"pt 0,500"});
        for (const wchar_t* k : s.kljucne)
            host::Input().Push(k);
        Answer({L"pt 100,700"});
        CUnosLucneOblastiJig jig;
        ASSERT_EQ(1, jig.Do());
        EXPECT_EQ(s.konstantna, jig.m_bKonstantna);
        EXPECT_NEAR(100.0, jig.GetKrajDuzi().GetX(), 1e-9);
        std::wstring ocekivano = L"\nPrva tacka:\nTacka sa luka:\nKrajnja tacka:\n";
        for (const wchar_t* p : s.promptovi)
            ocekivano += p;
        EXPECT_EQ(ocekivano, Output().substr(0, ocekivano.size()));
    }
}

TEST_F(UnosLucneOblastiJigTest, CancelAtEitherStepEndsWithoutInput)
{
    for (auto ulaz :
         {std::initializer_list<const wchar_t*>{L"pt 500,0", L"esc"},
          std::initializer_list<const wchar_t*>{L"pt 500,0", L"pt 353.553,353.553", L"pt 0,500", L"esc"}})
    {
        host::Input().Clear();
        Answer(ulaz);
        CUnosLucneOblastiJig jig;
        EXPECT_EQ(0, jig.Do());
    }
}

TEST_F(UnosLucneOblastiJigTest, ACursorHeldStillDrawsNothingNew)
{
    Answer({L"pt 500,0", L"pt 353.553,353.553", L"pt 0,500", L"drag 100,700", L"drag 100,700",
            L"drag 120,700", L"pt 120,700"});
    host::TakeJigDrawings();
    CUnosLucneOblastiJig jig;
    ASSERT_EQ(1, jig.Do());
    // Two moves of the cursor, the final point where it stood.
    EXPECT_EQ(2u, host::TakeJigDrawings().size());
}

TEST_F(UnosLucneOblastiJigTest, TheOutlineOfEachMode)
{
    CUnosLucneOblastiJig jig;
    Luk(jig);
    CPoliLinija3d kontura;
    // A cursor beyond the centre on the radius line: the concentric arc of radius 200.
    jig.m_krajDuzi = AcGePoint3d(30, -200, 0);
    jig.NapraviKonturu(kontura);
    ASSERT_EQ(4, kontura.BrojSegmenata());
    EXPECT_TRUE(kontura.Zatvorena(CToler::gDefltTol));
    bool poluprecnik200 = false;
    for (int i = 0; i <= 4; ++i)
    {
        const CTacka& c = kontura.GetCvor(i);
        poluprecnik200 |= std::abs(std::hypot(c.GetX(), c.GetY()) - 200.0) < 0.01;
    }
    EXPECT_TRUE(poluprecnik200);

    // The moved arcs: three sides; the fourth is the rubber band.
    jig.m_bKonstantna = 1;
    jig.m_krajDuzi = AcGePoint3d(212.132, 712.132, 0);
    jig.NapraviKonturu(kontura);
    ASSERT_EQ(3, kontura.BrojSegmenata());
    EXPECT_FALSE(kontura.Zatvorena(CToler::gDefltTol));

    // No move, no outline.
    jig.m_krajDuzi = AcGePoint3d(0, 500, 0);
    jig.NapraviKonturu(kontura);
    EXPECT_EQ(0, kontura.BrojSegmenata());
}

TEST_F(UnosLucneOblastiJigTest, AnArcOverAHalfCircleHasNoVariableOutlineAndShowsTheArcAlone)
{
    CUnosLucneOblastiJig jig;
    int greska = 0;
    jig.m_luk = CLuk(CTacka(500, 0, 0), CTacka(-86.824, 492.404, 0), CTacka(-469.846, -171.010, 0), greska);
    ASSERT_EQ(0, greska);
    jig.m_krajDuzi = AcGePoint3d(-300, -100, 0);
    CPoliLinija3d kontura;
    jig.NapraviKonturu(kontura);
    EXPECT_EQ(0, kontura.BrojSegmenata());
    jig.update();
    CUnosLucneOblastiSample* sample = static_cast<CUnosLucneOblastiSample*>(jig.entity());
    ASSERT_EQ(1, sample->m_konture.GetSize());
    EXPECT_EQ(1, sample->m_konture[0].BrojSegmenata());
}
} // namespace
} // namespace UnosLucneOblastiJigTests
