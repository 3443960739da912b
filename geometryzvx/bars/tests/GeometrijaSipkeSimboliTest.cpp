/*
 * Checks the lines drawn as symbols on a bar: the thread of a coupler at either end and the
 * triangles that mark layers. The drawing methods fill an array of polylines, which Linije2d
 * compares one by one with expected lines, so the order of drawing is tested too. Most cases use
 * Prava1000, a bar of length 1000 along x, where positions along the bar are read as x and
 * sideways offsets as y. The default place of the layer symbol is checked as a fraction of the
 * bar's length.
 */
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace GeometrijaSipkeSimboliTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

struct SLinija
{
    double x1, y1, x2, y2;
};

// Every polyline is one line in the XY plane, as listed.
testing::AssertionResult Linije2d(OCArray<CPoliLinija3d> const& out, std::vector<SLinija> const& ocekivane)
{
    // Sizes must agree before the loop, which indexes both lists with the same i.
    if (out.GetSize() != (int)ocekivane.size())
        return testing::AssertionFailure() << out.GetSize() << " polylines, not " << ocekivane.size();
    for (int i = 0; i < out.GetSize(); i++)
    {
        SLinija const& l = ocekivane[i];
        auto r = Cvorovi3d(out[i], {CTacka(l.x1, l.y1, 0), CTacka(l.x2, l.y2, 0)});
        if (!r) return r << " in polyline " << i;
    }
    return testing::AssertionSuccess();
}

CGeometrijaSipke Prava1000()
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(1000, 0, 0)}));
    // The normal along z fixes the drawing plane, so the sides of the symbols lie at plus and
    // minus y.
    g.SetNormala(CVektor::zVektor, tol);
    return g;
}

TEST(GeometrijaSipkeSimboli, ZigzagThread)
{
    OCArray<CPoliLinija3d> out;
    // The leftover polyline must be gone afterwards, as the method replaces the contents of out
    // and does not append.
    out.Add(CPoliLinija3d());
    // The 50 is divided into 4 strokes of 12.5 between the sides at 10 and -10, half the width of
    // 20. The last two lines close the thread across its ends.
    Prava1000().DajPoliLinijeZaCrtanjeNavojaSpojnice(1, 0, 50, 20, 4, out, tol);
    EXPECT_TRUE(Linije2d(out, {{0, 10, 12.5, -10},
                               {12.5, -10, 25, 10},
                               {25, 10, 37.5, -10},
                               {37.5, -10, 50, 10},
                               {0, 10, 0, -10},
                               {50, 10, 50, -10}}));
    // At the end the thread runs back into the bar and the sides swap.
    Prava1000().DajPoliLinijeZaCrtanjeNavojaSpojnice(0, 0, 50, 20, 4, out, tol);
    EXPECT_TRUE(Linije2d(out, {{1000, -10, 987.5, 10},
                               {987.5, 10, 975, -10},
                               {975, -10, 962.5, 10},
                               {962.5, 10, 950, -10},
                               {1000, -10, 1000, 10},
                               {950, -10, 950, 10}}));
    // A count of 1 or less is one stroke.
    Prava1000().DajPoliLinijeZaCrtanjeNavojaSpojnice(1, 0, 50, 20, 0, out, tol);
    EXPECT_TRUE(Linije2d(out, {{0, 10, 50, -10}, {0, 10, 0, -10}, {50, 10, 50, -10}}));
}

