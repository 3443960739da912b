// The retaining wall's page sketches, read back from the recorded output calls: nothing before
// the page is set, the typical wall with its letters, the wall as entered on page 7, the zones'
// bars and meshes by kind, the longitudinal bars as dots; pictures of every page are written
// beside the binaries. A paint leaves the data as it was.
#include "elementwizards/retainingwall/ui/EditWithGCPotporniZid.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "testkit/SlikaFilera.h"
#include "testkit/SnimakProzora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace PregledPotpornogZidaTests
{
namespace
{
constexpr int kSirina = 400, kVisina = 300;

using Pregled = TPregled<CEditWithGCPotporniZid>;
using Spisak = std::vector<gfx::SOutputCall>;
using Slova = std::vector<std::string>;

class PregledPotpornogZidaTest : public PregledWizardaFixture
{
protected:
    PregledPotpornogZidaTest() : PregledWizardaFixture(kSirina, kVisina) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        m_podaci.PostaviPodrazumevano();
        m_nSacuvanNacin = gNacinPrikazaPotpornogZida;
    }
    void TearDown() override
    {
        gNacinPrikazaPotpornogZida = m_nSacuvanNacin;
        PregledWizardaFixture::TearDown();
    }
    std::unique_ptr<Pregled> Napravi(int strana, int nacin)
    {
        gNacinPrikazaPotpornogZida = nacin;
        auto p = std::make_unique<Pregled>(&m_podaci);
        EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &m_roditelj, 26208));
        p->SetStrana(strana);
        p->SetZoomAllGabarit(1);
        ui::test::Paint(p->m_hWnd);
        return p;
    }
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_podaci.ToFiler(f)); });
    }
    static long Broj(const Spisak& pozivi, const char* ime, COLORREF boja)
    {
        return (long)std::count_if(pozivi.begin(), pozivi.end(),
                                   [&](const auto& c) { return c.name == ime && c.pen.lopnColor == boja; });
    }
    static long Crtanja(const Spisak& pozivi)
    {
        return (long)std::count_if(pozivi.begin(), pozivi.end(),
                                   [](const auto& c) { return c.name != "SelectObject"; });
    }
    static Spisak Elipse(const Spisak& pozivi)
    {
        Spisak r;
        std::copy_if(pozivi.begin(), pozivi.end(), std::back_inserter(r),
                     [](const auto& c) { return c.name == "Ellipse"; });
        return r;
    }
    static COLORREF Obris() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija; }
    static COLORREF BojaSipke()
    {
        return (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    }

    CWizardPotporniZid m_podaci;
    int m_nSacuvanNacin = 0;
};

TEST_F(PregledPotpornogZidaTest, PageZeroPaintsNothing)
{
    auto p = Napravi(0, 0);
    EXPECT_EQ(0, Crtanja(Pozivi(*p)));
    p->SetStrana(1);
    EXPECT_GT(Crtanja(Pozivi(*p)), 0);
}

