// The retaining wall's outline and legend sketches, and the series lines of its longitudinal bars.
#include "elementwizards/retainingwall/tests/ZidZaTest.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <functional>

namespace SkicaZidaTests
{
namespace
{
struct SSkica
{
    OCArray<CDuz2d> kontura;
    OCArray<CPoliLinija2d> kote;
    OCArray<CTacka2d> strelice;
    int lukova = 0;
};

SSkica Skica(const CWizardPotporniZid& z, int strana)
{
    SSkica s;
    // Whatever the arrays held goes.
    s.kontura.Add(CDuz2d(CTacka2d(7, 7), CTacka2d(8, 8)));
    s.kote.Add(CPoliLinija2d());
    s.strelice.Add(CTacka2d(9, 9));
    z.DajGeometrijuPreseka(strana, s.kontura, &s.kote, &s.strelice);
    for (int i = 0; i < s.kote.GetSize(); ++i)
    {
        EXPECT_EQ(1, s.kote[i].BrojSegmenata()) << i;
        CDuz2d d;
        CLuk2d l;
        if (s.kote[i].GetSegment(0, d, l, CToler::gDefltTol) == 2)
            ++s.lukova;
        else
            EXPECT_EQ(0, s.lukova) << "a line after the arcs: " << i;
    }
    return s;
}

void OcekujDuz(double x1, double y1, double x2, double y2, const CPoliLinija2d& p)
{
    ASSERT_EQ(2, p.BrojCvorova());
    EXPECT_NEAR(x1, p.GetCvor(0).GetX(), 1e-5);
    EXPECT_NEAR(y1, p.GetCvor(0).GetY(), 1e-5);
    EXPECT_NEAR(x2, p.GetCvor(1).GetX(), 1e-5);
    EXPECT_NEAR(y2, p.GetCvor(1).GetY(), 1e-5);
}

void OcekujTacku(double x, double y, const CTacka2d& t)
{
    EXPECT_NEAR(x, t.GetX(), 1e-5);
    EXPECT_NEAR(y, t.GetY(), 1e-5);
}
} // namespace

TEST(SkicaZidaTest, TheOutlineIsTheEdgesWithALength)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        std::vector<int> ivice;
    };
    const Slucaj slucajevi[] = {
        {"the factory wall", nullptr, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"no toe top",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaPrednjegKraja(0);
             z.PostaviVisinaPrednjegKraja2(0.15);
         },
         {0, 2, 3, 4, 5, 6, 7}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidZaTest();
        if (c.izmeni) c.izmeni(z);
        const std::string pre = Slika([&](AFiler& f) { z.ToFiler(f); });
        for (int strana = 1; strana <= 7; ++strana)
        {
            SCOPED_TRACE(strana);
            const SSkica s = Skica(z, strana);
            ASSERT_EQ(static_cast<int>(c.ivice.size()), s.kontura.GetSize());
            for (int k = 0; k < s.kontura.GetSize(); ++k)
            {
                CDuz2d ivica;
                z.GetEdge(ivica, c.ivice[k]);
                EXPECT_TRUE(ivica == s.kontura[k]) << k;
            }
        }
        // Without the sketch arrays: the outline alone.
        OCArray<CDuz2d> kontura;
        z.DajGeometrijuPreseka(1, kontura, nullptr, nullptr);
        EXPECT_EQ(static_cast<int>(c.ivice.size()), kontura.GetSize());
        EXPECT_EQ(pre, Slika([&](AFiler& f) { z.ToFiler(f); }));
    }
}

