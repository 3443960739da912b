// The host program end to end: it loads the plug-in, which loads the modules.
#include "host/Arx.h"
#include "os/Registry.h"

#include "testkit/DrawingTestClasses.h"
#include "testkit/RunProgram.h"
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <functional>
#include <set>
#include <vector>

namespace CadHostTests
{
namespace fs = std::filesystem;

namespace
{
class CadHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("stv_cadhost_" + std::to_string(getpid()));
        fs::create_directories(folder);
        registry = folder / "registry";
        setenv("STV_REGISTRY_DIR", registry.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the host program from a folder of its own, with the environment variables given
    // ("NAME=value ..."), and returns what it printed on standard output.
    std::string Run(const std::string& args, const std::string& environment = "")
    {
        fs::create_directories(folder / "start");
        std::string cmd = "cd '" + (folder / "start").string() + "' && " + environment + " " +
                          std::string(STV_BIN_DIR) + "/cadhost " + args + " 2>/dev/null";
        return RunProgram(cmd, exitCode);
    }

    // The drawings the example script opens, beside it as the demo puts them.
    void KopirajUlazeDema()
    {
        // The drawing with bar positions.
        fs::create_directories(folder / "start");
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                      folder / "start" / "demo-positions.dxf");
        // The same with a host dimension, for the scale change.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-scale.dxf",
                      folder / "start" / "demo-scale.dxf");
        // Two host lines of an L, for the auxiliary lines.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-lines.dxf",
                      folder / "start" / "demo-lines.dxf");
        // One 10.00 x 6.00 m mesh of five sheets, for the commands that edit placed meshes.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-mesh-plan.dxf",
                      folder / "start" / "demo-mesh-plan.dxf");
        // Two such meshes of one position, overlapping, for the join.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-mesh-join.dxf",
                      folder / "start" / "demo-mesh-join.dxf");
        // A stirrup position and a bar position, for the whole section.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-stirrup.dxf",
                      folder / "start" / "demo-stirrup.dxf");
        // A beam drawn in longitudinal section, for the section extraction.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-beam.dxf",
                      folder / "start" / "demo-beam.dxf");
        // One BAMTEC area in its formwork, for its editing.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-bamtec.dxf",
                      folder / "start" / "demo-bamtec.dxf");
        // The slab drawing with a second series style, for restyling its dimensions.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-slab-styles.dxf",
                      folder / "start" / "demo-slab-styles.dxf");
        // The build's example exchange file of a beam, for the import.
        fs::copy_file(fs::path(STV_BIN_DIR) / ".." / "beam.ps4", folder / "start" / "beam.ps4");
        // The build's example exchange file of a slab, for the slab import.
        fs::copy_file(fs::path(STV_BIN_DIR) / ".." / "slab.ps4", folder / "start" / "slab.ps4");
        // A drawing of the legacy generation with two formworks of bar positions, for its
        // conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-positions.dxf",
                      folder / "start" / "demo-s2000-positions.dxf");
        // A legacy drawing of a cross section, for its conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-section.dxf",
                      folder / "start" / "demo-s2000-section.dxf");
        // A legacy drawing of drawn bars, a spiral and bar labels, for its conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-bars.dxf",
                      folder / "start" / "demo-s2000-bars.dxf");
        // A legacy slab drawing of series, for its conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-slab.dxf",
                      folder / "start" / "demo-s2000-slab.dxf");
        // A legacy drawing of a mesh position's meshes, for its conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-meshes.dxf",
                      folder / "start" / "demo-s2000-meshes.dxf");
        // A legacy drawing of a bar, a series and their specifiers, for its conversion on opening.
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-specifiers.dxf",
                      folder / "start" / "demo-s2000-specifiers.dxf");
    }

    fs::path folder, registry;
    int exitCode = -1;
};

// The records of the DXF objects of the kind in the drawing: each the "code value" pairs after
// its "0" line up to the next "0" line, without the proxy graphics of its common groups.
std::vector<std::vector<std::string>> Entiteti(const fs::path& crtez, const std::string& vrsta)
{
    std::ifstream in(crtez);
    std::vector<std::string> linije;
    for (std::string l; std::getline(in, l);)
    {
        const size_t p = l.find_first_not_of(' ');
        linije.push_back(p == std::string::npos ? std::string() : l.substr(p));
    }
    std::vector<std::vector<std::string>> zapisi;
    for (size_t i = 0; i + 1 < linije.size(); i += 2)
    {
        if (linije[i] != "0" || linije[i + 1] != vrsta) continue;
        std::vector<std::string> zapis;
        bool zajednicki = false;
        for (size_t k = i + 2; k + 1 < linije.size() && linije[k] != "0"; k += 2)
        {
            if (linije[k] == "100") zajednicki = linije[k + 1] == "AcDbEntity";
            if (zajednicki && (linije[k] == "92" || linije[k] == "310")) continue;
            zapis.push_back(linije[k] + " " + linije[k + 1]);
        }
        zapisi.push_back(zapis);
    }
    return zapisi;
}

// The value after the first pair "100 <marker>" with the code, in the record.
std::string PosleMarkera(const std::vector<std::string>& zapis, const std::string& marker,
                         const std::string& kod)
{
    bool posle = false;
    for (const std::string& par : zapis)
    {
        if (par == "100 " + marker) posle = true;
        if (posle && par.rfind(kod + " ", 0) == 0) return par.substr(kod.size() + 1);
    }
    return {};
}

