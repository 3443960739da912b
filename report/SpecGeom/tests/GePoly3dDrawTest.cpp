/*
 * Checks the two ways a sketch polyline leaves the program: as GDI lines on a device context and
 * as entities in a drawing's model space. The GDI tests read back the logged output calls. The
 * model space tests make a private database the working one, add entities through the functions
 * under test and open them again by id. The last test saves that database as DXF and compares what
 * a separate Python reader finds in it.
 */
#include "report/SpecGeom/tests/SketchPolyline.h"
#include "report/SpecGeom/SketchMapping.h"
#include "report/SpecGeom/SketchText.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/GdiFixture.h"
#include "testkit/TempFolderTest.h"
#include "gfx/Gdi.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

namespace GePoly3dDrawTests
{
namespace
{
const double kPi = std::numbers::pi;

// The sketch (0, 0)-(100, 100) on a 100 x 100 pixel device: one unit per pixel, y down.
CSketchMapping Square()
{
    return CSketchMapping(CRect(0, 0, 100, 100),
                          AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0)));
}

class GePoly3dDrawTest : public CGdiFixture
{
};

TEST_F(GePoly3dDrawTest, ArcIsThirtyChordsEndingOnItsEndPoint)
{
    HDC dc = Colour(100, 100);
    // Logging has to be on before the drawing starts, as the checks below read only the logged
    // calls.
    gfx::LogOutputCalls(dc, TRUE);
    const CSketchMapping mapping = Square();
    // A quarter of radius 90 about (0, 0) from (90, 0) to (0, 90).
    DrawArcToDC(dc, AcGeCircArc3d(OnCircle(90, 0), OnCircle(90, kPi / 4), OnCircle(90, kPi / 2)), mapping);
    std::vector<POINT> ends;
    for (const gfx::SOutputCall& call : gfx::OutputCalls(dc))
        if (call.name == "LineTo") ends.push_back(call.points.back());
    // Thirty equal steps over 90 degrees are 3 degrees each, so the 15th chord, index 14, ends at
    // 45 degrees, exactly on the arc middle. The last one has to land on the arc's end so that a
    // following segment joins without a gap.
    ASSERT_EQ(30u, ends.size());
    AcGePoint3d end(0, 90, 0), middle = OnCircle(90, kPi / 4);
    const CPoint last = mapping.ToDevice(end), mid = mapping.ToDevice(middle);
    EXPECT_EQ(last.x, ends.back().x);
    EXPECT_EQ(last.y, ends.back().y);
    EXPECT_EQ(mid.x, ends[14].x);
    EXPECT_EQ(mid.y, ends[14].y);
}

TEST_F(GePoly3dDrawTest, PolylineDrawsItsSegmentsAndPenIsRestored)
{
    HDC dc = Colour(100, 100);
    gfx::LogOutputCalls(dc, TRUE);
    const CSketchMapping mapping = Square();
    // An empty polyline counts as drawn: the result is 1 although nothing is put out.
    EXPECT_EQ(1, ClGePolyline3d().DrawToDC(dc, mapping));
    EXPECT_TRUE(gfx::OutputCalls(dc).empty());

    CTestPolyline p;
    p.Add(10, 10, 0).Add(90, 10, 0);
    ASSERT_EQ(1, p.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(90, 10, 0), AcGePoint3d(95, 15, 0), AcGePoint3d(90, 20, 0))));
    // The pen handle is taken before drawing and compared afterwards: a pen left selected would
    // change later drawing on this context and could not be deleted properly.
    const HGDIOBJ before = GetCurrentObject(dc, OBJ_PEN);
    EXPECT_EQ(1, p.DrawWithPen(dc, mapping, RGB(255, 0, 0), 3));
    EXPECT_EQ(before, GetCurrentObject(dc, OBJ_PEN));
    int lines = 0;
    for (const gfx::SOutputCall& call : gfx::OutputCalls(dc))
        if (call.name == "LineTo")
        {
            ++lines;
            EXPECT_EQ(PS_SOLID, (int)call.pen.lopnStyle);
            EXPECT_EQ(3, call.pen.lopnWidth.x);
            EXPECT_EQ(RGB(255, 0, 0), call.pen.lopnColor);
        }
    // One line for the straight segment and 30 chords for the half circle.
    EXPECT_EQ(31, lines);
}

