#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "host/Arx.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace PoliLinija2dKonturaTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// Lines through the nodes, with the segment from node i to node i + 1 replaced by the arc
// through the given point where luk holds {i, x, y}.
CPoliLinija2d SaLukom(std::vector<CTacka2d> const& cvorovi, int i, CTacka2d const& m)
{
    CPoliLinija2d p;
    for (int k = 1; k < (int)cvorovi.size(); k++)
    {
        if (k - 1 == i)
            EXPECT_TRUE(p.DodajLukBezProvereSamopresec(Luk(cvorovi[k - 1], m, cvorovi[k]), tol, false));
        else
            EXPECT_TRUE(p.DodajDuzBezProvereSamopresec(CDuz2d(cvorovi[k - 1], cvorovi[k]), tol, false));
    }
    return p;
}

const std::vector<CTacka2d> kKvadrat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
} // namespace

// Point in contour, also where the ray from the point runs along horizontal edges, passes
// through nodes or meets arcs.
TEST(PoliLinija2dKontura, TackaPripadaKonturi)
{
    const CPoliLinija2d kvadrat = Kvadrat();
    // A run along the ray's line entered from below and left upwards, and the same contour
    // starting on that run to the right of the point.
    const CPoliLinija2d stepenik = Linije({{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 10}, {0, 10}, {0, 0}});
    const CPoliLinija2d odStepenika = Linije({{10, 5}, {20, 5}, {20, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 5}});
    // A notch whose bottom lies on the ray's line: entered and left from above.
    const CPoliLinija2d zarez =
        Linije({{0, 0}, {20, 0}, {20, 10}, {15, 10}, {15, 5}, {10, 5}, {10, 10}, {0, 10}, {0, 0}});
    const CPoliLinija2d romb = Linije({{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}});
    const CPoliLinija2d krug(CKrug2d(CTacka2d(0, 0), 5), tol);
    // A rectangle with half discs at both ends.
    CPoliLinija2d stadion = SaLukom({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, CTacka2d(15, 5));
    stadion.DodajLukBezProvereSamopresec(Luk(CTacka2d(0, 10), CTacka2d(-5, 5), CTacka2d(0, 0)), tol, false);
    // An outward arc on the top, wholly to the right of the points tested.
    const CPoliLinija2d grba = SaLukom({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}, {0, 0}}, 2, {15, 12});
    const CPoliLinija2d otvorena = Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const CPoliLinija2d osmica = Linije({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    const struct
    {
        const char* ime;
        CPoliLinija2d const& p;
        CTacka2d t;
        int kod;
    } slucajevi[] = {
        {"square inside", kvadrat, {5, 5}, 2},
        {"square on the ray's line of its bottom", kvadrat, {5, 0}, 1},
        {"square node", kvadrat, {10, 10}, 1},
        {"square edge", kvadrat, {10, 3}, 1},
        {"square outside the extents", kvadrat, {15, 5}, 0},
        {"square just outside", kvadrat, {10.001, 5}, 0},
        {"step inside", stepenik, {5, 5}, 2},
        {"step on the run", stepenik, {15, 5}, 1},
        {"step below the run", stepenik, {15, 2}, 0},
        {"step starting on the run", odStepenika, {5, 5}, 2},
        {"step starting on the run, outside", odStepenika, {15, 2}, 0},
        {"notch below its bottom", zarez, {5, 5}, 2},
        {"inside the notch", zarez, {12, 7}, 0},
        {"rhombus through a node on the ray", romb, {0, 0}, 2},
        {"rhombus outside at the node's height", romb, {-0.9, 0.5}, 0},
        {"circle centre", krug, {0, 0}, 2},
        {"circle on its diameter", krug, {-3, 0}, 2},
        {"circle off the diameter", krug, {1, 2}, 2},
        {"circle node", krug, {5, 0}, 1},
        {"circle on the arc", krug, {3, 4}, 1},
        {"circle corner of the extents", krug, {4.5, 4.5}, 0},
        {"stadium at the arcs' height", stadion, {5, 5}, 2},
        {"stadium inside the right arc", stadion, {13, 5}, 2},
        {"stadium inside the left arc", stadion, {-3, 2}, 2},
        {"stadium on the left arc", stadion, {-3, 1}, 1},
        {"stadium at an arc's end", stadion, {10, 0}, 1},
        {"stadium outside beside an arc", stadion, {14, 9}, 0},
        {"arc on top, point far left", grba, {1, 1}, 2},
        {"arc on top, point under it", grba, {15, 11}, 2},
        {"arc on top, point beside it", grba, {19, 11}, 0},
        {"open polyline", otvorena, {5, 5}, 0},
        {"crossing itself", osmica, {5, 2}, 0},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.kod, s.p.TackaPripadaKonturi(s.t, tol)) << s.ime;
        EXPECT_EQ(s.kod, s.t.PripadaKonturi(s.p, tol)) << s.ime;
    }
}

// Orientation by the signed area, taken again from the corner of the extents when it is 0 from
// the origin; a polyline without area warns and answers true.
TEST(PoliLinija2dKontura, GetSmer)
{
    CPoliLinija2d obrnuti = Kvadrat();
    obrnuti.ObrniPoligon();
    const CPoliLinija2d kroz = Linije({{-1, 0}, {0, 0}, {0, 1}});
    CPoliLinija2d krozObrnuta = kroz;
    krozObrnuta.ObrniPoligon();
    // Lines cancel, only the arc turns.
    const CPoliLinija2d luk = SaLukom({{0, 0}, {10, 0}, {0, 0}}, 0, {5, -5});
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        bool smer;
    } slucajevi[] = {
        {"counter-clockwise square", Kvadrat(), true},
        {"clockwise square", obrnuti, false},
        {"open, 0 about the origin, left turn", kroz, true},
        {"open, 0 about the origin, right turn", krozObrnuta, false},
        {"arc below its chord", luk, true},
        {"circle", CPoliLinija2d(CKrug2d(CTacka2d(3, 3), 1), tol), false},
    };
    os::ClearMessageBoxLog();
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.smer, s.p.GetSmer()) << s.ime;
    EXPECT_TRUE(os::MessageBoxLog().empty());

    host::ClearCommandLineOutput();
    EXPECT_TRUE(Linije({{0, 0}, {10, 0}, {5, 0}, {0, 0}}).GetSmer());
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos,
              os::MessageBoxLog()[0].text.find(L"Impossible condition in CPoliLinija2d::GetSmer(): p = 0"));
    EXPECT_FALSE(host::CommandLineOutput().empty());
    os::ClearMessageBoxLog();
}

