// Tiling areas with mesh sheets: refused grids, the single sheet, the frame, the progress phases,
// the clean-up passes, the zigzag layout and whole slabs checked sheet by sheet.
#include "AreaPicture.h"
#include "KernelTestHelpers.h"
#include "s3convert/kernel/ClTablaBase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// What the progress callbacks saw: one entry per phase, its text, range and steps, and whether
// it was closed.
struct Phase
{
    std::string text;
    int range = 0;
    int steps = 0;
    bool ended = false;
};
std::vector<Phase> g_phases;
int g_strayCalls = 0;

void OnStart(char const* text, int range)
{
    if (!g_phases.empty() && !g_phases.back().ended) ++g_strayCalls;
    g_phases.push_back({text, range, 0, false});
}
void OnStep()
{
    if (g_phases.empty() || g_phases.back().ended)
        ++g_strayCalls;
    else
        ++g_phases.back().steps;
}
void OnEnd()
{
    if (g_phases.empty() || g_phases.back().ended)
        ++g_strayCalls;
    else
        g_phases.back().ended = true;
}

struct TileArgs
{
    double a = 10, b = 10, c = 1, d = 1;
    bool zigzag = false;
    KernelVector start{};
    double angle = 0;
    double T = 0;
    bool autoAdjust = false;
    int mode = 0;
};

int Tile(EntPov const& area, TileArgs const& t, ClCppArray<ClTablaBase>& out)
{
    g_phases.clear();
    g_strayCalls = 0;
    return area.Tile(t.a, t.b, t.c, t.d, t.zigzag, t.start, t.angle, t.T, t.autoAdjust, t.mode, OnStart,
                     OnStep, OnEnd, out);
}

EntPov Area(PolyLine const& outline, std::vector<PolyLine> const& holes = {})
{
    EntPov area;
    area.Outline() = outline;
    for (PolyLine const& h : holes)
        EXPECT_EQ(area.AddHole(h), 1);
    return area;
}

KernelBox2d Box(EntPov const& e)
{
    KernelBox2d box;
    e.GetBoundingBox(box);
    return box;
}

bool InArea(EntPov const& area, KernelPoint p)
{
    if (area.Outline().ClassifyPoint(p) == 0) return false;
    for (int i = 0; i < area.Holes().GetSize(); ++i)
        if (area.Holes()[i].ClassifyPoint(p) == 1) return false;
    return true;
}

std::vector<ClTablaBase> ToVector(ClCppArray<ClTablaBase> const& list)
{
    std::vector<ClTablaBase> v;
    for (int i = 0; i < list.GetSize(); ++i)
        v.push_back(list[i]);
    return v;
}

// The sheets that came from grid column i.
std::vector<ClTablaBase> OfColumn(ClCppArray<ClTablaBase> const& list, int column)
{
    std::vector<ClTablaBase> v;
    for (ClTablaBase const& s : ToVector(list))
        if (s.GetColumn() == column) v.push_back(s);
    return v;
}

// Every sheet inside the area, the area covered (sampled), an intact sheet starting at its origin
// mapped back to the caller's frame, and for the straight layout the sheets in block order.
void CheckTiling(EntPov const& area, TileArgs const& t, ClCppArray<ClTablaBase> const& sheets,
                 char const* what)
{
    const double cs = std::cos(t.angle), sn = std::sin(t.angle);
    for (ClTablaBase const& s : ToVector(sheets))
    {
        EXPECT_TRUE(s.Outline().IsInsideArea(area))
            << what << ": sheet " << s.GetColumn() << "/" << s.GetRow();
        if (s.IsCut() == 0)
        {
            const KernelPoint o = s.GetOrigin();
            EXPECT_TRUE(Near({s.Outline().Vertex(0).x, s.Outline().Vertex(0).y},
                             t.start.x + cs * o.x - sn * o.y, t.start.y + sn * o.x + cs * o.y, 1e-6))
                << what;
        }
    }
    const KernelBox2d box = Box(area);
    int uncovered = 0;
    for (int i = 1; i < 40; ++i)
        for (int j = 1; j < 40; ++j)
        {
            const KernelPoint p{box.x1 + (box.x2 - box.x1) * i / 40.0, box.y1 + (box.y2 - box.y1) * j / 40.0};
            if (!InArea(area, p)) continue;
            bool covered = false;
            for (int k = 0; k < sheets.GetSize() && !covered; ++k)
                covered = InArea(sheets[k], p);
            uncovered += !covered;
        }
    EXPECT_EQ(uncovered, 0) << what << ": sample points outside every sheet";
    if (t.zigzag) return;
    // Blocks: up-right, up-left, down-right, down-left; each growing outward row by row.
    auto key = [](ClTablaBase const& s)
    {
        const int r = s.GetRow(), c = s.GetColumn();
        return std::make_tuple((r < 0) * 2 + (c < 0), std::abs(r), std::abs(c));
    };
    for (int i = 1; i < sheets.GetSize(); ++i)
        EXPECT_LE(key(sheets[i - 1]), key(sheets[i])) << what << ": sheet " << i << " out of block order";
}

