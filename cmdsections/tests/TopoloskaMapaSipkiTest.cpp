// The topological bar map: the template catalogue, recognition of stirrups in every
// orientation, the record it fills, the candidate rotations and the coordinate lists.
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace TopoloskaMapaTests
{
namespace
{
CToler const kTol;
double const kPi = std::numbers::pi;

// The angle is in radians and the axis passes through the origin. Without an axis given, the turn
// stays in the drawing plane.
CTransform Rotacija(double ugao, CVektor const& osa = CVektor(0, 0, 1))
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), osa, ugao);
    return t;
}

// Orientation o of eight: o % 4 quarter turns, mirrored in the x axis from 4 on.
CTransform Orijentacija(int o)
{
    CTransform t = Rotacija(kPi / 2 * (o % 4));
    // Half a turn about x takes (30, 50, 0) to (30, -50, 0). In the plane this is a mirror image,
    // yet it remains a pure rotation.
    if (o >= 4) t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), kPi);
    return t;
}

CPoliLinija3d Pravougaonik()
{
    // The first point is repeated to close the outline, giving four sides but five nodes.
    return Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0)});
}

// The copy in the array is transformed and p stays as it was, so one polyline can serve every
// orientation.
OCArray<CPoliLinija3d> Jedna(CPoliLinija3d const& p, CTransform const& t)
{
    OCArray<CPoliLinija3d> a;
    a.Add(p);
    a[0].Transformisi(t);
    return a;
}

CArray<double, double> Lista(std::vector<double> const& v)
{
    CArray<double, double> a;
    for (double x : v)
        a.Add(x);
    return a;
}

// The lines of template k in the grid X, Y chained into stirrup polylines.
OCArray<CPoliLinija3d> UzengijeSablona(int k, CArray<double, double> const& X,
                                       CArray<double, double> const& Y)
{
    // First reads all lines of the template at the given grid values, then joins those that share
    // an end. Each line goes into exactly one polyline; template lines that do not touch become
    // separate stirrups.
    CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
    std::vector<CDuz2d> linije;
    for (int i = 0; i < t.m_aLinije.GetSize(); ++i)
    {
        CDuz2d d;
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // an array, so this one is an EXPECT.
        EXPECT_TRUE(t.DajLiniju(i, X, Y, d, kTol));
        linije.push_back(d);
    }
    std::vector<bool> uzeta(linije.size(), false);
    OCArray<CPoliLinija3d> uzengije;
    for (size_t i = 0; i < linije.size(); ++i)
    {
        if (uzeta[i]) continue;
        uzeta[i] = true;
        // A chain starts with the first line not yet used and grows at its tail alone. The four
        // lines of a rectangle give five points, the last equal to the first.
        std::vector<CTacka2d> tacke{linije[i].GetTeme1(), linije[i].GetTeme2()};
        for (bool dalje = true; dalje;)
        {
            dalje = false;
            // Adding a point changes tacke.back(), so the search stops at once and starts over
            // from the first line. It ends when no unused line touches the tail.
            for (size_t j = 0; j < linije.size() && !dalje; ++j)
            {
                if (uzeta[j]) continue;
                for (int kraj = 0; kraj < 2 && !dalje; ++kraj)
                    if (linije[j].GetTeme(kraj).IsEqual(tacke.back(), kTol))
                    {
                        // The end numbered kraj meets the tail, so the opposite end becomes the
                        // new tail. This lets lines join whichever way they were drawn.
                        tacke.push_back(linije[j].GetTeme(1 - kraj));
                        uzeta[j] = dalje = true;
                    }
            }
        }
        CPoliLinija3d p;
        for (size_t n = 0; n + 1 < tacke.size(); ++n)
            p.DodajSegment(CDuz(CTacka(tacke[n]), CTacka(tacke[n + 1])), TPL_KRAJ, 0, kTol);
        uzengije.Add(p);
    }
    return uzengije;
}

