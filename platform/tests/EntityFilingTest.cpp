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

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace EntityFilingTests
{
namespace
{
// Returns the bytes as a std::string so that two records compare with == in one step; the iterator
// pair keeps embedded zero bytes, which a char pointer would cut at. A failed write is reported by
// EXPECT, since ASSERT cannot be used in a function that returns a value.
std::string Dwg(const AcDbEntity& e)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, e.dwgOutFields(&filer));
    return std::string(filer.bytes().begin(), filer.bytes().end());
}

// The text form serves as the field by field comparison of two entities: equal text means that
// every group written is equal, and a mismatch prints readably.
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
    // The order matters: atEOF is asked after the read. Groups the entity left unread make the
    // result false as well, so an unknown trailing group is not passed over in silence.
    return e.dxfInFields(&filer) == Acad::eOk && filer.atEOF();
}

// The fields every entity has, none at its default.
template <class T> std::unique_ptr<AcDbEntity> Styled(std::unique_ptr<T> e)
{
    // The values here are also search patterns elsewhere: the tests look for Armatura, 3, DASHED
    // and 2.5 as written groups. A change here must be made in those patterns too.
    e->setLayer(L"Armatura");
    e->setColorIndex(3);
    e->setLinetype(L"DASHED");
    e->setLinetypeScale(2.5);
    // The local pointer is moved out and converted to a pointer to the base, so a single list can
    // hold samples of every kind.
    return e;
}

struct SSample
{
    const char* name;
    // A factory and not a finished entity: each call gives a new one, so a test may change or map
    // its sample without touching what the next test sees.
    std::function<std::unique_ptr<AcDbEntity>()> make;
};

