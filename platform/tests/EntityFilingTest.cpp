// Every field of the host's entities survives both stored forms: the binary one (undo, copies)
// and the drawing file's groups. Each sample sets every field away from its default, so a field
// a writer leaves out or a reader drops shows in the other form of the copy.
#include "host/AcDb3dPolylineVertex.h"
#include "host/AcDbArc.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbMline.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace EntityFilingTests
{
namespace
{
std::string Dwg(const AcDbEntity& e)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, e.dwgOutFields(&filer));
    return std::string(filer.bytes().begin(), filer.bytes().end());
}

std::string Dxf(const AcDbEntity& e)
{
    AcDbDxfFiler filer;
    EXPECT_EQ(Acad::eOk, e.dxfOutFields(&filer));
    return filer.toText();
}

// Reads the groups into the entity; false when they do not parse or the entity refuses them.
bool ReadDxf(AcDbEntity& e, const std::string& text)
{
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    if (!AcDbDxfFiler::fromText(text, groups, why)) return false;
    AcDbDxfFiler filer(groups);
    return e.dxfInFields(&filer) == Acad::eOk && filer.atEOF();
}

// The fields every entity has, none at its default.
template <class T> std::unique_ptr<AcDbEntity> Styled(std::unique_ptr<T> e)
{
    e->setLayer(L"Armatura");
    e->setColorIndex(3);
    e->setLinetype(L"DASHED");
    e->setLinetypeScale(2.5);
    return e;
}

struct SSample
{
    const char* name;
    std::function<std::unique_ptr<AcDbEntity>()> make;
};

std::vector<SSample> Samples()
{
    return {
        {"line",
         [] { return Styled(std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 6))); }},
        {"circle",
         []
         {
             auto c = std::make_unique<AcDbCircle>(AcGePoint3d(1, -2, 3), AcGeVector3d(0, 0, -1), 2.25);
             return Styled(std::move(c));
         }},
        {"arc",
         [] {
             return Styled(
                 std::make_unique<AcDbArc>(AcGePoint3d(4, 5, 6), AcGeVector3d(0, 0, -1), 3.5, 0.5, 4));
         }},
        {"text",
         []
         {
             auto t = std::make_unique<AcDbText>();
             t->setPosition(AcGePoint3d(1, 2, 0.5));
             t->setTextString(L"Pos 12 \u00d8");
             t->setHeight(0.35);
             t->setRotation(0.75);
             t->setHorizontalMode(AcDb::kTextRight);
             t->setVerticalMode(AcDb::kTextTop);
             t->setAlignmentPoint(AcGePoint3d(3, 4, 0.5));
             return Styled(std::move(t));
         }},
        {"multiline text",
         []
         {
             auto t = std::make_unique<AcDbMText>();
             t->setLocation(AcGePoint3d(-1, 2, 0));
             t->setContents(L"first\\Psecond");
             t->setTextHeight(0.4);
             t->setRotation(1.25);
             t->setAttachment(AcDbMText::kBottomRight);
             return Styled(std::move(t));
         }},
        {"polyline",
         []
         {
             auto p = std::make_unique<AcDbPolyline>();
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
             p->addVertexAt(1, AcGePoint2d(3, 1), 0, 0.3, 0.4);
             p->addVertexAt(2, AcGePoint2d(2, 4), -0.25);
             p->setClosed(true);
             p->setElevation(1.5);
             p->setNormal(AcGeVector3d(0, 0.6, 0.8));
             return Styled(std::move(p));
         }},
        {"multiline",
         []
         {
             auto m = std::make_unique<AcDbMline>();
             m->appendSeg(AcGePoint3d(0, 0, 0));
             m->appendSeg(AcGePoint3d(2, 1, 0));
             m->appendSeg(AcGePoint3d(2, 5, 0));
             m->setClosedMline(true);
             return Styled(std::move(m));
         }},
        {"rotated dimension",
         []
         {
             auto d = std::make_unique<AcDbRotatedDimension>(0.5, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 1, 0),
                                                             AcGePoint3d(2, 3, 0), L"<> m");
             d->setDimlfac(0.01);
             return Styled(std::move(d));
         }},
        {"aligned dimension",
         []
         {
             auto d = std::make_unique<AcDbAlignedDimension>(AcGePoint3d(1, 1, 0), AcGePoint3d(5, 4, 0),
                                                             AcGePoint3d(0, 6, 0), L"L=<>");
             d->setDimlfac(2);
             return Styled(std::move(d));
         }},
        {"block reference",
         []
         {
             // The name of a block outside a drawing comes only from a read.
             auto r = std::make_unique<AcDbBlockReference>();
             const std::string text =
                 "  5\n0\n100\nAcDbEntity\n  8\nL\n  6\nX\n 62\n1\n100\nAcDbBlockReference\n"
                 "  2\nSTUB\n 10\n7\n 20\n8\n 30\n9\n 41\n2\n 42\n3\n 43\n-4\n 50\n30\n";
             EXPECT_TRUE(ReadDxf(*r, text));
             return Styled(std::move(r));
         }},
        {"polyline vertex",
         [] { return Styled(std::make_unique<AcDb3dPolylineVertex>(AcGePoint3d(1.5, -2.5, 3.5))); }},
    };
}

