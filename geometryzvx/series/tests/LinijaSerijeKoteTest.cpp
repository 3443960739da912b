/*
 * Checks the figures a series line hands over for its dimension label, and the record that holds
 * an intermediate dimension. Podaci fills a new label record from a line; the tests change
 * division, angle, bar counts and ownership flags, then read back counts, spacings and covered
 * length. The remaining tests cover the default values of both records and the copying of the
 * intermediate one.
 */
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeKoteTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CGeometrijskiPodaciZaKotiranjeSerije Podaci(CLinijaSerije const& l)
{
    CGeometrijskiPodaciZaKotiranjeSerije p;
    l.DajGeometrijskePodatkeZaKotiranja(p);
    return p;
}

TEST(LinijaSerijeKote, LabelNumbersOfADefaultLine)
{
    const CGeometrijskiPodaciZaKotiranjeSerije p = Podaci(Prava(100));
    EXPECT_EQ(2, p.m_nUkupnoSipki);
    EXPECT_EQ(std::vector<double>{10.0}, Niz(p.m_nizRazmaka));
    EXPECT_EQ(std::vector<int>{2}, Niz(p.m_nizBrojaSipki));
    EXPECT_NEAR(100.0, p.m_dDuzina, 1e-9);

    // Slanted bars cover less than the line: the label takes the covered length.
    CLinijaSerije kosa = Prava(100);
    // The covered length is measured square to the bars: 100 * sin(30 degrees) = 50.
    LinijaSerijeStanje::Ugao(kosa, kPi / 6);
    EXPECT_NEAR(50.0, Podaci(kosa).m_dDuzina, 1e-9);
}

TEST(LinijaSerijeKote, LabelCountsLeaveOutBarsOfOthers)
{
    // Three segments of 4, 2 and 5 pieces; the middle one owns neither end bar.
    CLinijaSerije l = Prava(100);
    Podeli(l, {0.0, 0.3, 0.5}, {4, 2, 5});
    ASSERT_EQ(1, l.SetRazmakNaSegmentu(2, 12.5));
    OCArray<CSegmentLinijeSerije>& s = LinijaSerijeStanje::Segmenti(l);
    // 3u marks both end bars as the segment's own, 0 neither. Each end bar not owned is taken off
    // the count: 4 - 0, 2 - 2 and 5 - 0 give 4, 0 and 5, in total 9.
    LinijaSerijeStanje::Zastavice(s[0], 3u);
    LinijaSerijeStanje::Zastavice(s[1], 0);
    LinijaSerijeStanje::Zastavice(s[2], 3u);
    CGeometrijskiPodaciZaKotiranjeSerije p = Podaci(l);
    EXPECT_EQ((std::vector<int>{4, 0, 5}), Niz(p.m_nizBrojaSipki));
    EXPECT_EQ(9, p.m_nUkupnoSipki);
    EXPECT_EQ(12.5, p.m_nizRazmaka[2]);

    // A zero-piece segment counts nothing, whatever its flags say.
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(1, 0));
    // The flags are set after the count and or-ed in, so the segment claims both end bars while
    // its other bits stay as they were.
    LinijaSerijeStanje::Zastavice(s[1], LinijaSerijeStanje::Zastavice(s[1]) | 3u);
    p = Podaci(l);
    EXPECT_EQ(0, p.m_nizBrojaSipki[1]);
    EXPECT_EQ(p.m_nizBrojaSipki[0] + p.m_nizBrojaSipki[2], p.m_nUkupnoSipki);

    // A record filled again holds the new line only.
    p = Podaci(Prava(100));
    EXPECT_EQ(1, p.m_nizBrojaSipki.GetSize());
    EXPECT_EQ(2, p.m_nUkupnoSipki);
}

TEST(LinijaSerijeKote, LabelCountOfACircleLeavesOutTheClosingBar)
{
    CLinijaSerije krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), CVektor(0, 0, 1), tol));
    LinijaSerijeStanje::Komada(LinijaSerijeStanje::Segmenti(krug)[0], 5);
    const CGeometrijskiPodaciZaKotiranjeSerije p = Podaci(krug);
    // On a closed line the fifth bar falls on the first, so 5 pieces count as 4 bars.
    EXPECT_EQ(4, p.m_nUkupnoSipki);
    EXPECT_EQ(std::vector<int>{4}, Niz(p.m_nizBrojaSipki));

    // Two segments: only the last loses the bar it shares with the start.
    Podeli(krug, {0.0, 0.5}, {5, 5});
    EXPECT_EQ((std::vector<int>{5, 4}), Niz(Podaci(krug).m_nizBrojaSipki));
}

