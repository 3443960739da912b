/*
 * These tests check a header that is a tree: inner nodes are splits with a fraction and a
 * direction, leaves are cells with a border mask and RTF bytes. Most of them build a small tree,
 * run one operation and compare fractions, parent links and node pointers. Hit testing turns a
 * pixel into an operation and a node, which PerformSplitOperation then applies;
 * SetNodeRelWidthOrHeight reaches the same kinds of result from a relative size. Both report
 * removed nodes in a list and may change the selected node. The last tests draw the resizing marks
 * into a bitmap and pass cell text through a rich-edit control.
 */
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/tests/StabloZaglavlja.h"
#include "testkit/GdiFixture.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "gfx/CDC.h"
#include "ui/CRichEditCtrl.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace RepZaglavljeTests
{
namespace
{
using namespace StabloZaglavlja;

// The newline and the blank after the closing brace belong to the expected value, since the tests
// compare whole byte strings, not the rendered text.
const std::string kPodrazumevani =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang3098{\\fonttbl{\\f0\\fswiss\\fcharset0 "
    "Arial;}}\n\\viewkind4\\uc1\\pard\\f0\\fs20\\par\n}\n ";

std::string Bajtovi(const CCell& c)
{
    // Takes the length from the array instead of stopping at a zero byte, so a stray or missing
    // byte at the end shows up in a comparison.
    return std::string((const char*)c.GetRichText().GetData(), (size_t)c.GetRichText().GetSize());
}

// A sample with both orientations, masks and texts.
CNode* Uzorak()
{
    // Five nodes: a vertical root line at 0.25 with one cell on its left, and on its right a
    // horizontal split at 0.6 holding two more cells.
    return Podela(0.25, true, Celija(1, "{\\rtf1 levo}"),
                  Podela(0.6, false, Celija(15, "{\\rtf1 gore \\'9a}"), Celija(6)));
}
} // namespace

TEST(RepZaglavljeTest, NewHeaderIsOneCellHoldingTheDefaultText)
{
    CRepZaglavlje z;
    CNode* koren = z.GetRootNode();
    ASSERT_EQ(CNode::entRichText, koren->GetType());
    const auto* c = static_cast<CCell*>(koren);
    EXPECT_EQ(kPodrazumevani, Bajtovi(*c));
    EXPECT_EQ(' ', kPodrazumevani.back());
    EXPECT_FALSE(c->IsEmpty());
    EXPECT_EQ(0u, c->GetBorderMask());
    EXPECT_EQ(koren, z.GetFirstTermNode());
    EXPECT_EQ(nullptr, koren->GetParent());
    EXPECT_EQ(CString(kPodrazumevani.c_str()), c->GetRichTextAsString());

    // An emptied cell keeps its mask; a cell without bytes is empty.
    CCell* prazna = Celija(9, "{\\rtf1 x}");
    // SetEmpty writes the default text back instead of removing the bytes. IsEmpty therefore
    // becomes true only below, after a zero-length array is set.
    prazna->SetEmpty();
    EXPECT_EQ(kPodrazumevani, Bajtovi(*prazna));
    EXPECT_EQ(9u, prazna->GetBorderMask());
    prazna->SetRichText(CByteArray());
    EXPECT_TRUE(prazna->IsEmpty());
    // This cell was never put into a tree, so the test has to free it itself.
    delete prazna;
}

TEST(RepZaglavljeTest, AnIndependentReaderOpensTheDefaultText)
{
    int kod = -1;
    // A nonzero exit code here means that the tool can't be run, and the test is skipped instead
    // of failed.
    RunProgram("unrtf --version >/dev/null 2>&1", kod);
    if (kod != 0) GTEST_SKIP() << "unrtf is not installed";
    CScratchFolder folder;
    const std::filesystem::path fajl = folder.Path() / "celija.rtf";
    // Binary mode keeps the line feeds as they are. The temporary stream is closed at the end of
    // this statement, so the file is complete before unrtf reads it.
    std::ofstream(fajl, std::ios::binary) << kPodrazumevani;
    const std::string tekst = RunProgram("unrtf --text '" + fajl.string() + "' 2>&1", kod);
    EXPECT_EQ(0, kod);
    EXPECT_NE(std::string::npos, tekst.find("font table contains 1 fonts")) << tekst;
    // Leaving out the first letter matches both "Error" and "error". The messages reach this
    // string because stderr is merged into stdout in the command.
    EXPECT_EQ(std::string::npos, tekst.find("rror")) << tekst;
}

TEST(RepZaglavljeTest, DraggingAHandleSplitsAndDraggingALineToItsEndCollapses)
{
    // 101 pixels high: the drag fraction of row y is y / 100.
    const CRect r(0, 0, 1000, 101);
    CRepZaglavlje z;
    CNode* stara = z.GetRootNode();
    static_cast<CCell*>(stara)->SetBorderMask(5);
    // With no bytes in the old cell, the default text found later in the new cell can't have been
    // copied from it. The mask 5, in contrast, must be copied.
    static_cast<CCell*>(stara)->SetRichText(CByteArray());

    CNode* cvor = nullptr;
    // The handle near a cell's top right corner starts a horizontal split. It spans x from right -
    // 11 to right - 3 and y from top + 3 to top + 8, here (989, 3, 997, 8), so (990, 5) hits it.
    ASSERT_EQ(CNode::esoHorizontalSplit, z.SplitHitTest(r, CPoint(990, 5), cvor));
    EXPECT_EQ(stara, cvor);
    // The bar is 4 pixels thick and begins one pixel before the current point: y = 31 gives rows
    // 30 to 33.
    EXPECT_EQ(CRect(0, 30, 1000, 34),
              cvor->GetSplitDragRect(CNode::esoHorizontalSplit, r, CPoint(990, 5), CPoint(500, 31)));

    CRepZaglavljeNodeList obrisani;
    CNode* izabrana = stara;
    // Row 30 of 101 gives 30 / 100 = 0.3. The new split takes the old cell's place as root, keeps
    // that cell as its first part and gets a fresh cell as its second.
    ASSERT_TRUE(z.PerformSplitOperation(cvor, CNode::esoHorizontalSplit, r, CPoint(990, 5), CPoint(500, 30),
                                        obrisani, izabrana));
    CSplit* koren = Split(z.GetRootNode());
    EXPECT_EQ(0.3, koren->GetNode1Pct());
    EXPECT_FALSE(koren->IsVertSplitLine());
    EXPECT_EQ(stara, koren->GetSubNode1());
    auto* nova = static_cast<CCell*>(koren->GetSubNode2());
    EXPECT_EQ(kPodrazumevani, Bajtovi(*nova));
    EXPECT_EQ(5u, nova->GetBorderMask());
    EXPECT_EQ(0, obrisani.GetCount());
    EXPECT_EQ(stara, izabrana);
    ProveriRoditelje(koren);

    // At the first or last pixel nothing is split.
    for (int y : {0, 100, 150})
        EXPECT_FALSE(z.PerformSplitOperation(nova, CNode::esoHorizontalSplit, r, CPoint(990, 35),
                                             CPoint(5, y), obrisani, izabrana))
            << y;

    // The line at y = 30: its band holds rows 29 and 30.
    EXPECT_EQ(CRect(0, 29, 1000, 31), koren->GetSplitRect(r));
    // From here the operation is on the split itself, not on a cell: a hit on the line returns the
    // split node that owns it.
    ASSERT_EQ(CNode::esoHorizontalLine, z.SplitHitTest(r, CPoint(500, 29), cvor));
    EXPECT_EQ(koren, cvor);
    // y = -20 is clamped to fraction 0, so the first part has no room left. The split and that
    // part go, and the second part becomes the root.
    ASSERT_TRUE(z.PerformSplitOperation(cvor, CNode::esoHorizontalLine, r, CPoint(500, 30), CPoint(700, -20),
                                        obrisani, izabrana));
    // The removed split comes first in the list, then the nodes of the part that vanished. The
    // selected cell was among them, so the selection moves to the survivor.
    EXPECT_EQ((std::vector<CNode*>{koren, stara}), Lista(obrisani));
    EXPECT_EQ(nova, z.GetRootNode());
    EXPECT_EQ(nullptr, nova->GetParent());
    EXPECT_EQ(nova, izabrana);
    EXPECT_FALSE(z.IsValidNode(koren));
    EXPECT_TRUE(z.IsValidNode(nova));
}

TEST(RepZaglavljeTest, DraggingANestedLineToItsLastPixelKeepsTheFirstPart)
{
    // A width of 1001 makes the last pixel 1000, so any x from there on gives fraction 1.
    const CRect r(0, 0, 1001, 100);
    CRepZaglavlje z = Zaglavlje(Podela(0.5, false, Celija(1), Podela(0.5, true, Celija(2), Celija(3))));
    CSplit* koren = Split(z.GetRootNode());
    CSplit* unutra = Split(koren->GetSubNode2());
    CNode *levo = unutra->GetSubNode1(), *desno = unutra->GetSubNode2();
    CRepZaglavljeNodeList obrisani;
    CNode* izabrana = nullptr;
    ASSERT_TRUE(z.PerformSplitOperation(unutra, CNode::esoVerticalLine, r, CPoint(500, 80), CPoint(2000, 80),
                                        obrisani, izabrana));
    // At fraction 1 the second part goes and the first one takes the split's place under the outer
    // split. The root stays, because only the inner split collapsed.
    EXPECT_EQ((std::vector<CNode*>{unutra, desno}), Lista(obrisani));
    EXPECT_EQ(levo, koren->GetSubNode2());
    EXPECT_EQ(koren, levo->GetParent());
    EXPECT_EQ(levo, izabrana);
    EXPECT_EQ(koren, z.GetRootNode());

    // Operations on nodes of no tree of this header, or no operation, change nothing.
    CCell tudja;
    EXPECT_FALSE(z.PerformSplitOperation(&tudja, CNode::esoVerticalSplit, r, CPoint(0, 0), CPoint(500, 50),
                                         obrisani, izabrana));
    EXPECT_FALSE(
        z.PerformSplitOperation(levo, CNode::esoNone, r, CPoint(0, 0), CPoint(500, 50), obrisani, izabrana));
    // The two entries are still those of the collapse above: a refused operation neither adds to
    // the list nor clears it.
    EXPECT_EQ(2, obrisani.GetCount());
}

TEST(RepZaglavljeTest, GeometryOfAVerticalSplit)
{
    const CRect r(0, 0, 1000, 100);
    // 0.3333 of 1000 pixels is 333.3, which is cut to 333. The first part ends where the second
    // begins, with no gap for the line.
    CRepZaglavlje z = Zaglavlje(Podela(0.3333, true, Celija(), Celija()));
    CSplit* s = Split(z.GetRootNode());
    CNode *a = s->GetSubNode1(), *b = s->GetSubNode2();
    CRect a1, a2;
    s->GetSubNodeAbsRects(r, a1, a2);
    EXPECT_EQ(CRect(0, 0, 333, 100), a1);
    EXPECT_EQ(CRect(333, 0, 1000, 100), a2);
    EXPECT_EQ(a1, a->GetNodeAbsRect(r));
    EXPECT_EQ(a2, b->GetNodeAbsRect(r));
    // The line's band covers one pixel on each side of the border, 332 and 333, so it overlaps
    // both cells.
    EXPECT_EQ(CRect(332, 0, 334, 100), s->GetSplitRect(r));
    // An offset header moves every rectangle with it.
    EXPECT_EQ(CRect(343, 20, 1010, 120), b->GetNodeAbsRect(CRect(10, 20, 1010, 120)));

    struct
    {
        CPoint p;
        CNode::ESplitOp op;
        // Node expected from the split hit test: the split for its line, the cell for one of its
        // handles, null for no hit.
        CNode* cvor;
        // Cell expected under the same point. It is looked up independently of the line, so x =
        // 332 is on the split's line and also in cell a.
        CNode* celija;
    } const tacke[] = {
        {{331, 50}, CNode::esoNone, nullptr, a},
        {{332, 50}, CNode::esoVerticalLine, s, a},
        {{333, 50}, CNode::esoVerticalLine, s, b},
        {{334, 50}, CNode::esoNone, nullptr, b},
        {{999, 99}, CNode::esoNone, nullptr, b},
        {{1000, 50}, CNode::esoNone, nullptr, nullptr},
        {{500, 100}, CNode::esoNone, nullptr, nullptr},
        {{-1, 50}, CNode::esoNone, nullptr, nullptr},
        // The handles of a: (322, 3, 330, 8) and (3, 89, 8, 97).
        {{322, 3}, CNode::esoHorizontalSplit, a, a},
        {{329, 7}, CNode::esoHorizontalSplit, a, a},
        {{330, 7}, CNode::esoNone, nullptr, a},
        {{321, 3}, CNode::esoNone, nullptr, a},
        {{3, 89}, CNode::esoVerticalSplit, a, a},
        {{7, 96}, CNode::esoVerticalSplit, a, a},
        {{8, 96}, CNode::esoNone, nullptr, a},
        {{7, 97}, CNode::esoNone, nullptr, a},
        {{995, 5}, CNode::esoHorizontalSplit, b, b},
    };
    for (const auto& t : tacke)
    {
        SCOPED_TRACE(::testing::Message() << t.p.x << "," << t.p.y);
        // Reset for each point, so that a node found for an earlier point can't pass as the result
        // of this one.
        CNode* cvor = nullptr;
        EXPECT_EQ(t.op, z.SplitHitTest(r, t.p, cvor));
        EXPECT_EQ(t.cvor, cvor);
        EXPECT_EQ(t.celija, z.GetTermNodeAtPoint(r, t.p));
    }

    // The drag bar, moved back inside the split's rectangle at its edges.
    EXPECT_EQ(CRect(499, 0, 503, 100), s->GetSplitDragRect(CNode::esoVerticalLine, r, {}, CPoint(500, 50)));
    // Unshifted, the bar at x = 999 would be 998 to 1002; it moves back as a whole to 996 to 1000
    // and keeps its thickness of 4.
    EXPECT_EQ(CRect(996, 0, 1000, 100), s->GetSplitDragRect(CNode::esoVerticalLine, r, {}, CPoint(999, 50)));
    EXPECT_EQ(CRect(0, 0, 4, 100), s->GetSplitDragRect(CNode::esoVerticalLine, r, {}, CPoint(0, 50)));
    EXPECT_EQ(CRect(0, 96, 1000, 100), s->GetSplitDragRect(CNode::esoHorizontalLine, r, {}, CPoint(0, 99)));
    // A cell's bar stays inside the cell.
    EXPECT_EQ(CRect(329, 0, 333, 100), a->GetSplitDragRect(CNode::esoVerticalSplit, r, {}, CPoint(332, 50)));
    EXPECT_EQ(CRect(0, 0, 333, 4), a->GetSplitDragRect(CNode::esoHorizontalSplit, r, {}, CPoint(500, -7)));

    // Drag fractions: the current point only, clamped to the first and last pixel.
    double f = -1;
    // The divisor is the last pixel's offset, 999, not the width of 1000. That is what lets a drag
    // reach exactly 1, the value at which a part collapses.
    for (const auto& [x, ocekivano] : std::vector<std::pair<int, double>>{
             {-5, 0}, {0, 0}, {1, 1.0 / 999}, {500, 500.0 / 999}, {998, 998.0 / 999}, {999, 1}, {1400, 1}})
    {
        CNode::GetSplitDragDecisiton(r, CPoint(3, 3), CPoint(x, 40), true, f);
        EXPECT_EQ(ocekivano, f) << x;
    }
    // A rectangle one pixel wide and high has a last offset of 0. The result must be 0 here, not
    // the outcome of a division by zero.
    CNode::GetSplitDragDecisiton(CRect(5, 5, 6, 6), {}, CPoint(9, 9), false, f);
    EXPECT_EQ(0, f);
}

TEST(RepZaglavljeTest, HandlesOfASmallCellShiftThenClip)
{
    const CRect r(0, 0, 10, 10);
    CRepZaglavlje z;
    CRect prva, druga;
    z.GetFirstTermNode()->GetSplitRects(r, prva, druga);
    // The usual place would be (-1, 3, 7, 8), which sticks out on the left. The handle moves 3
    // pixels right and 3 up into the corner, giving (2, 0, 10, 5).
    EXPECT_EQ(CRect(2, 0, 10, 5), prva);
    EXPECT_EQ(CRect(0, 2, 5, 10), druga);
    // A cell wide enough keeps its handles where they are.
    z.GetFirstTermNode()->GetSplitRects(CRect(0, 0, 20, 20), prva, druga);
    EXPECT_EQ(CRect(9, 3, 17, 8), prva);
    EXPECT_EQ(CRect(3, 9, 8, 17), druga);
}

TEST(RepZaglavljeTest, RelativeRectanglesSizesAndLimits)
{
    // The left half holds a and b side by side, each 0.25 wide. The right half holds c above d,
    // with heights 0.25 and 0.75.
    CRepZaglavlje z = Zaglavlje(
        Podela(0.5, true, Podela(0.5, true, Celija(), Celija()), Podela(0.25, false, Celija(), Celija())));
    CSplit* koren = Split(z.GetRootNode());
    CSplit* levo = Split(koren->GetSubNode1());
    CSplit* desno = Split(koren->GetSubNode2());
    CNode *a = levo->GetSubNode1(), *b = levo->GetSubNode2(), *c = desno->GetSubNode1(),
          *d = desno->GetSubNode2();
    double l, t, rr, bb;
    // Fractions are multiplied down the tree: d begins at 0.5 because of the root and at 0.25
    // because of its own parent, and reaches the right and bottom edges.
    d->GetNodeRelRect(l, t, rr, bb);
    EXPECT_EQ(0.5, l);
    EXPECT_EQ(0.25, t);
    EXPECT_EQ(1, rr);
    EXPECT_EQ(1, bb);
    double w, h;
    c->GetNodeRelWH(w, h);
    EXPECT_EQ(0.5, w);
    EXPECT_EQ(0.25, h);
    EXPECT_TRUE(c->IsChildOf(koren));
    // A node doesn't count as its own child.
    EXPECT_FALSE(c->IsChildOf(c));
    EXPECT_FALSE(koren->IsChildOf(c));
    // Levels count from 1 at the root, so a cell under two splits is at level 3.
    EXPECT_EQ(3, c->GetLevel());

    struct
    {
        const char* ime;
        CNode* cvor;
        // In the order least width, greatest width, least height, greatest height. Equal values
        // mean that the size is fixed in that direction.
        double limiti[4];
        // The splits whose line forms the node's right and bottom edge. Null means that this edge
        // is the header's own, so no line can be moved to resize the node.
        CSplit* desnaIliDonja[2];
    } const slucajevi[] = {
        {"root", koren, {1, 1, 1, 1}, {nullptr, nullptr}},
        {"first of a vertical split", levo, {0, 1, 1, 1}, {koren, nullptr}},
        {"second without a right edge", desno, {0.5, 0.5, 1, 1}, {nullptr, nullptr}},
        {"second with the root's line on its right", b, {0, 0.25 + 0.5, 1, 1}, {koren, nullptr}},
        {"first of a horizontal split", c, {0.5, 0.5, 0, 1}, {nullptr, desno}},
        {"second of a horizontal split", d, {0.5, 0.5, 0.75, 0.75}, {nullptr, nullptr}},
        {"first of the first", a, {0, 0.5, 1, 1}, {levo, nullptr}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        double v[4];
        // For b the left edge stays at 0.25 while the root's line on its right may move up to 1,
        // which allows at most 0.75. For a the limit is the 0.5 of its parent.
        s.cvor->GetNodeRelWHLimits(v[0], v[1], v[2], v[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(s.limiti[i], v[i]) << i;
        EXPECT_EQ(s.desnaIliDonja[0], s.cvor->GetParentNodeForRightOrBottomEdge(true));
        EXPECT_EQ(s.desnaIliDonja[1], s.cvor->GetParentNodeForRightOrBottomEdge(false));
    }

    EXPECT_TRUE(CNode::IsOkRelWH(0, 1));
    EXPECT_FALSE(CNode::IsOkRelWH(-0.01, 0.5));
    EXPECT_FALSE(CNode::IsOkRelWH(0.5, 1.01));
    EXPECT_TRUE(CNode::IsOkRelRect(0, 0, 1, 1));
    // Equal edges are refused as well: a relative rectangle must have some width and height.
    EXPECT_FALSE(CNode::IsOkRelRect(0.5, 0, 0.5, 1));
    EXPECT_FALSE(CNode::IsOkRelRect(0, 0.2, 1, 0.1));
    EXPECT_FALSE(CNode::IsOkRelRect(0, 0, 1.5, 1));
    for (int tip : {-1, 0, 3})
    {
        EXPECT_FALSE(CNode::IsTypeOk(tip));
        EXPECT_EQ(nullptr, CNode::CreateNodeFromType(tip));
    }
}

TEST(RepZaglavljeTest, ResizingOneOfTwoCells)
{
    struct
    {
        const char* ime;
        bool prva;
        // The wanted size as a share of the whole header, not of the parent split.
        double velicina;
        // True sets the width, false the height. The tree has only a vertical line, so setting a
        // height must fail.
        bool sirina;
        bool uspeh;
        double pct; // of the root when it stays
        // A part whose share falls below about 0.001 collapses: 0.0005 removes the first cell, and
        // 0.9995 leaves the second only 0.0005. At 0.999 both stay.
        bool kolaps;
    } const slucajevi[] = {
        {"first to 0.2", true, 0.2, true, true, 0.2, false},
        {"first just above the guard", true, 0.0011, true, true, 0.0011, false},
        {"first to almost nothing", true, 0.0005, true, true, 0, true},
        {"first to 0.9995", true, 0.9995, true, true, 0, true},
        {"first to 0.999", true, 0.999, true, true, 0.999, false},
        {"second cannot", false, 0.2, true, false, 0.5, false},
        {"no horizontal split", true, 0.3, false, false, 0.5, false},
        {"outside [0, 1]", true, 1.5, true, false, 0.5, false},
        {"below 0", true, -0.1, true, false, 0.5, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Celija(1), Celija(2)));
        CSplit* koren = Split(z.GetRootNode());
        CNode *l = koren->GetSubNode1(), *r = koren->GetSubNode2();
        CRepZaglavljeNodeList obrisani;
        CNode* izabrana = nullptr;
        EXPECT_EQ(s.uspeh,
                  z.SetNodeRelWidthOrHeight(s.prva ? l : r, s.velicina, s.sirina, obrisani, izabrana));
        if (!s.kolaps)
        {
            EXPECT_EQ(koren, z.GetRootNode());
            EXPECT_DOUBLE_EQ(s.pct, koren->GetNode1Pct());
            EXPECT_EQ(0, obrisani.GetCount());
            // The selection is left as it was, here null, unless nodes are removed.
            EXPECT_EQ(nullptr, izabrana);
            continue;
        }
        // The part that went to nothing vanishes with the split.
        CNode* ostaje = s.velicina < 0.5 ? r : l;
        // A size near 0 squeezes out the first cell, a size near 1 the second.
        CNode* nestaje = s.velicina < 0.5 ? l : r;
        EXPECT_EQ((std::vector<CNode*>{koren, nestaje}), Lista(obrisani));
        EXPECT_EQ(ostaje, z.GetRootNode());
        EXPECT_EQ(nullptr, ostaje->GetParent());
        EXPECT_EQ(ostaje, izabrana);
    }
}

TEST(RepZaglavljeTest, ResizingASecondPartMovesTheLinesAbove)
{
    // Root at 0.5: a vertical split of A and B, then C.
    CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Podela(0.5, true, Celija(1), Celija(2)), Celija(3)));
    // At the start A and B are each 0.25 wide and C is 0.5.
    CSplit* koren = Split(z.GetRootNode());
    CSplit* unutra = Split(koren->GetSubNode1());
    CNode *a = unutra->GetSubNode1(), *b = unutra->GetSubNode2(), *c = koren->GetSubNode2();
    double lim[4];
    b->GetNodeRelWHLimits(lim[0], lim[1], lim[2], lim[3]);
    EXPECT_DOUBLE_EQ(0, lim[0]);
    EXPECT_DOUBLE_EQ(0.75, lim[1]);

    CRepZaglavljeNodeList obrisani;
    CNode* izabrana = nullptr;
    ASSERT_TRUE(z.SetNodeRelWidthOrHeight(b, 0.4, true, obrisani, izabrana));
    // B's right edge is the root's line, so that line moves: 0.25 for A plus 0.4 for B makes 0.65.
    EXPECT_DOUBLE_EQ(0.65, koren->GetNode1Pct());
    // The inner split is now wider, so its fraction must shrink for A to keep its width: 0.25 /
    // 0.65 of 0.65 is 0.25 again. Without this step A would grow along with B.
    EXPECT_DOUBLE_EQ(0.25 / 0.65, unutra->GetNode1Pct());
    double w, h;
    for (const auto& [cvor, sirina] : {std::pair{a, 0.25}, std::pair{b, 0.4}, std::pair{c, 0.35}})
    {
        cvor->GetNodeRelWH(w, h);
        EXPECT_NEAR(sirina, w, 1e-12);
    }
    EXPECT_EQ(0, obrisani.GetCount());
    EXPECT_EQ(nullptr, izabrana);
}

TEST(RepZaglavljeTest, ASecondPartsResizeTakesTheDeletionsOfTheLineAbove)
{
    // B to 0.75: the root's line goes to its end, C vanishes and the inner split is the root.
    {
        CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Podela(0.5, true, Celija(1), Celija(2)), Celija(3)));
        CSplit* koren = Split(z.GetRootNode());
        CSplit* unutra = Split(koren->GetSubNode1());
        CNode *a = unutra->GetSubNode1(), *b = unutra->GetSubNode2(), *c = koren->GetSubNode2();
        CRepZaglavljeNodeList obrisani;
        CNode* izabrana = nullptr;
        ASSERT_TRUE(z.SetNodeRelWidthOrHeight(b, 0.75, true, obrisani, izabrana));
        // 0.25 + 0.75 puts the root's line at 1, so the root split and C go.
        EXPECT_EQ((std::vector<CNode*>{koren, c}), Lista(obrisani));
        EXPECT_EQ(unutra, z.GetRootNode());
        EXPECT_EQ(nullptr, unutra->GetParent());
        EXPECT_DOUBLE_EQ(0.25, unutra->GetNode1Pct());
        // The survivor is itself a split, so the selection goes to its first cell and not to the
        // split.
        EXPECT_EQ(a, izabrana);
        ProveriRoditelje(z.GetRootNode());
    }
    // C inside a split whose first part is almost nothing: C to 0 takes that split's whole part,
    // C among it, and D is left.
    {
        // The inner split covers 0.5 of the width, which leaves its first cell only 0.001 * 0.5 =
        // 0.0005.
        CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Podela(0.001, true, Celija(1), Celija(2)), Celija(4)));
        CSplit* koren = Split(z.GetRootNode());
        CSplit* unutra = Split(koren->GetSubNode1());
        CNode *a = unutra->GetSubNode1(), *c = unutra->GetSubNode2(), *d = koren->GetSubNode2();
        CRepZaglavljeNodeList obrisani;
        CNode* izabrana = nullptr;
        ASSERT_TRUE(z.SetNodeRelWidthOrHeight(c, 0, true, obrisani, izabrana));
        // With C at 0 the root's line lands at 0.0005, below the least share, so the root's whole
        // first part goes. The list runs from parent to children and names C once.
        EXPECT_EQ((std::vector<CNode*>{koren, unutra, a, c}), Lista(obrisani));
        EXPECT_EQ(d, z.GetRootNode());
        EXPECT_EQ(d, izabrana);
    }
}

