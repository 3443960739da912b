// Secondary places of a row spread over the gaps between its primary places, the free places
// filled from the pieces left, and the bars of a circular stirrup or a spiral laid on a circle.
#include "cmdsections/engine/Pravac.h"
#include "cmdsections/engine/SusediSegmenta.h"
#include "PresekFixture.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace PravacSekundarnaMestaTests
{
namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

// The arc about c of radius r from angle a to angle b in degrees (b < a: clockwise).
CLuk Luk(CTacka c, double r, double a, double b)
{
    auto na = [&](double u)
    {
        const double x = u * std::numbers::pi / 180;
        return c + CVektor(r * std::cos(x), r * std::sin(x), 0);
    };
    int err = 0;
    CLuk l(na(a), na((a + b) / 2), na(b), err);
    EXPECT_EQ(0, err);
    return l;
}

// A full circle from angle a, counter-clockwise or not, as two arcs.
CPoliLinija3d Krug(CTacka c, double r, bool ccw, double a = 0)
{
    const double d = ccw ? 180 : -180;
    CPoliLinija3d p;
    p.DodajSegment(Luk(c, r, a, a + d), TPL_KRAJ, 0, CToler::gDefltTol);
    p.DodajSegment(Luk(c, r, a + d, a + 2 * d), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

::testing::AssertionResult Blizu(const CTacka& o, const CTacka& s, double tol = 1e-9)
{
    if (std::fabs(o.GetX() - s.GetX()) < tol && std::fabs(o.GetY() - s.GetY()) < tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << o.GetX() << ", " << o.GetY() << "), got ("
                                         << s.GetX() << ", " << s.GetY() << ")";
}

// The bars of the places as letters from 'A', '-' for an empty place.
std::string Sipke(const CPravac& r)
{
    std::string s;
    for (int i = 0; i < r.DajNizPodatakaTacaka().GetSize(); ++i)
    {
        const int b = r.DajNizPodatakaTacaka()[i].m_nSipka;
        s += b < 0 ? '-' : char('A' + b);
    }
    return s;
}

class PravacSekundarnaMestaTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_fi16 = Sipka(Pozicija(L"B500B", L"16"));
        m_fi12 = Sipka(m_pozicija);
    }

    CId Sipka(const CId& pozicija) { return U(pozicija, 0, new CSipka); }

    // A row at the level whose places lie on the points with bar 0 (Ø16) and the pieces left
    // of its bars.
    CPravac Red(double nivo, const std::vector<CTacka>& tacke, const std::vector<int>& komadi, int tip = 1)
    {
        CPravac r;
        r.m_dNivo = nivo;
        for (size_t k = 0; k < komadi.size(); ++k)
        {
            r.m_nizSipki.Add(k == 0 ? m_fi16 : m_fi12);
            r.m_nizPreostalihKomada.Add(komadi[k]);
        }
        for (const CTacka& t : tacke)
        {
            CPrimarnaTacka p;
            p.m_nTip = tip;
            p.m_tacka = t;
            r.m_nizPrimarnihTacaka.Add(p);
            CPodaciTackePravca m;
            m.m_nSipka = 0;
            m.PostaviTipTacke(tip);
            m.PostaviTacku(t);
            m.PostaviPomerenuTacku(t);
            r.m_nizPodatakaTacaka.Add(m);
        }
        return r;
    }

    CId m_fi16;
    CId m_fi12;
};

TEST_F(PravacSekundarnaMestaTest, BarsStillToLayGoToTheGapsInProportionToTheirWidths)
{
    const CGabarit stremeni(T(0, -5), T(40, 5));
    const struct
    {
        const char* ime;
        std::vector<CTacka> primarne;
        int komada;
        CGabarit gabarit;
        std::vector<double> x;
        std::string tipovi;
    } slucajevi[] = {
        // Shares 0.25 and 0.75: 0.75, 0.375, then 0.25 against 0.25, which the later gap wins.
        {"three gaps' worth into the wide gap",
         {T(0, 7), T(10, 7), T(40, 7)},
         3,
         stremeni,
         {0, 10, 17.5, 25, 32.5, 40},
         "114441"},
        // Then 0.25 against 0.1875 to the narrow gap, 0.125 against 0.1875 to the wide one.
        {"five pieces",
         {T(0, 7), T(10, 7), T(40, 7)},
         5,
         stremeni,
         {0, 5, 10, 16, 22, 28, 34, 40},
         "14144441"},
        // Far edge 0: v = (-15, 0, 0) / 4, and the list reversed to run left to right.
        {"beside one place, towards the far edge", {T(30, 7)}, 3, stremeni, {18.75, 22.5, 26.25, 30}, "4441"},
        {"beside one place left of the middle", {T(10, 7)}, 1, stremeni, {10, 17.5}, "14"},
        // No width: g = 10 Ø16, v = (8, 0, 0) / 2.
        {"no stirrup width", {T(30, 7)}, 1, CGabarit(T(30, 0), T(30, 0)), {30, 34}, "14"},
        // Gaps without width share alike: the later one first.
        {"all at one X", {T(10, 0), T(10, 7), T(10, 14)}, 3, stremeni, {10, 10, 10, 10, 10, 10}, "141441"},
        {"no pieces left", {T(0, 7), T(10, 7)}, 0, stremeni, {0, 10}, "11"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPravac r = Red(5, s.primarne, {s.komada});
        r.NalazenjeIPopunjavanjeSekundarnihTacaka(s.gabarit);
        const auto& mesta = r.DajNizPodatakaTacaka();
        ASSERT_EQ((int)s.x.size(), mesta.GetSize());
        std::string tipovi;
        for (int i = 0; i < mesta.GetSize(); ++i)
        {
            tipovi += char('0' + mesta[i].DajTipTacke());
            EXPECT_NEAR(s.x[i], mesta[i].DajTacku().GetX(), 1e-9) << i;
            EXPECT_TRUE(Blizu(mesta[i].DajTacku(), mesta[i].DajPomerenuTacku())) << i;
            if (mesta[i].DajTipTacke() == 4)
            {
                EXPECT_EQ(5, mesta[i].DajTacku().GetY()) << i; // the level
            }
            EXPECT_EQ(0, mesta[i].m_nSipka) << i; // every place holds the bar
        }
        EXPECT_EQ(s.tipovi, tipovi);
        EXPECT_EQ(0, r.m_nizPreostalihKomada[0]);
    }
}

TEST_F(PravacSekundarnaMestaTest, TheMovedCornersOfTheStirrupRowTakeTwoSecondaryPlacesThatMoveOffTheSide)
{
    // The corner bars of the Ø8 stirrup (0,0) - (24,44) moved into its bends; two pieces of Ø16 left.
    CPravac r = Red(0, {T(1.434, 1.434), T(22.566, 1.434)}, {2});
    r.NalazenjeIPopunjavanjeSekundarnihTacaka(CGabarit(T(0, 0), T(24, 44)));
    ASSERT_EQ(4, r.DajNizPodatakaTacaka().GetSize());
    EXPECT_EQ("AAAA", Sipke(r));
    EXPECT_TRUE(Blizu(T(8.478, 0), r.DajNizPodatakaTacaka()[1].DajTacku()));
    EXPECT_TRUE(Blizu(T(15.522, 0), r.DajNizPodatakaTacaka()[2].DajTacku()));
    CPravac::Poligoni prave;
    prave.Add(Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)}));
    CPravac::Precnici fi;
    fi.Add(0.8);
    r.PomeranjeSekundarnihTacaka(prave, fi, CToler::gDefltTol, -1);
    EXPECT_TRUE(Blizu(T(8.478, 1.2), r.DajNizPodatakaTacaka()[1].DajTacku()));
    EXPECT_TRUE(Blizu(T(15.522, 1.2), r.DajNizPodatakaTacaka()[2].DajTacku()));
}