// The position in this list is used by the tests: 0 is the line, 1 the circle, 2 the arc, 3 the
// text, 4 the multiline text, 5 the polyline, 6 the multiline, 7 and 8 the rotated and aligned
// dimensions, 9 the block reference. A new sample goes at the end, or the indices below must move
// with it.
std::vector<SSample> Samples()
{
    return {
        {"line",
         [] { return Styled(std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 6))); }},
        {"circle",
         []
         {
             // The normal -z makes the centre in the drawing file differ from the one in the
             // world: by the format's arbitrary axis rule (1, -2, 3) is written as (-1, -2, -3).
             // With +z both would be the same and a missed conversion would not show.
             auto c = std::make_unique<AcDbCircle>(AcGePoint3d(1, -2, 3), AcGeVector3d(0, 0, -1), 2.25);
             return Styled(std::move(c));
         }},
        {"arc",
         [] {
             // The angles are radians here while drawing files hold degrees, so this sample also
             // goes through the conversion both ways.
             return Styled(
                 std::make_unique<AcDbArc>(AcGePoint3d(4, 5, 6), AcGeVector3d(0, 0, -1), 3.5, 0.5, 4));
         }},
        {"text",
         []
         {
             auto t = std::make_unique<AcDbText>();
             t->setPosition(AcGePoint3d(1, 2, 0.5));
             // The last character lies outside ASCII, so the text has to survive the encoding of
             // both forms and not just plain letters.
             t->setTextString(L"Pos 12 \u00d8");
             t->setHeight(0.35);
             t->setRotation(0.75);
             // The two modes are written as 72 = 2 and 73 = 3, the values which the range test
             // replaces with others.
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
             // The doubled backslash is C++ escaping; the contents hold \P, the paragraph break of
             // multiline text, which must come back as those two characters and not as a line end.
             t->setContents(L"first\\Psecond");
             t->setTextHeight(0.4);
             t->setRotation(1.25);
             // Written as group 71 = 9, the upper end of the accepted range 1 to 9.
             t->setAttachment(AcDbMText::kBottomRight);
             return Styled(std::move(t));
         }},
        {"polyline",
         []
         {
             auto p = std::make_unique<AcDbPolyline>();
             // The three vertices carry a positive, a zero and a negative bulge, and the first two
             // have four different widths, so values swapped between vertices or between start and
             // end would show. The third leaves its widths at the default of the call.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
             p->addVertexAt(1, AcGePoint2d(3, 1), 0, 0.3, 0.4);
             p->addVertexAt(2, AcGePoint2d(2, 4), -0.25);
             p->setClosed(true);
             p->setElevation(1.5);
             // Already of length 1 (0.36 + 0.64), and tilted off the z axis, so the polyline does
             // not lie in the plan.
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
             // In dimension text <> is the place of the measured value, so the override adds a
             // unit and keeps the number. The angle 0.5 is neither 0 nor a right angle, so a
             // dropped rotation cannot go unseen.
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
             // Position (7, 8, 9), scales 2, 3 and -4 and a rotation of 30 degrees are all
             // different, so no two can be swapped unnoticed. Layer L, linetype X and colour 1
             // only fill the common groups: Styled replaces them afterwards.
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

// Each sample is written, read into a blank entity of its own class and then compared in both
// forms.
TEST(EntityFilingTest, EveryFieldSurvivesTheBinaryForm)
{
    for (const SSample& s : Samples())
    {
        SCOPED_TRACE(s.name);
        std::unique_ptr<AcDbEntity> e = s.make();
        const std::string bytes = Dwg(*e);
        // The class descriptor creates the blank copy, so one loop serves every kind of entity.
        // create returns a more general pointer, hence the cast; the unique_ptr owns the result.
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
        AcDbDwgFiler in(std::vector<BYTE>(bytes.begin(), bytes.end()));
        ASSERT_EQ(Acad::eOk, copy->dwgInFields(&in));
        // The reader must use up exactly what the writer put out. A field read too few or too many
        // would shift whatever is stored after this entity.
        EXPECT_EQ(bytes.size(), in.position());
        // The binary form has no linetype scale: stored records of every kind begin with it.
        EXPECT_EQ(1.0, copy->linetypeScale());
        // Without this the copy would write no group 48 while the source writes 2.5, and the text
        // comparison below would fail for a field the binary form does not carry.
        copy->setLinetypeScale(e->linetypeScale());
        // The text finds what the bytes alone cannot: a field the binary writer leaves out is
        // missing from both byte strings, which would then still be equal.
        EXPECT_EQ(Dxf(*e), Dxf(*copy));
        EXPECT_EQ(bytes, Dwg(*copy));
    }
}

// A multiline record whose vertex count is below zero or more than its bytes could hold is
// refused at the count, and the filer says so for the reads after it.
TEST(EntityFilingTest, AMultilineOfAnImpossibleVertexCountIsRefused)
{
    const std::string bytes = Dwg(AcDbMline());
    ASSERT_GE(bytes.size(), 4u);
    // Three different ways to be impossible: a negative count, one so large that count times
    // vertex size could overflow or ask for huge memory, and a modest one that looks plausible but
    // has no bytes behind it.
    for (const int32_t n : {-1, 0x7fffffff, (int32_t)bytes.size()})
    {
        SCOPED_TRACE(n);
        std::vector<BYTE> broken(bytes.begin(), bytes.end());
        // An empty multiline ends with its vertex count, a 32 bit zero, so overwriting the last
        // four bytes changes the count and nothing else.
        std::memcpy(broken.data() + broken.size() - 4, &n, 4);
        AcDbDwgFiler in(broken);
        AcDbMline copy;
        EXPECT_EQ(Acad::eEndOfFile, copy.dwgInFields(&in));
        EXPECT_EQ(Acad::eEndOfFile, in.filerStatus());
    }
    // The count of none as written reads.
    AcDbDwgFiler in(std::vector<BYTE>(bytes.begin(), bytes.end()));
    // The control case: the same bytes with their own count of 0 are read, so the refusals above
    // come from the count and not from some other part of the record.
    AcDbMline copy;
    EXPECT_EQ(Acad::eOk, copy.dwgInFields(&in));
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
        // This comparison covers the linetype scale, which the binary one below cannot see.
        EXPECT_EQ(text, Dxf(*copy));
        // Byte equality asks for every number to return from text bit for bit: 0.35 or an angle
        // turned into degrees and back may not differ even in the last place.
        EXPECT_EQ(Dwg(*e), Dwg(*copy));
    }
}

// A group whose value an entity does not take refuses the record; the values at the ends of
// what it takes read.
TEST(EntityFilingTest, GroupValuesAreTakenToTheEndsOfTheirRangeAndRefusedBeyond)
{
    // Each row takes the written text of a sample, replaces one piece of it and states whether the
    // result still reads. The rows stand in pairs around a limit where there is one: a colour of
    // 256 is taken and 257 refused, a text height of 0 is taken and -0.1 refused, while a
    // multiline text refuses 0.
    const struct
    {
        int sample; // in Samples()
        // Must match the writer's output exactly, including the padding of the group code to three
        // places, and the first match is the one replaced. The code and its value stand together
        // so that the same number in another group is not hit.
        const char* from;
        // An empty string removes the group, as for the circle without its radius; the polyline
        // rows give a count of 4 or 2 over three vertices, which is refused both ways.
        const char* to;
        // In the dimension rows the low bits of group 70 name the kind: the rotated one writes 32
        // and refuses 33, the aligned one writes 33 and refuses 32. Added flags are taken, 96
        // being 32 + 64 and 160 being 32 + 128, but 40 = 32 + 8 is refused.
        bool taken;
    } cases[] = {
        {0, " 62\n3\n", " 62\n0\n", true},
        {0, " 62\n3\n", " 62\n256\n", true},
        {0, " 62\n3\n", " 62\n257\n", false},
        {0, " 62\n3\n", " 62\n-1\n", false},
        {0, " 48\n2.5\n", " 48\n1e-9\n", true},
        {0, " 48\n2.5\n", " 48\n0\n", false},
        {0, "  8\nArmatura\n", "  8\n\n", false},
        {0, "  6\nDASHED\n", "  6\n\n", false},
        {0, " 11\n", " 12\n", false},
        {1, " 40\n2.25\n", " 40\n1e-9\n", true},
        {1, " 40\n2.25\n", " 40\n0\n", false},
        {1, " 40\n2.25\n", "", false},
        {1, "210\n0\n220\n0\n230\n-1\n", "210\n0\n220\n0\n230\n0\n", false},
        {2, " 40\n3.5\n", " 40\n0\n", false},
        {2, "210\n0\n220\n0\n230\n-1\n", "210\n0\n220\n0\n230\n0\n", false},
        {3, " 72\n2\n", " 72\n0\n", true},
        {3, " 72\n2\n", " 72\n5\n", true},
        {3, " 72\n2\n", " 72\n6\n", false},
        {3, " 72\n2\n", " 72\n-1\n", false},
        {3, " 73\n3\n", " 73\n0\n", true},
        {3, " 73\n3\n", " 73\n4\n", false},
        {3, " 73\n3\n", " 73\n-1\n", false},
        {3, " 40\n0.35\n", " 40\n0\n", true},
        {3, " 40\n0.35\n", " 40\n-0.1\n", false},
        {4, " 71\n9\n", " 71\n1\n", true},
        {4, " 71\n9\n", " 71\n0\n", false},
        {4, " 71\n9\n", " 71\n10\n", false},
        {4, " 40\n0.4\n", " 40\n0\n", false},
        {5, " 90\n3\n", " 90\n4\n", false},
        {5, "210\n0\n220\n0.6\n230\n0.8\n", "210\n0\n220\n0\n230\n0\n", false},
        {5, "210\n0\n220\n0.6\n230\n0.8\n", "210\n0\n220\n0\n230\n2\n", true},
        {6, "210\n0\n220\n0\n230\n1\n", "210\n0\n220\n0\n230\n0\n", false},
        {6, "210\n0\n220\n0\n230\n1\n", "210\n0\n220\n0\n230\n-3\n", true},
        {5, " 90\n3\n", " 90\n2\n", false},
        {7, " 70\n32\n", " 70\n160\n", true},
        {7, " 70\n32\n", " 70\n96\n", true},
        {7, " 70\n32\n", " 70\n33\n", false},
        {7, " 70\n32\n", " 70\n40\n", false},
        {7, "1070\n144\n", "1070\n145\n", false},
        {8, " 70\n33\n", " 70\n32\n", false},
        {9, " 41\n2\n", " 41\n0\n", false},
        {9, "  2\nSTUB\n", "  2\n\n", false},
    };
    const std::vector<SSample> samples = Samples();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(samples[c.sample].name) + ": " + c.to);
        std::unique_ptr<AcDbEntity> e = samples[c.sample].make();
        std::string text = Dxf(*e);
        const size_t at = text.find(c.from);
        // Stops the test if a writer no longer gives the expected piece. Otherwise replace would
        // be called with npos and throw, and the failure would not say which text was at hand.
        ASSERT_NE(std::string::npos, at) << text;
        text.replace(at, std::string(c.from).size(), c.to);
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
        EXPECT_EQ(c.taken, ReadDxf(*copy, text));
    }
}