// The area of a contour, arcs added or taken off by whether they bulge out or in, whatever the
// orientation; an arc entry whose points are collinear is its chord.
TEST(PoliLinija2dKontura, Povrsina)
{
    CPoliLinija2d obrnuti = Kvadrat();
    obrnuti.ObrniPoligon();
    const CPoliLinija2d van = SaLukom(kKvadrat, 1, {15, 5});
    const CPoliLinija2d unutra = SaLukom(kKvadrat, 1, {5, 5});
    CPoliLinija2d vanObrnuta = van;
    vanObrnuta.ObrniPoligon();
    const CPoliLinija2d kolinearan = IzZapisa({{0, 0}, {10, 0, true, 5, 0}, {0, 10}, {0, 0}});
    const double polukrug = 12.5 * pi;
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        double povrsina;
    } slucajevi[] = {
        {"square", Kvadrat(), 100},
        {"clockwise square", obrnuti, 100},
        {"open", Linije({{0, 0}, {10, 0}, {10, 10}}), 0},
        {"half disc out", van, 100 + polukrug},
        {"half disc out, clockwise", vanObrnuta, 100 + polukrug},
        {"half disc in", unutra, 100 - polukrug},
        {"circle", CPoliLinija2d(CKrug2d(CTacka2d(7, -2), 2), tol), 4 * pi},
        {"collinear arc entry", kolinearan, 50},
    };
    for (auto const& s : slucajevi)
        EXPECT_NEAR(s.povrsina, s.p.Povrsina(tol), 1e-9) << s.ime;
}

