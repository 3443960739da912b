// The stair sketch of the input pages, read back from the recorded output calls: nothing before
// the page is set, the letters of the typical stair by page and visibility, the transverse bars as
// dots in both modes; pictures of the typical and the entered stair are written beside the
// binaries. A paint leaves the data and the drawing as they were.
#include "elementwizards/stair/ui/EditWithGCjednokrakoStepeniste.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/SlikaFilera.h"
#include "testkit/SnimakProzora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace PregledStepenistaTests
{
namespace
{
constexpr int kSirina = 400, kVisina = 300;

using Pregled = TPregled<CEditWithGCjednokrakoStepeniste>;
using Slova = std::vector<std::string>;

class PregledStepenistaTest : public PregledWizardaFixture
{
protected:
    PregledStepenistaTest() : PregledWizardaFixture(kSirina, kVisina) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        m_podaci.SetFabrickeVrednosti();
        m_nSacuvanNacin = gnNacinPrikazaStepenista;
    }
    void TearDown() override
    {
        gnNacinPrikazaStepenista = m_nSacuvanNacin;
        PregledWizardaFixture::TearDown();
    }
    std::unique_ptr<Pregled> Napravi(int strana, int nacin)
    {
        gnNacinPrikazaStepenista = nacin;
        auto p = std::make_unique<Pregled>(&m_podaci);
        EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &m_roditelj, 26108));
        p->PostaviStranicu(strana);
        p->SetZoomAllGabarit(1);
        ui::test::Paint(p->m_hWnd);
        return p;
    }
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_podaci.ToFiler(f)); });
    }
    static std::vector<gfx::SOutputCall> Elipse(const std::vector<gfx::SOutputCall>& pozivi)
    {
        std::vector<gfx::SOutputCall> r;
        std::copy_if(pozivi.begin(), pozivi.end(), std::back_inserter(r),
                     [](const auto& c) { return c.name == "Ellipse"; });
        return r;
    }
    static int Crtanja(const std::vector<gfx::SOutputCall>& pozivi)
    {
        return (int)std::count_if(pozivi.begin(), pozivi.end(),
                                  [](const auto& c) { return c.name != "SelectObject"; });
    }

    CWizardJednokrakoStepeniste m_podaci;
    int m_nSacuvanNacin = 0;
};

TEST_F(PregledStepenistaTest, PageZeroPaintsNothing)
{
    auto p = Napravi(0, 0);
    EXPECT_EQ(0, Crtanja(Pozivi(*p)));
    p->PostaviStranicu(1);
    EXPECT_GT(Crtanja(Pozivi(*p)), 0);
}

TEST_F(PregledStepenistaTest, TheTypicalStairCarriesThePagesLetters)
{
    const struct
    {
        int strana;
        int skriven; // a hidden group, -1 none
        int gornja, donja;
        Slova slova;
    } slucajevi[] = {
        {1, -1, 0, 0, {"DG", "PG", "PD", "HP", "DD", "L", "H", "OD", "OG", "HS", "OS", "LS", "D"}},
        {2, -1, 0, 0, {"P1", "S1", "P2", "S2", "P3", "S3"}},
        {2, 3, 0, 0, {"P2", "S2", "P3", "S3"}},
        {2, -1, 1, 1, {"P1", "P2", "P3", "S3"}},
        {2, 5, 0, 1, {"P1", "S1", "P2"}},
        {3, -1, 0, 0, {"P2", "S2", "P1", "S1", "P3", "S3"}},
        {3, 0, 0, 0, {"P1", "S1", "P3", "S3"}},
        // With the single bars the landing letters follow groups 4 and 3.
        {3, 0, 1, 1, {"P2", "P1", "P3", "S3"}},
        {3, 4, 1, 1, {"P1", "P3", "S3"}},
        {3, 2, 0, 0, {"P2", "S2", "P1", "S1"}},
        {4, -1, 0, 0, {"e"}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.strana << " hidden " << c.skriven << " " << c.gornja << c.donja);
        std::fill(std::begin(m_podaci.m_bVidljivost), std::end(m_podaci.m_bVidljivost), 1);
        if (c.skriven >= 0) m_podaci.m_bVidljivost[c.skriven] = 0;
        m_podaci.m_bJedinstvenaSipkaGornjaZona = c.gornja;
        m_podaci.m_bJedinstvenaSipkaDonjaZona = c.donja;
        const std::string pre = Bajtovi();
        auto p = Napravi(c.strana, 0);
        EXPECT_EQ(c.slova, PregledWizardaFixture::Tekstovi(Pozivi(*p)));
        // The typical stair is a copy: the page's data stay as they were.
        EXPECT_EQ(pre, Bajtovi());
        // The entered stair carries no letters.
        gnNacinPrikazaStepenista = 1;
        EXPECT_TRUE(PregledWizardaFixture::Tekstovi(Pozivi(*p)).empty());
    }
}