// A circle or an arc without its normal's groups lies in the plan: normal +z, its centre as the
// file gives it.
TEST(EntityFilingTest, ACircleOrArcWithoutItsNormalLiesInThePlan)
{
    const std::vector<SSample> samples = Samples();
    // The circle and the arc in Samples(), both with the normal -z.
    for (int i : {1, 2})
    {
        SCOPED_TRACE(samples[i].name);
        std::unique_ptr<AcDbEntity> e = samples[i].make();
        std::string text = Dxf(*e);
        const std::string normala = "210\n0\n220\n0\n230\n-1\n";
        const size_t at = text.find(normala);
        ASSERT_NE(std::string::npos, at) << text;
        // All three coordinate groups go at once, so the record has no normal at all, not a
        // partial one.
        text.erase(at, normala.size());
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
        ASSERT_TRUE(ReadDxf(*copy, text)) << text;
        // Exactly which class the copy has is known only at run time; the checks below use
        // whichever cast succeeded.
        auto* c = dynamic_cast<AcDbCircle*>(copy.get());
        auto* a = dynamic_cast<AcDbArc*>(copy.get());
        ASSERT_TRUE(c || a);
        const AcGeVector3d n = c ? c->normal() : a->normal();
        const AcGePoint3d o = c ? c->center() : a->center();
        EXPECT_EQ(0, n.x);
        EXPECT_EQ(0, n.y);
        EXPECT_EQ(1, n.z);
        // The file's centre, written in the frame of the normal -z, read in the plan's.
        AcGePoint3d u;
        // The leading space keeps the search off group 210, whose code also ends in 10.
        const size_t p = text.find(" 10\n");
        ASSERT_NE(std::string::npos, p);
        ASSERT_EQ(3, std::sscanf(text.c_str() + p, " 10\n%lf\n 20\n%lf\n 30\n%lf\n", &u.x, &u.y, &u.z));
        // With the normal +z the frame is the world's own, so the numbers must come through
        // unchanged: the circle's stay as the file has them and are not turned back into the (1,
        // -2, 3) of the sample.
        EXPECT_DOUBLE_EQ(u.x, o.x);
        EXPECT_DOUBLE_EQ(u.y, o.y);
        EXPECT_DOUBLE_EQ(u.z, o.z);
    }
}

