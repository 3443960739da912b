// The retaining wall's outline edges sorted into the groups of its four dimension chains.
#include "elementwizards/framework/PodaciWizarda.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace IviceZidaTests
{
namespace
{
// Edge i from (10 i, i) to (10 i + 5, i + 2), or of no length at (10 i, i).
CWizardPotporniZid Zid(std::initializer_list<int> bezDuzine)
{
    CWizardPotporniZid zid;
    for (int i = 0; i < CWizardPotporniZid::kBrojIvica; ++i)
        zid.m_iviceOplate[i] = CDuz2d(CTacka2d(10 * i, i), CTacka2d(10 * i + 5, i + 2));
    for (int i : bezDuzine)
        zid.m_iviceOplate[i] = CDuz2d(CTacka2d(10 * i, i), CTacka2d(10 * i, i));
    return zid;
}

// The edge numbers of a group, read back from the start points.
std::vector<int> Ivice(const OCArray<CDuz>& grupa)
{
    std::vector<int> brojevi;
    for (int k = 0; k < grupa.GetSize(); ++k)
    {
        const int i = static_cast<int>(grupa[k].GetTeme1().GetY());
        EXPECT_EQ(10.0 * i, grupa[k].GetTeme1().GetX());
        EXPECT_EQ(0.0, grupa[k].GetTeme1().GetZ());
        EXPECT_EQ(0.0, grupa[k].GetTeme2().GetZ());
        brojevi.push_back(i);
    }
    return brojevi;
}
} // namespace

TEST(IviceZidaTest, EdgesGoToTheirGroupsInOrder)
{
    struct Slucaj
    {
        const char* opis;
        std::initializer_list<int> bezDuzine;
        std::vector<int> g1, g2, g3, g4;
    };
    const Slucaj slucajevi[] = {
        {"every edge with a length", {}, {0, 1, 2}, {4, 5, 6}, {1, 2, 3, 5}, {7}},
        {"edge 1 without length", {1}, {0, 2}, {4, 5, 6}, {2, 3, 5}, {7}},
        {"edge 5 without length", {5}, {0, 1, 2}, {4, 6}, {1, 2, 3}, {7}},
        {"edges 1 and 5 without length", {1, 5}, {0, 2}, {4, 6}, {2, 3}, {7}},
        // Only edges 1 and 5 are left out for having no length.
        {"every edge without length", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 2}, {4, 6}, {2, 3}, {7}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CWizardPotporniZid zid = Zid(c.bezDuzine);
        // Whatever the arrays held goes first.
        OCArray<CDuz> g1, g2, g3, g4;
        for (OCArray<CDuz>* g : {&g1, &g2, &g3, &g4})
            g->Add(CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6)));
        zid.DajIviceZaKotiranje(g1, g2, g3, g4);
        EXPECT_EQ(c.g1, Ivice(g1));
        EXPECT_EQ(c.g2, Ivice(g2));
        EXPECT_EQ(c.g3, Ivice(g3));
        EXPECT_EQ(c.g4, Ivice(g4));
    }
}

TEST(IviceZidaTest, EdgeNumbersOutsideTheOutlineLeaveTheSegment)
{
    const CWizardPotporniZid zid = Zid({});
    for (int tip : {-1, 8})
    {
        CDuz2d d(CTacka2d(7, 7), CTacka2d(8, 8));
        zid.GetEdge(d, tip);
        EXPECT_EQ(7.0, d.GetTeme1().GetX()) << tip;
    }
    CDuz2d d;
    zid.GetEdge(d, 7);
    EXPECT_EQ(70.0, d.GetTeme1().GetX());
    zid.GetEdge(d, 0);
    EXPECT_EQ(0.0, d.GetTeme1().GetX());
}
} // namespace IviceZidaTests
