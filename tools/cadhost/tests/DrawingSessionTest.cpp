#include "../../../testkit/DrawingTestClasses.h"
#include "../../../testkit/RunProgram.h"
#include "../../../testkit/TempFolderTest.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <cstdint>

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

// What is not a regular file is refused, the drawing open stays.
TEST_F(DrawingSessionTest, OpenOfWhatIsNotARegularFileIsRefusedAndTheDrawingStays)
{
    Run("", "STVTESTADD\nSAVEAS a.dxf\n");
    struct Case
    {
        std::string line, name;
    };
    for (const Case& c : {Case{"OPEN .", "."}, Case{"OPEN /", "/"}, Case{"OPEN \"..\"", ".."},
                          Case{"OPENBESIDE .", "."}, Case{"OPENBESIDE /dev/null", "/dev/null"}})
    {
        const std::string out = Run("--open a.dxf", c.line + "\nSTVTESTCHECK\nSAVEAS b.dxf\n");
        EXPECT_EQ(0, exitCode) << c.line;
        EXPECT_NE(std::string::npos, out.find("Cannot open " + c.name + ": the file cannot be read\n" +
                                              "Command: STVTESTCHECK\nThe pointer leads to 42"))
            << c.line << "\n"
            << out;
        EXPECT_NE(std::string::npos, out.find("Drawing saved: b.dxf")) << out;
    }
    for (const std::string name : {".", "/"})
    {
        const std::string out = Run("--open " + name, "");
        EXPECT_EQ(1, exitCode) << name;
        EXPECT_NE(std::string::npos, out.find("Cannot open " + name + ": the file cannot be read\n")) << out;
    }
}