namespace
{
// The callback takes no arguments, so its answer and its call count live in these variables. Each
// case must set them again before the call.
int gPitanja = 0;
bool gOdgovor = false;
bool Potvrda()
{
    ++gPitanja;
    return gOdgovor;
}
} // namespace

TEST(RepZaglavljeTest, TheConfirmationIsAskedOnlyBeforeCellsGo)
{
    struct
    {
        const char* ime;
        // The least share is measured against the inner split, not the header. For 0.25 * 0.0009
        // the split is 0.250225 wide and B's share is about 0.0009, below 0.001; with 0.0011 it is
        // about 0.0011 and B stays.
        double velicina;
        bool odgovor;
        int pitanja;
        bool uspeh;
    } const slucajevi[] = {
        {"no cell goes: not asked", 0.3, false, 0, true},
        {"just above the least share: not asked", 0.25 * 0.0011, false, 0, true},
        {"B vanishes, No", 0.25 * 0.0009, false, 1, false},
        {"B vanishes, Yes", 0.25 * 0.0009, true, 1, true},
        {"C vanishes, Yes", 0.75, true, 1, true},
        {"C vanishes, No", 0.75, false, 1, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The inner split's second part B is resized; C lies outside it.
        CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Podela(0.5, true, Celija(1), Celija(2)), Celija(3)));
        // A copy made before the call, to show that a refused confirmation leaves fractions, cells
        // and structure untouched.
        const CRepZaglavlje pre(z);
        CNode* b = Split(Split(z.GetRootNode())->GetSubNode1())->GetSubNode2();
        gPitanja = 0;
        gOdgovor = s.odgovor;
        CRepZaglavljeNodeList obrisani;
        CNode* izabrana = nullptr;
        // The question has to come before the first change to the tree, because an answer of No
        // must not leave a line half moved.
        EXPECT_EQ(s.uspeh, z.SetNodeRelWidthOrHeight(b, s.velicina, true, obrisani, izabrana, &Potvrda));
        EXPECT_EQ(s.pitanja, gPitanja);
        if (!s.uspeh)
        {
            EXPECT_TRUE(CRepZaglavlje::AreEqual(pre, z)) << "No changes nothing";
        }
        // Nodes are removed exactly in the cases where the question was asked and answered with
        // Yes.
        EXPECT_EQ(s.uspeh && s.pitanja > 0, !obrisani.IsEmpty());
        ProveriRoditelje(z.GetRootNode());
    }
}

