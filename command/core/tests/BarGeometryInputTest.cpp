/*
 * Runs scripted sessions against CAds::GetGeometrijaSipke and CAds::DodajSegmenteSipki: answers
 * are queued first, the call consumes them like typed points, keywords and picks, and the test
 * then checks the result, the nodes, the prompts and what remains in model space. In these tests a
 * result of 1 means the input was taken and 0 that it was given up. The answer queue and the
 * collected output outlive a single call, so the table-driven loops reset the queue before each
 * row, and the ones that compare prompts drain the output too. The fixtures build on each other:
 * the first adds and counts entities, the second fills the drawing with pickable ones, and the
 * third turns whole sessions into text for one recorded sample.
 */
#include "testkit/Uzorak.h"
#include "command/core/Ads.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "settings/Funkcionalnost.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"
#include "os/MessageBox.h"

#include <numbers>
#include <string>
#include <vector>

namespace BarGeometryInputTests
{
namespace
{
// Common base of the tests here. Its helpers work on the drawing m_db inherited from CrtezFixture,
// so they can be used only once the base SetUp has run.
class BarGeometryInputTest : public CrtezFixture
{
protected:
    // Model space entities that are not erased.
    int Live()
    {
        // Erased entities still have ids that the loop may visit, so each id adds 1 or 0 through
        // the negated flag. A temporary entity that was appended and then erased therefore counts
        // as gone.
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            n += !id.isErased();
        return n;
    }
    // Appends the entity to model space and returns its id. After a successful append the database
    // owns the object, so the caller passes a fresh heap object and must not delete it or go on
    // using the pointer. Both the entity and the model space record are closed here, because an
    // object left open for write could not be opened again by the code under test.
    AcDbObjectId Add(AcDbEntity* entity)
    {
        AcDbBlockTable* blocks = nullptr;
        m_db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, entity));
        entity->close();
        model->close();
        return id;
    }
    // Builds the scripted answer that picks one entity, naming it by its handle. The id must
    // already belong to an entity in the drawing, so call this after Add.
    static std::wstring Pick(AcDbObjectId id) { return L"pick " + id.handle().text(); }
    // An entity that cannot be opened for read counts as not highlighted. A false result therefore
    // proves that the highlight was removed only while the entity still exists and is closed.
    static bool Highlighted(AcDbObjectId id)
    {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return false;
        const bool h = e->isHighlighted();
        e->close();
        return h;
    }
};

std::vector<AcGePoint3d> Nodes(const CPoliLinija3d& p)
{
    std::vector<AcGePoint3d> nodes;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        nodes.push_back(p.GetCvor(i).GetAcGePoint());
    return nodes;
}

// Compares the nodes in order, so a chain with the right points in the reverse direction fails.
// The size check is an ASSERT because the loop indexes both vectors; it leaves only this helper,
// and the calling test goes on with its next line.
void ExpectNodes(const std::vector<AcGePoint3d>& expected, const CPoliLinija3d& p)
{
    const std::vector<AcGePoint3d> nodes = Nodes(p);
    ASSERT_EQ(expected.size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_TRUE(nodes[i].isEqualTo(expected[i])) << i << " " << nodes[i].x << "," << nodes[i].y;
}

// A closed outline of kinds 2: by the rectangle jig, by Enter on "Zatvori", by the first point
// clicked again, or by an arc that ends on it (no zero-length closing line then).
TEST_F(BarGeometryInputTest, RectangleKindOutlinesClose)
{
    // A closed outline repeats its first node at the end, so the rectangle 4 by 3 has five nodes,
    // not four. In the last row the arc from (4,0) through (2,2) to (0,0) is one segment that
    // already lands on the start, which leaves three nodes; a closing line added after it would
    // show as a fourth.
    const struct
    {
        const char* name;
        std::vector<const wchar_t*> answers;
        std::vector<AcGePoint3d> nodes;
        const wchar_t* lastPrompt;
    } cases[] = {
        {"rectangle",
         {L"kw Pravougaonik", L"pt 0,0", L"pt 4,3"},
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {0, 0, 0}},
         L"Prva tacka [Pravougaonik/Krug]:"},
        {"enter closes",
         {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"},
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}},
         L"\nSledeca tacka [Luk/Nazad/Zatvori] <Zatvori>:"},
        {"first point again",
         {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,0"},
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}},
         L"\nSledeca tacka [Luk/Nazad/Zatvori] <Zatvori>:"},
        {"arc closes",
         {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 2,2", L"pt 0,0"},
         {{0, 0, 0}, {4, 0, 0}, {0, 0, 0}},
         L"\nSledeca tacka [Luk/Nazad]:"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Unread answers or old prompts from the previous row would otherwise be taken for this
        // one's. The result of Output() is dropped on purpose: the call serves only to empty the
        // collected text.
        host::Input().Clear();
        Output();
        for (const wchar_t* a : c.answers)
            Answer({a});
        CGeometrijaSipke bar;
        EXPECT_EQ(1, CAds::GetGeometrijaSipke(bar, 2, nullptr));
        EXPECT_TRUE(host::Input().Empty());
        ExpectNodes(c.nodes, bar.GetPoliLinija3d());
        EXPECT_TRUE(bar.GetPoliLinija3d().Zatvorena(CToler::gDefltTol));
        const std::wstring out = Output();
        // The search accepts the prompt anywhere in the text, and the whole output is printed on
        // failure. For the rectangle row the expected text is the first prompt itself.
        EXPECT_NE(std::wstring::npos, out.rfind(c.lastPrompt)) << out;
        EXPECT_EQ(0, Live());
    }
}