void SavePicture(EntPov const& area, ClCppArray<ClTablaBase> const& sheets, std::string const& name)
{
    AreaPicture picture(area, EntPov());
    for (ClTablaBase const& s : ToVector(sheets))
        picture.Sheet(s, s.IsCut() != 0, std::to_string(s.GetColumn()) + "/" + std::to_string(s.GetRow()));
    EXPECT_TRUE(picture.Save("tile_" + name));
}

bool SameSheets(ClCppArray<ClTablaBase> const& x, ClCppArray<ClTablaBase> const& y)
{
    if (x.GetSize() != y.GetSize()) return false;
    for (int i = 0; i < x.GetSize(); ++i)
        if (!SameArea(x[i], y[i]) || x[i].GetColumn() != y[i].GetColumn() || x[i].GetRow() != y[i].GetRow() ||
            x[i].IsCut() != y[i].IsCut() || !Near(x[i].GetOrigin(), y[i].GetOrigin().x, y[i].GetOrigin().y))
            return false;
    return true;
}
} // namespace

TEST(KernelTile, RefusesGridsThatWouldNotEnd)
{
    const EntPov slab = Area(Rectangle(0, 0, 100, 60));
    struct Case
    {
        const char* what;
        EntPov area;
        double a, b, c, d;
    };
    const Case cases[] = {
        {"sheet no wider than its overlap", slab, 10, 10, 10, 1},
        {"sheet no higher than its overlap", slab, 10, 10, 1, 10},
        {"pitch at the tolerance", slab, 10, 10, 10 - 1e-4, 1},
        {"sizes of nothing (a position without sizes)", slab, 0, 0, 0, 0},
        {"negative sizes", slab, -5, 10, 0, 0},
        {"not a number", slab, std::nan(""), 10, 0, 0},
        {"one axis past a million cells", Area(Rectangle(0, 0, 1e9, 5)), 10, 10, 1, 1},
        {"rows times columns past a million", Area(Rectangle(0, 0, 20000, 20000)), 10, 10, 1, 1},
    };
    for (Case const& c : cases)
    {
        ClCppArray<ClTablaBase> sheets;
        ClTablaBase kept;
        kept.SetRectangle(1, 1, {0, 0}, 5, 5);
        sheets.SetAtGrow(0, kept);
        TileArgs t;
        std::tie(t.a, t.b, t.c, t.d) = std::tie(c.a, c.b, c.c, c.d);
        EXPECT_EQ(Tile(c.area, t, sheets), 0) << c.what;
        EXPECT_EQ(sheets.GetSize(), 1) << c.what;
        EXPECT_TRUE(g_phases.empty()) << c.what;
    }
    // Just inside the largest grid it tiles.
    ClCppArray<ClTablaBase> sheets;
    TileArgs t;
    EXPECT_EQ(Tile(Area(Rectangle(0, 0, 100, 100)), t, sheets), 1);
    EXPECT_GT(sheets.GetSize(), 0);
}

