/*
 * Checks offsetting a bar's polyline by one distance per segment, with a length change at each end
 * and a side passed after the distances. An offset that succeeds returns 1, and the nodes, arc or
 * normal are compared with values worked out by hand. A refused one returns 0, and the bar's Dump
 * must equal the text taken before the call. Ofseti supplies equal distances, and Cvorovi reports
 * the first node that differs.
 */
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/tests/DnevnikGresaka.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace GeometrijaSipkeOfsetTests
{
namespace
{
CArray<double, double> Ofseti(int n)
{
    CArray<double, double> a;
    for (int i = 0; i < n; i++)
        a.Add(0.5);
    return a;
}

TEST(GeometrijaSipkeOfset, WrongCountOfDistances)
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0), CTacka(0, 3, 0)}));
    const CString pre = g.Dump();
    // The bar has three segments, so only 3 distances would fit; none, one too few and one too
    // many are each refused.
    for (int n : {0, 2, 4})
    {
        EXPECT_EQ(0, g.OfsetPolilinije(Ofseti(n), 0, 0, 0)) << n;
        EXPECT_EQ(pre, g.Dump()) << n;
    }
}

// The nodes of the bar's polyline within 1e-9.
testing::AssertionResult Cvorovi(CGeometrijaSipke const& g, std::vector<CTacka> const& ocekivani)
{
    CPoliLinija3d const& p = g.GetPoliLinija3d();
    // The counts are compared first so that the loop cannot index ocekivani past its end.
    if (p.BrojCvorova() != (int)ocekivani.size())
        return testing::AssertionFailure() << p.BrojCvorova() << " nodes, not " << ocekivani.size();
    for (int i = 0; i < p.BrojCvorova(); i++)
    {
        auto r = Blizu3d(p.GetCvor(i), ocekivani[i].GetX(), ocekivani[i].GetY(), ocekivani[i].GetZ());
        if (!r) return r << " at node " << i;
    }
    return testing::AssertionSuccess();
}

TEST(GeometrijaSipkeOfset, TowardsTheMiddleInItsPlane)
{
    struct Slucaj
    {
        char const* ime;
        std::vector<CTacka> sipka, ocekivano;
    };
    // A free end moves only square to its segment, while a corner follows both of its segments: in
    // XY (0, 0) goes to (0, 0.5) and (4, 0) to (3.5, 0.5).
    const Slucaj slucajevi[] = {
        {"in XY",
         {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0), CTacka(0, 3, 0)},
         {CTacka(0, 0.5, 0), CTacka(3.5, 0.5, 0), CTacka(3.5, 2.5, 0), CTacka(0, 2.5, 0)}},
        {"in XZ",
         {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 0, 3)},
         {CTacka(0, 0, 0.5), CTacka(3.5, 0, 0.5), CTacka(3.5, 0, 3)}},
        {"raised in YZ",
         {CTacka(7, 0, 0), CTacka(7, 0, 4), CTacka(7, 3, 4)},
         {CTacka(7, 0.5, 0), CTacka(7, 0.5, 3.5), CTacka(7, 3, 3.5)}},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke g(Linije(s.sipka));
        // Taken before the call, because the offset changes g in place and the normal must survive
        // it.
        const CVektor normala = g.GetNormala();
        ASSERT_EQ(1, g.OfsetPolilinije(Ofseti((int)s.sipka.size() - 1), 0, 0, 1)) << s.ime;
        EXPECT_TRUE(Cvorovi(g, s.ocekivano)) << s.ime;
        EXPECT_EQ(tgsPoli, g.GetTip()) << s.ime;
        EXPECT_TRUE(Blizu3d(g.GetNormala(), normala.GetX(), normala.GetY(), normala.GetZ())) << s.ime;
    }
}

TEST(GeometrijaSipkeOfset, ArcsStayArcs)
{
    // A line and a half circle about (4, 0, 2) in the XZ plane.
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)});
    ASSERT_EQ(1, p.DodajSegment(Luk3(CTacka(4, 0, 0), CTacka(6, 0, 2), CTacka(4, 0, 4)), TPL_KRAJ, 0,
                                CToler::gDefltTol));
    CGeometrijaSipke g(p);
    ASSERT_EQ(1, g.OfsetPolilinije(Ofseti(2), 0, 0, 1));
    // The half circle shrinks from radius 2 to 1.5 about the same centre, so its ends move from z
    // = 0 and 4 to 0.5 and 3.5.
    EXPECT_TRUE(Cvorovi(g, {CTacka(0, 0, 0.5), CTacka(4, 0, 0.5), CTacka(4, 0, 3.5)}));
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_LUK3D, g.GetPoliLinija3d().GetSegment(1, duz, luk, CToler::gDefltTol));
    EXPECT_NEAR(1.5, luk.GetRadius(), 1e-9);
    EXPECT_TRUE(Blizu3d(luk.GetCentar(), 4, 0, 2));
}

TEST(GeometrijaSipkeOfset, EndsLengthenedAndShortened)
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0)}));
    // The start runs 1 further out, to x = -1, and the end stops 0.5 short, at y = 2.5 instead of
    // 3.
    ASSERT_EQ(1, g.OfsetPolilinije(Ofseti(2), 1, -0.5, 1));
    EXPECT_TRUE(Cvorovi(g, {CTacka(-1, 0.5, 0), CTacka(3.5, 0.5, 0), CTacka(3.5, 2.5, 0)}));
}

TEST(GeometrijaSipkeOfset, FailedOffsetLeavesTheBar)
{
    // The short middle segment would have to run backwards.
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 1, 0), CTacka(0, 1, 0)}));
    const CString pre = g.Dump();
    CArray<double, double> d;
    for (int i = 0; i < 3; i++)
        d.Add(2);
    // Both neighbours move 2 towards each other across a segment of length 1, which would leave 1
    // - 2 - 2 = -3.
    EXPECT_EQ(0, g.OfsetPolilinije(d, 0, 0, 1));
    EXPECT_EQ(pre, g.Dump());
}

// A ring is refused with a warning and stays as it was.
TEST(GeometrijaSipkeOfset, OnlyPolylineBars)
{
    CGeometrijaSipke krug = Krug(10, 5);
    const CString pre = krug.Dump();
    // An empty log makes the count of 1 below stand for this call's warning alone.
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(0, krug.OfsetPolilinije(Ofseti(2), 0, 0, 0));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Only a polyline bar can be offset"));
    EXPECT_EQ(pre, krug.Dump());
    os::ClearMessageBoxLog();
}
} // namespace

} // namespace GeometrijaSipkeOfsetTests
