// The top run of each part: its ends at the support bars or across bare supports, its dips
// under secondary beams, merged, kept down or cut at the run's ends.
#include "GredaFixture.h"

#include <string>

namespace GornjeSipkeGredeTests
{
namespace
{
class GornjeSipkeGredeTest : public GredaFixture
{
};

CSekundarnaGreda Sekundarna(double polozaj, double sirina)
{
    CSekundarnaGreda g;
    g.m_dPolozaj = polozaj;
    g.m_dSirina = sirina;
    return g;
}

TEST(LinijaGornjeSipkeTest, TheRunDipsAt45DegreesUnderEachSecondaryBeam)
{
    // Left support axis at 2.0, yT - yB = 0.3.
    const double T = -0.038, B = -0.338;
    struct SSlucaj
    {
        const char* naziv;
        std::vector<CSekundarnaGreda> grede;
        double a, b;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"no beams", {}, 0.5, 6, {{0.5, T, 0}, {6, T, 0}}},
        {"one beam",
         {Sekundarna(1.0, 0.25)},
         0.5,
         6,
         {{0.5, T, 0}, {2.525, T, 0}, {2.825, B, 0}, {3.175, B, 0}, {3.475, T, 0}, {6, T, 0}}},
        {"clearances overlap: one dip",
         {Sekundarna(1.0, 0.25), Sekundarna(1.3, 0.25)},
         0.5,
         6,
         {{0.5, T, 0}, {2.525, T, 0}, {2.825, B, 0}, {3.475, B, 0}, {3.775, T, 0}, {6, T, 0}}},
        {"a later beam within the earlier one keeps the dip",
         {Sekundarna(1.0, 0.45), Sekundarna(1.0, 0.05)},
         0.5,
         6,
         {{0.5, T, 0}, {2.425, T, 0}, {2.725, B, 0}, {3.275, B, 0}, {3.575, T, 0}, {6, T, 0}}},
        {"level run of 0.1 stays down",
         {Sekundarna(1.0, 0.25), Sekundarna(2.05, 0.25)},
         0.5,
         6,
         {{0.5, T, 0},
          {2.525, T, 0},
          {2.825, B, 0},
          {3.175, B, 0},
          {3.875, B, 0},
          {4.225, B, 0},
          {4.525, T, 0},
          {6, T, 0}}},
        {"level run of 0.11 goes up",
         {Sekundarna(1.0, 0.25), Sekundarna(2.06, 0.25)},
         0.5,
         6,
         {{0.5, T, 0},
          {2.525, T, 0},
          {2.825, B, 0},
          {3.175, B, 0},
          {3.475, T, 0},
          {3.585, T, 0},
          {3.885, B, 0},
          {4.235, B, 0},
          {4.535, T, 0},
          {6, T, 0}}},
        {"cut at both ends",
         {Sekundarna(1.0, 0.25)},
         2.675,
         3.0,
         {{2.675, T - 0.15, 0}, {2.825, B, 0}, {3.0, B, 0}}},
        {"a run ending on the dip's foot",
         {Sekundarna(1.0, 0.25)},
         0.5,
         2.825,
         {{0.5, T, 0}, {2.525, T, 0}, {2.825, B, 0}}},
        {"a dip outside the run", {Sekundarna(1.0, 0.25)}, 4, 6, {{4, T, 0}, {6, T, 0}}},
        {"a run without length", {Sekundarna(1.0, 0.25)}, 3, 3, {}},
    };
    for (const auto& c : slucajevi)
    {
        for (double faktor : {1.0, 100.0})
        {
            CDeoGrede d;
            for (const auto& g : c.grede)
                d.m_arrSekundarneGrede.Add(g);
            CPoliLinija3d p;
            p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(1, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            d.LinijaGornjeSipke(c.a, c.b, T, B, 2.0, p, faktor, CToler::gDefltTol);
            const std::string gde = std::string(c.naziv) + " x" + std::to_string((int)faktor);
            if (c.cvorovi.empty())
                EXPECT_EQ(0, p.BrojSegmenata()) << gde;
            else
                GredaFixture::OcekujCvorove(p, c.cvorovi, faktor, gde.c_str());
        }
    }
}

TEST_F(GornjeSipkeGredeTest, RunsLapWithTheSupportBarsOrCrossBareSupports)
{
    // Lap length of Ø12 in C25/30.
    const double A2 = 0.73;
    struct SSlucaj
    {
        const char* naziv;
        int levo, desno; // support bar counts
        bool konzole;
        std::vector<int> delovi;
        std::vector<std::pair<double, double>> krajevi;
    } slucajevi[] = {
        // Span from 0.3 to 5.3: the bars end rho*L past the faces, less nothing (equal laps).
        {"bars on both supports", 2, 2, false, {0}, {{1.3, 4.3}}},
        {"bare supports: across to c short of the far faces", 0, 0, false, {0}, {{0.03, 5.57}}},
        {"bare left support only", 0, 2, false, {0}, {{0.03, 4.3}}},
        // Cantilevers of 5: the left one from its free end to 2*rho*L before support 0; the span
        // from 5.3; the right one from 2*rho*L past the last support to c from its end.
        {"cantilevers", 2, 2, true, {-1, 0, 1}, {{0.03, 3.0}, {6.3, 9.3}, {12.6, 15.57}}},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(1);
        g.m_bLevaKonzola = g.m_bDesnaKonzola = c.konzole;
        g.PostaviGornjuArmaturuLevogOslonca(0, L"B500B", L"12", c.levo);
        g.PostaviGornjuArmaturuDesnogOslonca(0, L"B500B", L"12", c.desno);
        ASSERT_DOUBLE_EQ(A2, g.DajDuzinuSidrenja(2, L"B500B", L"12"));
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviGornjeSipkeDelova(izlaz, Tol())) << c.naziv;
        EXPECT_EQ(c.delovi, izlaz.delovi) << c.naziv;
        ASSERT_EQ(c.krajevi.size(), izlaz.instance.size()) << c.naziv;
        for (size_t i = 0; i < c.krajevi.size(); ++i)
        {
            OcekujCvorove(UMestu(izlaz, i), {{c.krajevi[i].first, -0.04, 0}, {c.krajevi[i].second, -0.04, 0}},
                          s, c.naziv);
            EXPECT_EQ(2, static_cast<const ASipka&>(*izlaz.instance[i]).GetKolicina());
        }
    }
}

TEST_F(GornjeSipkeGredeTest, PartsWithoutTopBarsOrRoomGetNoRunAndEqualRunsShareAPosition)
{
    CWizardKontGreda g = Greda(3);
    g.DajPolje(1).m_nBrojGornja = 0;
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviGornjeSipkeDelova(izlaz, Tol()));
    EXPECT_EQ((std::vector<int>{0, 2}), izlaz.delovi);
    ASSERT_EQ(1u, izlaz.pozicije.size()) << "spans 0 and 2 are congruent";
    EXPECT_EQ((std::vector<int>{0, 0}), izlaz.indeksiPozicija);