TEST_F(CadHostTest, ExampleScriptLoadsTheWholeModuleChain)
{
    KopirajUlazeDema();
    std::string out = Run(std::string(STV_SOURCE_DIR) + "/scripts/demo.scr");
    EXPECT_EQ(exitCode, 0);
    std::string expected = "\nLoading Stavrix7 modules:\n";
    for (const char* name :
         {"CoreSvc", "HostCadSvc", "Settings", "GeometryZVX", "UiControls", "GfxContext", "EntityStore",
          "S3Convert", "SettingsDialogs", "Command", "CmdRefs", "CmdSections", "CmdMeshes", "CmdBarSeries",
          "ReportZVX", "ElementWizards", "DirectGfx", "CmdBars", "ImportCmds"})
        expected += std::string("Loading ") + name + " : Ok\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    // The command queued after start-up shows the product once; the script runs it again.
    const std::string proizvod = "Torvanex (R) Stavrix 7 7.0\n";
    size_t prikaz = out.find(proizvod);
    EXPECT_NE(prikaz, std::string::npos) << out;
    EXPECT_EQ(out.find(proizvod, prikaz + 1), std::string::npos) << out;
    EXPECT_NE(out.find("Command: ZVXNEWVER\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
    // Every record of the drawings the script opens reads as a live object, none as a proxy.
    EXPECT_EQ(out.find(": status "), std::string::npos) << out;
    // Every prompt, keyword list and message the script met is in the product's dictionary:
    // none carries the translator's mark of a missing text.
    EXPECT_EQ(out.find('#'), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 19), "Stavrix7 unloaded.\n");

    // The product's settings files went to the local folder recorded beside the registry store;
    // the folder the host was started in holds only the drawings and pictures of the script.
    EXPECT_TRUE(fs::exists(folder / "local" / "Stavrix7.$sks"));
    EXPECT_NE(out.find("Command: SAVEAS demo.dxf\nDrawing saved: demo.dxf\n"), std::string::npos) << out;
    std::vector<std::string> started;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "start"))
        started.push_back(entry.path().filename().string());
    std::sort(started.begin(), started.end());
    // Each drawing that shows something has its plot beside it; the empty first drawing has none.
    std::vector<std::string> expectedFiles{"demo.dxf", "demo-length-correction.png",
                                           "demo-manual-variable.png", "demo-slab.pdf"};
    // The drawing frame: its dialog's picture, the drawing and its plot.
    expectedFiles.insert(expectedFiles.end(), {"demo-frame-dialog.png", "demo-frame.dxf", "demo-frame.png"});
    for (const char* drawing :
         {"demo-appearance", "demo-arc", "demo-constructive", "demo-positions", "demo-sections",
          "demo-series-edited", "demo-series", "demo-slab-spliced", "demo-slab", "demo-variable-cross",
          "demo-variable-longitudinal", "demo-variable-plan"})
    {
        expectedFiles.push_back(std::string(drawing) + ".dxf");
        expectedFiles.push_back(std::string(drawing) + ".png");
        EXPECT_NE(out.find("Drawing plotted: " + std::string(drawing) + ".png\n"), std::string::npos)
            << drawing;
    }
    // The formwork list's drawing (no entity to plot) and the picture of the dialog.
    for (const char* file : {"demo-formworks.dxf", "demo-formworks-dialog.png"})
        expectedFiles.push_back(file);
    // The scale change: the drawing it opens, its dialog's picture, the drawing scaled and its plot.
    for (const char* file : {"demo-scale.dxf", "demo-scale-dialog.png", "demo-scaled.dxf", "demo-scaled.png"})
        expectedFiles.push_back(file);
    // The visibility dialog's picture and the drawing, whose hidden formworks leave nothing to plot.
    for (const char* file : {"demo-visibility-dialog.png", "demo-visibility.dxf"})
        expectedFiles.push_back(file);
    // The single mesh sheet: the drawing and its plot.
    for (const char* file : {"demo-mesh.dxf", "demo-mesh.png"})
        expectedFiles.push_back(file);
    // The mesh positions dialog's picture, the drawing with the mark and its plot.
    for (const char* file :
         {"demo-mesh-positions-dialog.png", "demo-mesh-positions.dxf", "demo-mesh-positions.png"})
        expectedFiles.push_back(file);
    // The renewed cutting plan: the drawing and its plot.
    for (const char* file : {"demo-mesh-cutting-plan.dxf", "demo-mesh-cutting-plan.png"})
        expectedFiles.push_back(file);
    // The auxiliary lines: the drawing of the two lines it opens, the drawing with the offset and
    // its plot.
    for (const char* file : {"demo-lines.dxf", "demo-auxiliary.dxf", "demo-auxiliary.png"})
        expectedFiles.push_back(file);
    // The typical bar: the drawing and its plot.
    for (const char* file : {"demo-tsipka.dxf", "demo-tsipka.png"})
        expectedFiles.push_back(file);
    // The drawing with the bar hidden and its plot.
    for (const char* file : {"demo-hidden.dxf", "demo-hidden.png"})
        expectedFiles.push_back(file);
    // The bar calculator's picture.
    expectedFiles.push_back("skalk.png");
    // The element chooser's picture.
    expectedFiles.push_back("demo-chooser.png");
    // The anchored bar: the drawing and its plot.
    for (const char* file : {"demo-anchored.dxf", "demo-anchored.png"})
        expectedFiles.push_back(file);
    // The section symbol: the drawing and its plot.
    for (const char* file : {"demo-section-symbol.dxf", "demo-section-symbol.png"})
        expectedFiles.push_back(file);
    // The same symbol after EEdit: the dialog's picture, the drawing and its plot.
    for (const char* file : {"demo-section-symbol-dialog.png", "demo-section-symbol-edited.dxf",
                             "demo-section-symbol-edited.png"})
        expectedFiles.push_back(file);
    // The additional filter of Vident: the drawing and its plot.
    for (const char* file : {"demo-filtered.dxf", "demo-filtered.png"})
        expectedFiles.push_back(file);
    // The formwork grouping: the dialog's picture and the drawing.
    for (const char* file : {"demo-groups-dialog.png", "demo-groups.dxf"})
        expectedFiles.push_back(file);
    // The placed mesh the mesh editing commands open, and each command's drawing with its plot.
    // The two meshes UMreza opens and the anchorage dialog's picture.
    expectedFiles.insert(expectedFiles.end(),
                         {"demo-mesh-plan.dxf", "demo-mesh-join.dxf", "demo-mesh-anchorage-dialog.png"});
    for (const char* drawing : {"demo-mesh-opening", "demo-mesh-diagonals", "demo-mesh-extract",
                                "demo-mesh-contour", "demo-mesh-joined", "demo-mesh-anchored"})
    {
        expectedFiles.push_back(std::string(drawing) + ".dxf");
        expectedFiles.push_back(std::string(drawing) + ".png");
    }
    // The bar with a segment added by Dodseg: the drawing and its plot.
    for (const char* file : {"demo-segments.dxf", "demo-segments.png"})
        expectedFiles.push_back(file);
    // SMreza's mesh over an area and the same mesh after EEdit: the drawings and their plots.
    for (const char* file : {"demo-mesh-series.dxf", "demo-mesh-series.png", "demo-mesh-series-edited.dxf",
                             "demo-mesh-series-edited.png"})
        expectedFiles.push_back(file);
    // The typical formwork with its dimensions: the drawing and its plot.
    for (const char* file : {"demo-toplata.dxf", "demo-toplata.png"})
        expectedFiles.push_back(file);
    // The whole section: the drawing it opens, the drawing with the section and its plot.
    for (const char* file : {"demo-stirrup.dxf", "demo-whole-section.dxf", "demo-whole-section.png"})
        expectedFiles.push_back(file);
    // EPresek's bar moved between the two sections: the drawing and its plot.
    for (const char* file : {"demo-section-moved.dxf", "demo-section-moved.png"})
        expectedFiles.push_back(file);
    // EEdit of the cross section to "Bez kote": the dialog's picture, the drawing and its plot.
    for (const char* file :
         {"demo-cross-section-dialog.png", "demo-section-edited.dxf", "demo-section-edited.png"})
        expectedFiles.push_back(file);
    // PPresek and LPresek: the along-a-line dialog's picture, the drawing and its plot.
    for (const char* file :
         {"demo-along-a-line-dialog.png", "demo-sections-along-a-line.dxf", "demo-sections-along-a-line.png"})
        expectedFiles.push_back(file);
    // PMreza's mesh in section, edited with a comment: the dialog's picture, the drawing and its plot.
    for (const char* file :
         {"demo-mesh-section-dialog.png", "demo-mesh-section.dxf", "demo-mesh-section.png"})
        expectedFiles.push_back(file);
    // VPresek: the beam it opens, the extraction dialog's picture, the drawing and its plot.
    for (const char* file :
         {"demo-beam.dxf", "demo-extraction-dialog.png", "demo-beam-section.dxf", "demo-beam-section.png"})
        expectedFiles.push_back(file);
    // The formwork browser: its picture and the drawings with each formwork made current.
    // Then beside two drawings: its pictures for each.
    for (const char* file : {"demo-browser-dialog.png", "demo-browser-first.dxf", "demo-browser.dxf",
                             "demo-browser-beside.png", "demo-browser-switched.png"})
        expectedFiles.push_back(file);
    // Its pick button ran the transparent pick from its window.
    EXPECT_NE(std::string::npos, out.find("Command: 'ZVXPKOPL\n\nSelektovanje sipke ili mreze:"));
    // The BAMTEC area it opens, EEdit's dialog picture, the edited drawing and its plot.
    for (const char* file :
         {"demo-bamtec.dxf", "demo-bamtec-dialog.png", "demo-bamtec-edited.dxf", "demo-bamtec-edited.png"})
        expectedFiles.push_back(file);
    // TPMreza's typical mesh in section: the dialog's picture, the drawing and its plot.
    for (const char* file : {"demo-typical-mesh-section-dialog.png", "demo-typical-mesh-section.dxf",
                             "demo-typical-mesh-section.png"})
        expectedFiles.push_back(file);
    // Kota: the style dialog's picture, the drawing with one more dimension and its plot.
    for (const char* file : {"demo-dimension-styles.png", "demo-kota.dxf", "demo-kota.png"})
        expectedFiles.push_back(file);
    // MSpec: the beam with a specifier of each entity its section line crosses, and its plot.
    for (const char* file : {"demo-mspec.dxf", "demo-mspec.png"})
        expectedFiles.push_back(file);
    // Vskota: the drawing with one more dimension and its plot.
    for (const char* file : {"demo-vskota.dxf", "demo-vskota.png"})
        expectedFiles.push_back(file);
    // Spec and TSpec: the preview of the specifier with a table, the drawing and its plot.
    for (const char* file : {"demo-spec-preview.png", "demo-spec.dxf", "demo-spec.png"})
        expectedFiles.push_back(file);
    // OSpec: the dialog's picture, the slab drawing with its specifiers and its plot.
    for (const char* file : {"demo-ospec-dialog.png", "demo-ospec.dxf", "demo-ospec.png"})
        expectedFiles.push_back(file);
    // EEdit's restyling: the slab drawing it opens, the dialog's picture, the drawing and its plot.
    for (const char* file : {"demo-slab-styles.dxf", "demo-slab-restyle-dialog.png", "demo-slab-restyled.dxf",
                             "demo-slab-restyled.png"})
        expectedFiles.push_back(file);
    // The beam wizard: its basic and spans pages, the drawing and its plot; the edited beam.
    for (const char* file : {"demo-beam-page1.png", "demo-beam-spans.png", "demo-beam-wizard.dxf",
                             "demo-beam-wizard.png", "demo-beam-edit.dxf", "demo-beam-edit.png"})
        expectedFiles.push_back(file);
    // The column wizard: its two pages, the scheme drawn and its plot.
    for (const char* file : {"demo-column-page1.png", "demo-column-page2.png", "demo-column-scheme.dxf",
                             "demo-column-scheme.png"})
        expectedFiles.push_back(file);
    // The report window's pictures: one sheet, the wider tree pane, then two sheets.
    for (const char* file : {"demo-report.png", "demo-report-wider-tree.png", "demo-report-two-pages.png"})
        expectedFiles.push_back(file);
    // The BVBS dialog's picture and the file it wrote, which the guideline checker takes.
    for (const char* file : {"demo-bvbs-dialog.png", "demo.bvbs"})
        expectedFiles.push_back(file);
    if (std::system("test -x /usr/bin/python3") == 0)
    {
        int checked = -1;
        const std::string faults = RunProgram(
            "/usr/bin/python3 " + std::string(STV_SOURCE_DIR) + "/report/export/tests/bvbs_check.py '" +
                (folder / "start" / "demo.bvbs").string() + "' --at-least 1 2>&1",
            checked);
        EXPECT_EQ(0, checked) << faults;
    }
    // The RTF dialog's picture and the document it wrote, which the format checker takes.
    for (const char* file : {"demo-rtf-dialog.png", "demo-report.rtf"})
        expectedFiles.push_back(file);
    if (std::system("test -x /usr/bin/python3") == 0)
    {
        int checked = -1;
        const std::string faults =
            RunProgram("/usr/bin/python3 " + std::string(STV_SOURCE_DIR) + "/report/tests/rtf_check.py '" +
                           (folder / "start" / "demo-report.rtf").string() + "' 2>&1",
                       checked);
        EXPECT_EQ(0, checked) << faults;
    }
    // The XML dialog's picture and the document it wrote, which xmllint and the outside check take.
    for (const char* file : {"demo-xml-dialog.png", "demo-report.xml"})
        expectedFiles.push_back(file);
    if (std::system("test -x /usr/bin/python3") == 0)
    {
        const std::string xml = (folder / "start" / "demo-report.xml").string();
        int checked = -1;
        const std::string faults =
            RunProgram("/usr/bin/python3 " + std::string(STV_SOURCE_DIR) +
                           "/report/export/tests/xml_check.py '" + xml + "' 1280 1024 1 2>&1",
                       checked);
        EXPECT_EQ(0, checked) << faults;
        if (std::system("command -v xmllint >/dev/null 2>&1") == 0)
        {
            const std::string lint = RunProgram("xmllint --noout '" + xml + "' 2>&1", checked);
            EXPECT_EQ(0, checked) << lint;
        }
    }
    // The report printed by the window's print command.
    expectedFiles.push_back("demo-report.pdf");
    // The window with a chapter hidden through the tree, and its print without the chapter.
    for (const char* file : {"demo-report-hidden-chapter.png", "demo-report-hidden.pdf"})
        expectedFiles.push_back(file);
    // The summary recapitulation: the copy of the drawing, the dialog's picture and the print.
    for (const char* file : {"demo-summary-copy.dxf", "demo-summary-dialog.png", "demo-summary.pdf"})
        expectedFiles.push_back(file);
    // The format dialog's pages and the report printed after the left margin was set to 40 mm:
    // its text starts further right than in the report printed with the default margins.
    for (const char* file : {"demo-format-paper.png", "demo-format-margins.png", "demo-format-schedule.png",
                             "demo-format-conditions.png", "demo-format.pdf"})
        expectedFiles.push_back(file);
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0)
    {
        auto levo = [&](const char* pdf)
        {
            int rc = -1;
            const std::string x =
                RunProgram("pdftotext -bbox '" + (folder / "start" / pdf).string() +
                               "' - | sed -n 's/.*<word xMin=\"\\([0-9.]*\\)\".*/\\1/p' | sort -n | head -1",
                           rc);
            return std::atof(x.c_str());
        };
        const double pre = levo("demo-report.pdf"), posle = levo("demo-format.pdf");
        EXPECT_GT(pre, 0);
        // 15 mm further right: 42.5 points.
        EXPECT_NEAR(posle - pre, 15 / 25.4 * 72, 1.0) << pre << " " << posle;
        // The bar schedule's first column, renamed on its page, heads the printed schedule.
        int rc = -1;
        const std::string prva =
            RunProgram("pdftotext -f 1 -l 1 '" + (folder / "start" / "demo-format.pdf").string() + "' -", rc);
        EXPECT_NE(std::string::npos, prva.find("Pozicija")) << prva;
    }
    // The mesh pages of the format dialog on the drawing of placed meshes, and the report printed
    // and written as RTF after a new header of the mesh schedule's first column.
    for (const char* file : {"demo-format-mesh-schedule.png", "demo-format-mesh-plan.png",
                             "demo-format-meshes.pdf", "demo-format-meshes.rtf"})
        expectedFiles.push_back(file);
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0)
    {
        int rc = -1;
        const std::string tekst =
            RunProgram("pdftotext '" + (folder / "start" / "demo-format-meshes.pdf").string() + "' -", rc);
        EXPECT_NE(std::string::npos, tekst.find("Poz. mreze")) << tekst;
    }
    // The supports table edited in the format dialog: printed and in the RTF document after the
    // bar recapitulation; then the report texts' page and its print.
    for (const char* file : {"demo-format-supports.png", "demo-format-supports.pdf", "demo-supports.rtf",
                             "demo-format-texts.png", "demo-format-texts.pdf"})
        expectedFiles.push_back(file);
    {
        std::ifstream in(folder / "start" / "demo-supports.rtf", std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t rekapitulacija = rtf.find("Sipke - rekapitulacija"),
                     podupiraci = rtf.find("Podupiraci - stolice");
        EXPECT_NE(std::string::npos, rekapitulacija);
        EXPECT_NE(std::string::npos, podupiraci);
        EXPECT_LT(rekapitulacija, podupiraci);
        EXPECT_LT(podupiraci, rtf.find("gornja zona"));
    }
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0)
    {
        int rc = -1;
        const std::string text =
            RunProgram("pdftotext '" + (folder / "start" / "demo-format-supports.pdf").string() + "' -", rc);
        for (const char* cell : {"Podupiraci - stolice", "Oznaka", "Napomena", "P2", "8 cm", "donja zona"})
            EXPECT_NE(std::string::npos, text.find(cell)) << cell;
    }
    // The bar schedule placed into the drawing: the drawing and its plot.
    for (const char* file : {"demo-report-tables.dxf", "demo-report-tables.png"})
        expectedFiles.push_back(file);
    // The mesh tables placed into the drawing of placed meshes: the drawing and its plot.
    for (const char* file : {"demo-report-mesh-tables.dxf", "demo-report-mesh-tables.png"})
        expectedFiles.push_back(file);
    // The header editor: its page, the report printed with the typed header on every page inside
    // the margins, and the RTF export with the page numbers.
    for (const char* file : {"demo-header-page.png", "demo-header.pdf", "demo-header.rtf"})
        expectedFiles.push_back(file);
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0)
    {
        const std::string pdf = (folder / "start" / "demo-header.pdf").string();
        for (int strana : {1, 2})
        {
            int rc = -1;
            const std::string tekst = RunProgram("pdftotext -f " + std::to_string(strana) + " -l " +
                                                     std::to_string(strana) + " '" + pdf + "' -",
                                                 rc);
            EXPECT_NE(tekst.find("Projekat " + std::to_string(strana) + "/4"), std::string::npos) << tekst;
        }
        // The header's first word stands inside the left margin, as the table does.
        int rc = -1;
        const std::string x =
            RunProgram("pdftotext -f 1 -l 1 -bbox '" + pdf +
                           "' - | sed -n 's/.*<word xMin=\"\\([0-9.]*\\)\".*>Projekat<.*/\\1/p'",
                       rc);
        EXPECT_GT(std::atof(x.c_str()), 60.0) << x;
    }
    // The trapezoid slab: the drawing, its plot, the report's BVBS file and print. The file holds
    // a record per bar of the 31 and the 5 of changing length and one of the 16 constant bars,
    // which the guideline checker reads back to their cut lengths.
    for (const char* file :
         {"demo-trapezoid.dxf", "demo-trapezoid.png", "demo-trapezoid.bvbs", "demo-trapezoid.pdf"})
        expectedFiles.push_back(file);
    if (std::system("test -x /usr/bin/python3") == 0)
    {
        int checked = -1;
        const std::string faults = RunProgram(
            "/usr/bin/python3 " + std::string(STV_SOURCE_DIR) + "/report/export/tests/bvbs_check.py '" +
                (folder / "start" / "demo-trapezoid.bvbs").string() + "' --at-least 37 2>&1",
            checked);
        EXPECT_EQ(0, checked) << faults;
    }
    // The placed meshes with their sheets' labels: the drawing and its plot.
    for (const char* file : {"demo-mesh-labels.dxf", "demo-mesh-labels.png"})
        expectedFiles.push_back(file);
    // The wall wizard: its two pages, the table drawn and its plot.
    for (const char* file : {"demo-wall-page1.png", "demo-wall-page2.png", "demo-wall.dxf", "demo-wall.png"})
        expectedFiles.push_back(file);
    // The column wizard's table: the drawing and its plot.
    for (const char* file : {"demo-column.dxf", "demo-column.png"})
        expectedFiles.push_back(file);
    // The functionality dialog's picture, the series made with its spacing rounding and its plot.
    for (const char* file :
         {"demo-functionality-dialog.png", "demo-functionality.dxf", "demo-functionality.png"})
        expectedFiles.push_back(file);
    // The stair wizard: its five pages, the drawing and its plot.
    for (const char* file :
         {"demo-stair-page1.png", "demo-stair-page2.png", "demo-stair-page3.png", "demo-stair-page4.png",
          "demo-stair-page5.png", "demo-stair.dxf", "demo-stair.png"})
        expectedFiles.push_back(file);
    // The pad footing wizard: its four pages, the footing placed and its plot.
    for (const char* file : {"demo-pad-page1.png", "demo-pad-page2.png", "demo-pad-page3.png",
                             "demo-pad-page4.png", "demo-pad-footing.dxf", "demo-pad-footing.png"})
        expectedFiles.push_back(file);
    // The drawing parameters: the dialog's picture, its bar and mesh previews, the drawing saved
    // after OK and its plot.
    for (const char* file : {"demo-parameters-dialog.png", "demo-parameters-bars.png", "demo-parameters-mesh.png",
                             "demo-parameters.dxf", "demo-parameters.png"})
        expectedFiles.push_back(file);
    // The dimension styles: the preview of the mesh style page.
    expectedFiles.push_back("demo-styles-mesh.png");
    // The exchange file of the import, the imported beam and its plot.
    for (const char* file : {"beam.ps4", "demo-import-beam.dxf", "demo-import-beam.png"})
        expectedFiles.push_back(file);
    // The strip footing wizard: its four pages, the footing placed and its plot.
    for (const char* file : {"demo-strip-page1.png", "demo-strip-page2.png", "demo-strip-page3.png",
                             "demo-strip-page4.png", "demo-strip-footing.dxf", "demo-strip-footing.png"})
        expectedFiles.push_back(file);
    // The exchange file of the slab import, the imported slab and its plot.
    for (const char* file : {"slab.ps4", "demo-import-slab.dxf", "demo-import-slab.png"})
        expectedFiles.push_back(file);
    // The legacy drawing, the steel-mapping dialog's picture, the drawing converted from it and the
    // bar positions database's picture.
    for (const char* file : {"demo-s2000-positions.dxf", "demo-legacy-steels.png", "demo-legacy-positions.dxf",
                             "demo-legacy-positions.png"})
        expectedFiles.push_back(file);
    // The legacy drawing of a cross section and the drawing converted from it with its plot.
    for (const char* file : {"demo-s2000-section.dxf", "demo-legacy-section.dxf", "demo-legacy-section.png"})
        expectedFiles.push_back(file);
    // The legacy drawing of a mesh position's meshes and the drawing converted from it with its plot.
    for (const char* file : {"demo-s2000-meshes.dxf", "demo-legacy-meshes.dxf", "demo-legacy-meshes.png"})
        expectedFiles.push_back(file);
    // The retaining wall wizard: its seven pages, the wall placed and its plot.
    for (const char* file :
         {"demo-retaining-wall-page1.png", "demo-retaining-wall-page2.png", "demo-retaining-wall-page3.png",
          "demo-retaining-wall-page4.png", "demo-retaining-wall-page5.png", "demo-retaining-wall-page6.png",
          "demo-retaining-wall-page7.png", "demo-retaining-wall.dxf", "demo-retaining-wall.png"})
        expectedFiles.push_back(file);
    // SKota's replacement of a style: the dialog's picture, the drawing and its plot.
    for (const char* file :
         {"demo-dimstyle-replace-dialog.png", "demo-dimstyle-replaced.dxf", "demo-dimstyle-replaced.png"})
        expectedFiles.push_back(file);
    // The style pages' previews of SKota, one picture per page kind.
    for (const char* file :
         {"demo-dimstyle-preview-plan.png", "demo-dimstyle-preview-longitudinal.png",
          "demo-dimstyle-preview-cross-series.png", "demo-dimstyle-preview-cross-section.png",
          "demo-dimstyle-preview-section-symbol.png", "demo-dimstyle-preview-bar.png",
          "demo-dimstyle-preview-specifier.png"})
        expectedFiles.push_back(file);
    // The legacy drawing of drawn bars and labels and the drawing converted from it with its plot.
    for (const char* file : {"demo-s2000-bars.dxf", "demo-legacy-bars.dxf", "demo-legacy-bars.png"})
        expectedFiles.push_back(file);
    // The legacy slab drawing of series and the drawing converted from it with its plot.
    for (const char* file : {"demo-s2000-slab.dxf", "demo-legacy-slab.dxf", "demo-legacy-slab.png"})
        expectedFiles.push_back(file);
    // The schedule of the drawing converted from the legacy drawn bars.
    expectedFiles.push_back("demo-legacy-bars.rtf");
    // The legacy drawing of specifiers and the drawing converted from it with its plot.
    for (const char* file :
         {"demo-s2000-specifiers.dxf", "demo-legacy-specifiers.dxf", "demo-legacy-specifiers.png"})
        expectedFiles.push_back(file);
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(started, expectedFiles);
    // The imported slab: its meshes and its series in plan.
    EXPECT_FALSE(Entiteti(folder / "start" / "demo-import-slab.dxf", "S4MREZA").empty());
    EXPECT_FALSE(Entiteti(folder / "start" / "demo-import-slab.dxf", "S4KONSTSERIJAOSNOVA").empty());
    EXPECT_EQ(Entiteti(folder / "start" / "demo-tsipka.dxf", "S4KOTA").size() + 1,
              Entiteti(folder / "start" / "demo-kota.dxf", "S4KOTA").size());
    // The multi-segment dimension keeps its line through the first picked point (180, -40).
    const auto vskote = Entiteti(folder / "start" / "demo-vskota.dxf", "S4KOTA");
    ASSERT_EQ(Entiteti(folder / "start" / "demo-tsipka.dxf", "S4KOTA").size() + 1, vskote.size());
    const std::vector<std::string> prva{"40 180", "40 -40"};
    EXPECT_NE(std::search(vskote.back().begin(), vskote.back().end(), prva.begin(), prva.end()),
              vskote.back().end());
    // Spec and TSpec added one specifier each.
    EXPECT_EQ(Entiteti(folder / "start" / "demo-tsipka.dxf", "S4SPECIFIKATOR").size() + 2,
              Entiteti(folder / "start" / "demo-spec.dxf", "S4SPECIFIKATOR").size());
    // OSpec added one specifier for each of the slab's four positions with an entity.
    EXPECT_EQ(Entiteti(folder / "start" / "demo-slab.dxf", "S4SPECIFIKATOR").size() + 4,
              Entiteti(folder / "start" / "demo-ospec.dxf", "S4SPECIFIKATOR").size());
    // The commands that make reinforcement dimension it: a labelled series of KSO.
    EXPECT_EQ(Entiteti(folder / "start" / "demo-positions.dxf", "S4KOTA").size() + 1,
              Entiteti(folder / "start" / "demo-series.dxf", "S4KOTA").size());
    // VPresek saved the stirrup representative, the two sections and the symbol pair.
    EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-beam-section.dxf", "S4REPREZENT").size());
    EXPECT_EQ(2u, Entiteti(folder / "start" / "demo-beam-section.dxf", "S4POPRECNIPRESEK").size());
    EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-beam-section.dxf", "S4SIMBOLPRESEKAODREDISTE").size());
    // TPMreza made the one mesh in section of its drawing.
    EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-typical-mesh-section.dxf", "S4MREZAUPRESEKU").size());
    // CPresek saved one representative stirrup, the outline's dimensions and two sections.
    EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-whole-section.dxf", "S4REPREZENT").size());
    EXPECT_EQ(2u, Entiteti(folder / "start" / "demo-whole-section.dxf", "S4POPRECNIPRESEK").size());
    EXPECT_FALSE(Entiteti(folder / "start" / "demo-whole-section.dxf", "DIMENSION").empty());
    // EPresek moved the bar at (503.5, 503.5) from the second section into the first.
    {
        const auto preseci = Entiteti(folder / "start" / "demo-section-moved.dxf", "S4POPRECNIPRESEK");
        ASSERT_EQ(2u, preseci.size());
        const auto drzi = [](const std::vector<std::string>& zapis)
        { return std::find(zapis.begin(), zapis.end(), "40 503.5") != zapis.end(); };
        EXPECT_TRUE(drzi(preseci[0]));
        EXPECT_FALSE(drzi(preseci[1]));
    }
    // PPresek added one section to the drawing's one and LPresek four, one per side.
    EXPECT_EQ(6u, Entiteti(folder / "start" / "demo-sections-along-a-line.dxf", "S4POPRECNIPRESEK").size());
    // SPresek saved one linked pair of section symbols.
    for (const char* vrsta : {"S4SIMBOLPRESEKAIZVORISTE", "S4SIMBOLPRESEKAODREDISTE"})
        EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-section-symbol.dxf", vrsta).size()) << vrsta;
    // EEdit relabelled its target "A".
    {
        const auto odredista =
            Entiteti(folder / "start" / "demo-section-symbol-edited.dxf", "S4SIMBOLPRESEKAODREDISTE");
        ASSERT_EQ(1u, odredista.size());
        EXPECT_NE(odredista[0].end(), std::find(odredista[0].begin(), odredista[0].end(), "1 A"));
    }
    // The appearance dialog gave the bar and the representative bar their own colour 1: the value
    // after the comment and the schedule flag of the instance record.
    for (const char* vrsta : {"S4SIPKA", "S4REPREZENT"})
    {
        const auto zapisi = Entiteti(folder / "start" / "demo-appearance.dxf", vrsta);
        ASSERT_EQ(1u, zapisi.size()) << vrsta;
        const auto instanca = std::find(zapisi[0].begin(), zapisi[0].end(), "100 AInstanca");
        ASSERT_LT(instanca + 4, zapisi[0].end()) << vrsta;
        EXPECT_EQ("90 1", *(instanca + 4)) << vrsta;
    }
    // The grouping put the first formwork into the group "A": the group after its record's
    // version, name, ordinal and quantity.
    {
        const auto oplate = Entiteti(folder / "start" / "demo-groups.dxf", "S4OPLATA");
        ASSERT_FALSE(oplate.empty());
        const auto oplata = std::find(oplate[0].begin(), oplate[0].end(), "100 COplata");
        ASSERT_LT(oplata + 5, oplate[0].end());
        EXPECT_EQ("1 A", *(oplata + 5));
    }
    // The filter left the representative bar the only visible instance: its own visibility is
    // the last value of the instance record's own fields.
    for (const char* vrsta : {"S4SIPKA", "S4REPREZENT"})
    {
        const auto zapisi = Entiteti(folder / "start" / "demo-filtered.dxf", vrsta);
        ASSERT_EQ(1u, zapisi.size()) << vrsta;
        const auto sipka = std::find(zapisi[0].begin(), zapisi[0].end(), "100 ASipka");
        ASSERT_NE(sipka, zapisi[0].end()) << vrsta;
        EXPECT_EQ(std::string(vrsta) == "S4REPREZENT" ? "90 1" : "90 0", *(sipka - 1)) << vrsta;
    }
    // The bar positions database gave the first position its additional mark.
    std::ifstream saved(folder / "start" / "demo-positions.dxf");
    const std::string drawing((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(drawing.find("\nDemo\n"), std::string::npos);
    EXPECT_NE(out.find("Command: PozS\n"), std::string::npos) << out;
    // The formwork list added "B" as the second formwork.
    std::ifstream oplate(folder / "start" / "demo-formworks.dxf");
    const std::string saOplatama((std::istreambuf_iterator<char>(oplate)), std::istreambuf_iterator<char>());
    EXPECT_NE(saOplatama.find("COplata\n 70\n3\n  1\nB\n 90\n1\n"), std::string::npos);
    // Vident hid every formwork: each formwork record holds visible 0, the first 90 after its
    // parent.
    std::ifstream vidljivost(folder / "start" / "demo-visibility.dxf");
    const std::string sakrivene((std::istreambuf_iterator<char>(vidljivost)),
                                std::istreambuf_iterator<char>());
    int oplata = 0;
    for (size_t i = sakrivene.find("  0\nS4OPLATA\n"); i != std::string::npos;
         i = sakrivene.find("  0\nS4OPLATA\n", i + 1), ++oplata)
    {
        const size_t vidljiv = sakrivene.find("\n 90\n", sakrivene.find("\nS4Object\n", i));
        ASSERT_NE(vidljiv, std::string::npos);
        EXPECT_EQ("0\n", sakrivene.substr(vidljiv + 5, 2)) << oplata;
    }
    EXPECT_EQ(2, oplata);
    // CMreza placed one whole sheet of the new position 7, Q188 2.15 x 6.00 m, at the origin.
    {
        const auto pozicije = Entiteti(folder / "start" / "demo-mesh.dxf", "S4POZICIJAMREZE");
        ASSERT_EQ(1u, pozicije.size());
        const auto broj = std::find(pozicije[0].begin(), pozicije[0].end(), "100 CPozicijaMreze");
        ASSERT_LT(broj + 2, pozicije[0].end());
        EXPECT_EQ("90 7", *(broj + 2));
        EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-mesh.dxf", "S4MREZA").size());
    }
    // OMreza left one mesh with the hole, DMreza, KMreza and Sidmr the one mesh, EMreza three,
    // UMreza one of the two.
    for (const auto& [crtez, mreza] :
         std::vector<std::pair<const char*, size_t>>{{"demo-mesh-opening.dxf", 1},
                                                     {"demo-mesh-diagonals.dxf", 1},
                                                     {"demo-mesh-extract.dxf", 3},
                                                     {"demo-mesh-contour.dxf", 1},
                                                     {"demo-mesh-joined.dxf", 1},
                                                     {"demo-mesh-anchored.dxf", 1}})
        EXPECT_EQ(mreza, Entiteti(folder / "start" / crtez, "S4MREZA").size()) << crtez;
    // SMreza made position 5 with one mesh, which EEdit kept.
    for (const char* crtez : {"demo-mesh-series.dxf", "demo-mesh-series-edited.dxf"})
    {
        SCOPED_TRACE(crtez);
        const auto pozicije = Entiteti(folder / "start" / crtez, "S4POZICIJAMREZE");
        ASSERT_EQ(1u, pozicije.size());
        const auto broj = std::find(pozicije[0].begin(), pozicije[0].end(), "100 CPozicijaMreze");
        ASSERT_LT(broj + 2, pozicije[0].end());
        EXPECT_EQ("90 5", *(broj + 2));
        EXPECT_EQ(1u, Entiteti(folder / "start" / crtez, "S4MREZA").size());
    }
    // PozM gave position 7 the mark "A1".
    {
        const auto pozicije = Entiteti(folder / "start" / "demo-mesh-positions.dxf", "S4POZICIJAMREZE");
        ASSERT_EQ(1u, pozicije.size());
        EXPECT_NE(std::find_if(pozicije[0].begin(), pozicije[0].end(),
                               [](const std::string& z) { return z.size() > 2 && z.ends_with(" A1"); }),
                  pozicije[0].end());
    }
    // LPom drew one polyline 2 inside the corner of the L, by layer.
    {
        const auto poli = Entiteti(folder / "start" / "demo-auxiliary.dxf", "LWPOLYLINE");
        ASSERT_EQ(1u, poli.size());
        std::vector<std::string> tacke;
        for (const std::string& g : poli[0])
            if (g.rfind("10 ", 0) == 0 || g.rfind("20 ", 0) == 0 || g.rfind("62 ", 0) == 0)
                tacke.push_back(g);
        EXPECT_EQ((std::vector<std::string>{"62 256", "10 0", "20 2", "10 98", "20 2", "10 98", "20 50"}),
                  tacke);
    }
    // TSipka placed one typical bar of quantity 2 in the new position 1.
    {
        const auto pozicije = Entiteti(folder / "start" / "demo-tsipka.dxf", "S4POZICIJASIPKE");
        ASSERT_EQ(1u, pozicije.size());
        EXPECT_EQ(1u, Entiteti(folder / "start" / "demo-tsipka.dxf", "S4SIPKA").size());
    }
    // Sakr stored the bar hidden: the hidden flag after the parent and the size factor of its
    // entity record.
    {
        const auto sipke = Entiteti(folder / "start" / "demo-hidden.dxf", "S4SIPKA");
        ASSERT_EQ(1u, sipke.size());
        const auto nivo = std::find(sipke[0].begin(), sipke[0].end(), "100 S4Entity");
        ASSERT_GT(sipke[0].end() - nivo, 4);
        EXPECT_EQ("90 1", nivo[4]);
    }
    // The arc-bar tiling saved its constant series of arc bars.
    std::ifstream luk(folder / "start" / "demo-arc.dxf");
    const std::string lukovi((std::istreambuf_iterator<char>(luk)), std::istreambuf_iterator<char>());
    EXPECT_NE(lukovi.find("\nS4KONSTSERIJAOSNOVA\n"), std::string::npos);
    EXPECT_NE(out.find("Drawing saved: demo-arc.dxf\n"), std::string::npos) << out;
    // Kontar, Kontob and Kontpr each added one piece of constructive reinforcement to the
    // drawing of the arc tiling.
    auto komadi = [&](const char* ime)
    {
        std::ifstream f(folder / "start" / ime);
        const std::string dxf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        size_t n = 0;
        for (size_t i = dxf.find("  0\nS4MONTARM\n"); i != std::string::npos;
             i = dxf.find("  0\nS4MONTARM\n", i + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(komadi("demo-arc.dxf") + 3, komadi("demo-constructive.dxf"));
    // The slab tiling added its series on "S4_DZ", each with one dimension on that layer (what
    // the earlier commands made lies on layer 0).
    auto ucitaj = [&](const char* ime)
    {
        std::ifstream f(folder / "start" / ime);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    // The entities of the DXF class, those on the layer when one is named.
    auto broj = [](const std::string& dxf, const std::string& klasa, const std::string& lejer = "")
    {
        size_t n = 0;
        const std::string oznaka = "  0\n" + klasa + "\n";
        for (size_t i = dxf.find(oznaka); i != std::string::npos; i = dxf.find(oznaka, i + 1))
            n +=
                lejer.empty() || dxf.compare(dxf.find("\n  8\n", i) + 5, lejer.size() + 1, lejer + "\n") == 0;
        return n;
    };
    const std::string pre = ucitaj("demo-constructive.dxf"), ploca = ucitaj("demo-slab.dxf");
    const size_t novihSerija = broj(ploca, "S4KONSTSERIJAOSNOVA") - broj(pre, "S4KONSTSERIJAOSNOVA");
    EXPECT_GT(novihSerija, 0u);
    EXPECT_EQ(broj(ploca, "S4KONSTSERIJAOSNOVA", "S4_DZ"), novihSerija);
    EXPECT_EQ(broj(ploca, "S4KOTA") - broj(pre, "S4KOTA"), novihSerija);
    EXPECT_EQ(broj(ploca, "S4KOTA", "S4_DZ"), novihSerija);
    EXPECT_NE(out.find("Drawing saved: demo-slab.dxf\n"), std::string::npos) << out;
    // KSO turned the bar of the positions drawing into a series in plan.
    EXPECT_EQ(Entiteti(folder / "start" / "demo-positions.dxf", "S4KONSTSERIJAOSNOVA").size() + 1,
              Entiteti(folder / "start" / "demo-series.dxf", "S4KONSTSERIJAOSNOVA").size());
    EXPECT_TRUE(Entiteti(folder / "start" / "demo-series.dxf", "S4SIPKA").empty());
    // KSPod and KSPop added one series in each section.
    for (const char* vrsta : {"S4KONSTSERIJAPODUZNIPRESEK", "S4KONSTSERIJAPOPRECNIPRESEK"})
        EXPECT_EQ(Entiteti(folder / "start" / "demo-positions.dxf", vrsta).size() + 1,
                  Entiteti(folder / "start" / "demo-sections.dxf", vrsta).size())
            << vrsta;
    // EEdit took the constant series in plan out of the bar schedule.
    const auto izmenjene = Entiteti(folder / "start" / "demo-series-edited.dxf", "S4KONSTSERIJAOSNOVA");
    ASSERT_EQ(1u, izmenjene.size());
    EXPECT_EQ("0", PosleMarkera(izmenjene[0], "AInstanca", "90"));

    // PRazm took the host dimension to 1 : 20 with its linear factor 0.4 (style override code 144);
    // PUcs printed its base point.
    const std::string skalirano = ucitaj("demo-scaled.dxf");
    const size_t kota = skalirano.find("  0\nDIMENSION\n");
    ASSERT_NE(kota, std::string::npos);
    EXPECT_NE(skalirano.find(" 14\n250\n", kota), std::string::npos);
    EXPECT_NE(skalirano.find("1070\n144\n1040\n0.4\n", kota), std::string::npos);
    EXPECT_NE(out.find("\nbt = (10, 0, 0)\nUgao X ose:"), std::string::npos) << out;

    // The complete chain registered the application for demand loading, per user.
    HKEY key;
    std::wstring path = std::wstring(acrxProductKey()) + L"\\Applications\\Stavrix7";
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    wchar_t text[512];
    DWORD size = sizeof text, reasons = 0, type;
    ASSERT_EQ(RegQueryValueExW(key, L"DESCRIPTION", nullptr, &type, (BYTE*)text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, L"Torvanex (R) Stavrix 7 Application");
    size = 4;
    ASSERT_EQ(RegQueryValueExW(key, L"LOADCTRLS", nullptr, &type, (BYTE*)&reasons, &size), ERROR_SUCCESS);
    EXPECT_EQ(reasons, 13u);
    size = sizeof text;
    ASSERT_EQ(RegQueryValueExW(key, L"LOADER", nullptr, &type, (BYTE*)text, &size), ERROR_SUCCESS);
    EXPECT_TRUE(std::wstring(text).ends_with(L"/Stavrix7.so"));
    RegCloseKey(key);
}

// An outside reader of the format (ezdxf with its drawing add-on) renders each drawing of the
// example script: every custom entity that carries graphics shows in it, and the slabs take the
// place the product's own extents give them.
TEST_F(CadHostTest, ExampleDrawingsRenderInAnOutsideReaderWhereTheProductDrawsThem)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf, matplotlib' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3 with ezdxf and matplotlib is not installed";
    KopirajUlazeDema();
    Run(std::string(STV_SOURCE_DIR) + "/scripts/demo.scr");
    ASSERT_EQ(exitCode, 0);
    std::string drawings;
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "start"))
        if (entry.path().extension() == ".dxf") drawings += " '" + entry.path().string() + "'", ++count;
    int status = -1;
    const std::string report =
        RunProgram("/usr/bin/python3 " + std::string(STV_SOURCE_DIR) + "/stavrix7/tests/render_drawings.py" +
                       drawings + " 2>/dev/null",
                   status);
    ASSERT_EQ(0, status) << report;
    std::istringstream lines(report);
    int seen = 0;
    for (std::string line; std::getline(lines, line);)
    {
        char name[256] = {}, blank[4096] = {};
        int custom = 0, graphics = 0;
        double r[4] = {}, p[4] = {};
        if (std::sscanf(
                line.c_str(),
                "%255s custom=%d graphics=%d blank=%4095s rendered=%lf,%lf,%lf,%lf product=%lf,%lf,%lf,%lf",
                name, &custom, &graphics, blank, &r[0], &r[1], &r[2], &r[3], &p[0], &p[1], &p[2], &p[3]) < 4)
            continue;
        ++seen;
        SCOPED_TRACE(line);
        EXPECT_STREQ("none", blank);
        const std::string drawing = name;
        EXPECT_TRUE(custom == 0 || graphics > 0);
        if (drawing == "demo-slab.dxf" || drawing == "demo-slab-spliced.dxf")
        {
            const double tolerance[2] = {0.01 * (p[2] - p[0]), 0.01 * (p[3] - p[1])};
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(p[i], r[i], tolerance[i % 2]) << i;
        }
    }
    EXPECT_EQ(count, seen) << report;
}

// Every text the product draws into the example script's drawings faces the viewer and reads
// within the tilt limits the script sets (QZTTEXT 45 and 30 degrees): the labels of series in
// plan and in section, of section symbols at both ends, of mesh sheets and of the beam wizard's
// cut marks.
TEST_F(CadHostTest, ExampleDrawingsTextsAreAllReadable)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    KopirajUlazeDema();
    Run(std::string(STV_SOURCE_DIR) + "/scripts/demo.scr");
    ASSERT_EQ(exitCode, 0);
    std::string drawings;
    for (const char* crtez : {"demo-variable-plan.dxf", "demo-variable-longitudinal.dxf",
                              "demo-positions.dxf", "demo-section-symbol.dxf", "demo-beam-wizard.dxf"})
        ASSERT_TRUE(fs::exists(folder / "start" / crtez)) << crtez;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "start"))
        if (entry.path().extension() == ".dxf") drawings += " '" + entry.path().string() + "'";
    int status = -1;
    const std::string report =
        RunProgram("/usr/bin/python3 " + std::string(STV_SOURCE_DIR) +
                       "/stavrix7/tests/text_directions.py --limits 45 30" + drawings + " 2>&1",
                   status);
    EXPECT_EQ(0, status) << report;
    EXPECT_EQ("", report);
}

