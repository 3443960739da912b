// The letters of varying laws, their bar groups and the text lines under a bar sketch.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KarikiranaZakoniTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// A law of type 1 is a list of entries, in which a negative number is a header that opens a bar
// group of that many values: {-2, 10, 20, -3, 30, 40, 50} holds a group of two and a group of
// three. Second values are matched by position, headers included, which is why the tests' second
// lists start with a 0 under the header. Where the second list runs out, 0 is stored.
SZakonPromene Lista(std::initializer_list<double> vrednosti, std::initializer_list<double> druge = {})
{
    SZakonPromene z;
    z.m_nTip = 1;
    std::vector<double> d(druge);
    int i = 0;
    for (double v : vrednosti)
    {
        const double druga = i < static_cast<int>(d.size()) ? d[i] : 0;
        // The third number is ten times the second, so the expected text shows which of the two
        // was taken: 3, 4 or 30, 40.
        z.m_arrDuzineSeg.Add(SDuzinaSeg(v, druga, druga * 10));
        ++i;
    }
    return z;
}

// Takes the law by value, so the shared kA stays unchanged. Row 1 holds the second quantity as
// from, to and step.
SZakonPromene SaDrugom(SZakonPromene z, double od, double doo, double korak)
{
    z.m_dVrednosti[1][0] = od;
    z.m_dVrednosti[1][1] = doo;
    z.m_dVrednosti[1][2] = korak;
    return z;
}

// The first three vary and get letters; kK has a single value and counts as a constant, which gets
// none.
const SZakonPromene kA(100, 200, 10), kB(1, 2, 1), kC(5, 9, 2), kK(7.0);

CArray<SZakonPromene> Niz(const std::vector<SZakonPromene>& v)
{
    CArray<SZakonPromene> a;
    for (const SZakonPromene& z : v)
        a.Add(z);
    return a;
}

// Letters go by first appearance, and a constant or empty law takes none: for kA, kK, kB, kA, kC
// the numbers are 0, -1, 1, 0, 2, so the constant leaves no gap in the letters.
TEST(KarikiranaZakoniTest, EqualLawsShareTheLetterOfTheFirst)
{
    const struct
    {
        std::vector<SZakonPromene> zakoni;
        std::vector<int> slova;
    } slucajevi[] = {{{kA, kB, kA, kC}, {0, 1, 0, 2}},
                     {{kA, kK, kB, kA, kC}, {0, -1, 1, 0, 2}},
                     {{kK, kK}, {-1, -1}},
                     {{kA, kA, kA}, {0, 0, 0}},
                     {{kB, kA, kB, kA}, {0, 1, 0, 1}},
                     {{SZakonPromene(), kA}, {-1, 0}},
                     {{}, {}}};
    for (const auto& c : slucajevi)
    {
        const ClKarikiranaSipka::CTabelaZakona t(Niz(c.zakoni));
        for (size_t j = 0; j < c.slova.size(); ++j)
        {
            EXPECT_EQ(c.slova[j], t.DajZakon(static_cast<int>(j))) << j;
            EXPECT_EQ(c.slova[j] >= 0 ? 1 : 0, t.ImaZakon(static_cast<int>(j)));
        }
        // An index one past the last law, or below 0, is answered with -1. For the empty array
        // that first index is 0.
        EXPECT_EQ(-1, t.DajZakon(static_cast<int>(c.slova.size())));
        EXPECT_EQ(-1, t.DajZakon(-1));
        // None of these laws is a list with headers, so there is one bar group, even without laws.
        EXPECT_EQ(1, t.BrojGrupa());
    }
}

enum EOblik
{
    eLinija,
    eKrug,
    e3D,
    eSpirala
};

// EXPECT is used because ASSERT can't stand in a function that returns a value, so a shape that
// fails to build is reported and the test goes on. The default shape is a flat corner of 40 by 30;
// e3D adds a last piece that leaves the plane.
ClGePolyline3d Oblik(EOblik oblik)
{
    CGeometrijaSipke g;
    switch (oblik)
    {
    case eKrug:
        EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
        break;
    case eSpirala:
        EXPECT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
        break;
    case e3D:
        g = CGeometrijaSipke(
            Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 30, 0), CTacka(40, 30, 20)}));
        break;
    default:
        g = CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(40, 30, 0)}));
    }
    return ClGePolyline3d(g);
}