// Finds a diagonal that runs on into the next square: up to the right for the rising kind, down to
// the right for the falling kind. Both squares must name the same line, since two different
// diagonals may meet at a corner.
bool ImaVisecelijskuDijagonalu(CTopoloskaMapaSipki const& t)
{
    for (int i = 0; i < t.m_nKolona; ++i)
        for (int j = 0; j < t.m_nVrsta; ++j)
        {
            auto const& o = t.Okce(i, j);
            // The neighbour's column and row are tested before Okce is called, so squares on the
            // border do not ask for one outside the grid.
            if (o.DijagGore() && i + 1 < t.m_nKolona && j + 1 < t.m_nVrsta &&
                t.Okce(i + 1, j + 1).GetLinijaDijagGore() == o.GetLinijaDijagGore())
                return true;
            if (o.DijagDole() && i + 1 < t.m_nKolona && j > 0 &&
                t.Okce(i + 1, j - 1).GetLinijaDijagDole() == o.GetLinijaDijagDole())
                return true;
        }
    return false;
}
} // namespace

TEST(TopoloskaMapaSipki, CatalogueHasTheTabledTrimmedGridsAndTurnsAndMirrorsBack)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    // The second call is deliberate: building again must leave 14 templates and not add another
    // 14.
    CTopoloskaMapaSipki::NapraviKatalog();
    ASSERT_EQ(14, gKatalogTopoloskihMapa.GetSize());
    std::pair<int, int> const velicine[] = {{2, 2}, {3, 2}, {3, 2}, {4, 4}, {4, 3}, {5, 4}, {4, 3},
                                            {3, 3}, {4, 3}, {5, 6}, {8, 3}, {6, 3}, {5, 3}, {6, 4}};
    std::set<int> saOplatom;
    for (int k = 0; k < 14; ++k)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
        EXPECT_EQ(velicine[k], std::make_pair(t.m_nKolona, t.m_nVrsta)) << k;
        if (t.m_bSaOplatom) saOplatom.insert(k);
        CTopoloskaMapaSipki m = t;
        CTopoloskaMapaSipki skracena = t;
        // The catalogue grids must already be trimmed, so trimming a copy changes nothing.
        skracena.Skrati();
        EXPECT_TRUE(skracena == t) << k;
        // Four quarter turns and, after them, two mirrorings must give back the same map. Both run
        // on the one copy m, so an error in the turns also shows in the second comparison.
        for (int i = 0; i < 4; ++i)
        {
            m.Rotiraj90();
        }
        EXPECT_TRUE(m == t) << k;
        m.Preslikaj();
        m.Preslikaj();
        EXPECT_TRUE(m == t) << k;
    }
    EXPECT_EQ((std::set<int>{5, 6, 9, 10, 11, 12}), saOplatom);
}

// The twin of a line is another line of its template whose twin it is in turn.
TEST(TopoloskaMapaSipki, TwinLinesOfTheCatalogueAreMutual)
{
    // Each test that reads the catalogue directly builds it first, so it also passes when run
    // alone.
    CTopoloskaMapaSipki::NapraviKatalog();
    // Counts the pairs seen, so the test cannot pass merely because no line names a twin.
    int blizanaca = 0;
    for (int k = 0; k < gKatalogTopoloskihMapa.GetSize(); ++k)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
        const int n = t.m_aLinije.GetSize();
        for (int a = 0; a < n; ++a)
        {
            const int b = t.m_aLinije[a].GetSimetricna();
            if (b < 0) continue;
            ++blizanaca;
            // Has to stop the test on failure, because b is used as an index two lines further
            // down.
            ASSERT_LT(b, n) << k << " " << a;
            EXPECT_NE(a, b) << k << " " << a;
            EXPECT_EQ(a, t.m_aLinije[b].GetSimetricna()) << k << " " << a;
        }
    }
    EXPECT_GT(blizanaca, 0);
}