// W = 2.01322 (the heel's end), Hm = 1.68 (the wall's top), g = 0.040264. The page-1 sketch has
// eight dimensions, fifteen extension lines (HZ2 has one), three reference lines of the angles
// and three arcs.
TEST(SkicaZidaTest, ThePageSketches)
{
    struct Slucaj
    {
        const char* opis;
        int strana;
        std::function<void(CWizardPotporniZid&)> izmeni;
        int linija, lukova, tacaka;
    };
    const Slucaj slucajevi[] = {
        {"page 1", 1, nullptr, 15 + 8 + 3, 3, 48},
        {"page 2: H1 and H2", 2, nullptr, 6, 0, 12},
        {"page 2 without a path", 2, [](CWizardPotporniZid& z) { UpisiSlojStope(z, 0.2); }, 0, 0, 0},
        {"page 3: D2 and D1", 3, nullptr, 6, 0, 12},
        {"page 3 without a path", 3, [](CWizardPotporniZid& z) { UpisiSlojStope(z, 0.2); }, 0, 0, 0},
        {"page 4: both anchorage bars", 4, nullptr, 12, 0, 24},
        {"page 4: a front bar of three segments", 4, [](CWizardPotporniZid& z) { z.PostaviDS1(5); }, 6, 0,
         12},
        {"page 4: the back bar switched off", 4,
         [](CWizardPotporniZid& z) { z.PostaviZadnjaSipkaUkljestenja(0); }, 6, 0, 12},
        {"page 5: both wall bars", 5, nullptr, 12, 0, 24},
        {"page 5: the lower bar's leg bending down through the toe", 5,
         [](CWizardPotporniZid& z)
         {
             z.PostaviUgaoPrednjeStrane(60 * kStepenZida);
             z.PostaviVisinaPrednjegKraja2(0.6);
         },
         6, 0, 12},
        {"page 6", 6, nullptr, 0, 0, 0},
        {"page 7", 7, nullptr, 0, 0, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidZaTest();
        if (c.izmeni) c.izmeni(z);
        const SSkica s = Skica(z, c.strana);
        EXPECT_EQ(c.linija + c.lukova, s.kote.GetSize());
        EXPECT_EQ(c.lukova, s.lukova);
        EXPECT_EQ(c.tacaka, s.strelice.GetSize());
    }
}

// HP: extension lines from (-g, 0) and (-g, 0.15) to x = -0.2 W = -0.40264, its dimension line at
// x = -0.17 W = -0.34225 from 0.12 below 0 to 0.12 above 0.15; the arrows' tips on it, their bases
// 0.06 outside, the corners 0.02 to each side.
// Page 2: the top zone's nodes 0 (0.02, 0.03915) and 1 (0.02, 0.13915), the line at
// 0.02 - 0.12 W = -0.22159. Page 4: the front anchorage bar's wall leg from (0.25969, 0.50337)
// down the face (t = -(cos 80, sin 80)), measured on its right, n = (-0.98481, 0.17365).
TEST(SkicaZidaTest, TheDimensionsByHand)
{
    const CWizardPotporniZid z = ZidZaTest();
    SSkica s = Skica(z, 1);
    ASSERT_EQ(29, s.kote.GetSize());
    OcekujDuz(-0.040264, 0, -0.402644, 0, s.kote[0]);
    OcekujDuz(-0.040264, 0.15, -0.402644, 0.15, s.kote[1]);
    OcekujDuz(-0.342247, -0.12, -0.342247, 0.27, s.kote[2]);
    OcekujTacku(-0.342247, 0, s.strelice[0]);
    OcekujTacku(-0.342247 + 0.02, -0.06, s.strelice[1]);
    OcekujTacku(-0.342247 - 0.02, -0.06, s.strelice[2]);
    OcekujTacku(-0.342247, 0.15, s.strelice[3]);
    OcekujTacku(-0.342247 - 0.02, 0.21, s.strelice[4]);
    // HZ2's single extension line from the back face's foot (0.81322 - g, 0.35).
    OcekujDuz(0.81322 - 0.040264, 0.35, 0.81322 - 0.301983, 0.35, s.kote[12]);
    // Angle A's reference line straight down from the top front corner, 0.8 + 0.03 W long.
    OcekujDuz(0.44686, 1.68, 0.44686, 1.68 - 0.86040, s.kote[23]);

    s = Skica(z, 2);
    OcekujDuz(0.02 - 0.040264, 0.03915, -0.301983, 0.03915, s.kote[0]);
    OcekujDuz(-0.22159, 0.03915 - 0.12, -0.22159, 0.13915 + 0.12, s.kote[2]);

    s = Skica(z, 4);
    OcekujDuz(0.25969 - 0.04 * 0.98481, 0.50337 + 0.04 * 0.17365, 0.25969 - 0.3 * 0.98481,
              0.50337 + 0.3 * 0.17365, s.kote[0]);
    // The dimension line at 0.27 from the leg, 0.12 beyond each node.
    OcekujDuz(0.25969 - 0.27 * 0.98481 + 0.12 * 0.17365, 0.50337 + 0.27 * 0.17365 + 0.12 * 0.98481,
              0.17287 - 0.27 * 0.98481 - 0.12 * 0.17365, 0.01097 + 0.27 * 0.17365 - 0.12 * 0.98481,
              s.kote[2]);
}

namespace
{
class SerijeZidaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
    }
};