TEST_F(BarGeometryInputTest, TheKindsChooseTheKeywordsAndAnExistingBarIsOnlyAsked)
{
    const struct
    {
        unsigned kinds;
        const wchar_t* prompt;
    } cases[] = {
        {0, L"\nPrva tacka [Polilinija/Krug/Spirala]:"},
        {1, L"\nPrva tacka [Polilinija/Krug]:"},
        {2, L"\nPrva tacka [Pravougaonik/Krug]:"},
        {3, L"\nPrva tacka [Polilinija/Krug/Spirala/postojecA]:"},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Output();
        Answer({L"esc"});
        CGeometrijaSipke bar;
        // Starts at 7, a value the call does not produce here, so the check for 0 proves that the
        // flag is written even when the input is cancelled. The other calls for kinds 0 to 2 in
        // this file pass nullptr for it.
        int existing = 7;
        EXPECT_EQ(0, CAds::GetGeometrijaSipke(bar, c.kinds, &existing));
        EXPECT_EQ(0, existing);
        EXPECT_EQ(c.prompt, Output());
    }
    // "Spirala" is no keyword of kinds 1: the prompt asks again.
    Answer({L"kw Spirala", L"esc"});
    CGeometrijaSipke bar;
    EXPECT_EQ(0, CAds::GetGeometrijaSipke(bar, 1, nullptr));
    EXPECT_TRUE(host::Input().Empty());

    // The keyword alone finishes the input: the result is 1 and the flag is set, while the bar
    // keeps the type of a default one. A caller has to look at the flag before using the bar's
    // geometry.
    Answer({L"kw postojecA"});
    int existing = 0;
    EXPECT_EQ(1, CAds::GetGeometrijaSipke(bar, 3, &existing));
    EXPECT_EQ(1, existing);
    EXPECT_EQ(CGeometrijaSipke().GetTip(), bar.GetTip());
}

TEST_F(BarGeometryInputTest, BackReturnsToTheFirstNodeAndThenToTheFirstPoint)
{
    // Back after (4,0) drops that node, so the next point (0,5) is joined to (0,0) and the bar has
    // two nodes. The prompts show the same state: "Kraj" is offered with one segment, disappears
    // after Back, and returns with the new segment.
    Answer({L"pt 0,0", L"pt 4,0", L"kw Nazad", L"pt 0,5", L"enter"});
    CGeometrijaSipke bar;
    EXPECT_EQ(1, CAds::GetGeometrijaSipke(bar, 1, nullptr));
    ExpectNodes({{0, 0, 0}, {0, 5, 0}}, bar.GetPoliLinija3d());
    EXPECT_EQ(L"\nPrva tacka [Polilinija/Krug]:\nSledeca tacka [Luk/Nazad]:"
              L"\nSledeca tacka [Luk/Nazad/Kraj] <Kraj>:\nSledeca tacka [Luk/Nazad]:"
              L"\nSledeca tacka [Luk/Nazad/Kraj] <Kraj>:",
              Output());

    // With only the first point given, Back has no segment to remove and returns to the first
    // prompt, where the input is cancelled. The bar still holds (0,0) and (0,5) from the run
    // above, so the last check proves that a cancelled input does not overwrite it.
    Answer({L"pt 0,0", L"kw Nazad", L"esc"});
    const CGeometrijaSipke before = bar;
    EXPECT_EQ(0, CAds::GetGeometrijaSipke(bar, 1, nullptr));
    EXPECT_EQ(L"\nPrva tacka [Polilinija/Krug]:\nSledeca tacka [Luk/Nazad]:\nPrva tacka [Polilinija/Krug]:",
              Output());
    ExpectNodes(Nodes(before.GetPoliLinija3d()), bar.GetPoliLinija3d());
}

