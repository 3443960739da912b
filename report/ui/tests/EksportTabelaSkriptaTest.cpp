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
    std::string Pokreni(const std::string& odgovori, int& kod)
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "export.scr") << "Izv\nwindow CReportFrm\ncommand 32785\n"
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
} // namespace
} // namespace EksportTabelaSkriptaTests
