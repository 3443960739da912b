// The BVBS file from the report window, end to end in the host program on the drawing with bar
// positions, read by the outside checker of the exchange guideline's rules; the checker itself
// takes hand-made records and refuses broken copies of a written file.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace BvbsSkriptaTests
{
namespace
{
const std::string kProvera = std::string(STV_SOURCE_DIR) + "/report/export/tests/bvbs_check.py";

bool ImaPython()
{
    return std::system("test -x /usr/bin/python3") == 0;
}

std::string Procitaj(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BvbsSkriptaTest : public ::testing::Test
{
protected:
    // The host program's output on the report window's BVBS command with the dialog's answers.
    std::string Pokreni(const std::string& odgovori, int& kod)
    {
        const std::filesystem::path folder = m_folder.Path();
        std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                                   folder / "demo-positions.dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder / "bvbs.scr") << "Izv\nwindow CReportFrm\ncommand 32797\n"
                                           << odgovori << "close\n";
        return RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                              "/cadhost --open demo-positions.dxf bvbs.scr 2>&1",
                          kod);
    }
    // The checker's exit status on the file, its output in out.
    int Proveri(const std::filesystem::path& fajl, std::string& out, int najmanje = 0)
    {
        int kod = -1;
        out = RunProgram("/usr/bin/python3 '" + kProvera + "' '" + fajl.string() + "' --at-least " +
                             std::to_string(najmanje) + " 2>&1",
                         kod);
        return kod;
    }
    std::filesystem::path Pisi(const std::string& ime, const std::string& sadrzaj)
    {
        const std::filesystem::path p = m_folder.Path() / ime;
        std::ofstream(p, std::ios::binary) << sadrzaj;
        return p;
    }
    CScratchFolder m_folder;
};

TEST_F(BvbsSkriptaTest, TheProposedFileHoldsEveryRecordWithTheMarksAndPassesTheChecker)
{
    int kod = -1;
    const std::string out = Pokreni("dialog 25012\nset 2097 \"Most@ 1\"\nset 2098 \"\xC4\x8C"
                                    "a\xC4\x91\"\nset 2099 \"@\"\nset 2100 \"S1\"\nok\n",
                                    kod);
    ASSERT_EQ(0, kod) << out;
    const std::filesystem::path fajl = m_folder.Path() / "demo-positions.bvbs";
    ASSERT_TRUE(std::filesystem::exists(fajl)) << "the drawing's name with .bvbs\n" << out;
    const std::string sadrzaj = Procitaj(fajl);
    EXPECT_EQ(std::string::npos, sadrzaj.find("ZZ0"));
    // Every line carries the four marks and an empty plan index; the bar shapes of the schedule's
    // positions, each once and under a mark of its own: the variable position 1 numbers its
    // lengths.
    std::istringstream redovi(sadrzaj);
    std::set<std::string> pozicije, oznake;
    int zapisa = 0;
    for (std::string red; std::getline(redovi, red); ++zapisa)
    {
        EXPECT_EQ(0u, red.rfind("BF2D@HjMost 1@rCadj@i@p", 0)) << red;
        EXPECT_NE(std::string::npos, red.find("@v@aS1@G")) << red;
        const size_t p = red.find("@p") + 2;
        const std::string oznaka = red.substr(p, red.find('@', p) - p);
        EXPECT_TRUE(oznake.insert(oznaka).second) << red;
        pozicije.insert(oznaka.substr(0, oznaka.find('-', oznaka.find('-') + 1)));
    }
    EXPECT_EQ((std::set<std::string>{"Oplata-1", "Oplata-3"}), pozicije) << sadrzaj;
    EXPECT_GT(zapisa, 2) << sadrzaj;

    if (!ImaPython()) GTEST_SKIP() << "python3 is not installed";
    std::string provera;
    EXPECT_EQ(0, Proveri(fajl, provera, 1)) << provera;
}

TEST_F(BvbsSkriptaTest, CancelWritesNothingAndAFileThatCannotBeWrittenSaysSo)
{
    int kod = -1;
    std::string out = Pokreni("dialog 25012\nset 2097 \"X\"\ncancel\n", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "demo-positions.bvbs")) << out;

    out = Pokreni("dialog 25012\nset 2096 \"nema/x.bvbs\"\nok\nmsgbox ok\n", kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Izlazno spremiste se ne moze otvoriti")) << out;
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "nema")) << out;
}