// The UCS stands in the world's XZ plane: its z axis is the world's -Y.
TEST_F(BarGeometryInputTest, AStraightBarTakesTheUcsZAxisWhenItIsPerpendicular)
{
    // Maps the world axes to x (1,0,0), y (0,0,1) and z (0,-1,0), a right-handed set since x cross
    // y gives z. The bar runs along x, so this z is perpendicular to it and can serve as its
    // normal, where the world's z would give (0,0,1) instead.
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGePoint3d(),
        AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
    Answer({L"pt 0,0", L"pt 4,0", L"enter"});
    CGeometrijaSipke bar;
    // The result is kept and checked only after the UCS is put back, because the matrix is set on
    // the host and not on this fixture's objects.
    const int rc = CAds::GetGeometrijaSipke(bar, 1, nullptr);
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_EQ(1, rc);
    EXPECT_TRUE(bar.GetNormala().IsEqual(CVektor(0, -1, 0), CToler::gDefltTol));
}

TEST_F(BarGeometryInputTest, CircleAndSpiral)
{
    // The centre is (5,5) and the second point (8,5) lies on the circle, which gives the radius 8
    // - 5 = 3. The type is asserted before the circle's getters are used.
    Answer({L"kw Krug", L"pt 5,5", L"pt 8,5"});
    CGeometrijaSipke bar;
    EXPECT_EQ(1, CAds::GetGeometrijaSipke(bar, 2, nullptr));
    ASSERT_EQ(tgsKrug, bar.GetTip());
    EXPECT_TRUE(bar.GetCentarKruga().IsEqual(CTacka(5, 5, 0), CToler::gDefltTol));
    EXPECT_DOUBLE_EQ(3.0, bar.GetPoluprecnikKruga());
    EXPECT_TRUE(bar.GetNormalaKruga().IsEqual(CVektor(0, 0, 1), CToler::gDefltTol));

    // The same bar object is used again, so this also shows that a spiral replaces the circle held
    // before. Only the type is checked here; the axis, radius and pitch are written out by Opis in
    // the recorded sessions.
    Answer({L"kw Spirala", L"pt 0,0", L"pt 100,0", L"pt 50,20", L"dist 10"});
    EXPECT_EQ(1, CAds::GetGeometrijaSipke(bar, 0, nullptr));
    EXPECT_EQ(tgsSpirala, bar.GetTip());
    EXPECT_EQ(0, Live());
}

// A cancel at each prompt leaves the bar and model space as they were.
TEST_F(BarGeometryInputTest, CancelAnywhereLeavesNothing)
{
    const std::vector<std::vector<const wchar_t*>> cases = {
        {L"esc"},
        {L"pt 0,0", L"esc"},
        {L"pt 0,0", L"pt 4,0", L"esc"},
        {L"pt 0,0", L"pt 4,0", L"pt 4,4", L"kw Luk", L"pt 3,5", L"esc", L"esc"},
        {L"kw Krug", L"esc"},
        {L"kw Krug", L"pt 0,0", L"esc"},
        {L"kw Spirala", L"pt 0,0", L"esc"},
        {L"kw Polilinija", L"esc"},
    };
    // The bar starts as a line from (0,0) to (0,9), which none of the scripts would produce, so
    // any partly taken input would show in its nodes. Whether the queue was emptied is not checked
    // here; clearing it at the top keeps leftovers out of the next row.
    for (const auto& answers : cases)
    {
        SCOPED_TRACE(testing::PrintToString(answers.size()));
        host::Input().Clear();
        for (const wchar_t* a : answers)
            Answer({a});
        CGeometrijaSipke bar(CPoliLinija3d(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 9, 0))));
        EXPECT_EQ(0, CAds::GetGeometrijaSipke(bar, 0, nullptr));
        ExpectNodes({{0, 0, 0}, {0, 9, 0}}, bar.GetPoliLinija3d());
        EXPECT_EQ(0, Live());
    }
}

