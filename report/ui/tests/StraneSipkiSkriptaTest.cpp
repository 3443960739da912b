// The host program runs the format dialog of the report window from a script on the drawing with
// bar positions: a renamed column of the bar schedule and the split of straight and bent bars
// between the two schedules reach the printed report.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace StraneSipkiSkriptaTests
{
namespace
{
class StraneSipkiSkriptaTest : public ::testing::Test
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
        std::ofstream(folder / "format.scr") << skripta;
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf format.scr 2>&1",
                          kod);
    }
    // The text of one page of the PDF; empty when pdftotext is missing.
    std::string Strana(const char* pdf, int strana)
    {
        int kod = -1;
        const std::string n = std::to_string(strana);
        std::string tekst = RunProgram("pdftotext -layout -f " + n + " -l " + n + " '" +
                                           (m_folder.Path() / pdf).string() + "' - 2>/dev/null",
                                       kod);
        return kod == 0 ? tekst : std::string();
    }
    CScratchFolder m_folder;
};
} // namespace

TEST_F(StraneSipkiSkriptaTest, ARenamedColumnAndTheBendingSplitReachThePrintedSchedules)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
    // Printed as it opens; then on the bar schedule's page the first column is renamed and the
    // sorting conditions split the bars by bending (straight bars to the first schedule), and the
    // second schedule is included.
    int kod = -1;
    const std::string out = Pokreni("Izv\nwindow CReportFrm\ncommand 32780\nprinter \"pre.pdf\"\n"
                                    "command 32778\ndialog 25010\nmouse 29777 60,152\n"
                                    "set 25001 \"Pozicija\"\nfocus 25000\n"
                                    "click 25016\ndialog 25013\nclick 25073\nok\n"
                                    "mouse 29777 60,184\nclick 25058\nok\n"
                                    "command 32780\nprinter \"posle.pdf\"\nclose\n",
                                    kod);
    ASSERT_EQ(0, kod) << out;
    // Position 3, bent, 57 pieces of 135.33 m in all.
    const std::string pre = Strana("pre.pdf", 1);
    EXPECT_NE(std::string::npos, pre.find("ozn")) << pre;
    EXPECT_NE(std::string::npos, pre.find("135.33")) << pre;
    EXPECT_EQ(std::string::npos, pre.find("Pozicija")) << pre;

    const std::string prva = Strana("posle.pdf", 1), druga = Strana("posle.pdf", 2);
    EXPECT_NE(std::string::npos, prva.find("Pozicija")) << prva;
    EXPECT_EQ(std::string::npos, prva.find("ozn")) << prva;
    EXPECT_NE(std::string::npos, prva.find("Konstruktivna armatura")) << prva;
    EXPECT_EQ(std::string::npos, prva.find("135.33")) << "the bent position left the first schedule\n" << prva;
    EXPECT_NE(std::string::npos, druga.find("ozn")) << druga;
    EXPECT_NE(std::string::npos, druga.find("135.33")) << druga;
    EXPECT_EQ(std::string::npos, druga.find("Konstruktivna armatura")) << druga;
}
} // namespace StraneSipkiSkriptaTests