TEST(RepZaglavljeTest, MasksEqualityAndCopies)
{
    CRepZaglavlje z = Zaglavlje(Uzorak());
    z.SetBorderMaskForAllNodes(10);
    CRepZaglavljeNodeList svi;
    z.GetRootNode()->AddThisAndChildrenToList(svi);
    // Two splits and three cells; the splits are listed too but have no mask, hence the type check
    // in the loop.
    ASSERT_EQ(5, svi.GetCount());
    for (CNode* n : Lista(svi))
    {
        if (n->GetType() == CNode::entRichText)
        {
            EXPECT_EQ(10u, static_cast<CCell*>(n)->GetBorderMask());
        }
    }

    CRepZaglavlje kopija(z);
    EXPECT_TRUE(CRepZaglavlje::AreEqual(z, kopija));
    EXPECT_NE(z.GetRootNode(), kopija.GetRootNode());
    ProveriRoditelje(kopija.GetRootNode());
    const CRepZaglavlje& ista = kopija;
    // Assigning a header to itself must keep its content. An assignment that freed the old tree
    // before copying would have nothing left to copy.
    kopija = ista;
    EXPECT_TRUE(CRepZaglavlje::AreEqual(z, kopija));

    // Each difference is seen.
    auto razlika = [&](auto promeni)
    {
        // Every change is made on a fresh copy, so each comparison sees one difference only.
        CRepZaglavlje druga(z);
        promeni(Split(druga.GetRootNode()));
        return !CRepZaglavlje::AreEqual(z, druga);
    };
    // The fractions are compared closely enough to tell 0.25 from 0.2500001.
    EXPECT_TRUE(razlika([](CSplit* s) { s->SetNode1Pct(0.2500001); }));
    EXPECT_TRUE(razlika([](CSplit* s) { s->SetVertSplitLine(false); }));
    EXPECT_TRUE(razlika([](CSplit* s) { static_cast<CCell*>(s->GetSubNode1())->SetBorderMask(11); }));
    EXPECT_TRUE(razlika([](CSplit* s) { static_cast<CCell*>(s->GetSubNode1())->SetEmpty(); }));
    // SetSubNode2 hands back the part it replaces, and the caller must free it. The copy then has
    // a cell where the original has a split.
    EXPECT_TRUE(razlika([](CSplit* s) { delete s->SetSubNode2(Celija(10)); }));
    // The counter-check: an unchanged copy is equal, so the differences above come from the
    // changes and not from copying.
    EXPECT_FALSE(razlika([](CSplit*) {}));
    CRepZaglavlje prazan;
    EXPECT_FALSE(CRepZaglavlje::AreEqual(z, prazan));
    prazan = z;
    EXPECT_TRUE(CRepZaglavlje::AreEqual(z, prazan));
    prazan.Reset();
    EXPECT_TRUE(CRepZaglavlje::AreEqual(prazan, CRepZaglavlje()));
}