TEST_F(PravacSekundarnaMestaTest, AnObliqueRowPutsItsNewPlacesOnItsSecondLine)
{
    CPravac r = Red(0, {T(0, 0), T(10, 10)}, {1});
    CTransform2d t;
    t.Rotiraj(CTacka2d(0, 0), -std::numbers::pi / 4);
    r.PostaviKosiPravac(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 10)), CDuz2d(CTacka2d(0, 2), CTacka2d(10, 12)),
                        t);
    r.NalazenjeIPopunjavanjeSekundarnihTacaka(CGabarit(T(0, 0), T(10, 10)));
    ASSERT_EQ(3, r.DajNizPodatakaTacaka().GetSize());
    // (5, 5) projected onto the line y = x + 2.
    EXPECT_TRUE(Blizu(T(4, 6), r.DajNizPodatakaTacaka()[1].DajTacku()));
    EXPECT_EQ(4, r.DajNizPodatakaTacaka()[1].DajTipTacke());
}

// A row copied, by construction or over another row, is the row: its level, offsets, bars and
// oblique lines, so it fills the same places.
TEST_F(PravacSekundarnaMestaTest, ACopiedRowIsTheRow)
{
    CPravac r = Red(3, {T(0, 0), T(10, 10)}, {1});
    r.m_dPomeraj = 1.5;
    r.m_dPomak = 2.5;
    CTransform2d t;
    t.Rotiraj(CTacka2d(0, 0), -std::numbers::pi / 4);
    r.PostaviKosiPravac(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 10)), CDuz2d(CTacka2d(0, 2), CTacka2d(10, 12)),
                        t);
    CPravac preko = Red(7, {T(1, 1)}, {2, 3});
    preko = r;
    for (CPravac kopija : {CPravac(r), preko})
    {
        EXPECT_EQ(3, kopija.m_dNivo);
        EXPECT_EQ(1.5, kopija.m_dPomeraj);
        EXPECT_EQ(2.5, kopija.m_dPomak);
        EXPECT_EQ(1, kopija.m_bKos);
        EXPECT_EQ(1, kopija.m_nizSipki.GetSize());
        EXPECT_EQ(1, kopija.m_nizPreostalihKomada.GetSize());
        kopija.NalazenjeIPopunjavanjeSekundarnihTacaka(CGabarit(T(0, 0), T(10, 10)));
        ASSERT_EQ(3, kopija.DajNizPodatakaTacaka().GetSize());
        EXPECT_TRUE(Blizu(T(4, 6), kopija.DajNizPodatakaTacaka()[1].DajTacku()));
    }
}