// Five evenly spaced values become a range, four are still listed. Order doesn't matter: 1, 3, 2,
// 4, 5 is a range. An equal sum isn't enough: 1, 1, 5, 3, 5 also adds up to 15 but is listed. With
// groups of two and three bars, the linear law from 100 to 200 is divided in proportion, at 100 +
// 100 * 2 / 5 = 140, and both groups show that limit.
TEST(KarikiranaZakoniTest, TextLinesShowEveryLetterOncePerBarGroup)
{
    // A case names just the fields that differ from the defaults. In the expected lines $1$ and
    // $2$ open a bar group, and # marks a further line of the same group or a wrapped list.
    const struct
    {
        const char* naziv;
        std::vector<SZakonPromene> zakoni;
        EOblik oblik = eLinija;
        double preklop = 0;
        int ponavljanja = 1;
        int sveVrednosti = 0;
        int radijalno = 1;
        // Line length in characters. With 20, the text "a = 1001, 1003, " takes 16 and the next
        // value would make it 22, so that value starts a new line.
        int maxDuzina = 60;
        std::vector<std::wstring> linije;
    } slucajevi[] = {
        {.naziv = "linear without headers", .zakoni = {kA, kK}, .linije = {L"a = 100 - 200 da = 10"}},
        {.naziv = "letters once each",
         .zakoni = {kA, kB, kA, kC},
         .linije = {L"a = 100 - 200 da = 10", L"b = 1 - 2 db = 1", L"c = 5 - 9 dc = 2"}},
        {.naziv = "constant laws only", .zakoni = {kK, kK}, .ponavljanja = 3, .linije = {}},
        {.naziv = "repeat count with a letter",
         .zakoni = {kA},
         .ponavljanja = 3,
         .linije = {L"3 x :", L"a = 100 - 200 da = 10"}},
        {.naziv = "four even values are listed",
         .zakoni = {Lista({-4, 10, 20, 30, 40})},
         .linije = {L"a = 10, 20, 30, 40"}},
        {.naziv = "five even values are a range",
         .zakoni = {Lista({-5, 10, 20, 30, 40, 50})},
         .linije = {L"a = 10 - 50 da = 10"}},
        {.naziv = "unsorted progression is a range",
         .zakoni = {Lista({-5, 1, 3, 2, 4, 5})},
         .linije = {L"a = 1 - 5 da = 1"}},
        {.naziv = "sum alone is no progression",
         .zakoni = {Lista({-5, 1, 1, 5, 3, 5})},
         .linije = {L"a = 1, 1, 5, 3, 5"}},
        {.naziv = "all values of an even list",
         .zakoni = {Lista({-5, 10, 20, 30, 40, 50})},
         .sveVrednosti = 1,
         .linije = {L"a = 10, 20, 30, 40, 50"}},
        {.naziv = "all values of a linear law",
         .zakoni = {[]
                    {
                        // A linear law that also carries its list of values: asking for all values
                        // must show 100, 150, 200 in place of the range.
                        SZakonPromene z(100, 200, 50);
                        for (double v : {-3.0, 100.0, 150.0, 200.0})
                            z.m_arrDuzineSeg.Add(SDuzinaSeg(v, 0, 0));
                        return z;
                    }()},
         .sveVrednosti = 1,
         .linije = {L"a = 100, 150, 200"}},
        {.naziv = "two bar groups",
         .zakoni = {Lista({-2, 10, 20, -3, 30, 40, 50}), kA},
         .linije = {L"$1$a = 10, 20", L"#b = 100 - 140 db = 10", L"$2$a = 30, 40, 50",
                    L"#b = 140 - 200 db = 10"}},
        {.naziv = "long lists wrap",
         .zakoni = {Lista({-8, 1001, 1003, 1002, 1010, 1020, 1030, 1040, 1050})},
         .maxDuzina = 20,
         .linije = {L"a = 1001, 1003, ", L"#1002, 1010, 1020, ", L"#1030, 1040, 1050"}},
        {.naziv = "second quantity, radial",
         .zakoni = {SaDrugom(kA, 5, 8, 1)},
         .linije = {L"lga = 100 - 200 dlga = 10", L"ra = 5 - 8 dra = 1"}},
        {.naziv = "second quantity, not radial",
         .zakoni = {SaDrugom(kA, 5, 8, 1)},
         .radijalno = 0,
         .linije = {L"lga = 100 - 200 dlga = 10", L"a = 5 - 8 da = 1"}},
        {.naziv = "second values of a list",
         .zakoni = {Lista({-2, 10, 20}, {0, 3, 4})},
         .radijalno = 0,
         .linije = {L"a = 10, 20", L"lga = 3, 4"}},
        {.naziv = "alternative second values when radial",
         .zakoni = {Lista({-2, 10, 20}, {0, 3, 4})},
         .linije = {L"a = 10, 20", L"lga = 30, 40"}},
        {.naziv = "3D view", .zakoni = {kK}, .oblik = e3D, .linije = {L"3D geometrija"}},
        {.naziv = "spiral lap",
         .zakoni = {kK},
         .oblik = eSpirala,
         .preklop = 25,
         .linije = {L"ukupan preklop nastavljanja = 25"}},
        {.naziv = "varying circle",
         .zakoni = {SZakonPromene(10, 20, 1), kK},
         .oblik = eKrug,
         .linije = {L"R = 10 - 20 dR = 1"}},
        {.naziv = "listed circle",
         .zakoni = {Lista({-2, 10, 12}), kK},
         .oblik = eKrug,
         .linije = {L"a = 10, 12"}},
        // Damaged laws: empty, overlong and beyond-the-entries groups.
        {.naziv = "all headers 0",
         .zakoni = {Lista({0, 0, 0}), kA},
         .linije = {L"a = 0, 0", L"b = 100 - 200 db = 10"}},
        {.naziv = "group longer than the entries", .zakoni = {Lista({-5, 1, 2})}, .linije = {L"a = 1, 2"}},
        {.naziv = "group beyond a list's entries",
         .zakoni = {Lista({-3, 1, 2, 3}), Lista({7})},
         .linije = {L"a = 1, 2, 3"}},
        {.naziv = "second group beyond a list",
         .zakoni = {Lista({-1, 1, -1, 2}), Lista({-1, 5})},
         .linije = {L"$1$a = 1", L"#b = 5", L"$2$a = 2"}},
        {.naziv = "huge and broken headers",
         .zakoni = {Lista({-1e12, -2, 4, 6}), kK},
         .linije = {L"a = 4, 6"}},
    };
    for (const auto& c : slucajevi)
    {
        ClKarikiranaSipka s;
        const CArray<SZakonPromene> zakoni = Niz(c.zakoni);
        s.SetPolylineWithLaws(Oblik(c.oblik), zakoni, 0, 0, 0, 0, 0, 0, c.preklop, c.oblik == e3D);
        s.SetRepeatCount(c.ponavljanja);
        ASSERT_EQ(1, s.Layout(nullptr, 100, 1, nullptr, 1, 0, 0, c.sveVrednosti, c.radijalno, 0, 0));
        // The values as they are: no display unit.
        s.GetRaster().m_metersPerUnit = 1;
        // The units are set after the layout and before the text is built, so the numbers in the
        // lines are those of the laws.
        s.GetRaster().m_unit = CComplexUnit();
        // The letters come from the laws as the sketch holds them, not from the case's own array.
        const ClKarikiranaSipka::CTabelaZakona tabela(s.GetLaws());
        s.BuildTextLines(nullptr, tabela, c.maxDuzina, nullptr);
        std::vector<std::wstring> linije;
        for (int i = 0; i < s.GetTextLines().GetSize(); ++i)
            linije.emplace_back(s.GetTextLines()[i].GetString());
        // Compares the whole list, so a missing, repeated or left-over line fails as well as a
        // wrong one.
        EXPECT_EQ(c.linije, linije) << c.naziv;
    }
}