TEST(EntityFilingTest, EveryFieldSurvivesTheBinaryForm)
{
    for (const SSample& s : Samples())
    {
        SCOPED_TRACE(s.name);
        std::unique_ptr<AcDbEntity> e = s.make();
        const std::string bytes = Dwg(*e);
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
        AcDbDwgFiler in(std::vector<BYTE>(bytes.begin(), bytes.end()));
        ASSERT_EQ(Acad::eOk, copy->dwgInFields(&in));
        EXPECT_EQ(bytes.size(), in.position());
        EXPECT_EQ(Dxf(*e), Dxf(*copy));
        EXPECT_EQ(bytes, Dwg(*copy));
    }
}

TEST(EntityFilingTest, EveryFieldSurvivesTheDrawingFileForm)
{
    for (const SSample& s : Samples())
    {
        SCOPED_TRACE(s.name);
        std::unique_ptr<AcDbEntity> e = s.make();
        const std::string text = Dxf(*e);
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
        ASSERT_TRUE(ReadDxf(*copy, text)) << text;
        EXPECT_EQ(text, Dxf(*copy));
        EXPECT_EQ(Dwg(*e), Dwg(*copy));
    }
}

// The groups of the fields every entity has, in the order drawing files give them.
TEST(EntityFilingTest, TheCommonFieldsAreWrittenAsTheirGroups)
{
    std::unique_ptr<AcDbEntity> line = Samples()[0].make();
    const std::string text = Dxf(*line);
    EXPECT_NE(std::string::npos, text.find("100\nAcDbEntity\n  8\nArmatura\n  6\nDASHED\n 48\n2.5\n 62\n3\n"))
        << text;
    line->setLinetypeScale(1);
    EXPECT_EQ(std::string::npos, Dxf(*line).find(" 48\n"));
}
} // namespace
} // namespace EntityFilingTests

