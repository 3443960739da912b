// The host program runs ZbRek from a script over the open drawing with bar positions and a copy
// of it: the dialog takes both files from one file dialog, the report window opens over both and
// prints their summed recapitulation.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ZbRekSkriptaTests
{
namespace
{
class ZbRekSkriptaTest : public ::testing::Test
{
protected:
    std::string Pokreni(const std::string& skripta, int& kod)
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "zbrek.scr") << skripta;
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf zbrek.scr 2>&1",
                          kod);
    }
    std::string Tekst(const char* pdf, int& kod)
    {
        return RunProgram("pdftotext -layout '" + (m_folder.Path() / pdf).string() + "' - 2>/dev/null", kod);
    }
    // The numbers of the bar recapitulation's row of that diameter.
    static std::vector<double> Red(const std::string& tekst, const std::string& precnik)
    {
        std::istringstream redovi(tekst.substr(tekst.find("Sipke - rekapitulacija") + 1));
        std::string red;
        while (std::getline(redovi, red))
        {
            std::istringstream reci(red);
            std::string prva;
            if (!(reci >> prva) || prva != precnik) continue;
            std::vector<double> brojevi;
            double x;
            while (reci >> x)
                brojevi.push_back(x);
            return brojevi;
        }
        return {};
    }
    CScratchFolder m_folder;
};

TEST_F(ZbRekSkriptaTest, TwoDrawingsGiveOneReportWithTheirSums)
{
    int kod = -1;
    // One drawing alone, then the open one with its copy: the copy's sums double every row.
    const std::string out =
        Pokreni("SAVEAS b.dxf\n"
                "Izv\nwindow CReportFrm\ncommand 32780\nprinter \"jedan.pdf\"\nclose\n"
                "ZbRek\ndialog 25005\nclick 25004\nfile \"demo-positions.dxf\" \"b.dxf\"\n"
                "png 0 \"dijalog.png\"\nok\n"
                "window CReportFrm\ncommand 32780\nprinter \"zbir.pdf\"\nclose\n"
                "SAVEAS posle.dxf\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "dijalog.png"));
    // The working drawing stays whole after the window released the side drawing.
    EXPECT_NE(std::string::npos, out.find("Drawing saved: posle.dxf")) << out;
    const std::string zbir = Tekst("zbir.pdf", kod);
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    ASSERT_EQ(0, kod);
    ASSERT_NE(std::string::npos, zbir.find("Sipke - rekapitulacija")) << zbir;
    const std::string jedan = Tekst("jedan.pdf", kod);
    ASSERT_EQ(0, kod);
    // Each diameter's length and weight in the bar recapitulation: the sums of both drawings.
    for (const char* precnik : {"8", "12"})
    {
        SCOPED_TRACE(precnik);
        const std::vector<double> a = Red(jedan, precnik), b = Red(zbir, precnik);
        ASSERT_EQ(3u, a.size()) << jedan;
        ASSERT_EQ(3u, b.size()) << zbir;
        EXPECT_NEAR(2 * a[0], b[0], 0.011);
        EXPECT_NEAR(a[1], b[1], 1e-9); // the unit weight
        EXPECT_NEAR(2 * a[2], b[2], 0.011);
    }
    // No schedules over several drawings.
    EXPECT_EQ(std::string::npos, zbir.find("Sipke - specifikacija")) << zbir;
}

TEST_F(ZbRekSkriptaTest, TheAcceptedFilesAreListedAgainInTheNextSession)
{
    int kod = -1;
    std::string out = Pokreni("SAVEAS b.dxf\nZbRek\ndialog 25005\nclick 25004\n"
                              "file \"demo-positions.dxf\" \"b.dxf\"\nok\nwindow CReportFrm\nclose\n",
                              kod);
    ASSERT_EQ(0, kod) << out;
    // The next session lists both: OK is enabled, the report opens over them.
    out = Pokreni("ZbRek\ndialog 25005\nok\nwindow CReportFrm\ncommand 32780\nprinter \"zbir.pdf\"\nclose\n"
                  "Izv\nwindow CReportFrm\ncommand 32780\nprinter \"jedan.pdf\"\nclose\n",
                  kod);
    ASSERT_EQ(0, kod) << out;
    const std::string zbir = Tekst("zbir.pdf", kod);
    if (kod == 127) GTEST_SKIP() << "pdftotext is missing";
    const std::vector<double> a = Red(Tekst("jedan.pdf", kod), "12"), b = Red(zbir, "12");
    ASSERT_EQ(3u, a.size());
    ASSERT_EQ(3u, b.size()) << zbir;
    EXPECT_NEAR(2 * a[2], b[2], 0.011);
}

TEST_F(ZbRekSkriptaTest, CancelOpensNothing)
{
    int kod = -1;
    const std::string out = Pokreni("ZbRek\ndialog 25005\ncancel\nwindow CReportFrm\n", kod);
    EXPECT_EQ(3, kod) << out;
    EXPECT_NE(std::string::npos, out.find("no window CReportFrm is open")) << out;
}
} // namespace
} // namespace ZbRekSkriptaTests