class SelectPolylineTest : public BarGeometryInputTest
{
protected:
    void SetUp() override
    {
        // The base must come first, because Add appends to the drawing it provides. The five
        // entities stay in model space, so in tests on this fixture Live() starts from 5 and not
        // from 0.
        BarGeometryInputTest::SetUp();
        m_line1 = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
        m_line2 = Add(new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0)));
        // A half circle from (0,0) to (-4,0) through (-2,-2).
        m_arc = Add(new AcDbArc(AcGePoint3d(-2, 0, 0), 2, std::numbers::pi, 0));
        auto* poly = new AcDbPolyline;
        poly->addVertexAt(0, AcGePoint2d(4, 3));
        poly->addVertexAt(1, AcGePoint2d(0, 3));
        m_poly = Add(poly);
        m_circle = Add(new AcDbCircle(AcGePoint3d(9, 9, 0), AcGeVector3d(0, 0, 1), 1));
    }
    // The chain picked at "Polilinija".
    int Select(std::vector<std::wstring> answers, CGeometrijaSipke& bar)
    {
        Answer({L"kw Polilinija"});
        for (const std::wstring& a : answers)
            host::Input().Push(a.c_str());
        return CAds::GetGeometrijaSipke(bar, 1, nullptr);
    }
    AcDbObjectId m_line1, m_line2, m_arc, m_poly, m_circle;
};

