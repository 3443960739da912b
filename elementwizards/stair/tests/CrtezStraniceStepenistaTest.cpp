// The section each stair page shows: its outline, the page's bars in their order, the dimension
// markers, and the mirror of all of it for a stair that runs right to left.
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace CrtezStraniceStepenistaTests
{
namespace
{
using CStepeniste = CWizardJednokrakoStepeniste;

CStepeniste Fabricko()
{
    CStepeniste s;
    s.SetFabrickeVrednosti();
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
    return s;
}

struct SCrtez
{
    OCArray<CDuz2d> kontura;
    OCArray<CPoliLinija2d> sipke;
    CArray<double, double> precnici;
    OCArray<CDuz2d> kote;
    OCArray<CTacka2d> strelice;
};

SCrtez Crtez(const CStepeniste& s, int strana, bool saKotama = true, int g = 0, int h = 0)
{
    SCrtez c;
    s.NapraviCrtezStranice(strana, c.kontura, c.sipke, c.precnici, saKotama ? &c.kote : nullptr,
                           saKotama ? &c.strelice : nullptr, g, h);
    return c;
}

class CrtezStraniceTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
    }
};
} // namespace

TEST_F(CrtezStraniceTest, TheCommandsCallGivesTheOutlineOnly)
{
    const CStepeniste s = Fabricko();
    SCrtez c = Crtez(s, 1, false);
    OCArray<CDuz2d> kontura;
    s.DajKonturuPreseka(kontura);
    EXPECT_EQ(kontura.GetSize(), c.kontura.GetSize());
    EXPECT_EQ(0, c.sipke.GetSize());
    EXPECT_EQ(0, c.precnici.GetSize());
    // The preview's page 1 adds the schematic; a page outside 1 to 5 the outline alone.
    c = Crtez(s, 1);
    EXPECT_GT(c.kote.GetSize(), 0);
    EXPECT_EQ(0, c.strelice.GetSize() % 3);
    c = Crtez(s, 6);
    EXPECT_EQ(kontura.GetSize(), c.kontura.GetSize());
    EXPECT_EQ(0, c.sipke.GetSize());
    EXPECT_EQ(0, c.kote.GetSize());
}

// Page 2 draws groups 3, 5, 4, page 3 groups 0, 1, 2, pages 4 and 5 all six as 0, 1, 2, 3, 5, 4;
// every bar bent.
TEST_F(CrtezStraniceTest, EachPageOrdersItsBars)
{
    const CStepeniste s = Fabricko();
    const struct
    {
        int strana;
        std::vector<int> grupe;
    } strane[] = {{2, {3, 5, 4}}, {3, {0, 1, 2}}, {4, {0, 1, 2, 3, 5, 4}}, {5, {0, 1, 2, 3, 5, 4}}};
    for (const auto& st : strane)
    {
        SCOPED_TRACE(st.strana);
        const SCrtez c = Crtez(s, st.strana);
        ASSERT_EQ((int)st.grupe.size(), c.sipke.GetSize());
        for (int j = 0; j < c.sipke.GetSize(); ++j)
        {
            CPoliLinija3d bar3d;
            CPoliLinija2d bar2d;
            CDuz2d podest, ploca;
            double d = 0;
            int p1, p2, k1, k2;
            s.NapraviSipkuGrupe(st.grupe[j], 1, bar3d, bar2d, podest, ploca, d, p1, p2, k1, k2);
            EXPECT_EQ(bar2d.BrojCvorova(), c.sipke[j].BrojCvorova()) << j;
            CTacka2d a, b;
            bar2d.GetCvor(0, a);
            c.sipke[j].GetCvor(0, b);
            EXPECT_NEAR(a.GetX(), b.GetX(), 1e-12) << j;
            EXPECT_NEAR(a.GetY(), b.GetY(), 1e-12) << j;
            EXPECT_EQ(d, c.precnici[j]) << j;
        }
    }
    EXPECT_EQ(0, Crtez(s, 5).kote.GetSize());

    // A group without a bar leaves an empty polyline at its index and diameter 0.
    CStepeniste bez = s;
    bez.m_dDuzinaUPodestu[5] = bez.m_dDuzinaUStepenistu[5] = 0;
    const SCrtez c = Crtez(bez, 2);
    ASSERT_EQ(3, c.sipke.GetSize());
    EXPECT_EQ(0, c.sipke[1].BrojSegmenata());
    EXPECT_EQ(0, c.precnici[1]);
}

