// The host program runs the retaining wall wizard from a script on a fresh drawing: NElem, the
// wall in the element chooser, the seven pages forward with bars and meshes in both footing
// zones, "Kraj" and the point 10,0. The saved drawing holds the outline, the seven positions with
// their bars, series and single-bar sections, the one mesh position with its two meshes in
// section, and one stored input; an independent reader (python3-ezdxf) reads it.
#include "testkit/DrawingTestClasses.h"
#include "testkit/RunProgram.h"
#include "testkit/SkriptaHosta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace SkriptaPotpornogZidaTests
{
namespace
{
// How many lines of the text are exactly the line.
int Redova(const std::string& tekst, const std::string& red)
{
    std::istringstream in(tekst);
    int n = 0;
    for (std::string r; std::getline(in, r);)
        n += r == red;
    return n;
}
} // namespace

TEST(SkriptaPotpornogZidaTest, TheFactoryWallIsCreatedFromAScript)
{
    CScratchFolder folder;
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "elementwizards/retainingwall/ui/tests/wall_new.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: wall_new.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_EQ(std::string::npos, out.find("[MessageBox]")) << out;

    const std::filesystem::path dxf = folder.Path() / "wall_new.dxf";
    std::map<std::string, int> vrste;
    const std::vector<std::string> l = RedoviFajla(dxf);
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i] == "  0") ++vrste[l[i + 1]];
    // Six main positions and the longitudinal one; the two zones' typical mesh in one position.
    EXPECT_EQ(7, vrste["S4POZICIJASIPKE"]);
    EXPECT_EQ(6, vrste["S4SIPKA"]);
    EXPECT_GT(vrste["S4KONSTSERIJAPOPRECNIPRESEK"], 0);
    EXPECT_GT(vrste["S4POPRECNIPRESEK"], 0);
    EXPECT_EQ(1, vrste["S4POZICIJAMREZE"]);
    EXPECT_EQ(2, vrste["S4MREZAUPRESEKU"]);
    EXPECT_EQ(1, vrste["S4WIZARD"]);
    EXPECT_EQ(8, vrste["LWPOLYLINE"]);

    std::string greske;
    if (!AuditWithIndependentReader(dxf.string(), greske)) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
    // The reader's view: the classes, the outline in model space, one stored input.
    const std::string citano = RunProgram("/usr/bin/python3 -c \"import sys, ezdxf\n"
                                          "d = ezdxf.readfile(sys.argv[1])\n"
                                          "for c in d.classes: print('C', c.dxf.name)\n"
                                          "for e in d.modelspace(): print('M', e.dxftype())\n"
                                          "for o in d.objects: print('O', o.dxftype())\n"
                                          "\" '" +
                                              dxf.string() + "' 2>&1",
                                          kod);
    ASSERT_EQ(0, kod) << citano;
    for (const char* klasa :
         {"S4DOKUMENT", "S4OPLATA", "S4POZICIJASIPKE", "S4SIPKA", "S4KONSTSERIJAPOPRECNIPRESEK",
          "S4POPRECNIPRESEK", "S4POZICIJAMREZE", "S4MREZAUPRESEKU", "S4WIZARD"})
        EXPECT_EQ(1, Redova(citano, std::string("C ") + klasa)) << klasa << "\n" << citano;
    EXPECT_EQ(8, Redova(citano, "M LWPOLYLINE")) << citano;
    EXPECT_EQ(6, Redova(citano, "M S4SIPKA")) << citano;
    EXPECT_EQ(1, Redova(citano, "O S4WIZARD")) << citano;
}

// "Kote" of the bars switched on page 7: the dimensioning module of the host program asks for
// each of the six bars in turn (Enter leaves each without a dimension).
TEST(SkriptaPotpornogZidaTest, TheBarsAreDimensionedOneByOneByTheDimensioningModule)
{
    CScratchFolder folder;
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "elementwizards/retainingwall/ui/tests/wall_kote.scr", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: wall_kote.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    size_t n = 0;
    for (size_t k = out.find("Pocetna tacka kote"); k != std::string::npos;
         k = out.find("Pocetna tacka kote", k + 1))
        ++n;
    EXPECT_EQ(6u, n) << out;
}
} // namespace SkriptaPotpornogZidaTests