TEST(KarikiranaZakoniTest, LinesOfALetterOutsideTheTableAreEmpty)
{
    const ClKarikiranaSipka::CTabelaZakona t(Niz({kA}));
    CXYRaster raster;
    raster.m_metersPerUnit = 1;
    CStringArray glavne, druge;
    // A stale line and a stale 1 go in first: a refused call has to clear its results, not just
    // leave them alone.
    glavne.Add(L"x");
    int imaDruge = 1;
    // The pairs are bar group and letter. The table has one of both, so 0, 0 is the sole valid
    // pair; the four here step outside it on either side.
    for (const auto& [grupa, zakon] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    {
        t.FormatLawLines(0, grupa, zakon, 40, glavne, druge, imaDruge, 0, raster, 0, 1);
        EXPECT_EQ(0, glavne.GetSize());
        EXPECT_EQ(0, druge.GetSize());
        EXPECT_EQ(0, imaDruge);
    }
    t.FormatLawLines(0, 0, 0, 40, glavne, druge, imaDruge, 0, raster, 0, 1);
    ASSERT_EQ(1, glavne.GetSize());
    EXPECT_EQ(CString(L"a = 100 - 200 da = 10"), glavne[0]);
    // The second lines run parallel to the main ones: a law without second values still adds an
    // entry, an empty one, and the flag stays 0.
    ASSERT_EQ(1, druge.GetSize());
    EXPECT_TRUE(druge[0].IsEmpty());
    EXPECT_EQ(0, imaDruge);
    (void)tol;
}
} // namespace
} // namespace KarikiranaZakoniTests