// A line's start and end hang on another line of its template or on none (-1), and are marked
// dependent only then; a line without a twin names none (-1).
TEST(TopoloskaMapaSipki, DependentEndsOfTheCatalogueNameALineOfTheirTemplateOrNone)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    int zavisnih = 0;
    for (int k = 0; k < gKatalogTopoloskihMapa.GetSize(); ++k)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
        const int n = t.m_aLinije.GetSize();
        for (int a = 0; a < n; ++a)
        {
            CLinijaArm const& l = t.m_aLinije[a];
            // Start and end follow the same rules, so both run through one body as a pair of line
            // index and dependent flag.
            for (const auto& [z, zavisan] : {std::pair{l.GetZavisnaPocetak(), l.PocetakZavisan()},
                                             std::pair{l.GetZavisnaKraj(), l.KrajZavisan()}})
            {
                EXPECT_GE(z, -1) << k << " " << a;
                EXPECT_LT(z, n) << k << " " << a;
                EXPECT_NE(a, z) << k << " " << a;
                // The rule holds one way: a dependent end must name a line, but an end may name a
                // line without being marked dependent.
                EXPECT_TRUE(z >= 0 || !zavisan) << k << " " << a;
                // The flag adds 1 when set; a total of zero would mean that the rule above was
                // never put to the test.
                zavisnih += zavisan;
            }
            EXPECT_GE(l.GetSimetricna(), -1) << k << " " << a;
        }
    }
    EXPECT_GT(zavisnih, 0);
}

// The turns that bring each side of a polyline onto an axis, for a side in every quarter, one
// side alone (its smallest turn kept), sides in one direction counted once, a point side none.
TEST(TopoloskaMapaSipki, TurnsIntoTheAxesForSidesInEveryQuarter)
{
    // Gives the point at this angle and distance from the origin, so a side drawn from O to it has
    // that direction.
    auto smer = [](double stepeni, double duzina = 10)
    {
        const double a = stepeni * kPi / 180;
        return CTacka(duzina * std::cos(a), duzina * std::sin(a), 0);
    };
    const CTacka O(0, 0, 0);
    const struct
    {
        const char* ime;
        CPoliLinija3d poli;
        // Expected turns in degrees, ascending. For a side at 120, -30 brings it to 90 and 60
        // brings it to 180. For a side at -150 the values stay a full turn higher: -150 + 330 =
        // 180 and -150 + 420 = 270.
        std::vector<double> stepeni;
    } slucajevi[] = {
        {"first quarter", Poli({O, smer(30)}), {-30, 60}},
        {"along x", Poli({O, CTacka(10, 0, 0)}), {0, 90}},
        {"second quarter", Poli({O, smer(120)}), {-30, 60}},
        {"along y", Poli({O, CTacka(0, 10, 0)}), {0, 90}},
        {"third quarter", Poli({O, smer(-150)}), {330, 420}},
        {"fourth quarter", Poli({O, smer(-60)}), {-30, 60}},
        {"straight on", Poli({O, smer(30), smer(30, 25)}), {-30, 60}},
        {"two directions", Poli({O, smer(30), smer(30) + CVektor(smer(80))}), {-80, -30, 10, 60}},
        {"point side only", Poli({O, O}), {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        std::vector<double> uglovi;
        // A leftover value that must be gone afterwards: the point side expects an empty list, so
        // appending would fail there.
        uglovi.push_back(1);
        UgloviUOse(c.poli, uglovi, kTol);
        ASSERT_EQ(c.stepeni.size(), uglovi.size());
        for (size_t i = 0; i < uglovi.size(); ++i)
            EXPECT_NEAR(c.stepeni[i], uglovi[i] * 180 / kPi, 1e-9) << i;
    }
}

TEST(TopoloskaMapaSipki, LinesRebuildUpwardsOrRightwardsOnePastTheEntries)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    for (int k = 0; k < 14; ++k)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
        std::vector<double> x, y;
        // A grid of n columns has n + 1 boundaries, hence the <=. With unit steps the coordinates
        // of a line equal its grid indices.
        for (int i = 0; i <= t.m_nKolona; ++i)
            x.push_back(i);
        for (int j = 0; j <= t.m_nVrsta; ++j)
            y.push_back(j);
        CArray<double, double> const X = Lista(x), Y = Lista(y);
        for (int a = 0; a < t.m_aLinije.GetSize(); ++a)
        {
            CDuz2d d;
            ASSERT_TRUE(t.DajLiniju(a, X, Y, d, kTol)) << k << " " << a;
            CVektor2d const v = d.GetVektor();
            // Lines come back in one fixed direction: upwards, or to the right when level. A line
            // from (4, 1) to (2, 3) keeps its direction, since rising decides before left or
            // right.
            EXPECT_TRUE(v.GetY() > 0 || (v.GetY() == 0 && v.GetX() > 0)) << k << " " << a;
        }
        // The index one past the last line must be refused, not read.
        CDuz2d nema;
        EXPECT_FALSE(t.DajLiniju(t.m_aLinije.GetSize(), X, Y, nema, kTol)) << k;
    }
    // The template direction as the tables run From -> To.
    struct
    {
        int sablon, linija;
        CTacka2d od, doTacke;
    } const smerovi[] = {
        {0, 0, {0, 0}, {1, 0}},  {0, 2, {1, 1}, {0, 1}},  {0, 3, {0, 1}, {0, 0}},   {2, 1, {3, 0}, {2, 1}},
        {2, 3, {1, 1}, {0, 0}},  {5, 2, {4, 1}, {2, 3}},  {5, 4, {3, 4}, {2, 3}},   {9, 2, {2, 2}, {4, 4}},
        {9, 7, {2, 2}, {3, 1}},  {10, 1, {4, 0}, {6, 2}}, {13, 15, {2, 3}, {0, 3}}, {3, 5, {3, 0}, {3, 1}},
        {8, 12, {3, 2}, {2, 2}},
    };
    for (auto const& s : smerovi)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[s.sablon];
        std::vector<double> x, y;
        for (int i = 0; i <= t.m_nKolona; ++i)
            x.push_back(i);
        for (int j = 0; j <= t.m_nVrsta; ++j)
            y.push_back(j);
        CDuz2d d;
        ASSERT_TRUE(t.DajLiniju(s.linija, Lista(x), Lista(y), d, kTol));
        if (!t.m_aLinije[s.linija].SmerSablona()) d.Obrni();
        EXPECT_TRUE(d.GetTeme1().IsEqual(s.od, kTol) && d.GetTeme2().IsEqual(s.doTacke, kTol))
            << s.sablon << " " << s.linija;
    }
}