// The centroid does not depend on orientation; a contour without area gives the centre of its
// extents instead of dividing by zero.
TEST(PoliLinija2dKontura, GetTeziste)
{
    CPoliLinija2d obrnuti = Kvadrat();
    obrnuti.ObrniPoligon();
    // Half disc of radius 5 above the x axis.
    const CPoliLinija2d poludisk = SaLukom({{-5, 0}, {5, 0}, {-5, 0}}, 1, {0, 5});
    CPoliLinija2d poludiskObrnut = poludisk;
    poludiskObrnut.ObrniPoligon();
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        double x, y;
    } slucajevi[] = {
        {"square", Kvadrat(), 5, 5},
        {"clockwise square", obrnuti, 5, 5},
        {"triangle", Linije({{0, 0}, {6, 0}, {0, 3}, {0, 0}}), 2, 1},
        {"half disc", poludisk, 0, 20 / (3 * pi)},
        {"half disc, clockwise", poludiskObrnut, 0, 20 / (3 * pi)},
        {"square with a half disc in", SaLukom(kKvadrat, 1, {5, 5}),
         (500 - 12.5 * pi * (10 - 20 / (3 * pi))) / (100 - 12.5 * pi), 5},
    };
    os::ClearMessageBoxLog();
    for (auto const& s : slucajevi)
        EXPECT_TRUE(Blizu(s.p.GetTeziste(tol), s.x, s.y)) << s.ime;
    EXPECT_TRUE(os::MessageBoxLog().empty());

    EXPECT_TRUE(Blizu(Linije({{0, 0}, {10, 0}, {4, 0}, {0, 0}}).GetTeziste(tol), 5, 0));
    EXPECT_EQ(1u, os::MessageBoxLog().size());
    os::ClearMessageBoxLog();
}

// The lowest segment that holds the point, with its position on it.
TEST(PoliLinija2dKontura, TackaPripadaPoliLiniji)
{
    const CPoliLinija2d p = SaLukom({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, {15, 5});
    const struct
    {
        CTacka2d t;
        bool na;
        int segment;
        double param;
    } slucajevi[] = {
        {{4, 0}, true, 0, 0.4},     {{10, 0}, true, 0, 1},   {{15, 5}, true, 1, 0.5},  {{10, 10}, true, 1, 1},
        {{2.5, 10}, true, 2, 0.75}, {{5, 5}, false, -1, -1}, {{30, 0}, false, -1, -1},
    };
    for (auto const& s : slucajevi)
    {
        int segment = -1;
        double param = -1;
        EXPECT_EQ(s.na, p.TackaPripadaPoliLiniji(s.t, segment, param, tol)) << s.t.GetX();
        EXPECT_EQ(s.segment, segment) << s.t.GetX();
        EXPECT_NEAR(s.param, param, 1e-9) << s.t.GetX();
        segment = -1;
        EXPECT_EQ(s.na, s.t.PripadaPoliliniji(p, segment, tol));
        EXPECT_EQ(s.segment, segment);
    }
}

TEST(PoliLinija2dKontura, SecePoliLiniju)
{
    const CPoliLinija2d kvadrat = Kvadrat();
    // A zero-length segment meets what it lies on, and is passed over in the other polyline.
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        bool sece, obrnuto;
    } slucajevi[] = {
        {"crossing", Linije({{5, 5}, {15, 5}}), true, true},
        {"touching at a node", Linije({{10, 10}, {20, 20}}), true, true},
        {"inside", Linije({{2, 2}, {8, 8}}), false, false},
        {"apart", Linije({{20, 20}, {30, 30}}), false, false},
        {"arc crossing", SaLukom({{5, 5}, {15, 5}}, 0, {10, 8}), true, true},
        {"point on the edge", Linije({{5, 10}, {5, 10.00001}}), true, false},
        {"point inside", Linije({{5, 5}, {5, 5.00001}}), false, false},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.sece, s.p.SecePoliLiniju(kvadrat, tol)) << s.ime;
        EXPECT_EQ(s.obrnuto, kvadrat.SecePoliLiniju(s.p, tol)) << s.ime;
    }
}

