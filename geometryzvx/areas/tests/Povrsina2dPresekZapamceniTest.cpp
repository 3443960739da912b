// The pieces that cuts leave inside areas with holes, against the answers stored in
// tests/data/PreseciSaPoliLinijom.txt: every piece's nodes and arc points, to the last bit, and
// the touch points, in order.
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Povrsina2dPresekZapamceniTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A slab 11 n long and 20 wide with a row of n openings 4 by 4 along y 8 .. 12.
CPovrsina2d RedOtvora(int n)
{
    std::vector<CPoliLinija2d> rupe;
    // Opening i spans x 3.5 + 11 i .. 7.5 + 11 i, which leaves 3.5 of solid slab at either end and
    // 7 between neighbours. With n = 9 the last opening is 91.5 .. 95.5 in a slab of 99.
    for (int i = 0; i < n; i++)
        rupe.push_back(Pravougaonik(3.5 + 11.0 * i, 8, 7.5 + 11.0 * i, 12));
    return Oblast(Pravougaonik(0, 0, 11.0 * n, 20), rupe);
}

// A hole 4 .. 6 by 4 .. 6 whose right side bulges out to x 7, and one with a hollow top.
CPovrsina2d SaLucnimRupama()
{
    // Both holes are built segment by segment, each starting at the end of the one before, and the
    // last returns to the first point to close the contour.
    CPoliLinija2d ispupcena(CDuz2d(CTacka2d(4, 4), CTacka2d(6, 4)), tol);
    // A half circle about (6, 5) of radius 1, so the line x = 7 meets it in the single point (7,
    // 5).
    ispupcena.DodajSegment(Luk(CTacka2d(6, 4), CTacka2d(7, 5), CTacka2d(6, 6)), tol, false);
    ispupcena.DodajSegment(CDuz2d(CTacka2d(6, 6), CTacka2d(4, 6)), tol, false);
    ispupcena.DodajSegment(CDuz2d(CTacka2d(4, 6), CTacka2d(4, 4)), tol, false);
    CPoliLinija2d udubljena(CDuz2d(CTacka2d(12, 4), CTacka2d(16, 4)), tol);
    udubljena.DodajSegment(CDuz2d(CTacka2d(16, 4), CTacka2d(16, 7)), tol, false);
    // Dips from y 7 at the corners to y 6 in the middle, on a circle about (14, 8.5) of radius
    // 2.5; the line y = 6 therefore only grazes it.
    udubljena.DodajSegment(Luk(CTacka2d(16, 7), CTacka2d(14, 6), CTacka2d(12, 7)), tol, false);
    udubljena.DodajSegment(CDuz2d(CTacka2d(12, 7), CTacka2d(12, 4)), tol, false);
    return Oblast(Pravougaonik(0, 0, 20, 10), {ispupcena, udubljena});
}

CPoliLinija2d LukPaLinije()
{
    // An arc about (5, 2.5) of radius 6.5 with its top at y 9. In the row of openings it passes
    // through the first one by its sides, at about (3.5, 8.82) and (7.5, 8.5), so the pieces left
    // have arcs cut short.
    CPoliLinija2d p(Luk(CTacka2d(-1, 5), CTacka2d(5, 9), CTacka2d(11, 5)), tol);
    p.DodajSegment(CDuz2d(CTacka2d(11, 5), CTacka2d(21, 5)), tol, false);
    return p;
}

struct Slucaj
{
    const char* ime;
    // A maker rather than an area: the test calls it once per case and uses the result for both
    // boundary settings.
    std::function<CPovrsina2d()> oblast;
    CPoliLinija2d linija;
};