TEST(TopoloskaMapaSipki, EveryTemplateDrawnUnevenlyMatchesInAllEightOrientations)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    // Nine values, just enough for the widest template, which has 8 columns. A wider one would
    // need more values here.
    std::vector<double> const neravno{0, 17, 40, 52, 71, 99, 104, 130, 151};
    for (int k = 0; k < 14; ++k)
    {
        CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
        // A diagonal over several squares needs its grid points on it: even steps there.
        bool const ravno = ImaVisecelijskuDijagonalu(t);
        // With steps of 17 and 11 a diagonal over two squares passes exactly through (17, 11).
        // With 17 and then 23 across it would miss the grid point between them.
        std::vector<double> x, y;
        for (int i = 0; i <= t.m_nKolona; ++i)
            x.push_back(ravno ? 17.0 * i : neravno[i]);
        for (int j = 0; j <= t.m_nVrsta; ++j)
            y.push_back(ravno ? 11.0 * j : neravno[j] * 0.7);
        OCArray<CPoliLinija3d> const osnovne = UzengijeSablona(k, Lista(x), Lista(y));
        for (int o = 0; o < 8; ++o)
        {
            // Each orientation starts again from the untransformed stirrups, so turns do not add
            // up and rounding does not build up.
            OCArray<CPoliLinija3d> uzengije = osnovne;
            for (int i = 0; i < uzengije.GetSize(); ++i)
                uzengije[i].Transformisi(Orijentacija(o));
            CTopoloskaMapaSipki mapa;
            CRasporedSipkiPreseka r;
            ASSERT_TRUE(mapa.NapraviIPrepoznaj(uzengije, r, false, kTol)) << k << " " << o;
            // The template must be recognised as itself; matching a similar one earlier in the
            // catalogue would also be a failure.
            EXPECT_EQ(k, r.m_nTip) << k << " " << o;
            // Stops here if the counts differ, because the loop below takes every line of the
            // record for checking.
            ASSERT_EQ(t.m_aLinije.GetSize(), r.m_aLinije.GetSize());
            EXPECT_EQ(uzengije.GetSize(), r.m_aUzengije.GetSize());
            for (int i = 0; i < r.m_aLinije.GetSize(); ++i)
            {
                CLinijaArm const& l = r.m_aLinije[i];
                // Both ends are corners on the stirrups.
                for (int kraj = 0; kraj < 2; ++kraj)
                {
                    int const kk = kraj == 0 ? l.GetKrsticPocetka() : l.GetKrsticKraja();
                    ASSERT_GE(kk, 0);
                    CUgaoniKrstic const& x = r.m_aKrstici[kk];
                    CTacka const kraj3d(l.GetSegment()->GetTeme(kraj));
                    // A corner either is a node of its stirrup or has no node number. In the
                    // second case it lies somewhere along a segment, and both stirrups it names
                    // must pass through it.
                    if (x.GetCvor() >= 0)
                    {
                        EXPECT_TRUE(
                            r.m_aUzengije[x.GetUzengija()].GetCvor(x.GetCvor()).IsEqual(kraj3d, kTol));
                    }
                    else
                    {
                        // A straight run of several lines is one stirrup segment.
                        EXPECT_TRUE(r.m_aUzengije[x.GetUzengija()].PripadaTacka(kraj3d, kTol));
                        EXPECT_TRUE(r.m_aUzengije[x.GetUzengija2()].PripadaTacka(kraj3d, kTol));
                    }
                }
                // A dependency on a straight line gives the leg leaving this line's end.
                if (l.GetZavisnaPocetak() >= 0)
                {
                    ASSERT_NE(nullptr, l.GetKrakPre());
                    // Both legs are stored leading away from the line: the one before starts at
                    // the line's first point, the one after at its second. The shift of inner rows
                    // can thus read them the same way.
                    EXPECT_TRUE(l.GetKrakPre()->GetTeme1().IsEqual(l.GetSegment()->GetTeme1(), kTol));
                }
                if (l.GetZavisnaKraj() >= 0)
                {
                    ASSERT_NE(nullptr, l.GetKrakPosle());
                    EXPECT_TRUE(l.GetKrakPosle()->GetTeme1().IsEqual(l.GetSegment()->GetTeme2(), kTol));
                }
            }
        }
    }
}