    // A span of 1 m with bars on both supports: rho*L + lap meets in the middle, nothing left.
    g = Greda(1);
    g.DajPolje(0).m_dDuzina = 0.4;
    g.m_dDuzinaOjacanja = 0.5;
    ASSERT_TRUE(g.NapraviGornjeSipkeDelova(izlaz, Tol()));
    EXPECT_TRUE(izlaz.instance.empty());
    EXPECT_TRUE(izlaz.pozicije.empty());
}

TEST_F(GornjeSipkeGredeTest, DipsOfSpanZeroLieFromTheAxisOfItsLeftSupport)
{
    CWizardKontGreda g = Greda(1);
    g.m_bLevaKonzola = 1;
    g.m_LevaKonzola.m_nBrojGornja = 0;
    g.PostaviGornjuArmaturuLevogOslonca(0, L"B500B", L"12", 0);
    g.PostaviGornjuArmaturuDesnogOslonca(0, L"B500B", L"12", 0);
    g.DajPolje(0).m_arrSekundarneGrede.Add(Sekundarna(1.0, 0.25));
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviGornjeSipkeDelova(izlaz, Tol()));
    ASSERT_EQ(1u, izlaz.instance.size());
    // Axis of support 0 at 5.15; height 0.4 puts yB at 0.03 - 0.4 + (0.008 + 0.012) / 2.
    const double T = -0.04, B = -0.36;
    OcekujCvorove(UMestu(izlaz, 0),
                  {{5.03, T, 0},
                   {5.975 - 0.32, T, 0},
                   {5.975, B, 0},
                   {6.325, B, 0},
                   {6.325 + 0.32, T, 0},
                   {10.57, T, 0}},
                  s, "span 0");
}
} // namespace
} // namespace GornjeSipkeGredeTests
