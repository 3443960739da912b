// The document writer driven directly: element headers, polar and XYZ geometry of polylines
// built in code, pictures, and a written file read back by xmllint and by Python.
#include "report/export/XMLExporter.h"
#include "report/export/tests/XMLExportTestKit.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace XMLExporterTests
{
namespace
{
using namespace XMLExportTestKit;

// Keeps the arguments of each Progress call, in order, for the tests to compare. It answers false,
// and the exporter still reports later steps after that, as the calls {1, 2}, {2, 2}, {3, 2}
// expected below show.
struct SController : AXMLExportController
{
    bool Progress(int done, int total) override
    {
        calls.push_back({done, total});
        return false;
    }
    std::vector<std::pair<int, int>> calls;
};

// A polyline from the origin: each step a line to a point or an arc through two more.
struct SPut
{
    CPoliLinija3d p;
    // The end of the last segment and the start of the next. Line and Arc must move it after
    // adding, or the next segment would not join the polyline.
    CTacka at{0, 0, 0};
    SPut& Line(double x, double y)
    {
        const CTacka to(x, y, 0);
        EXPECT_TRUE(p.DodajSegment(CDuz(at, to), TPL_KRAJ, 0, CToler::gDefltTol));
        at = to;
        return *this;
    }
    SPut& Arc(double mx, double my, double x, double y)
    {
        int err = 0;
        const CTacka to(x, y, 0);
        // The arc runs from the current point through the middle one to the end, so the middle
        // point chooses the side: from the origin, Arc(500, -500, 1000, 0) is the lower half
        // circle about (500, 0). Points that give no arc show in err.
        const CLuk luk(at, CTacka(mx, my, 0), to, err);
        EXPECT_EQ(0, err);
        EXPECT_TRUE(p.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol));
        at = to;
        return *this;
    }
};

// The records in a compact form: polar "node:length:arc:angle", XYZ "node:x,y,z:xc,yc,zc".
std::vector<std::string> Polar(const std::string& doc)
{
    std::vector<std::string> out;
    // A child that is absent reads as "(missing)" and an empty one as "", so the two cannot be
    // confused in the compact form.
    for (const SRecord& r : Records(doc, "PolarGeometry"))
        out.push_back(r["idNode"] + ":" + r["mmLength"] + ":" + r["typeIsArc"] + ":" + r["degAngle"]);
    return out;
}
std::vector<std::string> Xyz(const std::string& doc)
{
    std::vector<std::string> out;
    // The end of a straight segment has empty centre elements, which gives the ",," at the end of
    // its expected string.
    for (const SRecord& r : Records(doc, "XYZGeometry"))
        out.push_back(r["idNode"] + ":" + r["mmX"] + "," + r["mmY"] + "," + r["mmZ"] + ":" + r["mmXc"] + "," +
                      r["mmYc"] + "," + r["mmZc"]);
    return out;
}

// Writes one polyline into a document whose root is "Items", with no formwork or item header
// before it, and returns the text. Node numbers start at 1 in each call because each call has its
// own exporter.
std::string Geometry(const CPoliLinija3d& p, double metresPerUnit)
{
    CMarkup xml(CMarkup::Build);
    SController controller;
    CXMLExportEngine::Exporter exporter(&xml, &controller, 1, 1280, 1024);
    xml.AddElem(L"Items");
    xml.IntoElem();
    exporter.WriteGeometry(p, metresPerUnit);
    return xml.GetDocUtf8();
}

struct SGeometryCase
{
    const char* name;
    // A function rather than a finished polyline, so that the segments are built inside the loop,
    // where SCOPED_TRACE names the case if one cannot be added.
    std::function<CPoliLinija3d()> polyline;
    std::vector<std::string> polar, xyz;
};

// 1 mm per unit. A leg of 45 degrees of radius R is R tan(22.5 degrees): 207 for 500, 414 for
// 1000. Between two pieces of one arc the turn is zero with the sign rounding gives it.
TEST(XMLExporterTest, WritesPolarThenXyzRecordsOfEachKindOfPolyline)
{
    // Nodes are numbered through the polar records and on into the XYZ ones. An arc piece gives
    // three polar records: tangent leg, radius with the arc flag, tangent leg. With a line of 1000
    // before a quarter arc of radius 500, the arc is cut in two pieces of 45 degrees and the line
    // merges with the first leg: 1000 + 207 = 1207. The half circle makes four pieces, so twelve
    // records. It ends heading up, so a line going down from there turns by 180.
    const SGeometryCase cases[] = {
        {"one straight segment", [] { return SPut().Line(2000, 0).p; }, {"1:2000:0:0"}, {"2:2000,0,0:,,"}},
        {"left 90, right 90",
         [] { return SPut().Line(1000, 0).Line(1000, 1000).Line(2000, 1000).p; },
         {"1:1000:0:90", "2:1000:0:-90", "3:1000:0:0"},
         {"4:1000,0,0:,,", "5:1000,1000,0:,,", "6:2000,1000,0:,,"}},
        {"doubling back",
         [] { return SPut().Line(1000, 0).Line(500, 0).p; },
         {"1:1000:0:180", "2:500:0:0"},
         {"3:1000,0,0:,,", "4:500,0,0:,,"}},
        {"a leg of 4007 rounds to 4007",
         [] { return SPut().Line(4007, 0).p; },
         {"1:4007:0:0"},
         {"2:4007,0,0:,,"}},
        {"straight, tangent arc of 90, straight",
         [] { return SPut().Line(1000, 0).Arc(1353.5533906, 146.4466094, 1500, 500).Line(1500, 1500).p; },
         {"1:1207:0:45", "2:500:1:0", "3:207:0:~0", "4:207:0:45", "5:500:1:0", "6:207:0:~0", "7:1000:0:0"},
         {"8:1354,146,0:1000,500,0", "9:1500,500,0:1000,500,0", "10:1500,1500,0:,,"}},
        {"a quarter arc ending the polyline",
         [] { return SPut().Arc(707.1067812, 292.8932188, 1000, 1000).p; },
         {"1:414:0:45", "2:1000:1:0", "3:414:0:~0", "4:414:0:45", "5:1000:1:0", "6:414:0:-0"},
         {"7:707,293,0:0,1000,0", "8:1000,1000,0:0,1000,0"}},
        {"a quarter arc turning right",
         [] { return SPut().Arc(707.1067812, -292.8932188, 1000, -1000).p; },
         {"1:414:0:-45", "2:1000:1:0", "3:414:0:~0", "4:414:0:-45", "5:1000:1:0", "6:414:0:-0"},
         {"7:707,-293,0:0,-1000,0", "8:1000,-1000,0:0,-1000,0"}},
        {"a half circle",
         [] { return SPut().Arc(500, -500, 1000, 0).p; },
         {"1:207:0:45", "2:500:1:0", "3:207:0:~0", "4:207:0:45", "5:500:1:0", "6:207:0:~0", "7:207:0:45",
          "8:500:1:0", "9:207:0:~0", "10:207:0:45", "11:500:1:0", "12:207:0:-0"},
         {"13:146,-354,0:500,0,0", "14:500,-500,0:500,0,0", "15:854,-354,0:500,0,0", "16:1000,0,0:500,0,0"}},
        {"an arc, then a line that turns",
         [] { return SPut().Arc(500, -500, 1000, 0).Line(1000, -1000).p; },
         {"1:207:0:45", "2:500:1:0", "3:207:0:~0", "4:207:0:45", "5:500:1:0", "6:207:0:~0", "7:207:0:45",
          "8:500:1:0", "9:207:0:~0", "10:207:0:45", "11:500:1:0", "12:207:0:180", "13:1000:0:0"},
         {"14:146,-354,0:500,0,0", "15:500,-500,0:500,0,0", "16:854,-354,0:500,0,0", "17:1000,0,0:500,0,0",
          "18:1000,-1000,0:,,"}},
        {"no segments", [] { return CPoliLinija3d(); }, {}, {}},
    };
    for (const SGeometryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string doc = Geometry(c.polyline(), 0.001);
        std::vector<std::string> polar = Polar(doc);
        // "~0": either sign of a zero turn.
        for (size_t i = 0; i < polar.size() && i < c.polar.size(); ++i)
            if (c.polar[i].ends_with(":~0") && (polar[i].ends_with(":0") || polar[i].ends_with(":-0")))
                polar[i] = polar[i].substr(0, polar[i].rfind(':')) + ":~0";
        // Must follow the loop above, which replaces only the angle, and only where the case
        // expects "~0". Node, length and arc flag are still compared there, and a plain "0" or
        // "-0" elsewhere must match with its sign.
        EXPECT_EQ(c.polar, polar);
        EXPECT_EQ(c.xyz, Xyz(doc));
        // The records keep their children's order.
        for (const SRecord& r : Records(doc, "PolarGeometry"))
            EXPECT_EQ((std::vector<std::string>{"idElement", "idItem", "idNode", "mmLength", "typeIsArc",
                                                "degAngle"}),
                      [&r]
                      {
                          // Collected into one list and compared whole, so a missing, extra or
                          // swapped child fails alike.
                          std::vector<std::string> names;
                          for (const auto& child : r.children)
                              names.push_back(child.first);
                          return names;
                      }());
    }
}

// The sum of the legs is the polyline's length, whatever the unit; every length of 1 to 13 000 mm
// in a drawing of centimetres comes out whole.
TEST(XMLExporterTest, MillimetresRoundToTheNearest)
{
    // Legs of 4007, 1333 and 4007 units. At 0.001 m per unit the polyline's own length is already
    // in millimetres, so it can be compared with the sum of the records as it is.
    const CPoliLinija3d zigzag = SPut().Line(4007, 0).Line(4007, 1333).Line(0, 1333).p;
    long sum = 0;
    for (const SRecord& r : Records(Geometry(zigzag, 0.001), "PolarGeometry"))
        sum += std::stol(r["mmLength"]);
    EXPECT_EQ(std::lround(zigzag.Duzina()), sum);

    // Misses are counted and checked once after the loop, so a rounding error gives one failure
    // with a number and not thousands of messages.
    int wrong = 0;
    for (int mm = 1; mm <= 13000; ++mm)
    {
        // For 4007 the line is 400.7 units of 0.01 m, which must come out as "4007". Most tenths
        // have no exact binary form, so a conversion that cut off the fraction could give one
        // millimetre less.
        const std::vector<SRecord> r = Records(Geometry(SPut().Line(mm / 10.0, 0).p, 0.01), "PolarGeometry");
        if (r.size() != 1 || r[0]["mmLength"] != std::to_string(mm)) ++wrong;
    }
    EXPECT_EQ(0, wrong);
}

TEST(XMLExporterTest, SplitsArcsIntoPiecesBelowAQuarterTurn)
{
    struct SCase
    {
        const char* name;
        CTacka mid, end;
        size_t pieces;
    };
    // The sine and cosine of 45 degrees. The arcs below start at the origin and run anticlockwise
    // on the circle of radius 1 about (0, 1), where (s, 1 - s) lies 45 degrees along.
    const double s = std::sqrt(0.5);
    // A sweep of 1.56 is just under a quarter turn (about 1.5708) and stays whole, while an exact
    // quarter is already split. A half turn gives four pieces of 45 degrees, though three of 60
    // would also be below a quarter: the counts fit repeated halving. Three quarters give four
    // pieces of 67.5 degrees.
    const SCase cases[] = {
        {"just below a quarter", CTacka(std::sin(0.78), 1 - std::cos(0.78), 0),
         CTacka(std::sin(1.56), 1 - std::cos(1.56), 0), 1},
        {"a quarter", CTacka(s, 1 - s, 0), CTacka(1, 1, 0), 2},
        {"a half", CTacka(1, 1, 0), CTacka(0, 2, 0), 4},
        {"three quarters", CTacka(s, 1 + s, 0), CTacka(-1, 1, 0), 4},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        int err = 0;
        const CLuk arc(CTacka(0, 0, 0), c.mid, c.end, err);
        ASSERT_EQ(0, err);
        std::vector<CLuk> pieces;
        CXMLExportEngine::Exporter::SplitArc(arc, pieces);
        // Stops the test on a wrong count, since pieces.back() below must not be called on an
        // empty vector.
        ASSERT_EQ(c.pieces, pieces.size());
        double sweep = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            // Absolute values, so that the sum does not depend on the sign an arc's angle has for
            // its direction.
            sweep += std::fabs(pieces[i].UgaonaDuzina());
            // The pieces must chain: the first starts where the arc does, each later one where the
            // piece before it ended. With the checks of the last end and of the total sweep, this
            // rules out gaps, overlaps and a reversed order.
            EXPECT_TRUE(pieces[i].GetTeme1().IsEqual(i == 0 ? arc.GetTeme1() : pieces[i - 1].GetTeme2(),
                                                     CToler::gDefltTol));
        }
        EXPECT_TRUE(pieces.back().GetTeme2().IsEqual(arc.GetTeme2(), CToler::gDefltTol));
        EXPECT_NEAR(std::fabs(arc.UgaonaDuzina()), sweep, 1e-9);
    }
}