// Gives each test an empty database as the working one, which is where the functions adding to
// model space put their entities.
class GePoly3dModelSpaceTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_previous = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    void TearDown() override
    {
        // The previous database goes back first: m_db dies with the fixture, and the host services
        // would be left pointing at a destroyed object.
        acdbHostApplicationServices()->setWorkingDatabase(m_previous);
        CTempFolderTest::TearDown();
    }
    // Opens an entity for reading, null when the open fails. The caller has to close what it gets,
    // or later opens for writing are refused.
    template <class T> T* Open(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        return T::cast(object);
    }
    // Runs the script with the saved drawing's path on the independent reader; false when it
    // is not installed.
    bool Read(const std::string& script, std::string& out)
    {
        std::wstring why;
        // EXPECT rather than ASSERT here and in Dashed, because googletest's ASSERT macros return
        // without a value and do not compile in a function that returns one.
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(os::Utf8ToWide(Path("a.dxf")).c_str(), &why)) << os::WideToUtf8(why);
        std::string audit;
        if (!AuditWithIndependentReader(Path("a.dxf"), audit)) return false;
        EXPECT_EQ("", audit);
        std::ofstream(Path("read.py")) << script;
        // Error output goes into the same file, so a Python traceback shows up in the compared
        // text. The quotes keep a path with spaces in one piece.
        const std::string command = "/usr/bin/python3 '" + Path("read.py") + "' '" + Path("a.dxf") + "' > '" +
                                    Path("out.txt") + "' 2>&1";
        EXPECT_EQ(0, std::system(command.c_str()));
        out = ReadFile(Path("out.txt"));
        return true;
    }

    // A line type record "DASHED" in the drawing.
    AcDbObjectId Dashed()
    {
        // Returns the null id when the table cannot be opened. Once added, the record belongs to
        // the database, so it is closed and not deleted; the table is closed too, so that others
        // can open it.
        AcDbLinetypeTable* types = nullptr;
        AcDbObjectId id;
        if (m_db.getLinetypeTable(types, AcDb::kForWrite) != Acad::eOk) return id;
        auto* dashed = new AcDbLinetypeTableRecord();
        dashed->setName(L"DASHED");
        EXPECT_EQ(Acad::eOk, types->add(id, dashed));
        dashed->close();
        types->close();
        return id;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_previous = nullptr;
};

TEST_F(GePoly3dModelSpaceTest, ArcOfNormalMinusZKeepsItsPoints)
{
    // Clockwise seen from +Z: the host arc's normal is -Z.
    const AcGeCircArc3d arc(AcGePoint3d(20, 10, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(0, 10, 0));
    // The same half circle run backwards, from (0, 10) to (20, 10). A host arc always goes
    // counter-clockwise about its normal, so this direction needs the normal -Z; with +Z, start
    // and end would change places.
    const AcGeCircArc3d cw(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(20, 10, 0));
    ASSERT_LT(cw.normal().z, 0);
    for (const AcGeCircArc3d& a : {arc, cw})
    {
        const AcDbObjectId id = AddArcToModelSpace(a, 3);
        ASSERT_FALSE(id.isNull());
        AcDbArc* entity = Open<AcDbArc>(id);
        ASSERT_NE(nullptr, entity);
        AcGePoint3d start, end;
        entity->getStartPoint(start);
        entity->getEndPoint(end);
        EXPECT_POINT(entity->center(), a.center());
        EXPECT_POINT(start, a.startPoint());
        EXPECT_POINT(end, a.endPoint());
        EXPECT_EQ(3, entity->colorIndex());
        entity->close();
    }
}

TEST_F(GePoly3dModelSpaceTest, ColourZeroLeavesTheHostsColour)
{
    const AcDbObjectId id =
        AddLineToModelSpace(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), 0);
    AcDbLine* line = Open<AcDbLine>(id);
    ASSERT_NE(nullptr, line);
    // 256 is the host's index for ByLayer, which a new entity has until a colour is set.
    EXPECT_EQ(256, line->colorIndex());
    EXPECT_POINT(line->endPoint(), AcGePoint3d(10, 0, 0));
    line->close();
}