TEST(LinijaSerijeKote, FreshRecords)
{
    const CGeometrijskiPodaciZaKotiranjeSerije g;
    // No measured length is -1, so a record that was never filled can be told from a filled one.
    EXPECT_EQ(-1.0, g.m_dDuzina);
    EXPECT_EQ(0, g.m_nUkupnoSipki);
    EXPECT_EQ(0, g.m_nizRazmaka.GetSize());
    EXPECT_EQ(0, g.m_nizBrojaSipki.GetSize());

    const CPodaciMedjukoteSerije m;
    EXPECT_EQ(1.0, m.m_dRazmak);
    EXPECT_EQ(0, m.m_nBrojSipki);
    EXPECT_EQ(0.0, m.m_dDuzinaSegmenta);
    EXPECT_EQ(1, m.m_bDodatni);
    EXPECT_EQ(0, m.m_GeometrijaSegmenta.BrojSegmenata());
}

TEST(LinijaSerijeKote, IntermediateRecordCopiesEveryMember)
{
    // Members of the same type get different values, so a copy that swaps two of them fails too.
    // Those whose defaults FreshRecords checks also differ from these defaults, so one left out of
    // the copy shows.
    CPodaciMedjukoteSerije a;
    a.m_TackaKote = CTacka(1, 2, 3);
    a.m_Normala = CVektor(0, 0, -1);
    a.m_PravacTeksta = CVektor(0, 1, 0);
    a.m_PravacSegmenta = CVektor(1, 0, 0);
    a.m_GeometrijaSegmenta = Prava(40).GetPoli3d();
    a.m_TackaNaSegmentu = CTacka(4, 5, 6);
    a.m_nDodatni1 = 7;
    a.m_nBrojSipki = 8;
    a.m_strDodatni1 = L"a";
    a.m_strDodatni2 = L"b";
    a.m_dDuzinaSegmenta = 9.5;
    a.m_strDodatni3 = L"c";
    a.m_nDodatni2 = 10;
    a.m_nDodatni3 = 11;
    a.m_dRazmak = 12.5;
    a.m_TackaSmeraVezneLinije = CTacka(7, 8, 9);
    a.m_strDodatni4 = L"d";
    a.m_strDodatni5 = L"e";
    a.m_bDodatni = 0;

    auto isti = [](CPodaciMedjukoteSerije const& x, CPodaciMedjukoteSerije const& y)
    {
        // A member added to the record has to be set above and compared here, or a copy that omits
        // it goes unnoticed.
        return x.m_TackaKote == y.m_TackaKote && x.m_Normala == y.m_Normala &&
               x.m_PravacTeksta == y.m_PravacTeksta && x.m_PravacSegmenta == y.m_PravacSegmenta &&
               x.m_GeometrijaSegmenta == y.m_GeometrijaSegmenta &&
               x.m_TackaNaSegmentu == y.m_TackaNaSegmentu && x.m_nDodatni1 == y.m_nDodatni1 &&
               x.m_nBrojSipki == y.m_nBrojSipki && x.m_strDodatni1 == y.m_strDodatni1 &&
               x.m_strDodatni2 == y.m_strDodatni2 && x.m_dDuzinaSegmenta == y.m_dDuzinaSegmenta &&
               x.m_strDodatni3 == y.m_strDodatni3 && x.m_nDodatni2 == y.m_nDodatni2 &&
               x.m_nDodatni3 == y.m_nDodatni3 && x.m_dRazmak == y.m_dRazmak &&
               x.m_TackaSmeraVezneLinije == y.m_TackaSmeraVezneLinije && x.m_strDodatni4 == y.m_strDodatni4 &&
               x.m_strDodatni5 == y.m_strDodatni5 && x.m_bDodatni == y.m_bDodatni;
    };
    const CPodaciMedjukoteSerije b(a);
    EXPECT_TRUE(isti(a, b));
    CPodaciMedjukoteSerije c;
    // Shows that isti can tell records apart: c still holds the defaults, and only the assignment
    // below makes it equal to a.
    EXPECT_FALSE(isti(a, c));
    c = a;
    EXPECT_TRUE(isti(a, c));
    OCArray<CPodaciMedjukoteSerije> niz;
    niz.Add(a);
    // Copying the array has to carry over the full contents of its elements, strings and geometry
    // included.
    OCArray<CPodaciMedjukoteSerije> kopija(niz);
    EXPECT_TRUE(isti(a, kopija[0]));
}
} // namespace

} // namespace LinijaSerijeKoteTests