TEST_F(BvbsSkriptaTest, TheCheckerTakesSoundRecordsAndRefusesBrokenOnes)
{
    if (!ImaPython()) GTEST_SKIP() << "python3 is not installed";
    // Hand-made records, their checksums summed by hand from the guideline's rule. The cut
    // lengths: an L of legs 1240 + 1240 bent on the mandrel (64 / 2 + 16 / 2 = 40 mm at the axis)
    // is 2480 - 2 x 40 + 40 x pi / 2 = 2463; a 500 mm leg, a quarter arc of radius 1000 and a
    // 500 mm leg are 500 + 1571 + 500 = 2571; a half-turn hook of radius 30 past a 1000 mm leg
    // is 1000 + 43 - 2 x 30 + 30 x pi = 1077.
    const std::string zdravi =
        "BF2D@Hj1@r001@i@p1@l2463@n2@e3.887@d16@gB500B@s64@Gl1240@w90@l1240@w0@C75@\r\n"
        "BF2D@Hjproj@rdrw@i2@p7@l2571@n4@e4.057@d16@gB500B@s64@Gl1500@r1000@w90@l1500@w0@C68@\r\n"
        "BF2D@Hp9@l1077@n3@d12@s48@Gl1000@w180@l43@w0@C78@\r\n"
        "BFWE@Hj1@r2@p3@n1@C80@\r\n";
    std::string out;
    EXPECT_EQ(0, Proveri(Pisi("zdravi.bvbs", zdravi), out, 4)) << out;
    EXPECT_EQ(0, Proveri(Pisi("prazan.bvbs", ""), out)) << out;

    const std::string prvi = zdravi.substr(0, zdravi.find("\r\n") + 2);
    const struct
    {
        const char* sta;
        std::string sadrzaj;
    } pokvareni[] = {
        {"a flipped digit", "BF2D@Hj1@r001@p1@l2480@n3@e2.191@d16@gB500B@s64@Gl1240@w90@l1240@w0@C66@\r\n"},
        {"a dropped field end",
         "BF2D@Hj1@r001@p1@l2480n2@e2.191@d16@gB500B@s64@Gl1240@w90@l1240@w0@C66@\r\n"},
        {"a leftover placeholder",
         "BF2D@Hj!#$ZZ01ZZ$#!@r001@p1@l2480@n2@e2.191@d16@gB500B@s64@Gl1240@w90@l1240@w0@C66@\r\n"},
        {"LF alone", prvi.substr(0, prvi.size() - 2) + "\n"},
        {"a comma in a number",
         "BF2D@Hj1@r001@p1@l2480@n2@e2,191@d16@gB500B@s64@Gl1240@w90@l1240@w0@C68@\r\n"},
        {"legs that miss the length", "BF2D@Hp1@l2480@n2@d16@Gl1240@w90@l1238@w0@C86@\r\n"},
        {"a last angle not 0", "BF2D@Hp1@l2480@n2@d16@Gl1240@w90@l1240@w90@C68@\r\n"},
        {"the legs' sum as the length of a bent bar",
         "BF2D@Hj1@r001@i@p1@l2480@n2@e3.913@d16@gB500B@s64@Gl1240@w90@l1240@w0@C86@\r\n"},
        {"a bend beyond a half turn", "BF2D@Hp9@l1077@n3@d12@s48@Gl1000@w181@l43@w0@C77@\r\n"},
        {"the geometry before the header", "BF2D@Gl10@w0@Hp1@l10@C78@\r\n"},
        {"a letter the header lacks", "BF2D@Hp1@l10@n1@d8@z5@Gl10@w0@C68@\r\n"},
        {"an unknown type", "BF9D@Hp1@C79@\r\n"},
        {"a byte outside ASCII", "BF2D@Hp\xE9@l10@Gl10@w0@C86@\r\n"},
    };
    for (const auto& p : pokvareni)
    {
        SCOPED_TRACE(p.sta);
        EXPECT_EQ(1, Proveri(Pisi("pokvaren.bvbs", p.sadrzaj), out)) << out;
    }
}
} // namespace
} // namespace BvbsSkriptaTests
