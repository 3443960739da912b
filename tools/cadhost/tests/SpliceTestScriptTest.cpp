// The splicing dialog driven from a script through the test plug-in: position 7 of three bars
// spliced whole in mode 0 gives 9 bars in 2 new positions, and position 7 goes.
#include "testkit/RunProgram.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <string>

namespace SpliceTestScriptTests
{
class SpliceTestScriptTest : public CTempFolderTest
{
protected:
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(SpliceTestScriptTest, AWholePositionSplicedFromTheDialog)
{
    const std::string dxf = Path("spliced.dxf");
    // End code 1: plain laps with a pointer.
    WriteFile(Path("splice.scr"),
              "SPLICETESTPOZ7\nSPLICETEST\npick last:S4SIPKA\ndialog 24005\nitem 1240 1\nok\n"
              "SAVEAS " +
                  dxf + "\n");
    int exitCode = -1;
    const std::string out = RunProgram(std::string(STV_BIN_DIR) + "/cadhost --plugin " + STV_SPLICETEST +
                                           " " + Path("splice.scr") + " 2>" + Path("err.txt"),
                                       exitCode);
    ASSERT_EQ(0, exitCode) << ReadFile(Path("err.txt")) << out;
    EXPECT_NE(std::string::npos, out.find("Spliced: result 0, 2, code 0\n")) << out;
    EXPECT_EQ(0u, Count(out, "Position 7:")) << out;
    EXPECT_EQ(1u, Count(out, ": length 742, bars 3, series 0\n")) << out;
    EXPECT_EQ(1u, Count(out, ": length 1200, bars 6, series 0\n")) << out;
    const std::string crtez = ReadFile(dxf);
    // Entities, not the class record.
    EXPECT_EQ(9u, Count(crtez, "\n  0\nS4SIPKA\n")) << out;
}
} // namespace SpliceTestScriptTests
