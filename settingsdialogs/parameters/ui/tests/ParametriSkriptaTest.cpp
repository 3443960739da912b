// The host program runs Param from a script on the drawing with bar positions: a colour and a
// font height changed and saved as the named set "Demo", the dialog's picture, OK. The settings
// file of the run holds both, and the drawing saved after it carries the bar drawn anew in the
// new colour, read by python3-ezdxf.
#include "settings/EntityDrawSettings.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ParametriSkriptaTests
{
TEST(ParametriSkripta, TheSettingsFileAndTheSavedBarsHoldTheNewValues)
{
    CScratchFolder folder;
    const std::filesystem::path f = folder.Path();
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                               f / "demo-positions.dxf");
    std::ofstream(f / "s.scr") << "Param\ndialog 17000\nitem 17003 1\nclick 17007\ncolor 1\nclick 17013\ncolor 1\n"
                                  "item 17003 4\nset 17025 \"\"\ntype 17025 \"3.5\"\nkey tab\n"
                                  "click 17001\ndialog 15137\nset 15007 \"Demo\"\nok\n"
                                  "png 0 \"param.png\"\nok\nSAVEAS param.dxf\n";
    int kod = -1;
    const std::string out =
        RunProgram("cd '" + f.string() + "' && STV_REGISTRY_DIR='" + (f / "registry").string() + "' TMP='" +
                       f.string() + "' " + STV_BIN_DIR + "/cadhost --open demo-positions.dxf s.scr 2>&1",
                   kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: param.dxf")) << out;
    EXPECT_GT(std::filesystem::file_size(f / "param.png"), 1000u);

    // The run's own settings folder beside its store.
    std::filesystem::path fajl;
    for (const auto& e : std::filesystem::recursive_directory_iterator(f))
        if (e.path().filename() == "Stavrix7.$eds") fajl = e.path();
    ASSERT_FALSE(fajl.empty()) << out;
    CEntityDrawSettings procitano(false);
    ASSERT_TRUE(procitano.Load(fajl.wstring().c_str()));
    EXPECT_EQ(1, procitano.getR().m_Sipka.m_Boja.m_nBojaSipke);
    EXPECT_EQ(1, procitano.getR().m_Sipka.m_Boja.m_nBojaReprezentaSipke);
    EXPECT_DOUBLE_EQ(0.0035, procitano.getR().m_Sipka.m_Specifikator.m_Font.m_dVisina);

    // The colours of the bar's and the representative bar's own drawing in the saved drawing.
    const std::string boje = RunProgram("/usr/bin/python3 -c \"import sys, ezdxf\n"
                                        "from ezdxf.proxygraphic import ProxyGraphic\n"
                                        "d = ezdxf.readfile(sys.argv[1])\n"
                                        "for e in d.modelspace().query('S4SIPKA S4REPREZENT'):\n"
                                        "    for v in ProxyGraphic(e.proxy_graphic, d).virtual_entities():\n"
                                        "        print(v.dxf.color)\n"
                                        "\" '" +
                                            (f / "param.dxf").string() + "' 2>&1",
                                        kod);
    if (boje.find("No module named") != std::string::npos) GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(0, kod) << boje;
    ASSERT_FALSE(boje.empty());
    EXPECT_EQ(std::string::npos, boje.find_first_not_of("1\n")) << boje;
}
} // namespace ParametriSkriptaTests
