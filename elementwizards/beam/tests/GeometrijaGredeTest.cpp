// The beam's drawing geometry: total length, the chain dimension of its supports, the cross
// sections of every type, the cut lines, the side-view outline and the slab thickness rules.
#include "elementwizards/beam/tests/GredaFixture.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class GeometrijaGredeTest : public GredaFixture
{
protected:
    // One 5 m span between supports of 0.3 m, height 0.5.
    static CWizardKontGreda JednoPolje()
    {
        CWizardKontGreda g = Greda(1);
        g.DajPolje(0).m_dSirinaLevogOslonca = g.DajPolje(0).m_dSirinaDesnogOslonca = 0.3;
        g.DajPolje(0).m_dVisina = 0.5;
        return g;
    }
    static void OcekujTacke(const std::vector<CTacka>& ocekivane, const std::vector<CTacka>& tacke,
                            double faktor, const char* gde)
    {
        ASSERT_EQ(ocekivane.size(), tacke.size()) << gde;
        for (size_t i = 0; i < tacke.size(); ++i)
        {
            EXPECT_NEAR(ocekivane[i].GetX(), tacke[i].GetX() / faktor, 1e-9) << gde << " " << i;
            EXPECT_NEAR(ocekivane[i].GetY(), tacke[i].GetY() / faktor, 1e-9) << gde << " " << i;
        }
    }
};

TEST_F(GeometrijaGredeTest, OneSpanMeasuresItsSupportsAndTheirChain)
{
    CWizardKontGreda g = JednoPolje();
    EXPECT_NEAR(5.6, g.UkupnaDuzina(), 1e-12);
    EXPECT_NEAR(0.5, g.NajvecaVisina(), 1e-12);
    std::vector<CTacka> tacke;
    g.TackeKoteOslonaca(tacke);
    OcekujTacke({{0, -1, 0}, {0.3, -1, 0}, {5.3, -1, 0}, {5.6, -1, 0}}, tacke, s, "supports");

    // With cantilevers (a left one of no height does not count for the largest height).
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    g.m_LevaKonzola.m_dDuzina = 1.5;
    g.m_LevaKonzola.m_dVisina = 0.4;
    g.m_DesnaKonzola.m_dDuzina = 2;
    g.m_DesnaKonzola.m_dVisina = 0.7;
    EXPECT_NEAR(9.1, g.UkupnaDuzina(), 1e-12);
    EXPECT_NEAR(0.7, g.NajvecaVisina(), 1e-12);
    g.TackeKoteOslonaca(tacke);
    OcekujTacke(
        {{0, -0.4, 0}, {1.5, -1.4, 0}, {1.8, -1.4, 0}, {6.8, -1.4, 0}, {7.1, -1.4, 0}, {9.1, -0.7, 0}}, tacke,
        s, "with cantilevers");
    CWizardKontGreda prazna;
    prazna.m_arrPolja.RemoveAll();
    EXPECT_EQ(0, prazna.NajvecaVisina());
}