// In a process that has not built the catalogue yet, the first recognition builds it.
TEST(TopoloskaMapaSipki, TheFirstRecognitionOfAProcessBuildsTheCatalogue)
{
    // In this style the child process runs the program anew, so an earlier test cannot have filled
    // its catalogue. Nothing before EXPECT_EXIT may build it either, because the child runs those
    // lines too.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the catalogue as a new process has it
    EXPECT_EXIT(
        {
            bool ok = gKatalogTopoloskihMapa.GetSize() == 0;
            CTopoloskaMapaSipki mapa;
            CRasporedSipkiPreseka r;
            ok = mapa.NapraviIPrepoznaj(Jedna(Pravougaonik(), Orijentacija(1)), r, false, kTol) &&
                 r.m_nTip == 0 && gKatalogTopoloskihMapa.GetSize() == 14 && ok;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TopoloskaMapaSipki, RectangleInAnyQuarterTurnIsTemplateZeroWithItsNodesAsCorners)
{
    for (int o = 0; o < 4; ++o)
    {
        CTopoloskaMapaSipki mapa;
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(mapa.NapraviIPrepoznaj(Jedna(Pravougaonik(), Orijentacija(o)), r, false, kTol)) << o;
        EXPECT_EQ(0, r.m_nTip);
        // A rectangle turned by a quarter is still an upright rectangle and fits the template
        // without turning, so the transform stays the identity for every o.
        EXPECT_TRUE(r.m_Transform.IsEqual(CTransform(), kTol));
        ASSERT_EQ(4, r.m_aKrstici.GetSize());
        std::set<int> cvorovi;
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(0, r.m_aKrstici[k].GetUzengija());
            // Node 4 repeats node 0 on the closed outline, and the remainder folds them together.
            // The set then shows that four different corners were found.
            cvorovi.insert(r.m_aKrstici[k].GetCvor() % 4);
        }
        EXPECT_EQ((std::set<int>{0, 1, 2, 3}), cvorovi);
        // The outline templates do not know the rectangle.
        CTopoloskaMapaSipki druga;
        CRasporedSipkiPreseka s;
        EXPECT_FALSE(druga.NapraviIPrepoznaj(Jedna(Pravougaonik(), Orijentacija(o)), s, true, kTol));
    }
}

TEST(TopoloskaMapaSipki, MirroredTemplateMatchesTurnedAboutXAndARequestedTemplateBindsOnlyMirrors)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    std::vector<double> x, y;
    // Template 12 is 5 columns by 3 rows, which takes 6 x values and 4 y values.
    for (int i = 0; i <= 5; ++i)
        x.push_back(17.0 * i);
    for (int j = 0; j <= 3; ++j)
        y.push_back(11.0 * j);
    // Template 12 has one sloped side: its mirror image is no turn of it.
    OCArray<CPoliLinija3d> const sablon = UzengijeSablona(12, Lista(x), Lista(y));
    auto okrenute = [&sablon](int o)
    {
        OCArray<CPoliLinija3d> u = sablon;
        for (int i = 0; i < u.GetSize(); ++i)
            u[i].Transformisi(Orijentacija(o));
        return u;
    };
    struct
    {
        int orijentacija;
        // The template asked for beforehand, -1 for none. Asking for 0 does not stop orientations
        // 0 and 1 from matching template 12, but it does stop the mirrored 4 and 5. Asking for 12
        // itself lets orientation 4 through.
        int trazeni;
        bool uspeh;
    } const slucajevi[] = {{0, -1, true}, {4, -1, true}, {1, -1, true}, {5, -1, true}, {6, -1, true},
                           {0, 0, true},  {1, 0, true},  {4, 0, false}, {5, 0, false}, {4, 12, true}};
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> const uzengije = okrenute(s.orijentacija);
        CTopoloskaMapaSipki mapa;
        CRasporedSipkiPreseka r;
        // The field is input and output: it holds the request before the call and the matched
        // template after it.
        r.m_nTip = s.trazeni;
        ASSERT_EQ(s.uspeh, mapa.NapraviIPrepoznaj(uzengije, r, true, kTol))
            << s.orijentacija << " " << s.trazeni;
        if (!s.uspeh) continue;
        EXPECT_EQ(12, r.m_nTip);
        // The record's transform takes the template's frame back to the stirrups: a mirrored
        // match is turned by pi about x.
        EXPECT_TRUE(r.m_Transform.IsEqual(Orijentacija(s.orijentacija), kTol)) << s.orijentacija;
        for (int i = 0; i < uzengije.GetSize(); ++i)
        {
            // The record keeps its stirrups in the template's frame, so a node has to go through
            // the transform before it equals the node that was passed in.
            CTacka t = r.m_aUzengije[i].GetCvor(0);
            t.Transformisi(r.m_Transform);
            EXPECT_TRUE(t.IsEqual(uzengije[i].GetCvor(0), kTol)) << s.orijentacija;
        }
    }
}

