// The cutting line asked as two points and oriented in the current UCS: mostly horizontal lines
// run from right to left, steeper ones from bottom to top.
#include "cmdsections/UnosLinijePreseka.h"
#include "BrojPojava.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UnosLinijePresekaTests
{
namespace
{
// Feeds scripted prompt answers to UnosLinijePreseka and checks the world-coordinate line it hands
// back. Answers are queued on the host input before the call, so their order must match the order
// of the prompts. One test covers orientation and repeated prompts, the other cancellation. The
// current UCS is state shared with the host, so it is put back after each test.
class UnosLinijePresekaTest : public CrtezFixture
{
protected:
    void TearDown() override
    {
        // The orientation table ends with its turned-UCS case, so without this reset that UCS
        // would still be current after the test.
        acedSetCurrentUCS(AcGeMatrix3d());
        CrtezFixture::TearDown();
    }
};
} // namespace

TEST_F(UnosLinijePresekaTest, TheLineIsOrientedInTheUcs)
{
    // The UCS x axis along the world y axis.
    const AcGeMatrix3d okrenut = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), AcGePoint3d(),
        AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
    struct Slucaj
    {
        const char* ime;
        bool okrenutUcs;
        std::vector<const wchar_t*> odgovori;
        CTacka pocetak, kraj; // in the world
        int krajnjih;         // end-point prompts
    };
    // The slope decides the direction. From 0,0 to 10,10 the two differences are equal, which
    // counts as horizontal, so the line starts at the right end, 10,10. From 10,0 to 0,10.01 the
    // rise exceeds the run, so it starts at the lower point.
    const std::vector<Slucaj> slucajevi = {
        {"right, given left first", false, {L"pt 0,0", L"pt 100,10"}, {100, 10, 0}, {0, 0, 0}, 1},
        {"left, given right first", false, {L"pt 100,10", L"pt 0,0"}, {100, 10, 0}, {0, 0, 0}, 1},
        {"up", false, {L"pt 0,0", L"pt 0,100"}, {0, 0, 0}, {0, 100, 0}, 1},
        {"down", false, {L"pt 0,100", L"pt 0,0"}, {0, 0, 0}, {0, 100, 0}, 1},
        {"45 degrees up right is horizontal", false, {L"pt 0,0", L"pt 10,10"}, {10, 10, 0}, {0, 0, 0}, 1},
        {"45 degrees up left stays", false, {L"pt 0,0", L"pt -10,10"}, {0, 0, 0}, {-10, 10, 0}, 1},
        {"just over 45 degrees is vertical",
         false,
         {L"pt 10,0", L"pt 0,10.01"},
         {10, 0, 0},
         {0, 10.01, 0},
         1},
        {"steep down is turned up", false, {L"pt 0,10.01", L"pt 10,0"}, {10, 0, 0}, {0, 10.01, 0}, 1},
        {"end equal to the first asks again",
         false,
         {L"pt 0,0", L"pt 0,0", L"pt 5,0"},
         {5, 0, 0},
         {0, 0, 0},
         2},
        {"Enter asks again", false, {L"enter", L"pt 0,0", L"enter", L"pt 5,0"}, {5, 0, 0}, {0, 0, 0}, 2},
        {"large coordinates do not stop it", false, {L"pt 0,0", L"pt 1e12,0"}, {1e12, 0, 0}, {0, 0, 0}, 1},
        // World (0,0)-(0,100) is horizontal in the turned UCS, so it runs the other way.
        {"turned UCS", true, {L"pt 0,0", L"pt 100,0"}, {0, 100, 0}, {0, 0, 0}, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Set for every case, so a case without the turned UCS never inherits it from an earlier
        // one.
        ASSERT_EQ(Acad::eOk, acedSetCurrentUCS(s.okrenutUcs ? okrenut : AcGeMatrix3d()));
        // The prompt counts below must cover this case's output alone.
        host::ClearCommandLineOutput();
        for (const wchar_t* o : s.odgovori)
            host::Input().Push(o);
        CDuz linija;
        EXPECT_EQ(1, UnosLinijePreseka(linija));
        EXPECT_TRUE(linija.GetTeme1().IsEqual(s.pocetak, CToler::gDefltTol));
        EXPECT_TRUE(linija.GetTeme2().IsEqual(s.kraj, CToler::gDefltTol));
        const std::wstring izlaz = Output();
        EXPECT_EQ(s.krajnjih, Broj(izlaz, L"Krajnja tacka"));
        // Only a lower bound, because Enter at the first prompt makes it appear again.
        EXPECT_LE(1, Broj(izlaz, L"Prva tacka"));
    }
}

TEST_F(UnosLinijePresekaTest, EscapeAtEitherPromptGivesNoLine)
{
    // The second script cancels after a valid first point, so a half-entered line must not reach
    // the caller either.
    for (const std::vector<const wchar_t*>& odgovori :
         {std::vector<const wchar_t*>{L"esc"}, std::vector<const wchar_t*>{L"pt 1,1", L"esc"}})
    {
        for (const wchar_t* o : odgovori)
            host::Input().Push(o);
        // The coordinates differ from the typed 1,1, so a partial write to the output would show.
        const CDuz pre(CTacka(7, 7, 0), CTacka(8, 8, 0));
        CDuz linija = pre;
        EXPECT_EQ(0, UnosLinijePreseka(linija));
        EXPECT_TRUE(linija.GetTeme1().IsEqual(pre.GetTeme1(), CToler::gDefltTol));
        EXPECT_TRUE(linija.GetTeme2().IsEqual(pre.GetTeme2(), CToler::gDefltTol));
    }
}
} // namespace UnosLinijePresekaTests