TEST_F(GeometrijaGredeTest, CrossSectionsOfEveryType)
{
    // B 0.25, H 0.5, t 0.15: overhang l = 0.15, m = 0.4.
    struct SSlucaj
    {
        int tip;
        std::vector<std::vector<CTacka>> konture;
        CTacka referentna;
        std::vector<CTacka> kotaH, kotaV;
    } slucajevi[] = {
        {0,
         {{{0.4, 0.5, 0}, {0, 0.5, 0}, {0, 0, 0}, {0.25, 0, 0}, {0.25, 0.35, 0}, {0.4, 0.35, 0}}},
         {0, 0, 0},
         {{0, 0, 0}, {0.25, 0, 0}},
         {{0, 0, 0}, {0, 0.35, 0}, {0, 0.5, 0}}},
        {1,
         {{{0, 0.5, 0}, {0.4, 0.5, 0}, {0.4, 0, 0}, {0.15, 0, 0}, {0.15, 0.35, 0}, {0, 0.35, 0}}},
         {0.15, 0, 0},
         {{0.15, 0, 0}, {0.4, 0, 0}},
         {{0.15, 0, 0}, {0, 0.35, 0}, {0, 0.5, 0}}},
        {2,
         {{{0.4, 0, 0}, {0, 0, 0}, {0, 0.5, 0}, {0.25, 0.5, 0}, {0.25, 0.15, 0}, {0.4, 0.15, 0}}},
         {0, 0, 0},
         {{0, 0, 0}, {0.25, 0, 0}},
         {{0, 0, 0}, {0, 0.15, 0}, {0, 0.5, 0}}},
        {3,
         {{{0, 0, 0}, {0.4, 0, 0}, {0.4, 0.5, 0}, {0.15, 0.5, 0}, {0.15, 0.15, 0}, {0, 0.15, 0}}},
         {0.15, 0, 0},
         {{0.15, 0, 0}, {0.4, 0, 0}},
         {{0, 0, 0}, {0, 0.15, 0}, {0.15, 0.5, 0}}},
        {4,
         {{{0, 0.5, 0}, {0.55, 0.5, 0}},
          {{0, 0.35, 0}, {0.15, 0.35, 0}, {0.15, 0, 0}, {0.4, 0, 0}, {0.4, 0.35, 0}, {0.55, 0.35, 0}}},
         {0.15, 0, 0},
         {{0.15, 0, 0}, {0.4, 0, 0}},
         {{0.15, 0, 0}, {0, 0.35, 0}, {0, 0.5, 0}}},
        {5,
         {{{0, 0, 0}, {0.55, 0, 0}},
          {{0, 0.15, 0}, {0.15, 0.15, 0}, {0.15, 0.5, 0}, {0.4, 0.5, 0}, {0.4, 0.15, 0}, {0.55, 0.15, 0}}},
         {0.15, 0, 0},
         {{0.15, 0, 0}, {0.4, 0, 0}},
         {{0, 0, 0}, {0, 0.15, 0}, {0.15, 0.5, 0}}},
        {6,
         {{{0, 0, 0}, {0.25, 0, 0}, {0.25, 0.5, 0}, {0, 0.5, 0}, {0, 0, 0}}},
         {0, 0, 0},
         {{0, 0, 0}, {0.25, 0, 0}},
         {{0, 0, 0}, {0, 0.5, 0}}},
    };
    CWizardKontGreda g = JednoPolje();
    g.DajPolje(0).m_dSirina = 0.25;
    g.m_dDebljinaPloce = 0.15;
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        g.DajPolje(0).m_nOblikUzengije = c.tip;
        std::vector<CPoliLinija3d> konture(3);
        CTacka ref(9, 9, 9);
        std::vector<CTacka> kotaH, kotaV;
        ASSERT_TRUE(g.PresekDela(0, s, konture, ref, kotaH, kotaV, Tol()));
        ASSERT_EQ(c.konture.size(), konture.size());
        for (size_t i = 0; i < konture.size(); ++i)
        {
            ASSERT_EQ((int)c.konture[i].size(), konture[i].BrojCvorova()) << i;
            for (int k = 0; k < konture[i].BrojCvorova(); ++k)
                EXPECT_TRUE(konture[i].GetCvor(k).IsEqual(
                    CTacka(c.konture[i][k].GetX() * s, c.konture[i][k].GetY() * s, 0), Tol()))
                    << i << " node " << k;
        }
        OcekujTacke({c.referentna}, {ref}, s, "reference");
        OcekujTacke(c.kotaH, kotaH, s, "horizontal");
        OcekujTacke(c.kotaV, kotaV, s, "vertical");
    }
    // The cantilevers by -1 and N; an index outside -1..N gives nothing.
    g.m_bLevaKonzola = 1;
    g.m_LevaKonzola.m_dSirina = 0.3;
    g.m_LevaKonzola.m_nOblikUzengije = 6;
    std::vector<CPoliLinija3d> konture;
    CTacka ref;
    std::vector<CTacka> kotaH, kotaV;
    ASSERT_TRUE(g.PresekDela(-1, s, konture, ref, kotaH, kotaV, Tol()));
    OcekujTacke({{0, 0, 0}, {0.3, 0, 0}}, kotaH, s, "left cantilever");
    g.m_DesnaKonzola.m_dSirina = 0.35;
    g.m_DesnaKonzola.m_nOblikUzengije = 6;
    ASSERT_TRUE(g.PresekDela(1, s, konture, ref, kotaH, kotaV, Tol()));
    OcekujTacke({{0, 0, 0}, {0.35, 0, 0}}, kotaH, s, "right cantilever");
    for (int deo : {-2, 2, 100})
    {
        EXPECT_FALSE(g.PresekDela(deo, s, konture, ref, kotaH, kotaV, Tol())) << deo;
        EXPECT_TRUE(konture.empty() && kotaH.empty() && kotaV.empty()) << deo;
    }
}