TEST(GeometrijaSipkeSimboli, ThreadKinds)
{
    // Kind 1 adds inner lines at half the half-width, 5. Kind 2 widens them from 5 at the bar's
    // end to 10 at x = 50, and kind 3 narrows them from 10 to 5. Kind 7 gives the bare outline.
    const struct
    {
        int vrsta;
        std::vector<SLinija> linije;
    } slucajevi[] = {
        {1,
         {{0, 5, 50, 5},
          {0, -5, 50, -5},
          {0, 10, 50, 10},
          {0, -10, 50, -10},
          {0, 10, 0, -10},
          {50, 10, 50, -10}}},
        {2,
         {{0, 10, 50, 10},
          {0, -10, 50, -10},
          {0, 10, 0, -10},
          {50, 10, 50, -10},
          {0, 5, 50, 10},
          {0, -5, 50, -10}}},
        {3,
         {{0, 10, 50, 10},
          {0, -10, 50, -10},
          {0, 10, 0, -10},
          {50, 10, 50, -10},
          {50, 5, 0, 10},
          {50, -5, 0, -10}}},
        {7, {{0, 10, 50, 10}, {0, -10, 50, -10}, {0, 10, 0, -10}, {50, 10, 50, -10}}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> out;
        Prava1000().DajPoliLinijeZaCrtanjeNavojaSpojnice(1, s.vrsta, 50, 20, 4, out, tol);
        EXPECT_TRUE(Linije2d(out, s.linije)) << s.vrsta;
    }
}

TEST(GeometrijaSipkeSimboli, ThreadLongerThanTheEndSegment)
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 100, 0)}));
    OCArray<CPoliLinija3d> out;
    // The thread of 50 is cut to the first segment's 30 and does not continue round the corner.
    g.DajPoliLinijeZaCrtanjeNavojaSpojnice(1, 7, 50, 20, 4, out, tol);
    EXPECT_TRUE(Linije2d(out, {{0, 10, 30, 10}, {0, -10, 30, -10}, {0, 10, 0, -10}, {30, 10, 30, -10}}));
    // Nothing to draw on a bar without segments or with a thread of no length.
    CGeometrijaSipke().DajPoliLinijeZaCrtanjeNavojaSpojnice(1, 0, 50, 20, 4, out, tol);
    // The array still held four lines, so this also shows that it is cleared when nothing is
    // drawn.
    EXPECT_EQ(0, out.GetSize());
    g.DajPoliLinijeZaCrtanjeNavojaSpojnice(1, 0, 0, 20, 4, out, tol);
    EXPECT_EQ(0, out.GetSize());
}

TEST(GeometrijaSipkeSimboli, DefaultLayerPlace)
{
    // Segments 100, 300, 300: the third is not longer than the second.
    const CGeometrijaSipke g(
        Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 300, 0), CTacka(400, 300, 0)}));
    // The place is 0.3 into the longest segment, the first one when lengths tie: 100 + 0.3 * 300 =
    // 190 out of 700.
    EXPECT_NEAR((100 + 90) / 700.0, g.NagjiPodrazumevaniPolozajZaSimvolSloja(tol), 1e-12);
    EXPECT_NEAR(0.3, Prava1000().NagjiPodrazumevaniPolozajZaSimvolSloja(tol), 1e-12);
    EXPECT_EQ(0.0, CGeometrijaSipke().NagjiPodrazumevaniPolozajZaSimvolSloja(tol));
}

TEST(GeometrijaSipkeSimboli, LayerTriangles)
{
    // Centres are spread evenly about the middle at 500, 11 apart for bases of 10, so two
    // triangles stand at 494.5 and 505.5. Side 0 turns the tip to negative y. A razmak of 4 lifts
    // the base by 2, while -4 leaves it on the bar.
    const struct
    {
        int broj, strana;
        double razmak;
        double yOsnove, yVrha;
        std::vector<double> centri;
    } slucajevi[] = {
        {3, 1, 0, 0, 8, {489, 500, 511}},
        {3, 0, 0, 0, -8, {489, 500, 511}},
        {2, 1, 4, 2, 10, {494.5, 505.5}},
        {1, 1, -4, 0, 8, {500}},
        {0, 1, 0, 0, 8, {}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> out;
        Prava1000().DajPoliLinijeZaCrtanjeSimvolovSlojev(s.broj, 0.5, s.strana, 10, 8, s.razmak, out, tol);
        std::vector<SLinija> linije;
        for (double x : s.centri)
        {
            // Each triangle is three separate lines in this order: up to the tip, down from it,
            // then back along the base.
            linije.push_back({x - 5, s.yOsnove, x, s.yVrha});
            linije.push_back({x, s.yVrha, x + 5, s.yOsnove});
            linije.push_back({x + 5, s.yOsnove, x - 5, s.yOsnove});
        }
        EXPECT_TRUE(Linije2d(out, linije)) << s.broj << " " << s.strana;
    }
}
} // namespace

} // namespace GeometrijaSipkeSimboliTests
