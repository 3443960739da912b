// The host program runs the strip footing wizard from a script on a fresh drawing: the four
// pages forward and the point give the formwork outlines, the positions of the bars with their
// representatives and the series in section; an independent reader reads the saved drawing.
#include "testkit/DrawingTestClasses.h"
#include "testkit/SkriptaHosta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SkriptaTemeljneTrakeTests
{
TEST(SkriptaTemeljneTrakeTest, TheStripFootingIsMadeFromAScript)
{
    CScratchFolder folder;
    int kod = -1;
    const std::string out =
        PokreniSkriptuHosta(folder, "elementwizards/footing/ui/tests/strip_footing.scr", kod, true);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: strip_footing.dxf")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_EQ(std::string::npos, out.find("[MessageBox]")) << out;

    // The entities and objects by their DXF name.
    std::map<std::string, int> vrste;
    const std::vector<std::string> l = RedoviFajla(folder.Path() / "strip_footing.dxf");
    bool entiteti = false;
    for (size_t i = 0; i + 1 < l.size(); ++i)
    {
        if (l[i] == "  2" && (l[i + 1] == "ENTITIES" || l[i + 1] == "OBJECTS")) entiteti = true;
        if (l[i] == "  2" && l[i + 1] == "BLOCKS") entiteti = false;
        if (entiteti && l[i] == "  0") ++vrste[l[i + 1]];
    }
    // The cross section and the three outlines of the side view.
    EXPECT_EQ(4, vrste["LWPOLYLINE"]);
    // The bottom bars and the one transverse set (its straight bar has no top bars).
    EXPECT_EQ(2, vrste["S4POZICIJASIPKE"]);
    EXPECT_GE(vrste["S4REPREZENT"], 1);
    EXPECT_GE(vrste["S4KONSTSERIJAPOPRECNIPRESEK"], 2);
    EXPECT_EQ(1, vrste["S4WIZARD"]);

    std::string greske;
    if (!AuditWithIndependentReader((folder.Path() / "strip_footing.dxf").string(), greske))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", greske);
}
} // namespace SkriptaTemeljneTrakeTests