TEST_F(PregledPotpornogZidaTest, TheTypicalWallCarriesThePagesLetters)
{
    const struct
    {
        int strana;
        Slova slova;
    } slucajevi[] = {
        {1, {"H", "HP", "HP2", "HZ", "HZ2", "LP", "LZ", "D", "a", "b", "g"}},
        {2, {"H1", "H2"}},
        {3, {"D2", "D1"}},
        {4, {"DZ1", "DS1", "DZ2", "DS2"}},
        {5, {"ZG1", "ZG2", "ZD1", "ZD2"}},
        {6, {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.strana);
        const std::string pre = Bajtovi();
        auto p = Napravi(c.strana, 0);
        const Spisak pozivi = Pozivi(*p);
        Slova slova = PregledWizardaFixture::Tekstovi(pozivi);
        slova.erase(std::remove(slova.begin(), slova.end(), std::string()), slova.end());
        EXPECT_EQ(c.slova, slova);
        // The angles come out Greek: their letters in the Symbol face.
        for (const auto& poziv : pozivi)
        {
            const std::string t = TekstPoziva(poziv);
            if (poziv.name == "TextOut" && (t == "a" || t == "b" || t == "g"))
            {
                EXPECT_EQ(std::wstring(L"Symbol"), std::wstring(poziv.text.font.lfFaceName));
            }
        }
        // The typical wall is a copy: the page's data stay as they were.
        EXPECT_EQ(pre, Bajtovi());
        // The wall as entered carries no letters.
        gNacinPrikazaPotpornogZida = 1;
        EXPECT_TRUE(PregledWizardaFixture::Tekstovi(Pozivi(*p)).empty());
    }
    // Page 1's sixteen arrowheads are filled triangles.
    auto p = Napravi(1, 0);
    const Spisak pozivi = Pozivi(*p);
    EXPECT_EQ(16,
              std::count_if(pozivi.begin(), pozivi.end(), [](const auto& c) { return c.name == "Polygon"; }));
}

// Page 7 is the wall as entered whatever the mode: its outline only with "Crtanje oplate", its
// reinforcement only with "Armatura".
TEST_F(PregledPotpornogZidaTest, PageSevenShowsTheWallAsEntered)
{
    auto p = Napravi(7, 0);
    Spisak pozivi = Pozivi(*p);
    EXPECT_TRUE(PregledWizardaFixture::Tekstovi(pozivi).empty());
    EXPECT_EQ(8, Broj(pozivi, "Polyline", Obris()));
    EXPECT_GT(Broj(pozivi, "Polyline", BojaSipke()), 0);
    EXPECT_FALSE(Elipse(pozivi).empty());
    m_podaci.PostaviCrtanjeOplate(0);
    pozivi = Pozivi(*p);
    EXPECT_EQ(0, Broj(pozivi, "Polyline", Obris()));
    EXPECT_GT(Broj(pozivi, "Polyline", BojaSipke()), 0);
    m_podaci.PostaviCrtanjeOplate(1);
    m_podaci.PostaviArmatura(0);
    pozivi = Pozivi(*p);
    EXPECT_EQ(8, Broj(pozivi, "Polyline", Obris()));
    EXPECT_EQ(0, Broj(pozivi, "Polyline", BojaSipke()));
    EXPECT_TRUE(Elipse(pozivi).empty());
}

// A zone of kind 1 shows the mesh only, of kind 2 the bar and the mesh; page 1 no reinforcement.
TEST_F(PregledPotpornogZidaTest, TheZonesBarsAndMeshesByKind)
{
    const COLORREF mreza = (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku);
    ASSERT_NE(mreza, BojaSipke());
    const auto crta = [&](const Spisak& pozivi, COLORREF boja)
    {
        return std::count_if(pozivi.begin(), pozivi.end(),
                             [&](const auto& c)
                             { return c.name != "SelectObject" && c.pen.lopnColor == boja; }) > 0;
    };
    const struct
    {
        int strana, vrsta;
        bool sipka, mrezaSe;
    } slucajevi[] = {{2, 0, true, false}, {2, 1, false, true}, {2, 2, true, true},
                     {3, 1, false, true}, {3, 2, true, true},  {1, 2, false, false}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.strana << " " << c.vrsta);
        m_podaci.PostaviVrstaArmGornjeZone(c.vrsta);
        m_podaci.PostaviVrstaArmDonjeZone(c.vrsta);
        auto p = Napravi(c.strana, 1);
        const Spisak pozivi = Pozivi(*p);
        EXPECT_EQ(c.sipka, crta(pozivi, BojaSipke()));
        EXPECT_EQ(c.mrezaSe, crta(pozivi, mreza));
    }
}

// Page 5 of the typical wall shows both wall meshes whatever the entered data says; the entered
// wall only those it switches on.
TEST_F(PregledPotpornogZidaTest, TheTypicalWallsMeshes)
{
    const COLORREF mreza = (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku);
    const auto mreze = [&](const Spisak& pozivi)
    {
        return std::count_if(pozivi.begin(), pozivi.end(),
                             [&](const auto& c)
                             { return c.name != "SelectObject" && c.pen.lopnColor == mreza; });
    };
    m_podaci.PostaviMrezaPrednjegDela(0);
    m_podaci.PostaviMrezaZadnjegDela(0);
    auto p = Napravi(5, 0);
    const long obe = (long)mreze(Pozivi(*p));
    EXPECT_GT(obe, 0);
    gNacinPrikazaPotpornogZida = 1;
    EXPECT_EQ(0, mreze(Pozivi(*p)));
    m_podaci.PostaviMrezaPrednjegDela(1);
    const long jedna = (long)mreze(Pozivi(*p));
    EXPECT_GT(jedna, 0);
    EXPECT_LT(jedna, obe);
}

TEST_F(PregledPotpornogZidaTest, LongitudinalBarsAreDotsAtLeastTwoPixels)
{
    for (bool tanka : {false, true})
    {
        SCOPED_TRACE(tanka);
        m_podaci.PostaviPodrazumevano();
        // An unknown grade and item still give the standard's first: a 6 mm dot keeps 2 pixels.
        if (tanka)
            for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
                m_podaci.PostaviOblArmPoduzne(i, L"6");
        auto p = Napravi(6, 1);
        const Spisak e = Elipse(Pozivi(*p));
        ASSERT_FALSE(e.empty());
        for (const auto& c : e)
        {
            ASSERT_EQ(2u, c.points.size());
            EXPECT_GE(c.points[1].x - c.points[0].x, 4);
            EXPECT_EQ(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y);
            EXPECT_EQ(PS_NULL, c.pen.lopnStyle);
            EXPECT_EQ(BojaSipke(), c.brush.lbColor);
        }
    }
}