TEST_F(PravacSekundarnaMestaTest, FreePlacesAreFilledPairsFromBothEndsFirst)
{
    const struct
    {
        std::vector<int> komadi;
        int mesta;
        std::string raspored;
    } slucajevi[] = {
        {{4, 2}, 6, "ABAABA"},
        {{1, 1}, 2, "AB"},
        {{3}, 3, "AAA"},
        {{1, 1, 1}, 3, "ACB"},
        {{1}, 3, "A--"},
        {{5}, 2, "AA"},
        {{0, 2}, 0, ""},
        // Pairs from both ends go round until no bar has two pieces left, only then singles.
        {{4, 3}, 7, "ABABABA"},
        {{6, 1}, 6, "AAAAAA"},
        {{2, 2, 2}, 6, "ABCCBA"},
        {{2, 1, 1}, 5, "AB-CA"},
        // A bar without pieces between two with one is passed over.
        {{1, 0, 1}, 2, "AC"},
        {{0, 3, 0, 1}, 5, "BB-DB"},
    };
    for (const auto& s : slucajevi)
    {
        CPravac r = Red(0, {}, s.komadi);
        for (int i = 0; i < s.mesta; ++i)
            r.m_nizPodatakaTacaka.Add(CPodaciTackePravca());
        r.PopuniSlobodnaMesta();
        EXPECT_EQ(s.raspored, Sipke(r)) << s.raspored;
    }
}

TEST_F(PravacSekundarnaMestaTest, BarsOnACircleAreInterleavedAndSpacedEvenly)
{
    const CPoliLinija3d nista;
    const OCArray<int> bezMape;
    const struct
    {
        std::vector<int> komadi;
        std::string raspored;
    } redosledi[] = {
        {{4, 2}, "AABAAB"}, {{3, 2}, "AABAB"}, {{2, 4}, "ABBABB"},
        {{0, 3}, "BBB"},    {{1, 1}, "AB"},    {{0, 0}, ""},
    };
    for (const auto& s : redosledi)
    {
        CPravac r = Red(0, {}, s.komadi);
        r.RasporediTackeNaKrugu(Krug(T(0, 0), 15, true), nista, bezMape, 0.8, 0, 0, 1, CToler::gDefltTol);
        EXPECT_EQ(s.raspored, Sipke(r));
        EXPECT_EQ(s.komadi[0], r.m_nizPreostalihKomada[0]); // the pieces left stay
    }

    // A spiral of radius 15, Ø8, six Ø16: ρ = 15 - 1.2, from angle 0.
    CPravac r = Red(0, {}, {6});
    r.RasporediTackeNaKrugu(Krug(T(0, 0), 15, false), nista, bezMape, 0.8, 0, 1, 1, CToler::gDefltTol);
    const double y = 13.8 * std::sqrt(3.0) / 2;
    const CTacka spirala[] = {T(13.8, 0), T(6.9, y), T(-6.9, y), T(-13.8, 0), T(-6.9, -y), T(6.9, -y)};
    ASSERT_EQ(6, r.DajNizPodatakaTacaka().GetSize());
    for (int j = 0; j < 6; ++j)
    {
        EXPECT_TRUE(Blizu(spirala[j], r.DajNizPodatakaTacaka()[j].DajTacku())) << j;
        EXPECT_EQ(4, r.DajNizPodatakaTacaka()[j].DajTipTacke());
    }
    EXPECT_NEAR(11.951, y, 5e-4);

    // A bar thicker than the circle lies at its centre.
    CPravac debela = Red(0, {}, {1});
    debela.RasporediTackeNaKrugu(Krug(T(3, 4), 1, true), nista, bezMape, 0.8, 0, 0, 1, CToler::gDefltTol);
    EXPECT_TRUE(Blizu(T(3, 4), debela.DajNizPodatakaTacaka()[0].DajTacku()));
}