// A formwork that stands alone, outside any drawing, with just the three values the element header
// is written from.
COplata Formwork(int ordinal, const CString& name, int quantity)
{
    COplata o;
    o.SetRedniBroj(ordinal);
    o.SetNaziv(name);
    o.SetKolicina(quantity);
    return o;
}

// Headers are cut to their widths, and the picture's record follows the ids of its item.
TEST(XMLExporterTest, WritesElementHeadersAndPictures)
{
    CMarkup xml(CMarkup::Build);
    SController controller;
    CXMLExportEngine::Exporter exporter(&xml, &controller, 1, 1280, 1024);
    xml.AddElem(L"Orders");
    xml.IntoElem();
    // Both values are too long on purpose: the nine digits are cut to the eight of 12345678, and
    // the sixty letters to fifty.
    exporter.WriteElement(Formwork(123456789, CString(std::wstring(60, L'x')), 4));
    // No item has been written, so the picture's idItem is empty, while its idElement repeats the
    // cut number. The byte 0x0A must keep its leading zero in the hex text.
    exporter.WriteImage({0x0A, 0xFF});
    // The count is 1, so this is the last step and closes "Elements". Anything that belongs inside
    // the formwork has to be written before it.
    exporter.Step(1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), controller.calls);
    const std::string doc = xml.GetDocUtf8();
    const std::vector<std::string> lines = Lines(doc);
    const std::vector<std::string> expected = {"<Orders>",
                                               "<Elements>",
                                               "<idElement>12345678</idElement>",
                                               "<descElement>" + std::string(50, 'x') + "</descElement>",
                                               "<qtyElement>4</qtyElement>",
                                               "<Images>",
                                               "<idElement>12345678</idElement>",
                                               "<idItem/>",
                                               "<hexImage fmt=\"jpeg\">0AFF</hexImage>",
                                               "</Images>",
                                               "</Elements>",
                                               "</Orders>"};
    EXPECT_EQ(expected, lines);
}

