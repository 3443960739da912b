/*
 * Checks that the Strict_ open and close helpers end the program with a message naming the cause,
 * the id and the caller's place, and that successful calls leave nothing open. Every failing case
 * runs in a child process, and the parent then reads the log file the child left in the temporary
 * folder. The case functions take their expected line numbers from their position in the source,
 * so their layout is part of the test.
 */
#include "testkit/TestKlase.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

namespace StrictTests
{
namespace
{
class StrictTest : public CTempFolderTest
{
protected:
    // The message in the log record of a dying child, and in its box on standard error.
    void Umire(void (*akcija)(SCrtez&), const std::string& poruka)
    {
        // The child builds its own drawing, since the exit happens there and the parent must go on
        // to the next case.
        EXPECT_EXIT(
            {
                SCrtez c;
                akcija(c);
            },
            ::testing::ExitedWithCode(kAssertExitCode),
            "INTERNAL ERROR - PROGRAM TERMINATES\n\\[BaseManager : ");
        std::string log = ReadFile(Path("s4error.log"));
        EXPECT_NE(std::string::npos, log.find("ASSERT(" + poruka + ")\nFILE: BaseManager\nLINE: ")) << log;
        // Removed so that the next call finds only the record of its own child.
        std::filesystem::remove(Path("s4error.log"));
    }
};

// The cases, each with the line it stands on.
// clang-format off
void VecOtvoren(SCrtez& c) { CBaseManager m(&c.db); CTestObjekat* p = (CTestObjekat*)1; Strict_OpenObjectR(m, c.objekat, p, "Izvor.cpp", __LINE__); }
void NemaObjekta(SCrtez& c) { CBaseManager m(&c.db); CTestObjekat* p = nullptr; Strict_OpenObjectR(m, CId(), p, "Izvor.cpp", __LINE__); }
void DrugaKlasa(SCrtez& c) { CBaseManager m(&c.db); CTestKontejner* p = nullptr; Strict_OpenObjectR(m, c.objekat, p, "Izvor.cpp", __LINE__); }
void PisanjeOdbijeno(SCrtez& c) { CBaseManager m(&c.db); S4Object* r = m.getobjR(c.objekat); (void)r; CTestObjekat* p = nullptr; Strict_OpenObjectW(m, c.objekat, p, "Izvor.cpp", __LINE__); }
void EntitetDrugeKlase(SCrtez& c) { CBaseManager m(&c.db); CTestEntitet* p = nullptr; Strict_OpenEntityR(m, c.objekat, p, "Izvor.cpp", __LINE__); }
void ZatvaranjeNicega(SCrtez& c) { CBaseManager m(&c.db); CTestObjekat* p = nullptr; Strict_CloseObject(m, p, "Izvor.cpp", __LINE__); }
void ZatvaranjeNicegEntiteta(SCrtez& c) { CBaseManager m(&c.db); CTestEntitet* p = nullptr; Strict_CloseEntity(m, p, "Izvor.cpp", __LINE__); }
const int kPrvaLinija = __LINE__ - 7;
// clang-format on

TEST_F(StrictTest, FailuresEndTheProgramWithTheirCause)
{
    SCrtez c;
    // This drawing only supplies the text of the id; the messages match because the object gets
    // the same id in every child's fresh drawing.
    const std::string objekat = os::WideToUtf8(c.objekat.GetDesc().Str());
    // Case i stands i lines below the first, so kod(3) names kPrvaLinija + 3. The seven functions
    // and the constant after them must therefore stay on consecutive lines: a blank or comment
    // line between them shifts the expected numbers.
    auto kod = [](int i) { return "Izvor.cpp (" + std::to_string(kPrvaLinija + i) + ")"; };
    Umire(VecOtvoren, "Strict_OpenObjectR failed [1] for id=" + objekat + ",\n" + kod(0));
    Umire(NemaObjekta, "Strict_OpenObjectR failed [2] for id=null,\n" + kod(1));
    Umire(DrugaKlasa, "Strict_OpenObjectR failed [3] for id=" + objekat + ",\n" + kod(2));
    // The cause numbers depend on the helper: [2] is a null id when opening an object for reading,
    // but here a write refused because the object is already open for reading.
    Umire(PisanjeOdbijeno, "Strict_OpenObjectW failed [2] for id=" + objekat + ",\n" + kod(3));
    Umire(EntitetDrugeKlase, "Strict_OpenEntityR failed [2] for id=" + objekat + ",\n" + kod(4));
    Umire(ZatvaranjeNicega, "Strict_CloseObject failed,\n" + kod(5));
    Umire(ZatvaranjeNicegEntiteta, "Strict_CloseEntity failed,\n" + kod(6));
}

TEST(StrictOpenTest, SuccessfulOpensAndClosesLeaveNothingOpen)
{
    SCrtez c;
    CBaseManager m(&c.db);
    CTestObjekat* o = nullptr;
    Strict_OpenObjectR(m, c.objekat, o, __FILE__, __LINE__);
    EXPECT_EQ(7, o->m_nBroj);
    Strict_CloseObject(m, o, __FILE__, __LINE__);
    // Closing also clears the pointer, which lets the next open reuse it: a pointer that is not
    // null on entry is failure [1].
    EXPECT_EQ(nullptr, o);
    Strict_OpenObjectW(m, c.objekat, o, __FILE__, __LINE__);
    Strict_CloseObject(m, o, __FILE__, __LINE__);
    CTestEntitet* e = nullptr;
    Strict_OpenEntityR(m, c.prvi, e, __FILE__, __LINE__);
    Strict_CloseEntity(m, e, __FILE__, __LINE__);
    // Opening for writing serves as the probe, since a read left open would make it fail as in
    // PisanjeOdbijeno.
    S4Object* w = m.getobjW(c.objekat);
    EXPECT_NE(nullptr, w);
    m.closeobj(w);
}
} // namespace

} // namespace StrictTests
