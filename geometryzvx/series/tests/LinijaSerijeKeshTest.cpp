/*
 * Checks what CLinijaSerije::NapuniKesh puts into a drawing cache for a line on its own, without
 * an area. StraightLine runs a table: each Slucaj gives the line's division, height and sparse
 * bars, then the kind and offsets of the fill, and holds the expected cache arrays as text.
 * OutlineOfSlantedBars covers bars that are not square to the line, where an offset and the shift
 * it causes along the line differ.
 */
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/tests/KeshTekst.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace LinijaSerijeKeshTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;
using namespace KeshTekst;

struct Slucaj
{
    char const* opis;
    // Segment starts as fractions of the line: 0.4 on a length of 10 is x = 4, which gives the
    // ranges [0,4][4,10].
    std::vector<double> pocetci;
    // Bars per segment with both ends counted: 4 bars on [4,10] stand 6 / 3 = 2 apart, at 4, 6, 8
    // and 10.
    std::vector<int> komada;
    double visina;
    EtipSerije vrsta;
    double ofs[4];
    int redak;
    std::vector<int> indeksi; // sparse bars of the last segment, which then does not own its start bar
    // With a height the end bars are frames. Without one, ticks of 0.5 to each side mark the ends
    // and carry -1 in place of a segment number; in the sparse plan case these ticks are listed
    // among the bars instead. A bar shared by two segments is listed once, as 1,0 at x = 4.
    char const* okviri;
    char const* sipke;
    // In the sparse case the second segment has bars at 4, 6, 8 and 10, and index 2 picks x = 8;
    // the other three go to sipke. The first segment has no indices and gives 0, 2 and 4, so x = 4
    // appears in both strings.
    char const* retke;
    // The cross-section kind shows a bar as dots: one on the line, or with height 2 one at y = 0
    // and one at y = 2.
    char const* preseci;
    char const* retkiPreseci;
    // A side is listed when an offset moves or lengthens it: top 1 gives the top at y = 4 and both
    // end sides reaching up to it, but no bottom. A cross section without height gets just the
    // added piece of line, (-1,0)(0,0) for start 1, and nothing for start -1. The variable kinds
    // get no outline even with all four offsets at 1.
    char const* ofsetne;
    char const* opsezi;
    double ugaoSipki;
};