// The formwork's header is written once and stays open until the last step; steps past the
// count add nothing.
TEST(XMLExporterTest, WritesEachFormworkOnceAndClosesItAtTheLastStep)
{
    CMarkup xml(CMarkup::Build);
    SController controller;
    // With a count of 2 the first step leaves "Elements" open, the second closes it, and the third
    // is one too many.
    CXMLExportEngine::Exporter exporter(&xml, &controller, 2, 1, 1);
    xml.AddElem(L"Orders");
    xml.IntoElem();
    const COplata a = Formwork(1, L"A", 1);
    exporter.WriteElement(a);
    exporter.Step(1);
    exporter.WriteElement(a);
    exporter.Step(1);
    exporter.Step(1);
    // OutOfElem succeeds only while there is an element to leave. Had the third step closed a
    // level more, the position would already be outside "Orders" and this would be false.
    EXPECT_TRUE(xml.OutOfElem()) << "the root is still open";
    // The surplus step is still reported, as 3 of 2; it only leaves the document alone.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}), controller.calls);
    const std::vector<std::string> lines = Lines(xml.GetDocUtf8());
    EXPECT_EQ((std::vector<std::string>{"<Orders>", "<Elements>", "<idElement>1</idElement>",
                                        "<descElement>A</descElement>", "<qtyElement>1</qtyElement>",
                                        "</Elements>", "</Orders>"}),
              lines);
}

