// Meshes drawn into a preview in plan, read back from the output calls by pen colour.
#include "gfxcontext/CrtezMreze.h"
#include "testkit/CmndPreview.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <vector>

namespace CrtezMrezeTests
{
using namespace cmnd_preview;

// The calls are told apart by pen colour alone, so the three must differ. The fixture gives the
// first two to the mesh's pens. It sets no pen for kBending, which has to match the colour the
// mesh itself uses for bending lines.
const COLORREF kOutline = RGB(0, 0, 200), kDiagonal = RGB(0, 200, 0), kBending = 0xC0C000;

CPoliLinija2d Box(double x1, double y1, double x2, double y2)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x1, y1), CTacka2d(x2, y2)));
}

// A strip from x1 to x2 over the full height of 60, so strips with a common x1 and x2 tile the
// area without a gap. The bending line crosses it at half height, and its own diagonal rises from
// the lower left to the upper right corner.
CCrtezTableData Sheet(double x1, double x2, bool bending)
{
    CCrtezTableData sheet;
    int err = 0;
    sheet.m_povrsina.PostaviPovrsinu2d(CPovrsina2d(Box(x1, 0, x2, 60), err));
    if (bending)
    {
        CArray<CDuz2d, CDuz2d const&> lines;
        lines.Add(CDuz2d(CTacka2d(x1, 30), CTacka2d(x2, 30)));
        sheet.m_povrsina.PostaviNizDuzijSavijanja2d(lines);
    }
    sheet.m_bDijagonala = true;
    sheet.m_dijagonala1 = CTacka2d(x1, 0);
    sheet.m_dijagonala2 = CTacka2d(x2, 60);
    return sheet;
}

class CrtezMrezeTest : public CmndPreviewTest
{
protected:
    CrtezMrezeTest()
    {
        m_mesh.m_olovka.m_crBoja = kOutline;
        m_mesh.m_olovkaDijagonale.m_crBoja = kDiagonal;
    }
    // The calls of each pen colour.
    std::vector<gfx::SOutputCall> Calls(COLORREF colour)
    {
        std::vector<gfx::SOutputCall> out;
        // Draws the mesh anew whenever it is called, so a change to m_mesh between two calls shows
        // in the next result, and two colours asked for in a row come from two passes.
        for (gfx::SOutputCall const& c : OutputCallsOfPass(*preview, [&]() { m_mesh.Crtaj(Gc()); }))
            if (c.pen.lopnColor == colour) out.push_back(c);
        return out;
    }
    CPoint Device(double x, double y) { return Gc()->ToDevice(CTacka2d(x, y)); }
    // Direction matters: the call has to start at a and end at b. Both are device points, so they
    // can be compared exactly.
    void ExpectSegment(gfx::SOutputCall const& c, CPoint a, CPoint b)
    {
        ASSERT_GE(c.points.size(), 2u);
        EXPECT_EQ(CPoint(c.points.front().x, c.points.front().y), a);
        EXPECT_EQ(CPoint(c.points.back().x, c.points.back().y), b);
    }

    CCrtezMreze m_mesh;
};