// The order is bound to the stored file, which is read line by line: each case takes two lines,
// without the boundary and then with it, so these 23 cases need 46. A case added, moved or renamed
// here needs the same change there.
std::vector<Slucaj> Slucajevi()
{
    // The inner lambda copies n, because it is called after red has returned and its parameter is
    // gone.
    auto red = [](int n) { return [n] { return RedOtvora(n); }; };
    return {
        {"row 1 across", red(1), Linije({{-1, 10}, {12, 10}})},
        {"row 3 across", red(3), Linije({{-1, 10}, {34, 10}})},
        {"row 9 across", red(9), Linije({{-1, 10}, {100, 10}})},
        {"row 9 across, reversed", red(9), Linije({{100, 10}, {-1, 10}})},
        {"row 9 inside only", red(9), Linije({{2, 10}, {97, 10}})},
        {"row 9 ending in an opening", red(9), Linije({{2, 10}, {60, 10}})},
        {"row 9 along the openings' bottoms", red(9), Linije({{-1, 8}, {100, 8}})},
        {"row 9 along the openings' tops", red(9), Linije({{-1, 12}, {100, 12}})},
        {"row 9 touching the openings' corners", red(9), Linije({{3.5, -1}, {3.5, 21}})},
        {"row 9 through corners", red(9), Linije({{1.5, 6}, {9.5, 14}})},
        {"row 9 diagonal", red(9), Linije({{-1, 0}, {100, 20}})},
        {"row 9 zigzag", red(9),
         Linije({{-1, 10}, {20, 10}, {20, 0}, {40, 10}, {40, 30}, {60, 9}, {100, 11}})},
        {"row 9 along the slab's edge", red(9), Linije({{-1, 0}, {100, 0}})},
        {"row 9 along the slab's edge, inside", red(9), Linije({{10, 0}, {30, 0}})},
        {"row 9 missing everything", red(9), Linije({{-1, 30}, {100, 30}})},
        {"row 9 outside within the extents", red(9), Linije({{20, 25}, {20, 40}})},
        {"row 9 between the openings", red(9), Linije({{9.25, -1}, {9.25, 21}})},
        {"row 9 an arc across", red(9), LukPaLinije()},
        {"arcs across", SaLucnimRupama, Linije({{-1, 5}, {21, 5}})},
        {"arcs at the hollow's bottom", SaLucnimRupama, Linije({{-1, 6}, {21, 6}})},
        {"arcs at the bulge's tip", SaLucnimRupama, Linije({{7, -1}, {7, 11}})},
        {"arcs along the top", SaLucnimRupama, Linije({{-1, 7}, {21, 7}})},
        {"arcs, an arc cut", SaLucnimRupama, LukPaLinije()},
    };
}

std::string Broj(double v)
{
    char s[40];
    // Seventeen significant digits tell any two different doubles apart, so comparing the texts
    // amounts to comparing the numbers exactly. The longest such text has 24 characters and fits
    // the buffer.
    std::snprintf(s, sizeof s, "%.17g", v);
    return s;
}

std::string Tacka(CTacka2d const& p)
{
    return Broj(p.GetX()) + "," + Broj(p.GetY());
}

// The pieces, each its nodes with an arc point after an arc's end, then the touch points.
std::string Ishod(CPovrsina2d const& oblast, CPoliLinija2d const& linija, bool saIvicom)
{
    OCArray<CPoliLinija2d> delovi;
    OCArray<CTacka2d> tacke;
    oblast.PresekSaPoliLinijom(linija, delovi, tol, saIvicom, &tacke);
    // The count comes first, then a bar before each piece. The line across a single opening leaves
    // x 0 .. 3.5 and 7.5 .. 11, so its text starts with 2.
    std::string s = std::to_string(delovi.GetSize());
    for (int i = 0; i < delovi.GetSize(); i++)
    {
        CPoliLinija2d const& d = delovi[i];
        s += " |";
        for (int k = 0; k < d.BrojCvorova(); k++)
        {
            s += " " + Tacka(d.GetCvor(k));
            CTacka2d m;
            // Segment k - 1 ends at node k, and node 0 ends none. Without the point on the arc, an
            // arc and a straight segment between the same nodes would read alike.
            if (k > 0 && d.GetTackaSaLukaOdSegmenta(k - 1, m)) s += " (" + Tacka(m) + ")";
        }
    }
    // Written even when no touch point follows, so that points can't be mistaken for nodes of the
    // last piece.
    s += " ;";
    for (int i = 0; i < tacke.GetSize(); i++)
        s += " " + Tacka(tacke[i]);
    return s;
}
} // namespace

TEST(Povrsina2dPresek, ZapamceniDeloviPreseka)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "geometryzvx/areas/tests/data/PreseciSaPoliLinijom.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> zapamceni;
    // Blank lines and those starting with # are left out, so comments in the data don't shift the
    // pairing of lines and cases.
    for (std::string linija; std::getline(in, linija);)
        if (!linija.empty() && linija[0] != '#') zapamceni.push_back(linija);
    size_t red = 0;
    for (auto const& s : Slucajevi())
    {
        const CPovrsina2d oblast = s.oblast();
        for (bool saIvicom : {false, true})
        {
            const std::string ime = std::string(s.ime) + (saIvicom ? ", with the boundary" : "");
            // The name is part of the compared text, so a line paired with the wrong case fails
            // even if the pieces happen to agree.
            const std::string sada = ime + ": " + Ishod(oblast, s.linija, saIvicom);
            // Stops the test before reading past the end when too few lines are stored; a plain
            // difference below lets the remaining cases run.
            ASSERT_LT(red, zapamceni.size()) << ime;
            EXPECT_EQ(zapamceni[red], sada);
            red++;
        }
    }
    // Catches the opposite: stored lines left over after the last case.
    EXPECT_EQ(red, zapamceni.size());
}

} // namespace Povrsina2dPresekZapamceniTests