TEST_F(GePoly3dModelSpaceTest, BulgeIsAtTheArcsStartVertexPositiveCounterClockwise)
{
    // A bulge is the tangent of a quarter of the arc's angle: for 90 degrees tan(22.5) = 0.4142,
    // positive when the arc runs counter-clockwise.
    const double b = std::tan(kPi / 8);
    struct SCase
    {
        const char* what;
        double bulge;
    } cases[] = {{"counter-clockwise", b}, {"clockwise", -b}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestPolyline p;
        p.Add(-10, 0, 0).Add(0, 0, 0);
        // A quarter about (10, 0, 0) from (0, 0, 0), down for counter-clockwise.
        const double side = c.bulge > 0 ? -1 : 1;
        // For the positive bulge side is -1: the arc goes from (0, 0) through about (2.93, -7.07)
        // to (10, -10), that is from 180 to 270 degrees about (10, 0), which is counter-clockwise.
        const AcGePoint3d end(10, 10 * side, 0);
        const AcGePoint3d mid =
            AcGePoint3d(10, 0, 0) + 10 * AcGeVector3d(-std::sqrt(0.5), side * std::sqrt(0.5), 0);
        ASSERT_EQ(1, p.AppendSegment(AcGeCircArc3d(AcGePoint3d(0, 0, 0), mid, end)));
        AcDbPolyline pline;
        ASSERT_EQ(1, p.ToDbPolyline(pline, 0.5));
        ASSERT_EQ(3u, pline.numVerts());
        // The starting values differ from the expected ones, so a getter that writes nothing is
        // noticed.
        double bulge = 9, w0 = 0, w1 = 0;
        pline.getBulgeAt(0, bulge);
        EXPECT_NEAR(0, bulge, 1e-12);
        pline.getBulgeAt(1, bulge);
        EXPECT_NEAR(c.bulge, bulge, 1e-9);
        // The last vertex of an open polyline starts no segment, so its bulge stays 0.
        pline.getBulgeAt(2, bulge);
        EXPECT_NEAR(0, bulge, 1e-12);
        pline.getWidthsAt(1, w0, w1);
        EXPECT_EQ(0.5, w0);
        EXPECT_EQ(0.5, w1);
        AcGePoint3d q;
        for (unsigned i = 0; i < 3; ++i)
        {
            pline.getPointAt(i, q);
            EXPECT_POINT(q, i == 0 ? AcGePoint3d(-10, 0, 0) : i == 1 ? AcGePoint3d(0, 0, 0) : end);
        }
        EXPECT_FALSE(pline.isClosed());
    }
    // Neither planar nor a spiral, or empty: refused, pline unchanged.
    CTestPolyline bent;
    bent.Add(0, 0, 0).Add(10, 0, 0).Add(10, 10, 0).Add(10, 10, 10);
    AcDbPolyline pline;
    // One vertex is put in beforehand: if it is still the only one afterwards, the refused calls
    // neither cleared the polyline nor added to it.
    pline.addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_EQ(0, bent.ToDbPolyline(pline, 0));
    EXPECT_EQ(0, ClGePolyline3d().ToDbPolyline(pline, 0));
    EXPECT_EQ(1u, pline.numVerts());
    EXPECT_TRUE(AddPolylineToModelSpace(bent, 1, 0).isNull());
}

TEST_F(GePoly3dModelSpaceTest, PolylineInAnotherPlaneKeepsItsPoints)
{
    // In the plane x = 5, its normal +x.
    CTestPolyline p;
    p.Add(5, 0, 0).Add(5, 10, 0);
    // The two points so far lie on one line, which fits many planes. The axes settle which one is
    // meant: y cross z gives the normal +x.
    ASSERT_EQ(1, p.SetAxes(AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(1, p.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(5, 10, 0), AcGePoint3d(5, 15, 5), AcGePoint3d(5, 10, 10))));
    const AcDbObjectId id = AddPolylineToModelSpace(p, 2, 0);
    AcDbPolyline* pline = Open<AcDbPolyline>(id);
    ASSERT_NE(nullptr, pline);
    ASSERT_EQ(3u, pline->numVerts());
    AcGePoint3d q;
    pline->getPointAt(2, q);
    EXPECT_POINT(q, AcGePoint3d(5, 10, 10));
    pline->getPointAt(0, q);
    EXPECT_POINT(q, AcGePoint3d(5, 0, 0));
    double bulge = 0;
    pline->getBulgeAt(1, bulge);
    // A half circle has the bulge tan(45) = 1. Its sign depends on which side the polyline's
    // normal points to, so only the size is compared.
    EXPECT_NEAR(1.0, std::abs(bulge), 1e-9);
    EXPECT_EQ(2, pline->colorIndex());
    pline->close();
}

TEST_F(GePoly3dModelSpaceTest, LinetypeAndScaleGoWithTheColour)
{
    const AcDbObjectId dashedId = Dashed();
    // The line type has to be a record of the same database before an entity can refer to it.
    ASSERT_FALSE(dashedId.isNull());

    CTestPolyline p;
    p.Add(0, 0, 0).Add(10, 0, 0);
    AcDbPolyline* pline = Open<AcDbPolyline>(AddLinetypedPolylineToModelSpace(p, 1, 0, dashedId, 2.5));
    ASSERT_NE(nullptr, pline);
    EXPECT_STREQ(L"DASHED", pline->linetype());
    EXPECT_EQ(2.5, pline->linetypeScale());
    pline->close();
    // Colour 0 leaves colour, line type and scale as the host sets them.
    pline = Open<AcDbPolyline>(AddLinetypedPolylineToModelSpace(p, 0, 0, dashedId, 2.5));
    ASSERT_NE(nullptr, pline);
    EXPECT_STREQ(L"ByLayer", pline->linetype());
    EXPECT_EQ(1.0, pline->linetypeScale());
    EXPECT_EQ(256, pline->colorIndex());
    pline->close();
}