// The diagonal setting counts only for kind 1: 0 is the rising diagonal, 1 the falling one, 2
// none. Kind 0 ignores it and draws the rising one even when it is 1.
TEST_F(CrtezMrezeTest, ASheetIsItsRectangleAndTheChosenDiagonal)
{
    m_mesh.m_dSirina = 40;
    m_mesh.m_dVisina = 20;
    struct
    {
        int kind, diagonal;
        bool drawn;
        CPoint from, to;
    } cases[] = {
        {0, 1, true, Device(0, 0), Device(40, 20)}, // kind 0 always the first
        {1, 0, true, Device(0, 0), Device(40, 20)},
        {1, 1, true, Device(0, 20), Device(40, 0)},
        {1, 2, false, {}, {}},
    };
    for (auto const& c : cases)
    {
        m_mesh.m_eTip = c.kind;
        m_mesh.m_nDijagonala = c.diagonal;
        // A single sheet's rectangle comes out as four separate calls, one for each side. In the
        // tiled area below a whole contour is one call.
        EXPECT_EQ(Calls(kOutline).size(), 4u) << c.kind << c.diagonal;
        auto diagonals = Calls(kDiagonal);
        ASSERT_EQ(diagonals.size(), c.drawn ? 1u : 0u) << c.kind << c.diagonal;
        if (c.drawn) ExpectSegment(diagonals[0], c.from, c.to);
    }
    m_mesh.m_dSirina = m_mesh.m_dVisina = 0;
    m_mesh.m_eTip = 0;
    // A sheet without width and height leaves no outline, not four lines of no length.
    EXPECT_TRUE(Calls(kOutline).empty());
    // Kinds that draw nothing.
    m_mesh.m_dSirina = 40;
    for (int kind : {2, 9})
    {
        m_mesh.m_eTip = kind;
        EXPECT_TRUE(Calls(kOutline).empty() && Calls(kDiagonal).empty()) << kind;
    }
}

TEST_F(CrtezMrezeTest, ATiledAreaDrawsItsOutlineHolesSheetsAndBendingLinesOnce)
{
    int err = 0;
    // The hole is 20 by 20 around the centre (50, 30), so it lies across the joint of the two
    // sheets at x = 50.
    CPovrsina2d area(Box(0, 0, 100, 60), err);
    area.DodajRupu(Box(40, 20, 60, 40));
    m_mesh.m_povrsinaPO = CPovrsina3d(area, CTransform());
    m_mesh.m_table.Add(Sheet(0, 50, true));
    m_mesh.m_table.Add(Sheet(50, 100, false));
    m_mesh.m_eTip = 4;
    m_mesh.m_bCrtajTable = true;
    m_mesh.m_bPoplocana = true;

    // Outline, hole and two sheet contours; each sheet's diagonal; one bending line, dotted.
    EXPECT_EQ(Calls(kOutline).size(), 4u);
    auto diagonals = Calls(kDiagonal);
    ASSERT_EQ(diagonals.size(), 2u);
    ExpectSegment(diagonals[1], Device(50, 0), Device(100, 60));
    auto bending = Calls(kBending);
    ASSERT_EQ(bending.size(), 1u);
    // The line reaches x = 50 although the hole begins at x = 40: a sheet's bending line is drawn
    // in full, unlike the area's diagonal below, which stops at the hole.
    ExpectSegment(bending[0], Device(0, 30), Device(50, 30));
    // The style word can carry end cap and join bits too, so it is masked before the comparison.
    EXPECT_NE(bending[0].pen.lopnStyle & PS_STYLE_MASK, (UINT)PS_SOLID);

    // One diagonal across the area in place of the sheets' own.
    m_mesh.m_bDijagonalaOblasti = 1;
    EXPECT_EQ(Calls(kOutline).size(), 4u);
    diagonals = Calls(kDiagonal);
    // The diagonal follows y = 0.6 * x, enters the hole at (40, 24) and leaves it at (60, 36). The
    // pieces on either side are equally long, and the first one is expected.
    ASSERT_EQ(diagonals.size(), 1u);
    // The area's own diagonal, its longest piece inside: up to the hole.
    ExpectSegment(diagonals[0], Device(0, 0), Device(40, 24));

    // Not tiled: the outline alone.
    m_mesh.m_bPoplocana = false;
    m_mesh.m_bDijagonalaOblasti = 0;
    // Two calls, the outer contour and the hole. The sheets stay in m_table, but m_bPoplocana
    // keeps their contours, diagonals and bending lines out.
    EXPECT_EQ(Calls(kOutline).size(), 2u);
    EXPECT_TRUE(Calls(kDiagonal).empty());
    EXPECT_TRUE(Calls(kBending).empty());
}
} // namespace CrtezMrezeTests
