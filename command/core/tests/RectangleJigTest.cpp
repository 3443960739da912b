/*
 * Plays scripted answers into the rectangle jigs and checks the return codes, corners, prompts and
 * drawings that come back. A test queues its answers first, then builds a jig and calls Do, which
 * reads them from the host's input; the jig's getters and Output are read afterwards. The input
 * queue, the UCS and the recorded drawings are shared through the host, so loops clear the queue
 * before each case and the fixture takes care of the other two. In these tests -4 stands for a
 * cancel.
 */
#include <algorithm>
#include "testkit/OpisPrimitiva.h"
#include "command/core/PravougaonikJig.h"
#include "command/core/RectOriginJig.h"
#include "testkit/CommandLineFixture.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/EdInput.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace RectangleJigTests
{
namespace
{
using P = AcGiWorldGeometry::Primitive;

// Each test starts with no recorded drawings, so a count of drawings covers its own jigs only.
class RectangleJigTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        host::TakeJigDrawings();
    }
    void TearDown() override
    {
        // The UCS belongs to the host and outlives the test: left turned, it would shift the
        // points of the next one.
        host::SetUcsMatrix(AcGeMatrix3d());
        CommandLineFixture::TearDown();
    }
};

// The vertices of a closed polyline of four segments, "x,y" each.
std::vector<std::wstring> Temena(const CPoliLinija3d& poli)
{
    std::vector<std::wstring> temena;
    // Vertex i starts segment i, so the closing vertex is not repeated: four segments give four
    // texts, and a polyline without segments gives an empty list, which some cases below expect.
    for (int i = 0; i < poli.BrojSegmenata(); ++i)
    {
        const AcGePoint3d p = poli.GetCvor(i).GetAcGePoint();
        wchar_t t[64];
        // Adding 0.0 turns a negative zero into a plain one; otherwise %g would print "-0" and the
        // text would not match "0".
        std::swprintf(t, 64, L"%g,%g", p.x + 0.0, p.y + 0.0);
        temena.push_back(t);
    }
    return temena;
}

TEST_F(RectangleJigTest, EachWayGivesItsClosedRectangleFromItsReferenceCorner)
{
    // The first corner and the direction are part of the result. From the centre (0, 0) the point
    // (3, 2) is itself the first corner, and the others mirror it. A strip along y = 0 with the
    // point (4, 2) reaches 2 to both sides, while a typed width of 3 is the full width and gives
    // 1.5 to each side.
    const struct
    {
        std::vector<const wchar_t*> answers;
        std::vector<std::wstring> corners;
    } cases[] = {
        {{L"pt 0,0", L"drag 2,2", L"pt 4,3"}, {L"0,0", L"4,0", L"4,3", L"0,3"}},
        {{L"kw Centar", L"pt 0,0", L"drag 1,1", L"pt 3,2"}, {L"3,2", L"-3,2", L"-3,-2", L"3,-2"}},
        {{L"kw Traka", L"pt 0,0", L"pt 10,0", L"drag 4,2", L"pt 4,2"}, {L"0,2", L"0,-2", L"10,-2", L"10,2"}},
        {{L"kw t", L"pt 0,0", L"pt 10,0", L"kw Sirina", L"text \"3\""},
         {L"0,-1.5", L"10,-1.5", L"10,1.5", L"0,1.5"}},
        // A width that is no number or not above zero is asked again.
        {{L"kw t", L"pt 0,0", L"pt 10,0", L"kw s", L"text \"abc\"", L"text \"0\"", L"text \"3\""},
         {L"0,-1.5", L"10,-1.5", L"10,1.5", L"0,1.5"}},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        for (const wchar_t* a : c.answers)
            Answer({a});
        // A new jig for each case, so no corner or way chosen in one case carries over to the
        // next.
        CPravougaonikJig jig;
        EXPECT_EQ(0, jig.Do()) << c.answers[0];
        const CPoliLinija3d poli = jig.GetPravougaonik();
        EXPECT_EQ(4, poli.BrojSegmenata());
        EXPECT_TRUE(poli.Zatvorena(CToler::gDefltTol));
        EXPECT_EQ(c.corners, Temena(poli)) << c.answers[0];
    }
}

TEST_F(RectangleJigTest, PromptsOfTheStripAndAWidthAskedAgain)
{
    // Both refused texts ask for the width again, which makes three width prompts. The esc at the
    // third only leaves the width and returns to the third point; there the answers have run out,
    // and that ends the jig with -4.
    Answer({L"kw Traka", L"pt 0,0", L"pt 10,0", L"kw Sirina", L"text \"abc\"", L"text \"0\"", L"esc"});
    CPravougaonikJig jig;
    EXPECT_EQ(-4, jig.Do());
    EXPECT_EQ(L"\nPrvi ugao [Centar/Traka]:\nPrva tacka:\nDruga tacka:\nTreca tacka [Sirina]:"
              L"\nSirina: \nSirina: \nSirina: \nTreca tacka [Sirina]:",
              Output());
}