// A cross-section series of 7 bars 10 apart along y = -100, plotted to PNG through a window
// 80 x 10 around it: 22.5 pixels a unit, 100 pixels of margin; the PDF of the drawing holds
// the series' labels as text. A plot that cannot be made says why and leaves the file alone.
TEST_F(CadHostTest, PlotShowsEachBarOfASeriesWhereItLiesAndItsLabelsAsText)
{
    fs::create_directories(folder / "start" / "folder.png");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "demo-positions.dxf");
    std::ofstream(folder / "start" / "kept.pdf") << "old";
    const fs::path script = folder / "plot.scr";
    std::ofstream(script)
        << "OPEN demo-positions.dxf\nKSPop\npt 0,-100\npt 60,-100\nkw Kraj\nenter\ndialog 10007\nok\n"
           "pt 30,-130\nPLOT series.png -10,-105 70,-95\nPLOT \"series plot.PDF\"\nPLOT plot.txt\n"
           "PLOT kept.pdf 1,1 1,5\nPLOT kept.pdf 1,1\nPLOT folder.png\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Drawing plotted: series.png\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Drawing plotted: series plot.PDF\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Cannot plot plot.txt: the file name must end in .pdf or .png\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Cannot plot kept.pdf: the window has no area\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Cannot plot kept.pdf: the window must be two corners <x1>,<y1> <x2>,<y2>\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Cannot plot folder.png: the file cannot be written\n"), std::string::npos) << out;
    std::ifstream kept(folder / "start" / "kept.pdf");
    EXPECT_EQ("old", std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()));
    EXPECT_FALSE(fs::exists(folder / "start" / "plot.txt"));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "start"))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();

    cairo_surface_t* png = cairo_image_surface_create_from_png((folder / "start" / "series.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    EXPECT_EQ(2000, width);
    EXPECT_EQ(425, height); // 10 of 80 in 90 %, and the margins
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto white = [&](int x, int y)
    { return (((const uint32_t*)(data + (size_t)y * stride))[x] & 0xFFFFFF) == 0xFFFFFF; };
    // Four pixels off the line of the series: inside each bar's disc, outside it between bars.
    const int y = 213 - 4;
    for (int k = 0; k < 7; ++k)
    {
        const int x = (int)std::lround(100 + (10.0 * k + 10) * 22.5);
        EXPECT_FALSE(white(x, y)) << "bar " << k;
        if (k < 6)
        {
            EXPECT_TRUE(white(x + 112, y)) << "after bar " << k;
        }
    }
    EXPECT_TRUE(white(20, 20));
    cairo_surface_destroy(png);

    int status = -1;
    const std::string text =
        RunProgram("pdftotext '" + (folder / "start" / "series plot.PDF").string() + "' -", status);
    EXPECT_EQ(0, status);
    EXPECT_NE(text.find("a=10 cm"), std::string::npos) << text;
    EXPECT_NE(text.find("7"), std::string::npos) << text;
}

// The drawing of three mesh positions with their meshes opens in the host with the product,
// saves, opens in a fresh host and saves the same bytes: no record of it is left a proxy, and
// the mesh records keep every byte the entity model wrote.
TEST_F(CadHostTest, MeshPositionsAndMeshesSurviveASaveAndAFreshOpen)
{
    fs::create_directories(folder / "start");
    const fs::path crtez = fs::path(STV_SOURCE_DIR) / "scripts" / "demo-meshes.dxf";
    fs::copy_file(crtez, folder / "start" / "meshes.dxf");
    std::ofstream(folder / "a.scr") << "SAVEAS a.dxf\n";
    std::ofstream(folder / "b.scr") << "SAVEAS b.dxf\n";
    std::string out = Run("--open meshes.dxf " + (folder / "a.scr").string());
    ASSERT_EQ(0, exitCode) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: a.dxf")) << out;
    out += Run("--open a.dxf " + (folder / "b.scr").string());
    ASSERT_EQ(0, exitCode) << out;
    EXPECT_EQ(std::string::npos, out.find("status")) << out;
    auto tekst = [](const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_TRUE(tekst(folder / "start" / "a.dxf") == tekst(folder / "start" / "b.dxf"));
    for (const char* vrsta : {"S4POZICIJAMREZE", "S4MREZA", "S4MREZAUPRESEKU"})
    {
        SCOPED_TRACE(vrsta);
        const auto zapisi = Entiteti(folder / "start" / "b.dxf", vrsta);
        EXPECT_EQ(std::string(vrsta) == "S4POZICIJAMREZE" ? 3u : 2u, zapisi.size());
        EXPECT_EQ(Entiteti(crtez, vrsta), zapisi);
    }
}

// Opened unconverted, the legacy mesh tiles itself when the drawing regenerates (writing while
// it is drawn) and plots its sheets; saved, it keeps them, and saved again it is the same.
TEST_F(CadHostTest, UnconvertedLegacyMeshesTileOnRegenerationAndSaveBackTheSame)
{
    fs::create_directories(folder / "start");
    const fs::path crtez = fs::path(STV_SOURCE_DIR) / "scripts" / "demo-s2000-meshes.dxf";
    fs::copy_file(crtez, folder / "start" / "meshes.dxf");
    std::ofstream(folder / "a.scr") << "OPEN meshes.dxf\nREGEN\nPLOT a.png\nSAVEAS a.dxf\n";
    std::ofstream(folder / "b.scr") << "SAVEAS b.dxf\n";
    std::string out = Run((folder / "a.scr").string(), "STV_LEGACY_NO_CONVERT=1");
    ASSERT_EQ(0, exitCode) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing plotted: a.png")) << out;
    EXPECT_EQ(std::string::npos, out.find("warning")) << out;
    EXPECT_EQ(std::string::npos, out.find("Konverzija")) << out;
    out += Run("--open a.dxf " + (folder / "b.scr").string(), "STV_LEGACY_NO_CONVERT=1");
    ASSERT_EQ(0, exitCode) << out;
    auto tekst = [](const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_TRUE(tekst(folder / "start" / "a.dxf") == tekst(folder / "start" / "b.dxf"));
    // The mesh's record holds its sheets now: it is longer than the one read.
    const auto pre = Entiteti(crtez, "DXFMREZA"), posle = Entiteti(folder / "start" / "a.dxf", "DXFMREZA");
    ASSERT_EQ(1u, pre.size());
    ASSERT_EQ(1u, posle.size());
    EXPECT_GT(posle[0].size(), pre[0].size());
    EXPECT_EQ(1u, Entiteti(folder / "start" / "a.dxf", "DXFMREZAUPRESEKU").size());
}

TEST_F(CadHostTest, ChainStoppedByAFailedSetup)
{
    fs::path plugin = folder / "plugin";
    fs::create_directories(plugin);
    fs::path bin(STV_BIN_DIR);
    fs::copy_file(bin / "Stavrix7.so", plugin / "Stavrix7.so");
    fs::copy_file(bin / "CoreSvc.so", plugin / "CoreSvc.so");
    fs::copy_file(bin / "Stavrix7.uln", plugin / "Stavrix7.uln");
    fs::copy_file(bin / "Stavrix7.dwt", plugin / "Stavrix7.dwt");
    fs::path fixtures = fs::read_symlink("/proc/self/exe").parent_path();
    fs::copy_file(fixtures / "FixtureOk.so", plugin / "HostCadSvc.so");
    fs::copy_file(fixtures / "FixtureFailSetup.so", plugin / "Settings.so");

    std::string out = Run("--plugin " + (plugin / "Stavrix7.so").string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(out, "\nLoading Stavrix7 modules:\n"
                   "Loading CoreSvc : Ok\n"
                   "[HostCadSvc] Setup\n"
                   "Loading HostCadSvc : Ok\n"
                   "[Settings] Setup\n"
                   "Loading Settings : Error\n"
                   "[HostCadSvc] InitDocument\n"
                   "Unknown command \"ZVXNEWVER\".\n"
                   "[HostCadSvc] SignalShutdown\n"
                   "[HostCadSvc] Unregister\n"
                   "[HostCadSvc] Cleanup\n"
                   "Stavrix7 unloaded.\n");
    // No demand-load entry without the whole chain.
    HKEY key;
    std::wstring path = std::wstring(acrxProductKey()) + L"\\Applications";
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

// The host starts without the product's dictionary: the product refuses to load, and the host
// goes on without it.
TEST_F(CadHostTest, ProductWithoutItsDictionaryDoesNotLoad)
{
    fs::path plugin = folder / "plugin";
    fs::create_directories(plugin);
    fs::path bin(STV_BIN_DIR);
    for (const char* file : {"Stavrix7.so", "CoreSvc.so", "Stavrix7.dwt"})
        fs::copy_file(bin / file, plugin / file);
    std::string out = Run("--plugin " + (plugin / "Stavrix7.so").string());
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(out.find("Loading"), std::string::npos);
}

// The host's commands pass through the product's reactor: PURGE after the product's preparation,
// EXIT as a QUIT that ends the script.
TEST_F(CadHostTest, PurgeAndExitThroughTheProductsReactor)
{
    fs::path script = folder / "commands.scr";
    std::ofstream(script) << "PURGE\nPURGE\nEXIT\nPURGE\n";
    std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    size_t start = out.find("Command: PURGE\n");
    ASSERT_NE(start, std::string::npos) << out;
    EXPECT_EQ(out.substr(start), "Command: PURGE\n"
                                 "Command: ZVXPREPURGE\n"
                                 "Unknown command \"ZVXPREPURGE\".\n"
                                 "Command: PURGE\n"
                                 "Command: PURGE\n"
                                 "Command: EXIT\n"
                                 "Command: QUIT\n"
                                 "Stavrix7 unloaded.\n");
    // The host's own registry was set up, and the product with it.
    HKEY key = nullptr;
    std::wstring profiles = std::wstring(acrxProductKey()) + L"\\Profiles\\Stavrix7";
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, profiles.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key) RegCloseKey(key);
    EXPECT_TRUE(fs::exists(folder / "cadhost/Template/Stavrix7.dwt"));
}

// Start-up, a slab tiling with its dialog, and the end each write a registry store at most once,
// on a fresh store as on one set up: the log of every write of the stores, by the command echoed
// last, shows it.
TEST_F(CadHostTest, StartUpAndACommandWriteEachRegistryStoreOnce)
{
    const fs::path script = folder / "commands.scr", log = folder / "writes.log";
    std::ofstream(script) << "PPSes\npt 0,-1600\npt 600,-1600\npt 600,-1200\npt 0,-1200\nkw Zatvori\n"
                             "dialog 23001\nok\nUCS\n";
    for (const char* store : {"fresh", "set up"})
    {
        SCOPED_TRACE(store);
        const std::string out = Run(script.string(), "STV_REGISTRY_WRITE_LOG='" + log.string() +
                                                         "' LD_PRELOAD='" + STV_REGISTRY_WRITE_LOG + "'");
        EXPECT_EQ(exitCode, 0);
        EXPECT_NE(out.find("Command: UCS\n"), std::string::npos) << out;
        // The stores written in each part of the run: before the command, in it, at the end.
        std::map<std::string, std::vector<std::string>> parts;
        std::ifstream in(log);
        std::string part = "start-up";
        for (std::string line; std::getline(in, line);)
        {
            const std::string command = line.substr(0, line.find('\t'));
            if (command == "PPSes" || command == "UCS") part = command;
            parts[part].push_back(line.substr(line.find('\t') + 1));
        }
        for (auto& [name, stores] : parts)
        {
            EXPECT_TRUE(name == "start-up" || name == "PPSes" || name == "UCS") << name;
            std::sort(stores.begin(), stores.end());
            EXPECT_EQ(std::adjacent_find(stores.begin(), stores.end()), stores.end()) << name;
        }
        // The command keeps its dialog's settings; the modules keep theirs as the process ends,
        // where the store does not hold them yet: a store set up is not written again.
        EXPECT_FALSE(parts["PPSes"].empty());
        EXPECT_EQ(parts["UCS"].empty(), std::string(store) == "set up");
    }
}

TEST_F(CadHostTest, MissingScriptIsAnError)
{
    Run((folder / "nothing.scr").string());
    EXPECT_EQ(exitCode, 2);
}
// Funk rounds series spacings to 5 cm in a centimetre drawing: a series of 12 bars over 130 cm
// made afterwards has the spacing 15, which an outside reader finds in its label.
TEST_F(CadHostTest, SpacingRoundingOfFunkGivesTheSeriesItsQuantum)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "demo-positions.dxf");
    const fs::path script = folder / "funk.scr";
    auto serija = [&](const std::string& crtez)
    {
        return "KSO\npick last:S4SIPKA @0,75\npt -30,75\npt 100,75\nenter\ndialog 10005\nfocus 1124\n"
               "set 1124 \"12\"\nfocus 1109\nok\npt 0,75\npt 120,200\nangle 0\nSAVEAS " +
               crtez + "\n";
    };
    std::ofstream(script) << "OPEN demo-positions.dxf\n"
                          << serija("before.dxf")
                          << "OPEN demo-positions.dxf\nFunk\ndialog 17019\nitem 17003 2\nfocus 17068\n"
                             "set 17068 \"5\"\nfocus 17003\nok\n"
                          << serija("after.dxf");
    Run(script.string());
    ASSERT_EQ(exitCode, 0);
    auto labels = [&](const char* crtez)
    {
        int rc = -1;
        const std::string out = RunProgram(
            "/usr/bin/python3 -c \"import ezdxf, sys\nfrom ezdxf.proxygraphic import ProxyGraphic\n"
            "doc = ezdxf.readfile(sys.argv[1])\nfor e in doc.modelspace():\n"
            "    d = getattr(e, 'proxy_graphic', None)\n    if d:\n"
            "        for v in ProxyGraphic(d, doc).virtual_entities():\n"
            "            if v.dxftype() == 'TEXT': print(v.dxf.text)\n\" '" +
                (folder / "start" / crtez).string() + "' 2>&1",
            rc);
        EXPECT_EQ(rc, 0) << out;
        return out;
    };
    // The default 2.5 cm rounding gives 12.5, the 5 cm one 15.
    EXPECT_NE(labels("before.dxf").find("/12.5 cm"), std::string::npos) << labels("before.dxf");
    EXPECT_NE(labels("after.dxf").find("/15 cm"), std::string::npos) << labels("after.dxf");
}

// A dialog's preview drawn by the DirectDraw device ("DX9" = 0) is the picture the memory device
// draws (DirectDraw refused, so the memory device stands in) and the Direct3D 9 device draws.
TEST_F(CadHostTest, PreviewOfEachVideoDeviceIsTheSamePicture)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "demo-positions.dxf");
    const fs::path script = folder / "preview.scr";
    auto run = [&](const std::string& picture, const std::string& environment)
    {
        std::ofstream(script)
            << "OPEN demo-positions.dxf\nPozS\ndialog 1008\nclick 1163\ndialog 23002\npng 0 \"" << picture
            << "\"\ncancel\ncancel\n";
        Run(script.string(), environment);
        EXPECT_EQ(exitCode, 0) << picture;
        std::ifstream in(folder / "start" / picture, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string direct3D = run("d3d9.png", "");
    ASSERT_FALSE(direct3D.empty());
    const std::wstring general = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Funkcionalnost\\Generalno";
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, general.c_str(), 0, KEY_WRITE, &key), ERROR_SUCCESS);
    const DWORD zero = 0;
    ASSERT_EQ(RegSetValueExW(key, L"DX9", 0, REG_DWORD, (const BYTE*)&zero, sizeof zero), ERROR_SUCCESS);
    RegCloseKey(key);
    const std::string directDraw = run("ddraw.png", "");
    const std::string memory = run("memory.png", "STV_DDRAW_OFF=1");
    EXPECT_FALSE(directDraw.empty());
    EXPECT_TRUE(directDraw == memory);
    EXPECT_TRUE(directDraw == direct3D);
}
// The bar positions database from a script: a length picked on the command line for Ds comes
// back in the dialog, and Cancel leaves the drawing as it was, byte for byte.
TEST_F(CadHostTest, PositionsDatabasePickThenCancelKeepsTheDrawing)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    const fs::path script = folder / "pick.scr";
    // The second row holds a constant position; the first is a variable one.
    std::ofstream(script) << "OPEN before.dxf\nPozS\ndialog 1008\nmouse 10001 100,65\nclick 1050\npt 0,0\n"
                             "pt 3,4\ndialog 1008\ncancel\nSAVEAS after.dxf\n";
    std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Prva tacka:"), std::string::npos) << out;
    EXPECT_NE(out.find("Druga tacka:"), std::string::npos) << out;
    auto read = [&](const char* name)
    {
        std::ifstream in(folder / "start" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read("before.dxf"), read("after.dxf"));
}
// CPresek with the whole section chosen and OK, cancelled at the angle: the drawing saved
// afterwards is the drawing as saved before the command, byte for byte (the drawing names its
// current dimension style, which OK sets).
TEST_F(CadHostTest, WholeSectionCancelledAtTheAngleKeepsTheDrawing)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-stirrup.dxf", folder / "start" / "before.dxf");
    const fs::path script = folder / "cpresek.scr";
    std::ofstream(script)
        << "OPEN before.dxf\nSAVEAS saved.dxf\nCPresek\ndialog 24002\nmouse 10002 100,92\nmouse 1105 25,86\n"
           "item 1089 \"20\"\nok\npt 500,500\nesc\nSAVEAS after.dxf\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Referentna tacka:"), std::string::npos) << out;
    EXPECT_NE(out.find("Ugao:"), std::string::npos) << out;
    auto read = [&](const char* name)
    {
        std::ifstream in(folder / "start" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_FALSE(read("after.dxf").empty());
    EXPECT_EQ(read("saved.dxf"), read("after.dxf"));
}
TEST_F(CadHostTest, KsoMakesASeriesOfThePickedBarsPositionInPlaceOfTheBar)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    const fs::path script = folder / "kso.scr";
    std::ofstream(script) << "OPEN before.dxf\nKSO\npick last:S4SIPKA @0,5\npt -10,5\npt 20,5\nenter\n"
                             "dialog 10005\nok\npt 0,5\npt 60,60\nangle 0\nSAVEAS after.dxf\n";
    const std::string out = Run(script.string());
    // The new series is dimensioned at once: its start point, the text point and the angle.
    EXPECT_NE(out.find("\nPocetna tacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:\nPozicija teksta [Set/Izlaz] "
                       "<Izlaz>:\nUgao teksta:"),
              std::string::npos)
        << out;
    const auto kotePre = Entiteti(folder / "start" / "before.dxf", "S4KOTA");
    const auto kotePosle = Entiteti(folder / "start" / "after.dxf", "S4KOTA");
    ASSERT_EQ(kotePre.size() + 1, kotePosle.size());
    // Of the class of series in plan.
    EXPECT_EQ("1", PosleMarkera(kotePosle.back(), "CKota", "90"));
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
    const auto sipke = Entiteti(folder / "start" / "before.dxf", "S4SIPKA");
    ASSERT_EQ(1u, sipke.size());
    const std::string pozicija = PosleMarkera(sipke[0], "S4Entity", "330");
    EXPECT_TRUE(Entiteti(folder / "start" / "after.dxf", "S4SIPKA").empty());
    // Exactly one series more, and it lies in the bar's position.
    const auto pre = Entiteti(folder / "start" / "before.dxf", "S4KONSTSERIJAOSNOVA");
    const auto posle = Entiteti(folder / "start" / "after.dxf", "S4KONSTSERIJAOSNOVA");
    ASSERT_EQ(pre.size() + 1, posle.size());
    int uPoziciji = 0;
    for (const auto& z : posle)
        uPoziciji += PosleMarkera(z, "S4Entity", "330") == pozicija;
    for (const auto& z : pre)
        uPoziciji -= PosleMarkera(z, "S4Entity", "330") == pozicija;
    EXPECT_EQ(1, uPoziciji);
}
TEST_F(CadHostTest, KsPodMakesASeriesInTheChosenPositionWithItsDimensionLine)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    const fs::path script = folder / "kspod.scr";
    std::ofstream(script) << "OPEN before.dxf\nKSPod\npt 0,-20\npt 100,-20\npt 100,0\nenter\n"
                             "dialog 10007\nok\npt 50,-60\nSAVEAS after.dxf\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Polozaj linije serije:"), std::string::npos) << out;
    EXPECT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
    const auto pre = Entiteti(folder / "start" / "before.dxf", "S4KONSTSERIJAPODUZNIPRESEK");
    const auto posle = Entiteti(folder / "start" / "after.dxf", "S4KONSTSERIJAPODUZNIPRESEK");
    ASSERT_EQ(pre.size() + 1, posle.size());
    // The dialog's row is the drawing's current position, the one of its bar.
    const auto sipke = Entiteti(folder / "start" / "before.dxf", "S4SIPKA");
    ASSERT_EQ(1u, sipke.size());
    EXPECT_EQ(PosleMarkera(sipke[0], "S4Entity", "330"), PosleMarkera(posle.back(), "S4Entity", "330"));
}
// The script's start for a variable series on a new, empty constant position: the bar
// positions database copies the bar's position (its second row), and the drawing is saved as
// "copied.dxf" before the command runs.
const char* const kNovaPozicija = "OPEN before.dxf\nPozS\ndialog 1008\nmouse 10001 100,65\nclick 10003\nok\n"
                                  "SAVEAS copied.dxf\n";

