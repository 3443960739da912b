// Report tables placed into the drawing from the report window, end to end in the host program
// on the drawing with bar positions: the page prompts, the written lines and texts and one table
// check record per placed page in the saved drawing.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace EksportTabelaSkriptaTests
{
namespace
{
std::string Procitaj(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t Broj(const std::string& tekst, const std::string& deo)
{
    size_t n = 0;
    for (size_t i = tekst.find(deo); i != std::string::npos; i = tekst.find(deo, i + deo.size()))
        ++n;
    return n;
}

class EksportTabelaSkriptaTest : public ::testing::Test
{
protected:
    // The host program's output on the export command with the given prompt answers; the drawing
    // saved as placed.dxf afterwards.
    std::string Pokreni(const std::string& odgovori, int& kod, const std::string& pre = "")
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "export.scr") << pre << "Izv\nwindow CReportFrm\ncommand 32785\n"
                                             << odgovori << "SAVEAS placed.dxf\n";
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf export.scr 2>&1",
                          kod);
    }
    std::string Sacuvan() const { return Procitaj(m_folder.Path() / "placed.dxf"); }
    // Table check records of the drawing as it was opened.
    static size_t Zatecenih()
    {
        return Broj(Procitaj(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf"),
                    "  0\nS4ISPRAVNOSTTABLICE\n");
    }
    CScratchFolder m_folder;
};

TEST_F(EksportTabelaSkriptaTest, APlacedPageIsWrittenAndRegistered)
{
    int kod = -1;
    const std::string out = Pokreni("pt 100,200\nesc\nesc\nesc\n", kod);
    EXPECT_EQ(0, kod) << out;
    // Bar schedule, bar recapitulation, then the mesh tables.
    const size_t spec = out.find("Sipke - specifikacija:"), rekap = out.find("Sipke - rekapitulacija:"),
                 mreze = out.find("Mreze - specifikacija:");
    ASSERT_NE(std::string::npos, mreze) << out;
    EXPECT_LT(spec, rekap);
    EXPECT_LT(rekap, mreze);
    EXPECT_EQ(std::string::npos, out.find("Invalid input.")) << out;
    const std::string dxf = Sacuvan();
    EXPECT_EQ(Zatecenih() + 1, Broj(dxf, "  0\nS4ISPRAVNOSTTABLICE\n")) << out;
    EXPECT_GT(Broj(dxf, "  0\nLINE\n"), 4u);
}

TEST_F(EksportTabelaSkriptaTest, EscapeAtTheFirstPromptAsksOnceMoreThenSkipsThePage)
{
    int kod = -1;
    const std::string out = Pokreni("esc\nesc\nesc\nesc\nesc\n", kod);
    EXPECT_EQ(0, kod) << out;
    const size_t prva = out.find("Sipke - specifikacija:");
    ASSERT_NE(std::string::npos, prva) << out;
    EXPECT_NE(std::string::npos, out.find("Sipke - specifikacija:", prva + 1)) << out;
    EXPECT_EQ(Zatecenih(), Broj(Sacuvan(), "  0\nS4ISPRAVNOSTTABLICE\n"));
}
// Position 1 of the drawing is variable: five bars whose leg a runs 10, 12.5, 15, 17.5 and
// 20 cm beside a leg of 75; the bar positions database gives it its steel, B500B of 16, as the
// example script does. Its row on the placed page holds its sketch, an L between the row's
// top and the next row's, the letter, the constant leg and the line of a's values over the five
// bars (all of them, as the schedule's format asks by default), read by python3-ezdxf.
TEST_F(EksportTabelaSkriptaTest, TheVariablePositionsRowHoldsItsSketchAndTheLineOfItsLaw)
{
    int kod = -1;
    const std::string out =
        Pokreni("drag 0,-160\npt 0,-160\nesc\nesc\nesc\n", kod,
                "PozS\ndialog 1008\ncell 10001 1 1 \"Demo\"\nitem 1010 \"B500B\"\nitem 1011 \"16\"\nok\n");
    ASSERT_EQ(0, kod) << out;
    const std::string placed = (m_folder.Path() / "placed.dxf").string();
    const std::string procitano =
        RunProgram("/usr/bin/python3 -c \"import sys, ezdxf\n"
                   "d = ezdxf.readfile(sys.argv[1])\n"
                   "m = d.modelspace()\n"
                   "texts = [(e.plain_text(), e.dxf.insert[1]) for e in m.query('MTEXT')]\n"
                   "rows = sorted(y for t, y in texts if t in ('1', '3'))[::-1]\n"
                   "top, bottom = rows[0] + 20, rows[1]\n"
                   "for t, y in texts:\n"
                   "    if bottom < y < top: print('T', t)\n"
                   "for e in m.query('LWPOLYLINE'):\n"
                   "    ys = [p[1] for p in e.get_points('xy')]\n"
                   "    if all(bottom < y < top for y in ys): print('P', len(ys))\n"
                   "\" '" +
                       placed + "' 2>&1",
                   kod);
    if (procitano.find("No module named") != std::string::npos)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(0, kod) << procitano;
    for (const char* red : {"T 1\n", "T a\n", "T 75\n", "T a = 10, 12, 15, 18, 20\n", "T 16\n", "P 3\n"})
        EXPECT_EQ(1u, Broj(procitano, red)) << red << procitano;
}
} // namespace
} // namespace EksportTabelaSkriptaTests
