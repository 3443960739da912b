// The host program runs SKota from a script on the slab drawing: a style added, its template
// changed and named in its cell, OK; then SKota again replaces the style of the three series
// dimensions by it, the dimensions of other classes keeping theirs. The saved drawing's dimensions carry the new name, the settings file of the
// class lists it, and python3-ezdxf reads the drawing. A series dialog's style button picks a
// style added in the pick: the series saved carries it.
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace StiloviSkriptaTests
{
namespace
{
std::vector<std::string> Redovi(const std::filesystem::path& crtez)
{
    std::ifstream in(crtez);
    std::vector<std::string> l;
    for (std::string red; std::getline(in, red);)
        l.push_back(red.size() && red.back() == '\r' ? red.substr(0, red.size() - 1) : red);
    return l;
}

// The style name of each entity of the kind in a saved drawing, by its handle: the first text
// after the record marker of the entity's own data.
std::map<std::string, std::string> Stilovi(const std::filesystem::path& crtez, const std::string& vrsta,
                                           const std::string& zapis)
{
    const std::vector<std::string> l = Redovi(crtez);
    std::map<std::string, std::string> stilovi;
    for (size_t i = 0; i + 3 < l.size(); ++i)
    {
        if (l[i] != "  0" || l[i + 1] != vrsta || l[i + 2] != "  5") continue;
        size_t j = i + 4;
        while (j < l.size() && l[j] != zapis && l[j] != "  0")
            ++j;
        while (j + 1 < l.size() && l[j] != "  1" && l[j] != "  0")
            ++j;
        if (j + 1 < l.size() && l[j] == "  1") stilovi[l[i + 3]] = l[j + 1];
    }
    return stilovi;
}

bool SadrziIme(const std::filesystem::path& fajl, const std::wstring& ime)
{
    std::ifstream in(fajl, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string utf16;
    for (wchar_t c : ime)
        utf16 += {char(c & 0xFF), char((c >> 8) & 0xFF)};
    return b.find(utf16) != std::string::npos;
}

std::string Pokreni(const std::filesystem::path& f, const std::string& skripta, int& kod)
{
    std::ofstream(f / "s.scr") << skripta;
    return RunProgram("cd '" + f.string() + "' && STV_REGISTRY_DIR='" + (f / "registry").string() +
                          "' TMP='" + f.string() + "' " + STV_BIN_DIR + "/cadhost s.scr 2>&1",
                      kod);
}
} // namespace

TEST(StiloviSkripta, ZameniGivesTheSeriesDimensionsTheAddedStyleKeptInDrawingAndFile)
{
    CScratchFolder folder;
    const std::filesystem::path f = folder.Path();
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-slab-styles.dxf",
                               f / "ploca.dxf");
    const std::map<std::string, std::string> pre = Stilovi(f / "ploca.dxf", "S4KOTA", "AReferenca");
    // The three series dimensions; the other dimensions are of other classes.
    for (const char* rucka : {"36", "50", "51"})
        ASSERT_EQ("Default", pre.at(rucka)) << rucka;
    int kod = -1;
    const std::string out =
        Pokreni(f,
                "OPEN ploca.dxf\nSKota\ndialog 17012\nitem 17061 1\nclick 17003\n"
                "set 17031 \"N %p%+%n%%c%f/%e\"\ncell 17062 2 1 \"Novi\"\nok\n"
                "SKota\ndialog 17012\nmouse 17062 60,8\nitem 17000 \"Novi\"\nclick 17115\n"
                "msgbox yes\npng 0 \"zamena.png\"\nok\nSAVEAS stilovi.dxf\n",
                kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: stilovi.dxf")) << out;
    EXPECT_GT(std::filesystem::file_size(f / "zamena.png"), 1000u);
    std::map<std::string, std::string> ocekivani = pre;
    ocekivani["36"] = ocekivani["50"] = ocekivani["51"] = "Novi";
    EXPECT_EQ(ocekivani, Stilovi(f / "stilovi.dxf", "S4KOTA", "AReferenca"));
    // The settings file of the series in plan lists the new style, not the drawing's own.
    EXPECT_TRUE(SadrziIme(f / "local/Stavrix7.$skso", L"Novi"));
    EXPECT_FALSE(SadrziIme(f / "local/Stavrix7.$skso", L"Razmak e"));

    const std::string procitano = RunProgram("/usr/bin/python3 -c \"import sys, ezdxf\n"
                                             "d = ezdxf.readfile(sys.argv[1])\n"
                                             "print(len(d.modelspace().query('S4KOTA')))\n"
                                             "\" '" +
                                                 (f / "stilovi.dxf").string() + "' 2>&1",
                                             kod);
    if (procitano.find("No module named") != std::string::npos)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_EQ(0, kod) << procitano;
    EXPECT_EQ(std::to_string(pre.size()), procitano.substr(0, procitano.find_first_of("\r\n")));
}

TEST(StiloviSkripta, TheSeriesDialogsStyleButtonTakesTheStylePickedInTheStylesDialog)
{
    CScratchFolder folder;
    const std::filesystem::path f = folder.Path();
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                               f / "pozicije.dxf");
    ASSERT_EQ(1u, Stilovi(f / "pozicije.dxf", "S4KONSTSERIJAOSNOVA", "ASerija").size());
    int kod = -1;
    const std::string out = Pokreni(f,
                                    "OPEN pozicije.dxf\nEEdit\nselect all:S4KONSTSERIJAOSNOVA\ndialog 10005\n"
                                    "click 22008\ndialog 17012\nclick 17003\ncell 17062 1 1 \"Izabran\"\nok\n"
                                    "ok\nenter\nSAVEAS izabran.dxf\n",
                                    kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    const std::map<std::string, std::string> posle =
        Stilovi(f / "izabran.dxf", "S4KONSTSERIJAOSNOVA", "ASerija");
    ASSERT_EQ(1u, posle.size());
    EXPECT_EQ("Izabran", posle.begin()->second);
}
} // namespace StiloviSkriptaTests