// The handle of the record.
std::string Rucka(const std::vector<std::string>& zapis)
{
    for (const std::string& par : zapis)
        if (par.rfind("5 ", 0) == 0) return par.substr(2);
    return {};
}

std::vector<std::string> Rucke(const fs::path& crtez, const std::string& vrsta)
{
    std::vector<std::string> rucke;
    for (const auto& z : Entiteti(crtez, vrsta))
        rucke.push_back(Rucka(z));
    return rucke;
}

TEST_F(CadHostTest, VariableSeriesOnAConstantPositionTurnItVariable)
{
    struct Slucaj
    {
        const char* komanda;
        const char* dijalog;
        const char* posleOk;
        const char* vrsta;
    };
    for (const Slucaj& c : {Slucaj{"PSO", "10008", "pt 50,-45\npt 130,-45\nangle 0\n", "S4PROMSERIJAOSNOVA"},
                            Slucaj{"PSPod", "10009", "pt 50,-100\n", "S4PROMSERIJAPODUZNIPRESEK"}})
    {
        SCOPED_TRACE(c.komanda);
        fs::remove_all(folder / "start");
        fs::create_directories(folder / "start");
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                      folder / "start" / "before.dxf");
        const fs::path script = folder / "variable.scr";
        std::ofstream(script) << kNovaPozicija << c.komanda
                              << "\npt 0,-20\npt 100,-20\npt 100,-70\npt 0,-70\nenter\nenter\ndialog "
                              << c.dijalog << "\nmouse 10001 80,65\nok\n"
                              << c.posleOk << "SAVEAS after.dxf\n";
        const std::string out = Run(script.string());
        EXPECT_EQ(exitCode, 0);
        ASSERT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
        const fs::path pre = folder / "start" / "copied.dxf", posle = folder / "start" / "after.dxf";
        EXPECT_EQ(Entiteti(pre, "S4POZICIJASIPKE").size(), Entiteti(posle, "S4POZICIJASIPKE").size() + 1);
        EXPECT_EQ(Entiteti(pre, "S4VARPOZICIJASIPKE").size() + 1,
                  Entiteti(posle, "S4VARPOZICIJASIPKE").size());
        // The new series hangs on the variable position that the copy became.
        const auto serije = Entiteti(posle, c.vrsta);
        ASSERT_EQ(Entiteti(pre, c.vrsta).size() + 1, serije.size());
        const std::vector<std::string> stare = Rucke(pre, "S4VARPOZICIJASIPKE"),
                                       nove = Rucke(posle, "S4VARPOZICIJASIPKE");
        const std::string roditelj = PosleMarkera(serije.back(), "S4Entity", "330");
        EXPECT_NE(std::find(nove.begin(), nove.end(), roditelj), nove.end()) << roditelj;
        EXPECT_EQ(std::find(stare.begin(), stare.end(), roditelj), stare.end()) << roditelj;
    }
}