namespace
{
class HeaderDrawingTest : public CGdiFixture
{
};
} // namespace

TEST_F(HeaderDrawingTest, SplitLinesAreDottedAndHandlesAreBumps)
{
    const CRect r(0, 0, 200, 60);
    CRepZaglavlje z = Zaglavlje(Podela(0.5, true, Celija(), Podela(0.5, false, Celija(), Celija())));
    CDC dc;
    dc.Attach(Colour(200, 60));
    // Remembered so that the end of the test can tell whether drawing put the original pen back.
    const HGDIOBJ olovka = GetCurrentObject(dc, OBJ_PEN);
    z.DrawResizingGUI(&dc, r);
    Save(dc, "header_resizing_gui");
    const COLORREF lice = GetSysColor(COLOR_BTNFACE), bela = RGB(255, 255, 255);

    // The vertical band (99, 0, 101, 60): dotted lines at x = 99 and 100, nothing beside them.
    for (int x : {99, 100})
    {
        int tacaka = 0;
        // Rows 12 to 47 lie between the upper handles, which end at row 7, and the lowest ones,
        // which start at row 49. Of these 36 rows a dotted line colours some but not all.
        for (int y = 12; y < 48; ++y)
            tacaka += GetPixel(dc, x, y) == lice;
        EXPECT_GT(tacaka, 8) << x;
        EXPECT_LT(tacaka, 30) << x;
    }
    for (int y = 12; y < 48; ++y)
    {
        EXPECT_EQ(bela, GetPixel(dc, 98, y));
        // The right part's horizontal band starts at x = 100.
        if (y != 29 && y != 30)
        {
            EXPECT_EQ(bela, GetPixel(dc, 101, y));
        }
    }
    // The horizontal band of the right part (100, 29, 200, 31).
    int tacaka = 0;
    // Stops short of the handle near the right edge, which begins at x = 189.
    for (int x = 110; x < 180; ++x)
        tacaka += GetPixel(dc, x, 29) == lice;
    EXPECT_GT(tacaka, 15);
    // The handles of the left cell, (89, 3, 97, 8) and (3, 49, 8, 57): a raised outer ring and a
    // sunken inner one.
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), GetPixel(dc, 89, 3));
    // Right and bottom are exclusive, so the last pixel of (89, 3, 97, 8) is (96, 7). The inner
    // ring, one pixel further in, has light and dark swapped.
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), GetPixel(dc, 96, 7));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), GetPixel(dc, 90, 4));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), GetPixel(dc, 95, 6));
    EXPECT_EQ(bela, GetPixel(dc, 92, 5));
    EXPECT_EQ(bela, GetPixel(dc, 88, 3));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), GetPixel(dc, 3, 49));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), GetPixel(dc, 7, 56));
    // The device context is as it was.
    EXPECT_EQ(olovka, GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(OPAQUE, dc.GetBkMode());
    dc.Detach();
}

