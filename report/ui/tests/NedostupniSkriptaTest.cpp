// The host program runs Izv, the RTF export and ZbRek on a drawing with a formwork, a bar position
// and a variable position whose records do not read: the report leaves them out, says so once
// with their handles, and the host goes on to save the drawing.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace NedostupniSkriptaTests
{
namespace
{
size_t Puta(const std::string& tekst, const std::string& deo)
{
    size_t n = 0;
    for (size_t i = tekst.find(deo); i != std::string::npos; i = tekst.find(deo, i + 1))
        ++n;
    return n;
}

class NedostupniSkriptaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                         std::ios::binary);
        std::string crtez((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A class version no reader knows: the record stays unread. The last formwork, the first
        // bar position and the first variable position.
        auto pokvari = [&](const std::string& klasa, bool poslednji)
        {
            const std::string marker = "100\n" + klasa + "\n 70\n";
            const size_t i = poslednji ? crtez.rfind(marker) : crtez.find(marker);
            ASSERT_NE(std::string::npos, i) << klasa;
            const size_t v = i + marker.size();
            crtez.replace(v, crtez.find('\n', v) - v, "99");
        };
        ASSERT_NO_FATAL_FAILURE(pokvari("COplata", true));
        ASSERT_NO_FATAL_FAILURE(pokvari("CPozicijaSipke", false));
        ASSERT_NO_FATAL_FAILURE(pokvari("CVarPozicijaSipke", false));
        std::ofstream(m_folder.Path() / "ostecen.dxf", std::ios::binary) << crtez;
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   m_folder.Path() / "demo-positions.dxf");
    }
    std::string Pokreni(const char* crtez, const std::string& skripta, int& kod)
    {
        std::ofstream(m_folder.Path() / "s.scr") << skripta;
        return RunProgram("cd '" + m_folder.Path().string() + "' && " + STV_BIN_DIR + "/cadhost --open " +
                              crtez + " s.scr 2>&1",
                          kod);
    }
    CScratchFolder m_folder;
};

TEST_F(NedostupniSkriptaTest, IzvAndItsRtfExportLeaveOutWhatDidNotReadAndSayItOnce)
{
    int kod = -1;
    const std::string out =
        Pokreni("ostecen.dxf",
                "Izv\nwindow CReportFrm\ncommand 32781\ndialog 2012\nset 2096 \"r.rtf\"\nok\n"
                "close\nSAVEAS posle.dxf\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(std::string::npos, out.find("Strict_OpenObjectR")) << out;
    EXPECT_EQ(1u, Puta(out, "Objekat nije dostupan.")) << out;
    const size_t poruka = out.find("Objekat nije dostupan.");
    ASSERT_NE(std::string::npos, poruka);
    // A line for each: the formwork, the bar position and the variable position.
    const std::string opis = out.substr(poruka, out.find("\nCommand:", poruka) - poruka);
    EXPECT_EQ(3u, Puta(opis, "\n")) << opis;
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "r.rtf"));
    EXPECT_NE(std::string::npos, out.find("Drawing saved: posle.dxf")) << out;
}

TEST_F(NedostupniSkriptaTest, ZbRekNamesTheSideFileAndTheOpenDrawingStays)
{
    int kod = -1;
    const std::string out =
        Pokreni("demo-positions.dxf",
                "ZbRek\ndialog 25005\nclick 25004\nfile \"demo-positions.dxf\" \"ostecen.dxf\"\nok\n"
                "window CReportFrm\nclose\nSAVEAS posle.dxf\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(1u, Puta(out, "Objekat nije dostupan.")) << out;
    EXPECT_NE(std::string::npos, out.find("ostecen.dxf: ")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: posle.dxf")) << out;
}
} // namespace
} // namespace NedostupniSkriptaTests