TEST_F(CadHostTest, PsPodKeepsThePlacedDimensionLineInItsArea)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    // The same series twice from the copied drawing, its dimension line placed 30 lower the
    // second time.
    const std::string serija = "PSPod\npt 0,-20\npt 100,-20\npt 100,-70\npt 0,-70\nenter\nenter\n"
                               "dialog 10009\nmouse 10001 80,65\nok\n";
    const fs::path script = folder / "pspod.scr";
    std::ofstream(script) << kNovaPozicija << serija << "pt 50,-100\nSAVEAS after.dxf\nOPEN copied.dxf\n"
                          << serija << "pt 50,-130\nSAVEAS lower.dxf\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    ASSERT_NE(out.find("Drawing saved: lower.dxf"), std::string::npos) << out;
    const auto a = Entiteti(folder / "start" / "after.dxf", "S4PROMSERIJAPODUZNIPRESEK");
    const auto b = Entiteti(folder / "start" / "lower.dxf", "S4PROMSERIJAPODUZNIPRESEK");
    ASSERT_FALSE(a.empty() || b.empty());
    ASSERT_EQ(a.back().size(), b.back().size());
    // The only item the place changed is the area's distance of the dimension line from its
    // middle (y -45): 55 and 85 below it.
    std::vector<std::pair<std::string, std::string>> razlike;
    for (size_t i = 0; i < a.back().size(); ++i)
        if (a.back()[i] != b.back()[i]) razlike.push_back({a.back()[i], b.back()[i]});
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"40 -55", "40 -85"}}), razlike);
}