TEST_F(SelectPolylineTest, PicksJoinOnceAndAPolylineEndsTheSelection)
{
    // The repeated line, the empty pick and the circle add nothing to the chain, and together they
    // sound exactly one beep. No "Izlaz" follows the polyline in the script, so the emptied queue
    // and the result 1 show that picking it finished the selection.
    const int beeps = os::BeepCount();
    CGeometrijaSipke bar;
    EXPECT_EQ(
        1, Select({Pick(m_line1), Pick(m_line1), L"pick none", Pick(m_circle), Pick(m_line2), Pick(m_poly)},
                  bar));
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_EQ(beeps + 1, os::BeepCount());
    ExpectNodes({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, bar.GetPoliLinija3d());
    for (AcDbObjectId id : {m_line1, m_line2, m_poly})
        EXPECT_FALSE(Highlighted(id));
    EXPECT_NE(std::wstring::npos, Output().find(L"\nSelektujte poliliniju [Izlaz/Nazad]:"));

    // "Izlaz" with no segment cancels the input.
    EXPECT_EQ(0, Select({L"kw Izlaz"}, bar));
    EXPECT_TRUE(host::Input().Empty());
}

// "Nazad" removes the segment of the entity picked last at the end it went to, and the default
// keyword does not outlive the list that offered it.
TEST_F(SelectPolylineTest, BackRemovesThePickedLastAtItsEnd)
{
    CGeometrijaSipke bar;
    EXPECT_EQ(1, Select({Pick(m_line1), Pick(m_arc), L"kw Nazad", Pick(m_line2), L"kw Izlaz"}, bar));
    ExpectNodes({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, bar.GetPoliLinija3d());
    const std::wstring out = Output();
    EXPECT_NE(std::wstring::npos, out.find(L"\nSelektujte poliliniju [Izlaz/Nazad] <Nazad>:")) << out;

    // The only segment goes: the list shrinks to "Izlaz" with no default.
    EXPECT_EQ(1, Select({Pick(m_arc), L"kw Nazad", Pick(m_line1), L"kw Izlaz"}, bar));
    ExpectNodes({{0, 0, 0}, {4, 0, 0}}, bar.GetPoliLinija3d());
    EXPECT_NE(
        std::wstring::npos,
        Output().find(L"Nazad]:\nSelektujte poliliniju [Izlaz]:\nSelektujte poliliniju [Izlaz/Nazad]:"));
    for (AcDbObjectId id : {m_line1, m_arc})
        EXPECT_FALSE(Highlighted(id));

    // The entity taken back can be picked again at once.
    EXPECT_EQ(1, Select({Pick(m_line1), Pick(m_line2), L"kw Nazad", Pick(m_line2), L"kw Izlaz"}, bar));
    EXPECT_TRUE(host::Input().Empty());
    ExpectNodes({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, bar.GetPoliLinija3d());
    for (AcDbObjectId id : {m_line1, m_line2})
        EXPECT_FALSE(Highlighted(id));
}

TEST_F(BarGeometryInputTest, SegmentsJoinAtTheChosenEnd)
{
    // A point added at the start goes in front of the existing nodes: (0,3) comes before (0,0). At
    // the end (4,3) follows (4,0). The order of the old nodes stays the same in both cases.
    const struct
    {
        bool atStart;
        std::vector<AcGePoint3d> nodes;
    } cases[] = {
        {true, {{0, 3, 0}, {0, 0, 0}, {4, 0, 0}}},
        {false, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}},
    };
    for (const auto& c : cases)
    {
        CGeometrijaSipke bar(CPoliLinija3d(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
        Answer({c.atStart ? L"pt 0,3" : L"pt 4,3", L"enter"});
        EXPECT_EQ(1, CAds::DodajSegmenteSipki(bar, c.atStart));
        ExpectNodes(c.nodes, bar.GetPoliLinija3d());
        EXPECT_EQ(0, Live());

        // The point (9,9) is accepted and then cancelled, and the bar must still have the three
        // nodes from the first call. New segments may therefore reach the bar only when the whole
        // input succeeds.
        Answer({L"pt 9,9", L"esc"});
        const CGeometrijaSipke before = bar;
        EXPECT_EQ(0, CAds::DodajSegmenteSipki(bar, c.atStart));
        ExpectNodes(c.nodes, bar.GetPoliLinija3d());
        EXPECT_EQ(0, Live());
    }
    // Looks through the text collected over both rows. The first prompt offers only "Luk", since
    // there is no added segment to take back or finish with; the other keywords appear after the
    // first one.
    EXPECT_NE(std::wstring::npos,
              Output().find(L"\nSledeca tacka [Luk]:\nSledeca tacka [Luk/Nazad/Kraj] <Kraj>:"));
}

// Extending a bar: an arc from the chosen end, Back removing the last piece, the end taken by
// Enter or its keyword, and a cancel at any step leaving the bar as it was.
TEST_F(BarGeometryInputTest, ExtendingABarTakesArcsBackAndEnd)
{
    // Each row starts from the line (0,0) to (4,0). The arc index counts along the finished chain,
    // not in the order of input: an arc added at the end becomes segment 1, while one added at the
    // start becomes segment 0 and moves the old line to 1.
    const struct
    {
        const char* name;
        bool atStart;
        std::vector<const wchar_t*> answers;
        int rc;
        std::vector<AcGePoint3d> nodes;
        int arc; // the index of the one arc segment, -1 for none
    } cases[] = {
        {"arc at the end",
         false,
         {L"kw Luk", L"pt 6,2", L"pt 4,4", L"kw Kraj"},
         1,
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}},
         1},
        {"arc at the start",
         true,
         {L"kw Luk", L"pt -2,2", L"pt 0,4", L"enter"},
         1,
         {{0, 4, 0}, {0, 0, 0}, {4, 0, 0}},
         0},
        {"line after an arc",
         false,
         {L"kw Luk", L"pt 6,2", L"pt 4,4", L"pt 0,4", L"enter"},
         1,
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
         1},
        {"back removes the last line",
         false,
         {L"pt 8,0", L"pt 8,3", L"kw Nazad", L"enter"},
         1,
         {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}},
         -1},
        {"back to nothing asks the first point again",
         false,
         {L"pt 8,0", L"kw Nazad", L"pt 4,3", L"enter"},
         1,
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}},
         -1},
        {"the point the chain stands on is no segment",
         false,
         {L"pt 4,0", L"pt 4,3", L"enter"},
         1,
         {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}},
         -1},
        {"arc cancelled", false, {L"kw Luk", L"esc"}, 0, {{0, 0, 0}, {4, 0, 0}}, -1},
        {"cancel after an arc",
         false,
         {L"kw Luk", L"pt 6,2", L"pt 4,4", L"esc"},
         0,
         {{0, 0, 0}, {4, 0, 0}},
         -1},
        {"enter before any segment", false, {L"enter"}, 0, {{0, 0, 0}, {4, 0, 0}}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        host::Input().Clear();
        for (const wchar_t* a : c.answers)
            Answer({a});
        CGeometrijaSipke bar(CPoliLinija3d(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
        EXPECT_EQ(c.rc, CAds::DodajSegmenteSipki(bar, c.atStart));
        EXPECT_TRUE(host::Input().Empty());
        const CPoliLinija3d& poli = bar.GetPoliLinija3d();
        ExpectNodes(c.nodes, poli);
        // With arc at -1 the comparison is never true, so each segment must be a line. Otherwise
        // exactly the one at that index must be an arc.
        for (int i = 0; i < poli.BrojSegmenata(); ++i)
            EXPECT_EQ(i == c.arc ? ASegment3d::SG_LUK3D : ASegment3d::SG_DUZ3D, poli.GetTipSegmenta(i)) << i;
        if (c.arc >= 0)
        {
            // GetSegment fills the object that matches the type it returns, so luk may be read
            // only after the check that the segment is an arc. For the end of the bar, (4,0),
            // (6,2) and (4,4) all lie 2 away from (4,2); at the start the centre is (0,2).
            CDuz duz;
            CLuk luk;
            ASSERT_EQ(ASegment3d::SG_LUK3D, poli.GetSegment(c.arc, duz, luk, CToler::gDefltTol));
            // Through (6,2) or (-2,2) from a corner at x 4 or 0: a half circle of radius 2.
            EXPECT_NEAR(2, luk.GetRadius(), 1e-9);
            EXPECT_NEAR(c.atStart ? 0 : 4, luk.GetCentar().GetX(), 1e-9);
            EXPECT_NEAR(2, luk.GetCentar().GetY(), 1e-9);
        }
        EXPECT_EQ(0, Live());
    }
}
// The bar input and the adding of segments over a table of sessions, every kind set and every
// keyword: the prompts, the result, the chain's nodes and segments, the circle or spiral, the
// highlights and the entities left in the drawing, as one record.
class BarInputSessionsTest : public SelectPolylineTest
{
protected:
    // Makes numbers stable for a text comparison. Values closer to zero than 1e-9 become 0, so
    // rounding noise such as -1e-12 prints as "0"; the rest keep six significant digits, and a
    // smaller difference does not show in the record.
    static std::string Broj(double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return b;
    }
    static std::string Tacka(const CTacka& t)
    {
        return Broj(t.GetX()) + "," + Broj(t.GetY()) + "," + Broj(t.GetZ());
    }
    static std::string Vektor(const CVektor& v)
    {
        return Broj(v.GetX()) + "," + Broj(v.GetY()) + "," + Broj(v.GetZ());
    }
    // Describes a bar as text. The type is written as its number, so renumbering the enum changes
    // the record. Nodes are listed for every type, even where there are none, but only arcs get a
    // segment line: a segment not mentioned is not an arc.
    static std::string Opis(const CGeometrijaSipke& g)
    {
        std::string s =
            "kind=" + std::to_string((int)g.GetTip()) + " normal " + Vektor(g.GetNormala()) + "\n";
        if (g.GetTip() == tgsKrug)
            s += "circle centre " + Tacka(g.GetCentarKruga()) + " on " + Tacka(g.GetTackaNaKrugu()) + " r" +
                 Broj(g.GetPoluprecnikKruga()) + " overlap " + Broj(g.GetDuzinaPreklopa()) + "\n";
        if (g.GetTip() == tgsSpirala)
            s += "spiral axis " + Tacka(g.GetPocetakOseSpirale()) + " to " + Tacka(g.GetKrajOseSpirale()) +
                 " r" + Broj(g.GetPoluprecnikOsnoveSpirale()) + " pitch " + Broj(g.GetVisinuFazeSpirale()) +
                 "\n";
        const CPoliLinija3d& p = g.GetPoliLinija3d();
        s += "nodes";
        for (int i = 0; i < p.BrojCvorova(); ++i)
            s += " " + Tacka(p.GetCvor(i));
        s += "\n";
        for (int i = 0; i < p.BrojSegmenata(); ++i)
        {
            CDuz duz;
            CLuk luk;
            if (p.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
                s += "segment " + std::to_string(i) + " arc centre " + Tacka(luk.GetCentar()) + "\n";
        }
        return s;
    }
    // Queues the answers and returns them as the heading of the session. Picks are shown by name,
    // such as "pick line1", so the record does not depend on handles; the strings queued are the
    // original ones, since the input needs the real handle.
    std::string Odgovori(const std::vector<std::wstring>& odgovori)
    {
        std::string s;
        for (const std::wstring& a : odgovori)
        {
            std::wstring t = a;
            // The first element spells out std::pair because the loop's element type is deduced
            // from it; the other braces are then converted to that type.
            for (auto [id, ime] : {std::pair{m_line1, L"line1"},
                                   {m_line2, L"line2"},
                                   {m_arc, L"arc"},
                                   {m_poly, L"poly"},
                                   {m_circle, L"circle"}})
                if (a == Pick(id)) t = std::wstring(L"pick ") + ime;
            s += " [" + uzorak::Utf8(t) + "]";
        }
        for (const std::wstring& a : odgovori)
            host::Input().Push(a.c_str());
        return s;
    }
    // Collects the state after a session and resets it for the next. Output() is taken once, as
    // reading empties it, and line breaks become "|" so that the prompts stay on one line. "left
    // answers" is a flag, 1 when something was not consumed, not a count. With nothing added or
    // erased, "entities" is 5 from the fixture.
    std::string Posle()
    {
        std::string s;
        std::wstring izlaz = Output();
        std::replace(izlaz.begin(), izlaz.end(), L'\n', L'|');
        s += "prompts " + uzorak::Utf8(izlaz) + "\n";
        s += "left answers=" + std::to_string(!host::Input().Empty()) +
             " entities=" + std::to_string(Live()) + " highlighted";
        for (auto [id, ime] : {std::pair{m_line1, "line1"},
                               {m_line2, "line2"},
                               {m_arc, "arc"},
                               {m_poly, "poly"},
                               {m_circle, "circle"}})
            if (Highlighted(id)) s += std::string(" ") + ime;
        s += "\n";
        host::Input().Clear();
        return s;
    }
};

TEST_F(BarInputSessionsTest, EverySessionRecorded)
{
    // The pick strings hold handles of entities made in SetUp, so they are built here at run time.
    const std::wstring l1 = Pick(m_line1), l2 = Pick(m_line2), a = Pick(m_arc), p = Pick(m_poly),
                       c = Pick(m_circle);
    // The table includes repeated points, which would make zero-length segments, Enter where no
    // default is offered, and a bar from (0,0,0) to (0,0,5), which runs along the default UCS z
    // axis and so cannot take that axis as its normal.
    const struct
    {
        unsigned vrste;
        std::vector<std::wstring> odgovori;
    } sesije[] = {
        {1, {L"pt 0,0", L"pt 4,0", L"enter"}},
        {1, {L"pt 0,0", L"pt 0,0", L"pt 4,0", L"pt 4,0", L"pt 4,3", L"kw Kraj"}},
        {1, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Nazad", L"kw Nazad", L"pt 0,5", L"enter"}},
        {1, {L"pt 0,0", L"kw Nazad", L"pt 1,1", L"pt 1,4", L"enter"}},
        {1, {L"pt 0,0", L"kw Luk", L"pt 2,2", L"pt 4,0", L"enter"}},
        {1, {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 6,2", L"pt 4,4", L"pt 0,4", L"enter"}},
        {1, {L"pt 0,0", L"pt 4,0", L"kw Luk", L"esc", L"enter"}},
        {1, {L"pt 0,0", L"pt 4,0", L"esc"}},
        {1, {L"pt 0,0", L"esc"}},
        {1, {L"esc"}},
        {1, {L"enter", L"pt 0,0", L"pt 0,3", L"enter"}},
        {1, {L"pt 0,0,0", L"pt 0,0,5", L"enter"}},
        {1, {L"kw Krug", L"pt 5,5", L"pt 8,5"}},
        {1, {L"kw Krug", L"enter", L"pt 1,1", L"pt 1,3"}},
        {1, {L"kw Krug", L"pt 5,5", L"esc"}},
        {1, {L"kw Krug", L"esc"}},
        {1, {L"kw Polilinija", l1, l1, L"pick none", c, l2, L"kw Izlaz"}},
        {1, {L"kw Polilinija", l1, a, L"kw Nazad", l2, p}},
        {1, {L"kw Polilinija", a, L"kw Nazad", L"kw Izlaz"}},
        {1, {L"kw Polilinija", L"esc"}},
        {1, {L"kw Polilinija", l2, L"esc"}},
        {2, {L"kw Pravougaonik", L"pt 0,0", L"pt 4,3"}},
        {2, {L"kw Pravougaonik", L"esc"}},
        {2, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"enter"}},
        {2, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Zatvori"}},
        {2, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"pt 0,0"}},
        {2, {L"pt 0,0", L"pt 4,0", L"kw Luk", L"pt 2,2", L"pt 0,0"}},
        {2, {L"pt 0,0", L"pt 4,0", L"enter"}},
        {2, {L"pt 0,0", L"pt 4,0", L"pt 4,3", L"kw Nazad", L"kw Nazad", L"kw Nazad", L"esc"}},
        {2, {L"kw Krug", L"pt 0,0", L"pt 0,2"}},
        {3, {L"kw postojecA"}},
        {3, {L"kw Spirala", L"pt 0,0", L"pt 100,0", L"pt 50,20", L"dist 10"}},
        {3, {L"kw Spirala", L"esc"}},
        {3, {L"kw Polilinija", p}},
        {0, {L"kw Spirala", L"pt 0,0", L"pt 0,100", L"pt 20,50", L"dist 15"}},
        {0, {L"pt 0,0", L"pt 0,4", L"kw Kraj"}},
    };
    std::string zapis;
    for (const auto& s : sesije)
    {
        Output();
        zapis += "== kinds " + std::to_string(s.vrste) + Odgovori(s.odgovori) + "\n";
        CGeometrijaSipke bar;
        // Starts at -1, so the record tells a flag that was set to 0 from one that was never
        // written.
        int postojeca = -1;
        const int rc = CAds::GetGeometrijaSipke(bar, s.vrste, &postojeca);
        zapis += "result " + std::to_string(rc) + " existing=" + std::to_string(postojeca) + "\n";
        if (rc == 1) zapis += Opis(bar);
        zapis += Posle();
    }
    // Segments added at either end of an L bar.
    const struct
    {
        bool naPocetku;
        std::vector<std::wstring> odgovori;
    } dodavanja[] = {
        {false, {L"pt 4,3", L"enter"}},
        {true, {L"pt -3,0", L"pt -3,2", L"kw Kraj"}},
        {false, {L"pt 4,0", L"pt 6,0", L"pt 6,2", L"kw Nazad", L"enter"}},
        {false, {L"kw Luk", L"pt 6,2", L"pt 4,4", L"enter"}},
        {true, {L"kw Luk", L"pt -2,-2", L"pt -4,0", L"pt -4,3", L"enter"}},
        {false, {L"kw Luk", L"esc"}},
        {false, {L"pt 8,0", L"esc"}},
        {false, {L"enter"}},
        {false, {L"kw Nazad", L"esc"}},
        {true, {L"esc"}},
    };
    for (const auto& s : dodavanja)
    {
        Output();
        zapis += "== add at " + std::string(s.naPocetku ? "start" : "end") + Odgovori(s.odgovori) + "\n";
        // The starting bar is one straight segment from (0,0) to (4,0). It is described after
        // failed calls as well, unlike in the loop above, because the record must show that a
        // cancelled addition left it unchanged.
        CGeometrijaSipke bar;
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(4, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        bar.SetPoliLinija3d(poli, CToler::gDefltTol);
        const int rc = CAds::DodajSegmenteSipki(bar, s.naPocetku);
        zapis += "result " + std::to_string(rc) + "\n" + Opis(bar) + Posle();
    }
    {
        Output();
        CGeometrijaSipke prazna;
        zapis += "== add to an empty bar\nresult " + std::to_string(CAds::DodajSegmenteSipki(prazna, false)) +
                 "\n" + Posle();
    }
    // The sessions form a single text checked in one call, so adding, removing or reordering a row
    // changes the recorded sample even when the input itself behaves as before.
    uzorak::Proveri("command/core/tests/uzorci/UnosSipke.txt", zapis);
}

// With the check of large coordinates on, a point or an arc added to a bar that reaches past the
// limit is told and ends the input with nothing added; up to the limit itself both are taken. An
// arc whose three points lie inside but whose bulge passes the limit is refused too.
TEST_F(BarGeometryInputTest, SegmentsAddedPastTheCoordinateLimitAreRefused)
{
    // A reference to the shared settings, so the changes below reach the code under test. The copy
    // and the saved flag are restored at the end; the test uses only EXPECT checks, because an
    // ASSERT would return early and leave the limit of 100 on for later tests.
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    const CPodaciFunk_Generalno bile = opcije;
    const int iskljucena = CProveraVelikihKoordinata::m_bIskljuciProveru;
    opcije.PostaviGranicuVelikihKoordACU(100);
    opcije.PostaviProveruVelikihKoord(1);
    CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
    // The accepted arc from (4,0) through (52,48) to (100,0) has its centre at (52,0) and radius
    // 48, so it reaches x = 100 and no further. The refused one through (90,80) to (4,90) has its
    // centre near (42.3,45) and radius about 59.1, so it reaches about x = 101.5 and y = 104.1
    // though its three points are below 100. Refused rows have no Enter, as the input ends by
    // itself.
    const struct
    {
        const char* ime;
        std::vector<const wchar_t*> odgovori;
        int rc;
    } cases[] = {
        {"a point at the limit", {L"pt 100,0", L"enter"}, 1},
        {"a point past the limit", {L"pt 100.5,0"}, 0},
        {"an arc to the limit", {L"kw Luk", L"pt 52,48", L"pt 100,0", L"enter"}, 1},
        {"an arc bulging past the limit", {L"kw Luk", L"pt 90,80", L"pt 4,90"}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ime);
        host::Input().Clear();
        Output();
        for (const wchar_t* a : c.odgovori)
            Answer({a});
        CGeometrijaSipke bar(CPoliLinija3d(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
        EXPECT_EQ(c.rc, CAds::DodajSegmenteSipki(bar, false));
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(c.rc == 1 ? 2 : 1, bar.GetPoliLinija3d().BrojSegmenata());
        // Compares two truth values, so the warning must appear when the segment is refused and
        // must be absent when it is taken.
        EXPECT_EQ(c.rc == 0,
                  Output().find(L"Upozorenje: koordinate su vece od granice velikih koordinata.") !=
                      std::wstring::npos);
        EXPECT_EQ(0, Live());
    }
    opcije = bile;
    CProveraVelikihKoordinata::m_bIskljuciProveru = iskljucena;
}

} // namespace

} // namespace BarGeometryInputTests