// A circle's or an arc's normal is taken as the direction the file gives, whatever its length:
// shorter than 1, of length 1, longer, in the plan's axis or aside.
TEST(EntityFilingTest, ACircleOrArcTakesTheDirectionOfItsNormalAtAnyLength)
{
    const struct
    {
        const char* groups;
        // The expected direction at length 1: (0, 0.3, 0.4) has length 0.5 and (0, 6, 8) has
        // length 10, and both give (0, 0.6, 0.8). The 0.999 row is close enough to 1 that a loose
        // check for unit length could leave it as it is.
        AcGeVector3d normal;
    } cases[] = {
        {"210\n0\n220\n0\n230\n-1e-3\n", AcGeVector3d(0, 0, -1)},
        {"210\n0\n220\n0\n230\n-0.5\n", AcGeVector3d(0, 0, -1)},
        {"210\n0\n220\n0\n230\n0.999\n", AcGeVector3d(0, 0, 1)},
        {"210\n0\n220\n0.3\n230\n0.4\n", AcGeVector3d(0, 0.6, 0.8)},
        {"210\n0.6\n220\n0\n230\n-0.8\n", AcGeVector3d(0.6, 0, -0.8)},
        {"210\n0\n220\n6\n230\n8\n", AcGeVector3d(0, 0.6, 0.8)},
        {"210\n-2\n220\n0\n230\n0\n", AcGeVector3d(-1, 0, 0)},
        {"210\n0\n220\n-0.5\n230\n0\n", AcGeVector3d(0, -1, 0)},
    };
    const std::vector<SSample> samples = Samples();
    for (int i : {1, 2})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(samples[i].name) + ": " + c.groups);
            std::unique_ptr<AcDbEntity> e = samples[i].make();
            std::string text = Dxf(*e);
            const std::string normala = "210\n0\n220\n0\n230\n-1\n";
            const size_t at = text.find(normala);
            ASSERT_NE(std::string::npos, at) << text;
            text.replace(at, normala.size(), c.groups);
            std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->isA()->create()));
            ASSERT_TRUE(ReadDxf(*copy, text)) << text;
            auto* circle = dynamic_cast<AcDbCircle*>(copy.get());
            auto* arc = dynamic_cast<AcDbArc*>(copy.get());
            ASSERT_TRUE(circle || arc);
            const AcGeVector3d n = circle ? circle->normal() : arc->normal();
            // A tolerance and not equality, because dividing by the length rounds.
            EXPECT_NEAR(c.normal.x, n.x, 1e-12);
            EXPECT_NEAR(c.normal.y, n.y, 1e-12);
            EXPECT_NEAR(c.normal.z, n.z, 1e-12);
        }
}