TEST_F(CadHostTest, PsPopMakesACrossSectionSeriesThatDrawsItsDimensionLine)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    const fs::path script = folder / "pspop.scr";
    // The copy's row; OK's question about equal segments takes its default answer.
    std::ofstream(script) << kNovaPozicija
                          << "PSPop\npt 0,-100\npt 100,-100\nkw Kraj\nenter\n"
                             "dialog 10010\nmouse 10001 80,65\nok\npt 50,-130\nSAVEAS after.dxf\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Polozaj linije serije:"), std::string::npos) << out;
    ASSERT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
    const fs::path pre = folder / "start" / "copied.dxf", posleSave = folder / "start" / "after.dxf";
    EXPECT_EQ(Entiteti(pre, "S4POZICIJASIPKE").size(), Entiteti(posleSave, "S4POZICIJASIPKE").size() + 1);
    const auto posle = Entiteti(posleSave, "S4PROMSERIJAPOPRECNIPRESEK");
    ASSERT_EQ(Entiteti(pre, "S4PROMSERIJAPOPRECNIPRESEK").size() + 1, posle.size());
    // The series hangs on the variable position that the copied constant one became.
    const std::vector<std::string> stare = Rucke(pre, "S4VARPOZICIJASIPKE"),
                                   nove = Rucke(posleSave, "S4VARPOZICIJASIPKE");
    ASSERT_EQ(stare.size() + 1, nove.size());
    const std::string roditelj = PosleMarkera(posle.back(), "S4Entity", "330");
    EXPECT_NE(std::find(nove.begin(), nove.end(), roditelj), nove.end()) << roditelj;
    EXPECT_EQ(std::find(stare.begin(), stare.end(), roditelj), stare.end()) << roditelj;
    // The section items: version, angle, turn about Y, small circles, then the dimension line.
    const auto& z = posle.back();
    const auto presek = std::find(z.begin(), z.end(), "100 AKonstSerijaPresek");
    ASSERT_LT(presek + 5, z.end());
    EXPECT_EQ("90 1", *(presek + 5));
}
TEST_F(CadHostTest, EEditOfAConstantSeriesInPlanWritesWhatItsDialogChanged)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "before.dxf");
    const fs::path script = folder / "eedit.scr";
    std::ofstream(script)
        << "OPEN before.dxf\nEEdit\nselect all:S4KONSTSERIJAOSNOVA\ndialog 10005\nclick 1071\nok\n"
           "enter\nSAVEAS after.dxf\n";
    const std::string out = Run(script.string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
    const auto pre = Entiteti(folder / "start" / "before.dxf", "S4KONSTSERIJAOSNOVA");
    const auto posle = Entiteti(folder / "start" / "after.dxf", "S4KONSTSERIJAOSNOVA");
    ASSERT_EQ(1u, pre.size());
    ASSERT_EQ(1u, posle.size());
    // The series' schedule flag, switched off by the dialog's check box.
    EXPECT_EQ("1", PosleMarkera(pre[0], "AInstanca", "90"));
    EXPECT_EQ("0", PosleMarkera(posle[0], "AInstanca", "90"));
}