// Page 2's landing markers of groups 3 and 4 lie at 0.17·Y and 0.37·Y above their bars.
TEST_F(CrtezStraniceTest, TheLandingMarkersOfPageTwoDoNotOverlap)
{
    const CStepeniste s = Fabricko();
    const SCrtez c = Crtez(s, 2);
    double y = 0;
    for (int i = 0; i < c.kontura.GetSize(); ++i)
        y = std::max({y, c.kontura[i].GetTeme1().GetY(), c.kontura[i].GetTeme2().GetY()});
    const double y0 = s.DajDonjuIvicuGornjegPodesta() + 0.2 - 0.02;
    const auto ima = [&](double visina)
    {
        for (int i = 0; i < c.kote.GetSize(); ++i)
            if (std::fabs(c.kote[i].GetTeme1().GetY() - visina) < 1e-9 &&
                std::fabs(c.kote[i].GetTeme2().GetY() - visina) < 1e-9)
                return true;
        return false;
    };
    EXPECT_TRUE(ima(y0 + 0.17 * y));
    EXPECT_TRUE(ima(y0 + 0.37 * y));
    // Group 4 hidden: its markers go.
    CStepeniste bez4 = s;
    bez4.m_bVidljivost[4] = 0;
    const SCrtez c4 = Crtez(bez4, 2);
    EXPECT_LT(c4.kote.GetSize(), c.kote.GetSize());
    // g leaves out the slope marker of group 3.
    EXPECT_LT(Crtez(s, 2, true, 1, 0).kote.GetSize(), c.kote.GetSize());
}

// Right to left every page is the mirror image: lines and arrow heads at −x, in the same order.
TEST_F(CrtezStraniceTest, AMirroredDrawingKeepsItsArrowShapes)
{
    for (int strana = 1; strana <= 4; ++strana)
    {
        SCOPED_TRACE(strana);
        CStepeniste s = Fabricko();
        const SCrtez desno = Crtez(s, strana);
        s.m_bSlevaNadesno = 0;
        const SCrtez levo = Crtez(s, strana);
        ASSERT_EQ(desno.strelice.GetSize(), levo.strelice.GetSize());
        ASSERT_GT(desno.strelice.GetSize(), 0);
        for (int i = 0; i < desno.strelice.GetSize(); ++i)
        {
            EXPECT_NEAR(-desno.strelice[i].GetX(), levo.strelice[i].GetX(), 1e-9) << i;
            EXPECT_NEAR(desno.strelice[i].GetY(), levo.strelice[i].GetY(), 1e-9) << i;
        }
        ASSERT_EQ(desno.kote.GetSize(), levo.kote.GetSize());
        for (int i = 0; i < desno.kote.GetSize(); ++i)
            EXPECT_NEAR(-desno.kote[i].GetTeme1().GetX(), levo.kote[i].GetTeme1().GetX(), 1e-9) << i;
        ASSERT_EQ(desno.sipke.GetSize(), levo.sipke.GetSize());
        for (int j = 0; j < desno.sipke.GetSize(); ++j)
        {
            CTacka2d a, b;
            desno.sipke[j].GetCvor(0, a);
            levo.sipke[j].GetCvor(0, b);
            EXPECT_NEAR(-a.GetX(), b.GetX(), 1e-9) << j;
        }
        // Each head: the tip, then two points 0.06 back and 0.02 to each side.
        for (int i = 0; i + 2 < levo.strelice.GetSize(); i += 3)
        {
            const double d1 = CTacka2d::OdstojanjeTacaka(levo.strelice[i], levo.strelice[i + 1]);
            const double d2 = CTacka2d::OdstojanjeTacaka(levo.strelice[i], levo.strelice[i + 2]);
            EXPECT_NEAR(std::hypot(0.06, 0.02), d1, 1e-9) << i;
            EXPECT_NEAR(std::hypot(0.06, 0.02), d2, 1e-9) << i;
        }
    }
}

// Page 4 measures the spacing of the flight's bottom transverse bars along the slab.
TEST_F(CrtezStraniceTest, PageFourMeasuresTheTransverseSpacing)
{
    const CStepeniste s = Fabricko();
    const SCrtez c = Crtez(s, 4);
    ASSERT_EQ(3, c.kote.GetSize());
    ASSERT_EQ(6, c.strelice.GetSize());
    const double razmak = CTacka2d::OdstojanjeTacaka(c.strelice[0], c.strelice[3]);
    EXPECT_GT(razmak, 0.05);
    EXPECT_LE(razmak, 0.2 + 1e-9);
}
} // namespace CrtezStraniceStepenistaTests
