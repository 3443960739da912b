// The host program runs the import on the build's example beam and slab from a script: a fresh
// drawing gets the outline on the formwork layer, a current formwork "Export", the bar positions
// with their bars and the stirrup series, or the slab's meshes below and series above with the
// upper layer switched off; an independent reader reads the saved drawing.
#include "testkit/DrawingTestClasses.h"
#include "testkit/RunProgram.h"
#include "testkit/SkriptaHosta.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SkriptaImportaTests
{
namespace
{
// The entities and objects by their DXF name; the layers of the polylines.
void Prebroj(const std::vector<std::string>& l, std::map<std::string, int>& vrste,
             std::vector<std::string>& slojevi)
{
    for (size_t i = 0; i + 1 < l.size(); ++i)
    {
        if (l[i] != "  0") continue;
        ++vrste[l[i + 1]];
        if (l[i + 1] != "LWPOLYLINE") continue;
        for (size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2)
            if (l[j] == "  8") slojevi.push_back(l[j + 1]);
    }
}
} // namespace

TEST(SkriptaImportaTest, TheBeamIsImportedFromAScript)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::string(STV_BIN_DIR) + "/../beam.ps4", folder.Path() / "beam.ps4");
    int kod = -1;
    const std::string out = PokreniSkriptuHosta(folder, "importcmds/ui/tests/imp_beam.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: imp_beam.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_EQ(std::string::npos, out.find("[MessageBox]")) << out;

    const std::vector<std::string> l = RedoviFajla(folder.Path() / "imp_beam.dxf");
    std::map<std::string, int> vrste;
    std::vector<std::string> slojevi;
    Prebroj(l, vrste, slojevi);
    // The outline's four sides.
    EXPECT_EQ(std::vector<std::string>(4, "S4_OP"), slojevi);
    // The two positions of the bottom and the top bars, one of the stirrups.
    EXPECT_EQ(3, vrste["S4POZICIJASIPKE"]);
    EXPECT_EQ(2, vrste["S4SIPKA"]);
    EXPECT_EQ(1, vrste["S4KONSTSERIJAPODUZNIPRESEK"]);
    // The drawing's own formwork and the import's, "Export".
    EXPECT_EQ(2, vrste["S4OPLATA"]);
    bool export_ = false;
    for (const std::string& r : l)
        export_ = export_ || r == "Export";
    EXPECT_TRUE(export_);

    std::string greske;
    if (!AuditWithIndependentReader((folder.Path() / "imp_beam.dxf").string(), greske))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
}

// Upper zone as bar series, lower zone as meshes: the meshes on "S4_DZ", the series on "S4_GZ"
// (switched off after the import, both zones imported), the regeneration sent after the command.
TEST(SkriptaImportaTest, TheSlabIsImportedFromAScript)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::string(STV_BIN_DIR) + "/../slab.ps4", folder.Path() / "slab.ps4");
    int kod = -1;
    const std::string out = PokreniSkriptuHosta(folder, "importcmds/ui/tests/imp_slab.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: imp_slab.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_EQ(std::string::npos, out.find("Unknown command")) << out;
    // The regeneration runs once the command has ended, before the drawing is saved.
    const size_t regen = out.find("Command: _regen");
    EXPECT_NE(std::string::npos, regen) << out;
    EXPECT_LT(regen, out.find("Drawing saved: imp_slab.dxf"));

    const std::filesystem::path dxf = folder.Path() / "imp_slab.dxf";
    const std::vector<std::string> l = RedoviFajla(dxf);
    std::map<std::string, int> vrste;
    std::vector<std::string> slojevi;
    Prebroj(l, vrste, slojevi);
    // The outline's and the hole's four sides.
    EXPECT_EQ(std::vector<std::string>(8, "S4_OP"), slojevi);
    EXPECT_GT(vrste["S4MREZA"], 0);
    EXPECT_GT(vrste["S4POZICIJAMREZE"], 0);
    EXPECT_GT(vrste["S4KONSTSERIJAOSNOVA"] + vrste["S4PROMSERIJAOSNOVA"], 0);

    // The plot leaves out what lies on the layer that is off: the meshes' labels are there, the
    // series' labels (10 mm at 20 cm) are not.
    int status = -1;
    const std::string tekst =
        RunProgram("pdftotext '" + (folder.Path() / "imp_slab.pdf").string() + "' - 2>&1", status);
    if (status == 0)
    {
        EXPECT_NE(std::string::npos, tekst.find("I-2")) << tekst;
        EXPECT_EQ(std::string::npos, tekst.find("10/20 cm")) << tekst;
    }

    std::string greske;
    if (!AuditWithIndependentReader(dxf.string(), greske)) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
    // The layers of the meshes and of the series, and which of the zone layers is off.
    const std::string skripta =
        "import ezdxf,sys\n"
        "d = ezdxf.readfile(sys.argv[1])\n"
        "k = set((e.dxftype(), e.xtags.get_subclass('AcDbEntity').get_first_value(8)) for e in "
        "d.modelspace()\n"
        "    if e.dxftype() in ('S4MREZA', 'S4KONSTSERIJAOSNOVA', 'S4PROMSERIJAOSNOVA'))\n"
        "print(sorted(k))\n"
        "print(d.layers.get('S4_GZ').is_off(), d.layers.get('S4_DZ').is_off())\n";
    const std::string izvestaj = (folder.Path() / "slojevi.txt").string();
    ASSERT_EQ(0, std::system(("/usr/bin/python3 -c \"" + skripta + "\" '" + dxf.string() + "' > '" +
                              izvestaj + "' 2>&1")
                                 .c_str()));
    const std::vector<std::string> r = RedoviFajla(izvestaj);
    ASSERT_EQ(2u, r.size());
    EXPECT_NE(std::string::npos, r[0].find("('S4MREZA', 'S4_DZ')")) << r[0];
    EXPECT_EQ(std::string::npos, r[0].find("'S4MREZA', 'S4_GZ'")) << r[0];
    EXPECT_NE(std::string::npos, r[0].find("SERIJAOSNOVA', 'S4_GZ')")) << r[0];
    EXPECT_EQ("True False", r[1]);
}

// The lower zone per mesh set, its one set turned to bar series in the method grid: no meshes,
// the lower series on "S4_DZ" beside the upper ones.
TEST(SkriptaImportaTest, TheSlabsMeshSetChosenAsSeriesInTheGrid)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::string(STV_BIN_DIR) + "/../slab.ps4", folder.Path() / "slab.ps4");
    int kod = -1;
    const std::string out = PokreniSkriptuHosta(folder, "importcmds/ui/tests/imp_slab_sets.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: imp_slab_sets.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    const std::vector<std::string> l = RedoviFajla(folder.Path() / "imp_slab_sets.dxf");
    std::map<std::string, int> vrste;
    std::vector<std::string> slojevi;
    Prebroj(l, vrste, slojevi);
    EXPECT_EQ(0, vrste["S4MREZA"]);
    // The series' layers, as their entities name them.
    std::map<std::string, int> lejeri;
    for (size_t i = 0; i + 1 < l.size(); ++i)
    {
        if (l[i] != "  0" || l[i + 1] != "S4KONSTSERIJAOSNOVA") continue;
        for (size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2)
            if (l[j] == "  8")
            {
                ++lejeri[l[j + 1]];
                break;
            }
    }
    EXPECT_GT(lejeri["S4_DZ"], 0);
    EXPECT_GT(lejeri["S4_GZ"], 0);
}
} // namespace SkriptaImportaTests