// The geometry fixture file: xmllint takes it; Python reads the names in the order of the format,
// the XYZ end points chaining from the origin along the polar legs, and the texts unchanged.
TEST(XMLExporterTest, AWrittenFileReadsBackInPython)
{
    CScratchFolder folder;
    CMarkup xml(CMarkup::Build);
    SController controller;
    CXMLExportEngine::Exporter exporter(&xml, &controller, 1, 1, 1);
    xml.AddElem(L"Orders");
    xml.IntoElem();
    xml.AddElem(L"descProjectName", L"a & <b> 100%");
    xml.AddElem(L"descCustomerName");
    // U+0001 is not allowed in XML 1.0, even as a character reference. The script expects the text
    // "P", so the writer has to drop the character.
    xml.AddElem(L"descProjectId", L"\x01P");
    xml.AddElem(L"descDrawingId", L"D");
    exporter.WriteElement(Formwork(7, L"\u010Celik", 2));
    xml.AddElem(L"Items");
    xml.IntoElem();
    // The script starts with heading 0, so the first leg must run along x. It also pairs polar and
    // XYZ records one to one, which holds for straight segments only: an arc piece has three polar
    // records for one end point. The legs are 1000, 500, 1200 and 800, with a left turn of 90
    // degrees between them.
    exporter.WriteGeometry(SPut().Line(1000, 0).Line(1000, 500).Line(-200, 500).Line(-200, -300).p, 0.001);
    exporter.WriteImage({0x00, 0x7F, 0xFF});
    // Goes back up to "Elements" before the last step closes that element; the call after the step
    // then leaves "Orders".
    xml.OutOfElem();
    exporter.Step(1);
    xml.OutOfElem();
    const std::string path = (folder.Path() / "fixture.xml").string();
    // Binary mode keeps the CR LF line ends as written. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before xmllint and Python open it.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>\r\n" << xml.GetDocUtf8();

    // False means that xmllint is not installed. It is kept until the end, so that Python can
    // still check the file before the test is marked as skipped.
    const bool linted = AcceptedByXmllint(path);
    const std::string script = (folder.Path() / "read.py").string();
    std::ofstream(script) << R"(import sys, math, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
def names(e): return [c.tag for c in e]
assert root.tag == "Orders", root.tag
assert names(root) == ["descProjectName", "descCustomerName", "descProjectId", "descDrawingId", "Elements"], names(root)
assert root.find("descProjectName").text == "a & <b> 100%"
assert root.find("descProjectId").text == "P"
el = root.find("Elements")
assert names(el) == ["idElement", "descElement", "qtyElement", "Items"], names(el)
assert el.find("descElement").text == "\u010celik", el.find("descElement").text
items = el.find("Items")
kinds = names(items)
assert kinds == sorted(kinds, key=["PolarGeometry", "XYZGeometry", "Images"].index), kinds
polar = items.findall("PolarGeometry")
xyz = items.findall("XYZGeometry")
for r in polar: assert names(r) == ["idElement", "idItem", "idNode", "mmLength", "typeIsArc", "degAngle"], names(r)
for r in xyz: assert names(r) == ["idElement", "idItem", "idNode", "mmX", "mmY", "mmZ", "mmXc", "mmYc", "mmZc"], names(r)
assert [int(r.find("idNode").text) for r in polar + xyz] == list(range(1, len(polar) + len(xyz) + 1))
x, y, heading = 0.0, 0.0, 0.0
for p, q in zip(polar, xyz):
    length = int(p.find("mmLength").text)
    x += length * math.cos(math.radians(heading)); y += length * math.sin(math.radians(heading))
    assert (round(x), round(y)) == (int(q.find("mmX").text), int(q.find("mmY").text)), (x, y)
    heading += float(p.find("degAngle").text)
img = items.find("Images")
assert names(img) == ["idElement", "idItem", "hexImage"]
assert img.find("hexImage").get("fmt") == "jpeg" and img.find("hexImage").text == "007FFF"
print("ok")
)";
    if (std::system("test -x /usr/bin/python3") != 0)
    {
        // With xmllint alone the test passes on its verdict; it is skipped here only if neither
        // program could read the file.
        if (!linted) GTEST_SKIP() << "neither xmllint nor python3 is installed";
        return;
    }
    // Starts as a failure, so a run that never sets the status cannot pass for a success.
    int status = -1;
    // The error stream is joined to the output, so a Python traceback appears in the failure
    // message.
    const std::string out = RunProgram("/usr/bin/python3 '" + script + "' '" + path + "' 2>&1", status);
    EXPECT_EQ(0, status) << out;
    // The script prints "ok" as its last act, so this exact text shows that it ran to the end and
    // that nothing else, such as a warning, was printed.
    EXPECT_EQ("ok\n", out);
    if (!linted) GTEST_SKIP() << "xmllint is not installed: the form is read by Python only";
}
} // namespace
} // namespace XMLExporterTests
