// The host program loads the module fifteenth and runs Izv from a script on the drawing with bar
// positions: one report window, found by its class, answered by its commands and pictured; its
// print command prints into the printer's PDF.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace IzvSkriptaTests
{
namespace
{
class IzvSkriptaTest : public ::testing::Test
{
protected:
    // The output of the host program (both streams) on the script, in the scratch folder with a
    // copy of the drawing with bar positions.
    std::string Pokreni(const std::string& skripta, int& kod)
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "izv.scr") << skripta;
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf izv.scr 2>&1",
                          kod);
    }
    CScratchFolder m_folder;
};

TEST_F(IzvSkriptaTest, OneWindowOpensItsCommandsRunAndReturnCloses)
{
    int kod = -1;
    const std::string out = Pokreni("Izv\nIzv\nwindow CReportFrm\ncommand 32771\npng 0 \"izv.png\"\n"
                                    "command 32782\nSAVEAS out.dxf\n",
                                    kod);
    ASSERT_EQ(0, kod) << out;
    const size_t modul = out.find("Loading ReportZVX : Ok");
    ASSERT_NE(std::string::npos, modul) << out;
    int ispred = 0;
    for (size_t at = out.find("Loading ", out.find("Loading Stavrix7 modules:") + 1); at < modul;
         at = out.find("Loading ", at + 1))
        ++ispred;
    EXPECT_EQ(14, ispred) << "fifteenth in the loader's list\n" << out;
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "izv.png"));
    EXPECT_NE(std::string::npos, out.find("Drawing saved: out.dxf")) << out;
}

TEST_F(IzvSkriptaTest, ThePrintCommandPrintsTheReportIntoThePrintersPdf)
{
    int kod = -1;
    const std::string out =
        Pokreni("Izv\nwindow CReportFrm\ncommand 32780\nprinter \"izv.pdf\"\nclose\n", kod);
    ASSERT_EQ(0, kod) << out;
    const std::filesystem::path pdf = m_folder.Path() / "izv.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << out;
    const std::string tekst = RunProgram("pdftotext -f 1 -l 1 '" + pdf.string() + "' - 2>/dev/null", kod);
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod) << tekst;
    // The bar schedule's title and the footer's stamp on the first page.
    EXPECT_NE(std::string::npos, tekst.find("Sipke - specifikacija")) << tekst;
    EXPECT_NE(std::string::npos, tekst.find("Stavrix 7 ReportZVX")) << tekst;
}

TEST_F(IzvSkriptaTest, ASecondIzvOpensNoSecondWindow)
{
    int kod = -1;
    const std::string out = Pokreni("Izv\nIzv\nwindow CReportFrm\nclose\nwindow CReportFrm\n", kod);
    EXPECT_EQ(3, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Script line 5: no window CReportFrm is open")) << out;
}

TEST_F(IzvSkriptaTest, ACommandTheWindowDisablesStopsTheScript)
{
    struct Slucaj
    {
        const char* komanda;
        bool dozvoljena;
    } const slucajevi[] = {// The report of the drawing has four pages, the first shown.
                           {"25002", true}, {"25003", true}, {"25005", false}, {"32783", false},
                           {"32784", true}, {"32772", true}, {"32773", true}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.komanda);
        int kod = -1;
        const std::string out =
            Pokreni(std::string("Izv\nwindow CReportFrm\ncommand ") + s.komanda + "\nclose\n", kod);
        if (s.dozvoljena)
            EXPECT_EQ(0, kod) << out;
        else
        {
            EXPECT_EQ(3, kod) << out;
            EXPECT_NE(std::string::npos,
                      out.find(std::string("Script line 3: command ") + s.komanda + " is disabled"))
                << out;
        }
    }
}
} // namespace
} // namespace IzvSkriptaTests
