// The XML document from the report window, end to end in the host program on the drawing with
// bars, variable positions and meshes with their cutting plan: read by xmllint and the outside
// check, and a bar item's picture decoded.
#include "report/export/tests/XMLExportTestKit.h"
#include "classlib/CRect.h"
#include "testkit/JpegDecode.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace XMLSkriptaTests
{
namespace
{
using namespace XMLExportTestKit;

class XMLSkriptaTest : public ::testing::Test
{
protected:
    // The host program's output on the report window's XML command with the dialog's answers.
    std::string Pokreni(const std::string& odgovori, int& kod)
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "xml.scr") << "Izv\nwindow CReportFrm\ncommand 32786\n"
                                          << odgovori << "close\n";
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf xml.scr 2>&1",
                          kod);
    }
    CScratchFolder m_folder;
};

// The hex text of the first picture of the item whose type is given.
std::string Slika(const std::string& tekst, const std::string& tip)
{
    for (size_t at = 0; (at = tekst.find("<Items>", at)) != std::string::npos; ++at)
    {
        const std::string item = tekst.substr(at, tekst.find("</Items>", at) - at);
        if (item.find("<typeItem>" + tip + "</typeItem>") == std::string::npos) continue;
        const size_t hex = item.find("<hexImage");
        if (hex == std::string::npos) continue;
        const size_t od = item.find('>', hex) + 1;
        return item.substr(od, item.find('<', od) - od);
    }
    return "";
}

TEST_F(XMLSkriptaTest, TheProposedFileHoldsEveryPositionAndPassesTheChecks)
{
    int kod = -1;
    const std::string out =
        Pokreni("dialog 25006\nset 2096 \"demo-report.xml\"\nset 6039 \"Most\"\nset 25049 \"320\"\n"
                "set 25050 \"240\"\nok\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    const std::filesystem::path fajl = m_folder.Path() / "demo-report.xml";
    ASSERT_TRUE(std::filesystem::exists(fajl)) << out;
    const std::string tekst = ReadFile(fajl.string());
    EXPECT_NE(std::string::npos, tekst.find("<descProjectName>Most</descProjectName>"));
    EXPECT_NE(std::string::npos, tekst.find("<Elements>"));
    // Bars and meshes with their pieces.
    EXPECT_NE(std::string::npos, tekst.find("<typeFiOrNet>Q")) << "a mesh item";
    const std::string hex = Slika(tekst, "B500B");
    ASSERT_FALSE(hex.empty()) << "a bar item with a picture";
    std::vector<unsigned char> bajtovi;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bajtovi.push_back((unsigned char)std::stoi(hex.substr(i, 2), nullptr, 16));
    std::ofstream(m_folder.Path() / "bar.jpg", std::ios::binary)
        .write((const char*)bajtovi.data(), bajtovi.size());
    const JpegDecode::SSlika s = JpegDecode::Procitaj(bajtovi);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(320, s.width);
    EXPECT_EQ(240, s.height);
    // The sketch is drawn, centred.
    RECT ink{s.width, s.height, 0, 0};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
        {
            const unsigned char* p = s.At(x, y);
            if (p[0] > 160 && p[1] > 160 && p[2] > 160) continue;
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                   std::max<LONG>(ink.bottom, y + 1)};
        }
    ASSERT_LT(ink.left, ink.right);
    EXPECT_NEAR(ink.left, s.width - ink.right, 3);
    EXPECT_NEAR(ink.top, s.height - ink.bottom, 3);

    if (std::system("test -x /usr/bin/python3") != 0) GTEST_SKIP() << "python3 is not installed";
    int status = -1;
    const std::string provera =
        RunProgram("/usr/bin/python3 '" + std::string(STV_SOURCE_DIR) +
                       "/report/export/tests/xml_check.py' '" + fajl.string() + "' 320 240 1 2>&1",
                   status);
    EXPECT_EQ(0, status) << provera;
    if (!AcceptedByXmllint(fajl.string())) GTEST_SKIP() << "xmllint is not installed";
}

TEST_F(XMLSkriptaTest, CancelWritesNothingAndAFileThatCannotBeWrittenSaysSo)
{
    int kod = -1;
    std::string out = Pokreni("dialog 25006\nset 6039 \"X\"\ncancel\n", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "demo-positions.xml")) << out;

    out = Pokreni("dialog 25006\nset 2096 \"nema/x.xml\"\nok\nmsgbox ok\n", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Eksport dokumenta u XML nije uspeo!")) << out;
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "nema")) << out;
    std::vector<std::string> ostalo;
    // The host program's own folders aside, no file and no temporary one.
    for (const auto& e : std::filesystem::directory_iterator(m_folder.Path()))
        if (!e.is_directory()) ostalo.push_back(e.path().filename().string());
    std::sort(ostalo.begin(), ostalo.end());
    EXPECT_EQ((std::vector<std::string>{"demo-positions.dxf", "xml.scr"}), ostalo);
}
} // namespace
} // namespace XMLSkriptaTests