// A line from (0,0,0) to (10,0,0), its bars square to it.
TEST(LinijaSerijeKesh, StraightLine)
{
    const double p2 = kPi / 2;
    Slucaj const slucajevi[] = {
        {"plan, no height",
         {0},
         {5},
         0,
         eKonstSerijaUOsnovi,
         {0, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,-0.5)(0,0.5) -1,-1,0\n(10,-0.5)(10,0.5) -1,-1,0\n",
         "(0,-0.35)(0,0.35) (2.5,-0.35)(2.5,0.35) (5,-0.35)(5,0.35) (7.5,-0.35)(7.5,0.35) "
         "(10,-0.35)(10,0.35)",
         "",
         "",
         "",
         "",
         "[0,10]",
         p2},
        {"longitudinal, height 3",
         {0},
         {5},
         3,
         eKonstSerijaUPoduznomPreseku,
         {0, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(10,0)(10,3) 0,-1,0\n(0,3)(10,3) 0,-1,0\n",
         "(2.5,0)(2.5,3) (5,0)(5,3) (7.5,0)(7.5,3)",
         "",
         "",
         "",
         "",
         "[0,10]",
         p2},
        {"two segments",
         {0, 0.4},
         {3, 4},
         3,
         ePromSerijaUPoduznomPreseku,
         {0, 0, 0, 0},
         0,
         {},
         "(0,0)(4,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(0,3)(4,3) 0,-1,0\n"
         "(4,0)(10,0) 1,-1,0\n(4,0)(4,3) 1,0,0\n(10,0)(10,3) 1,-1,0\n(4,3)(10,3) 1,-1,0\n",
         "",
         "",
         "",
         "",
         "",
         "[0,4][4,10]",
         p2},
        {"sparse, start bar not owned",
         {0, 0.4},
         {3, 4},
         3,
         eKonstSerijaUPoduznomPreseku,
         {0, 0, 0, 0},
         1,
         {0, 2, 7, -1},
         "(0,0)(4,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(0,3)(4,3) 0,-1,0\n"
         "(4,0)(10,0) 1,-1,0\n(4,0)(4,3) 1,0,0\n(10,0)(10,3) 1,-1,0\n(4,3)(10,3) 1,-1,0\n",
         // The first segment shows all its bars in sparse display; of the second, bar 0 is not
         // its own and the indices 7 and -1 are none of its bars.
         "(4,0)(4,3) (6,0)(6,3) (10,0)(10,3)",
         "(0,0)(0,3) (2,0)(2,3) (4,0)(4,3) (8,0)(8,3)",
         "",
         "",
         "",
         "[0,4][4,10]",
         p2},
        {"cross section, height",
         {0},
         {3},
         2,
         eKonstSerijaUPoprecnomPreseku,
         {0, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,1\n(0,0)(0,2) 0,-1,0\n(10,0)(10,2) 0,-1,0\n(0,2)(10,2) 0,-1,1\n",
         "",
         "",
         "(0,0)(0,2)(5,0)(5,2)(10,0)(10,2)",
         "",
         "",
         "[0,10]",
         p2},
        {"longitudinal, offsets 0",
         {0},
         {2},
         3,
         eKonstSerijaUPoduznomPreseku,
         {0, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(10,0)(10,3) 0,-1,0\n(0,3)(10,3) 0,-1,0\n",
         "",
         "",
         "",
         "",
         "",
         "[0,10]",
         p2},
        {"longitudinal, top offset",
         {0},
         {2},
         3,
         eKonstSerijaUPoduznomPreseku,
         {0, 0, 1, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(10,0)(10,3) 0,-1,0\n(0,3)(10,3) 0,-1,0\n",
         "",
         "",
         "",
         "",
         "(0,4)(0,0) (10,4)(10,0) (0,4)(10,4)",
         "[0,10]",
         p2},
        {"longitudinal, all offsets",
         {0},
         {2},
         3,
         eKonstSerijaUPoduznomPreseku,
         {1, 2, 1, 0.5},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,0)(0,3) 0,-1,0\n(10,0)(10,3) 0,-1,0\n(0,3)(10,3) 0,-1,0\n",
         "",
         "",
         "",
         "",
         "(-1,4)(-1,-0.5) (12,4)(12,-0.5) (-1,4)(12,4) (-1,-0.5)(12,-0.5)",
         "[0,10]",
         p2},
        {"cross section, start offset",
         {0},
         {2},
         0,
         eKonstSerijaUPoprecnomPreseku,
         {1, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,1\n(0,-0.5)(0,0.5) -1,-1,0\n(10,-0.5)(10,0.5) -1,-1,0\n",
         "",
         "",
         "(0,0)(10,0)",
         "",
         "(-1,0)(0,0)",
         "[0,10]",
         p2},
        {"cross section, negative offset",
         {0},
         {2},
         0,
         eKonstSerijaUPoprecnomPreseku,
         {-1, 0, 0, 0},
         0,
         {},
         "(0,0)(10,0) 0,-1,1\n(0,-0.5)(0,0.5) -1,-1,0\n(10,-0.5)(10,0.5) -1,-1,0\n",
         "",
         "",
         "(0,0)(10,0)",
         "",
         "",
         "[0,10]",
         p2},
        {"variable in plan",
         {0},
         {3},
         0,
         ePromSerijaUOsnovi,
         {1, 1, 1, 1},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,-0.5)(0,0.5) -1,-1,0\n(10,-0.5)(10,0.5) -1,-1,0\n",
         "",
         "",
         "",
         "",
         "",
         "[0,10]",
         p2},
        {"variable in section with height",
         {0},
         {3},
         2,
         ePromSerijaUPoduznomPreseku,
         {1, 1, 1, 1},
         0,
         {},
         "(0,0)(10,0) 0,-1,0\n(0,0)(0,2) 0,-1,0\n(10,0)(10,2) 0,-1,0\n(0,2)(10,2) 0,-1,0\n",
         "",
         "",
         "",
         "",
         "",
         "[0,10]",
         p2},
        {"sparse plan ticks",
         {0},
         {3},
         0,
         eKonstSerijaUOsnovi,
         {0, 0, 0, 0},
         1,
         {1},
         "(0,0)(10,0) 0,-1,0\n",
         "(0,-0.5)(0,0.5) (10,-0.5)(10,0.5) (0,-0.35)(0,0.35) (10,-0.35)(10,0.35)",
         "(5,-0.5)(5,0.5) (5,-0.35)(5,0.35)",
         "",
         "",
         "",
         "[0,10]",
         p2},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CLinijaSerije l = Prava(10);
        Podeli(l, s.pocetci, s.komada);
        if (s.visina > 0)
        {
            // The point stands straight above the line's end at (10,0), so the bars get a height
            // and stay at pi/2.
            ASSERT_EQ(1, l.OdrediVisinuPrekoTacke(CTacka(10, s.visina, 0), tol, 0));
        }
        // A reference into the line itself: the flag and the indices set below must be in l before
        // NapuniKesh reads them.
        OCArray<CSegmentLinijeSerije>& segmenti = LinijaSerijeStanje::Segmenti(l);
        CSegmentLinijeSerije& poslednji = segmenti[segmenti.GetUpperBound()];
        if (!s.indeksi.empty())
        {
            poslednji.SetPripadaPocSipka(0);
            CArray<int> a;
            for (int i : s.indeksi)
                a.Add(i);
            poslednji.PostaviNizIndeksovZaRedakPrikaz(a);
        }
        CKeshZaCrtanjeLinijeSerije k;
        // A leftover bar: the cases that expect no sparse bars pass only if the fill empties this
        // array first.
        k.m_nizRetkihSipki.Add(CDuz2d());
        l.NapuniKesh(k, s.vrsta, s.ofs[0], s.ofs[1], s.ofs[2], s.ofs[3], tol, s.redak);
        EXPECT_EQ(s.okviri, Okviri(k));
        EXPECT_EQ(s.sipke, Duzi(k.m_nizSipki));
        EXPECT_EQ(s.retke, Duzi(k.m_nizRetkihSipki));
        EXPECT_EQ(s.preseci, Tacke(k.m_nizPreseka));
        EXPECT_EQ(s.retkiPreseci, Tacke(k.m_nizRetkihPreseka));
        EXPECT_EQ(s.ofsetne, Ofsetne(k));
        EXPECT_EQ(s.opsezi, Opsezi(k));
        EXPECT_NEAR(s.ugaoSipki, k.m_dUgaoSipki, 1e-12);
        EXPECT_EQ(0, k.m_bRadijalno);
        EXPECT_EQ("(0,0)(10,0)", Tacka(k.m_OsnovnaDuz.GetTeme1()) + Tacka(k.m_OsnovnaDuz.GetTeme2()));
    }
}

// The outline keeps its distance from the first bar square to the slanted bars; with the bars
// along the line there is no parallelogram around them.
TEST(LinijaSerijeKesh, OutlineOfSlantedBars)
{
    CLinijaSerije kosa = Prava(10);
    ASSERT_EQ(1, kosa.OdrediVisinuPrekoTacke(CTacka(14, 3, 0), tol, 0));
    CKeshZaCrtanjeLinijeSerije kesh;
    kosa.NapuniKesh(kesh, eKonstSerijaUPoduznomPreseku, 0.6, 0, 0, 0, tol, 0);
    // The bars run 4 along and 3 up, so they are 5 long. A distance of 0.6 square to them is 0.6 /
    // (3/5) = 1 along the line, which moves the first bar (0,0)(4,3) to (-1,0)(3,3). The end side
    // has offset 0 and is not listed.
    EXPECT_EQ("(3,3)(-1,0) (3,3)(14,3) (-1,0)(10,0)", Ofsetne(kesh));
    EXPECT_NEAR(std::atan2(3.0, 4.0), kesh.m_dUgaoSipki, 1e-12);

    CLinijaSerije l = Prava(10);
    ASSERT_EQ(1, l.OdrediVisinuPrekoTacke(CTacka(10, 3, 0), tol, 0));
    // The height is set first and the angle then overwritten directly. At angle 0 no shift along
    // the line gives a distance square to the bars, so offsets of 1 on all sides still yield no
    // outline.
    LinijaSerijeStanje::Ugao(l, 0.0);
    CKeshZaCrtanjeLinijeSerije k;
    l.NapuniKesh(k, eKonstSerijaUPoduznomPreseku, 1, 1, 1, 1, tol, 0);
    EXPECT_EQ(0, k.m_nizOfsetnihLinija.GetSize());
    EXPECT_EQ(0.0, k.m_dUgaoSipki);
}
} // namespace

} // namespace LinijaSerijeKeshTests