namespace RecordFilingTests
{
namespace
{
std::string RecordDxf(const AcDbSymbolTableRecord& r)
{
    AcDbDxfFiler filer;
    EXPECT_EQ(Acad::eOk, r.dxfOutFields(&filer));
    return filer.toText();
}

struct SRecord
{
    const char* name;
    std::function<std::unique_ptr<AcDbSymbolTableRecord>(bool)> make; // false: a blank record
    const char* groups; // what the record's own fields write, in order
};

std::vector<SRecord> Records()
{
    return {
        {"layer off, locked and frozen",
         [](bool filled) -> std::unique_ptr<AcDbSymbolTableRecord>
         {
             auto l = std::make_unique<AcDbLayerTableRecord>();
             if (!filled) return l;
             l->setName(L"Armatura");
             l->setColorIndex(5);
             l->setIsOff(true);
             l->setIsLocked(true);
             l->setIsFrozen(true);
             return l;
         },
         "  2\nArmatura\n 70\n5\n 62\n-5\n  6\nContinuous\n"},
        {"layer on",
         [](bool filled) -> std::unique_ptr<AcDbSymbolTableRecord>
         {
             auto l = std::make_unique<AcDbLayerTableRecord>();
             if (!filled) return l;
             l->setName(L"Kote");
             l->setColorIndex(2);
             l->setIsLocked(true);
             return l;
         },
         "  2\nKote\n 70\n4\n 62\n2\n  6\nContinuous\n"},
        {"linetype",
         [](bool filled) -> std::unique_ptr<AcDbSymbolTableRecord>
         {
             auto t = std::make_unique<AcDbLinetypeTableRecord>();
             if (!filled) return t;
             t->setName(L"DASHED");
             t->setNumDashes(2);
             t->setDashLengthAt(0, 0.5);
             t->setDashLengthAt(1, -0.25);
             t->setPatternLength(0.75);
             return t;
         },
         "  2\nDASHED\n 70\n0\n  3\n\n 72\n65\n 73\n2\n 40\n0.75\n 49\n0.5\n 74\n0\n 49\n-0.25\n 74\n0\n"},
        {"text style",
         [](bool filled) -> std::unique_ptr<AcDbSymbolTableRecord>
         {
             auto s = std::make_unique<AcDbTextStyleTableRecord>();
             if (!filled) return s;
             s->setName(L"Oznake");
             s->setTextSize(0.25);
             s->setXScale(0.8);
             s->setObliquingAngle(std::numbers::pi / 4);
             s->setFileName(L"arial.ttf");
             s->setBigFontFileName(L"big.shx");
             s->setFont(L"Arial", true, true, 238, 34);
             return s;
         },
         "  2\nOznake\n 70\n0\n 40\n0.25\n 41\n0.8\n 50\n45\n 71\n0\n 42\n0.25\n  3\narial.ttf\n  "
         "4\nbig.shx\n"
         "1001\nACAD\n1000\nArial\n1071\n50392610\n"},
    };
}

// Every field of a table record reads back from its groups, written as drawing files have them.
TEST(RecordFilingTest, EveryFieldOfARecordSurvivesTheDrawingFileForm)
{
    for (const SRecord& r : Records())
    {
        SCOPED_TRACE(r.name);
        std::unique_ptr<AcDbSymbolTableRecord> record = r.make(true);
        const std::string text = RecordDxf(*record);
        EXPECT_NE(std::string::npos, text.find(r.groups)) << text;
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << why;
        std::unique_ptr<AcDbSymbolTableRecord> copy = r.make(false);
        AcDbDxfFiler in(groups);
        ASSERT_EQ(Acad::eOk, copy->dxfInFields(&in)) << text;
        EXPECT_EQ(text, RecordDxf(*copy));
    }
}

// The binary form (undo, copies) keeps every field of a record too.
TEST(RecordFilingTest, EveryFieldOfARecordSurvivesTheBinaryForm)
{
    for (const SRecord& r : Records())
    {
        SCOPED_TRACE(r.name);
        std::unique_ptr<AcDbSymbolTableRecord> record = r.make(true);
        AcDbDwgFiler out;
        ASSERT_EQ(Acad::eOk, record->dwgOutFields(&out));
        std::unique_ptr<AcDbSymbolTableRecord> copy = r.make(false);
        AcDbDwgFiler in(out.bytes());
        ASSERT_EQ(Acad::eOk, copy->dwgInFields(&in));
        EXPECT_EQ(out.bytes().size(), in.position());
        EXPECT_EQ(RecordDxf(*record), RecordDxf(*copy));
    }
}
} // namespace
} // namespace RecordFilingTests
