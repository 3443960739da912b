// The writer's shape, hexadecimal and border words, and the shape that floats a picture.
#include "report/Rtf/RtfPicture.h"
#include "RtfFixture.h"

#include <functional>

namespace RtfPictureTests
{
namespace
{
using RtfPictureTest = RtfFixture;

TEST_F(RtfPictureTest, ShapeHexAndBorderWords)
{
    // The tail that every border word carries: a single line, 15 twips wide, in colour 2 of the
    // document's colour table.
    const std::string b = "\\brdrs\\brdrw15\\brdrcf2";
    struct SCase
    {
        const char* name;
        std::function<bool(CRtfWriter&)> write;
        std::string bytes;
    } cases[] = {
        {"a shape property", [](CRtfWriter& w) { return w.ShapeProperty(L"shapeType", 75); },
         "{\\sp{\\sn shapeType}{\\sv 75}}"},
        {"a negative property", [](CRtfWriter& w) { return w.ShapeProperty(L"dx", -3); },
         "{\\sp{\\sn dx}{\\sv -3}}"},
        {"bytes in lowercase after one space",
         [](CRtfWriter& w)
         {
             // The space ends the control word. Without it the first digit of "0a" would join the
             // number and \pichgoal1 would read as \pichgoal10. Only the first byte gets one.
             return w.ControlWordN(L"pichgoal", 1) && w.HexByte(10) && w.HexByte(0) && w.HexByte(0xff) &&
                    w.HexByte(0xa5);
         },
         "\\pichgoal1 0a00ffa5"},
        {"row borders of every side",
         [](CRtfWriter& w)
         {
             // Runs one value past each end of 0 to 5. For rows, 0 to 5 mean left, right, top,
             // bottom, inside horizontal and inside vertical, and any other value tried here gives
             // top.
             for (int side : {-1, 0, 1, 2, 3, 4, 5, 6})
                 if (!w.RowBorder(side)) return false;
             return true;
         },
         "\\trbrdrt" + b + "\\trbrdrl" + b + "\\trbrdrr" + b + "\\trbrdrt" + b + "\\trbrdrb" + b +
             "\\trbrdrh" + b + "\\trbrdrv" + b + "\\trbrdrt" + b},
        {"cell borders of every side",
         [](CRtfWriter& w)
         {
             // A cell has no inside borders, so 4 and 5 fall back to left, as do the values out of
             // range.
             for (int side : {-1, 0, 1, 2, 3, 4, 5, 6})
                 if (!w.CellBorder(side)) return false;
             return true;
         },
         "\\clbrdrl" + b + "\\clbrdrl" + b + "\\clbrdrr" + b + "\\clbrdrt" + b + "\\clbrdrb" + b +
             "\\clbrdrl" + b + "\\clbrdrl" + b + "\\clbrdrl" + b},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_TRUE(c.write(*w));
        EXPECT_EQ(Written(*w), c.bytes);
    }
}

// One object writes both halves of the shape: the opening leaves three groups open for the
// picture, and after m_bOpening is cleared the same Write closes them.
TEST_F(RtfPictureTest, TheShapeOpensAndCloses)
{
    // The right edge is left plus width, not the width alone: 0.01 + 0.1 = 0.11 m gives 6236
    // twips, and the height of 0.05 m gives 2835. inHeader decides between \shpfhdr1 and
    // \shpfhdr0.
    struct SCase
    {
        double width, height, left;
        bool inHeader;
        std::string bytes;
    } cases[] = {
        {0.17, 0.02, 0, true,
         "\\shp{\\*"
         "\\shpinst\\shpleft0\\shptop0\\shpright9638\\shpbottom1134\\shpfhdr1\\shpbxcolumn\\shpbypara"
         "\\shpwr2\\shpwrk0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv"},
        {0.1, 0.05, 0.01, false,
         "\\shp{\\*"
         "\\shpinst\\shpleft567\\shptop0\\shpright6236\\shpbottom2835\\shpfhdr0\\shpbxcolumn\\shpbypara"
         "\\shpwr2\\shpwrk0{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        std::unique_ptr<CRtfWriter> w = NewWriter();
        CRtfPictureEmbedding shape(c.width, c.height, c.left, c.inHeader, true);
        EXPECT_EQ(shape.GetMaxLength(), 144);
        ASSERT_TRUE(w->BeginGroup());
        ASSERT_TRUE(shape.Write(*w));
        // One group from the test and three from the shape. The last is the value of pib, so text
        // written now becomes that value.
        EXPECT_EQ(w->GetDepth(), 4);
        ASSERT_TRUE(w->Text(L"x"));
        shape.m_bOpening = false;
        ASSERT_TRUE(shape.Write(*w));
        EXPECT_EQ(w->GetDepth(), 1);
        // Three of the closing braces come from the shape. The fourth closes the test's own group,
        // still open at depth 1, and is added when Written closes the writer.
        EXPECT_EQ(Written(*w), "{" + c.bytes + " x}}}}");
    }

    // A closing below three open groups fails at the first that is not open.
    std::unique_ptr<CRtfWriter> w = NewWriter();
    // One group fewer than the shape closes: two closings succeed, the third finds nothing open
    // and makes Write return false.
    ASSERT_TRUE(w->BeginGroup() && w->BeginGroup());
    CRtfPictureEmbedding closing(0.1, 0.1, 0, false, false);
    EXPECT_FALSE(closing.Write(*w));
    EXPECT_EQ(w->GetDepth(), 0);
    EXPECT_EQ(Written(*w), "{{}}");

    // A failed write of the opening gives false, whatever the shape type's.
    for (int n : {1, 5, 30})
    {
        SCOPED_TRACE(n);
        // A new writer for each round, so that neither the failure set on the last one nor its
        // open groups carry over.
        std::unique_ptr<CRtfWriter> f = NewWriter();
        f->FailWrites(n, 1000);
        CRtfPictureEmbedding opening(0.1, 0.1, 0, true, true);
        EXPECT_FALSE(opening.Write(*f));
    }
}
} // namespace
} // namespace RtfPictureTests
