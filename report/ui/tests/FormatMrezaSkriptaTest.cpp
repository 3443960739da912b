// The host program runs the format dialog on the drawing with placed meshes: a new title of the
// mesh schedule's first column and five columns of the mesh cutting plan, after OK, reach the
// printed report and the RTF document.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace FormatMrezaSkriptaTests
{
namespace fs = std::filesystem;

// The page grid's rows are 32 pixels high; its last shown row, clicked, scrolls the next one in.
const char kSkripta[] = "Osvpls\n"
                        "msgbox yes\n"
                        "Izv\n"
                        "window CReportFrm\n"
                        "command 32778\n"
                        "dialog 25010\n"
                        "mouse 29777 60,400\n"
                        "set 25001 \"Poz. mreze\"\n"
                        "focus 25000\n"
                        "mouse 29777 60,465\n"
                        "mouse 29777 60,465\n"
                        "mouse 29777 60,465\n"
                        "set 2038 \"5\"\n"
                        "focus 25000\n"
                        "ok\n"
                        "command 32780\n"
                        "printer \"mreze.pdf\"\n"
                        "command 32781\n"
                        "dialog 2012\n"
                        "set 2096 \"mreze.rtf\"\n"
                        "ok\n"
                        "close\n";

TEST(FormatMrezaSkriptaTest, TheNewColumnTitleIsPrintedAndTheCuttingPlanTakesFivePiecesToALine)
{
    CScratchFolder folder;
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts/demo-mesh-plan.dxf",
                  folder.Path() / "demo-mesh-plan.dxf");
    std::ofstream(folder.Path() / "mreze.scr") << kSkripta;
    int kod = -1;
    const std::string out = RunProgram("cd '" + folder.Path().string() + "' && " + STV_BIN_DIR +
                                           "/cadhost --open demo-mesh-plan.dxf mreze.scr 2>&1",
                                       kod);
    ASSERT_EQ(0, kod) << out;
    ASSERT_EQ(std::string::npos, out.find("Script line")) << out;

    const fs::path pdf = folder.Path() / "mreze.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << out;
    const std::string tekst = RunProgram("pdftotext '" + pdf.string() + "' - 2>/dev/null", kod);
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod);
    const size_t specifikacija = tekst.find("Mreze - specifikacija");
    ASSERT_NE(std::string::npos, specifikacija) << tekst;
    EXPECT_NE(std::string::npos, tekst.find("Poz. mreze", specifikacija)) << tekst;

    // The strip's pieces follow each other in one cell, each 0.99 of the fifth of its width.
    std::ifstream rtf(folder.Path() / "mreze.rtf", std::ios::binary);
    ASSERT_TRUE(rtf) << out;
    std::stringstream s;
    s << rtf.rdbuf();
    const std::string dokument = s.str();
    const size_t plan = dokument.find("Mreze - plan secenja");
    ASSERT_NE(std::string::npos, plan);
    std::smatch m;
    const std::string posle = dokument.substr(plan);
    ASSERT_TRUE(
        std::regex_search(posle, m,
                          std::regex("\\\\cellx([0-9]+)\\s*\\\\nowidctlpar\\\\intbl\\\\celld\\\\ql"
                                     "\\{\\\\ulnone\\{?\\s*\\\\pict\\\\emfblip\\\\picwgoal([0-9]+)")));
    const double sirina = std::stod(m[1]), komad = std::stod(m[2]);
    EXPECT_NEAR(0.99 * sirina / 5, komad, 1.5) << m[0];
}
} // namespace FormatMrezaSkriptaTests