TEST(KernelTile, SingleSheet)
{
    const EntPov rect = Area(Rectangle(5, 3, 15, 13));
    struct Case
    {
        const char* what;
        KernelVector start;
        bool zigzag;
        bool single;
        int cells; // of the grid laid, when not single
    };
    const Case cases[] = {
        {"start at the lower-left corner", {5, 3, 0}, false, true, 0},
        {"start at the centre", {10, 8, 0}, false, false, 4},
        // Two columns left; rows: two down from b/2, none up, each count then grown by two.
        {"zigzag from the upper-right corner", {15, 13, 0}, true, false, 12},
    };
    for (Case const& c : cases)
    {
        TileArgs t;
        t.start = c.start;
        t.zigzag = c.zigzag;
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(rect, t, sheets), 1) << c.what;
        CheckTiling(rect, t, sheets, c.what);
        if (c.single)
        {
            ASSERT_EQ(sheets.GetSize(), 1) << c.what;
            EXPECT_EQ(sheets[0].GetColumn(), 0);
            EXPECT_EQ(sheets[0].GetRow(), 0);
            EXPECT_EQ(sheets[0].IsCut(), 0);
            EXPECT_TRUE(Near(sheets[0].GetOrigin(), 0, 0));
            EXPECT_TRUE(SamePolyLine(sheets[0].Outline(), Rectangle(5, 3, 15, 13)));
            EXPECT_TRUE(g_phases.empty()) << c.what;
        }
        else
        {
            ASSERT_FALSE(g_phases.empty()) << c.what;
            EXPECT_EQ(g_phases[0].text, "Phase 1/6");
            EXPECT_EQ(g_phases[0].range, c.cells) << c.what;
            EXPECT_EQ(g_phases.back().text, "Phase 4/6");
            EXPECT_GT(sheets.GetSize(), 1) << c.what;
        }
    }
}

TEST(KernelTile, Frame)
{
    const EntPov slab =
        Area(Poly({{0, 0}, {37, 0}, {37, 12}, {20, 25}, {0, 25}, {0, 0}}), {Rectangle(5, 5, 12, 9)});
    const EntPov before = slab;
    TileArgs t;
    t.c = 2;
    t.d = 1.5;
    t.start = {3, 4, 0};

    // Start mode 2 at angle exactly 0 is start mode 0 turned by pi.
    ClCppArray<ClTablaBase> mode2, turned;
    t.mode = 2;
    ASSERT_EQ(Tile(slab, t, mode2), 1);
    t.mode = 0;
    t.angle = kPi;
    ASSERT_EQ(Tile(slab, t, turned), 1);
    EXPECT_TRUE(SameSheets(mode2, turned));
    CheckTiling(slab, t, turned, "turned by pi");
    t.mode = 2;
    t.angle = 1e-12;
    ClCppArray<ClTablaBase> nearZero;
    ASSERT_EQ(Tile(slab, t, nearZero), 1);
    EXPECT_FALSE(SameSheets(mode2, nearZero)) << "only an angle of exactly 0 is turned";

    for (int mode = 0; mode < 4; ++mode)
        for (bool zigzag : {false, true})
        {
            t.mode = mode;
            t.zigzag = zigzag;
            t.angle = kPi / 6;
            ClCppArray<ClTablaBase> sheets;
            ASSERT_EQ(Tile(slab, t, sheets), 1);
            const std::string what = "30 degrees, mode " + std::to_string(mode) + (zigzag ? ", zigzag" : "");
            CheckTiling(slab, t, sheets, what.c_str());
        }
    EXPECT_TRUE(SameArea(slab, before)) << "the input area is left alone";
}

TEST(KernelTile, ProgressPhases)
{
    const EntPov slab = Area(Rectangle(0, 0, 47, 31), {Rectangle(20, 10, 26, 15)});
    struct Case
    {
        double T;
        bool autoAdjust, zigzag;
        std::vector<std::string> phases;
    };
    const Case cases[] = {
        {0, false, false, {"Phase 1/6", "Phase 4/6"}},
        {1e-4, false, false, {"Phase 1/6", "Phase 4/6"}},
        {2e-4, false, false, {"Phase 1/6", "Phase 2/6", "Phase 4/6"}},
        {-2, false, true, {"Phase 1/6", "Phase 2/6", "Phase 4/6"}},
        {0, true, false, {"Phase 1/6", "Phase 3/6", "Phase 4/6"}},
        {2, true, true, {"Phase 1/6", "Phase 2/6", "Phase 3/6", "Phase 4/6"}},
    };
    for (Case const& c : cases)
    {
        TileArgs t;
        t.T = c.T;
        t.autoAdjust = c.autoAdjust;
        t.zigzag = c.zigzag;
        t.start = {-0.5, 0.5, 0};
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(slab, t, sheets), 1);
        const std::string what = "T " + std::to_string(c.T) + (c.autoAdjust ? " auto" : "");
        std::vector<std::string> texts;
        for (Phase const& p : g_phases)
        {
            texts.push_back(p.text);
            EXPECT_EQ(p.steps, p.range) << what << " " << p.text;
            EXPECT_TRUE(p.ended) << what << " " << p.text;
        }
        EXPECT_EQ(texts, c.phases) << what;
        EXPECT_EQ(g_strayCalls, 0) << what;
        ASSERT_GE(g_phases.size(), 2u);
        // Phase 1 counts grid rectangles, the later ones the sheets laid.
        EXPECT_EQ(g_phases[1].range, g_phases.back().range);
    }
    // No callbacks at all is fine too.
    ClCppArray<ClTablaBase> sheets;
    EXPECT_EQ(slab.Tile(10, 10, 1, 1, true, {}, 0.3, 1, true, 1, nullptr, nullptr, nullptr, sheets), 1);
    EXPECT_GT(sheets.GetSize(), 0);
}