namespace
{
class RichEditCellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The control is a child window and needs a parent. This one is never shown.
        m_roditelj =
            CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_ctrl.Create(WS_CHILD, CRect(0, 0, 200, 100), CWnd::FromHandle(m_roditelj), 100));
    }
    void TearDown() override
    {
        // The hook is static and would otherwise stay set for later tests, including the check
        // that nothing works without it.
        CCell::s_fn = nullptr;
        m_ctrl.DestroyWindow();
        DestroyWindow(m_roditelj);
    }
    HWND m_roditelj = nullptr;
    CRichEditCtrl m_ctrl;
};

// Accepts any window, which lets the test's own control pass the check that the cell makes before
// moving text.
bool JesteRichEdit(HWND)
{
    return true;
}
} // namespace

TEST_F(RichEditCellTest, TextMovesThroughTheControlByteForByte)
{
    CCell celija;
    // Without the hook no window is a rich-edit control.
    EXPECT_FALSE(celija.SetTextInRichEdit(m_ctrl));
    // The refused call must not have put any text into the control.
    EXPECT_EQ(0, m_ctrl.GetWindowTextLength());

    CCell::s_fn = JesteRichEdit;
    ASSERT_TRUE(celija.SetTextInRichEdit(m_ctrl));
    std::unique_ptr<CCell> druga(Celija(3, "{\\rtf1 x}"));
    ASSERT_TRUE(druga->GetTextFromRichEdit(m_ctrl));
    EXPECT_EQ(kPodrazumevani, Bajtovi(*druga));
    // Only the text is taken from the control; the cell keeps its own mask.
    EXPECT_EQ(3u, druga->GetBorderMask());

    // A document larger than the control's pieces, and plain text both ways.
    std::string velik = "{\\rtf1\\ansi\\ansicpg1250 ";
    velik.append(9000, 'y');
    velik += "\\'9a}";
    CByteArray b, nazad;
    b.SetSize((int)velik.size());
    std::memcpy(b.GetData(), velik.data(), velik.size());
    ASSERT_TRUE(CCell::SetTextInRichEdit(m_ctrl, b, true));
    ASSERT_TRUE(CCell::GetTextFromRichEdit(m_ctrl, nazad, true));
    EXPECT_EQ(velik, std::string((const char*)nazad.GetData(), nazad.GetSize()));
    ASSERT_TRUE(CCell::GetTextFromRichEdit(m_ctrl, nazad, false));
    // Plain text comes as UTF-16 without a terminator: 9000 letters and one more character make
    // 9001 units of two bytes.
    ASSERT_EQ(2 * 9001, nazad.GetSize());
    // Byte 9a in code page 1250 is U+0161, stored with the low byte first: 0x61, then 0x01.
    EXPECT_EQ(0x61, nazad[2 * 9000]);
    EXPECT_EQ(0x01, nazad[2 * 9000 + 1]);
    ASSERT_TRUE(CCell::SetTextInRichEdit(m_ctrl, nazad, false));
    CString tekst;
    m_ctrl.GetWindowText(tekst);
    EXPECT_EQ(9001, tekst.GetLength());
}
} // namespace RepZaglavljeTests
