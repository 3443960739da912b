/*
 * Checks the outlines drawn around marked dimension texts (circles, rectangles, diamonds and
 * octagons, plain or crossed) and the spacings that make room for them. The expected numbers
 * follow from two fixed fonts: the marked one gives a radius r of 2.5, and the test piece is
 * placed so that its mark is centred on the origin. Outlines are compared by nodes, by extents and
 * by counts of segments and arcs. A crossed kind adds a second polyline, the line through the
 * middle.
 */
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/dimensions/GeometrijaOznacenihTekstova.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

#include <vector>

namespace GeometrijaOznacenihTekstovaTests
{
namespace
{
using T = STipSimbolaTekstaKote;
using COznake = CArray<CPoliLinija2d, CPoliLinija2d const&>;

// A cell is ascent plus descent high, the internal leading being part of the ascent. For the
// marked font that is 3 + 1 = 4, and half the diagonal of a 3 by 4 cell is 2.5, the radius.
CGeometrijaFonta Font(double sirina, double ascent, double leading, double descent)
{
    CGeometrijaFonta f;
    f.m_dSirina = sirina;
    f.m_dAscent = ascent;
    f.m_dInternalLeading = leading;
    f.m_dDescent = descent;
    return f;
}

// Width 3 and a whole cell 4 high: with factor 1 the mark's radius is 2.5.
const CGeometrijaFonta kOznaceni = Font(3, 3, 1.5, 1);
const CGeometrijaFonta kNormalni = Font(5, 8, 1.5, 2);

// With the text along x on the side of +y, the mark of a piece from (-1.5, -2) to (1.5, -2)
// is centred on the origin.
CGeometrijaOznacenihTekstova Geometrija(CVektor2d const& pravac = CVektor2d(1, 0), double faktor = 1)
{
    // The true puts the text on the +y side when it runs along x; the tests build the other side
    // themselves with false.
    return CGeometrijaOznacenihTekstova(kNormalni, kOznaceni, pravac, true, faktor, 1);
}

// The piece is 3 wide and lies at y = -2, half a cell below the origin. It stays the same for
// every n, so longer marks grow equally to both sides.
bool Oznaci(T::ETipSimbola tip, double n, COznake& oznake,
            CGeometrijaOznacenihTekstova const& g = Geometrija())
{
    return g.PoliLinijaOznake(tip, n, CTacka2d(-1.5, -2), CTacka2d(1.5, -2), oznake);
}

// Order and starting node count too, and a closed outline repeats its first node at the end. The
// sizes are compared first so that ocekivani[i] stays in range.
testing::AssertionResult Cvorovi(CPoliLinija2d const& p, std::vector<CTacka2d> const& ocekivani)
{
    if (p.BrojCvorova() != (int)ocekivani.size())
        return testing::AssertionFailure() << p.BrojCvorova() << " nodes, not " << ocekivani.size();
    for (int i = 0; i < p.BrojCvorova(); i++)
        if (testing::AssertionResult r = Blizu(p.GetCvor(i), ocekivani[i].GetX(), ocekivani[i].GetY()); !r)
            return r << " at node " << i;
    return testing::AssertionSuccess();
}

testing::AssertionResult Gabarit(CPoliLinija2d const& p, double x0, double y0, double x1, double y1)
{
    const CGabarit2d g = p.GetGabarit();
    if (testing::AssertionResult r = Blizu(g.GetMinTeme(), x0, y0); !r) return r << " at the minimum";
    return Blizu(g.GetMinTeme() + CVektor2d(g.GetDeltaX(), g.GetDeltaY()), x1, y1) << " at the maximum";
}

TEST(GeometrijaOznacenihTekstova, SpacingsAroundMarks)
{
    const CGeometrijaOznacenihTekstova gore = Geometrija();
    EXPECT_DOUBLE_EQ(1.375, gore.RazmakHorz()); // r - w/2 + 0.15 r
    EXPECT_DOUBLE_EQ(0.25, gore.RazmakVertNormal());
    EXPECT_DOUBLE_EQ(1.25, gore.RazmakVertOznacen());
    // The centre lies 1.1 r from the line: 1.1 * 2.5 = 2.75.
    EXPECT_DOUBLE_EQ(2.75, gore.PomerajCentraKruga());
    // Below the line the internal leadings take the place of the descents.
    const CGeometrijaOznacenihTekstova dole(kNormalni, kOznaceni, CVektor2d(1, 0), false, 1, 1);
    EXPECT_DOUBLE_EQ(1.375, dole.RazmakHorz());
    EXPECT_DOUBLE_EQ(0.75, dole.RazmakVertNormal());
    EXPECT_DOUBLE_EQ(0.75, dole.RazmakVertOznacen());
    // The factor scales the mark.
    EXPECT_DOUBLE_EQ(5.5, Geometrija(CVektor2d(1, 0), 2).PomerajCentraKruga());

    // A line of text: the taller of the normal text with the mark's overhang and 2.1 r.
    EXPECT_DOUBLE_EQ(9.25, gore.VertikalniGabarit());
    const CGeometrijaOznacenihTekstova niska(Font(1, 1, 0, 0), kOznaceni, CVektor2d(1, 0), true, 1, 1);
    // With normal text only 1 high the mark decides: 2.1 * 2.5 = 5.25.
    EXPECT_DOUBLE_EQ(5.25, niska.VertikalniGabarit());

    // Copies keep the directions and the spacings.
    const CGeometrijaOznacenihTekstova kopija(dole);
    // The value 0.75 belongs to the side below the line; a copy that fell back to the upper side
    // would give 0.25.
    EXPECT_DOUBLE_EQ(0.75, kopija.RazmakVertNormal());
    EXPECT_TRUE(Blizu(kopija.VertOrt(), 0, -1));
}

TEST(GeometrijaOznacenihTekstova, CircleAndCrossedCircle)
{
    COznake oznake;
    ASSERT_TRUE(Oznaci(T::etsKrug, 1, oznake));
    ASSERT_EQ(1, oznake.GetSize());
    EXPECT_TRUE(Cvorovi(oznake[0], {CTacka2d(0, 2.5), CTacka2d(0, -2.5), CTacka2d(0, 2.5)}));
    EXPECT_EQ(2, oznake[0].BrojLukova());
    CTacka2d sredina;
    // The nodes alone don't tell which way each half goes round, so a point on each arc is
    // checked: the first half passes on the left, the second on the right.
    ASSERT_TRUE(oznake[0].GetTackaSaLukaOdSegmenta(0, sredina));
    EXPECT_TRUE(Blizu(sredina, -2.5, 0));
    ASSERT_TRUE(oznake[0].GetTackaSaLukaOdSegmenta(1, sredina));
    EXPECT_TRUE(Blizu(sredina, 2.5, 0));

    // The array still holds the circle from the call above. A size of 2 and not 3 shows that the
    // marks replace the old contents.
    ASSERT_TRUE(Oznaci(T::etsPrecrtanKrug, 1, oznake));
    ASSERT_EQ(2, oznake.GetSize());
    EXPECT_TRUE(Gabarit(oznake[0], -2.5, -2.5, 2.5, 2.5));
    EXPECT_TRUE(Cvorovi(oznake[1], {CTacka2d(-2.75, 0), CTacka2d(2.75, 0)}));

    // Below the line the mark goes the other way from the piece, as far.
    const CGeometrijaOznacenihTekstova dole(kNormalni, kOznaceni, CVektor2d(1, 0), false, 1, 1);
    ASSERT_TRUE(dole.PoliLinijaOznake(T::etsKrug, 1, CTacka2d(-1.5, 2), CTacka2d(1.5, 2), oznake));
    EXPECT_TRUE(Gabarit(oznake[0], -2.5, -2.5, 2.5, 2.5));
}

// n characters stretch every shape by w (n - 1); from two characters on the round and
// pointed shapes get straight edges.
TEST(GeometrijaOznacenihTekstova, ShapesByKindAndLength)
{
    // The octagon's corners lie r / 3 from the middle of each side, so it is not a regular one.
    const double d = 2.5 / 3;
    // The half length is 2.5 + 3 (n - 1) / 2: 5.5 for n = 3 and 4 for n = 2. Rectangles follow it
    // below one character as well, giving 1 for n = 0, while the round and pointed shapes keep 2.5
    // until n reaches 2, as 1.999 and 1.5 show.
    const struct
    {
        const char* ime;
        T::ETipSimbola tip;
        double n;
        int segmenti, lukovi;
        double polaDuzine; // how far the outline reaches along the text
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"circle", T::etsKrug, 1.999, 2, 2, 2.5, {}},
        {"obround",
         T::etsKrug,
         3,
         4,
         2,
         5.5,
         {CTacka2d(-3, 2.5), CTacka2d(-3, -2.5), CTacka2d(3, -2.5), CTacka2d(3, 2.5), CTacka2d(-3, 2.5)}},
        {"obround of two", T::etsPrecrtanKrug, 2, 4, 2, 4, {}},
        {"square",
         T::etsPravougaonik,
         1,
         4,
         0,
         2.5,
         {CTacka2d(-2.5, 2.5), CTacka2d(-2.5, -2.5), CTacka2d(2.5, -2.5), CTacka2d(2.5, 2.5),
          CTacka2d(-2.5, 2.5)}},
        {"narrow rectangle", T::etsPravougaonik, 0, 4, 0, 1, {}},
        {"long rectangle", T::etsPrecrtanPravougaonik, 3, 4, 0, 5.5, {}},
        {"diamond",
         T::etsRomb,
         1,
         4,
         0,
         2.5,
         {CTacka2d(0, 2.5), CTacka2d(-2.5, 0), CTacka2d(0, -2.5), CTacka2d(2.5, 0), CTacka2d(0, 2.5)}},
        {"pointed hexagon",
         T::etsPrecrtanRomb,
         3,
         6,
         0,
         5.5,
         {CTacka2d(-3, 2.5), CTacka2d(-5.5, 0), CTacka2d(-3, -2.5), CTacka2d(3, -2.5), CTacka2d(5.5, 0),
          CTacka2d(3, 2.5), CTacka2d(-3, 2.5)}},
        {"octagon",
         T::etsOsmougao,
         1.5,
         8,
         0,
         2.5,
         {CTacka2d(d, 2.5), CTacka2d(2.5, d), CTacka2d(2.5, -d), CTacka2d(d, -2.5), CTacka2d(-d, -2.5),
          CTacka2d(-2.5, -d), CTacka2d(-2.5, d), CTacka2d(-d, 2.5), CTacka2d(d, 2.5)}},
        {"stretched octagon",
         T::etsPrecrtanOsmougao,
         3,
         8,
         0,
         5.5,
         {CTacka2d(-3 - d, 2.5), CTacka2d(-5.5, d), CTacka2d(-5.5, -d), CTacka2d(-3 - d, -2.5),
          CTacka2d(3 + d, -2.5), CTacka2d(5.5, -d), CTacka2d(5.5, d), CTacka2d(3 + d, 2.5),
          CTacka2d(-3 - d, 2.5)}},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        COznake oznake;
        ASSERT_TRUE(Oznaci(s.tip, s.n, oznake));
        // Relies on the order of the enumeration: the crossed kinds come from etsPrecrtanKrug on,
        // after the plain ones.
        const bool precrtan = s.tip >= T::etsPrecrtanKrug;
        ASSERT_EQ(precrtan ? 2 : 1, oznake.GetSize());
        CPoliLinija2d const& obris = oznake[0];
        EXPECT_EQ(s.segmenti, obris.BrojSegmenata());
        EXPECT_EQ(s.lukovi, obris.BrojLukova());
        EXPECT_TRUE(obris.Zatvoren(CToler::gDefltTol));
        EXPECT_TRUE(Gabarit(obris, -s.polaDuzine, -2.5, s.polaDuzine, 2.5));
        // Cases without listed nodes are checked by counts, closure and extents only.
        if (!s.cvorovi.empty())
        {
            EXPECT_TRUE(Cvorovi(obris, s.cvorovi));
        }
        // The crossing line sticks out 0.1 r = 0.25 beyond the outline at both ends.
        if (precrtan)
        {
            EXPECT_TRUE(
                Cvorovi(oznake[1], {CTacka2d(-s.polaDuzine - 0.25, 0), CTacka2d(s.polaDuzine + 0.25, 0)}));
        }
    }
}

TEST(GeometrijaOznacenihTekstova, MarksFollowTheReadableDirection)
{
    // Upward text: the rectangle stretches along y.
    COznake oznake;
    // The direction has length 2 on purpose of the check: the extents below must come out as for a
    // unit vector, 5.5 along the text and 2.5 across it.
    const CGeometrijaOznacenihTekstova uvis = Geometrija(CVektor2d(0, 2));
    ASSERT_TRUE(uvis.PoliLinijaOznake(T::etsPravougaonik, 3, CTacka2d(2, -1.5), CTacka2d(2, 1.5), oznake));
    EXPECT_TRUE(Gabarit(oznake[0], -2.5, -5.5, 2.5, 5.5));
    // Text running left is turned: the mark lies as for text running right.
    const CGeometrijaOznacenihTekstova nalevo = Geometrija(CVektor2d(-1, 0));
    // Without the turn, the side of the text would flip with its direction and the mark would be
    // centred on (0, -4) instead of the origin.
    ASSERT_TRUE(
        nalevo.PoliLinijaOznake(T::etsPrecrtanRomb, 1, CTacka2d(1.5, -2), CTacka2d(-1.5, -2), oznake));
    EXPECT_TRUE(Gabarit(oznake[0], -2.5, -2.5, 2.5, 2.5));
    EXPECT_TRUE(Cvorovi(oznake[1], {CTacka2d(-2.75, 0), CTacka2d(2.75, 0)}));
}

TEST(GeometrijaOznacenihTekstova, KindsWithoutAMarkGiveNothing)
{
    for (int tip : {4, 9, -1})
    {
        COznake oznake;
        // A polyline is put in beforehand so that the size of 0 proves the array is emptied even
        // when no mark is made.
        oznake.Add(CPoliLinija2d());
        EXPECT_FALSE(Oznaci((T::ETipSimbola)tip, 1, oznake)) << tip;
        EXPECT_EQ(0, oznake.GetSize()) << tip;
    }
}
} // namespace

} // namespace GeometrijaOznacenihTekstovaTests