TEST(PoliLinija2dKontura, CompareDouble)
{
    double niz[] = {3, -1, 2.5, -1, 0};
    std::qsort(niz, 5, sizeof(double), CPoliLinija2d::compareDouble);
    EXPECT_EQ(std::vector<double>({-1, -1, 0, 2.5, 3}), std::vector<double>(niz, niz + 5));
    const double a = 1, b = 2;
    EXPECT_EQ(-1, CPoliLinija2d::compareDouble(&a, &b));
    EXPECT_EQ(1, CPoliLinija2d::compareDouble(&b, &a));
    EXPECT_EQ(0, CPoliLinija2d::compareDouble(&a, &a));
}

// A polyline, line or arc in a contour: all pieces in or on it, some out, or all out.
TEST(PoliLinija2dKontura, PripadaPolilinija)
{
    const CPoliLinija2d kvadrat = Kvadrat();
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        int kod;
    } slucajevi[] = {
        {"inside", Linije({{2, 2}, {8, 2}, {8, 8}}), 2},
        {"along the boundary", Linije({{0, 0}, {10, 0}, {10, 5}}), 2},
        {"crossing the boundary", Linije({{5, 5}, {15, 5}}), 1},
        {"outside", Linije({{12, 0}, {20, 5}}), 0},
        {"point inside", Linije({{5, 5}, {5, 5.00001}}), 2},
        {"point outside", Linije({{15, 5}, {15, 5.00001}}), 0},
        {"arc bulging out", CPoliLinija2d(Luk({10, 2}, {12, 5}, {10, 8}), tol), 0},
        {"arc crossing", CPoliLinija2d(Luk({5, 5}, {10, 10}, {15, 5}), tol), 1},
        {"no segments", CPoliLinija2d(), 0},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.kod, kvadrat.PripadaPolilinija(s.p, tol)) << s.ime;
    EXPECT_EQ(2, kvadrat.PripadaDuz(CDuz2d(CTacka2d(1, 1), CTacka2d(9, 9)), tol));
    EXPECT_EQ(1, kvadrat.PripadaDuz(CDuz2d(CTacka2d(-1, 1), CTacka2d(9, 9)), tol));
    EXPECT_EQ(2, kvadrat.PripadaLuk(Luk({2, 2}, {5, 1}, {8, 2}), tol));
    EXPECT_EQ(1, kvadrat.PripadaLuk(Luk({2, 2}, {5, -1}, {8, 2}), tol));
}

// Splitting at a point of a segment; a node or a point off the polyline changes nothing.
TEST(PoliLinija2dKontura, UsitniSaTackom)
{
    const CPoliLinija2d izvor = Linije({{0, 0}, {10, 0}, {10, 10}});
    const struct
    {
        const char* ime;
        CTacka2d t;
        bool na;
        int segment;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"inside a segment", {10, 4}, true, 1, {{0, 0}, {10, 0}, {10, 4}, {10, 10}}},
        {"at a node", {10, 0}, true, 0, {{0, 0}, {10, 0}, {10, 10}}},
        {"off the polyline", {5, 5}, false, -1, {{0, 0}, {10, 0}, {10, 10}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p = izvor;
        int segment = -1;
        EXPECT_EQ(s.na, p.UsitniSaTackom(s.t, segment, tol)) << s.ime;
        EXPECT_EQ(s.segment, segment) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
    }
    CPoliLinija2d luk(Luk({-1, 0}, {0, 1}, {1, 0}), tol);
    ASSERT_TRUE(luk.UsitniSaTackom(CTacka2d(0, 1), tol));
    ASSERT_EQ(2, luk.BrojLukova());
    EXPECT_TRUE(Blizu(luk.GetCvor(1), 0, 1));
}

// Splitting wherever a line segment meets the polyline: crossings, overlaps and arcs, each
// segment at all its points at once.
TEST(PoliLinija2dKontura, UsitniSaDuzi)
{
    const double r2 = std::sqrt(0.5) * 10;
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        CDuz2d d;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"crossing two segments",
         Kvadrat(),
         CDuz2d(CTacka2d(5, -1), CTacka2d(5, 11)),
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 0}}},
        {"overlapping",
         Linije({{0, 0}, {10, 0}}),
         CDuz2d(CTacka2d(2, 0), CTacka2d(4, 0)),
         {{0, 0}, {2, 0}, {4, 0}, {10, 0}}},
        {"across an arc twice",
         CPoliLinija2d(Luk({-10, 0}, {0, 10}, {10, 0}), tol),
         CDuz2d(CTacka2d(-10, r2), CTacka2d(10, r2)),
         {{-10, 0}, {-r2, r2}, {r2, r2}, {10, 0}}},
        {"a point",
         Linije({{0, 0}, {10, 0}}),
         CDuz2d(CTacka2d(3, 0), CTacka2d(3, 0)),
         {{0, 0}, {3, 0}, {10, 0}}},
        {"apart", Linije({{0, 0}, {10, 0}}), CDuz2d(CTacka2d(3, 1), CTacka2d(3, 5)), {{0, 0}, {10, 0}}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p = s.p;
        p.UsitniSaDuzi(s.d, tol);
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
    }
}