struct SSerije
{
    OCArray<CLinijaSerije> serije;
    OCArray<CTacka> tacke;
    double precnik = -5;
};

SSerije Serije(const CWizardPotporniZid& z, int tip)
{
    SSerije s;
    s.tacke.Add(CTacka(1, 2, 3));
    z.DajSerijePoduzneArmature(tip, s.serije, s.tacke, s.precnik);
    return s;
}

// Corner k of the kind's group, in drawing units (0.01 m each).
CTacka Ugao(const CWizardPotporniZid& z, int k, double d)
{
    double dubine[8];
    z.DajDubineStrana(dubine, 1);
    CTacka2d t;
    z.DajTackuUgla(k, d, t, dubine);
    return CTacka(t.GetX() * 100, t.GetY() * 100, 0);
}

CWizardPotporniZid ZidSaPoduznim()
{
    CWizardPotporniZid z = ZidZaTest();
    z.PostaviCelikIOblArmSipkeGornjegKraja(L"B500B", L"12");
    for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
    {
        z.PostaviCelikPoduzne(i, L"B500B");
        z.PostaviOblArmPoduzne(i, L"10");
        z.PostaviRazmakPoduzne(i, 0.2);
    }
    return z;
}

void OcekujIsto(const CTacka& a, const CTacka& b)
{
    EXPECT_NEAR(a.GetX(), b.GetX(), 1e-6);
    EXPECT_NEAR(a.GetY(), b.GetY(), 1e-6);
    EXPECT_EQ(0.0, b.GetZ());
}
} // namespace

TEST_F(SerijeZidaTest, ALineAlongEachFaceInDrawingUnits)
{
    const CWizardPotporniZid z = ZidSaPoduznim();
    // The front face: K2 to K3 as they are, 100 units a metre, spacing 0.2 m = 20 units.
    SSerije s = Serije(z, 0);
    EXPECT_EQ(0.010, s.precnik);
    ASSERT_EQ(1, s.serije.GetSize());
    EXPECT_EQ(0, s.tacke.GetSize());
    const CPoliLinija3d& p = s.serije[0].GetPoli3d();
    OcekujIsto(Ugao(z, 2, 0.010), p.GetCvor(0));
    OcekujIsto(Ugao(z, 3, 0.010), p.GetCvor(p.BrojCvorova() - 1));
    EXPECT_NEAR(20.0, s.serije[0].GetSegmenteLS()[0].GetRazmak(), 1e-9);
    // The toe's top K1 -> K2 (0.24 m) is not longer than 1.5 spacings: a single bar at K1; the
    // heel's top K5 -> K6 is shortened at K5 by 0.2 m.
    s = Serije(z, 2);
    ASSERT_EQ(1, s.serije.GetSize());
    ASSERT_EQ(1, s.tacke.GetSize());
    OcekujIsto(Ugao(z, 1, 0.010), s.tacke[0]);
    const CTacka k5 = Ugao(z, 5, 0.010), k6 = Ugao(z, 6, 0.010);
    const CPoliLinija3d& peta = s.serije[0].GetPoli3d();
    OcekujIsto(k6, peta.GetCvor(peta.BrojCvorova() - 1));
    EXPECT_NEAR(CDuz(k5, k6).Duzina() - 20, peta.Duzina(), 1e-6);
    // The bottom, divided under both faces: three segments, each of the group's spacing.
    s = Serije(z, 3);
    ASSERT_EQ(1, s.serije.GetSize());
    ASSERT_EQ(3, s.serije[0].GetSegmenteLS().GetSize());
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(20.0, s.serije[0].GetSegmenteLS()[i].GetRazmak(), 1e-9) << i;
}

