// The host program loads the module fifteenth and runs Izv from a script on the drawing with bar
// positions: one report window, found by its class, answered by its commands and pictured; its
// print command prints into the printer's PDF.
#include "report/Rtf/RtfDocument.h"
#include "os/CodePage.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace IzvSkriptaTests
{
namespace
{
struct SRec
{
    double x0, y0, x1, y1;
    std::string tekst;
};

// The words of pdftotext's box listing of a page.
std::vector<SRec> Reci(const std::string& html)
{
    static const std::regex rec(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<SRec> reci;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), rec); it != std::sregex_iterator(); ++it)
        reci.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return reci;
}

const SRec* Rec(const std::vector<SRec>& reci, const std::string& tekst)
{
    const auto it = std::find_if(reci.begin(), reci.end(), [&](const SRec& r) { return r.tekst == tekst; });
    return it == reci.end() ? nullptr : &*it;
}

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
    EXPECT_NE(std::string::npos, tekst.find(os::WideToUtf8(GetProgramIdText().GetString()))) << tekst;

    // Position 3 of the drawing is a bar of 12 mm, 2.37 m long: legs of 12, 150 and 75 cm. Its
    // sketch cell, between the position column and the diameter column and between its row's
    // top and the next row's, holds these leg lengths.
    const std::vector<SRec> reci =
        Reci(RunProgram("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' - 2>/dev/null", kod));
    ASSERT_EQ(0, kod);
    const SRec* pozicija = Rec(reci, "ozn");
    const SRec* precnik = Rec(reci, "\xC3\x98");
    ASSERT_TRUE(pozicija && precnik) << tekst;
    std::vector<const SRec*> oznake;
    for (const SRec& r : reci)
        if (r.x0 < pozicija->x1 && r.tekst == "3") oznake.push_back(&r);
    ASSERT_EQ(1u, oznake.size()) << tekst;
    const double vrh = oznake[0]->y0 - 10;
    double sledeci = 1e9;
    for (const SRec& r : reci)
        if (r.x0 < pozicija->x1 && r.y0 > oznake[0]->y1 && !r.tekst.empty())
            sledeci = std::min(sledeci, r.y0 - 10);
    std::vector<std::string> uCeliji;
    for (const SRec& r : reci)
        if (r.x0 > pozicija->x1 && r.x1 < precnik->x0 && r.y0 > vrh && r.y1 < sledeci)
            uCeliji.push_back(r.tekst);
    for (const char* noga : {"12", "150", "75"})
        EXPECT_NE(uCeliji.end(), std::find(uCeliji.begin(), uCeliji.end(), noga)) << noga << "\n" << tekst;
}

// Position 1 is variable: five bars whose leg a runs 10, 12.5, 15, 17.5 and 20 cm beside a leg
// of 75; the bar positions database gives it its steel, as the example script does. Printed, its
// sketch cell holds the letter, the leg and the line of a's values over the five bars (all of
// them, as the schedule's format asks by default, in whole centimetres).
TEST_F(IzvSkriptaTest, TheVariablePositionsSketchCellPrintsTheLineOfItsLaw)
{
    int kod = -1;
    const std::string out = Pokreni("PozS\ndialog 1008\nitem 1010 \"B500B\"\nitem 1011 \"16\"\nok\n"
                                    "Izv\nwindow CReportFrm\ncommand 32780\nprinter \"izv.pdf\"\nclose\n",
                                    kod);
    ASSERT_EQ(0, kod) << out;
    const std::filesystem::path pdf = m_folder.Path() / "izv.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << out;
    const std::vector<SRec> reci =
        Reci(RunProgram("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' - 2>/dev/null", kod));
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod);
    const SRec* pozicija = Rec(reci, "ozn");
    const SRec* precnik = Rec(reci, "\xC3\x98");
    ASSERT_TRUE(pozicija && precnik);
    const SRec *prva = nullptr, *treca = nullptr;
    for (const SRec& r : reci)
        if (r.x0 < pozicija->x1 && (r.tekst == "1" || r.tekst == "3")) (r.tekst == "1" ? prva : treca) = &r;
    ASSERT_TRUE(prva && treca);
    std::string celija;
    for (const SRec& r : reci)
        if (r.x0 > pozicija->x1 && r.x1 < precnik->x0 && r.y0 > prva->y0 - 12 && r.y1 < treca->y0)
            celija += r.tekst + " ";
    EXPECT_NE(std::string::npos, celija.find("a = 10, 12, 15, 18, 20")) << celija;
    EXPECT_NE(std::string::npos, celija.find("75")) << celija;
}

TEST_F(IzvSkriptaTest, AChapterHiddenThroughTheTreeIsNotPrinted)
{
    // The bar schedule's chapter is the tree pane's second node: picked, right-clicked, "Sakrij".
    int kod = -1;
    const std::string out =
        Pokreni("Izv\nwindow CReportFrm\nitem 59648/59648 1\nmouse 59648/59648 70,24 right\n"
                "menu 1\ncommand 32780\nprinter \"izv.pdf\"\nclose\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    const std::filesystem::path pdf = m_folder.Path() / "izv.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << out;
    const std::string tekst = RunProgram("pdftotext '" + pdf.string() + "' - 2>/dev/null", kod);
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod) << tekst;
    EXPECT_EQ(std::string::npos, tekst.find("Sipke - specifikacija")) << tekst;
    // The rest of the report is printed.
    EXPECT_NE(std::string::npos, tekst.find(os::WideToUtf8(GetProgramIdText().GetString()))) << tekst;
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
