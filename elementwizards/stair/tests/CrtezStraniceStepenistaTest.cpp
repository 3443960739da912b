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

// Page 4 measures the spacing of the flight's bottom transverse bars along the slab, below it;
// right to left the page shows the same marker mirrored once.
TEST_F(CrtezStraniceTest, PageFourMeasuresTheTransverseSpacing)
{
    CStepeniste s = Fabricko();
    for (int i = 0; i < 6; ++i)
    {
        s.SetCelik(i, L"B500B");
        s.SetOblikovanje(i, L"10");
    }
    s.m_strCelikPoprecne = L"B500B";
    s.m_strOblikovanjePoprecne = L"8";
    // By hand: the inner step corners lie on y = x/2 − 0.15, the underside 0.2 below them at
    // slope 1/2; the transverse bars' centres lie 0.02 + 0.005 + 0.004 inside the layers, on the
    // line y = x/2 + y0. Ic (y = 0.13 + 0.009, the corner rule's side) divides it; the flight
    // part up to Lc (y = 0.72 + 0.009) is 1.18·√1.25 = 1.31928 long: 8 bars, 7 spacings of
    // 0.18847. Positions 2 and 3 are the first two after Ic.
    const double r5 = std::sqrt(1.25);
    const double y0 = -(0.15 + 0.2 * r5) + 0.029 * r5;
    const double xIc = 2 * (0.139 - y0);
    const double dx = (2 * (0.729 - y0) - xIc) / 7;
    const CTacka2d a(xIc + dx, (xIc + dx) / 2 + y0), b(xIc + 2 * dx, (xIc + 2 * dx) / 2 + y0);
    // Below the slab along its normal (−1, 2)/√5: the extension lines reach 0.3, the dimension
    // line lies at 0.27 and reaches 0.12 past a along the slab (2, 1)/√5.
    const auto Ispod = [&](const CTacka2d& p, double d)
    { return CTacka2d(p.GetX() + d / r5 / 2, p.GetY() - d / r5); };
    const CTacka2d a1 = Ispod(a, 0.27), b1 = Ispod(b, 0.27);

    for (int slevaNadesno : {1, 0})
    {
        SCOPED_TRACE(slevaNadesno);
        s.m_bSlevaNadesno = slevaNadesno;
        const SCrtez c = Crtez(s, 4);
        ASSERT_EQ(3, c.kote.GetSize());
        ASSERT_EQ(6, c.strelice.GetSize());
        const double x = slevaNadesno ? 1 : -1;
        const struct
        {
            const char* sta;
            CTacka2d dobijeno, ocekivano;
        } tacke[] = {
            {"first head", c.strelice[0], a1},
            {"second head", c.strelice[3], b1},
            {"first extension", c.kote[0].GetTeme2(), Ispod(a, 0.3)},
            {"second extension", c.kote[1].GetTeme2(), Ispod(b, 0.3)},
            {"line start", c.kote[2].GetTeme1(), CTacka2d(a1.GetX() - 0.12 / r5, a1.GetY() - 0.06 / r5)},
        };
        for (const auto& t : tacke)
        {
            SCOPED_TRACE(t.sta);
            EXPECT_NEAR(x * t.ocekivano.GetX(), t.dobijeno.GetX(), 1e-5);
            EXPECT_NEAR(t.ocekivano.GetY(), t.dobijeno.GetY(), 1e-5);
        }
        EXPECT_NEAR(0.18847, CTacka2d::OdstojanjeTacaka(c.strelice[0], c.strelice[3]), 1e-5);
    }
}
} // namespace CrtezStraniceStepenistaTests