TEST(KernelTile, CleanUpPasses)
{
    // Sheets 10 x 10 overlapping by 1: columns start at 0, 9, 18 ..; a slab 10 high is one row.
    struct Case
    {
        const char* what;
        double width;
        double T;
        bool zigzag, autoAdjust;
        int count;
        int column;    // the sheet looked at (-1: none)
        double x1, x2; // its box along x, when it is there
        int cut;
        bool columnThere; // whether the sheet of that column is there
    };
    const Case cases[] = {
        {"remainder within T past a column: dropped, the neighbour shifted", 19.5, 1, false, false, 2, 1, 9.5,
         19.5, 0, true},
        {"the remainder's column is gone", 19.5, 1, false, false, 2, 2, 0, 0, 0, false},
        {"T of 0: the remainder stays", 19.5, 0, false, false, 3, 2, 18, 19.5, 1, true},
        {"remainder past T: it stays", 20.5, 1, false, false, 3, 2, 18, 20.5, 1, true},
        {"zigzag: never merged sideways", 19.5, 1, true, false, 3, 2, 18, 19.5, 1, true},
        {"narrower than the overlap and thinner than T: removed", 18.5, 1, false, false, 2, 2, 0, 0, 0,
         false},
        {"narrower than the overlap, covered by its neighbour: removed without T", 18.5, 0, false, false, 2,
         2, 0, 0, 0, false},
        {"auto: 0.6 a becomes 0.6667 a", 15, 0, false, true, 2, 1, 15 - 6.667, 15, 1, true},
        {"auto: exactly 0.5 a keeps the full width (clipped back to 0.5 a)", 14, 0, false, true, 2, 1, 9, 14,
         1, true},
        {"auto: just over 0.5 a becomes 0.6667 a", 14.1, 0, false, true, 2, 1, 14.1 - 6.667, 14.1, 1, true},
        {"auto: over 0.75 a: a whole sheet, moved back over its neighbour", 17, 0, false, true, 2, 1, 7, 17,
         0, true},
        {"auto: a cut sheet grown under its neighbour is dropped by the coverage pass", 18.5, 0, false, true,
         2, 2, 0, 0, 0, false},
        {"intact sheets stay", 19, 0, false, true, 2, 1, 9, 19, 0, true},
    };
    for (Case const& c : cases)
    {
        const EntPov slab = Area(Rectangle(0, 0, c.width, 10));
        TileArgs t;
        t.T = c.T;
        t.zigzag = c.zigzag;
        t.autoAdjust = c.autoAdjust;
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(slab, t, sheets), 1) << c.what;
        EXPECT_EQ(sheets.GetSize(), c.count) << c.what;
        const std::vector<ClTablaBase> of = OfColumn(sheets, c.column);
        ASSERT_EQ(of.size(), c.columnThere ? 1u : 0u) << c.what;
        if (c.columnThere)
        {
            const KernelBox2d box = Box(of[0]);
            EXPECT_NEAR(box.x1, c.x1, 1e-9) << c.what;
            EXPECT_NEAR(box.x2, c.x2, 1e-9) << c.what;
            EXPECT_EQ(of[0].IsCut(), c.cut) << c.what;
        }
        if (c.T == 0) CheckTiling(slab, t, sheets, c.what);
    }
}