// The midpoint of the longest piece of the two diagonals inside the contour; none found gives
// the centre of the extents and false.
TEST(PoliLinija2dKontura, TackaSaUnutrasnjosti)
{
    const CPoliLinija2d elka = Linije({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}, {0, 0}});
    CTacka2d t(-1, -1);
    EXPECT_TRUE(elka.TackaSaUnutrasnjosti(t, tol));
    EXPECT_TRUE(Blizu(t, 1, 1));
    EXPECT_EQ(2, elka.TackaPripadaKonturi(t, tol));

    EXPECT_TRUE(Kvadrat().TackaSaUnutrasnjosti(t, tol));
    EXPECT_TRUE(Blizu(t, 5, 5));

    t = CTacka2d(-1, -1);
    EXPECT_FALSE(Linije({{0, 0}, {10, 0}, {10, 10}}).TackaSaUnutrasnjosti(t, tol));
    EXPECT_TRUE(Blizu(t, 5, 5));
}

// Equality does not depend on direction, but a closed contour must start at the same node;
// equal contours may start anywhere. Superfluous nodes do not count.
TEST(PoliLinija2dKontura, IsEqualJednakeKonture)
{
    const CPoliLinija2d kvadrat = Kvadrat();
    CPoliLinija2d obrnut = kvadrat;
    obrnut.ObrniPoligon();
    CPoliLinija2d otvorena = Linije({{0, 0}, {10, 0}, {10, 10}});
    CPoliLinija2d otvorenaObrnuta = otvorena;
    otvorenaObrnuta.ObrniPoligon();
    CPoliLinija2d lukObrnut = SaLukom(kKvadrat, 1, {15, 5});
    lukObrnut.ObrniPoligon();
    const struct
    {
        const char* ime;
        CPoliLinija2d a, b;
        bool jednake;
        int konture;
    } slucajevi[] = {
        {"same", kvadrat, kvadrat, true, 1},
        {"reversed", kvadrat, obrnut, true, 1},
        {"other start", kvadrat, Linije({{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}), false, 1},
        {"other start, reversed", kvadrat, Linije({{10, 10}, {10, 0}, {0, 0}, {0, 10}, {10, 10}}), false, 1},
        {"node in a straight run", kvadrat, Linije({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
         true, 1},
        {"other shape", kvadrat, Linije({{0, 0}, {10, 0}, {10, 10}, {1, 10}, {0, 0}}), false, 0},
        {"arc reversed", SaLukom(kKvadrat, 1, {15, 5}), lukObrnut, true, 1},
        {"arc against a line", SaLukom(kKvadrat, 1, {15, 5}),
         Linije({{0, 0}, {10, 0}, {15, 5}, {10, 10}, {0, 10}, {0, 0}}), false, 0},
        {"open reversed", otvorena, otvorenaObrnuta, true, 1},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.jednake, s.a.IsEqual(s.b, tol)) << s.ime;
        EXPECT_NE(s.jednake, s.a.IsNotEqual(s.b, tol)) << s.ime;
        EXPECT_EQ(s.konture, CPoliLinija2d::JednakeKonture(s.a, s.b, tol)) << s.ime;
    }
    EXPECT_EQ(1, CPoliLinija2d::JednakeKonture(CPoliLinija2d(), CPoliLinija2d(), tol));
}

} // namespace PoliLinija2dKonturaTests