TEST_F(GeometrijaGredeTest, CutLinesLieATenthOfThePartFromItsEnds)
{
    CWizardKontGreda g = JednoPolje();
    g.m_bLevaKonzola = g.m_bDesnaKonzola = 1;
    g.m_LevaKonzola.m_dDuzina = 1.5;
    g.m_DesnaKonzola.m_dDuzina = 2;
    ASSERT_EQ(0.2, g.m_dDuzinaOjacanja);
    // The span runs from 1.8 to 6.8, the right cantilever from 7.1 to 9.1.
    struct
    {
        int deo, mesto;
        double x;
    } slucajevi[] = {{0, -1, 2.3},  {0, 0, 4.3}, {0, 1, 6.3},  {0, 2, 6.3}, {-1, -1, 0.15},
                     {-1, 0, 0.75}, {1, 1, 8.9}, {1, -1, 7.3}, {1, 0, 8.1}};
    for (const auto& c : slucajevi)
    {
        CDuz d;
        ASSERT_TRUE(g.LinijaPreseka(c.deo, c.mesto, s, 0.5, 20, d)) << c.deo << " " << c.mesto;
        EXPECT_NEAR(c.x * s, d.GetTeme1().GetX(), 1e-9) << c.deo << " " << c.mesto;
        EXPECT_NEAR(c.x * s, d.GetTeme2().GetX(), 1e-9);
        EXPECT_NEAR(-20 - 0.5 * s, d.GetTeme1().GetY(), 1e-9);
        EXPECT_NEAR(20, d.GetTeme2().GetY(), 1e-9);
    }
    for (int deo : {-2, 2, 7})
    {
        CDuz d(CTacka(1, 2, 3), CTacka(4, 5, 6));
        EXPECT_FALSE(g.LinijaPreseka(deo, 0, s, 0.5, 20, d)) << deo;
        EXPECT_TRUE(d.GetTeme1().IsEqual(d.GetTeme2(), Tol())) << deo;
    }
    // The extent of a part: any index from N on is the right cantilever, below -1 nothing.
    double a = -1, b = -1;
    for (int deo : {1, 2, 40})
    {
        ASSERT_TRUE(g.GraniceDela(deo, a, b));
        EXPECT_NEAR(7.1, a, 1e-12) << deo;
        EXPECT_NEAR(9.1, b, 1e-12) << deo;
    }
    EXPECT_FALSE(g.GraniceDela(-2, a, b));
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, b);
}