// The groups of the fields every entity has, in the order drawing files give them.
TEST(EntityFilingTest, TheCommonFieldsAreWrittenAsTheirGroups)
{
    std::unique_ptr<AcDbEntity> line = Samples()[0].make();
    const std::string text = Dxf(*line);
    EXPECT_NE(std::string::npos, text.find("100\nAcDbEntity\n  8\nArmatura\n  6\nDASHED\n 48\n2.5\n 62\n3\n"))
        << text;
    // A scale of 1 is the default and is left out, so a reader must take the absence of group 48
    // as 1.
    line->setLinetypeScale(1);
    EXPECT_EQ(std::string::npos, Dxf(*line).find(" 48\n"));
}
// A move along x: the matrix starts as the identity and element (0, 3) is the x part of its
// translation column.
AcGeMatrix3d Moved(double x)
{
    AcGeMatrix3d m;
    m(0, 3) = x;
    return m;
}

// A change of a circle's centre, normal or size, or a map of it, is what it saves next, also
// after a read kept the file's own centre text.
TEST(EntityFilingTest, ACircleSavesWhatItWasChangedTo)
{
    // The centre of the circle sample in the world; the rows that must not move the circle expect
    // it back.
    const AcGePoint3d c(1, -2, 3);
    const struct
    {
        const char* name;
        std::function<Acad::ErrorStatus(AcDbCircle&)> change;
        // For a refused change the row expects the sample's own values below, so a setter that
        // fails must leave the circle as it was.
        Acad::ErrorStatus status;
        // In "scaled and moved" the right factor acts first: scaling by 2 about (1, -2, 0) takes
        // (1, -2, 3) to (1, -2, 6), the move then gives (11, -2, 6), and the radius 2.25 becomes
        // 4.5. In "turned" a quarter turn about x takes (x, y, z) to (x, -z, y), so the centre
        // becomes (1, -3, -2) and the normal (0, 1, 0).
        AcGePoint3d center;
        AcGeVector3d normal;
        double radius;
    } cases[] = {
        {"centre", [](AcDbCircle& k) { return k.setCenter(AcGePoint3d(5, 6, 7)); }, Acad::eOk,
         AcGePoint3d(5, 6, 7), AcGeVector3d(0, 0, -1), 2.25},
        {"normal", [](AcDbCircle& k) { return k.setNormal(AcGeVector3d(0, 0, 3)); }, Acad::eOk, c,
         AcGeVector3d(0, 0, 1), 2.25},
        {"zero normal", [](AcDbCircle& k) { return k.setNormal(AcGeVector3d()); }, Acad::eInvalidInput, c,
         AcGeVector3d(0, 0, -1), 2.25},
        {"radius", [](AcDbCircle& k) { return k.setRadius(1e-9); }, Acad::eOk, c, AcGeVector3d(0, 0, -1),
         1e-9},
        {"zero radius", [](AcDbCircle& k) { return k.setRadius(0); }, Acad::eInvalidInput, c,
         AcGeVector3d(0, 0, -1), 2.25},
        {"infinite radius",
         [](AcDbCircle& k) { return k.setRadius(std::numeric_limits<double>::infinity()); },
         Acad::eInvalidInput, c, AcGeVector3d(0, 0, -1), 2.25},
        {"scaled and moved",
         [](AcDbCircle& k)
         { return k.transformBy(Moved(10) * AcGeMatrix3d::scaling(2, AcGePoint3d(1, -2, 0))); },
         Acad::eOk, AcGePoint3d(11, -2, 6), AcGeVector3d(0, 0, -1), 4.5},
        {"turned",
         [](AcDbCircle& k)
         { return k.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(1, 0, 0))); },
         Acad::eOk, AcGePoint3d(1, -3, -2), AcGeVector3d(0, 1, 0), 2.25},
        {"stretched",
         [](AcDbCircle& k)
         {
             const AcGePoint3d o;
             // The x axis is mapped to twice its length while y and z keep theirs. A circle would
             // become an ellipse, which this entity cannot hold, so the map is refused.
             return k.transformBy(AcGeMatrix3d::alignCoordSys(o, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                                              AcGeVector3d(0, 0, 1), o, AcGeVector3d(2, 0, 0),
                                                              AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
         },
         Acad::eInvalidInput, c, AcGeVector3d(0, 0, -1), 2.25},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.name);
        AcDbCircle read;
        // The circle is filled by a read and not by its constructor, so it holds what a read
        // keeps. A change that left the kept centre in place would then save the old one.
        ASSERT_TRUE(ReadDxf(read, Dxf(*Samples()[1].make())));
        EXPECT_EQ(k.status, k.change(read));
        AcDbCircle saved;
        // The result is judged by what a second circle reads from the saved text, not by the
        // getters of the changed one.
        ASSERT_TRUE(ReadDxf(saved, Dxf(read)));
        EXPECT_TRUE(saved.center().isEqualTo(k.center))
            << saved.center().x << " " << saved.center().y << " " << saved.center().z;
        EXPECT_TRUE(saved.normal().isEqualTo(k.normal));
        EXPECT_NEAR(k.radius, saved.radius(), 1e-12);
    }
}