TEST_F(PravacSekundarnaMestaTest, ACircularStirrupStartsHalfItsLapOnOrInsideItsStartHook)
{
    // Radius 12, lap 6: φ0 = 3 / 12, negated for a circle that runs counter-clockwise.
    const double rho = 12 - 1.2;
    const OCArray<int> bezMape;
    for (bool ccw : {false, true})
    {
        CPravac r = Red(0, {}, {4});
        r.RasporediTackeNaKrugu(Krug(T(0, 0), 12, ccw), CPoliLinija3d(), bezMape, 0.8, 6, 1, 0,
                                CToler::gDefltTol);
        const double fi0 = ccw ? -0.25 : 0.25;
        for (int j = 0; j < 4; ++j)
        {
            const double u = fi0 + j * std::numbers::pi / 2;
            EXPECT_TRUE(
                Blizu(T(rho * std::cos(u), rho * std::sin(u)), r.DajNizPodatakaTacaka()[j].DajTacku()))
                << ccw << j;
        }
    }

    // The start hook's bend: a quarter about (10, 2) of radius 2 with its middle at 135°. The
    // first bar lies f from the middle towards the centre, the others follow from its angle.
    CPoliLinija3d savijena;
    savijena.DodajSegment(CDuz(T(14, 6), T(10, 4)), TPL_KRAJ, 0, CToler::gDefltTol);
    savijena.DodajSegment(Luk(T(10, 2), 2, 90, 180), TPL_KRAJ, 0, CToler::gDefltTol);
    // The same bend first, the hook's leg after it.
    CPoliLinija3d savijenaOdLuka;
    savijenaOdLuka.DodajSegment(Luk(T(10, 2), 2, 90, 180), TPL_KRAJ, 0, CToler::gDefltTol);
    savijenaOdLuka.DodajSegment(CDuz(T(8, 2), T(8, -2)), TPL_KRAJ, 0, CToler::gDefltTol);
    const double s = std::numbers::sqrt2 / 2;
    const CTacka uKuki = T(10 - 2 * s, 2 + 2 * s) + CVektor(s, -s, 0) * 1.2;
    const double ugao = std::atan2(uKuki.GetY(), uKuki.GetX());
    const struct
    {
        const char* ime;
        const CPoliLinija3d& savijena;
        std::vector<int> mapa;
        int kuka, spirala;
        bool uKuki;
    } slucajevi[] = {
        {"the bend is the second segment", savijena, {-3, -4, 0}, 1, 0, true},
        {"the bend is the second and last entry of the map", savijena, {-3, -4}, 1, 0, true},
        {"the bend is the first segment", savijenaOdLuka, {-4, -3, 0}, 1, 0, true},
        {"the bend comes from the straight stirrup", savijena, {-3, 0}, 1, 0, false},
        {"the first arc from the stirrup, the second added but straight",
         savijenaOdLuka,
         {0, -3},
         1,
         0,
         false},
        {"without the hook flag", savijena, {-3, -4, 0}, 0, 0, false},
        {"a spiral", savijena, {-3, -4, 0}, 1, 1, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        OCArray<int> mapa;
        for (int m : c.mapa)
            mapa.Add(m);
        CPravac r = Red(0, {}, {4});
        r.RasporediTackeNaKrugu(Krug(T(0, 0), 12, false), c.savijena, mapa, 0.8, 6, c.kuka, c.spirala,
                                CToler::gDefltTol);
        const double fi0 = c.uKuki ? ugao : 0.25;
        const auto& mesta = r.DajNizPodatakaTacaka();
        EXPECT_TRUE(
            Blizu(c.uKuki ? uKuki : T(rho * std::cos(fi0), rho * std::sin(fi0)), mesta[0].DajTacku()));
        const double u = fi0 + std::numbers::pi / 2;
        EXPECT_TRUE(Blizu(T(rho * std::cos(u), rho * std::sin(u)), mesta[1].DajTacku()));
    }
}

// A stirrup bar moved off its side: towards an arc's centre where the stirrup turns that way,
// away from it where the next (else the previous) leg turns the other way; a straight side by
// the normal it is given.
TEST(SusediSegmenta, ABarMovesOffAnArcSideTheWayTheStirrupTurns)
{
    double const k = std::sqrt(0.5);
    // A quarter arc about (20, 10) from (20, 0) to (30, 10), counter-clockwise.
    CLuk const ugao = Luk(T(20, 10), 10, -90, 0);
    CLuk const nazad = Luk(T(20, 10), 10, 0, -90);
    auto poli = [](std::vector<std::pair<CTacka, CLuk const*>> const& delovi, CTacka kraj)
    {
        CPoliLinija3d p;
        for (size_t i = 0; i < delovi.size(); ++i)
        {
            CTacka const sledeca = i + 1 < delovi.size() ? delovi[i + 1].first : kraj;
            if (delovi[i].second)
                p.DodajSegment(*delovi[i].second, TPL_KRAJ, 0, CToler::gDefltTol);
            else
                p.DodajSegment(CDuz(delovi[i].first, sledeca), TPL_KRAJ, 0, CToler::gDefltTol);
        }
        return p;
    };
    auto gore = [](const CVektor&, const SSusediSegmenta&, const CToler&, CVektor& n)
    {
        n = CVektor(0, 1, 0);
        return true;
    };
    auto nema = [](const CVektor&, const SSusediSegmenta&, const CToler&, CVektor&) { return false; };
    CTacka const naLuku = T(20 + 10 * k, 10 - 10 * k);
    CTacka const unutra = T(20 + 8 * k, 10 - 8 * k);
    CTacka const spolja = T(20 + 12 * k, 10 - 12 * k);
    struct
    {
        char const* ime;
        CPoliLinija3d stremen;
        int segment;
        CTacka p;
        SSusediSegmenta::NormalaDuzi normala;
        bool ima;
        CTacka ocekivana;
    } const slucajevi[] = {
        {"closed, counter-clockwise",
         poli({{T(0, 0), nullptr},
               {T(20, 0), &ugao},
               {T(30, 10), nullptr},
               {T(30, 30), nullptr},
               {T(0, 30), nullptr}},
              T(0, 0)),
         1, naLuku, nema, true, unutra},
        {"closed, clockwise",
         poli({{T(0, 0), nullptr},
               {T(0, 30), nullptr},
               {T(30, 30), nullptr},
               {T(30, 10), &nazad},
               {T(20, 0), nullptr}},
              T(0, 0)),
         3, naLuku, nema, true, unutra},
        {"the last arc of an open one", poli({{T(0, 0), nullptr}, {T(20, 0), &ugao}}, T(30, 10)), 1, naLuku,
         nema, true, unutra},
        {"the next leg turns away", poli({{T(20, 0), &ugao}, {T(30, 10), nullptr}}, T(40, 10)), 0, naLuku,
         nema, true, spolja},
        {"an arc alone", poli({{T(20, 0), &ugao}}, T(30, 10)), 0, naLuku, nema, true, unutra},
        {"a straight side", poli({{T(0, 0), nullptr}, {T(20, 0), &ugao}}, T(30, 10)), 0, T(10, 0), gore, true,
         T(10, 2)},
        {"a straight side without a normal", poli({{T(0, 0), nullptr}, {T(20, 0), &ugao}}, T(30, 10)), 0,
         T(10, 0), nema, false, T(10, 0)},
    };
    for (auto const& c : slucajevi)
    {
        CTacka p = c.p;
        EXPECT_EQ(c.ima,
                  SSusediSegmenta::PomeriOdStrane(p, c.stremen, c.segment, 2, CToler::gDefltTol, c.normala))
            << c.ime;
        EXPECT_TRUE(Blizu(c.ocekivana, p)) << c.ime;
    }
}
} // namespace
} // namespace PravacSekundarnaMestaTests
