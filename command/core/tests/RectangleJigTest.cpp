#include <algorithm>
#include "testkit/OpisPrimitiva.h"
#include "command/core/PravougaonikJig.h"
#include "command/core/RectOriginJig.h"
#include "testkit/CommandLineFixture.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

#include <string>
#include <vector>

namespace RectangleJigTests
{
namespace
{
using P = AcGiWorldGeometry::Primitive;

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
        host::SetUcsMatrix(AcGeMatrix3d());
        CommandLineFixture::TearDown();
    }
};

// The vertices of a closed polyline of four segments, "x,y" each.
std::vector<std::wstring> Temena(const CPoliLinija3d& poli)
{
    std::vector<std::wstring> temena;
    for (int i = 0; i < poli.BrojSegmenata(); ++i)
    {
        const AcGePoint3d p = poli.GetCvor(i).GetAcGePoint();
        wchar_t t[64];
        std::swprintf(t, 64, L"%g,%g", p.x + 0.0, p.y + 0.0);
        temena.push_back(t);
    }
    return temena;
}

TEST_F(RectangleJigTest, EachWayGivesItsClosedRectangleFromItsReferenceCorner)
{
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
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ((std::vector<std::wstring>{L"0,0", L"4,0", L"4,3", L"0,3"}), Temena(jig.GetPravougaonik()));
}

// The same for a corner on the centre's line, and for a strip's width point on its line: the
// rectangle stays as dragged, from the corner dragged to.
TEST_F(RectangleJigTest, APointOnTheCentresOrTheStripsLineIsNotTaken)
{
    struct SCase
    {
        std::vector<const wchar_t*> answers;
        std::vector<std::wstring> corners;
    } const cases[] = {
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"pt 8,5"}, {L"7,6", L"3,6", L"3,4", L"7,4"}},
        {{L"kw Centar", L"pt 5,5", L"drag 7,6", L"pt 5,7"}, {L"7,6", L"3,6", L"3,4", L"7,4"}},
        {{L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 2,2", L"pt 6,1"}, {L"1,2", L"1,0", L"11,0", L"11,2"}},
        {{L"kw Traka", L"pt 1,1", L"pt 11,1", L"drag 10,3", L"pt 2,1"}, {L"11,3", L"1,3", L"1,-1", L"11,-1"}},
    };
    for (const SCase& k : cases)
    {
        host::Input().Clear();
        for (const wchar_t* a : k.answers)
            Answer({a});
        CPravougaonikJig jig;
        EXPECT_EQ(0, jig.Do());
        EXPECT_EQ(k.corners, Temena(jig.GetPravougaonik())) << uzorak::Utf8(k.answers.back());
    }
}

TEST_F(RectangleJigTest, CancelAtEachStepEnds)
{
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
    Answer({L"drag 1,1", L"pt 1,1"});
    CRectOriginJig jig(L"Polozaj tabele", L"", -1, AcGeVector2d(5, -2));
    EXPECT_EQ(0, jig.Do());
    EXPECT_EQ(L"\nPolozaj tabele:", Output());
    EXPECT_TRUE(jig.GetPoint().isEqualTo(AcGePoint3d(-1, 1, 0)));
    const auto drawings = host::TakeJigDrawings();
    ASSERT_EQ(1u, drawings.size());
    const P& rect = drawings[0][0];
    EXPECT_EQ(7, rect.color);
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
        if (rc == 0)
            for (const std::wstring& t : Temena(jig.GetPravougaonik()))
                zapis += " " + uzorak::Utf8(t);
        std::wstring izlaz = Output();
        std::replace(izlaz.begin(), izlaz.end(), L'\n', L'|');
        zapis += "\nprompts " + uzorak::Utf8(izlaz) +
                 "\nleft answers=" + std::to_string(!host::Input().Empty()) + "\n";
        for (const auto& crtez : host::TakeJigDrawings())
            zapis += "drawing\n" + uzorak::Opis(crtez);
    }
    uzorak::Proveri("command/core/tests/uzorci/PravougaonikJig.txt", zapis);
}

} // namespace

} // namespace RectangleJigTests