TEST_F(PregledStepenistaTest, TransverseBarsAreDotsInBothModesAtLeastTwoPixels)
{
    for (int nacin : {0, 1})
        for (bool tanka : {false, true})
        {
            SCOPED_TRACE(testing::Message() << nacin << tanka);
            m_podaci.SetFabrickeVrednosti();
            // An unknown item has no diameter: the dots keep their least radius.
            if (tanka) m_podaci.m_strOblikovanjePoprecne = L"?";
            auto p = Napravi(4, nacin);
            const auto pozivi = Pozivi(*p);
            const auto e = Elipse(pozivi);
            ASSERT_FALSE(e.empty());
            for (const auto& c : e)
            {
                ASSERT_EQ(2u, c.points.size());
                EXPECT_GE(c.points[1].x - c.points[0].x, 5);
                EXPECT_GE(c.points[1].y - c.points[0].y, 5);
            }
            // No outline on the dots.
            EXPECT_TRUE(
                std::all_of(e.begin(), e.end(), [](const auto& c) { return c.pen.lopnStyle == PS_NULL; }));
        }
}

TEST_F(PregledStepenistaTest, InputPagesDrawOnlyOnThePagesWithBars)
{
    const COLORREF sipka = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    const auto saSipkom = [&](const std::vector<gfx::SOutputCall>& pozivi)
    {
        return std::count_if(pozivi.begin(), pozivi.end(),
                             [&](const auto& c) { return c.name == "Polyline" && c.pen.lopnColor == sipka; });
    };
    for (int strana : {1, 2, 3, 4})
        for (int nacin : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << strana << " " << nacin);
            auto p = Napravi(strana, nacin);
            const bool bars = strana == 2 || strana == 3 || (strana == 4 && nacin == 1);
            EXPECT_EQ(bars, saSipkom(Pozivi(*p)) > 0);
        }
}

TEST_F(PregledStepenistaTest, TheTypicalAndTheEnteredStairPaint)
{
    // An entered stair other than the typical one, through the pages' setters.
    EXPECT_EQ(1, m_podaci.SetBrojStepenika(8));
    m_podaci.SetDebljinaPloce(0.2);
    for (int nacin : {0, 1})
        for (int strana : {1, 2, 3, 4})
        {
            SCOPED_TRACE(testing::Message() << strana << " " << nacin);
            auto p = Napravi(strana, nacin);
            const std::string ime = "elementwizards_stair_preview_" + std::to_string(strana) +
                                    (nacin ? "_entered.png" : "_typical.png");
            Sacuvaj(*p, ime.c_str());
            const SnimakProzora slika(p->m_hWnd);
            const COLORREF obris = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
            // The outline's ink lies inside the view, clear of its outer band.
            EXPECT_GT(slika.Broj(obris, RECT{10, 10, kSirina - 10, kVisina - 10}), 100);
            EXPECT_EQ(slika.Broj(obris, RECT{0, 0, kSirina, kVisina}),
                      slika.Broj(obris, RECT{5, 5, kSirina - 5, kVisina - 5}));
        }
}

TEST_F(PregledStepenistaTest, TheDisplayPageShowsItsViews)
{
    const COLORREF obris = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    const auto linija = [&](const std::vector<gfx::SOutputCall>& pozivi)
    {
        return std::count_if(pozivi.begin(), pozivi.end(),
                             [&](const auto& c) { return c.name == "Polyline" && c.pen.lopnColor == obris; });
    };
    auto p = Napravi(5, 0);
    const long obe = linija(Pozivi(*p));
    EXPECT_GT(obe, 0);
    Sacuvaj(*p, "elementwizards_stair_preview_5.png");
    m_podaci.m_bPogledOdozgo = 0;
    const long bocno = linija(Pozivi(*p));
    EXPECT_GT(bocno, 0);
    EXPECT_LT(bocno, obe);
    // The top view alone still shows the series in plan, the main and the transverse ones.
    m_podaci.m_bPogledOdozgo = 1;
    m_podaci.m_bPogledSaStrane = 0;
    const int saArmaturom = Crtanja(Pozivi(*p));
    m_podaci.m_bPrikazArmature = 0;
    const int bezArmature = Crtanja(Pozivi(*p));
    EXPECT_GT(bezArmature, 0);
    EXPECT_GT(saArmaturom, bezArmature);
    m_podaci.m_bPrikazArmature = 1;
    // Both views off: an empty sketch.
    m_podaci.m_bPogledOdozgo = 0;
    EXPECT_EQ(0, Crtanja(Pozivi(*p)));
}

TEST_F(PregledStepenistaTest, APaintLeavesTheDrawingAsItWas)
{
    const auto pozicija = []
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_TRUE(d);
        if (!d) return -1;
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        TOtvoreno<const COplata> oplata(mgr, id);
        EXPECT_TRUE(oplata);
        return oplata ? oplata->GetBrojIskoriscenihPozSipki() : -1;
    };
    const int pre = pozicija();
    auto p = Napravi(4, 1);
    for (int i = 0; i < 3; ++i)
        Pozivi(*p);
    // The display page builds its reinforcement for the pass and applies nothing.
    p->PostaviStranicu(5);
    for (int i = 0; i < 3; ++i)
        Pozivi(*p);
    // The reinforcement of the display page never reaches the formwork.
    EXPECT_EQ(pre, pozicija());
    // Nothing of the drawing is left open by a paint: the document opens for writing.
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    EXPECT_TRUE(d);
    if (d) mgr.closeobj(d);
}
} // namespace
} // namespace PregledStepenistaTests