TEST_F(SerijeZidaTest, SingleBarsAndMissingLines)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        int tip;
        int serija, tacaka;
        int ugao;
        bool proban;
    };
    const auto gusto = [](CWizardPotporniZid& z) { z.PostaviRazmakPoduzne(4, 0.02); };
    const Slucaj slucajevi[] = {
        {"spacing 0: nothing, the diameter untouched",
         [](CWizardPotporniZid& z) { z.PostaviRazmakPoduzne(0, 0); }, 0, 0, 0, -1, false},
        {"a top of 0.18 m with front bars only: one bar at K4",
         [](CWizardPotporniZid& z) { z.PostaviRazmakPoduzne(1, 0); }, 4, 0, 1, 4, true},
        {"the same with back bars only: one bar at K3",
         [](CWizardPotporniZid& z) { z.PostaviRazmakPoduzne(0, 0); }, 4, 0, 1, 3, true},
        {"a top of 0.18 m with bars on both faces: nothing", nullptr, 4, 0, 0, -1, true},
        {"a wide top: the line, the single bar dropped",
         [](CWizardPotporniZid& z)
         {
             z.PostaviRazmakPoduzne(1, 0);
             z.PostaviDebljinaPriVrhu(1.0);
         },
         4, 1, 0, -1, true},
        {"the toe's front (0.09 m) with bottom bars only: one bar at K1",
         [](CWizardPotporniZid& z) { z.PostaviRazmakPoduzne(2, 0); }, 5, 0, 1, 1, true},
        {"the same at a spacing of 0.02: the line, no bar",
         [&](CWizardPotporniZid& z)
         {
             z.PostaviRazmakPoduzne(2, 0);
             gusto(z);
         },
         5, 1, 0, -1, true},
        {"the heel's end with bars on both sides: nothing", nullptr, 6, 0, 0, -1, true},
        {"the heel's end at a spacing of 0.02", gusto, 6, 1, 0, -1, true},
        {"no toe front face of its own (vertical face without toe top): no kind 5",
         [](CWizardPotporniZid& z)
         {
             z.PostaviDuzinaPrednjegKraja(0);
             z.PostaviVisinaPrednjegKraja2(0.15);
             z.PostaviUgaoPrednjeStrane(90 * kStepenZida);
         },
         5, 0, 0, -1, false},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidSaPoduznim();
        if (c.izmeni) c.izmeni(z);
        const SSerije s = Serije(z, c.tip);
        EXPECT_EQ(c.serija, s.serije.GetSize());
        EXPECT_EQ(c.tacaka, s.tacke.GetSize());
        if (c.ugao >= 0 && s.tacke.GetSize() == 1) OcekujIsto(Ugao(z, c.ugao, 0.010), s.tacke[0]);
        // The diameter only once the kind is tried.
        EXPECT_EQ(c.proban ? 0.010 : -5.0, s.precnik);
    }
}

// Without a toe top K8 is absent, without a heel top K9: the bottom line is divided where the
// other face stands, or not at all; no node of any line comes from an absent point.
TEST_F(SerijeZidaTest, TheBottomLinesDivision)
{
    const auto bezPrsta = [](CWizardPotporniZid& z)
    {
        z.PostaviDuzinaPrednjegKraja(0);
        z.PostaviVisinaPrednjegKraja2(0.15);
    };
    const auto bezPete = [](CWizardPotporniZid& z)
    {
        z.PostaviDuzinaZadnjegKraja(0);
        z.PostaviNagibStope(0);
        z.PostaviVisinaZadnjegKraja(0.35);
    };
    struct Slucaj
    {
        const char* opis;
        std::function<void(CWizardPotporniZid&)> izmeni;
        int segmenata;
    };
    const Slucaj slucajevi[] = {
        {"both tops", nullptr, 3},
        {"no toe top", bezPrsta, 2},
        {"no heel top", bezPete, 2},
        {"the front face's line meeting the base's beyond the toe, no heel top",
         [&](CWizardPotporniZid& z)
         {
             z.PostaviUgaoPrednjeStrane(27 * kStepenZida);
             bezPete(z);
         },
         1},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CWizardPotporniZid z = ZidSaPoduznim();
        if (c.izmeni) c.izmeni(z);
        const SSerije s = Serije(z, 3);
        ASSERT_EQ(1, s.serije.GetSize());
        EXPECT_EQ(c.segmenata, s.serije[0].GetSegmenteLS().GetSize());
        for (int tip = 0; tip <= 6; ++tip)
        {
            const SSerije t = Serije(z, tip);
            for (int i = 0; i < t.serije.GetSize(); ++i)
            {
                for (int k = 0; k < t.serije[i].GetPoli3d().BrojCvorova(); ++k)
                    EXPECT_GT(t.serije[i].GetPoli3d().GetCvor(k).GetX(), -1000.0) << tip;
            }
            for (int i = 0; i < t.tacke.GetSize(); ++i)
                EXPECT_GT(t.tacke[i].GetX(), -1000.0) << tip;
        }
    }
}
} // namespace SkicaZidaTests