TEST_F(GePoly3dModelSpaceTest, RefusedModelSpaceGivesTheNullId)
{
    // Model space held open for writing cannot take the new entities; they are deleted.
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite));
    // Closing the block table does not close the record: model space stays open for writing, and
    // the host refuses a second open until space->close().
    blocks->close();
    CTestPolyline p;
    p.Add(0, 0, 0).Add(10, 0, 0);
    EXPECT_TRUE(AddLineToModelSpace(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 1).isNull());
    EXPECT_TRUE(
        AddArcToModelSpace(AcGeCircArc3d(OnCircle(1, 0), OnCircle(1, 1), OnCircle(1, 2)), 1).isNull());
    EXPECT_TRUE(AddPolylineToModelSpace(p, 1, 0).isNull());
    space->close();
    // Looked at only after model space is closed again; nothing of the three refused entities may
    // be left in it.
    EXPECT_TRUE(ModelSpaceKinds(m_db).empty());

    // Without a working database there is no model space to add to, and the answer is again the
    // null id. TearDown puts the previous database back.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(AddPolylineToModelSpace(p, 1, 0).isNull());
}

TEST_F(GePoly3dModelSpaceTest, IndependentReaderReadsLinesArcsPolylinesAndTexts)
{
    AddLineToModelSpace(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), 1);
    // Clockwise seen from +Z, so that the file holds an arc with the normal -Z.
    AddArcToModelSpace(AcGeCircArc3d(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(20, 10, 0)),
                       2);
    CTestPolyline p;
    p.Add(-10, 0, 0).Add(0, 0, 0);
    ASSERT_EQ(1, p.AppendSegment(AcGeCircArc3d(AcGePoint3d(0, 0, 0),
                                               AcGePoint3d(10, 0, 0) +
                                                   10 * AcGeVector3d(-std::sqrt(0.5), -std::sqrt(0.5), 0),
                                               AcGePoint3d(10, -10, 0))));
    const AcDbObjectId dashedId = Dashed();
    ASSERT_FALSE(dashedId.isNull());
    ASSERT_FALSE(AddLinetypedPolylineToModelSpace(p, 3, 0, dashedId, 2.5).isNull());

    auto* text = new AcDbMText();
    // In MText \P starts a new paragraph and braces form a group. The formatted text has to bring
    // these characters through as plain ones, so the reader must give back a\P{b} unchanged.
    text->setContents(FormatSketchMText(L"a\\P{b}"));
    AcDbBlockTable* blocks = nullptr;
    m_db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    blocks->close();
    // Once appended, the text belongs to the database, so it is closed below and not deleted.
    space->appendAcDbEntity(text);
    space->close();
    text->close();

    std::string out;
    // The script prints one line per entity in a fixed order, matching the expected text below.
    // Index 4 of a polyline point is its bulge, and the rounding hides the noise of the angle
    // calculations.
    if (!Read("import ezdxf,sys\n"
              "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
              "l = m.query('LINE')[0]\n"
              "print(tuple(l.dxf.start), tuple(l.dxf.end), l.dxf.color)\n"
              "a = m.query('ARC')[0]\n"
              "print([round(v, 6) for v in a.dxf.center], round(a.dxf.radius, 6), tuple(a.dxf.extrusion))\n"
              "print([tuple(round(v, 6) for v in p) for p in a.vertices([a.dxf.start_angle, "
              "a.dxf.end_angle])])\n"
              "p = m.query('LWPOLYLINE')[0]\n"
              "print([round(v[4], 4) for v in p.get_points()], p.dxf.linetype, p.dxf.ltscale, p.dxf.color)\n"
              "print(m.query('MTEXT')[0].plain_text())\n",
              out))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    // The arc's centre is in its own coordinates, x turned over by the normal -Z; its ends in
    // the world's.
    EXPECT_EQ("(0.0, 0.0, 0.0) (10.0, 0.0, 0.0) 1\n"
              "[-10.0, 10.0, 0.0] 10.0 (0.0, 0.0, -1.0)\n"
              "[(0.0, 10.0, 0.0), (20.0, 10.0, 0.0)]\n"
              "[0.0, 0.4142, 0.0] DASHED 2.5 3\n"
              "a\\P{b}\n",
              out);
}
} // namespace
} // namespace GePoly3dDrawTests