// Every file word takes its name by one rule: quotes around it, "\\" between folders, and a
// quote that does not match refuses the line with nothing written.
TEST_F(DrawingSessionTest, FileWordsTakeTheirNamesByOneRule)
{
    std::filesystem::create_directories(Path("sub"));
    Run("", "STVTESTADD\nSAVEAS a.dxf\n");
    struct Case
    {
        std::string line, answer, written;
    };
    const Case cases[] = {
        {"SAVEAS sub\\b.dxf", "Drawing saved: sub/b.dxf\n", "sub/b.dxf"},
        {"SAVEAS \"sub\\c d.dxf\"", "Drawing saved: sub/c d.dxf\n", "sub/c d.dxf"},
        {"PLOT sub\\e.png", "Drawing plotted: sub/e.png\n", "sub/e.png"},
        {"PLOT \"sub\\f g.png\" 0,0 10,10", "Drawing plotted: sub/f g.png\n", "sub/f g.png"},
        {"OPEN sub\\b.dxf", "Drawing opened: sub/b.dxf\n", ""},
        {"SAVEAS \"h.dxf", "Cannot save \"h.dxf: the quotes of the file name do not match\n", ""},
        {"SAVEAS \"i.dxf\" j", "Cannot save \"i.dxf\" j: the quotes of the file name do not match\n", ""},
        {"SAVEAS k\".dxf", "Cannot save k\".dxf: the quotes of the file name do not match\n", ""},
        {"PLOT \"l.png", "Cannot plot \"l.png: the quotes of the file name do not match\n", ""},
        {"PLOT m\".png", "Cannot plot m\".png: the quotes of the file name do not match\n", ""},
        {"OPEN \"a.dxf", "Cannot open \"a.dxf: the quotes of the file name do not match\n", ""},
        {"OPENBESIDE a.dxf\"", "Cannot open a.dxf\": the quotes of the file name do not match\n", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        const std::string out = Run("--open a.dxf", c.line + "\nSTVTESTCHECK\n");
        EXPECT_EQ(0, exitCode);
        EXPECT_NE(std::string::npos, out.find(c.answer + "Command: STVTESTCHECK\nThe pointer leads to 42"))
            << out;
        if (!c.written.empty())
        {
            EXPECT_TRUE(std::filesystem::is_regular_file(Path(c.written)));
        }
    }
    for (const char* name : {"h.dxf", "\"h.dxf", "i.dxf", "k\".dxf", "l.png", "m\".png", "sub\\b.dxf"})
        EXPECT_FALSE(std::filesystem::exists(Path(name))) << name;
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

TEST_F(DrawingSessionTest, UcsAxesWhoseLengthOrCrossProductOverflowAreRefused)
{
    struct SCase
    {
        const char* axes;
        bool taken;
    };
    const SCase cases[] = {
        {"1e308,0 0,1e308", false},      // the cross product overflows
        {"1e308,0 0,1.7", true},         // it stays just below the largest double
        {"1e308,0 0,1.8", false},        // and just beyond it
        {"1.3e308,1.3e308 0,1", false},  // the x axis' length overflows, the cross product not
        {"0,1 -1.2e308,1.2e308", true},  // the y axis' length just below
        {"0,1 -1.3e308,1.3e308", false}, // and beyond
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.axes);
        // A UCS turned a quarter and moved puts the point at 9,2; the world leaves it at 2,1.
        const std::string out =
            Run("", std::string("UCS 10,0 0,2 -1,0\nUCS 0,0 ") + c.axes + "\nSTVTESTPOINT\npt 2,1\n");
        EXPECT_EQ(0, exitCode);
        EXPECT_EQ(!c.taken, out.find(std::string("Invalid UCS: 0,0 ") + c.axes + "\n") != std::string::npos)
            << out;
        const bool turned = c.axes[0] == '0';
        EXPECT_NE(std::string::npos, out.find(!c.taken ? "Point 9,2,0\n"
                                              : turned ? "Point -1,2,0\n"
                                                       : "Point 2,1,0\n"))
            << out;
    }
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
        {"real.dxf", replaced(" 40\n0.1\n", " 40\nabc\n"), "a real value must be a number"},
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

// A drawing whose custom record no module registers plots through the graphics it carries:
// the record (the harness seed with one primitive of each kind in colour 1) draws its filled
// triangle (0,0) (100,0) (100,50) red, its texts and the drawing's own text stay text in a PDF.
// Windows that put very many or very few pixels on a unit, or lie far out: every count of pixels
// is bounded before it becomes a whole number, and the plot is made.
TEST_F(DrawingSessionTest, PlotWindowsOfExtremeScalesPlot)
{
    WriteFile(Path("proxy.dxf"), ReadFile(std::string(STV_SOURCE_DIR) +
                                          "/fuzz/seeds/fuzz_dxf_drawing/proxy-graphics-kinds.dxf"));
    for (const std::string window : {"0,0 1e-9,1e-9", "0,0 1e-300,1e-300", "-1e300,-1e300 1e300,1e300",
                                     "1e300,1e300 1.0000001e300,1.0000001e300"})
    {
        const std::string out = Run("--open proxy.dxf", "PLOT p.png " + window + "\n");
        EXPECT_EQ(0, exitCode) << window;
        EXPECT_NE(std::string::npos, out.find("Command: PLOT p.png " + window + "\nDrawing plotted: p.png\n"))
            << window << "\n"
            << out;
    }
}

// The window -10,-10 110,70 puts 15 pixels on a unit with 100 of margin.
TEST_F(DrawingSessionTest, ProxyRecordsPlotTheirGraphicsInTheirColours)
{
    // The fonts of the system, where the host finds them by default.
    SetEnv("STV_FOLDER_FONTS", "/usr/share/fonts");
    WriteFile(Path("proxy.dxf"), ReadFile(std::string(STV_SOURCE_DIR) +
                                          "/fuzz/seeds/fuzz_dxf_drawing/proxy-graphics-kinds.dxf"));
    const std::string out = Run("--open proxy.dxf", "PLOT p.png -10,-10 110,70\nPLOT p.pdf\n");
    EXPECT_NE(std::string::npos,
              out.find("Drawing plotted: p.png\nCommand: PLOT p.pdf\nDrawing plotted: p.pdf\n"))
        << out;
    cairo_surface_t* png = cairo_image_surface_create_from_png(Path("p.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    EXPECT_EQ(2000, cairo_image_surface_get_width(png));
    EXPECT_EQ(1400, cairo_image_surface_get_height(png));
    cairo_surface_flush(png);
    auto at = [&](double x, double y)
    {
        const int px = (int)std::lround(100 + (x + 10) * 15), py = (int)std::lround(100 + (70 - y) * 15);
        const unsigned char* row =
            cairo_image_surface_get_data(png) + (size_t)py * cairo_image_surface_get_stride(png);
        return ((const uint32_t*)row)[px] & 0xFFFFFF;
    };
    EXPECT_EQ(0xFF0000u, at(80, 10)); // inside the triangle
    EXPECT_EQ(0xFFFFFFu, at(60, 40)); // above it
    EXPECT_EQ(0xFF0000u, at(30, 40)); // the filled circle's centre
    cairo_surface_destroy(png);
    int status = -1;
    const std::string text = RunProgram("pdftotext '" + Path("p.pdf") + "' -", status);
    EXPECT_EQ(0, status);
    EXPECT_NE(std::string::npos, text.find("Ø12 Ž")) << text;
}
} // namespace

} // namespace DrawingSessionTests

namespace DrawingSessionTests
{
namespace
{
TEST_F(DrawingSessionTest, DrawingBesideTheWorkingOneAndTheSwitchBetweenThem)
{
    Run("", "STVTESTADD\nSAVEAS a.dxf\n");
    // The drawing beside becomes the working one; the switch brings the first back; each is
    // saved as it stands.
    std::string out = Run("", "OPENBESIDE a.dxf\nSTVTESTCHECK\nSWITCH\nSAVEAS first.dxf\nSWITCH\n"
                              "SAVEAS beside.dxf\n");
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos,
              out.find("Drawing opened beside: a.dxf\nCommand: STVTESTCHECK\nThe pointer leads to 42"))
        << out;
    EXPECT_NE(std::string::npos, out.find("Command: SWITCH\nDrawing activated: 1\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Command: SWITCH\nDrawing activated: 2\n")) << out;
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("beside.dxf")));
    EXPECT_NE(ReadFile(Path("a.dxf")), ReadFile(Path("first.dxf")));
    // No second drawing beside, none to switch to, a file that cannot be read.
    out = Run("", "SWITCH\nOPENBESIDE missing.dxf\nSWITCH\nOPENBESIDE a.dxf\nOPENBESIDE a.dxf\n");
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos, out.find("Command: SWITCH\nNo drawing is open beside.\n")) << out;
    EXPECT_NE(std::string::npos, out.find("Command: OPENBESIDE missing.dxf\nCannot open missing.dxf: "))
        << out;
    EXPECT_NE(std::string::npos, out.find("Cannot open a.dxf: a drawing is open beside already\n")) << out;
}
} // namespace
} // namespace DrawingSessionTests

namespace DrawingSessionTests
{
namespace
{
// Each regeneration draws every entity of model space once, open for reading, under either
// spelling of the word; it writes no drawing and no plot.
TEST_F(DrawingSessionTest, RegenDrawsEveryEntityOnceAndSavesNothing)
{
    const std::string out = Run(
        "",
        "REGEN\nSTVTESTDRAWS\nSTVTESTCOUNTER\nSTVTESTCOUNTER\nREGEN\nSTVTESTDRAWS\n_.regen\nSTVTESTDRAWS\n");
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos,
              out.find("Command: STVTESTDRAWS\nDrawn 0 times, 0 of them open for writing.\n"))
        << out;
    EXPECT_NE(std::string::npos,
              out.find("Command: REGEN\nCommand: STVTESTDRAWS\nDrawn 2 times, 0 of them open for writing.\n"))
        << out;
    EXPECT_NE(
        std::string::npos,
        out.find("Command: _.regen\nCommand: STVTESTDRAWS\nDrawn 4 times, 0 of them open for writing.\n"))
        << out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("")))
        for (const char* kind : {".dxf", ".png", ".pdf"})
            EXPECT_NE(kind, entry.path().extension().string()) << entry.path();
}
} // namespace
} // namespace DrawingSessionTests