TEST_F(RectangleJigTest, ACornerOnTheLineOfTheFirstIsNotTaken)
{
    // The opposite corner on the first corner's line keeps the rectangle dragged before.
    Answer({L"pt 0,0", L"drag 4,3", L"pt 6,0"});
    CPravougaonikJig jig;
    // The refused point still ends the jig with 0, so the return code does not tell whether the
    // last point was taken.
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ((std::vector<std::wstring>{L"0,0", L"4,0", L"4,3", L"0,3"}), Temena(jig.GetPravougaonik()));
}

// The same for a corner on the centre's line, and for a strip's width point on its line: the
// rectangle stays as dragged, from the corner dragged to. A text where the corner is asked
// drops the rectangle dragged before, so a refused corner after it leaves none.
TEST_F(RectangleJigTest, APointOnTheCentresOrTheStripsLineIsNotTaken)
{
    // In the first case the drag to (7, 6) from the centre (5, 5) sets half sides of 2 and 1; the
    // point (8, 5) would make the second one zero, so the corners of the drag stay. In the last
    // case the strip starts at x = 11, the end nearer to the dragged (10, 3), and the refused (2,
    // 1) does not move that start to the other end.
    struct SCase
    {
        std::vector<const wchar_t*> answers;
        std::vector<std::wstring> corners;
    } const cases[] = {
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"pt 8,5"}, {L"7,6", L"3,6", L"3,4", L"7,4"}},
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"pt 5,7"}, {L"7,6", L"3,6", L"3,4", L"7,4"}},
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"text x", L"pt 8,5"}, {}},
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"text x", L"pt 9,7"}, {L"9,7", L"1,7", L"1,3", L"9,3"}},
        {{L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 2,2", L"pt 6,1"}, {L"1,2", L"1,0", L"11,0", L"11,2"}},
        {{L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 10,3", L"pt 2,1"}, {L"11,3", L"1,3", L"1,-1", L"11,-1"}},
    };
    for (const SCase& k : cases)
    {
        host::Input().Clear();
        for (const wchar_t* a : k.answers)
            Answer({a});
        CPravougaonikJig jig;
        // Even the case that leaves no rectangle returns 0, so a user of the jig has to look at
        // the polyline's segments as well as at the code.
        EXPECT_EQ(0, jig.Do());
        EXPECT_EQ(k.corners, Temena(jig.GetPravougaonik())) << uzorak::Utf8(k.answers.back());
    }
}

TEST_F(RectangleJigTest, CancelAtEachStepEnds)
{
    // Each row answers just enough to reach one prompt, from the first question to the strip's
    // third point; the esc queued after it is then read at that prompt. The keywords are given by
    // their first letter in lower case, which the jig accepts too.
    const std::vector<std::vector<const wchar_t*>> steps = {{},
                                                            {L"pt 0,0"},
                                                            {L"kw c"},
                                                            {L"kw c", L"pt 0,0"},
                                                            {L"kw t"},
                                                            {L"kw t", L"pt 0,0"},
                                                            {L"kw t", L"pt 0,0", L"pt 10,0"}};
    for (const auto& step : steps)
    {
        host::Input().Clear();
        for (const wchar_t* a : step)
            Answer({a});
        Answer({L"esc"});
        CPravougaonikJig jig;
        EXPECT_EQ(-4, jig.Do()) << step.size();
    }
}

TEST_F(RectangleJigTest, TheOriginRectangleRunsAlongTheUcsAxes)
{
    // A UCS turned a quarter: its X axis is the world's Y axis.
    host::SetUcsMatrix(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)));
    // The pick repeats the dragged point, and only one drawing is expected for the two.
    Answer({L"drag 1,1", L"pt 1,1"});
    // With no keywords and -1 as the default the prompt carries neither brackets nor a default, as
    // the output below shows.
    CRectOriginJig jig(L"Polozaj tabele", L"", -1, AcGeVector2d(5, -2));
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ(L"\nPolozaj tabele:", Output());
    // The answer is read in the UCS and the result is in the world: a quarter turn takes (x, y) to
    // (-y, x), so (1, 1) becomes (-1, 1).
    EXPECT_TRUE(jig.GetPoint().isEqualTo(AcGePoint3d(-1, 1, 0)));
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    const P& rect = drawings[0][0];
    EXPECT_EQ(7, rect.color);
    // The size (5, -2) is laid along the UCS axes: 5 along its X goes from (-1, 1) to (-1, 6) in
    // the world, then -2 along its Y, which points to the world's -X, goes to (1, 6). The fifth
    // point repeats the first to close the outline.
    const std::vector<AcGePoint3d> expected = {AcGePoint3d(-1, 1, 0), AcGePoint3d(-1, 6, 0),
                                               AcGePoint3d(1, 6, 0), AcGePoint3d(1, 1, 0),
                                               AcGePoint3d(-1, 1, 0)};
    ASSERT_EQ(expected.size(), rect.points.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(rect.points[i].isEqualTo(expected[i])) << i;
}

TEST_F(RectangleJigTest, TheOriginRectangleAnswersKeywordsEnterAndCancel)
{
    const struct
    {
        const wchar_t* answer;
        int rc;
        // The keyword's place in the list, counted from 0: Kraj is 0, Ponovo is 1.
        int option;
    } cases[] = {
        {L"kw Ponovo", 1, 1},
        {L"enter", -1, 0},
        {L"esc", -4, 0},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Answer({c.answer});
        CRectOriginJig jig(L"Polozaj", L"Kraj/Ponovo", 0, AcGeVector2d(1, 1));
        EXPECT_EQ(c.rc, jig.Do()) << c.answer;
        // Enter gives the default keyword 0 and a cancel leaves 0 too, so only the return code
        // tells the two apart.
        EXPECT_EQ(c.option, jig.GetOption()) << c.answer;
    }
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPolozaj [Kraj/Ponovo] <Kraj>:"));
}
// The rectangle jig over a table of sessions, every way and keyword, with drags between the
// picks: the result, the corners, the prompts and every drawing the jig made, as one record.
TEST_F(RectangleJigTest, EverySessionRecorded)
{
    const std::vector<std::vector<const wchar_t*>> sesije = {
        {L"pt 0,0", L"drag 2,2", L"pt 4,3"},
        {L"pt 4,3", L"drag -1,-1", L"pt 0,0"},
        {L"pt 0,0", L"drag 4,3", L"pt 6,0", L"pt 6,2"},
        {L"kw Centar", L"pt 0,0", L"drag 1,1", L"pt 3,2"},
        {L"kw Traka", L"pt 0,0", L"drag 5,5", L"pt 10,0", L"drag 4,2", L"pt 4,2"},
        {L"kw t", L"pt 0,0", L"pt 10,0", L"kw Sirina", L"text \"3\""},
        {L"kw t", L"pt 0,0", L"pt 10,10", L"kw s", L"text \"abc\"", L"text \"-1\"", L"text \"0\"",
         L"text \"2.5\""},
        {L"kw Traka", L"pt 0,0", L"pt 10,0", L"kw Sirina", L"esc"},
        {L"kw Traka", L"pt 0,0", L"esc"},
        {L"kw Centar", L"esc"},
        {L"pt 0,0", L"esc"},
        {L"esc"},
        {L"enter", L"pt 0,0", L"pt 2,2"},
        {L"kw Centar", L"pt 5,5", L"drag 6,6", L"pt 8,7"},
        {L"kw Centar", L"pt 5,5", L"drag 7,6", L"pt 8,5", L"pt 8,7"},
        {L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 5,3", L"pt 5,3"},
        {L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 5,2", L"pt 6,1", L"pt 6,4"},
        {L"kw Traka", L"pt 1,1", L"drag 4,1", L"pt 1,1", L"drag 4,3", L"pt 4,3"},
    };
    std::string zapis;
    for (const auto& s : sesije)
    {
        host::Input().Clear();
        // Reading the output empties it; the value is dropped so that the record of this session
        // holds its own prompts only. The drawings are dropped below for the same reason.
        Output();
        host::TakeJigDrawings();
        zapis += "==";
        for (const wchar_t* a : s)
        {
            zapis += " [" + uzorak::Utf8(a) + "]";
            Answer({a});
        }
        CPravougaonikJig jig;
        const int rc = jig.Do();
        zapis += "\nresult " + std::to_string(rc) + " corners";
        // Corners are written only for a jig that ended with 0; after a cancel the word stands
        // alone in the record.
        if (rc == 0)
            for (const std::wstring& t : Temena(jig.GetPravougaonik()))
                zapis += " " + uzorak::Utf8(t);
        std::wstring izlaz = Output();
        // Line ends become bars, so that the prompts of a session stay on one line of the record.
        std::replace(izlaz.begin(), izlaz.end(), L'\n', L'|');
        // The flag is 1 when the jig ended before it read all its answers. In the third session
        // the refused (6, 0) ends it, so (6, 2) is left in the queue.
        zapis += "\nprompts " + uzorak::Utf8(izlaz) +
                 "\nleft answers=" + std::to_string(!host::Input().Empty()) + "\n";
        for (const auto& crtez : host::TakeJigDrawings())
            zapis += "drawing\n" + uzorak::Opis(crtez);
    }
    uzorak::Proveri("command/core/tests/uzorci/PravougaonikJig.txt", zapis);
}

} // namespace

// Off the origin, in a UCS moved to (100, 50, 7) and turned 30 degrees or standing in the
// world's XZ plane, every way gives the rectangle it gives in the world, shifted with its points
// and lying in the UCS plane: the corners read back in the UCS, from the same reference corner.
// Only the opposite corner takes the height of the first corner in the world, so in the standing
// UCS it falls on the first corner's line and gives no rectangle.
TEST_F(RectangleJigTest, InATurnedUcsEachWayGivesItsRectangleInThatUcs)
{
    const double a = std::numbers::pi / 6;
    // The three axes have to be perpendicular unit vectors with z = x × y; for the standing UCS
    // (1, 0, 0) × (0, 0, 1) gives (0, -1, 0).
    const struct
    {
        const char* ime;
        AcGeVector3d x, y, z;
        bool standing;
    } ucsovi[] = {
        {"turned", AcGeVector3d(std::cos(a), std::sin(a), 0), AcGeVector3d(-std::sin(a), std::cos(a), 0),
         AcGeVector3d(0, 0, 1), false},
        {"standing", AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0), true},
    };
    const struct
    {
        std::vector<const wchar_t*> answers;
        std::vector<std::wstring> corners; // UCS x,y,z
        bool standing;                     // given in the standing UCS too
    } cases[] = {
        {{L"pt 5,3", L"drag 7,5", L"pt 9,6"}, {L"5,3,0", L"9,3,0", L"9,6,0", L"5,6,0"}, false},
        {{L"kw Centar", L"pt 5,3", L"drag 6,4", L"pt 8,5"}, {L"8,5,0", L"2,5,0", L"2,1,0", L"8,1,0"}, true},
        {{L"kw Traka", L"pt 5,3", L"pt 15,3", L"drag 9,5", L"pt 9,5"},
         {L"5,5,0", L"5,1,0", L"15,1,0", L"15,5,0"},
         true},
        {{L"kw t", L"pt 5,3", L"pt 15,3", L"kw Sirina", L"text \"3\""},
         {L"5,1.5,0", L"15,1.5,0", L"15,4.5,0", L"5,4.5,0"},
         true},
    };
    for (const auto& u : ucsovi)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << u.ime << " " << c.answers[0]);
            // The matrix takes the world's frame to the UCS: in the standing one the point (5, 3)
            // lies at world (105, 50, 10).
            host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0),
                                                           AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
                                                           AcGePoint3d(100, 50, 7), u.x, u.y, u.z));
            host::Input().Clear();
            for (const wchar_t* answer : c.answers)
                Answer({answer});
            CPravougaonikJig jig;
            EXPECT_EQ(0, jig.Do());
            const CPoliLinija3d poli = jig.GetPravougaonik();
            // In the standing UCS the corner (9, 6) is at world height 13 but takes the first
            // corner's height 10. That is (9, 3) in the UCS, level with (5, 3), so the rectangle
            // has no height and none is given.
            const bool given = !u.standing || c.standing;
            EXPECT_EQ(given ? 4 : 0, poli.BrojSegmenata());
            EXPECT_EQ(given, poli.Zatvorena(CToler::gDefltTol));
            std::vector<std::wstring> corners;
            for (int i = 0; i < poli.BrojSegmenata(); ++i)
            {
                // The polyline is in world coordinates; it has to be read back while the case's
                // UCS is still set.
                const AcGePoint3d p = host::WorldToUcs(poli.GetCvor(i).GetAcGePoint());
                // The turn leaves remainders such as 1e-15 where a coordinate should be 0, and %g
                // would print them. Those become a plain 0, and the other values are rounded to
                // six decimals.
                const auto round = [](double v)
                { return std::fabs(v) < 1e-9 ? 0.0 : std::round(v * 1e6) / 1e6; };
                wchar_t t[96];
                std::swprintf(t, 96, L"%g,%g,%g", round(p.x), round(p.y), round(p.z));
                corners.push_back(t);
            }
            EXPECT_EQ(given ? c.corners : std::vector<std::wstring>(), corners);
            host::SetUcsMatrix(AcGeMatrix3d());
        }
}
} // namespace RectangleJigTests
