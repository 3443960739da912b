#include "../../../testkit/DrawingTestClasses.h"
#include "../../../testkit/RunProgram.h"
#include "../../../testkit/TempFolderTest.h"

namespace DrawingSessionTests
{
namespace
{
class DrawingSessionTest : public CTempFolderTest
{
protected:
    // Runs the host program with the probe application in the test's folder.
    std::string Run(const std::string& options, const std::string& script)
    {
        WriteFile(Path("commands.scr"), script);
        std::string cmd = "cd " + Path("") + " && " + std::string(STV_BIN_DIR) + "/cadhost --plugin " +
                          STV_DRAWING_PROBE + " " + options + " commands.scr 2>/dev/null";
        return RunProgram(cmd, exitCode);
    }

    int exitCode = -1;
};

TEST_F(DrawingSessionTest, SavedDrawingOpensInAFreshHostAndSavesTheSameBytes)
{
    std::string out = Run("", "STVTESTADD\nSAVEAS \"a.dxf\"\n");
    EXPECT_NE(std::string::npos, out.find("Command: SAVEAS \"a.dxf\"\nDrawing saved: a.dxf\n")) << out;
    out = Run("--open a.dxf", "STVTESTCHECK\nsaveas b.dxf\n");
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos, out.find("The pointer leads to 42 \"tekst\".")) << out;
    std::string a = ReadFile(Path("a.dxf")), b = ReadFile(Path("b.dxf"));
    EXPECT_EQ(a, b);
    EXPECT_EQ("", ValidateDxf(a));
    std::string audit;
    if (AuditWithIndependentReader(Path("b.dxf"), audit))
    {
        EXPECT_EQ("", audit);
    }

    // OPEN reads the drawing in place of the working one.
    out = Run("", "OPEN a.dxf\nSTVTESTCHECK\n");
    EXPECT_NE(std::string::npos,
              out.find("Drawing opened: a.dxf\nCommand: STVTESTCHECK\nThe pointer leads to 42"))
        << out;
    out = Run("--open missing.dxf", "");
    EXPECT_NE(0, exitCode);
    EXPECT_NE(std::string::npos, out.find("Cannot open missing.dxf: ")) << out;
}

TEST_F(DrawingSessionTest, UcsLineSetsTheSystemOfScriptPoints)
{
    const std::string out =
        Run("", "UCS 10,0 0,2 -1,0\nSTVTESTPOINT\npt 2,1\nucs 0,0 1,0 -3,0\nSTVTESTPOINT\n"
                "pt 2,1\nUCS 1,1 x\nUCS\nSTVTESTPOINT\npt 2,1\n");
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos, out.find("Point 9,2,0\n")) << out;
    // Axes in one line leave the UCS as it was; a bare UCS line sets the world.
    EXPECT_NE(std::string::npos, out.find("Invalid UCS: 0,0 1,0 -3,0\nCommand: STVTESTPOINT\nPoint 9,2,0\n"))
        << out;
    EXPECT_NE(std::string::npos, out.find("Invalid UCS: 1,1 x\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Point 2,1,0\n")) << out;
}

TEST_F(DrawingSessionTest, BrokenFilesAreRefusedAndTheDrawingStays)
{
    Run("", "STVTESTADD\nSAVEAS good.dxf\n");
    std::string good = ReadFile(Path("good.dxf"));
    size_t objects = good.find("OBJECTS\n  0\nDICTIONARY\n  5\n") + 27;
    std::string nod = good.substr(objects, good.find('\n', objects) - objects);
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        return text.replace(text.find(from), from.size(), to);
    };
    struct SCase
    {
        std::string file, text, message;
    } cases[] = {
        {"cut.dxf", good.substr(0, good.find("  0\nENDSEC\n", good.find("  2\nENTITIES\n")) + 11),
         "the file ends without EOF"},
        {"real.dxf", replaced(" 40\n0.10000000000000001\n", " 40\nabc\n"), "a real value must be a number"},
        {"twice.dxf", replaced("  5\n" + nod + "\n", "  5\n1\n"), "the handle 1 is used twice"},
        {"owner.dxf", replaced("330\n" + nod + "\n", "330\nFFFF\n"), "the owner FFFF names no record"},
    };
    std::string script = "STVTESTADD\nSAVEAS before.dxf\n";
    for (const SCase& c : cases)
    {
        WriteFile(Path(c.file), c.text);
        script += "OPEN " + c.file + "\n";
    }
    std::string out = Run("", script + "SAVEAS after.dxf\n");
    for (const SCase& c : cases)
    {
        size_t at = out.find("Cannot open " + c.file + ": line ");
        ASSERT_NE(std::string::npos, at) << c.file << "\n" << out;
        EXPECT_NE(std::string::npos, out.find(c.message, at)) << c.file << "\n" << out;
    }
    EXPECT_EQ(ReadFile(Path("before.dxf")), ReadFile(Path("after.dxf")));
}
} // namespace

} // namespace DrawingSessionTests
