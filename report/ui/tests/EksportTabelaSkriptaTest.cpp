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
    CScratchFolder m_folder;
};

TEST_F(EksportTabelaSkriptaTest, APlacedPageIsWrittenAndRegistered)
{
    int kod = -1;
    const std::string out = Pokreni("pt 100,200\n", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Sipke - specifikacija:")) << out;
    const std::string dxf = Sacuvan();
    EXPECT_EQ(1u, Broj(dxf, "  0\nS4ISPRAVNOSTTABLICE\n")) << out;
    EXPECT_GT(Broj(dxf, "  0\nLINE\n"), 4u);
}

TEST_F(EksportTabelaSkriptaTest, EscapeAtTheFirstPromptAsksOnceMoreThenSkipsThePage)
{
    int kod = -1;
    const std::string out = Pokreni("esc\nesc\n", kod);
    EXPECT_EQ(0, kod) << out;
    const size_t prva = out.find("Sipke - specifikacija:");
    ASSERT_NE(std::string::npos, prva) << out;
    EXPECT_NE(std::string::npos, out.find("Sipke - specifikacija:", prva + 1)) << out;
    EXPECT_EQ(0u, Broj(Sacuvan(), "  0\nS4ISPRAVNOSTTABLICE\n"));
}
} // namespace
} // namespace EksportTabelaSkriptaTests