// Page 6 as entered dots the faces that have a spacing: none without one, some for each face
// alone, more for all five.
TEST_F(PregledPotpornogZidaTest, PageSixDotsTheFacesThatHaveASpacing)
{
    const CWizardPotporniZid sve = m_podaci;
    const size_t svih = Elipse(Pozivi(*Napravi(6, 1))).size();
    ASSERT_GT(svih, 0u);
    for (int lice = -1; lice < CWizardPotporniZid::kBrojStranaPoduzne; ++lice)
    {
        SCOPED_TRACE(lice);
        m_podaci = sve;
        for (int i = 0; i < CWizardPotporniZid::kBrojStranaPoduzne; ++i)
        {
            if (i != lice)
            {
                ASSERT_EQ(1, m_podaci.PostaviRazmakPoduzne(i, 0));
            }
        }
        const size_t tacaka = Elipse(Pozivi(*Napravi(6, 1))).size();
        if (lice < 0)
        {
            EXPECT_EQ(0u, tacaka);
        }
        else
        {
            EXPECT_GT(tacaka, 0u);
            EXPECT_LT(tacaka, svih);
        }
    }
}

// Four arrow points: one triangle, the incomplete triple left out.
TEST_F(PregledPotpornogZidaTest, ArrowheadsGoByWholeTriples)
{
    auto p = Napravi(6, 1);
    OCArray<CTacka2d> strelice;
    for (const CTacka2d& t : {CTacka2d(0, 0), CTacka2d(0.06, 0.02), CTacka2d(0.06, -0.02), CTacka2d(1, 1)})
        strelice.Add(t);
    const Spisak pozivi = cmnd_preview::OutputCallsOfPass(
        *p->GetGC(), *p, [&] { NacrtajStrelice(p->GetGC(), strelice, RGB(1, 2, 3)); });
    EXPECT_EQ(1,
              std::count_if(pozivi.begin(), pozivi.end(), [](const auto& c) { return c.name == "Polygon"; }));
}

// The zoom-all margin is 1.15; a bar's line is as wide as its diameter in sketch metres.
TEST_F(PregledPotpornogZidaTest, TheMarginAndTheBarsWidth)
{
    auto p = Napravi(4, 1);
    EXPECT_DOUBLE_EQ(1.15, p->GetGC()->GetZoomAllMargin());
    const long sirina = p->GetGC()->ToDevice(0.012, 1);
    ASSERT_GT(sirina, 1);
    const Spisak pozivi = Pozivi(*p);
    long sipki = 0;
    for (const auto& c : pozivi)
        if (c.name == "Polyline" && c.pen.lopnColor == BojaSipke())
        {
            ++sipki;
            EXPECT_NEAR(sirina, c.pen.lopnWidth.x, 1);
        }
    EXPECT_GT(sipki, 0);
}

TEST_F(PregledPotpornogZidaTest, EveryPagePaints)
{
    for (int nacin : {0, 1})
        for (int strana = 1; strana <= 7; ++strana)
        {
            if (nacin == 1 && strana == 7) continue;
            SCOPED_TRACE(testing::Message() << strana << " " << nacin);
            auto p = Napravi(strana, nacin);
            const std::string ime = "elementwizards_retainingwall_preview_" + std::to_string(strana) +
                                    (nacin ? "_entered.png" : "_typical.png");
            Sacuvaj(*p, ime.c_str());
            const SnimakProzora slika(p->m_hWnd);
            // The outline's ink lies inside the view, clear of its outer band.
            EXPECT_GT(slika.Broj(Obris(), RECT{10, 10, kSirina - 10, kVisina - 10}), 100);
            EXPECT_EQ(slika.Broj(Obris(), RECT{0, 0, kSirina, kVisina}),
                      slika.Broj(Obris(), RECT{5, 5, kSirina - 5, kVisina - 5}));
        }
}

TEST_F(PregledPotpornogZidaTest, TenPaintsLeaveTheDataAndTheDrawing)
{
    const std::string pre = Bajtovi();
    for (int strana : {1, 5, 7})
    {
        auto p = Napravi(strana, 0);
        for (int i = 0; i < 10; ++i)
            Pozivi(*p);
    }
    EXPECT_EQ(pre, Bajtovi());
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    EXPECT_TRUE(d);
    if (d) mgr.closeobj(d);
}
} // namespace
} // namespace PregledPotpornogZidaTests
