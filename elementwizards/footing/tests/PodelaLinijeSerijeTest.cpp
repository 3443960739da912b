// Cutting a series line of three segments into separate series lines: along an axis per
// segment, and by runs of equal bar names with a segment per change of spacing.
#include "elementwizards/footing/PodelaLinijeSerije.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace PodelaLinijeSerijeTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// From (10, 5) along x (or, turned, along y) 300 long, 40 high, cut at 100 and 200 with the
// spacings given (0: no bars on the segment).
CLinijaSerije Izvor(std::initializer_list<double> razmaci, bool uzY = false)
{
    CLinijaSerije l;
    const CTacka A(10, 5, 0), B = uzY ? CTacka(10, 305, 0) : CTacka(310, 5, 0);
    EXPECT_TRUE(l.SetDuz(CDuz(A, B), CVektor::zVektor, tol));
    EXPECT_TRUE(l.SetDuzinaVisine(40, eKonstSerijaUOsnovi, tol));
    CArray<double, double> podela;
    podela.Add(1.0 / 3);
    podela.Add(2.0 / 3);
    l.NapraviPodeluSegmenata(podela, tol);
    int i = 0;
    for (double r : razmaci)
    {
        if (r > 0)
            EXPECT_TRUE(l.SetRazmakNaSegmentu(i, r)) << i;
        else
            EXPECT_TRUE(l.SetBrojKomadaNaSegmentu(i, 0)) << i;
        ++i;
    }
    return l;
}

OCArray<CString> Nazivi(std::initializer_list<const wchar_t*> n)
{
    OCArray<CString> a;
    for (const wchar_t* s : n)
        a.Add(CString(s));
    return a;
}

struct SLinija
{
    double x0, y0, x1, y1;
    // Counts and spacings of its segments.
    std::vector<std::pair<int, double>> segmenti;
};

void Ocekuj(const std::vector<SLinija>& ocekivano, const OCArray<CLinijaSerije>& linije)
{
    ASSERT_EQ(ocekivano.size(), (size_t)linije.GetSize());
    for (size_t i = 0; i < ocekivano.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CLinijaSerije& l = linije[(int)i];
        const CPoliLinija3d& p = l.GetPoli3d();
        const CTacka a = p.GetCvor(0), b = p.GetCvor(p.BrojCvorova() - 1);
        EXPECT_NEAR(ocekivano[i].x0, a.GetX(), 1e-6);
        EXPECT_NEAR(ocekivano[i].y0, a.GetY(), 1e-6);
        EXPECT_NEAR(ocekivano[i].x1, b.GetX(), 1e-6);
        EXPECT_NEAR(ocekivano[i].y1, b.GetY(), 1e-6);
        EXPECT_NEAR(40, l.GetDuzinaVisine(), 1e-9);
        ASSERT_EQ(ocekivano[i].segmenti.size(), (size_t)l.GetSegmenteLS().GetSize());
        for (size_t s = 0; s < ocekivano[i].segmenti.size(); ++s)
        {
            EXPECT_EQ(ocekivano[i].segmenti[s].first, l.GetSegmenteLS()[(int)s].GetBrojKomada()) << s;
            EXPECT_NEAR(ocekivano[i].segmenti[s].second, l.GetSegmenteLS()[(int)s].GetRazmak(), 1e-9) << s;
        }
    }
}
} // namespace

// Bars of the source (10, 5)-(310, 5): with spacings 10, 20, 25 the first segment owns both its
// end bars (10 to 110), the others not their first: 130 to 210 and 235 to 310.
TEST(PodelaLinijeSerijeTest, RunsOfEqualNamesBecomeOneLine)
{
    struct Slucaj
    {
        const char* opis;
        std::initializer_list<double> razmaci;
        std::initializer_list<const wchar_t*> nazivi;
        std::vector<SLinija> linije;
    };
    const Slucaj slucajevi[] = {
        {"three names",
         {10, 20, 25},
         {L"a", L"b", L"c"},
         {{10, 5, 110, 5, {{11, 10}}}, {130, 5, 210, 5, {{5, 20}}}, {235, 5, 310, 5, {{4, 25}}}}},
        // The gap of 20 to the next bar joins the run: 10 to 210 in one spacing.
        {"equal names and spacings",
         {20, 20, 25},
         {L"a", L"a", L"b"},
         {{10, 5, 210, 5, {{11, 20}}}, {235, 5, 310, 5, {{4, 25}}}}},
        // The second segment takes its own spacing and the gap before it.
        {"equal names, other spacings",
         {10, 20, 25},
         {L"a", L"a", L"b"},
         {{10, 5, 210, 5, {{11, 10}, {6, 20}}}, {235, 5, 310, 5, {{4, 25}}}}},
        {"all one name", {10, 20, 25}, {L"a", L"a", L"a"}, {{10, 5, 310, 5, {{11, 10}, {6, 20}, {5, 25}}}}},
        // The middle segment without bars is left out; the last (owning its first bar, 210) joins
        // the first over the gap, in the same spacing.
        {"empty segment skipped", {10, 0, 10}, {L"a", L"a", L"a"}, {{10, 5, 310, 5, {{31, 10}}}}},
        {"empty segment between names",
         {10, 0, 10},
         {L"a", L"a", L"b"},
         {{10, 5, 110, 5, {{11, 10}}}, {210, 5, 310, 5, {{11, 10}}}}},
        // Too few names: the segments without one stand alone. With equal spacings the shared bar
        // at 110 goes to the later segment.
        {"missing names",
         {20, 20, 25},
         {L"a"},
         {{10, 5, 90, 5, {{5, 20}}}, {110, 5, 210, 5, {{6, 20}}}, {235, 5, 310, 5, {{4, 25}}}}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        OCArray<CLinijaSerije> linije;
        linije.Add(CLinijaSerije());
        SplitSeriesLineBySegments(Izvor(c.razmaci), Nazivi(c.nazivi), linije);
        Ocekuj(c.linije, linije);
    }
}

TEST(PodelaLinijeSerijeTest, AlongAnAxisOneLinePerSegment)
{
    for (bool izvorPoY : {false, true})
        for (bool poY : {false, true})
        {
            SCOPED_TRACE(testing::Message() << izvorPoY << poY);
            OCArray<CLinijaSerije> linije;
            SplitSeriesLineAlongAxis(Izvor({10, 0, 25}, izvorPoY), poY, linije);
            // From the source's first node, the empty middle segment left out; the last segment
            // owns its first bar then.
            auto tacka = [&](double t) { return poY ? std::pair{10.0, 5 + t} : std::pair{10 + t, 5.0}; };
            const auto [a0, b0] = tacka(0);
            const auto [a1, b1] = tacka(100);
            const auto [a2, b2] = tacka(200);
            const auto [a3, b3] = tacka(300);
            Ocekuj({{a0, b0, a1, b1, {{11, 10}}}, {a2, b2, a3, b3, {{5, 25}}}}, linije);
        }
}
} // namespace PodelaLinijeSerijeTests