TEST(TopoloskaMapaSipki, MoreThanThirtyNewCoordinatesInOneCycleStopTheMap)
{
    auto cikcak = [](int n)
    {
        CPoliLinija3d p;
        // Each segment moves 10 to the right while y alternates between 0 and 10. So n segments
        // give n + 1 different x values and just two y values.
        for (int i = 0; i < n; ++i)
            p.DodajSegment(CDuz(CTacka(i * 10, (i % 2) * 10, 0), CTacka((i + 1) * 10, ((i + 1) % 2) * 10, 0)),
                           TPL_KRAJ, 0, kTol);
        return p;
    };
    for (int n : {29, 30})
    {
        CTopoloskaMapaSipki mapa;
        CRasporedSipkiPreseka r;
        EXPECT_FALSE(mapa.NapraviIPrepoznaj(Jedna(cikcak(n), CTransform()), r, false, kTol));
        // 30 x values still make a map (that no template matches), 31 none.
        EXPECT_EQ(n == 29, mapa.m_nKolona > 0) << n;
    }
}

TEST(TopoloskaMapaSipki, RotationsIntoTheAxesOfATurnedRectangle)
{
    CPoliLinija3d p = Pravougaonik();
    p.Transformisi(Rotacija(kPi / 6));
    OCArray<CTransform> rotacije;
    // Two entries left in from before: the result must have exactly four, so the old ones have to
    // be replaced.
    rotacije.SetSize(2);
    CTopoloskaMapaSipki::DajRotacijeUOse(p, rotacije, kTol);
    // The sides point at 30, 120, -150 and -60 degrees. Three of them give -30 and 60, and the one
    // at -150 gives 330 and 420. These are the same rotations a full turn on, and they stay in the
    // list as separate entries.
    double const stepeni[] = {-30, 60, 330, 420};
    ASSERT_EQ(4, rotacije.GetSize());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rotacije[i].IsEqual(Rotacija(stepeni[i] * kPi / 180), kTol)) << i;
    CTopoloskaMapaSipki mapa;
    CRasporedSipkiPreseka r;
    // Recognition does not search for a slanted position by itself: the rectangle at 30 degrees
    // fails as it stands and matches once the first rotation is applied.
    EXPECT_FALSE(CTopoloskaMapaSipki().NapraviIPrepoznaj(Jedna(p, CTransform()), r, false, kTol));
    CRasporedSipkiPreseka s;
    ASSERT_TRUE(mapa.NapraviIPrepoznaj(Jedna(p, rotacije[0]), s, false, kTol));
    EXPECT_EQ(0, s.m_nTip);
}