// A circle's thickness goes out as group 39 after its subclass marker and comes back; a circle
// of none writes no such group; a thickness that is not finite is refused.
TEST(EntityFilingTest, ACirclesThicknessIsSavedAndReadBack)
{
    AcDbCircle k(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 0, 1), 4);
    EXPECT_EQ(std::string::npos, Dxf(k).find("\n 39\n"));
    // The refused value must not be stored either: the thickness is still 0 on the next line.
    EXPECT_EQ(Acad::eInvalidInput, k.setThickness(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(0, k.thickness());
    ASSERT_EQ(Acad::eOk, k.setThickness(2));
    const std::string text = Dxf(k);
    const size_t marker = text.find("AcDbCircle\n"), grupa = text.find("\n 39\n2");
    ASSERT_NE(std::string::npos, grupa) << text;
    EXPECT_LT(marker, grupa);
    // Group 39 has to stand between the subclass marker and the centre, so both of its neighbours
    // are checked.
    EXPECT_LT(grupa, text.find("\n 10\n"));
    AcDbCircle read;
    ASSERT_TRUE(ReadDxf(read, text));
    EXPECT_EQ(2, read.thickness());
    EXPECT_EQ(4, read.radius());
}

// The ends of a polyline in the world, a closed one ending where it starts; a multiline's
// vertices and normal follow a map; the rotation of a rotated dimension is what it measures
// along.
TEST(EntityFilingTest, EndsVerticesAndMeasuresFollowTheEntity)
{
    std::unique_ptr<AcDbEntity> e = Samples()[5].make();
    auto& p = static_cast<AcDbPolyline&>(*e);
    AcGePoint3d start, end;
    ASSERT_EQ(Acad::eOk, p.getStartPoint(start));
    ASSERT_EQ(Acad::eOk, p.getEndPoint(end));
    AcGePoint3d first, last;
    ASSERT_EQ(Acad::eOk, p.getPointAt(0, first));
    ASSERT_EQ(Acad::eOk, p.getPointAt(2, last));
    EXPECT_TRUE(start.isEqualTo(first));
    // Sample 5 is closed, so its end is the first vertex again; once opened below, its end is the
    // vertex at index 2.
    EXPECT_TRUE(end.isEqualTo(start));
    p.setClosed(false);
    ASSERT_EQ(Acad::eOk, p.getEndPoint(end));
    EXPECT_TRUE(end.isEqualTo(last));
    AcDbPolyline empty;
    // Without vertices there is no point to give, and the call reports that instead of handing out
    // a default one.
    EXPECT_EQ(Acad::eInvalidInput, empty.getStartPoint(start));
    EXPECT_EQ(Acad::eInvalidInput, empty.getEndPoint(end));

    std::unique_ptr<AcDbEntity> m = Samples()[6].make();
    auto& mline = static_cast<AcDbMline&>(*m);
    ASSERT_EQ(Acad::eOk,
              mline.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(1, 0, 0))));
    // The quarter turn about x takes (2, 1, 0) to (2, 0, 1), (2, 5, 0) to (2, 0, 5) and the normal
    // +z to -y. The normal is a direction and must keep length 1.
    EXPECT_TRUE(mline.vertexAt(1).isEqualTo(AcGePoint3d(2, 0, 1)));
    EXPECT_TRUE(mline.vertexAt(2).isEqualTo(AcGePoint3d(2, 0, 5)));
    EXPECT_TRUE(mline.normal().isEqualTo(AcGeVector3d(0, -1, 0)));
    EXPECT_NEAR(1.0, mline.normal().length(), 1e-12);

    AcDbRotatedDimension d(0, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 3, 0), AcGePoint3d(2, 6, 0));
    // The measured points are (4, 3) apart: along x that is 4, after the quarter turn 3, and never
    // the straight distance 5.
    EXPECT_NEAR(4.0, d.measurement(), 1e-12);
    ASSERT_EQ(Acad::eOk, d.setRotation(std::numbers::pi / 2));
    EXPECT_NEAR(3.0, d.measurement(), 1e-12);
    // A rotation that is not a number is refused and the quarter turn set before it stays.
    EXPECT_EQ(Acad::eInvalidInput, d.setRotation(std::nan("")));
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, d.rotation());

    // A block reference given a record no longer names the block it was read with.
    std::unique_ptr<AcDbEntity> r = Samples()[9].make();
    auto& ref = static_cast<AcDbBlockReference&>(*r);
    EXPECT_NE(std::string::npos, Dxf(ref).find("  2\nSTUB\n"));
    ASSERT_EQ(Acad::eOk, ref.setBlockTableRecord(AcDbObjectId()));
    // The name group is still written, but empty, since the null id names no block.
    EXPECT_NE(std::string::npos, Dxf(ref).find("  2\n\n"));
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
    // One function gives both the filled record and the blank one, so the copy is of the same
    // class as its source.
    std::function<std::unique_ptr<AcDbSymbolTableRecord>(bool)> make; // false: a blank record
    // Compared as a part of the whole text, so whatever is written ahead of the record's own
    // fields does not matter here.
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
             // Off has no flag of its own: it is the minus sign on the colour, 5 written as -5.
             // Group 70 adds up the other two, frozen 1 and locked 4, to 5.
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
             // Locked alone gives 4 in group 70, and the colour stays positive because the layer
             // is on.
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
             // The number of dashes comes first, as it makes the places the next two calls fill. A
             // positive length is a dash and a negative one a gap, so the pattern is 0.5 + 0.25 =
             // 0.75 long.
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
             // Given in radians and written in degrees, so group 50 holds 45.
             s->setObliquingAngle(std::numbers::pi / 4);
             s->setFileName(L"arial.ttf");
             s->setBigFontFileName(L"big.shx");
             // The typeface goes out as text and the rest packed into one number: 238 * 256 + 34 =
             // 60962, plus 50331648 for the two flags, is 50392610.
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
        // Checked against fixed text as well, because a writer and a reader that share the same
        // mistake would still agree with each other.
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
        // As with the entities, the read must end exactly at the last byte written.
        EXPECT_EQ(out.bytes().size(), in.position());
        // The text forms are compared, so a field the binary form drops would show as a difference
        // in its group.
        EXPECT_EQ(RecordDxf(*record), RecordDxf(*copy));
    }
}
} // namespace
} // namespace RecordFilingTests
