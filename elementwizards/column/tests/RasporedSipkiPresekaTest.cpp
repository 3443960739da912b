// The main bars of a column storey in its section sketch: the counts of every type in and out of
// a wall, the points of each type (the two splice groups together giving all bars), the circle's
// order and steps, and the inset that the sketch scale does not stretch.
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "entitystore/PoprecniPresek.h"
#include "geometryzvx/primitives/Tacka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace RasporedSipkiPresekaTests
{
namespace
{
struct STacka
{
    double x, y;
};

CEtazniStub Etaza(int tip, double hc, double bc, bool uZidu = false)
{
    CEtazniStub e;
    e.m_pPresek.reset(gfnNapraviStubPP(tip));
    e.m_pPresek->m_dHc = hc;
    e.m_pPresek->m_dBc = bc;
    e.m_bUZidu = uZidu;
    e.m_dZastitniSloj = 0.02;
    return e;
}

std::vector<STacka> Tacke(const CPoprecniPresek& p)
{
    std::vector<STacka> r;
    for (int i = 0; i < p.BrojPreseka(); ++i)
        r.push_back({p.GetPresek(i).GetX(), p.GetPresek(i).GetY()});
    return r;
}

bool IsteTacke(std::vector<STacka> a, std::vector<STacka> b)
{
    const auto manja = [](const STacka& p, const STacka& q)
    {
        return std::round(p.x * 1e6) < std::round(q.x * 1e6) ||
               (std::round(p.x * 1e6) == std::round(q.x * 1e6) &&
                std::round(p.y * 1e6) < std::round(q.y * 1e6));
    };
    std::sort(a.begin(), a.end(), manja);
    std::sort(b.begin(), b.end(), manja);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1e-9 || std::abs(a[i].y - b[i].y) > 1e-9) return false;
    return true;
}

class RasporedSipkiPresekaTest : public ::testing::Test
{
protected:
    RasporedSipkiPresekaTest() : m_m(&m_wizard) { m_m.m_dMetaraPoJedinici = 0.01; }
    CWizardStub m_wizard;
    CStubMaterijalizator m_m;
};

TEST_F(RasporedSipkiPresekaTest, CountsOfEveryTypeAndHalfInAWall)
{
    const struct
    {
        int tip, sve, uZidu;
    } slucajevi[] = {{0, 4, 2}, {1, 6, 3}, {2, 8, 4}, {3, 10, 5}, {4, 12, 6}, {5, 8, 4}, {6, 12, 6}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(c.sve, m_m.BrojSipkiPreseka(Etaza(c.tip, 0.5, 0.4)));
        EXPECT_EQ(c.uZidu, m_m.BrojSipkiPreseka(Etaza(c.tip, 0.5, 0.4, true)));
    }
    // The circle holds its count in Bc; the fraction is dropped.
    EXPECT_EQ(5, m_m.BrojSipkiPreseka(Etaza(7, 0.5, 5.9)));
    EXPECT_EQ(3, m_m.BrojSipkiPreseka(Etaza(7, 0.5, 7, true)));
    CEtazniStub bez;
    bez.m_pPresek.reset();
    EXPECT_EQ(0, m_m.BrojSipkiPreseka(bez));
}

TEST_F(RasporedSipkiPresekaTest, EveryTypeSplitsItsBarsIntoTheTwoGroups)
{
    // Inset o = (0.008 + 0.008 + 0.02) / 0.01 = 3.6 units; p = 100 units per metre.
    const double ds = 0.008, d = 0.016, p = 100;
    for (int tip = 0; tip < 7; ++tip)
    {
        SCOPED_TRACE(tip);
        const CEtazniStub e = Etaza(tip, 0.6, 0.4);
        CPoprecniPresek sve, l1, l2;
        const CTacka c(10, 20, 0);
        const int n = m_m.DodajPresekeSvihSipki(ds, d, e, p, sve, c);
        EXPECT_EQ(m_m.BrojSipkiPreseka(e), n);
        EXPECT_EQ(n, sve.BrojPreseka());
        const int n1 = m_m.DodajPresekeGrupeL1(ds, d, e, p, l1, c),
                  n2 = m_m.DodajPresekeGrupeL2(ds, d, e, p, l2, c);
        EXPECT_EQ(n, n1 + n2);
        std::vector<STacka> obe = Tacke(l1);
        const std::vector<STacka> druga = Tacke(l2);
        obe.insert(obe.end(), druga.begin(), druga.end());
        EXPECT_TRUE(IsteTacke(Tacke(sve), obe));
    }
}

TEST_F(RasporedSipkiPresekaTest, TheCornersOfTypeOneAndTheInsetThatTheScaleLeaves)
{
    const double ds = 0.008, d = 0.016;
    const double o = (ds + d / 2 + 0.02) / 0.01;
    for (double p : {100.0, 200.0})
    {
        SCOPED_TRACE(p);
        const CEtazniStub e = Etaza(0, 0.6, 0.4);
        CPoprecniPresek sve, l1, l2;
        m_m.DodajPresekeSvihSipki(ds, d, e, p, sve, CTacka(0, 0, 0));
        const double ex = 0.6 * p / 2 - o, g = 0.4 * p / 2 - o;
        const std::vector<STacka> t = Tacke(sve);
        ASSERT_EQ(4u, t.size());
        const STacka ocekivano[] = {{-ex, -g}, {ex, -g}, {ex, g}, {-ex, g}};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(ocekivano[i].x, t[i].x, 1e-9);
            EXPECT_NEAR(ocekivano[i].y, t[i].y, 1e-9);
        }
        // In a wall: the top pair with L1, the bottom pair with L2.
        m_m.DodajPresekeGrupeL1(ds, d, e, p, l1, CTacka(0, 0, 0));
        m_m.DodajPresekeGrupeL2(ds, d, e, p, l2, CTacka(0, 0, 0));
        for (const STacka& a : Tacke(l1))
            EXPECT_NEAR(g, a.y, 1e-9);
        for (const STacka& a : Tacke(l2))
            EXPECT_NEAR(-g, a.y, 1e-9);
    }
}

