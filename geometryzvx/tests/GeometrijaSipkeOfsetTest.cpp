/*
 * Checks how offsetting a bar shape by a list of distances refuses bad calls. A wrong number of
 * distances returns 0 and leaves the shape as it was, while a shape of another type ends the
 * process through an assertion that is also written to a log.
 */
#include "coresvc/Assert.h"
#include "coresvc/tests/ScratchFolder.h"
#include "geometryzvx/GeometrijaSipke.h"
#include "geometryzvx/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
CArray<double, double> Ofseti(int n)
{
    CArray<double, double> a;
    for (int i = 0; i < n; i++)
        a.Add(0.5);
    return a;
}

TEST(GeometrijaSipkeOfset, WrongCountOfDistances)
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0), CTacka(0, 3, 0)}));
    // The text dump stands in for the whole state, so a partial edit before the refusal would show
    // up.
    const CString pre = g.Dump();
    for (int n : {0, 2, 4})
    {
        EXPECT_EQ(0, g.OfsetPolilinije(Ofseti(n), 0, 0, 0)) << n;
        EXPECT_EQ(pre, g.Dump()) << n;
    }
}

std::string Procitaj(std::filesystem::path const& put)
{
    // A file that cannot be opened yields an empty string, which then fails the searches made on
    // it.
    std::ifstream f(put);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(GeometrijaSipkeOfsetDeathTest, OnlyPolylineBars)
{
    const CScratchFolder folder;
    CGeometrijaSipke krug = Krug(10, 5);
    // The call runs in a child process, so the test itself survives the exit and can read the log
    // left on disk. The pattern is a regular expression, hence the escaped parentheses; the
    // searches below use plain text.
    EXPECT_EXIT(krug.OfsetPolilinije(Ofseti(2), 0, 0, 0), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(m_tip == tgsPoli\\)");
    const std::string log = Procitaj(folder.Path() / "s4error.log");
    EXPECT_NE(log.find("##### BEGINING OF STACK DUMP"), std::string::npos) << log;
    EXPECT_NE(log.find("ASSERT(m_tip == tgsPoli)\nFILE: GeometrijaSipke\n"), std::string::npos) << log;
}
} // namespace