// Values beyond the largest number given to the commands that draw reinforcement: points at
// +-1e308 (beyond the large-coordinate limit), axes whose cross product overflows, and a point
// that overflows on its way from the UCS into the world. The drawing saved after the command
// opens again and holds what it held: when the input was refused (or the check warned) exactly
// that, when only the UCS was refused the result of the same answers in the world.
TEST_F(CadHostTest, DrawingSavedAfterValuesBeyondTheLargestNumberOpensAgainWithWhatItHeld)
{
    struct SKomanda
    {
        const char* ime;
        const char* ogromni; // answers with points at +-1e308
        const char* obicni;  // the answers of a normal run
        const char* daleko;  // a first answer beyond the largest number in the UCS below
        const char* odgovor; // what the command says of the points at +-1e308
    };
    const char* upozorenje = "Upozorenje: koordinate su vece od granice velikih koordinata.";
    const SKomanda komande[] = {
        {"Kontar", "pt 1e308,0\npt -1e308,0\ndialog 23003\nok\n",
         "pt 0,-300\npt 300,-300\ndialog 23003\nok\n", "pt 8e307,0\n", upozorenje},
        // KSO's own input refuses a series line of no finite length.
        {"KSO", "pick last:S4SIPKA @0,5\npt -1e308,5\npt 1e308,5\nenter\ndialog 10005\nok\n",
         "pick last:S4SIPKA @0,5\npt -10,5\npt 20,5\nenter\ndialog 10005\nok\nesc\n",
         "pick last:S4SIPKA @8e307,0\n", "Greska"},
        {"PPSes",
         "pt -1e308,-1e308\npt 1e308,-1e308\npt 1e308,1e308\npt -1e308,1e308\nkw Zatvori\n"
         "dialog 23001\nok\n",
         "pt 0,-1600\npt 600,-1600\npt 600,-1200\npt 0,-1200\nkw Zatvori\ndialog 23001\nok\n", "pt 8e307,0\n",
         upozorenje},
        // A mesh series over an area beyond the limit is not tiled.
        {"SMreza", "pt -1e308,-1e308\npt 1e308,-1e308\npt 1e308,1e308\npt -1e308,1e308\nenter\n",
         "pt 0,0\npt 1000,0\npt 1000,750\npt 0,750\nenter\ndialog 2005\nitem 2088 \"5\"\nok\n",
         "pt 8e307,0\n", upozorenje},
        // A typical bar placed at the largest numbers: no position whose length is not a number.
        {"TSipka", "dialog 1001\nok\npt 1e308,1e308\npt 250,0\n",
         "dialog 1001\nset 1002 \"2\"\nok\npt 0,0\npt 250,0\npt 125,0\npt 125,40\nangle 0\n",
         "dialog 1001\nok\npt 8e307,0\n", upozorenje},
    };
    // The drawing without the header's next handle: objects made for the input's graphics and
    // erased again take handles.
    auto crtez = [&](const char* ime)
    {
        std::ifstream in(folder / "start" / ime, std::ios::binary);
        std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t seme = dxf.find("$HANDSEED\n  5\n");
        if (seme != std::string::npos) dxf.erase(seme, dxf.find('\n', seme + 15) - seme);
        return dxf;
    };
    auto pokreni = [&](const std::string& linije)
    {
        fs::remove_all(folder / "start");
        fs::create_directories(folder / "start");
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                      folder / "start" / "before.dxf");
        std::ofstream(folder / "huge.scr") << "OPEN before.dxf\n"
                                           << linije << "SAVEAS after.dxf\nOPEN after.dxf\n";
        const std::string out = Run((folder / "huge.scr").string());
        EXPECT_EQ(exitCode, 0);
        // The commands end before they make anything: the host's last check has nothing to erase.
        EXPECT_EQ(out.find("holds a value that is not a number"), std::string::npos) << out;
        EXPECT_NE(out.find("Drawing saved: after.dxf\nCommand: OPEN after.dxf\nDrawing opened: after.dxf\n"),
                  std::string::npos)
            << out;
        return out;
    };
    for (const SKomanda& k : komande)
    {
        SCOPED_TRACE(k.ime);
        const std::string komanda = std::string(k.ime) + "\n";
        std::string out = pokreni(komanda + k.obicni);
        const std::string uSvetu = crtez("after.dxf");
        EXPECT_NE(crtez("before.dxf"), uSvetu);

        out = pokreni(komanda + k.ogromni);
        EXPECT_NE(out.find(k.odgovor), std::string::npos) << out;
        EXPECT_EQ(crtez("before.dxf"), crtez("after.dxf"));

        out = pokreni("UCS 0,0 1e308,0 0,1e308\n" + komanda + k.obicni);
        EXPECT_NE(out.find("Invalid UCS: 0,0 1e308,0 0,1e308\n"), std::string::npos) << out;
        EXPECT_EQ(uSvetu, crtez("after.dxf"));

        // The point refused, Esc ends the command.
        out = pokreni("UCS 1e308,0 1,0 0,1\n" + komanda + k.daleko + "esc\n");
        EXPECT_NE(out.find("Point out of range."), std::string::npos) << out;
        EXPECT_EQ(crtez("before.dxf"), crtez("after.dxf"));
    }
}
// A command on a drawing that did not read whole: an object that is kept unread, a pointer
// that is none or leads nowhere, or one that leads to an object of another class, gets the
// message and the command ends with the drawing as it was.
TEST_F(CadHostTest, CommandsOnDamagedLinksEndWithAMessageAndKeepTheDrawing)
{
    // The record of the handle: from its handle group to its next "0" group.
    auto zapis = [](const std::string& dxf, const std::string& handle)
    {
        const size_t od = dxf.find("\n  5\n" + handle + "\n");
        return std::make_pair(od, dxf.find("\n  0\n", od));
    };
    // The pointer of the record's container to the handle, changed to the value.
    auto veza = [&](const std::string& vlasnik, const std::string& cilj, const std::string& vrednost)
    {
        return [=](std::string& dxf)
        {
            const auto [od, doKraja] = zapis(dxf, vlasnik);
            const size_t sadrzalac = dxf.find("\nCS4Sadrzalac\n", od);
            const size_t i = dxf.find("\n330\n" + cilj + "\n", sadrzalac);
            ASSERT_LT(i, doKraja) << vlasnik << " " << cilj;
            dxf.replace(i + 5, cilj.size(), vrednost);
        };
    };
    // The record kept unread: its class data of a later version.
    auto neprocitan = [&](const std::string& handle, const std::string& klasa)
    {
        return [=](std::string& dxf)
        {
            const auto [od, doKraja] = zapis(dxf, handle);
            const std::string marker = "\n100\n" + klasa + "\n 70\n";
            const size_t i = dxf.find(marker, od);
            ASSERT_LT(i, doKraja) << handle;
            const size_t broj = i + marker.size();
            dxf.replace(broj, dxf.find('\n', broj) - broj, "99");
        };
    };
    // The value line after the text in the handle's record, changed to the value.
    auto polje = [&](const std::string& handle, const std::string& posle, const std::string& vrednost)
    {
        return [=](std::string& dxf)
        {
            const auto [od, doKraja] = zapis(dxf, handle);
            const size_t i = dxf.find(posle, od);
            ASSERT_LT(i, doKraja) << handle << " " << posle;
            const size_t v = i + posle.size();
            dxf.replace(v, dxf.find('\n', v) - v, vrednost);
        };
    };
    const std::string roditelj = "\n100\nS4Entity\n 70\n1\n330\n";
    const std::string odrediste = "\nCSimbolPresekaIzvoriste\n 70\n2\n330\n";
    const std::string izvoriste = "\nCSimbolPresekaOdrediste\n 70\n2\n330\n";
    struct SSteta
    {
        const char* ime;
        std::function<void(std::string&)> izmeni;
        std::set<std::string> komande; // those that open what it damages
    };
    // Those that open every position of the drawing.
    const std::set<std::string> sve = {
        "PozS", "PozM", "EEdit series", "EEdit variable", "EEdit longitudinal", "EEdit mesh", "KSO", "PPoz"};
    // 1B is the document, 1C and 1D its formworks, 1E and 1F the bar and variable positions of 1C;
    // the series 22, 25 (in plan, variable) and 26 (longitudinal, variable) and the bar 20 are of 1E.
    const SSteta stete[] = {
        {"formwork none", veza("1B", "1C", "0"), sve},
        {"formwork dangling", veza("1B", "1C", "FFFF"), sve},
        {"formwork unread", neprocitan("1C", "COplata"), sve},
        {"formwork of another class", veza("1B", "1C", "1E"), sve},
        {"position none", veza("1C", "1E", "0"), sve},
        {"position dangling", veza("1C", "1E", "FFFF"), sve},
        {"position unread", neprocitan("1E", "CPozicijaSipke"), sve},
        {"variable position unread", neprocitan("1F", "CVarPozicijaSipke"), sve},
        {"position of another class", veza("1C", "1E", "1D"), sve},
        // 2F is the mesh position of 1C, 30 its mesh.
        {"mesh position none", veza("1C", "2F", "0"), sve},
        {"mesh position dangling", veza("1C", "2F", "FFFF"), sve},
        {"mesh position unread", neprocitan("2F", "CPozicijaMreze"), sve},
        {"mesh position of another class", veza("1C", "2F", "1E"), sve},
        // The instance's own pointer to its position.
        {"series' position none", polje("22", roditelj, "0"), {"EEdit series"}},
        {"series' position dangling", polje("22", roditelj, "FFFF"), {"EEdit series"}},
        {"series' position of another class", polje("22", roditelj, "1B"), {"EEdit series"}},
        {"variable series' position dangling", polje("25", roditelj, "FFFF"), {"EEdit variable"}},
        {"longitudinal series' position none", polje("26", roditelj, "0"), {"EEdit longitudinal"}},
        {"mesh's position dangling", polje("30", roditelj, "FFFF"), {"EEdit mesh"}},
        {"bar's position of another class", polje("20", roditelj, "1B"), {"KSO", "PPoz"}},
        // 2C and 2D are the two parts of a section symbol.
        {"symbol partner none", polje("2C", odrediste, "0"), {"EEdit symbol"}},
        {"symbol partner dangling", polje("2C", odrediste, "FFFF"), {"EEdit symbol"}},
        {"symbol partner of another class", polje("2C", odrediste, "20"), {"EEdit symbol"}},
        {"symbol partner does not point back", polje("2D", izvoriste, "2B"), {"EEdit symbol"}},
        {"symbol partner unread", neprocitan("2D", "CSimbolPresekaOdrediste"), {"EEdit symbol"}},
    };
    struct SKomanda
    {
        const char* kljuc;
        const char* ime;
        const char* odgovori;
    };
    const SKomanda komande[] = {
        {"PozS", "PozS", ""},
        {"PozM", "PozM", ""},
        {"EEdit series", "EEdit", "select all:S4KONSTSERIJAOSNOVA\n"},
        {"EEdit variable", "EEdit", "select all:S4PROMSERIJAOSNOVA\n"},
        {"EEdit longitudinal", "EEdit", "select all:S4PROMSERIJAPODUZNIPRESEK\n"},
        {"EEdit mesh", "EEdit", "select all:S4MREZA\n"},
        {"EEdit symbol", "EEdit", "select all:S4SIMBOLPRESEKAIZVORISTE\n"},
        {"KSO", "KSO", "pick last:S4SIPKA @0,5\n"},
        {"PPoz", "PPoz", "select all:S4SIPKA\n"},
    };
    std::ifstream ulaz(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf", std::ios::binary);
    const std::string izvor((std::istreambuf_iterator<char>(ulaz)), std::istreambuf_iterator<char>());
    auto procitaj = [&](const char* ime)
    {
        std::ifstream in(folder / "start" / ime, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const SSteta& steta : stete)
        for (const SKomanda& k : komande)
        {
            if (!steta.komande.count(k.kljuc)) continue;
            SCOPED_TRACE(std::string(k.kljuc) + ", " + steta.ime);
            fs::remove_all(folder / "start");
            fs::create_directories(folder / "start");
            std::string dxf = izvor;
            steta.izmeni(dxf);
            std::ofstream(folder / "start" / "before.dxf", std::ios::binary) << dxf;
            std::ofstream(folder / "damaged.scr") << "OPEN before.dxf\nSAVEAS saved.dxf\n"
                                                  << k.ime << "\n"
                                                  << k.odgovori << "SAVEAS after.dxf\n";
            // With the message boxes, which go to the error stream.
            const std::string out =
                RunProgram("cd '" + (folder / "start").string() + "' && " + std::string(STV_BIN_DIR) +
                               "/cadhost " + (folder / "damaged.scr").string() + " 2>&1",
                           exitCode);
            EXPECT_EQ(0, exitCode) << out;
            EXPECT_NE(out.find("[MessageBox] Greska\nObjekat nije dostupan.\n"), std::string::npos) << out;
            EXPECT_NE(out.find("Drawing saved: after.dxf"), std::string::npos) << out;
            EXPECT_FALSE(procitaj("saved.dxf").empty());
            EXPECT_EQ(procitaj("saved.dxf"), procitaj("after.dxf"));
        }
}
// EEdit on the example drawing's own series, section symbol and mesh, whose records the reader
// took as they are (a variable series without its area, among them): the dialog opens, Cancel
// leaves the drawing as it was and the host goes on.
TEST_F(CadHostTest, EditOfTheExampleDrawingsRecordsOpensItsDialogAndCancelKeepsTheDrawing)
{
    const struct
    {
        const char* klasa;
        int dijalog;
    } slucajevi[] = {{"S4KONSTSERIJAOSNOVA", 10005},
                     {"S4PROMSERIJAOSNOVA", 10008},
                     {"S4PROMSERIJAPODUZNIPRESEK", 10009},
                     {"S4SIMBOLPRESEKAIZVORISTE", 24005}};
    auto procitaj = [&](const char* ime)
    {
        std::ifstream in(folder / "start" / ime, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.klasa);
        fs::remove_all(folder / "start");
        fs::create_directories(folder / "start");
        fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                      folder / "start" / "before.dxf");
        std::ofstream(folder / "edit.scr")
            << "OPEN before.dxf\nSAVEAS saved.dxf\nEEdit\nselect all:" << s.klasa << "\ndialog " << s.dijalog
            << "\ncancel\nenter\nSAVEAS after.dxf\n";
        const std::string out =
            RunProgram("cd '" + (folder / "start").string() + "' && " + std::string(STV_BIN_DIR) +
                           "/cadhost " + (folder / "edit.scr").string() + " 2>&1",
                       exitCode);
        EXPECT_EQ(0, exitCode) << out;
        EXPECT_EQ(std::string::npos, out.find("ASSERT")) << out;
        EXPECT_NE(std::string::npos, out.find("Drawing saved: after.dxf")) << out;
        EXPECT_EQ(procitaj("saved.dxf"), procitaj("after.dxf"));
    }
}
// The beam wizard's demo lines on an empty drawing: an outside reader takes the saved drawing
// without errors, with the formwork on its layer, the chain at factor 1 and the beam's bars,
// series and one stored input.
// The kinds of the entities of the drawing that carry proxy graphics (group 92 of their common
// part), one entry per entity.
std::multiset<std::string> SaGrafikom(const fs::path& crtez)
{
    std::ifstream in(crtez);
    std::vector<std::string> linije;
    for (std::string l; std::getline(in, l);)
    {
        const size_t p = l.find_first_not_of(' ');
        linije.push_back(p == std::string::npos ? std::string() : l.substr(p));
    }
    std::multiset<std::string> vrste;
    for (size_t i = 0; i + 1 < linije.size(); i += 2)
    {
        if (linije[i] != "0") continue;
        bool zajednicki = false;
        for (size_t k = i + 2; k + 1 < linije.size() && linije[k] != "0"; k += 2)
        {
            if (linije[k] == "100") zajednicki = linije[k + 1] == "AcDbEntity";
            if (zajednicki && linije[k] == "92")
            {
                vrste.insert(linije[i + 1]);
                break;
            }
        }
    }
    return vrste;
}

// The pixels of the PNG that are not white; -1 when it cannot be read.
long ObojeniPikseli(const fs::path& slika)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(slika.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(png);
        return -1;
    }
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    long obojeni = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            obojeni += (((const uint32_t*)(data + (size_t)y * stride))[x] & 0xFFFFFF) != 0xFFFFFF;
    cairo_surface_destroy(png);
    return obojeni;
}