TEST_F(GeometrijaGredeTest, TheOutlineOfABeamWithALeftCantileverAndASecondaryBeam)
{
    // Left cantilever 1.5 x 0.4, spans 5 x 0.5 and 4 x 0.6 on supports 0.3, 0.4, 0.3; a secondary
    // beam 0.2 wide, 0.3 high, 2 m from the axis of the first support.
    CWizardKontGreda g = Greda(2);
    g.m_bLevaKonzola = 1;
    g.m_LevaKonzola.m_dDuzina = 1.5;
    g.m_LevaKonzola.m_dVisina = 0.4;
    CPoljeGrede& p0 = g.DajPolje(0);
    CPoljeGrede& p1 = g.DajPolje(1);
    p0.m_dVisina = 0.5;
    p1.m_dVisina = 0.6;
    p1.m_dDuzina = 4;
    p0.m_dSirinaLevogOslonca = 0.3;
    p0.m_dSirinaDesnogOslonca = p1.m_dSirinaLevogOslonca = 0.4;
    p1.m_dSirinaDesnogOslonca = 0.3;
    CSekundarnaGreda sg;
    sg.m_dSirina = 0.2;
    sg.m_dVisina = 0.3;
    sg.m_dPolozaj = 2;
    p0.m_arrSekundarneGrede.Add(sg);
    EXPECT_NEAR(11.5, g.UkupnaDuzina(), 1e-12);

    std::vector<CPoliLinija2d> k(2);
    g.KonturaGrede(k, Tol());
    const double d = -1.2;
    const std::vector<std::pair<CTacka2d, CTacka2d>> ocekivane = {
        {{0, 0}, {11.5, 0}},       {{0, 0}, {0, -0.4}},          {{0, -0.4}, {1.5, -0.4}},
        {{1.5, -0.4}, {1.5, d}},   {{1.8, -0.5}, {1.8, d}},      {{1.8, -0.5}, {6.8, -0.5}},
        {{6.8, -0.5}, {6.8, d}},   {{7.2, -0.6}, {7.2, d}},      {{7.2, -0.6}, {11.2, -0.6}},
        {{11.2, -0.6}, {11.2, d}}, {{11.5, 0}, {11.5, d}},       {{3.55, 0}, {3.55, -0.3}},
        {{3.75, 0}, {3.75, -0.3}}, {{3.55, -0.3}, {3.75, -0.3}},
    };
    ASSERT_EQ(ocekivane.size(), k.size());
    double ukupno = 0;
    for (size_t i = 0; i < k.size(); ++i)
    {
        ASSERT_EQ(2, k[i].BrojCvorova()) << i;
        EXPECT_TRUE(k[i].GetCvor(0).IsEqual(ocekivane[i].first, Tol())) << i;
        EXPECT_TRUE(k[i].GetCvor(1).IsEqual(ocekivane[i].second, Tol())) << i;
        ukupno += k[i].Duzina();
    }
    EXPECT_NEAR(11.5 + 0.4 + 1.5 + 0.8 + 0.7 + 5 + 0.7 + 0.6 + 4 + 0.6 + 1.2 + 0.3 + 0.3 + 0.2, ukupno, 1e-9);
}

TEST_F(GeometrijaGredeTest, SlabThicknessStaysWithinTheSmallestHeight)
{
    CWizardKontGreda g = JednoPolje();
    g.m_bDesnaKonzola = 1;
    g.m_DesnaKonzola.m_dVisina = 0.4;
    // 0.95 of the smallest height 0.4 is 0.38.
    struct
    {
        double t;
        int primljeno;
    } slucajevi[] = {{0.009, 0}, {0.01, 1}, {0.2, 1}, {0.38, 1}, {0.385, 0}, {-1, 0}};
    for (const auto& c : slucajevi)
    {
        g.m_dDebljinaPloce = 0.15;
        EXPECT_EQ(c.primljeno, g.PostaviDebljinuPloce(c.t)) << c.t;
        EXPECT_EQ(c.primljeno ? c.t : 0.15, g.m_dDebljinaPloce) << c.t;
    }
    g.m_dDebljinaPloce = 0.38;
    EXPECT_FALSE(g.KorigujDebljinuPloce());
    g.m_DesnaKonzola.m_dVisina = 0.3;
    EXPECT_TRUE(g.KorigujDebljinuPloce());
    EXPECT_NEAR(0.15, g.m_dDebljinaPloce, 1e-12);
    EXPECT_FALSE(g.KorigujDebljinuPloce());

    EXPECT_FALSE(g.ImaPresekSaPlocom());
    // A part that is not shown does not count.
    g.m_LevaKonzola.m_nOblikUzengije = 4;
    EXPECT_FALSE(g.ImaPresekSaPlocom());
    g.m_DesnaKonzola.m_nOblikUzengije = 0;
    EXPECT_TRUE(g.ImaPresekSaPlocom());
}
} // namespace