TEST(KernelTile, ZigzagLayout)
{
    TileArgs t;
    t.zigzag = true;
    // A grid that begins well left of the area: its first columns hold nothing.
    {
        const EntPov slab = Area(Rectangle(0, 0, 10, 10));
        TileArgs far = t;
        far.start = {-30, 0, 0};
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(slab, far, sheets), 1);
        ASSERT_FALSE(g_phases.empty());
        EXPECT_EQ(g_phases[0].steps, g_phases[0].range) << "every rectangle placed, the empty ones too";
        for (int column : {0, 1, 2})
            EXPECT_TRUE(OfColumn(sheets, column).empty()) << column;
        CheckTiling(slab, far, sheets, "empty columns");
    }
    // A horizontal bottom edge and short columns: every column starts at that edge.
    {
        const EntPov slab = Area(Poly({{0, 0}, {40, 0}, {40, 8}, {0, 9.5}, {0, 0}}));
        TileArgs low = t;
        low.start = {0, -3, 0};
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(slab, low, sheets), 1);
        for (int column = 0; column < 5; ++column)
        {
            const std::vector<ClTablaBase> of = OfColumn(sheets, column);
            ASSERT_FALSE(of.empty()) << column;
            EXPECT_TRUE(std::any_of(of.begin(), of.end(),
                                    [](ClTablaBase const& s)
                                    { return std::fabs(s.GetOrigin().y - 3) < 1e-9; }))
                << "column " << column << " starts at the bottom edge";
        }
        CheckTiling(slab, low, sheets, "sloped top");
    }
    // Two tall columns, the height two pitches plus an overlap: the joints stay apart.
    {
        TileArgs big = t;
        big.a = 215;
        big.b = 455;
        big.c = 15;
        big.d = 30;
        const double stepY = big.b - big.d;
        const EntPov slab = Area(Rectangle(0, 0, 400, 2 * stepY + big.d));
        ClCppArray<ClTablaBase> sheets;
        ASSERT_EQ(Tile(slab, big, sheets), 1);
        const std::vector<ClTablaBase> first = OfColumn(sheets, 0), second = OfColumn(sheets, 1);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        const double gap = std::fmod(std::fabs(second[0].GetOrigin().y - first[0].GetOrigin().y), stepY);
        EXPECT_GT(gap, big.d + 10);
        EXPECT_LT(gap, stepY - big.d - 10);
        // Both plain candidates fall on column 0's joints: the slab's bottom lies half a sheet
        // inside column 1's lowest sheet.
        EXPECT_TRUE(std::any_of(second.begin(), second.end(),
                                [&](ClTablaBase const& s)
                                { return std::fabs(s.GetOrigin().y + big.b / 2) < 1e-9; }));
        CheckTiling(slab, big, sheets, "two tall columns");
        // The first count found rows 0 and 1 up and row -1 down; the second column's phase drifts.
        bool beyond = false;
        for (ClTablaBase const& s : ToVector(sheets))
            beyond = beyond || s.GetRow() >= 2 || s.GetRow() <= -2;
        EXPECT_TRUE(beyond) << "rows past the first counts receive sheets";
    }
}

TEST(KernelTile, Slabs)
{
    const double r = 1000;
    struct Case
    {
        const char* name;
        EntPov area;
        KernelVector start;
    };
    const Case cases[] = {
        {"l_slab",
         Area(Poly({{0, 0}, {1200, 0}, {1200, 500}, {600, 500}, {600, 900}, {0, 900}, {0, 0}}),
              {Rectangle(200, 200, 350, 300), Rectangle(800, 100, 950, 250)}),
         {0, 0, 0}},
        {"sloped_slab", Area(Poly({{0, 0}, {1000, 0}, {1000, 400}, {0, 700}, {0, 0}})), {0, 0, 0}},
        {"round_slab", Area(Poly({{-r, 0}, Arc(-1), {r, 0}, Arc(-1), {-r, 0}})), {-r, -r, 0}},
        {"slab_10x6", Area(Rectangle(0, 0, 1000, 600)), {0, 0, 0}},
    };
    for (Case const& c : cases)
        for (bool zigzag : {false, true})
        {
            TileArgs t;
            t.a = 215;
            t.b = 455;
            t.c = 15;
            t.d = 30;
            t.zigzag = zigzag;
            t.autoAdjust = zigzag;
            t.start = c.start;
            const EntPov before = c.area;
            ClCppArray<ClTablaBase> sheets;
            ASSERT_EQ(Tile(c.area, t, sheets), 1) << c.name;
            const std::string what = std::string(c.name) + (zigzag ? " zigzag" : "");
            CheckTiling(c.area, t, sheets, what.c_str());
            EXPECT_TRUE(SameArea(c.area, before)) << what;
            if (!zigzag) SavePicture(c.area, sheets, c.name);
            if (std::string(c.name) == "slab_10x6" && !zigzag)
            {
                // By hand: ceil((X - c) / (a - c)) sheets per axis.
                const int columns = (int)std::ceil((1000 - 15) / 200.0),
                          rows = (int)std::ceil((600 - 30) / 425.0);
                EXPECT_EQ(sheets.GetSize(), columns * rows);
            }
        }
}