// Vident hides both formworks of the positions drawing: neither the plot nor the saved proxy
// graphics hold their bars, series, meshes, sections, constructive reinforcement, BAMTEC area or
// the labels of those; the section symbol, no formwork's, stays. Showing them again draws the
// drawing as before, pixel for pixel.
TEST_F(CadHostTest, FormworksHiddenByVidentDrawNothingUntilShownAgain)
{
    fs::create_directories(folder / "start");
    fs::copy_file(fs::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf",
                  folder / "start" / "demo-positions.dxf");
    const fs::path script = folder / "vis.scr";
    const std::string prozor = " -70,-40 140,340\n";
    const std::string vident = "Vident\ndialog 1015\nrcell 2035 0 2\nok\n";
    std::ofstream(script) << "OPEN demo-positions.dxf\nSAVEAS shown.dxf\nPLOT shown.png" + prozor + vident +
                                 "SAVEAS hidden.dxf\nPLOT hidden.png" + prozor + vident +
                                 "SAVEAS again.dxf\nPLOT again.png" + prozor;
    const std::string out = Run(script.string());
    ASSERT_EQ(exitCode, 0) << out;
    const std::multiset<std::string> simboli = {"S4SIMBOLPRESEKAIZVORISTE", "S4SIMBOLPRESEKAODREDISTE"};
    const std::multiset<std::string> sve = SaGrafikom(folder / "start" / "shown.dxf");
    EXPECT_EQ(17u, sve.size());
    for (const char* vrsta : {"S4SIPKA", "S4KONSTSERIJAPOPRECNIPRESEK", "S4MREZA", "S4MONTARM", "S4KOTA",
                              "S4SPECIFIKATOR", "S6OBLASTZABAMTEC"})
        EXPECT_EQ(1u, sve.count(vrsta)) << vrsta;
    EXPECT_EQ(simboli, SaGrafikom(folder / "start" / "hidden.dxf"));
    EXPECT_EQ(sve, SaGrafikom(folder / "start" / "again.dxf"));
    const long prikazano = ObojeniPikseli(folder / "start" / "shown.png");
    const long sakriveno = ObojeniPikseli(folder / "start" / "hidden.png");
    ASSERT_GT(prikazano, 0);
    EXPECT_GT(sakriveno, 0); // the section symbol
    EXPECT_LT(sakriveno, prikazano / 2);
    EXPECT_EQ(prikazano, ObojeniPikseli(folder / "start" / "again.png"));
}

// Kontpr along a 4 m section line in a fresh drawing: 41 bars at the default 10 cm, seen end on.
// The plot of a window 420 x 20 around the line (1800 / 420 pixels a unit, 100 of margin) marks
// each bar point and leaves the room between two bars blank, but at the dimension's leader.
TEST_F(CadHostTest, KontprPlotsAMarkAtEachBarOfTheSection)
{
    const fs::path script = folder / "kontpr.scr";
    std::ofstream(script) << "Kontpr\npt 0,-1000\npt 400,-1000\nenter\ndialog 23003\nclick 4\npt 0,0\n"
                             "pt 0,250\ndialog 23003\nok\npt 200,-1000\npt 200,-940\nangle 0\n"
                             "PLOT kontpr.png -10,-1010 410,-990\n";
    const std::string out = Run(script.string());
    ASSERT_EQ(exitCode, 0) << out;
    cairo_surface_t* png = cairo_image_surface_create_from_png((folder / "start" / "kontpr.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    cairo_surface_flush(png);
    const int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    ASSERT_EQ(2000, width);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    const double s = 1800.0 / 420;
    // The coloured pixels within r units of the world point.
    auto obojeni = [&](double x, double y, double r)
    {
        int n = 0;
        const int px = (int)std::lround(100 + (x + 10) * s), py = (int)std::lround(100 + (-990 - y) * s);
        const int d = (int)(r * s);
        for (int j = std::max(0, py - d); j <= std::min(height - 1, py + d); ++j)
            for (int i = std::max(0, px - d); i <= std::min(width - 1, px + d); ++i)
                n += (((const uint32_t*)(data + (size_t)j * stride))[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    for (int k = 0; k <= 40; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_GT(obojeni(10.0 * k, -1000, 1.5), 10);
        if (k < 40 && k != 19 && k != 20)
        {
            EXPECT_EQ(0, obojeni(10.0 * k + 5, -1000, 1));
        }
    }
    cairo_surface_destroy(png);
}

TEST_F(CadHostTest, BeamWizardDrawsItsFormworkChainBarsSpecifiersAndTitleForAnOutsideReader)
{
    const fs::path script = folder / "beam.scr";
    std::ofstream(script) << "NElem\ndialog 26005\nitem 26119 4\nok\ndialog 26031\nset 26409 \"G1\"\n"
                             "set 26158 \"3\"\nkey tab\nclick 26000\ndialog 26033\nclick 26000\n"
                             "dialog 26036\nclick 26111\nclick 26000\npt 0,0\nSAVEAS beam.dxf\n";
    const std::string out = Run(script.string());
    ASSERT_EQ(exitCode, 0) << out;
    const fs::path dxf = folder / "start" / "beam.dxf";
    std::string audit;
    if (!AuditWithIndependentReader(dxf.string(), audit)) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", audit);
    const std::string reader =
        "import ezdxf,sys\n"
        "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
        "d = m.query('DIMENSION')\n"
        "print(len(m.query('LWPOLYLINE[layer==\\\"S4_OP\\\"]')) > 0, len(m.query('LWPOLYLINE')) == "
        "len(m.query('LWPOLYLINE[layer==\\\"S4_OP\\\"]')), len(d), sorted(set(x.override().get('dimlfac') "
        "for x in d)))\n"
        "print([(t.dxf.style, t.dxf.halign, t.dxf.valign, t.dxf.text) for t in m.query('TEXT')])\n";
    const std::string report = (folder / "beam.txt").string();
    const std::string command =
        "/usr/bin/python3 -c \"" + reader + "\" '" + dxf.string() + "' > '" + report + "' 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // Three spans on four supports: support, span, support, ... seven lengths; and the width and
    // height of each of the nine cross sections, drawn at the drawing's scale (factor 1).
    // The title of the frame: style 13, left and bottom aligned.
    EXPECT_EQ("True True 25 [1.0]\n[('S4TS14', 0, 1, 'G1     N=1')]\n", text.str());
    EXPECT_EQ(1u, Entiteti(dxf, "S4WIZARD").size());
    EXPECT_FALSE(Entiteti(dxf, "S4SIPKA").empty());
    EXPECT_FALSE(Entiteti(dxf, "S4KONSTSERIJAPODUZNIPRESEK").empty());
    EXPECT_FALSE(Entiteti(dxf, "S4SPECIFIKATOR").empty());
    // Both supports and the middle of each span: the sections of the cut bars, a stirrup
    // drawn as a representative in each, the cut marks with their labels.
    EXPECT_LE(9u, Entiteti(dxf, "S4POPRECNIPRESEK").size());
    EXPECT_EQ(9u, Entiteti(dxf, "S4REPREZENT").size());
    EXPECT_EQ(9u, Entiteti(dxf, "S4SIMBOLPRESEKAIZVORISTE").size());
    EXPECT_EQ(9u, Entiteti(dxf, "S4SIMBOLPRESEKAODREDISTE").size());
}
} // namespace

} // namespace CadHostTests