TEST(TopoloskaMapaSipki, CoordinateListsStayAscendingAndKeepTheirValuesApart)
{
    double const t = 0.5;
    struct
    {
        double v;
        // A value is refused when it lies within t of one already stored, the limit included. Next
        // to 10, the value 9.5 is refused and 9.49 is added; -0.51 is clear of 0 but only 0.49
        // from -1. The order of the entries matters, since each result depends on the values
        // before it.
        bool dodata;
    } const dodavanja[] = {{0, true},      {10, true},    {-1, true},   {-0.5, false},
                           {-0.51, false}, {5, true},     {9.5, false}, {9.49, true},
                           {10.5, false},  {10.51, true}, {5.5, false}, {4.49, true}};
    CArray<double, double> lista;
    std::vector<double> ocekivana;
    for (auto const& d : dodavanja)
    {
        EXPECT_EQ(d.dodata, CTopoloskaMapaSipki::DodajKoordinatu(lista, d.v, t)) << d.v;
        if (d.dodata) ocekivana.push_back(d.v);
    }
    std::sort(ocekivana.begin(), ocekivana.end());
    ASSERT_EQ((int)ocekivana.size(), lista.GetSize());
    for (int i = 0; i < lista.GetSize(); ++i)
        EXPECT_EQ(ocekivana[i], lista[i]);

    // The entries 0 and 0.3 are closer than t, which DodajKoordinatu would not allow, so that one
    // value can match two entries.
    CArray<double, double> const gusta = Lista({0, 0.3, 1});
    struct
    {
        double v;
        // The first entry within t wins, not the nearest: 0.2 gives index 0 though 0.3 is closer,
        // and 0.7 gives index 1 though 1 is closer. The limit itself still matches, so 1.5 finds 1
        // and 1.51 finds nothing.
        int indeks;
    } const trazenja[] = {{0.2, 0}, {0.7, 1}, {-0.5, 0}, {-0.51, -1}, {1.5, 2}, {1.51, -1}};
    for (auto const& s : trazenja)
        EXPECT_EQ(s.indeks, CTopoloskaMapaSipki::NadjiKoordinatu(gusta, s.v, t)) << s.v;
    EXPECT_EQ(-1, CTopoloskaMapaSipki::NadjiKoordinatu(CArray<double, double>(), 0, t));
}
} // namespace TopoloskaMapaTests