TEST_F(RasporedSipkiPresekaTest, TheCircleStartsOneStepPastTheBottomAndOddCountsSplitEvenly)
{
    const double ds = 0.008, d = 0.016, p = 100;
    const double r = 0.5 * p / 2 - (ds + d / 2 + 0.02) / 0.01;
    CPoprecniPresek sve;
    EXPECT_EQ(6, m_m.DodajPresekeSvihSipki(ds, d, Etaza(7, 0.5, 6), p, sve, CTacka(0, 0, 0)));
    const std::vector<STacka> t = Tacke(sve);
    ASSERT_EQ(6u, t.size());
    EXPECT_NEAR(r * std::cos(-M_PI / 2 + M_PI / 3), t[0].x, 1e-9);
    EXPECT_NEAR(r * std::sin(-M_PI / 2 + M_PI / 3), t[0].y, 1e-9);
    EXPECT_NEAR(0, t[5].x, 1e-9);
    EXPECT_NEAR(-r, t[5].y, 1e-9);

    // Seven bars in a wall: three a group, 60° apart.
    CPoprecniPresek l1, l2;
    const CEtazniStub e = Etaza(7, 0.5, 7, true);
    EXPECT_EQ(3, m_m.DodajPresekeGrupeL1(ds, d, e, p, l1, CTacka(0, 0, 0)));
    EXPECT_EQ(3, m_m.DodajPresekeGrupeL2(ds, d, e, p, l2, CTacka(0, 0, 0)));
    const std::vector<STacka> g = Tacke(l1);
    for (size_t i = 1; i < g.size(); ++i)
    {
        const double ugao = std::atan2(g[i].y, g[i].x) - std::atan2(g[i - 1].y, g[i - 1].x);
        EXPECT_NEAR(M_PI / 3, std::remainder(ugao, 2 * M_PI), 1e-9);
    }
    EXPECT_NEAR(r * std::cos(M_PI / 2 + M_PI / 3), g[0].x, 1e-9);
}
} // namespace
} // namespace RasporedSipkiPresekaTests
