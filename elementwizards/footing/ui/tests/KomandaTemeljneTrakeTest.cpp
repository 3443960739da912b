// The strip footing's placement jig: its prompt, no change for the same point, the outlines of
// the sections that are on in the colour nearest the dialogs' line colour, nothing when both are
// off, and nothing for a cancel.
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/JigTemeljnaTraka.h"
#include "host/AcEdJig.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace KomandaTemeljneTrakeTests
{
namespace
{
constexpr double u = 0.01;

class KomandaTemeljneTrakeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, u);
        m_w.SetFabrickeVrednosti();
    }
    CWizardTemeljnaTraka m_w;
};
} // namespace

// Each pair of switches with the outlines the jig draws: the cross section's and the three of
// the side view, whatever the formwork switch says; the cross section from the point, the side
// view to its right.
TEST_F(KomandaTemeljneTrakeTest, ThePlacementJig)
{
    gEntDrawSett.getW().m_Dijalog.m_NormalnaLinija = 0x0000FF;
    struct SRed
    {
        bool poprecni, poduzni, oplata;
        // Segments: seven of the cross section, three of each side-view outline.
        size_t linija;
    };
    for (const SRed& r : {SRed{true, true, false, 16}, SRed{true, false, true, 7},
                          SRed{false, true, false, 9}, SRed{false, false, true, 0}})
    {
        SCOPED_TRACE(std::to_string(r.poprecni) + std::to_string(r.poduzni));
        m_w.m_bPrikaziPoprecniPresek = r.poprecni;
        m_w.m_bPrikaziPoduzniPresek = r.poduzni;
        m_w.m_bPrikaziOplatu = r.oplata;
        CJigTemeljnaTraka jig(&m_w);
        host::TakeJigDrawings();
        Answer({L"drag 10,10", L"drag 10,10", L"drag 20,10", L"pt 20,10"});
        CTacka t;
        ASSERT_TRUE(PokreniJig(jig, t));
        EXPECT_EQ(std::wstring(L"\nTacka: "), jig.dispPrompt());
        EXPECT_NEAR(20, t.GetX(), 1e-9);
        EXPECT_NEAR(10, t.GetY(), 1e-9);
        const auto crtezi = host::TakeJigDrawings();
        // The second drag to the same point changed nothing.
        ASSERT_EQ(2u, crtezi.size());
        ASSERT_EQ(r.linija, crtezi.back().size());
        std::set<int> boje;
        double xMin = 1e9, xMax = -1e9, yMin = 1e9;
        for (const auto& p : crtezi.back())
        {
            boje.insert(p.color);
            for (const AcGePoint3d& q : p.points)
            {
                xMin = std::min(xMin, q.x);
                xMax = std::max(xMax, q.x);
                yMin = std::min(yMin, q.y);
            }
        }
        if (!r.linija) continue;
        EXPECT_EQ(std::set<int>{1}, boje);
        EXPECT_NEAR(10, yMin, 1e-6);
        if (r.poprecni)
            EXPECT_NEAR(20, xMin, 1e-6);
        else
            EXPECT_GT(xMin, 20 + m_w.m_dSirina / u);
        if (r.poduzni)
            EXPECT_GT(xMax, 20 + (m_w.m_dSirina + m_w.m_dDuzina) / u);
        else
            EXPECT_NEAR(20 + m_w.m_dSirina / u, xMax, 1e-6);
    }
    CJigTemeljnaTraka jig(&m_w);
    Answer({L"cancel"});
    CTacka t;
    EXPECT_FALSE(PokreniJig(jig, t));
}
} // namespace KomandaTemeljneTrakeTests
